// CSetupGUIKnobGroupDlg: "Setup a GUI Control Group", the set-up of one knob
// group of the template GUI (or, in fixed-knob mode, of the alpha wheel's
// knob or the LCD's value knob). The caller fills the members below, runs
// the dialog modally and, after IDOK, reads them back; the dialog never
// touches the project. Remove ends with IDOK and the control name "none".
// A live preview shows the knob (or slider), the control's name and the
// edit box with the sample text "123.45".
#pragma once

#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/transparent_static.h"
#include "platform/cstring.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "templategui/setup_control_choice.h"
#include "templategui/setup_dialog_parts.h"

#include <vector>

class CSetupGUIKnobGroupDlg : public CDialog {
public:
    explicit CSetupGUIKnobGroupDlg(CWnd* pParent = nullptr);
    ~CSetupGUIKnobGroupDlg() override;

    // ---- in only ----
    int m_nThemeIndex = 0;
    // 0 large (58-pixel knob), 1 medium (46), 2 small (34).
    int m_nKnobSize = 0;
    bool m_bSliderGroup = false;
    // No control choice, no labels and no edit box: the alpha wheel's knob
    // and the LCD's value knob.
    bool m_bFixedKnob = false;
    // Choose from m_MenuLinkedControls (when it holds anything) instead of
    // m_PermanentControls.
    bool m_bMenuLinked = false;
    CSetupControlChoices m_MenuLinkedControls;
    CSetupControlChoices m_PermanentControls;
    CString m_sFontName = "Microsoft Sans Serif";

    // ---- in and out ----
    // "none" for no control; empty takes the first control of the list.
    CString m_sControlName;
    // Stored choices: 0 the size class's default bitmap, k entry k - 1.
    int m_nBackIndex = 0;
    int m_nFaceIndex = 0;
    int m_nDotIndex = 0;
    bool m_bHideEditBox = false;
    COLORREF m_crLabelColour = RGB(0, 0, 0);
    COLORREF m_crEditTextColour = RGB(255, 255, 0);
    COLORREF m_crEditBoxColour = RGB(0, 0, 0);
    COLORREF m_crReadOnlyEditBoxColour = RGB(169, 169, 169);
    int m_nFontSize = 14;
    // Slider groups.
    COLORREF m_crGrooveColour = RGB(192, 192, 192);
    COLORREF m_crGrooveOutlineColour = RGB(96, 96, 96);
    COLORREF m_crActiveHandleColour = RGB(65, 105, 225);
    COLORREF m_crInactiveHandleColour = RGB(128, 128, 128);
    COLORREF m_crActiveHandleOutlineColour = RGB(0, 0, 0);
    COLORREF m_crInactiveHandleOutlineColour = RGB(0, 0, 0);
    bool m_bTransparentGroove = true;
    bool m_bFilledGroove = false;
    bool m_bSlottedGroove = false;
    bool m_bPaintGrooveOutline = true;
    bool m_bPaintHandleOutline = true;
    // 1 "Micro", 2 "Short", 3 "Normal" (0 after OK for a knob group).
    int m_nSliderSize = 3;

    // ---- out only ----
    int m_nControlId = 0;
    // The dot radius of the chosen face.
    int m_nDotRadius = 0;
    bool m_bSetAllColoursToMatch = false;
    bool m_bSetAllKnobsToMatch = false;
    bool m_bSetAllFontSizesToMatch = false;

    // The groove type the caller stores: 1 transparent, 2 slotted, 3 filled
    // (3 when none is set).
    int grooveType() const;
    // The slider preview's groove style code of the current flags.
    int grooveStyleCode() const;

    // Read-outs for the caller's tests and pictures.
    cqzVMRotaryFaderCtrl& knobPreview() { return m_KnobPreview; }
    cqzSliderCtrl& sliderPreview() { return m_SliderPreview; }
    CTransparentStatic& nameLabel() { return m_NameLabel; }
    CTransparentStatic& unitsLabel() { return m_UnitsLabel; }
    CEditTrans& editPreview() { return m_EditPreview; }
    CBitmapPickerCombo& backChooser() { return m_BackChooser; }
    CBitmapPickerCombo& faceChooser() { return m_FaceChooser; }
    CBitmapPickerCombo& dotChooser() { return m_DotChooser; }
    CComboBox& controlChooser() { return m_ControlChooser; }
    // The bitmap ids behind the three choosers, in their order.
    const std::vector<UINT>& backIds() const { return m_Back.m_Ids; }
    const std::vector<UINT>& faceIds() const { return m_Face.m_Ids; }
    const std::vector<UINT>& dotIds() const { return m_Dot.m_Ids; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDefaults();
    void OnRemove();
    void OnHideEditBox();
    void OnControlChoice();
    void OnBitmapChoice();
    void OnFontSizeChoice();
    void OnGrooveOrHandleChange();
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void buildChoosers();
    void fillControlChooser();
    // A knob group has no slider boxes: the rows below them move up.
    void closeUpForKnobGroup();
    void updatePreview();
    void placePreviewUnderEdit();
    void layoutNameLabel();
    void onColourChosen(COLORREF crColour, int nId);
    void showSliderControls(bool bSlider);
    void applySliderColours();
    // Hidden by the user's choice, and always in fixed-knob mode.
    bool editBoxHidden() const;

    // The choosers' bitmaps, declared first so that they outlive the
    // controls that draw them.
    CThemeChooserBitmaps m_Back, m_Face, m_Dot;
    std::vector<int> m_FaceDotRadii;

    CComboBox m_ControlChooser;
    CBitmapPickerCombo m_BackChooser, m_FaceChooser, m_DotChooser;
    cqzVMRotaryFaderCtrl m_KnobPreview;
    cqzSliderCtrl m_SliderPreview;
    CTransparentStatic m_NameLabel, m_UnitsLabel;
    CEditTrans m_EditPreview;
    CColourPicker m_LabelColourButton, m_EditTextColourButton, m_EditBoxColourButton;
    CColourPicker m_GrooveColourButton, m_GrooveOutlineColourButton;
    CColourPicker m_InactiveHandleColourButton, m_ActiveHandleColourButton;
    CColourPicker m_ActiveHandleOutlineColourButton, m_InactiveHandleOutlineColourButton;
    CComboBox m_FontSizeList, m_SliderSizeList;
    // The preview's rectangle as laid out (dialog client coordinates).
    CRect m_rcPreview;
};

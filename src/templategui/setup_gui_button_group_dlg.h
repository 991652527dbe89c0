// CSetupGUIButtonGroupDlg: "Setup a GUI Button Group", the set-up of one
// radio bank of the template GUI: the lit (IN) and unlit (OUT) button
// bitmaps, their caption colours and the bank label's font size, over a
// preview of eight buttons (the first lit) under the bank's label. The
// caller fills the members, runs the dialog modally and reads them back
// after IDOK; Remove ends with IDOK and m_bRemoved set.
#pragma once

#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/cstring.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialog.h"
#include "templategui/setup_dialog_parts.h"
#include "templategui/setup_control_choice.h"

#include <array>
#include <vector>

class CSetupGUIButtonGroupDlg : public CDialog {
public:
    explicit CSetupGUIButtonGroupDlg(CWnd* pParent = nullptr);
    ~CSetupGUIButtonGroupDlg() override;

    // ---- in only ----
    int m_nThemeIndex = 0;
    // "none" (id 0) first, then the candidate radio-switch controls.
    CSetupControlChoices m_Controls;
    CString m_sFontName = "Microsoft Sans Serif";

    // ---- in and out ----
    // Empty takes the first control of the list (item 1).
    CString m_sControlName;
    // Stored choices: 0 the default bitmap, k entry k - 1 of the list.
    int m_nInIndex = 0;
    int m_nOutIndex = 0;
    COLORREF m_crInTextColour = RGB(139, 0, 0);
    COLORREF m_crOutTextColour = RGB(127, 127, 127);
    // Shown on a hidden colour button: passed through (Defaults resets it).
    COLORREF m_crLabelColour = RGB(192, 192, 192);
    int m_nFontSize = 14;

    // ---- out only ----
    int m_nControlId = 0;
    bool m_bSetAllColoursToMatch = false;
    bool m_bSetAllButtonsToMatch = false;
    bool m_bSetAllFontSizesToMatch = false;
    bool m_bRemoved = false;

    static constexpr int kPreviewButtons = 8;

    // Read-outs for tests and pictures.
    CxSkinButton& previewButton(int i) { return m_Preview[static_cast<size_t>(i)]; }
    CTransparentStatic& bankLabel() { return m_Label; }
    CBitmapPickerCombo& inChooser() { return m_InChooser; }
    CBitmapPickerCombo& outChooser() { return m_OutChooser; }
    const std::vector<UINT>& inIds() const { return m_In.m_Ids; }
    const std::vector<UINT>& outIds() const { return m_Out.m_Ids; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDefaults();
    void OnRemove();
    void OnChoice();
    void OnFontSizeChoice();
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void updatePreview();

    // The choosers' bitmaps, declared first so that they outlive the
    // choosers that draw them.
    CThemeChooserBitmaps m_In, m_Out;

    void layoutLabel();

    CComboBox m_ControlChooser;
    CComboBox m_FontSizeList;
    CBitmapPickerCombo m_InChooser, m_OutChooser;
    CColourPicker m_InTextButton, m_OutTextButton, m_LabelColourButton;
    std::array<CxSkinButton, kPreviewButtons> m_Preview;
    CTransparentStatic m_Label;
};

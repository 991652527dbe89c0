// CCustomizeZuvovuDialog: the skin dialog (template 359). The opener fills
// m_SkinSettings (with the skin folder and the current and built-in
// background bitmaps) and m_pDefaultSkinSettings; the dialog edits the copy
// while previews of the slot, the LCD and its knobs, the radio and
// assignable buttons and the vector joystick show it. After OK the opener
// takes the copy over; nothing here changes the panel or the document.
#pragma once

#include "app/settings_file_skin.h"
#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/kits/matrix_static.h"
#include "platform/kits/vm_bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/dialog.h"
#include "prototype/joystick/vector_joystick.h"

#include <memory>
#include <vector>

class CCustomizeZuvovuDialog : public CDialog {
public:
    enum { IDD = 359 };
    explicit CCustomizeZuvovuDialog(CWnd* pParent = nullptr);
    ~CCustomizeZuvovuDialog() override;

    // "Velkari(tm) " and the version with commas made points, cut after the
    // point before its last part: "6.6.2.3A" gives "Velkari(tm) 6.6.".
    static CString makePreviewTitle(const CString& productVersion);
    // The groove width an entry of list 1552 stands for, and back (-1: none).
    static float grooveWidthAt(int nEntry);
    static int grooveWidthEntry(float fWidth);
    // The copy of a chosen background: the skin folder and the file's name.
    CString backgroundCopyPath(const CString& sChosenFile) const;

    CSkinSettings m_SkinSettings;
    CSkinSettings* m_pDefaultSkinSettings = nullptr;

    // Previews.
    std::unique_ptr<CVMBitmap> m_pBackgroundImage;
    std::unique_ptr<CVMBitmap> m_pBackgroundImage2;
    CTransparentStatic m_ControlLabel;
    CEditTrans m_ValueEdit;
    cqzSliderCtrl m_Slider;
    CMatrixStatic m_LCD;
    cqzVMRotaryFaderCtrl m_AlphaWheelKnob;
    cqzVMRotaryFaderCtrl m_LCDKnob;
    CBitmap m_KnobBitmaps[6];
    CVectorJoystick m_VectorJoystick;
    CTransparentStatic m_Labels[23];
    CxSkinButton m_RadioButton1;
    CxSkinButton m_RadioButton2;
    CxSkinButton m_AssignButton1;
    CxSkinButton m_AssignButton2;
    CxSkinButton m_AssignButton3;

    // The loaded bitmaps (owned) and their handles, ids and dot radii.
    std::vector<std::unique_ptr<CBitmap>> m_RackKnobFaces, m_RackKnobDots, m_MediumKnobFaces, m_MediumKnobDots;
    std::vector<HBITMAP> m_phRackKnobFaces, m_phRackKnobDots, m_phMediumKnobFaces, m_phMediumKnobDots;
    std::vector<int> m_RackKnobDotRadii, m_MediumKnobDotRadii;
    std::vector<std::unique_ptr<CBitmap>> m_RadioOnBitmaps, m_RadioOffBitmaps, m_AssignInBitmaps, m_AssignOutBitmaps;
    std::vector<UINT> m_pRadioOnBitmapIds, m_pRadioOffBitmapIds, m_pAssignInBitmapIds, m_pAssignOutBitmapIds;

    // Pickers.
    CColourPicker m_LabelColour, m_EditTextColour, m_EditBackColour;
    CColourPicker m_GrooveColour, m_GrooveOutlineColour;
    CColourPicker m_HandleInactiveColour, m_HandleActiveColour, m_HandleInactiveOutlineColour,
        m_HandleActiveOutlineColour;
    CColourPicker m_LCDBackColour, m_LCDOnColour, m_LCDOffColour;
    CColourPicker m_JoystickBackColour, m_JoystickPuckColour, m_JoystickBorderColour;
    CColourPicker m_RadioInText, m_RadioOutText, m_AssignInText, m_AssignOutText;
    CBitmapPickerCombo m_AlphaFacePicker, m_AlphaDotPicker, m_LCDFacePicker, m_LCDDotPicker;
    CBitmapPickerCombo m_RadioInPicker, m_RadioOutPicker, m_AssignInPicker, m_AssignOutPicker;

    void applySkinToPreview();

    BOOL OnInitDialog() override;
    void OnBackgroundChoice();
    void OnSlotLabelFrameChoice();
    void OnGrooveWidthChoice();
    void OnHiddenListChoice();
    // The knob, radio-button and assignable-button image pickers.
    void OnImagePickerChoice(UINT nID);
    void OnGrooveTypeChoice(UINT nID);
    void OnPaintGrooveOutline();
    void OnPaintHandleOutline();
    void OnResetToDefault();
    void OnEmptyHandler() {}
    void OnPaint();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void loadBitmapLists();
    void setBackgroundPreview(HBITMAP hBitmap);
    void applySlotFrame();
    void applyKnobPreviews();
    void applyButtonPreviews();
    void applyColoursToPreviews();
    void readColoursFromPickers();
    void applyLabelColour();
    void redrawPreviews();

    CBitmap m_LoadedBackground;  // a custom background chosen here
    CDC m_OffscreenDC;
    CBitmap m_OffscreenBitmap;
    CBitmap* m_pOffscreenOld = nullptr;

    DECLARE_MESSAGE_MAP()
};

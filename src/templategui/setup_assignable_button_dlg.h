// CSetupAssignableButtonDlg: "Setup an Assignable Button", the set-up of one
// of the template GUI's three assignable push buttons: the pressed (IN) and
// released (OUT) bitmaps and their caption colours, over a one-button
// preview. The caller fills the members, runs the dialog modally and reads
// them back after IDOK; Remove ends with IDOK and m_bRemoved set.
#pragma once

#include "controls/skin_button.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/ui/bitmap.h"
#include "platform/ui/dialog.h"
#include "templategui/setup_dialog_parts.h"

#include <vector>

class CSetupAssignableButtonDlg : public CDialog {
public:
    explicit CSetupAssignableButtonDlg(CWnd* pParent = nullptr);
    ~CSetupAssignableButtonDlg() override;

    // ---- in only ----
    int m_nThemeIndex = 0;

    // ---- in and out ----
    // Stored choices: 0 the default bitmap, k entry k - 1 of the list.
    int m_nInIndex = 0;
    int m_nOutIndex = 0;
    COLORREF m_crInTextColour = RGB(139, 0, 0);
    COLORREF m_crOutTextColour = RGB(127, 127, 127);

    // ---- out only ----
    bool m_bRemoved = false;

    // Read-outs for tests and pictures.
    CxSkinButton& previewButton() { return m_Preview; }
    CBitmapPickerCombo& inChooser() { return m_InChooser; }
    CBitmapPickerCombo& outChooser() { return m_OutChooser; }
    const std::vector<UINT>& inIds() const { return m_In.m_Ids; }
    const std::vector<UINT>& outIds() const { return m_Out.m_Ids; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDefaults();
    void OnRemove();
    void OnChoice();
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    void updatePreview();

    // The choosers' bitmaps, declared first so that they outlive the
    // choosers that draw them.
    CThemeChooserBitmaps m_In, m_Out;

    CBitmapPickerCombo m_InChooser, m_OutChooser;
    CColourPicker m_InTextButton, m_OutTextButton;
    CxSkinButton m_Preview;
};

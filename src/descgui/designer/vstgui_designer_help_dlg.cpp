#include "descgui/designer/vstgui_designer_help_dlg.h"

#include "resources/dialogs/vstgui_designer_help_dialog.h"

CVSTDesignerHelpDlg::CVSTDesignerHelpDlg(CWnd* pParent) : CDialog(IDD_VSTGUI_DESIGNER_HELP, pParent) {}

void CVSTDesignerHelpDlg::showText(int nID, const CString& text)
{
    if (GetSafeHwnd())
        SetDlgItemText(nID, text);
}

void CVSTDesignerHelpDlg::setPaletteHelp(CString text)
{
    m_sPaletteHelp = text;
    showText(IDC_VGH_PALETTE_HELP, m_sPaletteHelp);
}

void CVSTDesignerHelpDlg::setControlsHelp(CString text)
{
    m_sControlsHelp = text;
    showText(IDC_VGH_CONTROLS_HELP, m_sControlsHelp);
}

void CVSTDesignerHelpDlg::setOptionsHelp(CString text)
{
    m_sOptionsHelp = text;
    showText(IDC_VGH_OPTIONS_HELP, m_sOptionsHelp);
}

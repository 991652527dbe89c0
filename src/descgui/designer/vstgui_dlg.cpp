#include "descgui/designer/vstgui_dlg.h"

#include "platform/ui/win_messages.h"
#include "platform/virtual_keys.h"
#include "resources/dialogs/vstgui_host_dialog.h"

CVSTGUIDlg::CVSTGUIDlg(CWnd* pParent) : CDialog(IDD_VSTGUI_HOST, pParent) {}

BOOL CVSTGUIDlg::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN) {
        if (pMsg->wParam == VK_RETURN) {
            // Enter is Tab here: the focus moves on, no button is pressed.
            NextDlgCtrl();
            return TRUE;
        }
        if (pMsg->wParam == VK_ESCAPE)
            return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

LRESULT CVSTGUIDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kMsgPlugInUpdateGUI:
        if (m_pOwner && m_pOwner->GetSafeHwnd())
            m_pOwner->PostMessage(kMsgPlugInUpdateGUI, wParam, lParam);
        return 0;
    case WM_GETDLGCODE:
        // The GUI's views want every key.
        return CDialog::WindowProc(message, wParam, lParam) | DLGC_WANTALLKEYS;
    case WM_CLOSE:
        if (m_pOwner && m_pOwner->GetSafeHwnd())
            m_pOwner->PostMessage(kMsgClosed, 0, 0);
        break;
    default:
        break;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

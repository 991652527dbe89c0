#include "descgui/designer/vkri_gui_wnd.h"

#include "resources/dialogs/vkri_gui_wnd_dialog.h"

CVkriGUIWnd::CVkriGUIWnd(CWnd* pParent) : CDialog(IDD_VKRI_GUI_WND, pParent) {}

void CVkriGUIWnd::notifyUserTemplateSaved()
{
    CWnd* target = m_pDesignerView ? m_pDesignerView : GetParent();
    if (target && target->GetSafeHwnd())
        target->SendMessage(kMsgUserTemplateSaved, 0, 0);
}

// The window stays while the designer shows it: neither Enter nor Esc
// closes it.
void CVkriGUIWnd::OnOK() {}

void CVkriGUIWnd::OnCancel() {}

// The GUI host window's life and its message switch: the property dialog
// made once and kept, Enter and Esc swallowed, and every private message of
// the frame and the property dialog handed to its step.
#include "descgui/designer/vkri_gui_wnd.h"

#include "descgui/designer/property_dialog_kinds.h"
#include "descgui/designer/vst_knob_group_editor.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_messages.h"
#include "resources/dialogs/vkri_gui_wnd_dialog.h"

CVkriGUIWnd::CVkriGUIWnd(CWnd* pParent) : CDialog(IDD_VKRI_GUI_WND, pParent) {}

CVkriGUIWnd::~CVkriGUIWnd()
{
    if (m_pPropertyDlg && m_pPropertyDlg->GetSafeHwnd())
        m_pPropertyDlg->DestroyWindow();
}

BOOL CVkriGUIWnd::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_pPropertyDlg = std::make_unique<CVSTKnobGroupEditor>();
    if (!m_pPropertyDlg->createFor(this)) {
        m_pPropertyDlg.reset();
        return TRUE;
    }
    m_pPropertyDlg->ShowWindow(SW_HIDE);
    return TRUE;
}

BOOL CVkriGUIWnd::DestroyWindow()
{
    if (m_pPropertyDlg && m_pPropertyDlg->GetSafeHwnd())
        m_pPropertyDlg->DestroyWindow();
    return CDialog::DestroyWindow();
}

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

// Enter and Esc are never dialog keys here. Typed in the GUI being designed
// they arrive as this window's own keys, and they go on to the designer view,
// which hands them to the editor (Esc held moves pixel by pixel and shows
// the coordinates); whatever still reaches the window ends in the empty
// OnOK and OnCancel.
BOOL CVkriGUIWnd::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_RETURN || pMsg->wParam == VK_ESCAPE))
        return CWnd::PreTranslateMessage(pMsg);
    return CDialog::PreTranslateMessage(pMsg);
}

void CVkriGUIWnd::hidePropertyDialog()
{
    if (!m_pPropertyDlg || !m_pPropertyDlg->GetSafeHwnd() || !m_pPropertyDlg->IsWindowVisible())
        return;
    m_pPropertyDlg->ShowWindow(SW_HIDE);
    if (m_pEditor)
        m_pEditor->setEditDialogOpen(false);
}

LRESULT CVkriGUIWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* view = reinterpret_cast<VSTGUI::CView*>(lParam);
    if (message == kMsgHidePropertyDialog) {
        hidePropertyDialog();
    } else if (message == kMsgPropertyDialogClosed) {
        if (CWnd* main = AfxGetMainWnd(); main && main->GetSafeHwnd())
            main->SetFocus();
    } else if (m_pEditor && descgui::kindOfOpenMessage(message) >= 0) {
        openPropertyDialog(message, wParam, view);
    } else if (m_pEditor && message == kMsgChooseUserImage) {
        chooseUserImage(view);
    } else if (m_pEditor && message == kMsgSaveAsUserTemplate) {
        saveAsUserTemplate(view);
    } else if (m_pEditor && message >= kMsgHidePropertyDialog && message <= 2096) {
        if (applyRecord(message, view)) {
            m_pEditor->updateControlsFromPlugin();
            m_pEditor->saveSnapshot(true);
        } else if (removeObject(message, view)) {
            hidePropertyDialog();
            m_pEditor->setEditDialogOpen(false);
            m_pEditor->saveSnapshot(true);
        }
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

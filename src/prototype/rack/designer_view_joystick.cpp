// The vector joystick on the prototype view: placed over its place, the
// mouse over it forwarded from the view (the joystick's window lets the
// mouse fall through), each drag step handed to the plug-in, the mix text
// and the joystick's panel.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "project/dsp_project.h"
#include "resources/dialogs/designer_view_dialog.h"

void CDesignerView::createVectorJoystick()
{
    if (!m_VectorJoystick.GetSafeHwnd()) {
        CRect place;
        if (CWnd* pPlace = GetDlgItem(IDC_JOYSTICK_PLACEHOLDER)) {
            pPlace->GetWindowRect(&place);
            ScreenToClient(&place);
        }
        m_VectorJoystick.Create("STATIC", "", WS_CHILD | WS_VISIBLE, place, this, IDC_VECTOR_JOYSTICK);
    }
    layoutVectorJoystick();
    refreshVectorJoystickPanel();
}

bool CDesignerView::placeSquareOver(CWnd& wnd, int nPlaceId)
{
    CWnd* pPlace = GetDlgItem(nPlaceId);
    if (!wnd.GetSafeHwnd() || !pPlace)
        return false;
    // A square as high as the place, in the middle of it.
    CRect r;
    pPlace->GetWindowRect(&r);
    ScreenToClient(&r);
    const int side = r.Height();
    const int x = r.left + static_cast<int>(static_cast<float>(r.Width() - side) * 0.5f);
    wnd.SetWindowPos(nullptr, x, r.top, side, side, SWP_NOZORDER);
    return true;
}

void CDesignerView::layoutVectorJoystick()
{
    if (!placeSquareOver(m_VectorJoystick, IDC_JOYSTICK_PLACEHOLDER))
        return;
    m_VectorJoystick.recalcCenter();
    Invalidate(FALSE);
}

bool CDesignerView::isPointInJoystick(int x, int y) const
{
    if (!m_VectorJoystick.GetSafeHwnd() || !m_VectorJoystick.IsWindowVisible())
        return false;
    CRect r;
    m_VectorJoystick.GetWindowRect(&r);
    ScreenToClient(&r);
    return r.PtInRect(CPoint(x, y)) != FALSE;
}

CPoint CDesignerView::toJoystickPoint(CPoint point) const
{
    CRect r;
    if (m_VectorJoystick.GetSafeHwnd()) {
        m_VectorJoystick.GetWindowRect(&r);
        ScreenToClient(&r);
    }
    return CPoint(point.x - r.left, point.y - r.top);
}

void CDesignerView::updateJoystickMixText()
{
    if (GetSafeHwnd())
        SetDlgItemText(IDC_JOYSTICK_MIX, m_VectorJoystick.mixText());
}

void CDesignerView::refreshVectorJoystickPanel()
{
    if (!GetSafeHwnd())
        return;
    if (m_VectorJoystick.GetSafeHwnd())
        m_VectorJoystick.Invalidate(FALSE);
    updateJoystickMixText();
    fillJoystickAssignLists();
    // Filling shows the lists: only the "Joystick" pane shows them.
    if (m_nGraphPaneMode != 3)
        showJoystickControls(false);
}

void CDesignerView::centreVectorJoystick()
{
    if (m_VectorJoystick.GetSafeHwnd()) {
        m_VectorJoystick.movePuckToCenter();
        m_VectorJoystick.Invalidate(FALSE);
    }
    refreshVectorJoystickPanel();
}

void CDesignerView::sendJoystickToPlugIn()
{
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if (!pPlugIn)
        return;
    const CVectorJoystick& js = m_VectorJoystick;
    m_pModule->callPlugIn("handleJoystickChange", [&] {
        pPlugIn->handleJoystickChange(js.m_fAMix, js.m_fBMix, js.m_fCMix, js.m_fDMix, js.m_fJoystickX,
                                      js.m_fJoystickY);
    });
}

void CDesignerView::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bJoystickButtonDown = true;
    if (isPointInJoystick(point.x, point.y))
        m_VectorJoystick.OnLButtonDown(nFlags, toJoystickPoint(point));
    CTabFormView::OnLButtonDown(nFlags, point);
}

void CDesignerView::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bJoystickButtonDown = false;
    m_VectorJoystick.OnLButtonUp(nFlags, toJoystickPoint(point));
    CTabFormView::OnLButtonUp(nFlags, point);
}

void CDesignerView::OnMouseMove(UINT nFlags, CPoint point)
{
    const bool bOnJoystick = isPointInJoystick(point.x, point.y);
    if (bOnJoystick)
        m_VectorJoystick.OnMouseMove(nFlags, toJoystickPoint(point));
    else if (!m_bJoystickButtonDown && m_VectorJoystick.m_bDragging)
        // Leaving the joystick with the button up ends the drag.
        m_VectorJoystick.OnLButtonUp(nFlags, toJoystickPoint(point));
    if (bOnJoystick && m_VectorJoystick.m_bDragging) {
        sendJoystickToPlugIn();
        updateJoystickMixText();
        if (m_JSProgramDlg.GetSafeHwnd() && m_JSProgramDlg.IsWindowVisible()) {
            const CVectorJoystick& js = m_VectorJoystick;
            m_JSProgramDlg.setSelectedRowMix(js.m_fAMix, js.m_fBMix, js.m_fCMix, js.m_fDMix, js.m_fJoystickX,
                                             js.m_fJoystickY);
        }
    }
    CTabFormView::OnMouseMove(nFlags, point);
}

void CDesignerView::OnLButtonDblClk(UINT, CPoint) {}

// ---- the joystick program ----

void CDesignerView::showJoystickProgramDialog()
{
    CxSkinButton* pButton = panelButton(IDC_JS_PROGRAM);
    CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr;
    if ((!m_pProject && !m_pModule) || (!m_pProject && !pPlugIn)) {
        // Nothing to edit: the click's toggle is undone.
        if (pButton) {
            pButton->toggleCheck(true);
            pButton->Invalidate(FALSE);
        }
        return;
    }
    if (!m_JSProgramDlg.GetSafeHwnd()) {
        m_JSProgramDlg.Create(CVectorJSProgramDlg::IDD, nullptr);
        m_JSProgramDlg.ShowWindow(SW_HIDE);
    }
    if (m_JSProgramDlg.IsWindowVisible()) {
        if (pButton) {
            pButton->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
            pButton->Invalidate(FALSE);
        }
        return;
    }
    // A loaded plug-in's own program, else the project's.
    m_JSProgramDlg.m_pPlugIn = pPlugIn;
    m_JSProgramDlg.m_pProject = pPlugIn ? nullptr : m_pProject;
    m_JSProgramDlg.m_pOwner = this;
    m_JSProgramDlg.m_pOwnerServices = &m_JSProgramOwner;
    m_JSProgramDlg.setupGrid();
    m_JSProgramDlg.loadTable();
    m_JSProgramDlg.ShowWindow(SW_SHOW);
}

void CDesignerView::releaseJoystickProgram()
{
    // The plug-in or the project goes: the dialog must not keep its array.
    if (m_JSProgramDlg.GetSafeHwnd() && m_JSProgramDlg.IsWindowVisible())
        m_JSProgramDlg.OnCancel();
    m_JSProgramDlg.m_pPlugIn = nullptr;
    m_JSProgramDlg.m_pProject = nullptr;
}

void CDesignerView::CProgramOwner::showJoystickStep(int, const float (&values)[6])
{
    CVectorJoystick& js = m_pView->m_VectorJoystick;
    js.m_fAMix = values[0];
    js.m_fBMix = values[1];
    js.m_fCMix = values[2];
    js.m_fDMix = values[3];
    js.m_fJoystickX = values[4];
    js.m_fJoystickY = values[5];
    js.setPuckFromMix();
    m_pView->updateJoystickMixText();
}

void CDesignerView::CProgramOwner::onProjectProgramStored()
{
    if (!m_pView->m_pProject)
        return;
    m_pView->synchronizeCode();
    m_pView->m_pProject->saveProjectFile(m_pView->m_pProject->m_sProjectFile);
}

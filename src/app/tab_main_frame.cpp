#include "app/tab_main_frame.h"

#include "app/tab_form_view.h"
#include "platform/ui/document.h"
#include "platform/ui/view.h"
#include "resources/toolbars/main_toolbar.h"

IMPLEMENT_DYNCREATE(CTabMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CTabMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(CTabMainFrame::CTabStatusBar, CStatusBar)
    ON_WM_SIZE()
END_MESSAGE_MAP()

namespace {

// The message pane (also the tab strip's place), caps, num and scroll lock,
// then the main frame's MIDI and sample-rate panes.
const UINT kIndicators[] = {ID_SEPARATOR, 0xE701, 0xE702, 0xE703, 4, 5, 1, 2, 3, 9};

const bool s_toolBarRegistered = [] {
    CToolBar::RegisterToolBarResource(CTabMainFrame::kToolBarID, velkari::res::kMainToolBarButtons, CSize(16, 15));
    return true;
}();

// The id of the second pane: where a view waits before it becomes the client.
constexpr UINT kPaneSecond = AFX_IDW_PANE_FIRST + 1;

}  // namespace

void CTabMainFrame::CTabStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CStatusBar::OnSize(nType, cx, cy);
    if (auto* frame = dynamic_cast<CTabMainFrame*>(GetParent()))
        frame->placeTabCtrl();
}

LRESULT CTabMainFrame::CTabToolBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((message == WM_COMMAND && lParam != 0) || message == WM_NOTIFY) {
        if (CWnd* frame = GetParentFrame())
            return frame->SendMessage(message, wParam, lParam);
    }
    return CToolBar::WindowProc(message, wParam, lParam);
}

LRESULT CTabMainFrame::CTabStatusBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY || (message == WM_COMMAND && lParam != 0)) {
        if (CWnd* frame = GetParentFrame())
            return frame->SendMessage(message, wParam, lParam);
    }
    return CStatusBar::WindowProc(message, wParam, lParam);
}

CTabMainFrame::CTabMainFrame() = default;

CTabMainFrame::~CTabMainFrame() = default;

int CTabMainFrame::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CFrameWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT,
                               WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER | CBRS_TOOLTIPS | CBRS_FLYBY |
                                   CBRS_SIZE_DYNAMIC,
                               CRect(0, 0, 0, 0), AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(kToolBarID))
        return -1;
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(kIndicators, static_cast<int>(std::size(kIndicators))))
        return -1;
    m_wndTabCtrl.Create(kTabCtrlStyle | WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), &m_wndStatusBar, kTabCtrlID);
    return 0;
}

void CTabMainFrame::addFirstView()
{
    CView* active = GetActiveView();
    if (!active || m_bFirstViewAdded)
        return;
    insertViewAt(active, 0);
    if (m_wndTabCtrl.m_hWnd)
        m_wndTabCtrl.SetCurSel(0);
    m_bFirstViewAdded = true;
}

void CTabMainFrame::OnShowWindow(BOOL bShow, UINT nStatus)
{
    addFirstView();
    if (bShow && m_wndStatusBar.m_hWnd) {
        CRect bar;
        m_wndStatusBar.GetWindowRect(&bar);
        const int h = bar.Height();
        const int extra = static_cast<int>(h * 0.25);
        m_wndStatusBar.SetMinHeight(h + extra);
        CRect frame;
        GetWindowRect(&frame);
        const int before = frame.Height();
        SetWindowPos(nullptr, 0, 0, frame.Width(), before + extra, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        GetWindowRect(&frame);
        m_nStatusBarGrowth = frame.Height() - before;
        SetForegroundWindow();
        SetFocus();
    }
    CFrameWnd::OnShowWindow(bShow, nStatus);
}

void CTabMainFrame::OnSize(UINT nType, int cx, int cy)
{
    CFrameWnd::OnSize(nType, cx, cy);
    addFirstView();
    placeTabCtrl();
}

void CTabMainFrame::placeTabCtrl()
{
    if (!m_wndStatusBar.m_hWnd || !m_wndTabCtrl.m_hWnd)
        return;
    CRect pane;
    m_wndStatusBar.GetItemRect(0, &pane);
    m_wndTabCtrl.SetWindowPos(nullptr, pane.left, pane.top, pane.Width(), pane.Height(), SWP_NOZORDER);
}

void CTabMainFrame::OnDestroy()
{
    closeCompilerOnDestroy();
    CFrameWnd::OnDestroy();
    removeAllViews();
}

LRESULT CTabMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && wParam == kTabCtrlID) {
        const auto* nm = reinterpret_cast<const CTC_NMHDR*>(lParam);
        // Clicks and selection changes switch; the strip's hover reports do not.
        if (nm && nm->fSelected && (nm->hdr.code == CTCN_CLICK || nm->hdr.code == CTCN_SELCHANGE))
            switchToTab(nm->nItem);
    }
    return CFrameWnd::WindowProc(message, wParam, lParam);
}

void CTabMainFrame::addView(CView* pView)
{
    m_ViewList.AddTail(pView);
    if (m_wndStatusBar.m_hWnd && m_wndTabCtrl.m_hWnd) {
        auto* tab = dynamic_cast<CTabFormView*>(pView);
        m_wndTabCtrl.InsertItem(m_wndTabCtrl.GetItemCount(), tab ? tab->getTabTitle() : CString(), 0);
    }
}

void CTabMainFrame::insertViewAt(CView* pView, int nIndex)
{
    if (nIndex >= getViewCount())
        m_ViewList.AddTail(pView);
    else
        m_ViewList.insertAt(pView, nIndex < 0 ? 0 : nIndex);
    if (m_wndStatusBar.m_hWnd && m_wndTabCtrl.m_hWnd) {
        auto* tab = dynamic_cast<CTabFormView*>(pView);
        m_wndTabCtrl.InsertItem(nIndex, tab ? tab->getTabTitle() : CString(), 0);
    }
}

CView* CTabMainFrame::viewAt(int nIndex) const { return nIndex < 0 ? nullptr : m_ViewList.getAt(nIndex); }

int CTabMainFrame::getCurrentTab() const { return m_wndTabCtrl.m_hWnd ? m_wndTabCtrl.GetCurSel() : -1; }

void CTabMainFrame::setTabSelection(int nIndex)
{
    if (m_wndTabCtrl.m_hWnd)
        m_wndTabCtrl.SetCurSel(nIndex);
}

void CTabMainFrame::switchToTab(int nIndex)
{
    if (CView* v = viewAt(nIndex))
        switchToView(v, true, nIndex);
}

void CTabMainFrame::switchToView(CView* pView, bool bSelectTab, int nTab)
{
    CView* active = GetActiveView();
    if (!active || !pView || pView == active)
        return;
    CDocument* doc = GetActiveDocument();
    if (!pView->m_hWnd) {
        if (!pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(0, 0, 0, 0), this, kPaneSecond,
                           nullptr))
            return;
    }
    if (auto* leaving = dynamic_cast<CTabFormView*>(active))
        leaving->onTabLeaving();
    const int newId = pView->GetDlgCtrlID();
    pView->SetDlgCtrlID(AFX_IDW_PANE_FIRST);
    active->SetDlgCtrlID(newId);
    pView->ShowWindow(SW_SHOW);
    active->ShowWindow(SW_HIDE);
    onViewHidden(active);
    if (doc) {
        doc->AddView(pView);
        doc->RemoveView(active);
    }
    RecalcLayout();
    pView->OnInitialUpdate();
    SetActiveView(pView, TRUE);
    if (auto* shown = dynamic_cast<CTabFormView*>(pView))
        shown->onTabShown();
    if (bSelectTab && nTab >= 0)
        setTabSelection(nTab);
}

void CTabMainFrame::replaceCurrentView(CView* pView)
{
    const int current = getCurrentTab();
    if (current < 0)
        return;
    switchToView(pView, true, current);
    POSITION pos = m_ViewList.FindIndex(current);
    if (!pos)
        return;
    m_ViewList.InsertAfter(pos, pView);
    m_ViewList.deleteAt(current);
}

void CTabMainFrame::removeAllViews() { m_ViewList.RemoveAll(); }

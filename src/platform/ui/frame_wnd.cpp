#include "platform/ui/frame_wnd.h"

#include "platform/ui/document.h"
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"

#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>

#include <map>
#include <vector>

IMPLEMENT_DYNCREATE(CFrameWnd, CWnd)

BEGIN_MESSAGE_MAP(CFrameWnd, CWnd)
    ON_WM_CLOSE()
    ON_WM_DESTROY()
    ON_WM_MENUSELECT()
    ON_MESSAGE(WM_INITMENUPOPUP, &CFrameWnd::OnInitMenuPopupMessage)
    ON_COMMAND(ID_FILE_CLOSE, &CFrameWnd::OnFileClose)
    ON_COMMAND_EX(ID_VIEW_TOOLBAR, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(ID_VIEW_STATUS_BAR, &CFrameWnd::OnBarCheck)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TOOLBAR, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(ID_VIEW_STATUS_BAR, &CFrameWnd::OnUpdateControlBarMenu)
END_MESSAGE_MAP()

namespace {

struct AccelTable {
    std::vector<ACCEL> entries;
};

std::map<UINT, std::vector<ACCEL>>& registeredTables()
{
    static std::map<UINT, std::vector<ACCEL>> t;
    return t;
}

std::vector<std::unique_ptr<AccelTable>>& liveTables()
{
    static std::vector<std::unique_ptr<AccelTable>> t;
    return t;
}

const bool s_frameClassSet = [] {
    CWnd::SetFrameClass(RUNTIME_CLASS(CFrameWnd));
    return true;
}();

}  // namespace

void AfxRegisterAcceleratorTable(UINT nID, const ACCEL* pEntries, int nCount)
{
    registeredTables()[nID] = std::vector<ACCEL>(pEntries, pEntries + nCount);
}

HACCEL CreateAcceleratorTable(const ACCEL* pEntries, int nCount)
{
    auto t = std::make_unique<AccelTable>();
    t->entries.assign(pEntries, pEntries + nCount);
    HACCEL h = reinterpret_cast<HACCEL>(t.get());
    liveTables().push_back(std::move(t));
    return h;
}

HACCEL LoadAccelerators(HINSTANCE, UINT nID)
{
    auto it = registeredTables().find(nID);
    if (it == registeredTables().end())
        return nullptr;
    return CreateAcceleratorTable(it->second.data(), static_cast<int>(it->second.size()));
}

int TranslateAccelerator(HWND hWnd, HACCEL hAccTable, MSG* lpMsg)
{
    if (!hAccTable || !lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return 0;
    auto* t = reinterpret_cast<AccelTable*>(hAccTable);
    bool shift = GetKeyState(VK_SHIFT) < 0;
    bool ctrl = GetKeyState(VK_CONTROL) < 0;
    bool alt = lpMsg->message == WM_SYSKEYDOWN || GetKeyState(VK_MENU) < 0;
    for (const ACCEL& a : t->entries) {
        if (!(a.fVirt & FVIRTKEY))
            continue;
        if (a.key != lpMsg->wParam)
            continue;
        if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != ctrl || ((a.fVirt & FALT) != 0) != alt)
            continue;
        ::SendMessage(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
        return 1;
    }
    return 0;
}

CFrameWnd::CFrameWnd() = default;

CFrameWnd::~CFrameWnd()
{
    if (m_hWnd)
        DestroyWindow();
    if (CWinApp* app = AfxGetApp()) {
        if (app->m_pMainWnd == this)
            app->m_pMainWnd = nullptr;
    }
}

QWidget* CFrameWnd::createWidget(QWidget* pParentWidget)
{
    auto* w = new QMainWindow(pParentWidget);
    return w;
}

BOOL CFrameWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                       CWnd* pParentWnd, LPCTSTR, DWORD dwExStyle, CCreateContext* pContext)
{
    m_strTitle = lpszWindowName ? lpszWindowName : "";
    CRect r(rect);
    if (r.IsRectEmpty())
        r = CRect(0, 0, 800, 600);
    return CWnd::CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle & ~WS_VISIBLE, r, pParentWnd, 0,
                          pContext);
}

BOOL CFrameWnd::LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CWnd* pParentWnd, CCreateContext* pContext)
{
    m_nIDResource = nIDResource;
    if (m_strTitle.IsEmpty()) {
        // The title is the first part of the resource's document string.
        CString docString;
        if (AfxLoadString(nIDResource, docString)) {
            const int nEnd = docString.Find('\n');
            m_strTitle = nEnd >= 0 ? docString.Left(nEnd) : docString;
        }
        if (m_strTitle.IsEmpty())
            m_strTitle = AfxGetAppName();
    }
    if (!Create(nullptr, m_strTitle, dwDefaultStyle, CRect(), pParentWnd, nullptr, 0, nullptr))
        return FALSE;
    auto* menu = new CMenu;
    if (menu->LoadMenu(nIDResource)) {
        SetMenu(menu);
    } else {
        delete menu;
    }
    LoadAccelTable(nIDResource);
    CREATESTRUCT cs;
    cs.lpCreateParams = pContext;
    if (!OnCreateClient(&cs, pContext)) {
        DestroyWindow();
        return FALSE;
    }
    OnUpdateFrameTitle(TRUE);
    return TRUE;
}

BOOL CFrameWnd::LoadAccelTable(UINT nIDResource)
{
    m_hAccelTable = LoadAccelerators(nullptr, nIDResource);
    return m_hAccelTable != nullptr;
}

BOOL CFrameWnd::OnCreateClient(LPCREATESTRUCT, CCreateContext* pContext)
{
    if (pContext && pContext->m_pNewViewClass)
        return CreateView(pContext, AFX_IDW_PANE_FIRST) != nullptr;
    return TRUE;
}

CWnd* CFrameWnd::CreateView(CCreateContext* pContext, UINT nID)
{
    CObject* o = pContext->m_pNewViewClass->CreateObject();
    auto* view = o ? DYNAMIC_DOWNCAST(CWnd, o) : nullptr;
    if (!view) {
        delete o;
        return nullptr;
    }
    if (!view->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, nID, pContext)) {
        delete view;
        return nullptr;
    }
    if (auto* mw = qobject_cast<QMainWindow*>(widget()))
        mw->setCentralWidget(view->widget());
    if (auto* v = DYNAMIC_DOWNCAST(CView, view)) {
        if (!m_pViewActive)
            SetActiveView(v, FALSE);
    }
    return view;
}

void CFrameWnd::SetActiveView(CView* pViewNew, BOOL bNotify)
{
    CView* old = m_pViewActive;
    if (old == pViewNew)
        return;
    m_pViewActive = pViewNew;
    if (bNotify) {
        if (old)
            old->OnActivateView(FALSE, pViewNew, old);
        if (pViewNew)
            pViewNew->OnActivateView(TRUE, pViewNew, old);
    }
}

CDocument* CFrameWnd::GetActiveDocument() { return m_pViewActive ? m_pViewActive->GetDocument() : nullptr; }

void CFrameWnd::RecalcLayout(BOOL)
{
    // The child with the first pane's id is the client: a frame that swaps
    // views by exchanging their ids lays the new one out here. The old
    // client stays a child of the frame.
    auto* mw = qobject_cast<QMainWindow*>(widget());
    if (!mw)
        return;
    CWnd* pane = GetDlgItem(AFX_IDW_PANE_FIRST);
    if (pane && pane->widget() && mw->centralWidget() != pane->widget()) {
        const bool visible = !pane->widget()->isHidden();
        if (QWidget* old = mw->takeCentralWidget()) {
            const bool oldVisible = !old->isHidden();
            old->setParent(mw);
            old->setVisible(oldVisible);
        }
        mw->setCentralWidget(pane->widget());
        pane->widget()->setVisible(visible);
    }
    // The bars and the client take their places now, as the caller expects
    // to measure them straight after.
    if (QLayout* layout = mw->layout())
        layout->activate();
}

void CFrameWnd::ActivateFrame(int nCmdShow)
{
    if (nCmdShow == -1)
        nCmdShow = IsWindowVisible() ? SW_SHOW : SW_SHOWNORMAL;
    ShowWindow(nCmdShow);
    BringWindowToTop();
}

void CFrameWnd::InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible)
{
    if (!m_pViewActive && pDoc) {
        POSITION pos = pDoc->GetFirstViewPosition();
        if (CView* v = pDoc->GetNextView(pos))
            SetActiveView(v, FALSE);
    }
    // Every view of the frame gets its initial update.
    if (pDoc) {
        std::vector<CView*> views;
        POSITION pos = pDoc->GetFirstViewPosition();
        while (pos)
            views.push_back(pDoc->GetNextView(pos));
        for (CView* v : views)
            v->OnInitialUpdate();
    } else if (m_pViewActive) {
        m_pViewActive->OnInitialUpdate();
    }
    OnUpdateFrameTitle(TRUE);
    if (bMakeVisible) {
        CWinApp* app = AfxGetApp();
        ActivateFrame(app && app->m_pMainWnd == this ? app->m_nCmdShow : -1);
    }
}

void CFrameWnd::OnUpdateFrameTitle(BOOL bAddToTitle)
{
    CString title = m_strTitle;
    CDocument* doc = GetActiveDocument();
    if (bAddToTitle && (GetStyle() & FWS_ADDTOTITLE) && doc && !doc->GetTitle().IsEmpty())
        title = doc->GetTitle() + CString(" - ") + m_strTitle;
    CString current;
    GetWindowText(current);
    if (current != title)
        SetWindowText(title);
}

void CFrameWnd::SetMessageText(LPCTSTR lpszText)
{
    if (auto* mw = qobject_cast<QMainWindow*>(widget())) {
        if (QStatusBar* sb = mw->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            sb->showMessage(QString::fromUtf8(lpszText ? lpszText : ""));
    }
}

void CFrameWnd::GetMessageString(UINT, CString& rMessage) const { rMessage.Empty(); }

BOOL CFrameWnd::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The active view first (it hands on to its document), then the frame,
    // then the application.
    if (CView* view = m_pViewActive) {
        if (view->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
            return TRUE;
    }
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    CWinApp* app = AfxGetApp();
    return app ? app->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo) : FALSE;
}

BOOL CFrameWnd::OnCommand(WPARAM wParam, LPARAM lParam) { return CWnd::OnCommand(wParam, lParam); }

BOOL CFrameWnd::PreTranslateMessage(MSG* pMsg)
{
    if (m_hAccelTable && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN)) {
        if (TranslateAccelerator(m_hWnd, m_hAccelTable, pMsg))
            return TRUE;
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CFrameWnd::UpdateMenuItems(CMenu* pMenu) { AfxUpdateMenuItems(pMenu, this, m_bAutoMenuEnable); }

LRESULT CFrameWnd::OnInitMenuPopupMessage(WPARAM wParam, LPARAM)
{
    if (CMenu* menu = CMenu::FromHandle(reinterpret_cast<HMENU>(wParam)))
        UpdateMenuItems(menu);
    return 0;
}

void CFrameWnd::OnIdleUpdateCmdUI() { SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE); }

void CFrameWnd::dockBarWidget(QWidget* pBar, UINT nID)
{
    auto* mw = qobject_cast<QMainWindow*>(widget());
    if (!mw || !pBar)
        return;
    QWidget* docked = pBar;
    if (auto* sb = qobject_cast<QStatusBar*>(pBar)) {
        mw->setStatusBar(sb);
    } else if (auto* tb = qobject_cast<QToolBar*>(pBar)) {
        mw->addToolBar(Qt::TopToolBarArea, tb);
    } else if (nID == AFX_IDW_STATUS_BAR) {
        auto* holder = new QStatusBar(mw);
        holder->setSizeGripEnabled(false);
        holder->addWidget(pBar, 1);
        mw->setStatusBar(holder);
        docked = holder;
    } else {
        auto* holder = new QToolBar(mw);
        holder->setMovable(false);
        holder->addWidget(pBar);
        mw->addToolBar(Qt::TopToolBarArea, holder);
        docked = holder;
    }
    for (auto& bar : m_dockedBars)
        if (bar.first == nID) {
            bar.second = docked;
            return;
        }
    m_dockedBars.emplace_back(nID, docked);
}

QWidget* CFrameWnd::dockedBar(UINT nID) const
{
    auto* mw = qobject_cast<QMainWindow*>(widget());
    if (!mw)
        return nullptr;
    for (const auto& bar : m_dockedBars)
        if (bar.first == nID)
            return mw->findChildren<QWidget*>().contains(bar.second) ? bar.second : nullptr;
    return nullptr;
}

BOOL CFrameWnd::IsControlBarVisible(UINT nID) const
{
    QWidget* bar = dockedBar(nID);
    return bar && !bar->isHidden();
}

void CFrameWnd::ShowControlBar(UINT nID, BOOL bShow)
{
    if (QWidget* bar = dockedBar(nID)) {
        bar->setVisible(bShow != FALSE);
        RecalcLayout();
    }
}

BOOL CFrameWnd::OnBarCheck(UINT nID)
{
    if (!dockedBar(nID))
        return FALSE;
    ShowControlBar(nID, !IsControlBarVisible(nID));
    return TRUE;
}

void CFrameWnd::OnUpdateControlBarMenu(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(dockedBar(pCmdUI->m_nID) != nullptr);
    pCmdUI->SetCheck(IsControlBarVisible(pCmdUI->m_nID) ? 1 : 0);
}

void CFrameWnd::OnClose()
{
    CWinApp* app = AfxGetApp();
    CDocument* doc = GetActiveDocument();
    if (doc && !doc->CanCloseFrame(this))
        return;
    if (app && app->m_pMainWnd == this && doc) {
        // The main frame closes with the document.
        doc->OnCloseDocument();
        return;
    }
    DestroyWindow();
}

void CFrameWnd::OnDestroy()
{
    if (CMenu* menu = GetMenu()) {
        SetMenu(nullptr);
        delete menu;
    }
    Default();
}

void CFrameWnd::PostNcDestroy()
{
    // A frame is made with new and goes with its window.
    delete this;
}

void CFrameWnd::OnMenuSelect(UINT nItemID, UINT nFlags, HMENU)
{
    if (nFlags == 0xFFFF) {
        SetMessageText("");
        return;
    }
    CString text;
    GetMessageString(nItemID, text);
    SetMessageText(text);
}

void CFrameWnd::OnFileClose()
{
    if (CDocument* doc = GetActiveDocument()) {
        if (doc->SaveModified())
            doc->OnNewDocument();
    }
}

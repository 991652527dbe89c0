#include "platform/ui/wnd.h"

#include "platform/prompt.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/menu.h"
#include "platform/ui/window_frame.h"
#include "platform/ui/window_paint.h"
#include "platform/ui/wnd_bridge.h"

#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QRegion>
#include <QDateTime>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <cstdio>
#include <cstring>
#include <vector>

using namespace velkari::ui;

IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
END_MESSAGE_MAP()

const CWnd CWnd::wndTop;
const CWnd CWnd::wndBottom;
const CWnd CWnd::wndTopMost;
const CWnd CWnd::wndNoTopMost;

namespace {

// Button messages, used by the dialog helpers of every window.
constexpr UINT kBmGetCheck = 0x00F0;
constexpr UINT kBmSetCheck = 0x00F1;

CWnd* g_captureWnd = nullptr;
CWnd::DcFactory g_dcFactory = nullptr;
CWnd::DcRelease g_dcRelease = nullptr;
CWnd::RegionApplier g_regionApplier = nullptr;
CRuntimeClass* g_frameClass = nullptr;
CWnd::NcDestroyHook g_ncDestroyHook = nullptr;

HWND specialHandleOf(const CWnd* p)
{
    if (p == &CWnd::wndTop) return HWND_TOP;
    if (p == &CWnd::wndBottom) return HWND_BOTTOM;
    if (p == &CWnd::wndTopMost) return HWND_TOPMOST;
    if (p == &CWnd::wndNoTopMost) return HWND_NOTOPMOST;
    return p ? p->GetSafeHwnd() : HWND_TOP;
}

}  // namespace

namespace {
CWnd* desktopWindow();
bool screenRect(LPRECT lpRect);
}  // namespace

// ---------------------------------------------------------------------------
// thunk helpers

CWnd* AfxWndFromHandle(HWND hWnd) { return CWnd::FromHandle(hWnd); }
CWnd* AfxWndFromLParam(LPARAM lParam) { return CWnd::FromHandle(reinterpret_cast<HWND>(lParam)); }
CPoint AfxPointFromLParam(LPARAM lParam)
{
    return CPoint(static_cast<short>(LOWORD(static_cast<std::uintptr_t>(lParam))),
                  static_cast<short>(HIWORD(static_cast<std::uintptr_t>(lParam))));
}
CPoint AfxPointFromScreenLParam(LPARAM lParam) { return AfxPointFromLParam(lParam); }

// ---------------------------------------------------------------------------
// construction

CWnd::CWnd() : m_alive(std::make_shared<bool>(true)) {}

CWnd::~CWnd()
{
    *m_alive = false;
    if (m_hWnd && m_pWidget) {
        // A window object going away takes its window with it; the handlers
        // of the derived class are gone already, so only the base runs.
        DestroyWindow();
    }
    if (g_captureWnd == this)
        g_captureWnd = nullptr;
}

CWnd* CWnd::FromHandle(HWND hWnd) { return lookupHandle(hWnd); }

CWnd* CWnd::FromWidget(const QWidget* w)
{
    for (const QWidget* p = w; p; p = p->parentWidget()) {
        if (CWnd* wnd = windowOfWidget(p))
            return wnd;
    }
    return nullptr;
}

void CWnd::registerHandle()
{
    if (!m_hWnd)
        m_hWnd = allocateHandle(this);
}

void CWnd::releaseHandle()
{
    if (m_hWnd) {
        velkari::ui::releaseHandle(m_hWnd);
        m_hWnd = nullptr;
    }
}

BOOL CWnd::PreCreateWindow(CREATESTRUCT&) { return TRUE; }

QWidget* CWnd::createWidget(QWidget* pParentWidget)
{
    auto* w = new QWidget(pParentWidget);
    return w;
}

bool CWnd::isMouseTransparent() const
{
    return m_strClass.CompareNoCase("STATIC") == 0 && (m_dwStyle & SS_NOTIFY) == 0 && (m_dwStyle & WS_CHILD);
}

void CWnd::applyMouseTransparency()
{
    if (m_pWidget)
        m_pWidget->setAttribute(Qt::WA_TransparentForMouseEvents, isMouseTransparent());
}

void CWnd::attachWidget(QWidget* pWidget)
{
    if (m_pWidget == pWidget)
        return;
    if (m_pWidget) {
        unbindWidget(m_pWidget);
        if (m_pBridge) {
            m_pBridge->detach();
            m_pBridge->deleteLater();
        }
    }
    m_pWidget = pWidget;
    m_pBridge = nullptr;
    if (!pWidget)
        return;
    registerHandle();
    bindWidget(pWidget, this);
    m_pBridge = new WndBridge(this, pWidget);
    pWidget->setMouseTracking(true);
    applyMouseTransparency();
}

BOOL CWnd::Create(LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, void* pContext)
{
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCTSTR lpszClassName, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, void* lpParam)
{
    if (m_hWnd)
        return FALSE;
    CREATESTRUCT cs;
    cs.lpCreateParams = lpParam;
    cs.hwndParent = pParentWnd ? pParentWnd->m_hWnd : nullptr;
    cs.x = rect.left;
    cs.y = rect.top;
    cs.cx = rect.right - rect.left;
    cs.cy = rect.bottom - rect.top;
    cs.style = static_cast<LONG>(dwStyle);
    cs.dwExStyle = dwExStyle;
    cs.lpszName = lpszWindowName;
    cs.lpszClass = lpszClassName;
    if (!PreCreateWindow(cs))
        return FALSE;

    m_strClass = cs.lpszClass ? cs.lpszClass : "";
    m_dwStyle = static_cast<DWORD>(cs.style);
    m_dwExStyle = cs.dwExStyle;
    m_nID = (m_dwStyle & WS_CHILD) ? nID : 0;
    m_strText = cs.lpszName ? cs.lpszName : "";
    CWnd* pParent = CWnd::FromHandle(cs.hwndParent);
    if (!(m_dwStyle & WS_CHILD))
        m_pOwner = pParent;

    QWidget* parentWidget = pParent ? pParent->widget() : nullptr;
    QWidget* w = createWidget(parentWidget);
    if (!w)
        return FALSE;
    // A child made without WS_VISIBLE stays hidden when its parent shows
    // (hidden before its messages are wired: no WM_SHOWWINDOW for it).
    if ((m_dwStyle & WS_CHILD) && !(m_dwStyle & WS_VISIBLE))
        w->hide();
    if (!(m_dwStyle & WS_CHILD) && parentWidget) {
        // An owned pop-up stays a window of its own over its owner.
        Qt::WindowFlags flags = w->windowFlags();
        if (!(flags & Qt::Window))
            w->setWindowFlags(flags | Qt::Window);
    }
    attachWidget(w);
    if (m_dwStyle & WS_CHILD) {
        w->setGeometry(cs.x, cs.y, cs.cx, cs.cy);
    } else {
        w->move(cs.x, cs.y);
        if (cs.cx > 0 && cs.cy > 0)
            w->resize(cs.cx, cs.cy);
    }
    applyWindowText(m_strText);
    w->setEnabled(!(m_dwStyle & WS_DISABLED));
    if (m_dwExStyle & WS_EX_ACCEPTFILES)
        w->setAcceptDrops(true);
    // A title bar takes both bits of WS_CAPTION; WS_BORDER alone is a thin frame.
    if ((m_dwStyle & WS_CAPTION) != WS_CAPTION && !(m_dwStyle & WS_CHILD) && (m_dwStyle & WS_POPUP))
        w->setWindowFlags(w->windowFlags() | Qt::FramelessWindowHint);
    if (m_dwExStyle & WS_EX_TOPMOST)
        w->setWindowFlags(w->windowFlags() | Qt::WindowStaysOnTopHint);

    // The object has its window now: as for a bound window, it may adjust
    // it before the window's own messages (WM_CREATE) arrive.
    std::weak_ptr<bool> alive = m_alive;
    PreSubclassWindow();
    if (alive.expired() || !m_hWnd)
        return FALSE;

    LRESULT created = SendMessage(WM_CREATE, 0, reinterpret_cast<LPARAM>(&cs));
    if (created == -1) {
        DestroyWindow();
        return FALSE;
    }
    if (m_pWidget && (m_dwStyle & WS_VISIBLE))
        m_pWidget->show();
    return m_hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    if (!m_hWnd || m_bDestroying)
        return FALSE;
    m_bDestroying = true;
    std::weak_ptr<bool> alive = m_alive;
    SendMessage(WM_DESTROY);
    if (alive.expired())
        return TRUE;

    // Children go first, in creation order. They are found again by their
    // handles: destroying one may delete another (an owner that frees the
    // controls it made), whose object is then gone.
    if (m_pWidget) {
        std::vector<HWND> children;
        for (QObject* o : m_pWidget->children()) {
            if (auto* cw = qobject_cast<QWidget*>(o)) {
                if (CWnd* c = windowOfWidget(cw))
                    children.push_back(c->m_hWnd);
            }
        }
        for (HWND h : children) {
            if (CWnd* c = lookupHandle(h))
                c->DestroyWindow();
        }
    }
    for (auto& [id, t] : m_timers) {
        if (m_pBridge)
            m_pBridge->stopWindowTimer(t.qtTimerId);
    }
    m_timers.clear();
    if (g_captureWnd == this) {
        if (m_pWidget)
            m_pWidget->releaseMouse();
        g_captureWnd = nullptr;
    }
    QWidget* w = m_pWidget;
    if (w) {
        unbindWidget(w);
        if (m_pBridge)
            m_pBridge->detach();
        m_pBridge = nullptr;
        m_pWidget = nullptr;
        w->hide();
        w->deleteLater();
    }
    releaseWindowRgn();
    releaseHandle();
    m_bDestroying = false;
    // WM_NCDESTROY reaches the object without a window any more.
    AFX_MSGARGS args;
    args.message = WM_NCDESTROY;
    if (!DispatchMapMessage(WM_NCDESTROY, 0, 0, args))
        OnNcDestroy();
    return TRUE;
}

void CWnd::widgetGone()
{
    // The widget was deleted behind the window's back (its Qt parent went).
    m_pWidget = nullptr;
    m_pBridge = nullptr;
    if (m_hWnd) {
        for (auto& [id, t] : m_timers)
            (void)t;
        m_timers.clear();
        releaseWindowRgn();
        releaseHandle();
        OnNcDestroy();
    }
}

void CWnd::SetNcDestroyHook(NcDestroyHook hook) { g_ncDestroyHook = hook; }

void CWnd::OnNcDestroy()
{
    if (g_ncDestroyHook)
        g_ncDestroyHook(this);
    std::weak_ptr<bool> alive = m_alive;
    bool autoDelete = m_bAutoDelete;
    PostNcDestroy();
    if (autoDelete && !alive.expired())
        delete this;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    CWnd* pOld = FromHandle(hWnd);
    if (!pOld || m_hWnd || pOld == this)
        return FALSE;
    QWidget* w = pOld->m_pWidget;
    // Take over everything that makes the window what it is.
    m_nID = pOld->m_nID;
    m_dwStyle = pOld->m_dwStyle;
    m_dwExStyle = pOld->m_dwExStyle;
    m_strClass = pOld->m_strClass;
    m_strText = pOld->readWindowText();
    m_pOwner = pOld->m_pOwner;
    m_pFont = pOld->m_pFont;
    m_hWindowRgn = pOld->m_hWindowRgn;
    pOld->m_hWindowRgn = nullptr;
    std::map<UINT_PTR, TimerEntry> timers;
    timers.swap(pOld->m_timers);

    unbindWidget(w);
    if (pOld->m_pBridge) {
        for (auto& [id, t] : timers)
            pOld->m_pBridge->stopWindowTimer(t.qtTimerId);
        pOld->m_pBridge->detach();
        pOld->m_pBridge->deleteLater();
    }
    pOld->m_pBridge = nullptr;
    pOld->m_pWidget = nullptr;
    pOld->m_hWnd = nullptr;

    m_hWnd = hWnd;
    rebindHandle(hWnd, this);
    m_pWidget = nullptr;
    attachWidget(w);
    // Running timers go on under the new object.
    for (auto& [id, t] : timers)
        SetTimer(id, static_cast<UINT>(t.msec), t.proc);
    PreSubclassWindow();
    if (pOld->m_bAutoDelete)
        delete pOld;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    CWnd* item = pParent ? pParent->GetDlgItem(static_cast<int>(nID)) : nullptr;
    return item ? SubclassWindow(item->m_hWnd) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    HWND h = m_hWnd;
    if (!h)
        return nullptr;
    // The window goes back to a plain object that the parent owns.
    auto* plain = new CWnd;
    plain->m_bAutoDelete = TRUE;
    plain->m_nID = m_nID;
    plain->m_dwStyle = m_dwStyle;
    plain->m_dwExStyle = m_dwExStyle;
    plain->m_strClass = m_strClass;
    plain->m_strText = readWindowText();
    plain->m_hWindowRgn = m_hWindowRgn;
    m_hWindowRgn = nullptr;
    QWidget* w = m_pWidget;
    std::map<UINT_PTR, TimerEntry> timers;
    timers.swap(m_timers);
    unbindWidget(w);
    if (m_pBridge) {
        for (auto& [id, t] : timers)
            m_pBridge->stopWindowTimer(t.qtTimerId);
        m_pBridge->detach();
        m_pBridge->deleteLater();
    }
    m_pBridge = nullptr;
    m_pWidget = nullptr;
    m_hWnd = nullptr;
    plain->m_hWnd = h;
    rebindHandle(h, plain);
    plain->attachWidget(w);
    // The window's timers go on under the plain object.
    for (auto& [id, t] : timers)
        plain->SetTimer(id, static_cast<UINT>(t.msec), t.proc);
    return h;
}

// ---------------------------------------------------------------------------
// messages

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::SendMessage(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::PostMessage(m_hWnd, message, wParam, lParam);
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* item = GetDlgItem(nID);
    return item ? item->SendMessage(message, wParam, lParam) : 0;
}

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep)
{
    if (!m_pWidget)
        return;
    // The nearest windows below this one: widgets the layer put in between
    // (the holders of docked control bars) are looked through.
    std::vector<HWND> kids;
    std::vector<QWidget*> pending{m_pWidget};
    while (!pending.empty()) {
        QWidget* w = pending.back();
        pending.pop_back();
        for (QObject* o : w->children()) {
            if (auto* cw = qobject_cast<QWidget*>(o)) {
                if (CWnd* c = windowOfWidget(cw))
                    kids.push_back(c->m_hWnd);
                else
                    pending.push_back(cw);
            }
        }
    }
    for (HWND h : kids) {
        if (CWnd* c = FromHandle(h)) {
            c->SendMessage(message, wParam, lParam);
            if (bDeep && (c = FromHandle(h)) != nullptr)
                c->SendMessageToDescendants(message, wParam, lParam, TRUE);
        }
    }
}

BOOL CWnd::PreTranslateMessage(MSG*) { return FALSE; }

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND) {
        if (OnCommand(wParam, lParam)) {
            *pResult = 1;
            return TRUE;
        }
        return FALSE;
    }
    if (message == WM_NOTIFY) {
        LRESULT r = 0;
        if (OnNotify(wParam, lParam, &r)) {
            *pResult = r;
            return TRUE;
        }
        return FALSE;
    }
    AFX_MSGARGS args;
    args.message = message;
    args.wParam = wParam;
    args.lParam = lParam;
    UINT searched = message;
    if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC)
        searched = WM_CTLCOLOR;
    if (DispatchMapMessage(searched, 0, 0, args)) {
        *pResult = args.result;
        return TRUE;
    }
    return FALSE;
}

namespace {

// A command from a menu or accelerator that its update handler disables is
// not carried out.
class CTestCmdUI : public CCmdUI {
public:
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override { m_bEnabled = bOn; m_bEnableChanged = TRUE; }
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCTSTR) override {}
};

}  // namespace

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    UINT nID = LOWORD(wParam);
    int nCode = static_cast<int>(static_cast<short>(HIWORD(wParam)));
    HWND hWndCtrl = reinterpret_cast<HWND>(lParam);
    if (hWndCtrl) {
        CWnd* child = FromHandle(hWndCtrl);
        if (child && child != this && child->OnChildNotify(WM_COMMAND, wParam, lParam, nullptr))
            return TRUE;
    } else {
        if (nCode == 1)
            nCode = CN_COMMAND;  // from an accelerator
        CTestCmdUI state;
        state.m_nID = nID;
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (!state.m_bEnabled)
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (!hdr)
        return FALSE;
    // The control that sent it may take it first (reflection); so may a
    // window that sends a notification from its own handle to itself.
    CWnd* child = FromHandle(hdr->hwndFrom);
    if (child && child->OnChildNotify(WM_NOTIFY, static_cast<WPARAM>(hdr->idFrom), lParam, pResult))
        return TRUE;
    AFX_MSGARGS args;
    args.message = WM_NOTIFY;
    args.wParam = static_cast<WPARAM>(hdr->idFrom);
    args.lParam = lParam;
    args.result = *pResult;
    if (DispatchMapMessage(WM_NOTIFY, hdr->code, static_cast<UINT>(hdr->idFrom), args)) {
        *pResult = args.result;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return ReflectChildNotify(message, wParam, lParam, pResult);
}

BOOL CWnd::ReflectChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    AFX_MSGARGS args;
    args.message = WM_REFLECT_BASE + message;
    args.wParam = wParam;
    args.lParam = lParam;
    if (pResult)
        args.result = *pResult;
    UINT searched = WM_REFLECT_BASE + message;
    UINT code = 0;
    if (message == WM_COMMAND) {
        code = HIWORD(wParam);
    } else if (message == WM_NOTIFY) {
        code = reinterpret_cast<NMHDR*>(lParam)->code;
    } else if (message >= WM_CTLCOLORMSGBOX && message <= WM_CTLCOLORSTATIC) {
        searched = WM_REFLECT_BASE + WM_CTLCOLOR;
    }
    if (!DispatchMapMessage(searched, code, 0, args))
        return FALSE;
    if (pResult)
        *pResult = args.result;
    return TRUE;
}

LRESULT CWnd::Default()
{
    const MSG* m = GetCurrentMessage();
    if (!m)
        return 0;
    return DefWindowProc(m->message, m->wParam, m->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    noteDefaultReached(message);
    switch (message) {
    case WM_CLOSE:
        DestroyWindow();
        return 0;
    case WM_SETTEXT:
        m_strText = reinterpret_cast<LPCTSTR>(lParam) ? reinterpret_cast<LPCTSTR>(lParam) : "";
        applyWindowText(m_strText);
        return TRUE;
    case WM_GETTEXTLENGTH:
        return readWindowText().GetLength();
    case WM_GETTEXT: {
        CString text = readWindowText();
        auto* buf = reinterpret_cast<char*>(lParam);
        int max = static_cast<int>(wParam);
        if (!buf || max <= 0)
            return 0;
        int n = text.GetLength() < max - 1 ? text.GetLength() : max - 1;
        std::memcpy(buf, text.GetString(), static_cast<size_t>(n));
        buf[n] = '\0';
        return n;
    }
    case WM_SETREDRAW:
        m_bRedraw = wParam ? TRUE : FALSE;
        if (m_pWidget)
            m_pWidget->setUpdatesEnabled(m_bRedraw != FALSE);
        return 0;
    case WM_SETFONT:
        m_pFont = reinterpret_cast<CFont*>(wParam);
        return 0;
    case WM_GETFONT:
        return reinterpret_cast<LRESULT>(m_pFont);
    case WM_ERASEBKGND:
        return 1;
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM: {
        // Owner-draw requests go back to the control itself.
        UINT id = static_cast<UINT>(wParam);
        CWnd* child = nullptr;
        if (message == WM_DRAWITEM && lParam)
            child = FromHandle(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam)->hwndItem);
        else if (message == WM_DELETEITEM && lParam)
            child = FromHandle(reinterpret_cast<LPDELETEITEMSTRUCT>(lParam)->hwndItem);
        else if (message == WM_COMPAREITEM && lParam)
            child = FromHandle(reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam)->hwndItem);
        if (!child)
            child = GetDlgItem(static_cast<int>(id));
        LRESULT r = 0;
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &r))
            return message == WM_COMPAREITEM ? r : (r ? r : TRUE);
        return 0;
    }
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC: {
        CWnd* child = FromHandle(reinterpret_cast<HWND>(lParam));
        LRESULT r = 0;
        if (child && child != this && child->OnChildNotify(message, wParam, lParam, &r))
            return r;
        return 0;
    }
    case WM_CONTEXTMENU:
    case WM_MOUSEWHEEL:
        // Not taken here: the parent may take it.
        if ((m_dwStyle & WS_CHILD) && GetParent())
            return GetParent()->SendMessage(message, wParam, lParam);
        return 0;
    case WM_SYSCOMMAND:
        switch (wParam & 0xFFF0) {
        case SC_CLOSE:
            PostMessage(WM_CLOSE);
            return 0;
        case SC_MINIMIZE:
            ShowWindow(SW_MINIMIZE);
            return 0;
        case SC_MAXIMIZE:
            ShowWindow(SW_MAXIMIZE);
            return 0;
        case SC_RESTORE:
            ShowWindow(SW_RESTORE);
            return 0;
        case SC_MOVE:
            if (m_pWidget && m_pWidget->window()->windowHandle())
                m_pWidget->window()->windowHandle()->startSystemMove();
            return 0;
        default:
            return 0;
        }
    default:
        return 0;
    }
}

// ---------------------------------------------------------------------------
// relations

int CWnd::SetDlgCtrlID(int nID)
{
    int old = static_cast<int>(m_nID);
    m_nID = static_cast<UINT>(nID);
    return old;
}

CWnd* CWnd::GetParent() const
{
    if (!m_pWidget)
        return nullptr;
    if (m_dwStyle & WS_CHILD) {
        return m_pWidget->parentWidget() ? FromWidget(m_pWidget->parentWidget()) : nullptr;
    }
    return m_pOwner;
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    CWnd* old = GetParent();
    if (!m_pWidget)
        return nullptr;
    bool visible = m_pWidget->isVisible();
    QRect geom = m_pWidget->geometry();
    if (m_dwStyle & WS_CHILD) {
        m_pWidget->setParent(pWndNewParent ? pWndNewParent->widget() : nullptr);
        if (!pWndNewParent)
            m_pWidget->setWindowFlags(Qt::Window);
        m_pWidget->setGeometry(geom);
    } else {
        m_pOwner = pWndNewParent;
    }
    if (visible)
        m_pWidget->show();
    return old;
}

CWnd* CWnd::GetOwner() const { return m_pOwner ? m_pOwner : GetParent(); }

CWnd* CWnd::GetTopLevelParent() const
{
    const CWnd* w = this;
    while (w && (w->m_dwStyle & WS_CHILD) && w->GetParent())
        w = w->GetParent();
    return const_cast<CWnd*>(w);
}

CWnd* CWnd::GetParentFrame() const
{
    for (CWnd* p = GetParent(); p; p = p->GetParent()) {
        if (g_frameClass && p->IsKindOf(g_frameClass))
            return p;
    }
    return nullptr;
}

namespace {

std::vector<CWnd*> childWindows(const QWidget* w)
{
    std::vector<CWnd*> out;
    if (!w)
        return out;
    for (QObject* o : w->children()) {
        if (auto* cw = qobject_cast<QWidget*>(o)) {
            if (CWnd* c = windowOfWidget(cw))
                out.push_back(c);
        }
    }
    return out;
}

}  // namespace

CWnd* CWnd::GetDlgItem(int nID) const
{
    for (CWnd* c : childWindows(m_pWidget)) {
        if (static_cast<int>(c->m_nID) == nID && (c->m_dwStyle & WS_CHILD))
            return c;
    }
    return nullptr;
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    CWnd* c = GetDlgItem(nID);
    *phWnd = c ? c->m_hWnd : nullptr;
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    if (nCmd == GW_CHILD) {
        auto kids = childWindows(m_pWidget);
        return kids.empty() ? nullptr : kids.front();
    }
    if (nCmd == GW_OWNER)
        return m_pOwner;
    CWnd* parent = GetParent();
    if (!parent || !(m_dwStyle & WS_CHILD))
        return nullptr;
    auto sib = childWindows(parent->widget());
    if (sib.empty())
        return nullptr;
    size_t i = 0;
    while (i < sib.size() && sib[i] != this)
        ++i;
    switch (nCmd) {
    case GW_HWNDFIRST: return sib.front();
    case GW_HWNDLAST: return sib.back();
    case GW_HWNDNEXT: return (i + 1 < sib.size()) ? sib[i + 1] : nullptr;
    case GW_HWNDPREV: return (i > 0 && i < sib.size()) ? sib[i - 1] : nullptr;
    default: return nullptr;
    }
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    auto kids = childWindows(m_pWidget);
    if (kids.empty())
        return nullptr;
    size_t at = 0;
    if (pWndCtl) {
        while (at < kids.size() && kids[at] != pWndCtl)
            ++at;
        if (at == kids.size())
            return nullptr;
    }
    // The group: from the item with WS_GROUP at or before the control up to
    // the next item with WS_GROUP.
    size_t first = at;
    while (first > 0 && !(kids[first]->m_dwStyle & WS_GROUP))
        --first;
    size_t last = at + 1;
    while (last < kids.size() && !(kids[last]->m_dwStyle & WS_GROUP))
        ++last;
    size_t n = last - first;
    for (size_t step = 1; step < n; ++step) {
        size_t idx = bPrevious ? first + (at - first + n - step) % n : first + (at - first + step) % n;
        CWnd* c = kids[idx];
        if (c->IsWindowVisible() && c->IsWindowEnabled())
            return c;
    }
    return pWndCtl;
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    auto kids = childWindows(m_pWidget);
    if (kids.empty())
        return nullptr;
    size_t at = 0;
    while (at < kids.size() && kids[at] != pWndCtl)
        ++at;
    size_t n = kids.size();
    for (size_t step = 1; step <= n; ++step) {
        size_t idx = bPrevious ? (at + n * 2 - step) % n : (at + step) % n;
        CWnd* c = kids[idx];
        if ((c->m_dwStyle & WS_TABSTOP) && c->IsWindowVisible() && c->IsWindowEnabled())
            return c;
    }
    return nullptr;
}

BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    for (const CWnd* p = pWnd ? pWnd->GetParent() : nullptr; p; p = p->GetParent()) {
        if (p == this)
            return TRUE;
    }
    return FALSE;
}

// ---------------------------------------------------------------------------
// state

BOOL CWnd::IsWindowVisible() const { return m_pWidget && m_pWidget->isVisible(); }
BOOL CWnd::IsWindowEnabled() const { return m_pWidget && m_pWidget->isEnabled(); }

BOOL CWnd::EnableWindow(BOOL bEnable)
{
    if (!m_pWidget)
        return FALSE;
    BOOL wasDisabled = !m_pWidget->isEnabled();
    m_pWidget->setEnabled(bEnable != FALSE);
    if (bEnable)
        m_dwStyle &= ~WS_DISABLED;
    else
        m_dwStyle |= WS_DISABLED;
    if (wasDisabled == (bEnable == FALSE))
        return wasDisabled;
    SendMessage(WM_ENABLE, bEnable ? TRUE : FALSE);
    return wasDisabled;
}

BOOL CWnd::ShowWindow(int nCmdShow)
{
    if (!m_pWidget)
        return FALSE;
    BOOL wasVisible = !m_pWidget->isHidden();
    bool topLevel = m_pWidget->isWindow();
    if (topLevel && nCmdShow != SW_HIDE && !m_pWidget->isVisible())
        velkari::ui::showBaseColourUntilPainted(m_pWidget);
    switch (nCmdShow) {
    case SW_HIDE: {
        const bool wasActive = topLevel && m_pWidget->isVisible() && m_pWidget->isActiveWindow();
        m_pWidget->hide();
        // The active window that hides hands the keyboard to the window it
        // belongs to, as the user expects after closing a tool window; the
        // hidden window is no longer the focus window, and when it shows
        // again it is activated afresh (else its keys would reach nothing).
        if (wasActive)
            if (QWidget* owner = m_pWidget->parentWidget())
                if (QWidget* ownerWindow = owner->window(); ownerWindow->isVisible())
                    ownerWindow->activateWindow();
        break;
    }
    case SW_SHOWMAXIMIZED:
        if (topLevel) m_pWidget->showMaximized(); else m_pWidget->show();
        break;
    case SW_MINIMIZE:
    case SW_SHOWMINIMIZED:
    case SW_SHOWMINNOACTIVE:
        if (topLevel) m_pWidget->showMinimized(); else m_pWidget->show();
        break;
    case SW_RESTORE:
    case SW_SHOWNORMAL:
        if (topLevel) m_pWidget->showNormal(); else m_pWidget->show();
        break;
    default:
        m_pWidget->show();
        break;
    }
    if (nCmdShow == SW_HIDE)
        m_dwStyle &= ~WS_VISIBLE;
    else
        m_dwStyle |= WS_VISIBLE;
    return wasVisible;
}

BOOL CWnd::IsIconic() const { return m_pWidget && m_pWidget->isMinimized(); }
BOOL CWnd::IsZoomed() const { return m_pWidget && m_pWidget->isMaximized(); }

DWORD CWnd::GetStyle() const
{
    DWORD s = m_dwStyle & ~(WS_VISIBLE | WS_DISABLED);
    if (m_pWidget) {
        if (!m_pWidget->isHidden())
            s |= WS_VISIBLE;
        if (!m_pWidget->isEnabled())
            s |= WS_DISABLED;
    } else {
        s |= m_dwStyle & (WS_VISIBLE | WS_DISABLED);
    }
    return s;
}

void CWnd::applyStyleToWidget(DWORD dwOld, DWORD dwNew)
{
    if (!m_pWidget)
        return;
    QWidget* w = m_pWidget;
    bool wasChild = (dwOld & WS_CHILD) != 0;
    bool isChild = (dwNew & WS_CHILD) != 0;
    if (wasChild != isChild) {
        bool visible = w->isVisible();
        if (isChild) {
            // A pop-up becomes a child of its owner: its position, given in
            // screen coordinates until now, is taken into the owner's client area.
            CWnd* owner = m_pOwner;
            QPoint global = w->pos();
            QSize sz = w->size();
            if (owner && owner->widget())
                w->setParent(owner->widget(), Qt::Widget);
            else
                w->setWindowFlags(Qt::Widget);
            QPoint local = w->parentWidget() ? w->parentWidget()->mapFromGlobal(global) : global;
            w->setGeometry(QRect(local, sz));
        } else {
            QPoint global = w->mapToGlobal(QPoint(0, 0));
            m_pOwner = GetParent();
            w->setParent(w->parentWidget(), Qt::Window);
            w->move(global);
        }
        if (visible)
            w->show();
    } else if (!isChild && ((dwOld & WS_CAPTION) == WS_CAPTION) != ((dwNew & WS_CAPTION) == WS_CAPTION)) {
        bool visible = w->isVisible();
        Qt::WindowFlags f = w->windowFlags();
        if ((dwNew & WS_CAPTION) == WS_CAPTION)
            f &= ~Qt::FramelessWindowHint;
        else
            f |= Qt::FramelessWindowHint;
        w->setWindowFlags(f);
        if (visible)
            w->show();
    }
    if ((dwOld ^ dwNew) & WS_DISABLED)
        w->setEnabled(!(dwNew & WS_DISABLED));
    if ((dwOld ^ dwNew) & WS_VISIBLE)
        w->setVisible((dwNew & WS_VISIBLE) != 0);
    applyMouseTransparency();
}

void CWnd::onStyleChanged(DWORD, DWORD) {}

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    DWORD old = GetStyle();
    DWORD now = (old & ~dwRemove) | dwAdd;
    if (now == old)
        return FALSE;
    m_dwStyle = now;
    applyStyleToWidget(old, now);
    onStyleChanged(old, now);
    if (nFlags && m_pWidget)
        SetWindowPos(nullptr, 0, 0, 0, 0, nFlags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    if (m_pWidget)
        m_pWidget->update();
    return TRUE;
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT)
{
    DWORD old = m_dwExStyle;
    m_dwExStyle = (old & ~dwRemove) | dwAdd;
    if (m_pWidget) {
        m_pWidget->setAcceptDrops((m_dwExStyle & WS_EX_ACCEPTFILES) != 0);
        if ((old ^ m_dwExStyle) & WS_EX_TOPMOST && m_pWidget->isWindow()) {
            bool visible = m_pWidget->isVisible();
            m_pWidget->setWindowFlag(Qt::WindowStaysOnTopHint, (m_dwExStyle & WS_EX_TOPMOST) != 0);
            if (visible)
                m_pWidget->show();
        }
    }
    return old != m_dwExStyle;
}

LONG CWnd::GetWindowLong(int nIndex) const
{
    switch (nIndex) {
    case GWL_STYLE: return static_cast<LONG>(GetStyle());
    case GWL_EXSTYLE: return static_cast<LONG>(m_dwExStyle);
    case GWL_ID: return static_cast<LONG>(m_nID);
    case GWLP_USERDATA: return m_lUserData;
    default: return 0;
    }
}

LONG CWnd::SetWindowLong(int nIndex, LONG dwNewLong)
{
    LONG old = GetWindowLong(nIndex);
    switch (nIndex) {
    case GWL_STYLE: {
        DWORD o = GetStyle();
        m_dwStyle = static_cast<DWORD>(dwNewLong);
        applyStyleToWidget(o, m_dwStyle);
        onStyleChanged(o, m_dwStyle);
        break;
    }
    case GWL_EXSTYLE: ModifyStyleEx(0xFFFFFFFFu, static_cast<DWORD>(dwNewLong)); break;
    case GWL_ID: m_nID = static_cast<UINT>(dwNewLong); break;
    case GWLP_USERDATA: m_lUserData = dwNewLong; break;
    default: break;
    }
    return old;
}

// ---------------------------------------------------------------------------
// text

void CWnd::applyWindowText(const CString& text)
{
    if (m_pWidget && m_pWidget->isWindow())
        m_pWidget->setWindowTitle(QString::fromUtf8(text.GetString()));
}

CString CWnd::readWindowText() const { return m_strText; }

void CWnd::SetWindowText(LPCTSTR lpszString) { SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>(lpszString)); }

int CWnd::GetWindowText(LPTSTR lpszStringBuf, int nMaxCount) const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXT, static_cast<WPARAM>(nMaxCount),
                                                                 reinterpret_cast<LPARAM>(lpszStringBuf)));
}

void CWnd::GetWindowText(CString& rString) const
{
    int n = GetWindowTextLength();
    std::string buf(static_cast<size_t>(n) + 1, '\0');
    int got = GetWindowText(buf.data(), n + 1);
    buf.resize(static_cast<size_t>(got < 0 ? 0 : got));
    rString = CString(buf);
}

int CWnd::GetWindowTextLength() const
{
    return static_cast<int>(const_cast<CWnd*>(this)->SendMessage(WM_GETTEXTLENGTH));
}

void CWnd::SetDlgItemText(int nID, LPCTSTR lpszString)
{
    if (CWnd* c = GetDlgItem(nID))
        c->SetWindowText(lpszString);
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    rString.Empty();
    if (CWnd* c = GetDlgItem(nID))
        c->GetWindowText(rString);
    return rString.GetLength();
}

int CWnd::GetDlgItemText(int nID, LPTSTR lpStr, int nMaxCount) const
{
    CWnd* c = GetDlgItem(nID);
    if (!c) {
        if (lpStr && nMaxCount > 0)
            lpStr[0] = '\0';
        return 0;
    }
    return c->GetWindowText(lpStr, nMaxCount);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    CString s;
    if (bSigned)
        s.Format("%d", static_cast<int>(nValue));
    else
        s.Format("%u", nValue);
    SetDlgItemText(nID, s);
}

UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    CString s;
    GetDlgItemText(nID, s);
    s.Trim();
    const char* p = s.GetString();
    char* end = nullptr;
    long long v = bSigned ? std::strtoll(p, &end, 10) : static_cast<long long>(std::strtoull(p, &end, 10));
    bool ok = !s.IsEmpty() && end && *end == '\0' && (bSigned || s[0] != '-');
    if (lpTrans)
        *lpTrans = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(v) : 0;
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { SendDlgItemMessage(nIDButton, kBmSetCheck, nCheck); }

UINT CWnd::IsDlgButtonChecked(int nIDButton) const
{
    return static_cast<UINT>(const_cast<CWnd*>(this)->SendDlgItemMessage(nIDButton, kBmGetCheck));
}

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id)
        CheckDlgButton(id, id == nIDCheckButton ? 1u : 0u);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (IsDlgButtonChecked(id))
            return id;
    }
    return 0;
}

// ---------------------------------------------------------------------------
// geometry

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    SetWindowPos(nullptr, x, y, nWidth, nHeight, SWP_NOZORDER | SWP_NOACTIVATE | (bRepaint ? 0u : SWP_NOREDRAW));
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    if (!m_pWidget)
        return FALSE;
    QWidget* w = m_pWidget;
    bool topLevel = w->isWindow();
    struct Positioning {
        bool& flag;
        bool old;
        explicit Positioning(bool& f) : flag(f), old(f) { flag = true; }
        ~Positioning() { flag = old; }
    } positioning(m_bPositioning);
    if (!(nFlags & SWP_NOZORDER)) {
        HWND after = specialHandleOf(pWndInsertAfter);
        if (after == HWND_TOPMOST || after == HWND_NOTOPMOST) {
            if (topLevel) {
                bool visible = w->isVisible();
                w->setWindowFlag(Qt::WindowStaysOnTopHint, after == HWND_TOPMOST);
                if (visible)
                    w->show();
            }
            if (after == HWND_TOPMOST)
                m_dwExStyle |= WS_EX_TOPMOST;
            else
                m_dwExStyle &= ~WS_EX_TOPMOST;
        } else if (after == HWND_TOP) {
            w->raise();
        } else if (after == HWND_BOTTOM) {
            w->lower();
        } else if (CWnd* other = FromHandle(after)) {
            if (other->widget() && other->widget()->parentWidget() == w->parentWidget())
                w->stackUnder(other->widget());
        }
    }
    if (!(nFlags & SWP_NOMOVE)) {
        if (topLevel)
            w->move(x, y);
        else
            w->move(x, y);
    }
    if (!(nFlags & SWP_NOSIZE)) {
        int cw = cx < 0 ? 0 : cx;
        int ch = cy < 0 ? 0 : cy;
        if (topLevel) {
            QRect frame = w->frameGeometry();
            cw -= frame.width() - w->width();
            ch -= frame.height() - w->height();
            if (cw < 0) cw = 0;
            if (ch < 0) ch = 0;
        }
        w->resize(cw, ch);
    }
    if (nFlags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (nFlags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    if (!(nFlags & SWP_NOREDRAW))
        w->update();
    return TRUE;
}

void CWnd::GetWindowRect(LPRECT lpRect) const
{
    if (this == desktopWindow()) {
        screenRect(lpRect);
        return;
    }
    if (!m_pWidget) {
        *lpRect = RECT{};
        return;
    }
    if (m_pWidget->isWindow()) {
        QRect g = m_pWidget->frameGeometry();
        *lpRect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        return;
    }
    QPoint tl = m_pWidget->mapToGlobal(QPoint(0, 0));
    *lpRect = RECT{tl.x(), tl.y(), tl.x() + m_pWidget->width(), tl.y() + m_pWidget->height()};
}

void CWnd::GetClientRect(LPRECT lpRect) const
{
    if (this == desktopWindow()) {
        screenRect(lpRect);
        return;
    }
    if (!m_pWidget) {
        *lpRect = RECT{};
        return;
    }
    *lpRect = RECT{0, 0, m_pWidget->width(), m_pWidget->height()};
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const
{
    if (!m_pWidget)
        return;
    QPoint p = m_pWidget->mapToGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = p.x();
    lpPoint->y = p.y();
}

void CWnd::ClientToScreen(LPRECT lpRect) const
{
    POINT tl{lpRect->left, lpRect->top};
    POINT br{lpRect->right, lpRect->bottom};
    ClientToScreen(&tl);
    ClientToScreen(&br);
    *lpRect = RECT{tl.x, tl.y, br.x, br.y};
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const
{
    if (!m_pWidget)
        return;
    QPoint p = m_pWidget->mapFromGlobal(QPoint(lpPoint->x, lpPoint->y));
    lpPoint->x = p.x();
    lpPoint->y = p.y();
}

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    POINT tl{lpRect->left, lpRect->top};
    POINT br{lpRect->right, lpRect->bottom};
    ScreenToClient(&tl);
    ScreenToClient(&br);
    *lpRect = RECT{tl.x, tl.y, br.x, br.y};
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ClientToScreen(lpRect);
    if (pwndTo)
        pwndTo->ScreenToClient(lpRect);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    for (UINT i = 0; i < nCount; ++i) {
        ClientToScreen(&lpPoint[i]);
        if (pwndTo)
            pwndTo->ScreenToClient(&lpPoint[i]);
    }
}

void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    if (!m_pWidget)
        return;
    CWnd* owner = pAlternateOwner ? pAlternateOwner : GetOwner();
    if (!(m_dwStyle & WS_CHILD)) {
        // A pop-up window opens as a message box does: centred on the
        // top-level window it belongs to, whole on the work area. Before it
        // is shown it has no frame yet: the desktop gives it one like its
        // owner's.
        QWidget* ow = owner && owner->widget() ? owner->widget()->window() : nullptr;
        const QSize outer = m_pWidget->isVisible() ? m_pWidget->frameGeometry().size()
                                                   : m_pWidget->size().grownBy(AfxWindowFrameMargins(ow));
        const QPoint at = AfxCentredOverOwner(ow, outer);
        SetWindowPos(nullptr, at.x(), at.y(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        return;
    }
    QRect area;
    if (owner && owner->widget() && owner->widget()->isVisible()) {
        QWidget* ow = owner->widget();
        area = QRect(ow->mapToGlobal(QPoint(0, 0)), ow->size());
    } else if (QScreen* s = QGuiApplication::primaryScreen()) {
        area = s->availableGeometry();
    }
    CRect me;
    GetWindowRect(&me);
    POINT p{area.center().x() - me.Width() / 2, area.center().y() - me.Height() / 2};
    if (GetParent())
        GetParent()->ScreenToClient(&p);
    SetWindowPos(nullptr, p.x, p.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    if (!m_pWidget || !lpwndpl)
        return FALSE;
    lpwndpl->flags = 0;
    // A minimised window that was maximised before restores to maximised.
    if (m_pWidget->isMinimized() && (m_pWidget->windowState() & Qt::WindowMaximized))
        lpwndpl->flags |= WPF_RESTORETOMAXIMIZED;
    lpwndpl->showCmd = m_pWidget->isMinimized() ? SW_SHOWMINIMIZED
                       : m_pWidget->isMaximized() ? SW_SHOWMAXIMIZED
                       : m_pWidget->isHidden()    ? SW_HIDE
                                                  : SW_SHOWNORMAL;
    QRect g = m_pWidget->isWindow() ? m_pWidget->normalGeometry() : m_pWidget->geometry();
    if (!g.isValid())
        g = m_pWidget->geometry();
    lpwndpl->rcNormalPosition = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return TRUE;
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    if (!m_pWidget || !lpwndpl)
        return FALSE;
    const RECT& r = lpwndpl->rcNormalPosition;
    m_pWidget->setGeometry(r.left, r.top, r.right - r.left, r.bottom - r.top);
    ShowWindow(static_cast<int>(lpwndpl->showCmd));
    return TRUE;
}

void CWnd::BringWindowToTop()
{
    if (m_pWidget) {
        m_pWidget->raise();
        if (m_pWidget->isWindow())
            m_pWidget->activateWindow();
    }
}

BOOL CWnd::SetForegroundWindow()
{
    if (!m_pWidget)
        return FALSE;
    QWidget* top = m_pWidget->window();
    top->raise();
    top->activateWindow();
    return TRUE;
}

CWnd* CWnd::GetForegroundWindow()
{
    QWidget* a = QApplication::activeWindow();
    return a ? FromWidget(a) : nullptr;
}

namespace {

// The desktop: a window without a widget whose rectangle is the screen.
CWnd* desktopWindow()
{
    static CWnd* desktop = [] {
        auto* d = new CWnd;
        d->m_hWnd = velkari::ui::allocateHandle(d);
        return d;
    }();
    return desktop;
}

bool screenRect(LPRECT lpRect)
{
    QScreen* s = QGuiApplication::primaryScreen();
    QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
    *lpRect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
    return true;
}

}  // namespace

CWnd* CWnd::GetDesktopWindow() { return desktopWindow(); }

CWnd* CWnd::WindowFromPoint(POINT point)
{
    QWidget* w = QApplication::widgetAt(point.x, point.y);
    return w ? FromWidget(w) : nullptr;
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    if (!m_pWidget)
        return nullptr;
    QWidget* w = m_pWidget->childAt(point.x, point.y);
    while (w && !windowOfWidget(w))
        w = w->parentWidget();
    return w ? windowOfWidget(w) : const_cast<CWnd*>(this);
}

int CWnd::SetWindowRgn(HRGN hRgn, BOOL bRedraw)
{
    // The region's shape is the drawing part's; without one the window is
    // its whole rectangle again.
    if (!m_pWidget)
        return 0;
    if (!hRgn)
        m_pWidget->clearMask();
    else if (!g_regionApplier || !g_regionApplier(m_pWidget, hRgn))
        return 0;
    // The window owns the region from now on; the one it had goes.
    if (m_hWindowRgn && m_hWindowRgn != hRgn)
        ::DeleteObject(m_hWindowRgn);
    m_hWindowRgn = hRgn;
    if (bRedraw)
        m_pWidget->update();
    return 1;
}

void CWnd::releaseWindowRgn()
{
    if (m_hWindowRgn) {
        ::DeleteObject(m_hWindowRgn);
        m_hWindowRgn = nullptr;
    }
}

// ---------------------------------------------------------------------------
// painting

namespace {

// Whether the paint that a window the widget lies in is running now paints
// this part of the widget (in the widget's coordinates) too. Qt paints the
// children inside the area being painted in the same pass, right after the
// window's own paint. Updating such a child again would paint it in a new
// pass, and the window beneath it as well where the child lets it show
// through: a window whose paint invalidates its children (to have them drawn
// over what it drew, as Win32 asks) would then paint without end.
bool paintedByRunningPass(const QWidget* pWidget, const QRect& rcPart)
{
    // A rendering into an image puts nothing on the screen.
    if (velkari::ui::OffScreenPaint::active() || !pWidget->isVisible() || pWidget->isWindow())
        return false;
    const QRect part = rcPart & pWidget->rect();
    if (part.isEmpty())
        return true;
    QPoint offset = pWidget->pos();
    for (const QWidget* p = pWidget->parentWidget(); p; p = p->parentWidget()) {
        const CWnd* pWnd = velkari::ui::windowOfWidget(p);
        if (pWnd && pWnd->currentPaintEvent()) {
            const QRegion left = QRegion(part.translated(offset)).subtracted(pWnd->currentPaintEvent()->region());
            return left.isEmpty();
        }
        // A window of its own, or one with a surface of its own, is painted
        // in a pass of its own.
        if (p->isWindow() || p->testAttribute(Qt::WA_NativeWindow))
            return false;
        offset += p->pos();
    }
    return false;
}

}  // namespace

void CWnd::Invalidate(BOOL bErase)
{
    if (!m_pWidget)
        return;
    if (bErase)
        m_bEraseRequested = true;
    if (paintedByRunningPass(m_pWidget, m_pWidget->rect()))
        return;
    m_pWidget->update();
}

void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase)
{
    if (!m_pWidget)
        return;
    if (bErase)
        m_bEraseRequested = true;
    const QRect part = lpRect
        ? QRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top)
        : m_pWidget->rect();
    if (paintedByRunningPass(m_pWidget, part))
        return;
    if (lpRect)
        m_pWidget->update(part);
    else
        m_pWidget->update();
}

void CWnd::ValidateRect(LPCRECT) {}

void CWnd::UpdateWindow()
{
    if (m_pWidget && m_pWidget->isVisible() && m_bRedraw)
        m_pWidget->repaint();
}

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, HRGN, UINT flags)
{
    if (!m_pWidget)
        return FALSE;
    if (flags & RDW_INVALIDATE)
        InvalidateRect(lpRectUpdate, (flags & RDW_ERASE) ? TRUE : FALSE);
    if (flags & RDW_UPDATENOW)
        UpdateWindow();
    return TRUE;
}

void CWnd::SetRedraw(BOOL bRedraw) { SendMessage(WM_SETREDRAW, bRedraw ? TRUE : FALSE); }

void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont), bRedraw);
}

void CWnd::SetDcFactory(DcFactory create, DcRelease release)
{
    g_dcFactory = create;
    g_dcRelease = release;
}

void CWnd::SetRegionApplier(RegionApplier apply) { g_regionApplier = apply; }
void CWnd::SetFrameClass(CRuntimeClass* pFrameClass) { g_frameClass = pFrameClass; }

CDC* CWnd::OpenDcFor(CWnd* pWnd) { return g_dcFactory ? g_dcFactory(pWnd) : nullptr; }

void CWnd::CloseDc(CDC* pDC)
{
    if (pDC && g_dcRelease)
        g_dcRelease(pDC);
}

// ---------------------------------------------------------------------------
// input

CWnd* CWnd::SetFocus()
{
    CWnd* old = GetFocus();
    if (m_pWidget)
        m_pWidget->setFocus(Qt::OtherFocusReason);
    return old;
}

CWnd* CWnd::GetFocus()
{
    QWidget* f = QApplication::focusWidget();
    return f ? FromWidget(f) : nullptr;
}

CWnd* CWnd::SetCapture()
{
    CWnd* old = g_captureWnd;
    if (old && old != this && old->widget())
        old->widget()->releaseMouse();
    g_captureWnd = this;
    if (m_pWidget)
        m_pWidget->grabMouse();
    if (old && old != this)
        old->SendMessage(WM_CAPTURECHANGED, 0, reinterpret_cast<LPARAM>(m_hWnd));
    return old;
}

CWnd* CWnd::GetCapture() { return g_captureWnd; }

BOOL ReleaseCapture()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        velkari::ui::noteCaptureGivenUpDuringPress();
    CWnd* w = g_captureWnd;
    if (!w)
        return TRUE;
    g_captureWnd = nullptr;
    if (w->widget())
        w->widget()->releaseMouse();
    w->SendMessage(WM_CAPTURECHANGED, 0, 0);
    return TRUE;
}

BOOL CWnd::DragAcceptFiles(BOOL bAccept)
{
    return ModifyStyleEx(bAccept ? 0 : WS_EX_ACCEPTFILES, bAccept ? WS_EX_ACCEPTFILES : 0);
}

// ---------------------------------------------------------------------------
// timers

UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, TIMERPROC lpfnTimer)
{
    if (!m_pBridge)
        return 0;
    auto it = m_timers.find(nIDEvent);
    if (it != m_timers.end())
        m_pBridge->stopWindowTimer(it->second.qtTimerId);
    // The shortest period a window timer has.
    int msec = nElapse < 10 ? 10 : static_cast<int>(nElapse);
    TimerEntry t;
    t.qtTimerId = m_pBridge->startWindowTimer(msec);
    t.msec = msec;
    t.proc = lpfnTimer;
    if (t.qtTimerId == 0)
        return 0;
    m_timers[nIDEvent] = t;
    return nIDEvent == 0 ? 1 : nIDEvent;
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent)
{
    auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return FALSE;
    if (m_pBridge)
        m_pBridge->stopWindowTimer(it->second.qtTimerId);
    m_timers.erase(it);
    return TRUE;
}

UINT CWnd::getTimerPeriod(UINT_PTR nIDEvent) const
{
    const auto it = m_timers.find(nIDEvent);
    return it == m_timers.end() ? 0u : static_cast<UINT>(it->second.msec);
}

void CWnd::fireTimer(UINT_PTR nIDEvent)
{
    auto it = m_timers.find(nIDEvent);
    if (it == m_timers.end())
        return;
    if (it->second.proc) {
        it->second.proc(m_hWnd, WM_TIMER, nIDEvent, static_cast<DWORD>(QDateTime::currentMSecsSinceEpoch() & 0xFFFFFFFF));
        return;
    }
    dispatchQueued(this, WM_TIMER, nIDEvent, 0);
}

// ---------------------------------------------------------------------------
// menus

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    if (m_pMenu)
        m_pMenu->setOwner(nullptr);
    m_pMenu = pMenu;
    if (pMenu)
        pMenu->setOwner(this);
    DrawMenuBar();
    return TRUE;
}

void CWnd::DrawMenuBar()
{
    auto* mw = qobject_cast<QMainWindow*>(m_pWidget);
    if (!mw)
        return;
    QMenuBar* bar = mw->menuBar();
    bar->clear();
    if (!m_pMenu)
        return;
    for (int i = 0; i < m_pMenu->GetMenuItemCount(); ++i) {
        CString text;
        m_pMenu->GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
        if (CMenu* sub = m_pMenu->GetSubMenu(i)) {
            QMenu* qm = sub->qmenu();
            qm->setTitle(QString::fromUtf8(text.GetString()));
            bar->addMenu(qm);
        } else if (m_pMenu->GetMenuItemID(i) != 0) {
            UINT id = m_pMenu->GetMenuItemID(i);
            QAction* a = bar->addAction(QString::fromUtf8(text.GetString()));
            HWND self = m_hWnd;
            QObject::connect(a, &QAction::triggered, [self, id] {
                ::PostMessage(self, WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), 0), 0);
            });
        }
    }
}

// ---------------------------------------------------------------------------
// dialog helpers

BOOL CWnd::UpdateData(BOOL bSaveAndValidate)
{
    CDataExchange dx(this, bSaveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (CUserException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CWnd::DoDataExchange(CDataExchange*) {}

int CWnd::MessageBox(LPCTSTR lpszText, LPCTSTR lpszCaption, UINT nType)
{
    return ::MessageBox(m_hWnd, lpszText, lpszCaption, nType);
}

void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    class CDlgCmdUI : public CCmdUI {
    public:
        void Enable(BOOL bOn) override
        {
            m_bEnableChanged = TRUE;
            if (m_pOther)
                m_pOther->EnableWindow(bOn);
        }
        void SetCheck(int nCheck) override
        {
            if (m_pOther)
                m_pOther->SendMessage(kBmSetCheck, static_cast<WPARAM>(nCheck));
        }
        void SetText(LPCTSTR s) override
        {
            if (m_pOther)
                m_pOther->SetWindowText(s);
        }
    };
    for (CWnd* c : childWindows(m_pWidget)) {
        if (c->m_nID == 0 || static_cast<int>(c->m_nID) == IDC_STATIC)
            continue;
        CDlgCmdUI ui;
        ui.m_nID = c->m_nID;
        ui.m_pOther = c;
        ui.DoUpdate(pTarget, bDisableIfNoHandler && c->m_strClass.CompareNoCase("BUTTON") == 0);
    }
}

// ---------------------------------------------------------------------------
// default handlers

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnTimer(UINT_PTR) { Default(); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnMoving(UINT, LPRECT) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
void CWnd::OnMouseLeave() { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnHScroll(UINT, UINT, CScrollBar*) { Default(); }
void CWnd::OnVScroll(UINT, UINT, CScrollBar*) { Default(); }
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT) { return reinterpret_cast<HBRUSH>(Default()); }
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT) { Default(); }
void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }

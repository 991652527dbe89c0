// Handles, the message search, the queued-message path and the functions
// over handles.
#include "platform/ui/wnd.h"
#include "platform/ui/post_ring.h"
#include "platform/ui/wnd_bridge.h"
#include "platform/exception.h"
#include "platform/prompt.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QEvent>
#include <QGuiApplication>
#include <QHash>
#include <QKeyEvent>
#include <QScreen>
#include <QSocketNotifier>
#include <QStyle>
#include <QThread>
#include <QWidget>

#include <sys/eventfd.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace velkari::ui {

void initMessageQueue();

// ---------------------------------------------------------------------------
// handle table: handles are never reused, so a message for a window that is
// gone cannot reach a newer one.

namespace {

std::mutex& handleLock()
{
    static std::mutex m;
    return m;
}

std::unordered_map<HWND, CWnd*>& handles()
{
    static std::unordered_map<HWND, CWnd*> h;
    return h;
}

std::uintptr_t g_nextHandle = 0x10000;

QHash<const QWidget*, CWnd*>& widgetWindows()
{
    static QHash<const QWidget*, CWnd*> h;
    return h;
}

PreTranslateHook g_appPreTranslate = nullptr;

struct DispatchFrame {
    MSG msg;
    bool defaulted = false;
    DispatchFrame* outer = nullptr;
};
thread_local DispatchFrame* t_frame = nullptr;

}  // namespace

HWND allocateHandle(CWnd* pWnd)
{
    // Windows are made on the UI thread: the message queue is set up then.
    if (onUiThread())
        initMessageQueue();
    std::lock_guard<std::mutex> guard(handleLock());
    g_nextHandle += 4;
    HWND h = reinterpret_cast<HWND>(g_nextHandle);
    handles()[h] = pWnd;
    return h;
}

void releaseHandle(HWND hWnd)
{
    std::lock_guard<std::mutex> guard(handleLock());
    handles().erase(hWnd);
}

void rebindHandle(HWND hWnd, CWnd* pWnd)
{
    std::lock_guard<std::mutex> guard(handleLock());
    handles()[hWnd] = pWnd;
}

CWnd* lookupHandle(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    std::lock_guard<std::mutex> guard(handleLock());
    auto it = handles().find(hWnd);
    return it == handles().end() ? nullptr : it->second;
}

void bindWidget(QWidget* pWidget, CWnd* pWnd) { widgetWindows().insert(pWidget, pWnd); }
void unbindWidget(QWidget* pWidget) { widgetWindows().remove(pWidget); }
CWnd* windowOfWidget(const QWidget* pWidget) { return widgetWindows().value(pWidget, nullptr); }

bool onUiThread()
{
    QCoreApplication* app = QCoreApplication::instance();
    return !app || QThread::currentThread() == app->thread();
}

void noteDefaultReached(UINT message)
{
    for (DispatchFrame* f = t_frame; f; f = f->outer) {
        if (f->msg.message == message) {
            f->defaulted = true;
            return;
        }
    }
}

namespace {

thread_local bool t_bReportingEscape = false;

// The text of the exception being handled.
CString describeCurrentException()
{
    try {
        throw;
    } catch (const std::exception& e) {
        return CString(e.what());
    } catch (CException* e) {
        CString text = e->GetErrorMessage();
        e->Delete();
        return text.IsEmpty() ? CString("an error without a description") : text;
    } catch (...) {
        return CString("an exception of an unknown type");
    }
}

}  // namespace

void reportEscapedException(UINT message)
{
    const CString what = describeCurrentException();
    std::fprintf(stderr, "Velkari: message 0x%04X ended with an exception nothing handled: %s\n", message,
                 what.GetString());
    // One box at a time: a handler that throws again while the box is up
    // (a paint, a timer) is only logged.
    if (t_bReportingEscape)
        return;
    t_bReportingEscape = true;
    ::MessageBox(nullptr,
               CString("An error that nothing handled ended the last operation:\n\n") + what +
                   "\n\nVelkari goes on running; save your work.",
               "Error", MB_OK | MB_ICONEXCLAMATION);
    t_bReportingEscape = false;
}

LRESULT callWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool* pDefaulted)
{
    DispatchFrame frame;
    frame.msg.hwnd = pWnd->m_hWnd;
    frame.msg.message = message;
    frame.msg.wParam = wParam;
    frame.msg.lParam = lParam;
    frame.outer = t_frame;
    t_frame = &frame;
    LRESULT r = 0;
    // The last resort: an exception no handler caught ends this message
    // only. It never unwinds through the toolkit's event loop (which would
    // end the program); the message is answered 0 and the user told.
    try {
        r = pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        t_frame = frame.outer;
        reportEscapedException(message);
        if (pDefaulted)
            *pDefaulted = false;
        return 0;
    }
    t_frame = frame.outer;
    if (pDefaulted)
        *pDefaulted = frame.defaulted;
    return r;
}

void setApplicationPreTranslate(PreTranslateHook hook) { g_appPreTranslate = hook; }

bool walkPreTranslateTree(CWnd* pStop, MSG* pMsg)
{
    std::vector<HWND> chain;
    // From the window up through its parents; a pop-up hands on to its owner
    // (so a modeless dialog's keys reach the main frame's accelerators),
    // except a dialog running modally.
    for (CWnd* w = CWnd::FromHandle(pMsg->hwnd); w; w = w->GetParent()) {
        chain.push_back(w->m_hWnd);
        if (w == pStop || w->endsPreTranslateWalk() || chain.size() > 64)
            break;
    }
    for (HWND h : chain) {
        CWnd* w = CWnd::FromHandle(h);
        if (w && w->PreTranslateMessage(pMsg))
            return true;
    }
    return false;
}

bool preTranslate(MSG* pMsg)
{
    if (g_appPreTranslate)
        return g_appPreTranslate(pMsg) != FALSE;
    return walkPreTranslateTree(nullptr, pMsg);
}

namespace {

DWORD tickNow()
{
    using namespace std::chrono;
    return static_cast<DWORD>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}  // namespace

QueuedOutcome dispatchQueued(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool translateKeys)
{
    QueuedOutcome out;
    MSG msg;
    msg.hwnd = pWnd ? pWnd->m_hWnd : nullptr;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    msg.time = tickNow();
    if (QCoreApplication::instance() && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        QPoint c = QCursor::pos();
        msg.pt = POINT{c.x(), c.y()};
    }
    if (preTranslate(&msg)) {
        out.translated = true;
        return out;
    }
    // PreTranslateMessage may rewrite the message before it is dispatched.
    CWnd* target = CWnd::FromHandle(msg.hwnd);
    if (!target)
        return out;
    if (translateKeys)
        ::TranslateMessage(&msg);
    bool defaulted = false;
    out.result = callWindowProc(target, msg.message, msg.wParam, msg.lParam, &defaulted);
    out.defaulted = defaulted;
    return out;
}

// ---------------------------------------------------------------------------
// the queue of posted and cross-thread sent messages

namespace {

const QEvent::Type kPostedType = static_cast<QEvent::Type>(QEvent::registerEventType());
const QEvent::Type kSentType = static_cast<QEvent::Type>(QEvent::registerEventType());

struct SentState {
    std::mutex lock;
    std::condition_variable done;
    bool finished = false;
    LRESULT result = 0;
};

class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(HWND h, UINT m, WPARAM w, LPARAM l) : QEvent(kPostedType), hwnd(h), message(m), wParam(w), lParam(l) {}
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class SentMessageEvent : public QEvent {
public:
    SentMessageEvent(HWND h, UINT m, WPARAM w, LPARAM l, std::shared_ptr<SentState> s)
        : QEvent(kSentType), hwnd(h), message(m), wParam(w), lParam(l), state(std::move(s))
    {
    }
    ~SentMessageEvent() override
    {
        // Whatever happens to the event (run, or dropped at shutdown), the
        // sender is released.
        std::lock_guard<std::mutex> guard(state->lock);
        if (!state->finished) {
            state->finished = true;
            state->done.notify_all();
        }
    }
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    std::shared_ptr<SentState> state;
};

// Messages from other threads: the ring, and an event counter whose
// readability wakes the UI thread. Posting writes to the counter: a system
// call that never waits, takes no lock of ours and allocates nothing.
class CrossThreadPosts {
public:
    CrossThreadPosts() : m_ring(16384)
    {
        m_fd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        if (m_fd >= 0) {
            m_notifier = new QSocketNotifier(static_cast<qintptr>(m_fd), QSocketNotifier::Read);
            QObject::connect(m_notifier, &QSocketNotifier::activated, [this] { drain(); });
        }
    }
    ~CrossThreadPosts()
    {
        delete m_notifier;
        if (m_fd >= 0)
            ::close(m_fd);
    }
    bool usable() const { return m_fd >= 0; }
    bool post(const PostedMessage& m)
    {
        if (!m_ring.push(m))
            return false;
        std::uint64_t one = 1;
        ssize_t written = ::write(m_fd, &one, sizeof one);
        (void)written;  // a full counter still wakes the reader
        return true;
    }
    // The most messages one wake-up handles. A thread that posts without
    // pause, faster than the handlers take its messages, would otherwise
    // keep the UI thread here for as long as it posts: the window would
    // neither paint nor take input nor run its timers.
    static constexpr int kMostPerTurn = 256;
    void drain()
    {
        std::uint64_t count = 0;
        ssize_t got = ::read(m_fd, &count, sizeof count);
        (void)got;
        PostedMessage m;
        for (int handled = 0; handled < kMostPerTurn; ++handled) {
            if (!m_ring.pop(m))
                return;
            CWnd* w = CWnd::FromHandle(m.hwnd);
            if (w || !m.hwnd)
                dispatchQueued(w, m.message, m.wParam, m.lParam, true);
        }
        // The rest waits for the next turn of the event loop, after the
        // other events that are due.
        std::uint64_t one = 1;
        ssize_t written = ::write(m_fd, &one, sizeof one);
        (void)written;
    }

private:
    PostRing m_ring;
    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
};

class MessageQueue : public QObject {
public:
    CrossThreadPosts* cross = nullptr;
    ~MessageQueue() override { delete cross; }
    bool event(QEvent* e) override
    {
        if (e->type() == kPostedType) {
            auto* p = static_cast<PostedMessageEvent*>(e);
            CWnd* w = CWnd::FromHandle(p->hwnd);
            if (w || !p->hwnd)
                dispatchQueued(w, p->message, p->wParam, p->lParam, true);
            return true;
        }
        if (e->type() == kSentType) {
            auto* s = static_cast<SentMessageEvent*>(e);
            LRESULT r = 0;
            if (CWnd* w = CWnd::FromHandle(s->hwnd))
                r = callWindowProc(w, s->message, s->wParam, s->lParam, nullptr);
            std::lock_guard<std::mutex> guard(s->state->lock);
            s->state->result = r;
            s->state->finished = true;
            s->state->done.notify_all();
            return true;
        }
        return QObject::event(e);
    }
};

std::once_flag g_queueOnce;
MessageQueue* g_queue = nullptr;

MessageQueue* queue()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    std::call_once(g_queueOnce, [app] {
        g_queue = new MessageQueue;
        if (g_queue->thread() != app->thread())
            g_queue->moveToThread(app->thread());
        QObject::connect(app, &QObject::destroyed, [] { g_queue = nullptr; });
    });
    // The cross-thread ring is made on the UI thread (its wake-up lives there).
    if (g_queue && !g_queue->cross && QThread::currentThread() == app->thread()) {
        auto* cross = new CrossThreadPosts;
        if (cross->usable())
            g_queue->cross = cross;
        else
            delete cross;
    }
    return g_queue;
}

}  // namespace

void initMessageQueue() { queue(); }

namespace {

}  // namespace

}  // namespace velkari::ui

using namespace velkari::ui;

// ---------------------------------------------------------------------------
// CCmdTarget and CCmdUI

IMPLEMENT_DYNAMIC(CCmdTarget, CObject)

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::DispatchMapMessage(UINT nMessage, UINT nCode, UINT nID, AFX_MSGARGS& args)
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nMessage != 0; ++e) {
            if (e->nMessage != nMessage || e->nCode != nCode)
                continue;
            if (nID < e->nID || nID > e->nLastID)
                continue;
            if (e->pfn(this, args))
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::HasMapEntry(UINT nMessage) const
{
    for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nMessage != 0; ++e) {
            if (e->nMessage == nMessage)
                return TRUE;
        }
    }
    return FALSE;
}

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    UINT code = static_cast<UINT>(nCode);
    if (pHandlerInfo) {
        for (const AFX_MSGMAP* map = GetMessageMap(); map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
            for (const AFX_MSGMAP_ENTRY* e = map->lpEntries; e && e->nMessage != 0; ++e) {
                if (e->nMessage == WM_COMMAND && e->nCode == code && nID >= e->nID && nID <= e->nLastID) {
                    pHandlerInfo->pTarget = this;
                    return TRUE;
                }
            }
        }
        return FALSE;
    }
    AFX_MSGARGS args;
    args.message = WM_COMMAND;
    args.wParam = nID;
    args.pExtra = pExtra;
    if (nCode == CN_UPDATE_COMMAND_UI) {
        auto* ui = static_cast<CCmdUI*>(pExtra);
        if (!ui)
            return FALSE;
        ui->m_bContinueRouting = FALSE;
        BOOL handled = DispatchMapMessage(WM_COMMAND, code, nID, args);
        // A handler that asks for it lets the rest of the route update too.
        return handled && !ui->m_bContinueRouting;
    }
    return DispatchMapMessage(WM_COMMAND, code, nID, args);
}

void CCmdTarget::BeginWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setOverrideCursor(Qt::WaitCursor);
}

void CCmdTarget::EndWaitCursor()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
}

void CCmdTarget::RestoreWaitCursor() { BeginWaitCursor(); }

void CCmdUI::Enable(BOOL) { m_bEnableChanged = TRUE; }
void CCmdUI::SetCheck(int) {}
void CCmdUI::SetRadio(BOOL bOn) { SetCheck(bOn ? 1 : 0); }
void CCmdUI::SetText(LPCTSTR) {}

BOOL CCmdUI::DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHandler)
{
    if (m_nID == 0 || !pTarget)
        return TRUE;
    m_bEnableChanged = FALSE;
    BOOL handled = pTarget->OnCmdMsg(m_nID, CN_UPDATE_COMMAND_UI, this, nullptr);
    if (bDisableIfNoHandler && !m_bEnableChanged) {
        AFX_CMDHANDLERINFO info;
        BOOL hasHandler = pTarget->OnCmdMsg(m_nID, CN_COMMAND, this, &info);
        Enable(hasHandler);
    }
    return handled;
}

// ---------------------------------------------------------------------------
// the message being handled

namespace velkari::ui {
const MSG* currentMessageOfThread() { return t_frame ? &t_frame->msg : nullptr; }
}  // namespace velkari::ui

const MSG* CWnd::GetCurrentMessage() { return currentMessageOfThread(); }

// ---------------------------------------------------------------------------
// functions over handles

LRESULT SendMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (onUiThread()) {
        CWnd* w = CWnd::FromHandle(hWnd);
        return w ? callWindowProc(w, message, wParam, lParam, nullptr) : 0;
    }
    // From another thread: the UI thread runs the handler; this thread waits
    // for its result.
    MessageQueue* q = queue();
    if (!q || !hWnd)
        return 0;
    auto state = std::make_shared<SentState>();
    QCoreApplication::postEvent(q, new SentMessageEvent(hWnd, message, wParam, lParam, state));
    std::unique_lock<std::mutex> lock(state->lock);
    state->done.wait(lock, [&] { return state->finished; });
    return state->result;
}

BOOL PostMessage(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    MessageQueue* q = queue();
    if (!q)
        return FALSE;
    if (!onUiThread() && q->cross) {
        // From the audio or MIDI thread: the ring, no allocation, no lock.
        // A full queue fails the post, as a full message queue does.
        return q->cross->post(PostedMessage{hWnd, message, wParam, lParam}) ? TRUE : FALSE;
    }
    QCoreApplication::postEvent(q, new PostedMessageEvent(hWnd, message, wParam, lParam));
    return TRUE;
}

namespace {

// The character a key gives when no keyboard layout is known (a key-down
// that the program posted): letters by the Shift and Ctrl state, digits,
// and the keys of control characters. 0 for a key without one.
UINT charOfVirtualKey(UINT vk)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    if (vk >= 'A' && vk <= 'Z')
        return ctrl ? vk - 'A' + 1 : shift ? vk : vk - 'A' + 'a';
    if (vk >= '0' && vk <= '9')
        return ctrl ? 0 : vk;
    if (vk >= VK_NUMPAD0 && vk <= VK_NUMPAD9)
        return vk - VK_NUMPAD0 + '0';
    switch (vk) {
    case VK_BACK: return 0x08;
    case VK_TAB: return 0x09;
    case VK_RETURN: return 0x0D;
    case VK_ESCAPE: return 0x1B;
    case VK_SPACE: return 0x20;
    case VK_DECIMAL: return '.';
    case VK_ADD: return '+';
    case VK_SUBTRACT: return '-';
    case VK_MULTIPLY: return '*';
    case VK_DIVIDE: return '/';
    default: return 0;
    }
}

}  // namespace

BOOL TranslateMessage(const MSG* lpMsg)
{
    if (!lpMsg || (lpMsg->message != WM_KEYDOWN && lpMsg->message != WM_SYSKEYDOWN))
        return FALSE;
    const UINT charMessage = lpMsg->message == WM_KEYDOWN ? WM_CHAR : WM_SYSCHAR;
    CWnd* w = CWnd::FromHandle(lpMsg->hwnd);
    // Typed input gives the characters of its keyboard layout.
    if (auto* key = dynamic_cast<QKeyEvent*>(w ? nativeInputOf(w, lpMsg->message) : nullptr)) {
        const QByteArray text = key->text().toUtf8();
        for (char ch : text)
            ::PostMessage(lpMsg->hwnd, charMessage, static_cast<unsigned char>(ch), lpMsg->lParam);
        return text.isEmpty() ? FALSE : TRUE;
    }
    const UINT ch = charOfVirtualKey(static_cast<UINT>(lpMsg->wParam));
    if (!ch)
        return FALSE;
    ::PostMessage(lpMsg->hwnd, charMessage, ch, lpMsg->lParam);
    return TRUE;
}

LRESULT DispatchMessage(const MSG* lpMsg)
{
    CWnd* w = lpMsg ? CWnd::FromHandle(lpMsg->hwnd) : nullptr;
    return w ? callWindowProc(w, lpMsg->message, lpMsg->wParam, lpMsg->lParam, nullptr) : 0;
}

BOOL IsWindow(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w && (w->widget() != nullptr || w == CWnd::GetDesktopWindow());
}

BOOL IsWindowVisible(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w && w->IsWindowVisible();
}

BOOL IsWindowEnabled(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w && w->IsWindowEnabled();
}

BOOL EnableWindow(HWND hWnd, BOOL bEnable)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->EnableWindow(bEnable) : FALSE;
}

BOOL ShowWindow(HWND hWnd, int nCmdShow)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->ShowWindow(nCmdShow) : FALSE;
}

HWND GetParent(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* p = w ? w->GetParent() : nullptr;
    return p ? p->m_hWnd : nullptr;
}

HWND GetDlgItem(HWND hDlg, int nID)
{
    CWnd* w = CWnd::FromHandle(hDlg);
    CWnd* c = w ? w->GetDlgItem(nID) : nullptr;
    return c ? c->m_hWnd : nullptr;
}

int GetDlgCtrlID(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->GetDlgCtrlID() : 0;
}

BOOL SetWindowText(HWND hWnd, LPCTSTR lpString)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->SetWindowText(lpString);
    return TRUE;
}

int GetWindowText(HWND hWnd, LPTSTR lpString, int nMaxCount)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w) {
        if (lpString && nMaxCount > 0)
            lpString[0] = '\0';
        return 0;
    }
    return w->GetWindowText(lpString, nMaxCount);
}

BOOL DestroyWindow(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->DestroyWindow() : FALSE;
}

HWND SetFocus(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* old = w ? w->SetFocus() : CWnd::GetFocus();
    return old ? old->m_hWnd : nullptr;
}

HWND GetFocus()
{
    CWnd* w = CWnd::GetFocus();
    return w ? w->m_hWnd : nullptr;
}

HWND SetCapture(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    CWnd* old = w ? w->SetCapture() : CWnd::GetCapture();
    return old ? old->m_hWnd : nullptr;
}

HWND GetCapture()
{
    CWnd* w = CWnd::GetCapture();
    return w ? w->m_hWnd : nullptr;
}

HWND GetDesktopWindow() { return CWnd::GetDesktopWindow()->m_hWnd; }

int GetClassName(HWND hWnd, LPTSTR lpClassName, int nMaxCount)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w || !lpClassName || nMaxCount <= 0)
        return 0;
    CString cls = w->GetWindowClassName();
    int n = cls.GetLength() < nMaxCount - 1 ? cls.GetLength() : nMaxCount - 1;
    std::memcpy(lpClassName, cls.GetString(), static_cast<size_t>(n));
    lpClassName[n] = '\0';
    return n;
}

BOOL EnumChildWindows(HWND hWndParent, WNDENUMPROC lpEnumFunc, LPARAM lParam)
{
    CWnd* parent = CWnd::FromHandle(hWndParent);
    if (!parent || !lpEnumFunc)
        return FALSE;
    // Every descendant, depth first, in creation order.
    std::vector<HWND> all;
    std::function<void(CWnd*)> collect = [&](CWnd* w) {
        for (CWnd* c = w->GetWindow(GW_CHILD); c; c = c->GetWindow(GW_HWNDNEXT)) {
            all.push_back(c->m_hWnd);
            collect(c);
        }
    };
    collect(parent);
    for (HWND h : all) {
        if (CWnd::FromHandle(h) && !lpEnumFunc(h, lParam))
            break;
    }
    return TRUE;
}

HWND GetForegroundWindow()
{
    CWnd* w = CWnd::GetForegroundWindow();
    return w ? w->m_hWnd : nullptr;
}

BOOL SetForegroundWindow(HWND hWnd)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->SetForegroundWindow() : FALSE;
}

BOOL InvalidateRect(HWND hWnd, const RECT* lpRect, BOOL bErase)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->InvalidateRect(lpRect, bErase);
    return TRUE;
}

BOOL GetWindowRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd) {
        // The desktop window: the whole screen.
        QScreen* s = QGuiApplication::primaryScreen();
        QRect g = s ? s->geometry() : QRect(0, 0, 1024, 768);
        *lpRect = RECT{g.left(), g.top(), g.left() + g.width(), g.top() + g.height()};
        return TRUE;
    }
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->GetWindowRect(lpRect);
    return TRUE;
}

BOOL GetClientRect(HWND hWnd, LPRECT lpRect)
{
    if (!hWnd)
        return GetWindowRect(nullptr, lpRect);
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->GetClientRect(lpRect);
    return TRUE;
}

BOOL ScreenToClient(HWND hWnd, LPPOINT lpPoint)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->ScreenToClient(lpPoint);
    return TRUE;
}

BOOL ClientToScreen(HWND hWnd, LPPOINT lpPoint)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->ClientToScreen(lpPoint);
    return TRUE;
}

BOOL GetCursorPos(LPPOINT lpPoint)
{
    QPoint p = QCursor::pos();
    lpPoint->x = p.x();
    lpPoint->y = p.y();
    return TRUE;
}

BOOL SetWindowPos(HWND hWnd, HWND hWndInsertAfter, int x, int y, int cx, int cy, UINT uFlags)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    const CWnd* after = nullptr;
    if (hWndInsertAfter == HWND_TOPMOST) after = &CWnd::wndTopMost;
    else if (hWndInsertAfter == HWND_NOTOPMOST) after = &CWnd::wndNoTopMost;
    else if (hWndInsertAfter == HWND_BOTTOM) after = &CWnd::wndBottom;
    else if (hWndInsertAfter == HWND_TOP) after = &CWnd::wndTop;
    else after = CWnd::FromHandle(hWndInsertAfter);
    return w->SetWindowPos(after, x, y, cx, cy, uFlags);
}

BOOL MoveWindow(HWND hWnd, int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    if (!w)
        return FALSE;
    w->MoveWindow(x, y, nWidth, nHeight, bRepaint);
    return TRUE;
}

UINT_PTR SetTimer(HWND hWnd, UINT_PTR nIDEvent, UINT uElapse, TIMERPROC lpTimerFunc)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->SetTimer(nIDEvent, uElapse, lpTimerFunc) : 0;
}

BOOL KillTimer(HWND hWnd, UINT_PTR uIDEvent)
{
    CWnd* w = CWnd::FromHandle(hWnd);
    return w ? w->KillTimer(uIDEvent) : FALSE;
}

SHORT GetKeyState(int nVirtKey)
{
    auto down = [](bool on) -> SHORT { return on ? static_cast<SHORT>(0x8000) : static_cast<SHORT>(0); };
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return 0;
    Qt::KeyboardModifiers m = QGuiApplication::queryKeyboardModifiers();
    Qt::MouseButtons b = QGuiApplication::mouseButtons();
    switch (nVirtKey) {
    case VK_SHIFT:
    case VK_LSHIFT:
    case VK_RSHIFT: return down(m & Qt::ShiftModifier);
    case VK_CONTROL:
    case VK_LCONTROL:
    case VK_RCONTROL: return down(m & Qt::ControlModifier);
    case VK_MENU:
    case VK_LMENU:
    case VK_RMENU: return down(m & Qt::AltModifier);
    case VK_LBUTTON: return down(b & Qt::LeftButton);
    case VK_RBUTTON: return down(b & Qt::RightButton);
    case VK_MBUTTON: return down(b & Qt::MiddleButton);
    default: return 0;
    }
}

SHORT GetAsyncKeyState(int nVirtKey) { return GetKeyState(nVirtKey); }

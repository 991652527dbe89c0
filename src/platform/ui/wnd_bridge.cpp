#include "platform/ui/wnd_bridge.h"

#include "platform/ui/drop_files.h"

#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QTimerEvent>
#include <QUrl>
#include <QWheelEvent>
#include <QWidget>

#include <chrono>
#include <vector>

namespace velkari::ui {

namespace {

// Input that no handler took gets the widget's own handling, and goes no
// further: as with window messages, the parent never sees its child's input
// a second time.
bool nativeAndStop(QWidget* w, QEvent* e)
{
    static_cast<QObject*>(w)->event(e);
    e->accept();
    return true;
}

WPARAM mouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers mods)
{
    WPARAM f = 0;
    if (buttons & Qt::LeftButton) f |= MK_LBUTTON;
    if (buttons & Qt::RightButton) f |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton) f |= MK_MBUTTON;
    if (mods & Qt::ShiftModifier) f |= MK_SHIFT;
    if (mods & Qt::ControlModifier) f |= MK_CONTROL;
    return f;
}

LPARAM pointLParam(int x, int y)
{
    return MAKELPARAM(static_cast<WORD>(static_cast<short>(x)), static_cast<WORD>(static_cast<short>(y)));
}

thread_local NativeInputScope* t_nativeInput = nullptr;

// Whether a message is one that the event gives.
bool messageOfEvent(UINT message, const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
        return message == WM_KEYDOWN || message == WM_SYSKEYDOWN || message == WM_CHAR || message == WM_SYSCHAR;
    case QEvent::KeyRelease:
        return message == WM_KEYUP || message == WM_SYSKEYUP;
    case QEvent::MouseButtonPress:
        return message == WM_LBUTTONDOWN || message == WM_RBUTTONDOWN || message == WM_MBUTTONDOWN;
    case QEvent::MouseButtonRelease:
        return message == WM_LBUTTONUP || message == WM_RBUTTONUP || message == WM_MBUTTONUP;
    case QEvent::MouseButtonDblClick:
        return message == WM_LBUTTONDBLCLK || message == WM_RBUTTONDBLCLK || message == WM_MBUTTONDBLCLK;
    case QEvent::MouseMove:
        return message == WM_MOUSEMOVE;
    default:
        return false;
    }
}

NativeInputScope* scopeOf(const CWnd* pWnd, UINT message)
{
    // Only the innermost input counts, and only for the message dispatched
    // for it: a message sent while it is being handled has no input behind it.
    const MSG* current = CWnd::GetCurrentMessage();
    if (!pWnd || !t_nativeInput || !current || current->hwnd != pWnd->m_hWnd || current->message != message)
        return nullptr;
    return t_nativeInput;
}

// Bytes of a UTF-8 character that arrives one WM_CHAR at a time.
thread_local QByteArray t_pendingUtf8;

}  // namespace

NativeInputScope::NativeInputScope(CWnd* pWnd, QEvent* pEvent, std::function<void(QEvent*)> deliver)
    : m_hWnd(pWnd ? pWnd->m_hWnd : nullptr), m_pEvent(pEvent), m_deliver(std::move(deliver)), m_pOuter(t_nativeInput)
{
    t_nativeInput = this;
}

NativeInputScope::~NativeInputScope() { t_nativeInput = m_pOuter; }

QEvent* nativeInputOf(const CWnd* pWnd, UINT message)
{
    NativeInputScope* s = scopeOf(pWnd, message);
    if (!s || s->m_hWnd != pWnd->m_hWnd || !messageOfEvent(message, s->m_pEvent))
        return nullptr;
    return s->m_pEvent;
}

bool runNativeInput(const CWnd* pWnd, UINT message)
{
    if (!nativeInputOf(pWnd, message))
        return false;
    NativeInputScope* s = t_nativeInput;
    if (s->m_delivered || !s->m_deliver)
        return false;
    s->m_delivered = true;
    s->m_deliver(s->m_pEvent);
    return true;
}

void deliverTypedChar(QWidget* pWidget, UINT nChar)
{
    if (!pWidget)
        return;
    QString text;
    if (nChar >= 0x80 && nChar <= 0xFF) {
        // One byte of a UTF-8 sequence: the character goes once it is whole.
        t_pendingUtf8.append(static_cast<char>(nChar));
        const auto lead = static_cast<unsigned char>(t_pendingUtf8[0]);
        const qsizetype need = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        if (t_pendingUtf8.size() < need)
            return;
        text = QString::fromUtf8(t_pendingUtf8);
        t_pendingUtf8.clear();
    } else {
        t_pendingUtf8.clear();
        text = QString(QChar(static_cast<char16_t>(nChar)));
    }
    int key = Qt::Key_unknown;
    switch (nChar) {
    case 0x08: key = Qt::Key_Backspace; break;
    case 0x09: key = Qt::Key_Tab; break;
    case 0x0D: key = Qt::Key_Return; break;
    case 0x1B: key = Qt::Key_Escape; break;
    case 0x20: key = Qt::Key_Space; break;
    default:
        if (nChar >= '0' && nChar <= '9')
            key = Qt::Key_0 + static_cast<int>(nChar - '0');
        else if (nChar >= 'a' && nChar <= 'z')
            key = Qt::Key_A + static_cast<int>(nChar - 'a');
        else if (nChar >= 'A' && nChar <= 'Z')
            key = Qt::Key_A + static_cast<int>(nChar - 'A');
        break;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    static_cast<QObject*>(pWidget)->event(&press);
}

// Virtual-key code of a Qt key; 0 when the key has none.
UINT virtualKeyOf(int key)
{
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<UINT>('A' + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<UINT>('0' + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<UINT>(VK_F1 + (key - Qt::Key_F1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB;
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Pause: return VK_PAUSE;
    case Qt::Key_CapsLock: return VK_CAPITAL;
    case Qt::Key_NumLock: return VK_NUMLOCK;
    case Qt::Key_ScrollLock: return VK_SCROLL;
    case Qt::Key_Print: return VK_SNAPSHOT;
    case Qt::Key_Menu: return VK_APPS;
    case Qt::Key_Help: return VK_HELP;
    case Qt::Key_Plus:
    case Qt::Key_Equal: return VK_OEM_PLUS;
    case Qt::Key_Minus:
    case Qt::Key_Underscore: return VK_OEM_MINUS;
    case Qt::Key_Comma: return VK_OEM_COMMA;
    case Qt::Key_Period: return VK_OEM_PERIOD;
    case Qt::Key_Semicolon: return VK_OEM_1;
    case Qt::Key_Slash: return VK_OEM_2;
    case Qt::Key_QuoteLeft: return VK_OEM_3;
    case Qt::Key_BracketLeft: return VK_OEM_4;
    case Qt::Key_Backslash: return VK_OEM_5;
    case Qt::Key_BracketRight: return VK_OEM_6;
    case Qt::Key_Apostrophe: return VK_OEM_7;
    default: return 0;
    }
}

WndBridge::WndBridge(CWnd* pWnd, QWidget* pWidget) : QObject(pWidget), m_pWnd(pWnd), m_pWidget(pWidget)
{
    pWidget->installEventFilter(this);
}

WndBridge::~WndBridge()
{
    // Deleted with its widget: the window object learns that its window is gone.
    if (m_pWnd)
        m_pWnd->widgetGone();
}

void WndBridge::timerEvent(QTimerEvent* event)
{
    if (!m_pWnd)
        return;
    for (auto& [id, t] : m_pWnd->m_timers) {
        if (t.qtTimerId == event->timerId()) {
            m_pWnd->fireTimer(id);
            return;
        }
    }
}

namespace {

// Set while a pressed mouse's capture has been given up (see the header).
bool t_captureGivenUp = false;

// The window under a screen point that takes mouse input: the innermost
// widget there that is bound to a window.
CWnd* windowUnder(QWidget* pFrom, const QPoint& global)
{
    QWidget* top = pFrom->window();
    QWidget* w = top->childAt(top->mapFromGlobal(global));
    if (!w && top->rect().contains(top->mapFromGlobal(global)))
        w = top;
    for (; w; w = w->parentWidget())
        if (CWnd* pWnd = CWnd::FromWidget(w))
            return pWnd;
    return nullptr;
}

}  // namespace

void noteCaptureGivenUpDuringPress() { t_captureGivenUp = true; }

bool WndBridge::onMouse(QMouseEvent* e)
{
    if (e->type() == QEvent::MouseButtonPress)
        t_captureGivenUp = false;
    if (t_captureGivenUp && !CWnd::GetCapture() &&
        (e->type() == QEvent::MouseMove || e->type() == QEvent::MouseButtonRelease)) {
        const QPoint global = e->globalPosition().toPoint();
        CWnd* target = windowUnder(m_pWidget, global);
        if (e->type() == QEvent::MouseButtonRelease && e->buttons() == Qt::NoButton)
            t_captureGivenUp = false;
        if (target && target != m_pWnd && target->widget()) {
            const QPoint local = target->widget()->mapFromGlobal(global);
            UINT message = WM_MOUSEMOVE;
            if (e->type() == QEvent::MouseButtonRelease)
                message = e->button() == Qt::LeftButton ? WM_LBUTTONUP : e->button() == Qt::RightButton ? WM_RBUTTONUP
                                                                                                      : WM_MBUTTONUP;
            dispatchQueued(target, message, mouseKeyFlags(e->buttons(), e->modifiers()),
                           pointLParam(local.x(), local.y()));
            e->accept();
            return true;
        }
    }


    UINT message = 0;
    Qt::MouseButton b = e->button();
    switch (e->type()) {
    case QEvent::MouseButtonPress:
        message = b == Qt::LeftButton ? WM_LBUTTONDOWN : b == Qt::RightButton ? WM_RBUTTONDOWN
                  : b == Qt::MiddleButton ? WM_MBUTTONDOWN : 0;
        break;
    case QEvent::MouseButtonRelease:
        message = b == Qt::LeftButton ? WM_LBUTTONUP : b == Qt::RightButton ? WM_RBUTTONUP
                  : b == Qt::MiddleButton ? WM_MBUTTONUP : 0;
        break;
    case QEvent::MouseButtonDblClick:
        message = b == Qt::LeftButton ? WM_LBUTTONDBLCLK : b == Qt::RightButton ? WM_RBUTTONDBLCLK
                  : b == Qt::MiddleButton ? WM_MBUTTONDBLCLK : 0;
        break;
    case QEvent::MouseMove: message = WM_MOUSEMOVE; break;
    default: break;
    }
    if (!message)
        return nativeAndStop(m_pWidget, e);
    // The point in the client area of the window (the event may come from a
    // part of the window's widget).
    QPoint global = e->globalPosition().toPoint();
    QPoint local = m_pWidget->mapFromGlobal(global);
    Qt::MouseButtons buttons = e->buttons();
    WPARAM flags = mouseKeyFlags(buttons, e->modifiers());
    QPointer<QWidget> widget = m_pWidget;
    NativeInputScope native(m_pWnd, e, [widget](QEvent* ev) {
        if (widget)
            static_cast<QObject*>(widget.data())->event(ev);
    });
    QueuedOutcome out = dispatchQueued(m_pWnd, message, flags, pointLParam(local.x(), local.y()));
    if (out.translated || !out.defaulted || !widget || native.delivered()) {
        e->accept();
        return true;
    }
    return nativeAndStop(widget, e);
}

bool WndBridge::onKey(QKeyEvent* e)
{
    // A disabled window takes no keys, as on Windows: Qt moves the focus off
    // it, and a key sent to it all the same goes on as Qt takes it (to no
    // disabled widget).
    if (!m_pWidget->isEnabled())
        return false;
    // A held key repeats its key-down only: the releases that Qt puts between
    // the repeats are not key-ups.
    if (e->type() == QEvent::KeyRelease && e->isAutoRepeat()) {
        e->accept();
        return true;
    }
    bool alt = (e->modifiers() & Qt::AltModifier) && e->key() != Qt::Key_Alt;
    bool down = e->type() == QEvent::KeyPress;
    UINT vk = virtualKeyOf(e->key());
    if (e->modifiers() & Qt::KeypadModifier) {
        if (e->key() >= Qt::Key_0 && e->key() <= Qt::Key_9)
            vk = static_cast<UINT>(VK_NUMPAD0 + (e->key() - Qt::Key_0));
        else if (e->key() == Qt::Key_Asterisk)
            vk = VK_MULTIPLY;
        else if (e->key() == Qt::Key_Plus)
            vk = VK_ADD;
        else if (e->key() == Qt::Key_Minus)
            vk = VK_SUBTRACT;
        else if (e->key() == Qt::Key_Slash)
            vk = VK_DIVIDE;
        else if (e->key() == Qt::Key_Period || e->key() == Qt::Key_Comma)
            vk = VK_DECIMAL;
    }
    UINT message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    DWORD lp = 1u | ((static_cast<DWORD>(e->nativeScanCode()) & 0xFF) << 16);
    if (e->modifiers() & Qt::KeypadModifier)
        lp |= static_cast<DWORD>(KF_EXTENDED) << 16;
    if (alt)
        lp |= static_cast<DWORD>(KF_ALTDOWN) << 16;
    if (e->isAutoRepeat())
        lp |= static_cast<DWORD>(KF_REPEAT) << 16;
    if (!down)
        lp |= static_cast<DWORD>(KF_UP | KF_REPEAT) << 16;
    bool taken = false;
    QPointer<QWidget> widget = m_pWidget;
    std::weak_ptr<bool> alive = m_pWnd->m_alive;
    HWND self = m_pWnd->m_hWnd;
    NativeInputScope native(m_pWnd, e, [widget](QEvent* ev) {
        if (widget)
            static_cast<QObject*>(widget.data())->event(ev);
    });
    if (vk) {
        QueuedOutcome out = dispatchQueued(m_pWnd, message, vk, static_cast<LPARAM>(lp));
        if (out.translated)
            return true;
        taken = !out.defaulted;
    }
    if (alive.expired() || !CWnd::FromHandle(self))
        return true;
    // The character that the key gives, as TranslateMessage makes it.
    if (down && !e->text().isEmpty() && !alt) {
        QByteArray text = e->text().toUtf8();
        bool charTaken = true;
        for (char ch : text) {
            QueuedOutcome out = dispatchQueued(m_pWnd, WM_CHAR, static_cast<unsigned char>(ch), static_cast<LPARAM>(lp));
            if (out.translated)
                return true;
            charTaken = charTaken && !out.defaulted;
            if (alive.expired() || !CWnd::FromHandle(self))
                return true;
        }
        taken = taken || charTaken;
    }
    if (taken || !widget || native.delivered()) {
        e->accept();
        return true;
    }
    return nativeAndStop(widget, e);
}

bool WndBridge::onPaint(QEvent* event)
{
    auto* e = static_cast<QPaintEvent*>(event);
    CWnd* w = m_pWnd;
    if (!w->m_bRedraw)
        return true;
    QPaintEvent* outer = w->m_pPaintEvent;
    w->m_pPaintEvent = e;
    std::weak_ptr<bool> alive = w->m_alive;
    if (w->m_bEraseRequested) {
        w->m_bEraseRequested = false;
        if (w->HasMapEntry(WM_ERASEBKGND)) {
            CDC* dc = CWnd::OpenDcFor(w);
            bool defaulted = false;
            callWindowProc(w, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0, &defaulted);
            CWnd::CloseDc(dc);
            if (alive.expired())
                return true;
        }
    }
    bool defaulted = false;
    callWindowProc(w, WM_PAINT, 0, 0, &defaulted);
    if (alive.expired())
        return true;
    w->m_pPaintEvent = outer;
    // A window whose WM_PAINT went to the default lets its widget paint.
    return !defaulted;
}

bool WndBridge::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_pWnd || watched != m_pWidget)
        return false;
    CWnd* w = m_pWnd;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return onMouse(static_cast<QMouseEvent*>(event));
    case QEvent::Wheel: {
        auto* e = static_cast<QWheelEvent*>(event);
        int delta = e->angleDelta().y();
        QPoint g = e->globalPosition().toPoint();
        WPARAM wp = MAKEWPARAM(static_cast<WORD>(mouseKeyFlags(e->buttons(), e->modifiers())),
                               static_cast<WORD>(static_cast<short>(delta)));
        QPointer<QWidget> widget = m_pWidget;
        QueuedOutcome out = dispatchQueued(w, WM_MOUSEWHEEL, wp, pointLParam(g.x(), g.y()));
        if (out.translated || !out.defaulted || !widget) {
            e->accept();
            return true;
        }
        return nativeAndStop(widget, e);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return onKey(static_cast<QKeyEvent*>(event));
    case QEvent::Paint:
        return onPaint(event);
    case QEvent::Resize: {
        if (m_pWidget->isWindow() && !w->m_bPositioning) {
            // The desktop resized the window: the frame hears of it as during a drag.
            CRect r;
            w->GetWindowRect(&r);
            w->SendMessage(WM_SIZING, WMSZ_BOTTOMRIGHT, reinterpret_cast<LPARAM>(static_cast<RECT*>(&r)));
        }
        int type = m_pWidget->isMaximized() ? SIZE_MAXIMIZED : m_pWidget->isMinimized() ? SIZE_MINIMIZED : SIZE_RESTORED;
        w->SendMessage(WM_SIZE, static_cast<WPARAM>(type), pointLParam(m_pWidget->width(), m_pWidget->height()));
        return false;
    }
    case QEvent::Move: {
        if (m_pWidget->isWindow() && !w->m_bPositioning) {
            CRect r;
            w->GetWindowRect(&r);
            w->SendMessage(WM_MOVING, 0, reinterpret_cast<LPARAM>(static_cast<RECT*>(&r)));
        }
        QPoint p = m_pWidget->isWindow() ? m_pWidget->mapToGlobal(QPoint(0, 0)) : m_pWidget->pos();
        w->SendMessage(WM_MOVE, 0, pointLParam(p.x(), p.y()));
        return false;
    }
    case QEvent::ShowToParent:
        w->SendMessage(WM_SHOWWINDOW, TRUE, 0);
        return false;
    case QEvent::HideToParent:
        w->SendMessage(WM_SHOWWINDOW, FALSE, 0);
        return false;
    case QEvent::Close: {
        auto* e = static_cast<QCloseEvent*>(event);
        bool defaulted = false;
        std::weak_ptr<bool> alive = w->m_alive;
        callWindowProc(w, WM_CLOSE, 0, 0, &defaulted);
        if (defaulted || alive.expired()) {
            e->accept();
        } else {
            // The handler kept the window open.
            e->ignore();
        }
        return true;
    }
    case QEvent::FocusIn:
        // A pop-up (a drop-down list, a menu) takes no focus from the window
        // under it, as on Windows: neither its opening nor its closing counts.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason || m_bFocusInPopup) {
            m_bFocusInPopup = false;
            return false;
        }
        w->SendMessage(WM_SETFOCUS, 0, 0);
        return false;
    case QEvent::FocusOut: {
        QWidget* focus = QApplication::focusWidget();
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::PopupFocusReason ||
            (focus && focus->window()->windowType() == Qt::Popup)) {
            m_bFocusInPopup = true;
            return false;
        }
        CWnd* next = CWnd::FromWidget(QApplication::focusWidget());
        w->SendMessage(WM_KILLFOCUS, reinterpret_cast<WPARAM>(next ? next->m_hWnd : nullptr), 0);
        return false;
    }
    case QEvent::WindowActivate:
        if (m_pWidget->isWindow())
            w->SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
        return false;
    case QEvent::WindowDeactivate:
        if (m_pWidget->isWindow())
            w->SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
        return false;
    case QEvent::Leave:
        if (w->m_bTrackLeave) {
            w->m_bTrackLeave = false;
            w->SendMessage(WM_MOUSELEAVE, 0, 0);
        }
        return false;
    case QEvent::ContextMenu: {
        auto* e = static_cast<QContextMenuEvent*>(event);
        QPointer<QWidget> widget = m_pWidget;
        QueuedOutcome out = dispatchQueued(w, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(w->m_hWnd),
                                           pointLParam(e->globalPos().x(), e->globalPos().y()));
        if (out.translated || !out.defaulted || !widget) {
            e->accept();
            return true;
        }
        return nativeAndStop(widget, e);
    }
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* e = static_cast<QDropEvent*>(event);
        if ((w->GetExStyle() & WS_EX_ACCEPTFILES) && e->mimeData() && e->mimeData()->hasUrls()) {
            e->acceptProposedAction();
            return true;
        }
        return false;
    }
    case QEvent::Drop: {
        auto* e = static_cast<QDropEvent*>(event);
        if (!(w->GetExStyle() & WS_EX_ACCEPTFILES) || !e->mimeData() || !e->mimeData()->hasUrls())
            return false;
        std::vector<CString> files;
        for (const QUrl& url : e->mimeData()->urls()) {
            if (url.isLocalFile())
                files.emplace_back(url.toLocalFile().toUtf8().constData());
        }
        if (files.empty())
            return false;
        QPoint p = e->position().toPoint();
        e->acceptProposedAction();
        HDROP drop = AfxCreateDropFiles(files, POINT{p.x(), p.y()});
        w->SendMessage(WM_DROPFILES, reinterpret_cast<WPARAM>(drop), 0);
        DragFinish(drop);
        return true;
    }
    default:
        return false;
    }
}

}  // namespace velkari::ui

BOOL TrackMouseEvent(LPTRACKMOUSEEVENT lpEventTrack)
{
    if (!lpEventTrack)
        return FALSE;
    CWnd* w = CWnd::FromHandle(lpEventTrack->hwndTrack);
    if (!w)
        return FALSE;
    if (lpEventTrack->dwFlags & TME_LEAVE)
        w->trackMouseLeave((lpEventTrack->dwFlags & TME_CANCEL) == 0);
    return TRUE;
}

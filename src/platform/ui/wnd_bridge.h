// The Qt side of a window: an object on the window's widget that turns Qt
// events into window messages, runs the window's timers and delivers posted
// messages. For the layer's own use only.
#pragma once

#include "platform/ui/wnd.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>

class QMouseEvent;
class QKeyEvent;

namespace velkari::ui {

class WndBridge : public QObject {
public:
    WndBridge(CWnd* pWnd, QWidget* pWidget);
    ~WndBridge() override;

    CWnd* wnd() const { return m_pWnd; }
    void detach() { m_pWnd = nullptr; }
    int startWindowTimer(int msec) { return startTimer(msec); }
    void stopWindowTimer(int id) { killTimer(id); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool onMouse(QMouseEvent* e);
    bool onKey(QKeyEvent* e);
    bool onPaint(QEvent* e);

    CWnd* m_pWnd;
    QPointer<QWidget> m_pWidget;
    // The focus went to a pop-up over the window: it comes back unannounced.
    bool m_bFocusInPopup = false;
};

// Runs one queued message (input, posted or timer): the pre-translation walk
// from the target window up, then the window procedure. Returns whether a
// handler took it (false: the default processing was asked for, or the
// message was swallowed by PreTranslateMessage -> true).
struct QueuedOutcome {
    bool translated = false;  // PreTranslateMessage swallowed it
    bool defaulted = false;   // the window's default processing was reached
    LRESULT result = 0;
};
// With translateKeys (messages taken from the queue), a key-down that no
// PreTranslateMessage swallowed is translated (TranslateMessage) before it is
// dispatched, as a message loop does.
QueuedOutcome dispatchQueued(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool translateKeys = false);

// The Qt input event behind the messages that one window gets for it. The
// bridge hands an unhandled event to the widget after the window procedure
// has run; a control whose default processing has to happen at once (inside
// its handler's call of Default) runs it earlier with runNativeInput, and the
// event is then not handled a second time.
class NativeInputScope {
public:
    NativeInputScope(CWnd* pWnd, QEvent* pEvent, std::function<void(QEvent*)> deliver);
    ~NativeInputScope();
    NativeInputScope(const NativeInputScope&) = delete;
    NativeInputScope& operator=(const NativeInputScope&) = delete;
    // Whether the event went to the widget during the scope.
    bool delivered() const { return m_delivered; }

private:
    friend QEvent* nativeInputOf(const CWnd* pWnd, UINT message);
    friend bool runNativeInput(const CWnd* pWnd, UINT message);
    HWND m_hWnd;
    QEvent* m_pEvent;
    std::function<void(QEvent*)> m_deliver;
    bool m_delivered = false;
    NativeInputScope* m_pOuter;
};

// The input event behind the message that the window is handling now; NULL
// for a message that was sent or posted (no user input behind it).
QEvent* nativeInputOf(const CWnd* pWnd, UINT message);
// Hands that event to the widget now, once; false when there is none or it
// has gone to the widget already.
bool runNativeInput(const CWnd* pWnd, UINT message);
// Hands the widget a key press of one character as typed (for a WM_CHAR with
// no input behind it), past the window's own message translation.
void deliverTypedChar(QWidget* pWidget, UINT nChar);

// Whether the calling thread is the UI thread.
bool onUiThread();

// The window procedure call with the default-processing bookkeeping that the
// Qt event translation needs. Every message reaches its window through here:
// an exception the window's handlers let out ends that message (answered 0)
// and is reported with reportEscapedException; it never leaves.
LRESULT callWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool* pDefaulted);
// Inside a catch block: describes the exception on stderr and in a message
// box ("Error": what it was, and that the program goes on), one box at a time.
void reportEscapedException(UINT message);

// Handle table
HWND allocateHandle(CWnd* pWnd);
void releaseHandle(HWND hWnd);
void rebindHandle(HWND hWnd, CWnd* pWnd);
CWnd* lookupHandle(HWND hWnd);
void bindWidget(QWidget* pWidget, CWnd* pWnd);
void unbindWidget(QWidget* pWidget);
CWnd* windowOfWidget(const QWidget* pWidget);

// Hooks of the application object.
using PreTranslateHook = BOOL (*)(MSG* pMsg);
void setApplicationPreTranslate(PreTranslateHook hook);
// The pre-translation walk for one message (application hook, then windows).
bool preTranslate(MSG* pMsg);
// Walks from the message's window up through its parents.
bool walkPreTranslateTree(CWnd* pStop, MSG* pMsg);

void noteDefaultReached(UINT message);

// A window that gives up the mouse capture while a button is held (as a
// palette sample does when its drag starts) lets the mouse go on: until the
// button is released, moves and the release go to the window under the
// cursor, as they do once nothing holds the capture, instead of staying with
// the widget that was pressed.
void noteCaptureGivenUpDuringPress();

}  // namespace velkari::ui

// The Qt side of a window: an object on the window's widget that turns Qt
// events into window messages, runs the window's timers and delivers posted
// messages. For the layer's own use only.
#pragma once

#include "platform/ui/wnd.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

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
QueuedOutcome dispatchQueued(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam);

// Whether the calling thread is the UI thread.
bool onUiThread();

// The window procedure call with the default-processing bookkeeping that the
// Qt event translation needs.
LRESULT callWindowProc(CWnd* pWnd, UINT message, WPARAM wParam, LPARAM lParam, bool* pDefaulted);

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

}  // namespace velkari::ui

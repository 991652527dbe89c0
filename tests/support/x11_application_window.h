// The top-level window of another application on a test's X display, run by
// a thread and a connection of its own, as another program's window would
// be. It asks the window manager for the focus as an application does (an
// application's _NET_ACTIVE_WINDOW request), and it can ask again on its
// own a while after it lost the focus, as an application does that
// re-activates its main window once one of its dialogs has closed
// (Code::Blocks, after its questions).
#pragma once

#include "x11_test_display.h"

#include <atomic>
#include <string>
#include <thread>

namespace velkari::test {

class X11ApplicationWindow {
public:
    // A shown window with the title and class, owned by this process
    // (_NET_WM_PID) or by the process given; window() is 0 when the display
    // could not be opened.
    X11ApplicationWindow(const std::string& displayName, const std::string& title, const std::string& className,
                         long processId = 0);
    ~X11ApplicationWindow();
    X11ApplicationWindow(const X11ApplicationWindow&) = delete;
    X11ApplicationWindow& operator=(const X11ApplicationWindow&) = delete;

    XWindowId window() const { return m_window.load(); }
    // Asks for the focus once, now, with the server's time of now (as for
    // a user's action in it: a manager that prevents focus stealing weighs
    // the time against the last input elsewhere, and a request of an older
    // time may be refused): the request has reached the server when it
    // returns.
    void activate();
    // Raises itself over the other windows without asking for the focus, as
    // an application raises its main window (a request to be stacked on
    // top, which the window manager carries out): the request has reached
    // the server when it returns.
    void raise();
    // From now on, a loss of the focus is followed by a request for it after
    // delayMs, for the next `times` losses, with the time of the last key
    // it had (older than whatever happened since).
    void takeFocusBackAfterLoss(int delayMs, int times);
    // How often it has asked for the focus on its own.
    int focusTakenBack() const { return m_takenBack.load(); }
    // The key presses that reached it.
    int keyPresses() const { return m_keyPresses.load(); }

private:
    void run(std::string displayName, std::string title, std::string className, long processId);

    std::atomic<XWindowId> m_window{0};
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_activateNow{false};
    std::atomic<int> m_activations{0};
    std::atomic<bool> m_raiseNow{false};
    std::atomic<int> m_raises{0};
    std::atomic<int> m_delayMs{0};
    std::atomic<int> m_timesLeft{0};
    std::atomic<int> m_takenBack{0};
    std::atomic<int> m_keyPresses{0};
    std::thread m_thread;
};

}  // namespace velkari::test

// A window manager held still (SIGSTOP), as a busy desktop's manager is for
// a while: the windows' requests wait for it and are handled in a burst once
// it runs again.
//
// It is held only where it keeps no other client waiting. A manager holds
// the X server grabbed while it frames a window or sets a window's icon;
// stopped inside such a grab it would keep every other client of the server
// waiting for ever, where a busy manager ends its grab a moment later. So a
// manager found inside a grab runs on until the grab is over and is stopped
// again.
#pragma once

#include <string>

struct xcb_connection_t;
#include <sys/types.h>

namespace velkari::test {

class ManagerHold {
public:
    // For a manager on the display; connects to the display at once
    // (error() when it cannot), while the manager runs: a client that
    // connects waits while another holds the server grabbed.
    explicit ManagerHold(const std::string& displayName);
    // Lets the manager run again, if it is held.
    ~ManagerHold();
    ManagerHold(const ManagerHold&) = delete;
    ManagerHold& operator=(const ManagerHold&) = delete;

    // Holds the manager (its process) still where it holds no grab; false
    // with error() when that could not be done (it then runs).
    bool hold(pid_t manager);
    // Lets the manager run again.
    void release();
    bool held() const { return m_held; }
    // How many times the manager was found inside a grab and ran on.
    int grabsWaitedOut() const { return m_grabsWaitedOut; }
    const std::string& error() const { return m_error; }

private:
    pid_t m_manager = -1;
    xcb_connection_t* m_connection = nullptr;
    bool m_held = false;
    int m_grabsWaitedOut = 0;
    std::string m_error;
};

// Whether a process is stopped (by a signal).
bool isStopped(pid_t pid);

}  // namespace velkari::test

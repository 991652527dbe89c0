// A window manager (openbox) on a test's own X server: the focus and the
// stacking that users' desktops decide go through it, as on their desktops.
// The tests that need one skip when the program is not installed.
#pragma once

#include <string>
#include <sys/types.h>

namespace velkari::test {

class WindowManager {
public:
    WindowManager() = default;
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Whether the window manager's program is installed.
    static bool isInstalled();
    // Starts it on the display and waits (bounded) until it manages the
    // screen (it announces itself through _NET_SUPPORTING_WM_CHECK); false
    // with error() when it could not.
    bool start(const std::string& displayName);
    void stop();
    const std::string& error() const { return m_error; }
    // The manager's process, for a test that holds it still (SIGSTOP) as a
    // busy desktop does; -1 when it does not run.
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    std::string m_error;
};

}  // namespace velkari::test

#include "window_manager.h"

#include "x11_errors_ignored.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace velkari::test {
namespace {

constexpr const char* kProgram = "/usr/bin/openbox";

// The window that the window manager names on the root, when it names
// itself on that window too (a manager that runs, not a stale property).
bool managed(Display* display)
{
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const auto windowOf = [&](Window window) -> Window {
        Atom type = 0;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        Window result = 0;
        if (XGetWindowProperty(display, window, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success &&
            data && count == 1 && format == 32)
            result = static_cast<Window>(*reinterpret_cast<const long*>(data));
        if (data)
            XFree(data);
        return result;
    };
    // The window the root names may be gone already (a manager that is
    // just starting, or one that ended): the server's refusal only means
    // "not yet", where Xlib's own handler would end the test.
    const ScopedX11ErrorsIgnored ignored(display);
    const Window onRoot = windowOf(DefaultRootWindow(display));
    return onRoot && windowOf(onRoot) == onRoot;
}

// Whether the manager has taken a window of its own into its client list.
bool listsClient(Display* display, Window window)
{
    const Atom list = XInternAtom(display, "_NET_CLIENT_LIST", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool listed = false;
    if (XGetWindowProperty(display, DefaultRootWindow(display), list, 0, 4096, False, XA_WINDOW, &type, &format,
                           &count, &after, &data) == Success &&
        data && format == 32) {
        const long* items = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count && !listed; ++i)
            listed = static_cast<Window>(items[i]) == window;
    }
    if (data)
        XFree(data);
    return listed;
}

}  // namespace

WindowManager::~WindowManager() { stop(); }

bool WindowManager::isInstalled() { return access(kProgram, X_OK) == 0; }

bool WindowManager::start(const std::string& displayName)
{
    if (!isInstalled()) {
        m_error = std::string(kProgram) + " is missing: run scripts/install-deps.sh";
        return false;
    }
    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid < 0) {
        m_error = "fork failed";
        return false;
    }
    if (pid == 0) {
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (getppid() != parent)
            _exit(127);
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
        }
        setenv("DISPLAY", displayName.c_str(), 1);
        // No session manager to register with.
        execl(kProgram, "openbox", "--sm-disable", static_cast<char*>(nullptr));
        _exit(127);
    }
    m_pid = pid;
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        m_error = "cannot connect to " + displayName;
        stop();
        return false;
    }
    // The manager names itself before it takes windows: a window mapped in
    // between is never managed. So it counts as ready once it manages a
    // probe window, mapped again while it does not.
    const Window probe = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 10, 10, 0, 0, 0);
    bool ready = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    auto mappedAt = std::chrono::steady_clock::time_point();
    while (!ready && std::chrono::steady_clock::now() < deadline) {
        if (managed(display)) {
            ready = listsClient(display, probe);
            if (!ready && std::chrono::steady_clock::now() - mappedAt > std::chrono::milliseconds(500)) {
                XUnmapWindow(display, probe);
                XMapWindow(display, probe);
                XSync(display, False);
                mappedAt = std::chrono::steady_clock::now();
            }
        }
        int status = 0;
        if (!ready && waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            break;
        }
        if (!ready)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    XDestroyWindow(display, probe);
    XCloseDisplay(display);
    if (!ready) {
        m_error = m_pid < 0 ? "openbox ended while starting" : "openbox did not take the screen";
        stop();
        return false;
    }
    return true;
}

void WindowManager::stop()
{
    if (m_pid <= 0)
        return;
    // A manager a test held still ends only once it runs again.
    kill(m_pid, SIGCONT);
    kill(m_pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(m_pid, SIGKILL);
    waitpid(m_pid, nullptr, 0);
    m_pid = -1;
}

}  // namespace velkari::test

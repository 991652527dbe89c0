// The busy desktop's window manager held still: the hold must never keep
// the other clients of the X server waiting for ever. A manager stopped in
// the middle of a server grab would (the box's window could then not even
// be made), so such a manager runs on until its grab is over before it is
// held.
#include "finishes_within.h"
#include "manager_hold.h"
#include "wait_until.h"
#include "xvfb_server.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velkari::test {
namespace {

volatile sig_atomic_t g_continued = 0;

void noteContinued(int) { g_continued = 1; }

// A stand-in for the manager: a client of the server that, when it grabs,
// holds the server grabbed until it has been stopped and runs again, as a
// manager stopped inside a grab ends it only once it runs.
class FakeManager {
public:
    FakeManager(const std::string& displayName, bool grabs)
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        const pid_t parent = getpid();
        m_pid = fork();
        if (m_pid == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (getppid() != parent)
                _exit(127);
            close(fds[0]);
            sigset_t continued, before;
            sigemptyset(&continued);
            sigaddset(&continued, SIGCONT);
            sigprocmask(SIG_BLOCK, &continued, &before);
            sigdelset(&before, SIGCONT);
            struct sigaction action {};
            action.sa_handler = noteContinued;
            sigaction(SIGCONT, &action, nullptr);
            xcb_connection_t* c = xcb_connect(displayName.c_str(), nullptr);
            if (grabs)
                xcb_grab_server(c);
            std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
            if (xcb_connection_has_error(c) || write(fds[1], "r", 1) != 1)
                _exit(1);
            if (grabs) {
                while (!g_continued)
                    sigsuspend(&before);
                xcb_ungrab_server(c);
                xcb_flush(c);
            }
            for (;;)
                pause();
        }
        close(fds[1]);
        char ready = 0;
        m_ready = m_pid > 0 && read(fds[0], &ready, 1) == 1;
        close(fds[0]);
    }
    ~FakeManager()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    FakeManager(const FakeManager&) = delete;
    FakeManager& operator=(const FakeManager&) = delete;

    // Whether it runs (and holds its grab, when it grabs).
    bool ready() const { return m_ready; }
    pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = -1;
    bool m_ready = false;
};

// Whether another client of the server is answered (a hang fails, bounded).
bool serverAnswers(const std::string& displayName)
{
    return finishesWithin(std::chrono::seconds(30), [&] {
        Display* display = XOpenDisplay(displayName.c_str());
        if (!display)
            return false;
        XSync(display, False);
        XCloseDisplay(display);
        return true;
    });
}

TEST(PromptManagerHold, TheManagerIsHeldStillWhereItKeepsNoOtherClientWaiting)
{
    XvfbServer server;
    ASSERT_TRUE(server.start()) << server.error();
    const struct {
        const char* what;
        bool grabs;
    } cases[] = {
        {"a manager in the middle of a server grab", true},
        {"a manager that holds no grab", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The holder connects before the manager grabs: a client that
        // connects waits while another holds the server grabbed.
        ManagerHold hold(server.displayName());
        FakeManager manager(server.displayName(), c.grabs);
        ASSERT_TRUE(manager.ready());
        ASSERT_TRUE(hold.hold(manager.pid())) << hold.error();
        EXPECT_TRUE(isStopped(manager.pid())) << "the manager is not held still";
        EXPECT_TRUE(serverAnswers(server.displayName())) << "the server keeps its other clients waiting";
        hold.release();
        EXPECT_TRUE(waitUntil([&] { return !isStopped(manager.pid()); }, 10000)) << "the manager runs again";
    }
}

}  // namespace
}  // namespace velkari::test

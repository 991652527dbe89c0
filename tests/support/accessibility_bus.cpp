#include "accessibility_bus.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

extern char** environ;

namespace velkari::test {
namespace {

const char* const kDaemon = "/usr/bin/dbus-daemon";
const char* const kLauncher = "/usr/libexec/at-spi-bus-launcher";
const char* const kSend = "/usr/bin/dbus-send";

pid_t spawn(const std::vector<std::string>& arguments, int outFd)
{
    std::vector<char*> argv;
    for (const std::string& a : arguments)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const int devNull = open("/dev/null", O_RDWR | O_CLOEXEC);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outFd >= 0 ? outFd : devNull, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, devNull, STDERR_FILENO);
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    close(devNull);
    return pid;
}

void end(pid_t& pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) {
            pid = -1;
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    pid = -1;
}

}  // namespace

bool AccessibilityBus::isInstalled()
{
    return access(kDaemon, X_OK) == 0 && access(kLauncher, X_OK) == 0 && access(kSend, X_OK) == 0;
}

bool AccessibilityBus::start(const std::string& displayName)
{
    if (!isInstalled()) {
        m_error = "dbus-daemon, dbus-send or at-spi-bus-launcher is missing: run scripts/install-deps.sh";
        return false;
    }
    // The session daemon prints its address on a pipe once it listens.
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) {
        m_error = "no pipe";
        return false;
    }
    m_daemon = spawn({kDaemon, "--session", "--nofork", "--nopidfile", "--print-address=1"}, fds[1]);
    close(fds[1]);
    if (m_daemon <= 0) {
        close(fds[0]);
        m_error = "dbus-daemon could not be started";
        return false;
    }
    std::string line;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (line.find('\n') == std::string::npos && std::chrono::steady_clock::now() < deadline) {
        pollfd p{fds[0], POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0)
            continue;
        char buffer[256];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0)
            break;
        line.append(buffer, static_cast<size_t>(n));
    }
    close(fds[0]);
    if (line.find('\n') == std::string::npos) {
        m_error = "dbus-daemon printed no address";
        stop();
        return false;
    }
    m_address = line.substr(0, line.find('\n'));
    if (const char* old = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        m_hadAddress = true;
        m_oldAddress = old;
    }
    setenv("DBUS_SESSION_BUS_ADDRESS", m_address.c_str(), 1);
    m_bSet = true;
    // The accessibility bus, announced on the session bus and on the
    // display's root window.
    const char* oldDisplay = std::getenv("DISPLAY");
    const std::string keptDisplay = oldDisplay ? oldDisplay : "";
    setenv("DISPLAY", displayName.c_str(), 1);
    m_launcher = spawn({kLauncher, "--launch-immediately"}, -1);
    if (oldDisplay)
        setenv("DISPLAY", keptDisplay.c_str(), 1);
    else
        unsetenv("DISPLAY");
    if (m_launcher <= 0) {
        m_error = "at-spi-bus-launcher could not be started";
        stop();
        return false;
    }
    // Up once it gives the accessibility bus's address.
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t asked = spawn({kSend, "--session", "--dest=org.a11y.Bus", "--print-reply", "/org/a11y/bus",
                                   "org.a11y.Bus.GetAddress"},
                                  -1);
        int status = 0;
        if (asked > 0 && waitpid(asked, &status, 0) == asked && WIFEXITED(status) && WEXITSTATUS(status) == 0)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    m_error = "the accessibility bus did not answer within 30 s";
    stop();
    return false;
}

void AccessibilityBus::stop()
{
    end(m_launcher);
    end(m_daemon);
    if (m_bSet) {
        if (m_hadAddress)
            setenv("DBUS_SESSION_BUS_ADDRESS", m_oldAddress.c_str(), 1);
        else
            unsetenv("DBUS_SESSION_BUS_ADDRESS");
        m_bSet = false;
    }
}

}  // namespace velkari::test

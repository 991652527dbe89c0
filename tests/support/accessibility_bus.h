// A private desktop accessibility bus for the tests that reach programs
// through it: a D-Bus session daemon of the test's own (with a configuration
// of its own: it listens in a private folder and starts no service by itself)
// and the AT-SPI bus launcher on it, tied to the test's own X display (the
// launcher publishes the accessibility bus on that display's root window).
//
// While it runs, the test's process names the session in its environment
// (DISPLAY and DBUS_SESSION_BUS_ADDRESS, and no other accessibility bus or
// Wayland display); stop() gives the previous values back. The programs the
// process starts afterwards inherit that; startProgram() gives a program the
// session's environment explicitly. The user's display and session bus are
// never touched, and every program it starts ends when the test program ends.
#pragma once

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace velkari::test {

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    // Ends what it started, the launcher before the bus.
    ~AccessibilityBus() { stop(); }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Whether the programs it needs are installed.
    static bool isInstalled();
    // Starts the session daemon and the accessibility bus for the display
    // and waits (bounded) until the launcher serves on the bus; false with
    // error(). The variables ("NAME=value", e.g. private HOME or XDG
    // folders) go to the daemon, the launcher and every program of
    // startProgram(), on top of the session's.
    bool start(const std::string& displayName, const std::vector<std::string>& variables = {});
    void stop();

    const std::string& sessionAddress() const { return m_address; }
    // The session bus's daemon, the accessibility bus's (which the launcher
    // started) and the registry on it (which that bus started when it was
    // first asked for), for tests that stop one; -1 when there is none.
    pid_t sessionDaemon() const { return m_daemon; }
    pid_t accessibilityDaemon() const;
    pid_t registry() const;
    const std::string& error() const { return m_error; }

    // The environment of the session's programs: this process's without
    // what names another session, then the display, the bus, a runtime
    // folder of the bus's own and start()'s variables, then the given ones
    // (the later of two of the same name wins).
    std::vector<std::string> environment(const std::vector<std::string>& variables = {}) const;

    // Starts a program of the session (argument vector, no shell), its
    // output appended to the log (or dropped without one), with the
    // session's environment and the given variables on top; it ends when
    // the test program ends. Its process id, or -1.
    pid_t startProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
                       const std::filesystem::path& log) const;

private:
    // The accessibility bus's address, as the launcher answers it on the
    // session bus; empty when it does not.
    std::string accessibilityAddress() const;
    // Whether the launcher answers on the bus with the accessibility bus's
    // address.
    bool launcherServes() const;
    // Fails start(): ends what was started, with the reason.
    bool fail(const std::string& reason);

    std::filesystem::path m_folder;
    std::string m_displayName;
    std::vector<std::string> m_variables;
    pid_t m_daemon = -1;
    pid_t m_launcher = -1;
    std::string m_address;
    std::string m_error;
    // The variables this process had before, to give back.
    std::vector<std::pair<std::string, std::string>> m_saved;
    std::vector<std::string> m_unset;
};

}  // namespace velkari::test

// A desktop session of the tests' own for the accessibility interface: a
// private X server, a private D-Bus session bus (a configuration of its own:
// it starts no service by itself) and the accessibility bus's launcher on it.
// The user's display and session bus are never touched: the test program
// names this session in its own environment while the object lives (and
// gives the previous values back), and its children get it explicitly.
//
// libatspi connects once per process, to the session it finds at its first
// use: one of these serves a whole test program.
#pragma once

#include "xvfb_server.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace velkari::test {

class AtspiTestSession {
public:
    AtspiTestSession() = default;
    // Ends what it started, the launcher before the bus.
    ~AtspiTestSession();
    AtspiTestSession(const AtspiTestSession&) = delete;
    AtspiTestSession& operator=(const AtspiTestSession&) = delete;

    // Starts the display, the session bus and the launcher, waits (bounded)
    // until the launcher serves on the bus, and names them in this
    // process's environment; false with error() when something failed.
    bool start();
    void stop();

    const std::string& displayName() const { return m_xvfb.displayName(); }
    const std::string& busAddress() const { return m_address; }
    const std::string& error() const { return m_error; }

    // Starts a program of the session (argument vector, no shell), its
    // output appended to the log, with the session's environment and the
    // given variables on top ("NAME=value"); it ends when the test program
    // ends. Its process id, or -1.
    pid_t startProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
                       const std::filesystem::path& log) const;

private:
    // Whether a name is owned on the session bus.
    bool busNameOwned(const char* name);
    // The environment of the session's programs.
    std::vector<std::string> environment(const std::vector<std::string>& variables) const;

    XvfbServer m_xvfb;
    std::filesystem::path m_folder;
    std::string m_address;
    pid_t m_bus = -1;
    pid_t m_launcher = -1;
    std::string m_error;
    // The variables this process had before, to give back.
    std::vector<std::pair<std::string, std::string>> m_saved;
    std::vector<std::string> m_unset;
};

}  // namespace velkari::test

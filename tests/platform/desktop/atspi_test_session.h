// A desktop session of the tests' own for the accessibility interface: a
// private X server, private HOME and XDG folders, and a private session bus
// with the accessibility bus's launcher on it (accessibility_bus.h). The
// user's display and session bus are never touched: the test program names
// this session in its own environment while the object lives (and gives the
// previous values back), and its children get it explicitly.
//
// One of these may serve a whole test program: starting one costs seconds.
#pragma once

#include "accessibility_bus.h"
#include "xvfb_server.h"

#include <filesystem>
#include <string>
#include <sys/types.h>
#include <vector>

namespace velkari::test {

class AtspiTestSession {
public:
    AtspiTestSession() = default;
    // Ends what it started: the bus, then the display.
    ~AtspiTestSession();
    AtspiTestSession(const AtspiTestSession&) = delete;
    AtspiTestSession& operator=(const AtspiTestSession&) = delete;

    // Starts the display and the bus, waits (bounded) until the launcher
    // serves on the bus, and names them in this process's environment;
    // false with error() when something failed.
    bool start();
    void stop();

    const std::string& displayName() const { return m_xvfb.displayName(); }
    const std::string& busAddress() const { return m_bus.sessionAddress(); }
    const AccessibilityBus& bus() const { return m_bus; }
    const std::string& error() const { return m_error; }

    // Starts a program of the session (argument vector, no shell), its
    // output appended to the log, with the session's environment (its
    // private folders included) and the given variables on top
    // ("NAME=value"); it ends when the test program ends. Its process id,
    // or -1.
    pid_t startProgram(const std::vector<std::string>& arguments, const std::vector<std::string>& variables,
                       const std::filesystem::path& log) const
    {
        return m_bus.startProgram(arguments, variables, log);
    }

private:
    XvfbServer m_xvfb;
    AccessibilityBus m_bus;
    std::filesystem::path m_folder;
    std::string m_error;
};

}  // namespace velkari::test

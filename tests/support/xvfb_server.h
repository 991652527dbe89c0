// A private X server (Xvfb) for the tests that look for windows, move them or
// synthesise keys: those never touch the user's display. The server picks a
// free display number itself (-displayfd).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>

namespace velkari::test {

class XvfbServer {
public:
    XvfbServer() = default;
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    // Starts the server and waits until it takes connections; false with
    // error() when it could not.
    bool start();
    void stop();

    // ":<number>", for XOpenDisplay and for DISPLAY.
    const std::string& displayName() const { return m_displayName; }
    const std::string& error() const { return m_error; }

private:
    pid_t m_pid = -1;
    std::string m_displayName;
    std::string m_error;
};

}  // namespace velkari::test

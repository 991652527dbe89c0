// A private desktop accessibility bus for the tests that reach programs
// through it: a D-Bus session daemon of the test's own and the AT-SPI bus
// launcher on it, tied to the test's own X display. The test's process (and
// every program it starts afterwards) uses it through
// DBUS_SESSION_BUS_ADDRESS, which start() sets and stop() puts back; the
// user's session bus is never touched.
#pragma once

#include <string>
#include <sys/types.h>

namespace velkari::test {

class AccessibilityBus {
public:
    AccessibilityBus() = default;
    ~AccessibilityBus() { stop(); }
    AccessibilityBus(const AccessibilityBus&) = delete;
    AccessibilityBus& operator=(const AccessibilityBus&) = delete;

    // Whether the programs it needs are installed.
    static bool isInstalled();
    // Starts the session daemon and the accessibility bus for the display
    // and waits (bounded) until the bus answers; false with error().
    bool start(const std::string& displayName);
    void stop();

    const std::string& sessionAddress() const { return m_address; }
    const std::string& error() const { return m_error; }

private:
    pid_t m_daemon = -1;
    pid_t m_launcher = -1;
    std::string m_address;
    std::string m_error;
    bool m_hadAddress = false;
    std::string m_oldAddress;
    bool m_bSet = false;
};

}  // namespace velkari::test

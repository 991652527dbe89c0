// A private JACK server with the dummy driver, so that stream tests have a
// real audio device and a real callback clock without a sound card.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <sys/types.h>

namespace velkari::test {

class JackServer {
public:
    JackServer() = default;
    ~JackServer();
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    // Starts "jackd -n <unique> -d dummy -r 48000 -p 64", points this process's
    // JACK clients at it and waits until PortAudio lists its device. On failure
    // returns false and fills error().
    bool start();
    void stop();

    bool running() const { return m_pid > 0; }
    // False when the server was started and has exited since.
    bool alive();
    const std::string& name() const { return m_name; }
    const std::string& error() const { return m_error; }
    // The PortAudio name of the server's device ("system").
    const std::string& deviceName() const { return m_deviceName; }

private:
    bool startOnce();
    bool claimName();
    void releaseName();

    pid_t m_pid = -1;
    int m_nameLock = -1;
    bool m_bExitedWhileStarting = false;
    std::string m_name;
    std::string m_error;
    std::string m_deviceName;
};

// Fixture for tests that open real streams: the server runs for each test.
class JackAudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    JackServer m_jack;
};

}  // namespace velkari::test

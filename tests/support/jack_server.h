// A private JACK server with the dummy driver, so that stream tests have a
// real audio device and a real callback clock without a sound card.
#pragma once

#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <sys/types.h>
#include <vector>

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

    // Ends the server as a crash does, without a word to its clients. The
    // test is not failed for it.
    void crash();

    bool running() const { return m_pid > 0; }
    // False when the server was started and has exited since.
    bool alive();
    // Whether crash() ended it.
    bool crashed() const { return m_bCrashed; }
    const std::string& name() const { return m_name; }
    const std::string& error() const { return m_error; }
    // The server's own output but its late cycles, at most the last
    // maxBytes of it.
    std::string logTail(size_t maxBytes) const;
    // The PortAudio name of the server's device ("system").
    const std::string& deviceName() const { return m_deviceName; }

    // Keeps a client object of this server until the server has stopped, and
    // deletes it then. For RtMidi's JACK output: it frees its message buffer
    // before it closes its JACK client, so deleting it while the server runs
    // lets the client's process thread read freed memory. Clients of a
    // server that ended unasked are never deleted: the JACK library crashes
    // closing them.
    template <class T>
    T& keepUntilStopped(std::unique_ptr<T> client)
    {
        T& kept = *client;
        m_keptUntilStopped.push_back(std::shared_ptr<void>(std::move(client)));
        return kept;
    }

private:
    std::string logPath() const;
    bool startOnce();
    bool claimName();
    void releaseName();
    // Removes what the ended server and its clients left in /dev/shm.
    void removeLeftovers();

    pid_t m_pid = -1;
    int m_nameLock = -1;
    bool m_bExitedWhileStarting = false;
    bool m_bEndedUnasked = false;
    bool m_bCrashed = false;
    std::string m_name;
    std::string m_error;
    std::string m_deviceName;
    std::vector<std::shared_ptr<void>> m_keptUntilStopped;
    // The segments of a server ended without its own clean-up, each with
    // the file (inode) the server had mapped.
    std::vector<std::pair<std::filesystem::path, unsigned long>> m_ownSegments;
};

// Fixture for tests that open real streams: the server runs for each test.
class JackAudioTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    JackServer m_jack;
};

}  // namespace velkari::test

// The clients whose JACK server went away, told by the name the server gave
// them: a private server is killed under a client, and another starts.
#include "platform/jack/jack_client_loss.h"

#include "jack_server.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <jack/jack.h>

#include <atomic>
#include <string>

namespace velkari::test {
namespace {

std::atomic<int> g_shutdowns{0};

void countShutdown(void*) { ++g_shutdowns; }

// A client of the running server, activated, whose shutdown is counted;
// nullptr where the server did not take it.
jack_client_t* openClient(const std::string& name)
{
    jack_status_t status{};
    jack_client_t* client =
        jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (!client)
        return nullptr;
    jack_on_shutdown(client, countShutdown, nullptr);
    if (jack_activate(client) != 0) {
        jack_client_close(client);
        return nullptr;
    }
    return client;
}

// The name stands for its newest client: one that lost its server, until a
// client of the name comes on a server started since (the program began
// anew there). JACK's shutdown of the lost one is passed on, and repeated
// on asking; the calls on it that would reach freed objects are answered.
TEST(JackClientLossTest, ANameStandsForItsNewestClientAndALostOneIsToldOnce)
{
    const std::string name = "velkari-loss-" + std::to_string(getpid());
    JackServer first;
    ASSERT_TRUE(first.start()) << first.error();
    jack_client_t* lost = openClient(name);
    ASSERT_NE(lost, nullptr);
    EXPECT_FALSE(jackClientShutDown(name)) << "its server runs";
    EXPECT_FALSE(repeatJackClientShutdown(name));

    first.crash();
    ASSERT_TRUE(waitUntil([&] { return jackClientShutDown(name); }, 30000)) << "JACK told the client";
    EXPECT_EQ(g_shutdowns.load(), 1) << "the client's own callback, once";
    EXPECT_TRUE(repeatJackClientShutdown(name));
    EXPECT_EQ(g_shutdowns.load(), 2);
    EXPECT_FALSE(jackClientShutDown(name + "-other"));

    // The JACK library freed the lost client's object: the clients opened
    // since (PortAudio's, as the server starts, and this one) may come at
    // its address, and are served as clients of their own (were their
    // calls taken for the lost client's, PortAudio's process callback would
    // run on after its end).
    JackServer second;
    ASSERT_TRUE(second.start()) << second.error();
    jack_client_t* fresh = openClient(name);
    ASSERT_NE(fresh, nullptr) << "the new server gives the name";
    EXPECT_FALSE(jackClientShutDown(name)) << "the name stands for the client of the new server";
    EXPECT_FALSE(repeatJackClientShutdown(name));
    EXPECT_EQ(g_shutdowns.load(), 2);

    if (fresh != lost) {
        EXPECT_EQ(jack_deactivate(lost), 0);
        EXPECT_EQ(jack_client_close(lost), 0);
    }
    EXPECT_EQ(jack_deactivate(fresh), 0);
    EXPECT_EQ(jack_client_close(fresh), 0);
    EXPECT_FALSE(jackClientShutDown(name)) << "closed clients are forgotten";
    second.stop();
}

}  // namespace
}  // namespace velkari::test

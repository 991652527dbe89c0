// PortAudio's start and end: its JACK client takes the program's sound
// client name; a start whose JACK connection is refused is made again while
// the server answers; PortAudio without JACK is started again for its one
// holder; and its end after the JACK server has gone leaves the program
// running.
#include "audio/engine/port_audio_init.h"

#include "jack_server.h"
#include "platform/sound_client.h"
#include "refused_jack_start.h"
#include "scoped_variable.h"

#include <jack/jack.h>
#include <portaudio.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace velkari::test {
namespace {

class PortAudioInitTest : public JackAudioTest {};

// Whether a client of that name is on the test's server.
bool clientListed(const std::string& name)
{
    jack_client_t* probe = jack_client_open(uniqueClientName("VelkariNameProbe").c_str(), JackNoStartServer, nullptr);
    if (!probe)
        return false;
    char* uuid = jack_get_uuid_for_client_name(probe, name.c_str());
    const bool bListed = uuid != nullptr;
    jack_free(uuid);
    jack_client_close(probe);
    return bListed;
}

TEST_F(PortAudioInitTest, TheJackClientIsNamedAfterTheProgram)
{
    const std::string name = uniqueClientName("VelkariNamed");
    ScopedVariable named(kSoundClientNameVariable, name.c_str());
    ASSERT_EQ(initializePortAudio(), paNoError);
    EXPECT_TRUE(clientListed(name));
    EXPECT_FALSE(clientListed("PortAudio"));
    EXPECT_EQ(terminatePortAudio(), paNoError);
    EXPECT_FALSE(clientListed(name));
}

TEST_F(PortAudioInitTest, AStartWhoseJackConnectionIsRefusedIsMadeAgainAFewTimesAtMost)
{
    const struct {
        int refusals;
        int starts;
        bool jack;
    } cases[] = {
        {0, 1, true},
        {1, 2, true},
        {kPortAudioStartAttempts - 1, kPortAudioStartAttempts, true},
        {kPortAudioStartAttempts + 2, kPortAudioStartAttempts, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refusals);
        RefusedJackStarts refused(c.refusals);
        ASSERT_EQ(initializePortAudio(), paNoError);
        EXPECT_EQ(refused.starts(), c.starts);
        EXPECT_EQ(portAudioHasJack(), c.jack);
        EXPECT_EQ(clientListed(soundClientName()), c.jack);
        // A start within the running PortAudio changes nothing.
        ASSERT_EQ(initializePortAudio(), paNoError);
        EXPECT_EQ(refused.starts(), c.starts + 1);
        EXPECT_EQ(terminatePortAudio(), paNoError);
        EXPECT_EQ(terminatePortAudio(), paNoError);
        EXPECT_FALSE(clientListed(soundClientName()));
    }
}

TEST_F(PortAudioInitTest, PortAudioWithoutJackStartsAgainForItsOneHolderOnceTheServerAnswers)
{
    RefusedJackStarts refused(kPortAudioStartAttempts);
    ASSERT_EQ(initializePortAudio(), paNoError);
    ASSERT_FALSE(portAudioHasJack());

    // A second holder keeps PortAudio as it is.
    ASSERT_EQ(initializePortAudio(), paNoError);
    EXPECT_EQ(restartPortAudioForJack(), PortAudioRestart::NotNeeded);
    EXPECT_FALSE(portAudioHasJack());
    EXPECT_EQ(terminatePortAudio(), paNoError);

    EXPECT_EQ(restartPortAudioForJack(), PortAudioRestart::Restarted);
    EXPECT_TRUE(portAudioHasJack());
    EXPECT_TRUE(clientListed(soundClientName()));
    EXPECT_EQ(restartPortAudioForJack(), PortAudioRestart::NotNeeded) << "it has JACK now";
    EXPECT_EQ(terminatePortAudio(), paNoError);
    EXPECT_FALSE(clientListed(soundClientName()));
}

TEST(PortAudioWithoutJackServerTest, WithNoServerAnsweringPortAudioStartsOnceAndIsNotStartedAgain)
{
    ScopedVariable noServer("JACK_DEFAULT_SERVER", "velkari-test-no-server");
    ScopedVariable noStart("JACK_NO_START_SERVER", "1");
    RefusedJackStarts counted(0);
    ASSERT_EQ(initializePortAudio(), paNoError);
    EXPECT_EQ(counted.starts(), 1);
    EXPECT_FALSE(portAudioHasJack());
    EXPECT_EQ(restartPortAudioForJack(), PortAudioRestart::NotNeeded);
    EXPECT_EQ(counted.starts(), 1);
    EXPECT_EQ(terminatePortAudio(), paNoError);
}

// PortAudio's own close of a JACK client whose server has gone fails an
// assertion: the program would abort where it ends PortAudio (on exit, or
// when the audio set-up lists the devices again).
TEST(PortAudioEndTest, EndingPortAudioAfterItsJackServerStoppedLeavesTheProgramRunning)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JackServer server;
            if (!server.start()) {
                std::fprintf(stderr, "no JACK server: %s\n", server.error().c_str());
                std::_Exit(2);
            }
            if (initializePortAudio() != paNoError || !portAudioHasJack())
                std::_Exit(3);
            server.stop();
            const PaError ended = terminatePortAudio();
            // PortAudio is still there for the next start, which takes it as it is.
            const bool bStartedAgain = initializePortAudio() == paNoError && terminatePortAudio() == paNoError;
            std::_Exit(ended == paNoError && bStartedAgain ? 0 : 4);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace velkari::test

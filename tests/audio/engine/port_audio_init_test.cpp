// PortAudio's JACK client takes the program's sound client name.
#include "audio/engine/port_audio_init.h"

#include "jack_server.h"
#include "platform/sound_client.h"

#include <jack/jack.h>
#include <portaudio.h>

#include <gtest/gtest.h>

#include <cstdlib>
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
    const std::string saved = soundClientName();
    const std::string name = uniqueClientName("VelkariNamed");
    setenv(kSoundClientNameVariable, name.c_str(), 1);
    ASSERT_EQ(initializePortAudio(), paNoError);
    EXPECT_TRUE(clientListed(name));
    EXPECT_FALSE(clientListed("PortAudio"));
    Pa_Terminate();
    EXPECT_FALSE(clientListed(name));
    setenv(kSoundClientNameVariable, saved.c_str(), 1);
}

}  // namespace
}  // namespace velkari::test

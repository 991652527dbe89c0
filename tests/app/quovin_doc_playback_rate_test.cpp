// The program on the private JACK server, which runs at 48 kHz only: Play of
// a 44.1 kHz file from the menu converts the file to the server's rate, says
// so in the status window with both rates, shows the rate it is played at
// (from the moment the file is chosen), and the tone comes out at its own
// pitch.
//
// The same holds when the server refuses the first JACK connections of the
// program's PortAudio (a busy machine, a server still coming up): the
// start-up starts PortAudio again and finds the server; where the server
// refused every attempt of the start-up, Play starts PortAudio again.
#include "jack_program_fixture.h"

#include "../audio/engine/refused_jack_start.h"
#include "app/status_window_dlg.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <memory>
#include <string>

namespace velkari::test {
namespace {

constexpr UINT kPlayCommand = 132;
constexpr UINT kStopCommand = 134;

class PlaybackRateTest : public JackProgramTest<> {
protected:
    // Chooses a 44.1 kHz tone and plays it from the menu: it plays at 48 kHz
    // at its own pitch, said in the status window, and Play prompts nothing.
    // bRateKnownAtChoice: the server's device is known when the file is
    // chosen, so the rate shown is the played one from then on.
    void playA44kFile(bool bRateKnownAtChoice)
    {
        const std::string file = testRoot() + "/tone44.wav";
        ASSERT_TRUE(writeWav(file, 2, 44100, makeSine(2 * 44100, 2, 44100, 1000.0)));
        ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
        if (bRateKnownAtChoice) {
            EXPECT_EQ(doc->m_nSampleRate, 48000) << "chosen: already the rate it will be played at";
            EXPECT_EQ(frame->getSampleRateText().str(), "fs: 48.000 kHz") << "chosen";
        }
        OutputCollector out(48000 * 2);
        out.attach(doc->m_Engine);
        // However the test ends, the engine lets go of the collector before it
        // goes, and the transport stops (the program's close would otherwise
        // feed a collector that is gone).
        struct Detach {
            CQuovinDoc* doc;
            CMainFrame* frame;
            ~Detach()
            {
                frame->SendMessage(WM_COMMAND, MAKEWPARAM(kStopCommand, 0), 0);
                doc->m_Engine.setOutputTap(nullptr, nullptr);
            }
        } detach{doc, frame};

        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
        // A prompt ends the wait: the file will not play, and the prompt says why.
        ASSERT_TRUE(pumpUntil([&] { return out.size() >= 48000 * 2 || !prompts->prompts().empty(); }))
            << "the file plays";
        for (const MessageBoxRequest& r : prompts->prompts())
            ADD_FAILURE() << "prompt: " << r.text.str();
        ASSERT_EQ(out.size(), 48000u * 2) << "the file plays";
        EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
        EXPECT_EQ(doc->m_nSampleRate, 48000) << "played at the device's rate";
        EXPECT_EQ(frame->getSampleRateText().str(), "fs: 48.000 kHz") << "the status bar shows the played rate";
        const std::string log = statusLog();
        EXPECT_NE(log.find("Converting the audio file from 44100 Hz to the audio device's 48000 Hz.\n"),
                  std::string::npos)
            << log;
        EXPECT_NE(log.find("Entering Processing Loop: wave file\n"), std::string::npos) << log;

        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kStopCommand, 0), 0);
        EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModeStopped);
        EXPECT_NEAR(measureFrequency(out.samples(), 2, 0, 48000), 1000.0, 1.0);
    }

    std::string statusLog() { return view->getStatusWindow().getLogText().str(); }
};

TEST_F(PlaybackRateTest, PlayOfA44kFileOnThe48kServerConvertsItAndSaysSoInTheStatusWindow)
{
    playA44kFile(true);
}

struct Refusal {
    const char* name;
    int refusals;       // PortAudio starts whose JACK connection is refused
    bool bRestartAtPlay;  // every start-up attempt was refused: Play starts PortAudio again
};

class RefusedJackConnectionTest : public PlaybackRateTest, public ::testing::WithParamInterface<Refusal> {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        m_refused = std::make_unique<RefusedJackStarts>(GetParam().refusals);
        openProgram();
    }
    void TearDown() override
    {
        PlaybackRateTest::TearDown();
        m_refused.reset();
    }

    std::unique_ptr<RefusedJackStarts> m_refused;
};

TEST_P(RefusedJackConnectionTest, PlayStillPlaysTheFileOnTheServersDevice)
{
    const Refusal& c = GetParam();
    const char* const kRestarted = "PortAudio was started again for the JACK server";
    EXPECT_EQ(m_refused->refusalsPending(), 0) << "the start-up met every refusal";
    if (c.bRestartAtPlay) {
        // The start-up said which devices it missed; the user plays anyway.
        for (const MessageBoxRequest& r : prompts->prompts())
            EXPECT_NE(r.text.Find("device found!"), -1) << r.text.str();
        prompts->clear();
    } else {
        EXPECT_TRUE(prompts->prompts().empty()) << prompts->prompts()[0].text.str();
    }
    playA44kFile(!c.bRestartAtPlay);
    EXPECT_EQ(statusLog().find(kRestarted) != std::string::npos, c.bRestartAtPlay) << statusLog();
}

INSTANTIATE_TEST_SUITE_P(StartUpRefusals, RefusedJackConnectionTest,
                         ::testing::Values(Refusal{"RefusedOnce", 1, false},
                                           Refusal{"RefusedAtEveryStartUpAttempt", kPortAudioStartAttempts, true}),
                         [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkari::test

// The sound server goes away under the program's stream: the private JACK
// server is killed while a file plays (or waits paused), the oscillator runs
// or the sound card is sampled, and another server starts beside it. The
// program stays up, halts its streams, the transport stands stopped, and a
// message tells the user what happened and what to do; the same command
// then plays again, on the new server.
#include "jack_program_fixture.h"
#include "main_frame_fixture.h"

#include "command_state.h"
#include "platform/jack/jack_probe.h"

#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr UINT kPlay = 132, kPause = 133, kStop = 134, kSoundCardInput = 151, kOscillatorsMenu = 32807;

// What the user reads, whatever ran.
constexpr const char* kServerLostText =
    "The sound server went away (the JACK server stopped, was restarted or dropped Velkari), so the audio "
    "stopped. Press Play to start the audio again once the sound server runs.";

struct Source {
    const char* name;
    UINT command;  // what the user chose
    int tap;       // the engine's output path it runs on
    int mode;      // the transport mode it runs in
    bool paused;   // paused before the server goes
};

class SoundServerLossTest : public JackProgramTest<CFrameTestDesignerView, CFrameTestDoc>,
                            public ::testing::WithParamInterface<Source> {
protected:
    SoundServerLossTest() : ProgramTest(RUNTIME_CLASS(CFrameTestDesignerView), RUNTIME_CLASS(CFrameTestDoc)) {}

    // Outlives the program: the fixture ends the program before its members.
    JackServer m_other;

    void command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // What the user was told, one message a line.
    std::string told() const
    {
        std::string text;
        for (const std::string& t : promptTexts())
            text += t + "\n";
        return text;
    }
    std::vector<std::string> promptTexts() const { return test::promptTexts(*prompts); }
    // Starts the source and waits until its audio runs.
    void startAndHear(const Source& source, const char* when)
    {
        OutputCollector out(kRate, source.tap);
        out.attach(doc->m_Engine);
        command(source.command);
        EXPECT_TRUE(pumpUntil([&] { return out.size() >= kRate / 2; }, 20000))
            << "the audio runs " << when << "; the user was told: " << told();
        doc->m_Engine.setOutputTap(nullptr, nullptr);
        EXPECT_EQ(doc->m_nTransportMode.load(), source.mode) << when;
    }
    // Nothing runs, the transport says so, and the window answers its commands.
    void expectStoppedAndAnswering(const char* when)
    {
        EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped) << when;
        EXPECT_EQ(doc->m_Engine.m_pStream, nullptr) << when;
        EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr) << when;
        EXPECT_EQ(doc->m_Engine.m_pStreamOSC, nullptr) << when;
        frame->OnIdleUpdateCmdUI();
        EXPECT_TRUE(commandState(frame, kPlay).enabled) << when;
        EXPECT_FALSE(commandState(frame, kSoundCardInput).checked) << when;
        EXPECT_EQ(AfxGetMainWnd(), frame) << when;
    }
};

TEST_P(SoundServerLossTest, TheUserIsToldTheTransportStopsAndPlayPlaysOnTheNewServer)
{
    const Source& source = GetParam();
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 20 * kRate));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    startAndHear(source, "on the first server");
    ASSERT_FALSE(HasFailure());
    if (source.paused) {
        command(kPause);
        ASSERT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePaused);
    }
    ASSERT_TRUE(promptTexts().empty());

    m_jack.crash();
    ASSERT_TRUE(m_other.start()) << m_other.error();
    ASSERT_TRUE(pumpUntil([] { return jackServerAnswers(); }, 30000)) << "the new server answers";

    ASSERT_TRUE(pumpUntil([&] { return !promptTexts().empty(); }, 20000)) << "the user is told";
    pumpEvents();
    EXPECT_EQ(promptTexts(), std::vector<std::string>{kServerLostText}) << "one message";
    expectStoppedAndAnswering("after the loss");
    command(kStop);
    expectStoppedAndAnswering("after Stop");

    prompts->clear();
    startAndHear(source, "on the new server");
    pumpEvents();
    EXPECT_TRUE(promptTexts().empty()) << told();
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SoundServerLossTest,
    ::testing::Values(Source{"PlayingFile", kPlay, CAudioEngine::kTapWave, CQuovinDoc::kModePlaying, false},
                      Source{"PausedFile", kPlay, CAudioEngine::kTapWave, CQuovinDoc::kModePlaying, true},
                      Source{"Oscillator", kOscillatorsMenu, CAudioEngine::kTapOscillator, CQuovinDoc::kModeOscillator,
                             false},
                      Source{"SoundCardInput", kSoundCardInput, CAudioEngine::kTapSoundCard,
                             CQuovinDoc::kModeSoundCardInput, false}),
    [](const ::testing::TestParamInfo<Source>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkari::test

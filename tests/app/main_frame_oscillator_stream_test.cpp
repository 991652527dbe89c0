// The oscillator's way back to the file on the private JACK server: a file
// plays, the user opens the oscillator (from the Audio/MIDI menu, the View
// menu or its tool-bar button, all one command) and the transport commands
// grey while it runs; closing its panel (the close box or Escape) returns
// the transport to the file, stopped, the commands come back and Play plays
// the file again.
#include "jack_program_fixture.h"
#include "main_frame_fixture.h"

#include "analyzer/window/osc_dialog.h"
#include "command_state.h"

#include <QTest>
#include <QWidget>

#include <string>

namespace velkari::test {
namespace {

constexpr UINT kPlay = 132, kPause = 133, kStop = 134, kLoop = 174;
constexpr UINT kSetupAudioDevices = 152, kSoundCardInput = 151, kWaveFileInput = 153;
constexpr UINT kOscillatorsMenu = 32807, kOscillatorView = 32808;

struct WayOut {
    const char* name;
    UINT command;  // how the oscillator was opened
    bool escape;   // the panel closed with Escape, else with its close box
};

class OscillatorWayOutTest : public JackProgramTest<CFrameTestDesignerView, CFrameTestDoc>,
                             public ::testing::WithParamInterface<WayOut> {
protected:
    OscillatorWayOutTest() : ProgramTest(RUNTIME_CLASS(CFrameTestDesignerView), RUNTIME_CLASS(CFrameTestDoc)) {}

    void command(UINT id) { frame->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0); }
    // The file's transport and the ways to another source, as the menus show them.
    void expectTransportCommands(bool enabled, const char* when)
    {
        frame->OnIdleUpdateCmdUI();
        for (UINT id : {kPlay, kPause, kStop, kLoop, kSoundCardInput, kWaveFileInput, kSetupAudioDevices})
            EXPECT_EQ(commandState(frame, id).enabled, enabled) << "command " << id << ", " << when;
    }
    // Play from the menu; true once a second of the 440 Hz file came out of the engine.
    void playAndHearTheFile(const char* when)
    {
        OutputCollector out(kRate * 2);
        out.attach(doc->m_Engine);
        command(kPlay);
        ASSERT_TRUE(pumpUntil([&] { return out.size() >= kRate; }, 20000)) << "the file plays, " << when;
        EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePlaying) << when;
        EXPECT_NEAR(measureFrequency(out.samples(), 2, 0, kRate), 440.0, 1.0) << "the tone of the file, " << when;
        doc->m_Engine.setOutputTap(nullptr, nullptr);
    }
};

TEST_P(OscillatorWayOutTest, ClosingTheOscillatorReturnsToTheFileAndPlayPlaysItAgain)
{
    const WayOut& way = GetParam();
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 4 * kRate));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    playAndHearTheFile("before the oscillator");
    if (HasFatalFailure())
        return;

    command(way.command);
    pumpEvents();
    COscDialog& panel = view->getOscDialog();
    ASSERT_TRUE(panel.IsWindowVisible()) << "the oscillator's panel is up";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeOscillator);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr) << "the file stopped";
    expectTransportCommands(false, "while the oscillator runs");

    if (way.escape) {
        QTest::keyClick(panel.widget(), Qt::Key_Escape);
    } else {
        panel.widget()->close();
    }
    pumpEvents();
    EXPECT_FALSE(panel.IsWindowVisible()) << "the panel closed";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped) << "back to the file, stopped";
    EXPECT_EQ(doc->m_Engine.m_pStreamOSC, nullptr) << "the oscillator's stream is closed";
    expectTransportCommands(true, "after the panel closed");

    playAndHearTheFile("after the oscillator");
    command(kStop);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

INSTANTIATE_TEST_SUITE_P(Ways, OscillatorWayOutTest,
                         ::testing::Values(WayOut{"MenuThenCloseBox", kOscillatorsMenu, false},
                                           WayOut{"ViewMenuThenCloseBox", kOscillatorView, false},
                                           WayOut{"MenuThenEscape", kOscillatorsMenu, true}),
                         [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace velkari::test

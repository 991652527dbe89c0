// Closing the main window while an audio file plays on the private JACK
// server: the frame stops the engine's streams before the document begins
// to close, then the document and the window go without a prompt. The
// status bar's rate and the re-scan buttons with the server running.
#include "jack_program_fixture.h"
#include "main_frame_fixture.h"

#include "command_state.h"
#include "platform/ui/ui_prompts.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <string>

namespace velkari::test {
namespace {

class MainFrameStreamTest : public JackProgramTest<CFrameTestDesignerView, CFrameTestDoc>,
                            public ::testing::WithParamInterface<bool> {
protected:
    MainFrameStreamTest() : ProgramTest(RUNTIME_CLASS(CFrameTestDesignerView), RUNTIME_CLASS(CFrameTestDoc)) {}
    void SetUp() override
    {
        frameLog().clear();
        CFrameTestDoc::s_bLastStreamSeenAtClose = true;
        ProgramTest::SetUp();
        frameLog().clear();
    }
};

TEST_P(MainFrameStreamTest, ClosingWhilePlayingOrPausedStopsTheStreamsBeforeTheDocumentCloses)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 4 * kRate));

    // A module from the menu, as the user picks it, then the file and Play.
    CMenu* modules = frame->GetMenu()->GetSubMenu(1);
    ASSERT_TRUE(HiliteMenuItem(frame->m_hWnd, modules->m_hMenu, 2, MF_BYPOSITION | MF_HILITE));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(999, MF_HILITE), reinterpret_cast<LPARAM>(modules->m_hMenu));
    frame->SendMessage(WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(999, 0), 0);
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamWAVRunning.load(); }, 20000)) << "the file plays";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePlaying);
    const bool paused = GetParam();
    if (paused) {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(133, 0), 0);
        ASSERT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePaused);
    }

    frame->SendMessage(WM_CLOSE);
    pumpEvents();
    frame = nullptr;
    doc = nullptr;
    EXPECT_FALSE(CFrameTestDoc::s_bLastStreamSeenAtClose) << "no stream is open when the document begins to close";
    std::string all;
    for (const std::string& line : frameLog())
        all += line + "\n";
    ASSERT_EQ(frameLog().size(), 2u) << all;
    EXPECT_EQ(frameLog()[0], "document closes: mode 4, no module, window up");
    EXPECT_EQ(frameLog()[1], "document deleted, settings written");
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

INSTANTIATE_TEST_SUITE_P(PlayingOrPaused, MainFrameStreamTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "Paused" : "Playing"; });

class MainFrameJackTest : public JackProgramTest<CFrameTestDesignerView, CFrameTestDoc> {
protected:
    MainFrameJackTest() : ProgramTest(RUNTIME_CLASS(CFrameTestDesignerView), RUNTIME_CLASS(CFrameTestDoc)) {}
};

// The status bar's "fs" pane shows the rate the module runs at: a 44.1 kHz
// file chosen on the 48 kHz server is played converted to 48 kHz, so the
// pane reads 48.000 from the moment the file is chosen, while it plays, and
// after Stop when the analyzer reads the file's format again.
TEST_F(MainFrameJackTest, TheRatePaneShowsTheRateTheFileIsPlayedAt)
{
    const std::string file = testRoot() + "/tone44.wav";
    std::vector<float> samples(44100 / 5 * 2, 0.25f);
    ASSERT_TRUE(writeWav(file, 2, 44100, samples));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    EXPECT_EQ(frame->getSampleRateText(), CString("fs: 48.000 kHz")) << "chosen";
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamWAVRunning.load(); }, 20000)) << "the file plays";
    EXPECT_EQ(frame->getSampleRateText(), CString("fs: 48.000 kHz")) << "playing";
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // the Analyzer button
    pumpEvents();
    EXPECT_EQ(frame->getSampleRateText(), CString("fs: 48.000 kHz")) << "stopped, the analyzer opened";
}

// Sample Sound Card Input from the menu with the audio set-up at 44.1 kHz
// on the 48 kHz server: the live stream runs at the server's rate and the
// "fs" pane shows that rate.
TEST_F(MainFrameJackTest, SoundCardInputAtTheSetUpsRefusedRateRunsAndTheRatePaneShowsTheServersRate)
{
    doc->m_Engine.m_dSampleRate = 44100.0;  // as the audio set-up may leave it
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(151, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamRunning.load(); }, 20000)) << "the stream runs";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeSoundCardInput);
    EXPECT_EQ(frame->getSampleRateText(), CString("fs: 48.000 kHz"));
    doc->stopAllStreams();
}

// Load Audio File while Sample Sound Card Input runs: opening the file stops
// the transport, and the Stop ends the sound card's stream with it, so the
// transport says stopped with no stream open and Play then plays the file
// chosen, not the sound card.
TEST_F(MainFrameJackTest, LoadAudioFileWhileSamplingTheSoundCardStopsItsStreamAndPlayPlaysTheFile)
{
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(151, 0), 0);  // Sample Sound Card Input
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamRunning.load(); }, 20000)) << "the sound card is sampled";
    const std::string tone = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(tone, 2 * kRate));
    {
        ScopedUiResponder responder;
        responder.answerFile(tone.c_str());
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(32838, 0), 0);  // Load Audio File
        ASSERT_EQ(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).size(), 1u);
    }
    EXPECT_EQ(doc->m_strAudioFile, CString(tone.c_str()));
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStream, nullptr) << "the sound card's stream is closed";
    EXPECT_FALSE(doc->m_Engine.m_bStreamRunning.load());
    EXPECT_FALSE(commandState(frame, 151).checked) << "Sample Sound Card Input";
    ASSERT_TRUE(commandState(frame, 132).enabled) << "Play";

    OutputCollector out(kRate * 2);
    out.attach(doc->m_Engine);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_TRUE(pumpUntil([&] { return out.size() >= kRate; }, 20000)) << "the file plays";
    EXPECT_TRUE(doc->m_Engine.m_bStreamWAVRunning.load());
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModePlaying);
    EXPECT_NEAR(measureFrequency(out.samples(), 2, 0, kRate), 440.0, 1.0) << "the tone of the file";
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    doc->m_Engine.setOutputTap(nullptr, nullptr);
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

// The Analyzer button before anything has played, with no audio file: the
// "fs" pane and the analyzer show the rate the audio will run at on the
// 48 kHz server, not the 44.1 kHz the program starts with. Before it the
// pane holds its placeholder.
TEST_F(MainFrameJackTest, TheAnalyzerOpenedBeforeAnythingPlaysShowsTheRateOfTheServer)
{
    ASSERT_TRUE(doc->m_strAudioFile.IsEmpty()) << "no audio file";
    frame->OnIdleUpdateCmdUI();
    EXPECT_EQ(frame->getSampleRateText(), CString("Fs:")) << "no rate yet";
    EXPECT_EQ(frame->getStatusBar().GetPaneText(9), CString("Fs:"));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // the Analyzer button
    pumpEvents();
    EXPECT_EQ(frame->getSampleRateText(), CString("fs: 48.000 kHz"));
    EXPECT_EQ(doc->m_nSampleRate, 48000) << "the rate the module is given";
    CString analyzerRate;
    view->getAnalyzer().GetDlgItemText(IDC_AN_SAMPLE_RATE, analyzerRate);
    EXPECT_EQ(analyzerRate, CString("48000"));
}

// The tool bar carries "Re-scan Audio Ports" with no command behind it: the
// program asks PortAudio for the ports afresh whenever it opens a stream, so
// there is nothing to re-scan, and the button stays grey with the JACK server
// running and a file playing; "Re-scan MIDI Devices" beside it works.
TEST_F(MainFrameJackTest, ReScanAudioPortsHasNoCommandAndStaysGreyWithTheServerRunning)
{
    constexpr UINT kRescanMIDIDevices = 32865;
    constexpr UINT kRescanAudioPorts = 32871;
    CToolBarCtrl& bar = frame->getToolBar().GetToolBarCtrl();
    ASSERT_GE(frame->getToolBar().CommandToIndex(kRescanAudioPorts), 0) << "the button is on the tool bar";
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(bar.IsButtonEnabled(kRescanAudioPorts));
    EXPECT_TRUE(bar.IsButtonEnabled(kRescanMIDIDevices));

    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, kRate));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamWAVRunning.load(); }, 20000)) << "the file plays";
    frame->OnIdleUpdateCmdUI();
    EXPECT_FALSE(bar.IsButtonEnabled(kRescanAudioPorts)) << "a stream runs on the server";
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);
}

}  // namespace
}  // namespace velkari::test

// Closing the main window while an audio file plays on the private JACK
// server: the frame stops the engine's streams before the document begins
// to close, then the document and the window go without a prompt. The
// status bar's rate and the re-scan buttons with the server running.
#include "jack_program_fixture.h"
#include "main_frame_fixture.h"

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

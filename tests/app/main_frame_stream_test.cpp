// Closing the main window while an audio file plays on the private JACK
// server: the frame stops the engine's streams before the document begins
// to close, then the document and the window go without a prompt.
#include "main_frame_fixture.h"

#include "jack_server.h"

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace velkari::test {
namespace {

constexpr int kRate = 48000;

bool writeTone(const std::string& path, size_t frames)
{
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f)
        samples[2 * f] = samples[2 * f + 1] = 0.5f * static_cast<float>(std::sin(2.0 * 3.14159265 * 440.0 * f / kRate));
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = kRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    return sf_close(f) == 0;
}

class MainFrameStreamTest : public JackAudioTest, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        uiApp();
        ASSERT_TRUE(saveDeviceSettings(m_jack.deviceName(), kRate));
        frameLog().clear();
        CFrameTestDoc::s_bLastStreamSeenAtClose = true;
        prompts = std::make_unique<ScopedPromptResponder>();
        app = std::make_unique<FrameTestApp>();
        app->AddDocTemplate(new CSingleDocTemplate(128, RUNTIME_CLASS(CFrameTestDoc), RUNTIME_CLASS(CMainFrame),
                                                   RUNTIME_CLASS(CFrameTestDesignerView)));
        app->OnFileNew();
        frame = dynamic_cast<CMainFrame*>(app->m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        doc = dynamic_cast<CFrameTestDoc*>(frame->GetActiveDocument());
        ASSERT_NE(doc, nullptr);
        pumpEvents();
        frameLog().clear();
    }
    void TearDown() override
    {
        if (CWnd* main = AfxGetMainWnd())
            main->DestroyWindow();
        pumpEvents();
        app.reset();
        prompts.reset();
        JackAudioTest::TearDown();
    }
    std::unique_ptr<ScopedPromptResponder> prompts;
    std::unique_ptr<FrameTestApp> app;
    CMainFrame* frame = nullptr;
    CFrameTestDoc* doc = nullptr;
};

TEST_P(MainFrameStreamTest, ClosingWhilePlayingOrPausedStopsTheStreamsBeforeTheDocumentCloses)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeTone(file, 4 * kRate));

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

}  // namespace
}  // namespace velkari::test

// The main road, end to end and without a display: the program starts (the
// application object with its splash, the engine, the main window), a
// built-in module is chosen from the "&Modules" menu, a WAV file is opened
// and played through it on a JACK server's device, stopped, and the window
// is closed. Every prompt is answered by the scripted responder; none may
// come up on this road.
#include "app/main_frame.h"
#include "app/quovin_app.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "platform/ui/menu.h"

#include "../platform/ui/ui_test_support.h"
#include "jack_server.h"
#include "quovin_app_test_support.h"
#include "test_environment.h"

#include <portaudio.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <string>

namespace velkari::test {
namespace {

constexpr UINT kPlayCommand = 132;
constexpr UINT kStopCommand = 134;

// What reached the sound card: frames and the loudest sample.
struct OutputCount {
    std::atomic<unsigned long> frames{0};
    std::atomic<float> peak{0.0f};
};

void countOutput(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels)
{
    auto* count = static_cast<OutputCount*>(pUser);
    if (nStream != CAudioEngine::kTapWave)
        return;
    float peak = count->peak.load(std::memory_order_relaxed);
    for (unsigned long i = 0; i < frames * static_cast<unsigned long>(channels); ++i)
        peak = std::max(peak, std::fabs(pSamples[i]));
    count->peak.store(peak, std::memory_order_relaxed);
    count->frames.fetch_add(frames, std::memory_order_relaxed);
}

class QuovinAppMainRoadTest : public JackAudioTest {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        uiApp();
    }
};

// The first half of the road: the program started, the stereo delay chosen
// from the modules menu, the WAV file opened.
void startChooseAndOpen(StartedApp& s, const ScopedPromptResponder& prompts, const std::string& wave,
                        CMainFrame*& frame, CQuovinDoc*& doc)
{
    ASSERT_TRUE(s.started);
    frame = dynamic_cast<CMainFrame*>(s.mainWnd());
    ASSERT_NE(frame, nullptr);
    doc = s.doc();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(frame->IsWindowVisible());
    // The engine found the server's device: nothing to report.
    EXPECT_GE(doc->m_nOutputDevice, 0);
    EXPECT_TRUE(prompts.prompts().empty()) << prompts.prompts().front().text.str();

    const int modulesAt = findMenuItemByText(frame->GetMenu(), "&Modules");
    ASSERT_GE(modulesAt, 0);
    CMenu* modules = frame->GetMenu()->GetSubMenu(modulesAt);
    ASSERT_NE(modules, nullptr);
    ASSERT_EQ(modules->GetMenuItemCount(), 9);
    chooseMenuItem(modules, 1);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule == doc->m_BuiltInModules.getAt(1); }));
    EXPECT_EQ(doc->m_pCurrentModule->m_sFilterName, "StereoDelay");

    // Opened as the shell or the recent files open it: the audio file.
    ASSERT_EQ(s.app->OpenDocumentFile(wave.c_str()), doc);
    EXPECT_EQ(doc->m_strLastAudioFile, CString(wave.c_str()));
    EXPECT_EQ(doc->m_nSampleRate, 48000);
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_pCurrentModule, doc->m_BuiltInModules.getAt(1)) << "opening a file keeps the module";
}

TEST_F(QuovinAppMainRoadTest, StartChooseAModuleOpenAWaveAndClose)
{
    ScopedPromptResponder prompts;
    const std::string wave = testRoot() + "/work/road.wav";
    ASSERT_TRUE(writeTestWave(wave, 48000, 1.0));
    StartedApp s;
    CMainFrame* frame = nullptr;
    CQuovinDoc* doc = nullptr;
    startChooseAndOpen(s, prompts, wave, frame, doc);
    if (HasFatalFailure())
        return;
    // The window closes: the engine stops, the document and the window go,
    // PortAudio is let go, the program ends.
    CDocTemplate* docTemplate = s.app->GetFirstDocTemplate();
    frame->SendMessage(WM_CLOSE);
    pumpEvents();
    EXPECT_EQ(docTemplate->GetActiveDocument(), nullptr);
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(Pa_GetDeviceCount(), paNotInitialized);
    s.close();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(QuovinAppMainRoadTest, PlayTheWaveThroughTheModuleThenStopAndClose)
{
    ScopedPromptResponder prompts;
    const std::string wave = testRoot() + "/work/road.wav";
    ASSERT_TRUE(writeTestWave(wave, 48000, 4.0));
    StartedApp s;
    CMainFrame* frame = nullptr;
    CQuovinDoc* doc = nullptr;
    startChooseAndOpen(s, prompts, wave, frame, doc);
    if (HasFatalFailure())
        return;
    AFX_CMDHANDLERINFO handler;
    ASSERT_TRUE(frame->OnCmdMsg(kPlayCommand, CN_COMMAND, nullptr, &handler)) << "nothing handles Play";
    ASSERT_TRUE(frame->OnCmdMsg(kStopCommand, CN_COMMAND, nullptr, &handler)) << "nothing handles Stop";

    // Play: the tone goes through the module to the device.
    OutputCount output;
    doc->m_Engine.setOutputTap(&countOutput, &output);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModePlaying);
    EXPECT_TRUE(pumpUntil([&] { return output.frames.load() >= 48000 / 4; }, 20000))
        << output.frames.load() << " frames played";
    EXPECT_GT(output.peak.load(), 0.05f);

    // Stop: nothing more reaches the device.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kStopCommand, 0), 0);
    EXPECT_EQ(doc->m_nTransportMode, CQuovinDoc::kModeStopped);
    pumpEvents();
    const unsigned long stoppedAt = output.frames.load();
    EXPECT_FALSE(pumpUntil([&] { return output.frames.load() > stoppedAt + 256; }, 300));
    doc->m_Engine.setOutputTap(nullptr, nullptr);

    CDocTemplate* docTemplate = s.app->GetFirstDocTemplate();
    frame->SendMessage(WM_CLOSE);
    pumpEvents();
    EXPECT_EQ(docTemplate->GetActiveDocument(), nullptr);
    EXPECT_EQ(Pa_GetDeviceCount(), paNotInitialized);
    s.close();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(s.exitCode, 0);
    EXPECT_TRUE(prompts.prompts().empty());
}

}  // namespace
}  // namespace velkari::test

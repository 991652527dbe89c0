// The order of the start-up's phases as the program notes them (the
// start-up log the benchmark reads): with the sound devices there the splash
// comes before the main frame is made, so that its minimum time covers the
// frame and the engine; when the start-up must first prompt (no device) the
// splash comes after the prompt, as always. Either way the main window is
// painted before the splash goes.
#include "app/splash_thread.h"
#include "app/startup_timeline.h"

#include "jack_program_fixture.h"
#include "quovin_app_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// The phases noted during one start of the application object, by name,
// in nanoseconds; and the file written once the splash has gone.
struct NotedStart {
    std::map<std::string, long long> marks;
    std::map<std::string, long long> written;
    std::vector<std::string> prompts;
};

NotedStart startNoted(const std::string& logFile)
{
    NotedStart noted;
    std::remove(logFile.c_str());
    CStartupTimeline::logPath() = logFile;
    CStartupTimeline::reset();
    {
        ScopedPromptResponder prompts;
        StartedApp s({}, 300);
        EXPECT_TRUE(s.started);
        EXPECT_TRUE(pumpUntil([&] { return std::ifstream(logFile).good(); }, 20000));
        noted.prompts = promptTexts(prompts);
    }
    for (const auto& [phase, ns] : CStartupTimeline::marks())
        noted.marks[phase] = ns;
    std::ifstream in(logFile);
    std::string phase;
    long long ns = 0;
    while (in >> phase >> ns)
        noted.written[phase] = ns;
    CStartupTimeline::logPath().clear();
    CStartupTimeline::reset();
    return noted;
}

// The phases noted until now.
NotedStart notedSoFar()
{
    NotedStart noted;
    for (const auto& [phase, ns] : CStartupTimeline::marks())
        noted.marks[phase] = ns;
    return noted;
}

bool before(const NotedStart& n, const char* a, const char* b)
{
    return n.marks.count(a) && n.marks.count(b) && n.marks.at(a) < n.marks.at(b);
}

bool notAfter(const NotedStart& n, const char* a, const char* b)
{
    return n.marks.count(a) && n.marks.count(b) && n.marks.at(a) <= n.marks.at(b);
}

void expectCommonOrder(const NotedStart& n)
{
    for (const char* phase : {CStartupTimeline::kQtStarted, CStartupTimeline::kMainFrameMade,
                              CStartupTimeline::kSettingsRead, CStartupTimeline::kAudioDevicesMatched,
                              CStartupTimeline::kDataFolderFilled, CStartupTimeline::kSplashShown,
                              CStartupTimeline::kPlugInsScanned, CStartupTimeline::kEngineStarted,
                              CStartupTimeline::kMainWindowPainted, CStartupTimeline::kSplashMinimumOver,
                              CStartupTimeline::kReady})
        EXPECT_EQ(n.marks.count(phase), 1u) << phase;
    EXPECT_TRUE(before(n, CStartupTimeline::kMainFrameMade, CStartupTimeline::kSettingsRead));
    EXPECT_TRUE(before(n, CStartupTimeline::kSettingsRead, CStartupTimeline::kAudioDevicesMatched));
    EXPECT_TRUE(before(n, CStartupTimeline::kSplashShown, CStartupTimeline::kPlugInsScanned));
    EXPECT_TRUE(before(n, CStartupTimeline::kEngineStarted, CStartupTimeline::kMainWindowPainted));
    // The main window painted while the splash was up; the splash gone last,
    // once its minimum time (counted by the splash from the moment it
    // showed) had run out: a splash that went earlier notes no such moment.
    EXPECT_TRUE(before(n, CStartupTimeline::kMainWindowPainted, CStartupTimeline::kReady));
    EXPECT_TRUE(before(n, CStartupTimeline::kSplashShown, CStartupTimeline::kSplashMinimumOver));
    EXPECT_TRUE(notAfter(n, CStartupTimeline::kSplashMinimumOver, CStartupTimeline::kReady));
    // The file holds what was noted.
    EXPECT_EQ(n.written, n.marks);
}

class StartupOrderWithDevicesTest : public JackDeviceTest {};

TEST_F(StartupOrderWithDevicesTest, TheSplashComesBeforeTheMainFrameIsMade)
{
    const NotedStart n = startNoted(testRoot() + "/startup-with-devices.log");
    expectCommonOrder(n);
    EXPECT_TRUE(n.prompts.empty());
    EXPECT_TRUE(before(n, CStartupTimeline::kSplashShown, CStartupTimeline::kMainFrameMade));
}

// The application object, noting the splash window as the start-up shows it.
class SplashNotingApp : public CQuovinApp {
public:
    void startSplash() override
    {
        CQuovinApp::startSplash();
        if (m_pSplashThread)
            m_hSplash = m_pSplashThread->m_wndSplash.GetSafeHwnd();
    }
    HWND m_hSplash = nullptr;
};

TEST_F(StartupOrderWithDevicesTest, AStartUpThatFailsAfterTheSplashCameClosesTheSplashAtOnce)
{
    // A file on the command line that is no sound: the document refuses it
    // once the engine has started, so after the splash came (the devices are
    // there: it came before the main frame). The program ends without a main
    // window; the splash does not wait out its minimum (half a minute here)
    // nor the end of the application object.
    const std::string notSound = testRoot() + "/not-sound.wav";
    std::ofstream(notSound) << "these bytes are no sound file\n";
    std::remove((testRoot() + "/failed-start.log").c_str());
    CStartupTimeline::logPath() = testRoot() + "/failed-start.log";
    CStartupTimeline::reset();
    {
        ScopedPromptResponder prompts;
        SplashNotingApp app;
        app.setSplashMinTime(30000);
        app.m_args = {CString(notSound.c_str())};
        EXPECT_FALSE(app.InitInstance());
        ASSERT_NE(app.m_hSplash, nullptr) << "the splash came";
        EXPECT_TRUE(before(notedSoFar(), CStartupTimeline::kSplashShown, CStartupTimeline::kMainFrameMade));
        EXPECT_FALSE(::IsWindow(app.m_hSplash)) << "gone when the start-up gave up";
        EXPECT_EQ(notedSoFar().marks.count(CStartupTimeline::kSplashMinimumOver), 0u) << "its minimum not waited out";
        EXPECT_EQ(notedSoFar().marks.count(CStartupTimeline::kReady), 0u);
        EXPECT_EQ(app.m_pSplashThread, nullptr);
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        app.ExitInstance();
        pumpEvents();
    }
    // The program was never ready: no ready moment, no log written.
    EXPECT_FALSE(std::ifstream(testRoot() + "/failed-start.log").good());
    CStartupTimeline::logPath().clear();
    CStartupTimeline::reset();
}

class StartupOrderWithoutDevicesTest : public NoAudioUiTest {};

TEST_F(StartupOrderWithoutDevicesTest, TheSplashComesAfterTheDevicePrompt)
{
    // The data folder is there: only the missing devices make the prompt.
    std::filesystem::create_directories(dataFolder());
    const NotedStart n = startNoted(testRoot() + "/startup-without-devices.log");
    expectCommonOrder(n);
    EXPECT_NE(std::find(n.prompts.begin(), n.prompts.end(), "No audio input or output device found!"),
              n.prompts.end());
    // The prompt came at step 11, before the splash: the splash after the devices.
    EXPECT_TRUE(before(n, CStartupTimeline::kAudioDevicesMatched, CStartupTimeline::kSplashShown));
    EXPECT_TRUE(before(n, CStartupTimeline::kMainFrameMade, CStartupTimeline::kSplashShown));
}

}  // namespace
}  // namespace velkari::test

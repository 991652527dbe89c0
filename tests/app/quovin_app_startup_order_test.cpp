// The order of the start-up's phases as the program notes them (the
// start-up log the benchmark reads): with the sound devices there the splash
// comes before the main frame is made, so that its minimum time covers the
// frame and the engine; when the start-up must first prompt (no device) the
// splash comes after the prompt, as always. Either way the main window is
// painted before the splash goes.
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

bool before(const NotedStart& n, const char* a, const char* b)
{
    return n.marks.count(a) && n.marks.count(b) && n.marks.at(a) < n.marks.at(b);
}

void expectCommonOrder(const NotedStart& n)
{
    for (const char* phase : {CStartupTimeline::kQtStarted, CStartupTimeline::kMainFrameMade,
                              CStartupTimeline::kSettingsRead, CStartupTimeline::kAudioDevicesMatched,
                              CStartupTimeline::kDataFolderFilled, CStartupTimeline::kSplashShown,
                              CStartupTimeline::kPlugInsScanned, CStartupTimeline::kEngineStarted,
                              CStartupTimeline::kMainWindowPainted, CStartupTimeline::kReady})
        EXPECT_EQ(n.marks.count(phase), 1u) << phase;
    EXPECT_TRUE(before(n, CStartupTimeline::kMainFrameMade, CStartupTimeline::kSettingsRead));
    EXPECT_TRUE(before(n, CStartupTimeline::kSettingsRead, CStartupTimeline::kAudioDevicesMatched));
    EXPECT_TRUE(before(n, CStartupTimeline::kSplashShown, CStartupTimeline::kPlugInsScanned));
    EXPECT_TRUE(before(n, CStartupTimeline::kEngineStarted, CStartupTimeline::kMainWindowPainted));
    // The main window painted while the splash was up; the splash gone last.
    EXPECT_TRUE(before(n, CStartupTimeline::kMainWindowPainted, CStartupTimeline::kReady));
    EXPECT_GE(n.marks.at(CStartupTimeline::kReady) - n.marks.at(CStartupTimeline::kSplashShown), 300LL * 1000000);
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

// A plug-in that throws while the engine runs it: offline processing into a
// WAV file stops and leaves no file, a measurement gives no response, and in
// each case the fault is posted to the main window; the UI thread's handler
// stops the streams and names the plug-in, the entry point and the reason,
// and unloads nothing.
#include "engine_test_support.h"

#include "../hostile_plugin_env.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace velkari::test {
namespace {

class EnginePlugInFault : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Folder = testRoot() + "/work";
        fs::create_directories(m_Folder);
        m_Engine.setHost(&m_Host);
    }
    std::string path(const char* name) const { return m_Folder + "/" + name; }

    std::string m_Folder;
    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

TEST_F(EnginePlugInFault, OfflineProcessingStopsAtTheThrowAndWritesNothing)
{
    struct Case {
        const char* plugIn;
        const char* entry;
        long after;  // calls that return first
    };
    // Each throws in the middle of the file: the first block went through.
    const Case cases[] = {
        {"VelkariTestThrow", "processAudioFrame", 9000},
        {"VelkariTestThrowInterleaved", "processInterleavedBuffer", 1},
        {"VelkariTestThrowChannels", "processChannelBuffers", 1},
        {"VelkariTestThrow", "prepareForPlay", 1},
    };
    ASSERT_TRUE(writeWav(path("song.wav"), 2, 44100, makeSignal(20000, 2)));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.plugIn) + " " + c.entry);
        fs::remove(path("song.out.wav"));
        ScopedPlugInThrow thrower(c.entry, c.after);
        WrappedPlugIn plugIn(c.plugIn, 44100);
        ASSERT_NE(plugIn.module(), nullptr);
        ASSERT_TRUE(m_Engine.setCurrentModule(plugIn.module()));
        const int nPostsBefore = m_Host.errorPosts.load();

        ScopedPromptResponder prompts;
        EXPECT_FALSE(m_Engine.processWaveFile(path("song.wav").c_str(), path("song.out.wav").c_str()));
        EXPECT_TRUE(prompts.prompts().empty()) << "the posted report tells the user, once";
        EXPECT_FALSE(fs::exists(path("song.out.wav")));
        for (const auto& entry : fs::directory_iterator(m_Folder))
            EXPECT_EQ(entry.path().extension(), ".wav") << "no temporary file is left: " << entry.path();
        EXPECT_EQ(m_Host.errorPosts.load(), nPostsBefore + 1);
        EXPECT_EQ(m_Host.lastError.load(), CAudioEngine::kPlugInFault);

        // The UI thread's handler names it; the plug-in stays where it is.
        m_Engine.showPostedError(CAudioEngine::kPlugInFault);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(),
                  std::string("The Plug-In \"") + c.plugIn + "\" was stopped: " + thrownReason(c.entry) +
                      "\n\nThe audio stopped. Velkari calls this Plug-In no more until it is loaded again.");
        EXPECT_EQ(m_Engine.getCurrentModule(), plugIn.module());
        EXPECT_NE(plugIn.plugIn(), nullptr);
        m_Engine.showPostedError(CAudioEngine::kPlugInFault);
        EXPECT_EQ(prompts.prompts().size(), 1u) << "a report is shown once";
        ASSERT_TRUE(m_Engine.setCurrentModule(nullptr));
    }
}

TEST_F(EnginePlugInFault, AMeasurementOfAPlugInThatThrowsGivesNoResponse)
{
    ScopedPlugInThrow thrower("processChannelBuffers");
    WrappedPlugIn plugIn("VelkariTestThrowChannels");
    ASSERT_TRUE(m_Engine.setCurrentModule(plugIn.module()));
    EXPECT_FALSE(m_Engine.measureImpulseResponse(false, 44100));
    EXPECT_FALSE(m_Engine.prepareStepBuffer(true, 64, 44100));
    EXPECT_EQ(m_Host.errorPosts.load(), 1);
    EXPECT_EQ(m_Host.lastError.load(), CAudioEngine::kPlugInFault);
    ASSERT_TRUE(m_Engine.setCurrentModule(nullptr));
}

TEST_F(EnginePlugInFault, AReportDroppedByItsTellerShowsNothing)
{
    ScopedPlugInThrow thrower("prepareForPlay");
    WrappedPlugIn plugIn("VelkariTestThrow");  // its prepareForPlay throws when it is wrapped
    ASSERT_TRUE(plugIn.module()->isPlugInFaulted());
    EXPECT_TRUE(m_Engine.hasPendingPlugInFault()) << "the engine heard of it as the program's listener";
    EXPECT_EQ(m_Host.errorPosts.load(), 1);
    m_Engine.discardPlugInFaultReport();
    ScopedPromptResponder prompts;
    m_Engine.showPostedError(CAudioEngine::kPlugInFault);
    EXPECT_TRUE(prompts.prompts().empty());

    // A faulted module met again is reported again.
    m_Engine.reportPlugInFault(plugIn.module());
    EXPECT_EQ(m_Host.errorPosts.load(), 2);
    m_Engine.showPostedError(CAudioEngine::kPlugInFault);
    EXPECT_EQ(prompts.prompts().size(), 1u);
}

}  // namespace
}  // namespace velkari::test

// Hostile plug-ins in the running program, on the private JACK server: a
// plug-in chosen from the User Plug-Ins menu that throws while a file plays
// stops the stream, is named in a message shown on the UI thread and stays
// loaded; and a plug-in that holds the audio thread longer than the gate
// waits is never deleted while the audio thread is still inside it, whichever
// load, unload or choice path takes it away.
#include "jack_program_fixture.h"

#include "../audio/hostile_plugin_env.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/midi/short_msg.h"
#include "platform/ui/menu.h"

#include <memory>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

constexpr UINT kPlayCommand = 132;

std::string faultText(const std::string& plugIn, const std::string& entry)
{
    return stoppedPlugInText(plugIn, entry);
}

struct ThrowWhilePlaying {
    const char* name;
    const char* plugIn;
    const char* entry;
    long after;  // calls that return first
};

class PlugInThrowWhilePlayingTest : public JackProgramTest<>, public ::testing::WithParamInterface<ThrowWhilePlaying> {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        m_Installed = installPlugIn(GetParam().plugIn);
        m_Throwing = std::make_unique<ScopedPlugInThrow>(GetParam().entry, GetParam().after);
        openProgram();
    }
    // Plays the file until the fault's message has been shown.
    void playUntilStopped(size_t nPrompts)
    {
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
        ASSERT_TRUE(pumpUntil([&] { return prompts->prompts().size() >= nPrompts; }, 20000)) << "no report came";
        pumpEvents();
    }

    fs::path m_Installed;
    std::unique_ptr<ScopedPlugInThrow> m_Throwing;
};

TEST_P(PlugInThrowWhilePlayingTest, TheStreamStopsTheUserIsToldAndThePlugInStaysLoaded)
{
    const ThrowWhilePlaying& c = GetParam();
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 10 * kRate));
    chooseFromMenu(frame, 2, 0);
    CDSPFilter* pModule = doc->m_pCurrentModule;
    ASSERT_NE(pModule, nullptr);
    ASSERT_EQ(pModule->m_sFilterName, c.plugIn);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    prompts->clear();

    playUntilStopped(1);
    EXPECT_EQ(prompts->prompts()[0].text.str(), faultText(c.plugIn, c.entry));
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr) << "the stream was stopped";
    EXPECT_EQ(doc->m_pCurrentModule, pModule) << "nothing was unloaded";
    EXPECT_NE(pModule->getPlugIn(), nullptr);
    EXPECT_TRUE(pModule->isPlugInFaulted());
    EXPECT_TRUE(isLibraryLoaded(m_Installed));

    // Played again, the faulted plug-in stops the audio again.
    playUntilStopped(2);
    EXPECT_EQ(prompts->prompts()[1].text.str(), faultText(c.plugIn, c.entry));
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr);

    // Chosen again from the menu, it is loaded afresh.
    m_Throwing.reset();
    chooseFromMenu(frame, 2, 0);
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    EXPECT_FALSE(doc->m_pCurrentModule->isPlugInFaulted());
    EXPECT_NE(doc->m_pCurrentModule->getPlugIn(), nullptr);
    EXPECT_EQ(prompts->prompts().size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(
    EachProcessingEntry, PlugInThrowWhilePlayingTest,
    ::testing::Values(ThrowWhilePlaying{"PerFrame", "VelkariTestThrow", "processAudioFrame", 20000},
                      ThrowWhilePlaying{"Interleaved", "VelkariTestThrowInterleaved", "processInterleavedBuffer", 100},
                      ThrowWhilePlaying{"ChannelBuffers", "VelkariTestThrowChannels", "processChannelBuffers", 100},
                      // Chosen (one call), then Play prepares it again: that call throws.
                      ThrowWhilePlaying{"PrepareForPlay", "VelkariTestThrow", "prepareForPlay", 1}),
    [](const ::testing::TestParamInfo<ThrowWhilePlaying>& info) { return std::string(info.param.name); });

// How the plug-in that holds the audio thread is taken away.
enum class Removal { UnloadCommand, BuiltInModuleChosen, AnotherPlugInLoaded };

class GateOutlivedWhilePlayingTest : public JackProgramTest<>, public ::testing::WithParamInterface<Removal> {
protected:
    void SetUp() override
    {
        JackDeviceTest::SetUp();
        if (HasFatalFailure())
            return;
        m_Log = testRoot() + "/blocking.log";
        m_Logging = std::make_unique<ScopedEnvironmentVariable>("VELKARI_TEST_PLUGIN_LOG", m_Log);
        m_Hold = std::make_unique<ScopedEnvironmentVariable>("VELKARI_TEST_BLOCK_MS", "1500");
        installPlugIn("VelkariTestBlocking");
        openProgram();
    }

    std::string m_Log;
    std::unique_ptr<ScopedEnvironmentVariable> m_Logging;
    std::unique_ptr<ScopedEnvironmentVariable> m_Hold;
};

TEST_P(GateOutlivedWhilePlayingTest, ThePlugInIsDeletedOnlyAfterTheAudioThreadLeftIt)
{
    const Removal removal = GetParam();
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 20 * kRate));
    if (removal == Removal::BuiltInModuleChosen)
        chooseFromMenu(frame, 2, 0);
    else
        ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestBlocking").c_str()), nullptr);
    CDSPFilter* pModule = doc->m_pCurrentModule;
    ASSERT_NE(pModule, nullptr);
    ASSERT_EQ(pModule->m_sFilterName, "VelkariTestBlocking");
    doc->m_Engine.setGateWaitBound(100);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kPlayCommand, 0), 0);
    ASSERT_TRUE(pumpUntil([&] { return doc->m_Engine.m_bStreamWAVRunning.load(); })) << "the file plays";

    // The rack sets "Hold": the next frame keeps the audio thread.
    CPlugIn* pPlugIn = pModule->getPlugIn();
    ASSERT_TRUE(pModule->setControlValue(1, 256));
    ASSERT_TRUE(pumpUntil([&] { return pPlugIn->getUserVariable(0) == 1.0f; })) << "the plug-in holds the audio thread";

    switch (removal) {
    case Removal::UnloadCommand:
        doc->unloadPlugIn(true);
        break;
    case Removal::BuiltInModuleChosen:
        chooseFromMenu(frame, 1, 0);
        break;
    case Removal::AnotherPlugInLoaded:
        ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str()), nullptr);
        break;
    }
    ASSERT_TRUE(pumpUntil([&] { return readLines(m_Log).size() >= 2; }, 20000)) << "both lines come";
    EXPECT_EQ(readLines(m_Log), (std::vector<std::string>{"processing left", "object"}))
        << "the object went only after the audio thread had left it";
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr) << "the stream was stopped first";
    EXPECT_EQ(doc->m_nTransportMode.load(), CQuovinDoc::kModeStopped);
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_EQ(doc->getGateDepth(), 0);
}

INSTANTIATE_TEST_SUITE_P(EachPath, GateOutlivedWhilePlayingTest,
                         ::testing::Values(Removal::UnloadCommand, Removal::BuiltInModuleChosen,
                                           Removal::AnotherPlugInLoaded),
                         [](const ::testing::TestParamInfo<Removal>& info) {
                             switch (info.param) {
                             case Removal::UnloadCommand: return std::string("Unload");
                             case Removal::BuiltInModuleChosen: return std::string("ModuleChosen");
                             default: return std::string("AnotherLoaded");
                             }
                         });

// A throw from a MIDI call made on the UI thread: told through the same post.
using PlugInMidiThrowTest = ProgramTest<>;

TEST_F(PlugInMidiThrowTest, ANoteThatMakesThePlugInThrowIsReportedAndLeavesItLoaded)
{
    ScopedPlugInThrow throwing("noteOnReceived");
    CUserDSPFilter* pModule = doc->loadRemotePlugIn(testPlugInPath("VelkariTestThrow").c_str());
    ASSERT_NE(pModule, nullptr);
    prompts->clear();
    view->handleMIDIShortMessage(CShortMsg::pack(0x90, 60, 100), 0);
    ASSERT_TRUE(pumpUntil([&] { return !prompts->prompts().empty(); }));
    EXPECT_EQ(prompts->prompts()[0].text.str(), faultText("VelkariTestThrow", "noteOnReceived"));
    EXPECT_EQ(doc->m_pCurrentModule, pModule);
    EXPECT_NE(pModule->getPlugIn(), nullptr);
    view->handleMIDIShortMessage(CShortMsg::pack(0x90, 62, 100), 0);
    pumpEvents();
    EXPECT_EQ(prompts->prompts().size(), 1u) << "a faulted plug-in is not called again";
}

}  // namespace
}  // namespace velkari::test

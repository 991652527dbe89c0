// The document against hostile plug-ins, without an audio device: the
// start-up scan refuses the ones that throw, export nothing or declare
// 100,000 controls and goes on; a load from the plug-ins menu or by path
// refuses a plug-in that throws while it is brought up, with the load message
// and the reason; a throw from a control change is reported on the UI thread
// and leaves the plug-in loaded; and a buffer that outlives the gate's bound
// keeps everything it may use.
#include "app/quovin_doc.h"

#include "../audio/hostile_plugin_env.h"
#include "audio/host/plugin_loader.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/prompt.h"
#include "quovin_doc_fixture.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

bool hasLine(const std::vector<std::string>& lines, const std::string& line)
{
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

const std::string kCouldNotCreate = "Could not create the Plug In object.";
const std::string kNoLongerAvailable = "This Plug-In is no longer available. Did you re-compile it with errors?";

class QuovinDocPlugInGuardTest : public ::testing::Test {
protected:
    void SetUp() override { useNoAudioServer(); }
};

TEST_F(QuovinDocPlugInGuardTest, StartUpScanRefusesHostilePlugInsAndGoesOn)
{
    const fs::path thrower = installPlugIn("VelkariTestThrow");
    const fs::path noExports = installPlugIn("VelkariTestNoExports");
    const fs::path many = installPlugIn("VelkariTestManyControls");
    installPlugIn("VelkariTestHost");
    ScopedPlugInThrow throwing("createObject");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());

    CStringArray names;
    doc->getPlugInMenuNames(names);
    ASSERT_EQ(names.GetSize(), 1);
    EXPECT_EQ(names.GetAt(0), "VelkariTestHost");
    EXPECT_EQ(doc->m_BuiltInModules.GetCount(), 9) << "start-up went on";
    for (const std::string& text : promptTexts(prompts))
        EXPECT_EQ(text, "No audio input or output device found!") << "the scan notes its refusals in the status window";
    const std::vector<std::string>& status = doc.view.m_status;
    EXPECT_TRUE(hasLine(status, "VelkariTestThrow.so: " + kCouldNotCreate + " " + thrownReason("createObject") +
                                    "; not loaded"));
    EXPECT_TRUE(hasLine(status, "VelkariTestNoExports.so: no Velkari Plug-In (it exports neither createObject nor "
                                "getAPIVersion); not loaded"));
    EXPECT_TRUE(hasLine(status, "VelkariTestManyControls.so: " + getTooManyControlsText().str() + " It was not loaded."));
    for (const fs::path& refused : {thrower, noExports, many})
        EXPECT_FALSE(isLibraryLoaded(refused)) << refused;
}

TEST_F(QuovinDocPlugInGuardTest, ChoosingFromThePlugInsMenuRefusesAPlugInThatThrowsWhileItIsBroughtUp)
{
    struct Case {
        const char* entry;
        bool reload;  // the throw comes when a released plug-in is loaded again
    };
    for (const Case& c : {Case{"createObject", true}, Case{"getAPIVersion", true}, Case{"initAfterCreate", false},
                          Case{"prepareForPlay", false}}) {
        SCOPED_TRACE(c.entry);
        fs::remove_all(dataFolder());
        const fs::path installed = installPlugIn("VelkariTestThrow");
        std::unique_ptr<ScopedPlugInThrow> throwing;
        if (!c.reload)
            throwing = std::make_unique<ScopedPlugInThrow>(c.entry);
        ScopedPromptResponder prompts;
        TestDocument doc;
        ASSERT_TRUE(doc->OnNewDocument());
        ASSERT_EQ(doc->m_UserPlugIns.GetCount(), 1);
        CDSPFilter* pListed = doc->m_UserPlugIns.getAt(0);
        if (c.reload) {
            // Chosen, put aside by a built-in module (released), then armed.
            doc->setChosenPlugIn(0);
            doc->OnChooseUserPlugIn();
            ASSERT_EQ(doc->m_pCurrentModule, pListed);
            doc->setChosenModule(0);
            doc->OnChooseModule();
            ASSERT_FALSE(isLibraryLoaded(installed));
            throwing = std::make_unique<ScopedPlugInThrow>(c.entry);
        }
        prompts.clear();

        doc->setChosenPlugIn(0);
        doc->OnChooseUserPlugIn();
        std::vector<std::string> expected = {kCouldNotCreate + "\n\n" + thrownReason(c.entry)};
        if (c.reload)
            expected.push_back(kNoLongerAvailable);
        EXPECT_EQ(promptTexts(prompts), expected);
        EXPECT_EQ(doc->m_pCurrentModule, nullptr);
        if (!c.reload) {
            EXPECT_EQ(doc.view.m_pAttached, nullptr) << "the view let the refused module go";
        }
        EXPECT_FALSE(doc->m_bUserPlugInLoaded);
        EXPECT_FALSE(isLibraryLoaded(installed)) << "the refused plug-in's library is released";
        EXPECT_EQ(doc->m_UserPlugIns.GetCount(), 1) << "it stays in the menu";
        EXPECT_EQ(doc->m_UserPlugIns.getAt(0)->getPlugIn(), nullptr);
        EXPECT_TRUE(doc->m_Gate.isOpen());
        EXPECT_EQ(doc->getGateDepth(), 0);
        EXPECT_FALSE(doc->m_Engine.hasPendingPlugInFault()) << "told once, with the load message";

        // Mended (the switch off), it loads afresh when chosen again.
        throwing.reset();
        prompts.clear();
        doc->OnChooseUserPlugIn();
        EXPECT_TRUE(prompts.prompts().empty());
        ASSERT_NE(doc->m_pCurrentModule, nullptr);
        EXPECT_NE(doc->m_pCurrentModule->getPlugIn(), nullptr);
        EXPECT_FALSE(doc->m_pCurrentModule->isPlugInFaulted());
        EXPECT_TRUE(isLibraryLoaded(installed));
    }
}

TEST_F(QuovinDocPlugInGuardTest, LoadingByPathRefusesAThrowOrAnAbsurdControlCountAndKeepsGoing)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    struct Case {
        const char* plugIn;
        const char* entry;  // nullptr: no throw
        std::string message;
    };
    const Case cases[] = {
        {"VelkariTestThrow", "createObject", kCouldNotCreate + "\n\n" + thrownReason("createObject")},
        {"VelkariTestThrow", "getAPIVersion", kCouldNotCreate + "\n\n" + thrownReason("getAPIVersion")},
        {"VelkariTestThrowInterleaved", "initAfterCreate", kCouldNotCreate + "\n\n" + thrownReason("initAfterCreate")},
        {"VelkariTestThrowChannels", "prepareForPlay", kCouldNotCreate + "\n\n" + thrownReason("prepareForPlay")},
        {"VelkariTestManyControls", nullptr, getTooManyControlsText().str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A plug-in is current before: the refused one takes nothing with it that it cannot give back.
        CUserDSPFilter* pBefore = doc->loadRemotePlugIn(testPlugInPath("VelkariTestHost").c_str());
        ASSERT_NE(pBefore, nullptr);
        std::unique_ptr<ScopedPlugInThrow> throwing;
        if (c.entry)
            throwing = std::make_unique<ScopedPlugInThrow>(c.entry);
        prompts.clear();
        EXPECT_EQ(doc->loadRemotePlugIn(testPlugInPath(c.plugIn).c_str()), nullptr);
        EXPECT_EQ(promptTexts(prompts), std::vector<std::string>{c.message});
        EXPECT_FALSE(isLibraryLoaded(testPlugInPath(c.plugIn)));
        EXPECT_TRUE(doc->m_pCurrentModule == pBefore || doc->m_pCurrentModule == nullptr);
        EXPECT_TRUE(doc->m_Gate.isOpen());
        EXPECT_EQ(doc->getGateDepth(), 0);
        EXPECT_FALSE(doc->m_Engine.hasPendingPlugInFault());
        if (doc->m_pCurrentModule) {
            EXPECT_TRUE(doc->unloadPlugIn(true));
        }
    }
    EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestHost")));
}

TEST_F(QuovinDocPlugInGuardTest, AThrowFromAControlChangeIsReportedOnTheUIThreadAndUnloadsNothing)
{
    const fs::path installed = installPlugIn("VelkariTestThrow");
    ScopedPlugInThrow throwing("userInterfaceChange");
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    doc->setChosenPlugIn(0);
    doc->OnChooseUserPlugIn();
    CDSPFilter* pModule = doc->m_pCurrentModule;
    ASSERT_NE(pModule, nullptr);
    prompts.clear();

    // The rack moves the plug-in's slider.
    EXPECT_TRUE(pModule->setControlValue(0, 128));
    EXPECT_TRUE(pModule->isPlugInFaulted());
    EXPECT_TRUE(prompts.prompts().empty()) << "reported through a post, not from inside the call";
    ASSERT_TRUE(doc->m_Engine.hasPendingPlugInFault());
    doc->OnEngineError(CAudioEngine::kPlugInFault, 0);  // the main window's handler of the post
    EXPECT_EQ(promptTexts(prompts),
              std::vector<std::string>{"The Plug-In \"VelkariTestThrow\" was stopped: " +
                                       thrownReason("userInterfaceChange") +
                                       "\n\nThe audio stopped. Velkari calls this Plug-In no more until it is loaded "
                                       "again."});
    EXPECT_EQ(doc->m_pCurrentModule, pModule) << "nothing is unloaded";
    EXPECT_NE(pModule->getPlugIn(), nullptr);
    EXPECT_TRUE(isLibraryLoaded(installed));
    EXPECT_TRUE(pModule->setControlValue(0, 200)) << "the control still moves; the plug-in is not called";
    EXPECT_FALSE(doc->m_Engine.hasPendingPlugInFault());
}

TEST_F(QuovinDocPlugInGuardTest, ABufferThatOutlivesTheGateKeepsWhatItMayUse)
{
    const std::string log = testRoot() + "/plugin.log";
    ScopedEnvironmentVariable logging("VELKARI_TEST_PLUGIN_LOG", log);
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    // A copy of its own: the library this test keeps loaded is no other test's.
    const std::string path = installPlugIn("VelkariTestHost", "Kept.so").string();
    ASSERT_NE(doc->loadRemotePlugIn(path.c_str()), nullptr);
    doc->m_Engine.setGateWaitBound(20);

    // A callback is inside a buffer and does not come out (there is no
    // stream to stop): the unload must not free what that buffer may use.
    ASSERT_TRUE(doc->m_Gate.beginBuffer());
    EXPECT_FALSE(doc->unloadPlugIn(true));
    EXPECT_EQ(doc->m_pCurrentModule, nullptr) << "the module stops being current";
    EXPECT_TRUE(isLibraryLoaded(path)) << "its library stays";
    EXPECT_TRUE(readLines(log).empty()) << "its object stays";
    EXPECT_TRUE(hasLine(doc.view.m_status, "The audio thread did not finish its buffer in time."));
    EXPECT_TRUE(hasLine(doc.view.m_status, "VelkariTestHost: kept loaded, the audio thread may still be inside it."));
    EXPECT_TRUE(doc->m_Gate.isOpen());
    EXPECT_EQ(doc->getGateDepth(), 0);
    doc->m_Gate.endBuffer();

    // With the buffer ended, a section frees as it should.
    ASSERT_NE(doc->loadRemotePlugIn(testPlugInPath("VelkariTestHostDupA").c_str()), nullptr);
    EXPECT_TRUE(doc->unloadPlugIn(true));
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"object VelkariTestHostDup", "library VelkariTestHostDup"}));

    // The document's end (no stream runs) frees the module it kept, the
    // object before its library.
    delete doc.doc;
    doc.doc = nullptr;
    EXPECT_EQ(readLines(log), (std::vector<std::string>{"object VelkariTestHostDup", "library VelkariTestHostDup",
                                                        "object VelkariTestHost", "library VelkariTestHost"}));
    EXPECT_FALSE(isLibraryLoaded(path));
}

}  // namespace
}  // namespace velkari::test

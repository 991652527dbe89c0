// The start-up scan of the plug-ins folder and the loader's checks, with
// real plug-in modules: a valid one and each kind of bad one.
#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_scan.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/module.h"
#include "platform/prompt.h"
#include "test_environment.h"
#include "hostile_plugin_env.h"
#include "test_plugin_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

class PlugInScanTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(velkari::test::testRoot()) / "PlugIns";
        fs::create_directories(m_folder);
    }
    void TearDown() override
    {
        for (POSITION pos = m_plugIns.GetHeadPosition(); pos;) {
            CDSPFilter* pModule = m_plugIns.GetNext(pos);
            HMODULE hModule = pModule->m_hParentDLL;
            pModule->deletePlugIn();
            if (hModule)
                FreeLibrary(hModule);
        }
        m_plugIns.deleteAll();
    }

    fs::path install(const char* pName, const std::string& fileName = {})
    {
        const fs::path target = m_folder / (fileName.empty() ? std::string(pName) + ".so" : fileName);
        fs::copy_file(velkari::test::testPlugInPath(pName), target);
        return target;
    }
    static bool stillLoaded(const fs::path& path)
    {
        void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
        if (handle)
            dlclose(handle);
        return handle != nullptr;
    }
    int scan()
    {
        return scanPlugInFolder(m_folder.c_str(), m_plugIns, [this](const CString& text) { m_status.push_back(text.str()); });
    }

    fs::path m_folder;
    CModuleList m_plugIns;
    std::vector<std::string> m_status;
};

TEST_F(PlugInScanTest, LoadsTheValidPlugInAndRefusesEachBadOne)
{
    const fs::path valid = install("VelkariTestHost");
    const fs::path noCreate = install("VelkariTestHostNoCreate");
    const fs::path old = install("VelkariTestHostOld");
    const fs::path dupA = install("VelkariTestHostDupA");
    const fs::path dupB = install("VelkariTestHostDupB");
    const fs::path notObject = m_folder / "NotAPlugIn.so";
    std::ofstream(notObject) << "this is text, not a shared object\n";
    fs::create_directories(m_folder / "Folder.so");

    ScopedPromptResponder prompts;
    EXPECT_EQ(scan(), 2) << "the valid plug-in and the first of the two with one name";

    ASSERT_EQ(m_plugIns.GetCount(), 2);
    std::vector<std::string> names;
    for (POSITION pos = m_plugIns.GetHeadPosition(); pos;) {
        CDSPFilter* pModule = m_plugIns.GetNext(pos);
        ASSERT_TRUE(pModule->IsKindOf(RUNTIME_CLASS(CUserDSPFilter)));
        ASSERT_NE(pModule->getPlugIn(), nullptr);
        EXPECT_NE(pModule->m_hParentDLL, nullptr);
        EXPECT_EQ(pModule->m_sFilterName, pModule->getPlugIn()->m_PlugInName) << "the wrapper takes the plug-in's name";
        EXPECT_EQ(pModule->m_Controls.GetCount(), 0) << "no controls until chosen";
        names.push_back(pModule->m_sFilterName.str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"VelkariTestHost", "VelkariTestHostDup"})) << "scan order is name order";

    ASSERT_EQ(prompts.prompts().size(), 2u);
    // The path, a blank and the loader's own reason.
    const std::string loadError = prompts.prompts()[0].text.str();
    const std::string expectedStart = std::string("Error loading DLL") + notObject.c_str() + " ";
    EXPECT_EQ(loadError.substr(0, expectedStart.size()), expectedStart);
    EXPECT_GT(loadError.size(), expectedStart.size()) << "the reason follows";
    const CString duplicate = prompts.prompts()[1].text;
    EXPECT_EQ(duplicate,
              "The following duplicate Plug-Ins were NOT loaded:\n\nVelkariTestHostDupB.so\n\nbecause their plug-in "
              "names matched one or more of the following:\n\nVelkariTestHostDupA.so\n\nThis happens if you change the "
              "DLL name without changing the Plug-In name. Please correct this by first closing Velkari and then "
              "deleting the undesired plug-in(s) in the Velkari PlugIns folder to prevent this messsage from "
              "appearing again.");

    // One line per file about getAPIVersion: only the text file has none.
    int found = 0, missing = 0;
    for (const std::string& line : m_status) {
        found += line == "getAPIVersion: found";
        missing += line == "getAPIVersion: does not exist";
    }
    EXPECT_EQ(found, 5);
    EXPECT_EQ(missing, 1);
    // The refusals that need no prompt are named in the status window.
    auto has = [this](const std::string& line) {
        return std::find(m_status.begin(), m_status.end(), line) != m_status.end();
    };
    EXPECT_TRUE(has("VelkariTestHostNoCreate.so: createObject does not exist; not loaded"));
    EXPECT_TRUE(has("VelkariTestHostOld.so: not compatible with the current Contract Version; not loaded"));
    // So is the file that is no shared object at all, with the loader's reason.
    EXPECT_TRUE(has("NotAPlugIn.so: not loaded: " + loadError.substr(expectedStart.size())));

    // Every refused module was released; the accepted ones stay loaded.
    EXPECT_TRUE(stillLoaded(valid));
    EXPECT_TRUE(stillLoaded(dupA));
    EXPECT_FALSE(stillLoaded(noCreate));
    EXPECT_FALSE(stillLoaded(old));
    EXPECT_FALSE(stillLoaded(dupB));
}

TEST_F(PlugInScanTest, HostileModulesAreRefusedWithTheirReasonAndReleased)
{
    struct Case {
        const char* plugIn;
        const char* throwFrom;  // nullptr: no throw
        bool throwInt;
        std::string line;       // the status line that names the refusal
    };
    const std::string created = "Could not create the Plug In object. ";
    const std::string tooMany = "This Plug-In declares more than 1024 controls; Velkari accepts at most 1024 controls "
                                "per Plug-In. It was not loaded.";
    const Case cases[] = {
        {"VelkariTestThrow", "createObject", false,
         "VelkariTestThrow.so: " + created + velkari::test::thrownReason("createObject") + "; not loaded"},
        {"VelkariTestThrow", "getAPIVersion", false,
         "VelkariTestThrow.so: " + created + velkari::test::thrownReason("getAPIVersion") + "; not loaded"},
        {"VelkariTestThrow", "createObject", true,
         "VelkariTestThrow.so: " + created + "createObject threw an exception that is no std::exception; not loaded"},
        {"VelkariTestNoExports", nullptr, false,
         "VelkariTestNoExports.so: no Velkari Plug-In (it exports neither createObject nor getAPIVersion); not "
         "loaded"},
        {"VelkariTestManyControls", nullptr, false, "VelkariTestManyControls.so: " + tooMany},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        fs::remove_all(m_folder);
        fs::create_directories(m_folder);
        const fs::path hostile = install(c.plugIn);
        const fs::path valid = install("VelkariTestHost");
        m_status.clear();
        std::unique_ptr<velkari::test::ScopedPlugInThrow> thrower;
        if (c.throwFrom)
            thrower = std::make_unique<velkari::test::ScopedPlugInThrow>(c.throwFrom, 0, c.throwInt);

        ScopedPromptResponder prompts;
        EXPECT_EQ(scan(), 1) << "the program goes on with the next file";
        EXPECT_TRUE(prompts.prompts().empty());
        EXPECT_NE(std::find(m_status.begin(), m_status.end(), c.line), m_status.end());
        EXPECT_FALSE(stillLoaded(hostile)) << "a refused module is released";
        EXPECT_TRUE(stillLoaded(valid));
        TearDown();
    }
}

TEST_F(PlugInScanTest, SuffixIsTestedAtTheEndWithoutRegardToCase)
{
    struct Case {
        const char* name;
        bool plugIn;
    };
    for (const Case& c : {Case{"a.so", true}, Case{"X.SO", true}, Case{"b.So", true}, Case{"a.so.txt", false},
                          Case{".so", false}, Case{"so", false}, Case{"a.dll", false}, Case{"a.sox", false}})
        EXPECT_EQ(isPlugInFileName(c.name), c.plugIn) << c.name;

    install("VelkariTestHost", "Upper.SO");
    install("VelkariTestHostDupA", "a.so.txt");
    ScopedPromptResponder prompts;
    EXPECT_EQ(scan(), 1);
    ASSERT_EQ(m_plugIns.GetCount(), 1);
    EXPECT_EQ(m_plugIns.GetHead()->m_sFilterName, "VelkariTestHost");
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(PlugInScanTest, EmptyOrMissingFolderAddsNothing)
{
    ScopedPromptResponder prompts;
    EXPECT_EQ(scan(), 0);
    fs::remove_all(m_folder);
    EXPECT_EQ(scan(), 0);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST(PlugInLoaderTest, TextsOfTheLoader)
{
    EXPECT_EQ(getFreeLibraryErrorText(126), "Couldn't FreeLibrary! Error Code: 7E\n");
    EXPECT_EQ(getFreeLibraryErrorText(5), "Couldn't FreeLibrary! Error Code: 05\n");
    EXPECT_EQ(getFreeLibraryErrorText(0x1F4A), "Couldn't FreeLibrary! Error Code: 1F4A\n");

    ScopedPromptResponder prompts;
    EXPECT_TRUE(checkRemotePlugInPath("/plugins/Gain.SO"));
    EXPECT_FALSE(checkRemotePlugInPath("/plugins/Gain.so.bak"));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Not a .DLL file.");
}

TEST(PlugInLoaderTest, ExportsAndVersionOfEachModule)
{
    struct Case {
        const char* name;
        bool create;
        bool current;
    };
    for (const Case& c : {Case{"VelkariTestHost", true, true}, Case{"VelkariTestHostNoCreate", false, true},
                          Case{"VelkariTestHostOld", true, false}}) {
        SCOPED_TRACE(c.name);
        HMODULE hModule = LoadLibrary(velkari::test::testPlugInPath(c.name).c_str());
        ASSERT_NE(hModule, nullptr);
        const PlugInExports exports = getPlugInExports(hModule);
        EXPECT_EQ(exports.pfnCreateObject != nullptr, c.create);
        EXPECT_EQ(exports.hasCurrentVersion(), c.current);
        EXPECT_TRUE(releasePlugInModule(hModule));
    }
    EXPECT_FALSE(releasePlugInModule(nullptr));
}

}  // namespace

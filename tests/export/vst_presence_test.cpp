// The presence checks behind the edit-project dialog's VST switches: the
// five VST2 SDK files in a data folder's "VSTFiles" (each one missing in
// turn), and the VST(Win) wrapper templates of effects and synthesisers
// beside the program. Neither check moves the working directory.
#include "export/vst_presence.h"

#include "platform/data_folder.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class VSTPresenceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testRoot()) / "presence";
        fs::create_directories(m_root);
        m_cwd = fs::current_path();
    }
    void TearDown() override { EXPECT_EQ(fs::current_path(), m_cwd) << "the working directory moved"; }

    // A data folder whose "VSTFiles" holds the named SDK files.
    fs::path dataFolderWith(const std::string& name, const std::vector<std::string>& files)
    {
        const fs::path data = m_root / name;
        fs::create_directories(data / "VSTFiles");
        for (const std::string& file : files)
            std::ofstream(data / "VSTFiles" / file) << "// " << file << "\n";
        return data;
    }
    static CString text(const fs::path& path) { return path.string().c_str(); }

    fs::path m_root;
    fs::path m_cwd;
};

TEST_F(VSTPresenceTest, EveryOneOfTheFiveSDKFilesIsNeeded)
{
    const std::vector<std::string> all(std::begin(kVST2SDKFiles), std::end(kVST2SDKFiles));
    ASSERT_EQ(all, (std::vector<std::string>{"aeffect.h", "aeffectx.h", "audioeffect.h", "audioeffectx.h",
                                             "vstplug.def"}));
    struct Case {
        std::string label;
        std::vector<std::string> files;
        bool present;
    };
    std::vector<Case> cases;
    cases.push_back({"all five", all, true});
    // Extra files do no harm.
    std::vector<std::string> more = all;
    more.push_back("vstfxstore.h");
    cases.push_back({"all five and more", more, true});
    for (const std::string& missing : all) {
        std::vector<std::string> files;
        for (const std::string& f : all)
            if (f != missing)
                files.push_back(f);
        cases.push_back({"without " + missing, files, false});
    }
    // Names are matched exactly: an upper-case copy is another file.
    std::vector<std::string> upper = all;
    upper[0] = "AEffect.h";
    cases.push_back({"AEffect.h for aeffect.h", upper, false});
    cases.push_back({"an empty VSTFiles", {}, false});

    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].label);
        const fs::path data = dataFolderWith("data" + std::to_string(i), cases[i].files);
        EXPECT_EQ(hasVST2SDKFiles(text(data)), cases[i].present);
        EXPECT_EQ(fs::current_path(), m_cwd);
    }
}

TEST_F(VSTPresenceTest, TheSDKFolderMustBeThereAndItsFilesFiles)
{
    EXPECT_FALSE(hasVST2SDKFiles("")) << "no data folder";
    EXPECT_FALSE(hasVST2SDKFiles(text(m_root / "nowhere")));
    fs::create_directories(m_root / "plain");
    EXPECT_FALSE(hasVST2SDKFiles(text(m_root / "plain"))) << "no VSTFiles";
    // "VSTFiles" as a file, and an SDK name that is a folder.
    fs::create_directories(m_root / "asFile");
    std::ofstream(m_root / "asFile" / "VSTFiles") << "x";
    EXPECT_FALSE(hasVST2SDKFiles(text(m_root / "asFile")));
    const fs::path data = dataFolderWith("folderNamed", {"aeffect.h", "aeffectx.h", "audioeffect.h", "audioeffectx.h"});
    fs::create_directories(data / "VSTFiles" / "vstplug.def");
    EXPECT_FALSE(hasVST2SDKFiles(text(data)));
}

TEST_F(VSTPresenceTest, TheWrapperTemplatesOfTheProjectsKind)
{
    const fs::path app = m_root / "app";
    const fs::path vstFiles = app / "BaseClassFiles" / "VST Files";
    EXPECT_EQ(vstWrapTemplatesFolder(text(app), false), text(vstFiles / "MultiFilterWrap"));
    EXPECT_EQ(vstWrapTemplatesFolder(text(app), true), text(vstFiles / "MultiFilterSynthWrap"));

    EXPECT_FALSE(hasVSTWrapTemplates(text(app), false));
    EXPECT_FALSE(hasVSTWrapTemplates(text(app), true));
    fs::create_directories(vstFiles / "MultiFilterWrap");
    EXPECT_TRUE(hasVSTWrapTemplates(text(app), false));
    EXPECT_FALSE(hasVSTWrapTemplates(text(app), true)) << "a synthesiser needs its own wrapper";
    std::ofstream(vstFiles / "MultiFilterSynthWrap") << "not a folder";
    EXPECT_FALSE(hasVSTWrapTemplates(text(app), true));
    EXPECT_FALSE(hasVSTWrapTemplates("", false));

    // The program's own installed templates have both.
    EXPECT_TRUE(hasVSTWrapTemplates(getAppFolder(), false)) << getAppFolder().GetString();
    EXPECT_TRUE(hasVSTWrapTemplates(getAppFolder(), true));
}

}  // namespace
}  // namespace velkari::test

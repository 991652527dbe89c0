#include "platform/file_find.h"

#include "file_test_util.h"
#include "platform/last_error.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace velkari::test;

namespace {

class FileFindTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::create_directories("PlugIns/sub");
        for (const char* name : {"PlugIns/a.txt", "PlugIns/B.TXT", "PlugIns/c.so", "PlugIns/cc.so", "PlugIns/.hidden",
                                 "PlugIns/noext"})
            writeBytes(name, "12345");
    }

    // Every name the usual MFC loop sees.
    static std::multiset<std::string> find(const char* pattern)
    {
        std::multiset<std::string> names;
        CFileFind finder;
        BOOL more = finder.FindFile(pattern);
        while (more) {
            more = finder.FindNextFile();
            names.insert(finder.GetFileName().str());
        }
        return names;
    }
};

}  // namespace

TEST_F(FileFindTest, PatternsMatchLikeWindows)
{
    using Names = std::multiset<std::string>;
    struct Case {
        const char* pattern;
        Names names;
    } cases[] = {
        {"PlugIns\\*.txt", {"a.txt", "B.TXT"}},
        {"PlugIns/*.so", {"c.so", "cc.so"}},
        {"PlugIns/?.so", {"c.so"}},
        {"PlugIns/C.SO", {"c.so"}},
        {"PlugIns/*", {".", "..", ".hidden", "B.TXT", "a.txt", "c.so", "cc.so", "noext", "sub"}},
        {"PlugIns/*.*", {".", "..", ".hidden", "B.TXT", "a.txt", "c.so", "cc.so", "noext", "sub"}},
        {"PlugIns/*.dll", {}},
        {"Missing/*.*", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(find(c.pattern), c.names) << c.pattern;
}

TEST_F(FileFindTest, ReportsEntryDetails)
{
    CFileFind finder;
    ASSERT_TRUE(finder.FindFile("PlugIns\\*.*"));
    const std::string root = (workFolder() / "PlugIns").string();
    EXPECT_EQ(finder.GetRoot(), CString(root));
    int seen = 0;
    BOOL more = TRUE;
    while (more) {
        more = finder.FindNextFile();
        const std::string name = finder.GetFileName().str();
        ++seen;
        EXPECT_EQ(finder.GetFilePath(), CString(root + "/" + name));
        EXPECT_EQ(finder.IsDots() != FALSE, name == "." || name == "..") << name;
        EXPECT_EQ(finder.IsDirectory() != FALSE, name == "." || name == ".." || name == "sub") << name;
        EXPECT_EQ(finder.IsHidden() != FALSE, name == ".hidden") << name;
        if (name == "c.so") {
            EXPECT_EQ(finder.GetLength(), 5u);
            EXPECT_EQ(finder.GetFileTitle(), "c");
        }
    }
    EXPECT_EQ(seen, 9);
}

TEST_F(FileFindTest, NothingFoundSetsTheError)
{
    CFileFind finder;
    EXPECT_FALSE(finder.FindFile("PlugIns/*.dll"));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(finder.FindFile("Missing/*.*"));
    EXPECT_EQ(GetLastError(), ERROR_PATH_NOT_FOUND);
    EXPECT_FALSE(finder.FindNextFile());
    EXPECT_TRUE(finder.GetFileName().IsEmpty());
}

TEST(FileFindPattern, Wildcards)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    } cases[] = {
        {"*", "anything", true},       {"*.*", "noext", true},         {"*.prj", "Song.PRJ", true},
        {"*.prj", "Song.prj.bak", false}, {"a*b*c", "axxbyyc", true},   {"a*b*c", "axxbyy", false},
        {"?", "", false},              {"??", "ab", true},             {"*1.spf", "Preset11.spf", true},
        {"exact.txt", "exact.txt", true}, {"exact.txt", "exact.txt2", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CFileFind::MatchesPattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

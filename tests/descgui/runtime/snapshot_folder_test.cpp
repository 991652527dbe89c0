// The snapshot folder on disk: names read as ids (negative names of a 32-bit
// tick past 2^31 order as unsigned), the nearest snapshot before and after
// an id, other files and sub-folders left out, and the working folder never
// touched.
#include "test_environment.h"

#include "descgui/runtime/snapshot_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;

TEST(SnapshotFolderTest, NamesReadAsIds)
{
    const struct {
        const char* name;
        bool read;
        std::int64_t id;
    } cases[] = {
        {"1234", true, 1234},
        {" 77 ", true, 77},
        {"-1", true, 4294967295LL},             // a 32-bit tick just below 2^32
        {"-2147483648", true, 2147483648LL},    // 2^31 written with a sign
        {"5000000000", true, 5000000000LL},     // a 64-bit tick
        {"-2147483649", false, 0},              // no 32-bit tick
        {"12a", false, 0},
        {"", false, 0},
        {"Velkari.uidesc", false, 0},
    };
    for (const auto& c : cases) {
        std::int64_t id = -5;
        EXPECT_EQ(descgui::readSnapshotId(c.name, &id), c.read) << c.name;
        EXPECT_EQ(id, c.read ? c.id : -5) << c.name;
    }
}

class SnapshotSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = fs::path(velkari::test::testRoot()) / "xmlcache";
        fs::create_directories(folder / "4000");  // a sub-folder is no snapshot
        for (const char* name : {"100", "300", "200", "2147483000", "-2147483000", "notes.txt"})
            std::ofstream(folder / name) << "<x/>";
    }
    fs::path folder;
};

TEST_F(SnapshotSearchTest, PreviousAndNextByUnsignedId)
{
    const std::string f = folder.string();
    const std::int64_t negative = 4294967296LL - 2147483000LL;  // "-2147483000" read as unsigned
    const struct {
        std::int64_t id;
        const char* previous;
        const char* next;
    } cases[] = {
        {100, "100", "200"},                  // nothing older: the id itself
        {150, "100", "200"},
        {200, "100", "300"},
        {300, "200", "2147483000"},
        {2147483000, "300", "-2147483000"},   // past 2^31 the names turn negative
        {negative, "2147483000", ""},         // nothing newer
        {99, "99", "100"},
        {5000000000LL, "-2147483000", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(descgui::findPreviousSnapshot(f, c.id), c.previous) << c.id;
        EXPECT_EQ(descgui::findNextSnapshot(f, c.id), c.next) << c.id;
    }
    EXPECT_EQ(descgui::largestSnapshotId(f), negative);
    const std::vector<descgui::SnapshotFile> files = descgui::listSnapshots(f);
    ASSERT_EQ(files.size(), 5u);
    EXPECT_EQ(files.front().name, "100");
    EXPECT_EQ(files.back().name, "-2147483000");
}

TEST_F(SnapshotSearchTest, AMissingFolderHasNoSnapshotsAndTheWorkingFolderStays)
{
    const fs::path before = fs::current_path();
    const std::string missing = (folder / "none").string();
    EXPECT_EQ(descgui::findPreviousSnapshot(missing, 42), "42");
    EXPECT_EQ(descgui::findNextSnapshot(missing, 42), "");
    EXPECT_EQ(descgui::largestSnapshotId(missing), 0);
    bool readable = false;
    EXPECT_TRUE(descgui::listSnapshots(missing, &readable).empty());
    EXPECT_TRUE(readable);
    EXPECT_EQ(descgui::findNextSnapshot(folder.string(), 100), "200");
    EXPECT_EQ(fs::current_path(), before);
}

TEST_F(SnapshotSearchTest, AFolderThatCannotBeListedAnswersEmpty)
{
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::remove);
    bool readable = true;
    const std::vector<descgui::SnapshotFile> files = descgui::listSnapshots(folder.string(), &readable);
    const std::string previous = descgui::findPreviousSnapshot(folder.string(), 250);
    const std::string next = descgui::findNextSnapshot(folder.string(), 150);
    fs::permissions(folder, fs::perms::owner_all, fs::perm_options::add);
    if (readable)
        GTEST_SKIP() << "running with rights that read any folder";
    EXPECT_TRUE(files.empty());
    EXPECT_EQ(previous, "");
    EXPECT_EQ(next, "");
}

}  // namespace

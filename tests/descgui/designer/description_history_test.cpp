// The designer's history in a project folder: the snapshot folder reset on
// entry, Undo and Redo to both ends of the history, an edit after Undo,
// a settings change (snapshot taken before it) undone, and the recovery of
// a description that does not open, with and without snapshots.
#include "../runtime/descgui_test_support.h"

#include "descgui/designer/description_history.h"
#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/snapshot_folder.h"

#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

namespace fs = std::filesystem;
using velkari::test::readFile;

// A description whose grid size marks the state it is in, with one label
// that every reload must build again.
std::string descriptionWithGrid(int grid)
{
    return velkari::test::description(
        "", "", "<attributes VKRIGridSize=\"" + std::to_string(grid) + "\"/>", "", "",
        "<template name=\"Editor\" class=\"CViewContainer\" size=\"200, 150\">"
        "<view class=\"CTextLabel\" origin=\"10, 10\" size=\"60, 20\" title=\"Hi\"/></template>");
}

void writeFile(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

const char* const kRecovered =
    "Could not open the Velkari.uisdesc XML file for parsing; it may be corrupt or ill-formed. This file has been "
    "copied as Velkari.uisdesc.corrupt for bug reporting.\n\nHowever, Velkari was able to recover a backup GUI file.";
const char* const kCleared =
    "Could not open the Velkari.uisdesc XML file for parsing; it may be corrupt or ill-formed. This file has been "
    "copied as Velkari.uisdesc.corrupt for bug reporting.\n\nVelkari was unable to recover a backup GUI file, so the "
    "GUI file has been cleared.";

class DescriptionHistoryTest : public velkari::test::UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, ::CRect(0, 0, 300, 200), nullptr, 0));
        project = fs::path(velkari::test::testRoot()) / "Proj";
        fs::create_directories(project);
        description = project / "Velkari.uidesc";
        cache = project / "xmlcache";
        request.parent = m_host.GetSafeHwnd();
        request.projectFolder = project.string();
        request.designWidth = 300;
        request.designHeight = 200;
    }
    void TearDown() override
    {
        proxy.close();
        m_host.DestroyWindow();
        UiTest::TearDown();
    }
    // Entering the designer: the description opened, then the folder reset.
    void enter(int grid = 5)
    {
        writeFile(description, descriptionWithGrid(grid));
        ASSERT_EQ(descgui::openDesignerDescription(proxy, request, VELKARI_PROGRAM_DIR),
                  descgui::DescriptionOpening::kOpened);
        ASSERT_EQ(descgui::resetSnapshotFolder(proxy, request.projectFolder), fs::absolute(cache).string());
    }
    // An edit that takes its snapshot afterwards, as a drop does.
    void edit(int grid)
    {
        ASSERT_TRUE(proxy.setGridSize(grid));
        ASSERT_TRUE(proxy.saveSnapshot(true));
    }
    bool undo() { return descgui::undoSnapshot(proxy, description.string()); }
    bool redo() { return descgui::redoSnapshot(proxy, description.string()); }
    // The state shown, the state on disk and the views built agree.
    void expectShown(int grid)
    {
        EXPECT_EQ(proxy.getGridSize(), grid);
        EXPECT_NE(readFile(description).find("VKRIGridSize=\"" + std::to_string(grid) + "\""), std::string::npos);
        EXPECT_EQ(proxy.editor()->viewList(CVkriVSTEditor::kTextLabels).count(), 1);
    }
    int snapshotCount() const { return static_cast<int>(descgui::listSnapshots(cache.string()).size()); }

    CWnd m_host;
    CVSTGUIEditorProxy proxy;
    descgui::DesignerOpenRequest request;
    fs::path project, description, cache;
};

TEST_F(DescriptionHistoryTest, EnteringEmptiesTheFolderAndTakesTheFirstSnapshot)
{
    fs::create_directories(cache / "kept");
    writeFile(cache / "123", "old");
    writeFile(cache / "stray.txt", "old");
    const fs::path before = fs::current_path();
    // The project folder as the project names it, with a backslash.
    request.projectFolder = fs::path(velkari::test::testRoot()).string() + "\\Proj";
    enter();
    EXPECT_TRUE(fs::is_directory(cache / "kept"));
    EXPECT_FALSE(fs::exists(cache / "123"));
    EXPECT_FALSE(fs::exists(cache / "stray.txt"));
    ASSERT_EQ(snapshotCount(), 1);
    EXPECT_NE(proxy.getSnapshotIndex(), 0);
    EXPECT_EQ(proxy.getSnapshotIndex(), proxy.getSnapshotLimit());
    EXPECT_EQ(descgui::listSnapshots(cache.string()).front().id, proxy.getSnapshotIndex());
    EXPECT_EQ(fs::current_path(), before);
    // Right after entering there is nothing to undo or redo.
    EXPECT_FALSE(undo());
    EXPECT_FALSE(redo());
    expectShown(5);
    EXPECT_EQ(snapshotCount(), 1);

    // A missing folder is made.
    proxy.close();
    fs::remove_all(cache);
    enter();
    EXPECT_EQ(snapshotCount(), 1);
}

TEST_F(DescriptionHistoryTest, ThreeEditsUndoneAndRedoneToBothEnds)
{
    enter(5);
    edit(10);
    edit(20);
    edit(30);
    const std::int64_t newest = proxy.getSnapshotLimit();
    ASSERT_TRUE(undo());
    expectShown(20);
    ASSERT_TRUE(undo());
    expectShown(10);  // the second-oldest snapshot
    EXPECT_EQ(proxy.getSnapshotLimit(), newest);
    ASSERT_TRUE(redo());
    expectShown(20);
    ASSERT_TRUE(redo());
    expectShown(30);
    EXPECT_EQ(proxy.getSnapshotIndex(), newest);
    // The folder holds the four copies that Undo and Redo wrote, all newer
    // than the limit, yet Redo goes no further.
    EXPECT_EQ(snapshotCount(), 8);
    EXPECT_FALSE(redo());
    expectShown(30);
    // Back to the state of the entry, and no further.
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    ASSERT_TRUE(undo());
    expectShown(5);
    EXPECT_FALSE(undo());
    expectShown(5);
}

TEST_F(DescriptionHistoryTest, AnEditAfterUndoKeepsTheUndoneStateReachable)
{
    enter(5);
    edit(10);
    edit(20);
    edit(30);
    ASSERT_TRUE(undo());
    expectShown(20);
    edit(40);
    EXPECT_EQ(proxy.getSnapshotIndex(), proxy.getSnapshotLimit());
    EXPECT_FALSE(redo());
    ASSERT_TRUE(undo());
    expectShown(20);  // the copy the first Undo wrote: the state before the new edit
    ASSERT_TRUE(redo());
    expectShown(40);
}

TEST_F(DescriptionHistoryTest, ASettingsChangeIsUndoneButNotRedone)
{
    enter(5);
    // A setting takes its snapshot before it changes the description.
    ASSERT_TRUE(proxy.saveSnapshot(true));
    ASSERT_TRUE(proxy.setGridSize(25));
    ASSERT_TRUE(undo());
    expectShown(5);
    ASSERT_TRUE(redo());
    expectShown(5);  // the newest snapshot is the state before the change
    EXPECT_FALSE(redo());
}

TEST_F(DescriptionHistoryTest, SnapshotIdsStayAboveEveryFileInTheFolder)
{
    enter(5);
    // A snapshot from far ahead of the clock, as a clock that went back
    // leaves behind.
    writeFile(cache / "900000000000", descriptionWithGrid(7));
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(proxy.saveSnapshot(true));
    const std::vector<descgui::SnapshotFile> files = descgui::listSnapshots(cache.string());
    ASSERT_EQ(files.size(), 7u);
    EXPECT_EQ(files.back().id, proxy.getSnapshotIndex());
    EXPECT_GT(proxy.getSnapshotIndex(), 900000000000LL);
    for (std::size_t i = 2; i < files.size(); ++i)
        EXPECT_EQ(files[i].id, files[i - 1].id + 1);  // five in a row, none lost to a collision
}

TEST_F(DescriptionHistoryTest, WithoutAFolderOrSnapshotUndoAndRedoDoNothing)
{
    enter(5);
    edit(10);
    ASSERT_TRUE(undo());
    ASSERT_TRUE(redo());
    const std::string onDisk = readFile(description);
    const int files = snapshotCount();
    proxy.setGridSize(11);
    proxy.setCacheFolder("");
    EXPECT_FALSE(undo());
    EXPECT_FALSE(redo());
    proxy.setCacheFolder(cache.string());
    proxy.setSnapshotIndex(0);
    EXPECT_FALSE(undo());
    EXPECT_FALSE(redo());
    // Neither the shown state, nor the description, nor the folder changed.
    EXPECT_EQ(proxy.getGridSize(), 11);
    EXPECT_EQ(readFile(description), onDisk);
    EXPECT_EQ(snapshotCount(), files);
}

struct RecoveryCase {
    const char* what;
    bool descriptionPresent;
    std::vector<std::pair<const char*, std::string>> snapshots;  // name, text
    descgui::DescriptionOpening result;
    const char* message;
    int grid;  // of the description opened afterwards; 0: the default
};

TEST_F(DescriptionHistoryTest, RecoveryOfADescriptionThatDoesNotOpen)
{
    const std::string broken = "<vstgui-ui-description version=\"1\"><fonts>";
    const std::string defaultText = readFile(descgui::defaultDescriptionPathOf(VELKARI_PROGRAM_DIR));
    ASSERT_FALSE(defaultText.empty());
    const RecoveryCase cases[] = {
        {"the newest snapshot that opens wins",
         true,
         {{"100", descriptionWithGrid(11)}, {"300", broken}, {"200", descriptionWithGrid(22)},
          {"150", descriptionWithGrid(15)}},
         descgui::DescriptionOpening::kRecovered,
         kRecovered,
         22},
        {"no snapshot folder: the default",
         true,
         {},
         descgui::DescriptionOpening::kCleared,
         kCleared,
         0},
        {"only broken snapshots: the default",
         true,
         {{"100", broken}, {"notes", descriptionWithGrid(9)}},
         descgui::DescriptionOpening::kCleared,
         kCleared,
         0},
        {"a missing description is one that does not open",
         false,
         {{"100", descriptionWithGrid(12)}},
         descgui::DescriptionOpening::kRecovered,
         kRecovered,
         12},
    };
    for (const RecoveryCase& c : cases) {
        SCOPED_TRACE(c.what);
        proxy.close();
        fs::remove_all(project);
        fs::create_directories(project);
        if (c.descriptionPresent)
            writeFile(description, broken);
        if (!c.snapshots.empty()) {
            fs::create_directories(cache);
            for (const auto& [name, text] : c.snapshots)
                writeFile(cache / name, text);
        }
        ScopedPromptResponder responder;
        EXPECT_EQ(descgui::openDesignerDescription(proxy, request, VELKARI_PROGRAM_DIR), c.result);
        ASSERT_EQ(responder.prompts().size(), 1u);
        EXPECT_EQ(responder.prompts()[0].text.str(), c.message);
        const fs::path corrupt = project / "Velkari.uidesc.corrupt";
        EXPECT_EQ(fs::exists(corrupt), c.descriptionPresent);
        if (c.descriptionPresent) {
            EXPECT_EQ(readFile(corrupt), broken);
        }
        if (c.grid) {
            EXPECT_EQ(readFile(description), descriptionWithGrid(c.grid));
            EXPECT_EQ(proxy.getGridSize(), c.grid);
        } else {
            EXPECT_EQ(readFile(description), defaultText);
        }
        // The editor shows what the description now holds.
        EXPECT_TRUE(proxy.editor()->isOpen());
        EXPECT_EQ(proxy.getTemplateName(), "Editor");
    }
}

TEST_F(DescriptionHistoryTest, ADescriptionThatOpensAsksNothing)
{
    ScopedPromptResponder responder;
    enter(5);
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_FALSE(fs::exists(project / "Velkari.uidesc.corrupt"));
}

}  // namespace

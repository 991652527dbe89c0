// What the program knows of the files the IDE holds: the editors it has
// (its layout file's open ones, and those its title has shown), what it last
// saw of each file, its own saves (its title's mark going, the file written
// meanwhile: matched by the whole path), its look at its files as it becomes
// active, the text that came into it while it was in front without the user
// going there, and the files a Save All could write an editor over. On a
// desktop held in memory, whose record tells where the keyboard was.
#include "codegen/ide/ide_held_files.h"
#include "file_bytes.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class HeldFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(testRoot()) / "HeldFiles" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
        fs::create_directories(m_folder / "shared");
        for (const char* name : {"Echo.cpp", "Echo.h", "plugin.cpp", "shared/Echo.cpp"})
            writeBytes(m_folder / name, std::string("// ") + name + "\n");
        writeBytes(m_folder / "Echo.cbp", "<CodeBlocks_project_file><Project>"
                                          "<Unit filename=\"Echo.cpp\" /><Unit filename=\"Echo.h\" />"
                                          "<Unit filename=\"plugin.cpp\" /><Unit filename=\"shared/Echo.cpp\" />"
                                          "</Project></CodeBlocks_project_file>\n");
        writeBytes(m_folder / "Echo.layout",
                   "<CodeBlocks_layout_file><File name=\"Echo.cpp\" open=\"1\" />"
                   "<File name=\"plugin.cpp\" open=\"0\" /></CodeBlocks_layout_file>\n");
        m_desktop.beginFocusRecord();
        m_program = m_desktop.addWindow("Echo - Velkari(tm)", "", static_cast<DWORD>(getpid()));
        ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "600"}, &m_ide));
        m_main = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", m_ide.dwProcessId);
        m_desktop.focus(m_program);
        m_files.watchFolder(m_folder.c_str());
        m_files.ideStarted(m_ide.dwProcessId, GetTickCount());
        m_files.m_dwUserLookMs = 300;
        follow();
    }
    void TearDown() override
    {
        TerminateProcess(m_ide.hProcess, 1);
        WaitForSingleObject(m_ide.hProcess, 5000);
        CloseHandle(m_ide.hProcess);
    }
    void follow(bool usersQuestion = false)
    {
        m_files.follow(m_main, m_desktop.windowText(m_main), usersQuestion, GetTickCount());
    }
    void retitle(const char* title)
    {
        m_desktop.setWindowText(m_main, title);
        follow();
    }
    // Another program writes the file, a moment later than anything before.
    void pull(const char* name)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        std::ofstream(m_folder / name, std::ios::app) << "// pulled\n";
    }
    std::string path(const char* name) const { return (m_folder / name).lexically_normal().string(); }

    fs::path m_folder;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    CIDEQuestionOwner m_owner;
    CIDEHeldFiles m_files{m_owner};
    PROCESS_INFORMATION m_ide{};
    DesktopWindow m_program = 0;
    DesktopWindow m_main = 0;
};

// A Save All could write an editor over a file that changed on disk only
// where an editor holds it and the IDE has been the active window since
// the last proven save (nothing else types into it); a look of the IDE's
// that has settled since holds the file as it is.
TEST_F(HeldFilesTest, AFileIsAtRiskOnlyWhereAnEditorHoldsItAndMayHoldTypedText)
{
    const struct {
        const char* what;
        const char* file;
        bool userAtIDE;
        bool atRisk;
    } cases[] = {
        {"an editor from the layout, the user at the IDE", "Echo.cpp", true, true},
        {"an editor from the layout, nobody at the IDE", "Echo.cpp", false, false},
        {"closed in the layout, the user at the IDE", "plugin.cpp", true, false},
        {"never opened, the user at the IDE", "Echo.h", true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_files.saveProven(GetTickCount(), nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (c.userAtIDE) {
            m_desktop.userClicks(m_main);
            follow();
            m_desktop.userClicks(m_program);
            follow();
        }
        pull(c.file);
        const std::vector<std::string> risky = m_files.savesAtRisk();
        EXPECT_EQ(risky, c.atRisk ? std::vector<std::string>{path(c.file)} : std::vector<std::string>{});
    }
    // The file changes, and the user clicks the IDE and straight back: a
    // busy IDE may have read that it became active only once it no longer
    // was, and looked at nothing. The file stays at risk.
    m_files.saveProven(GetTickCount(), nullptr);
    pull("Echo.cpp");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    m_desktop.userClicks(m_main);
    follow();
    std::this_thread::sleep_for(std::chrono::milliseconds(m_files.m_dwUserLookMs / 3));
    m_desktop.userClicks(m_program);
    follow();
    std::this_thread::sleep_for(std::chrono::milliseconds(m_files.m_dwUserLookMs + 50));
    follow();
    EXPECT_FALSE(m_files.savesAtRisk().empty()) << "a moment at the IDE is no look at its files";
    // The file changes, and the user goes to the IDE, which looks at its
    // files as it becomes active and asks nothing more: it holds them as
    // they are.
    // (The user comes a moment after the write: a write in the same
    // millisecond as the activation cannot be told to come before it, and
    // is taken for one the IDE has not looked at.)
    m_files.saveProven(GetTickCount(), nullptr);
    pull("Echo.cpp");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    m_desktop.userClicks(m_main);
    follow();
    EXPECT_FALSE(m_files.savesAtRisk().empty()) << "its look has not settled";
    follow(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(m_files.m_dwUserLookMs + 50));
    follow(true);
    EXPECT_FALSE(m_files.savesAtRisk().empty()) << "a question of the user's holds the look";
    follow();
    EXPECT_TRUE(m_files.savesAtRisk().empty());
}

// The IDE reads its files as its project's window first shows: a rewrite
// of the program's made before the IDE started is one it read; one made
// while it loaded may have come after its editor read the file, and stays
// the program's (to answer the IDE's question about it) until the IDE's
// first look at its files settles, its editor counted as one a Save All
// could write over meanwhile.
TEST_F(HeldFilesTest, ARewriteMadeWhileTheIDELoadedStaysTheProgramsUntilItsFirstLook)
{
    const auto rewrite = [&](const char* name) {
        pull(name);
        m_owner.noteRewrite(path(name).c_str(), GetTickCount());
    };
    rewrite("Echo.h");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    m_files.ideStarted(m_ide.dwProcessId, GetTickCount());
    m_files.follow(0, CString(), false, GetTickCount());
    rewrite("Echo.cpp");
    const FileStamp header = fileStampOf(path("Echo.h").c_str());
    const FileStamp source = fileStampOf(path("Echo.cpp").c_str());
    EXPECT_TRUE(m_owner.isStandingRewrite(path("Echo.h").c_str(), header));
    EXPECT_TRUE(m_owner.isStandingRewrite(path("Echo.cpp").c_str(), source));

    follow();
    EXPECT_FALSE(m_owner.isStandingRewrite(path("Echo.h").c_str(), header)) << "read as the IDE started";
    EXPECT_TRUE(m_owner.isStandingRewrite(path("Echo.cpp").c_str(), source))
        << "its editor may have read the file before the rewrite";
    EXPECT_TRUE(m_files.foreignChanges().empty()) << "the program's own rewrite is nobody else's";

    // The user goes to the IDE: while its look is under way, a Save All
    // could write the editor's older text over the rewrite.
    m_desktop.userClicks(m_main);
    follow();
    EXPECT_EQ(m_files.savesAtRisk(), std::vector<std::string>{path("Echo.cpp")});
    std::this_thread::sleep_for(std::chrono::milliseconds(m_files.m_dwUserLookMs + 50));
    follow();
    EXPECT_FALSE(m_owner.isStandingRewrite(path("Echo.cpp").c_str(), source)) << "it asked nothing: it has it";
    EXPECT_TRUE(m_files.savesAtRisk().empty());
}

// An editor the title shows is one the IDE holds: every known file of its
// name (the title names the file alone); one of no known file makes the
// editors not all known.
TEST_F(HeldFilesTest, TheEditorsAreTheLayoutsOpenOnesAndThoseTheTitleShowed)
{
    EXPECT_TRUE(m_files.holdsEditor(path("Echo.cpp")));
    EXPECT_FALSE(m_files.holdsEditor(path("plugin.cpp")));
    EXPECT_FALSE(m_files.holdsEditor(path("shared/Echo.cpp")));
    EXPECT_TRUE(m_files.editorsKnown());
    retitle("Echo.h [Echo] - Code::Blocks 20.03");
    EXPECT_TRUE(m_files.holdsEditor(path("Echo.h")));
    retitle("*Echo.cpp [Echo] - Code::Blocks 20.03");
    EXPECT_TRUE(m_files.holdsEditor(path("shared/Echo.cpp"))) << "a file of the same name";
    retitle("notes.txt [Echo] - Code::Blocks 20.03");
    EXPECT_FALSE(m_files.editorsKnown());
}

// The IDE's own save: its title showed the editor marked, then unmarked,
// and the file was written in between. Only where exactly one known file of
// that name was written then is it taken for the IDE's; a file another
// program wrote before the mark is not.
TEST_F(HeldFilesTest, TheIDEsOwnSaveIsTheOneFileOfItsNameWrittenWhileItsMarkWent)
{
    retitle("Echo.cpp [Echo] - Code::Blocks 20.03");
    const struct {
        const char* what;
        bool sharedWrittenBefore;
        bool sharedWrittenWithIt;
        bool echoSeen;
    } cases[] = {
        {"the user's save alone", false, false, true},
        {"another program wrote shared/Echo.cpp before", true, false, true},
        {"another program wrote shared/Echo.cpp as the user typed", false, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_files.saveProven(GetTickCount(), nullptr);
        if (c.sharedWrittenBefore)
            pull("shared/Echo.cpp");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        retitle("*Echo.cpp [Echo] - Code::Blocks 20.03");
        if (c.sharedWrittenWithIt)
            pull("shared/Echo.cpp");
        pull("Echo.cpp");
        retitle("Echo.cpp [Echo] - Code::Blocks 20.03");
        const FileStamp echo = fileStampOf(path("Echo.cpp").c_str());
        const auto seen = m_files.seen().find(path("Echo.cpp"));
        EXPECT_EQ(seen != m_files.seen().end() && seen->second == echo, c.echoSeen);
        if (c.sharedWrittenBefore || c.sharedWrittenWithIt) {
            const auto shared = m_files.seen().find(path("shared/Echo.cpp"));
            EXPECT_TRUE(shared == m_files.seen().end() ||
                        !(shared->second == fileStampOf(path("shared/Echo.cpp").c_str())))
                << "another program's write is never the IDE's";
        }
    }
}

// The user's keys that came into the IDE while it was in front without the
// user going there (its own request, the program's activation, a new
// window focused by the manager) mark the editor its title showed; keys
// after the user's own click do not. The mark goes once the title shows
// that editor unmarked well after the keys, or the user's Save All at the
// IDE (its configuration written while the user is there), or a proven
// Save All of the program's... which the mark itself holds back.
TEST_F(HeldFilesTest, KeysThatCameIntoTheIDEUnaskedMarkItsEditorUntilItShowsItUnmarked)
{
    const struct {
        const char* what;
        std::function<void()> bringIDE;
        bool unasked;
    } ways[] = {
        {"the IDE asked for itself", [&] { m_desktop.requestActivation(m_main); }, true},
        {"the program made it active", [&] { m_desktop.setForegroundWindow(m_main); }, true},
        {"the user clicked it", [&] { m_desktop.userClicks(m_main); }, false},
        {"the user picked it in a pager", [&] { m_desktop.userActivatesFromPager(m_main); }, false},
    };
    retitle("Echo.cpp [Echo] - Code::Blocks 20.03");
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        m_desktop.userClicks(m_program);
        follow();
        way.bringIDE();
        follow();
        m_desktop.userTypes('Q');
        retitle("*Echo.cpp [Echo] - Code::Blocks 20.03");
        EXPECT_EQ(m_files.textCameUnasked(), way.unasked ? std::vector<CString>{"Echo.cpp"} : std::vector<CString>{});
        // Shown unmarked at once: the IDE may not have marked it yet.
        retitle("Echo.cpp [Echo] - Code::Blocks 20.03");
        EXPECT_EQ(m_files.textCameUnasked().size(), way.unasked ? 1u : 0u);
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        follow();
        EXPECT_TRUE(m_files.textCameUnasked().empty()) << "shown unmarked well after the keys";
    }
    // The user's Save All at the IDE writes its configuration first.
    const fs::path configuration = m_folder / "default.conf";
    writeBytes(configuration, "<CodeBlocksConfig />\n");
    m_files.setSaveProofFile(configuration.c_str());
    m_desktop.userClicks(m_program);
    follow();
    m_desktop.requestActivation(m_main);
    m_desktop.userTypes('Z');
    retitle("*Echo.cpp [Echo] - Code::Blocks 20.03");
    ASSERT_EQ(m_files.textCameUnasked().size(), 1u);
    m_desktop.userClicks(m_main);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    writeBytes(configuration, "<CodeBlocksConfig saved=\"1\" />\n");
    pull("Echo.cpp");
    follow();
    EXPECT_TRUE(m_files.textCameUnasked().empty()) << "the user saved everything at the IDE";
    const auto seen = m_files.seen().find(path("Echo.cpp"));
    ASSERT_NE(seen, m_files.seen().end());
    EXPECT_EQ(seen->second, fileStampOf(path("Echo.cpp").c_str())) << "the file the IDE wrote is its own";
}

}  // namespace
}  // namespace velkari::test

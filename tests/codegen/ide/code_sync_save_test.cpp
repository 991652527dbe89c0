// The source synchronisation with an IDE that holds unsaved text: it reads
// the files only once the IDE's Save All is seen to have landed, never
// writes a file that changed on disk after it was read, leaves a rewritten
// file with a time the IDE cannot take for its own save, and writes nothing
// (saying why) when the save is never seen. The IDE is a window on a
// desktop held in memory, driven by the real compiler controller.
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/source/code_synchronizer.h"
#include "../source/codegen_test_support.h"
#include "ide_test_support.h"
#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace codegen_test;

namespace velkari::test {
namespace {

// An editor that holds text the user typed: Ctrl+Shift+S writes it to its
// file a few window searches later (a busy IDE), and then its title drops
// the "*" of a modified editor.
struct FakeEditor {
    CFakeDesktop& desktop;
    DesktopWindow window = 0;
    fs::path file;
    std::string unsaved;
    int searchesBeforeSave = 0;
    int pending = -1;
    bool saves = true;

    void hold(const std::string& text)
    {
        unsaved = text;
        desktop.window(window)->text = "*Echo.cpp [Echo] - Code::Blocks 20.03";
    }
    void onKey(const FakeKeyEvent& e)
    {
        const bool ctrlShift = desktop.pressedKeys().count(VK_CONTROL) && desktop.pressedKeys().count(VK_SHIFT);
        if (!e.isRelease() && e.vk == 'S' && ctrlShift && !unsaved.empty() && saves)
            pending = searchesBeforeSave;
    }
    void onSearch()
    {
        if (pending < 0 || pending-- > 0)
            return;
        writeBytes(file, unsaved);
        unsaved.clear();
        desktop.window(window)->text = "Echo.cpp [Echo] - Code::Blocks 20.03";
    }
};

// The view's link to the IDE, as the code services make it: Save All
// confirmed by the controller.
class ControllerLink : public ICodeSyncIDELink {
public:
    explicit ControllerLink(CCompilerController& controller) : m_controller(controller) {}
    bool isIDEWindowOpen(const CString& name) override { return m_controller.isIDEWindowOpen(name) != 0; }
    void resetCompiler() override {}
    bool isCompilerLaunched() override { return true; }
    bool launchCompiler() override { return true; }
    CString ideProgramName() const override { return "codeblocks"; }
    bool saveAll(const CString& name, CString& reason) override
    {
        return m_controller.saveAllConfirmed(name, 0, reason);
    }
    void reportNotSynchronized(const CString& reason) override { reports.push_back(reason.str()); }
    void beforeRewrite(const CString&) override
    {
        if (rewriteStep)
            rewriteStep();
    }
    void sourcesRewritten(const CString&) override {}
    std::vector<std::string> reports;
    std::function<void()> rewriteStep;

private:
    CCompilerController& m_controller;
};

class SynchronizeWithIDETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder = testFolder("SyncWithIDE");
        makePlugInFolder(project, folder, "Echo");
        addEveryControlKind(project);
        m_hooked.afterKey = [this](BYTE, DWORD) {
            if (!m_desktop.keyEvents.empty())
                editor.onKey(m_desktop.keyEvents.back());
        };
        m_hooked.beforeList = [this] { editor.onSearch(); };
        editor.window = m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
        editor.file = folder / "Echo.cpp";
        m_program = m_desktop.addWindow("Velkari");
        m_desktop.focus(m_program);
        controller.setDocumentKind(&m_kind);
        controller.m_dwQuestionWaitMs = 0;
        controller.setForegroundReturn([this] { m_desktop.focus(m_program); });
        controller.watchProjectFolder(folder.c_str());
    }
    std::string typedSource(const std::string& line) const
    {
        return replaced(readBytes(folder / "Echo.cpp"), "#include \"Echo.h\"", "#include \"Echo.h\"\n" + line);
    }

    CFakeDesktop m_desktop;
    HookedDesktop m_hooked{m_desktop};
    CScopedDesktop m_scope{m_hooked};
    int m_kind = kCompilerCodeBlocks;
    DesktopWindow m_program = 0;
    CCompilerController controller;
    FakeEditor editor{m_desktop};
    CDSPProject project;
    fs::path folder;
};

// The IDE saves the typed line only a while after the keys: the files are
// read after it landed, so the rewrite keeps the line.
TEST_F(SynchronizeWithIDETest, ASaveThatLandsLateIsAwaitedBeforeTheRead)
{
    const std::string typed = typedSource("int typedInTheIDE = 1;");
    ASSERT_NE(typed.find("int typedInTheIDE = 1;"), std::string::npos) << "the template includes its header";
    editor.hold(typed);
    editor.searchesBeforeSave = 5;
    ControllerLink link(controller);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project, link));
    EXPECT_TRUE(link.reports.empty());
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int typedInTheIDE = 1;"), std::string::npos) << "the typed line is kept";
    EXPECT_NE(source.find("m_fGain"), std::string::npos) << "the controls' code is written";
    EXPECT_TRUE(editor.unsaved.empty()) << "the IDE saved";
}

// A file that changes on disk between the read and the write (an IDE that
// saves later still) is read and spliced again: both texts are kept.
TEST_F(SynchronizeWithIDETest, AFileChangedAfterItsReadIsReadAgainBeforeTheWrite)
{
    ControllerLink link(controller);
    int changes = 0;
    link.rewriteStep = [&] {
        if (changes++ == 0) {
            writeBytes(folder / "Echo.cpp", typedSource("int savedLate = 2;"));
            // The same second and size would hide nothing: the time moves on.
            fs::last_write_time(folder / "Echo.cpp", fs::file_time_type::clock::now() + std::chrono::seconds(2));
        }
    };
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project, link));
    EXPECT_EQ(changes, 2) << "read and spliced twice";
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int savedLate = 2;"), std::string::npos) << "the late save is kept";
    EXPECT_NE(source.find("m_fGain"), std::string::npos);
}

// An IDE whose editor stays modified after Save All (a question holds it,
// or the keys went nowhere): nothing is written, and the report says why.
TEST_F(SynchronizeWithIDETest, ASaveNeverSeenWritesNothingAndSaysWhy)
{
    editor.hold(typedSource("int neverSaved = 3;"));
    editor.saves = false;
    controller.m_dwSaveConfirmMs = 300;
    const std::string header = readBytes(folder / "Echo.h");
    const std::string source = readBytes(folder / "Echo.cpp");
    ControllerLink link(controller);
    ScopedPromptResponder prompts;
    EXPECT_FALSE(synchronizeCode(&project, link));
    EXPECT_EQ(readBytes(folder / "Echo.h"), header);
    EXPECT_EQ(readBytes(folder / "Echo.cpp"), source);
    ASSERT_EQ(link.reports.size(), 1u);
    EXPECT_NE(link.reports[0].find("Save All could not be confirmed"), std::string::npos) << link.reports[0];
    EXPECT_NE(link.reports[0].find("*Echo.cpp [Echo]"), std::string::npos) << link.reports[0];
    EXPECT_NE(link.reports[0].find("Nothing was written"), std::string::npos) << link.reports[0];
    EXPECT_TRUE(prompts.prompts().empty());
}

// The IDE's own save and the rewrite in the same second: the rewritten file
// gets a time at least a whole second later, so the IDE sees it changed.
TEST_F(SynchronizeWithIDETest, ARewriteInTheSecondOfTheIDEsSaveIsSeenAsAChange)
{
    editor.hold(typedSource("int sameSecond = 4;"));
    ControllerLink link(controller);
    ScopedPromptResponder prompts;
    fs::file_time_type saved{};
    link.rewriteStep = [&] { saved = fs::last_write_time(folder / "Echo.cpp"); };
    ASSERT_TRUE(synchronizeCode(&project, link));
    using std::chrono::floor;
    using std::chrono::seconds;
    const auto rewritten = fs::last_write_time(folder / "Echo.cpp");
    EXPECT_GE(floor<seconds>(rewritten.time_since_epoch()), floor<seconds>(saved.time_since_epoch()) + seconds(1));
}

}  // namespace
}  // namespace velkari::test

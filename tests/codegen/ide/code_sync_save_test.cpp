// The source synchronisation with an IDE that holds unsaved text: it reads
// the files only once the IDE is proven to have handled Save All (its
// configuration file written anew, then the sources settled), never writes
// a file that changed on disk after it was read, leaves a rewritten file
// with a time the IDE cannot take for its own save, and writes nothing
// (saying why) when the save is not proven. The IDE is Code::Blocks as a
// window on a desktop held in memory (fake_codeblocks.h), driven by the
// real compiler controller.
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/source/code_synchronizer.h"
#include "../source/codegen_test_support.h"
#include "fake_codeblocks.h"
#include "ide_test_support.h"
#include "platform/prompt.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace codegen_test;

namespace velkari::test {
namespace {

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
        m_program = m_desktop.addWindow("Velkari");
        ide = std::make_unique<FakeCodeBlocks>(m_desktop, folder, folder.parent_path() / "SyncWithIDEConfig");
        ide->attach();
        ide->open("Echo.cpp");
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
    // Lets a Save All that the IDE handles late land (the looks at the
    // desktop are its clock).
    void letTheIDEFinish()
    {
        for (int i = 0; i < 1000 && ide->saveAllPending(); ++i)
            m_desktop.topLevelWindows();
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    int m_kind = kCompilerCodeBlocks;
    DesktopWindow m_program = 0;
    CCompilerController controller;
    CDSPProject project;
    fs::path folder;
    std::unique_ptr<FakeCodeBlocks> ide;
};

// The IDE saves the typed line only a while after the keys: the files are
// read after it landed, so the rewrite keeps the line.
TEST_F(SynchronizeWithIDETest, ASaveThatLandsLateIsAwaitedBeforeTheRead)
{
    const std::string typed = typedSource("int typedInTheIDE = 1;");
    ASSERT_NE(typed.find("int typedInTheIDE = 1;"), std::string::npos) << "the template includes its header";
    ide->type("Echo.cpp", typed);
    ide->busyLooks = 5;
    ControllerLink link(controller);
    ScopedPromptResponder prompts;
    ASSERT_TRUE(synchronizeCode(&project, link));
    EXPECT_TRUE(link.reports.empty());
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int typedInTheIDE = 1;"), std::string::npos) << "the typed line is kept";
    EXPECT_NE(source.find("m_fGain"), std::string::npos) << "the controls' code is written";
    EXPECT_FALSE(ide->isModified("Echo.cpp")) << "the IDE saved";
}

// The user typed into Echo.cpp and then clicked the Echo.h tab: the IDE's
// title shows no modified editor. The IDE is slow to handle Save All. The
// files are read only once it has (its configuration file is written anew,
// then the typed line lands), so neither the typed line nor the controls'
// code is lost when its save lands: a title without "*" proves nothing.
TEST_F(SynchronizeWithIDETest, AModifiedEditorBehindAnotherTabIsSavedBeforeTheRead)
{
    ide->type("Echo.cpp", typedSource("int typedBehindTheTab = 5;"));
    ide->open("Echo.h");
    ASSERT_EQ(m_desktop.windowText(ide->window()), CString("Echo.h [Echo] - Code::Blocks 20.03"))
        << "only the front editor marks the title";
    ide->busyLooks = 60;
    ControllerLink link(controller);
    ScopedPromptResponder prompts;
    EXPECT_TRUE(synchronizeCode(&project, link));
    letTheIDEFinish();
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int typedBehindTheTab = 5;"), std::string::npos) << "the typed line is kept";
    EXPECT_NE(source.find("m_fGain"), std::string::npos) << "the controls' code is not saved over";
    EXPECT_EQ(ide->savesHandled, 1);
    EXPECT_TRUE(link.reports.empty()) << link.reports[0];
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

// An IDE whose Save All is not proven: the keys never reach it (the typed
// text is behind another tab, so its title shows nothing modified), or it
// handles them but cannot save its front editor. Nothing is written, and
// the report says why; the typed text stays in the editor.
TEST_F(SynchronizeWithIDETest, ASaveNotProvenWritesNothingAndSaysWhy)
{
    const struct {
        const char* what;
        bool keysLost;
        bool typedInFront;
        const char* reason;
    } cases[] = {
        {"keys that never arrive", true, false, "did not handle Save All"},
        {"a save that fails", false, true, "\"*Echo.cpp [Echo] - Code::Blocks 20.03\" as modified"},
    };
    controller.m_dwSaveConfirmMs = 300;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string header = readBytes(folder / "Echo.h");
        const std::string source = readBytes(folder / "Echo.cpp");
        const std::string typed = typedSource("int neverSaved = 3;");
        ide->open("Echo.cpp");
        ide->type("Echo.cpp", typed);
        ide->open(c.typedInFront ? "Echo.cpp" : "Echo.h");
        ide->losesKeys = c.keysLost;
        ide->savesNoEditor = !c.keysLost;
        ControllerLink link(controller);
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project, link));
        EXPECT_TRUE(readBytes(folder / "Echo.h") == header) << "the header is as it was";
        EXPECT_TRUE(readBytes(folder / "Echo.cpp") == source) << "the source is as it was";
        EXPECT_TRUE(ide->editorText("Echo.cpp") == typed) << "the typed text is still in the editor";
        ASSERT_EQ(link.reports.size(), 1u);
        EXPECT_NE(link.reports[0].find("Save All could not be confirmed"), std::string::npos) << link.reports[0];
        EXPECT_NE(link.reports[0].find(c.reason), std::string::npos) << link.reports[0];
        EXPECT_NE(link.reports[0].find("Nothing was written"), std::string::npos) << link.reports[0];
        if (c.keysLost) {
            EXPECT_NE(link.reports[0].find(ide->configurationFile().string()), std::string::npos)
                << "the file that was awaited: " << link.reports[0];
        }
        EXPECT_TRUE(prompts.prompts().empty());
    }
}

// The IDE's own save and the rewrite in the same second: the rewritten file
// gets a time at least a whole second later, so the IDE sees it changed.
TEST_F(SynchronizeWithIDETest, ARewriteInTheSecondOfTheIDEsSaveIsSeenAsAChange)
{
    ide->type("Echo.cpp", typedSource("int sameSecond = 4;"));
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

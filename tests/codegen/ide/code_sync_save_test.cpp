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
#include "codegen/ide/ide_save_proof.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/project_file_io.h"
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
    void fileRewritten(const CString& path) override { m_controller.noteRewrite(path); }
    std::vector<std::string> reports;
    std::function<void()> rewriteStep;

private:
    CCompilerController& m_controller;
};

class SynchronizeWithIDETest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The project folder is named as the project (the project edits
        // find it so).
        folder = testFolder("SyncWithIDE") / "Echo";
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

    // Services whose controller drives the test's IDE window.
    void setUpServices(EditingServices& services)
    {
        services.setProject(&project);
        services.m_dwSaveWaitMs = 0;
        services.m_compiler.setDocumentKind(&m_kind);
        services.m_compiler.m_dwQuestionWaitMs = 0;
        services.m_compiler.m_dwRewriteQuestionWaitMs = 0;
        services.m_compiler.setForegroundReturn([this] { m_desktop.focus(m_program); });
        services.m_compiler.watchProjectFolder(folder.c_str());
    }
    CString location() const { return folder.parent_path().c_str(); }
    // A fresh IDE on the files as they are now, Echo.cpp open in front; the
    // program's window has the focus, and the controller looks at the
    // folder anew.
    void restartIDE()
    {
        for (DesktopWindow w : m_desktop.topLevelWindows())
            if (m_desktop.windowProcessId(w) == ide->processId())
                m_desktop.removeWindow(w);
        ide.reset();
        ide = std::make_unique<FakeCodeBlocks>(m_desktop, folder, folder.parent_path() / "SyncWithIDEConfig");
        ide->attach();
        ide->open("Echo.cpp");
        m_desktop.focus(m_program);
        m_desktop.keyEvents.clear();
        controller.watchProjectFolder(folder.c_str());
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
    EXPECT_EQ(changes, 3) << "the regions read and spliced twice, then the resource source rewritten once";
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int savedLate = 2;"), std::string::npos) << "the late save is kept";
    EXPECT_NE(source.find("m_fGain"), std::string::npos);
}

// A source that changes on disk before every write (an IDE that keeps
// saving it): after the last attempt the report says which file was written
// (the header, by the first attempt) rather than that nothing was.
TEST_F(SynchronizeWithIDETest, FilesThatKeepChangingAreReportedWithWhatWasWritten)
{
    ControllerLink link(controller);
    int saves = 0;
    link.rewriteStep = [&] {
        ++saves;
        writeBytes(folder / "Echo.cpp", typedSource("int savedAgain" + std::to_string(saves) + " = 1;"));
        fs::last_write_time(folder / "Echo.cpp",
                            fs::file_time_type::clock::now() + std::chrono::seconds(2 * saves));
    };
    const std::string header = readBytes(folder / "Echo.h");
    ScopedPromptResponder prompts;
    EXPECT_FALSE(synchronizeCode(&project, link));
    EXPECT_NE(readBytes(folder / "Echo.h"), header) << "the header was written";
    EXPECT_EQ(readBytes(folder / "Echo.cpp").find("m_fGain"), std::string::npos) << "the source was not";
    ASSERT_EQ(link.reports.size(), 1u);
    const std::string& report = link.reports[0];
    EXPECT_NE(report.find("kept changing"), std::string::npos) << report;
    EXPECT_NE(report.find("Written: " + (folder / "Echo.h").string() + "."), std::string::npos) << report;
    EXPECT_EQ(report.find("Nothing was written"), std::string::npos) << report;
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

// A synchronisation whose Save All found the user at work at the program
// all the while (the IDE is made active for its keys only in a pause of the
// user's typing and clicking) writes nothing, and says to pause and try
// again: nothing is wrong with the IDE or its files. An IDE that loses its
// keys is told apart: its files are to be saved there.
TEST_F(SynchronizeWithIDETest, ASaveHeldBackByTheUsersTypingSaysToPauseNotToSaveInTheIDE)
{
    const struct {
        const char* what;
        bool userTypes;
        const char* advice;
        const char* notSaid;
    } cases[] = {
        {"keys that never arrive", false, "Save the files in the IDE and try again.", "Pause your typing"},
        {"the user typing all the while", true, "Pause your typing and clicking a moment, then try again.",
         "Save the files in the IDE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EditingServices services;
        setUpServices(services);
        services.m_compiler.m_dwSaveConfirmMs = 300;
        services.m_compiler.activationGate().m_dwMostWaitMs = 600;
        // The user types at the program's window whenever the program
        // waits, and is typing when the synchronisation begins.
        TypingUser user(m_desktop);
        user.typing = c.userTypes;
        user.pass(0);
        services.m_compiler.setPause([&](DWORD ms) { user.pass(ms); });
        services.m_compiler.setQuietPause([&](DWORD ms) { user.pass(ms); });
        ide->losesKeys = !c.userTypes;
        const std::string source = readBytes(folder / "Echo.cpp");
        ScopedPromptResponder prompts;
        EXPECT_FALSE(services.synchronizeCode());
        EXPECT_TRUE(readBytes(folder / "Echo.cpp") == source) << "nothing was written";
        EXPECT_EQ(services.saveHeldForUsersInput(), c.userTypes);
        ASSERT_EQ(prompts.prompts().size(), 1u);
        const std::string text = prompts.prompts()[0].text.str();
        EXPECT_NE(text.find("Nothing was written"), std::string::npos) << text;
        EXPECT_NE(text.find(c.advice), std::string::npos) << text;
        EXPECT_EQ(text.find(c.notSaid), std::string::npos) << text;
        if (c.userTypes) {
            EXPECT_NE(text.find("without a pause"), std::string::npos) << text;
            EXPECT_GT(user.keys, 3) << "the user typed all along";
            EXPECT_EQ(ide->keysTyped, "") << "no key of the user's reached the IDE";
        }
        ide->losesKeys = false;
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
    link.rewriteStep = [&] {
        // Before the regions' rewrite (the resource source's comes after it).
        if (saved == fs::file_time_type{})
            saved = fs::last_write_time(folder / "Echo.cpp");
    };
    ASSERT_TRUE(synchronizeCode(&project, link));
    using std::chrono::floor;
    using std::chrono::seconds;
    const auto rewritten = fs::last_write_time(folder / "Echo.cpp");
    EXPECT_GE(floor<seconds>(rewritten.time_since_epoch()), floor<seconds>(saved.time_since_epoch()) + seconds(1));
}


// A flag of the plug-in source rewritten while the IDE holds typed text in
// it and saves it late: the save is proven before the read, so the typed
// line and the new flag are both on disk.
TEST_F(SynchronizeWithIDETest, AFlagRewriteKeepsTheTextTheIDESavesLate)
{
    EditingServices services;
    setUpServices(services);
    ide->type("Echo.cpp", typedSource("int typedBeforeTheFlag = 5;"));
    ide->busyLooks = 20;
    ScopedPromptResponder prompts;
    ScopedProjectFileFailures failures;
    services.setOutputOnlyFlag(location(), "Echo", "Echo", "Echo.cpp", true);
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int typedBeforeTheFlag = 5;"), std::string::npos) << "the typed line is kept";
    EXPECT_NE(source.find("m_bOutputOnlyPlugIn = true;"), std::string::npos) << "the flag is set";
    EXPECT_FALSE(ide->isModified("Echo.cpp")) << "the IDE saved";
    EXPECT_EQ(ide->savesHandled, 1);
    EXPECT_TRUE(failures.empty());
}

// A synchronisation of its own (a control's set-up confirmed, say) has the
// IDE take the rewritten files at once: the IDE, activated for its look,
// asks about each file its editors hold and the program answers "Yes", so
// its editors hold the new text; no question is left to come up later for
// the user, whose "No" would keep the old text for the next save. The
// program's window is in front at the end.
TEST_F(SynchronizeWithIDETest, ASynchronisationHasTheIDETakeTheRewrittenFilesAtOnce)
{
    EditingServices services;
    setUpServices(services);
    services.m_compiler.m_dwRewriteQuestionWaitMs = 3000;
    ide->open("Echo.h");
    ide->showTab("Echo.cpp");
    ScopedPromptResponder prompts;
    ASSERT_TRUE(services.synchronizeCode());
    // The IDE has had its time to ask.
    for (int look = 0; look < 2 * ide->askAfterLooks + 2; ++look)
        m_desktop.topLevelWindows();
    int questionsLeft = 0;
    for (DesktopWindow w : m_desktop.topLevelWindows())
        questionsLeft += m_desktop.windowText(w) == "Reload file?" ? 1 : 0;
    EXPECT_EQ(questionsLeft, 0);
    EXPECT_EQ(ide->questionsAsked, 2) << "one question for each file its editors hold";
    for (const char* file : {"Echo.cpp", "Echo.h"}) {
        EXPECT_EQ(ide->editorText(file), readBytes(folder / file)) << file << ": the editor holds the new text";
        EXPECT_FALSE(ide->isModified(file)) << file;
    }
    EXPECT_NE(ide->editorText("Echo.cpp").find("m_fGain"), std::string::npos);
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program) << "the program's window is in front at the end";
    EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
    EXPECT_TRUE(prompts.prompts().empty());
}

// Edit Project copies new sources (the stock objects) into the folder before
// its synchronisation rewrites the plug-in's files. The IDE holds no editor
// of a file that was not there: a new file is no other program's change to
// a file the IDE holds, so the questions about the rewritten files stay the
// program's to answer, also where their text cannot be read.
TEST_F(SynchronizeWithIDETest, NewSourcesCopiedBesideARewriteLeaveItsQuestionsTheProgramsOwn)
{
    EditingServices services;
    setUpServices(services);
    services.m_compiler.m_dwRewriteQuestionWaitMs = 3000;
    ide->questionsNameTheirFile = false;
    ide->open("Echo.h");
    std::ofstream(folder / "CombFilter.cpp", std::ios::binary) << "// a stock object\n";
    std::ofstream(folder / "CombFilter.h", std::ios::binary) << "#pragma once\n";
    ScopedPromptResponder prompts;
    ASSERT_TRUE(services.synchronizeCode());
    for (int look = 0; look < 2 * ide->askAfterLooks + 2; ++look)
        m_desktop.topLevelWindows();
    for (DesktopWindow w : m_desktop.topLevelWindows())
        EXPECT_NE(m_desktop.windowText(w), CString("Reload file?")) << "no question of the program's is left";
    for (const char* file : {"Echo.cpp", "Echo.h"}) {
        EXPECT_EQ(ide->editorText(file), readBytes(folder / file)) << file << ": the editor holds the new text";
        EXPECT_FALSE(ide->isModified(file)) << file;
    }
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
}

// Every rewrite of one command (here the edits of Edit Project and the
// synchronisation after them) is served by one proven Save All, and keeps
// what the IDE saved late; a file that changes on disk between its read and
// its write (a save later still) is read and edited again.
TEST_F(SynchronizeWithIDETest, ACommandsRewritesShareOneProvenSaveAndReadAChangedFileAgain)
{
    EditingServices services;
    setUpServices(services);
    ide->type("Echo.cpp", typedSource("int typedBeforeTheEdit = 6;"));
    ide->busyLooks = 20;
    int rewrites = 0;
    bool bLateSave = false;
    services.rewriteStep = [&] {
        // Between the read and the write of the first rewrite of the source
        // (the flag), the IDE writes the file once more.
        ++rewrites;
        if (!bLateSave && readBytes(folder / "Echo.cpp").find("int typedBeforeTheEdit") != std::string::npos) {
            bLateSave = true;
            writeBytes(folder / "Echo.cpp", typedSource("int savedLater = 7;"));
            fs::last_write_time(folder / "Echo.cpp", fs::file_time_type::clock::now() + std::chrono::seconds(2));
        }
    };
    ScopedPromptResponder prompts;
    ScopedProjectFileFailures failures;
    {
        CCodeCentralServices::CIDEFileEdits edits(services, "Echo");
        CString reason;
        ASSERT_TRUE(edits.proveSaved(reason)) << reason.str();
        services.setOutputOnlyFlag(location(), "Echo", "Echo", "Echo.cpp", true);
        services.setCustomGUIFlags(location(), "Echo", "Echo", "Echo.cpp", true, true, false);
        services.addSourceFilesToProject(location(), "Echo", "Echo", "Echo.h", "Echo.cpp", nullptr, nullptr, true,
                                         false);
        services.updateDLLModuleInfo(location(), "Echo", "Echo", "Test Vendor", "Other Vendor");
        ASSERT_TRUE(services.synchronizeCode());
    }
    EXPECT_EQ(ide->saveAllKeys, 1) << "one Save All for the whole command";
    EXPECT_TRUE(bLateSave);
    const std::string source = readBytes(folder / "Echo.cpp");
    EXPECT_NE(source.find("int typedBeforeTheEdit = 6;"), std::string::npos) << "the typed line is kept";
    EXPECT_NE(source.find("int savedLater = 7;"), std::string::npos) << "the later save is kept";
    for (const char* line : {"m_bOutputOnlyPlugIn = true;", "m_bUseCustomVSTGUI = true;", "m_fGain"})
        EXPECT_NE(source.find(line), std::string::npos) << line;
    EXPECT_NE(readBytes(folder / "Echo.h").find("#include \"FFT.h\""), std::string::npos);
    EXPECT_NE(readBytes(folder / "VelkariDLL.cpp").find("Other Vendor"), std::string::npos);
    EXPECT_TRUE(failures.empty()) << failures.failures().front().str();
    EXPECT_TRUE(prompts.prompts().empty());

    // Without a proven save, no rewrite reads or writes anything, and each
    // says why: the user has answered the IDE's questions about the files
    // written above, typed into Echo.cpp and clicked the Echo.h tab, and the
    // keys of Save All never reach the IDE.
    ide->userReloads();
    m_desktop.focus(m_program);
    ide->type("Echo.cpp", typedSource("int neverSaved = 8;"));
    ide->open("Echo.h");
    ide->losesKeys = true;
    services.m_compiler.m_dwSaveConfirmMs = 300;
    const std::string sourceBefore = readBytes(folder / "Echo.cpp");
    const std::string headerBefore = readBytes(folder / "Echo.h");
    {
        CCodeCentralServices::CIDEFileEdits edits(services, "Echo");
        CString reason;
        EXPECT_FALSE(edits.proveSaved(reason));
        services.setOutputOnlyFlag(location(), "Echo", "Echo", "Echo.cpp", false);
        services.addSourceFilesToProject(location(), "Echo", "Echo", "Echo.h", "Echo.cpp", nullptr, nullptr, false,
                                         true);
    }
    EXPECT_EQ(readBytes(folder / "Echo.cpp"), sourceBefore);
    EXPECT_EQ(readBytes(folder / "Echo.h"), headerBefore);
    EXPECT_NE(ide->editorText("Echo.cpp").find("int neverSaved = 8;"), std::string::npos)
        << "the typed text is still in the editor";
    ASSERT_FALSE(failures.empty());
    EXPECT_GE(failures.failures().back().Find("Save All could not be confirmed"), 0)
        << failures.failures().back().str();
}

// The user typed a line into Echo.cpp in the IDE and left it unsaved;
// another program (a pull) appended to the same file. The IDE, activated
// for the synchronisation's Save All, asks "Reload file?" and its modal
// question swallows the keys. That question is the user's ("Yes" would
// throw the typed line away): it is never answered, it is left in front and
// announced, and nothing is written. Whether or not the desktop gives the
// question's text.
TEST_F(SynchronizeWithIDETest, AReloadQuestionAboutAFileAnotherProgramChangedIsLeftToTheUser)
{
    const std::string original = readBytes(folder / "Echo.cpp");
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "the question names its file" : "the question's text cannot be read");
        // A fresh IDE on the files as the project made them.
        std::ofstream(folder / "Echo.cpp", std::ios::binary) << original;
        restartIDE();
        ide->questionsSwallowKeys = true;
        ide->questionsNameTheirFile = named;
        const std::string typed = typedSource("int typedInTheIDE = 7;");
        ide->type("Echo.cpp", typed);
        ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
        const std::string pulled = readBytes(folder / "Echo.cpp");
        const std::string header = readBytes(folder / "Echo.h");
        std::vector<std::string> notices;
        controller.setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
        controller.m_dwSaveConfirmMs = 3000;
        ControllerLink link(controller);
        ScopedPromptResponder prompts;
        EXPECT_FALSE(synchronizeCode(&project, link));
        EXPECT_EQ(ide->editorText("Echo.cpp"), typed) << "the typed line is still in the editor";
        EXPECT_TRUE(ide->isModified("Echo.cpp"));
        EXPECT_TRUE(readBytes(folder / "Echo.cpp") == pulled) << "the source is as the other program left it";
        EXPECT_TRUE(readBytes(folder / "Echo.h") == header) << "nothing was written";
        ASSERT_EQ(ide->questionsShown(), 1) << "the question is still there";
        const DesktopWindow front = m_desktop.foregroundWindow();
        EXPECT_EQ(m_desktop.windowText(front), CString("Reload file?")) << "left in front";
        EXPECT_EQ(m_desktop.windowProcessId(front), ide->processId());
        for (const FakeKeyEvent& e : m_desktop.keyEvents)
            EXPECT_NE(e.vk, VK_RETURN) << "no answer was played";
        EXPECT_EQ(notices, std::vector<std::string>{"Reload file?"}) << "the user is told";
        ASSERT_EQ(link.reports.size(), 1u);
        EXPECT_NE(link.reports[0].find("Reload file?"), std::string::npos) << link.reports[0];
        EXPECT_NE(link.reports[0].find("Nothing was written"), std::string::npos) << link.reports[0];
        EXPECT_EQ(link.reports[0].find("no text typed in the IDE is lost"), std::string::npos)
            << "nothing says the text is safe: " << link.reports[0];
    }
}

// The user typed a line into Echo.cpp in the IDE and left it unsaved; another
// program (a pull) has just appended a line to the file. The IDE is busy: it
// looks at its files only some looks after it is made active, and a key that
// saves (Save All, or the build key, which saves every modified editor
// first) reaching it before that look would save its editor over the pulled
// line, unasked. So the key waits for the IDE's look: the question it asks
// then is the user's, left in front and announced; the pulled line stays on
// disk and the typed one in the editor, and nothing is written. The user
// answers at the IDE ("Yes") and types on: the same key goes, the IDE (made
// active again) asking nothing. Then the user saves in the IDE (Ctrl+S) and
// types on: that change on disk is the IDE's own, and the key goes again.
TEST_F(SynchronizeWithIDETest, NoKeyThatSavesGoesBeforeTheIDEHasLookedAtAFileAnotherProgramChanged)
{
    const std::string original = readBytes(folder / "Echo.cpp");
    enum class Key { Synchronisation, BuildKey, SaveAll };
    const struct {
        const char* what;
        Key key;
    } cases[] = {
        {"the synchronisation's Save All", Key::Synchronisation},
        {"the build key", Key::BuildKey},
        {"a plain Save All", Key::SaveAll},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(folder / "Echo.cpp", original);
        restartIDE();
        ide->askAfterLooks = 8;  // after the keys of a command sent with the activation
        controller.setIdleCpuReader(ide->cpuReader());
        std::vector<std::string> notices;
        controller.setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
        ScopedPromptResponder prompts;
        ControllerLink link(controller);
        // The key; what a synchronisation reports; the keys that reached the IDE.
        const auto send = [&] {
            switch (c.key) {
            case Key::Synchronisation:
                synchronizeCode(&project, link);
                break;
            case Key::BuildKey:
                controller.sendBuildKey("Echo");
                break;
            case Key::SaveAll:
                controller.saveAll("Echo");
                break;
            }
            return ide->saveAllKeys + ide->buildKeys;
        };

        const std::string typed = typedSource("int typedInTheIDE = 7;");
        ide->type("Echo.cpp", typed);
        ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
        const std::string pulled = readBytes(folder / "Echo.cpp");
        const std::string header = readBytes(folder / "Echo.h");
        EXPECT_EQ(send(), 0) << "no key that saves reached the IDE";
        EXPECT_TRUE(readBytes(folder / "Echo.cpp") == pulled) << "the pulled line is on disk";
        EXPECT_TRUE(readBytes(folder / "Echo.h") == header) << "nothing was written";
        EXPECT_EQ(ide->editorText("Echo.cpp"), typed) << "the typed line is in the editor";
        EXPECT_TRUE(ide->isModified("Echo.cpp"));
        ASSERT_EQ(ide->questionsShown(), 1) << "the IDE asks";
        const DesktopWindow front = m_desktop.foregroundWindow();
        EXPECT_EQ(m_desktop.windowText(front), CString("Reload file?")) << "its question is left in front";
        EXPECT_EQ(m_desktop.windowProcessId(front), ide->processId());
        for (const FakeKeyEvent& e : m_desktop.keyEvents)
            EXPECT_NE(e.vk, VK_RETURN) << "no answer was played";
        EXPECT_EQ(notices, std::vector<std::string>{"Reload file?"}) << "the user is told";
        if (c.key == Key::Synchronisation) {
            ASSERT_EQ(link.reports.size(), 1u);
            const std::string& report = link.reports[0];
            EXPECT_NE(report.find("Reload file?"), std::string::npos) << report;
            EXPECT_NE(report.find((folder / "Echo.cpp").string()), std::string::npos) << report;
            EXPECT_NE(report.find("Nothing was written"), std::string::npos) << report;
        }

        // The user answers at the IDE and types on there.
        ide->userReloads();
        ASSERT_EQ(ide->questionsShown(), 0);
        ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "int typedAfterThePull = 8;\n");
        m_desktop.focus(m_program);
        EXPECT_EQ(send(), 1) << "the key went";
        std::string source = readBytes(folder / "Echo.cpp");
        EXPECT_NE(source.find("// pulled"), std::string::npos) << "the pulled line is kept";
        EXPECT_NE(source.find("int typedAfterThePull = 8;"), std::string::npos) << "the typed line is saved";
        if (c.key == Key::Synchronisation) {
            EXPECT_NE(source.find("m_fGain"), std::string::npos) << "the controls' code is written";
            EXPECT_EQ(link.reports.size(), 1u);
            ide->userReloads();  // the rewritten files
        }

        // The user saves in the IDE and types on there.
        ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "int typedAndSaved = 9;\n");
        ide->userSaves("Echo.cpp");
        ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "int typedAfterTheSave = 10;\n");
        m_desktop.focus(m_program);
        EXPECT_EQ(send(), 2) << "the key went";
        source = readBytes(folder / "Echo.cpp");
        EXPECT_NE(source.find("int typedAfterTheSave = 10;"), std::string::npos) << "the typed line is saved";
        EXPECT_EQ(ide->questionsAsked, c.key == Key::Synchronisation ? 2 : 1)
            << "the IDE asked about the pulled file (and the program's rewrite of it) only";
        EXPECT_EQ(m_desktop.foregroundWindow(), m_program) << "the program's window is in front";
        EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
        EXPECT_TRUE(prompts.prompts().empty());
    }
}

// Code::Blocks drops a Save All that comes while it finishes something else,
// and says nothing. No proof and no question in sight: the keys go again,
// and the typed line is kept; the keys are sent a few times at most.
TEST_F(SynchronizeWithIDETest, ASaveAllThatTheIDEDropsIsSentAgain)
{
    const struct {
        int dropped;
        bool proven;
        int keysReceived;
    } cases[] = {{1, true, 1}, {100, false, 0}};
    controller.m_dwSaveResendMs = 100;
    controller.m_dwSaveConfirmMs = 2000;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        const std::string before = readBytes(folder / "Echo.cpp");
        ide->type("Echo.cpp", typedSource("int typedBeforeTheDrop = 9;"));
        ide->dropSaveAlls = c.dropped;
        ide->saveAllsDropped = 0;
        ide->saveAllKeys = 0;
        ControllerLink link(controller);
        ScopedPromptResponder prompts;
        EXPECT_EQ(synchronizeCode(&project, link), c.proven);
        EXPECT_EQ(ide->saveAllKeys, c.keysReceived);
        if (c.proven) {
            EXPECT_EQ(ide->saveAllsDropped, 1);
            const std::string source = readBytes(folder / "Echo.cpp");
            EXPECT_NE(source.find("int typedBeforeTheDrop = 9;"), std::string::npos) << "the typed line is kept";
            EXPECT_NE(source.find("m_fGain"), std::string::npos) << "the controls' code is written";
            EXPECT_TRUE(link.reports.empty());
        } else {
            EXPECT_EQ(ide->saveAllsDropped, CIDESaveProof::kMostSends) << "bounded";
            EXPECT_TRUE(readBytes(folder / "Echo.cpp") == before) << "nothing was written";
            EXPECT_EQ(link.reports.size(), 1u);
        }
    }
}

}  // namespace
}  // namespace velkari::test

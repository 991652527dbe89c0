// Code::Blocks driven through its accessibility interface: the program's
// commands are the IDE's menu items done through their actions, its
// questions about the program's rewrites are answered through their
// buttons once the user goes to it (before any key of the user's reaches
// it), and none of its windows is ever made active for the program's own
// work, so nothing the user types at the program lands in it. Started with
// the front guard, the IDE never takes the front by itself either. The IDE
// is the fake Code::Blocks on a desktop and a bus held in memory, driven by
// the real controller and code services; the desktop keeps its record of
// the keyboard's place.
#include "app/compiler_kinds.h"
#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/ide/ide_front_guard.h"
#include "codegen/project/code_central_services.h"
#include "../source/codegen_test_support.h"
#include "fake_codeblocks.h"
#include "ide_test_support.h"
#include "platform/prompt.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

using namespace codegen_test;

namespace velkari::test {
namespace {

class AccessibleRouteTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CIDEFrontGuard::isLibraryPresent()) << CIDEFrontGuard::libraryPath().str();
        folder = testFolder("AccessibleRoute") / "Echo";
        makePlugInFolder(project, folder, "Echo");
        addEveryControlKind(project);
        m_desktop.beginFocusRecord();
        m_program = m_desktop.addWindow("Velkari", "", static_cast<DWORD>(getpid()));
        startIDE();
        ide->open("Echo.cpp");
        m_desktop.focus(m_program);
        services.setProject(&project);
        services.m_dwSaveWaitMs = 0;
        compiler().setDocumentKind(&m_kind);
        compiler().setUserLookMs(0);
        compiler().setForegroundReturn([this] { m_desktop.focus(m_program); });
        compiler().setKeyRouteNotice([this](const CString& text) { keyRouteNotices.push_back(text.str()); });
        compiler().setStatusNotice([this](const CString& text) { statusNotices.push_back(text.str()); });
        compiler().watchProjectFolder(folder.c_str());
        ASSERT_TRUE(compiler().adoptIDE("Echo"));
    }
    // The IDE, started as the program starts it: with the front guard.
    void startIDE()
    {
        ide = std::make_unique<FakeCodeBlocks>(m_desktop, folder, folder.parent_path() / "AccessibleRouteConfig",
                                               "Echo", compiler().frontGuard().ideEnvironment());
        ide->attach();
        ide->publish(m_bus);
    }
    CCompilerController& compiler() { return services.m_compiler; }
    // The IDE's late work lands (the looks at the desktop are its clock).
    void letTheIDEWork()
    {
        for (int i = 0; i < 4 * ide->askAfterLooks + 4; ++i)
            m_desktop.topLevelWindows();
    }
    // The window side's follow of the IDE, a few times.
    void follow(int polls = 1)
    {
        for (int i = 0; i < polls; ++i)
            compiler().followIDE("Echo");
    }
    // The user types a word at the window in front, key by key.
    void userTypes(const std::string& word)
    {
        for (char c : word)
            m_desktop.userTypes(static_cast<BYTE>(std::toupper(static_cast<unsigned char>(c))));
    }
    bool anyKeySynthesised() const
    {
        return std::any_of(m_desktop.keyEvents.begin(), m_desktop.keyEvents.end(),
                           [](const FakeKeyEvent& e) { return !e.byUser; });
    }
    // A new control whose variable the synchronisation writes into the
    // sources (after the IDE's proven Save All); its variable's name.
    std::string addControl()
    {
        static UINT id = 90;
        const std::string variable = "m_nExtra" + std::to_string(id);
        project.m_UIControlList.append(control(FILTER_CONTROL_USER_VARIABLE, id++, intData, "Extra", variable));
        return variable;
    }
    int clicks(const char* button) const
    {
        return static_cast<int>(
            std::count(m_bus.log.begin(), m_bus.log.end(), std::string("click Reload file?/") + button));
    }

    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    CFakeAccessibility m_bus;
    CScopedAccessibility m_busScope{m_bus};
    int m_kind = kCompilerCodeBlocks;
    DesktopWindow m_program = 0;
    EditingServices services;
    CDSPProject project;
    fs::path folder;
    std::unique_ptr<FakeCodeBlocks> ide;
    std::vector<std::string> keyRouteNotices;
    std::vector<std::string> statusNotices;
};

// Each command reaches the IDE as its menu item while the user types at the
// program all the while: it goes at once (no pause of the user's is awaited),
// no key is synthesised, the IDE is never made active, and the item is
// looked for in the IDE's tree once and kept. The IDE asks for the front by
// itself as its build begins and ends (Code::Blocks does, after every
// Build-menu command): its guard holds every such request, and the user's
// keys stay the program's.
TEST_F(AccessibleRouteTest, CommandsAreTheIDEsMenuItemsAndNeitherTheProgramNorTheIDEActivatesIt)
{
    ide->type("Echo.cpp", readBytes(folder / "Echo.cpp") + "// typed in the IDE\n");
    const struct {
        const char* name;
        std::function<bool()> command;
        std::function<int()> reached;
    } cases[] = {
        {"Save All", [&] { CString reason; return compiler().saveAllConfirmed("Echo", 0, reason); },
         [&] { return ide->saveAllActions; }},
        {"the build", [&] { return compiler().sendBuildKey("Echo"); }, [&] { return ide->buildActions; }},
        {"Debug", [&] { compiler().startDebugging("Echo"); return true; }, [&] { return ide->debugActions; }},
        {"Stop", [&] { compiler().stopDebugging("Echo"); return true; }, [&] { return ide->stopActions; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 1; round <= 2; ++round) {
            const int searchesBefore = compiler().accessibleRoute().searches();
            userTypes("Wet");
            EXPECT_TRUE(c.command()) << compiler().keysHeldBackReason().str();
            EXPECT_EQ(c.reached(), round);
            EXPECT_EQ(compiler().accessibleRoute().searches(), searchesBefore + (round == 1 ? 1 : 0))
                << "the menu item is kept after it was found";
            letTheIDEWork();
            userTypes("Wet");
            follow();
        }
    }
    // Edit Project's rewrites: the IDE is neither set aside nor brought
    // back for them; its window stays as the user has it.
    compiler().setIDEAsideForRewrite("Echo");
    EXPECT_FALSE(m_desktop.window(ide->window())->minimized);
    compiler().activateIDE("Echo");
    EXPECT_EQ(ide->activations, 0) << "the IDE was made active";
    EXPECT_GE(ide->frontRequests, 4) << "as each build began and ended";
    EXPECT_EQ(ide->frontRequestsStopped, ide->frontRequests) << "the guard held every one";
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
    EXPECT_FALSE(anyKeySynthesised());
    EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
    EXPECT_EQ(readBytes(folder / "Echo.cpp").find("wet"), std::string::npos);
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed in the IDE"), std::string::npos)
        << "Save All through the menu saved the editor";
    EXPECT_TRUE(keyRouteNotices.empty());
}

// The user's Debug opens the guard's gate while the IDE may stop at a
// breakpoint: a request of the IDE's for the front then goes through (the
// breakpoint's line comes forward). Once no debugger has come within its
// bound, the gate closes and the IDE's requests are held again. A user at
// the IDE is never held: its requests go through while it is active.
TEST_F(AccessibleRouteTest, TheIDEsOwnFrontGoesThroughOnlyWhileTheUserDebugsOrIsThere)
{
    compiler().frontGuard().m_dwDebuggerStartMs = 300;
    compiler().startDebugging("Echo");
    ASSERT_EQ(ide->debugActions, 1);
    ide->takesTheFront();
    EXPECT_EQ(m_desktop.foregroundWindow(), ide->window()) << "the breakpoint brought the IDE forward";
    EXPECT_EQ(ide->frontRequestsStopped, 0);

    m_desktop.userClicks(m_program);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    follow();
    ide->takesTheFront();
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program) << "no debugger came: the gate closed";
    EXPECT_EQ(ide->frontRequestsStopped, 1);

    m_desktop.userClicks(ide->window());
    ide->takesTheFront();
    EXPECT_EQ(ide->frontRequestsStopped, 1) << "the IDE was active: nothing to hold";
    EXPECT_EQ(m_desktop.foregroundWindow(), ide->window());
}

// A slider change: the IDE's text is saved through its menu and the
// sources rewritten while the user types at the program; the IDE does not
// look at the rewrites until the user goes to it. Then it asks, and the
// program answers through "Yes" (or "All") as the question shows, before
// any key of the user's has reached the IDE: the editor holds the rewrite.
// Where the user was at the IDE after the program's save (its editors may
// hold text typed then), or where the user's keys reached the IDE since
// it came up (typed at the question, or answering it), the question is the
// user's: it is left alone, and the status window says why; the rest of the
// word typed lands in no code.
TEST_F(AccessibleRouteTest, TheRewritesQuestionIsTheProgramsOnlyWhereNothingCanHaveBeenTypedIntoTheIDE)
{
    ide->askAfterLooks = 1;
    const struct {
        const char* name;
        bool atIDEDuringTheRewrite;
        bool typesAtTheQuestion;
    } cases[] = {{"a clean editor", false, false},
                 {"the user was at the IDE as the program rewrote", true, false},
                 {"the user types at once as the IDE comes up", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        statusNotices.clear();
        m_bus.log.clear();
        const std::string variable = addControl();
        services.rewriteStep = [&] { userTypes("Pan"); };
        if (c.atIDEDuringTheRewrite)
            m_desktop.userClicks(ide->window());
        const int askedBefore = ide->questionsAsked;
        ScopedPromptResponder prompts;
        ASSERT_TRUE(services.synchronizeCode());
        services.rewriteStep = nullptr;
        letTheIDEWork();
        EXPECT_EQ(ide->questionsAsked, askedBefore) << "the IDE was not made to look";
        EXPECT_FALSE(anyKeySynthesised());
        const std::string rewritten = readBytes(folder / "Echo.cpp");
        EXPECT_NE(readBytes(folder / "Echo.h").find(variable), std::string::npos) << "the sources were rewritten";
        if (c.atIDEDuringTheRewrite) {
            // The user goes on typing there (the IDE has not re-read the
            // rewrite), then works at the program a while.
            ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// kept\n");
            m_desktop.userClicks(m_program);
            follow();
        } else {
            EXPECT_EQ(rewritten.find("pan"), std::string::npos);
        }

        ide->userGoesToIt();
        letTheIDEWork();
        ASSERT_EQ(ide->questionsShown(), 1);
        if (c.typesAtTheQuestion)
            userTypes("Qzxq");
        follow();
        if (c.atIDEDuringTheRewrite || c.typesAtTheQuestion) {
            EXPECT_EQ(ide->questionsShown(), 1) << "the user's question was answered";
            EXPECT_EQ(clicks("Yes") + clicks("All"), 0);
            ASSERT_EQ(statusNotices.size(), 1u);
            EXPECT_NE(statusNotices[0].find("Echo.cpp"), std::string::npos) << statusNotices[0];
            EXPECT_NE(statusNotices[0].find(c.typesAtTheQuestion ? "your keys" : "you were at the IDE"),
                      std::string::npos)
                << statusNotices[0];
            follow(3);
            EXPECT_EQ(statusNotices.size(), 1u) << "said once";
            EXPECT_EQ(compiler().waitingQuestion(), CString("Reload file?"));
            EXPECT_TRUE(ide->userAnswers("Echo.cpp", "Yes"));
        } else {
            EXPECT_EQ(ide->questionsShown(), 0);
            EXPECT_TRUE(statusNotices.empty()) << statusNotices.front();
        }
        EXPECT_EQ(ide->editorText("Echo.cpp"), rewritten) << "the editor holds the rewrite";
        EXPECT_EQ(ide->editorText("Echo.cpp").find("zx"), std::string::npos) << "no letter landed in the code";
        EXPECT_FALSE(ide->isModified("Echo.cpp"));
        m_desktop.userClicks(m_program);
        follow(2);
        EXPECT_TRUE(compiler().waitingQuestion().IsEmpty());
    }
    EXPECT_EQ(ide->activations, 0) << "the program made the IDE active";
}

// A slowed program ends its synchronisation well after it wrote the sources:
// the rewrite is still the program's (it stands until the IDE takes it),
// and its question is answered as the user goes to the IDE. The IDE's "All"
// answers every question at once where each changed file it holds is the
// program's; without it (or with a file another program changed) each of
// the program's is answered on its own. A file another program changed is
// never reloaded by the program.
TEST_F(AccessibleRouteTest, ARewriteStaysTheProgramsHoweverLateTheSynchronisationEnds)
{
    ide->open("Echo.h");
    std::vector<std::string> notices;
    compiler().setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
    const struct {
        const char* name;
        bool offersAll;
        bool headerPulled;
    } cases[] = {{"with All", true, false}, {"without All", false, false}, {"a pulled header", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ide->offersReloadAll = c.offersAll;
        notices.clear();
        m_bus.log.clear();
        const std::string variable = addControl();
        // Each write waits: the synchronisation takes seconds.
        services.rewriteStep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
        ScopedPromptResponder prompts;
        ASSERT_TRUE(services.synchronizeCode());
        services.rewriteStep = nullptr;
        const std::string rewritten = readBytes(folder / "Echo.cpp");
        ASSERT_NE(readBytes(folder / "Echo.h").find(variable), std::string::npos) << "the sources were rewritten";
        if (c.headerPulled)
            ide->changedByAnotherProgram("Echo.h", "// pulled\n");
        ide->userGoesToIt();
        letTheIDEWork();
        ASSERT_EQ(ide->questionsShown(), 1) << "one question at a time";
        // The program follows the IDE until its own questions are answered
        // (its looks are timed, the IDE's work is not: a slow run takes more
        // of them), and a few looks more change nothing.
        const int all = c.offersAll && !c.headerPulled ? 1 : 0;
        const int yes = c.headerPulled ? 1 : c.offersAll ? 0 : 2;
        const DWORD followFrom = GetTickCount();
        while ((clicks("All") < all || clicks("Yes") < yes) && GetTickCount() - followFrom < 30000) {
            follow();
            letTheIDEWork();
        }
        for (int poll = 0; poll < 4; ++poll) {
            follow();
            letTheIDEWork();
        }
        EXPECT_TRUE(ide->editorText("Echo.cpp") == rewritten) << "the editor holds the rewrite";
        EXPECT_EQ(clicks("All"), all);
        EXPECT_EQ(clicks("Yes"), yes);
        if (c.headerPulled) {
            EXPECT_EQ(ide->questionsShown(), 1) << "the question about the pulled header is the user's";
            EXPECT_EQ(notices, std::vector<std::string>{"Reload file?"});
            EXPECT_TRUE(ide->userAnswers("Echo.h", "Yes"));
        } else {
            EXPECT_EQ(ide->questionsShown(), 0) << "the program answered the questions about its own rewrites";
            EXPECT_TRUE(notices.empty()) << "the user was told of a question: " << notices.front();
        }
        EXPECT_TRUE(ide->editorText("Echo.h") == readBytes(folder / "Echo.h")) << "the editor holds the header as on disk";
        follow();
        m_desktop.userClicks(m_program);
        follow();
    }
    EXPECT_EQ(ide->activations, 0);
}

// Where every file the IDE holds that changed is not the program's own,
// or one of its editors is of a file that is none of the known ones, "All"
// is not clicked: the program answers its own questions one by one, and
// leaves another program's to the user. A question is matched to its file by
// the whole path: a question about "Echo.hpp" is none about "Echo.h".
TEST_F(AccessibleRouteTest, AllOnlyWhereEveryChangedFileTheIDEHoldsIsTheProgramsOwnRewrite)
{
    std::ofstream(folder / "Echo.hpp") << "// Echo.hpp\n";
    std::ofstream(folder.parent_path() / "notes.txt") << "notes\n";
    // Each opened in its turn, in front as the program follows the IDE.
    for (const char* file : {"Echo.h", "Echo.hpp", "Echo.cpp"}) {
        ide->open(file);
        follow();
    }
    const struct {
        const char* name;
        bool pulledHpp;
        bool notesOpen;
    } cases[] = {{"another program changed Echo.hpp", true, false}, {"an editor of a file elsewhere", false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_bus.log.clear();
        if (c.notesOpen) {
            ide->open("../notes.txt");
            follow();
            ide->showTab("Echo.cpp");
            follow();
        }
        addControl();
        ScopedPromptResponder prompts;
        ASSERT_TRUE(services.synchronizeCode());
        if (c.pulledHpp)
            ide->changedByAnotherProgram("Echo.hpp", "// pulled\n");
        ide->userGoesToIt();
        for (int poll = 0; poll < 6; ++poll) {
            letTheIDEWork();
            follow();
        }
        EXPECT_EQ(clicks("All"), 0);
        EXPECT_EQ(clicks("Yes"), 2) << "the rewrites of Echo.cpp and Echo.h, each on its own";
        EXPECT_EQ(ide->editorText("Echo.h"), readBytes(folder / "Echo.h"));
        EXPECT_EQ(ide->editorText("Echo.cpp"), readBytes(folder / "Echo.cpp"));
        if (c.pulledHpp) {
            EXPECT_EQ(ide->questionsShown(), 1) << "the question about Echo.hpp is the user's";
            EXPECT_NE(ide->editorText("Echo.hpp"), readBytes(folder / "Echo.hpp")) << "not reloaded by the program";
            EXPECT_TRUE(ide->userAnswers("Echo.hpp", "Yes"));
        }
        m_desktop.userClicks(m_program);
        follow();
    }
}

// A file that changed on disk since the IDE read it holds a save only where
// an editor of the IDE's holds it and may hold typed text (the user was at
// the IDE since its last save): only then could the save write the editor
// over the change. Such a refusal names the file and says to go to the IDE,
// which asks about it there; answered either way, the save goes. A file no
// editor holds, or one whose editor nobody can have typed into since the
// last save, is no reason to hold anything: the build takes it from disk.
TEST_F(AccessibleRouteTest, AFileChangedOnDiskHoldsTheSaveOnlyWhereAnEditorMayHoldTypedText)
{
    // No editor holds plugin.cpp; the user was at the IDE.
    m_desktop.userClicks(ide->window());
    follow();
    m_desktop.userClicks(m_program);
    std::ofstream(folder / "plugin.cpp", std::ios::app) << "// pulled\n";
    CString reason;
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_TRUE(compiler().sendBuildKey("Echo")) << compiler().keysHeldBackReason().str();
    // Echo.cpp's clean editor, nobody at the IDE since the save.
    ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
    std::string pulled = readBytes(folder / "Echo.cpp");
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_EQ(readBytes(folder / "Echo.cpp"), pulled) << "the save wrote nothing over it";
    ide->userGoesToIt();
    letTheIDEWork();
    follow();
    EXPECT_TRUE(ide->userAnswers("Echo.cpp", "Yes"));

    for (const char* answer : {"Yes", "No"}) {
        SCOPED_TRACE(answer);
        // The user types at the IDE; another program changes the file.
        m_desktop.userClicks(ide->window());
        ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// typed\n");
        follow();
        m_desktop.userClicks(m_program);
        ide->changedByAnotherProgram("Echo.cpp", "// pulled again\n");
        pulled = readBytes(folder / "Echo.cpp");
        const int savesBefore = ide->saveAllActions;
        const int buildsBefore = ide->buildActions;
        EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
        EXPECT_FALSE(compiler().sendBuildKey("Echo"));
        EXPECT_EQ(ide->saveAllActions, savesBefore);
        EXPECT_EQ(ide->buildActions, buildsBefore);
        EXPECT_EQ(readBytes(folder / "Echo.cpp"), pulled) << "the pulled line stays on disk";
        EXPECT_NE(reason.Find("Echo.cpp"), -1) << reason.str();
        EXPECT_NE(reason.Find("Go to the IDE"), -1) << reason.str();
        EXPECT_EQ(compiler().saveHold(), CCompilerController::SaveHold::ChangedOnDisk);
        EXPECT_EQ(ide->activations, 0);
        EXPECT_EQ(m_desktop.foregroundWindow(), m_program);

        ide->userGoesToIt();
        letTheIDEWork();
        follow();
        EXPECT_EQ(ide->questionsShown(), 1) << "the user's question is left to the user";
        EXPECT_TRUE(ide->userAnswers("Echo.cpp", answer));
        follow();
        m_desktop.userClicks(m_program);
        follow();
        EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
        EXPECT_EQ(ide->saveAllActions, savesBefore + 1);
        if (std::string(answer) == "Yes") {
            EXPECT_EQ(readBytes(folder / "Echo.cpp"), pulled) << "the user took the pulled file";
        } else {
            EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed"), std::string::npos) << "the user kept the text";
        }
    }
    EXPECT_EQ(ide->activations, 0);
}

// The user's own save at the IDE (its title seen marked, then unmarked, the
// file written meanwhile) is the IDE's: the next Rebuild builds at once,
// also where the IDE retitles its window late. The file is matched by its
// whole path: another program's change to shared/Echo.cpp, whose editor
// the IDE holds too, still holds the save.
TEST_F(AccessibleRouteTest, TheUsersOwnSaveAtTheIDEIsTheIDEsAndOnlyThatFileIsTakenForSaved)
{
    compiler().setUserLookMs(1000);
    fs::create_directories(folder / "shared");
    std::ofstream(folder / "shared" / "Echo.cpp") << "// shared\n";
    std::ofstream(folder / "Echo.cbp") << "<CodeBlocks_project_file><Project><Unit filename=\"Echo.cpp\" />"
                                          "<Unit filename=\"shared/Echo.cpp\" /></Project></CodeBlocks_project_file>\n";
    compiler().watchProjectFolder(folder.c_str());
    for (const char* file : {"shared/Echo.cpp", "Echo.cpp"}) {
        ide->open(file);
        follow();
    }
    ide->userGoesToIt();
    follow();
    ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// saved at the IDE\n");
    follow();
    ide->userSaves("Echo.cpp");
    m_desktop.userClicks(m_program);
    CString reason;
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_TRUE(compiler().sendBuildKey("Echo")) << compiler().keysHeldBackReason().str();
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// saved at the IDE"), std::string::npos);

    ide->userGoesToIt();
    follow();
    ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// saved again, retitled late\n");
    follow();
    ide->userSaves("Echo.cpp", true);
    // The file system's clock moves on past the write before the next look.
    const long long written = fileClockCeilingNs();
    while (fileClockFloorNs() <= written)
        Sleep(1);
    follow();
    ide->showSavedTitle();
    m_desktop.userClicks(m_program);
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("retitled late"), std::string::npos);

    // The user at the IDE again; another program changes shared/Echo.cpp
    // meanwhile, and the user saves Echo.cpp there.
    ide->userGoesToIt();
    follow();
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    follow();
    ide->changedByAnotherProgram("shared/Echo.cpp", "// pulled\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// and once more\n");
    follow();
    ide->userSaves("Echo.cpp");
    follow();
    m_desktop.userClicks(m_program);
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("shared/Echo.cpp"), -1) << reason.str();
    ASSERT_EQ(compiler().filesHoldingSave().size(), 1u) << "only the file another program changed";
    EXPECT_EQ(fs::path(compiler().filesHoldingSave()[0]), folder / "shared" / "Echo.cpp");
    EXPECT_NE(readBytes(folder / "shared" / "Echo.cpp").find("// pulled"), std::string::npos);
    EXPECT_EQ(ide->activations, 0);
}

// The user goes to the IDE and back before it has had its moment to look;
// another program then changes a file an editor holds, and the user goes to
// the IDE again: that later visit looks at the file as it is now, and once
// it has had its moment the save goes (the earlier, unsettled visit knew the
// file only as it was before).
TEST_F(AccessibleRouteTest, AVisitThatBeginsBeforeAnEarlierOneHasSettledLooksAtTheFilesAsTheyAreThen)
{
    compiler().setUserLookMs(1000);
    ide->open("Echo.h");
    follow();
    ide->showTab("Echo.cpp");
    ide->askAfterLooks = 1000;  // it asks nothing while the test looks
    m_desktop.userClicks(ide->window());
    follow();
    m_desktop.userClicks(m_program);
    follow();
    ide->changedByAnotherProgram("Echo.h", "// pulled\n");
    CString reason;
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason)) << "the IDE has not looked at Echo.h yet";
    EXPECT_NE(reason.Find("Echo.h"), -1) << reason.str();

    m_desktop.userClicks(ide->window());
    follow();
    Sleep(1100);
    follow();
    m_desktop.userClicks(m_program);
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(folder / "Echo.h").find("// pulled"), std::string::npos);
    EXPECT_EQ(ide->activations, 0);
}

// The user has clicked "Rebuild" in the IDE and left its "Rebuild project"
// question behind the program's window: while it waits, the IDE takes no
// command, so none is sent; the refusal names the window, and the LCD's
// words say to answer the IDE. Answered, the next command goes.
TEST_F(AccessibleRouteTest, AQuestionOfTheIDEsThatWaitsForTheUserHoldsTheCommandsAndIsNamed)
{
    std::vector<std::string> notices;
    compiler().setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
    m_desktop.userClicks(ide->window());
    ide->userAsksToRebuild();
    ASSERT_NE(ide->rebuildQuestion(), 0u);
    m_desktop.userClicks(m_program);
    follow();
    EXPECT_EQ(notices, std::vector<std::string>{"Rebuild project"});
    const int builds = ide->buildActions;
    EXPECT_FALSE(compiler().sendBuildKey("Echo"));
    EXPECT_NE(compiler().keysHeldBackReason().Find("\"Rebuild project\""), -1)
        << compiler().keysHeldBackReason().str();
    CString reason;
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("\"Rebuild project\""), -1) << reason.str();
    EXPECT_EQ(ide->buildActions, builds);

    ide->userAnswersRebuild(false);
    follow();
    EXPECT_EQ(notices.back(), "");
    EXPECT_TRUE(compiler().sendBuildKey("Echo")) << compiler().keysHeldBackReason().str();
    EXPECT_EQ(ide->buildActions, builds + 1);
}

// An IDE whose window shows before it has joined the bus (a loaded IDE
// joins it late): the polls meanwhile say nothing about keys, and the
// command after it has joined goes through its menu. One whose main window
// has gone from the bus is driven by keys, and the user is told so as the
// keys go, once.
TEST_F(AccessibleRouteTest, TheUserHearsOfTheKeyRouteAsKeysGoNotWhileTheIDEJoinsTheBus)
{
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
    EXPECT_EQ(ide->buildActions, 1);
    m_bus.remove(ide->frame());
    for (int poll = 0; poll < 3; ++poll)
        compiler().drivesByActions("Echo");
    EXPECT_TRUE(keyRouteNotices.empty()) << keyRouteNotices.front();
    const int built = ide->buildActions;
    ide->publish(m_bus);
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
    EXPECT_EQ(ide->buildActions, built + 1);
    EXPECT_TRUE(keyRouteNotices.empty()) << keyRouteNotices.front();

    // Gone from the bus for good: the next command goes by keys, and the
    // user is told so once.
    m_bus.remove(ide->frame());
    letTheIDEWork();
    m_desktop.focus(m_program);
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
    letTheIDEWork();
    m_desktop.focus(m_program);
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
    ASSERT_EQ(keyRouteNotices.size(), 1u);
    EXPECT_NE(keyRouteNotices[0].find("does not publish its windows"), std::string::npos) << keyRouteNotices[0];
}

// Code::Blocks busy (loading its project, or slowed on a loaded machine)
// leaves the looks on the bus unanswered for a while. It is on the bus all
// the same: each command goes through its menu once it answers again, and
// it is neither made active nor sent a key meanwhile. One that stays busy
// has the command refused, with the reason, and still gets no key; nor do
// the polls of its questions make it active.
TEST_F(AccessibleRouteTest, ABusyIDEIsWaitedForOnTheBusAndNeverDrivenByKeys)
{
    compiler().m_dwBusyIDEWaitMs = 1500;
    ide->type("Echo.cpp", readBytes(folder / "Echo.cpp") + "// typed in the IDE\n");
    const struct {
        const char* name;
        std::function<bool()> command;
        std::function<int()> reached;
    } cases[] = {
        {"Save All", [&] { CString reason; return compiler().saveAllConfirmed("Echo", 0, reason); },
         [&] { return ide->saveAllActions; }},
        {"the build", [&] { return compiler().sendBuildKey("Echo"); }, [&] { return ide->buildActions; }},
    };
    for (const auto& c : cases) {
        for (const bool atTheClick : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (atTheClick ? ", busy as its item is clicked" : ", busy at the look"));
            const int before = c.reached();
            // (The look itself, and the click again after the kept item
            // was looked for anew.)
            (atTheClick ? m_bus.busyActionsFor : m_bus.busyFor)[ide->processId()] = atTheClick ? 2 : 1;
            userTypes("Wet");
            EXPECT_TRUE(c.command()) << compiler().keysHeldBackReason().str();
            EXPECT_EQ(c.reached(), before + 1) << "the menu item, once, as the IDE answered";
            EXPECT_EQ(m_bus.busyFor[ide->processId()], 0);
            EXPECT_EQ(m_bus.busyActionsFor[ide->processId()], 0);
        }
    }
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed in the IDE"), std::string::npos);

    m_bus.busyFor[ide->processId()] = -1;
    follow(3);
    const int built = ide->buildActions;
    EXPECT_FALSE(compiler().sendBuildKey("Echo"));
    EXPECT_EQ(ide->buildActions, built);
    EXPECT_NE(compiler().keysHeldBackReason().Find("did not answer on the desktop's accessibility bus"), -1)
        << compiler().keysHeldBackReason().str();
    CString reason;
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("did not answer"), -1) << reason.str();

    EXPECT_EQ(ide->activations, 0) << "the IDE was made active";
    EXPECT_FALSE(anyKeySynthesised());
    EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
    EXPECT_TRUE(keyRouteNotices.empty()) << keyRouteNotices.front();
}

// Without an accessibility bus, or with an IDE that does not publish its
// windows there, keys are the way in (the IDE is made active for them), and
// the status window hears so once per IDE.
TEST_F(AccessibleRouteTest, WithoutTheBusKeysAreTheWayInAndTheUserIsToldOnce)
{
    for (const bool bus : {false, true}) {
        SCOPED_TRACE(bus ? "the IDE is not on the bus" : "no bus");
        m_bus.busAvailable = bus;
        if (bus)
            m_bus.remove(ide->frame());
        keyRouteNotices.clear();
        compiler().reset();
        ASSERT_TRUE(compiler().adoptIDE("Echo"));
        const int keysBefore = ide->saveAllKeys;
        compiler().saveAll("Echo");
        compiler().saveAll("Echo");
        EXPECT_EQ(ide->saveAllKeys, keysBefore + 2);
        ASSERT_EQ(keyRouteNotices.size(), bus ? 0u : 1u);
        if (!bus) {
            EXPECT_NE(keyRouteNotices[0].find("driven by keys"), std::string::npos) << keyRouteNotices[0];
        }
        // By keys the IDE is set aside while the program rewrites its
        // files, and brought back after.
        compiler().setIDEAsideForRewrite("Echo");
        EXPECT_TRUE(m_desktop.window(ide->window())->minimized);
        m_desktop.window(ide->window())->minimized = false;
    }
    EXPECT_GT(ide->activations, 0);
}

// An IDE that does not answer on the bus makes a look wait for the call's
// bound on the window's thread: after such a look, the looks of the poll
// pause a while, and a command still goes.
TEST_F(AccessibleRouteTest, AnIDEThatDoesNotAnswerOnTheBusPausesTheLooks)
{
    follow(3);
    const int quickReads = m_bus.frameReads;
    EXPECT_GT(quickReads, 0);
    m_bus.frameReadMs = CCompilerController::kSlowQuestionLookMs;
    follow();
    const int slowReads = m_bus.frameReads;
    EXPECT_GT(slowReads, quickReads);
    follow(10);
    EXPECT_EQ(m_bus.frameReads, slowReads) << "the polls after a slow look read nothing";
    // The user goes to the IDE (which asks about the program's rewrites
    // then): while it holds the focus, the looks go on, however slow.
    ide->userGoesToIt();
    follow(2);
    const int visitReads = m_bus.frameReads;
    EXPECT_GE(visitReads, slowReads + 2) << "the polls at the user's visit looked";
    // Back at the program, they pause again after a slow one.
    m_desktop.userClicks(m_program);
    follow(10);
    EXPECT_LE(m_bus.frameReads, visitReads + 1);
    m_bus.frameReadMs = 0;
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
    EXPECT_EQ(ide->buildActions, 1);
}

// On its way out the IDE asks whether to save its changed layout: the
// question is answered through its "No" button (the user's saved layout
// stays), with nothing made active.
TEST_F(AccessibleRouteTest, TheQuittingIDEsLayoutQuestionIsAnsweredThroughItsButton)
{
    const AccessibleElement question = m_bus.addFrame(ide->processId(), "Layout changed");
    m_bus.addLabel(question, "The perspective 'Code::Blocks default' has changed. Do you want to save it?");
    std::string answered;
    m_bus.addButton(question, "Yes", [&] { answered = "Yes"; m_bus.remove(question); });
    m_bus.addButton(question, "No", [&] { answered = "No"; m_bus.remove(question); });
    DWORD forgotten = GetTickCount();
    compiler().answerQuittingIDE(ide->processId(), forgotten);
    EXPECT_EQ(answered, "No");
    EXPECT_EQ(ide->activations, 0);
    EXPECT_FALSE(anyKeySynthesised());
}

}  // namespace
}  // namespace velkari::test

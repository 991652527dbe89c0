// Code::Blocks driven through its accessibility interface: the program's
// commands are the IDE's menu items done through their actions, its
// questions about the program's rewrites are answered through their
// buttons once the user goes to it, and none of its windows is ever made
// active for the program's own work, so nothing the user types at the
// program lands in it. The IDE is the fake Code::Blocks on a desktop and a
// bus held in memory, driven by the real controller and code services.
#include "app/compiler_kinds.h"
#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/compiler_controller.h"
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
        folder = testFolder("AccessibleRoute") / "Echo";
        makePlugInFolder(project, folder, "Echo");
        addEveryControlKind(project);
        m_program = m_desktop.addWindow("Velkari", "", static_cast<DWORD>(getpid()));
        ide = std::make_unique<FakeCodeBlocks>(m_desktop, folder, folder.parent_path() / "AccessibleRouteConfig");
        ide->attach();
        ide->publish(m_bus);
        ide->open("Echo.cpp");
        m_desktop.focus(m_program);
        services.setProject(&project);
        services.m_dwSaveWaitMs = 0;
        compiler().setDocumentKind(&m_kind);
        compiler().m_dwUserLookMs = 0;
        compiler().setForegroundReturn([this] { m_desktop.focus(m_program); });
        compiler().setKeyRouteNotice([this](const CString& text) { keyRouteNotices.push_back(text.str()); });
        // The program's window holds the keyboard as the view has it held.
        compiler().setKeyboardHold([this](bool hold) {
            m_desktop.holdKeyboardFor(hold ? m_program : 0);
            return true;
        });
        compiler().watchProjectFolder(folder.c_str());
    }
    CCompilerController& compiler() { return services.m_compiler; }
    // The IDE's late work lands (the looks at the desktop are its clock).
    void letTheIDEWork()
    {
        for (int i = 0; i < 4 * ide->askAfterLooks + 4; ++i)
            m_desktop.topLevelWindows();
    }
    // The user types a word at the program's window, key by key.
    void userTypesAtTheProgram(const std::string& word)
    {
        for (char c : word)
            m_desktop.userTypes(static_cast<BYTE>(std::toupper(static_cast<unsigned char>(c))));
    }
    bool anyKeySynthesised() const
    {
        return std::any_of(m_desktop.keyEvents.begin(), m_desktop.keyEvents.end(),
                           [](const FakeKeyEvent& e) { return !e.byUser; });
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
};

// Each command reaches the IDE as its menu item while the user types at the
// program all the while: it goes at once (no pause of the user's is awaited),
// no key is synthesised, the IDE is never made active, and the item is
// looked for in the IDE's tree once and kept.
TEST_F(AccessibleRouteTest, CommandsAreTheIDEsMenuItemsAndNeverActivateIt)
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
        {"Run", [&] { compiler().startDebugging("Echo"); return true; }, [&] { return ide->runActions; }},
        {"Stop", [&] { compiler().stopDebugging("Echo"); return true; }, [&] { return ide->stopActions; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int round = 1; round <= 2; ++round) {
            const int searchesBefore = compiler().accessibleRoute().searches();
            userTypesAtTheProgram("Wet");
            EXPECT_TRUE(c.command());
            EXPECT_EQ(c.reached(), round);
            EXPECT_EQ(compiler().accessibleRoute().searches(), searchesBefore + (round == 1 ? 1 : 0))
                << "the menu item is kept after it was found";
            userTypesAtTheProgram("Wet");
        }
    }
    EXPECT_EQ(ide->activations, 0) << "the IDE was made active";
    // (The IDE asked for the front by itself as it showed its build log:
    // the keys typed meanwhile stayed the program's.)
    EXPECT_EQ(ide->frontRequests, 2);
    EXPECT_FALSE(anyKeySynthesised());
    EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
    EXPECT_EQ(readBytes(folder / "Echo.cpp").find("wet"), std::string::npos);
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed in the IDE"), std::string::npos)
        << "Save All through the menu saved the editor";
    EXPECT_TRUE(keyRouteNotices.empty());
}

// Code::Blocks asks for the front by itself as a build shows its log and as
// a reload shows its editor, and the window manager gives it. The program
// holds the keyboard for its window before it does what brings that about:
// the user typing on at the program meanwhile loses no key to the IDE. The
// keyboard goes again once the front is back with the program (the build
// over), or at once when the user clicks the IDE; Save All holds nothing.
TEST_F(AccessibleRouteTest, TheKeyboardStaysTheProgramsWhileTheIDEAsksForTheFrontByItself)
{
    compiler().m_dwKeyboardHoldMs = 0;
    compiler().m_dwClickSettleMs = 0;
    int holdsToFollow = 0;
    compiler().setKeyboardHoldStarted([&] { ++holdsToFollow; });
    CString reason;
    ASSERT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_FALSE(compiler().isHoldingKeyboard()) << "Save All shows nothing of the IDE's";

    // A build: the IDE comes to the front; the user types on.
    ASSERT_TRUE(compiler().sendBuildKey("Echo"));
    EXPECT_EQ(ide->frontRequests, 1);
    EXPECT_EQ(m_desktop.foregroundWindow(), ide->window());
    EXPECT_TRUE(compiler().isHoldingKeyboard());
    EXPECT_EQ(holdsToFollow, 1) << "the hold is followed until it goes";
    userTypesAtTheProgram("Wet");
    compiler().followKeyboardHold("Echo");
    EXPECT_TRUE(compiler().isHoldingKeyboard()) << "held while the IDE has the front it asked for";
    userTypesAtTheProgram("Wet");
    EXPECT_TRUE(ide->keysTyped.empty()) << ide->keysTyped;
    // The front is handed back: the keyboard goes.
    m_desktop.focus(m_program);
    compiler().followKeyboardHold("Echo");
    EXPECT_FALSE(compiler().isHoldingKeyboard());

    // Another build, and the user clicks the IDE to work there.
    ASSERT_TRUE(compiler().sendBuildKey("Echo"));
    EXPECT_TRUE(compiler().isHoldingKeyboard());
    m_desktop.userClicks(ide->window());
    compiler().followKeyboardHold("Echo");
    EXPECT_FALSE(compiler().isHoldingKeyboard()) << "the user's click chose the IDE";
    m_desktop.userTypes('Z');
    EXPECT_EQ(ide->keysTyped, "z") << "the user's key went where the user chose";

    // The program's rewrite, and its question answered while the user is
    // at the program: the reload brings the IDE to the front.
    m_desktop.focus(m_program);
    compiler().followKeyboardHold("Echo");
    project.m_UIControlList.append(control(FILTER_CONTROL_USER_VARIABLE, 77, intData, "Extra", "m_nExtra77"));
    ScopedPromptResponder prompts;
    ASSERT_TRUE(services.synchronizeCode());
    // The IDE looks at its files as it comes up for its next build.
    ASSERT_TRUE(compiler().sendBuildKey("Echo"));
    letTheIDEWork();
    m_desktop.focus(m_program);
    compiler().followKeyboardHold("Echo");
    EXPECT_TRUE(compiler().isHoldingKeyboard()) << "held while the IDE's build is followed";
    compiler().endBuildWatchAfter(0);
    compiler().setIdleCpuReader([](DWORD, unsigned long long& ms) {
        ms = 0;
        return true;
    });
    ASSERT_TRUE(waitUntil([&] { return !compiler().keepForegroundDuringBuild(); }, 5000));
    compiler().followKeyboardHold("Echo");
    EXPECT_FALSE(compiler().isHoldingKeyboard());
    const int requests = ide->frontRequests;
    compiler().followIDEQuestions("Echo");
    EXPECT_GT(ide->frontRequests, requests) << "the program's question was answered: the IDE reloaded";
    EXPECT_TRUE(compiler().isHoldingKeyboard()) << "held for the reload's front";
    userTypesAtTheProgram("Pan");
    EXPECT_EQ(ide->keysTyped, "z");
    EXPECT_NE(readBytes(folder / "Echo.h").find("m_nExtra77"), std::string::npos);
}

// A slider change: the IDE's text is saved through its menu and the
// sources rewritten while the user types at the program; the IDE does not
// look at the rewrites until the user goes to it. Then it asks, and the
// program answers its question through "Yes" as it shows: the editor holds
// the rewrite. Where the user has typed into the IDE since (its title marks
// the editor modified), the question is the user's and left alone.
TEST_F(AccessibleRouteTest, TheRewritesQuestionIsAnsweredWhenTheUserGoesToTheIDE)
{
    UINT id = 90;
    for (const bool typedSince : {false, true}) {
        SCOPED_TRACE(typedSince ? "the user typed into the IDE first" : "a clean editor");
        // A new control: its variable is written into the sources.
        const std::string variable = "m_nExtra" + std::to_string(id);
        project.m_UIControlList.append(control(FILTER_CONTROL_USER_VARIABLE, id++, intData, "Extra", variable));
        services.rewriteStep = [&] { userTypesAtTheProgram("Pan"); };
        const int askedBefore = ide->questionsAsked;
        ScopedPromptResponder prompts;
        ASSERT_TRUE(services.synchronizeCode());
        letTheIDEWork();
        EXPECT_EQ(ide->questionsAsked, askedBefore) << "the IDE was not made to look";
        EXPECT_EQ(ide->activations, 0);
        EXPECT_FALSE(anyKeySynthesised());
        const std::string rewritten = readBytes(folder / "Echo.cpp");
        EXPECT_NE(readBytes(folder / "Echo.h").find(variable), std::string::npos) << "the sources were rewritten";
        EXPECT_EQ(rewritten.find("pan"), std::string::npos);

        if (typedSince)
            ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// kept\n");
        ide->userGoesToIt();
        letTheIDEWork();
        ASSERT_EQ(ide->questionsShown(), 1);
        compiler().followIDEQuestions("Echo");
        if (typedSince) {
            EXPECT_EQ(ide->questionsShown(), 1) << "the user's question was answered";
            EXPECT_NE(ide->editorText("Echo.cpp").find("// kept"), std::string::npos);
            EXPECT_TRUE(ide->userAnswers("Echo.cpp", "Yes"));
        } else {
            EXPECT_EQ(ide->questionsShown(), 0);
            EXPECT_EQ(ide->editorText("Echo.cpp"), rewritten) << "the editor holds the rewrite";
            EXPECT_FALSE(ide->isModified("Echo.cpp"));
        }
        EXPECT_EQ(ide->activations, 0);
        m_desktop.focus(m_program);
        compiler().followIDEQuestions("Echo");
    }
}

// A slowed program ends its synchronisation well after it wrote the sources
// (the rest of its files took longer than a write stays fresh): the rewrite
// is still the program's, and its question is answered as the user goes to
// the IDE, not left to the user's next key there.
TEST_F(AccessibleRouteTest, ARewriteStaysTheProgramsWhenTheSynchronisationEndsLate)
{
    compiler().setRewriteClaimMs(200);
    ide->open("Echo.h");
    std::vector<std::string> notices;
    compiler().setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
    // The IDE's "All" answers every question at once where each file is
    // the program's; without it (or with a file another program changed)
    // each question is answered on its own, and one the IDE is slow to take
    // does not make the next one the user's. A file another program
    // changed is never reloaded by the program.
    // A header another program writes just as the IDE's "All" has reloaded
    // the files is none the IDE has re-read: the save waits for the user.
    const struct {
        const char* name;
        bool offersAll;
        bool headerPulled;
        bool pulledAsAllReloads = false;
    } cases[] = {{"with All", true, false},
                 {"without All", false, false},
                 {"a pulled header", true, true},
                 {"a header pulled as All reloads", true, false, true}};
    int extra = 90;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ide->offersReloadAll = c.offersAll;
        notices.clear();
        m_bus.log.clear();
        CString name, variable;
        name.Format("Extra%d", extra);
        variable.Format("m_nExtra%d", extra);
        project.m_UIControlList.append(
            control(FILTER_CONTROL_USER_VARIABLE, extra++, intData, name.str(), variable.str()));
        // Each write waits: the one after the sources' outlasts their freshness.
        services.rewriteStep = [] { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
        ScopedPromptResponder prompts;
        ASSERT_TRUE(services.synchronizeCode());
        services.rewriteStep = nullptr;
        const std::string rewritten = readBytes(folder / "Echo.cpp");
        ASSERT_NE(readBytes(folder / "Echo.h").find(variable.str()), std::string::npos) << "the sources were rewritten";
        if (c.headerPulled)
            ide->changedByAnotherProgram("Echo.h", "// pulled\n");
        if (c.pulledAsAllReloads)
            ide->afterReloadAll = [&] { ide->changedByAnotherProgram("Echo.h", "// pulled late\n"); };
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        ide->userGoesToIt();
        letTheIDEWork();
        ASSERT_EQ(ide->questionsShown(), 1) << "one question at a time";
        ASSERT_TRUE(ide->asksMore());
        // The IDE is slow to take each answer (a loaded machine): a second
        // question comes to be judged past the claims' time.
        // It asks about one file at a time, the next a few looks after the
        // last was answered: the program's polls meet each in its turn.
        m_bus.beforeAction = [](AccessibleElement) { std::this_thread::sleep_for(std::chrono::milliseconds(400)); };
        compiler().followIDEQuestions("Echo");
        if (c.pulledAsAllReloads) {
            // The header changed after the program's look: nothing saves
            // until the user has been to the IDE about it.
            ide->afterReloadAll = nullptr;
            CString reason;
            EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason)) << "the late change was not re-read";
            EXPECT_NE(reason.Find("Echo.h"), -1) << reason.str();
            EXPECT_NE(readBytes(folder / "Echo.h").find("// pulled late"), std::string::npos);
        }
        for (int poll = 0; poll < 3; ++poll) {
            letTheIDEWork();
            compiler().followIDEQuestions("Echo");
        }
        m_bus.beforeAction = nullptr;
        const auto clicks = [&](const char* button) {
            return std::count(m_bus.log.begin(), m_bus.log.end(), std::string("click Reload file?/") + button);
        };
        EXPECT_TRUE(ide->editorText("Echo.cpp") == rewritten) << "the editor holds the rewrite";
        EXPECT_EQ(clicks("All"), c.offersAll && !c.headerPulled ? 1 : 0);
        EXPECT_EQ(clicks("Yes"), c.headerPulled ? 1 : c.offersAll ? 0 : 2);
        if (c.headerPulled || c.pulledAsAllReloads) {
            EXPECT_EQ(ide->questionsShown(), 1) << "the question about the pulled header is the user's";
            EXPECT_EQ(notices, std::vector<std::string>{"Reload file?"});
            EXPECT_TRUE(ide->userAnswers("Echo.h", "Yes"));
        } else {
            EXPECT_EQ(ide->questionsShown(), 0) << "the program answered the questions about its own rewrites";
            EXPECT_TRUE(notices.empty()) << "the user was told of a question: " << notices.front();
        }
        EXPECT_TRUE(ide->editorText("Echo.h") == readBytes(folder / "Echo.h")) << "the editor holds the header as on disk";
        compiler().followIDEQuestions("Echo");
        m_desktop.focus(m_program);
        compiler().followIDEQuestions("Echo");
    }
    EXPECT_EQ(ide->activations, 0);
}

// Another program changed a file the IDE holds: nothing that saves goes
// (the IDE could save its editor over the change), the IDE is not brought
// up, and the reason names the file and says to answer the IDE's question.
// Once the user has been to the IDE and answered, the save goes.
TEST_F(AccessibleRouteTest, AFileAnotherProgramChangedHoldsTheSaveUntilTheUserAnswersAtTheIDE)
{
    for (const char* answer : {"Yes", "No"}) {
        SCOPED_TRACE(answer);
        ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// typed\n");
        ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
        const std::string pulled = readBytes(folder / "Echo.cpp");
        const int savesBefore = ide->saveAllActions;
        CString reason;
        EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
        EXPECT_FALSE(compiler().sendBuildKey("Echo"));
        EXPECT_EQ(ide->saveAllActions, savesBefore);
        EXPECT_EQ(ide->buildActions, 0);
        EXPECT_EQ(readBytes(folder / "Echo.cpp"), pulled) << "the pulled line stays on disk";
        EXPECT_NE(reason.Find("Echo.cpp"), -1) << reason.str();
        EXPECT_NE(reason.Find("answer the IDE's question"), -1) << reason.str();
        EXPECT_EQ(ide->activations, 0);
        EXPECT_EQ(m_desktop.foregroundWindow(), m_program);

        ide->userGoesToIt();
        letTheIDEWork();
        compiler().followIDEQuestions("Echo");
        EXPECT_EQ(ide->questionsShown(), 1) << "the user's question is left to the user";
        EXPECT_TRUE(ide->userAnswers("Echo.cpp", answer));
        compiler().followIDEQuestions("Echo");
        m_desktop.focus(m_program);
        compiler().followIDEQuestions("Echo");
        EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
        EXPECT_EQ(ide->saveAllActions, savesBefore + 1);
        if (std::string(answer) == "Yes") {
            EXPECT_EQ(readBytes(folder / "Echo.cpp"), pulled) << "the user took the pulled file";
        } else {
            EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed"), std::string::npos) << "the user kept the text";
        }
        ide->userSaves("Echo.cpp");
        compiler().watchProjectFolder(folder.c_str());
    }
    EXPECT_EQ(ide->activations, 0);
}

// The user goes to the IDE and back before it has had its moment to look;
// another program then changes a file no editor holds, and the user goes to
// the IDE again: that later visit looks at the file as it is now, and once
// it has had its moment the save goes (the earlier, unsettled visit knew the
// file only as it was before).
TEST_F(AccessibleRouteTest, AVisitThatBeginsBeforeAnEarlierOneHasSettledLooksAtTheFilesAsTheyAreThen)
{
    compiler().m_dwUserLookMs = 1000;
    ide->userGoesToIt();
    compiler().followIDEQuestions("Echo");
    m_desktop.focus(m_program);
    compiler().followIDEQuestions("Echo");
    ide->changedByAnotherProgram("Echo.h", "// pulled\n");
    CString reason;
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason)) << "the IDE has not looked at Echo.h yet";
    EXPECT_NE(reason.Find("Echo.h"), -1) << reason.str();

    ide->userGoesToIt();
    letTheIDEWork();
    compiler().followIDEQuestions("Echo");
    EXPECT_EQ(ide->questionsShown(), 0) << "no editor holds Echo.h: the IDE asks nothing";
    Sleep(compiler().m_dwUserLookMs + 100);
    compiler().followIDEQuestions("Echo");
    m_desktop.focus(m_program);
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(folder / "Echo.h").find("// pulled"), std::string::npos);
    EXPECT_EQ(ide->activations, 0);
}

// The user goes to the IDE, types and saves there, and clicks Rebuild at
// the program a moment later, before the visit has had its moment: the
// IDE's own save (its title was seen marked, then unmarked) is no other
// program's change, and the save goes. So it is when the title still showed
// the mark at a look after the file was written (a loaded IDE retitles its
// window late).
TEST_F(AccessibleRouteTest, AFileTheUserSavedAtTheIDEIsTheIDEsOwnAndTheSaveGoesAtOnce)
{
    compiler().m_dwUserLookMs = 1000;
    ide->userGoesToIt();
    compiler().followIDEQuestions("Echo");
    ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// saved at the IDE\n");
    compiler().followIDEQuestions("Echo");
    ide->userSaves("Echo.cpp");
    m_desktop.focus(m_program);
    CString reason;
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// saved at the IDE"), std::string::npos);

    ide->userGoesToIt();
    ide->type("Echo.cpp", ide->editorText("Echo.cpp") + "// saved again, retitled late\n");
    compiler().followIDEQuestions("Echo");
    ide->userSaves("Echo.cpp", true);
    // The file system's clock moves on past the write before the next look.
    const long long written = fileClockCeilingNs();
    while (fileClockFloorNs() <= written)
        Sleep(1);
    compiler().followIDEQuestions("Echo");
    ide->showSavedTitle();
    m_desktop.focus(m_program);
    EXPECT_TRUE(compiler().saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("retitled late"), std::string::npos);

    // Another program's change after the user has left is still held.
    ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
    EXPECT_FALSE(compiler().saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("Echo.cpp"), -1) << reason.str();
    EXPECT_EQ(ide->activations, 0);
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
    // Its window shows before it has joined the bus (a loaded IDE joins it
    // late): the polls meanwhile say nothing about keys, and the command
    // after it has joined goes through its menu.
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
    EXPECT_TRUE(compiler().sendBuildKey("Echo"));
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
            userTypesAtTheProgram("Wet");
            EXPECT_TRUE(c.command()) << compiler().keysHeldBackReason().str();
            EXPECT_EQ(c.reached(), before + 1) << "the menu item, once, as the IDE answered";
            EXPECT_EQ(m_bus.busyFor[ide->processId()], 0);
            EXPECT_EQ(m_bus.busyActionsFor[ide->processId()], 0);
        }
    }
    EXPECT_NE(readBytes(folder / "Echo.cpp").find("// typed in the IDE"), std::string::npos);

    m_bus.busyFor[ide->processId()] = -1;
    for (int poll = 0; poll < 3; ++poll)
        compiler().followIDEQuestions("Echo");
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
        const int keysBefore = ide->saveAllKeys;
        compiler().saveAll("Echo");
        compiler().saveAll("Echo");
        EXPECT_EQ(ide->saveAllKeys, keysBefore + 2);
        ASSERT_EQ(keyRouteNotices.size(), bus ? 0u : 1u);
        if (!bus) {
            EXPECT_NE(keyRouteNotices[0].find("driven by keys"), std::string::npos) << keyRouteNotices[0];
        }
    }
    EXPECT_GT(ide->activations, 0);
}

// An IDE that does not answer on the bus makes a look wait for the call's
// bound on the window's thread: after such a look, the looks of the poll
// pause a while, and a command still goes.
TEST_F(AccessibleRouteTest, AnIDEThatDoesNotAnswerOnTheBusPausesTheLooks)
{
    for (int poll = 0; poll < 3; ++poll)
        compiler().followIDEQuestions("Echo");
    const int quickReads = m_bus.frameReads;
    EXPECT_GT(quickReads, 0);
    m_bus.frameReadMs = CCompilerController::kSlowQuestionLookMs;
    compiler().followIDEQuestions("Echo");
    const int slowReads = m_bus.frameReads;
    EXPECT_GT(slowReads, quickReads);
    for (int poll = 0; poll < 10; ++poll)
        compiler().followIDEQuestions("Echo");
    EXPECT_EQ(m_bus.frameReads, slowReads) << "the polls after a slow look read nothing";
    // The user goes to the IDE (which asks about the program's rewrites
    // then): while it holds the focus, the looks go on, however slow.
    ide->userGoesToIt();
    for (int poll = 0; poll < 2; ++poll)
        compiler().followIDEQuestions("Echo");
    const int visitReads = m_bus.frameReads;
    EXPECT_GE(visitReads, slowReads + 2) << "the polls at the user's visit looked";
    // Back at the program, they pause again after a slow one.
    m_desktop.focus(m_program);
    for (int poll = 0; poll < 10; ++poll)
        compiler().followIDEQuestions("Echo");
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

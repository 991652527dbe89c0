// The IDE is made active only in a pause of the user's work at the program,
// for as long as its key, and the keyboard goes back to the window that had
// it; a focus the user gives the IDE is the user's. The gate of every
// activation, whose a focus is, and the controller on a desktop held in
// memory with a user at its keyboard, who types on at whatever window has
// the focus whenever the program waits (its window answers meanwhile).
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/ide/ide_activation_gate.h"
#include "codegen/ide/ide_focus_owner.h"
#include "fake_codeblocks.h"
#include "ide_test_support.h"
#include "platform/sync_clock.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"
#include "test_environment.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <QDialog>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

const DWORD kSelf = static_cast<DWORD>(getpid());

// ---- the gate -------------------------------------------------------------

TEST(IDEActivationGateTest, ItOpensOnlyInAPauseOfTheUsersInputAndRemembersTheProgramsWindow)
{
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow main = desktop.addWindow("Echo - Velkari(tm)", "", kSelf);
    const DesktopWindow dialog = desktop.addWindow("Slider Properties", "", kSelf);
    const DesktopWindow ide = desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
    desktop.focus(dialog);
    TypingUser user(desktop);
    CIDEActivationGate gate;
    gate.m_dwMostWaitMs = 600;

    // The user types on: the gate stays shut for its whole bound.
    user.typing = true;
    user.pass(10);
    EXPECT_FALSE(gate.openIfPausing());
    EXPECT_FALSE(gate.awaitPause([&](DWORD ms) { user.pass(ms); }));
    EXPECT_TRUE(gate.heldBack());
    EXPECT_EQ(gate.programWindowBefore(), 0u) << "nothing was activated";

    // The user stops: it opens once the pause has lasted, and remembers
    // the window of the program's that had the keyboard.
    user.typing = false;
    gate.m_dwMostWaitMs = 5000;
    const DWORD stopped = GetTickCount();
    EXPECT_TRUE(gate.awaitPause([&](DWORD ms) { user.pass(ms); }));
    EXPECT_GE(GetTickCount() - stopped + TypingUser::kGapMs, CIDEActivationGate::kUserPauseMs);
    EXPECT_FALSE(gate.heldBack());
    EXPECT_EQ(gate.programWindowBefore(), dialog);
    EXPECT_FALSE(gate.userCameBack());
    // Opened again while the IDE has the keyboard: the program's window
    // remembered stays the one to go back to.
    desktop.focus(ide);
    EXPECT_TRUE(gate.openIfPausing());
    EXPECT_EQ(gate.programWindowBefore(), dialog);
    // The user's input since it opened ends the activation.
    desktop.userTypes('X');
    EXPECT_TRUE(gate.userCameBack());
    // A window that has gone is none to go back to.
    desktop.removeWindow(dialog);
    EXPECT_EQ(gate.programWindowBefore(), 0u);
    (void)main;
}

// The user moves the pointer over the program's window all the while (every
// 50 ms, through the gate's wait and after it) but types nothing: the gate
// opens once the last key is a pause old, and the moving pointer is no
// return of the user's.
TEST(IDEActivationGateTest, APointerMovedAllTheWhileDoesNotHoldItShut)
{
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow main = desktop.addWindow("Echo - Velkari(tm)", "", kSelf);
    desktop.focus(main);
    TypingUser user(desktop);
    user.movingPointer = true;
    desktop.userTypes('A');
    const DWORD lastKey = GetTickCount();
    CIDEActivationGate gate;
    gate.m_dwMostWaitMs = 5000;

    EXPECT_TRUE(gate.awaitPause([&](DWORD ms) { user.pass(ms); }));
    EXPECT_FALSE(gate.heldBack());
    EXPECT_GE(GetTickCount() - lastKey, CIDEActivationGate::kUserPauseMs);
    EXPECT_GE(user.moves, static_cast<int>(CIDEActivationGate::kUserPauseMs / TypingUser::kMoveGapMs / 2))
        << "the pointer moved all along";
    EXPECT_EQ(gate.programWindowBefore(), main);
    const POINT before = desktop.pointer();
    user.pass(200);
    EXPECT_TRUE(desktop.pointer().x != before.x || desktop.pointer().y != before.y) << "it moved on";
    EXPECT_FALSE(gate.userCameBack()) << "a moving pointer is no input that ends the activation";
    EXPECT_TRUE(gate.openIfPausing());
}

// ---- whose a focus is -----------------------------------------------------

TEST(IDEFocusOwnerTest, OnlyAFocusThatFollowsTheProgramsActionOrTheIDEsRequestIsTakenBack)
{
    CFakeDesktop desktop;
    CScopedDesktop scope(desktop);
    const DesktopWindow ide = desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 4242);
    CIDEFocusOwner owner;
    EXPECT_FALSE(owner.followsProgramsAction()) << "the program did nothing yet";

    // Right after the program's action, with no input of the user's since.
    Sleep(5);
    owner.programActed();
    EXPECT_TRUE(owner.followsProgramsAction());
    EXPECT_TRUE(owner.mayTakeBack(true, false));
    // The user's click on the IDE: the focus is the user's, and the IDE's
    // own request while the user stays there is left too.
    Sleep(5);
    desktop.userClicks(ide);
    EXPECT_FALSE(owner.followsProgramsAction());
    EXPECT_FALSE(owner.mayTakeBack(true, false));
    EXPECT_TRUE(owner.userAtIDE());
    EXPECT_FALSE(owner.mayTakeBack(true, true));
    // Back at the program: the IDE's own request is taken back again.
    EXPECT_FALSE(owner.mayTakeBack(false, false));
    EXPECT_FALSE(owner.userAtIDE());
    EXPECT_TRUE(owner.mayTakeBack(true, true));
}

// ---- the controller with the user at the keyboard ---------------------------

class UserAtTheProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder = fs::path(testRoot()) / "UserAtTheProgram" / "Echo";
        fs::create_directories(m_folder);
        const auto longAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
        for (const char* name : {"Echo.h", "Echo.cpp"}) {
            std::ofstream(m_folder / name) << "// " << name << "\n";
            fs::last_write_time(m_folder / name, longAgo);
        }
        m_main = m_fake.addWindow("Echo - Velkari(tm)", "", kSelf);
        m_ide = std::make_unique<FakeCodeBlocks>(m_fake, m_folder, m_folder.parent_path() / "Config");
        // Every key of the user's that reaches a window of the IDE's (its
        // editor, or a question whose Enter is "Yes").
        m_fake.afterKey = [this](const FakeKeyEvent& e) {
            if (e.byUser && m_fake.windowProcessId(e.target) == m_ide->processId())
                ++m_userKeysAtIDE;
        };
        m_ide->attach();
        m_ide->open("Echo.cpp");
        m_fake.focus(m_main);
        m_controller.setDocumentKind(&m_kind);
        m_controller.m_dwQuestionWaitMs = 50;
        m_controller.activationGate().m_dwMostWaitMs = 1200;
        m_controller.setPause([this](DWORD ms) { m_user.pass(ms); });
        m_controller.setQuietPause([this](DWORD ms) { m_user.pass(ms); });
        m_controller.watchProjectFolder(m_folder.c_str());
    }
    // The program writes a source after a proven save.
    void rewrite(const char* name, const std::string& text)
    {
        std::ofstream(m_folder / name) << text;
        m_controller.noteRewrite((m_folder / name).c_str());
    }
    // The IDE's windows as they lie, and the program's: whether every one
    // of the program's shown windows lies above every one of the IDE's.
    bool programAboveIDE()
    {
        const std::vector<DesktopWindow> order = m_fake.topLevelWindows();
        size_t lowestOwn = 0, highestIDE = order.size();
        for (size_t i = 0; i < order.size(); ++i) {
            if (m_fake.windowProcessId(order[i]) == kSelf)
                lowestOwn = i;
            else if (m_fake.windowProcessId(order[i]) == m_ide->processId() && highestIDE == order.size())
                highestIDE = i;
        }
        return lowestOwn < highestIDE;
    }
    // The window side's poll of the watches, for a while.
    void pollWatches(int polls)
    {
        for (int i = 0; i < polls; ++i) {
            m_controller.keepForeground();
            m_controller.keepForegroundDuringBuild();
            m_user.pass(50);
        }
    }

    fs::path m_folder;
    CFakeDesktop m_fake;
    CScopedDesktop m_scope{m_fake};
    TypingUser m_user{m_fake};
    int m_kind = kCompilerCodeBlocks;
    DesktopWindow m_main = 0;
    std::unique_ptr<FakeCodeBlocks> m_ide;
    CCompilerController m_controller;
    int m_userKeysAtIDE = 0;
};

// A Rebuild whose synchronisation saved in a pause of the user's, then the
// user types on without pause at the program (its Open Project box) through
// the rewrite, the build key and the synchronisation of the change kept
// during the build: none of the user's keys reaches a window of the IDE's,
// its editor holds nothing of them, and the commands say that their keys
// did not go. Once the user pauses, the IDE is activated, the question
// about the rewrite is answered and the build key goes.
TEST_F(UserAtTheProgramTest, KeysTypedWithoutPauseThroughARebuildNeverReachTheIDE)
{
    CString reason;
    ASSERT_TRUE(m_controller.saveAllConfirmed("Echo", 0, reason)) << reason;
    const std::string editorBefore = m_ide->editorText("Echo.cpp");

    // The user types at the program between the program's steps as well.
    m_user.typing = true;
    m_user.pass(TypingUser::kGapMs);
    rewrite("Echo.cpp", "// Echo.cpp with the new slider\n");
    EXPECT_FALSE(m_controller.settleRewriteQuestions("Echo")) << "the IDE did not look while the user typed";
    m_controller.handBackForeground("Echo");
    m_user.pass(TypingUser::kGapMs);
    EXPECT_FALSE(m_controller.sendBuildKey("Echo")) << "the build key did not go";
    EXPECT_NE(m_controller.keysHeldBackReason().Find("without a pause"), -1)
        << m_controller.keysHeldBackReason().str();
    // The change kept during the build is synchronised after it.
    m_user.pass(TypingUser::kGapMs);
    EXPECT_FALSE(m_controller.saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("Save All did not go"), -1) << reason.str();
    pollWatches(10);
    EXPECT_GT(m_user.keys, 20) << "the user typed all along";
    EXPECT_EQ(m_userKeysAtIDE, 0) << "keys of the user's reached the IDE";
    EXPECT_EQ(m_ide->keysTyped, "");
    EXPECT_EQ(m_ide->editorText("Echo.cpp"), editorBefore);
    EXPECT_FALSE(m_ide->isModified("Echo.cpp"));
    EXPECT_EQ(m_fake.foregroundWindow(), m_main);

    // The user pauses: the next synchronisation and build go through.
    m_user.typing = false;
    ASSERT_TRUE(m_controller.saveAllConfirmed("Echo", 0, reason)) << reason;
    rewrite("Echo.cpp", "// Echo.cpp with the new slider, and the kept change\n");
    EXPECT_TRUE(m_controller.settleRewriteQuestions("Echo")) << "the IDE asked and the program answered";
    m_controller.handBackForeground("Echo");
    EXPECT_EQ(m_ide->editorText("Echo.cpp"), "// Echo.cpp with the new slider, and the kept change\n");
    const size_t before = m_fake.keyEvents.size();
    EXPECT_TRUE(m_controller.sendBuildKey("Echo"));
    EXPECT_TRUE(std::any_of(m_fake.keyEvents.begin() + static_cast<long>(before), m_fake.keyEvents.end(),
                            [&](const FakeKeyEvent& e) { return e.vk == VK_F9 && e.target == m_ide->window(); }))
        << "the build key reached the IDE";
    EXPECT_EQ(m_fake.foregroundWindow(), m_main);
    EXPECT_EQ(m_userKeysAtIDE, 0);
}

// A modeless Slider Properties had the keyboard when a command made the IDE
// active (the toolkit no longer counts it as active then, and falls back to
// the main window): the keyboard goes back to the dialog, and the program's
// windows lie above the IDE's even though the IDE raises itself over them
// a moment after it lost the focus.
TEST_F(UserAtTheProgramTest, TheKeyboardGoesBackToTheDialogThatHadItAboveTheIDE)
{
    uiApp();
    CWinApp app("Velkari");
    CWnd main;
    ASSERT_TRUE(
        main.CreateEx(0, nullptr, "Echo - Velkari(tm)", WS_OVERLAPPEDWINDOW, CRect(40, 60, 680, 540), nullptr, 0));
    app.m_pMainWnd = &main;
    main.ShowWindow(SW_SHOW);
    auto dialog = std::make_unique<QDialog>(main.widget());
    dialog->setWindowTitle(QStringLiteral("Slider Properties"));
    dialog->show();
    pumpEvents();
    // The toolkit's active window is the main one, as once another program
    // has had the keyboard.
    main.widget()->activateWindow();
    pumpEvents();
    const DesktopWindow dialogWindow = m_fake.addWindow("Slider Properties", "", kSelf);
    m_fake.focus(dialogWindow);
    m_ide->raiseAfterFocusLossLooks = 3;

    EXPECT_TRUE(m_controller.sendBuildKey("Echo"));
    pollWatches(30);
    EXPECT_GE(m_ide->raisesAbove, 1) << "the IDE raised itself over the program";
    EXPECT_EQ(m_fake.foregroundWindow(), dialogWindow) << "the dialog has the keyboard again";
    EXPECT_TRUE(programAboveIDE()) << "the program's windows lie above the IDE's";

    dialog.reset();
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
    pumpEvents();
}

// After a command the watches run; the user then clicks the IDE's title
// bar (at once, and 2.5 s later): the focus stays with the IDE, the watch
// ends, and a request of the IDE's own while the user is there is left.
// A focus that follows from the program's own action (the manager focuses
// the IDE as its question goes) is taken back, and so is a request the IDE
// makes on its own while the program has the keyboard.
TEST_F(UserAtTheProgramTest, AFocusTheUserGivesTheIDEStaysAndOnlyTheIDEsOwnRequestsAreHandedBack)
{
    m_controller.setForegroundReturn([this] { m_fake.focus(m_main); });
    for (const DWORD clickAfterMs : {DWORD{0}, DWORD{2500}}) {
        SCOPED_TRACE("a click " + std::to_string(clickAfterMs) + " ms after the hand-back");
        m_fake.focus(m_main);
        ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
        ASSERT_EQ(m_fake.foregroundWindow(), m_main);
        // The manager focuses the IDE on its own right after (no request, no input).
        m_fake.focus(m_ide->window());
        pollWatches(1);
        EXPECT_EQ(m_fake.foregroundWindow(), m_main) << "taken back: it followed from the program's action";

        m_user.pass(clickAfterMs);
        m_fake.userClicks(m_ide->window());
        pollWatches(20);
        EXPECT_EQ(m_fake.foregroundWindow(), m_ide->window()) << "the user's focus stays";
        EXPECT_FALSE(m_controller.isWatchingForeground()) << "the watch ended";
        m_fake.requestActivation(m_ide->window());
        pollWatches(5);
        EXPECT_EQ(m_fake.foregroundWindow(), m_ide->window()) << "the user is at the IDE: its request is left";

        // The user goes back to the program and gives the next command; the
        // IDE then asks for the front on its own: handed back.
        m_fake.userClicks(m_main);
        pollWatches(2);
        ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
        pollWatches(2);
        m_fake.requestActivation(m_ide->window());
        pollWatches(5);
        EXPECT_EQ(m_fake.foregroundWindow(), m_main) << "the IDE's own request was undone";
    }
}

// The manager focuses the IDE after the program's own action while the user
// types on at what they take for the program: keys are no choice of the
// IDE's window, and the focus is taken back (a click on the IDE would be).
TEST_F(UserAtTheProgramTest, KeysTypedAfterTheProgramsActionAreNoVisitToTheIDE)
{
    m_controller.setForegroundReturn([this] { m_fake.focus(m_main); });
    m_fake.focus(m_main);
    ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
    pollWatches(1);
    m_fake.focus(m_ide->window());
    m_fake.userTypes('Q');
    pollWatches(2);
    EXPECT_EQ(m_fake.foregroundWindow(), m_main) << "the typist's focus is handed back";
    EXPECT_TRUE(m_controller.isWatchingForeground());
}

// The user clicks the IDE during the watch after a command, and the IDE,
// coming up, asks for the front itself at once (as Code::Blocks does after
// it reloads a file): the user is at work, yet the click was on the IDE, so
// the focus stays there. A click into the program just as the IDE's request
// lands is no visit, nor is one that the IDE's window has come over since:
// the front is handed back.
TEST_F(UserAtTheProgramTest, TheIDEsRequestThatComesWithTheUsersClickOnItIsLeft)
{
    m_controller.setForegroundReturn([this] { m_fake.focus(m_main); });
    m_fake.focus(m_main);
    ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
    pollWatches(2);
    m_fake.userClicks(m_ide->window());
    m_fake.requestActivation(m_ide->window());
    pollWatches(10);
    EXPECT_EQ(m_fake.foregroundWindow(), m_ide->window()) << "the user's click on the IDE stands";

    m_fake.userClicks(m_main);
    pollWatches(2);
    ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
    pollWatches(2);
    m_fake.userClicks(m_main);
    m_fake.requestActivation(m_ide->window());
    pollWatches(10);
    EXPECT_EQ(m_fake.foregroundWindow(), m_main) << "the click was the program's: the IDE's request is undone";

    // The IDE fills the screen. The user clicks the program's Rebuild, and
    // the build goes through the IDE's menu (nothing is made active); a
    // moment later the IDE takes the front on its own as it builds and
    // comes over the place clicked, under the pointer: the click was still
    // the program's.
    RECT program{};
    ASSERT_TRUE(m_fake.getWindowRect(m_main, program));
    m_fake.moveWindow(m_ide->window(), 0, 0, program.right + 100, program.bottom + 100);
    m_fake.userClicks(m_main);
    m_controller.beginBuildWatch("Echo");
    pollWatches(2);
    m_fake.requestActivation(m_ide->window());
    m_fake.raiseOnItsOwn(m_ide->window());
    ASSERT_EQ(m_fake.windowUnderPointer(), m_ide->window());
    pollWatches(10);
    EXPECT_EQ(m_fake.foregroundWindow(), m_main) << "the IDE's own request is undone";
}

// A question of the user's that would take the keys: no key goes, and the
// command says so instead of taking them for sent.
TEST_F(UserAtTheProgramTest, KeysBlockedByTheUsersQuestionAreReportedNotSent)
{
    const DesktopWindow question = m_fake.addWindow("Reload file?", "", m_ide->processId());
    m_fake.focus(m_main);
    const size_t before = m_fake.keyEvents.size();
    EXPECT_FALSE(m_controller.sendKeys("Echo", "<CTRL><F9>", true, true));
    EXPECT_FALSE(m_controller.sendBuildKey("Echo"));
    EXPECT_EQ(m_fake.keyEvents.size(), before) << "no key went";
    EXPECT_NE(m_controller.keysHeldBackReason().Find("Reload file?"), -1);
    m_fake.removeWindow(question);
    EXPECT_TRUE(m_controller.sendBuildKey("Echo"));
    EXPECT_TRUE(m_controller.keysHeldBackReason().IsEmpty());
}

}  // namespace
}  // namespace velkari::test

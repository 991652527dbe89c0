// The IDE is made active only in a pause of the user's work at the program,
// for as long as its key, and the keyboard goes back to the window that had
// it; a focus the user gives the IDE is the user's. The gate of every
// activation, whose a focus is, and the controller on a desktop held in
// memory with a user at its keyboard, who types on at whatever window has
// the focus whenever the program waits (its window answers meanwhile).
#include "app/compiler_kinds.h"
#include "codegen/ide/compiler_controller.h"
#include "codegen/ide/ide_activation_gate.h"
#include "fake_codeblocks.h"
#include "file_bytes.h"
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
        // Started as the program starts it: with the front guard.
        m_ide = std::make_unique<FakeCodeBlocks>(m_fake, m_folder, m_folder.parent_path() / "Config", "Echo",
                                                 m_controller.frontGuard().ideEnvironment());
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
        m_fake.beginFocusRecord();
        ASSERT_TRUE(m_controller.adoptIDE("Echo"));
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
    // The window side's follow of the IDE, for a while.
    void followIDE(int polls)
    {
        for (int i = 0; i < polls; ++i) {
            m_controller.followIDE("Echo");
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
    m_user.pass(TypingUser::kGapMs);
    EXPECT_FALSE(m_controller.sendBuildKey("Echo")) << "the build key did not go";
    EXPECT_NE(m_controller.keysHeldBackReason().Find("without a pause"), -1)
        << m_controller.keysHeldBackReason().str();
    // The change kept during the build is synchronised after it.
    m_user.pass(TypingUser::kGapMs);
    EXPECT_FALSE(m_controller.saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("Save All did not go"), -1) << reason.str();
    followIDE(10);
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
// windows lie above the IDE's.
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

    EXPECT_TRUE(m_controller.sendBuildKey("Echo"));
    followIDE(5);
    EXPECT_EQ(m_fake.foregroundWindow(), dialogWindow) << "the dialog has the keyboard again";
    EXPECT_TRUE(programAboveIDE()) << "the program's windows lie above the IDE's";

    dialog.reset();
    app.m_pMainWnd = nullptr;
    main.DestroyWindow();
    pumpEvents();
}

// After a command the program's window has the keyboard back. Whatever then
// brings the IDE to the front (the user's click, a pager, the user's keys to
// the window manager, the IDE's own request, the window manager on its own)
// is left there, at once and however long the program follows the IDE.
TEST_F(UserAtTheProgramTest, TheProgramNeverTakesTheFrontBackFromTheIDE)
{
    int handBacks = 0;
    m_controller.setForegroundReturn([this, &handBacks] {
        ++handBacks;
        m_fake.focus(m_main);
    });
    const struct {
        const char* what;
        std::function<void()> bringIDE;
    } ways[] = {
        {"the user clicks it", [&] { m_fake.userClicks(m_ide->window()); }},
        {"a pager asks for it", [&] { m_fake.userActivatesFromPager(m_ide->window()); }},
        {"the user switches by keys", [&] { m_fake.userSwitchesByKeys(m_ide->window()); }},
        {"the IDE asks for itself", [&] { m_fake.requestActivation(m_ide->window()); }},
        {"the manager focuses it", [&] { m_fake.focus(m_ide->window()); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        m_fake.focus(m_main);
        ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
        ASSERT_EQ(m_fake.foregroundWindow(), m_main);
        const int afterCommand = handBacks;
        way.bringIDE();
        followIDE(20);
        EXPECT_EQ(m_fake.foregroundWindow(), m_ide->window()) << "left with the IDE";
        EXPECT_EQ(handBacks, afterCommand) << "nothing handed back";
    }
}

// The IDE comes to the front without the user going there (an IDE the front
// guard does not stop asks for itself right after a command), and the user,
// typing at what they take for the program, types into its editor. That
// text is never saved by the program: Save All and the build key do not go,
// and say which editor and what to do; the file keeps what it had. Once the
// user has saved (or undone) it in the IDE, the next Save All goes.
TEST_F(UserAtTheProgramTest, TextThatCameIntoTheIDEWhileItTookTheFrontUnaskedIsNeverSavedByTheProgram)
{
    m_controller.setForegroundReturn([this] { m_fake.focus(m_main); });
    const std::string before = readBytes(m_folder / "Echo.cpp");
    m_fake.focus(m_main);
    ASSERT_TRUE(m_controller.sendBuildKey("Echo"));
    followIDE(1);
    m_fake.requestActivation(m_ide->window());
    m_fake.userTypes('Q');
    m_fake.userTypes('Z');
    followIDE(2);
    ASSERT_EQ(m_ide->keysTyped, "qz") << "the keys went to the IDE's editor";

    CString reason;
    EXPECT_FALSE(m_controller.saveAllConfirmed("Echo", 0, reason));
    EXPECT_NE(reason.Find("Echo.cpp"), -1) << reason.str();
    EXPECT_NE(reason.Find("Go to the IDE"), -1) << reason.str();
    EXPECT_EQ(m_controller.saveHold(), CCompilerController::SaveHold::UnaskedText);
    EXPECT_FALSE(m_controller.sendBuildKey("Echo"));
    EXPECT_NE(m_controller.keysHeldBackReason().Find("Echo.cpp"), -1) << m_controller.keysHeldBackReason().str();
    EXPECT_EQ(readBytes(m_folder / "Echo.cpp"), before) << "nothing of it was written";
    EXPECT_EQ(m_ide->saveAllKeys, 0);
    EXPECT_EQ(m_ide->buildKeys, 1) << "only the first build key";

    // The user goes there, looks at it a while and saves it: it is the
    // user's own text now.
    m_fake.userClicks(m_ide->window());
    followIDE(25);
    m_ide->userSaves("Echo.cpp");
    followIDE(3);
    m_fake.userClicks(m_main);
    followIDE(1);
    EXPECT_TRUE(m_controller.saveAllConfirmed("Echo", 0, reason)) << reason.str();
    EXPECT_NE(readBytes(m_folder / "Echo.cpp").find("qz"), std::string::npos);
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

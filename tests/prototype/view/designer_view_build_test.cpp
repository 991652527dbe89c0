// The build cycle of the prototype view on a real main window (offscreen),
// with a project made as New Project makes it and the IDE as a window of a
// fake desktop: the build logs classified per IDE kind, the IDE poll's posts
// per state, Rebuild (the plug-in unloaded before the build keys), Load and
// Unload with the PlugIn menu's states, the update of a plug-in built
// against an older contract, Import UI Controls, Synchronize Code and Clear
// Project; and the commands that need the IDE refused, with the reason on
// the LCD, while the IDE is busy.
#define VELKARI_BUILD_CYCLE_FIXTURE_OWNER
#include "build_cycle_fixture.h"
#include "../../codegen/ide/compile_test_support.h"

#include <sys/mount.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <QTimer>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace velkari::test {
namespace {

// A folder made read-only for the test: by its mode for a user, and by a
// read-only bind mount of it over itself for root (whom a mode does not
// stop); made() is false when neither can be done here.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const fs::path& folder) : m_folder(folder)
    {
        if (::geteuid() != 0) {
            fs::permissions(folder, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                            fs::perm_options::remove);
            m_mode = true;
        } else if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
            m_mounted = true;
            ::mount(nullptr, folder.c_str(), nullptr, MS_BIND | MS_REMOUNT | MS_RDONLY, nullptr);
        }
        m_made = ::access(folder.c_str(), W_OK) != 0;
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            ::umount2(m_folder.c_str(), MNT_DETACH);
        if (m_mode)
            fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    bool made() const { return m_made; }

private:
    fs::path m_folder;
    bool m_mode = false;
    bool m_mounted = false;
    bool m_made = false;
};

TEST(BuildLogs, EachKindReadsItsOwnLogAndErrorsWin)
{
    struct Case { int kind; const char* text; UINT expected; };
    const Case cases[] = {
        // Visual Studio 2008: the summary line decides.
        {4000, "Build started: Project: Echo\nCompiling...\n", CDesignerView::WM_VIEW_BUILD_RUNNING},
        {4000, "fatal error C1083: cannot open\n", CDesignerView::WM_VIEW_BUILD_RUNNING},
        {4003, "Echo - 0 error(s), 2 warning(s)\n", CDesignerView::WM_VIEW_BUILD_SUCCEEDED},
        {4003, "error C2065\nEcho - 0 error(s)\nEcho - 3 error(s)\n", CDesignerView::WM_VIEW_BUILD_SUCCEEDED},
        {4000, "Echo - 3 error(s), 0 warning(s)\n", CDesignerView::WM_VIEW_BUILD_FAILED},
        // 2010 to 2015: errors, then the linker's line for the plug-in.
        {4002, "ClCompile:\n  Echo.cpp\n", CDesignerView::WM_VIEW_BUILD_RUNNING},
        {4004, "Link:\n  Echo.vcxproj -> /data/PlugIns\\Echo.dll\n", CDesignerView::WM_VIEW_BUILD_SUCCEEDED},
        {4006, "Echo.vcxproj -> /data/PlugIns\\Echo.dll\nEcho.cpp(3): error C2065\n",
         CDesignerView::WM_VIEW_BUILD_FAILED},
        {4008, "c1xx : fatal error C1083\n", CDesignerView::WM_VIEW_BUILD_FAILED},
        {4009, "Echo.vcxproj -> /data/PlugIns\\Other.dll\n", CDesignerView::WM_VIEW_BUILD_RUNNING},
        {4007, "", CDesignerView::WM_VIEW_BUILD_RUNNING},
        // Code::Blocks has no log here.
        {4001, "Echo.vcxproj -> /data/PlugIns\\Echo.dll\n", 0},
        {4001, ": error \n", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CDesignerView::classifyBuildLog(c.kind, c.text, "Echo", "/data/PlugIns"), c.expected)
            << c.kind << " " << c.text;
    EXPECT_EQ(CDesignerView::buildLogPath(4000, "/p/Echo", "Echo"), CString("/p/Echo/BuildLog.htm"));
    EXPECT_EQ(CDesignerView::buildLogPath(4009, "/p/Echo", "Echo"), CString("/p/Echo/Echo.log"));
    EXPECT_TRUE(CDesignerView::buildLogPath(4001, "/p/Echo", "Echo").IsEmpty());
}


TEST_F(BuildCycleTest, TheBuildLogPollPostsItsKindsResultAndCodeBlocksNothing)
{
    openEcho();
    struct Case { int kind; const char* file; const char* text; std::vector<UINT> expected; const char* lcd; };
    const std::string link = "Echo.vcxproj -> " + std::string(doc->m_strPlugInFolder.str()) + "\\Echo.dll\n";
    const Case cases[] = {
        {4000, "BuildLog.htm", "Compiling...\n", {CDesignerView::WM_VIEW_BUILD_RUNNING}, "Building -"},
        {4000, "BuildLog.htm", "Echo - 0 error(s), 0 warning(s)\n", {CDesignerView::WM_VIEW_BUILD_SUCCEEDED},
         "Succeeded!"},
        {4009, "Echo.log", link.c_str(), {CDesignerView::WM_VIEW_BUILD_SUCCEEDED}, "Succeeded!"},
        {4002, "Echo.log", "Echo.cpp(9): error C2065\n", {CDesignerView::WM_VIEW_BUILD_FAILED}, "Failed"},
        {4001, "Echo.log", link.c_str(), {}, nullptr},
        {4005, "Echo.log", nullptr, {}, nullptr},  // no log yet: nothing, the poll goes on
    };
    for (const Case& c : cases) {
        // Only the build log speaks here: the IDE's one-second poll, which a
        // build result starts again, would add its own messages whenever a
        // case takes longer on a busy machine.
        view->stopViewTimer(CDesignerView::kIDEStateTimer);
        pumpEvents();
        view->m_posted.clear();
        doc->m_nCompiler = c.kind;
        DeleteFile(joinPath(folder().string().c_str(), "BuildLog.htm"));
        DeleteFile(joinPath(folder().string().c_str(), "Echo.log"));
        if (c.text) {
            ASSERT_TRUE(writeTextFile(joinPath(folder().string().c_str(), c.file), c.text));
        }
        view->checkBuildLog();
        EXPECT_EQ(posted(), c.expected) << c.kind << " " << (c.text ? c.text : "(none)");
        if (c.lcd) {
            EXPECT_EQ(view->getLCD().GetLineText(3), CString(c.lcd)) << c.kind;
        }
        // Pictures of the LCD while building and after success.
        if (c.lcd && (CString(c.lcd) == "Building -" || CString(c.lcd) == "Succeeded!"))
            grabLCD(CString(c.lcd) == "Building -" ? "lcd_building.png" : "lcd_succeeded.png");
    }
}

TEST_F(BuildCycleTest, TheIDEPollPostsByTheIDEsStateAndTheLCDFollows)
{
    // Without a project nothing is polled.
    view->pollCompilerState();
    EXPECT_TRUE(posted().empty());
    openEcho();
    pumpEvents();
    view->m_posted.clear();

    // No IDE started by the program and none open: "Dead", then "not found".
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    view->pollCompilerState();
    EXPECT_EQ(posted(), (std::vector<UINT>{CDesignerView::WM_VIEW_IDE_DEAD, CDesignerView::WM_VIEW_IDE_NOT_FOUND}));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("not found"));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kIDEStateTimer));

    EXPECT_FALSE(view->isCompilerRunning());
    // A Code::Blocks the user opened: "Dead" and the state, every tick.
    const DesktopWindow ide = openIDE();
    EXPECT_TRUE(view->isCompilerRunning());
    view->pollCompilerState();
    EXPECT_EQ(posted(), (std::vector<UINT>{CDesignerView::WM_VIEW_IDE_DEAD, CDesignerView::WM_VIEW_IDE_READY}));
    EXPECT_EQ(view->getLCD().GetLineText(2), CString("compiler"));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Ready"));

    // Started by the program: the state alone, by the title (a Visual Studio kind shows its run states).
    view->m_compiler.m_bLaunched = true;
    view->pollCompilerState();
    EXPECT_EQ(posted(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_READY});
    m_desktop.removeWindow(ide);
    doc->m_nCompiler = kCompilerVC2015Professional;
    const DesktopWindow vs = m_desktop.addWindow("Echo - Microsoft Visual Studio (Running)", "", 77);
    view->pollCompilerState();
    EXPECT_EQ(posted(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_RUNNING});
    m_desktop.window(vs)->text = "Echo - Microsoft Visual Studio (Debugging)";
    view->pollCompilerState();
    EXPECT_EQ(posted(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_DEBUGGING});
    // No window, the started process still alive: loading, with the start spinner.
    m_desktop.removeWindow(vs);
    view->m_compiler.m_dwProcessId = static_cast<DWORD>(getpid());
    view->pollCompilerState();
    view->pollCompilerState();
    EXPECT_EQ(posted(), (std::vector<UINT>{CDesignerView::WM_VIEW_IDE_STARTING, CDesignerView::WM_VIEW_IDE_STARTING}));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Starting \\"));
    view->m_compiler.m_dwProcessId = 0;
    view->m_compiler.m_bLaunched = false;

    // The timers drive the polls: timer 0 the IDE's, timer 5 the log's.
    doc->m_nCompiler = 4009;
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    ASSERT_TRUE(writeTextFile(joinPath(folder().string().c_str(), "Echo.log"), "Echo.cpp(9): error C2065\n"));
    view->SendMessage(WM_TIMER, CDesignerView::kBuildLogTimer);
    view->SendMessage(WM_TIMER, CDesignerView::kIDEStateTimer);
    EXPECT_EQ(posted(), (std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_FAILED, CDesignerView::WM_VIEW_IDE_DEAD,
                                           CDesignerView::WM_VIEW_IDE_NOT_FOUND}));
}

TEST_F(BuildCycleTest, RebuildUnloadsThePlugInBeforeTheBuildKeysAndFollowsTheBuild)
{
    ScopedUiResponder responder;
    // No project, then no IDE window: a message each, nothing else.
    view->onRebuild();
    openEcho();
    view->onRebuild();
    ASSERT_EQ(responder.prompts().size(), 2u);
    EXPECT_EQ(responder.prompts()[0].text, CString("Open an existing, compiled Project first!"));
    EXPECT_EQ(responder.prompts()[1].text,
              CString("Compiler not found - it is either loading up now or you closed it. Wait or reopen it."));
    EXPECT_TRUE(m_desktop.keyEvents.empty());

    build();
    view->loadPlugIn();
    ASSERT_TRUE(view->isProjectPlugInLoaded());
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    for (const char* old : {"Echo.log", "Echo.unsuccessfulbuild"})
        std::ofstream(folder() / old) << "old";
    openIDE();
    // The desktop outlives this body (the program's closing sends keys too):
    // the hook holds its own state, not this body's locals.
    struct FirstKey {
        bool bSeen = false;
        bool bUnloaded = false;
    };
    const auto firstKey = std::make_shared<FirstKey>();
    const auto ideKeys = m_desktop.afterKey;
    m_desktop.afterKey = [firstKey, ideKeys, this](const FakeKeyEvent& e) {
        if (!firstKey->bSeen)
            firstKey->bUnloaded = doc->m_pCurrentModule == nullptr && !view->isProjectPlugInLoaded();
        firstKey->bSeen = true;
        ideKeys(e);
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_TRUE(firstKey->bUnloaded) << "the IDE may write over the library";
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    EXPECT_TRUE(enabled(IDC_LOAD_PLUGIN)) << "the project stays open: Load can be pressed again";
    EXPECT_FALSE(fs::exists(folder() / "Echo.log"));
    EXPECT_FALSE(fs::exists(folder() / "Echo.unsuccessfulbuild"));
    // One Save All, proven before the synchronisation read the sources,
    // then Code::Blocks' build key (Ctrl+F9): no second, unproven Save All.
    bool bBuildKey = false;
    for (const FakeKeyEvent& e : m_desktop.keyEvents)
        bBuildKey = bBuildKey || (!e.isRelease() && e.vk == VK_F9);
    EXPECT_TRUE(bBuildKey);
    EXPECT_EQ(m_ide->saveAllKeys, 1);
    EXPECT_EQ(m_ide->savesHandled, 1);
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
    EXPECT_EQ(responder.prompts().size(), 2u);

    // Debug's caption other than "Debug" stops the follow-up.
    view->SetDlgItemText(IDC_DEBUG, "Stop Debug");
    view->onDebug();
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
    EXPECT_EQ(text(IDC_DEBUG), CString("Debug"));
}

// Code::Blocks writes no log: the build shows only in the files it writes.
// A build key that the IDE swallowed (here: a desktop where the keys build
// nothing) is reported in the status window and on the LCD after the stall
// time, not left as "compiler Ready"; a library written anew is a build
// that succeeded.
TEST_F(BuildCycleTest, ACodeBlocksBuildThatIsNeverSeenIsReportedInTheStatusWindow)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    view->m_buildOutputWatch.m_dwStallMs = 0;
    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find(CDesignerView::buildNotSeenText(builtPlugIn().c_str(), 0)), 0) << log.GetString();
    EXPECT_GE(log.Find("Echo.so was not built"), 0) << log.GetString();
    EXPECT_EQ(view->getLCD().GetLineText(2), CString("Rebuild"));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Not built"));
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer)) << "the IDE is followed again";
    posted();
    // The IDE poll finds it idle: the report stays, it does not turn into "Ready".
    view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Not built"));

    // The IDE builds this time: the new library, seen at two ticks, is a success.
    // The watch may wait as long as it does for a user: a tick of the timer
    // itself on a slow run finds a building IDE, not a stall.
    view->m_buildOutputWatch.m_dwStallMs = CBuildOutputWatch::kStallMs;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    posted();
    EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::None) << "no build seen yet: Rebuild may be sent again";
    build();
    // The spinner turns once a second: a tick of the timer itself on a slow
    // run may have turned it a moment ago, before the build.
    Sleep(1100);
    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
    // While the IDE builds, Load (of a library being written) and another
    // Rebuild wait.
    EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::Rebuilding);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kBusyText));
    EXPECT_FALSE(view->hasProjectPlugInLoaded());
    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
    EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::None) << "built";
    // The IDE poll, followed again since the report, may tick in between on
    // a slow run: its state messages are not the build's.
    std::vector<UINT> buildMessages = postedBuildMessages();
    EXPECT_EQ(buildMessages, (std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_RUNNING, CDesignerView::WM_VIEW_BUILD_SUCCEEDED}))
        << "the spinner while the library is written, then the result";
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    // The refused Load's words stay readable a while; the result follows them.
    EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Succeeded!"); }, 10000))
        << view->getLCD().GetText().str();
    EXPECT_TRUE(responder.prompts().empty());
}

// After the build key the program's window has the focus back (the IDE was
// made active only while its keys went). Whatever brings the IDE to the
// front after that (the IDE itself, the window manager, the user) is left
// there: the view's timer follows the IDE and hands nothing back.
TEST_F(BuildCycleTest, AfterARebuildTheProgramNeverTakesTheFrontBackFromTheIDE)
{
    ScopedUiResponder responder;
    openEcho();
    const DesktopWindow ide = openIDE();
    const DesktopWindow program = openProgramWindow();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_EQ(m_desktop.foregroundWindow(), program);
    const int afterRebuild = m_handBacks;

    const struct {
        const char* what;
        std::function<void()> bringIDE;
    } ways[] = {
        {"the IDE asks for its window", [&] { m_desktop.requestActivation(ide); }},
        {"the manager focuses it", [&] { m_desktop.focus(ide); }},
        {"the user clicks it", [&] { m_desktop.userClicks(ide); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.what);
        m_desktop.focus(program);
        way.bringIDE();
        for (int tick = 0; tick < 5; ++tick) {
            view->SendMessage(WM_TIMER, CDesignerView::kIDEFollowTimer);
            pumpFor(20);
        }
        EXPECT_EQ(m_desktop.foregroundWindow(), ide) << "left with the IDE";
    }
    EXPECT_EQ(m_handBacks, afterRebuild) << "nothing was handed back";
    EXPECT_TRUE(responder.prompts().empty());
}

// Debug with a source rewritten since Code::Blocks last looked: the IDE is
// activated for the moment it needs to look, then the program's window has
// the focus back while the IDE's question, which a busy IDE asks late, is
// awaited; meanwhile the window's events run (a message posted as the focus
// comes back is handled before the debugger's key goes). The question
// answered, the debugger's key goes to the IDE, which keeps the keyboard
// only while it goes: nothing waits after it, and the program's window is
// in front as the click returns.
TEST_F(BuildCycleTest, TheWindowAnswersInFrontWhileStartDebuggingAwaitsTheIDEAndHasTheFocusAfterIt)
{
    ScopedUiResponder responder;
    openEcho();
    const DesktopWindow ide = openIDE();
    const DesktopWindow program = openProgramWindow();
    // Asks some 60 looks after its activation, well after the moment it
    // is held in front; it is awaited that long although its process is
    // idle.
    m_ide->askAfterLooks = 60;
    view->m_compiler.m_dwMomentMs = 100;
    view->m_compiler.m_dwQuestionWaitMs = view->m_compiler.m_dwRewriteQuestionWaitMs;
    std::ofstream(folder() / "Echo.cpp", std::ios::app) << "\n// rewritten by the program\n";
    view->m_compiler.noteRewrite((folder() / "Echo.cpp").c_str());
    bool posted = false;
    view->m_compiler.setForegroundReturn([&] {
        ++m_handBacks;
        m_desktop.focus(program);
        if (!posted && presses(VK_F8, ide) == 0) {
            posted = true;
            view->PostMessage(CBuildCycleView::kProbeMessage);
        }
    });
    struct PutBack {
        CCompilerController& compiler;
        ~PutBack() { compiler.setForegroundReturn([] {}); }
    } putBack{view->m_compiler};
    bool handled = false;
    bool underWay = false;
    bool inFront = false;
    view->m_onProbe = [&] {
        handled = true;
        underWay = presses(VK_F8, ide) == 0;
        inFront = m_desktop.foregroundWindow() == program;
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_DEBUG, BN_CLICKED), 0);
    EXPECT_EQ(m_desktop.foregroundWindow(), program) << "the program's window has the focus as the click returns";
    EXPECT_EQ(presses(VK_F8, ide), 1) << "Code::Blocks' debugger key went to the IDE";
    ASSERT_TRUE(posted) << "the focus came back before the debugger's key";
    ASSERT_TRUE(handled) << "the posted message was handled during Start Debugging";
    EXPECT_TRUE(underWay) << "handled before the debugger's key went";
    EXPECT_TRUE(inFront) << "the wait ran with the program's window in front";
    EXPECT_EQ(m_ide->questionsAsked, 1);
    EXPECT_FALSE(m_ide->isModified("Echo.cpp")) << "the rewritten source was reloaded";
    EXPECT_TRUE(m_ide->keysTyped.empty()) << m_ide->keysTyped;
    EXPECT_TRUE(responder.prompts().empty());
}

// File > Exit with the IDE that the program started: the IDE saves and is
// asked to close, and the program waits for it with its window painting
// and answering (a posted message is handled, a second Exit does no harm),
// then ends once the IDE has gone.
TEST_F(BuildCycleTest, ExitWaitsForTheIDEsCloseWithTheWindowAnswering)
{
    ScopedUiResponder responder;
    openEcho();
    const DesktopWindow ide = openIDE();
    const DWORD pid = m_ide->processId();
    // The IDE takes its time to quit once asked.
    m_ide->quitsOnClose = false;
    m_desktop.window(ide)->closesOnRequest = false;
    CCompilerController& compiler = view->m_compiler;
    compiler.m_bLaunched = true;
    compiler.m_hProcess = OpenProcess(SYNCHRONIZE, FALSE, pid);
    compiler.m_dwProcessId = pid;
    compiler.m_nIDEKind = kCompilerCodeBlocks;
    compiler.m_dwQuestionWaitMs = 0;
    doc->m_bCloseCompiler = true;
    // Long enough for the test's steps; the close that blocked the window
    // ended after it with the window gone.
    view->m_dwCloseWaitMs = 20000;

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
    ASSERT_NE(AfxGetMainWnd(), nullptr) << "the window stays while the IDE closes";
    ASSERT_TRUE(view->isClosingCompiler());
    EXPECT_EQ(view->getLCD().GetLineText(2), CString("Closing"));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Compiler..."));
    EXPECT_EQ(presses('S', ide), 1) << "Save All first";
    bool handled = false;
    bool underWay = false;
    view->m_onProbe = [&] {
        handled = true;
        underWay = view->isClosingCompiler() && AfxGetMainWnd() != nullptr;
    };
    view->PostMessage(CBuildCycleView::kProbeMessage);
    ASSERT_TRUE(pumpUntil([&] { return handled; }));
    EXPECT_TRUE(underWay);
    ASSERT_TRUE(pumpUntil([&] { return m_desktop.window(ide)->closeRequests == 1; }, 10000))
        << "the IDE is asked to close";
    // Exit again meanwhile: the same close goes on.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
    pumpEvents();
    ASSERT_NE(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(view->isClosingCompiler());
    EXPECT_EQ(m_desktop.window(ide)->closeRequests, 1);

    // The IDE quits: the program ends.
    m_desktop.removeWindow(ide);
    m_ide->end();
    EXPECT_TRUE(pumpUntil([&] { return AfxGetMainWnd() == nullptr; }, 15000)) << "the program ends after the IDE";
    frame = nullptr;
    doc = nullptr;
    view = nullptr;
    EXPECT_TRUE(responder.prompts().empty());
}

// File > Exit after the user typed into the IDE, its Save All lost on the
// way: the IDE may hold the user's text. Asked to close, it would ask
// whether to save the file, and then about its layout, with the program
// gone: it is not asked. The program leaves the IDE running with the typed
// text in its editor, says so in a box, and ends.
TEST_F(BuildCycleTest, ExitLeavesTheIDEWhoseSaveIsNotProvenRunningUnaskedAndSaysSo)
{
    ScopedUiResponder responder;
    openEcho();
    const DesktopWindow ide = openIDE();
    const DWORD pid = m_ide->processId();
    m_ide->type("Echo.cpp", "// Echo.cpp\nint typed = 1;\n");
    m_ide->losesKeys = true;
    m_desktop.window(ide)->closesOnRequest = false;
    CCompilerController& compiler = view->m_compiler;
    compiler.m_bLaunched = true;
    compiler.m_hProcess = OpenProcess(SYNCHRONIZE, FALSE, pid);
    compiler.m_dwProcessId = pid;
    compiler.m_nIDEKind = kCompilerCodeBlocks;
    compiler.m_dwQuestionWaitMs = 0;
    compiler.m_dwSaveConfirmMs = 500;
    doc->m_bCloseCompiler = true;
    view->m_dwCloseWaitMs = 20000;

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
    EXPECT_TRUE(pumpUntil([&] { return AfxGetMainWnd() == nullptr; }, 30000)) << "the program ends";
    frame = nullptr;
    doc = nullptr;
    view = nullptr;
    EXPECT_TRUE(m_ide->isRunning()) << "the IDE was not ended";
    EXPECT_EQ(m_desktop.window(ide)->closeRequests, 0) << "not asked to close";
    EXPECT_EQ(m_ide->quitQuestion(), 0u) << "no question of its is left without the program";
    EXPECT_EQ(m_ide->editorText("Echo.cpp"), "// Echo.cpp\nint typed = 1;\n");
    EXPECT_TRUE(m_ide->isModified("Echo.cpp"));
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text.Find("The IDE was left open: it may hold text that is not saved ("), 0)
        << boxes[0].text.str();
}

// File > Exit, or Open Project, while the IDE compiles: the close awaits
// the build, and the LCD and the status window say so (what runs, and how
// to stop the wait); nothing goes to the IDE meanwhile. The same command
// again stops the wait at once: the IDE is left open with its build and its
// text, and the user is told (in a box at Exit, as the status window goes
// with the program; in the status window when the other project opens).
TEST_F(BuildCycleTest, TheCloseAwaitsTheIDEsCompileSaysSoAndTheCommandAgainStopsTheWait)
{
    openEcho();
    // Open Project first (Other opens), then File > Exit (the program ends).
    for (const bool bExit : {false, true}) {
        SCOPED_TRACE(bExit ? "File > Exit" : "Open Project");
        ScopedUiResponder responder;
        const std::string name = view->getProject()->m_sProjectName.str();
        CDSPProject other;
        if (!bExit) {
            ASSERT_NO_FATAL_FAILURE(makeOther(other));
            other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
            other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
            ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
        }
        // The IDE compiles Echo.cpp through the shell, as Code::Blocks does;
        // the compiler waits for its source until the test gives it.
        const fs::path source = folder() / "Wait.cpp";
        fs::remove(source);
        ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
        fs::create_directories(folder() / "obj" / "Release");
        const std::string compile = "g++ -c " + source.string() + " -o " + (folder() / "obj" / "Release" / "Wait.o").string();
        PROCESS_INFORMATION ideProcess{};
        ASSERT_TRUE(CreateProcessWithArguments(
            "/bin/sh", {"/bin/sh", "-c", CString(("sh -c '" + compile + "' & exec sleep 600").c_str())}, &ideProcess));
        CompilerGroupGuard group(ideProcess.dwProcessId);
        const DWORD pid = ideProcess.dwProcessId;
        const DesktopWindow ide =
            m_desktop.addWindow(CString(("*" + name + ".cpp [" + name + "] - Code::Blocks 20.03").c_str()), "codeblocks", pid);
        m_desktop.window(ide)->closesOnRequest = false;
        const auto compiling = [pid] {
            for (DWORD child : GetChildProcessIds(pid))
                for (DWORD grandchild : GetChildProcessIds(child))
                    if (const auto arguments = GetProcessArguments(grandchild); !arguments.empty() && arguments[0] == "g++")
                        return true;
            return false;
        };
        ASSERT_TRUE(pumpUntil(compiling, 10000));
        CCompilerController& compiler = view->m_compiler;
        compiler.m_bLaunched = true;
        compiler.m_hProcess = OpenProcess(SYNCHRONIZE, FALSE, pid);
        compiler.m_dwProcessId = pid;
        compiler.m_nIDEKind = kCompilerCodeBlocks;
        doc->m_bCloseCompiler = true;
        m_desktop.keyEvents.clear();

        const auto choose = [&] {
            if (bExit) {
                frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);
            } else {
                view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
                pumpEvents();
            }
        };
        if (!bExit)
            responder.answerFile(other.m_sProjectFile);
        choose();
        ASSERT_TRUE(pumpUntil([&] { return view->isAwaitingIDEBuild(); }, 10000));
        EXPECT_EQ(view->getLCD().GetLineText(2), CString("Awaiting build"));
        EXPECT_EQ(view->getLCD().GetLineText(3), CString(bExit ? "Exit: stop wait" : "Open: stop wait"));
        const CString told = view->awaitingBuildText(bExit ? "File > Exit" : "Open Project");
        EXPECT_GE(told.Find("is building (g++)"), 0) << told.str();
        EXPECT_GE(view->getStatusWindow().getLogText().Find(told), 0) << view->getStatusWindow().getLogText().str();
        // A while later it still waits, and has sent nothing.
        pumpUntil([] { return false; }, 1500);
        ASSERT_NE(AfxGetMainWnd(), nullptr);
        EXPECT_TRUE(view->isAwaitingIDEBuild());
        EXPECT_TRUE(m_desktop.keyEvents.empty());
        EXPECT_EQ(m_desktop.window(ide)->closeRequests, 0);

        // The same command again.
        choose();
        if (bExit) {
            ASSERT_TRUE(pumpUntil([&] { return AfxGetMainWnd() == nullptr; }, 15000)) << "the program ends";
            frame = nullptr;
            doc = nullptr;
            view = nullptr;
            const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, CCodeCentralIDE::ideLeftWaitStoppedText());
        } else {
            ASSERT_TRUE(pumpUntil([&] { return view->getProject() && view->getProject()->m_sProjectName == "Other"; },
                                  15000))
                << "the project chosen first opens";
            EXPECT_EQ(responder.promptsOf(ScopedUiResponder::Kind::FileDialog).size(), 1u)
                << "the second Open Project asked for no file";
            EXPECT_GE(view->getStatusWindow().getLogText().Find(CCodeCentralIDE::ideLeftWaitStoppedText()), 0);
            EXPECT_FALSE(view->isClosingCompiler());
        }
        EXPECT_TRUE(CCompilerController::isProcessAlive(pid)) << "the IDE runs on";
        EXPECT_TRUE(compiling()) << "its build goes on";
        EXPECT_TRUE(m_desktop.keyEvents.empty()) << "no key went to the IDE";
        EXPECT_EQ(m_desktop.window(ide)->closeRequests, 0);
        ASSERT_TRUE(feedFifo(source, "int wait() { return 1; }\n"));
        m_desktop.removeWindow(ide);
        WaitForSingleObject(ideProcess.hProcess, 0);
        CloseHandle(ideProcess.hProcess);
    }
}

// A started IDE that asks the user something before its project's window
// is up (Code::Blocks' first start): the view's follow of the IDE leaves
// that window where it is (the user goes to it); the LCD says to answer the
// IDE (the IDE's poll does not turn it back into its loading spinner) and
// the status window names the window. Answered, the project's window shows,
// and the LCD follows the IDE again; where that window took the front, it
// is left there.
TEST_F(BuildCycleTest, AQuestionOfAStartingIDEIsLeftWhereItIsAndTheLCDSaysToAnswerIt)
{
    ScopedUiResponder responder;
    openEcho();
    const DWORD pid = startIDEProcess();
    const DesktopWindow program = openProgramWindow();
    // As the launch leaves it.
    CCompilerController& compiler = view->m_compiler;
    compiler.m_bLaunched = true;
    compiler.m_dwProcessId = pid;
    compiler.m_nIDEKind = kCompilerCodeBlocks;
    compiler.ideStarted();
    view->startViewTimer(CDesignerView::kIDEStateTimer, 1000);
    const auto tick = [&] { view->SendMessage(WM_TIMER, CDesignerView::kIDEFollowTimer); };
    const auto poll = [&] {
        view->SendMessage(WM_TIMER, CDesignerView::kIDEStateTimer);
        return posted();
    };
    EXPECT_EQ(poll(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_STARTING});
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Starting -"));

    const DesktopWindow question = m_desktop.addWindow("Compilers auto-detection", "codeblocks", pid);
    m_desktop.focus(program);
    tick();
    EXPECT_EQ(m_desktop.foregroundWindow(), program) << "not brought to the front";
    EXPECT_EQ(view->getLCD().GetLineText(2), CString(CDesignerView::kAnswerIDEFirstLine));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kAnswerIDESecondLine));
    EXPECT_NE(view->getStatusWindow().getLogText().Find("\"Compilers auto-detection\""), -1)
        << view->getStatusWindow().getLogText().str();
    EXPECT_EQ(poll(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_STARTING});
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kAnswerIDESecondLine)) << "the poll keeps it";
    // Left there, whatever the user does meanwhile.
    for (DesktopWindow focused : {question, program, question}) {
        m_desktop.focus(focused);
        tick();
        EXPECT_EQ(m_desktop.foregroundWindow(), focused);
    }

    // Answered: the project's window shows and takes the focus.
    m_desktop.removeWindow(question);
    const DesktopWindow project = m_desktop.addWindow(" [Echo] - Code::Blocks svn build", "codeblocks", pid);
    m_desktop.focus(project);
    tick();
    EXPECT_EQ(poll(), std::vector<UINT>{CDesignerView::WM_VIEW_IDE_READY});
    EXPECT_EQ(m_desktop.foregroundWindow(), project) << "left where it is";
    EXPECT_EQ(m_handBacks, 0);
    EXPECT_EQ(view->getLCD().GetLineText(2), CString("compiler"));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Ready"));

    compiler.reset();
    EXPECT_TRUE(responder.prompts().empty());
}

// The user clicks Rebuild and goes on typing at the program's window while
// the Rebuild works with Code::Blocks, which holds the source it rewrites
// and is slow to save: a key goes where the focus is whenever the program's
// window runs its events. The IDE is in front only while its own keys and
// its question's answer go, so every key typed meanwhile reaches the
// program: none in the IDE's editor, none in the files.
TEST_F(BuildCycleTest, WhatTheUserTypesDuringARebuildGoesToTheProgram)
{
    ScopedUiResponder responder;
    CDSPProject* pProject = openEcho();
    openIDE();
    m_ide->busyLooks = 6;
    pProject->m_UIControlList.append(slider(0, "Gain", "m_fGain"));  // the Rebuild rewrites the sources
    const DesktopWindow program = openProgramWindow();

    // "7777zzqq" over and over, a key whenever the window runs its timers.
    const std::string word = "7777zzqq";
    std::string typed, reachedProgram;
    QTimer typist;
    typist.setInterval(2);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        const char ch = word[typed.size() % word.size()];
        typed += ch;
        if (m_desktop.foregroundWindow() == program) {
            reachedProgram += ch;
            return;
        }
        const BYTE vk = static_cast<BYTE>(ch >= 'a' ? ch - 'a' + 'A' : ch);
        m_desktop.sendKeyEvent(vk, 0, 0);
        m_desktop.sendKeyEvent(vk, 0, KEYEVENTF_KEYUP);
    });
    typist.start();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    typist.stop();

    EXPECT_GT(typed.size(), word.size()) << "the user typed while the Rebuild worked";
    EXPECT_TRUE(reachedProgram == typed) << typed.size() - reachedProgram.size() << " of " << typed.size()
                                         << " keys went elsewhere";
    EXPECT_TRUE(m_ide->keysTyped.empty()) << m_ide->keysTyped.size() << " keys reached the IDE's editor";
    EXPECT_EQ(m_ide->questionsAsked, 1) << "the rewritten source was reloaded";
    const std::string source = readAll(folder() / "Echo.cpp");
    EXPECT_NE(source.find("m_fGain"), std::string::npos);
    EXPECT_TRUE(source.find("zzqq") == std::string::npos) << "typed keys in the source on disk";
    EXPECT_TRUE(m_ide->editorText("Echo.cpp") == source) << "the editor holds the file as it is on disk";
    EXPECT_FALSE(m_ide->isModified("Echo.cpp"));
    bool buildKey = false;
    for (const FakeKeyEvent& e : m_desktop.keyEvents)
        buildKey = buildKey || (!e.isRelease() && e.vk == VK_F9 && e.target == m_ide->window());
    EXPECT_TRUE(buildKey) << "the build key reached the IDE";
    EXPECT_EQ(m_desktop.foregroundWindow(), program);
    EXPECT_TRUE(responder.prompts().empty());
}

// The user works at the program without a pause all through a Rebuild (a
// key into its window every 20 ms, on the route that makes the IDE active
// for its keys, which it does only in a pause of the user's input): from
// the click on, or from the proven save of its synchronisation on. Nothing
// is built, and the Rebuild says why and what to do: pause and click
// Rebuild again (nothing is wrong with the IDE's files). The LCD says that
// nothing was built, over the IDE's polls: never "Building".
TEST_F(BuildCycleTest, ARebuildHeldBackByTheUsersTypingSaysToPauseAndClickRebuildAgain)
{
    struct Case {
        const char* heldBack;
        bool typingFromTheSave;  // else from the click
    };
    const Case cases[] = {
        {"its build key", true},
        {"the Save All of its synchronisation", false},
    };
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    const DesktopWindow program = openProgramWindow();
    view->m_compiler.activationGate().m_dwMostWaitMs = 600;
    bool fromTheSave = false;
    int savesBefore = 0;
    int keys = 0;
    QTimer typist;
    typist.setInterval(20);
    QObject::connect(&typist, &QTimer::timeout, [&] {
        if (fromTheSave && m_ide->savesHandled == savesBefore)
            return;
        m_desktop.userTypes('K');
        ++keys;
    });
    for (const Case& c : cases) {
        const std::ptrdiff_t buildKeysBefore = buildKeys();
        savesBefore = m_ide->savesHandled;
        const int logBefore = view->getStatusWindow().getLogText().GetLength();
        fromTheSave = c.typingFromTheSave;
        keys = 0;
        typist.start();
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        finishRebuildSteps();
        typist.stop();

        // A loaded machine runs the typist's timer less often: a few keys.
        EXPECT_GE(keys, 2) << c.heldBack << ": the user typed all through";
        EXPECT_EQ(m_ide->savesHandled - savesBefore, c.typingFromTheSave ? 1 : 0) << c.heldBack;
        EXPECT_EQ(buildKeys(), buildKeysBefore) << c.heldBack << ": no build key went";
        EXPECT_EQ(m_desktop.foregroundWindow(), program) << c.heldBack;
        const CString log = view->getStatusWindow().getLogText().Mid(logBefore);
        EXPECT_GE(log.Find("without a pause"), 0) << c.heldBack << ": " << log.str();
        EXPECT_GE(log.Find("Pause your typing and clicking a moment and click Rebuild again."), 0)
            << c.heldBack << ": " << log.str();
        EXPECT_LT(log.Find("Save the files in the IDE"), 0) << c.heldBack << ": " << log.str();
        // A text shown before with a pause holds the LCD's next lines back
        // for its time (longer on a loaded machine).
        EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Not built"); }, 10000))
            << c.heldBack << ": " << view->getLCD().GetText().str();
        for (int poll = 0; poll < 3; ++poll) {
            pumpEvents();
            view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
            EXPECT_LT(view->getLCD().GetText().Find("Building"), 0) << c.heldBack << ": " << view->getLCD().GetText().str();
            EXPECT_EQ(view->getLCD().GetLineText(2), CString("Rebuild")) << c.heldBack << " " << poll;
            EXPECT_EQ(view->getLCD().GetLineText(3), CString("Not built")) << c.heldBack << " " << poll;
        }
    }
    EXPECT_TRUE(m_ide->keysTyped.empty()) << "none of the user's keys reached the IDE";
    EXPECT_TRUE(responder.prompts().empty());
}

// Rebuild's waits for a slow IDE (here one whose build never shows) run as
// steps of a timer: the click returns at once, a message posted to the
// window meanwhile is handled while the Rebuild still waits, and a second
// Rebuild then is refused with a word on the LCD, not run over the first.
TEST_F(BuildCycleTest, TheWindowAnswersWhileRebuildWaitsForASlowIDE)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwBuildStartMs = 3000;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    ASSERT_TRUE(view->isRebuilding()) << "the click does not wait for the IDE";
    posted();
    view->PostMessage(CDesignerView::WM_VIEW_IDE_READY);
    ASSERT_TRUE(pumpUntil([&] {
        return std::count(view->m_posted.begin(), view->m_posted.end(), CDesignerView::WM_VIEW_IDE_READY) > 0;
    }));
    EXPECT_TRUE(view->isRebuilding()) << "the posted message was handled while Rebuild waited";
    const size_t keys = m_desktop.keyEvents.size();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kBusyText));
    EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "the refused Rebuild typed nothing";
    finishRebuildSteps();
    EXPECT_EQ(buildKeys(), 2) << "a build key that shows no build is sent once more, then the build is followed";
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    EXPECT_TRUE(responder.prompts().empty());
}

// Rebuild with nothing changed since the last build: the IDE builds
// nothing. The LCD does not spin on "Building" until the stall time and then
// say "Not built": once no build has begun for a while, the library that is
// newer than every source is the build's result, and the status window says
// why nothing was built.
TEST_F(BuildCycleTest, ARebuildWithNothingToBuildIsSaidToBeUpToDate)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    build();
    // The library was written after every source the Rebuild may write.
    fs::last_write_time(builtPlugIn(), fs::file_time_type::clock::now() + std::chrono::seconds(5));
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    EXPECT_TRUE(view->m_buildOutputWatch.isLibraryUpToDate());
    view->m_buildOutputWatch.m_dwUpToDateMs = 0;
    posted();
    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
    std::vector<UINT> buildMessages = postedBuildMessages();
    EXPECT_EQ(buildMessages, std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_SUCCEEDED});
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Succeeded!"));
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find(CDesignerView::upToDateText(builtPlugIn().c_str())), 0) << log.GetString();
    EXPECT_GE(log.Find("Echo.so is up to date"), 0) << log.GetString();
    EXPECT_TRUE(responder.prompts().empty());

    // Nothing changed since: the next Rebuild sends no key and awaits nothing.
    const auto keys = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_EQ(buildKeys(), keys) << "no build key";
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer)) << "no build awaited";
    EXPECT_EQ(postedBuildMessages(), std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_SUCCEEDED});

    // A source written after the library: the build is awaited, not taken for done.
    fs::last_write_time(builtPlugIn(), fs::file_time_type::clock::now() - std::chrono::seconds(100));
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_FALSE(view->m_buildOutputWatch.isLibraryUpToDate());
    view->m_buildOutputWatch.m_dwUpToDateMs = 0;
    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
}

// A Rebuild after a build that the view saw write the library, with nothing
// changed since: the synchronisation writes no file, so the IDE has nothing
// to reload and nothing to build. No build key is sent and no build awaited:
// "Succeeded!" follows the synchronisation's save at once. Any change since
// (a source the user saved, the IDE project, another library) is left to
// the IDE's build.
TEST_F(BuildCycleTest, ARebuildWithNothingChangedSinceTheLastBuildEndsAtOnceWithoutABuildKey)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    // Each file of the project folder with its write time.
    const auto folderTimes = [&] {
        std::map<std::string, fs::file_time_type> times;
        for (const auto& entry : fs::recursive_directory_iterator(folder()))
            if (entry.is_regular_file())
                times[entry.path().string()] = entry.last_write_time();
        return times;
    };
    // A header beside the project folder that the sources include.
    std::ofstream(sharedHeader()) << "#pragma once\n";
    // The IDE builds what the Rebuild's key asked for: the objects and the
    // library written anew.
    const auto awaitBuild = [&] {
        ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
        build();
        ASSERT_TRUE(pumpUntil(
            [&] {
                view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
                return !view->isTimerRunning(CDesignerView::kBuildOutputTimer);
            },
            30000));
        EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Succeeded!"); }))
            << view->getLCD().GetText().str();
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_NO_FATAL_FAILURE(awaitBuild());
    postedBuildMessages();

    struct Case {
        const char* what;
        std::function<void()> change;
        bool bUpToDate;
    };
    const Case cases[] = {
        {"nothing changed", [] {}, true},
        {"nothing changed, again", [] {}, true},
        {"the user saved the source in the IDE",
         [&] {
             m_ide->type("Echo.cpp", m_ide->editorText("Echo.cpp") + "int savedInTheIDE = 1;\n");
             m_ide->userSaves("Echo.cpp");
         },
         false},
        {"the IDE project changed", [&] { m_ide->userEditsProject(); }, false},
        {"a header was added", [&] { std::ofstream(folder() / "Extra.h") << "#pragma once\n"; }, false},
        {"a header outside the project folder that the sources include was written",
         [&] { std::ofstream(sharedHeader(), std::ios::app) << "#define SHARED 1\n"; },
         false},
        {"nothing changed after that build", [] {}, true},
        {"another library was written", [&] { build("VelkariTestGain"); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        const auto times = folderTimes();
        const auto keys = buildKeys();
        ASSERT_EQ(view->getLCD().GetLineText(3), CString("Succeeded!"));
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        // The click is seen at once: the last result makes way for the spinner.
        EXPECT_GE(view->getLCD().GetText().Find("Building"), 0) << view->getLCD().GetText().str();
        EXPECT_LT(view->getLCD().GetText().Find("Succeeded!"), 0) << view->getLCD().GetText().str();
        finishRebuildSteps();
        if (c.bUpToDate) {
            EXPECT_EQ(buildKeys(), keys) << "no build key";
            EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer)) << "no build awaited";
            EXPECT_EQ(postedBuildMessages(), std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_SUCCEEDED});
            EXPECT_EQ(view->getLCD().GetLineText(3), CString("Succeeded!"));
            EXPECT_EQ(folderTimes(), times) << "no file was written";
            const CString log = view->getStatusWindow().getLogText();
            EXPECT_GE(log.Find(CDesignerView::upToDateText(builtPlugIn().c_str())), 0) << log.GetString();
        } else {
            EXPECT_GT(buildKeys(), keys) << "the IDE is asked to build";
            ASSERT_NO_FATAL_FAILURE(awaitBuild());
            postedBuildMessages();
        }
    }
    EXPECT_TRUE(responder.prompts().empty());
}

// A file saved while the IDE built, after the compiler had read it: a
// header outside the project folder that the sources include, or a source
// of the folder saved in the IDE. The compiler may still write the object
// after the save, so the write times say that nothing is left to build. The
// build's success says that the plug-in lacks the change, and the next
// Rebuild sends the build key (the objects compiled from the file are
// compiled again), never "up to date".
TEST_F(BuildCycleTest, AFileSavedWhileTheIDEBuildsIsBuiltByTheNextRebuild)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    std::ofstream(sharedHeader()) << "#pragma once\n";
    const fs::path objects = folder() / "obj" / "Release";
    const auto setTime = [](const fs::path& file, int secondsFromNow) {
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
    };
    // The IDE's build ends: every object written after what was saved
    // during it, the library last.
    const auto buildEnds = [&](bool bAfterTheSave) {
        build();
        if (bAfterTheSave) {
            for (const auto& entry : fs::directory_iterator(objects))
                setTime(entry.path(), 2);
            setTime(builtPlugIn(), 3);
        }
        ASSERT_TRUE(pumpUntil(
            [&] {
                view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
                return !view->isTimerRunning(CDesignerView::kBuildOutputTimer);
            },
            30000));
    };
    const auto rebuild = [&] {
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        finishRebuildSteps();
    };
    // A first build: its dependency files name the outside header.
    rebuild();
    ASSERT_NO_FATAL_FAILURE(buildEnds(false));
    ASSERT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Succeeded!"); }));

    struct Case {
        const char* what;
        std::function<void()> save;
    };
    const Case cases[] = {
        {"a header outside the project folder", [&] { std::ofstream(sharedHeader(), std::ios::app) << "#define GAIN 2\n"; }},
        {"a source of the project saved in the IDE",
         [&] {
             m_ide->type("Echo.cpp", m_ide->editorText("Echo.cpp") + "int savedDuringTheBuild = 1;\n");
             m_ide->userSaves("Echo.cpp");
         }},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A header of the folder written before the click: the IDE is asked to build.
        std::ofstream(folder() / "Echo.h", std::ios::app) << "// " << ++n << "\n";
        const auto keys = buildKeys();
        rebuild();
        ASSERT_GT(buildKeys(), keys) << "the IDE is asked to build";
        ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
        c.save();
        ASSERT_NO_FATAL_FAILURE(buildEnds(true));
        EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Rebuild again"); }))
            << view->getLCD().GetText().str();
        const CString log = view->getStatusWindow().getLogText();
        EXPECT_GE(log.Find(CDesignerView::changeNotBuiltText("Echo")), 0) << log.GetString();

        // Nothing else changed since: the next Rebuild builds all the same.
        const auto keysAfter = buildKeys();
        rebuild();
        EXPECT_GT(buildKeys(), keysAfter) << "the IDE is asked to build the saved file";
        EXPECT_FALSE(fs::exists(objects / "Echo.o")) << "the object that lacks the change is compiled again";
        ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer)) << "the build is awaited";
        ASSERT_NO_FATAL_FAILURE(buildEnds(false));
        EXPECT_TRUE(pumpUntil([&] { return view->getLCD().GetLineText(3) == CString("Succeeded!"); }))
            << view->getLCD().GetText().str();
    }
    EXPECT_TRUE(responder.prompts().empty());
}

// The first Rebuild of a run, with the project as a build of an earlier
// run left it (every object newer than its source and than the headers its
// dependency file names, the library newer than every object): the write
// times tell that the IDE would build nothing, so no key is sent and
// "Succeeded!" follows the synchronisation at once. A source saved since is
// built, and so is a header outside the folder written since; an object
// without its dependency file leaves the build to the IDE.
TEST_F(BuildCycleTest, TheFirstRebuildOfARunAfterABuildOfAnEarlierRunSendsNoBuildKey)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    const auto setTime = [](const fs::path& file, int secondsFromNow) {
        fs::last_write_time(file, fs::file_time_type::clock::now() + std::chrono::seconds(secondsFromNow));
    };
    // The program synchronises first: the sources are as it writes them
    // before the earlier run's build is set up around them.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    view->m_buildOutputWatch.stop();
    view->stopViewTimer(CDesignerView::kBuildOutputTimer);
    build();
    const fs::path objects = folder() / "obj" / "Release";
    fs::create_directories(objects);
    for (const auto& entry : fs::recursive_directory_iterator(folder())) {
        if (!entry.is_regular_file() || entry.path().string().find("/obj/") != std::string::npos)
            continue;
        setTime(entry.path(), -60);
        if (entry.path().extension() == ".cpp") {
            const fs::path object = objects / entry.path().stem().concat(".o");
            std::ofstream(object) << "object";
            setTime(object, -30);
            // What the compiler read for it: its source and a header beside the project folder.
            std::ofstream(objects / entry.path().stem().concat(".d"))
                << "obj/Release/" << entry.path().stem().string() << ".o: " << entry.path().filename().string()
                << " ../Shared.h\n";
        }
    }
    std::ofstream(sharedHeader()) << "#pragma once\n";
    setTime(sharedHeader(), -60);
    setTime(builtPlugIn(), -10);
    // The run begins: its IDE opens the project as that build left it, and
    // the program takes it and looks at the folder as it does when it
    // starts the IDE.
    for (DesktopWindow w : m_desktop.topLevelWindows())
        if (m_desktop.windowProcessId(w) == m_ide->processId())
            m_desktop.removeWindow(w);
    m_ide.reset();
    openIDE();
    view->m_compiler.reset();
    view->m_compiler.watchProjectFolder(folder().c_str());
    posted();

    const auto keys = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_EQ(buildKeys(), keys) << "no build key";
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildOutputTimer)) << "no build awaited";
    EXPECT_EQ(postedBuildMessages(), std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_SUCCEEDED});
    EXPECT_EQ(view->getLCD().GetLineText(3), CString("Succeeded!"));

    // The IDE project files written since (the program does so on opening
    // and in Edit Project): Code::Blocks builds nothing for them.
    for (const char* projectFile : {"Echo.cbp", "Echo.vcproj", "Echo.vcxproj"})
        if (fs::exists(folder() / projectFile))
            setTime(folder() / projectFile, 0);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_EQ(buildKeys(), keys) << "no build key for a newer IDE project file";
    EXPECT_EQ(postedBuildMessages(), std::vector<UINT>{CDesignerView::WM_VIEW_BUILD_SUCCEEDED});

    // A header outside the project folder that the sources include, written
    // since that build; then an object without its dependency file (a
    // project of an older version, whose options write none): nothing tells
    // what the build read, and the IDE is asked to build.
    setTime(sharedHeader(), -5);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_GT(buildKeys(), keys) << "the IDE is asked to build for the outside header";
    view->m_buildOutputWatch.stop();
    view->stopViewTimer(CDesignerView::kBuildOutputTimer);
    // Made active for its keys, the IDE asked whether to reload its project
    // file (written since it read it): the user answers it there.
    m_ide->userReloads();
    m_desktop.focus(m_program);
    setTime(sharedHeader(), -60);
    fs::remove(objects / "Echo.d");
    const auto keysBefore = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_GT(buildKeys(), keysBefore) << "the IDE is asked to build without the dependency file";
    view->m_buildOutputWatch.stop();
    view->stopViewTimer(CDesignerView::kBuildOutputTimer);

    // A source saved in the IDE since that build: the IDE is asked to build.
    m_ide->userSaves("Echo.cpp");
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_GT(buildKeys(), keys) << "the IDE is asked to build";
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
    EXPECT_TRUE(responder.prompts().empty());
}

// A project folder that takes no file: opening says so once, opens
// nothing, starts no IDE and leaves the open project and its IDE as they were.
TEST_F(BuildCycleTest, AReadOnlyProjectFolderIsSaidOnceAndNothingOpens)
{
    ScopedUiResponder responder;
    CDSPProject* pEcho = openEcho();
    CDSPProject other;
    ASSERT_NO_FATAL_FAILURE(makeOther(other));
    ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
    const DesktopWindow ide = openIDE();
    ReadOnlyFolder readOnly(m_projects / "Other");
    if (!readOnly.made())
        GTEST_SKIP() << "this machine cannot make a folder read-only for the test";
    const std::string before = readAll(m_projects / "Other" / "Other.prj");

    responder.answerFile(other.m_sProjectFile);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
    pumpEvents();
    const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, CDesignerView::readOnlyProjectText((m_projects / "Other").string().c_str()));
    EXPECT_EQ(view->getProject(), pEcho) << "the open project stays";
    EXPECT_FALSE(view->m_compiler.m_bLaunched) << "no IDE was started for it";
    EXPECT_TRUE(m_desktop.keyEvents.empty()) << "the open project's IDE was not asked for anything";
    EXPECT_EQ(m_desktop.window(ide)->closeRequests, 0);
    EXPECT_EQ(readAll(m_projects / "Other" / "Other.prj"), before);
    EXPECT_NE(doc->m_strLastProject, other.m_sProjectFile);
}

TEST_F(BuildCycleTest, LoadAndUnloadWithTheMenusStates)
{
    ScopedUiResponder responder;
    // Without a project: the message, and the menu item off.
    view->loadPlugIn();
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, CString("Open an existing, compiled Project first!"));
    EXPECT_FALSE(loadMenuState().enabled);
    EXPECT_EQ(loadMenuState().checked, false);

    // A project without its built plug-in: the question; No changes nothing,
    // Yes asks for a rebuild (which needs the IDE).
    openEcho();
    EXPECT_TRUE(loadMenuState().enabled);
    EXPECT_EQ(loadMenuState().checked, false);
    responder.clear();
    responder.answerMessageBox(IDOK);
    responder.answerMessageBox(IDNO);
    view->loadPlugIn();
    ASSERT_EQ(responder.prompts().size(), 2u);
    EXPECT_EQ(responder.prompts()[1].text, CString("Loading DLL Failed. Do  you need to recompile it?"));
    EXPECT_EQ(responder.prompts()[1].buttons(), static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    responder.clear();
    responder.answerMessageBox(IDOK);
    responder.answerMessageBox(IDYES);
    view->loadPlugIn();
    ASSERT_EQ(responder.prompts().size(), 3u);
    EXPECT_EQ(responder.prompts()[2].text,
              CString("Compiler not found - it is either loading up now or you closed it. Wait or reopen it."));

    // Built: Load through the menu; the rack shows the plug-in's slider.
    build();
    responder.clear();
    frame->SendMessage(WM_COMMAND, 32845, 0);
    EXPECT_TRUE(responder.prompts().empty());
    EXPECT_TRUE(view->isProjectPlugInLoaded());
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Unload"));
    EXPECT_TRUE(loadMenuState().enabled);
    EXPECT_EQ(loadMenuState().checked, true);
    EXPECT_EQ(view->sliderBindings().GetCount(), 1);
    CComboBox& presets = frame->getPresetCombo();
    EXPECT_GT(presets.GetCount(), 0);
    // The main window with the project and its plug-in, for a look.
    frame->MoveWindow(0, 0, 1560, 800);
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    EXPECT_TRUE(AfxGrabWindowToPng(frame, screenshotFile("main_window_project_and_plugin.png",
                                                          VELKARI_PROTOTYPE_SCREENSHOT_DIR).c_str()));

    // Load again unloads: "Load", no presets, the IDE poll back, buttons on.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOAD_PLUGIN, BN_CLICKED), 0);
    EXPECT_FALSE(view->isProjectPlugInLoaded());
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    EXPECT_EQ(presets.GetCount(), 0);
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_EQ(view->sliderBindings().GetCount(), 0);
    EXPECT_TRUE(loadMenuState().enabled);
    EXPECT_EQ(loadMenuState().checked, false);
    for (int id : {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT})
        EXPECT_TRUE(enabled(id)) << id;
    EXPECT_TRUE(responder.prompts().empty());

    // Another plug-in took the project's place while the tab was away: the
    // view drops its loaded state on its return.
    view->loadPlugIn();
    ASSERT_TRUE(view->isProjectPlugInLoaded());
    ASSERT_NE(doc->loadPlugIn(testPlugInPath("VelkariTestGainInterleaved").c_str(), true), nullptr);
    view->OnShowWindow(TRUE, 3);
    EXPECT_FALSE(view->isProjectPlugInLoaded());
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    // Still in place: nothing changes.
    view->loadPlugIn();
    view->OnShowWindow(TRUE, 3);
    EXPECT_TRUE(view->isProjectPlugInLoaded());
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Unload"));

    // The linker's leftovers beside the plug-in go; the plug-in stays.
    const fs::path plugIns = fs::path(doc->m_strPlugInFolder.str());
    ASSERT_TRUE(fs::is_directory(plugIns));
    for (const char* extension : {".ilk", ".lib", ".exp", ".pdb"})
        std::ofstream(plugIns / (std::string("Echo") + extension)) << "left over";
    view->deleteBuildLeftovers();
    for (const char* extension : {".ilk", ".lib", ".exp", ".pdb"})
        EXPECT_FALSE(fs::exists(plugIns / (std::string("Echo") + extension))) << extension;
    EXPECT_TRUE(fs::exists(builtPlugIn()));
}

TEST_F(BuildCycleTest, APlugInOfAnOlderContractIsBroughtUpToDateForARebuild)
{
    ScopedUiResponder responder;
    CDSPProject* pProject = openEcho();
    (void)pProject;
    openIDE();
    build("VelkariTestHostOld");
    std::ofstream(folder() / "plugin.h") << "an old contract\n";
    // The document's contract question: Yes; then the closing message.
    responder.answerMessageBox(IDYES);
    view->loadPlugIn();
    ASSERT_EQ(responder.prompts().size(), 2u);
    EXPECT_EQ(responder.prompts()[1].text,
              CString("Files copied and code synchronized.\n\nCheck Visual Studio Compiler and agree to reload the "
                      "project if prompted.\n\nThen rebuild your DLL."));
    EXPECT_EQ(readAll(folder() / "plugin.h"),
              readAll(fs::path(CCodeCentralServices::templateFolder().str()) / "plugin.h"));
    EXPECT_FALSE(view->isProjectPlugInLoaded());
    EXPECT_EQ(text(IDC_LOAD_PLUGIN), CString("Load"));
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_FALSE(view->isTimerRunning(CDesignerView::kBuildLogTimer));
    EXPECT_EQ(view->getLCD().GetLineText(0), CString("Echo"));
    EXPECT_FALSE(view->m_compiler.m_bLaunched && !view->m_compiler.isAdopted()) << "no second IDE";

    // Answered No: just the failure question.
    responder.clear();
    responder.answerMessageBox(IDNO);
    responder.answerMessageBox(IDNO);
    view->loadPlugIn();
    ASSERT_EQ(responder.prompts().size(), 2u);
    EXPECT_EQ(responder.prompts()[1].text, CString("Loading DLL Failed. Do  you need to recompile it?"));
}

TEST_F(BuildCycleTest, ImportTakesAnotherProjectsControlsOrLeavesEverythingAsItWas)
{
    ScopedUiResponder responder;
    view->importUIControls();
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, CString("Open or Create a new Project first!"));

    CDSPProject* pProject = openEcho();
    pProject->m_UIControlList.append(slider(0, "Mine", "m_fMine"));
    pProject->saveProjectFile(pProject->m_sProjectFile);
    const std::string savedProject = readAll(folder() / "Echo.prj");
    const std::string ownDescription = readAll(folder() / "Velkari.uidesc");

    // The other project: one "Gain" slider and a description file.
    const fs::path other = m_projects / "Other";
    fs::create_directories(other);
    CDSPProject source;
    source.m_sProjectName = "Other";
    source.m_sProjectFolder = other.string().c_str();
    source.m_UIControlList.append(slider(0, "Gain", "m_fGain"));
    ASSERT_TRUE(source.saveProjectFile((other / "Other.prj").string().c_str()));
    std::ofstream(other / "Velkari.uidesc") << "<vstgui-ui-description/>\n";
    std::ofstream(m_projects / "broken.prj") << "not a project";
    openIDE();

    struct Step { const char* what; int answer; const char* file; const char* message; };
    const Step steps[] = {{"No", IDNO, nullptr, nullptr},
                          {"cancelled", IDYES, "", nullptr},
                          {"not a project file", IDYES, "Other.txt", "Not a .PRJ file."},
                          {"unreadable", IDYES, "broken.prj", nullptr}};
    for (const Step& s : steps) {
        responder.clear();
        responder.answerMessageBox(s.answer);
        if (s.file)
            responder.answerFile(*s.file ? CString((m_projects / s.file).string().c_str()) : CString());
        view->importUIControls();
        const auto boxes = responder.promptsOf(ScopedUiResponder::Kind::MessageBox);
        ASSERT_FALSE(boxes.empty()) << s.what;
        EXPECT_EQ(boxes[0].text, CString("This will delete your exising controls AND Velkari custom GUI (if you have "
                                         "one) and import them from another project.\n\nAre you sure you want to "
                                         "continue?"));
        EXPECT_EQ(boxes[0].buttons(), static_cast<UINT>(MB_YESNO));
        if (s.message) {
            EXPECT_EQ(boxes.back().text, CString(s.message)) << s.what;
        }
        EXPECT_EQ(pProject->m_UIControlList.count(), 1) << s.what;
        EXPECT_STREQ(pProject->getControlAt(0)->cControlName, "Mine") << s.what;
        EXPECT_EQ(readAll(folder() / "Echo.prj"), savedProject) << s.what << ": the project file stays";
        EXPECT_EQ(readAll(folder() / "Velkari.uidesc"), ownDescription) << s.what;
    }

    // The other project: its controls, its description, saved and synchronised.
    responder.clear();
    responder.answerMessageBox(IDYES);
    responder.answerFile((other / "Other.prj").string().c_str());
    view->SendMessage(WM_COMMAND, CDesignerView::kCmdImportUIControls, 0);
    ASSERT_EQ(pProject->m_UIControlList.count(), 1);
    EXPECT_STREQ(pProject->getControlAt(0)->cControlName, "Gain");
    EXPECT_EQ(readAll(folder() / "Velkari.uidesc"), "<vstgui-ui-description/>\n");
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile(pProject->m_sProjectFile));
    EXPECT_STREQ(stored.getControlAt(0)->cControlName, "Gain");
    EXPECT_NE(readAll(folder() / "Echo.h").find("m_fGain"), std::string::npos) << "the source follows";
}

TEST_F(BuildCycleTest, SynchronizeCodeLCDOrderAndClearProject)
{
    EXPECT_FALSE(commandState(frame, CDesignerView::kCmdSynchronizeCode).enabled);
    view->onSynchronizeCode();

    CDSPProject* pProject = openEcho();
    openIDE();
    EXPECT_TRUE(commandState(frame, CDesignerView::kCmdSynchronizeCode).enabled);
    pProject->m_UIControlList.append(slider(0, "Gain", "m_fGain"));
    frame->SendMessage(WM_COMMAND, CDesignerView::kCmdSynchronizeCode, 0);
    EXPECT_NE(readAll(folder() / "Echo.h").find("m_fGain"), std::string::npos);

    // The alpha wheel's order changed: the source and the project file follow.
    CUICtrl* pGain = pProject->m_UIControlList.getAt(0);
    std::snprintf(pGain->m_cVariableNameText, UI_CTRL_TEXT_SIZE, "%s", "m_fVolume");
    pGain->cVariableName = pGain->m_cVariableNameText;
    view->SendMessage(CDesignerView::WM_VIEW_LCD_ORDER_CHANGED, 1, 0);
    EXPECT_NE(readAll(folder() / "Echo.h").find("m_fVolume"), std::string::npos);
    CDSPProject stored;
    ASSERT_TRUE(stored.loadProjectFile(pProject->m_sProjectFile));
    EXPECT_STREQ(stored.getControlAt(0)->cVariableName, "m_fVolume");

    // Clear Project: the view has no project and its rack is idle.
    build();
    view->loadPlugIn();
    ASSERT_TRUE(view->isProjectPlugInLoaded());
    frame->SendMessage(WM_COMMAND, 32846, 0);
    EXPECT_EQ(view->getProject(), nullptr);
    EXPECT_FALSE(view->hasProject());
    EXPECT_FALSE(view->isProjectPlugInLoaded());
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_FALSE(enabled(IDC_REBUILD));
    EXPECT_FALSE(loadMenuState().enabled);
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

TEST_F(BuildCycleTest, WithoutItsPlugInTheRackShowsTheProjectsButtonsAndMeters)
{
    CDSPProject* pProject = openEcho();
    pProject->m_AssignButton1Name = "Tap";
    pProject->m_bLatchingAssignButton1 = true;
    CUICtrl meter = slider(50, "Level", "m_fLevel");
    meter.uControlType = FILTER_CONTROL_LED_METER;
    pProject->m_UIControlList.append(meter);
    view->initProject(nullptr, false);
    EXPECT_EQ(text(IDC_ASSIGN_B1), CString("Tap"));
    EXPECT_EQ(text(IDC_ASSIGN_B2), CString("B2"));
    EXPECT_TRUE(view->m_PanelButtons[16].m_bToggle) << "B1 latches as the project says";
    EXPECT_FALSE(view->m_PanelButtons[17].m_bToggle);
    // The meter bank: all ten shown, the project's meter named.
    EXPECT_EQ(text(rack::kMeterLabelIds[0]), CString("Level"));
    EXPECT_EQ(text(rack::kMeterLabelIds[1]), CString("2"));
    EXPECT_EQ(doc->GetTitle(), CString("Echo"));

    // A rack reset keeps the open project on the rack, its buttons usable.
    view->resetRack(true);
    EXPECT_EQ(text(IDC_ASSIGN_B1), CString("Tap"));
    EXPECT_TRUE(enabled(IDC_LOAD_PLUGIN));
    EXPECT_TRUE(enabled(IDC_REBUILD));
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

TEST_F(BuildCycleTest, OpenProjectOpensTheChosenFileOrKeepsTheOpenProject)
{
    ScopedUiResponder responder;
    CDSPProject* pEcho = openEcho();
    CDSPProject other;
    ASSERT_NO_FATAL_FAILURE(makeOther(other));
    other.m_AssignButton2Name = "Hold";
    // Stamped by this version, as New Project stamps it: opening upgrades nothing.
    other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
    other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
    ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));
    std::ofstream(m_projects / "broken.prj") << "not a project";
    m_desktop.addWindow("Other.cpp [Other] - Code::Blocks 20.03", "codeblocks", 4343);

    // An unreadable file: its message, and Echo stays open.
    responder.answerFile((m_projects / "broken.prj").string().c_str());
    view->openProject();
    pumpEvents();
    EXPECT_EQ(view->getProject(), pEcho);
    EXPECT_FALSE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());

    responder.clear();
    responder.answerFile(other.m_sProjectFile);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
    pumpEvents();
    ASSERT_NE(view->getProject(), nullptr);
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("Other"));
    EXPECT_EQ(doc->m_strLastProject, other.m_sProjectFile);
    EXPECT_EQ(doc->GetTitle(), CString("Other"));
    EXPECT_EQ(text(IDC_ASSIGN_B2), CString("Hold"));
    EXPECT_TRUE(enabled(IDC_REBUILD));
    EXPECT_TRUE(view->isTimerRunning(CDesignerView::kIDEStateTimer));
    EXPECT_TRUE(view->m_compiler.isAdopted()) << "the IDE open on the project is taken over";
    EXPECT_EQ(view->getLCD().GetLineText(0), CString("Other"));
    EXPECT_TRUE(responder.promptsOf(ScopedUiResponder::Kind::MessageBox).empty());
}

// While the program works with the IDE (it closes the open project's IDE
// before another project opens, a Rebuild runs its steps, a synchronisation
// waits for the IDE) every command that works with the IDE is refused,
// whether it comes from a panel button or a menu, and the LCD says why; a
// command that does not touch the IDE runs all the same.
TEST_F(BuildCycleTest, CommandsThatNeedTheIDEAreRefusedWithTheReasonWhileItIsBusy)
{
    ScopedUiResponder responder;
    openEcho();
    // The IDE's process runs until it is ended, so that its close waits as
    // long as the test needs.
    openIDE();
    m_ide->quitsOnClose = false;
    view->m_compiler.adoptIDE("Echo");
    // The project that Open Project is asked for while Echo is open.
    CDSPProject other;
    ASSERT_NO_FATAL_FAILURE(makeOther(other));
    other.m_uPlugInEx[0] = ProgramRelease::fromVersionText(view->productVersionText()).m_uStamp;
    other.m_uPlugInEx[1] = kCurrentVSTGUILevel;
    ASSERT_TRUE(other.saveProjectFile(other.m_sProjectFile));

    auto button = [&](int id) {
        return [this, id] { view->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); };
    };
    auto menu = [&](UINT id) { return [this, id] { frame->SendMessage(WM_COMMAND, id, 0); }; };
    struct Command {
        const char* what;
        std::function<void()> send;
    };
    const Command needingTheIDE[] = {
        {"the Rebuild button", button(IDC_REBUILD)},
        {"the -> C++ button", button(IDC_TO_CPP)},
        {"the Make AU button", button(IDC_MAKE_AU)},
        {"the Save Preset button", button(1367)},
        {"the Delete Preset button", button(1369)},
        {"File > New Project", menu(57600)},
        {"File > Save Project As", menu(32861)},
        {"File > Export Project as a VST Project", menu(CDesignerView::kCmdMakeVSTProject)},
        {"PlugIn > Load", menu(32845)},
        {"PlugIn > Synchronize Code", menu(CDesignerView::kCmdSynchronizeCode)},
        {"PlugIn > Add/Remove User Variable", menu(CDesignerView::kCmdAddRemoveUserVariable)},
    };
    int dialogs = 0;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        ++dialogs;
        d.EndDialog(IDCANCEL);
    });
    // Each command of the table while the IDE is busy for a reason.
    auto expectRefusals = [&](const char* reason, const char* firstLine, const char* secondLine) {
        SCOPED_TRACE(reason);
        for (const Command& command : needingTheIDE) {
            SCOPED_TRACE(command.what);
            view->getLCD().SetLineText(2, "");
            view->getLCD().SetLineText(3, "");
            const size_t keys = m_desktop.keyEvents.size();
            const size_t prompts = responder.prompts().size();
            const int shown = dialogs;
            command.send();
            EXPECT_EQ(view->getLCD().GetLineText(2), CString(firstLine));
            EXPECT_EQ(view->getLCD().GetLineText(3), CString(secondLine));
            EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "nothing was typed into the IDE";
            EXPECT_EQ(responder.prompts().size(), prompts) << "no message and no file dialog";
            EXPECT_EQ(dialogs, shown) << "no dialog";
        }
        // View > Status Window has nothing to do with the IDE.
        view->getLCD().SetLineText(2, "");
        view->getLCD().SetLineText(3, "");
        view->getStatusWindow().ShowWindow(SW_HIDE);
        frame->SendMessage(WM_COMMAND, CDesignerView::kCmdStatusWindow, 0);
        EXPECT_TRUE(pumpUntil([&] { return view->isFloatingWindowShown(CDesignerView::kCmdStatusWindow); }, 5000))
            << "a command without the IDE runs";
        EXPECT_NE(view->getLCD().GetLineText(2), CString(firstLine));
        EXPECT_NE(view->getLCD().GetLineText(3), CString(secondLine));
        view->getStatusWindow().ShowWindow(SW_HIDE);
    };

    // A synchronisation that waits for the IDE to save.
    bool synchronizing = false;
    view->m_whileSynchronizing = [&] {
        synchronizing = view->ideBusyReason() == CDesignerView::IDEBusyReason::Synchronizing;
        if (synchronizing)
            expectRefusals("synchronizing", "IDE at work", CDesignerView::kBusyText);
    };
    frame->SendMessage(WM_COMMAND, CDesignerView::kCmdSynchronizeCode, 0);
    EXPECT_TRUE(synchronizing);
    EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::None);

    // A Rebuild whose build does not begin for a long time.
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    view->m_compiler.m_dwBuildStartMs = 600000;
    ASSERT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::Rebuilding);
    expectRefusals("rebuilding", "IDE at work", CDesignerView::kBusyText);
    view->m_compiler.m_dwBuildStartMs = 0;
    finishRebuildSteps();

    // Open Project on Other: Echo's IDE is asked to close and does not end.
    doc->m_bCloseCompiler = true;
    view->m_dwCloseWaitMs = 600000;
    responder.answerFile(other.m_sProjectFile);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OPEN_PROJECT, BN_CLICKED), 0);
    ASSERT_TRUE(pumpUntil([&] { return view->isClosingCompiler(); }, 10000));
    expectRefusals("closing", "Wait:", CDesignerView::kIDEClosingWord);
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("Echo")) << "nothing opened meanwhile";

    // The IDE has gone: the commands run again, and Other opened.
    m_ide->end();
    ASSERT_TRUE(pumpUntil([&] { return !view->isClosingCompiler(); }, 10000));
    EXPECT_EQ(view->ideBusyReason(), CDesignerView::IDEBusyReason::None);
    ASSERT_NE(view->getProject(), nullptr);
    EXPECT_EQ(view->getProject()->m_sProjectName, CString("Other"));
    const int shown = dialogs;
    frame->SendMessage(WM_COMMAND, 32861, 0);
    EXPECT_EQ(dialogs, shown + 1) << "Save Project As shows its dialog again";
}

}  // namespace
}  // namespace velkari::test

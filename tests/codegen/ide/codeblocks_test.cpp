// The real Code::Blocks under the test's own Xvfb, with a configuration the
// test writes into a temporary HOME that holds only what a user answers
// once (the first start's compiler choice): the controller starts it on a
// small project, finds its window by the project's name, types an edit, has
// it saved with Save All, builds the project with the build key, answers
// the questions that come back (a file rewritten on disk, a changed layout
// on quitting) and closes the IDE politely.
#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "app/utilities.h"
#include "codegen/ide/ide_launcher.h"
#include "codegen/project/code_central_services.h"
#include "codegen/source/installed_files.h"
#include "platform/data_folder.h"
#include "platform/desktop/x11_desktop.h"
#include "platform/process.h"
#include "platform/prompt.h"
#include "platform/sync_clock.h"
#include "project/dsp_project.h"
#include "test_environment.h"
#include "codeblocks_session.h"
#include "../source/codegen_test_support.h"
#include "window_manager.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <unistd.h>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Polls until the condition holds or the time is up (a loaded machine may
// take long to start an IDE or to build).
bool waitUntil(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start > timeoutMs)
            return false;
        Sleep(250);
    }
    return true;
}

class CodeBlocksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(access("/usr/bin/codeblocks", X_OK), 0) << "Code::Blocks is missing: run scripts/install-deps.sh";
        std::string reason;
        if (!m_session.acquire(900, reason))
            GTEST_SKIP() << reason;
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        m_root = testRoot();
        const fs::path home = m_root / "home";
        writeCodeBlocksConfiguration(home / ".config");
        m_output = m_root / "data" / "PlugIns" / "Echo.so";
        fs::create_directories(m_output.parent_path());
        m_folder = m_root / "projects" / "Echo";
        writeCodeBlocksProject(m_folder, m_output);

        // The IDE inherits the program's environment: its HOME, its
        // configuration folder and its display are the test's own.
        remember("HOME");
        remember("XDG_CONFIG_HOME");
        remember("DISPLAY");
        setenv("HOME", home.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        // The user has a Code::Blocks of their own open for other work, on
        // another display, with the same HOME: the program's IDE starts
        // beside it and leaves it as it is.
        std::string bystanderReason;
        ASSERT_TRUE(m_bystander.start(fs::path(testRoot()) / "other-work", bystanderReason)) << bystanderReason;
        setenv("DISPLAY", m_xvfb.displayName().c_str(), 1);
        m_desktop = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_desktop->isOpen());
        m_scope = std::make_unique<CScopedDesktop>(*m_desktop);

        m_settings = std::make_unique<CSettingsFile>((m_root / "data").c_str());
        ASSERT_EQ(m_settings->m_nCompiler, kCompilerCodeBlocks) << "Linux defaults to Code::Blocks";
        ASSERT_EQ(m_settings->m_strCodeBlocksFolder, CString("/usr/bin"));
        m_project.m_sProjectName = "Echo";
        m_project.m_sProjectFile = (m_folder / "Echo.prj").c_str();
        m_ide.setDocument(m_settings.get());
        m_ide.setProject(&m_project);
        m_ide.m_dwCloseWaitMs = 60000;
    }

    void TearDown() override
    {
        // Whatever failed, the IDE does not outlive the test.
        if (m_ide.m_compiler.m_hProcess) {
            TerminateProcess(m_ide.m_compiler.m_hProcess, 1);
            WaitForSingleObject(m_ide.m_compiler.m_hProcess, 10000);
        }
        m_ide.m_compiler.reset();
        m_scope.reset();
        if (m_bystander.processId() > 0) {
            EXPECT_EQ(m_bystander.changes(), "") << "the user's own Code::Blocks was not left as it was";
        }
        for (const auto& [name, old] : m_environment) {
            if (old.second)
                setenv(name.c_str(), old.first.c_str(), 1);
            else
                unsetenv(name.c_str());
        }
    }

    // The titles on the display, for a failure's message.
    std::string windowTitles()
    {
        std::string titles;
        for (DesktopWindow w : m_desktop->topLevelWindows())
            titles += "\"" + m_desktop->windowText(w).str() + "\" ";
        return titles;
    }

    // The user's desktop: a window manager (openbox) where it is installed,
    // and the program's window, which the user works in (it has the focus)
    // and which the controller hands the foreground back to.
    XWindowId openProgramWindow(const char* withoutManager)
    {
        if (WindowManager::isInstalled()) {
            m_manager = std::make_unique<WindowManager>();
            EXPECT_TRUE(m_manager->start(m_xvfb.displayName())) << m_manager->error();
        } else {
            std::cout << "openbox is not installed: " << withoutManager << " without a window manager" << std::endl;
        }
        m_display = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        EXPECT_TRUE(m_display->isOpen());
        const XWindowId program = m_display->createWindow("Velkari", "velkari", {}, 0, 0, 300, 200);
        m_ide.m_compiler.setForegroundReturn([this, program] { m_desktop->setForegroundWindow(program); });
        return program;
    }

    // The close: Save All, the close request, the IDE's "Layout changed"
    // answered; it quits by itself (never terminated) and writes its
    // configuration.
    void expectClosedByItself(HANDLE watch)
    {
        EXPECT_TRUE(m_ide.closeCompiler());
        EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "Code::Blocks has ended";
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(watch, &code);
        EXPECT_NE(code, STILL_ACTIVE) << "it quit by itself and was not terminated";
        CloseHandle(watch);
    }

    void remember(const char* name)
    {
        const char* old = std::getenv(name);
        m_environment[name] = {old ? old : "", old != nullptr};
    }

    CodeBlocksSession m_session;
    CodeBlocksBystander m_bystander;
    XvfbServer m_xvfb;
    fs::path m_root, m_folder, m_output;
    std::map<std::string, std::pair<std::string, bool>> m_environment;
    std::unique_ptr<CX11Desktop> m_desktop;
    std::unique_ptr<CScopedDesktop> m_scope;
    std::unique_ptr<CSettingsFile> m_settings;
    CDSPProject m_project;
    CCodeCentralIDE m_ide;
    std::unique_ptr<WindowManager> m_manager;
    std::unique_ptr<X11TestDisplay> m_display;
};

TEST_F(CodeBlocksTest, TheControllerStartsSavesBuildsAndClosesCodeBlocks)
{
    ScopedPromptResponder prompts;
    // A source with blanks and tabs at line ends, CR LF line ends and a
    // last line without one: what the IDE's save makes of it is what the
    // program's generated text must already be (codegen_test_support.h).
    const std::string original = "extern \"C\" int echoValue() { return 42; }   \r\n"
                                 "int velkariTabbed = 3;\t\r\n"
                                 "\tint velkariIndented = 4; \t \r\n"
                                 "   \r\n"
                                 "int velkariLast = 5;  ";
    std::ofstream(m_folder / "echo.cpp", std::ios::binary) << original;
    ASSERT_TRUE(m_ide.launchCompiler());
    ASSERT_TRUE(m_ide.m_compiler.m_bLaunched);
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(watch, nullptr);

    // Loading: no window yet, the process lives; then the project's window.
    bool shown = waitUntil(
        [&] {
            int state = -1;
            // Without a window the state says whether the IDE still loads.
            return m_ide.m_compiler.getIDEState("Echo", state) || state != CCompilerController::kStateLoading;
        },
        180000);
    ASSERT_TRUE(shown) << "Code::Blocks showed no window for the project; windows: " << windowTitles();
    int state = -1;
    ASSERT_TRUE(m_ide.m_compiler.getIDEState("Echo", state)) << "Code::Blocks ended while loading";
    EXPECT_EQ(state, CCompilerController::kStateIdle);
    EXPECT_EQ(m_ide.m_compiler.isIDEWindowOpen("Echo"), pid) << "the window of the process it started";
    EXPECT_EQ(m_ide.m_compiler.isIDEWindowOpen("Ech"), 0u) << "a shorter name is another project";
    // The title names the project between brackets and, once the editor
    // is up, the open file; a changed file is marked with "*".
    const auto titled = [&](const char* text) {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find(text) >= 0)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return titled("echo.cpp [Echo] - Code::Blocks"); }, 60000)) << windowTitles();

    // An edit typed into the open editor reaches the disk with Save All.
    ASSERT_TRUE(m_ide.m_compiler.sendKeys("Echo", "// saved by the test<ENTER>", true, true));
    ASSERT_TRUE(waitUntil([&] { return titled("*echo.cpp [Echo]"); }, 30000)) << "the edit arrived: " << windowTitles();
    m_ide.m_compiler.saveAll("Echo");
    EXPECT_TRUE(waitUntil([&] { return readFile(m_folder / "echo.cpp").rfind("// saved by the test\n", 0) == 0; },
                          30000))
        << readFile(m_folder / "echo.cpp");
    EXPECT_TRUE(waitUntil([&] { return !titled("*echo.cpp"); }, 30000)) << windowTitles();
    EXPECT_EQ(readFile(m_folder / "echo.cpp"), codegen_test::savedByCodeBlocks("// saved by the test\n" + original))
        << "the IDE's save changes what the model says, and nothing else";

    // The build key builds the shared object, which loads.
    m_ide.m_compiler.build("Echo");
    void* library = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            library = fs::exists(m_output) ? dlopen(m_output.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
            return library != nullptr;
        },
        180000))
        << "no " << m_output;
    if (library) {
        using EchoValue = int (*)();
        const auto echoValue = reinterpret_cast<EchoValue>(dlsym(library, "echoValue"));
        ASSERT_NE(echoValue, nullptr);
        EXPECT_EQ(echoValue(), 42);
        dlclose(library);
    }

    // Close: Save All, a wait, the close request; the IDE quits by itself.
    const DWORD start = GetTickCount();
    EXPECT_TRUE(m_ide.closeCompiler());
    const DWORD took = GetTickCount() - start;
    EXPECT_LT(took, m_ide.m_dwSaveWaitMs + m_ide.m_dwCloseWaitMs + m_ide.m_dwTerminateWaitMs + 10000)
        << "the close never waits longer than its bounded waits";
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "Code::Blocks has ended";
    DWORD code = STILL_ACTIVE;
    GetExitCodeProcess(watch, &code);
    EXPECT_NE(code, STILL_ACTIVE) << "it quit on the close request and was not terminated";
    CloseHandle(watch);
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
    EXPECT_EQ(m_ide.m_compiler.isIDEWindowOpen("Echo"), 0u);
    EXPECT_TRUE(prompts.prompts().empty());
    std::cout << "Code::Blocks closed " << took << " ms after the close began" << std::endl;
}

// The program rewrites a file that Code::Blocks holds in its editor while
// the program's window has the focus; Rebuild then (Save All and the build
// key) answers the IDE's "Reload file?" on its activation, so the build
// key is not swallowed, the editor takes the new text and the new text is
// built, even when the rewrite comes in the second in which the first build
// wrote its object (the rewrite follows that build at once). The close
// answers "Layout changed", so the IDE quits by itself and saves its
// settings, and its next start asks nothing. A busy IDE may show its
// question before the question takes a key; it is then answered again.
// Under a window manager, as users have one: the program's window is in
// front after the build has begun, also once the IDE has re-activated its
// own window after the question (the program's watch hands it back).
TEST_F(CodeBlocksTest, ARewrittenOpenFileIsReloadedAndBuiltAndTheIDEQuitsByItself)
{
    ScopedPromptResponder prompts;
    // The program's window, as the user's click leaves it: with the focus.
    const XWindowId program = openProgramWindow("the program's window is checked in front");
    ASSERT_FALSE(HasFailure());
    X11TestDisplay& display = *m_display;
    const auto titled = [&](const char* text) {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find(text) >= 0)
                return true;
        return false;
    };

    ASSERT_TRUE(m_ide.launchCompiler());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(watch, nullptr);
    ASSERT_TRUE(waitUntil([&] { return titled("echo.cpp [Echo] - Code::Blocks"); }, 180000)) << windowTitles();
    // A first build, while the IDE has nothing to ask.
    m_ide.m_compiler.build("Echo");
    ASSERT_TRUE(waitUntil([&] { return fs::exists(m_output); }, 180000)) << windowTitles();
    const auto firstBuild = fs::last_write_time(m_output);

    // The user works in the program all the while: Code::Blocks, started
    // with the front guard, never took the front by itself, nor as its
    // build ended.
    EXPECT_EQ(m_desktop->foregroundWindow(), program) << "windows: " << windowTitles();
    // The program rewrites the open file; Save All and the build key go to
    // the IDE (made active for them in a pause of the user's input), which
    // asks about the rewrite as it becomes active: the program answers, and
    // its window has the keyboard back right after.
    std::ofstream(m_folder / "echo.cpp") << "extern \"C\" int echoValue() { return 43; }\n";
    m_ide.m_compiler.noteRewrite((m_folder / "echo.cpp").c_str());
    const DWORD rebuildStart = GetTickCount();
    m_ide.m_compiler.saveAll("Echo");
    m_ide.m_compiler.build("Echo");
    EXPECT_FALSE(titled("Reload file?")) << "the question was answered";
    EXPECT_TRUE(waitUntil([&] { return m_desktop->foregroundWindow() == program; }, 5000))
        << "the program's window is in front again";
    // Whatever the IDE does after its question and as its build ends, the
    // front stays with the program's window until the build is done.
    int ideInFront = 0;
    int value = 0;
    EXPECT_TRUE(waitUntil(
        [&] {
            if (m_desktop->foregroundWindow() != program)
                ++ideInFront;
            if (!fs::exists(m_output) || fs::last_write_time(m_output) == firstBuild)
                return false;
            void* library = dlopen(m_output.c_str(), RTLD_NOW | RTLD_LOCAL);
            if (!library)
                return false;
            using EchoValue = int (*)();
            if (const auto echoValue = reinterpret_cast<EchoValue>(dlsym(library, "echoValue")))
                value = echoValue();
            dlclose(library);
            return value == 43;
        },
        180000))
        << "the new text was not built (" << value << "); windows: " << windowTitles();
    std::cout << "rebuild after a rewrite took " << GetTickCount() - rebuildStart << " ms" << std::endl;
    EXPECT_EQ(ideInFront, 0) << "looks at which another window than the program's had the front";
    EXPECT_TRUE(display.hasInputFocus(program));
    if (m_desktop->hasWindowManager()) {
        EXPECT_EQ(display.topmostClient(), program) << "on top of the IDE";
    }
    EXPECT_EQ(readFile(m_folder / "echo.cpp"), "extern \"C\" int echoValue() { return 43; }\n")
        << "no stale text was saved over the new file";

    // Exit: the IDE quits by itself, having answered "Layout changed".
    expectClosedByItself(watch);
    const std::string settings = readFile(m_root / "home" / ".config" / "codeblocks" / "default.conf");
    EXPECT_NE(settings, codeBlocksConfiguration()) << "it saved its settings on quitting";

    // Its next start shows the project and asks nothing.
    ASSERT_TRUE(m_ide.launchCompiler());
    ASSERT_TRUE(waitUntil([&] { return titled("echo.cpp [Echo] - Code::Blocks"); }, 180000))
        << "a question holds the start: " << windowTitles();
    for (DesktopWindow w : m_desktop->topLevelWindows()) {
        const CString title = m_desktop->windowText(w);
        if (m_desktop->windowProcessId(w) == m_ide.m_compiler.m_dwProcessId && title.Find("Code::Blocks") < 0 &&
            title != "codeblocks" && !title.IsEmpty())
            ADD_FAILURE() << "a question at the second start: " << title.str();
    }
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_TRUE(prompts.prompts().empty());
}

// A new user's first start of Code::Blocks (no configuration at all): it
// asks which compilers to use, in a window of its own, before its project's
// window is up; started with the front guard, that window comes up behind
// the program's without the keyboard. The program (following the IDE as its
// window's timer does) says which window waits for the user and leaves it
// where it is; the user goes there (as a window list brings it) and answers
// with Enter; the project opens, and the program finds its window. The
// window in front has the keyboard all along. The IDE then quits by itself
// on the close and keeps the answer in its configuration.
TEST_F(CodeBlocksTest, TheFirstStartsQuestionIsLeftToTheUserAndAnsweredTheProjectOpens)
{
    ScopedPromptResponder prompts;
    const fs::path home = m_root / "new-user";
    fs::create_directories(home / ".config");
    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    // The user works in the program's window.
    const XWindowId program = openProgramWindow("the question is checked in front");
    ASSERT_FALSE(HasFailure());
    X11TestDisplay& display = *m_display;
    std::vector<std::string> notices;
    m_ide.m_compiler.setIDEQuestionNotice([&](const CString& title) { notices.push_back(title.str()); });
    display.focus(program);
    ASSERT_TRUE(waitUntil([&] { return m_desktop->foregroundWindow() == program; }, 10000));

    ASSERT_TRUE(m_ide.launchCompiler());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(watch, nullptr);
    // The program's window follows the IDE on its timer.
    const auto polled = [&](const std::function<bool()>& done, DWORD timeoutMs) {
        return waitUntil(
            [&] {
                m_ide.m_compiler.followIDE("Echo");
                return done();
            },
            timeoutMs);
    };
    // The window in front is the one that has the keyboard.
    const auto frontHasKeys = [&] {
        const DesktopWindow front = m_desktop->foregroundWindow();
        return front != 0 && display.hasInputFocus(front) &&
               (!m_desktop->hasWindowManager() || display.topmostClient() == front);
    };
    const auto questionWaits = [&] { return !m_ide.m_compiler.waitingQuestion().IsEmpty(); };
    const auto questionInFront = [&] {
        const DesktopWindow front = m_desktop->foregroundWindow();
        return questionWaits() && front != 0 && m_desktop->windowText(front) == m_ide.m_compiler.waitingQuestion() &&
               m_desktop->windowProcessId(front) == pid && display.hasInputFocus(front);
    };
    ASSERT_TRUE(polled(questionWaits, 180000)) << "windows: " << windowTitles();
    ASSERT_FALSE(notices.empty());
    EXPECT_EQ(notices.front(), "Compilers auto-detection");
    EXPECT_EQ(m_desktop->foregroundWindow(), program) << "the program's window kept the keyboard";
    EXPECT_TRUE(frontHasKeys()) << "windows: " << windowTitles();
    // Left where it is: the program takes nothing to or from it.
    const DWORD since = GetTickCount();
    EXPECT_TRUE(polled([&] { return m_desktop->foregroundWindow() != program || GetTickCount() - since >= 1500; },
                       10000));
    EXPECT_EQ(m_desktop->foregroundWindow(), program);
    // The user goes to it.
    for (DesktopWindow w : m_desktop->topLevelWindows())
        if (m_desktop->windowProcessId(w) == pid && m_desktop->windowText(w) == m_ide.m_compiler.waitingQuestion())
            m_desktop->setForegroundWindow(w);
    ASSERT_TRUE(polled(questionInFront, 60000)) << "windows: " << windowTitles();

    // The user answers at the keyboard, as often as the IDE asks before
    // its project's window (its first start asks once here).
    int answers = 0;
    const auto projectShown = [&] { return m_ide.m_compiler.isIDEWindowOpen("Echo") == pid; };
    while (!projectShown() && answers < 5) {
        if (!polled([&] { return questionInFront() || projectShown(); }, 120000))
            break;
        if (projectShown())
            break;
        m_desktop->sendKeyEvent(VK_RETURN, 0, 0);
        m_desktop->sendKeyEvent(VK_RETURN, 0, KEYEVENTF_KEYUP);
        ++answers;
        const DesktopWindow answered = m_desktop->foregroundWindow();
        polled([&] { return !m_desktop->windowExists(answered) || projectShown(); }, 30000);
    }
    ASSERT_TRUE(polled(projectShown, 180000)) << "the project's window after " << answers
                                              << " answers; windows: " << windowTitles();
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(m_ide.m_compiler.waitingQuestion().IsEmpty());
    EXPECT_EQ(notices.back(), "") << "the question has gone";
    // The window in front has the keyboard, the project's window of the IDE
    // included once it shows.
    const DWORD shown = GetTickCount();
    EXPECT_TRUE(polled([&] { return !frontHasKeys() || GetTickCount() - shown >= 3000; }, 20000));
    EXPECT_TRUE(frontHasKeys()) << "windows: " << windowTitles();
    std::cout << "questions seen: " << notices.size() / 2 << ", answered " << answers << std::endl;

    expectClosedByItself(watch);
    EXPECT_NE(readFile(home / ".config" / "codeblocks" / "default.conf").find("DEFAULT_COMPILER"), std::string::npos)
        << "the answer is kept for its next start";
    EXPECT_TRUE(prompts.prompts().empty());
}

// A new plug-in project as New Project makes it: Code::Blocks opens its
// ".cbp", and the build key builds the plug-in into the plug-ins folder,
// where it loads and makes its plug-in object.
TEST_F(CodeBlocksTest, CodeBlocksBuildsANewProjectIntoThePlugInsFolder)
{
    ScopedPromptResponder prompts;
    fs::create_directories(getDataFolder().str());
    ASSERT_TRUE(installDataFolderFiles(getAppFolder(), getDataFolder()));
    const fs::path projects = m_root / "new-projects";
    fs::create_directories(projects);
    CCodeCentralServices services;
    services.setDocument(m_settings.get());
    CString solution = projects.string().c_str();
    ASSERT_TRUE(services.createProjectFiles(projects.string().c_str(), "Echo", "Echo.h", "Echo.cpp", solution, true,
                                            nullptr, nullptr, false, false, false, false, "Velkari User", false));
    m_project.m_sProjectFile = (projects / "Echo" / "Echo.prj").c_str();
    const fs::path output = fs::path(CCodeCentralServices::plugInsFolder().str()) / "Echo.so";
    fs::create_directories(output.parent_path());

    ASSERT_TRUE(m_ide.launchCompiler());
    const auto titled = [&](const char* text) {
        for (DesktopWindow w : m_desktop->topLevelWindows())
            if (m_desktop->windowText(w).Find(text) >= 0)
                return true;
        return false;
    };
    ASSERT_TRUE(waitUntil([&] { return titled("[Echo] - Code::Blocks"); }, 180000)) << windowTitles();
    ASSERT_TRUE(waitUntil([&] { return titled(".cpp [Echo] - Code::Blocks") || titled(".h [Echo] - Code::Blocks"); },
                          60000))
        << "the layout opens the plug-in's files: " << windowTitles();

    m_ide.m_compiler.build("Echo");
    void* library = nullptr;
    EXPECT_TRUE(waitUntil(
        [&] {
            library = fs::exists(output) ? dlopen(output.c_str(), RTLD_NOW | RTLD_LOCAL) : nullptr;
            return library != nullptr;
        },
        150000))
        << "no " << output;
    if (library) {
        using CreateObject = CPlugIn* (*)();
        EXPECT_NE(dlsym(library, "getAPIVersion"), nullptr);
        const auto create = reinterpret_cast<CreateObject>(dlsym(library, "createObject"));
        EXPECT_NE(create, nullptr);
        CPlugIn* pPlugIn = create ? create() : nullptr;
        EXPECT_NE(pPlugIn, nullptr);
        delete pPlugIn;
        dlclose(library);
    }
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_TRUE(prompts.prompts().empty());
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

// A developer runs the tests with a Code::Blocks of their own open: a plain
// start, on another display, waiting for the files of other plain starts.
// No Code::Blocks the tests start waits for files itself, the bystanders
// started beside it run, and the program's IDE opens its project on its own
// display; the user's Code::Blocks is given nothing (its window shows its
// project only, its source is untouched).
TEST_F(CodeBlocksTest, AUsersPlainCodeBlocksOnAnotherDisplayIsGivenNothing)
{
    const pid_t listening = CodeBlocksBystander::listeningInstance();
    ASSERT_NE(listening, m_bystander.processId()) << "the tests' bystander takes the files of other starts";
    if (listening != 0)
        GTEST_SKIP() << "a Code::Blocks of this user is open (process " << listening
                     << "): it stands for the user's own, and the other tests run beside it";
    CodeBlocksBystander user;
    std::string reason;
    ASSERT_TRUE(user.startAsUser(fs::path(testRoot()) / "users-own", reason)) << reason;
    ASSERT_EQ(CodeBlocksBystander::listeningInstance(), user.processId()) << "it waits for the files of plain starts";
    // A bystander started as the fixture starts its own, now beside it.
    CodeBlocksBystander another;
    ASSERT_TRUE(another.start(fs::path(testRoot()) / "more-work", reason)) << reason;

    ASSERT_TRUE(m_ide.launchCompiler());
    ASSERT_TRUE(waitUntil(
        [&] {
            for (DesktopWindow w : m_desktop->topLevelWindows())
                if (m_desktop->windowText(w).Find("[Echo] - Code::Blocks") >= 0)
                    return true;
            return false;
        },
        180000))
        << "the program's IDE showed no window for its project; windows: " << windowTitles();
    EXPECT_EQ(m_ide.m_compiler.isIDEWindowOpen("Echo"), m_ide.m_compiler.m_dwProcessId);
    EXPECT_EQ(user.changes(), "") << "the user's own Code::Blocks was given something";
    EXPECT_EQ(another.changes(), "");
}

}  // namespace
}  // namespace velkari::test

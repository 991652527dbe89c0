// The IDE's program, project file and command line per kind, the start and
// its failure message, and the close: a build awaited (its compilers and
// linker only, and only until the user stops the wait), Save All proven, a
// bounded wait, a close request through the window, and termination only
// after a further wait of an IDE whose save was proven and that asks the
// user nothing; any other IDE is left running and gets no key any more.
#include "app/compiler_kinds.h"
#include "app/settings_file.h"
#include "codegen/ide/ide_launcher.h"
#include "compile_test_support.h"
#include "fake_codeblocks.h"
#include "ide_test_support.h"
#include "wait_until.h"
#include "platform/process.h"
#include "platform/prompt.h"
#include "platform/registry.h"
#include "project/dsp_project.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> words(const std::vector<CString>& arguments)
{
    std::vector<std::string> result;
    for (const CString& a : arguments)
        result.push_back(a.str());
    return result;
}

void setMachineDefault(const char* subKey, const char* value)
{
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKey(HKEY_LOCAL_MACHINE, subKey, &key), static_cast<LONG>(ERROR_SUCCESS));
    ASSERT_EQ(RegSetValueEx(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(value),
                            static_cast<DWORD>(std::strlen(value) + 1)),
              static_cast<LONG>(ERROR_SUCCESS));
    RegCloseKey(key);
}

const char* const kVCExpressKey = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\VCExpress.exe";
const char* const kWDExpressKey = "Software\\Classes\\Applications\\WDExpress.exe\\shell\\open\\command";
const char* const kDevenvKey = "Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\devenv.exe";

TEST(IDEProgramTest, RegistryLookupsReadTheProfilesKeys)
{
    EXPECT_EQ(CCodeCentralIDE::getVCExpressPath(), CString());
    EXPECT_EQ(CCodeCentralIDE::getWDExpressPath(), CString());
    EXPECT_EQ(CCodeCentralIDE::getDevenvPath(), CString());
    setMachineDefault(kVCExpressKey, "C:\\Program Files\\Microsoft Visual Studio 10.0\\VC\\VCExpress.exe");
    setMachineDefault(kWDExpressKey,
                      "\"C:\\Program Files\\Microsoft Visual Studio 12.0\\Common7\\IDE\\WDExpress.exe\" \"%1\"");
    setMachineDefault(kDevenvKey, "C:\\Program Files\\Microsoft Visual Studio 12.0\\Common7\\IDE\\devenv.exe");
    EXPECT_EQ(CCodeCentralIDE::getVCExpressPath(),
              CString("C:\\Program Files\\Microsoft Visual Studio 10.0\\VC\\VCExpress.exe"));
    EXPECT_EQ(CCodeCentralIDE::getWDExpressPath(),
              CString("C:\\Program Files\\Microsoft Visual Studio 12.0\\Common7\\IDE\\WDExpress.exe "))
        << "quotes and %1 removed, the blank before it stays";
    EXPECT_EQ(CCodeCentralIDE::getDevenvPath(),
              CString("C:\\Program Files\\Microsoft Visual Studio 12.0\\Common7\\IDE\\devenv.exe"));

    // The program a kind starts: redirected to its version, without the blank.
    const struct {
        int kind;
        const char* expected;
    } programs[] = {
        {4000, "C:\\Program Files\\Microsoft Visual Studio 9.0\\VC\\VCExpress.exe"},
        {4002, "C:\\Program Files\\Microsoft Visual Studio 10.0\\VC\\VCExpress.exe"},
        {4005, "C:\\Program Files\\Microsoft Visual Studio 11.0\\Common7\\IDE\\WDExpress.exe"},
        {4007, "C:\\Program Files\\Microsoft Visual Studio 12.0\\Common7\\IDE\\WDExpress.exe"},
        {4003, "C:\\Program Files\\Microsoft Visual Studio 9.0\\Common7\\IDE\\devenv.exe"},
        {4004, "C:\\Program Files\\Microsoft Visual Studio 10.0\\Common7\\IDE\\devenv.exe"},
        {4009, "C:\\Program Files\\Microsoft Visual Studio 14.0\\Common7\\IDE\\devenv.exe"},
        {4001, "/opt/cb/codeblocks"},
        {0, "C:\\Program Files\\Microsoft Visual Studio 10.0\\VC\\VCExpress.exe"},
    };
    for (const auto& p : programs)
        EXPECT_EQ(CCodeCentralIDE::compilerProgramPath(p.kind, " /opt/cb "), CString(p.expected)) << p.kind;
    EXPECT_EQ(CCodeCentralIDE::compilerProgramPath(4001, "/usr/bin/"), CString("/usr/bin/codeblocks"));
}

TEST(IDEProgramTest, InstallFoldersMoveToTheKindsVersion)
{
    const auto at = [](const char* version) { return CString("X:\\Microsoft Visual Studio ") + version + "\\devenv.exe"; };
    const struct {
        int kind;
        const char* from;
        const char* to;
    } cases[] = {
        {4000, "10.0", "9.0"},  {4000, "11.0", "9.0"},  {4000, "12.0", "9.0"},  {4000, "14.0", "14.0"},
        {4002, "11.0", "10.0"}, {4002, "12.0", "10.0"}, {4002, "14.0", "14.0"}, {4005, "10.0", "11.0"},
        {4005, "12.0", "11.0"}, {4007, "10.0", "12.0"}, {4007, "11.0", "12.0"}, {4003, "10.0", "9.0"},
        {4003, "11.0", "9.0"},  {4003, "12.0", "9.0"},  {4003, "14.0", "9.0"},  {4004, "11.0", "10.0"},
        {4004, "12.0", "10.0"}, {4004, "14.0", "10.0"}, {4006, "10.0", "11.0"}, {4006, "12.0", "11.0"},
        {4006, "14.0", "11.0"}, {4008, "10.0", "12.0"}, {4008, "11.0", "12.0"}, {4008, "14.0", "12.0"},
        {4009, "10.0", "14.0"}, {4009, "11.0", "14.0"}, {4009, "12.0", "14.0"}, {4001, "10.0", "10.0"},
        {0, "12.0", "12.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CCodeCentralIDE::redirectInstallFolder(c.kind, at(c.from)), at(c.to)) << c.kind << " " << c.from;

    // "else" rows run only while no earlier row matched; "then" rows always.
    const CString both = "A\\Microsoft Visual Studio 10.0;B\\Microsoft Visual Studio 11.0";
    EXPECT_EQ(CCodeCentralIDE::redirectInstallFolder(4000, both),
              CString("A\\Microsoft Visual Studio 9.0;B\\Microsoft Visual Studio 11.0"));
    EXPECT_EQ(CCodeCentralIDE::redirectInstallFolder(4009, both),
              CString("A\\Microsoft Visual Studio 14.0;B\\Microsoft Visual Studio 14.0"));
}

TEST(IDECommandLineTest, ProjectFilesAndCommandLinesPerKind)
{
    const struct {
        int kind;
        const char* projectFile;
    } files[] = {
        {4000, "/p/Echo/Echo.vcproj"},  {4003, "/p/Echo/Echo.vcproj"},  {4001, "/p/Echo/Echo.cbp"},
        {4002, "/p/Echo/Echo.vcxproj"}, {4004, "/p/Echo/Echo.vcxproj"}, {4005, "/p/Echo/Echo.vcxproj"},
        {4006, "/p/Echo/Echo.vcxproj"}, {4007, "/p/Echo/Echo.vcxproj"}, {4008, "/p/Echo/Echo.vcxproj"},
        {4009, "/p/Echo/Echo.vcxproj"}, {0, "/p/Echo/Echo.prj"},
    };
    for (const auto& f : files)
        EXPECT_EQ(CCodeCentralIDE::compilerProjectFile(f.kind, "/p/Echo/Echo.prj"), CString(f.projectFile)) << f.kind;
    EXPECT_EQ(CCodeCentralIDE::compilerProjectFile(4001, "/p/x.prj.d/Echo.prj"), CString("/p/x.prj.d/Echo.cbp"))
        << "only the extension changes";

    // The examples: Code::Blocks names its program, Visual Studio only the project.
    const CString cbLine = CCodeCentralIDE::compilerCommandLine(4001, "F/codeblocks", "P/Echo.cbp");
    EXPECT_EQ(cbLine, CString("F/codeblocks \"P/Echo.cbp\""));
    // Code::Blocks is started as a copy of its own that hands nothing to a
    // running Code::Blocks, with no splash screen (the options Code::Blocks
    // 20.03 takes for them).
    EXPECT_EQ(words(CCodeCentralIDE::compilerArguments(4001, "F/codeblocks", cbLine)),
              (std::vector<std::string>{"F/codeblocks", "--multiple-instance", "--no-ipc", "--no-splash-screen",
                                        "P/Echo.cbp"}));
    const CString vsLine = CCodeCentralIDE::compilerCommandLine(4004, "D/devenv.exe", "P\\Echo.vcxproj");
    EXPECT_EQ(vsLine, CString(" \"P\\Echo.vcxproj\""));
    EXPECT_EQ(words(CCodeCentralIDE::compilerArguments(4004, "D/devenv.exe", vsLine)),
              (std::vector<std::string>{"D/devenv.exe", "P\\Echo.vcxproj"}));

    // Blanks and quotes in the paths survive the text: it is quoted, then split.
    const CString program = "/opt/Code Blocks/codeblocks";
    const CString project = "/home/u/My \"best\" Echo/Echo.cbp";
    const CString line = CCodeCentralIDE::compilerCommandLine(4001, program, project);
    EXPECT_EQ(line, CString("\"/opt/Code Blocks/codeblocks\" \"/home/u/My \\\"best\\\" Echo/Echo.cbp\""));
    EXPECT_EQ(words(CCodeCentralIDE::compilerArguments(4001, program, line)),
              (std::vector<std::string>{program.str(), "--multiple-instance", "--no-ipc", "--no-splash-screen",
                                        project.str()}));
}

// A project and settings for the start and the close, with a stand-in for
// Code::Blocks: a program of the test's own in a folder of its own.
class IDELauncherTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testRoot());
        fs::create_directories(m_root / "bin");
        fs::create_directories(m_root / "Echo");
        m_settings = std::make_unique<CSettingsFile>((m_root / "data").c_str());
        m_settings->m_nCompiler = kCompilerCodeBlocks;
        m_settings->m_strCodeBlocksFolder = (m_root / "bin").c_str();
        m_settings->m_bCodeControl = true;
        m_settings->m_bCloseCompiler = true;
        m_settings->m_bShowCompiler = true;
        m_project.m_sProjectName = "Echo";
        m_project.m_sProjectFile = (m_root / "Echo" / "Echo.prj").c_str();
        m_ide.setDocument(m_settings.get());
        m_ide.setProject(&m_project);
        m_ide.m_compiler.setForegroundReturn([this] { ++m_handBacks; });
        m_ide.m_compiler.m_dwQuestionWaitMs = 20;
        m_ide.m_dwSaveWaitMs = 10;
        m_ide.m_dwCloseWaitMs = 300;
        m_ide.m_dwTerminateWaitMs = 5000;
        m_ide.m_compiler.m_dwSaveConfirmMs = 2000;
    }

    // A stand-in IDE that sleeps until it is ended (it takes the project
    // file as its argument, as Code::Blocks does). Its configuration folder
    // is the test's; the shell's lines of children start the programs it
    // runs beside itself (a build's, or one run from it), as its children.
    void installStandIn(const std::string& children = std::string())
    {
        const fs::path program = m_root / "bin" / "codeblocks";
        fs::create_directories(configurationFile().parent_path());
        std::ofstream(configurationFile()) << "<CodeBlocksConfig />\n";
        std::ofstream out(program);
        out << "#!/bin/sh\nexport XDG_CONFIG_HOME='" << (m_root / "config").string() << "'\n";
        out << children << "\n";
        out << "exec sleep 600\n";
        out.close();
        fs::permissions(program, fs::perms::owner_all);
    }
    // Launches the stand-in IDE and waits until it runs its own program:
    // only then does its environment name the configuration that proves its
    // saves (before, the close could not prove one and leaves it open).
    bool launchStandIn()
    {
        if (!m_ide.launchCompiler())
            return false;
        const DWORD pid = m_ide.m_compiler.m_dwProcessId;
        return waitUntil(
            [pid] {
                const std::vector<CString> arguments = GetProcessArguments(pid);
                return !arguments.empty() && arguments[0] == "sleep";
            },
            10000);
    }
    fs::path configurationFile() const { return m_root / "config" / "codeblocks" / "default.conf"; }
    // A process below the given one (a child, a child's child...) started
    // by the name given; 0 when none runs.
    static DWORD descendantRunning(DWORD processId, const CString& name)
    {
        std::vector<DWORD> below = GetChildProcessIds(processId);
        for (size_t i = 0; i < below.size(); ++i) {
            const std::vector<CString> arguments = GetProcessArguments(below[i]);
            if (!arguments.empty() && arguments[0] == name)
                return below[i];
            const std::vector<DWORD> more = GetChildProcessIds(below[i]);
            below.insert(below.end(), more.begin(), more.end());
        }
        return 0;
    }
    // The stand-in handles Save All as Code::Blocks does: it writes its
    // configuration file anew.
    void provesSaves(const FakeKeyEvent& e)
    {
        if (e.vk == 'S' && !e.isRelease())
            std::ofstream(configurationFile()) << "<CodeBlocksConfig saves=\"" << ++m_saves << "\" />\n";
    }
    int m_saves = 0;

    // The stand-in's window, which a close request does not close: its Save
    // All and the close request are recorded in order, and the request ends
    // the stand-in (what it runs goes with its group).
    DesktopWindow addQuittingWindow(DWORD pid, std::vector<std::string>& order)
    {
        const DesktopWindow window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", pid);
        m_desktop.window(window)->closesOnRequest = false;
        m_desktop.afterKey = [this, &order](const FakeKeyEvent& e) {
            provesSaves(e);
            if (e.vk == 'S' && !e.isRelease())
                order.push_back("save all");
        };
        m_desktop.afterCloseRequest = [&order, pid](DesktopWindow) {
            order.push_back("close request");
            kill(static_cast<pid_t>(pid), SIGTERM);
        };
        return window;
    }
    void removeQuittingWindow(DesktopWindow window)
    {
        m_desktop.removeWindow(window);
        m_desktop.afterKey = nullptr;
        m_desktop.afterCloseRequest = nullptr;
    }

    // The close's steps, as the program's timer makes them: a number of
    // steps that each leave it going on, or steps until it has ended.
    void stepCloseGoingOn(int steps)
    {
        for (int step = 0; step < steps; ++step) {
            EXPECT_TRUE(m_ide.stepCloseCompiler());
            Sleep(CCodeCentralIDE::kCloseStepMs);
        }
    }
    void stepCloseToItsEnd()
    {
        for (int step = 0; step < 600 && m_ide.stepCloseCompiler(); ++step)
            Sleep(CCodeCentralIDE::kCloseStepMs);
        EXPECT_FALSE(m_ide.isClosingCompiler());
    }

    fs::path m_root;
    std::unique_ptr<CSettingsFile> m_settings;
    CDSPProject m_project;
    CCodeCentralIDE m_ide;
    CFakeDesktop m_desktop;
    CScopedDesktop m_scope{m_desktop};
    int m_handBacks = 0;
};

TEST_F(IDELauncherTest, AProgramThatCannotStartGivesTheStartMessage)
{
    ScopedPromptResponder prompts;
    EXPECT_FALSE(m_ide.launchCompiler());
    ASSERT_EQ(prompts.prompts().size(), 1u);
    const std::string folder = (m_root / "bin").string();
    const std::string project = (m_root / "Echo" / "Echo.cbp").string();
    EXPECT_EQ(prompts.prompts()[0].text.str(),
              "Error in CreateProcess() for the compiler path: " + folder + "/codeblocks\n and command prompt: " + folder +
                  "/codeblocks \"" + project +
                  "\"\n\nCheck your compiler choice in View->Properties.\n\nIn Win7 and Win8 you must be logged in as "
                  "Administrator to spawn this process.");
    EXPECT_EQ(prompts.prompts()[0].buttons(), MB_OK);
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
    EXPECT_FALSE(m_ide.m_bCompilerStarted);

    // A Visual Studio kind whose program the profile does not name: an empty path.
    prompts.clear();
    m_settings->m_nCompiler = kCompilerVC2010Professional;
    EXPECT_FALSE(m_ide.launchCompiler());
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str().rfind("Error in CreateProcess() for the compiler path: \n and command prompt:  \"" +
                                                        (m_root / "Echo" / "Echo.vcxproj").string() + "\"\n\n",
                                                    0),
              0u);
}

TEST_F(IDELauncherTest, CppControlOffStartsAndClosesNothing)
{
    installStandIn();
    m_settings->m_bCodeControl = false;
    ScopedPromptResponder prompts;
    EXPECT_TRUE(m_ide.launchCompiler());
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
    EXPECT_EQ(m_ide.m_compiler.m_hProcess, nullptr);
    EXPECT_FALSE(m_ide.m_bCompilerStarted);

    const DesktopWindow window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 1);
    ASSERT_TRUE(m_ide.m_compiler.adoptIDE("Echo"));
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_TRUE(m_desktop.keyEvents.empty()) << "not even Save All";
    EXPECT_TRUE(m_desktop.log.empty());
    // Saving is no close: the IDE saves its files and stays.
    m_ide.saveAndCloseCompiler();
    EXPECT_FALSE(m_desktop.keyEvents.empty());
    EXPECT_EQ(m_desktop.window(window)->closeRequests, 0);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(IDELauncherTest, CloseSavesWaitsAsksTheWindowAndTerminatesOnlyAfterTheWait)
{
    installStandIn();
    ASSERT_TRUE(launchStandIn());
    ASSERT_TRUE(m_ide.m_compiler.m_bLaunched);
    EXPECT_EQ(m_ide.m_compiler.m_nIDEKind, kCompilerCodeBlocks);
    EXPECT_TRUE(m_ide.m_bCompilerStarted);
    EXPECT_EQ(m_handBacks, 0) << "the program takes nothing from or to the IDE as it starts";
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(watch, nullptr);
    // Its environment names its configuration folder once its shell has
    // handed over to it.
    ASSERT_TRUE(waitUntil(
        [&] {
            const std::vector<CString> arguments = GetProcessArguments(pid);
            return !arguments.empty() && arguments[0] == "sleep";
        },
        10000));
    // It was started with the front guard: the library preloaded, its gate
    // named (and closed).
    CString preload, gate;
    ASSERT_TRUE(GetProcessEnvironmentValue(pid, "LD_PRELOAD", preload));
    EXPECT_NE(preload.Find(CIDEFrontGuard::kLibraryFileName), -1) << preload.str();
    ASSERT_TRUE(GetProcessEnvironmentValue(pid, CIDEFrontGuard::kGateVariable, gate));
    EXPECT_EQ(gate, m_ide.m_compiler.frontGuard().gatePath());
    EXPECT_FALSE(m_ide.m_compiler.frontGuard().isGateOpen());

    // The stand-in shows its window but ignores the close request.
    const DesktopWindow window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", pid);
    m_desktop.window(window)->closesOnRequest = false;
    std::vector<std::string> order;
    m_desktop.afterKey = [&](const FakeKeyEvent& e) {
        provesSaves(e);
        if (e.vk == 'S' && !e.isRelease())
            order.push_back("save all");
    };
    m_desktop.afterCloseRequest = [&](DesktopWindow) {
        DWORD running = 0;
        GetExitCodeProcess(watch, &running);
        order.push_back(running == STILL_ACTIVE ? "close request" : "close request after the end");
    };
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_EQ(m_desktop.window(window)->closeRequests, 1);
    EXPECT_EQ(order, (std::vector<std::string>{"save all", "close request"}));
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0) << "ended after the bounded wait";
    DWORD code = 0;
    GetExitCodeProcess(watch, &code);
    EXPECT_EQ(code, STILL_ACTIVE) << "terminated with the code it reported";
    CloseHandle(watch);
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
    EXPECT_EQ(m_ide.m_compiler.m_hProcess, nullptr);
    EXPECT_EQ(m_ide.m_compiler.m_dwProcessId, CCompilerController::kNoId);
    EXPECT_EQ(m_ide.m_compiler.m_dwThreadId, CCompilerController::kNoId);
}

// The user has a Code::Blocks of their own open, and in it a project of the
// same name (their window comes first in the window list). The program's
// commands and its close go to the IDE it started, found by its process:
// the user's window gets no key, no question's answer and no close request.
TEST_F(IDELauncherTest, TheUsersOwnCodeBlocksIsNeverTypedIntoOrClosed)
{
    installStandIn();
    ASSERT_TRUE(launchStandIn());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    const DesktopWindow own = m_desktop.addWindow("echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", pid);
    m_desktop.window(own)->closesOnRequest = false;
    const DWORD user = pid + 100000;
    const DesktopWindow users = m_desktop.addWindow("echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", user);
    m_desktop.window(users)->closesOnRequest = false;
    const DesktopWindow usersQuestion = m_desktop.addWindow("Reload file?", "", user);
    ASSERT_EQ(m_desktop.topLevelWindows().front(), usersQuestion) << "the user's windows are on top";
    m_desktop.afterCloseRequest = [pid](DesktopWindow) { kill(static_cast<pid_t>(pid), SIGTERM); };
    m_desktop.afterKey = [this](const FakeKeyEvent& e) { provesSaves(e); };

    EXPECT_EQ(m_ide.m_compiler.isIDEWindowOpen("Echo"), pid);
    EXPECT_TRUE(m_ide.m_compiler.sendKeys("Echo", "// typed<ENTER>", true, true));
    m_ide.m_compiler.saveAll("Echo");
    m_ide.m_compiler.build("Echo");
    EXPECT_TRUE(m_ide.closeCompiler());

    ASSERT_FALSE(m_desktop.keyEvents.empty());
    for (const FakeKeyEvent& e : m_desktop.keyEvents)
        EXPECT_EQ(e.target, own) << "a key went to window " << e.target;
    ASSERT_TRUE(m_desktop.window(users));
    EXPECT_EQ(m_desktop.window(users)->closeRequests, 0);
    EXPECT_TRUE(m_desktop.window(usersQuestion)) << "the user's question is theirs to answer";
    EXPECT_EQ(m_desktop.window(own)->closeRequests, 1);
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
}

TEST_F(IDELauncherTest, AnIDEThatEndsOnTheCloseRequestIsNotTerminated)
{
    installStandIn();
    m_ide.m_dwCloseWaitMs = 30000;
    ASSERT_TRUE(launchStandIn());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    const DesktopWindow window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", pid);
    m_desktop.window(window)->closesOnRequest = false;
    // The stand-in quits when its window is asked to close.
    m_desktop.afterCloseRequest = [pid](DesktopWindow) { kill(static_cast<pid_t>(pid), SIGTERM); };
    m_desktop.afterKey = [this](const FakeKeyEvent& e) { provesSaves(e); };
    EXPECT_TRUE(m_ide.closeCompiler());
    DWORD code = 0;
    GetExitCodeProcess(watch, &code);
    EXPECT_EQ(code, 128u + SIGTERM) << "it ended by itself, not by termination";
    CloseHandle(watch);
}

// Code::Blocks as a user has it asks "Layout changed" on its way out, once it
// has closed the project (its title no longer names it). The close answers
// the question, and the IDE quits by itself (so it saves its settings)
// instead of being terminated after the wait.
TEST_F(IDELauncherTest, TheLayoutQuestionOnQuittingIsAnsweredAndTheIDEQuitsByItself)
{
    installStandIn();
    m_ide.m_dwCloseWaitMs = 5000;
    ASSERT_TRUE(launchStandIn());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
    ASSERT_NE(watch, nullptr);
    const DesktopWindow window = m_desktop.addWindow("echo.cpp [Echo] - Code::Blocks svn build", "codeblocks", pid);
    m_desktop.window(window)->closesOnRequest = false;
    DesktopWindow question = 0;
    m_desktop.afterCloseRequest = [&](DesktopWindow w) {
        m_desktop.window(w)->text = "Code::Blocks svn build";
        question = m_desktop.addWindow("Layout changed", "", pid);
        m_desktop.focus(question);
    };
    bool answered = false;
    m_desktop.afterKey = [&](const FakeKeyEvent& e) {
        provesSaves(e);
        if (e.vk != VK_RETURN || !e.isRelease() || !question || e.target != question)
            return;
        answered = true;
        m_desktop.removeWindow(question);
        m_desktop.removeWindow(window);
        kill(static_cast<pid_t>(pid), SIGTERM);  // the stand-in quits by itself
    };
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_TRUE(answered) << "the question was answered";
    EXPECT_EQ(WaitForSingleObject(watch, 0), WAIT_OBJECT_0);
    DWORD code = 0;
    GetExitCodeProcess(watch, &code);
    EXPECT_EQ(code, 128u + SIGTERM) << "it quit by itself, it was not terminated";
    CloseHandle(watch);
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched);
}

TEST_F(IDELauncherTest, AnAdoptedIDEIsClosedThroughItsWindowAndNeverTerminated)
{
    // The user's Code::Blocks proves its saves as the program's does: its
    // configuration folder is the test's.
    fs::create_directories(configurationFile().parent_path());
    std::ofstream(configurationFile()) << "<CodeBlocksConfig />\n";
    m_desktop.afterKey = [this](const FakeKeyEvent& e) { provesSaves(e); };
    // Its process, once it runs its program (its environment is then its own).
    const auto runsSleep = [](DWORD pid) {
        return waitUntil(
            [pid] {
                const std::vector<CString> arguments = GetProcessArguments(pid);
                return !arguments.empty() && arguments[0] == "/bin/sleep";
            },
            10000);
    };
    PROCESS_INFORMATION user{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &user));
    ASSERT_TRUE(runsSleep(user.dwProcessId));
    const DesktopWindow window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", user.dwProcessId);
    ASSERT_TRUE(m_ide.m_compiler.adoptIDE("Echo"));
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_EQ(m_desktop.window(window), nullptr) << "its window was asked to close, and closed";
    EXPECT_FALSE(m_desktop.keyEvents.empty()) << "Save All first";
    EXPECT_EQ(WaitForSingleObject(user.hProcess, 0), WAIT_TIMEOUT) << "the user's process is left alone";
    EXPECT_FALSE(m_ide.m_compiler.isAdopted());
    TerminateProcess(user.hProcess, 0);
    CloseHandle(user.hProcess);

    // Without adoption a hand-started IDE is not the program's to close.
    m_desktop.keyEvents.clear();
    PROCESS_INFORMATION second{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &second));
    ASSERT_TRUE(runsSleep(second.dwProcessId));
    const DesktopWindow again = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", second.dwProcessId);
    EXPECT_TRUE(m_ide.closeCompiler());
    EXPECT_TRUE(m_desktop.keyEvents.empty());
    EXPECT_EQ(m_desktop.window(again)->closeRequests, 0);

    // saveAndCloseCompiler finds the window and closes it through the same road.
    ASSERT_TRUE(m_ide.m_compiler.adoptIDE("Echo"));
    m_ide.saveAndCloseCompiler();
    EXPECT_EQ(m_desktop.window(again), nullptr);
    TerminateProcess(second.hProcess, 0);
    CloseHandle(second.hProcess);

    // With the close setting off nothing is closed.
    const DesktopWindow kept = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", 6);
    ASSERT_TRUE(m_ide.m_compiler.adoptIDE("Echo"));
    m_settings->m_bCloseCompiler = false;
    EXPECT_TRUE(m_ide.closeCompiler());
    m_ide.saveAndCloseCompiler();
    EXPECT_EQ(m_desktop.window(kept)->closeRequests, 0);
}

TEST_F(IDELauncherTest, StartingMinimisedMinimisesTheWindowOnceItIsThere)
{
    installStandIn();
    m_settings->m_bShowCompiler = false;
    // The started IDE's window is there at the program's first look.
    HookedDesktop hooked(m_desktop);
    CScopedDesktop scope(hooked);
    DesktopWindow window = 0;
    hooked.beforeList = [&] {
        if (!window && m_ide.m_compiler.m_bLaunched)
            window = m_desktop.addWindow(" [Echo] - Code::Blocks 20.03", "codeblocks", m_ide.m_compiler.m_dwProcessId);
    };
    ASSERT_TRUE(m_ide.launchCompiler());
    ASSERT_NE(window, 0u);
    EXPECT_TRUE(m_desktop.window(window)->minimized);
    m_ide.m_dwCloseWaitMs = 10;
    m_desktop.window(window)->closesOnRequest = false;
    m_ide.closeCompiler();
}

// The close never ends an IDE that may hold the user's text or waits for
// the user's answer: its Save All was not proven (the keys were lost), or,
// asked to close, it asks whether to stop its build. One whose save was not
// proven is not asked to close at all: it would ask its questions (whether
// to save a file, whether to keep its layout) when the program may have
// gone. It is left running with its question in front, the note says why,
// the program lets it go, and sends it nothing more: the Save All of a
// project change that follows gives it no key.
TEST_F(IDELauncherTest, AnIDEThatMayHoldTheUsersTextOrAsksThemIsLeftRunning)
{
    const struct {
        const char* road;
        bool typed;      // the user typed into an editor, not saved
        bool losesKeys;  // Save All does not reach it
        bool building;   // a build of its runs (one the close did not see)
        const char* question;
        bool unknownTitle = false;  // its window's title names no project: the close does not find it
    } cases[] = {
        {"typed, Save All lost", true, true, false, nullptr},
        {"Save All lost, nothing asked", false, true, false, nullptr},
        {"its build runs", false, false, true, FakeCodeBlocks::kStopBuildQuestion},
        {"typed, its window not found", true, false, false, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        m_desktop.keyEvents.clear();
        const fs::path folder = m_root / "Echo";
        std::ofstream(folder / "Echo.cpp") << "// Echo.cpp\n";
        FakeCodeBlocks ide(m_desktop, folder, m_root / c.road);
        ide.attach();
        ide.open("Echo.cpp");
        if (c.typed)
            ide.type("Echo.cpp", "// Echo.cpp\nint typed = 1;\n");
        if (c.unknownTitle)
            m_desktop.window(ide.window())->text = "Code::Blocks 20.03";
        ide.losesKeys = c.losesKeys;
        ide.building = c.building;
        ide.quitsOnClose = false;  // it stays when asked to close with nothing to ask (a busy IDE)
        m_desktop.window(ide.window())->closesOnRequest = false;  // its window stays while it asks
        // The program started it.
        CCompilerController& compiler = m_ide.m_compiler;
        compiler.m_bLaunched = true;
        compiler.m_hProcess = OpenProcess(SYNCHRONIZE, FALSE, ide.processId());
        compiler.m_dwProcessId = ide.processId();
        compiler.m_nIDEKind = kCompilerCodeBlocks;

        EXPECT_TRUE(m_ide.closeCompiler());
        EXPECT_TRUE(ide.isRunning()) << "never ended";
        ASSERT_TRUE(m_desktop.window(ide.window()));
        EXPECT_EQ(m_desktop.window(ide.window())->closeRequests, c.losesKeys || c.unknownTitle ? 0 : 1)
            << "asked to close (as its close box would) only after a proven save";
        if (c.typed) {
            EXPECT_TRUE(ide.isModified("Echo.cpp"));
            EXPECT_EQ(ide.editorText("Echo.cpp"), "// Echo.cpp\nint typed = 1;\n") << "the typed text is kept";
        }
        if (c.question) {
            ASSERT_NE(ide.quitQuestion(), 0u);
            EXPECT_EQ(m_desktop.foregroundWindow(), ide.quitQuestion()) << "its question in front";
            EXPECT_EQ(m_ide.ideLeftOpenNote(), CCodeCentralIDE::ideLeftWithQuestionText(c.question));
        } else {
            EXPECT_EQ(ide.quitQuestion(), 0u);
            EXPECT_EQ(m_ide.ideLeftOpenNote().Find("The IDE was left open: it may hold text that is not saved ("), 0)
                << m_ide.ideLeftOpenNote().str();
        }
        EXPECT_FALSE(compiler.m_bLaunched) << "the program lets it go";
        EXPECT_FALSE(m_ide.isClosingCompiler());
        EXPECT_TRUE(c.unknownTitle || m_ide.isIDELeftToUser("Echo"));
        const size_t keys = m_desktop.keyEvents.size();
        m_ide.saveAndCloseCompiler();
        EXPECT_EQ(m_desktop.keyEvents.size(), keys) << "no key into the IDE left to the user";
        EXPECT_EQ(m_desktop.window(ide.window())->closeRequests, c.losesKeys || c.unknownTitle ? 0 : 1);
        if (ide.quitQuestion())
            m_desktop.removeWindow(ide.quitQuestion());
        m_desktop.removeWindow(ide.window());
    }
}

// A child of the IDE holds its close only when it is a program of the
// IDE's build. Code::Blocks runs a compile as "sh -c <compiler's command>",
// and the link the same way; the program its Run key starts (the host
// program with the plug-in, here a sleep) and its debugger are children of
// it too, and may run for hours. Exit during a build: the build is awaited
// (asked to close meanwhile, Code::Blocks would ask whether to stop it),
// then the proven Save All and the close request, and the IDE quits by
// itself. Exit while a program runs from it: no wait.
TEST_F(IDELauncherTest, OnlyACompilerOrLinkerOfTheIDEHoldsItsClose)
{
    const fs::path objects = m_root / "Echo" / "obj" / "Debug";
    fs::create_directories(objects);
    const fs::path source = m_root / "Echo" / "Echo.cpp";
    // A linker by its name (a program that waits, as a long link does).
    fs::create_symlink("/bin/sleep", m_root / "bin" / "ld");
    const struct {
        const char* road;
        std::string children;
        bool holds;
    } cases[] = {
        {"a program run from the IDE", "sleep 599 &", false},
        {"a program run through the shell", "sh -c 'sleep 599; exit 0' &", false},
        {"a compile through the shell", "sh -c 'g++ -c " + source.string() + " -o " + (objects / "Echo.o").string() + "' &",
         true},
        {"the linker", "'" + (m_root / "bin" / "ld").string() + "' 600 &", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove(source);
        fs::remove(objects / "Echo.o");
        ASSERT_EQ(mkfifo(source.c_str(), 0600), 0) << "the compiler waits for its source";
        installStandIn(c.children);
        m_ide.m_dwCloseWaitMs = 30000;
        ASSERT_TRUE(launchStandIn());
        const DWORD pid = m_ide.m_compiler.m_dwProcessId;
        CompilerGroupGuard group(pid);  // the IDE and all it runs, at the end
        HANDLE watch = OpenProcess(SYNCHRONIZE, FALSE, pid);
        ASSERT_NE(watch, nullptr);
        std::vector<std::string> order;
        const DesktopWindow window = addQuittingWindow(pid, order);
        // What it runs has begun (a compiler at work on its source).
        const bool compiles = c.children.find("g++") != std::string::npos;
        const CString program = compiles ? CString("g++") : c.holds ? CString((m_root / "bin" / "ld").c_str()) : "sleep";
        DWORD running = 0;
        ASSERT_TRUE(waitUntil([&] { return (running = descendantRunning(pid, program)) != 0; }, 10000));

        ASSERT_TRUE(m_ide.beginCloseCompiler());
        EXPECT_EQ(m_ide.isAwaitingIDEBuild(), c.holds);
        if (c.holds) {
            stepCloseGoingOn(10);
            EXPECT_TRUE(order.empty()) << "nothing is sent while the build runs";
            EXPECT_TRUE(m_ide.isAwaitingIDEBuild());
            // The wait says what it waits for.
            const CString told = m_ide.awaitingBuildText("File > Exit");
            EXPECT_GE(told.Find(compiles ? "building (g++)" : "building (ld)"), 0) << told.str();
            EXPECT_GE(told.Find("File > Exit again"), 0) << told.str();
            // The build ends.
            if (compiles)
                ASSERT_TRUE(feedFifo(source, "int echo() { return 1; }\n"));
            else
                kill(static_cast<pid_t>(running), SIGTERM);
        }
        stepCloseToItsEnd();
        EXPECT_EQ(order, (std::vector<std::string>{"save all", "close request"}));
        EXPECT_EQ(WaitForSingleObject(watch, 10000), WAIT_OBJECT_0);
        DWORD code = 0;
        GetExitCodeProcess(watch, &code);
        EXPECT_EQ(code, 128u + SIGTERM) << "it quit by itself, it was not terminated";
        CloseHandle(watch);
        EXPECT_TRUE(m_ide.ideLeftOpenNote().IsEmpty());
        if (compiles) {
            EXPECT_TRUE(fs::exists(objects / "Echo.o")) << "the compile was awaited to its end";
        }
        removeQuittingWindow(window);
    }
}

// Exit during a build whose programs come one after the other: after a
// compile the IDE starts its next step a moment later (longer on a loaded
// machine), and asked to close in that gap it would ask whether to stop
// its build, so the close waits on; after the link, a target's last step,
// the IDE starts nothing more, and the close goes on. (The quiet time after
// a compile is made longer than the test here, so that only the link's end
// can let the close go on.)
TEST_F(IDELauncherTest, TheCloseGoesOnAfterTheLinkNotInTheGapAfterACompile)
{
    const fs::path objects = m_root / "Echo" / "obj" / "Debug";
    fs::create_directories(objects);
    const fs::path source = m_root / "Echo" / "Echo.cpp";
    fs::create_symlink("/bin/sleep", m_root / "bin" / "ld");
    const CString linker((m_root / "bin" / "ld").c_str());
    const struct {
        const char* road;
        bool linkEndsLast;
    } cases[] = {
        {"the link ends after the compile", true},
        {"a compile ends after the link", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        fs::remove(source);
        fs::remove(objects / "Echo.o");
        ASSERT_EQ(mkfifo(source.c_str(), 0600), 0) << "the compiler waits for its source";
        installStandIn("sh -c 'g++ -c " + source.string() + " -o " + (objects / "Echo.o").string() + "; exit 0' &\n'" +
                       linker.str() + "' 600 &");
        m_ide.m_dwCloseWaitMs = 30000;
        m_ide.m_dwBuildQuietMs = 600000;
        ASSERT_TRUE(launchStandIn());
        const DWORD pid = m_ide.m_compiler.m_dwProcessId;
        CompilerGroupGuard group(pid);
        std::vector<std::string> order;
        const DesktopWindow window = addQuittingWindow(pid, order);
        DWORD link = 0;
        ASSERT_TRUE(waitUntil(
            [&] { return descendantRunning(pid, "g++") != 0 && (link = descendantRunning(pid, linker)) != 0; }, 10000));

        ASSERT_TRUE(m_ide.beginCloseCompiler());
        ASSERT_TRUE(m_ide.isAwaitingIDEBuild());
        const auto endCompile = [&] {
            ASSERT_TRUE(feedFifo(source, "int echo() { return 1; }\n"));
            ASSERT_TRUE(waitUntil([&] { return fs::exists(objects / "Echo.o") && descendantRunning(pid, "g++") == 0; },
                                  60000));
        };
        const auto endLink = [&] {
            kill(static_cast<pid_t>(link), SIGTERM);
            ASSERT_TRUE(waitUntil([&] { return descendantRunning(pid, linker) == 0; }, 10000));
        };
        // The first step ends; the close sees the other one run on.
        if (c.linkEndsLast)
            endCompile();
        else
            endLink();
        stepCloseGoingOn(10);
        EXPECT_TRUE(m_ide.isAwaitingIDEBuild());
        // The second ends: nothing of the build runs any more.
        if (c.linkEndsLast)
            endLink();
        else
            endCompile();
        if (c.linkEndsLast) {
            stepCloseToItsEnd();
            EXPECT_EQ(order, (std::vector<std::string>{"save all", "close request"}));
            EXPECT_TRUE(m_ide.ideLeftOpenNote().IsEmpty());
        } else {
            stepCloseGoingOn(30);
            EXPECT_TRUE(m_ide.isAwaitingIDEBuild()) << "the next step of the build may still come";
            EXPECT_TRUE(order.empty()) << "nothing is sent while the build may go on";
            EXPECT_TRUE(m_ide.stopAwaitingIDEBuild());
        }
        removeQuittingWindow(window);
    }
}

// Exit during a build, on a machine so busy that the close's next look
// comes long after the last: that look finds the IDE between two steps of
// its build (a compile has ended, the next not begun). The quiet is counted
// from that look, so the close waits on; only a quiet seen to last lets it
// go on.
TEST_F(IDELauncherTest, ALateLookBetweenTwoStepsOfTheBuildDoesNotEndTheWait)
{
    const fs::path objects = m_root / "Echo" / "obj" / "Debug";
    fs::create_directories(objects);
    const fs::path source = m_root / "Echo" / "Echo.cpp";
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0) << "the compiler waits for its source";
    installStandIn("sh -c 'g++ -c " + source.string() + " -o " + (objects / "Echo.o").string() + "; exit 0' &");
    m_ide.m_dwCloseWaitMs = 30000;
    m_ide.m_dwBuildQuietMs = 1000;
    ASSERT_TRUE(launchStandIn());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    CompilerGroupGuard group(pid);
    std::vector<std::string> order;
    const DesktopWindow window = addQuittingWindow(pid, order);
    ASSERT_TRUE(waitUntil([&] { return descendantRunning(pid, "g++") != 0; }, 10000));

    ASSERT_TRUE(m_ide.beginCloseCompiler());
    ASSERT_TRUE(m_ide.isAwaitingIDEBuild());
    // No look for longer than the quiet time, and the compile ends meanwhile.
    Sleep(2 * m_ide.m_dwBuildQuietMs);
    ASSERT_TRUE(feedFifo(source, "int echo() { return 1; }\n"));
    ASSERT_TRUE(waitUntil([&] { return fs::exists(objects / "Echo.o") && descendantRunning(pid, "g++") == 0; }, 60000));
    EXPECT_TRUE(m_ide.stepCloseCompiler());
    EXPECT_TRUE(m_ide.isAwaitingIDEBuild()) << "the late look found only a moment without a build program";
    EXPECT_TRUE(order.empty()) << "nothing is sent while the next step may still come";
    // Quiet through the quiet time: the build is over, the close goes on.
    stepCloseToItsEnd();
    EXPECT_EQ(order, (std::vector<std::string>{"save all", "close request"}));
    EXPECT_TRUE(m_ide.ideLeftOpenNote().IsEmpty());
    removeQuittingWindow(window);
}

// Exit (or the project change) during a long build, and Exit again: the
// wait ends at once. The IDE is left open with its build running and the
// user's text in it, nothing was sent to it, and the program sends it
// nothing later either.
TEST_F(IDELauncherTest, TheUserStopsTheWaitForTheBuildAndTheIDEIsLeftOpenUntouched)
{
    const fs::path objects = m_root / "Echo" / "obj" / "Debug";
    fs::create_directories(objects);
    const fs::path source = m_root / "Echo" / "Echo.cpp";
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
    installStandIn("sh -c 'g++ -c " + source.string() + " -o " + (objects / "Echo.o").string() + "' &");
    ASSERT_TRUE(launchStandIn());
    const DWORD pid = m_ide.m_compiler.m_dwProcessId;
    CompilerGroupGuard group(pid);
    const DesktopWindow window = m_desktop.addWindow("*Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", pid);
    ASSERT_TRUE(waitUntil([&] { return descendantRunning(pid, "g++") != 0; }, 10000));

    ASSERT_TRUE(m_ide.beginCloseCompiler());
    ASSERT_TRUE(m_ide.isAwaitingIDEBuild());
    stepCloseGoingOn(5);
    EXPECT_TRUE(m_ide.stopAwaitingIDEBuild());
    EXPECT_FALSE(m_ide.isClosingCompiler()) << "the wait ended at once";
    EXPECT_FALSE(m_ide.stepCloseCompiler());
    EXPECT_EQ(m_ide.ideLeftOpenNote(), CCodeCentralIDE::ideLeftWaitStoppedText());
    EXPECT_FALSE(m_ide.m_compiler.m_bLaunched) << "the program lets it go";
    EXPECT_TRUE(CCompilerController::isProcessAlive(pid)) << "nothing was ended";
    EXPECT_NE(descendantRunning(pid, "g++"), 0u) << "its build goes on";
    EXPECT_TRUE(m_desktop.keyEvents.empty());
    EXPECT_EQ(m_desktop.window(window)->closeRequests, 0);
    EXPECT_TRUE(m_ide.isIDELeftToUser("Echo"));
    // Without a wait to stop, stopping does nothing.
    EXPECT_FALSE(m_ide.stopAwaitingIDEBuild());

    // The project change that follows saves nothing into it.
    m_ide.saveAndCloseCompiler();
    EXPECT_TRUE(m_desktop.keyEvents.empty());
    EXPECT_EQ(m_desktop.window(window)->closeRequests, 0);
    ASSERT_TRUE(feedFifo(source, "int echo() { return 1; }\n"));
}

}  // namespace
}  // namespace velkari::test

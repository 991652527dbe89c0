// CIDEFrontGuard: the environment that loads the IDE's front guard into the
// IDE the program starts, the IDE's gate (a file of the program's own), and
// the gate held open while a debugger that the IDE started runs.
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/ide_front_guard.h"
#include "platform/data_folder.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "scoped_variable.h"
#include "test_environment.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

// The value of the entry of that name ("(none)" without one).
std::string entryValue(const std::vector<CString>& entries, const std::string& name)
{
    for (const CString& entry : entries)
        if (entry.str().compare(0, name.size() + 1, name + "=") == 0)
            return entry.str().substr(name.size() + 1);
    return "(none)";
}

// Whether the library's own decision lets a request of an inactive IDE
// through with that gate.
bool libraryLetsThrough(const CString& gate)
{
    void* library = dlopen(CIDEFrontGuard::libraryPath().GetString(), RTLD_NOW | RTLD_LOCAL);
    EXPECT_NE(library, nullptr) << dlerror();
    if (!library)
        return false;
    using Decision = int (*)(const char*, int);
    const auto letsThrough = reinterpret_cast<Decision>(dlsym(library, "velkari_ide_front_guard_lets_through"));
    const bool through = letsThrough && letsThrough(gate.GetString(), 0) == 1;
    dlclose(library);
    return through;
}

// Whether a child of the process runs the program (started by that path).
bool runsChild(DWORD parent, const std::string& program)
{
    for (DWORD child : GetChildProcessIds(parent)) {
        const std::vector<CString> arguments = GetProcessArguments(child);
        if (!arguments.empty() && arguments[0].str() == program)
            return true;
    }
    return false;
}

// Processes that stand for an IDE and what it runs; every one of them that
// still runs is ended with the object.
class StandInProcesses {
public:
    ~StandInProcesses()
    {
        for (auto it = m_started.rbegin(); it != m_started.rend(); ++it) {
            endDescendants(it->dwProcessId);
            TerminateProcess(it->hProcess, 1);
            WaitForSingleObject(it->hProcess, 10000);
            CloseHandle(it->hProcess);
        }
    }

    DWORD start(const std::vector<CString>& arguments, const char* program = nullptr)
    {
        PROCESS_INFORMATION info{};
        EXPECT_TRUE(CreateProcessWithArguments(program ? program : arguments[0].GetString(), arguments, &info))
            << arguments[0].str();
        if (!info.hProcess)
            return 0;
        m_started.push_back(info);
        return info.dwProcessId;
    }

    // Ends every process below the one given.
    static void endDescendants(DWORD processId)
    {
        for (DWORD child : GetChildProcessIds(processId)) {
            endDescendants(child);
            kill(static_cast<pid_t>(child), SIGKILL);
        }
    }

private:
    std::vector<PROCESS_INFORMATION> m_started;
};

class IDEFrontGuardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = testRoot();
        fs::create_directories(m_root / "run");
        // A program that sleeps, copied as a debugger's program file, and
        // called by the names of a debugger and of a build's program.
        fs::create_directories(m_root / "bin");
        fs::copy_file("/bin/sleep", m_root / "bin" / "gdb");
        fs::create_symlink("/bin/sleep", m_root / "bin" / "gdb-multiarch");
        fs::create_symlink("/bin/sleep", m_root / "bin" / "make");
    }

    CString tool(const char* name) const { return CString((m_root / "bin" / name).c_str()); }

    fs::path m_root;
    ScopedVariable m_runtime{"XDG_RUNTIME_DIR", (fs::path(testRoot()) / "run").c_str()};
};

TEST_F(IDEFrontGuardTest, TheLibraryLiesBesideTheProgram)
{
    EXPECT_EQ(CIDEFrontGuard::libraryPath(), getAppFolder() + "/libvelkari-ide-front-guard.so");
    EXPECT_TRUE(CIDEFrontGuard::isLibraryPresent()) << "the build puts it beside the program";
}

TEST_F(IDEFrontGuardTest, TheIDEPreloadsTheLibraryAfterWhatTheProgramPreloads)
{
    const std::string library = CIDEFrontGuard::libraryPath().str();
    const struct {
        const char* programs;
        std::string ides;
    } cases[] = {
        {nullptr, library},
        {"", library},
        {"/opt/a.so", "/opt/a.so:" + library},
        {"/opt/a.so b.so::c.so", "/opt/a.so:b.so:c.so:" + library},
        // The guard once only, though the program was started with it.
        {library.c_str(), library},
        {"/elsewhere/libvelkari-ide-front-guard.so:/opt/a.so", "/opt/a.so:" + library},
    };
    for (const auto& c : cases) {
        const ScopedVariable preload("LD_PRELOAD", c.programs);
        CIDEFrontGuard guard;
        const std::vector<CString> entries = guard.ideEnvironment();
        EXPECT_EQ(entries.size(), 2u);
        EXPECT_EQ(entryValue(entries, "LD_PRELOAD"), c.ides) << (c.programs ? c.programs : "(unset)");
        EXPECT_EQ(entryValue(entries, CIDEFrontGuard::kGateVariable), guard.gatePath().str());
        // The program's own environment is as it was.
        EXPECT_STREQ(std::getenv("LD_PRELOAD"), c.programs);
    }
}

TEST_F(IDEFrontGuardTest, EachStartedIDEHasAClosedGateOfItsOwnInAFolderOnlyTheUserReads)
{
    CIDEFrontGuard guard, otherGuard;
    EXPECT_EQ(guard.gatePath(), CString()) << "no gate before an IDE's start";
    guard.ideEnvironment();
    const fs::path gate = guard.gatePath().str();
    otherGuard.ideEnvironment();

    // Under XDG_RUNTIME_DIR, in a folder named after the program's process.
    EXPECT_EQ(gate.parent_path().parent_path(), m_root / "run");
    EXPECT_NE(gate.parent_path().filename().string().find(std::to_string(getpid())), std::string::npos)
        << gate.parent_path();
    struct stat folder {};
    ASSERT_EQ(stat(gate.parent_path().c_str(), &folder), 0);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
    EXPECT_EQ(folder.st_uid, getuid());
    EXPECT_FALSE(guard.isGateOpen());
    EXPECT_FALSE(fs::exists(gate));

    // Another program's (or another guard's) IDE, and the next IDE started.
    EXPECT_NE(otherGuard.gatePath(), guard.gatePath());
    EXPECT_TRUE(guard.openGate());
    guard.ideEnvironment();
    EXPECT_NE(guard.gatePath().str(), gate.string());
    EXPECT_FALSE(fs::exists(gate)) << "the gate of the IDE started before is closed";
    EXPECT_FALSE(guard.isGateOpen());

    // Without a folder XDG_RUNTIME_DIR names, under the system's temporary
    // folder.
    fs::create_directories(m_root / "tmp");
    const ScopedVariable temporary("TMPDIR", (m_root / "tmp").c_str());
    const std::string missing = (m_root / "no-runtime").string();
    for (const char* runtime : {static_cast<const char*>(nullptr), "", missing.c_str()}) {
        const ScopedVariable noRuntime("XDG_RUNTIME_DIR", runtime);
        CIDEFrontGuard guardWithoutRuntime;
        guardWithoutRuntime.ideEnvironment();
        EXPECT_EQ(fs::path(guardWithoutRuntime.gatePath().str()).parent_path().parent_path(), m_root / "tmp")
            << (runtime ? runtime : "(unset)");
    }
}

TEST_F(IDEFrontGuardTest, TheGateTheProgramOpensIsTheOneTheLibraryLetsRequestsThrough)
{
    fs::path folder;
    {
        CIDEFrontGuard guard;
        guard.ideEnvironment();
        const CString gate = guard.gatePath();
        folder = fs::path(gate.str()).parent_path();
        EXPECT_FALSE(libraryLetsThrough(gate));
        ASSERT_TRUE(guard.openGate());
        EXPECT_TRUE(guard.isGateOpen());
        EXPECT_TRUE(libraryLetsThrough(gate));
        guard.closeGate();
        EXPECT_FALSE(guard.isGateOpen());
        EXPECT_FALSE(libraryLetsThrough(gate));
        ASSERT_TRUE(guard.openGate());
        ASSERT_TRUE(fs::exists(folder));
    }
    EXPECT_FALSE(fs::exists(folder)) << "the guard's folder and its open gate went with it";
}

TEST_F(IDEFrontGuardTest, WithoutTheLibraryTheIDEStartsAsItIsAndHasNoGate)
{
    CIDEFrontGuard guard;
    EXPECT_TRUE(guard.ideEnvironment((m_root / "missing" / CIDEFrontGuard::kLibraryFileName).c_str()).empty());
    EXPECT_EQ(guard.gatePath(), CString());
    EXPECT_FALSE(guard.openGate());
    EXPECT_FALSE(guard.beginDebugSession(static_cast<DWORD>(getpid())));
    EXPECT_FALSE(guard.isFollowingDebugSession());
}

TEST_F(IDEFrontGuardTest, ALibraryPathTheLoaderWouldSplitIsNamedThroughALink)
{
    // The loader splits LD_PRELOAD at blanks and colons.
    const fs::path installed = m_root / "Program Files" / CIDEFrontGuard::kLibraryFileName;
    fs::create_directories(installed.parent_path());
    fs::copy_file(CIDEFrontGuard::libraryPath().str(), installed);
    CIDEFrontGuard guard;
    const std::vector<CString> entries = guard.ideEnvironment(installed.c_str());
    const fs::path preloaded = entryValue(entries, "LD_PRELOAD");
    EXPECT_EQ(preloaded.string().find_first_of(" :"), std::string::npos) << preloaded;
    EXPECT_EQ(preloaded.filename(), CIDEFrontGuard::kLibraryFileName);
    EXPECT_TRUE(fs::equivalent(preloaded, installed)) << preloaded;
}

TEST_F(IDEFrontGuardTest, ADebuggerIsFoundByItsProgramOrItsNameAtAnyDepthBelowTheIDE)
{
    const struct {
        const char* program;
        bool debugger;
    } names[] = {
        {"/usr/bin/gdb", true},     {"gdb", true},         {"/usr/bin/gdb-multiarch", true},
        {"/usr/bin/gdbus", false},  {"/usr/bin/g++", false}, {"gdb-", false},
        {"", false},
    };
    for (const auto& c : names)
        EXPECT_EQ(CIDEFrontGuard::isDebuggerName(c.program), c.debugger) << c.program;

    {
        // A debugger's program file started by another name, right below
        // the IDE (here the test's own process, which runs nothing else).
        StandInProcesses processes;
        processes.start({"debugger", "120"}, tool("gdb").GetString());
        EXPECT_TRUE(waitUntil([&] { return CIDEFrontGuard::runsDebugger(static_cast<DWORD>(getpid())); }, 30000));
    }
    StandInProcesses processes;
    // An IDE that runs no debugger; one whose debugger runs two steps below
    // it, known by the name it was started by (its program file is sleep's).
    const DWORD none = processes.start({"/usr/bin/timeout", "120", "/bin/sleep", "120"});
    const DWORD byName = processes.start({"/usr/bin/timeout", "120", "/usr/bin/timeout", "120",
                                          tool("gdb-multiarch").GetString(), "120"});
    EXPECT_TRUE(waitUntil([&] { return CIDEFrontGuard::runsDebugger(byName); }, 30000));
    ASSERT_TRUE(waitUntil([&] { return runsChild(none, "/bin/sleep"); }, 30000));
    EXPECT_FALSE(CIDEFrontGuard::runsDebugger(none));
    EXPECT_FALSE(CIDEFrontGuard::runsDebugger(0));
}

TEST_F(IDEFrontGuardTest, TheDebugCommandsGateStaysOpenWhileTheIDEsDebuggerRunsAndClosesAfterIt)
{
    StandInProcesses processes;
    const DWORD ide = processes.start({"/usr/bin/timeout", "120", tool("gdb").GetString(), "120"});
    CIDEFrontGuard guard;
    guard.ideEnvironment();
    guard.m_dwDebuggerStartMs = 200;
    ASSERT_TRUE(guard.beginDebugSession(ide));
    EXPECT_TRUE(guard.isGateOpen());
    ASSERT_TRUE(waitUntil([&] { return CIDEFrontGuard::runsDebugger(ide); }, 30000));
    // Longer than a debugger may take to start: it runs, so the gate stays.
    Sleep(3 * guard.m_dwDebuggerStartMs);
    EXPECT_TRUE(guard.followDebugSession());
    EXPECT_TRUE(guard.isGateOpen());
    EXPECT_TRUE(libraryLetsThrough(guard.gatePath()));

    StandInProcesses::endDescendants(ide);
    EXPECT_TRUE(waitUntil([&] { return !guard.followDebugSession(); }, 30000));
    EXPECT_FALSE(guard.isGateOpen());
    EXPECT_FALSE(guard.isFollowingDebugSession());
    EXPECT_FALSE(libraryLetsThrough(guard.gatePath()));
}

TEST_F(IDEFrontGuardTest, WhereNoDebuggerStartsTheGateClosesOnceTheBoundHasPassed)
{
    StandInProcesses processes;
    const DWORD ide = processes.start({"/bin/sleep", "120"});
    CIDEFrontGuard guard;
    guard.ideEnvironment();
    guard.m_dwDebuggerStartMs = 300;
    const DWORD begun = GetTickCount();
    ASSERT_TRUE(guard.beginDebugSession(ide));
    EXPECT_TRUE(guard.isGateOpen());
    EXPECT_TRUE(waitUntil([&] { return !guard.followDebugSession(); }, 30000));
    EXPECT_GE(GetTickCount() - begun, guard.m_dwDebuggerStartMs);
    EXPECT_FALSE(guard.isGateOpen());
}

TEST_F(IDEFrontGuardTest, TheBuildBeforeTheDebuggerDoesNotUseUpTheBound)
{
    // Code::Blocks builds the project first when the user debugs.
    StandInProcesses processes;
    const DWORD ide = processes.start({"/usr/bin/timeout", "120", tool("make").GetString(), "120"});
    ASSERT_TRUE(waitUntil([&] { return !CBuildOutputWatch::runningBuildPrograms(ide).empty(); }, 30000));
    CIDEFrontGuard guard;
    guard.ideEnvironment();
    guard.m_dwDebuggerStartMs = 200;
    ASSERT_TRUE(guard.beginDebugSession(ide));
    for (int look = 0; look < 3; ++look) {
        Sleep(guard.m_dwDebuggerStartMs);
        EXPECT_TRUE(guard.followDebugSession()) << "look " << look;
    }
    EXPECT_TRUE(guard.isGateOpen());

    // The build ends, and no debugger comes.
    StandInProcesses::endDescendants(ide);
    EXPECT_TRUE(waitUntil([&] { return !guard.followDebugSession(); }, 30000));
    EXPECT_FALSE(guard.isGateOpen());
}

}  // namespace
}  // namespace velkari::test

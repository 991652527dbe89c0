// The watch of a build that writes no log: the library written anew is a
// build, objects written keep it waiting, and nothing written for the stall
// time is a build that was never seen (the build key was swallowed, or the
// build stopped). Times are given to the watch, so nothing sleeps.
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/compile_diagnosis.h"
#include "compile_test_support.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

class BuildOutputWatchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_root = fs::path(testRoot()) / "watch";
        fs::create_directories(m_root / "obj" / "Release");
        m_library = m_root / "Echo.so";
    }
    // Writes a file with a write time some seconds from now (file times are
    // coarse on some file systems: a later time is set, not awaited).
    void write(const fs::path& path, int secondsAhead)
    {
        std::ofstream(path) << "x";
        fs::last_write_time(path, fs::file_time_type::clock::now() + std::chrono::seconds(secondsAhead));
    }
    void startWatch() { m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 1000); }

    fs::path m_root, m_library;
    CBuildOutputWatch m_watch;
};

TEST_F(BuildOutputWatchTest, ALibraryWrittenAnewIsABuildOnceItStaysTheSame)
{
    write(m_library, -100);
    startWatch();
    EXPECT_EQ(m_watch.poll(2000), CBuildOutputWatch::Result::Waiting);
    write(m_library, 5);
    EXPECT_EQ(m_watch.poll(3000), CBuildOutputWatch::Result::Waiting) << "the linker may still write it";
    EXPECT_EQ(m_watch.poll(4000), CBuildOutputWatch::Result::Built);
    EXPECT_EQ(m_watch.elapsedMs(), 3000u);
    EXPECT_FALSE(m_watch.isActive());
    EXPECT_EQ(m_watch.poll(5000), CBuildOutputWatch::Result::Idle);

    // A library that was not there before counts the same way.
    fs::remove(m_library);
    startWatch();
    write(m_library, 0);
    EXPECT_EQ(m_watch.poll(2000), CBuildOutputWatch::Result::Waiting);
    EXPECT_EQ(m_watch.poll(3000), CBuildOutputWatch::Result::Built);
}

// A Rebuild with nothing changed: Code::Blocks finds the library newer than
// every source (by whole seconds) and builds nothing, saying so only in its
// own log. With the sources' folder given, the watch ends with UpToDate once
// no build has begun for its wait, not with a stall a minute and a half
// later; a library that some source is newer than is still awaited, and a
// build that begins after all is followed as any other.
TEST_F(BuildOutputWatchTest, ALibraryNewerThanEverySourceIsUpToDateWhenNoBuildBegins)
{
    struct Case {
        const char* what;
        int librarySeconds;  // from now; 0: no library
        int sourceSeconds;
        bool upToDate;
    };
    const Case cases[] = {
        {"the library newer than the source", -10, -100, true},
        {"the source in the library's second (the IDE may build it or not)", 0, 0, false},
        {"the source newer than the library", -100, -10, false},
        {"no library yet", 0, -100, false},
    };
    for (const Case& c : cases) {
        fs::remove(m_library);
        write(m_root / "Echo.cpp", c.sourceSeconds);
        if (c.librarySeconds != 0)
            write(m_library, c.librarySeconds);
        else if (c.sourceSeconds == 0)
            fs::copy_file(m_root / "Echo.cpp", m_library, fs::copy_options::copy_symlinks);
        if (c.sourceSeconds == 0 && fs::exists(m_library))
            fs::last_write_time(m_library, fs::last_write_time(m_root / "Echo.cpp"));
        m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 1000, 0, m_root.c_str());
        EXPECT_EQ(m_watch.isLibraryUpToDate(), c.upToDate) << c.what;
        EXPECT_EQ(m_watch.poll(1000 + m_watch.m_dwUpToDateMs - 1), CBuildOutputWatch::Result::Waiting) << c.what;
        EXPECT_EQ(m_watch.poll(1000 + m_watch.m_dwUpToDateMs),
                  c.upToDate ? CBuildOutputWatch::Result::UpToDate : CBuildOutputWatch::Result::Waiting)
            << c.what;
        EXPECT_EQ(m_watch.isActive(), !c.upToDate) << c.what;
    }

    // Up to date, and yet the IDE compiles (an object it lost): the build is followed.
    write(m_library, -10);
    write(m_root / "Echo.cpp", -100);
    m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 1000, 0, m_root.c_str());
    write(m_root / "obj" / "Release" / "Echo.o", 1);
    EXPECT_EQ(m_watch.poll(2000), CBuildOutputWatch::Result::Waiting);
    EXPECT_EQ(m_watch.poll(1000 + m_watch.m_dwUpToDateMs), CBuildOutputWatch::Result::Waiting) << "a build began";
    write(m_library, 2);
    EXPECT_EQ(m_watch.poll(12000), CBuildOutputWatch::Result::Waiting);
    EXPECT_EQ(m_watch.poll(13000), CBuildOutputWatch::Result::Built);

    // Without the sources' folder nothing is taken for up to date.
    write(m_library, -10);
    m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 1000);
    EXPECT_FALSE(m_watch.isLibraryUpToDate());
}

TEST_F(BuildOutputWatchTest, NothingWrittenForTheStallTimeIsABuildNeverSeen)
{
    write(m_library, -100);
    write(m_root / "obj" / "Release" / "Echo.o", -100);
    startWatch();
    const DWORD stall = CBuildOutputWatch::kStallMs;
    EXPECT_EQ(m_watch.poll(1000 + stall - 1), CBuildOutputWatch::Result::Waiting);
    EXPECT_EQ(m_watch.poll(1000 + stall), CBuildOutputWatch::Result::Stalled);
    EXPECT_EQ(m_watch.elapsedMs(), stall);
    EXPECT_FALSE(m_watch.isActive());
}

TEST_F(BuildOutputWatchTest, ObjectsWrittenKeepALongBuildWaiting)
{
    write(m_library, -100);
    startWatch();
    const DWORD stall = CBuildOutputWatch::kStallMs;
    write(m_root / "obj" / "Release" / "Echo.o", 1);
    EXPECT_EQ(m_watch.poll(stall), CBuildOutputWatch::Result::Waiting);
    write(m_root / "obj" / "Release" / "VelkariDLL.o", 2);
    EXPECT_EQ(m_watch.poll(2 * stall - 1), CBuildOutputWatch::Result::Waiting) << "the second object came in time";
    EXPECT_EQ(m_watch.poll(3 * stall), CBuildOutputWatch::Result::Stalled) << "then nothing: the build stopped";

    // Without an object folder only the library counts.
    m_watch.start(m_library.c_str(), (m_root / "none").c_str(), 0);
    EXPECT_EQ(m_watch.poll(stall), CBuildOutputWatch::Result::Stalled);
}

// The build is seen to begin by what it writes, or by a process that the
// builder (the IDE) starts for it: a compiler of a long build shows it long
// before its object. A process the builder ran before the start is not the
// build's, and while the build's process runs the build has not stalled.
TEST_F(BuildOutputWatchTest, TheBuildIsSeenToBeginByItsFilesOrByAProcessTheBuilderStarts)
{
    write(m_library, -100);
    startWatch();
    EXPECT_EQ(m_watch.poll(2000), CBuildOutputWatch::Result::Waiting);
    EXPECT_FALSE(m_watch.hasStarted());
    write(m_root / "obj" / "Release" / "Echo.o", 1);
    m_watch.poll(3000);
    EXPECT_TRUE(m_watch.hasStarted()) << "an object written";

    startWatch();
    EXPECT_FALSE(m_watch.hasStarted()) << "a new start forgets the last";
    write(m_library, 2);
    m_watch.poll(2000);
    EXPECT_TRUE(m_watch.hasStarted()) << "the library written";

    // This test is the builder: a process it ran before the start is none
    // of the build's; one it starts after is.
    const DWORD self = static_cast<DWORD>(getpid());
    PROCESS_INFORMATION before{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &before));
    m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 0, self);
    const DWORD stall = CBuildOutputWatch::kStallMs;
    EXPECT_EQ(m_watch.poll(stall - 1), CBuildOutputWatch::Result::Waiting);
    EXPECT_FALSE(m_watch.hasStarted()) << "the process that ran before";
    PROCESS_INFORMATION compiler{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &compiler));
    EXPECT_EQ(m_watch.poll(stall), CBuildOutputWatch::Result::Waiting) << "no stall while the compiler runs";
    EXPECT_TRUE(m_watch.hasStarted());
    EXPECT_EQ(m_watch.poll(2 * stall - 1), CBuildOutputWatch::Result::Waiting);
    TerminateProcess(compiler.hProcess, 1);
    EXPECT_EQ(WaitForSingleObject(compiler.hProcess, 10000), WAIT_OBJECT_0);
    CloseHandle(compiler.hProcess);
    // A begun build whose builder runs nothing any more and that brought no
    // library has ended: it failed (not a stall to wait out).
    EXPECT_EQ(m_watch.poll(3 * stall), CBuildOutputWatch::Result::Failed) << "then nothing ran and no library came";
    TerminateProcess(before.hProcess, 1);
    WaitForSingleObject(before.hProcess, 10000);
    CloseHandle(before.hProcess);
}


// A linker that writes the library through a mapping leaves its write time
// alone until it is done: the same time at two polls is no finished library
// while a program of the build still runs (loaded then, it was cut short).
TEST_F(BuildOutputWatchTest, ALibraryIsBuiltOnlyOnceTheBuildsProgramsHaveEnded)
{
    write(m_library, -100);
    const DWORD self = static_cast<DWORD>(getpid());
    m_watch.start(m_library.c_str(), (m_root / "obj").c_str(), 0, self);
    PROCESS_INFORMATION linker{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &linker));
    write(m_library, 5);
    EXPECT_EQ(m_watch.poll(1000), CBuildOutputWatch::Result::Waiting);
    EXPECT_EQ(m_watch.poll(2000), CBuildOutputWatch::Result::Waiting) << "the linker still runs";
    EXPECT_EQ(m_watch.poll(3000), CBuildOutputWatch::Result::Waiting) << "the linker still runs";
    TerminateProcess(linker.hProcess, 0);
    ASSERT_EQ(WaitForSingleObject(linker.hProcess, 10000), WAIT_OBJECT_0);
    CloseHandle(linker.hProcess);
    EXPECT_EQ(m_watch.poll(4000), CBuildOutputWatch::Result::Built);
}

// Code::Blocks compares write times in whole seconds. An object written
// earlier in the second in which a source of the project was rewritten
// would count as up to date and the new text would go unbuilt: such an
// object is removed before the build. Every other object stays.
TEST(StaleObjectTest, AnObjectOlderThanASourceWithinItsSecondIsRemoved)
{
    using std::chrono::milliseconds;
    struct Case {
        const char* name;
        const char* source;  // in the project folder
        int sourceMs;        // write times from the start of a whole second
        int objectMs;
        bool removed;
    };
    const Case cases[] = {
        {"a source rewritten after the object, same second", "Echo.cpp", 700, 200, true},
        {"a header rewritten after the object, same second", "Echo.h", 900, 100, true},
        {"a source written before the object, same second", "Echo.cpp", 200, 700, false},
        {"a source rewritten in the next second", "Echo.cpp", 1100, 900, false},
        {"a source older than the object's second", "Echo.cpp", -300, 400, false},
        {"a file that is no source, same second", "notes.txt", 700, 200, false},
    };
    const fs::file_time_type second =
        std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now()) - std::chrono::seconds(100);
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = fs::path(testRoot()) / ("stale" + std::to_string(n++));
        const fs::path objects = folder / "obj";
        fs::create_directories(objects / "Release");
        std::ofstream(folder / c.source) << "int echo() { return 43; }\n";
        fs::last_write_time(folder / c.source, second + milliseconds(c.sourceMs));
        const fs::path object = objects / "Release" / "Echo.o";
        std::ofstream(object) << "object";
        fs::last_write_time(object, second + milliseconds(c.objectMs));
        // An object of another second, beside it, always stays.
        const fs::path other = objects / "Release" / "Other.o";
        std::ofstream(other) << "object";
        fs::last_write_time(other, second - std::chrono::seconds(5));

        EXPECT_EQ(CBuildOutputWatch::removeObjectsOlderThanTheirSecond(folder.c_str(), objects.c_str()),
                  c.removed ? 1 : 0);
        EXPECT_EQ(fs::exists(object), !c.removed);
        EXPECT_TRUE(fs::exists(other));
        EXPECT_TRUE(fs::exists(folder / c.source)) << "sources are never touched";
    }
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

// A build that stops on a compiler error: the builder's compiler was seen
// and has ended, nothing new was written for the build's end time, and no
// library came: the build failed, at once rather than after the stall
// time. The compiler it ran is known (read from the shell's child), and
// checking its source again gives the first error line. Here the test's own
// process is the builder and runs the compiler as Code::Blocks does
// (through the shell).
TEST(FailedBuildTest, ACompilerThatEndsWithoutALibraryIsAFailedBuildWithItsFirstError)
{
    const fs::path root = fs::path(testRoot()) / "failing";
    fs::create_directories(root / "obj" / "Debug");
    // The compiler waits for its source until the watch has seen it.
    const fs::path source = root / "Broken.cpp";
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
    const fs::path library = root / "Broken.so";
    CBuildOutputWatch watch;
    watch.m_dwBuildEndMs = 1500;
    const DWORD start = GetTickCount();
    watch.start(library.c_str(), (root / "obj").c_str(), start, static_cast<DWORD>(getpid()));
    const CString command = CString("g++ -fPIC -c ") + source.c_str() + " -o " + (root / "obj" / "Debug" / "Broken.o").c_str();
    PROCESS_INFORMATION compiler{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", command}, &compiler));
    CompilerGroupGuard guard(compiler.dwProcessId);
    bool seen = false;
    CBuildOutputWatch::CompileCommand running;
    while (!seen && WaitForSingleObject(compiler.hProcess, 0) == WAIT_TIMEOUT && GetTickCount() - start < 60000) {
        EXPECT_EQ(watch.poll(GetTickCount()), CBuildOutputWatch::Result::Waiting);
        seen = watch.failedCompileCommand(running);
        if (!seen)
            Sleep(10);
    }
    ASSERT_TRUE(seen) << "the compiler was seen while it ran";
    EXPECT_TRUE(watch.hasStarted());
    ASSERT_TRUE(feedFifo(source, "int fine() { return 1; }\nint broken( = ;\n"));
    ASSERT_TRUE(awaitCompilerPolling(compiler, watch)) << "the compiler ran as the watch followed it";
    guard.release();
    CloseHandle(compiler.hProcess);
    const DWORD ended = GetTickCount();
    EXPECT_EQ(watch.poll(ended), CBuildOutputWatch::Result::Waiting) << "the next compiler may still start";
    EXPECT_FALSE(watch.builderBusy());
    EXPECT_EQ(watch.poll(ended + 1600), CBuildOutputWatch::Result::Failed);
    EXPECT_FALSE(watch.isActive());

    CBuildOutputWatch::CompileCommand failed;
    ASSERT_TRUE(watch.failedCompileCommand(failed));
    const std::vector<CString> compilerArguments = {"g++", "-fPIC", "-c", CString(source.string()), "-o",
                                                    CString((root / "obj" / "Debug" / "Broken.o").string())};
    EXPECT_EQ(failed.arguments, compilerArguments) << "the shell's compiler, as it was started";
    EXPECT_EQ(failed.object, CString((root / "obj" / "Debug" / "Broken.o").c_str()));
    CCompileDiagnosis diagnosis;
    diagnosis.start(failed);
    CString line;
    ASSERT_TRUE(awaitDiagnosis(diagnosis, line));
    EXPECT_EQ(line.Find(CString(source.c_str()) + ":2:"), 0) << line.str();
    EXPECT_GE(line.Find(": error:"), 0) << line.str();
    EXPECT_FALSE(fs::exists(root / "obj" / "Debug" / "Broken.o")) << "the check writes no object";
}

TEST(FailedBuildTest, TheFirstErrorLineOfACompilersOutput)
{
    EXPECT_EQ(CCompileDiagnosis::firstErrorLine("In file included from a.cpp:1:\r\nb.h:3:5: warning: unused\n"
                                                "b.h:4:1: error: expected ';'\nb.h:9:1: error: later\n"),
              CString("b.h:4:1: error: expected ';'"));
    EXPECT_EQ(CCompileDiagnosis::firstErrorLine("a.cpp:1:10: fatal error: x.h: No such file\n"),
              CString("a.cpp:1:10: fatal error: x.h: No such file"));
    EXPECT_TRUE(CCompileDiagnosis::firstErrorLine("a.cpp:2:1: warning: nothing\n").IsEmpty());
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

// The programs of a build, told from the other children of the IDE (a
// program run or debugged from it) by the name they were started by, with
// or without the target and version a toolchain names them with.
TEST(BuildProgramsTest, AProgramOfTheBuildIsKnownByItsName)
{
    const fs::path root = fs::path(testRoot()) / "programs";
    fs::create_directories(root);
    const struct {
        const char* name;
        bool build;
    } cases[] = {
        {"g++", true},       {"x86_64-linux-gnu-g++-12", true}, {"cc1plus", true}, {"collect2", true},
        {"ld.gold", true},   {"llvm-ar", true},                  {"clang-16", true}, {"make", true},
        {"velkari", false},  {"gdb", false},                     {"sleep", false},   {"cmake", false},
        {"gcc-wrapper", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path program = root / c.name;
        fs::create_symlink("/bin/sleep", program);
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(CreateProcessWithArguments(program.c_str(), {CString(program.c_str()), "60"}, &info));
        const DWORD start = GetTickCount();
        while (GetProcessArguments(info.dwProcessId).empty() && GetTickCount() - start < 10000)
            Sleep(10);
        CString name;
        EXPECT_EQ(CBuildOutputWatch::isBuildProgram(info.dwProcessId, name), c.build);
        EXPECT_EQ(name, CString(c.name));
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, 10000);
        CloseHandle(info.hProcess);
    }
}

// What the builder runs: the compiler of a command it runs through the
// shell counts (whether the shell has started it yet or not: here the
// shell is held still at once), a program run beside it does not.
TEST(BuildProgramsTest, TheBuildersShellCommandsCountByTheirCompiler)
{
    const fs::path root = fs::path(testRoot()) / "builder";
    fs::create_directories(root / "obj");
    const fs::path source = root / "Held.cpp";
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
    PROCESS_INFORMATION run{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &run));
    CompilerGroupGuard runGuard(run.dwProcessId);
    const auto ownPrograms = [] { return CBuildOutputWatch::runningBuildPrograms(static_cast<DWORD>(getpid())); };
    EXPECT_EQ(ownPrograms(), std::vector<CString>{}) << "a program run beside the build is none of it";

    const CString command = CString("g++ -c ") + source.c_str() + " -o " + (root / "obj" / "Held.o").c_str();
    PROCESS_INFORMATION shell{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", command}, &shell));
    CompilerGroupGuard shellGuard(shell.dwProcessId);
    // A process's arguments are read anew at each look: between two looks
    // it may exec or end, so each look reads them once.
    const auto startedBy = [](DWORD process) {
        const std::vector<CString> arguments = GetProcessArguments(process);
        return arguments.empty() ? CString() : arguments[0];
    };
    // Held still once it runs the shell (before, the new process is still a
    // copy of this one).
    const DWORD started = GetTickCount();
    while (startedBy(shell.dwProcessId) != CString("/bin/sh")) {
        ASSERT_LT(GetTickCount() - started, 10000u) << "the shell did not start";
        Sleep(1);
    }
    ASSERT_EQ(kill(static_cast<pid_t>(shell.dwProcessId), SIGSTOP), 0);
    EXPECT_EQ(ownPrograms(), std::vector<CString>{"g++"});
    kill(static_cast<pid_t>(shell.dwProcessId), SIGCONT);
    // Once the compiler runs, it counts all the same.
    const DWORD start = GetTickCount();
    bool compiling = false;
    while (!compiling && GetTickCount() - start < 30000) {
        for (DWORD child : GetChildProcessIds(shell.dwProcessId))
            compiling = compiling || startedBy(child) == CString("g++");
        Sleep(10);
    }
    ASSERT_TRUE(compiling);
    EXPECT_EQ(ownPrograms(), std::vector<CString>{"g++"});
    ASSERT_TRUE(feedFifo(source, "int held() { return 1; }\n"));
    EXPECT_EQ(WaitForSingleObject(shell.hProcess, 60000), WAIT_OBJECT_0);
    shellGuard.release();
    CloseHandle(shell.hProcess);
    EXPECT_EQ(ownPrograms(), std::vector<CString>{}) << "the build is over";
    TerminateProcess(run.hProcess, 1);
    WaitForSingleObject(run.hProcess, 10000);
    runGuard.release();
    CloseHandle(run.hProcess);
}

// Whether what the builder runs is only a link, a target's last step: a
// compiler driver links when it compiles nothing, whether the builder runs
// it or a shell of the builder's does. Each program waits on a FIFO, as a
// long compile or link does.
TEST(BuildProgramsTest, ALinkIsToldFromACompile)
{
    const fs::path root = fs::path(testRoot()) / "links";
    fs::create_directories(root / "obj");
    const std::string source = (root / "Held.cpp").string();
    const std::string object = (root / "obj" / "Held.o").string();
    ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(object.c_str(), 0600), 0);
    const struct {
        const char* road;
        const char* program;
        std::string command;
        bool shell;  // run as a shell's command, else in the place of the builder's child
        bool onlyLinks;
    } cases[] = {
        {"a link by the driver", "g++", "g++ -shared -o Held.so " + object, false, true},
        {"a link by the driver through the shell", "g++", "g++ -shared -o Held.so " + object, true, true},
        {"the linker", "ld", "ld -shared -o Held.so " + object, false, true},
        {"a compile", "g++", "g++ -c " + source + " -o " + (root / "obj" / "Other.o").string(), false, false},
        {"a compile through the shell", "g++", "g++ -c " + source + " -o " + (root / "obj" / "Other.o").string(),
         true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        // "exec" puts the program in the shell's place; a command that
        // goes on after it keeps the shell as its parent.
        const CString command = c.shell ? CString((c.command + "; exit 0").c_str()) : CString(("exec " + c.command).c_str());
        PROCESS_INFORMATION info{};
        ASSERT_TRUE(CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", command}, &info));
        CompilerGroupGuard guard(info.dwProcessId);
        const auto runs = [&] {
            std::vector<DWORD> processes = GetChildProcessIds(info.dwProcessId);
            processes.push_back(info.dwProcessId);
            return std::any_of(processes.begin(), processes.end(), [&](DWORD process) {
                const std::vector<CString> arguments = GetProcessArguments(process);
                return !arguments.empty() && arguments[0] == c.program;
            });
        };
        const DWORD start = GetTickCount();
        while (!runs() && GetTickCount() - start < 30000)
            Sleep(10);
        ASSERT_TRUE(runs());
        bool onlyLinks = !c.onlyLinks;
        const std::vector<CString> running =
            CBuildOutputWatch::runningBuildPrograms(static_cast<DWORD>(getpid()), &onlyLinks);
        EXPECT_EQ(running, std::vector<CString>{c.program});
        EXPECT_EQ(onlyLinks, c.onlyLinks);
        TerminateProcess(info.hProcess, 1);
        WaitForSingleObject(info.hProcess, 10000);
        CloseHandle(info.hProcess);
    }
}

}  // namespace
}  // namespace velkari::test

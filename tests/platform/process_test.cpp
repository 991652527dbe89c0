// Processes started with an argument vector, followed through handles, and
// the command-line text that stands for an argument vector.
#include "platform/last_error.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "wait_until.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::string> words(const std::vector<CString>& arguments)
{
    std::vector<std::string> result;
    for (const CString& a : arguments)
        result.push_back(a.str());
    return result;
}

// Runs a program to its end; its exit code, or -1 when it did not start.
long runToEnd(const std::vector<CString>& arguments)
{
    PROCESS_INFORMATION info{};
    if (!CreateProcessWithArguments(arguments[0], arguments, &info))
        return -1;
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 30000), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    CloseHandle(info.hProcess);
    return static_cast<long>(code);
}

TEST(CommandLineTest, SplitsLikeAWindowsCommandLine)
{
    const struct {
        const char* line;
        std::vector<std::string> expected;
    } cases[] = {
        {"", {}},
        {"   \t ", {}},
        {"/usr/bin/codeblocks \"/p/Echo.cbp\"", {"/usr/bin/codeblocks", "/p/Echo.cbp"}},
        {" \"C:\\P\\Echo.vcxproj\"", {"C:\\P\\Echo.vcxproj"}},
        {"a\tb  c", {"a", "b", "c"}},
        {"\"with blank\" x", {"with blank", "x"}},
        {"ab\"c d\"ef", {"abc def"}},
        {"\"\"", {""}},
        {"a\\\\b", {"a\\\\b"}},                // backslashes not before a quote stay
        {"\"a\\\"b\"", {"a\"b"}},              // \" is a literal quote
        {"\"a\\\\\" b", {"a\\", "b"}},         // \\" is a backslash and a closing quote
        {"\"a\\\\\\\"b\"", {"a\\\"b"}},        // \\\" is a backslash and a literal quote
        {"\"unclosed text", {"unclosed text"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(words(CommandLineToArguments(c.line)), c.expected) << c.line;
}

TEST(CommandLineTest, QuotedArgumentsComeBackUnchanged)
{
    const std::vector<CString> arguments = {
        "/plain/path",      "with blank",  "tab\there", "quote\"inside",  "trailing\\",
        "blank and end\\",  "\\\"mixed\\", "",          "C:\\P\\Echo.cbp", "ünïcode ✓",
    };
    CString line;
    for (const CString& a : arguments)
        line += QuoteCommandLineArgument(a) + " ";
    EXPECT_EQ(words(CommandLineToArguments(line)), words(arguments)) << line.GetString();

    EXPECT_EQ(QuoteCommandLineArgument("/usr/bin/codeblocks"), CString("/usr/bin/codeblocks"));
    EXPECT_EQ(QuoteCommandLineArgument("/p/Echo.cbp", true), CString("\"/p/Echo.cbp\""));
    EXPECT_EQ(QuoteCommandLineArgument("a\"b"), CString("\"a\\\"b\""));
}

TEST(ProcessTest, ArgumentsReachTheProgramAsTheyAreAndExitCodesComeBack)
{
    EXPECT_EQ(runToEnd({"/bin/true"}), 0);
    EXPECT_EQ(runToEnd({"/bin/false"}), 1);
    // No shell splits or expands them.
    EXPECT_EQ(runToEnd({"/usr/bin/test", "a b\"c\\ $HOME *", "=", "a b\"c\\ $HOME *"}), 0);
    EXPECT_EQ(runToEnd({"/usr/bin/test", "a b", "=", "a"}), 1);
}

TEST(ProcessTest, TheProgramInheritsNoDescriptor)
{
    const int fd = open("/dev/null", O_RDONLY);  // without close-on-exec
    ASSERT_GE(fd, 3);
    const CString path = CString("/proc/self/fd/") + std::to_string(fd).c_str();
    EXPECT_EQ(runToEnd({"/usr/bin/test", "-e", path}), 1);
    EXPECT_EQ(runToEnd({"/usr/bin/test", "-e", "/proc/self/fd/2"}), 0) << "the standard streams are open";
    close(fd);
}

TEST(ProcessTest, AMissingProgramIsAFailureWithItsReason)
{
    PROCESS_INFORMATION info{};
    EXPECT_FALSE(CreateProcessWithArguments("/no/such/folder/codeblocks", {"/no/such/folder/codeblocks"}, &info));
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_FALSE(CreateProcessWithArguments("", {}, &info));
}

// What a program started with its output on a pipe wrote there (standard
// output and errors) until it ended; its process group in group.
std::string outputOf(const CString& program, bool searchPath, const std::vector<CString>& arguments,
                     const CString& folder, pid_t& group)
{
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return "no pipe";
    const auto pid = static_cast<pid_t>(StartProcessWithOutput(program, searchPath, arguments, folder, ends[1]));
    close(ends[1]);
    std::string output;
    group = pid ? getpgid(pid) : 0;
    char buffer[256];
    for (ssize_t n; pid && (n = read(ends[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<size_t>(n));
    close(ends[0]);
    int status = 0;
    if (pid)
        waitpid(pid, &status, 0);
    return pid ? output : "not started";
}

TEST(ProcessTest, AProgramStartedWithItsOutputWritesItToTheDescriptorFromItsFolder)
{
    pid_t group = 0;
    // The arguments as they are, the program found in PATH.
    EXPECT_EQ(outputOf("printf", true, {"printf", "%s|%s|%s\\n", "a b\"c\\ $HOME *", "`id`; x & y", "\xff"}, "",
                       group),
              "a b\"c\\ $HOME *|`id`; x & y|\xff\n");
    EXPECT_NE(group, getpgrp()) << "a process group of its own";
    // In the folder given; errors come on the same descriptor.
    EXPECT_EQ(outputOf("/bin/pwd", false, {"pwd"}, "/usr/lib", group), "/usr/lib\n");
    EXPECT_NE(outputOf("/bin/ls", false, {"ls", "no such file"}, "/", group).find("no such file"), std::string::npos);
    EXPECT_EQ(outputOf("printf", false, {"printf", "x"}, "", group), "not started") << "not looked up in PATH";
    EXPECT_EQ(GetLastError(), ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(outputOf("/bin/true", false, {}, "", group), "not started") << "no arguments";
}

TEST(ProcessTest, HandlesFollowARunningProcessUntilItIsTerminated)
{
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &info));
    EXPECT_GT(info.dwProcessId, 0u);
    EXPECT_EQ(info.hThread, nullptr);
    EXPECT_EQ(info.dwThreadId, info.dwProcessId);
    EXPECT_EQ(GetProcessId(info.hProcess), info.dwProcessId);

    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, STILL_ACTIVE);
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_TIMEOUT);

    // A second handle by id sees the same process and learns its end.
    HANDLE byId = OpenProcess(SYNCHRONIZE, FALSE, info.dwProcessId);
    ASSERT_NE(byId, nullptr);
    ASSERT_TRUE(TerminateProcess(info.hProcess, 7));
    EXPECT_EQ(WaitForSingleObject(byId, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(GetExitCodeProcess(byId, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_TRUE(GetExitCodeProcess(info.hProcess, &code));
    EXPECT_EQ(code, 7u);
    EXPECT_FALSE(TerminateProcess(info.hProcess, 1)) << "it has ended";
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, info.dwProcessId), nullptr) << "no such process any more";
    CloseHandle(byId);
    CloseHandle(info.hProcess);

    // A process of another parent is followed all the same.
    HANDLE parent = OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(getppid()));
    ASSERT_NE(parent, nullptr);
    EXPECT_EQ(WaitForSingleObject(parent, 0), WAIT_TIMEOUT);
    CloseHandle(parent);
    EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, 0xFFFFFFFFu), nullptr);
}

// The children of a process are the processes it started that still run:
// the shell's two sleeps are its own, the shell is the test's, and once the
// sleeps have ended they are no one's.
TEST(ProcessTest, TheChildrenOfAProcessAreTheProcessesItStartedThatRun)
{
    EXPECT_TRUE(GetChildProcessIds(0).empty());
    EXPECT_TRUE(GetChildProcessIds(0xFFFFFFFFu).empty());
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(
        CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", "/bin/sleep 60 & /bin/sleep 61 & wait"}, &info));
    const std::vector<DWORD> own = GetChildProcessIds(static_cast<DWORD>(getpid()));
    EXPECT_NE(std::find(own.begin(), own.end(), info.dwProcessId), own.end()) << "the shell is the test's child";

    std::vector<DWORD> sleeps;
    for (int i = 0; i < 400 && sleeps.size() < 2; ++i) {
        sleeps = GetChildProcessIds(info.dwProcessId);
        if (sleeps.size() < 2)
            Sleep(25);
    }
    ASSERT_EQ(sleeps.size(), 2u) << "both sleeps run under the shell";
    EXPECT_LT(sleeps[0], sleeps[1]) << "in ascending order";
    for (DWORD pid : sleeps) {
        HANDLE sleep = OpenProcess(SYNCHRONIZE, FALSE, pid);
        ASSERT_NE(sleep, nullptr);
        EXPECT_TRUE(TerminateProcess(sleep, 1));
        EXPECT_EQ(WaitForSingleObject(sleep, 10000), WAIT_OBJECT_0);
        CloseHandle(sleep);
    }
    // The shell waits for them and ends; an ended process has no children.
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    EXPECT_TRUE(GetChildProcessIds(info.dwProcessId).empty());
    CloseHandle(info.hProcess);
}

// A process that sleeps waits for no processor; one that computes, and this
// one while it asks, runs or waits for one; nothing runs that does not exist.
TEST(ProcessTest, ARunningOrWaitingProcessIsToldFromASleepingOne)
{
    EXPECT_TRUE(IsProcessRunnable(static_cast<DWORD>(getpid()))) << "the asking thread runs";
    EXPECT_FALSE(IsProcessRunnable(0));
    EXPECT_FALSE(IsProcessRunnable(0xFFFFFFFFu));
    PROCESS_INFORMATION sleeping{}, computing{};
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sleep", {"/bin/sleep", "60"}, &sleeping));
    ASSERT_TRUE(CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", "while :; do :; done"}, &computing));
    // Each is seen in the state it lasts in, once it is there: the sleep
    // after its start, the loop once the shell computes (before that it may
    // still wait for its program's pages on a loaded machine).
    EXPECT_TRUE(velkari::test::waitUntil([&] { return !IsProcessRunnable(sleeping.dwProcessId); }, 10000))
        << "the sleep was never seen sleeping";
    EXPECT_TRUE(velkari::test::waitUntil(
        [&] {
            unsigned long long ms = 0;
            return GetProcessCpuTimeMs(computing.dwProcessId, ms) && ms >= 20 &&
                   IsProcessRunnable(computing.dwProcessId);
        },
        10000))
        << "the computing shell was never seen running or waiting for a processor";
    for (const PROCESS_INFORMATION* info : {&sleeping, &computing}) {
        TerminateProcess(info->hProcess, 1);
        WaitForSingleObject(info->hProcess, 10000);
        CloseHandle(info->hProcess);
    }
    EXPECT_FALSE(IsProcessRunnable(sleeping.dwProcessId)) << "an ended process runs no more";
}

// A program may name itself anything, line feeds included: its stat file
// is read whole and its name ends at the file's last ")". Each child here
// names itself so that the first line alone would read as fields of its
// own: a state it is not in, and a parent that is not the test.
TEST(ProcessTest, AProgramNameThatHoldsALineFeedHidesNoField)
{
    enum class Life { sleeps, computes, ended };
    struct Case {
        const char* what;
        const char* name;  // at most 15 bytes
        Life life;
    };
    const Case cases[] = {
        {"a sleeping child", "v) R 1 1\nw", Life::sleeps},
        {"a computing child", "v) S 1 1\nw", Life::computes},
        {"an ended child no one waited for", "v) S 1 1\nw", Life::ended},
    };
    for (const Case& c : cases) {
        // The child says through the pipe that it has taken its name.
        int named[2];
        ASSERT_EQ(pipe(named), 0) << c.what;
        const pid_t pid = fork();
        ASSERT_GE(pid, 0) << c.what;
        if (pid == 0) {
            prctl(PR_SET_NAME, c.name);
            if (c.life == Life::ended)
                _exit(0);
            const char told = 'n';
            if (write(named[1], &told, 1) != 1)
                _exit(1);
            volatile unsigned long spins = 0;
            for (;;) {
                if (c.life == Life::sleeps)
                    pause();
                else
                    spins = spins + 1;
            }
        }
        close(named[1]);
        const DWORD id = static_cast<DWORD>(pid);
        if (c.life == Life::ended) {
            // Ended, not reaped: a zombie, which has ended all the same.
            siginfo_t info{};
            ASSERT_EQ(waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT), 0) << c.what;
            EXPECT_EQ(OpenProcess(SYNCHRONIZE, FALSE, id), nullptr) << c.what;
            const std::vector<DWORD> children = GetChildProcessIds(static_cast<DWORD>(getpid()));
            EXPECT_EQ(std::find(children.begin(), children.end(), id), children.end()) << c.what;
        } else {
            char told = 0;
            EXPECT_EQ(read(named[0], &told, 1), 1) << c.what;
            const std::vector<DWORD> children = GetChildProcessIds(static_cast<DWORD>(getpid()));
            EXPECT_NE(std::find(children.begin(), children.end(), id), children.end()) << c.what;
            unsigned long long ms = 0;
            EXPECT_TRUE(GetProcessCpuTimeMs(id, ms)) << c.what;
            // Seen as it lasts: the sleep once it sleeps, the loop always.
            const bool bRunnable = c.life == Life::computes;
            bool bSeen = false;
            for (int i = 0; i < 400 && !bSeen; ++i) {
                bSeen = IsProcessRunnable(id) == bRunnable;
                if (!bSeen)
                    Sleep(25);
            }
            EXPECT_TRUE(bSeen) << c.what;
            HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, id);
            EXPECT_NE(process, nullptr) << c.what;
            if (process) {
                EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_TIMEOUT) << c.what;
                CloseHandle(process);
            }
            kill(pid, SIGKILL);
        }
        close(named[0]);
        int status = 0;
        EXPECT_EQ(waitpid(pid, &status, 0), pid) << c.what;
    }
}

// What a running process was started with, read as another program reads
// it: its arguments, a variable of its own environment (not the caller's),
// its current folder and the program file it runs; nothing for a process
// that does not run.
TEST(ProcessTest, TheStartOfARunningProcessIsReadBack)
{
    PROCESS_INFORMATION info{};
    ASSERT_TRUE(CreateProcessWithArguments(
        "/usr/bin/env", {"/usr/bin/env", "VELKARI_PROCESS_TEST=in its own", "EMPTY_ONE=", "/bin/sleep", "60"}, &info));
    // env has started sleep in its place once the arguments are sleep's.
    std::vector<CString> arguments;
    for (int i = 0; i < 400; ++i) {
        arguments = GetProcessArguments(info.dwProcessId);
        if (!arguments.empty() && arguments[0] == "/bin/sleep")
            break;
        Sleep(25);
    }
    EXPECT_EQ(words(arguments), (std::vector<std::string>{"/bin/sleep", "60"}));
    CString value;
    EXPECT_TRUE(GetProcessEnvironmentValue(info.dwProcessId, "VELKARI_PROCESS_TEST", value));
    EXPECT_EQ(value, CString("in its own"));
    EXPECT_TRUE(GetProcessEnvironmentValue(info.dwProcessId, "EMPTY_ONE", value));
    EXPECT_TRUE(value.IsEmpty());
    EXPECT_FALSE(GetProcessEnvironmentValue(info.dwProcessId, "VELKARI_PROCESS", value)) << "a whole name only";
    EXPECT_FALSE(GetProcessEnvironmentValue(info.dwProcessId, "VELKARI_NOT_SET", value));
    EXPECT_EQ(pathFileName(GetProcessExecutablePath(info.dwProcessId)), CString("sleep"));
    EXPECT_FALSE(GetProcessCurrentFolder(info.dwProcessId).IsEmpty());

    EXPECT_TRUE(TerminateProcess(info.hProcess, 1));
    EXPECT_EQ(WaitForSingleObject(info.hProcess, 10000), WAIT_OBJECT_0);
    const DWORD ended = info.dwProcessId;
    CloseHandle(info.hProcess);
    EXPECT_FALSE(GetProcessEnvironmentValue(ended, "VELKARI_PROCESS_TEST", value));
    EXPECT_TRUE(GetProcessExecutablePath(ended).IsEmpty());
    EXPECT_TRUE(GetProcessExecutablePath(0).IsEmpty());
}

}  // namespace

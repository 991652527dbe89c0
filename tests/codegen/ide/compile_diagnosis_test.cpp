// The failed build's first error: the compiler the builder ran is read from
// its process and run again with its own argument vector, never through a
// shell, so a project folder's name is only a name; and the check is
// bounded: a compiler that hangs is ended with all it started.
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/compile_diagnosis.h"
#include "compile_test_support.h"
#include "finishes_within.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

const char* const kBrokenSource = "int fine() { return 1; }\nint broken( = ;\n";

// The names of the running processes whose current folder is the folder.
std::vector<std::string> processesWorkingIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        std::error_code linkError;
        if (fs::read_symlink(it->path() / "cwd", linkError) != folder || linkError)
            continue;
        std::string name;
        std::getline(std::ifstream(it->path() / "comm"), name);
        names.push_back(name);
    }
    return names;
}

bool awaitProcessIn(const fs::path& folder, const std::string& name, DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const std::vector<std::string> names = processesWorkingIn(folder);
        if (std::find(names.begin(), names.end(), name) != names.end())
            return true;
        if (GetTickCount() - start >= ms)
            return false;
        Sleep(10);
    }
}

bool awaitNoProcessIn(const fs::path& folder, DWORD ms)
{
    const DWORD start = GetTickCount();
    while (!processesWorkingIn(folder).empty() && GetTickCount() - start < ms)
        Sleep(10);
    return processesWorkingIn(folder).empty();
}

// The files named PWNED under the folder.
std::vector<fs::path> filesNamedPwned(const fs::path& folder)
{
    std::vector<fs::path> found;
    std::error_code error;
    for (fs::recursive_directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
        if (it->path().filename() == "PWNED")
            found.push_back(it->path());
    return found;
}

// A name quoted for the shell: in single quotes, each of its own closed,
// escaped and reopened.
std::string shellQuoted(const std::string& text)
{
    std::string quoted = "'";
    for (char ch : text)
        quoted += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
    return quoted + "'";
}

// A real g++ compile of a broken source fails in a project folder whose
// name a shell would read as commands, quotes or escapes. The builder (this
// test) starts the compiler directly with its arguments, or through the
// shell as Code::Blocks does ("sh -c" in the project folder). The watch
// reads the compiler's command from its process while it runs (its source
// is a FIFO that keeps it waiting until then); the diagnosis runs it again.
// No command hidden in the name runs, the compiler gets the same
// arguments, and the error line names the source by its full path and the
// broken line.
TEST(CompileDiagnosisTest, AProjectFolderNameIsOnlyANameWhenTheFailedCompileRunsAgain)
{
    const std::string names[] = {
        "My x$(touch PWNED) plugins",
        "R&D",
        "Tom's",
        "Plug$ins",
        "Say \"hi\" $HOME",
        "back\\slash",
        "new\nline",
        "semi; touch PWNED #",
        "tick `touch PWNED`",
        "Caf\xe9 (Latin-1)",
    };
    int n = 0;
    for (const std::string& name : names) {
        for (const bool throughShell : {false, true}) {
            SCOPED_TRACE(name + (throughShell ? " (through the shell)" : " (started directly)"));
            const fs::path root = fs::path(testRoot()) / ("hostile" + std::to_string(n++));
            const fs::path folder = root / name;
            std::error_code made;
            fs::create_directories(folder / "obj" / "Debug", made);
            if (made) {
                std::cout << "skipped: the file system takes no folder named " << name << "\n";
                continue;
            }
            const fs::path source = folder / "Broken.cpp";
            const fs::path object = folder / "obj" / "Debug" / "Broken.o";
            ASSERT_EQ(mkfifo(source.c_str(), 0600), 0);
            const std::vector<CString> arguments = {"g++", "-fPIC", CString("-I" + folder.string()), "-c",
                                                    CString(source.string()), "-o", CString(object.string())};

            CBuildOutputWatch watch;
            const DWORD self = static_cast<DWORD>(getpid());
            watch.start((folder / "Broken.so").c_str(), (folder / "obj").c_str(), GetTickCount(), self);
            PROCESS_INFORMATION compiler{};
            if (throughShell) {
                std::string text = "cd " + shellQuoted(folder.string()) + " && g++";
                for (size_t i = 1; i < arguments.size(); ++i)
                    text += " " + shellQuoted(arguments[i].str());
                ASSERT_TRUE(CreateProcessWithArguments("/bin/sh", {"/bin/sh", "-c", CString(text)}, &compiler));
            } else {
                ASSERT_TRUE(CreateProcessWithArguments("/usr/bin/g++", arguments, &compiler));
            }
            CompilerGroupGuard guard(compiler.dwProcessId);
            // The compiler waits for its source: the watch sees it run.
            CBuildOutputWatch::CompileCommand seen;
            const DWORD waitFrom = GetTickCount();
            bool read = false;
            while (!read && GetTickCount() - waitFrom < 60000) {
                watch.poll(GetTickCount());
                read = watch.failedCompileCommand(seen);
                if (!read)
                    Sleep(10);
            }
            ASSERT_TRUE(read) << "the compiler was seen while it ran";
            ASSERT_TRUE(feedFifo(source, kBrokenSource));
            ASSERT_TRUE(awaitCompilerPolling(compiler, watch)) << "the compiler ran as the watch followed it";
            guard.release();
            CloseHandle(compiler.hProcess);
            const DWORD ended = GetTickCount();
            EXPECT_EQ(watch.poll(ended), CBuildOutputWatch::Result::Waiting);
            EXPECT_EQ(watch.poll(ended + watch.m_dwBuildEndMs + 100), CBuildOutputWatch::Result::Failed);

            CBuildOutputWatch::CompileCommand failed;
            ASSERT_TRUE(watch.failedCompileCommand(failed));
            EXPECT_EQ(failed.arguments, arguments);
            EXPECT_EQ(failed.folder.str(), throughShell ? folder.string() : fs::current_path().string());
            EXPECT_EQ(failed.object.str(), object.string());

            CCompileDiagnosis diagnosis;
            diagnosis.start(failed);
            CString line;
            ASSERT_TRUE(awaitDiagnosis(diagnosis, line));
            EXPECT_FALSE(diagnosis.isPending());
            EXPECT_EQ(line.str().rfind(source.string() + ":2:", 0), 0u) << line.str();
            EXPECT_NE(line.str().find(": error:"), std::string::npos) << line.str();
            EXPECT_FALSE(fs::exists(object)) << "the check writes no object";
            EXPECT_TRUE(filesNamedPwned(testRoot()).empty()) << filesNamedPwned(testRoot()).front();
        }
    }
}

// A compile that hangs: its source is a FIFO in the folder that nobody
// writes.
CBuildOutputWatch::CompileCommand hangingCompile(const fs::path& folder)
{
    fs::create_directories(folder);
    EXPECT_EQ(mkfifo((folder / "Waits.cpp").c_str(), 0600), 0);
    CBuildOutputWatch::CompileCommand command;
    command.arguments = {"g++", "-c", "Waits.cpp", "-o", "Waits.o"};
    command.folder = folder.string();
    return command;
}

// A compiler that hangs: the check ends when its time is up, showing no
// line, and the compiler and what it started are gone; a diagnosis that
// starts another check, or that goes away while its check runs, ends it at
// once, without waiting for it.
TEST(CompileDiagnosisTest, ACompilerThatHangsIsEndedWithAllItStarted)
{
    const fs::path folder = fs::path(testRoot()) / "hangs";
    const CBuildOutputWatch::CompileCommand command = hangingCompile(folder);
    {
        CCompileDiagnosis diagnosis;
        diagnosis.m_dwTimeLimitMs = 300;
        diagnosis.start(command);
        CString line = "unchanged";
        EXPECT_TRUE(awaitDiagnosis(diagnosis, line, 30000)) << "the time limit ended the check";
        EXPECT_FALSE(diagnosis.isPending());
        EXPECT_TRUE(line.IsEmpty()) << line.str();
        EXPECT_TRUE(awaitNoProcessIn(folder, 10000)) << "the compiler or its own compiler still runs";
    }

    const fs::path other = fs::path(testRoot()) / "hangs too";
    const CBuildOutputWatch::CompileCommand another = hangingCompile(other);
    EXPECT_TRUE(finishesWithin(std::chrono::seconds(20), [&] {
        {
            CCompileDiagnosis diagnosis;
            diagnosis.start(command);
            if (!awaitProcessIn(folder, "cc1plus", 10000))
                return false;
            diagnosis.start(another);
            if (!diagnosis.isPending() || !awaitNoProcessIn(folder, 10000) || !awaitProcessIn(other, "cc1plus", 10000))
                return false;
        }
        return awaitNoProcessIn(other, 10000);
    })) << "a check started anew or gone away waited for its compiler, or left it running";
    {
        CCompileDiagnosis diagnosis;
        diagnosis.start(command);
        ASSERT_TRUE(awaitProcessIn(folder, "cc1plus", 30000)) << "the compiler runs and waits";
    }
    EXPECT_TRUE(awaitNoProcessIn(folder, 10000)) << "the compiler was ended when its diagnosis went away";
}

// The first error line of any output: a file name that holds a line break
// is given whole, the file found from the folder.
TEST(CompileDiagnosisTest, TheErrorLineOfAFileWhoseNameHoldsALineBreakBeginsWithTheName)
{
    const fs::path folder = fs::path(testRoot()) / "lines";
    fs::create_directories(folder / "new\nline");
    std::ofstream(folder / "new\nline" / "B.cpp") << kBrokenSource;
    std::ofstream(folder / "Plain.cpp") << kBrokenSource;
    struct Case {
        const char* what;
        std::string output;
        std::string line;
    };
    const std::string broken = (folder / "new").string();
    const Case cases[] = {
        {"a full path with a line break", broken + "\nline/B.cpp:2:13: error: expected\n    2 | x\n",
         broken + "\nline/B.cpp:2:13: error: expected"},
        {"a relative one, after other lines", "In file included:\nnew\nline/B.cpp:2:13: fatal error: x\n",
         "new\nline/B.cpp:2:13: fatal error: x"},
        {"a name that is whole on its line", "note\nPlain.cpp:2:1: error: x\r\n", "Plain.cpp:2:1: error: x"},
        {"a file that is nowhere", "a\nb/none.cpp:1:1: error: x\n", "b/none.cpp:1:1: error: x"},
        {"the driver's own error", "g++: error: x.cpp: No such file\n", "g++: error: x.cpp: No such file"},
        {"no error", "Plain.cpp:2:1: warning: x\n", ""},
        {"an error line without its line break", "Plain.cpp:2:1: error: x", "Plain.cpp:2:1: error: x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CCompileDiagnosis::firstErrorLine(CString(c.output), CString(folder.string())).str(), c.line)
            << c.what;
}

}  // namespace
}  // namespace velkari::test

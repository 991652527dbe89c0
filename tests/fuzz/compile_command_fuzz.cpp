// The compile command of a failed build. An argument vector of any bytes
// (quotes, "$", backticks, ";", "&", line breaks, blanks, bytes that are no
// UTF-8) is held by a running process in a folder of any name, read from
// that process as the build output watch reads a compiler, and run again by
// the diagnosis; in the compiler's place runs a harmless stand-in that
// records what it got and writes any text as the compiler's messages.
// Invariants: the vector read is the one the process was started with, and
// it is a compile command exactly when it holds "-c" and "-o" with an
// object; the stand-in gets the vector read byte for byte plus
// "-fsyntax-only", in the folder, started by this process itself (no shell
// between); the error line found is the first the output gives; and nothing
// crashes or hangs.
//
// Input: the first byte gives the number of arguments (its low four bits,
// plus one) and whether "-c Fuzz.cpp -o obj/Fuzz.o" follows them (its high
// bit); then come the folder's name and the arguments, each ended by a NUL
// byte; the rest is the compiler's output.
#include "fuzz_support.h"

#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/compile_diagnosis.h"
#include "platform/process.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <string_view>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr size_t kMaxFolderName = 200;

std::string recordFile() { return velkari::fuzz::scratchFolder() + "/record"; }
std::string outputFile() { return velkari::fuzz::scratchFolder() + "/output"; }
fs::path workFolder() { return fs::path(velkari::fuzz::scratchFolder()) / "work"; }

// Ends the run on a broken invariant, naming its line.
#define require(condition) requireAt((condition), #condition, __LINE__)
void requireAt(bool condition, const char* text, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "compile_command_fuzz.cpp:%d: %s does not hold\n", line, text);
    std::abort();
}

// A folder name made of the bytes: no "/", never empty, "." or "..".
std::string folderName(std::string name)
{
    std::replace(name.begin(), name.end(), '/', '_');
    if (name.size() > kMaxFolderName)
        name.resize(kMaxFolderName);
    if (name.empty() || name == "." || name == "..")
        name.insert(0, "_");
    return name;
}

bool holdsMark(std::string_view text)
{
    return text.find(": error:") != std::string_view::npos || text.find(": fatal error:") != std::string_view::npos;
}

// Starts the stand-in with the arguments in the folder; it stays running
// until holdEnd (its standard input's other end) is closed.
pid_t startHolder(const std::vector<std::string>& arguments, const fs::path& folder, int& holdEnd)
{
    int pipeEnds[2];
    require(pipe2(pipeEnds, O_CLOEXEC) == 0);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (std::string& copy : copies)
        argv.push_back(copy.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t pid = 0;
    const int error = posix_spawn(&pid, VELKARI_FUZZ_STAND_IN, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    require(error == 0);
    holdEnd = pipeEnds[1];
    // The spawn returns while the new program may still be loading (its
    // arguments not yet in place): its record says it runs.
    std::error_code missing;
    for (int waited = 0; !fs::exists(recordFile(), missing); ++waited) {
        require(waited < 10000);
        usleep(1000);
    }
    return pid;
}

void endHolder(pid_t pid, int holdEnd)
{
    close(holdEnd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        continue;
    }
}

std::vector<std::string> readRecord()
{
    std::ifstream file(recordFile(), std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    std::vector<std::string> fields;
    size_t begin = 0;
    for (size_t end; (end = text.find('\0', begin)) != std::string::npos; begin = end + 1)
        fields.push_back(text.substr(begin, end - begin));
    require(begin == text.size());
    return fields;
}

void checkErrorLine(const std::string& output, const std::string& line)
{
    if (line.empty()) {
        require(!holdsMark(output));
        return;
    }
    require(holdsMark(line));
    // The line is the output's first with a mark, and whole.
    const size_t at = output.find(line);
    require(at != std::string::npos);
    require(at == 0 || output[at - 1] == '\n');
    require(!holdsMark(std::string_view(output).substr(0, at)));
    const size_t after = at + line.size();
    require(after == output.size() || output[after] == '\n' ||
            (output[after] == '\r' && (after + 1 == output.size() || output[after + 1] == '\n')));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set once, before any thread: every stand-in finds its files here.
    setenv("VELKARI_STAND_IN_RECORD", recordFile().c_str(), 1);
    setenv("VELKARI_STAND_IN_OUTPUT", outputFile().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const size_t count = (data[0] & 0x0f) + 1u;
    const bool compileWords = (data[0] & 0x80) != 0;
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    std::vector<std::string> fields;
    size_t at = 0;
    while (fields.size() < count + 1 && at < text.size()) {
        size_t end = text.find('\0', at);
        if (end == std::string::npos)
            end = text.size();
        fields.push_back(text.substr(at, end - at));
        at = std::min(end + 1, text.size());
    }
    const std::string output = text.substr(at);
    const std::string name = folderName(fields.empty() ? std::string() : fields.front());
    std::vector<std::string> arguments(fields.size() > 1 ? fields.begin() + 1 : fields.end(), fields.end());
    if (arguments.empty())
        arguments.emplace_back();
    if (compileWords)
        arguments.insert(arguments.end(), {"-c", "Fuzz.cpp", "-o", "obj/Fuzz.o"});

    std::error_code error;
    fs::remove_all(workFolder(), error);
    const fs::path folder = workFolder() / name;
    require(fs::create_directories(folder, error) && !error);
    const fs::path realFolder = fs::canonical(folder);

    // The command, read from the running process.
    fs::remove(recordFile(), error);
    int holdEnd = -1;
    const pid_t holder = startHolder(arguments, folder, holdEnd);
    const std::vector<CString> read = GetProcessArguments(static_cast<DWORD>(holder));
    CBuildOutputWatch::CompileCommand command;
    const bool compiles = CBuildOutputWatch::readCompileCommand(static_cast<DWORD>(holder), command);
    endHolder(holder, holdEnd);
    require(read.size() == arguments.size());
    for (size_t i = 0; i < read.size(); ++i)
        require(read[i].str() == arguments[i]);
    const auto word = [&](const char* w) { return std::find(arguments.begin() + 1, arguments.end(), w); };
    require(compiles == (word("-c") != arguments.end() && word("-o") != arguments.end() && word("-o") + 1 != arguments.end()));
    if (!compiles)
        return 0;
    require(command.arguments == read);
    require(command.folder.str() == realFolder.string());

    // Run again, in the compiler's place the stand-in.
    fs::remove(recordFile(), error);
    velkari::fuzz::writeScratchFile("output", reinterpret_cast<const std::uint8_t*>(output.data()), output.size());
    CString line;
    {
        CCompileDiagnosis diagnosis;
        diagnosis.m_sProgram = VELKARI_FUZZ_STAND_IN;
        diagnosis.m_dwTimeLimitMs = 20000;
        diagnosis.start(command);
        require(diagnosis.isPending());
        // The check ends within its time limit (it ends its program then).
        for (int waited = 0; !diagnosis.takeResult(line); ++waited) {
            require(waited < 30000);
            usleep(1000);
        }
    }
    const std::vector<std::string> record = readRecord();
    require(record.size() == 2 + arguments.size() + 1);
    require(record[0] == std::to_string(getpid()));  // no shell between
    require(record[1] == realFolder.string());
    require(std::equal(arguments.begin(), arguments.end(), record.begin() + 2));
    require(record.back() == CCompileDiagnosis::kSyntaxOnlyArgument);

    checkErrorLine(output, line.str());
    require(line == CCompileDiagnosis::firstErrorLine(CString(output), CString(realFolder.string())));
    return 0;
}

#include "codegen/ide/compile_diagnosis.h"

#include "platform/process.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/eventfd.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>
#include <utility>
#include <vector>

struct CCompileDiagnosis::Check {
    Check() = default;
    Check(const Check&) = delete;
    Check& operator=(const Check&) = delete;
    ~Check()
    {
        if (stopEvent >= 0)
            close(stopEvent);
    }

    // Written to end the check before its time.
    int stopEvent = -1;
    // The result, written by the check's thread before it sets done.
    CString line;
    std::atomic<bool> done{false};
};

namespace {

using Clock = std::chrono::steady_clock;

// The compiler writes its first error early; what comes after it is not
// needed, and a compiler that writes without end is not read without end.
constexpr size_t kOutputLimit = 1 << 20;
// How long a compiler that was ended may take to go (with what it started).
constexpr auto kEndTime = std::chrono::seconds(5);
// The pause between two looks at a compiler that closed its output but has
// not ended yet.
constexpr int kReapPauseMs = 10;
// How many lines before an error line a file name that holds line breaks
// may begin.
constexpr int kMaxNameLines = 8;

const std::string_view kErrorMarks[] = {": error:", ": fatal error:"};

// Where the first error mark in the text begins; npos when it has none.
size_t findErrorMark(std::string_view text)
{
    size_t first = std::string_view::npos;
    for (std::string_view mark : kErrorMarks)
        first = std::min(first, text.find(mark));
    return first;
}

int millisecondsUntil(Clock::time_point end)
{
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60000));
}

// Runs the compiler and returns what it wrote (standard output and errors)
// until it ended, or until a whole error line, kOutputLimit bytes, the stop
// event or the time limit came: then the compiler's process group is ended
// and awaited for kEndTime at most. The compiler is reaped here (the id of
// its unreaped process still names its group when it is ended).
std::string runCompiler(const CString& program, bool searchPath, const std::vector<CString>& arguments,
                        const CString& folder, int stopEvent, Clock::duration limit)
{
    // A check ended before it began starts nothing.
    pollfd stop = {stopEvent, POLLIN, 0};
    int pipeEnds[2];
    if (poll(&stop, 1, 0) != 0 || pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::string();
    const auto pid = static_cast<pid_t>(StartProcessWithOutput(program, searchPath, arguments, folder, pipeEnds[1]));
    close(pipeEnds[1]);
    std::string output;
    if (pid == 0) {
        close(pipeEnds[0]);
        return output;
    }
    Clock::time_point end = Clock::now() + limit;
    bool reading = true, ended = false, enough = false, stopped = false;
    size_t scanned = 0;  // the start of the first line not yet looked at
    for (;;) {
        if (!reading) {
            int status = 0;
            const pid_t reaped = waitpid(pid, &status, WNOHANG);
            if (reaped == pid || (reaped < 0 && errno != EINTR))
                break;
        }
        if (!ended && (enough || stopped || Clock::now() >= end)) {
            kill(-pid, SIGKILL);
            ended = true;
            end = Clock::now() + kEndTime;
        } else if (ended && Clock::now() >= end) {
            // A process that does not go even so is left to the system:
            // nothing waits on it any more.
            break;
        }
        pollfd watched[2] = {{reading ? pipeEnds[0] : -1, POLLIN, 0}, {ended ? -1 : stopEvent, POLLIN, 0}};
        const int timeout = reading ? millisecondsUntil(end) : std::min(kReapPauseMs, millisecondsUntil(end));
        if (poll(watched, 2, timeout) < 0 && errno != EINTR)
            break;
        if (watched[1].revents != 0)
            stopped = true;
        if (watched[0].revents == 0)
            continue;
        char buffer[4096];
        const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
        if (n < 0) {
            if (errno != EINTR && errno != EAGAIN)
                reading = false;
            continue;
        }
        if (n == 0) {
            reading = false;
            continue;
        }
        if (ended)
            continue;  // what an ended compiler still had in the pipe
        output.append(buffer, std::min(static_cast<size_t>(n), kOutputLimit - output.size()));
        enough = output.size() >= kOutputLimit;
        // Once a whole error line is there, the rest is not needed.
        while (!enough) {
            const size_t lineEnd = output.find('\n', scanned);
            if (lineEnd == std::string::npos)
                break;
            enough = findErrorMark(std::string_view(output).substr(scanned, lineEnd - scanned)) != std::string_view::npos;
            scanned = lineEnd + 1;
        }
    }
    close(pipeEnds[0]);
    return output;
}

// The file an error line names: the text before its mark, without the line
// and column numbers.
std::string_view fileOfErrorLine(std::string_view line)
{
    std::string_view file = line.substr(0, findErrorMark(line));
    for (int number = 0; number < 2; ++number) {
        const size_t colon = file.rfind(':');
        if (colon == std::string_view::npos || colon + 1 == file.size() ||
            file.find_first_not_of("0123456789", colon + 1) != std::string_view::npos)
            break;
        file = file.substr(0, colon);
    }
    return file;
}

bool fileExists(std::string_view name, const std::string& folder)
{
    if (name.empty())
        return false;
    std::filesystem::path path{std::string(name)};
    if (path.is_relative() && !folder.empty())
        path = std::filesystem::path(folder) / path;
    std::error_code error;
    return std::filesystem::exists(path, error);
}

}  // namespace

CCompileDiagnosis::~CCompileDiagnosis() { stop(); }

void CCompileDiagnosis::stop()
{
    if (m_pCheck && m_pCheck->stopEvent >= 0) {
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = write(m_pCheck->stopEvent, &one, sizeof one);
    }
    // The thread ends its compiler and itself; nothing here waits for it.
    if (m_thread.joinable())
        m_thread.detach();
    m_pCheck.reset();
}

void CCompileDiagnosis::start(const CBuildOutputWatch::CompileCommand& command)
{
    stop();
    auto check = std::make_shared<Check>();
    m_pCheck = check;
    check->stopEvent = eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (check->stopEvent < 0 || command.arguments.empty()) {
        check->done = true;
        return;
    }
    // The compiler's own arguments, then only a syntax check: the object
    // the IDE writes stays its own.
    std::vector<CString> arguments = command.arguments;
    arguments.emplace_back(kSyntaxOnlyArgument);
    const bool searchPath = m_sProgram.IsEmpty();
    CString program = searchPath ? arguments.front() : m_sProgram;
    const Clock::duration limit = std::chrono::milliseconds(m_dwTimeLimitMs);
    try {
        m_thread = std::thread([check, program = std::move(program), searchPath, arguments = std::move(arguments),
                                folder = command.folder, limit] {
            const std::string output = runCompiler(program, searchPath, arguments, folder, check->stopEvent, limit);
            check->line = firstErrorLine(CString(output), folder);
            check->done.store(true, std::memory_order_release);
        });
    } catch (const std::system_error&) {
        check->done = true;  // no thread for it: the check shows no line
    }
}

bool CCompileDiagnosis::takeResult(CString& line)
{
    if (!m_pCheck || !m_pCheck->done.load(std::memory_order_acquire))
        return false;
    // The thread has set its result and returns.
    if (m_thread.joinable())
        m_thread.join();
    line = m_pCheck->line;
    m_pCheck.reset();
    return true;
}

CString CCompileDiagnosis::firstErrorLine(const CString& output, const CString& folder)
{
    const std::string& text = output.str();
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        size_t lineEnd = end;
        if (lineEnd > begin && text[lineEnd - 1] == '\r')
            --lineEnd;
        const std::string_view line(text.data() + begin, lineEnd - begin);
        if (findErrorMark(line) == std::string_view::npos) {
            begin = end + 1;
            continue;
        }
        // A file name with line breaks: the line alone names no file, the
        // lines before it and its start do.
        size_t start = begin;
        const std::string_view file = fileOfErrorLine(line);
        if (!file.empty() && !fileExists(file, folder.str())) {
            size_t earlier = begin;
            for (int lines = 0; lines < kMaxNameLines && earlier > 0; ++lines) {
                const size_t previousEnd = earlier - 1;  // the line break before
                const size_t before = previousEnd == 0 ? std::string::npos : text.rfind('\n', previousEnd - 1);
                earlier = before == std::string::npos ? 0 : before + 1;
                std::string name = text.substr(earlier, begin - earlier);
                name.append(file);
                if (fileExists(name, folder.str())) {
                    start = earlier;
                    break;
                }
            }
        }
        return CString(text.substr(start, lineEnd - start));
    }
    return CString();
}

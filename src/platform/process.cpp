#include "process.h"

#include "last_error.h"
#include "sync_clock.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <spawn.h>
#include <sstream>
#include <string>
#include <system_error>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

struct ProcessState {
    pid_t pid = 0;
    bool child = false;  // started here, so reaped here
    bool ended = false;
    DWORD exitCode = 0;
    bool terminated = false;
    DWORD terminationCode = 0;
};

// Children started here and not yet reaped, so that every handle of one
// child (its own and those opened by id) shares what the reaping learnt.
std::mutex g_processMutex;
std::map<pid_t, std::shared_ptr<ProcessState>> g_children;

// The fields of a process's (or thread's) stat file after its program name,
// which may hold blanks, ")" and line feeds: the state first. The whole file
// is read, and the name ends at its last ")". Empty when it cannot be read
// (the process has ended meanwhile).
std::string statFieldsAfterName(const std::filesystem::path& statFile)
{
    // Read with the system's calls: a process that ends between the open
    // and the read makes the read fail (ESRCH), which a stream buffer read
    // through its iterators throws instead of reporting.
    std::string text;
    const int fd = ::open(statFile.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::string();
    char buffer[1024];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                text.clear();
            break;
        }
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    const size_t close = text.rfind(')');
    return close == std::string::npos || close + 2 >= text.size() ? std::string() : text.substr(close + 2);
}

std::filesystem::path statFileOf(pid_t pid) { return "/proc/" + std::to_string(pid) + "/stat"; }

// A process that is a zombie of another parent has ended all the same.
bool isZombie(pid_t pid)
{
    return statFieldsAfterName(statFileOf(pid)).starts_with('Z');
}

// Brings the state up to date without waiting. Holds g_processMutex.
void refresh(ProcessState& state)
{
    if (state.ended)
        return;
    if (state.child) {
        int status = 0;
        const pid_t result = waitpid(state.pid, &status, WNOHANG);
        if (result == 0)
            return;
        state.ended = true;
        g_children.erase(state.pid);
        if (result < 0)
            return;
        if (state.terminated)
            state.exitCode = state.terminationCode;
        else if (WIFEXITED(status))
            state.exitCode = static_cast<DWORD>(WEXITSTATUS(status));
        else if (WIFSIGNALED(status))
            state.exitCode = 128u + static_cast<DWORD>(WTERMSIG(status));
        return;
    }
    if ((kill(state.pid, 0) == 0 || errno == EPERM) && !isZombie(state.pid))
        return;
    state.ended = true;
    state.exitCode = state.terminated ? state.terminationCode : 0;
}

// Children whose handles are all closed are reaped on the next call.
void reapForgottenChildren()
{
    for (auto it = g_children.begin(); it != g_children.end();) {
        auto state = it++->second;
        if (state.use_count() == 2)  // the map's and this one
            refresh(*state);
    }
}

class CProcessObject : public CKernelObject {
public:
    explicit CProcessObject(std::shared_ptr<ProcessState> state) : m_state(std::move(state)) {}

    DWORD Wait(DWORD dwMilliseconds) override
    {
        const DWORD start = GetTickCount();
        for (;;) {
            {
                std::lock_guard<std::mutex> lock(g_processMutex);
                refresh(*m_state);
                if (m_state->ended)
                    return WAIT_OBJECT_0;
            }
            const DWORD waited = GetTickCount() - start;
            if (dwMilliseconds != INFINITE && waited >= dwMilliseconds)
                return WAIT_TIMEOUT;
            DWORD pause = 10;
            if (dwMilliseconds != INFINITE && dwMilliseconds - waited < pause)
                pause = dwMilliseconds - waited;
            Sleep(pause);
        }
    }

    ProcessState& state() { return *m_state; }

private:
    std::shared_ptr<ProcessState> m_state;
};

CProcessObject* processOf(HANDLE h)
{
    auto* object = dynamic_cast<CProcessObject*>(CKernelObject::FromHandle(h));
    if (!object)
        SetLastError(ERROR_INVALID_HANDLE);
    return object;
}

DWORD errorOfErrno(int error)
{
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return ERROR_FILE_NOT_FOUND;
    case EACCES:
    case EPERM:
        return ERROR_ACCESS_DENIED;
    case ENOMEM:
        return ERROR_NOT_ENOUGH_MEMORY;
    default:
        return ERROR_INVALID_PARAMETER;
    }
}

}  // namespace

namespace {

// Starts the program (looked up in PATH when searchPath is set and its name
// holds no "/") with the argument vector, the environment (the caller's
// when it is null), no signal blocked or caught, a process group of its
// own, input from /dev/null and no descriptor of the caller but its output:
// standard output and errors go to output (/dev/null when it is -1). In the
// folder unless it is empty. The errno value of the failure, 0 on success.
int spawnProgram(const char* program, bool searchPath, const std::vector<CString>& arguments, const char* folder,
                 int output, pid_t& pid, char* const* environment = nullptr)
{
    if (!environment)
        environment = environ;
    std::vector<std::string> copies;
    copies.reserve(arguments.size());
    for (const CString& argument : arguments)
        copies.push_back(argument.str());
    std::vector<char*> argv;
    argv.reserve(copies.size() + 1);
    for (std::string& copy : copies)
        argv.push_back(copy.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    if (output < 0) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    } else {
        posix_spawn_file_actions_adddup2(&actions, output, 1);
        posix_spawn_file_actions_adddup2(&actions, output, 2);
    }
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
    if (folder && *folder)
        posix_spawn_file_actions_addchdir_np(&actions, folder);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t noSignals, defaultSignals;
    sigemptyset(&noSignals);
    sigfillset(&defaultSignals);
    posix_spawnattr_setsigmask(&attributes, &noSignals);
    posix_spawnattr_setsigdefault(&attributes, &defaultSignals);
    posix_spawnattr_setpgroup(&attributes, 0);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    const int error = searchPath ? posix_spawnp(&pid, program, &actions, &attributes, argv.data(), environment)
                                 : posix_spawn(&pid, program, &actions, &attributes, argv.data(), environment);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return error;
}

// The caller's environment with the entries ("NAME=value") in place of its
// variables of the same names, or added after them; false when an entry has
// no name or no "=".
bool environmentWith(const std::vector<CString>& entries, std::vector<std::string>& result)
{
    result.clear();
    for (char** variable = environ; variable && *variable; ++variable)
        result.emplace_back(*variable);
    for (const CString& entry : entries) {
        const std::string& text = entry.str();
        const size_t equals = text.find('=');
        if (equals == std::string::npos || equals == 0)
            return false;
        const auto sameName = [&](const std::string& variable) {
            return variable.size() > equals && variable.compare(0, equals + 1, text, 0, equals + 1) == 0;
        };
        result.erase(std::remove_if(result.begin(), result.end(), sameName), result.end());
        result.push_back(text);
    }
    return true;
}

// Starts a child of the caller's, followed through the handle it gets.
BOOL createFollowedProcess(LPCTSTR lpApplicationName, const std::vector<CString>& arguments,
                           char* const* environment, PROCESS_INFORMATION* lpProcessInformation)
{
    pid_t pid = 0;
    int error = 0;
    {
        std::lock_guard<std::mutex> lock(g_processMutex);
        reapForgottenChildren();
        error = spawnProgram(lpApplicationName, false,
                             arguments.empty() ? std::vector<CString>{lpApplicationName} : arguments, nullptr, -1, pid,
                             environment);
        if (error == 0) {
            auto state = std::make_shared<ProcessState>();
            state->pid = pid;
            state->child = true;
            g_children[pid] = state;
            lpProcessInformation->hProcess = (new CProcessObject(state))->ToHandle();
        }
    }
    if (error != 0) {
        SetLastError(errorOfErrno(error));
        return FALSE;
    }
    lpProcessInformation->hThread = nullptr;
    lpProcessInformation->dwProcessId = static_cast<DWORD>(pid);
    lpProcessInformation->dwThreadId = static_cast<DWORD>(pid);
    return TRUE;
}

}  // namespace

BOOL CreateProcessWithArguments(LPCTSTR lpApplicationName, const std::vector<CString>& arguments,
                                PROCESS_INFORMATION* lpProcessInformation)
{
    if (!lpApplicationName || !*lpApplicationName || !lpProcessInformation) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    return createFollowedProcess(lpApplicationName, arguments, nullptr, lpProcessInformation);
}

BOOL CreateProcessWithEnvironment(LPCTSTR lpApplicationName, const std::vector<CString>& arguments,
                                  const std::vector<CString>& environment,
                                  PROCESS_INFORMATION* lpProcessInformation)
{
    std::vector<std::string> variables;
    if (!lpApplicationName || !*lpApplicationName || !lpProcessInformation ||
        !environmentWith(environment, variables)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::vector<char*> envp;
    envp.reserve(variables.size() + 1);
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    return createFollowedProcess(lpApplicationName, arguments, envp.data(), lpProcessInformation);
}

DWORD StartProcessWithOutput(const CString& program, bool bSearchPath, const std::vector<CString>& arguments,
                             const CString& folder, int nOutput)
{
    if (program.IsEmpty() || arguments.empty() || nOutput < 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    pid_t pid = 0;
    const int error = spawnProgram(program.GetString(), bSearchPath, arguments, folder.GetString(), nOutput, pid);
    if (error != 0) {
        SetLastError(errorOfErrno(error));
        return 0;
    }
    return static_cast<DWORD>(pid);
}

HANDLE OpenProcess(DWORD, BOOL, DWORD dwProcessId)
{
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    std::lock_guard<std::mutex> lock(g_processMutex);
    std::shared_ptr<ProcessState> state;
    const auto it = g_children.find(pid);
    if (it != g_children.end()) {
        state = it->second;
    } else {
        state = std::make_shared<ProcessState>();
        state->pid = pid;
    }
    refresh(*state);
    if (state->ended) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    return (new CProcessObject(state))->ToHandle();
}

BOOL TerminateProcess(HANDLE hProcess, UINT uExitCode)
{
    CProcessObject* process = processOf(hProcess);
    if (!process)
        return FALSE;
    std::lock_guard<std::mutex> lock(g_processMutex);
    ProcessState& state = process->state();
    refresh(state);
    if (state.ended) {
        SetLastError(ERROR_ACCESS_DENIED);
        return FALSE;
    }
    if (kill(state.pid, SIGKILL) != 0) {
        SetLastError(errorOfErrno(errno));
        return FALSE;
    }
    state.terminated = true;
    state.terminationCode = uExitCode;
    return TRUE;
}

BOOL GetExitCodeProcess(HANDLE hProcess, DWORD* lpExitCode)
{
    CProcessObject* process = processOf(hProcess);
    if (!process || !lpExitCode)
        return FALSE;
    std::lock_guard<std::mutex> lock(g_processMutex);
    refresh(process->state());
    *lpExitCode = process->state().ended ? process->state().exitCode : STILL_ACTIVE;
    return TRUE;
}

DWORD GetProcessId(HANDLE hProcess)
{
    CProcessObject* process = processOf(hProcess);
    return process ? static_cast<DWORD>(process->state().pid) : 0;
}

std::vector<DWORD> GetChildProcessIds(DWORD dwProcessId)
{
    std::vector<DWORD> children;
    const auto parent = static_cast<pid_t>(dwProcessId);
    if (parent <= 0 || static_cast<DWORD>(parent) != dwProcessId)
        return children;
    // Every process's parent is the fourth field of its stat file, after
    // the program name in parentheses (which may hold blanks, ")" and line feeds).
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::istringstream fields(statFieldsAfterName(it->path() / "stat"));
        std::string state;
        long ppid = 0;
        // A zombie has ended: only its parent's wait is missing.
        if (fields >> state >> ppid && ppid == parent && state != "Z" && state != "X")
            children.push_back(static_cast<DWORD>(std::stol(name)));
    }
    std::sort(children.begin(), children.end());
    return children;
}

bool GetProcessCpuTimeMs(DWORD dwProcessId, unsigned long long& ms)
{
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId)
        return false;
    // After the name: state (3), ..., utime (14) and stime (15).
    std::istringstream fields(statFieldsAfterName(statFileOf(pid)));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int index = 3; index <= 13; ++index)
        if (!(fields >> field))
            return false;
    if (!(fields >> utime >> stime))
        return false;
    const long ticks = sysconf(_SC_CLK_TCK);
    ms = (utime + stime) * 1000ull / static_cast<unsigned long long>(ticks > 0 ? ticks : 100);
    return true;
}

bool IsProcessRunnable(DWORD dwProcessId)
{
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId)
        return false;
    std::error_code error;
    for (std::filesystem::directory_iterator it("/proc/" + std::to_string(pid) + "/task", error), end;
         !error && it != end; it.increment(error)) {
        if (statFieldsAfterName(it->path() / "stat").starts_with('R'))
            return true;
    }
    return false;
}

std::vector<CString> GetProcessArguments(DWORD dwProcessId)
{
    std::vector<CString> arguments;
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId)
        return arguments;
    std::ifstream file("/proc/" + std::to_string(pid) + "/cmdline", std::ios::binary);
    std::string argument;
    while (std::getline(file, argument, '\0'))
        arguments.emplace_back(argument.c_str());
    return arguments;
}

namespace {

// Where a link of the process's entry under /proc points ("cwd", "exe");
// empty for a process that is not running (or not readable).
CString processLink(DWORD dwProcessId, const char* link)
{
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId)
        return CString();
    std::error_code error;
    const std::filesystem::path target =
        std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/" + link, error);
    return error ? CString() : CString(target.string().c_str());
}

}  // namespace

CString GetProcessCurrentFolder(DWORD dwProcessId) { return processLink(dwProcessId, "cwd"); }

bool GetProcessEnvironmentValue(DWORD dwProcessId, const CString& name, CString& value)
{
    const auto pid = static_cast<pid_t>(dwProcessId);
    if (pid <= 0 || static_cast<DWORD>(pid) != dwProcessId || name.IsEmpty())
        return false;
    std::ifstream file("/proc/" + std::to_string(pid) + "/environ", std::ios::binary);
    const std::string prefix = name.str() + "=";
    std::string entry;
    while (std::getline(file, entry, '\0')) {
        if (entry.compare(0, prefix.size(), prefix) == 0) {
            value = entry.substr(prefix.size()).c_str();
            return true;
        }
    }
    return false;
}

CString GetProcessExecutablePath(DWORD dwProcessId) { return processLink(dwProcessId, "exe"); }

std::vector<CString> CommandLineToArguments(const CString& commandLine)
{
    std::vector<CString> arguments;
    const std::string& text = commandLine.str();
    size_t i = 0;
    const size_t n = text.size();
    for (;;) {
        while (i < n && (text[i] == ' ' || text[i] == '\t'))
            ++i;
        if (i >= n)
            break;
        std::string argument;
        bool quoted = false;
        while (i < n && (quoted || (text[i] != ' ' && text[i] != '\t'))) {
            if (text[i] == '\\') {
                size_t backslashes = 0;
                while (i < n && text[i] == '\\') {
                    ++backslashes;
                    ++i;
                }
                if (i < n && text[i] == '"') {
                    argument.append(backslashes / 2, '\\');
                    if (backslashes % 2) {
                        argument += '"';
                        ++i;
                    }
                    // An even count leaves the quote to group below.
                } else {
                    argument.append(backslashes, '\\');
                }
                continue;
            }
            if (text[i] == '"') {
                quoted = !quoted;
                ++i;
                continue;
            }
            argument += text[i++];
        }
        arguments.emplace_back(std::move(argument));
    }
    return arguments;
}

CString QuoteCommandLineArgument(const CString& argument, bool bAlways)
{
    const std::string& text = argument.str();
    if (!bAlways && !text.empty() && text.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (char ch : text) {
        if (ch == '\\') {
            ++backslashes;
            continue;
        }
        if (ch == '"') {
            quoted.append(backslashes * 2 + 1, '\\');
        } else {
            quoted.append(backslashes, '\\');
        }
        backslashes = 0;
        quoted += ch;
    }
    // Backslashes before the closing quote are doubled so that it closes.
    quoted.append(backslashes * 2, '\\');
    quoted += '"';
    return CString(quoted);
}

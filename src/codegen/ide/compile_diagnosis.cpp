#include "codegen/ide/compile_diagnosis.h"

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// The command's output (standard output and errors) when run by the shell
// in the folder; the child's id is published while it runs.
std::string runInShell(const std::string& command, const std::string& folder, std::atomic<pid_t>& child)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::string();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!folder.empty())
        posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    std::string shell = "/bin/sh", flag = "-c", text = command;
    std::vector<char*> argv{shell.data(), flag.data(), text.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, shell.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::string output;
    if (spawned == 0) {
        child = pid;
        char buffer[4096];
        for (;;) {
            const ssize_t n = read(pipeEnds[0], buffer, sizeof buffer);
            if (n > 0)
                output.append(buffer, static_cast<size_t>(n));
            else if (n == 0 || errno != EINTR)
                break;
        }
        int status = 0;
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        child = 0;
    }
    close(pipeEnds[0]);
    return output;
}

}  // namespace

CCompileDiagnosis::~CCompileDiagnosis() { stop(); }

void CCompileDiagnosis::stop()
{
    if (const pid_t pid = m_child.load())
        kill(pid, SIGKILL);
    if (m_thread.joinable())
        m_thread.join();
    m_bPending = false;
}

void CCompileDiagnosis::start(const CBuildOutputWatch::CompileCommand& command)
{
    stop();
    m_bDone = false;
    m_sOutput.Empty();
    m_bPending = true;
    // Only the syntax is checked: the object the IDE writes stays its own.
    const std::string text = command.command.str() + " -fsyntax-only";
    const std::string folder = command.folder.str();
    m_thread = std::thread([this, text, folder] {
        const std::string output = runInShell(text, folder, m_child);
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_sOutput = output.c_str();
        }
        m_bDone = true;
    });
}

bool CCompileDiagnosis::takeResult(CString& line)
{
    if (!m_bPending || !m_bDone)
        return false;
    if (m_thread.joinable())
        m_thread.join();
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        line = firstErrorLine(m_sOutput);
    }
    m_bPending = false;
    return true;
}

CString CCompileDiagnosis::firstErrorLine(const CString& output)
{
    const std::string& text = output.str();
    size_t begin = 0;
    while (begin < text.size()) {
        size_t end = text.find('\n', begin);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(begin, end - begin);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.find(": error:") != std::string::npos || line.find(": fatal error:") != std::string::npos)
            return CString(line.c_str());
        begin = end + 1;
    }
    return CString();
}

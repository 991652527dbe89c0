// Runs a program from its argument vector (no shell) and waits for it, its
// output and errors appended to a log file: the tests that build plug-ins
// with the C++ compiler use it.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace velkari::test {

// Starts the program without waiting for it: its process id, or -1 when it
// could not be started. waitProgram() collects it.
inline pid_t startProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    std::vector<char*> argv;
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t pid = 0;
    const int error = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return error != 0 ? -1 : pid;
}

// The exit status of a program startProgram() started, or -1 when it was not
// started or did not end normally.
inline int waitProgram(pid_t pid)
{
    if (pid <= 0)
        return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// Like waitProgram(), for at most the given time: a program still running
// then is killed and collected, and none is returned.
inline std::optional<int> waitProgramWithin(pid_t pid, std::chrono::seconds limit)
{
    if (pid <= 0)
        return -1;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(pid, &status, WNOHANG);
        if (done == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (done < 0)
            return -1;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            return std::nullopt;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// The exit status, or -1 when the program could not be run or did not end normally.
inline int runProgram(const std::vector<std::string>& arguments, const std::filesystem::path& log)
{
    return waitProgram(startProgram(arguments, log));
}

}  // namespace velkari::test

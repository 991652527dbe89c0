// Helper programs of the benchmarks: a program started quietly (its output
// thrown away), and a private JACK server with the dummy driver, so that a
// benchmark has a real audio device without a sound card.
#pragma once

#include <portaudio.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velkari_bench {

// Starts the program (args[0] is its path) with this process's environment,
// its standard output and error going to /dev/null; -1 when it cannot start.
inline pid_t spawnQuietly(std::vector<std::string> args)
{
    std::vector<char*> argv;
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    return rc == 0 ? pid : -1;
}

// The first of the paths that can be run, empty when none.
inline std::string findProgram(std::initializer_list<const char*> candidates)
{
    for (const char* c : candidates)
        if (access(c, X_OK) == 0)
            return c;
    return {};
}

// A private JACK server with the dummy driver ("jackd -n <unique> -d dummy
// -r <rate> -p <period>"); this process's JACK clients, and the programs it
// starts, are pointed at it. ok() once PortAudio lists its device.
class BenchJack {
public:
    BenchJack(int rate, unsigned long period)
    {
        const std::string jackd = findProgram({"/usr/bin/jackd", "/usr/local/bin/jackd"});
        if (jackd.empty()) {
            error = "jackd not found (package jackd2)";
            return;
        }
        name = "velkari-bench-" + std::to_string(getpid());
        setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
        setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
        pid = spawnQuietly({jackd, "-n", name, "-d", "dummy", "-r", std::to_string(rate), "-p", std::to_string(period)});
        if (pid <= 0) {
            pid = -1;
            error = "could not start jackd";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                error = "jackd exited while starting";
                return;
            }
            if (Pa_Initialize() == paNoError) {
                for (int i = 0; i < Pa_GetDeviceCount() && device.empty(); ++i) {
                    const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
                    const PaHostApiInfo* api = info ? Pa_GetHostApiInfo(info->hostApi) : nullptr;
                    if (api && api->type == paJACK && info->maxOutputChannels >= 2 && info->maxInputChannels >= 2)
                        device = info->name;
                }
                Pa_Terminate();
            }
            if (!device.empty())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        error = "PortAudio did not list the JACK server's device";
    }
    ~BenchJack()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    BenchJack(const BenchJack&) = delete;
    BenchJack& operator=(const BenchJack&) = delete;
    bool ok() const { return !device.empty(); }

    pid_t pid = -1;
    std::string name, device, error;
};

}  // namespace velkari_bench

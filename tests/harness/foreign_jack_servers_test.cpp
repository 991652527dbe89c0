// The stream tests' pattern beside other JACK servers of the same user, as
// on a machine where a desktop session, a DAW or other CI jobs run servers
// of their own: one of them stopped and started again every two seconds.
// Each worker is this program running the stream test of JackHarness
// (a private server, PortAudio's device awaited, a stream's callback run
// for a second, everything closed and stopped) several times over.
#include "jack_server.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace velkari::test {
namespace {

constexpr int kWorkers = 3;
constexpr int kRoundsPerWorker = 4;
constexpr auto kRestartPeriod = std::chrono::seconds(2);

struct Worker {
    pid_t pid = -1;
    std::string log;
    int status = 0;
    bool bEnded = false;
};

// Starts this program on the stream test, its output to the log.
bool startWorker(Worker& worker)
{
    std::string program = "/proc/self/exe";
    std::string filter = "--gtest_filter=JackHarness.OutputStreamRunsItsCallbackForOneSecondOfFrames";
    std::string repeat = "--gtest_repeat=" + std::to_string(kRoundsPerWorker);
    char* argv[] = {program.data(), filter.data(), repeat.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, worker.log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    const bool bStarted = posix_spawn(&worker.pid, program.c_str(), &actions, nullptr, argv, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return bStarted;
}

std::string describe(int status)
{
    if (WIFSIGNALED(status))
        return std::string("killed by ") + strsignal(WTERMSIG(status));
    return "exit code " + std::to_string(WEXITSTATUS(status));
}

std::string tail(const std::string& path, size_t maxBytes)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string all = text.str();
    return all.size() > maxBytes ? "..." + all.substr(all.size() - maxBytes) : all;
}

TEST(ForeignJackServersTest, StreamTestsPassBesideOtherServersOneOfThemRestartedEveryFewSeconds)
{
    JackServer steady, restarted;
    ASSERT_TRUE(steady.start()) << steady.error();
    ASSERT_TRUE(restarted.start()) << restarted.error();

    std::vector<Worker> workers(kWorkers);
    for (int i = 0; i < kWorkers; ++i) {
        workers[static_cast<size_t>(i)].log = testRoot() + "/worker-" + std::to_string(i) + ".log";
        ASSERT_TRUE(startWorker(workers[static_cast<size_t>(i)])) << "worker " << i;
    }
    // Bounded well within the test's own: the workers' streams take a few
    // seconds each round.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(200);
    int restarts = 0;
    auto nextRestart = std::chrono::steady_clock::now() + kRestartPeriod;
    for (int running = kWorkers; running > 0 && std::chrono::steady_clock::now() < deadline;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        for (Worker& worker : workers)
            if (!worker.bEnded && waitpid(worker.pid, &worker.status, WNOHANG) == worker.pid) {
                worker.bEnded = true;
                --running;
            }
        if (running > 0 && std::chrono::steady_clock::now() >= nextRestart) {
            restarted.stop();
            EXPECT_TRUE(restarted.start()) << restarted.error();
            ++restarts;
            nextRestart = std::chrono::steady_clock::now() + kRestartPeriod;
        }
    }
    for (size_t i = 0; i < workers.size(); ++i) {
        Worker& worker = workers[i];
        if (!worker.bEnded) {
            kill(worker.pid, SIGKILL);
            waitpid(worker.pid, &worker.status, 0);
            ADD_FAILURE() << "worker " << i << " was still running at the bound";
            continue;
        }
        EXPECT_TRUE(WIFEXITED(worker.status) && WEXITSTATUS(worker.status) == 0)
            << "worker " << i << ": " << describe(worker.status) << "\n"
            << tail(worker.log, 3000);
    }
    EXPECT_GE(restarts, 2) << "the other server was restarted while the streams ran";
    EXPECT_TRUE(steady.alive()) << steady.error();
}

}  // namespace
}  // namespace velkari::test

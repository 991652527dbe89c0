#include "hang_report.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unistd.h>

namespace velkari::test {
namespace {

using Clock = std::chrono::steady_clock;

void printStacks(const std::string& test, long seconds, int boundSeconds)
{
    std::cout.flush();
    std::cerr << "\n==== " << test << " has run for " << seconds << " s of its " << boundSeconds
              << " s: the stacks of the program's threads follow" << std::endl;
    if (std::system("command -v gdb >/dev/null 2>&1") != 0) {
        std::cerr << "(gdb is not installed: no stacks)" << std::endl;
        return;
    }
    // gdb's own chatter is left out; the stacks go where the test's errors
    // go. The program stands still for the moment gdb reads them.
    const std::string command = "timeout 90 gdb -p " + std::to_string(getpid()) +
                                " -batch -nx -ex 'set pagination off' -ex 'thread apply all bt 40' 1>&2 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        std::cerr << "(gdb could not read the stacks)" << std::endl;
    std::cerr << "==== end of the stacks" << std::endl;
}

// What the listener and its watching thread share; the thread keeps it
// alive past the listener's end at the program's exit.
struct Watched {
    std::mutex mutex;
    std::string name;
    Clock::time_point startedAt;
    // Counts the starts and the ends of tests: odd while one runs.
    long count = 0;
};

void watch(std::shared_ptr<Watched> watched, int boundSeconds, std::chrono::duration<double> reportAfter)
{
    long reported = -1;
    for (;;) {
        std::this_thread::sleep_for(std::chrono::seconds(1));
        std::string name;
        Clock::duration ran{};
        {
            std::lock_guard<std::mutex> lock(watched->mutex);
            if (watched->count % 2 == 0 || watched->count == reported)
                continue;  // between tests, or this one was reported
            ran = Clock::now() - watched->startedAt;
            if (ran < reportAfter)
                continue;
            reported = watched->count;
            name = watched->name;
        }
        printStacks(name, std::chrono::duration_cast<std::chrono::seconds>(ran).count(), boundSeconds);
    }
}

class HangReportListener : public ::testing::EmptyTestEventListener {
public:
    HangReportListener(int boundSeconds, double share)
        : m_boundSeconds(boundSeconds), m_reportAfter(std::chrono::duration<double>(boundSeconds * share))
    {
    }

    void OnTestStart(const ::testing::TestInfo& info) override
    {
        {
            std::lock_guard<std::mutex> lock(m_watched->mutex);
            m_watched->name = std::string(info.test_suite_name()) + "." + info.name();
            m_watched->startedAt = Clock::now();
            ++m_watched->count;
        }
        if (m_boundSeconds > 0 && !m_watching) {
            m_watching = true;
            std::thread(watch, m_watched, m_boundSeconds, m_reportAfter).detach();
        }
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        std::lock_guard<std::mutex> lock(m_watched->mutex);
        ++m_watched->count;
    }

private:
    const int m_boundSeconds;
    const std::chrono::duration<double> m_reportAfter;
    bool m_watching = false;
    std::shared_ptr<Watched> m_watched = std::make_shared<Watched>();
};

}  // namespace

::testing::TestEventListener* makeHangReportListener(int boundSeconds, double share)
{
    return new HangReportListener(boundSeconds, share);
}

}  // namespace velkari::test

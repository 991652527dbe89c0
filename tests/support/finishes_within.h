// A bounded wait for work that once did not end: the work runs in a copy of
// the test process (a fork) while the test waits at most the given time.
// Work that hangs fails the test instead of hanging it, and the copy is
// killed, so nothing of it keeps running or holding memory afterwards. The
// copy's results do not come back: a test that passes the wait runs the
// work again in its own process to check what it gives.
#pragma once

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <functional>
#include <thread>

namespace velkari::test {

// True when the work returned (with true) within the time; false when it
// returned false, died, or was still running when the time was up. How a
// copy that failed ended is written to the error output: a signal from
// outside tells another story than a crash or a plain false.
inline bool finishesWithin(std::chrono::seconds limit, const std::function<bool()>& work)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0)
        _exit(work() ? 0 : 1);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    for (;;) {
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFSIGNALED(status))
                std::fprintf(stderr, "the copy of the test process was ended by signal %d (%s)\n", WTERMSIG(status),
                             strsignal(WTERMSIG(status)));
            else if (WIFEXITED(status) && WEXITSTATUS(status) != 0)
                std::fprintf(stderr, "the work in the copy of the test process answered false\n");
            return WIFEXITED(status) && WEXITSTATUS(status) == 0;
        }
        if (done < 0)
            return false;
        if (std::chrono::steady_clock::now() >= deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            std::fprintf(stderr, "the work in the copy of the test process was still running when its time was up\n");
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace velkari::test

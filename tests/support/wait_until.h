// Waits for a condition, bounded: polls it until it holds or the time is up.
#pragma once

#include <chrono>
#include <functional>
#include <thread>

namespace velkari::test {

inline bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

}  // namespace velkari::test

#include "platform/sync_clock.h"
#include "platform/sync_event.h"
#include "platform/sync_lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

namespace {

// Yields until pred holds (the test's own timeout bounds it).
template <typename Pred>
void waitUntil(Pred pred)
{
    while (!pred())
        std::this_thread::yield();
}

}  // namespace

TEST(Event, AutoResetLetsOneWaiterThroughPerSet)
{
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    ASSERT_NE(event, nullptr);
    std::atomic<int> started{0};
    std::atomic<int> through{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 2; ++i)
        waiters.emplace_back([&] {
            ++started;
            EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
            ++through;
        });
    waitUntil([&] { return started == 2; });

    ASSERT_TRUE(SetEvent(event));
    waitUntil([&] { return through >= 1; });
    // The event reset itself as the first waiter passed: nothing is left for anyone else.
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    EXPECT_EQ(through, 1);

    ASSERT_TRUE(SetEvent(event));
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(through, 2);
    EXPECT_TRUE(CloseHandle(event));
}

TEST(Event, AutoResetInitiallySetPassesOnce)
{
    HANDLE event = CreateEvent(nullptr, FALSE, TRUE, nullptr);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    SetEvent(event);
    SetEvent(event);  // setting a set event changes nothing
    EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Event, WaitTimesOutOnAnUnsetEvent)
{
    HANDLE event = CreateEvent(nullptr, FALSE, FALSE, nullptr);
    const DWORD before = GetTickCount();
    EXPECT_EQ(WaitForSingleObject(event, 30), WAIT_TIMEOUT);
    EXPECT_GE(GetTickCount() - before, 29u) << "the wait lasts its time-out";
    CloseHandle(event);
}

TEST(Event, ManualResetReleasesEveryWaiterUntilReset)
{
    HANDLE event = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    std::atomic<int> through{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 3; ++i)
        waiters.emplace_back([&] {
            EXPECT_EQ(WaitForSingleObject(event, INFINITE), WAIT_OBJECT_0);
            ++through;
        });
    SetEvent(event);
    for (auto& t : waiters)
        t.join();
    EXPECT_EQ(through, 3);
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0) << "stays set";
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_OBJECT_0);
    EXPECT_TRUE(ResetEvent(event));
    EXPECT_EQ(WaitForSingleObject(event, 0), WAIT_TIMEOUT);
    CloseHandle(event);
}

TEST(Event, BadHandlesFail)
{
    EXPECT_EQ(WaitForSingleObject(nullptr, 0), WAIT_FAILED);
    EXPECT_EQ(GetLastError(), ERROR_INVALID_HANDLE);
    EXPECT_FALSE(SetEvent(nullptr));
    EXPECT_FALSE(ResetEvent(INVALID_HANDLE_VALUE));
    EXPECT_FALSE(CloseHandle(nullptr));
}

TEST(CriticalSection, IsRecursiveAndExcludesOtherThreads)
{
    CCriticalSection section;
    {
        CSingleLock outer(&section, TRUE);
        EXPECT_TRUE(outer.IsLocked());
        CSingleLock inner(&section);
        EXPECT_TRUE(inner.Lock()) << "the owning thread enters again";

        BOOL otherGotIt = TRUE;
        std::thread([&] { otherGotIt = section.Lock(10); }).join();
        EXPECT_FALSE(otherGotIt);
    }
    // Both locks released when they went out of scope.
    BOOL otherGotIt = FALSE;
    std::thread([&] {
        otherGotIt = section.Lock(INFINITE);
        section.Unlock();
    }).join();
    EXPECT_TRUE(otherGotIt);
}

TEST(Clock, TickCountsMoveWithSleep)
{
    const DWORD tick = GetTickCount();
    const DWORD time = timeGetTime();
    Sleep(20);
    EXPECT_GE(GetTickCount() - tick, 20u);
    EXPECT_GE(timeGetTime() - time, 20u);
}

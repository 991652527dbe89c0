// When a watch that follows the IDE's work after a command may end: no
// sooner than the earliest end given, then once the IDE has been idle for a
// quiet span; at the earliest end when its work cannot be seen; at the bound
// when it never goes idle. Times are given, the processor time is the test's.
#include "codegen/ide/ide_quiet_end.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

TEST(IDEQuietEndTest, TheWatchEndsOnceTheIDEIsIdleAfterTheEarliestEnd)
{
    constexpr DWORD kStart = 1000;
    constexpr DWORD kEarliest = 3000;
    const struct {
        const char* ide;
        DWORD process;
        DWORD busyUntil;      // processor time used at every look before this
        DWORD unreadableFrom; // its time cannot be read from this on (0: never)
        DWORD endsAt;         // the first look (every 100 ms) at which it is over
    } cases[] = {
        {"unknown process", 0, 0, 0, kStart + kEarliest},
        {"idle all along", 42, 0, 0, kStart + kEarliest},
        // Its last busy look is at 10.9 s after the start.
        {"busy long after the earliest end", 42, kStart + 10000, 0, kStart + 9900 + CIDEQuietEnd::kQuietMs},
        {"never idle", 42, 0xFFFFFFFFu, 0, kStart + kEarliest + CIDEQuietEnd::kMostMs},
        {"ended while busy", 42, 0xFFFFFFFFu, kStart + 5000, kStart + 5000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ide);
        DWORD now = kStart;
        unsigned long long cpu = 0;
        CIDEQuietEnd end;
        end.setCpuReader([&](DWORD process, unsigned long long& ms) {
            EXPECT_EQ(process, c.process);
            if (c.unreadableFrom && now >= c.unreadableFrom)
                return false;
            if (now < c.busyUntil)
                cpu += 50;
            ms = cpu;
            return true;
        });
        EXPECT_TRUE(end.over(now)) << "none started";
        end.start(c.process, now, kEarliest);
        EXPECT_TRUE(end.isStarted());
        DWORD endedAt = 0;
        for (now = kStart; now <= kStart + kEarliest + CIDEQuietEnd::kMostMs + 1000; now += 100)
            if (end.over(now)) {
                endedAt = now;
                break;
            }
        EXPECT_EQ(endedAt, c.endsAt);
    }
}

}  // namespace
}  // namespace velkari::test

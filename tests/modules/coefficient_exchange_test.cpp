#include "modules/coefficient_exchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {
struct Set {
    int serial = 0;
    float values[9] = {};
};
Set make(int serial)
{
    Set s;
    s.serial = serial;
    for (float& v : s.values)
        v = float(serial);
    return s;
}
}  // namespace

TEST(CoefficientExchangeTest, ReaderSeesTheNewestWholeSetOnlyWhenItAsks)
{
    CCoefficientExchange<Set> ex;
    ex.reset(make(1));
    EXPECT_EQ(ex.acquire().serial, 1);

    ex.publish(make(2));
    EXPECT_EQ(ex.current().serial, 1);  // not taken before the next block
    EXPECT_EQ(ex.acquire().serial, 2);
    EXPECT_EQ(ex.acquire().serial, 2);  // nothing newer: keeps its set

    // Two publications between blocks: the reader gets the later one.
    ex.publish(make(3));
    ex.publish(make(4));
    EXPECT_EQ(ex.acquire().serial, 4);
    ex.publish(make(5));
    EXPECT_EQ(ex.acquire().serial, 5);
}

TEST(CoefficientExchangeTest, ConcurrentReaderNeverSeesAMixedSet)
{
    CCoefficientExchange<Set> ex;
    ex.reset(make(0));
    std::atomic<bool> done { false };
    std::atomic<int> torn { 0 };
    std::atomic<int> backwards { 0 };
    std::thread reader([&] {
        int last = 0;
        while (!done.load()) {
            const Set& s = ex.acquire();
            for (float v : s.values)
                if (v != float(s.serial))
                    ++torn;
            if (s.serial < last)
                ++backwards;
            last = s.serial;
        }
    });
    for (int i = 1; i <= 200000; ++i)
        ex.publish(make(i));
    done = true;
    reader.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_EQ(backwards.load(), 0);
    EXPECT_EQ(ex.acquire().serial, 200000);
}

// The processing gate between the UI thread and the audio callback.
#include "app/gate.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

TEST(ProcessingGateTest, ClosedGateKeepsTheCallbackOffTheModule)
{
    CProcessingGate gate;
    EXPECT_FALSE(gate.beginBuffer()) << "no events yet: nothing may be processed";
    EXPECT_EQ(gate.close(0), CProcessingGate::Entry::NoGate);
    ASSERT_TRUE(gate.create());
    EXPECT_TRUE(gate.isOpen());

    EXPECT_EQ(gate.close(0), CProcessingGate::Entry::BufferDone) << "no buffer in progress: no wait";
    EXPECT_FALSE(gate.isOpen());
    EXPECT_FALSE(gate.beginBuffer());
    EXPECT_EQ(gate.close(0), CProcessingGate::Entry::BufferDone) << "a skipped buffer leaves nothing in progress";

    gate.open();
    EXPECT_TRUE(gate.beginBuffer());
    gate.endBuffer();
}

TEST(ProcessingGateTest, ClosingWaitsForTheBufferInProgress)
{
    CProcessingGate gate;
    ASSERT_TRUE(gate.create());
    ASSERT_TRUE(gate.beginBuffer());
    // The bound runs out while the buffer is still being processed.
    EXPECT_EQ(gate.close(0), CProcessingGate::Entry::TimedOut);
    gate.endBuffer();
    EXPECT_EQ(gate.close(0), CProcessingGate::Entry::BufferDone);
    EXPECT_FALSE(gate.beginBuffer()) << "the gate stays closed after the buffer ends";
}

// A moment's busy wait between the two halves of a read or a change: it
// widens the window in which the other thread may act, without handing the
// processor to the scheduler (a yield on a busy machine can cost a whole time
// slice, thousands of times over).
void spinBriefly()
{
    static std::atomic<int> sink{0};
    for (int i = 0; i < 256; ++i)
        sink.fetch_add(1, std::memory_order_relaxed);
}

// A "module" of two halves that the UI thread changes one after the other;
// the callback must never see them differ.
TEST(ProcessingGateTest, CallbackNeverSeesAHalfDoneChange)
{
    CProcessingGate gate;
    ASSERT_TRUE(gate.create());
    int first = 0;
    int second = 0;
    std::atomic<bool> stop{false};
    std::atomic<long> processed{0};
    std::atomic<long> torn{0};

    std::thread audio([&] {
        while (!stop.load()) {
            if (!gate.beginBuffer())
                continue;
            const int a = first;
            spinBriefly();
            const int b = second;
            if (a != b)
                ++torn;
            ++processed;
            gate.endBuffer();
        }
    });

    for (int swap = 1; swap <= 20000; ++swap) {
        ASSERT_EQ(gate.close(CProcessingGate::kDefaultWaitBound), CProcessingGate::Entry::BufferDone);
        first = swap;
        spinBriefly();
        second = swap;
        gate.open();
        if (swap % 16 == 0) {
            // Let some buffers through between changes.
            const long seen = processed.load();
            while (processed.load() == seen)
                std::this_thread::yield();
        }
    }
    stop = true;
    audio.join();
    EXPECT_EQ(torn.load(), 0);
    EXPECT_GT(processed.load(), 0);
}

}  // namespace

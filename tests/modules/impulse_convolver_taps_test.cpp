#include "modules/impulse_convolver_taps.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

TEST(ImpulseConvolverTapsTest, NewSetIsTakenOnlyAtAcquire)
{
    auto ex = std::make_unique<CFIRTapExchange>();
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ(ex->current()[k], 0.0f);
    const float first[3] = {1.0f, 2.0f, 3.0f};
    ex->publish(first, 3);
    EXPECT_EQ(ex->current()[0], 0.0f);  // the running block keeps its set
    const float* h = ex->acquire();
    EXPECT_EQ(h[0], 1.0f);
    EXPECT_EQ(h[2], 3.0f);
    EXPECT_EQ(h[3], 0.0f);
    EXPECT_EQ(ex->currentCount(), 3);
    EXPECT_EQ(ex->acquire(), h);  // nothing new: same set
}

TEST(ImpulseConvolverTapsTest, PublishingNeverTouchesTheSetInUse)
{
    auto ex = std::make_unique<CFIRTapExchange>();
    std::vector<float> taps(1024);
    taps[0] = 1.0f;
    ex->publish(taps.data(), 1024);
    const float* inUse = ex->acquire();
    ASSERT_EQ(inUse[0], 1.0f);
    // Many sets published while the audio side runs one block: its set stays whole.
    for (int round = 2; round < 10; ++round) {
        std::fill(taps.begin(), taps.end(), static_cast<float>(round));
        ex->publish(taps.data(), 1024);
        EXPECT_EQ(inUse[0], 1.0f);
        EXPECT_EQ(inUse[1], 0.0f);
    }
    // The next block gets the newest one, all of it.
    const float* next = ex->acquire();
    for (int k = 0; k < 1024; ++k)
        ASSERT_EQ(next[k], 9.0f) << k;
}

TEST(ImpulseConvolverTapsTest, OverlongAndNegativeCountsAreClamped)
{
    // 1025 taps, as a band-pass design at order 1024 produces: the 1025th is dropped.
    auto ex = std::make_unique<CFIRTapExchange>();
    std::vector<float> taps(1025, 0.5f);
    ex->publish(taps.data(), 1025);
    const float* h = ex->acquire();
    EXPECT_EQ(ex->currentCount(), 1024);
    EXPECT_EQ(h[1023], 0.5f);

    ex->publish(taps.data(), -5);
    h = ex->acquire();
    EXPECT_EQ(ex->currentCount(), 0);
    EXPECT_EQ(h[0], 0.0f);
    ex->publish(nullptr, 10);
    EXPECT_EQ(ex->acquire()[0], 0.0f);
}

TEST(ImpulseConvolverTapsTest, FrameIsADirectConvolution)
{
    const int taps = 8;
    const float h[taps] = {0.5f, -1.0f, 0.25f, 2.0f, 0.0f, 0.125f, -0.5f, 1.5f};
    std::vector<float> line(taps, 0.0f);
    int read = 0, coeff = 0, write = 0;
    std::vector<float> x(40);
    for (int n = 0; n < 40; ++n)
        x[n] = static_cast<float>((n * 7 % 11) - 5);
    for (int n = 0; n < 40; ++n) {
        double expected = 0.0;
        for (int k = 0; k < taps && k <= n; ++k)
            expected += static_cast<double>(h[k]) * x[n - k];
        const float y = runFIRFrame(x[n], line.data(), taps, h, read, coeff, write);
        ASSERT_NEAR(y, expected, 1e-4) << n;
        EXPECT_EQ(write, (n + 1) % taps);
    }
}

}  // namespace

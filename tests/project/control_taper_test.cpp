// The octave taper's fast base-2 logarithm and power (bit for bit), and the
// integer rounding of an int control's value.
#include "project/control_taper.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>

namespace {

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

TEST(ControlTaper, RoundToIntegerFollowsPrintedRounding)
{
    const double cases[][2] = {{2.6, 3}, {2.4, 2}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.6, -3}, {-1.5, -2}, {1e9 + 0.7, 1e9 + 1}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInteger(c[0]), c[1]) << c[0];
}

TEST(ControlTaper, CloseToTheExactFunctionsAndBitExact)
{
    for (float x : {0.001f, 0.5f, 1.0f, 2.0f, 3.0f, 1000.0f, 1.0e6f})
        EXPECT_NEAR(approxLog2(x), std::log2(x), 2e-4f) << x;
    for (float p : {-20.0f, -0.5f, 0.0f, 0.5f, 3.3f, 20.0f})
        EXPECT_NEAR(approxPow2(p) / std::exp2(p), 1.0f, 1e-4f) << p;
    // The approximations' own error, not exact.
    EXPECT_NE(approxLog2(1.0f), 0.0f);
    EXPECT_NEAR(approxLog2(1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(approxPow2(0.0f), 1.0f, 1e-4f);
    // Below -126 the power stops at 2^-126.
    EXPECT_EQ(bitsOf(approxPow2(-200.0f)), bitsOf(approxPow2(-126.0f)));
    EXPECT_EQ(bitsOf(approxPow2(-1.0e30f)), bitsOf(approxPow2(-126.0f)));
    // No float holds 2^128: a huge power stays finite instead of turning into garbage bits.
    EXPECT_TRUE(std::isfinite(approxPow2(200.0f)));
    EXPECT_GT(approxPow2(200.0f), 1.0e38f);
    // Bit for bit as the single-precision steps give them (worked out apart,
    // one rounding after every operation).
    EXPECT_EQ(bitsOf(approxLog2(1.0f)), 0xB6200000u);
    EXPECT_EQ(bitsOf(approxLog2(1000.0f)), 0x411F7393u);
    EXPECT_EQ(bitsOf(approxPow2(0.0f)), 0x3F800000u);
    EXPECT_EQ(bitsOf(approxPow2(3.3f)), 0x411D9580u);
    EXPECT_EQ(bitsOf(approxPow2(-2.7f)), 0x3E1D9540u);
    EXPECT_EQ(bitsOf(approxPow2(-126.0f)), 0x008000A7u);
}

// NaN and infinite samples written as silence: counted, replaced by 0, and
// every finite sample (the smallest, the largest, -0, denormals) left bit
// for bit as it was.
#include "audio/engine/non_finite_samples.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <vector>

namespace {

using Limits = std::numeric_limits<float>;

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

TEST(NonFiniteSamplesTest, NaNAndInfinityBecomeSilenceAndFiniteSamplesStayExact)
{
    const struct {
        float in;
        bool replaced;
    } rows[] = {
        {0.5f, false},
        {-0.0f, false},
        {Limits::denorm_min(), false},
        {-Limits::denorm_min(), false},
        {Limits::max(), false},
        {Limits::lowest(), false},
        {1.0f, false},
        {Limits::quiet_NaN(), true},
        {-Limits::quiet_NaN(), true},
        {Limits::signaling_NaN(), true},
        {Limits::infinity(), true},
        {-Limits::infinity(), true},
    };
    std::vector<float> samples;
    size_t nExpected = 0;
    for (const auto& r : rows) {
        samples.push_back(r.in);
        nExpected += r.replaced ? 1 : 0;
    }
    EXPECT_EQ(silenceNonFiniteSamples(samples.data(), samples.size()), nExpected);
    for (size_t i = 0; i < samples.size(); ++i) {
        if (rows[i].replaced)
            EXPECT_TRUE(sameBits(samples[i], 0.0f)) << i;
        else
            EXPECT_TRUE(sameBits(samples[i], rows[i].in)) << i;
    }
}

TEST(NonFiniteSamplesTest, ABufferOfFiniteSamplesIsLeftAlone)
{
    std::vector<float> samples(8192);
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<float>(i) * 1e-3f - 4.0f;
    const std::vector<float> before = samples;
    EXPECT_EQ(silenceNonFiniteSamples(samples.data(), samples.size()), 0u);
    EXPECT_EQ(std::memcmp(samples.data(), before.data(), samples.size() * sizeof(float)), 0);
    EXPECT_EQ(silenceNonFiniteSamples(nullptr, 0), 0u);
}

TEST(NonFiniteSamplesTest, OneNonFiniteSampleAnywhereInALongBufferIsFound)
{
    // Finite samples of every kind around it: the largest magnitudes, the
    // denormals, the zeros; the non-finite one at every place in turn.
    const float finite[] = {Limits::max(), Limits::lowest(), Limits::denorm_min(), -0.0f, 0.0f, 1.0f,
                            -Limits::denorm_min(), Limits::min(), 3.5e37f};
    const float nonFinite[] = {Limits::quiet_NaN(), -Limits::quiet_NaN(), Limits::signaling_NaN(),
                               Limits::infinity(), -Limits::infinity()};
    const size_t n = 67;
    for (const float bad : nonFinite)
        for (size_t at = 0; at < n; ++at) {
            std::vector<float> samples(n);
            for (size_t i = 0; i < n; ++i)
                samples[i] = finite[i % std::size(finite)];
            const std::vector<float> before = samples;
            samples[at] = bad;
            ASSERT_EQ(silenceNonFiniteSamples(samples.data(), n), 1u) << "at " << at;
            for (size_t i = 0; i < n; ++i)
                ASSERT_TRUE(sameBits(samples[i], i == at ? 0.0f : before[i])) << "at " << at << ", sample " << i;
        }
}

}  // namespace

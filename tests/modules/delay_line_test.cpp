#include "modules/delay_line.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> ramp(int n)
{
    std::vector<float> v(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        v[i] = static_cast<float>(i + 1);
    return v;
}

TEST(DelayLineTest, Identity)
{
    CDelayLine line;
    EXPECT_EQ(line.m_nFilterType, 1007);
    EXPECT_EQ(CString(line.m_sFilterName), CString("DelayLine"));
    EXPECT_TRUE(line.hasBlockDiagram());
    line.initFilter(8192);
    EXPECT_EQ(line.m_Controls.GetCount(), 0);
    EXPECT_EQ(line.getLength(), 8192);
    int counter = 0;
    EXPECT_FALSE(line.assignControlIndexes(&counter));
}

TEST(DelayLineTest, NewLinePassesThrough)
{
    CDelayLine line;
    line.initFilter(8192);
    line.prepareForPlay();
    const std::vector<float> in = ramp(100);
    std::vector<float> out(100);
    line.processBlock(const_cast<float*>(in.data()), out.data(), 2, 100, 0);
    EXPECT_EQ(out, in);
}

TEST(DelayLineTest, DelayShiftsByValuesNotFrames)
{
    struct Case {
        int delay;
        UINT channels;
    } cases[] = {{10, 1}, {10, 2}, {1, 1}, {8192, 1}};
    for (const Case& c : cases) {
        CDelayLine line;
        line.initFilter(8192);
        line.setDelay(c.delay);
        const int n = c.delay + 50;
        const std::vector<float> in = ramp(n);
        std::vector<float> out(static_cast<size_t>(n), -9.0f);
        line.processBlock(const_cast<float*>(in.data()), out.data(), c.channels, static_cast<UINT>(n), 0);
        for (int i = 0; i < n; ++i)
            ASSERT_EQ(out[i], i < c.delay ? 0.0f : in[i - c.delay]) << c.delay << " " << i;
    }
}

TEST(DelayLineTest, EngineScaleAndSingleSamples)
{
    CDelayLine line;
    line.initFilter(16);
    line.setDelay(1);
    float y = -1.0f;
    line.processSample(32768.0f, &y);
    EXPECT_EQ(y, 0.0f);
    line.processSample(0.0f, &y);
    EXPECT_FLOAT_EQ(y, 32768.0f);
    std::vector<float> in = {100.0f, 200.0f}, out(2);
    line.processBuffer(in.data(), out.data(), 1, 2, 0);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_FLOAT_EQ(out[1], 100.0f);
}

TEST(DelayLineTest, DelaySetBeforeInitFilterTakesEffectThere)
{
    CDelayLine line;
    line.setDelay(3);  // no line yet: nothing to index
    line.initFilter(32);
    const std::vector<float> in = ramp(8);
    std::vector<float> out(8);
    line.processBlock(const_cast<float*>(in.data()), out.data(), 1, 8, 0);
    EXPECT_EQ(out[2], 0.0f);
    EXPECT_EQ(out[3], 1.0f);
}

TEST(DelayLineTest, DelayLongerThanTheLineStaysInside)
{
    CDelayLine line;
    line.initFilter(8);
    line.setDelay(100);  // held at the line's length
    const std::vector<float> in = ramp(20);
    std::vector<float> out(20);
    line.processBlock(const_cast<float*>(in.data()), out.data(), 1, 20, 0);
    EXPECT_EQ(out[8], 1.0f);
    line.destroyControls();
    float y = 0.0f;
    line.processSample(5.0f, &y);  // no line any more: a straight wire
    EXPECT_FLOAT_EQ(y, 5.0f);
}

}  // namespace

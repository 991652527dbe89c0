#include "modules/smoothing_filter.h"

#include "project/dsp_filter_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<float> run(CSmoothingFilter& f, const std::vector<float>& in, UINT channels = 1)
{
    std::vector<float> out(in.size());
    std::vector<float> copy = in;
    f.processBlock(copy.data(), out.data(), channels, static_cast<UINT>(in.size()), 0);
    return out;
}

// The mean of the last k inputs (zeros before the start).
std::vector<float> movingAverage(const std::vector<float>& in, int k)
{
    std::vector<float> out(in.size());
    for (size_t i = 0; i < in.size(); ++i) {
        if (k <= 0) {
            out[i] = in[i];
            continue;
        }
        double sum = 0;
        for (int j = 0; j < k; ++j)
            if (static_cast<long>(i) - j >= 0)
                sum += in[i - j];
        out[i] = static_cast<float>(sum / k);
    }
    return out;
}

std::vector<float> ramp(size_t n)
{
    std::vector<float> v(n);
    for (size_t i = 0; i < n; ++i)
        v[i] = static_cast<float>((i * 37) % 101) - 50.0f;
    return v;
}

}  // namespace

TEST(SmoothingFilterTest, IdentityAndSlider)
{
    CSmoothingFilter f;
    EXPECT_EQ(f.m_nFilterType, 1005);
    EXPECT_EQ(f.m_sFilterName, "SmoothingFilter");
    EXPECT_TRUE(f.hasBlockDiagram());
    EXPECT_EQ(f.getParameterTable()->getRows(), 64);
    f.initFilter(8192);
    CDSPFilterControl* c = f.getControlByID(0);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->m_sControlName, "Samples");
    EXPECT_EQ(c->m_sControlUnits, "");
    EXPECT_EQ(c->m_sValueText, "5");
    EXPECT_EQ(c->m_nSliderPos, 1);  // int(256 * 5/1024)
    EXPECT_FLOAT_EQ(c->m_fHiLimit, 1024.0f);
    f.prepareForPlay();
    EXPECT_EQ(f.getParameterTable()->getRows(), 65);
    EXPECT_EQ(f.getParameterTable()->getCols(), 13);
}

TEST(SmoothingFilterTest, StepResponseOfTheDefaultWindow)
{
    CSmoothingFilter f;
    f.initFilter(8192);
    f.prepareForPlay();
    const std::vector<float> out = run(f, std::vector<float>(8, 1.0f));
    const float expect[] = { 0.2f, 0.4f, 0.6f, 0.8f, 1.0f, 1.0f, 1.0f, 1.0f };
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], expect[i]) << i;
}

TEST(SmoothingFilterTest, WindowLengthsAgainstAPlainMovingAverage)
{
    struct Case { const char* text; int k; const char* shown; };
    const Case cases[] = { { "0.5", 0, "0" }, { "1", 1, "1" }, { "5.7", 5, "6" }, { "12", 12, "12" },
                           { "1024", 1024, "1024" } };
    for (const Case& k : cases) {
        CSmoothingFilter f;
        f.initFilter(8192);
        f.setControlText(0, k.text, false);
        EXPECT_EQ(f.getControlByID(0)->m_sValueText, k.shown);
        f.prepareForPlay();
        const std::vector<float> in = ramp(3000);
        const std::vector<float> out = run(f, in);
        const std::vector<float> expect = movingAverage(in, k.k);
        for (size_t i = 0; i < in.size(); ++i)
            ASSERT_NEAR(out[i], expect[i], 1e-3) << k.text << " at " << i;
    }
}

TEST(SmoothingFilterTest, ChannelsScalesAndMono)
{
    CSmoothingFilter f;
    f.initFilter(8192);
    f.setControlValue(0, 1);  // 1024/256 = 4 samples
    EXPECT_EQ(f.getControlByID(0)->m_sValueText, "4");
    f.prepareForPlay();
    // Stereo: each channel has its own history.
    std::vector<float> in = { 4, 100, 4, 100, 4, 100, 4, 100 };
    std::vector<float> out = run(f, in, 2);
    const float left[] = { 1, 2, 3, 4 }, right[] = { 25, 50, 75, 100 };
    for (int i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(out[2 * i], left[i]);
        EXPECT_FLOAT_EQ(out[2 * i + 1], right[i]);
    }
    // processBuffer works in the engine's scale with the same result.
    f.prepareForPlay();
    std::vector<float> big = { 32768, 0, 32768, 0 }, bout(4);
    f.processBuffer(big.data(), bout.data(), 2, 4, 0);
    EXPECT_FLOAT_EQ(bout[0], 8192.0f);
    EXPECT_FLOAT_EQ(bout[2], 16384.0f);
    // processSample uses the left history.
    float y = 0;
    f.processSample(32768, &y);
    EXPECT_FLOAT_EQ(y, 24576.0f);
}

TEST(SmoothingFilterTest, ANewWindowTakesEffectAtTheNextBufferAndKeepsTheHistory)
{
    CSmoothingFilter f;
    f.initFilter(8192);
    f.prepareForPlay();
    std::vector<float> in = ramp(64);
    std::vector<float> first(in.begin(), in.begin() + 32), second(in.begin() + 32, in.end());
    const std::vector<float> out1 = run(f, first);
    f.setControlText(0, "10", false);
    const std::vector<float> out2 = run(f, second);
    const std::vector<float> ref5 = movingAverage(in, 5), ref10 = movingAverage(in, 10);
    for (int i = 0; i < 32; ++i) {
        EXPECT_NEAR(out1[i], ref5[i], 1e-4);
        EXPECT_NEAR(out2[i], ref10[32 + i], 1e-4);
    }
}

TEST(SmoothingFilterTest, AssignControlIndexes)
{
    CSmoothingFilter f;
    int counter = 3;
    EXPECT_TRUE(f.assignControlIndexes(&counter));
    EXPECT_EQ(counter, 4);
    f.initFilter(8192);
    ASSERT_NE(f.getControlByID(3), nullptr);
    f.setControlText(3, "2", false);
    EXPECT_FLOAT_EQ(f.getWindowLength(), 2.0f);
}

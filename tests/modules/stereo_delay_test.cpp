#include "modules/stereo_delay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

std::unique_ptr<CStereoDelay> makeDelay()
{
    auto delay = std::make_unique<CStereoDelay>();
    delay->destroyControls();
    delay->initFilter(8192);
    delay->prepareForPlay();
    return delay;
}

void type(CStereoDelay& delay, int id, const char* text)
{
    CDSPFilterControl* control = delay.getControlByID(id);
    ASSERT_NE(control, nullptr) << id;
    control->setValueTextAndNotify(text);
}

// The impulse response of a feedback delay, worked out from its parameters:
// the dry part at once, then echo k at k * D with height mix * level * fb^(k-1).
std::vector<double> expectedImpulseResponse(int n, int D, double fb, double level, double mix)
{
    std::vector<double> h(static_cast<size_t>(n), 0.0);
    if (D == 0) {
        h[0] = (1.0 - mix) + level * mix;
        return h;
    }
    h[0] = 1.0 - mix;
    double g = mix * level;
    for (int t = D; t < n; t += D) {
        h[static_cast<size_t>(t)] = g;
        g *= fb;
    }
    return h;
}

TEST(StereoDelayTest, IdentityAndControls)
{
    auto delay = makeDelay();
    EXPECT_EQ(delay->m_nFilterType, 1002);
    EXPECT_EQ(CString(delay->m_sFilterName), CString("StereoDelay"));
    EXPECT_FALSE(delay->hasBlockDiagram());
    EXPECT_EQ(delay->getBufferLength(), 44100);
    struct Slider {
        int id;
        const char* name;
        const char* units;
        float lo, hi;
        const char* text;
        int position;
    } sliders[] = {
        {0, "Delay", "smpl", 0, 44100, "22050", 128},
        {1, "Feedback", "%", -100, 100, "50", 192},
        {2, "DelayLevel", "dB", -96, 0, "0.00", 256},
        {4, "OutputMix", "%", 0, 100, "50.00", 128},
    };
    ASSERT_EQ(delay->m_Controls.GetCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Slider& s = sliders[i];
        CDSPFilterControl* c = delay->m_Controls.getAt(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_uControlType, 100u);
        EXPECT_EQ(c->m_uControlId, static_cast<UINT>(s.id));
        EXPECT_EQ(CString(c->m_sControlName), CString(s.name));
        EXPECT_EQ(CString(c->m_sControlUnits), CString(s.units));
        EXPECT_FLOAT_EQ(c->m_fLoLimit, s.lo);
        EXPECT_FLOAT_EQ(c->m_fHiLimit, s.hi);
        EXPECT_EQ(CString(c->m_sValueText), CString(s.text)) << s.id;
        EXPECT_EQ(c->m_nSliderPos, s.position) << s.id;
    }
    EXPECT_TRUE(delay->getCoefficientText(201, 24).IsEmpty());
    EXPECT_EQ(delay->m_ParameterTable.getRows(), 65);
    CStereoDelay fresh;
    EXPECT_EQ(fresh.m_ParameterTable.getRows(), 64);
    EXPECT_EQ(fresh.m_ParameterTable.getCols(), 12);
    EXPECT_EQ(fresh.m_Controls.GetCount(), 0);
}

TEST(StereoDelayTest, EchoTimesAndFeedback)
{
    struct Case {
        const char* delay;
        const char* feedback;  // percent
        const char* level;     // dB
        const char* mix;       // percent
        int D;
        double fb, level_lin, mix_lin;
    } cases[] = {
        {"22050", "50", "0", "50", 22050, 0.5, 1.0, 0.5},  // the defaults
        {"100", "-100", "0", "100", 100, -1.0, 1.0, 1.0},   // alternating signs
        {"100", "100", "0", "100", 100, 1.0, 1.0, 1.0},     // echoes keep their height
        {"37", "25", "-6", "30", 37, 0.25, std::pow(10.0, -6.0 / 20.0), 0.3},
        {"0", "50", "-6", "50", 0, 0.5, std::pow(10.0, -6.0 / 20.0), 0.5},  // delay 0
        {"44100", "50", "0", "100", 44100, 0.5, 1.0, 1.0},  // a full-buffer delay
    };
    for (const Case& c : cases) {
        auto delay = makeDelay();
        type(*delay, 0, c.delay);
        type(*delay, 1, c.feedback);
        type(*delay, 2, c.level);
        type(*delay, 4, c.mix);
        const int n = std::max(5 * c.D + 3, 400);
        std::vector<float> in(static_cast<size_t>(n), 0.0f), out(static_cast<size_t>(n), -9.0f);
        in[0] = 1.0f;
        delay->processBlock(in.data(), out.data(), 1, static_cast<UINT>(n), 0);
        const std::vector<double> expected = expectedImpulseResponse(n, c.D, c.fb, c.level_lin, c.mix_lin);
        for (int t = 0; t < n; ++t)
            ASSERT_NEAR(out[t], expected[t], 1e-5) << "delay " << c.delay << " sample " << t;
    }
}

TEST(StereoDelayTest, DelayZeroStillRecords)
{
    auto delay = makeDelay();
    type(*delay, 0, "0");
    std::vector<float> in = {0.25f, -0.5f, 1.0f};
    std::vector<float> out(3);
    delay->processBlock(in.data(), out.data(), 1, 3, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], in[i] * 0.5 + in[i] * 1.0 * 0.5, 1e-7);
    // Switching to a delay of 3 reads what the line recorded meanwhile.
    type(*delay, 0, "3");
    std::vector<float> zeros(3, 0.0f);
    delay->processBlock(zeros.data(), out.data(), 1, 3, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(out[i], 0.5 * in[i], 1e-7) << i;
}

TEST(StereoDelayTest, ChangingTheDelayKeepsTheLine)
{
    auto delay = makeDelay();
    type(*delay, 0, "100");
    type(*delay, 4, "100");
    std::vector<float> in(50, 0.0f), out(50);
    in[0] = 1.0f;
    delay->processBlock(in.data(), out.data(), 1, 50, 0);
    // At sample 50 the delay becomes 60: the impulse written at 0 comes out at 60.
    type(*delay, 0, "60");
    std::vector<float> rest(50, 0.0f);
    delay->processBlock(rest.data(), out.data(), 1, 50, 0);
    for (int t = 0; t < 50; ++t)
        EXPECT_EQ(out[t], t == 10 ? 1.0f : 0.0f) << 50 + t;
}

TEST(StereoDelayTest, ChannelsStayApart)
{
    auto delay = makeDelay();
    type(*delay, 0, "10");
    type(*delay, 4, "100");
    std::vector<float> in(64, 0.0f), out(64, -9.0f);
    in[0] = 1.0f;   // left, frame 0
    in[7] = 0.5f;   // right, frame 3
    delay->processBlock(in.data(), out.data(), 2, 64, 0);
    for (int f = 0; f < 32; ++f) {
        EXPECT_EQ(out[2 * f], f == 10 || f == 20 || f == 30 ? std::pow(0.5f, f / 10 - 1) : 0.0f) << "left " << f;
        const float right = (f == 13) ? 0.5f : (f == 23) ? 0.25f : 0.0f;
        EXPECT_EQ(out[2 * f + 1], right) << "right " << f;
    }
    // Three channels: nothing written.
    std::vector<float> three(9, -9.0f);
    delay->processBlock(in.data(), three.data(), 3, 9, 0);
    for (float s : three)
        EXPECT_EQ(s, -9.0f);
}

TEST(StereoDelayTest, EngineScaleAndSingleSamples)
{
    auto delay = makeDelay();
    type(*delay, 0, "2");
    std::vector<float> in = {32768.0f, 0.0f, 0.0f, 0.0f};
    std::vector<float> out(4);
    delay->processBuffer(in.data(), out.data(), 1, 4, 0);
    EXPECT_FLOAT_EQ(out[0], 16384.0f);
    EXPECT_FLOAT_EQ(out[2], 16384.0f);
    EXPECT_FLOAT_EQ(out[1], 0.0f);

    // processSample runs through the left line.
    auto single = makeDelay();
    type(*single, 0, "1");
    float y = 0.0f;
    single->processSample(32768.0f, &y);
    EXPECT_FLOAT_EQ(y, 16384.0f);
    float right[2] = {0.0f, 0.0f}, rout[2];
    single->processBlock(right, rout, 2, 2, 0);
    EXPECT_FLOAT_EQ(rout[0], 0.5f);  // the left echo of the processSample impulse
    EXPECT_FLOAT_EQ(rout[1], 0.0f);
}

TEST(StereoDelayTest, LevelAndMixTexts)
{
    struct Case {
        int id;
        const char* typed;
        float value;
        const char* text;
    } typedCases[] = {
        {2, "6", 1.0f, "0.00"},  // a positive level is 0 dB
        {2, "-96", static_cast<float>(std::pow(10.0, -4.8)), "-96.00"},
        {2, "-6", static_cast<float>(std::pow(10.0, -0.3)), "-6.00"},
        {4, "25", 0.25f, "25.00"},
        {1, "-100", -1.0f, "-100"},
    };
    for (const Case& c : typedCases) {
        auto delay = makeDelay();
        type(*delay, c.id, c.typed);
        const float actual = c.id == 2 ? delay->m_fDelayLevel.load() : c.id == 4 ? delay->m_fOutputMix.load()
                                                                                  : delay->m_fFeedback.load();
        EXPECT_NEAR(actual, c.value, 1e-6) << c.id << " " << c.typed;
        EXPECT_EQ(CString(delay->getControlByID(c.id)->m_sValueText), CString(c.text)) << c.id << " " << c.typed;
    }
    struct Move {
        int id, position;
        float value;
        const char* text;
    } moves[] = {
        {2, 0, 0.0f, "-96.0"},
        {2, 128, 0.5f, "-6.02"},
        {4, 64, 0.25f, "25"},
        {1, 0, -1.0f, "-100"},
        {0, 256, 44100.0f, "44100"},
    };
    for (const Move& m : moves) {
        auto delay = makeDelay();
        delay->getControlByID(m.id)->setSliderPosition(m.position);
        const float actual = m.id == 2   ? delay->m_fDelayLevel.load()
                             : m.id == 4 ? delay->m_fOutputMix.load()
                             : m.id == 1 ? delay->m_fFeedback.load()
                                         : delay->m_fDelay_samples.load();
        EXPECT_NEAR(actual, m.value, 1e-6) << m.id;
        EXPECT_EQ(CString(delay->getControlByID(m.id)->m_sValueText), CString(m.text)) << m.id;
    }
}

TEST(StereoDelayTest, TypedValuesFarOutsideTheRangeKeepTheSlidersOnTheirScale)
{
    for (const char* typed : {"1e30", "-1e30", "3e38", "nan", "-inf"}) {
        for (int id : {0, 1, 2, 4}) {
            auto delay = makeDelay();
            delay->setControlText(id, typed, false);
            const int position = delay->getControlByID(id)->m_nSliderPos;
            EXPECT_GE(position, 0) << id << " " << typed;
            EXPECT_LE(position, 256) << id << " " << typed;
        }
    }
}

TEST(StereoDelayTest, AsASectionOfAnotherModule)
{
    // Configured as an owner does it: a short line, only the delay slider.
    CStereoDelay delay;
    delay.m_sDelayCtrlName = "Delay1";
    delay.m_fMaxDelay_samples = 1024.0f;
    delay.m_fDelay_samples = 100.0f;
    delay.m_fFeedback = 0.0f;
    delay.m_fOutputMix = 1.0f;
    delay.m_bBuildFeedbackCtrl = false;
    delay.m_bBuildDelayLevelCtrl = false;
    delay.m_bBuildOutputMixCtrl = false;
    int counter = 3;
    EXPECT_TRUE(delay.assignControlIndexes(&counter));
    EXPECT_EQ(counter, 4);
    EXPECT_EQ(delay.m_nFirstControlIndex, 3);
    EXPECT_EQ(delay.m_nFeedbackCtrlID, 999);
    delay.initFilter(8192);
    delay.prepareForPlay();
    ASSERT_EQ(delay.m_Controls.GetCount(), 1);
    CDSPFilterControl* c = delay.m_Controls.getAt(0);
    EXPECT_EQ(c->m_uControlId, 3u);
    EXPECT_EQ(CString(c->m_sControlName), CString("Delay1"));
    EXPECT_FLOAT_EQ(c->m_fHiLimit, 1024.0f);
    EXPECT_EQ(CString(c->m_sValueText), CString("100"));
    EXPECT_EQ(delay.getBufferLength(), 1024);

    std::vector<float> in(300, 0.0f), out(300);
    in[0] = 1.0f;
    delay.processBlock(in.data(), out.data(), 1, 300, 0);
    for (int t = 0; t < 300; ++t)
        EXPECT_EQ(out[t], t == 100 ? 1.0f : 0.0f) << t;
    // Typed past the line: held at the line's length, never read outside it.
    delay.setControlText(3, "5000", false);
    EXPECT_FLOAT_EQ(delay.m_fDelay_samples.load(), 1024.0f);
    std::vector<float> more(2100, 0.5f);
    delay.processBlock(more.data(), more.data(), 1, 2100, 0);
}

TEST(StereoDelayTest, ProcessingBeforeInitFilterPassesDry)
{
    CStereoDelay delay;
    std::vector<float> in = {1.0f, 0.5f}, out(2);
    EXPECT_TRUE(delay.processBlock(in.data(), out.data(), 2, 2, 0));
    EXPECT_FLOAT_EQ(out[0], 1.0f);  // delay-0 path: x * (1 - mix) + x * level * mix
    EXPECT_FLOAT_EQ(out[1], 0.5f);
}

}  // namespace

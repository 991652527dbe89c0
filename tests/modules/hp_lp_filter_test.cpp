#include "modules/all_pass_filter.h"
#include "modules/hp_lp_filter.h"

#include "filter_reference.h"
#include "module_test_support.h"
#include "project/dsp_filter_control.h"
#include "project/dsp_filter_variable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void expectCoefficients(const CMultiFilter& f, const ref::Coeffs& r, const std::string& what)
{
    const double tol = 2e-6;
    EXPECT_NEAR(f.m_fa0, r.a0, tol) << what;
    EXPECT_NEAR(f.m_fa1, r.a1, tol) << what;
    EXPECT_NEAR(f.m_fa2, r.a2, tol) << what;
    EXPECT_NEAR(f.m_fb1, r.b1, tol) << what;
    EXPECT_NEAR(f.m_fb2, r.b2, tol) << what;
    EXPECT_EQ(f.m_fc0, 1.0f) << what;
    EXPECT_EQ(f.m_fd0, 0.0f) << what;
}

CDSPFilterControl* bank(CDSPFilter& f)
{
    return module_test::firstControlOfKind(f, 102);
}

void choose(CMultiFilter& f, UINT type)
{
    f.m_uFilterType = type;  // as the radio binding does
    f.setControlValue(30, static_cast<int>(type));
}

}  // namespace

TEST(HPLPFilterTest, StartsAsSecondOrderLowPassWithItsControls)
{
    CHP_LPFilter f;
    EXPECT_EQ(f.m_nFilterType, 1003);
    EXPECT_EQ(f.m_sFilterName, "HP/LPFilter");
    EXPECT_TRUE(f.hasBlockDiagram());
    f.initFilter(8192);
    EXPECT_EQ(f.m_uFilterType, 307u);
    EXPECT_EQ(f.countControlsOfType(100), 3);  // fc, Q, output volume: no boost/cut
    EXPECT_EQ(f.getControlByID(1), nullptr);
    EXPECT_EQ(f.getControlByID(0)->m_sValueText, "1000");
    EXPECT_EQ(f.getControlByID(2)->m_sValueText, "0.707");
    EXPECT_TRUE(f.getControlByID(2)->m_bShowInRack);
    const char* captions[] = { "1st LPF", "1st HPF", "2nd LPF", "2nd HPF" };
    const int codes[] = { 305, 304, 307, 306 };
    CDSPFilterControl* b = bank(f);
    ASSERT_EQ(b->getRadioItemCount(), 5);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(b->getRadioItem(i)->m_sName, captions[i]);
        EXPECT_EQ(b->getRadioItem(i)->m_nEnumValue, codes[i]);
    }
    EXPECT_EQ(b->getRadioItem(4)->m_sName, "Filter Type");
    expectCoefficients(f, ref::secondOrder(false, 1000, 0.707f, 44100), "start");

    choose(f, 305);
    EXPECT_FALSE(f.getControlByID(2)->m_bShowInRack);
    expectCoefficients(f, ref::firstOrder(false, 1000, 44100), "1st LPF");
    choose(f, 306);
    EXPECT_TRUE(f.getControlByID(2)->m_bShowInRack);
    expectCoefficients(f, ref::secondOrder(true, 1000, 0.707f, 44100), "2nd HPF");
}

TEST(HPLPFilterTest, MeasuredResponsesAtDcCutOffAndStopBand)
{
    struct Case { UINT type; float fc; const char* q; int rate; };
    const Case cases[] = { { 305, 1000, "0.707", 44100 }, { 304, 500, "0.707", 48000 }, { 307, 2000, "0.707", 44100 },
                           { 306, 300, "2", 44100 }, { 307, 5000, "5", 96000 } };
    for (const Case& k : cases) {
        CHP_LPFilter f;
        f.m_nSampleRate = k.rate;
        f.initFilter(8192);
        choose(f, k.type);
        f.setControlText(0, std::to_string(k.fc).c_str(), false);
        f.setControlText(2, k.q, false);
        const bool high = k.type == 304 || k.type == 306;
        const double q = std::atof(k.q);
        const ref::Coeffs r = (k.type == 304 || k.type == 305) ? ref::firstOrder(high, k.fc, k.rate)
                                                               : ref::secondOrder(high, k.fc, q, k.rate);
        const double stop = high ? k.fc / 20.0 : std::min(k.fc * 4.0, k.rate * 0.45);
        for (double freq : { high ? 0.0 : 0.0, double(k.fc), stop }) {
            f.prepareForPlay();
            const double g =
                ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, freq, k.rate);
            const double expect = ref::magnitude(r, freq, k.rate);
            EXPECT_NEAR(g, expect, 0.01 * expect + 2e-4) << k.type << " at " << freq;
        }
        // Independent anchors: DC of a low pass is 1, of a high pass 0.
        f.prepareForPlay();
        const double dc = ref::measureGain([&](float* b, unsigned n) { f.processBlock(b, b, 2, n, 0); }, 0, k.rate);
        EXPECT_NEAR(dc, high ? 0.0 : 1.0, 1e-3);
    }
}

TEST(HPLPFilterTest, TraceRecordsTheFirst64LeftSamplesAfterPrepare)
{
    CHP_LPFilter f;
    f.initFilter(8192);
    f.prepareForPlay();
    std::vector<float> in(200), out(200);
    for (int i = 0; i < 100; ++i) {
        in[2 * i] = 100.0f * static_cast<float>(i + 1);  // left
        in[2 * i + 1] = -7.0f;                            // right
    }
    f.processBlock(in.data(), out.data(), 2, 200, 0);
    const CFloatArray* t = f.getParameterTable();
    ASSERT_EQ(t->getRows(), 65);
    EXPECT_EQ(t->getAt(0, 0), -1.0f);
    ref::Section s { ref::secondOrder(false, 1000, 0.707f, 44100) };
    for (int r = 1; r <= 64; ++r) {
        const float x = 100.0f * static_cast<float>(r);
        EXPECT_EQ(t->getAt(r, 0), static_cast<float>(r - 1));
        EXPECT_EQ(t->getAt(r, 1), x);
        EXPECT_FLOAT_EQ(t->getAt(r, 2), f.m_fa0 * x);
        const double y = s.step(x);
        EXPECT_NEAR(t->getAt(r, 7), y, 1e-3 * std::fabs(y) + 1e-3);
        EXPECT_EQ(t->getAt(r, 12), out[2 * (r - 1)]);
        EXPECT_EQ(t->getAt(r, 11), t->getAt(r, 9) + t->getAt(r, 10));
    }
    EXPECT_EQ(f.m_nRowCounter, 64);

    // Before any prepareForPlay the table is only 64 x 12: nothing is written past it.
    CHP_LPFilter fresh;
    fresh.initFilter(8192);
    fresh.processBlock(in.data(), out.data(), 2, 200, 0);
    EXPECT_EQ(fresh.getParameterTable()->getRows(), 64);
    EXPECT_EQ(fresh.getParameterTable()->getAt(0, 0), 0.0f);
}

TEST(HPLPFilterTest, MonoTracesEverySampleWhileTheCounterIsBelow64)
{
    CHP_LPFilter f;
    f.initFilter(8192);
    f.prepareForPlay();
    std::vector<float> in(40, 1.0f), out(40);
    f.processBlock(in.data(), out.data(), 1, 40, 0);
    EXPECT_EQ(f.m_nRowCounter, 40);
    f.processBlock(in.data(), out.data(), 1, 40, 0);
    EXPECT_EQ(f.m_nRowCounter, 64);
    EXPECT_EQ(f.getParameterTable()->getAt(64, 0), 63.0f);
}

TEST(AllPassFilterTest, ControlsAndTypes)
{
    CAllPassFilter f;
    EXPECT_EQ(f.m_nFilterType, 1004);
    EXPECT_EQ(f.m_sFilterName, "AllpassFilter");
    f.initFilter(8192);
    EXPECT_EQ(f.m_uFilterType, 309u);
    CDSPFilterControl* bw = f.getControlByID(2);
    ASSERT_NE(bw, nullptr);
    EXPECT_EQ(bw->m_sControlName, "BandWidth");
    EXPECT_EQ(bw->m_sControlUnits, "Hz");
    EXPECT_EQ(bw->m_sValueText, "5000");
    EXPECT_TRUE(bw->m_bShowInRack);
    CDSPFilterControl* b = bank(f);
    ASSERT_EQ(b->getRadioItemCount(), 3);
    EXPECT_EQ(b->getRadioItem(0)->m_sName, "1st APF");
    EXPECT_EQ(b->getRadioItem(0)->m_nEnumValue, 308);
    EXPECT_EQ(b->getRadioItem(1)->m_sName, "2nd APF");
    expectCoefficients(f, ref::allPass2(1000, 5000, 44100), "2nd APF");
    f.setControlValue(2, 64);
    EXPECT_EQ(bw->m_sValueText, "2500");

    choose(f, 308);
    EXPECT_FALSE(bw->m_bShowInRack);
    expectCoefficients(f, ref::allPass1(1000, 44100), "1st APF");
}

TEST(AllPassFilterTest, FirstOrderAtAQuarterOfTheRateIsAOneSampleDelay)
{
    CAllPassFilter f;
    f.initFilter(8192);
    choose(f, 308);
    f.setControlText(0, "11025", false);
    f.prepareForPlay();
    std::vector<float> in = { 5000, 0, -300, 0, 70, 0, 0, 0 }, out(8);
    f.processBlock(in.data(), out.data(), 1, 8, 0);
    EXPECT_NEAR(out[0], 0.0f, 1e-3f);
    for (int i = 1; i < 8; ++i)
        EXPECT_NEAR(out[i], in[i - 1], 1e-3f) << i;
}

TEST(AllPassFilterTest, MeasuredGainIsUnityEverywhere)
{
    CAllPassFilter f;
    f.initFilter(8192);
    for (double freq : { 50.0, 1000.0, 5000.0, 15000.0 }) {
        f.prepareForPlay();
        EXPECT_NEAR(ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, freq, 44100),
                    1.0, 0.01)
            << freq;
    }
}

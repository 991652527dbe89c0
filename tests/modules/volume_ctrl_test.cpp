#include "modules/envelope_follower.h"
#include "modules/volume_ctrl.h"

#include "filter_reference.h"
#include "project/dsp_filter_control.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

TEST(VolumeCtrlTest, KeepsTheBaseIdentityAndBuildsThreeSliders)
{
    CVolumeCtrl v;
    EXPECT_EQ(v.m_nFilterType, 0);
    EXPECT_EQ(v.m_sFilterName, "m_sFilterName not set.");
    v.initFilter(8192);
    struct Expect { int id; const char* name; const char* units; const char* text; };
    const Expect e[] = { { 0, "Output Volume", "dB", "0.00" }, { 1, "fc", "Hz", "505" }, { 2, "Boost/Cut", "dB", "0.00" } };
    for (const Expect& k : e) {
        CDSPFilterControl* c = v.getControlByID(k.id);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_sControlName, k.name);
        EXPECT_EQ(c->m_sControlUnits, k.units);
        EXPECT_EQ(c->m_sValueText, k.text);
    }
    EXPECT_FLOAT_EQ(v.m_fFc, 505.0f);
    EXPECT_FLOAT_EQ(v.m_fGain, 0.0f);
}

TEST(VolumeCtrlTest, FlatShelfPassesTheSignalTimesTheVolume)
{
    CVolumeCtrl v;
    v.initFilter(8192);
    v.setControlValue(0, 64);  // 0.25
    EXPECT_EQ(v.getControlByID(0)->m_sValueText, "-12.04");
    std::vector<float> in = { 1000, -2000, 300, 4, 0, 16000 }, out(6);
    v.processBlock(in.data(), out.data(), 2, 6, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_FLOAT_EQ(out[i], 0.25f * in[i]);
}

TEST(VolumeCtrlTest, ShelfFollowsItsSliders)
{
    CVolumeCtrl v;
    v.initFilter(8192);
    v.setControlValue(2, 256);  // +12 dB
    v.setControlText(1, "200", false);
    EXPECT_EQ(v.getControlByID(1)->m_sValueText, "200");
    EXPECT_EQ(v.getControlByID(2)->m_sValueText, "12.00");
    const ref::Coeffs r = ref::lowShelf(200, 12, 44100);
    EXPECT_NEAR(v.m_fa0, r.a0, 2e-6);
    EXPECT_NEAR(v.m_fb1, r.b1, 2e-6);
    const double g = ref::measureGain([&](float* b, unsigned n) { v.processBuffer(b, b, 2, n, 0); }, 30, 44100);
    EXPECT_NEAR(g, ref::magnitude(r, 30, 44100), 0.01 * ref::magnitude(r, 30, 44100));
}

TEST(EnvelopeFollowerTest, SettlesOnTheDetectedLevel)
{
    struct Case { int mode; bool analog; float x; float expect; };
    const Case cases[] = { { 0, false, -0.5f, 0.5f }, { 1, false, 0.5f, 0.25f }, { 2, false, -0.5f, 0.5f },
                           { 7, false, -0.3f, 0.3f }, { 0, true, 0.5f, 0.707f } };
    for (const Case& k : cases) {
        CEnvelopeFollower e;
        e.m_nDetectMode = k.mode;
        e.m_bAnalogScaling = k.analog;
        e.init(44100, 10, 100);
        float env = 0;
        for (int i = 0; i < 44100; ++i)
            env = e.detect(k.x);
        EXPECT_NEAR(env, k.expect, 1e-4) << k.mode;
    }
}

TEST(EnvelopeFollowerTest, TimeConstantsReachNinetyNinePercent)
{
    CEnvelopeFollower e;
    e.init(1000, 10, 50);
    EXPECT_NEAR(e.m_fAttackCoeff, std::exp(std::log(0.01) / 10.0), 1e-6);
    EXPECT_NEAR(e.m_fReleaseCoeff, std::exp(std::log(0.01) / 50.0), 1e-6);
    float env = 0;
    for (int i = 0; i < 10; ++i)
        env = e.detect(1.0f);
    EXPECT_NEAR(env, 0.99f, 1e-4);  // attack: 10 ms = 10 samples
    for (int i = 0; i < 50; ++i)
        env = e.detect(0.0f);
    EXPECT_NEAR(env, 0.99f * 0.01f, 1e-4);  // release: 50 samples
    e.reset();
    EXPECT_EQ(e.m_fEnvelope, 0.0f);
}

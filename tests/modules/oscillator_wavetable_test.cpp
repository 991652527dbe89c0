#include "modules/oscillator_wavetable.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const double kTwoPi = 6.283185307179586;

// The four tables, worked out here from their definitions.
double referenceTable(int waveform, int i)
{
    switch (waveform) {
    case 1: return std::sin(kTwoPi * i / 1024.0);
    case 2: return i < 512 ? i / 256.0 - 1.0 : 1.0 - (i - 511) / 256.0;
    case 3: return i < 512 ? -1.0 : 1.0;
    default: return 2.0 * i / 1024.0 - 1.0;
    }
}

TEST(OscillatorWavetableTest, TablesMatchTheirDefinitions)
{
    CWaveTableOscillator osc;
    for (int w : {0, 1, 2, 3}) {
        const float* t = osc.getTable(w);
        for (int i = 0; i < 1024; ++i)
            ASSERT_NEAR(t[i], referenceTable(w, i), 1e-6) << "waveform " << w << " index " << i;
    }
    // Landmarks: saw -1 .. 1 - 2/1024, triangle peak 255/256 and back to -1.
    EXPECT_FLOAT_EQ(osc.getTable(0)[1023], 1.0f - 2.0f / 1024.0f);
    EXPECT_FLOAT_EQ(osc.getTable(2)[511], 255.0f / 256.0f);
    EXPECT_FLOAT_EQ(osc.getTable(2)[1023], -1.0f);
    EXPECT_EQ(osc.getTable(7), osc.getTable(0));  // unknown waveforms read the sawtooth
}

TEST(OscillatorWavetableTest, ResetPositionDependsOnWaveform)
{
    CWaveTableOscillator osc;
    struct Case { int waveform; float position; } cases[] = {{1, 0.0f}, {0, 127.0f}, {2, 127.0f}, {3, 127.0f}, {9, 127.0f}};
    for (const Case& c : cases) {
        osc.setWaveform(c.waveform);
        osc.reset();
        EXPECT_EQ(osc.getReadPosition(), c.position) << c.waveform;
    }
}

TEST(OscillatorWavetableTest, SamplesInterpolateAndWrap)
{
    // Each waveform at 1000 Hz against an interpolated read of the reference table.
    for (int w : {0, 1, 2, 3}) {
        CWaveTableOscillator osc;
        osc.setWaveform(w);
        osc.setFrequency(1000.0f);
        osc.reset();
        // The read position advances in single precision by f / (fs / 1024).
        float pos = (w == 1) ? 0.0f : 127.0f;
        const float step = 1000.0f / (44100.0f / 1024.0f);
        for (int n = 0; n < 500; ++n) {
            const int i = static_cast<int>(pos);
            const int j = (i + 1) % 1024;
            const double f = pos - i;
            const double expected = referenceTable(w, i) * (1.0 - f) + referenceTable(w, j) * f;
            ASSERT_NEAR(osc.nextSample(), expected, 1e-5) << "waveform " << w << " sample " << n;
            pos += step;
            if (pos >= 1024.0f)
                pos -= 1024.0f;
        }
    }
}

TEST(OscillatorWavetableTest, PositionReachingExactly1024WrapsToZero)
{
    CWaveTableOscillator osc;
    osc.setWaveform(1);
    osc.reset();
    osc.setFrequency(11025.0f);  // 256 table steps per sample at 44100 Hz
    const float expected[] = {0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 1.0f};
    for (float e : expected)
        EXPECT_NEAR(osc.nextSample(), e, 1e-6);
    EXPECT_EQ(osc.getReadPosition(), 512.0f);
}

TEST(OscillatorWavetableTest, AmplitudeUnipolarInvertAndClamps)
{
    CWaveTableOscillator osc;
    osc.setWaveform(3);  // square: -1 at position 127
    osc.reset();
    osc.setFrequency(0.0f);
    osc.setAmplitude(0.5f);
    EXPECT_FLOAT_EQ(osc.nextSample(), -0.5f);
    osc.setUnipolar(true);
    EXPECT_FLOAT_EQ(osc.nextSample(), 0.0f);  // (-1/2 + 0.5) * 0.5
    osc.setInvert(true);
    osc.setUnipolar(false);
    EXPECT_FLOAT_EQ(osc.nextSample(), 0.5f);

    osc.setAmplitude(3.0f);
    EXPECT_EQ(osc.m_fAmplitude, 1.0f);
    osc.setAmplitude(-1.0f);
    EXPECT_EQ(osc.m_fAmplitude, 0.0f);
    osc.setPhaseOffset(400.0f);
    EXPECT_EQ(osc.m_fPhaseOffset, 180.0f);
    osc.setPhaseOffset(-400.0f);
    EXPECT_EQ(osc.m_fPhaseOffset, -180.0f);
}

TEST(OscillatorWavetableTest, PhaseOffsetMovesBy511PerHalfTurn)
{
    CWaveTableOscillator osc;
    osc.setWaveform(1);
    osc.reset();
    osc.setPhaseOffset(90.0f);
    osc.applyPhaseOffset();
    EXPECT_FLOAT_EQ(osc.getReadPosition(), 255.5f);
    osc.applyPhaseOffset();  // already applied: no further move
    EXPECT_FLOAT_EQ(osc.getReadPosition(), 255.5f);
    osc.setPhaseOffset(-180.0f);  // 270 degrees back: wraps below 0
    osc.applyPhaseOffset();
    EXPECT_NEAR(osc.getReadPosition(), 255.5f - 1.5f * 511.0f + 1024.0f, 1e-3);
    osc.setPhaseOffset(-179.995f);  // a change below 0.01 degrees is ignored
    const float before = osc.getReadPosition();
    osc.applyPhaseOffset();
    EXPECT_EQ(osc.getReadPosition(), before);
}

}  // namespace

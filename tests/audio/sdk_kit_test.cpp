#include "audio/plugin/pluginconstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

TEST(MeterEnvelopeDetectorTest, CoefficientsFollowTheTimeConstants)
{
    struct Case {
        bool bAnalog;
        float fSampleRate, fAttack_ms, fRelease_ms;
        double dTC;
    };
    for (const Case& c : {Case{false, 44100.0f, 10.0f, 500.0f, std::log(0.01)},
                          Case{true, 44100.0f, 10.0f, 500.0f, std::log(0.367)},
                          Case{false, 48000.0f, 1.0f, 300.0f, std::log(0.01)}}) {
        SCOPED_TRACE(c.fSampleRate);
        CMeterEnvelopeDetector detector;
        detector.init(c.fSampleRate, c.fAttack_ms, c.fRelease_ms, c.bAnalog, DETECT_MODE_PEAK, false);
        EXPECT_NEAR(detector.getAttackCoefficient(), std::exp(c.dTC / (c.fAttack_ms * c.fSampleRate * 0.001)), 1e-6);
        EXPECT_NEAR(detector.getReleaseCoefficient(), std::exp(c.dTC / (c.fRelease_ms * c.fSampleRate * 0.001)),
                    1e-6);
    }

    // Switching the time-constant mode recomputes both coefficients.
    CMeterEnvelopeDetector detector;
    detector.init(44100.0f, 10.0f, 500.0f, false, DETECT_MODE_PEAK, false);
    detector.setTCModeAnalog(true);
    EXPECT_NEAR(detector.getAttackCoefficient(), std::exp(std::log(0.367) / 441.0), 1e-6);
    EXPECT_NEAR(detector.getReleaseCoefficient(), std::exp(std::log(0.367) / 22050.0), 1e-6);
    detector.setAttackTime(0.0f);
    EXPECT_EQ(detector.getAttackCoefficient(), 0.0f);
}

TEST(MeterEnvelopeDetectorTest, DigitalAttackReaches99PercentWithinTheAttackTime)
{
    CMeterEnvelopeDetector detector;
    detector.init(44100.0f, 10.0f, 500.0f, false, DETECT_MODE_PEAK, false);
    float fValue = 0.0f;
    for (int i = 0; i < 441; ++i)
        fValue = detector.detect(1.0f);
    EXPECT_NEAR(fValue, 0.99f, 1e-3);
}

TEST(MeterEnvelopeDetectorTest, ZeroAttackFollowsPeaksAndDecaysToExactZero)
{
    CMeterEnvelopeDetector detector;
    detector.init(44100.0f, 0.0f, 1.0f, false, DETECT_MODE_PEAK, false);
    EXPECT_EQ(detector.detect(0.5f), 0.5f);
    EXPECT_EQ(detector.detect(-0.8f), 0.8f);
    EXPECT_LT(detector.detect(0.0f), 0.8f);
    for (int i = 0; i < 20000; ++i)
        detector.detect(0.0f);
    EXPECT_EQ(detector.getEnvelope(), 0.0f) << "decaying envelopes flush to zero";
    // Inputs beyond full scale are clamped.
    EXPECT_EQ(detector.detect(4.0f), 1.0f);
    detector.reset();
    EXPECT_EQ(detector.getEnvelope(), 0.0f);
}

TEST(MeterEnvelopeDetectorTest, DetectModesOnSteadySignals)
{
    {
        CMeterEnvelopeDetector meanSquare;
        meanSquare.init(44100.0f, 5.0f, 5.0f, false, DETECT_MODE_MS, false);
        float fValue = 0.0f;
        for (int i = 0; i < 44100; ++i)
            fValue = meanSquare.detect(0.5f);
        EXPECT_NEAR(fValue, 0.25f, 1e-4);
    }
    {
        CMeterEnvelopeDetector rms;
        rms.init(44100.0f, 100.0f, 100.0f, false, DETECT_MODE_RMS, false);
        float fMin = 1.0f, fMax = 0.0f;
        for (int i = 0; i < 2 * 44100; ++i) {
            const float fValue = rms.detect(static_cast<float>(std::sin(2.0 * kPi * 1000.0 * i / 44100.0)));
            if (i > 44100) {
                fMin = std::min(fMin, fValue);
                fMax = std::max(fMax, fValue);
            }
        }
        EXPECT_NEAR(fMin, 0.7071f, 0.02f);
        EXPECT_NEAR(fMax, 0.7071f, 0.02f);
    }
}

TEST(MeterEnvelopeDetectorTest, LogOutputMapsMinus60To0dBOntoZeroToOne)
{
    struct Case {
        float fAmplitude;
        float fExpected;
    };
    for (const Case& c : {Case{1.0f, 1.0f}, Case{0.1f, 40.0f / 60.0f}, Case{0.5f, (60.0f - 6.0206f) / 60.0f},
                          Case{0.001f, 0.0f}, Case{0.0001f, 0.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.fAmplitude);
        CMeterEnvelopeDetector detector;
        detector.init(44100.0f, 0.0f, 0.0f, false, DETECT_MODE_PEAK, true);
        float fValue = -1.0f;
        for (int i = 0; i < 100; ++i)
            fValue = detector.detect(c.fAmplitude);
        EXPECT_NEAR(fValue, c.fExpected, 1e-3);
        EXPECT_GE(fValue, 0.0f);
    }
}

TEST(MeterEnvelopeDetectorTest, PreFilterIsAResonatorAtTheGivenFrequency)
{
    CMeterEnvelopeDetector detector;
    detector.init(44100.0f, 0.0f, 0.0f, false, DETECT_MODE_PEAK, false);
    detector.setPreFilter(1000.0f, 2.0f);
    const double dR = std::exp(-2.0 * kPi * 500.0 / 44100.0);
    const CBiQuad& filter = detector.preFilter();
    EXPECT_NEAR(filter.m_fb2, dR, 1e-6);
    EXPECT_NEAR(filter.m_fb1, -4.0 * dR / (1.0 + dR) * std::cos(2.0 * kPi * 1000.0 / 44100.0), 1e-6);
    EXPECT_NEAR(filter.m_fa0, 1.0 - std::sqrt(dR), 1e-6);
    EXPECT_EQ(filter.m_fa1, 0.0f);
    EXPECT_EQ(filter.m_fa2, -filter.m_fa0);

    // With the pre-filter on, the detector sees the filtered signal.
    detector.m_bUsePreFilter = true;
    EXPECT_NEAR(detector.detect(1.0f), filter.m_fa0, 1e-7);
}

TEST(BiQuadTest, DifferenceEquationAndDenormalFlush)
{
    CBiQuad filter;
    EXPECT_EQ(filter.doBiQuad(1.0f), 0.0f) << "a new section has zero coefficients";
    filter.clearState();
    filter.m_fa0 = 1.0f;
    filter.m_fa1 = 0.5f;
    filter.m_fa2 = 0.25f;
    filter.m_fb1 = -0.5f;
    filter.m_fb2 = 0.0f;
    // y0 = 1; y1 = 0.5 + 0.5*1 = 1; y2 = 0.25 + 0.5*1 = 0.75; y3 = 0.375
    const float expected[] = {1.0f, 1.0f, 0.75f, 0.375f};
    float x = 1.0f;
    for (float fExpected : expected) {
        EXPECT_FLOAT_EQ(filter.doBiQuad(x), fExpected);
        x = 0.0f;
    }
    filter.clearState();
    filter.m_fa0 = 1.0f;
    EXPECT_EQ(filter.doBiQuad(1e-39f), 0.0f);
}

TEST(EnvelopeDetectorTest, LogOutputIsInDecibels)
{
    CEnvelopeDetector detector;
    detector.init(44100.0f, 0.0f, 0.0f, false, DETECT_MODE_PEAK, true);
    EXPECT_EQ(detector.detect(0.0f), -96.0f);
    EXPECT_NEAR(detector.detect(0.5f), -6.0206f, 1e-3);
    EXPECT_NEAR(detector.detect(1.0f), 0.0f, 1e-6);

    CEnvelopeDetector linear;
    linear.init(44100.0f, 0.0f, 0.0f, false, DETECT_MODE_MS, false);
    EXPECT_FLOAT_EQ(linear.detect(0.5f), 0.25f);
}

TEST(WaveTableTest, TablesAndQuadratureOutput)
{
    CWaveTable lfo;
    EXPECT_FLOAT_EQ(lfo.m_SawTable[511], 511.0f / 512.0f);
    EXPECT_FLOAT_EQ(lfo.m_SawTable[512], 1.0f / 512.0f - 1.0f);
    EXPECT_FLOAT_EQ(lfo.m_TriangleTable[256], 1.0f);
    EXPECT_FLOAT_EQ(lfo.m_TriangleTable[768], -1.0f);
    EXPECT_EQ(lfo.m_SquareTable[511], 1.0f);
    EXPECT_EQ(lfo.m_SquareTable[512], -1.0f);
    for (const float* pTable : {lfo.m_SawTableBL, lfo.m_TriangleTableBL, lfo.m_SquareTableBL})
        EXPECT_FLOAT_EQ(*std::max_element(pTable, pTable + CWaveTable::TABLE_SIZE), 1.0f);

    // One table entry per sample: the outputs are the table itself.
    lfo.setSampleRate(1024.0f);
    lfo.setFrequency(1.0f);
    lfo.reset();
    float fNormal = 0.0f, fQuad = 0.0f;
    lfo.doOscillate(&fNormal, &fQuad);
    EXPECT_NEAR(fNormal, 0.0f, 1e-6);
    EXPECT_NEAR(fQuad, 1.0f, 1e-6);
    lfo.doOscillate(&fNormal, &fQuad);
    EXPECT_NEAR(fNormal, std::sin(2.0 * kPi / 1024.0), 1e-6);

    // Half an entry per sample interpolates; unipolar and inverted outputs.
    lfo.m_uWaveform = CWaveTable::square;
    lfo.m_bInvert = true;
    lfo.m_bUnipolar = true;
    lfo.setFrequency(0.5f);
    lfo.reset();
    lfo.doOscillate(&fNormal, &fQuad);
    EXPECT_FLOAT_EQ(fNormal, 0.0f); // -(+1) / 2 + 0.5
    EXPECT_FLOAT_EQ(fQuad, 0.0f);
}

TEST(JoystickProgramStepperTest, RampsBetweenStepsAndStopsInOneShotMode)
{
    float program[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS] = {};
    program[JS_PROG_INDEX(0, 0)] = 1.0f; // A at step 0
    program[JS_PROG_INDEX(0, 4)] = 10.0f;
    program[JS_PROG_INDEX(1, 1)] = 1.0f; // B at step 1
    program[JS_PROG_INDEX(1, 4)] = 10.0f;
    program[JS_PROG_INDEX(1, 6)] = 0.5f;

    CJoystickProgramStepper stepper;
    EXPECT_FLOAT_EQ(stepper.currentValues()[0], 0.25f);
    EXPECT_FLOAT_EQ(stepper.currentValues()[4], 0.0f);
    stepper.start();
    EXPECT_FALSE(stepper.isRunning()) << "no program";

    stepper.setProgram(program);
    stepper.setSampleRate(1000.0f); // 10 samples per step
    stepper.start();
    ASSERT_TRUE(stepper.isRunning());
    for (int i = 0; i < 5; ++i)
        stepper.tick();
    EXPECT_FLOAT_EQ(stepper.currentValues()[0], 0.5f);
    EXPECT_FLOAT_EQ(stepper.currentValues()[1], 0.5f);
    EXPECT_FLOAT_EQ(stepper.currentValues()[5], 0.25f); // var 6 of the step
    for (int i = 0; i < 20 && stepper.isRunning(); ++i)
        stepper.tick();
    EXPECT_FALSE(stepper.isRunning());
    EXPECT_FLOAT_EQ(stepper.currentValues()[0], 0.25f) << "one-shot resets";

    float silent[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS] = {};
    stepper.setProgram(silent);
    stepper.start();
    EXPECT_FALSE(stepper.isRunning()) << "no step with a time";
}

TEST(JoystickProgramStepperTest, LoopModeKeepsRunning)
{
    float program[MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS] = {};
    program[JS_PROG_INDEX(0, 0)] = 1.0f;
    program[JS_PROG_INDEX(0, 4)] = 10.0f;
    program[JS_PROG_INDEX(1, 1)] = 1.0f;
    program[JS_PROG_INDEX(1, 4)] = 10.0f;
    CJoystickProgramStepper stepper;
    stepper.setProgram(program);
    stepper.setSampleRate(1000.0f);
    stepper.setMode(CJoystickProgramStepper::loop);
    stepper.start();
    for (int i = 0; i < 1000; ++i)
        stepper.tick();
    EXPECT_TRUE(stepper.isRunning());
    const float fSum = stepper.currentValues()[0] + stepper.currentValues()[1];
    EXPECT_NEAR(fSum, 1.0f, 1e-5) << "A and B cross-fade between the two steps";
}

#include "modules/oscillator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

const double kTwoPi = 6.283185307179586;
const double kFs = 44100.0;

double amplitudeOf(double dB)
{
    return std::pow(10.0, dB / 20.0);
}

// An oscillator as the document sets it up: controls built, then prepared.
std::unique_ptr<COscillator> makeOscillator()
{
    auto osc = std::make_unique<COscillator>();
    osc->destroyControls();
    osc->initFilter(8192);
    return osc;
}

void type(COscillator& osc, int id, const char* text)
{
    CDSPFilterControl* control = osc.getControlByID(id);
    ASSERT_NE(control, nullptr) << id;
    control->setValueTextAndNotify(text);
}

std::vector<float> run(COscillator& osc, int count)
{
    std::vector<float> out(static_cast<size_t>(count));
    for (float& s : out)
        s = osc.generateSample();
    return out;
}

TEST(OscillatorTest, IdentityAndControls)
{
    auto osc = makeOscillator();
    EXPECT_EQ(osc->m_nFilterType, 1009);
    EXPECT_EQ(CString(osc->m_sFilterName), CString("Oscillator"));

    struct Slider {
        int id;
        const char* name;
        const char* units;
        float lo, hi;
        const char* text;
        bool octave;
    } sliders[] = {
        {700, "", "Hz", 20, 22050, "1000", true},
        {701, "", "dBFS", -60, 0, "-6", false},
        {706, "Oscillator", "sec", 2, 60, "20", false},
        {708, "Frequency", "Hz", 0.1f, 10, "2.00", false},
        {709, "", "", 1, 99, "50.00", false},
    };
    ASSERT_EQ(osc->m_Controls.GetCount(), 7);
    for (int i = 0; i < 5; ++i) {
        const Slider& s = sliders[i];
        CDSPFilterControl* c = osc->m_Controls.getAt(i);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_uControlType, 100u) << s.id;
        EXPECT_EQ(c->m_uControlId, static_cast<UINT>(s.id));
        EXPECT_EQ(CString(c->m_sControlName), CString(s.name)) << s.id;
        EXPECT_EQ(CString(c->m_sControlUnits), CString(s.units)) << s.id;
        EXPECT_FLOAT_EQ(c->m_fLoLimit, s.lo) << s.id;
        EXPECT_FLOAT_EQ(c->m_fHiLimit, s.hi) << s.id;
        EXPECT_EQ(CString(c->m_sValueText), CString(s.text)) << s.id;
        EXPECT_EQ(c->m_bExpSlider, s.octave) << s.id;
        EXPECT_EQ(c->m_nMinPos, 0);
        EXPECT_EQ(c->m_nMaxPos, 256);
        EXPECT_EQ(c->m_pFilter, osc.get());
    }
    // Linear positions: integer part of 256 * (v - lo) / (hi - lo).
    EXPECT_EQ(osc->m_Controls.getAt(1)->m_nSliderPos, static_cast<int>(256 * 0.9f));
    EXPECT_EQ(osc->m_Controls.getAt(4)->m_nSliderPos, 128);
    // Octave position of 1000 Hz between 20 and 22050 Hz.
    const double octave = std::log2(1000.0 / 20.0) / std::log2(22050.0 / 20.0);
    EXPECT_NEAR(osc->m_Controls.getAt(0)->m_nSliderPos, 256 * octave, 1.0);
    // The setting is the value the octave position stands for: 1000 Hz within
    // what the fast logarithms allow.
    EXPECT_NEAR(osc->getFrequency(), 1000.0f, 0.5f);

    struct Bank {
        int index, id;
        std::vector<std::pair<const char*, int>> items;
        const char* variable;
        UINT* target;
    } banks[] = {
        {5, 702,
         {{"Sinusoid", 703}, {"Square", 713}, {"White Noise", 704}, {"Impulses", 705}, {"Single Impulse", 714},
          {"Pulsed Noise", 715}, {"Pulsed Sinusoid", 707}},
         "Osc Type", &osc->m_uOscType},
        {6, 710, {{"Standard Oscillator", 711}, {"Sweep Oscillator", 712}}, "Osc Class", &osc->m_uOscClass},
    };
    for (const Bank& b : banks) {
        CDSPFilterControl* c = osc->m_Controls.getAt(b.index);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->m_uControlType, 102u);
        EXPECT_EQ(c->m_uControlId, static_cast<UINT>(b.id));
        ASSERT_EQ(c->getRadioItemCount(), static_cast<int>(b.items.size()) + 1);
        EXPECT_EQ(c->countType404Variables(), static_cast<int>(b.items.size()));
        for (size_t k = 0; k < b.items.size(); ++k) {
            CDSPFilterVariable* v = c->getRadioItem(static_cast<int>(k));
            EXPECT_EQ(v->m_nKind, 404);
            EXPECT_EQ(CString(v->m_sName), CString(b.items[k].first));
            EXPECT_EQ(v->m_nEnumValue, b.items[k].second);
        }
        CDSPFilterVariable* last = c->getRadioItem(static_cast<int>(b.items.size()));
        EXPECT_EQ(last->m_nKind, 403);
        EXPECT_EQ(CString(last->m_sName), CString(b.variable));
        EXPECT_EQ(last->m_pEnumValue, b.target);
    }
    EXPECT_EQ(osc->m_uOscType, 703u);
    EXPECT_EQ(osc->m_uOscClass, 711u);
    EXPECT_TRUE(osc->getCoefficientText(201, 24).IsEmpty());

    osc->destroyControls();
    EXPECT_EQ(osc->m_Controls.GetCount(), 0);
}

TEST(OscillatorTest, SinusoidStartsAtPhaseZero)
{
    for (const char* f : {"1000", "440", "5000", "20"}) {
        auto osc = makeOscillator();
        type(*osc, 700, f);
        osc->prepareForPlay();
        const double w = kTwoPi * std::atof(f) / kFs;
        const double a = amplitudeOf(-6.0);
        const std::vector<float> out = run(*osc, 4000);
        for (int n = 0; n < 4000; ++n)
            ASSERT_NEAR(out[n], a * std::cos(w * (n + 1)), 1e-4) << f << " Hz, sample " << n;
    }
}

TEST(OscillatorTest, SquareFollowsTheSignOfTheSinusoid)
{
    auto osc = makeOscillator();
    type(*osc, 700, "1234");
    type(*osc, 701, "0");
    osc->m_uOscType = COscillator::kSquare;
    osc->prepareForPlay();
    const double w = kTwoPi * 1234.0 / kFs;
    const std::vector<float> out = run(*osc, 5000);
    int checked = 0;
    for (int n = 0; n < 5000; ++n) {
        const double c = std::cos(w * (n + 1));
        if (std::fabs(c) < 1e-3)
            continue;  // too close to a zero crossing to call
        ASSERT_EQ(out[n], c > 0 ? 1.0f : -1.0f) << n;
        ++checked;
    }
    EXPECT_GT(checked, 4900);
}

TEST(OscillatorTest, WhiteNoiseIsUniformOnTheRandRange)
{
    auto osc = makeOscillator();
    type(*osc, 701, "0");
    osc->m_uOscType = COscillator::kWhiteNoise;
    osc->prepareForPlay();
    const std::vector<float> out = run(*osc, 50000);
    double sum = 0.0, sumSq = 0.0;
    int distinct = 0;
    for (size_t n = 0; n < out.size(); ++n) {
        // Every value is (r - 16383) / 16384 for an integer r in 0..32767.
        const double r = out[n] * 16384.0 + 16383.0;
        ASSERT_NEAR(r, std::round(r), 1e-3) << n;
        ASSERT_GE(std::round(r), 0.0);
        ASSERT_LE(std::round(r), 32767.0);
        sum += out[n];
        sumSq += out[n] * out[n];
        if (n > 0 && out[n] != out[n - 1])
            ++distinct;
    }
    const double mean = sum / out.size();
    EXPECT_NEAR(mean, 0.0, 0.02);
    EXPECT_NEAR(sumSq / out.size() - mean * mean, 1.0 / 3.0, 0.02);  // variance of uniform -1..1
    EXPECT_GT(distinct, 49000);
}

TEST(OscillatorTest, ImpulseTrainPositions)
{
    auto osc = makeOscillator();
    type(*osc, 700, "1000");
    type(*osc, 701, "0");
    osc->m_uOscType = COscillator::kImpulses;
    osc->prepareForPlay();
    const std::vector<float> out = run(*osc, 486);
    std::vector<int> positions;
    for (int n = 0; n < 486; ++n) {
        if (out[n] != 0.0f) {
            EXPECT_EQ(out[n], 1.0f);
            positions.push_back(n);
        }
    }
    // 44.1 samples apart on average: gaps of 44 with one of 45 in every ten.
    const std::vector<int> expected = {0, 44, 88, 132, 176, 220, 264, 308, 352, 396, 440, 485};
    EXPECT_EQ(positions, expected);
}

TEST(OscillatorTest, ImpulseTrainAverageSpacingAtOtherFrequencies)
{
    for (double f : {100.0, 3000.0, 7000.0}) {
        auto osc = makeOscillator();
        type(*osc, 700, CString(std::to_string(f).c_str()));
        osc->m_uOscType = COscillator::kImpulses;
        osc->prepareForPlay();
        std::vector<int> positions;
        for (int n = 0; n < 44100; ++n)
            if (osc->generateSample() != 0.0f)
                positions.push_back(n);
        // One impulse per period of fs / f samples: f per second, +-1.
        EXPECT_NEAR(static_cast<double>(positions.size()), f, 1.0) << f;
        const double period = kFs / f;
        for (size_t k = 1; k < positions.size(); ++k) {
            const int gap = positions[k] - positions[k - 1];
            ASSERT_TRUE(gap == static_cast<int>(period) || gap == static_cast<int>(period) + 1) << f << " gap " << gap;
        }
    }
}

TEST(OscillatorTest, SingleImpulseIsEmittedOnceWithTheLevel)
{
    auto osc = makeOscillator();
    osc->prepareForPlay();
    osc->fireSingleImpulse(0.5f);  // while another type is selected: stays pending
    run(*osc, 100);
    EXPECT_TRUE(osc->isSingleImpulsePending());
    osc->m_uOscType = COscillator::kSingleImpulse;
    const std::vector<float> out = run(*osc, 200);
    EXPECT_NEAR(out[0], 0.5 * amplitudeOf(-6.0), 1e-6);
    for (int n = 1; n < 200; ++n)
        ASSERT_EQ(out[n], 0.0f) << n;
    EXPECT_FALSE(osc->isSingleImpulsePending());
    osc->fireSingleImpulse(1.0f);
    EXPECT_NEAR(osc->generateSample(), amplitudeOf(-6.0), 1e-6);
}

TEST(OscillatorTest, GatingLengths)
{
    struct Case {
        const char* pulse;
        const char* duty;
        int open, cycle;
    } cases[] = {
        {"2", "50", 11025, 22051},  // the defaults: period 22050
        {"10", "50", 2205, 4411},   // period 4410
        {"10", "25", 1102, 4411},   // open = int(4410 * 0.25)
        {"4", "99", 10914, 11026},  // period 11025, open int(11025 * 0.99)
    };
    for (UINT kind : {COscillator::kPulsedSinusoid, COscillator::kPulsedNoise}) {
        for (const Case& c : cases) {
            auto osc = makeOscillator();
            type(*osc, 700, "1000");
            type(*osc, 708, c.pulse);
            type(*osc, 709, c.duty);
            type(*osc, 701, "0");
            osc->m_uOscType = kind;
            osc->prepareForPlay();
            EXPECT_EQ(osc->getGateOpenLength(), c.open);
            const std::vector<float> out = run(*osc, 2 * c.cycle + 10);
            const double w = kTwoPi * 1000.0 / kFs;
            int openNonZero = 0;
            for (int n = 0; n < 2 * c.cycle + 10; ++n) {
                const int inCycle = n % c.cycle;
                if (inCycle >= c.open) {
                    ASSERT_EQ(out[n], 0.0f) << kind << " " << c.pulse << " " << n;
                    continue;
                }
                if (out[n] != 0.0f)
                    ++openNonZero;
                // The sinusoid runs on underneath the closed gate.
                if (kind == COscillator::kPulsedSinusoid) {
                    ASSERT_NEAR(out[n], std::cos(w * (n + 1)), 1e-3) << c.pulse << " " << n;
                }
            }
            EXPECT_GT(openNonZero, 2 * c.open - 20) << kind << " " << c.pulse;
        }
    }
}

TEST(OscillatorTest, GatingSliderRestartsThePeriod)
{
    auto osc = makeOscillator();
    type(*osc, 701, "0");
    osc->m_uOscType = COscillator::kPulsedSinusoid;
    osc->prepareForPlay();
    run(*osc, 15000);  // now in the closed half
    // Slider 708 at position 256: 10 Hz; text with 2 decimals.
    osc->getControlByID(708)->setSliderPosition(256);
    EXPECT_EQ(CString(osc->getControlByID(708)->m_sValueText), CString("10.00"));
    const std::vector<float> out = run(*osc, 4411);
    // Open again at once, for 2205 samples, then closed until the cycle ends.
    for (int n = 0; n < 2205; ++n)
        ASSERT_NE(out[n], 0.0f) << n;
    for (int n = 2205; n < 4411; ++n)
        ASSERT_EQ(out[n], 0.0f) << n;
}

TEST(OscillatorTest, SweepRisesLinearlyAndWraps)
{
    auto osc = makeOscillator();
    type(*osc, 706, "2");
    type(*osc, 701, "0");
    osc->m_uOscClass = COscillator::kSweepOscillator;
    osc->m_uOscType = COscillator::kSquare;  // ignored in the sweep class
    osc->prepareForPlay();
    const double inc = (22050.0 - 20.0) / 2.0 / kFs;
    EXPECT_NEAR(osc->getSweepIncrement(), inc, 1e-6);

    // The first samples: a sine whose phase advances by 2 pi f / fs with f
    // rising by inc per sample from 20 Hz.
    double phase = 0.0;
    for (int n = 0; n < 3000; ++n) {
        // Single-precision table positions drift a little; a sweep that did
        // not rise would be off by whole turns here.
        ASSERT_NEAR(osc->generateSample(), std::sin(phase), 2e-3) << n;
        phase += kTwoPi * (20.0 + n * inc) / kFs;
    }
    // Wrap-around after about T seconds.
    int wrapAt = -1;
    float before = osc->getSweepFrequency();
    for (int n = 3000; n < 100000; ++n) {
        osc->generateSample();
        const float now = osc->getSweepFrequency();
        if (now < before) {
            wrapAt = n;
            EXPECT_GT(before, 22050.0f - 2 * inc);
            EXPECT_FLOAT_EQ(now, 20.0f);
            break;
        }
        before = now;
    }
    ASSERT_GT(wrapAt, 0);
    EXPECT_NEAR(wrapAt, 22030.0 / inc, 0.01 * 22030.0 / inc);
    // The table restarts at position 0: the next sample is sin(0), then the
    // 20 Hz sine goes on.
    EXPECT_NEAR(osc->generateSample(), 0.0, 1e-6);
    EXPECT_NEAR(osc->generateSample(), std::sin(kTwoPi * 20.0 / kFs), 1e-3);
}

TEST(OscillatorTest, SweepKeepsTheLevel)
{
    auto osc = makeOscillator();
    type(*osc, 701, "-20");
    osc->m_uOscClass = COscillator::kSweepOscillator;
    osc->prepareForPlay();
    float peak = 0.0f;
    for (int n = 0; n < 5000; ++n)
        peak = std::max(peak, std::fabs(osc->generateSample()));
    EXPECT_NEAR(peak, amplitudeOf(-20.0), 1e-3);
}

TEST(OscillatorTest, LevelTexts)
{
    struct Case {
        const char* typed;
        double amplitude;
        const char* text;
    } cases[] = {{"-60", 0.001, "-60.00"}, {"0", 1.0, "0.00"}, {"-6", 0.501187, "-6.00"}, {"-100", 0.001, "-60.00"}};
    for (const Case& c : cases) {
        auto osc = makeOscillator();
        type(*osc, 701, c.typed);
        EXPECT_NEAR(osc->getAmplitude(), c.amplitude, 1e-6) << c.typed;
        EXPECT_EQ(CString(osc->getControlByID(701)->m_sValueText), CString(c.text)) << c.typed;
    }
    // Slider at the top: 0 dBFS, amplitude 1.
    auto osc = makeOscillator();
    osc->getControlByID(701)->setSliderPosition(256);
    EXPECT_FLOAT_EQ(osc->getAmplitude(), 1.0f);
    EXPECT_EQ(CString(osc->getControlByID(701)->m_sValueText), CString("0.00"));
}

TEST(OscillatorTest, TypedFrequencyThenSlider)
{
    auto osc = makeOscillator();
    type(*osc, 700, "5000");
    CDSPFilterControl* c = osc->getControlByID(700);
    EXPECT_EQ(CString(c->m_sValueText), CString("5000.0"));
    const double octave = std::log2(5000.0 / 20.0) / std::log2(22050.0 / 20.0);
    EXPECT_NEAR(c->m_nSliderPos, 256.0 * octave, 1.0);
    EXPECT_FLOAT_EQ(osc->getFrequency(), 5000.0f);

    c->setSliderPosition(128);
    const double f = 20.0 * std::pow(22050.0 / 20.0, 0.5);
    EXPECT_NEAR(osc->getFrequency(), f, f * 0.005);
    const CString text = c->m_sValueText;
    ASSERT_GT(text.Find('.'), 0);
    EXPECT_EQ(text.GetLength() - text.Find('.') - 1, 2);  // two decimals
    EXPECT_NEAR(std::atof(text), f, f * 0.005);
}

TEST(OscillatorTest, RetuneKeepsThePhase)
{
    auto osc = makeOscillator();
    type(*osc, 700, "1000");
    type(*osc, 701, "0");
    osc->prepareForPlay();
    const double w1 = kTwoPi * 1000.0 / kFs;
    const int first = 1234;
    run(*osc, first);
    double phase = w1 * first;  // phase of the last output
    // A rising and a falling moment, each retuned to a new frequency.
    for (double f : {2500.0, 300.0, 17000.0}) {
        type(*osc, 700, CString(std::to_string(f).c_str()));
        const double w = kTwoPi * f / kFs;
        for (int k = 1; k <= 777; ++k)
            ASSERT_NEAR(osc->generateSample(), std::cos(phase + k * w), 2e-3) << f << " " << k;
        phase += 777 * w;
    }
}

TEST(OscillatorTest, ChangesWaitForTheNextSample)
{
    auto osc = makeOscillator();
    osc->prepareForPlay();
    run(*osc, 10);
    // A retune and a gating change from the UI side leave the generator alone
    // until it makes its next sample.
    type(*osc, 700, "3000");
    type(*osc, 708, "10");
    EXPECT_EQ(osc->getGatePeriod(), static_cast<float>(kFs / 2.0));
    osc->generateSample();
    EXPECT_EQ(osc->getGatePeriod(), static_cast<float>(kFs / 10.0));
}

TEST(OscillatorTest, BlockLayouts)
{
    auto osc = makeOscillator();
    type(*osc, 700, "1000");
    osc->prepareForPlay();
    std::vector<float> stereo(64, 7.0f);
    ASSERT_TRUE(osc->processBlock(stereo.data(), stereo.data(), 2, 64, 0));
    const double a = amplitudeOf(-6.0);
    const double w = kTwoPi * 1000.0 / kFs;
    for (int i = 0; i < 64; i += 2) {
        EXPECT_EQ(stereo[i], stereo[i + 1]);
        EXPECT_NEAR(stereo[i], a * std::cos(w * (i / 2 + 1)), 1e-4);
    }
    std::vector<float> three(30, 7.0f);
    ASSERT_TRUE(osc->processBlock(three.data(), three.data(), 3, 30, 0));
    for (float s : three)
        EXPECT_EQ(s, 7.0f);
    // An odd count never writes past it.
    std::vector<float> odd(6, 7.0f);
    osc->processBlock(odd.data(), odd.data(), 2, 5, 0);
    EXPECT_EQ(odd[5], 7.0f);
    EXPECT_NE(odd[3], 7.0f);
    EXPECT_EQ(odd[4], 7.0f);

    // processBuffer and processSample: the engine's scale.
    auto ref = makeOscillator();
    auto scaled = makeOscillator();
    ref->prepareForPlay();
    scaled->prepareForPlay();
    std::vector<float> mono(16);
    scaled->processBuffer(nullptr, mono.data(), 1, 16, 0);
    for (int i = 0; i < 16; ++i)
        EXPECT_FLOAT_EQ(mono[i], ref->generateSample() * 32768.0f);
    float one = 0.0f;
    scaled->processSample(0.0f, &one);
    EXPECT_FLOAT_EQ(one, ref->generateSample() * 32768.0f);
}

TEST(OscillatorTest, PrepareRestartsEverything)
{
    auto osc = makeOscillator();
    type(*osc, 701, "0");
    osc->prepareForPlay();
    const std::vector<float> first = run(*osc, 300);
    osc->prepareForPlay();
    const std::vector<float> again = run(*osc, 300);
    for (int n = 0; n < 300; ++n)
        ASSERT_NEAR(first[n], again[n], 1e-5) << n;
    EXPECT_EQ(osc->m_ParameterTable.getRows(), 65);
    EXPECT_EQ(osc->m_ParameterTable.getCols(), 13);
    COscillator fresh;
    EXPECT_EQ(fresh.m_ParameterTable.getRows(), 64);
    EXPECT_EQ(fresh.m_ParameterTable.getCols(), 12);
}

}  // namespace

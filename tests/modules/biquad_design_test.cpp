// The coefficient formulas, checked against a plain re-derivation written
// here and against properties of the analytic responses.
#include "modules/biquad_design.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

const double kPi = 3.14159265358979323846;

struct Ref { double a0, a1, a2, b1, b2, c0, d0; };

// Magnitude of out/in at frequency f: y = H_biquad * x * m; out = (d0 + c0*y/x) * n.
double magnitude(const SBiquadCoefficients& c, double f, double fs)
{
    const std::complex<double> z1 = std::polar(1.0, -2.0 * kPi * f / fs);
    const std::complex<double> z2 = z1 * z1;
    const std::complex<double> h = (double(c.a0) + double(c.a1) * z1 + double(c.a2) * z2)
                                   / (1.0 + double(c.b1) * z1 + double(c.b2) * z2);
    return std::abs((double(c.d0) + double(c.c0) * double(c.m) * h) * double(c.n));
}

void expectCoefficients(const SBiquadCoefficients& c, const Ref& r, const char* what)
{
    const double tol = 2e-6;
    EXPECT_NEAR(c.a0, r.a0, tol) << what;
    EXPECT_NEAR(c.a1, r.a1, tol) << what;
    EXPECT_NEAR(c.a2, r.a2, tol) << what;
    EXPECT_NEAR(c.b1, r.b1, tol) << what;
    EXPECT_NEAR(c.b2, r.b2, tol) << what;
    EXPECT_NEAR(c.c0, r.c0, tol * 10) << what;
    EXPECT_NEAR(c.d0, r.d0, tol) << what;
    EXPECT_EQ(c.m, 1.0f) << what;
    EXPECT_EQ(c.n, 1.0f) << what;
}

double db(double g) { return std::pow(10.0, g / 20.0); }

}  // namespace

TEST(BiquadDesignTest, ShelvesMatchTheirFormulasAndReachTheirGain)
{
    struct Case { bool high; float fc, gain, fs; };
    const Case cases[] = {
        { false, 100, 0, 44100 }, { false, 215, 4.5f, 44100 }, { false, 459, 6, 48000 },
        { false, 1000, -12, 44100 }, { true, 10000, 0, 44100 }, { true, 5000, 7, 44100 },
        { true, 3363, 12, 96000 }, { true, 2000, -9, 48000 },
    };
    for (const Case& k : cases) {
        SBiquadCoefficients c;
        if (k.high) biquad_design::highShelf(c, k.fc, k.gain, k.fs);
        else biquad_design::lowShelf(c, k.fc, k.gain, k.fs);

        const double theta = 2 * kPi * k.fc / k.fs;
        const double mu = db(k.gain);
        const double beta = k.high ? (1 + mu) / 4 : 4 / (1 + mu);
        const double delta = beta * std::tan(theta / 2);
        const double gamma = (1 - delta) / (1 + delta);
        Ref r {};
        r.a0 = k.high ? (1 + gamma) / 2 : (1 - gamma) / 2;
        r.a1 = k.high ? -(1 + gamma) / 2 : (1 - gamma) / 2;
        r.a2 = 0; r.b1 = -gamma; r.b2 = 0; r.c0 = mu - 1; r.d0 = 1;
        expectCoefficients(c, r, k.high ? "high shelf" : "low shelf");

        // The shelf reaches mu on its own side and stays at 1 on the other.
        const double inside = k.high ? k.fs / 2 : 0.0;
        const double outside = k.high ? 0.0 : k.fs / 2;
        EXPECT_NEAR(magnitude(c, inside, k.fs), mu, 1e-4 * mu);
        EXPECT_NEAR(magnitude(c, outside, k.fs), 1.0, 1e-4);
    }
}

TEST(BiquadDesignTest, GraphicAPeaksAtItsGainAndSwitchesFormulaAtOneDecibel)
{
    struct Case { float fc, gain, fs; bool boostFormula; };
    const Case cases[] = {
        { 250, 0, 44100, false }, { 250, 0.5f, 44100, false }, { 250, 1, 44100, true },
        { 32, 12, 44100, true }, { 1000, -12, 44100, false }, { 16000, 6, 48000, true },
        { 4000, -3, 96000, false },
    };
    for (const Case& k : cases) {
        SBiquadCoefficients c;
        biquad_design::graphicA(c, k.fc, k.gain, 1.414f, k.fs);
        const double q = 1.414f;
        const double K = std::tan(kPi * k.fc / k.fs), V = db(k.gain);
        Ref r {};
        if (k.boostFormula) {
            const double D = 1 + K / q + K * K;
            r.a0 = (1 + V * K / q + K * K) / D; r.a2 = (1 - V * K / q + K * K) / D;
            r.b2 = (1 - K / q + K * K) / D; r.a1 = r.b1 = 2 * (K * K - 1) / D;
        } else {
            const double D = 1 + K / (V * q) + K * K;
            r.a0 = (1 + K / q + K * K) / D; r.a2 = (1 - K / q + K * K) / D;
            r.b2 = (1 - K / (V * q) + K * K) / D; r.a1 = r.b1 = 2 * (K * K - 1) / D;
        }
        r.c0 = 1; r.d0 = 0;
        expectCoefficients(c, r, "graphic A");
        // Unity far away, mu at the centre.
        EXPECT_NEAR(magnitude(c, 0.0, k.fs), 1.0, 1e-4);
        EXPECT_NEAR(magnitude(c, k.fc, k.fs), V, 1e-3 * V);
    }
    SBiquadCoefficients flat;
    biquad_design::graphicA(flat, 1000, 0, 1.414f, 44100);
    EXPECT_NEAR(flat.a0, 1.0f, 1e-6f);
}

TEST(BiquadDesignTest, GraphicBIsABandPassScaledByMu)
{
    struct Case { float fc, gain, q, fs; };
    const Case cases[] = { { 250, 6, 4.24f, 44100 }, { 1000, -6, 4.24f, 44100 }, { 8000, 3, 0.8f, 48000 },
                           { 16000, 12, 0.1f, 44100 } };
    for (const Case& k : cases) {
        SBiquadCoefficients c;
        biquad_design::graphicB(c, k.fc, k.gain, k.q, k.fs);
        const double theta = 2 * kPi * k.fc / k.fs;
        double q = k.q;
        if (k.gain < 0) q /= 4.5;
        if (theta / q > kPi) q = theta / kPi;
        const double t = std::tan(theta / (2 * q));
        const double beta = 0.5 * (1 - t) / (1 + t);
        const double gamma = (0.5 + beta) * std::cos(theta);
        const Ref r { 0.5 - beta, 0, -(0.5 - beta), -2 * gamma, 2 * beta, db(k.gain), 0 };
        expectCoefficients(c, r, "graphic B");
        EXPECT_NEAR(magnitude(c, 0.0, k.fs), 0.0, 1e-6);
        EXPECT_NEAR(magnitude(c, k.fc, k.fs), db(k.gain), 1e-3 * db(k.gain));
    }
}

TEST(BiquadDesignTest, LowAndHighPasses)
{
    struct Case { int order; bool high; float fc, q, fs; };
    const Case cases[] = {
        { 1, false, 1000, 0, 44100 }, { 1, true, 1000, 0, 44100 }, { 1, false, 100, 0, 48000 },
        { 2, false, 1000, 0.707f, 44100 }, { 2, true, 1000, 0.707f, 44100 },
        { 2, false, 5000, 4, 48000 }, { 2, true, 200, 0.1f, 96000 }, { 2, false, 12000, 20, 44100 },
    };
    for (const Case& k : cases) {
        SBiquadCoefficients c;
        const double theta = 2 * kPi * k.fc / k.fs;
        Ref r {};
        r.c0 = 1; r.d0 = 0;
        if (k.order == 1) {
            if (k.high) biquad_design::firstOrderHighPass(c, k.fc, k.fs);
            else biquad_design::firstOrderLowPass(c, k.fc, k.fs);
            const double g = std::cos(theta) / (1 + std::sin(theta));
            r.a0 = k.high ? (1 + g) / 2 : (1 - g) / 2;
            r.a1 = k.high ? -(1 + g) / 2 : (1 - g) / 2;
            r.b1 = -g;
            // A first-order section is 3 dB down at fc.
            EXPECT_NEAR(magnitude(c, k.fc, k.fs), std::sqrt(0.5), 1e-4);
        } else {
            if (k.high) biquad_design::secondOrderHighPass(c, k.fc, k.q, k.fs);
            else biquad_design::secondOrderLowPass(c, k.fc, k.q, k.fs);
            const double d = 1 / (2.0 * k.q);
            const double beta = 0.5 * (1 - d * std::sin(theta)) / (1 + d * std::sin(theta));
            const double g = (0.5 + beta) * std::cos(theta);
            r.a0 = k.high ? (0.5 + beta + g) / 2 : (0.5 + beta - g) / 2;
            r.a1 = k.high ? -2 * r.a0 : 2 * r.a0;
            r.a2 = r.a0; r.b1 = -2 * g; r.b2 = 2 * beta;
            // The resonant pair reaches Q at fc.
            EXPECT_NEAR(magnitude(c, k.fc, k.fs), k.q, 1e-3 * k.q);
        }
        expectCoefficients(c, r, k.high ? "high pass" : "low pass");
        EXPECT_NEAR(magnitude(c, 0.0, k.fs), k.high ? 0.0 : 1.0, 1e-5);
        EXPECT_NEAR(magnitude(c, k.fs / 2, k.fs), k.high ? 1.0 : 0.0, 1e-5);
    }
}

TEST(BiquadDesignTest, AllPassesPassEveryFrequencyAtUnity)
{
    SBiquadCoefficients first;
    biquad_design::firstOrderAllPass(first, 11025, 44100);
    // fc = fs/4: t = 1, alpha = 0: a pure one-sample delay.
    EXPECT_NEAR(first.a0, 0.0f, 1e-7f);
    EXPECT_EQ(first.a1, 1.0f);
    EXPECT_NEAR(first.b1, 0.0f, 1e-7f);

    struct Case { float fc, bw, fs; };
    for (const Case& k : { Case { 1000, 5000, 44100 }, Case { 150, 300, 44100 }, Case { 2000, 1445, 48000 } }) {
        SBiquadCoefficients c1, c2;
        biquad_design::firstOrderAllPass(c1, k.fc, k.fs);
        biquad_design::secondOrderAllPass(c2, k.fc, k.bw, k.fs);
        const double t1 = std::tan(kPi * k.fc / k.fs), al1 = (t1 - 1) / (t1 + 1);
        expectCoefficients(c1, Ref { al1, 1, 0, al1, 0, 1, 0 }, "first-order all-pass");
        const double t2 = std::tan(kPi * k.bw / k.fs), al2 = (t2 - 1) / (t2 + 1);
        const double be = -std::cos(2 * kPi * k.fc / k.fs);
        expectCoefficients(c2, Ref { -al2, be * (1 - al2), 1, be * (1 - al2), -al2, 1, 0 }, "second-order all-pass");
        for (double f : { 0.0, 50.0, double(k.fc), 7000.0, 20000.0 }) {
            EXPECT_NEAR(magnitude(c1, f, k.fs), 1.0, 1e-5) << f;
            EXPECT_NEAR(magnitude(c2, f, k.fs), 1.0, 1e-5) << f;
        }
    }
}

TEST(BiquadDesignTest, LinkwitzRileyPairSharesItsPolesAndIsSixDecibelsDownAtFc)
{
    for (float fc : { 100.0f, 1000.0f, 5000.0f, 11000.0f }) {
        for (float fs : { 44100.0f, 48000.0f }) {
            SBiquadCoefficients lp, hp;
            biquad_design::linkwitzRileyLowPass(lp, fc, fs);
            biquad_design::linkwitzRileyHighPass(hp, fc, fs);
            const double w = kPi * fc, k = w / std::tan(kPi * fc / fs);
            const double d = k * k + w * w + 2 * k * w;
            const double b1 = (2 * w * w - 2 * k * k) / d, b2 = (k * k + w * w - 2 * k * w) / d;
            expectCoefficients(lp, Ref { w * w / d, 2 * w * w / d, w * w / d, b1, b2, 1, 0 }, "LR low pass");
            expectCoefficients(hp, Ref { k * k / d, -2 * k * k / d, k * k / d, b1, b2, 1, 0 }, "LR high pass");
            EXPECT_EQ(lp.b1, hp.b1);
            EXPECT_EQ(lp.b2, hp.b2);
            EXPECT_NEAR(magnitude(lp, fc, fs), 0.5, 1e-4);
            EXPECT_NEAR(magnitude(hp, fc, fs), 0.5, 1e-4);
            // Low corners put the poles near z = 1: single-precision coefficients
            // leave a small DC error there.
            EXPECT_NEAR(magnitude(lp, 0, fs), 1.0, 1e-3);
            EXPECT_NEAR(magnitude(hp, fs / 2, fs), 1.0, 1e-5);
        }
    }
}

// The ready-made DSP classes installed as stock objects, compiled here
// against the plug-in SDK's headers.
#include "CombFilter.h"
#include "Delay.h"
#include "DelayAPF.h"
#include "FFT.h"
#include "LPFCombFilter.h"
#include "OnePoleLPF.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <random>
#include <vector>

namespace {

template <typename Filter>
std::vector<float> impulseResponse(Filter& filter, int nLength)
{
    std::vector<float> h;
    for (int n = 0; n < nLength; ++n) {
        float x = n == 0 ? 1.0f : 0.0f, y = 0.0f;
        filter.processAudio(&x, &y);
        h.push_back(y);
    }
    return h;
}

}  // namespace

TEST(StockObjectsTest, DelayDelaysByWholeAndFractionalSamples)
{
    CDelay delay;
    ASSERT_TRUE(delay.init(10));
    delay.setDelaySamples(3.0f);
    std::vector<float> h = impulseResponse(delay, 8);
    EXPECT_EQ(h, (std::vector<float>{0, 0, 0, 1, 0, 0, 0, 0}));

    delay.resetDelay();
    delay.setDelaySamples(2.5f);
    h = impulseResponse(delay, 5);
    EXPECT_EQ(h, (std::vector<float>{0, 0, 0.5f, 0.5f, 0}));

    delay.resetDelay();
    delay.setDelaySamples(0.0f);
    EXPECT_EQ(impulseResponse(delay, 3), (std::vector<float>{1, 0, 0}));

    delay.setDelaySamples(50.0f);
    EXPECT_EQ(delay.getDelaySamples(), 10.0f) << "held at the longest delay";
    delay.setDelaySamples(-1.0f);
    EXPECT_EQ(delay.getDelaySamples(), 0.0f);
    delay.setDelay_mSec(2.0f, 1000.0f);
    EXPECT_EQ(delay.getDelaySamples(), 2.0f);

    delay.setDelaySamples(10.0f);
    delay.resetDelay();
    h = impulseResponse(delay, 12);
    EXPECT_EQ(h[10], 1.0f);
    EXPECT_EQ(h[11], 0.0f);
}

TEST(StockObjectsTest, CombFilterEchoesDecayByItsGain)
{
    CCombFilter comb;
    ASSERT_TRUE(comb.init(100));
    comb.setDelaySamples(4.0f);
    comb.setCombGain(0.5f);
    const std::vector<float> h = impulseResponse(comb, 13);
    for (int n = 0; n < 13; ++n) {
        const float expected = n > 0 && n % 4 == 0 ? std::pow(0.5f, n / 4 - 1) : 0.0f;
        EXPECT_FLOAT_EQ(h[n], expected) << n;
    }
    comb.setCombGain(2.0f);
    EXPECT_LT(comb.getCombGain(), 1.0f) << "held stable";

    // 60 dB over the reverberation time: a loop of 100 samples in 100 ms at
    // 1 kHz falls by 10^-3 on its one pass.
    comb.setDelaySamples(100.0f);
    comb.setCombGainFromRT60(100.0f, 1000.0f);
    EXPECT_NEAR(comb.getCombGain(), 0.001f, 1e-6f);
}

TEST(StockObjectsTest, LowPassCombFilterDullsEachEchoAndStaysStable)
{
    CLPFCombFilter plain, dull;
    for (CLPFCombFilter* f : {&plain, &dull}) {
        ASSERT_TRUE(f->init(20));
        f->setDelaySamples(5.0f);
        f->setCombGain(0.9f);
    }
    dull.setLPFGain(0.6f);
    const std::vector<float> hPlain = impulseResponse(plain, 11);
    EXPECT_FLOAT_EQ(hPlain[5], 1.0f);
    EXPECT_FLOAT_EQ(hPlain[10], 0.9f) << "without filtering it is a comb filter";

    const std::vector<float> h = impulseResponse(dull, 4000);
    EXPECT_FLOAT_EQ(h[5], 1.0f);
    EXPECT_NEAR(h[10], 0.9f * 0.4f, 1e-6f) << "the echo passes the low-pass filter once";
    EXPECT_GT(h[11], 0.0f) << "and is smeared over the next samples";
    float tail = 0.0f;
    for (int n = 3000; n < 4000; ++n)
        tail += std::fabs(h[n]);
    EXPECT_LT(tail, 1e-6f);
}

TEST(StockObjectsTest, AllPassPassesEveryFrequencyWithUnityGain)
{
    CDelayAPF apf;
    ASSERT_TRUE(apf.init(50));
    apf.setDelaySamples(7.0f);
    apf.setAPFGain(0.7f);
    const std::vector<float> h = impulseResponse(apf, 4096);
    EXPECT_FLOAT_EQ(h[0], -0.7f);
    EXPECT_FLOAT_EQ(h[7], 1.0f - 0.49f);
    double energy = 0.0;
    for (float v : h)
        energy += static_cast<double>(v) * v;
    EXPECT_NEAR(energy, 1.0, 1e-4) << "an all-pass filter keeps the impulse's energy";
}

TEST(StockObjectsTest, OnePoleLowPassHasUnityGainAtDC)
{
    COnePoleLPF lpf;
    lpf.setLPFGain(0.5f);
    float x = 1.0f, y = 0.0f;
    lpf.processAudio(&x, &y);
    EXPECT_FLOAT_EQ(y, 0.5f);
    lpf.processAudio(&x, &y);
    EXPECT_FLOAT_EQ(y, 0.75f);
    for (int n = 0; n < 100; ++n)
        lpf.processAudio(&x, &y);
    EXPECT_NEAR(y, 1.0f, 1e-6f);
    lpf.init();
    lpf.processAudio(&x, &y);
    EXPECT_FLOAT_EQ(y, 0.5f);

    lpf.setCutoff(1000.0f, 48000.0f);
    EXPECT_NEAR(lpf.getLPFGain(), std::exp(-2.0 * M_PI * 1000.0 / 48000.0), 1e-6);
    lpf.setLPFGain(1.5f);
    EXPECT_LT(lpf.getLPFGain(), 1.0f);
}

TEST(StockObjectsTest, FFTMatchesTheDiscreteFourierTransformAndInvertsIt)
{
    CFFT fft;
    for (int bad : {0, 1, 3, 12, -8})
        EXPECT_FALSE(fft.init(bad)) << bad;
    float re[4] = {1, 2, 3, 4}, im[4] = {};
    fft.doFFT(re, im);
    EXPECT_EQ(re[0], 1.0f) << "nothing happens without a length";

    const int n = 64;
    ASSERT_TRUE(fft.init(n));
    std::mt19937 random(7);
    std::uniform_real_distribution<float> value(-1.0f, 1.0f);
    std::vector<float> real(n), imag(n);
    for (int i = 0; i < n; ++i) {
        real[i] = value(random);
        imag[i] = value(random);
    }
    const std::vector<float> signalReal = real, signalImag = imag;
    fft.doFFT(real.data(), imag.data());
    for (int k = 0; k < n; ++k) {
        std::complex<double> sum = 0.0;
        for (int i = 0; i < n; ++i)
            sum += std::complex<double>(signalReal[i], signalImag[i]) * std::polar(1.0, -2.0 * M_PI * k * i / n);
        EXPECT_NEAR(real[k], sum.real(), 1e-4) << k;
        EXPECT_NEAR(imag[k], sum.imag(), 1e-4) << k;
    }
    fft.doInverseFFT(real.data(), imag.data());
    for (int i = 0; i < n; ++i) {
        EXPECT_NEAR(real[i], signalReal[i], 1e-5) << i;
        EXPECT_NEAR(imag[i], signalImag[i], 1e-5) << i;
    }

    // A cosine on bin 4: half its length there, nothing elsewhere.
    std::vector<float> cosine(n), magnitude(n / 2 + 1);
    for (int i = 0; i < n; ++i)
        cosine[i] = static_cast<float>(std::cos(2.0 * M_PI * 4 * i / n));
    fft.magnitudeSpectrum(cosine.data(), magnitude.data());
    for (int k = 0; k <= n / 2; ++k)
        EXPECT_NEAR(magnitude[k], k == 4 ? n / 2.0f : 0.0f, 1e-4) << k;
    EXPECT_FLOAT_EQ(cosine[0], 1.0f) << "the signal is left as it was";
}

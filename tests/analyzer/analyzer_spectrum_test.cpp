// The analyzer's window tables and its frame-to-dB-spectrum path, against
// the window formulas and the spectrum of known signals.
#include "analyzer/analyzer_spectrum.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

namespace {

using namespace velkari::analyzer;

constexpr double kPi = 3.141592653589793;
constexpr double kM = 131071.0;

// The FNV-1a hash of the bits of a run of doubles.
std::uint64_t bitsHash(const std::vector<double>& values)
{
    std::uint64_t h = 14695981039346656037ull;
    for (double v : values) {
        std::uint64_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int b = 0; b < 8; ++b) {
            h ^= (bits >> (8 * b)) & 0xFFu;
            h *= 1099511628211ull;
        }
    }
    return h;
}

// Magnitudes over the float range from a fixed generator (the engine of
// std::mt19937 is the same everywhere), with silent bins among them.
void randomBins(unsigned bins, std::uint32_t seed, std::vector<double>& re, std::vector<double>& im)
{
    std::mt19937 rng(seed);
    re.assign(bins, 0.0);
    im.assign(bins, 0.0);
    for (unsigned k = 0; k < bins; ++k) {
        const std::uint32_t kind = rng() % 16;
        if (kind == 0)
            continue;  // silent
        // A mantissa in [1, 2) and a power of two from 2^-120 to 2^100.
        const double mantissa = 1.0 + static_cast<double>(rng()) / 4294967296.0;
        const int exponent = static_cast<int>(rng() % 221) - 120;
        const double sign = (rng() & 1u) ? -1.0 : 1.0;
        re[k] = sign * std::ldexp(mantissa, exponent);
        if (kind > 4)
            im[k] = -sign * std::ldexp(1.0 + static_cast<double>(rng()) / 4294967296.0, exponent - 3);
    }
}

double expectedWindow(int type, double i)
{
    switch (type) {
    case 1: return 1.0 - std::fabs(1.0 - 2.0 * i / kM);
    case 2: return 0.5 * (1.0 - std::cos(2.0 * kPi * i / kM));
    case 3: return 0.54 - 0.46 * std::cos(2.0 * kPi * i / kM);
    case 4: return 0.42 - 0.5 * std::cos(2.0 * kPi * i / kM) + 0.08 * std::cos(4.0 * kPi * i / kM);
    case 5: return 0.42323 - 0.49755 * std::cos(2.0 * kPi * i / kM) + 0.07922 * std::cos(4.0 * kPi * i / kM);
    case 6: {
        const double d = (i - 65535.5) / 65536.5;
        return 1.0 - d * d;
    }
    default: return 1.0;
    }
}

TEST(AnalyzerWindowTableTest, InteriorEntriesFollowTheFormulasAndTheEndsAreZero)
{
    std::vector<float> table(kWindowTableLength, -7.0f);
    for (int type = 1; type <= 6; ++type) {
        buildWindowTable(table.data(), type);
        for (unsigned i : {1u, 1000u, 32768u, 65535u, 65536u, 100000u, 131070u})
            EXPECT_EQ(table[i], static_cast<float>(expectedWindow(type, i))) << "type " << type << " at " << i;
        EXPECT_EQ(table[0], 0.0f) << type;
        EXPECT_EQ(table[131071], 0.0f) << type;
    }
    // The middle of a symmetric window is (nearly) 1 for Hann, Blackman, Welch.
    buildWindowTable(table.data(), 2);
    EXPECT_NEAR(table[65535], 1.0f, 1e-6f);
}

TEST(AnalyzerWindowTableTest, RectangularAndNoneDifferOnlyAtTheEnds)
{
    std::vector<float> table(kWindowTableLength, -7.0f);
    buildWindowTable(table.data(), 0);
    EXPECT_EQ(table[0], 0.0f);
    EXPECT_EQ(table[1], 1.0f);
    EXPECT_EQ(table[131069], 1.0f);
    EXPECT_EQ(table[131070], 0.0f);
    EXPECT_EQ(table[131071], 0.0f);
    buildWindowTable(table.data(), 7);
    EXPECT_EQ(table[0], 1.0f);
    EXPECT_EQ(table[131070], 1.0f);
    EXPECT_EQ(table[131071], 1.0f);
    // An unknown type leaves nothing from the previous table.
    buildWindowTable(table.data(), 8);
    EXPECT_EQ(table[65536], 0.0f);
}

TEST(AnalyzerWindowTableTest, ShorterFramesSampleTheTableWithAStride)
{
    std::vector<float> table(kWindowTableLength);
    buildWindowTable(table.data(), 0);
    // Rectangular: the first sample is weighted 0; for 65536 the last one as
    // well, for 131072 the last two; shorter lengths weight the rest 1.
    const struct {
        unsigned n;
        std::vector<unsigned> zeros;
    } cases[] = {{1024, {0}}, {4096, {0}}, {65536, {0, 65535}}, {131072, {0, 131070, 131071}}};
    for (const auto& c : cases) {
        std::vector<double> frame(c.n, 1.0);
        applyWindow(frame.data(), table.data(), c.n);
        for (unsigned i = 0; i < c.n; ++i) {
            const bool zero = std::find(c.zeros.begin(), c.zeros.end(), i) != c.zeros.end();
            if (frame[i] != (zero ? 0.0 : 1.0)) {
                ADD_FAILURE() << "n " << c.n << " sample " << i << " weighted " << frame[i];
                break;
            }
        }
    }
}

TEST(AnalyzerWindowTableTest, ASampledWindowWeightsFramesAsTheTableDoes)
{
    // Sampled once for a length, the window gives every frame of that length
    // the same bits as the table itself.
    std::vector<float> table(kWindowTableLength);
    std::mt19937 rng(5);
    for (int type = 0; type <= 7; ++type) {
        buildWindowTable(table.data(), type);
        for (unsigned n : {2u, 8u, 1024u, 4096u, 65536u, 131072u}) {
            std::vector<double> viaTable(n);
            for (double& v : viaTable)
                v = static_cast<double>(rng()) / 4294967296.0 - 0.5;
            std::vector<double> viaWindow = viaTable;
            std::vector<float> window(n, -1.0f);
            sampleWindow(table.data(), n, window.data());
            applyWindow(viaTable.data(), table.data(), n);
            applySampledWindow(viaWindow.data(), window.data(), n);
            EXPECT_EQ(bitsHash(viaWindow), bitsHash(viaTable)) << "type " << type << " length " << n;
        }
    }
}

TEST(AnalyzerSpectrumTest, ABinCentredToneReadsZeroDBAtAnyLevel)
{
    constexpr unsigned n = 1024;
    std::vector<double> re(n), im(n), spectrum(n / 2);
    for (double amplitude : {0.001, 0.5, 1.0}) {
        std::vector<double> frame(n);
        for (unsigned i = 0; i < n; ++i)
            frame[i] = amplitude * std::sin(2.0 * kPi * 37.0 * i / n);
        ASSERT_TRUE(frameToDBSpectrum(frame.data(), n, re.data(), im.data(), spectrum.data()));
        EXPECT_NEAR(spectrum[37], 0.0, 1e-9) << amplitude;
        for (unsigned k = 0; k < n / 2; ++k)
            EXPECT_LE(spectrum[k], 1e-9) << k;
        // Away from the tone the bins lie far below it.
        EXPECT_LT(spectrum[100], -100.0) << amplitude;
    }
}

TEST(AnalyzerSpectrumTest, SilentBinsAreMarkedAndASilentFrameReportsIt)
{
    constexpr unsigned n = 8;
    std::vector<double> re(n), im(n), spectrum(n / 2, 5.0);
    std::vector<double> silence(n, 0.0);
    EXPECT_FALSE(frameToDBSpectrum(silence.data(), n, re.data(), im.data(), spectrum.data()));
    for (double v : spectrum)
        EXPECT_EQ(v, kSilentBin);
    // One silent bin among sounding ones keeps its mark; the peak is 0 dB
    // and the others are relative to it.
    const double r[4] = {0.0, 2.0, 1.0, 0.5};
    const double i[4] = {0.0, 0.0, 0.0, 0.0};
    ASSERT_TRUE(binsToDBSpectrum(r, i, 4, spectrum.data()));
    EXPECT_EQ(spectrum[0], kSilentBin);
    EXPECT_DOUBLE_EQ(spectrum[1], 0.0);
    EXPECT_NEAR(spectrum[2], -6.0206, 1e-4);
    EXPECT_NEAR(spectrum[3], -12.0412, 1e-4);
}


TEST(AnalyzerSpectrumTest, DecibelsMatchTwentyLog10OverTheWholeFloatRange)
{
    // Magnitudes from the smallest float to the largest, with the peak at
    // either end of the range: each bin reads 20 log10(magnitude / peak) up
    // to rounding.
    std::vector<double> re, im;
    for (double v : {1e-45, 1.4e-45, 1e-38, 3e-20, 1e-9, 0.001, 0.1, 0.7071067811865476, 1.0, 1.4142135623730951,
                     2.0, 3.0, 1000.0, 65536.0, 1e20, 3.4e38}) {
        re.push_back(v);
        im.push_back(0.0);
    }
    // Two parts of one magnitude, and a negative real part.
    re.push_back(3.0);
    im.push_back(-4.0);
    re.push_back(-0.25);
    im.push_back(0.0);
    for (bool smallPeak : {false, true}) {
        std::vector<double> r = re, i = im;
        if (smallPeak) {
            // Only the small magnitudes: the peak is 0.001.
            r.resize(6);
            i.resize(6);
        }
        std::vector<double> spectrum(r.size());
        ASSERT_TRUE(binsToDBSpectrum(r.data(), i.data(), static_cast<unsigned>(r.size()), spectrum.data()));
        double peak = 0.0;
        std::vector<double> magnitude(r.size());
        for (size_t k = 0; k < r.size(); ++k) {
            const double fr = static_cast<float>(r[k]), fi = static_cast<float>(i[k]);
            magnitude[k] = std::sqrt(fr * fr + fi * fi);
            peak = std::max(peak, magnitude[k]);
        }
        for (size_t k = 0; k < r.size(); ++k) {
            const double want = 20.0 * std::log10(magnitude[k] / peak);
            EXPECT_NEAR(spectrum[k], want, 1e-12 * std::max(1.0, std::fabs(want))) << "bin " << k << " peak " << peak;
            if (magnitude[k] == peak) {
                EXPECT_EQ(spectrum[k], 0.0) << "bin " << k;
            }
        }
    }
}

TEST(AnalyzerSpectrumTest, EachBinReadsTheSameBitsWhereverItLies)
{
    // The same magnitudes against the same peak, shifted through the array
    // and cut to every length from 1 to 41 bins: a bin's value never depends
    // on its place (whole vectors, interleaved runs of them or the tail).
    std::vector<double> re, im;
    randomBins(48, 99, re, im);
    re[0] = 3.0e30;  // the peak, first in every array
    im[0] = 0.0;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    re[7] = nan;  // a bin that is no number reads the same bits everywhere too
    for (unsigned bins = 1; bins <= 41; ++bins) {
        for (unsigned shift = 0; shift + bins <= 41; shift += 5) {
            // Bin 0 is the peak; bins 1.. take re[1 + shift ..].
            std::vector<double> r(bins), i(bins), spectrum(bins), alone(2);
            r[0] = re[0];
            for (unsigned k = 1; k < bins; ++k) {
                r[k] = re[k + shift];
                i[k] = im[k + shift];
            }
            ASSERT_TRUE(binsToDBSpectrum(r.data(), i.data(), bins, spectrum.data()));
            EXPECT_EQ(spectrum[0], 0.0);
            for (unsigned k = 1; k < bins; ++k) {
                // The bin with the peak alone: a two-bin array, all in the tail.
                const double pr[2] = {re[0], r[k]};
                const double pi[2] = {0.0, i[k]};
                ASSERT_TRUE(binsToDBSpectrum(pr, pi, 2, alone.data()));
                EXPECT_EQ(bitsHash({spectrum[k]}), bitsHash({alone[1]}))
                    << "bin " << k << " of " << bins << " shifted " << shift << ": " << spectrum[k] << " against "
                    << alone[1];
            }
        }
    }
}

TEST(AnalyzerSpectrumTest, DecibelStepKeepsItsBits)
{
    // The bits this step has always given for these bins (pure arithmetic:
    // no library function enters them), so that a faster form of it gives
    // exactly the same spectrum.
    const struct {
        unsigned bins;
        std::uint32_t seed;
        std::uint64_t hash;
    } cases[] = {{7, 1, 0x89b79fb5bbc4d198ull},
                   {2048, 2, 0xe4c2ea5e6b73149bull},
                   {4097, 3, 0x89d4c2ac6d535a6eull},
                   {65536, 4, 0x422c6da87a9c2ee3ull}};
    for (const auto& c : cases) {
        std::vector<double> re, im;
        randomBins(c.bins, c.seed, re, im);
        std::vector<double> spectrum(c.bins);
        ASSERT_TRUE(binsToDBSpectrum(re.data(), im.data(), c.bins, spectrum.data()));
        EXPECT_EQ(bitsHash(spectrum), c.hash) << c.bins << " bins: 0x" << std::hex << bitsHash(spectrum);
    }
}

}  // namespace

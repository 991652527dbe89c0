// Equiripple FIR design: the designs against reference taps made with GNU
// Octave's remez (tools/remez_reference.m), the equiripple property of their
// error, the status on failure, the steps on their own, and the entry that
// writes the amplitude response to a file.
#include "analyzer/fir/equiripple_design.h"
#include "analyzer/fir/equiripple_steps.h"
#include "comma_locale.h"
#include "remez_reference.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <fstream>
#include <locale>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

// The amplitude of taps h at frequency f (the magnitude of the response).
double magnitudeAt(const std::vector<double>& h, double f)
{
    std::complex<double> sum = 0.0;
    for (size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::polar(1.0, -2.0 * std::numbers::pi * f * static_cast<double>(n));
    return std::abs(sum);
}

// The real amplitude of symmetric taps h at frequency f: the response with
// its linear phase taken out.
double amplitudeAt(const std::vector<double>& h, double f)
{
    const double centre = (static_cast<double>(h.size()) - 1.0) / 2.0;
    double sum = 0.0;
    for (size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::cos(2.0 * std::numbers::pi * f * (static_cast<double>(n) - centre));
    return sum;
}

// The weighted error W (A - D) over the bands on a fine grid, band by band.
struct BandErrors {
    std::vector<std::vector<double>> perBand;
    double largest = 0.0;
};

BandErrors weightedErrors(const std::vector<double>& h, const std::vector<double>& bands,
                          const std::vector<double>& desired, const std::vector<double>& weights)
{
    BandErrors result;
    for (size_t b = 0; b < desired.size(); ++b) {
        const double lower = bands[2 * b], upper = bands[2 * b + 1];
        const int points = static_cast<int>((upper - lower) * 8000.0) + 2;
        std::vector<double> errors;
        for (int i = 0; i < points; ++i) {
            const double f = lower + (upper - lower) * i / (points - 1);
            const double e = weights[b] * (amplitudeAt(h, f) - desired[b]);
            errors.push_back(e);
            result.largest = std::max(result.largest, std::fabs(e));
        }
        result.perBand.push_back(errors);
    }
    return result;
}

// Alternations of the error at (nearly) its largest magnitude, counted across
// all bands in order: the Chebyshev criterion of an optimal design asks for
// at least r + 1.
int alternations(const BandErrors& errors, double tolerance)
{
    int count = 0;
    int lastSign = 0;
    for (const auto& band : errors.perBand)
        for (double e : band)
            if (std::fabs(e) >= (1.0 - tolerance) * errors.largest) {
                const int sign = e > 0.0 ? 1 : -1;
                if (sign != lastSign) {
                    ++count;
                    lastSign = sign;
                }
            }
    return count;
}

TEST(EquirippleDesign, MatchesTheReferenceDesignsAndIsEquiripple)
{
    const auto designs = readReferenceDesigns();
    ASSERT_EQ(designs.size(), 8u) << "the reference table " << VELKARI_FIR_REFERENCE_FILE;
    bool odd = false, even = false;
    for (const auto& d : designs) {
        SCOPED_TRACE(d.name);
        ASSERT_EQ(d.h.size(), static_cast<size_t>(d.taps));
        (d.taps % 2 ? odd : even) = true;
        std::vector<double> h(static_cast<size_t>(d.taps), 0.0);
        ASSERT_EQ(designEquiripple(h.data(), d.taps, static_cast<int>(d.desired.size()), d.bands.data(),
                                   d.desired.data(), d.weights.data(), kEquirippleBandFilter),
                  EquirippleStatus::Converged);
        for (int n = 0; n < d.taps; ++n) {
            ASSERT_NEAR(h[static_cast<size_t>(n)], d.h[static_cast<size_t>(n)], 1e-6) << "tap " << n;
            ASSERT_NEAR(h[static_cast<size_t>(n)], h[static_cast<size_t>(d.taps - 1 - n)], 1e-12) << "linear phase";
        }

        // The weighted error peaks at the same size in every band, and
        // alternates at least r + 1 times at that size (the design is
        // equiripple on its grid; between grid points, and with the taps
        // sampled from the interpolant, the peaks differ by a few per cent).
        const BandErrors errors = weightedErrors(h, d.bands, d.desired, d.weights);
        for (const auto& band : errors.perBand) {
            double peak = 0.0;
            for (double e : band)
                peak = std::max(peak, std::fabs(e));
            EXPECT_NEAR(peak, errors.largest, 0.03 * errors.largest);
        }
        EXPECT_GE(alternations(errors, 0.05), equirippleTermCount(d.taps, true) + 1);
    }
    EXPECT_TRUE(odd && even);
}

TEST(EquirippleDesign, StopbandWeightSetsTheRippleRatio)
{
    const double bands[] = {0.0, 0.1, 0.15, 0.5};
    const double desired[] = {1.0, 0.0};
    auto ripples = [&](double stopWeight) {
        const double weights[] = {1.0, stopWeight};
        std::vector<double> h(64);
        EXPECT_EQ(designEquiripple(h.data(), 64, 2, bands, desired, weights, kEquirippleBandFilter),
                  EquirippleStatus::Converged);
        const BandErrors e = weightedErrors(h, {0.0, 0.1, 0.15, 0.5}, {1.0, 0.0}, {1.0, 1.0});
        double pass = 0.0, stop = 0.0;
        for (double v : e.perBand[0])
            pass = std::max(pass, std::fabs(v));
        for (double v : e.perBand[1])
            stop = std::max(stop, std::fabs(v));
        return stop / pass;
    };
    EXPECT_NEAR(ripples(1.0), 1.0, 0.01);
    EXPECT_NEAR(ripples(2.0), 0.5, 0.005);
}

TEST(EquirippleDesign, BadArgumentsAndFailureAreReported)
{
    const double bands[] = {0.0, 0.2, 0.25, 0.5};
    const double desired[] = {0.0, 1.0};
    const double weights[] = {1.0, 1.0};
    std::vector<double> h(64, 7.0);

    // An even length forces a zero at half the sample rate: a high-pass band
    // that reaches it cannot be met and the exchange does not settle.
    EXPECT_EQ(designEquiripple(h.data(), 64, 2, bands, desired, weights, kEquirippleBandFilter),
              EquirippleStatus::NotConverged);
    EXPECT_NEAR(magnitudeAt(h, 0.5), 0.0, 1e-9);
    std::vector<double> untouched(64, 7.0);
    EXPECT_EQ(designEquirippleToFile(untouched.data(), 64, 2, bands, desired, weights, kEquirippleBandFilter,
                                     nullptr, 0),
              -1);
    EXPECT_EQ(untouched, std::vector<double>(64, 7.0));

    const double descending[] = {0.0, 0.3, 0.25, 0.5};
    const double beyond[] = {0.0, 0.2, 0.25, 0.6};
    const double zeroWeight[] = {1.0, 0.0};
    const struct {
        const char* what;
        double* h;
        int taps;
        const double* bands;
        const double* weights;
    } cases[] = {
        {"no output", nullptr, 64, bands, weights},
        {"one tap", untouched.data(), 1, bands, weights},
        {"edges not ascending", untouched.data(), 64, descending, weights},
        {"edge above half the rate", untouched.data(), 64, beyond, weights},
        {"zero weight", untouched.data(), 64, bands, zeroWeight},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(designEquiripple(c.h, c.taps, 2, c.bands, desired, c.weights, kEquirippleBandFilter),
                  EquirippleStatus::InvalidArguments)
            << c.what;
        EXPECT_EQ(untouched, std::vector<double>(64, 7.0)) << c.what;
    }
}

TEST(EquirippleSteps, GridExtremalsAndTermCounts)
{
    // Cosine terms: numtaps / 2, and one more for an odd length with even symmetry.
    EXPECT_EQ(equirippleTermCount(64, true), 32);
    EXPECT_EQ(equirippleTermCount(65, true), 33);
    EXPECT_EQ(equirippleTermCount(65, false), 32);
    EXPECT_EQ(equirippleTermCount(64, false), 32);

    const double bands[] = {0.0, 0.1, 0.15, 0.5};
    const double desired[] = {1.0, 0.0};
    const double weights[] = {1.0, 3.0};
    SEquirippleWork w;
    buildDenseGrid(w, 65, 2, bands, desired, weights, true);
    EXPECT_EQ(w.r, 33);
    EXPECT_EQ(w.ext.size(), 34u);
    EXPECT_DOUBLE_EQ(w.delf, 0.5 / (16 * 33));
    ASSERT_EQ(static_cast<int>(w.grid.size()), denseGridSize(33, 2, bands, true));
    EXPECT_EQ(w.grid.size(), static_cast<size_t>(106 + 370));
    // Bands start on their lower edge and end exactly on their upper edge.
    EXPECT_EQ(w.grid[0], 0.0);
    EXPECT_EQ(w.grid[105], 0.1);
    EXPECT_EQ(w.grid[106], 0.15);
    EXPECT_EQ(w.grid.back(), 0.5);
    EXPECT_EQ(w.D[105], 1.0);
    EXPECT_EQ(w.W[106], 3.0);

    initialExtremals(w);
    EXPECT_EQ(w.ext.front(), 0);
    EXPECT_EQ(w.ext.back(), static_cast<int>(w.grid.size()) - 1);
    EXPECT_EQ(w.ext[1], static_cast<int>((w.grid.size() - 1) / 33));

    // Negative symmetry keeps 0 and, for an odd length, 0.5 off the grid.
    SEquirippleWork hilbert;
    const double full[] = {0.0, 0.5};
    const double one[] = {1.0};
    buildDenseGrid(hilbert, 65, 1, full, one, one, false);
    EXPECT_EQ(hilbert.grid.front(), hilbert.delf);
    EXPECT_DOUBLE_EQ(hilbert.grid.back(), 0.5 - hilbert.delf);
    EXPECT_EQ(static_cast<int>(hilbert.grid.size()), denseGridSize(32, 1, full, false));
}

TEST(EquirippleSteps, InterpolationAlternatesAndExchangeConverges)
{
    const double bands[] = {0.0, 0.1, 0.15, 0.5};
    const double desired[] = {1.0, 0.0};
    const double weights[] = {1.0, 1.0};
    SEquirippleWork w;
    buildDenseGrid(w, 31, 2, bands, desired, weights, true);
    initialExtremals(w);
    applySymmetryTransform(w);

    // The interpolant meets D - (+-delta / W) at the extremals.
    solveInterpolation(w);
    for (int i = 0; i <= w.r; ++i) {
        const double f = w.grid[static_cast<size_t>(w.ext[static_cast<size_t>(i)])];
        const double sign = i % 2 ? -1.0 : 1.0;
        EXPECT_NEAR(evalFrequencyResponse(w, f), w.D[static_cast<size_t>(w.ext[static_cast<size_t>(i)])] - sign * w.delta,
                    1e-9);
    }
    weightedError(w);
    EXPECT_GE(findExtremals(w), w.r + 1);
    EXPECT_FALSE(hasConverged(w)) << "the first guess is not optimal";
    int iterations = 1;
    while (!hasConverged(w) && iterations < kEquirippleMaxIterations) {
        solveInterpolation(w);
        weightedError(w);
        EXPECT_GE(findExtremals(w), w.r + 1);
        ++iterations;
    }
    EXPECT_TRUE(hasConverged(w));
    EXPECT_GT(iterations, 1);
    solveInterpolation(w);
    weightedError(w);
    // The extremals alternate in sign, each at the deviation.
    for (int i = 0; i <= w.r; ++i) {
        const double e = w.E[static_cast<size_t>(w.ext[static_cast<size_t>(i)])];
        EXPECT_NEAR(std::fabs(e), std::fabs(w.delta), 1e-4 * std::fabs(w.delta));
        if (i > 0) {
            EXPECT_LT(e * w.E[static_cast<size_t>(w.ext[static_cast<size_t>(i - 1)])], 0.0);
        }
    }
}

TEST(EquirippleDesign, ResponseFileInTheCLocale)
{
    ScopedCommaLocale comma;
    const double bands[] = {0.0, 0.1, 0.15, 0.5};
    const double desired[] = {1.0, 0.0};
    const double weights[] = {1.0, 1.0};
    const std::string path = testRoot() + "/response.txt";
    std::vector<double> h(31), plain(31);
    ASSERT_EQ(designEquirippleToFile(h.data(), 31, 2, bands, desired, weights, kEquirippleBandFilter, path.c_str(), 5),
              0);
    ASSERT_EQ(designEquiripple(plain.data(), 31, 2, bands, desired, weights, kEquirippleBandFilter),
              EquirippleStatus::Converged);
    EXPECT_EQ(h, plain);

    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Frequency, Amplitude, Amp_dB");
    EXPECT_EQ(lines[1].substr(0, 14), "0.000000e+00, ");
    EXPECT_EQ(lines[3].substr(0, 14), "5.000000e-01, ") << "2f at f = 0.25";
    for (size_t i = 1; i < lines.size(); ++i) {
        std::istringstream row(lines[i]);
        row.imbue(std::locale::classic());
        double f2 = 0.0, amplitude = 0.0, dB = 0.0;
        char comma1 = 0, comma2 = 0;
        row >> f2 >> comma1 >> amplitude >> comma2 >> dB;
        ASSERT_EQ(comma1, ',');
        EXPECT_NEAR(std::fabs(amplitude), magnitudeAt(h, f2 / 2.0), 1e-6 * std::fabs(amplitude) + 1e-9);
        EXPECT_NEAR(dB, 20.0 * std::log10(std::fabs(amplitude)), 1e-4);
    }

    // A differentiator's taps come out negated against the plain design.
    const double diffBands[] = {0.0, 0.4};
    const double slope[] = {1.0};
    const double one[] = {1.0};
    std::vector<double> d(32), dPlain(32);
    ASSERT_EQ(designEquirippleToFile(d.data(), 32, 1, diffBands, slope, one, kEquirippleDifferentiator, nullptr, 0), 0);
    designEquiripple(dPlain.data(), 32, 1, diffBands, slope, one, kEquirippleDifferentiator);
    for (size_t n = 0; n < d.size(); ++n)
        ASSERT_EQ(d[n], -dPlain[n]);
    EXPECT_NEAR(d[0], -d[31], 1e-12) << "odd symmetry";

    testing::internal::CaptureStderr();
    EXPECT_EQ(designEquirippleToFile(h.data(), 31, 2, bands, desired, weights, kEquirippleBandFilter,
                                     (testRoot() + "/missing/response.txt").c_str(), 5),
              0);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "ERROR: Unable to open frequency response output file\n");
}

}  // namespace
}  // namespace velkari::test

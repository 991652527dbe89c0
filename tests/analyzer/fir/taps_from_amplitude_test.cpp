// Frequency sampling: the taps reproduce the amplitude samples they were made
// from, odd lengths use all N/2 + 1 samples, and the symmetry is exact.
#include "analyzer/fir/taps_from_amplitude.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace velkari::test {
namespace {

// The response of h at f with its linear phase (centre (N - 1) / 2) removed.
std::complex<double> zeroPhaseResponse(const std::vector<double>& h, double f)
{
    const double centre = (static_cast<double>(h.size()) - 1.0) / 2.0;
    std::complex<double> sum = 0.0;
    for (size_t n = 0; n < h.size(); ++n)
        sum += h[n] * std::polar(1.0, -2.0 * std::numbers::pi * f * (static_cast<double>(n) - centre));
    return sum;
}

TEST(TapsFromAmplitude, AllOnesGiveAnImpulseOrASymmetricSpread)
{
    std::vector<double> ones(8, 1.0);
    std::vector<double> h(7);
    tapsFromAmplitude(7, ones.data(), h.data(), 1);
    for (int n = 0; n < 7; ++n)
        EXPECT_NEAR(h[static_cast<size_t>(n)], n == 3 ? 1.0 : 0.0, 1e-12) << n;

    std::vector<double> even(8);
    tapsFromAmplitude(8, ones.data(), even.data(), 1);
    for (int n = 0; n < 4; ++n)
        EXPECT_NEAR(even[static_cast<size_t>(n)], even[static_cast<size_t>(7 - n)], 1e-12) << n;
    EXPECT_GT(even[3], 0.5);
}

TEST(TapsFromAmplitude, TheTapsPassThroughTheSamples)
{
    // A: samples at k / N. Even symmetry: the zero-phase response is real and
    // equals A[k]; odd symmetry: it is -j A[k]. An even length with even
    // symmetry has its zero at half the rate (A[N/2] unused); odd symmetry
    // has its zero at 0.
    const struct {
        int n;
        int symmetry;
    } cases[] = {{9, 1}, {10, 1}, {9, 0}, {10, 0}, {65, 1}, {64, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "N " << c.n << " symmetry " << c.symmetry);
        std::vector<double> A(static_cast<size_t>(c.n / 2 + 1));
        for (size_t k = 0; k < A.size(); ++k)
            A[k] = 0.3 + 0.7 * std::cos(0.4 * static_cast<double>(k));
        if (c.symmetry == 0)
            A[0] = 0.0;
        std::vector<double> h(static_cast<size_t>(c.n), 99.0);
        tapsFromAmplitude(c.n, A.data(), h.data(), c.symmetry);
        const double sign = c.symmetry == 1 ? 1.0 : -1.0;
        for (int n = 0; n < c.n; ++n)
            ASSERT_NEAR(h[static_cast<size_t>(n)], sign * h[static_cast<size_t>(c.n - 1 - n)], 1e-12);
        const int last = c.n % 2 || c.symmetry == 0 ? c.n / 2 : c.n / 2 - 1;
        for (int k = c.symmetry == 1 ? 0 : 1; k <= last; ++k) {
            const std::complex<double> H = zeroPhaseResponse(h, static_cast<double>(k) / c.n);
            const std::complex<double> expected =
                c.symmetry == 1 ? std::complex<double>(A[static_cast<size_t>(k)], 0.0)
                                : std::complex<double>(0.0, -A[static_cast<size_t>(k)]);
            EXPECT_NEAR(H.real(), expected.real(), 1e-9) << "k " << k;
            EXPECT_NEAR(H.imag(), expected.imag(), 1e-9) << "k " << k;
        }
    }
}

TEST(TapsFromAmplitude, OddLengthsUseTheLastSampleAndNothingIsWrittenForBadArguments)
{
    std::vector<double> A = {1.0, 1.0, 1.0, 1.0};
    std::vector<double> h(7), changed(7);
    tapsFromAmplitude(7, A.data(), h.data(), 1);
    A[3] = 0.0;  // the sample at 3/7 of the rate
    tapsFromAmplitude(7, A.data(), changed.data(), 1);
    EXPECT_NE(h, changed);

    std::vector<double> even(6), evenChanged(6);
    std::vector<double> B = {1.0, 1.0, 1.0, 1.0};
    tapsFromAmplitude(6, B.data(), even.data(), 1);
    B[3] = 0.0;  // half the rate: even symmetry and length have a zero there anyway
    tapsFromAmplitude(6, B.data(), evenChanged.data(), 1);
    EXPECT_EQ(even, evenChanged);

    std::vector<double> untouched(4, 5.0);
    tapsFromAmplitude(0, A.data(), untouched.data(), 1);
    tapsFromAmplitude(4, nullptr, untouched.data(), 1);
    EXPECT_EQ(untouched, std::vector<double>(4, 5.0));
}

}  // namespace
}  // namespace velkari::test

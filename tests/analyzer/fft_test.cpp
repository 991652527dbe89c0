// The FFT: refused lengths and null arrays leave the outputs alone, the null
// imaginary input, impulse and constant, forward then inverse, the bit helpers
// and bin frequencies; the transform of random data against a direct DFT and
// against FFTW, in double and single precision.
#include "analyzer/fft.h"

#include <fftw3.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdint>
#include <cstring>
#include <numbers>
#include <random>
#include <vector>

namespace {

using Complex = std::complex<long double>;

std::vector<double> randomSignal(unsigned n, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<double> x(n);
    for (double& v : x)
        v = dist(rng);
    return x;
}

// The direct DFT in long double with exact angles (t k mod n): one table of
// the n unit roots serves every bin, so a bin costs n multiply-adds.
class DirectDft {
public:
    explicit DirectDft(unsigned n) : m_roots(n)
    {
        for (unsigned j = 0; j < n; ++j) {
            const long double angle = 2.0L * std::numbers::pi_v<long double> * static_cast<long double>(j) / n;
            m_roots[j] = Complex(std::cos(angle), std::sin(angle));
        }
    }

    Complex bin(const std::vector<double>& re, const std::vector<double>& im, unsigned k, bool inverse) const
    {
        const size_t n = m_roots.size();
        Complex sum = 0;
        for (size_t t = 0; t < n; ++t) {
            const size_t tk = static_cast<size_t>((static_cast<unsigned long long>(t) * k) % n);
            const Complex root = inverse ? m_roots[tk] : std::conj(m_roots[tk]);
            sum += Complex(re[t], im.empty() ? 0.0 : im[t]) * root;
        }
        if (inverse)
            sum /= static_cast<long double>(n);
        return sum;
    }

private:
    std::vector<Complex> m_roots;
};

// What a double transform of length n may differ from the exact one, relative
// to the signal's size: the twiddles are exact to the last bit, so the error
// grows only with the number of passes.
double doubleTolerance(unsigned n)
{
    return 4e-16 * (1.0 + static_cast<double>(CFFT::bitsNeeded(n)));
}

// Single-precision data, relative to the signal's size.
constexpr double kFloatTolerance = 2e-6;

double l2(const std::vector<double>& x)
{
    double s = 0.0;
    for (double v : x)
        s += v * v;
    return std::sqrt(s);
}

// Bins to check: all of them for short transforms, else the edges and a spread
// of random ones (each direct bin costs n operations).
std::vector<unsigned> binsToCheck(unsigned n)
{
    std::vector<unsigned> bins;
    if (n <= 4096) {
        for (unsigned k = 0; k < n; ++k)
            bins.push_back(k);
        return bins;
    }
    bins = {0u, 1u, 2u, n / 4, n / 2 - 1, n / 2, n / 2 + 1, n - 2, n - 1};
    std::mt19937 rng(n);
    std::uniform_int_distribution<unsigned> pick(0, n - 1);
    for (int i = 0; i < 48; ++i)
        bins.push_back(pick(rng));
    return bins;
}

// ---------------------------------------------------------------------------

TEST(FFTTest, RefusedLengthsAndNullArraysLeaveTheOutputsAsTheyWere)
{
    const std::vector<double> in(1024, 1.0);
    const std::vector<float> inF(1024, 1.0f);
    struct Case {
        unsigned n;
        bool nullRe, nullReOut, nullImOut;
    };
    const Case cases[] = {
        {0, false, false, false},   {1, false, false, false},   {3, false, false, false},
        {1000, false, false, false}, {6, false, false, false},  {1024, true, false, false},
        {1024, false, true, false}, {1024, false, false, true},
    };
    for (const Case& c : cases) {
        std::vector<double> re(1024, 7.5), im(1024, -3.25);
        std::vector<float> reF(1024, 7.5f), imF(1024, -3.25f);
        CFFT fft;
        fft.transformDouble(c.n, false, c.nullRe ? nullptr : in.data(), nullptr, c.nullReOut ? nullptr : re.data(),
                            c.nullImOut ? nullptr : im.data());
        fft.transformFloat(c.n, true, c.nullRe ? nullptr : inF.data(), nullptr, c.nullReOut ? nullptr : reF.data(),
                           c.nullImOut ? nullptr : imF.data());
        fftTransform(c.n, false, c.nullRe ? nullptr : in.data(), nullptr, c.nullReOut ? nullptr : re.data(),
                     c.nullImOut ? nullptr : im.data());
        for (size_t i = 0; i < re.size(); ++i) {
            ASSERT_EQ(re[i], 7.5) << "n " << c.n << " i " << i;
            ASSERT_EQ(im[i], -3.25) << "n " << c.n << " i " << i;
            ASSERT_EQ(reF[i], 7.5f) << "n " << c.n << " i " << i;
            ASSERT_EQ(imF[i], -3.25f) << "n " << c.n << " i " << i;
        }
    }
}

TEST(FFTTest, NullImaginaryInputCountsAsZeros)
{
    const unsigned n = 256;
    const std::vector<double> x = randomSignal(n, 1);
    const std::vector<double> zeros(n, 0.0);
    std::vector<double> re1(n), im1(n), re2(n), im2(n);
    CFFT fft;
    fft.transformDouble(n, false, x.data(), nullptr, re1.data(), im1.data());
    fft.transformDouble(n, false, x.data(), zeros.data(), re2.data(), im2.data());
    // A real input takes the half-length path, a zero imaginary input the
    // complex one: the same spectrum up to rounding.
    for (unsigned k = 0; k < n; ++k) {
        EXPECT_NEAR(re1[k], re2[k], doubleTolerance(n) * l2(x)) << k;
        EXPECT_NEAR(im1[k], im2[k], doubleTolerance(n) * l2(x)) << k;
    }
    // A real input has a conjugate-symmetric spectrum.
    for (unsigned k = 1; k < n; ++k) {
        EXPECT_NEAR(re1[k], re1[n - k], doubleTolerance(n) * l2(x)) << k;
        EXPECT_NEAR(im1[k], -im1[n - k], doubleTolerance(n) * l2(x)) << k;
    }
}

TEST(FFTTest, ARealInputsUpperHalfIsExactlyTheConjugateOfItsLowerHalf)
{
    // The upper half of a real input's spectrum is the lower half mirrored:
    // the same bits, the imaginary parts negated, at every length (whole
    // vectors of the mirror and the odd ones at the middle), forward and
    // inverse, double and float.
    for (unsigned n : {4u, 8u, 16u, 32u, 64u, 4096u, 8192u}) {
        const std::vector<double> x = randomSignal(n, n);
        const std::vector<float> xf(x.begin(), x.end());
        for (bool inverse : {false, true}) {
            std::vector<double> re(n), im(n);
            std::vector<float> ref(n), imf(n);
            CFFT fft;
            fft.transformDouble(n, inverse, x.data(), nullptr, re.data(), im.data());
            fft.transformFloat(n, inverse, xf.data(), nullptr, ref.data(), imf.data());
            for (unsigned k = 1; k < n / 2; ++k) {
                ASSERT_EQ(re[n - k], re[k]) << n << " bin " << k;
                ASSERT_EQ(im[n - k], -im[k]) << n << " bin " << k;
                ASSERT_EQ(ref[n - k], ref[k]) << n << " bin " << k;
                ASSERT_EQ(imf[n - k], -imf[k]) << n << " bin " << k;
            }
        }
    }
}

TEST(FFTTest, ResultsKeepTheirBits)
{
    // The bits the transform has given for these inputs (real and complex,
    // forward and inverse, double and float; the raw engine of std::mt19937
    // is the same everywhere), so that a faster form of a pass gives exactly
    // the same results. One running FNV-1a hash of every output, by length.
    const struct {
        unsigned n;
        std::uint64_t hash;
    } cases[] = {{8, 0x7605c7efdf40c012ull},    {16, 0x1b476c2fea50692bull},   {32, 0x7b1e8bf0e080302cull},
                 {64, 0xfc974f51db8b9056ull},   {1024, 0x5b84e89d77a296b4ull}, {4096, 0x8d08680e920c503cull},
                 {8192, 0x1b02b1d8cdd5661bull}, {65536, 0x3db41677748a2e15ull}};
    std::uint64_t hash = 14695981039346656037ull;
    auto mix = [&hash](const auto& values) {
        for (const auto v : values) {
            unsigned char bytes[sizeof v];
            std::memcpy(bytes, &v, sizeof v);
            for (unsigned char b : bytes) {
                hash ^= b;
                hash *= 1099511628211ull;
            }
        }
    };
    CFFT fft;
    for (const auto& c : cases) {
        const unsigned n = c.n;
        std::mt19937 rng(n);
        std::vector<double> x(n), y(n), re(n), im(n);
        for (unsigned i = 0; i < n; ++i) {
            x[i] = static_cast<double>(rng()) / 4294967296.0 - 0.5;
            y[i] = static_cast<double>(rng()) / 4294967296.0 - 0.5;
        }
        const std::vector<float> xf(x.begin(), x.end()), yf(y.begin(), y.end());
        std::vector<float> ref(n), imf(n);
        for (bool inverse : {false, true}) {
            fft.transformDouble(n, inverse, x.data(), nullptr, re.data(), im.data());
            mix(re);
            mix(im);
            fft.transformDouble(n, inverse, x.data(), y.data(), re.data(), im.data());
            mix(re);
            mix(im);
            fft.transformFloat(n, inverse, xf.data(), nullptr, ref.data(), imf.data());
            mix(ref);
            mix(imf);
            fft.transformFloat(n, inverse, xf.data(), yf.data(), ref.data(), imf.data());
            mix(ref);
            mix(imf);
        }
        EXPECT_EQ(hash, c.hash) << "length " << n << ": 0x" << std::hex << hash;
    }
}

TEST(FFTTest, ImpulseConstantAndForwardThenInverse)
{
    for (unsigned n : {2u, 8u, 1024u, 65536u}) {
        std::vector<double> impulse(n, 0.0), constant(n, 1.0), re(n), im(n);
        impulse[0] = 1.0;
        CFFT fft;
        fft.transformDouble(n, false, impulse.data(), nullptr, re.data(), im.data());
        for (unsigned k = 0; k < n; ++k) {
            ASSERT_NEAR(re[k], 1.0, 1e-12) << "n " << n << " bin " << k;
            ASSERT_NEAR(im[k], 0.0, 1e-12) << "n " << n << " bin " << k;
        }
        fft.transformDouble(n, false, constant.data(), nullptr, re.data(), im.data());
        EXPECT_NEAR(re[0], static_cast<double>(n), 1e-9 * n);
        for (unsigned k = 1; k < n; ++k) {
            ASSERT_NEAR(re[k], 0.0, 1e-9) << "n " << n << " bin " << k;
            ASSERT_NEAR(im[k], 0.0, 1e-9) << "n " << n << " bin " << k;
        }

        // Forward then inverse gives the signal back, in both precisions.
        const std::vector<double> x = randomSignal(n, n);
        std::vector<double> back(n), backIm(n);
        fft.transformDouble(n, false, x.data(), nullptr, re.data(), im.data());
        fft.transformDouble(n, true, re.data(), im.data(), back.data(), backIm.data());
        std::vector<float> xf(x.begin(), x.end()), reF(n), imF(n), backF(n), backImF(n);
        fft.transformFloat(n, false, xf.data(), nullptr, reF.data(), imF.data());
        fft.transformFloat(n, true, reF.data(), imF.data(), backF.data(), backImF.data());
        const double tol = doubleTolerance(n);
        for (unsigned t = 0; t < n; ++t) {
            ASSERT_NEAR(back[t], x[t], tol) << "n " << n << " t " << t;
            ASSERT_NEAR(backIm[t], 0.0, tol) << "n " << n << " t " << t;
            ASSERT_NEAR(backF[t], xf[t], 1e-4) << "n " << n << " t " << t;
            ASSERT_NEAR(backImF[t], 0.0f, 1e-4) << "n " << n << " t " << t;
        }
    }
}

TEST(FFTTest, BitHelpersAndBinFrequencies)
{
    struct Bits {
        unsigned n;
        bool power;
        unsigned bits;
    };
    const Bits table[] = {{0, false, 0},  {1, false, 0},    {2, true, 1},       {3, false, 0},
                          {6, false, 1},  {1000, false, 3}, {1024, true, 10},   {131072, true, 17},
                          {0x80000000u, true, 31}};
    for (const Bits& b : table) {
        EXPECT_EQ(CFFT::isPowerOfTwo(b.n), b.power) << b.n;
        EXPECT_EQ(fftIsPowerOfTwo(b.n), b.power) << b.n;
        EXPECT_EQ(CFFT::bitsNeeded(b.n), b.bits) << b.n;
        EXPECT_EQ(fftBitsNeeded(b.n), b.bits) << b.n;
    }

    struct Reverse {
        unsigned index, bits, result;
    };
    const Reverse reversals[] = {{1, 10, 512}, {0, 10, 0}, {3, 3, 6}, {6, 3, 3}, {0b1011, 4, 0b1101},
                                 {0xFF01, 4, 8} /* higher bits ignored */, {5, 0, 0}, {1, 1, 1}};
    for (const Reverse& r : reversals) {
        EXPECT_EQ(CFFT::reverseBits(r.index, r.bits), r.result) << r.index << " " << r.bits;
        EXPECT_EQ(fftReverseBits(r.index, r.bits), r.result) << r.index << " " << r.bits;
    }

    struct Bin {
        unsigned n, k;
        double fraction;
    };
    const Bin bins[] = {{1024, 0, 0.0},           {1024, 1, 1.0 / 1024}, {1024, 512, 0.5},  {1024, 513, -511.0 / 1024},
                        {1024, 1023, -1.0 / 1024}, {1024, 1024, 0.0},     {1024, 5000, 0.0}, {7, 3, 3.0 / 7},
                        {7, 4, -3.0 / 7}};
    for (const Bin& b : bins) {
        EXPECT_DOUBLE_EQ(CFFT::binToNormalizedFrequency(b.n, b.k), b.fraction) << b.n << " " << b.k;
        EXPECT_DOUBLE_EQ(fftBinToHz(48000, b.n, b.k), b.fraction * 48000) << b.n << " " << b.k;
    }
}

TEST(FFTTest, RandomDataMatchesTheDirectDft)
{
    for (unsigned n : {2u, 4u, 16u, 128u, 1024u, 4096u, 32768u, 131072u}) {
        const std::vector<double> x = randomSignal(n, 7 + n);
        const std::vector<double> y = randomSignal(n, 11 + n);
        std::vector<double> re(n), im(n);
        CFFT fft;
        fft.transformDouble(n, false, x.data(), y.data(), re.data(), im.data());
        std::vector<float> xf(x.begin(), x.end()), yf(y.begin(), y.end()), reF(n), imF(n);
        fft.transformFloat(n, false, xf.data(), yf.data(), reF.data(), imF.data());
        std::vector<double> inv(n), invIm(n);
        fft.transformDouble(n, true, x.data(), y.data(), inv.data(), invIm.data());

        const double energy = std::hypot(l2(x), l2(y));
        const double tolDouble = doubleTolerance(n) * energy;
        const double tolFloat = kFloatTolerance * energy;
        const DirectDft dft(n);
        for (unsigned k : binsToCheck(n)) {
            const Complex want = dft.bin(x, y, k, false);
            ASSERT_NEAR(re[k], static_cast<double>(want.real()), tolDouble) << "n " << n << " bin " << k;
            ASSERT_NEAR(im[k], static_cast<double>(want.imag()), tolDouble) << "n " << n << " bin " << k;
            ASSERT_NEAR(reF[k], static_cast<double>(want.real()), tolFloat) << "n " << n << " bin " << k;
            ASSERT_NEAR(imF[k], static_cast<double>(want.imag()), tolFloat) << "n " << n << " bin " << k;
            const Complex back = dft.bin(x, y, k, true);
            ASSERT_NEAR(inv[k], static_cast<double>(back.real()), tolDouble / n) << "n " << n << " bin " << k;
            ASSERT_NEAR(invIm[k], static_cast<double>(back.imag()), tolDouble / n) << "n " << n << " bin " << k;
        }
    }
}

TEST(FFTTest, RandomDataMatchesFftw)
{
    for (unsigned n : {2u, 64u, 1024u, 8192u, 65536u, 131072u}) {
        const std::vector<double> x = randomSignal(n, 3 * n);
        std::vector<double> re(n), im(n), back(n), backIm(n);
        CFFT fft;
        fft.transformDouble(n, false, x.data(), nullptr, re.data(), im.data());
        fft.transformDouble(n, true, re.data(), im.data(), back.data(), backIm.data());

        fftw_complex* in = fftw_alloc_complex(n);
        fftw_complex* out = fftw_alloc_complex(n);
        fftw_plan forward = fftw_plan_dft_1d(static_cast<int>(n), in, out, FFTW_FORWARD, FFTW_ESTIMATE);
        for (unsigned i = 0; i < n; ++i) {
            in[i][0] = x[i];
            in[i][1] = 0.0;
        }
        fftw_execute(forward);
        const double tol = doubleTolerance(n) * l2(x);
        for (unsigned k = 0; k < n; ++k) {
            ASSERT_NEAR(re[k], out[k][0], tol) << "n " << n << " bin " << k;
            ASSERT_NEAR(im[k], out[k][1], tol) << "n " << n << " bin " << k;
        }
        // FFTW's backward transform is unscaled; ours divides by n.
        fftw_plan backward = fftw_plan_dft_1d(static_cast<int>(n), in, out, FFTW_BACKWARD, FFTW_ESTIMATE);
        for (unsigned k = 0; k < n; ++k) {
            in[k][0] = re[k];
            in[k][1] = im[k];
        }
        fftw_execute(backward);
        for (unsigned t = 0; t < n; ++t) {
            ASSERT_NEAR(back[t], out[t][0] / n, doubleTolerance(n)) << "n " << n << " t " << t;
            ASSERT_NEAR(backIm[t], out[t][1] / n, doubleTolerance(n)) << "n " << n << " t " << t;
        }
        fftw_destroy_plan(forward);
        fftw_destroy_plan(backward);
        fftw_free(in);
        fftw_free(out);
    }
}


TEST(FFTTest, ErrorAgainstTheExactDftStaysAtRoundingLevel)
{
    // Relative error ||X - X_exact|| / ||X_exact|| over the checked bins, for a
    // real and a complex input, forward and inverse, in both precisions.
    for (unsigned n : {1024u, 4096u, 16384u, 65536u}) {
        const std::vector<double> x = randomSignal(n, 5 * n);
        const std::vector<double> y = randomSignal(n, 9 * n);
        const std::vector<double> none;
        const DirectDft dft(n);
        for (bool complexInput : {false, true}) {
            for (bool inverse : {false, true}) {
                std::vector<double> re(n), im(n);
                std::vector<float> reF(n), imF(n);
                const std::vector<float> xf(x.begin(), x.end()), yf(y.begin(), y.end());
                CFFT fft;
                fft.transformDouble(n, inverse, x.data(), complexInput ? y.data() : nullptr, re.data(), im.data());
                fft.transformFloat(n, inverse, xf.data(), complexInput ? yf.data() : nullptr, reF.data(), imF.data());
                long double err = 0, errF = 0, size = 0;
                for (unsigned k : binsToCheck(n)) {
                    const Complex want = dft.bin(x, complexInput ? y : none, k, inverse);
                    err += std::norm(Complex(re[k], im[k]) - want);
                    errF += std::norm(Complex(reF[k], imF[k]) - want);
                    size += std::norm(want);
                }
                const double relative = static_cast<double>(std::sqrt(err / size));
                const double relativeF = static_cast<double>(std::sqrt(errF / size));
                EXPECT_LE(relative, 1e-15) << "n " << n << " complex " << complexInput << " inverse " << inverse;
                EXPECT_LE(relativeF, 1e-6) << "n " << n << " complex " << complexInput << " inverse " << inverse;
            }
        }
    }
}

}  // namespace

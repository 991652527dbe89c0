#include "analyzer/analyzer_spectrum.h"

#include "analyzer/fft.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

// The per-bin loops are compiled for AVX2 beside the baseline, the loader
// picking what the processor runs; both give the same bits (no fused
// multiply-add).
// The vector helpers are inline and never cross the two builds.
#pragma GCC diagnostic ignored "-Wpsabi"

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define VKRI_SPECTRUM_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VKRI_SPECTRUM_CLONES
#endif

namespace velkari::analyzer {

namespace {

// Vectors of doubles: kLanes for the logarithm (wider than any register, so
// that the compiler splits each step into several independent instructions
// that fill each other's waits) and four for the running maxima.
constexpr unsigned kLanes = 4;
typedef double Lanes __attribute__((vector_size(8 * kLanes)));
typedef std::int64_t LaneBits __attribute__((vector_size(8 * kLanes)));
typedef double Quad __attribute__((vector_size(32)));

// The integer type of the same size as a double or a vector of them.
template <typename T>
struct BitsOf {
    typedef std::uint64_t type;
};
template <>
struct BitsOf<Lanes> {
    typedef LaneBits type;
};

template <typename To, typename From>
__attribute__((always_inline)) inline To sameBits(const From& from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}

// The natural logarithm of a normal positive double (or of each lane of a
// vector of them), in straight-line code: x = 2^e m with m in
// [sqrt(1/2), sqrt(2)), and ln m = 2 atanh(f) = 2 (f + f^3/3 + f^5/5 + ...)
// with f = (m - 1) / (m + 1), |f| < 0.172, summed to f^23 (the next term is
// below 1e-18 of the sum). Within a couple of units in the last place of
// std::log; exact at 1. A lane gives the same bits as a single double (no
// fused multiply-add in either).
template <typename T>
__attribute__((always_inline)) inline T lnNormal(T x)
{
    typedef typename BitsOf<T>::type Bits;
    const Bits bits = sameBits<Bits>(x);
    // The mantissa with the exponent of 1, and that exponent's shift: the
    // biased exponent k as the double 2^52 + k, less 2^52 and the bias (exact).
    T m = sameBits<T>((bits & 0x000FFFFFFFFFFFFFll) | 0x3FF0000000000000ll);
    const T biased = sameBits<T>(((bits >> 52) & 0x7FFll) | 0x4330000000000000ll);
    T e = (biased - 4503599627370496.0) - 1023.0;
    const auto high = m > 1.4142135623730951;
    m = high ? 0.5 * m : m;
    e = high ? e + 1.0 : e;
    const T f = (m - 1.0) / (m + 1.0);
    const T s = f * f;
    T series = 1.0 / 21.0 + s * (1.0 / 23.0);
    series = 1.0 / 19.0 + s * series;
    series = 1.0 / 17.0 + s * series;
    series = 1.0 / 15.0 + s * series;
    series = 1.0 / 13.0 + s * series;
    series = 1.0 / 11.0 + s * series;
    series = 1.0 / 9.0 + s * series;
    series = 1.0 / 7.0 + s * series;
    series = 1.0 / 5.0 + s * series;
    series = 1.0 / 3.0 + s * series;
    const T lnM = 2.0 * f + 2.0 * f * (s * series);
    // ln 2 in two parts: e * hi is exact for the exponents a double has.
    constexpr double ln2Hi = 6.93147180369123816490e-01;
    constexpr double ln2Lo = 1.90821492927058770002e-10;
    return e * ln2Hi + (e * ln2Lo + lnM);
}

// A run of values to dB against the peak's logarithm: silent bins stay kSilentBin.
__attribute__((always_inline)) inline Lanes toDB(double dbPerNeper, double lnPeak, const Lanes& value)
{
    const Lanes db = dbPerNeper * (lnNormal(value) - lnPeak);
    return value == kSilentBin ? kSilentBin : db;
}

}  // namespace


void buildWindowTable(float* table, int type)
{
    constexpr unsigned L = kWindowTableLength;
    constexpr double M = L - 1;
    constexpr double pi = 3.141592653589793;
    for (unsigned i = 0; i < L; ++i)
        table[i] = 0.0f;
    for (unsigned i = 0; i < L; ++i) {
        const double x = static_cast<double>(i);
        double w = 0.0;
        switch (type) {
        case 0: w = (i >= 1 && i <= L - 3) ? 1.0 : 0.0; break;
        case 1: w = 1.0 - std::fabs(1.0 - 2.0 * x / M); break;
        case 2: w = 0.5 * (1.0 - std::cos(2.0 * pi * x / M)); break;
        case 3: w = 0.54 - 0.46 * std::cos(2.0 * pi * x / M); break;
        case 4: w = 0.42 - 0.5 * std::cos(2.0 * pi * x / M) + 0.08 * std::cos(4.0 * pi * x / M); break;
        case 5: w = 0.42323 - 0.49755 * std::cos(2.0 * pi * x / M) + 0.07922 * std::cos(4.0 * pi * x / M); break;
        case 6: {
            const double d = (x - 65535.5) / 65536.5;
            w = 1.0 - d * d;
            break;
        }
        case 7: w = 1.0; break;
        default: return;
        }
        table[i] = static_cast<float>(w);
    }
    if (type != 7) {
        table[0] = 0.0f;
        table[L - 1] = 0.0f;
    }
}

VKRI_SPECTRUM_CLONES void applyWindow(double* frame, const float* table, unsigned n)
{
    if (n == 0)
        return;
    const unsigned stride = kWindowTableLength / n;
    for (unsigned i = 0; i < n; ++i)
        frame[i] *= table[i * stride];
}

void sampleWindow(const float* table, unsigned n, float* window)
{
    if (n == 0)
        return;
    const unsigned stride = kWindowTableLength / n;
    for (unsigned i = 0; i < n; ++i)
        window[i] = table[i * stride];
}

VKRI_SPECTRUM_CLONES void applySampledWindow(double* frame, const float* window, unsigned n)
{
    for (unsigned i = 0; i < n; ++i)
        frame[i] *= window[i];
}

VKRI_SPECTRUM_CLONES bool binsToDBSpectrum(const double* re, const double* im, unsigned bins, double* spectrum)
{
    // The loops below are branch-free so that they run as vector code.
    for (unsigned i = 0; i < bins; ++i) {
        const float r = static_cast<float>(re[i]);
        const float m = static_cast<float>(im[i]);
        const bool quiet = (r == 0.0f) & (m == 0.0f);
        const double value = std::sqrt(static_cast<double>(r) * r + static_cast<double>(m) * m);
        spectrum[i] = quiet ? kSilentBin : value;
    }
    // A sounding bin's magnitude is above zero and kSilentBin below it, so the
    // largest entry is the peak of the sounding bins, or kSilentBin when none
    // sounds. Four running maxima keep the comparisons' latency apart.
    Quad peaks = {kSilentBin, kSilentBin, kSilentBin, kSilentBin};
    unsigned i = 0;
    for (; i + 4 <= bins; i += 4) {
        const Quad v = sameBits<Quad>(*reinterpret_cast<const double(*)[4]>(spectrum + i));
        peaks = v > peaks ? v : peaks;
    }
    for (; i < bins; ++i)
        peaks[0] = spectrum[i] > peaks[0] ? spectrum[i] : peaks[0];
    const double peak = std::max(std::max(peaks[0], peaks[1]), std::max(peaks[2], peaks[3]));
    if (peak == kSilentBin)
        return false;
    // 20 log10(value / peak) as (20 / ln 10) (ln value - ln peak): exactly 0
    // at the peak, and one division fewer per bin. Every sounding magnitude
    // is normal (at least the smallest float's, at most about the largest).
    // kLanes bins at a time; the last few through a padded vector.
    const double dbPerNeper = 20.0 / std::numbers::ln10;
    const double lnPeak = lnNormal(peak);
    unsigned k = 0;
#pragma GCC unroll 4
    for (; k + kLanes <= bins; k += kLanes) {
        const Lanes result = toDB(dbPerNeper, lnPeak, sameBits<Lanes>(*reinterpret_cast<const double(*)[kLanes]>(spectrum + k)));
        std::memcpy(spectrum + k, &result, sizeof result);
    }
    if (k < bins) {
        double run[kLanes];
        std::fill(std::copy(spectrum + k, spectrum + bins, run), run + kLanes, 1.0);
        const Lanes result = toDB(dbPerNeper, lnPeak, sameBits<Lanes>(run));
        std::memcpy(spectrum + k, &result, (bins - k) * sizeof(double));
    }
    return true;
}

bool frameToDBSpectrum(const double* frame, unsigned n, double* re, double* im, double* spectrum)
{
    CFFT fft;
    fft.transformDouble(n, false, frame, nullptr, re, im);
    return binsToDBSpectrum(re, im, n / 2, spectrum);
}

}  // namespace velkari::analyzer

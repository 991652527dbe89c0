#include "analyzer/fft.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <numbers>
#include <type_traits>
#include <vector>

// The transform is a radix-4 Stockham autosort FFT (one radix-2 pass where
// log2 n is odd) on split real and imaginary arrays, so every pass is a run of
// independent element-wise operations the compiler turns into vector code.
// The twiddle factors are computed once per length, each directly from its
// angle reduced to the first octant in extended precision (accurate to the
// last bit, no recurrence), and kept for the life of the program. A real input
// (no imaginary array) is transformed as a complex sequence of half the length
// and split into the full spectrum; the inverse of a real input is the
// conjugate of its forward transform, divided by n. The inverse of a complex
// input is the forward transform with the real and imaginary arrays swapped.
//
// The passes are compiled twice, for AVX2 and for the baseline instruction
// set, and the loader picks the one the processor runs; neither uses fused
// multiply-add, so both give the same bits.

// The vector helpers are inline and never cross the two builds.
#pragma GCC diagnostic ignored "-Wpsabi"

#if defined(__GNUC__) && defined(__x86_64__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__)
#define VKRI_FFT_CLONES __attribute__((target_clones("avx2", "default")))
#else
#define VKRI_FFT_CLONES
#endif

namespace {

// e^(-j 2 pi k / n) for 0 <= k < n, from the angle of the nearest point of the
// first octant.
void unitRoot(unsigned long long k, unsigned long long n, long double& c, long double& s)
{
    k %= n;
    // Reduce k / n to [0, 1/8] through the circle's symmetries, all exact in
    // integers: k8 = 8k measured against 8n.
    const unsigned long long n8 = 8 * n;
    unsigned long long a = 8 * k;  // angle as a fraction a / n8 of the turn
    bool negS = false, negC = false, swap = false;
    if (a > n8 / 2) {  // lower half: e^(-j(2pi - x)) = conj
        a = n8 - a;
        negS = true;
    }
    if (a > n8 / 4) {  // second quadrant: cos(pi - x) = -cos x
        a = n8 / 2 - a;
        negC = true;
    }
    if (a > n8 / 8) {  // upper octant: cos x = sin(pi/2 - x)
        a = n8 / 4 - a;
        swap = true;
    }
    const long double angle =
        2.0L * std::numbers::pi_v<long double> * static_cast<long double>(a) / static_cast<long double>(n8);
    long double cs = std::cos(angle), sn = std::sin(angle);
    if (swap)
        std::swap(cs, sn);
    if (negC)
        cs = -cs;
    // The forward kernel turns clockwise: the sine enters negated.
    c = cs;
    s = negS ? sn : -sn;
}

// The twiddles of one length n: for each radix-4 pass over a sub-length L
// (n, n/4, ...), w^p, w^2p, w^3p for p < L/4, where w = e^(-j 2 pi / L); and
// for the split of a real transform of length 2n, e^(-j 2 pi k / 2n), k < n.
template <typename T>
struct Plan {
    unsigned n = 0;
    std::vector<size_t> passOffset;  // start of each radix-4 pass's block
    std::vector<T> wr, wi;           // blocks of 3 * L/4 values: w1 run, w2 run, w3 run
    std::vector<T> sr, si;           // the real split's factors

    explicit Plan(unsigned length) : n(length)
    {
        for (unsigned L = n; L >= 4; L /= 4) {
            passOffset.push_back(wr.size());
            const unsigned m = L / 4;
            for (unsigned r = 1; r <= 3; ++r) {
                for (size_t p = 0; p < m; ++p) {
                    long double c, s;
                    unitRoot(static_cast<unsigned long long>(r) * p, L, c, s);
                    wr.push_back(static_cast<T>(c));
                    wi.push_back(static_cast<T>(s));
                }
            }
        }
        for (unsigned k = 0; k < n; ++k) {
            long double c, s;
            unitRoot(k, 2ull * n, c, s);
            sr.push_back(static_cast<T>(c));
            si.push_back(static_cast<T>(s));
        }
    }
};

// One plan per length and precision, made on first use and kept.
template <typename T>
const Plan<T>& planFor(unsigned n)
{
    static std::array<std::atomic<const Plan<T>*>, 32> plans{};
    static std::mutex making;
    const unsigned bits = CFFT::bitsNeeded(n);
    if (const Plan<T>* p = plans[bits].load(std::memory_order_acquire))
        return *p;
    std::lock_guard<std::mutex> lock(making);
    if (const Plan<T>* p = plans[bits].load(std::memory_order_acquire))
        return *p;
    // Kept for the life of the program, as a cache of constants.
    const Plan<T>* made = new Plan<T>(n);
    plans[bits].store(made, std::memory_order_release);
    return *made;
}

// Scratch arrays of the calling thread, grown as needed.
template <typename T>
struct Scratch {
    std::vector<T> re, im;
    void reserve(size_t n)
    {
        if (re.size() < n) {
            re.resize(n);
            im.resize(n);
        }
    }
};

template <typename T>
Scratch<T>& scratch()
{
    thread_local Scratch<T> s;
    return s;
}

// Vectors of 32 bytes (four doubles or eight floats): one AVX2 register, two
// SSE2 registers in the baseline build.
template <typename T, size_t Bytes>
struct VecOf;
template <>
struct VecOf<double, 32> {
    typedef double type __attribute__((vector_size(32)));
};
template <>
struct VecOf<float, 32> {
    typedef float type __attribute__((vector_size(32)));
};
template <>
struct VecOf<double, 16> {
    typedef double type __attribute__((vector_size(16)));
};
template <>
struct VecOf<float, 16> {
    typedef float type __attribute__((vector_size(16)));
};
template <typename T, size_t Bytes = 32>
using Vec = typename VecOf<T, Bytes>::type;

template <typename V, typename T>
inline V load(const T* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V, typename T>
inline void store(T* p, const V& v)
{
    std::memcpy(p, &v, sizeof v);
}

// The radix-4 butterfly of one element or one vector of elements: inputs a, b,
// c, d (real and imaginary parts), twiddles w1..w3, outputs y0..y3.
template <typename V, typename W>
struct Butterfly4 {
    V y0r, y0i, y1r, y1i, y2r, y2i, y3r, y3i;

    Butterfly4(const V& ar, const V& ai, const V& br, const V& bi, const V& cr, const V& ci, const V& dr, const V& di,
               const W& w1r, const W& w1i, const W& w2r, const W& w2i, const W& w3r, const W& w3i)
    {
        const V apcR = ar + cr, apcI = ai + ci;
        const V amcR = ar - cr, amcI = ai - ci;
        const V bpdR = br + dr, bpdI = bi + di;
        const V bmdR = br - dr, bmdI = bi - di;
        const V t1r = amcR + bmdI, t1i = amcI - bmdR;
        const V t2r = apcR - bpdR, t2i = apcI - bpdI;
        const V t3r = amcR - bmdI, t3i = amcI + bmdR;
        y0r = apcR + bpdR;
        y0i = apcI + bpdI;
        y1r = w1r * t1r - w1i * t1i;
        y1i = w1r * t1i + w1i * t1r;
        y2r = w2r * t2r - w2i * t2i;
        y2i = w2r * t2i + w2i * t2r;
        y3r = w3r * t3r - w3i * t3i;
        y3i = w3r * t3i + w3i * t3r;
    }
};

// The elements q0 <= q < s of one butterfly group p of a radix-4 pass, V's
// lanes at a time (s - q0 a multiple of them).
template <typename V, typename T>
inline void group4(size_t q0, size_t s, const T* __restrict xr, const T* __restrict xi, T* __restrict yr,
                   T* __restrict yi, size_t a, size_t b, size_t c, size_t d, size_t y0, const T* w)
{
    constexpr size_t lanes = sizeof(V) / sizeof(T);
    const size_t y1 = y0 + s, y2 = y1 + s, y3 = y2 + s;
    for (size_t q = q0; q < s; q += lanes) {
        const Butterfly4<V, T> f(load<V>(xr + a + q), load<V>(xi + a + q), load<V>(xr + b + q), load<V>(xi + b + q),
                                 load<V>(xr + c + q), load<V>(xi + c + q), load<V>(xr + d + q), load<V>(xi + d + q),
                                 w[0], w[1], w[2], w[3], w[4], w[5]);
        store(yr + y0 + q, f.y0r);
        store(yi + y0 + q, f.y0i);
        store(yr + y1 + q, f.y1r);
        store(yi + y1 + q, f.y1i);
        store(yr + y2 + q, f.y2r);
        store(yi + y2 + q, f.y2i);
        store(yr + y3 + q, f.y3r);
        store(yi + y3 + q, f.y3i);
    }
}

// A radix-4 pass with stride s >= 2: x[q + s(p + k m)] -> y[q + s(4p + k)],
// in the widest vectors that s holds whole.
template <typename T>
inline void pass4(size_t m, size_t s, const T* __restrict xr, const T* __restrict xi, T* __restrict yr,
                  T* __restrict yi, const T* __restrict wr, const T* __restrict wi)
{
    using Wide = Vec<T, 32>;
    using Narrow = Vec<T, 16>;
    constexpr size_t wide = sizeof(Wide) / sizeof(T);
    constexpr size_t narrow = sizeof(Narrow) / sizeof(T);
    for (size_t p = 0; p < m; ++p) {
        const T w[6] = {wr[p], wi[p], wr[m + p], wi[m + p], wr[2 * m + p], wi[2 * m + p]};
        const size_t a = s * p, b = s * (p + m), c = s * (p + 2 * m), d = s * (p + 3 * m);
        const size_t y0 = s * (4 * p);
        if (s % wide == 0)
            group4<Wide>(0, s, xr, xi, yr, yi, a, b, c, d, y0, w);
        else if (s % narrow == 0)
            group4<Narrow>(0, s, xr, xi, yr, yi, a, b, c, d, y0, w);
        else
            group4<T>(0, s, xr, xi, yr, yi, a, b, c, d, y0, w);
    }
}

// A radix-4 pass with stride 1 (the first pass): x[p + k m] -> y[4p + k],
// the input's elements InStride apart (2 for a real input read as pairs).
template <size_t InStride, typename T>
inline void pass4First(size_t m, const T* __restrict xr, const T* __restrict xi, T* __restrict yr,
                       T* __restrict yi, const T* __restrict wr, const T* __restrict wi)
{
    size_t p0 = 0;
    if constexpr (std::is_same_v<T, double>) {
        // Four butterflies at once: their inputs (read as pairs and taken
        // apart for a real input) and twiddles in vectors, their outputs
        // turned from four vectors of one output each into four runs of
        // y[4p], y[4p + 1], y[4p + 2], y[4p + 3].
        using V = Vec<double, 32>;
        const auto take = [&](const double* __restrict x, size_t t, V& re, V& im) {
            if constexpr (InStride == 2) {
                const V low = load<V>(x + 2 * t), high = load<V>(x + 2 * t + 4);
                re = __builtin_shufflevector(low, high, 0, 2, 4, 6);
                im = __builtin_shufflevector(low, high, 1, 3, 5, 7);
            } else {
                re = load<V>(x + t);
                im = load<V>(xi + t);
            }
        };
        const auto put = [](double* __restrict y, const V& a, const V& b, const V& c, const V& d) {
            const V ab02 = __builtin_shufflevector(a, b, 0, 4, 2, 6), ab13 = __builtin_shufflevector(a, b, 1, 5, 3, 7);
            const V cd02 = __builtin_shufflevector(c, d, 0, 4, 2, 6), cd13 = __builtin_shufflevector(c, d, 1, 5, 3, 7);
            store(y, __builtin_shufflevector(ab02, cd02, 0, 1, 4, 5));
            store(y + 4, __builtin_shufflevector(ab13, cd13, 0, 1, 4, 5));
            store(y + 8, __builtin_shufflevector(ab02, cd02, 2, 3, 6, 7));
            store(y + 12, __builtin_shufflevector(ab13, cd13, 2, 3, 6, 7));
        };
        if (m % 4 == 0) {
            for (; p0 < m; p0 += 4) {
                V ar, ai, br, bi, cr, ci, dr, di;
                take(xr, p0, ar, ai);
                take(xr, p0 + m, br, bi);
                take(xr, p0 + 2 * m, cr, ci);
                take(xr, p0 + 3 * m, dr, di);
                const Butterfly4<V, V> f(ar, ai, br, bi, cr, ci, dr, di, load<V>(wr + p0), load<V>(wi + p0),
                                         load<V>(wr + m + p0), load<V>(wi + m + p0), load<V>(wr + 2 * m + p0),
                                         load<V>(wi + 2 * m + p0));
                put(yr + 4 * p0, f.y0r, f.y1r, f.y2r, f.y3r);
                put(yi + 4 * p0, f.y0i, f.y1i, f.y2i, f.y3i);
            }
        }
    }
    for (size_t p = p0; p < m; ++p) {
        const size_t a = InStride * p, b = InStride * (p + m), c = InStride * (p + 2 * m), d = InStride * (p + 3 * m);
        const Butterfly4<T, T> f(xr[a], xi[a], xr[b], xi[b], xr[c], xi[c], xr[d], xi[d], wr[p], wi[p], wr[m + p],
                                 wi[m + p], wr[2 * m + p], wi[2 * m + p]);
        yr[4 * p] = f.y0r;
        yi[4 * p] = f.y0i;
        yr[4 * p + 1] = f.y1r;
        yi[4 * p + 1] = f.y1i;
        yr[4 * p + 2] = f.y2r;
        yi[4 * p + 2] = f.y2i;
        yr[4 * p + 3] = f.y3r;
        yi[4 * p + 3] = f.y3i;
    }
}

// The last radix-2 pass where log2 n is odd: x[q], x[q + s] -> y[q], y[q + s].
template <typename T>
inline void pass2Last(size_t s, const T* __restrict xr, const T* __restrict xi, T* __restrict yr, T* __restrict yi)
{
    for (size_t q = 0; q < s; ++q) {
        const T ar = xr[q], ai = xi[q], br = xr[q + s], bi = xi[q + s];
        yr[q] = ar + br;
        yi[q] = ai + bi;
        yr[q + s] = ar - br;
        yi[q + s] = ai - bi;
    }
}

unsigned passCount(unsigned n)
{
    const unsigned bits = CFFT::bitsNeeded(n);
    return bits / 2 + (bits & 1u);
}

// The forward complex transform of n >= 2 points from (xr, xi), which is only
// read (its elements InStride apart; a stride of 2 needs n >= 4), into
// (outR, outI). Passes alternate between the output and the
// scratch arrays (sr, si), so that the last lands in the output; the input may
// be one of the scratch pair when the first pass writes the output.
template <size_t InStride, typename T>
inline void complexForward(unsigned n, const Plan<T>& plan, const T* xr, const T* xi, T* outR, T* outI, T* sr,
                           T* si)
{
    const unsigned passes = passCount(n);
    const T* srcR = xr;
    const T* srcI = xi;
    unsigned pass = 0;
    unsigned L = n;
    unsigned s = 1;
    while (L >= 2) {
        ++pass;
        const bool toOut = ((passes - pass) % 2) == 0;
        T* dstR = toOut ? outR : sr;
        T* dstI = toOut ? outI : si;
        if (L == 2) {
            pass2Last(s, srcR, srcI, dstR, dstI);
            L = 1;
        } else {
            const size_t offset = plan.passOffset[pass - 1];
            if (s == 1)
                pass4First<InStride>(L / 4, srcR, srcI, dstR, dstI, plan.wr.data() + offset, plan.wi.data() + offset);
            else
                pass4(L / 4, s, srcR, srcI, dstR, dstI, plan.wr.data() + offset, plan.wi.data() + offset);
            L /= 4;
            s *= 4;
        }
        srcR = dstR;
        srcI = dstI;
    }
}

// Bins 1..h-1 of a real transform of length 2h from the half-length
// spectrum Z (zr, zi, which lie apart from the outputs):
// X[k] = E[k] + e^(-j 2 pi k / 2h) O[k], with E = (Z[k] + conj Z[h-k]) / 2
// and O = (Z[k] - conj Z[h-k]) / 2j the spectra of the even and odd samples.
template <typename T>
inline void splitLowerHalf(unsigned h, const T* __restrict zr, const T* __restrict zi, T* __restrict re,
                           T* __restrict im, const T* __restrict wr, const T* __restrict wi)
{
    const T halfT = T(0.5);
    for (size_t k = 1; k < h; ++k) {
        const size_t j = h - k;
        const T akr = zr[k], aki = zi[k];
        const T ajr = zr[j], aji = zi[j];
        const T er = halfT * (akr + ajr), ei = halfT * (aki - aji);
        const T orr = halfT * (aki + aji), oi = halfT * (ajr - akr);
        re[k] = er + (wr[k] * orr - wi[k] * oi);
        im[k] = ei + (wr[k] * oi + wi[k] * orr);
    }
}

// re[n - k] = re[k] and im[n - k] = -im[k] for 0 < k < n/2: whole vectors
// taken from the lower half and stored reversed in the upper.
template <typename T>
inline void mirrorLowerHalf(unsigned n, T* re, T* im)
{
    using V = Vec<T, 32>;
    constexpr unsigned lanes = sizeof(V) / sizeof(T);
    const auto reversed = [](V v) {
        if constexpr (lanes == 4)
            return __builtin_shufflevector(v, v, 3, 2, 1, 0);
        else
            return __builtin_shufflevector(v, v, 7, 6, 5, 4, 3, 2, 1, 0);
    };
    const unsigned h = n / 2;
    unsigned k = 1;
    for (; k + lanes <= h; k += lanes) {
        store(re + n - k - (lanes - 1), reversed(load<V>(re + k)));
        store(im + n - k - (lanes - 1), -reversed(load<V>(im + k)));
    }
    for (; k < h; ++k) {
        re[n - k] = re[k];
        im[n - k] = -im[k];
    }
}

// The real input of length n = 2h: z[t] = x[2t] + j x[2t+1] transformed in h
// points, then split: X[k] = E[k] + e^(-j 2 pi k / n) O[k], with E and O the
// spectra of the even and odd samples, and X[n - k] = conj(X[k]).
template <typename T>
VKRI_FFT_CLONES __attribute__((flatten)) void realForward(unsigned n, const Plan<T>& half, const T* x, T* re, T* im,
                                                          T* sr, T* si)
{
    const unsigned h = n / 2;
    // The half-length spectrum Z lands in the upper half of the outputs. The
    // first radix-4 pass reads the samples as pairs; with a single radix-2
    // pass (h = 2) they are split first.
    T* zr = re + h;
    T* zi = im + h;
    if (h >= 4) {
        complexForward<2>(h, half, x, x + 1, zr, zi, sr, si);
    } else {
        for (unsigned t = 0; t < h; ++t) {
            sr[t] = x[2 * t];
            si[t] = x[2 * t + 1];
        }
        complexForward<1>(h, half, sr, si, zr, zi, sr, si);
    }

    // Bins 0 and h from Z[0].
    const T z0r = zr[0], z0i = zi[0];
    splitLowerHalf(h, zr, zi, re, im, half.sr.data(), half.si.data());
    // The upper half mirrors the lower once Z is no longer needed there.
    mirrorLowerHalf(n, re, im);
    re[0] = z0r + z0i;
    im[0] = 0;
    re[h] = z0r - z0i;
    im[h] = 0;
}

template <typename T>
VKRI_FFT_CLONES __attribute__((flatten)) void complexTransform(unsigned n, const Plan<T>& plan, const T* xr,
                                                               const T* xi, T* re, T* im, T* sr, T* si)
{
    complexForward<1>(n, plan, xr, xi, re, im, sr, si);
}

template <typename T>
void transform(unsigned n, bool inverse, const T* reIn, const T* imIn, T* re, T* im)
{
    if (!reIn || !re || !im || !CFFT::isPowerOfTwo(n))
        return;

    if (n == 2) {
        const T ar = reIn[0], ai = imIn ? imIn[0] : T(0);
        const T br = reIn[1], bi = imIn ? imIn[1] : T(0);
        re[0] = ar + br;
        im[0] = ai + bi;
        re[1] = ar - br;
        im[1] = ai - bi;
    } else if (!imIn) {
        // A real input: the inverse is the conjugate of the forward transform.
        const Plan<T>& half = planFor<T>(n / 2);
        Scratch<T>& s = scratch<T>();
        s.reserve(n / 2);
        realForward(n, half, reIn, re, im, s.re.data(), s.im.data());
        if (inverse) {
            for (unsigned i = 0; i < n; ++i)
                im[i] = -im[i];
        }
    } else {
        const Plan<T>& plan = planFor<T>(n);
        Scratch<T>& s = scratch<T>();
        s.reserve(n);
        // The inverse is the forward transform of the swapped parts, swapped
        // back: conj-free and without a second set of twiddles.
        if (inverse)
            complexTransform(n, plan, imIn, reIn, im, re, s.im.data(), s.re.data());
        else
            complexTransform(n, plan, reIn, imIn, re, im, s.re.data(), s.im.data());
    }

    if (inverse) {
        // 1/n is exact for a power of two, so this is the division by n.
        const T scale = static_cast<T>(1.0 / static_cast<double>(n));
        for (unsigned i = 0; i < n; ++i) {
            re[i] *= scale;
            im[i] *= scale;
        }
    }
}

}  // namespace

void CFFT::transformDouble(unsigned n, bool inverse, const double* reIn, const double* imIn, double* reOut,
                           double* imOut)
{
    transform(n, inverse, reIn, imIn, reOut, imOut);
}

void CFFT::transformFloat(unsigned n, bool inverse, const float* reIn, const float* imIn, float* reOut,
                          float* imOut)
{
    transform(n, inverse, reIn, imIn, reOut, imOut);
}

bool CFFT::isPowerOfTwo(unsigned n)
{
    return n >= 2 && (n & (n - 1)) == 0;
}

unsigned CFFT::bitsNeeded(unsigned n)
{
    if (n < 2)
        return 0;
    unsigned bits = 0;
    while ((n & (1u << bits)) == 0)
        ++bits;
    return bits;
}

unsigned CFFT::reverseBits(unsigned index, unsigned bits)
{
    unsigned reversed = 0;
    for (unsigned i = 0; i < bits; ++i) {
        reversed = (reversed << 1) | (index & 1u);
        index >>= 1;
    }
    return reversed;
}

double CFFT::binToNormalizedFrequency(unsigned n, unsigned k)
{
    if (k >= n)
        return 0.0;
    if (k <= n / 2)
        return static_cast<double>(k) / static_cast<double>(n);
    return -static_cast<double>(n - k) / static_cast<double>(n);
}

void fftTransform(unsigned n, bool inverse, const double* reIn, const double* imIn, double* reOut, double* imOut)
{
    transform(n, inverse, reIn, imIn, reOut, imOut);
}

bool fftIsPowerOfTwo(unsigned n) { return CFFT::isPowerOfTwo(n); }
unsigned fftBitsNeeded(unsigned n) { return CFFT::bitsNeeded(n); }
unsigned fftReverseBits(unsigned index, unsigned bits) { return CFFT::reverseBits(index, bits); }

double fftBinToHz(unsigned sampleRate, unsigned n, unsigned k)
{
    return CFFT::binToNormalizedFrequency(n, k) * sampleRate;
}

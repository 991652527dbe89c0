#include "analyzer/fft.h"

#include <cmath>

namespace {

template <typename T>
void transform(unsigned n, bool inverse, const T* reIn, const T* imIn, T* re, T* im)
{
    if (!reIn || !re || !im || !CFFT::isPowerOfTwo(n))
        return;

    const unsigned bits = CFFT::bitsNeeded(n);
    for (unsigned i = 0; i < n; ++i) {
        const unsigned r = CFFT::reverseBits(i, bits);
        re[r] = reIn[i];
        im[r] = imIn ? imIn[i] : T(0);
    }

    // The recurrence below steps the twiddle through e^(+j m delta), m = 0, 1,
    // ...: a negative angle numerator gives the forward transform its
    // e^(-j 2 pi t k / n) kernel, a positive one the inverse its e^(+j ...).
    const double numerator = inverse ? 6.283185307179586 : -6.283185307179586;
    unsigned blockEnd = 1;
    for (unsigned blockSize = 2; blockSize <= n && blockSize != 0; blockSize <<= 1) {
        const double delta = numerator / blockSize;
        const double sm2 = std::sin(-2.0 * delta);
        const double sm1 = std::sin(-delta);
        const double cm2 = std::cos(-2.0 * delta);
        const double cm1 = std::cos(-delta);
        const double w = 2.0 * cm1;
        for (unsigned i = 0; i < n; i += blockSize) {
            double ar2 = cm2, ar1 = cm1, ai2 = sm2, ai1 = sm1;
            for (unsigned m = 0; m < blockEnd; ++m) {
                const double ar0 = w * ar1 - ar2;
                ar2 = ar1;
                ar1 = ar0;
                const double ai0 = w * ai1 - ai2;
                ai2 = ai1;
                ai1 = ai0;
                const unsigned j = i + m;
                const unsigned k = j + blockEnd;
                const double tr = ar0 * re[k] - ai0 * im[k];
                const double ti = ar0 * im[k] + ai0 * re[k];
                re[k] = static_cast<T>(re[j] - tr);
                im[k] = static_cast<T>(im[j] - ti);
                re[j] = static_cast<T>(re[j] + tr);
                im[j] = static_cast<T>(im[j] + ti);
            }
        }
        blockEnd = blockSize;
    }

    if (inverse) {
        for (unsigned i = 0; i < n; ++i) {
            re[i] = static_cast<T>(re[i] / static_cast<double>(n));
            im[i] = static_cast<T>(im[i] / static_cast<double>(n));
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

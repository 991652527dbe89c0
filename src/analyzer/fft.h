// CFFT: the radix-2 Fourier transform of power-of-two lengths (iterative,
// decimation in time, bit-reversed input order, twiddle factors from a
// three-term recurrence), in double and single precision. Stateless: make one
// on the stack for a computation. Callers run it on the UI thread, never in
// the audio callback.
//
// Forward: X[k] = sum x[t] e^(-j 2 pi t k / n), unscaled. Inverse:
// x[t] = (1/n) sum X[k] e^(+j 2 pi t k / n). The outputs are separate from the
// inputs, which are only read; a null imaginary input counts as zeros. A null
// real input or output, or a length that is not a power of two of at least 2,
// leaves the outputs exactly as they were.
#pragma once

class CFFT {
public:
    CFFT() = default;
    ~CFFT() = default;

    void transformDouble(unsigned n, bool inverse, const double* reIn, const double* imIn, double* reOut,
                         double* imOut);
    // Single-precision data; the twiddle recurrence runs in double precision.
    void transformFloat(unsigned n, bool inverse, const float* reIn, const float* imIn, float* reOut,
                        float* imOut);

    // At least 2 with exactly one bit set.
    static bool isPowerOfTwo(unsigned n);
    // 0 below 2, else the position of the lowest set bit (log2 of a power of two).
    static unsigned bitsNeeded(unsigned n);
    // The low `bits` bits of index in reverse order; higher bits are ignored.
    static unsigned reverseBits(unsigned index, unsigned bits);
    // Bin k of an n-point transform as a fraction of the sample rate: k/n up
    // to n/2, -(n-k)/n above, 0 for k >= n.
    static double binToNormalizedFrequency(unsigned n, unsigned k);
};

// The same operations as free functions.
void fftTransform(unsigned n, bool inverse, const double* reIn, const double* imIn, double* reOut, double* imOut);
bool fftIsPowerOfTwo(unsigned n);
unsigned fftBitsNeeded(unsigned n);
unsigned fftReverseBits(unsigned index, unsigned bits);
// The normalised frequency of bin k times the sample rate, in Hz.
double fftBinToHz(unsigned sampleRate, unsigned n, unsigned k);

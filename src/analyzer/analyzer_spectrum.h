// The analyzer's spectrum of one frame, without any window: the window
// tables sampled at 131072 points, and the path from a frame of samples to a
// peak-normalised dB spectrum (window, transform, magnitudes, peak, dB).
#pragma once

namespace velkari::analyzer {

constexpr unsigned kWindowTableLength = 131072;
constexpr unsigned kMaxFFTLength = 131072;
// The value of a bin whose transform is exactly zero: far below any scale.
constexpr double kSilentBin = -100000.0;

// Window types: 0 Rectangular, 1 Triangular, 2 Hann, 3 Hamming, 4 Blackman,
// 5 Blackman-Harris, 6 Welch, 7 none. Fills all kWindowTableLength entries;
// another type gives an all-zero table.
void buildWindowTable(float* table, int type);

// frame[i] *= table[i * (kWindowTableLength / n)] for i < n.
void applyWindow(double* frame, const float* table, unsigned n);

// The window of an n-sample frame: window[i] = table[i * (kWindowTableLength
// / n)] for i < n. Kept while neither the table nor the length changes, it
// windows each frame without reaching into the whole table.
void sampleWindow(const float* table, unsigned n, float* window);

// frame[i] *= window[i] for i < n: with a sampled window, the same values
// applyWindow gives with the table.
void applySampledWindow(double* frame, const float* window, unsigned n);

// Transforms n real samples (a power of two up to kMaxFFTLength) into re and
// im (n entries each) and writes n/2 values into spectrum: a bin whose
// re and im, rounded to float, are both 0 is kSilentBin; the others are their
// magnitudes divided by the largest of them, then in dB (the peak reads 0).
// Returns false when every bin was silent (the values are then all
// kSilentBin).
bool frameToDBSpectrum(const double* frame, unsigned n, double* re, double* im, double* spectrum);

// The dB step alone, on magnitudes already in re/im.
bool binsToDBSpectrum(const double* re, const double* im, unsigned bins, double* spectrum);

}  // namespace velkari::analyzer

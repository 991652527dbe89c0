// Taps of a linear-phase FIR filter from samples of its amplitude response
// (frequency sampling). Window-free, double precision.
#pragma once

// A holds numtaps / 2 + 1 amplitude samples, A[k] at frequency k / numtaps
// (a fraction of the sample rate); h receives numtaps taps, centred on
// M = (numtaps - 1) / 2. Symmetry 1 gives even (positive) symmetry, 0 odd
// (negative) symmetry. With x = 2 pi (n - M) / numtaps:
//   positive:          h[n] = (A[0] + sum 2 A[k] cos(k x)) / N, k = 1 ... M
//                      (odd N) or 1 ... N/2 - 1 (even N; A[N/2] is unused);
//   negative, odd N:   h[n] = (sum 2 A[k] sin(k x)) / N, k = 1 ... M;
//   negative, even N:  h[n] = (A[N/2] sin(pi (n - M)) + sum 2 A[k] sin(k x)) / N,
//                      k = 1 ... N/2 - 1.
// Nothing is written for numtaps below 1 or a null array.
void tapsFromAmplitude(int numtaps, const double* A, double* h, int symmetry);

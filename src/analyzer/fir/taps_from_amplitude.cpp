#include "analyzer/fir/taps_from_amplitude.h"

#include <cmath>
#include <numbers>

void tapsFromAmplitude(int numtaps, const double* A, double* h, int symmetry)
{
    if (numtaps < 1 || !A || !h)
        return;
    const int N = numtaps;
    const bool odd = N % 2 == 1;
    const double M = (N - 1.0) / 2.0;
    const int last = odd ? N / 2 : N / 2 - 1;
    for (int n = 0; n < N; ++n) {
        const double x = 2.0 * std::numbers::pi * (n - M) / N;
        double value = 0.0;
        if (symmetry == 1) {
            value = A[0];
            for (int k = 1; k <= last; ++k)
                value += 2.0 * A[k] * std::cos(k * x);
        } else {
            if (!odd)
                value = A[N / 2] * std::sin(std::numbers::pi * (n - M));
            for (int k = 1; k <= last; ++k)
                value += 2.0 * A[k] * std::sin(k * x);
        }
        h[n] = value / N;
    }
}

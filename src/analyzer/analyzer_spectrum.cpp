#include "analyzer/analyzer_spectrum.h"

#include "analyzer/fft.h"

#include <cmath>

namespace velkari::analyzer {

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

void applyWindow(double* frame, const float* table, unsigned n)
{
    if (n == 0)
        return;
    const unsigned stride = kWindowTableLength / n;
    for (unsigned i = 0; i < n; ++i)
        frame[i] *= table[i * stride];
}

bool binsToDBSpectrum(const double* re, const double* im, unsigned bins, double* spectrum)
{
    bool anySound = false;
    double peak = 0.0;
    for (unsigned i = 0; i < bins; ++i) {
        const float r = static_cast<float>(re[i]);
        const float m = static_cast<float>(im[i]);
        if (r == 0.0f && m == 0.0f) {
            spectrum[i] = kSilentBin;
            continue;
        }
        const double value = std::sqrt(static_cast<double>(r) * r + static_cast<double>(m) * m);
        spectrum[i] = value;
        if (!anySound || value > peak)
            peak = value;
        anySound = true;
    }
    if (!anySound)
        return false;
    for (unsigned i = 0; i < bins; ++i) {
        if (spectrum[i] == kSilentBin)
            continue;
        const double v = spectrum[i] / peak;
        spectrum[i] = v > 0.0 ? 20.0 * std::log10(v) : v;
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

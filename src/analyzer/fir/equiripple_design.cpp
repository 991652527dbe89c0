#include "analyzer/fir/equiripple_design.h"

#include "analyzer/fir/equiripple_steps.h"
#include "analyzer/fir/taps_from_amplitude.h"
#include "platform/file_atomic.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

bool validArguments(const double* h, int numtaps, int numBands, const double* bands, const double* desired,
                    const double* weights)
{
    if (!h || !bands || !desired || !weights || numtaps < 2 || numBands < 1)
        return false;
    double previous = 0.0;
    for (int i = 0; i < 2 * numBands; ++i) {
        const double edge = bands[i];
        if (!(edge >= previous && edge <= 0.5))
            return false;
        previous = edge;
    }
    for (int b = 0; b < numBands; ++b)
        if (!(weights[b] > 0.0) || !std::isfinite(weights[b]) || !std::isfinite(desired[b]))
            return false;
    return true;
}

// Grid, extremals and the exchange itself. False when the arguments cannot
// make a design (w is then unusable); *pConverged tells how the exchange ended.
bool runExchange(SEquirippleWork& w, const double* h, int numtaps, int numBands, const double* bands,
                 const double* desired, const double* weights, int type, bool* pConverged)
{
    if (!validArguments(h, numtaps, numBands, bands, desired, weights))
        return false;
    const bool positive = type == kEquirippleBandFilter;
    buildDenseGrid(w, numtaps, numBands, bands, desired, weights, positive);
    if (w.r < 1 || static_cast<int>(w.grid.size()) < w.r + 1)
        return false;
    initialExtremals(w);

    if (type == kEquirippleDifferentiator) {
        for (size_t g = 0; g < w.grid.size(); ++g)
            if (w.D[g] > 0.0001)
                w.W[g] /= w.grid[g];
    }
    applySymmetryTransform(w);

    bool converged = false;
    for (int iteration = 0; iteration < kEquirippleMaxIterations && !converged; ++iteration) {
        solveInterpolation(w);
        weightedError(w);
        findExtremals(w);
        converged = hasConverged(w);
    }
    solveInterpolation(w);
    *pConverged = converged;
    return true;
}

// The amplitude at f = i / numtaps, i = 0 ... numtaps / 2, and the taps from it.
void sampleTaps(const SEquirippleWork& w, double* h)
{
    const int numtaps = w.numtaps;
    std::vector<double> A(static_cast<size_t>(numtaps / 2) + 1);
    for (int i = 0; i <= numtaps / 2; ++i) {
        const double f = static_cast<double>(i) / numtaps;
        A[static_cast<size_t>(i)] = symmetryFactor(w.positiveSymmetry, numtaps, f) * evalFrequencyResponse(w, f);
    }
    tapsFromAmplitude(numtaps, A.data(), h, w.positiveSymmetry ? 1 : 0);
}

void appendScientific(std::string& text, double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 6);
    text.append(buffer, result.ptr);
}

void writeResponseFile(const SEquirippleWork& w, const char* path, int points)
{
    std::string text = "Frequency, Amplitude, Amp_dB\n";
    const int steps = points > 1 ? points - 1 : 1;
    for (int j = 0; j < points; ++j) {
        const double f = j * 0.5 / steps;
        const double amplitude = symmetryFactor(w.positiveSymmetry, w.numtaps, f) * evalFrequencyResponse(w, f);
        const double dB = std::fabs(amplitude) <= 1.0e-15 ? -300.0 : 20.0 * std::log10(std::fabs(amplitude));
        appendScientific(text, 2.0 * f);
        text += ", ";
        appendScientific(text, amplitude);
        text += ", ";
        appendScientific(text, dB);
        text += '\n';
    }
    if (!ReplaceFileContents(path, text.data(), text.size()))
        std::fputs("ERROR: Unable to open frequency response output file\n", stderr);
}

}  // namespace

EquirippleStatus designEquiripple(double* h, int numtaps, int numBands, const double* bands, const double* desired,
                                  const double* weights, int type)
{
    SEquirippleWork w;
    bool converged = false;
    if (!runExchange(w, h, numtaps, numBands, bands, desired, weights, type, &converged))
        return EquirippleStatus::InvalidArguments;
    sampleTaps(w, h);
    return converged ? EquirippleStatus::Converged : EquirippleStatus::NotConverged;
}

int designEquirippleToFile(double* h, int numtaps, int numBands, const double* bands, const double* desired,
                           const double* weights, int type, const char* path, int points)
{
    SEquirippleWork w;
    bool converged = false;
    if (!runExchange(w, h, numtaps, numBands, bands, desired, weights, type, &converged) || !converged)
        return -1;
    sampleTaps(w, h);
    if (path)
        writeResponseFile(w, path, points);
    if (type == kEquirippleDifferentiator)
        for (int n = 0; n < numtaps; ++n)
            h[n] = -h[n];
    return 0;
}

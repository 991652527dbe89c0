#include "analyzer/plot_scales.h"

#include <cmath>
#include <iterator>

int nextGridStep(float x)
{
    for (int i = 1; i < 1024; ++i) {
        const float step = 6.0f * static_cast<float>(i);
        if (x >= 0.0f ? step > x : -step < x)
            return x >= 0.0f ? 6 * i : -6 * i;
    }
    return -1;
}

double lagrangeInterpolate(const double* xs, const double* ys, int n, double x)
{
    double sum = 0.0;
    for (int i = 0; i < n; ++i) {
        double term = ys[i];
        for (int j = 0; j < n; ++j) {
            if (j != i)
                term *= (x - xs[j]) / (xs[i] - xs[j]);
        }
        sum += term;
    }
    return sum;
}

namespace {

const float kOctave[] = {15.625f, 31.25f, 62.5f, 125.0f, 250.0f, 500.0f,
                         1000.0f, 2000.0f, 4000.0f, 8000.0f, 16000.0f, 20158.736f};
const float kHalfOctave[] = {15.625f, 22.097f, 31.25f,    44.194f, 62.5f,     88.388f,   125.0f,    176.77f,
                             250.0f,  353.553f, 500.0f,   707.107f, 1000.0f,  1414.214f, 2000.0f,   2828.427f,
                             4000.0f, 5656.854f, 8000.0f, 11313.708f, 16000.0f, 20158.736f};
const float kThirdOctave[] = {15.625f,  19.686f,   24.803f,   31.25f,    39.373f,   49.606f,   62.5f,
                              78.745f,  99.213f,   125.0f,    157.49f,   198.425f,  250.0f,    314.98f,
                              396.85f,  500.0f,    629.961f,  793.701f,  1000.0f,   1259.921f, 1587.401f,
                              2000.0f,  2519.842f, 3174.802f, 4000.0f,   5039.684f, 6349.604f, 8000.0f,
                              10079.368f, 12699.208f, 16000.0f, 20158.736f};

}  // namespace

const float* sweepFrequencies(int resolution, int* pCount)
{
    switch (resolution) {
    case 1:
        *pCount = static_cast<int>(std::size(kHalfOctave));
        return kHalfOctave;
    case 2:
        *pCount = static_cast<int>(std::size(kThirdOctave));
        return kThirdOctave;
    default:
        *pCount = static_cast<int>(std::size(kOctave));
        return kOctave;
    }
}

GridRows computeGridRows(int plotBottom, int plotTop, float charHeight)
{
    GridRows rows;
    const int plotHeight = plotBottom - plotTop;
    rows.rowHeight = static_cast<int>((static_cast<float>(plotHeight) - charHeight / 2.0f) / 6.0f * 0.98f);
    rows.bottomY = plotBottom;
    rows.topY = plotBottom;
    if (rows.rowHeight <= 0)
        return rows;
    for (int j = 1; j * rows.rowHeight < plotHeight; ++j) {
        rows.topY = plotBottom - j * rows.rowHeight;
        rows.rowCount = j;
    }
    return rows;
}

int dbRowCorrection(float low, float high)
{
    return (low == -60.0f && high == 12.0f) ? 1 : 0;
}

int dbZeroLineCorrectionLinear(float low, float high)
{
    const float span = high - low;
    return (span > 20.0f && span < 60.0f) ? 0 : 1;
}

int dbToY(const ValueScale& s, float v, int a)
{
    const int B = s.plotBottom;
    const float span = s.high - s.low;
    const float scaled = span != 0.0f ? (v - s.low) * static_cast<float>(s.rowBottom - s.rowTop) / span : 0.0f;
    int y = B + (B - s.rowBottom - a - s.offset) - static_cast<int>(scaled);
    if (y < 0)
        y = 0;
    if (y > B)
        y = B;
    return y;
}

float yToDB(const ValueScale& s, int y, int a)
{
    const int B = s.plotBottom;
    const float span = s.high - s.low;
    const float perDB = span != 0.0f ? static_cast<float>(s.rowBottom - s.rowTop) / span : 0.0f;
    if (perDB == 0.0f)
        return s.low;
    return s.low - static_cast<float>(y - (B - s.rowBottom - a - s.offset) - B) / perDB;
}

void phaseRange(float dataMin, float dataMax, float* pLow, float* pHigh)
{
    if (dataMin >= -90.0f && dataMax <= 90.0f) {
        *pLow = -90.0f;
        *pHigh = 90.0f;
    } else {
        *pLow = -180.0f;
        *pHigh = 180.0f;
    }
}

int phaseToY(const ValueScale& s, float p)
{
    const int B = s.plotBottom;
    const float span = s.high - s.low;
    const float scaled = span != 0.0f ? (p - s.low) * static_cast<float>(s.rowBottom - s.rowTop) / span : 0.0f;
    int y = B + (B - s.rowBottom - s.offset - 2) - static_cast<int>(scaled);
    if (y < 0)
        y = 0;
    if (y > B)
        y = B;
    return y;
}

int pixelsPerDecade(int width, float sampleRate)
{
    const double decades = std::log10(static_cast<double>(sampleRate) / 2.0);
    if (!(decades > 0.0))
        return 0;
    return static_cast<int>(static_cast<double>(width) / decades);
}

int logFrequencyToX(double frequency, int pixelsPerDecade)
{
    if (!(frequency > 0.0))
        return 0;
    return static_cast<int>(std::log10(frequency) * pixelsPerDecade);
}

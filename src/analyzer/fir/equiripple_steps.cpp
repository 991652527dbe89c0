#include "analyzer/fir/equiripple_steps.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kGridDensity = 16;

// Points of one band on the grid: its width in grid steps, rounded.
int bandPointCount(double lower, double upper, double delf)
{
    return static_cast<int>((upper - lower) / delf + 0.5);
}

}  // namespace

int equirippleTermCount(int numtaps, bool positiveSymmetry)
{
    int r = numtaps / 2;
    if (positiveSymmetry && numtaps % 2 == 1)
        ++r;
    return r;
}

int denseGridSize(int r, int numBands, const double* bands, bool positiveSymmetry)
{
    int size = 0;
    for (int b = 0; b < numBands; ++b)
        size += static_cast<int>(2.0 * kGridDensity * r * (bands[2 * b + 1] - bands[2 * b]) + 0.5);
    return positiveSymmetry ? size : size - 1;
}

void buildDenseGrid(SEquirippleWork& w, int numtaps, int numBands, const double* bands, const double* desired,
                    const double* weights, bool positiveSymmetry)
{
    w.numtaps = numtaps;
    w.positiveSymmetry = positiveSymmetry;
    w.r = equirippleTermCount(numtaps, positiveSymmetry);
    w.delf = 0.5 / (kGridDensity * w.r);

    // Negative symmetry has a zero at f = 0: the grid starts one step above.
    std::vector<double> edges(bands, bands + 2 * numBands);
    if (!positiveSymmetry && edges[0] < w.delf)
        edges[0] = w.delf;

    w.grid.clear();
    w.D.clear();
    w.W.clear();
    for (int b = 0; b < numBands; ++b) {
        const double lower = edges[static_cast<size_t>(2 * b)];
        const double upper = edges[static_cast<size_t>(2 * b + 1)];
        const int k = bandPointCount(lower, upper, w.delf);
        double f = lower;
        for (int i = 0; i < k; ++i) {
            w.grid.push_back(f);
            w.D.push_back(desired[b]);
            w.W.push_back(weights[b]);
            f += w.delf;
        }
        if (k > 0)
            w.grid.back() = upper;
    }
    // An odd length with negative symmetry also has a zero at f = 0.5.
    if (!positiveSymmetry && numtaps % 2 == 1 && !w.grid.empty() && w.grid.back() > 0.5 - w.delf)
        w.grid.back() = 0.5 - w.delf;

    w.E.assign(w.grid.size(), 0.0);
    const size_t n = static_cast<size_t>(w.r) + 1;
    w.ext.assign(n, 0);
    w.ad.assign(n, 0.0);
    w.x.assign(n, 0.0);
    w.y.assign(n, 0.0);
    w.delta = 0.0;
}

void initialExtremals(SEquirippleWork& w)
{
    const long long last = static_cast<long long>(w.grid.size()) - 1;
    for (int i = 0; i <= w.r; ++i)
        w.ext[static_cast<size_t>(i)] = static_cast<int>(i * last / w.r);
}

double symmetryFactor(bool positiveSymmetry, int numtaps, double f)
{
    const bool odd = numtaps % 2 == 1;
    if (positiveSymmetry)
        return odd ? 1.0 : std::cos(kPi * f);
    return odd ? std::sin(2.0 * kPi * f) : std::sin(kPi * f);
}

void applySymmetryTransform(SEquirippleWork& w)
{
    if (w.positiveSymmetry && w.numtaps % 2 == 1)
        return;
    for (size_t g = 0; g < w.grid.size(); ++g) {
        const double c = symmetryFactor(w.positiveSymmetry, w.numtaps, w.grid[g]);
        w.D[g] /= c;
        w.W[g] *= c;
    }
}

void solveInterpolation(SEquirippleWork& w)
{
    const int r = w.r;
    for (int i = 0; i <= r; ++i)
        w.x[static_cast<size_t>(i)] = std::cos(2.0 * kPi * w.grid[static_cast<size_t>(w.ext[static_cast<size_t>(i)])]);

    // The products are taken in interleaved strides so that they stay
    // within range for many extremals.
    const int ld = (r - 1) / 15 + 1;
    for (int i = 0; i <= r; ++i) {
        double product = 1.0;
        const double xi = w.x[static_cast<size_t>(i)];
        for (int j = 0; j < ld; ++j)
            for (int k = j; k <= r; k += ld)
                if (k != i)
                    product *= 2.0 * (xi - w.x[static_cast<size_t>(k)]);
        if (std::fabs(product) < 0.00001)
            product = 0.00001;
        w.ad[static_cast<size_t>(i)] = 1.0 / product;
    }

    double numerator = 0.0;
    double denominator = 0.0;
    double sign = 1.0;
    for (int i = 0; i <= r; ++i) {
        const auto e = static_cast<size_t>(w.ext[static_cast<size_t>(i)]);
        numerator += w.ad[static_cast<size_t>(i)] * w.D[e];
        denominator += sign * w.ad[static_cast<size_t>(i)] / w.W[e];
        sign = -sign;
    }
    w.delta = numerator / denominator;

    sign = 1.0;
    for (int i = 0; i <= r; ++i) {
        const auto e = static_cast<size_t>(w.ext[static_cast<size_t>(i)]);
        w.y[static_cast<size_t>(i)] = w.D[e] - sign * w.delta / w.W[e];
        sign = -sign;
    }
}

double evalFrequencyResponse(const SEquirippleWork& w, double f)
{
    const double xc = std::cos(2.0 * kPi * f);
    double numerator = 0.0;
    double denominator = 0.0;
    for (int i = 0; i <= w.r; ++i) {
        double c = xc - w.x[static_cast<size_t>(i)];
        if (std::fabs(c) < 1.0e-7)
            return w.y[static_cast<size_t>(i)];
        c = w.ad[static_cast<size_t>(i)] / c;
        numerator += c * w.y[static_cast<size_t>(i)];
        denominator += c;
    }
    return numerator / denominator;
}

void weightedError(SEquirippleWork& w)
{
    for (size_t g = 0; g < w.grid.size(); ++g)
        w.E[g] = w.W[g] * (w.D[g] - evalFrequencyResponse(w, w.grid[g]));
}

int findExtremals(SEquirippleWork& w)
{
    const std::vector<double>& E = w.E;
    const int size = static_cast<int>(E.size());
    const int capacity = 10 * w.r;
    std::vector<int> found(static_cast<size_t>(std::max(capacity, w.r + 1)), 0);
    int k = 0;
    auto add = [&](int g) {
        if (k < capacity)
            found[static_cast<size_t>(k++)] = g;
    };

    if ((E[0] > 0.0 && E[0] > E[1]) || (E[0] < 0.0 && E[0] < E[1]))
        add(0);
    for (int g = 1; g < size - 1; ++g) {
        const double e = E[static_cast<size_t>(g)];
        const double before = E[static_cast<size_t>(g - 1)];
        const double after = E[static_cast<size_t>(g + 1)];
        if ((e >= before && e > after && e > 0.0) || (e <= before && e < after && e < 0.0))
            add(g);
    }
    const double lastE = E[static_cast<size_t>(size - 1)];
    const double beforeLast = E[static_cast<size_t>(size - 2)];
    if ((lastE > 0.0 && lastE > beforeLast) || (lastE < 0.0 && lastE < beforeLast))
        add(size - 1);
    const int foundCount = k;

    // Too many: drop the weakest until r + 1 remain, looking no further than
    // the first pair that fails to alternate.
    auto absE = [&](int position) { return std::fabs(E[static_cast<size_t>(found[static_cast<size_t>(position)])]); };
    while (k > w.r + 1) {
        double smallest = absE(0);
        int l = 0;
        bool up = E[static_cast<size_t>(found[0])] > 0.0;
        bool alternates = true;
        for (int i = 1; i < k; ++i) {
            if (absE(i) < smallest) {
                smallest = absE(i);
                l = i;
            }
            const double e = E[static_cast<size_t>(found[static_cast<size_t>(i)])];
            if (up && e < 0.0)
                up = false;
            else if (!up && e > 0.0)
                up = true;
            else {
                alternates = false;
                break;
            }
        }
        if (alternates && k == w.r + 2)
            l = absE(0) > absE(k - 1) ? k - 1 : 0;
        std::copy(found.begin() + l + 1, found.begin() + k, found.begin() + l);
        --k;
    }

    for (int i = 0; i <= w.r; ++i)
        w.ext[static_cast<size_t>(i)] = found[static_cast<size_t>(i)];
    return foundCount;
}

bool hasConverged(const SEquirippleWork& w)
{
    double largest = 0.0;
    double smallest = 0.0;
    for (int i = 0; i <= w.r; ++i) {
        const double e = std::fabs(w.E[static_cast<size_t>(w.ext[static_cast<size_t>(i)])]);
        if (i == 0 || e > largest)
            largest = e;
        if (i == 0 || e < smallest)
            smallest = e;
    }
    if (largest <= 0.0)
        return true;
    return (largest - smallest) / largest < 0.0001;
}

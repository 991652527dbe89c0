// The plot window's frequency-domain curves: spectrum curves on the linear and
// logarithmic axes (filled or not), the sweep response with its cursor, and
// the phase curves.
#include "analyzer/plot/frequency_graph.h"

#include "analyzer/plot/frequency_graph_frame.h"
#include "modules/scope_delay.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace velkari::plot;

namespace {

// The drawing rule of the curves: a point at or below the plot bottom is
// clipped; filled curves draw a column from the bottom up to each point that
// is not, open curves move over clipped stretches.
class CurvePlotter {
public:
    CurvePlotter(CDC* pDC, int bottom, bool filled) : m_line(pDC), m_fill(pDC, bottom), m_nBottom(bottom), m_bFilled(filled) {}

    // The first point of an open curve is a move to it.
    void plot(int x, int y)
    {
        const bool clipped = y >= m_nBottom;
        if (m_bFilled) {
            if (!clipped)
                m_fill.column(x, y);
        } else if (m_bFirst) {
            m_line.moveTo(x, y);
        } else if (!clipped) {
            m_line.lineTo(x, y);
        } else if (!m_bPrevClipped) {
            m_line.lineTo(x, m_nBottom);
        } else {
            m_line.moveTo(x, m_nBottom);
        }
        m_bFirst = false;
        m_bPrevClipped = clipped;
    }
    // Starts the open curve at a point without drawing.
    void start(int x, int y)
    {
        if (!m_bFilled)
            m_line.moveTo(x, y);
        m_bFirst = false;
        m_bPrevClipped = false;
    }

private:
    PolylineBatch m_line;
    ColumnFill m_fill;
    int m_nBottom;
    bool m_bFilled;
    bool m_bFirst = true;
    bool m_bPrevClipped = false;
};

}  // namespace

void CFrequencyGraph::drawLinearSpectrumCurve(Frame& f, const double* values, int count)
{
    const int n = count;
    const int span = f.W - f.M;
    if (n <= 1 || !values || span <= 0)
        return;
    const ValueScale scale = f.dbScale(*this);
    const int a = dbRowCorrection(m_fDisplayMinDB, m_fDisplayMaxDB);
    const float binsPerPixel = static_cast<float>(n) / static_cast<float>(span);
    PolylineBatch line(f.dc);
    ColumnFill fill(f.dc, f.B);
    int prevE = 0;
    bool prevClipped = false;
    // Columns right of the window show nothing; the curve stops at its edge.
    const int lastColumn = std::min(f.plotWidth - 1, f.rect.right - f.M);
    for (int i = 1; i <= lastColumn; ++i) {
        const int x = i + f.M;
        const int e = static_cast<int>(binsPerPixel * static_cast<float>(i));
        double v;
        if (e == 0) {
            v = values[1];
        } else if (e + 1 > n - 1) {
            v = values[n - 1];
        } else if (e - prevE < 2) {
            v = m_bInterpolate ? linearInterpolate(static_cast<float>(e), static_cast<float>(e + 1),
                                                   static_cast<float>(values[e]), static_cast<float>(values[e + 1]),
                                                   static_cast<float>(i) * static_cast<float>(n) / span)
                               : values[e];
        } else {
            // Several bins in one column: their peak.
            const int from = i == 1 ? prevE : prevE + 1;
            v = *std::max_element(values + from, values + e + 1);
        }
        prevE = e;
        const int y = dbToY(scale, static_cast<float>(v), a);
        const bool clipped = y >= f.B;
        if (m_bFilled) {
            if (!clipped)
                fill.column(x, y);
        } else if (i == 1 || (clipped && prevClipped)) {
            line.moveTo(x, y);
        } else {
            line.lineTo(x, y);
        }
        prevClipped = clipped;
    }
}

void CFrequencyGraph::drawLogSpectrumCurve(Frame& f, const double* values, int count, bool zeroLine)
{
    const int a = dbRowCorrection(m_fDisplayMinDB, m_fDisplayMaxDB);
    if (zeroLine) {
        drawZeroDBLine(f, a);
        selectCurvePen(f);
    }
    const int n = count;
    if (n < 2 || !values || f.P <= 0)
        return;
    const ValueScale scale = f.dbScale(*this);
    const double hzPerBin = (m_fSampleRate / 2.0) / n;
    CurvePlotter plotter(f.dc, f.B, m_bFilled);
    int xp = f.M;
    int yp = dbToY(scale, static_cast<float>(values[0]), a);
    for (int j = 1; j < n; ++j) {
        int xj = logFrequencyToX(j * hzPerBin, f.P);
        if (xj < xp)
            xj = xp + 1;
        const int yj = dbToY(scale, static_cast<float>(values[j]), a);
        if (m_bInterpolateLogFFT) {
            for (int x = xp; x < xj; ++x) {
                const int y = m_bInterpolate ? static_cast<int>(linearInterpolate(static_cast<float>(xp), static_cast<float>(xj),
                                                                                  static_cast<float>(yp), static_cast<float>(yj),
                                                                                  static_cast<float>(x)))
                                             : yj;
                plotter.plot(x + 1, y);
            }
        } else {
            plotter.plot(xp, yj);
        }
        xp = xj;
        yp = yj;
    }
}

void CFrequencyGraph::drawSweepResponse(Frame& f)
{
    const int a = dbRowCorrection(m_fDisplayMinDB, m_fDisplayMaxDB);
    if (!m_bShowCursor && m_bShowZeroDBLine) {
        drawZeroDBLine(f, a);
        selectCurvePen(f);
    }
    int tableCount = 0;
    const float* frequencies = sweepFrequencies(m_nSweepResolution, &tableCount);
    const int n = std::min(m_nSweepPoints, tableCount);
    if (n < 1 || !m_pSweepLevels || f.P <= 0)
        return;
    const ValueScale scale = f.dbScale(*this);

    // Columns and rows of the measured points. A point that would fall on or
    // left of the one before sits one column right of it, so that the
    // polynomial's points stay apart.
    std::vector<double> xs(static_cast<size_t>(n)), ys(static_cast<size_t>(n));
    xs[0] = logFrequencyToX(15.625, f.P);
    ys[0] = dbToY(scale, m_pSweepLevels[0], a);
    for (int k = 1; k < n; ++k) {
        int x = logFrequencyToX(frequencies[k], f.P);
        if (x <= static_cast<int>(xs[static_cast<size_t>(k - 1)]))
            x = static_cast<int>(xs[static_cast<size_t>(k - 1)]) + 1;
        xs[static_cast<size_t>(k)] = x;
        ys[static_cast<size_t>(k)] = dbToY(scale, m_pSweepLevels[k], a);
    }
    const int x0 = static_cast<int>(xs[0]);
    m_nSweepLeft = x0;
    m_nSweepRight = static_cast<int>(xs[static_cast<size_t>(n - 1)]);

    std::vector<int> curve(static_cast<size_t>(std::max(f.plotWidth, 0)), static_cast<int>(ys[0]));
    {  // the curve is drawn (flushed) before the cursor lines
        CurvePlotter plotter(f.dc, f.B, m_bFilled);
        plotter.start(x0, static_cast<int>(ys[0]));
        for (int k = 1; k < n; ++k) {
            const size_t K = static_cast<size_t>(k);
            double px[4], py[4];
            px[0] = k >= 2 ? xs[K - 2] : xs[0] - 1.0;
            py[0] = k >= 2 ? ys[K - 2] : ys[0];
            px[1] = xs[K - 1];
            py[1] = ys[K - 1];
            px[2] = xs[K];
            py[2] = ys[K];
            px[3] = k + 1 < n ? xs[K + 1] : xs[K] + 1.0;
            py[3] = k + 1 < n ? ys[K + 1] : ys[K];
            for (int x = static_cast<int>(xs[K - 1]); x < static_cast<int>(xs[K]); ++x) {
                if (x < 0 || x >= f.plotWidth)
                    continue;
                double value = m_bInterpolate ? lagrangeInterpolate(px, py, 4, x) : ys[K];
                const int y = static_cast<int>(std::clamp(value, 0.0, static_cast<double>(f.B)));
                curve[static_cast<size_t>(x)] = y;
                plotter.plot(x + 1, y);
            }
        }
    }

    if (!m_bShowCursor)
        return;
    const int c = m_ptCursor.x;
    const int r = (c >= m_nSweepLeft && c <= m_nSweepRight && c >= 0 && c < f.plotWidth) ? curve[static_cast<size_t>(c)]
                                                                                          : m_ptCursor.y;
    m_fCursorFrequency = static_cast<float>(std::pow(10.0, static_cast<double>(c) / f.P));
    m_fCursorLevel = yToDB(scale, r, a);
    CPen dotted(PS_DOT, 1, kBlack);
    CPen* old = f.dc->SelectObject(&dotted);
    if (r < f.B) {
        f.dc->MoveTo(f.rect.left + f.M, r);
        f.dc->LineTo(f.rect.right, r);
    }
    if (c >= f.M) {
        f.dc->MoveTo(c, f.B);
        f.dc->LineTo(c, f.plotTop);
    }
    f.dc->SelectObject(old);
}

void CFrequencyGraph::drawLogPhaseCurve(Frame& f, const double* values, int count)
{
    const int n = count;
    if (n < 2 || !values || f.P <= 0)
        return;
    const ValueScale scale = f.phaseScale(*this);
    const double hzPerBin = (m_fSampleRate / 2.0) / n;
    PolylineBatch line(f.dc);
    bool first = true;
    int xp = f.M;
    for (int i = 1; i < n; ++i) {
        const int xi = logFrequencyToX(i * hzPerBin, f.P);
        if (xi > xp) {
            // Of the columns up to this bin only the last one draws.
            const int y = phaseToY(scale, static_cast<float>(values[i]));
            if (first) {
                line.moveTo(f.M + 1, y);
                first = false;
            }
            if (y >= f.B)
                line.moveTo(xi, f.B);
            else
                line.lineTo(xi, y);
        }
        xp = xi;
    }
}

void CFrequencyGraph::drawLinearPhaseCurve(Frame& f, const double* values, int count)
{
    const int n = count;
    const int span = f.W - f.M;
    if (n < 2 || !values || span <= 0)
        return;
    const ValueScale scale = f.phaseScale(*this);
    const float binsPerPixel = static_cast<float>(n) / static_cast<float>(span);
    PolylineBatch line(f.dc);
    const int lastColumn = std::min(f.plotWidth - 1, f.rect.right - f.M);
    for (int i = 0; i <= lastColumn; ++i) {
        const int x = i + f.M;
        const int e = static_cast<int>(binsPerPixel * static_cast<float>(i));
        const double v = e + 1 > n - 1 ? values[n - 1]
                                       : linearInterpolate(static_cast<float>(e), static_cast<float>(e + 1),
                                                           static_cast<float>(values[e]), static_cast<float>(values[e + 1]),
                                                           static_cast<float>(i) * static_cast<float>(n) / span);
        const int y = phaseToY(scale, static_cast<float>(v));
        if (i == 0 || y >= f.B)
            line.moveTo(x, y);
        else
            line.lineTo(x, y);
    }
}

// The plot window's frequency-domain pictures: the phase response (type 9)
// and the spectrum or frequency response (type 10) with their dB and phase
// grids, frequency lines, the dotted 0 dB line and the readouts.
#include "analyzer/plot/frequency_graph.h"

#include "analyzer/plot/frequency_graph_frame.h"
#include "platform/number_text.h"

#include <algorithm>
#include <cmath>

using namespace velkari::plot;

namespace {

const char* const kDegreeSign = "\xC2\xB0";

bool boxInside(const CRect& box, const CRect& window)
{
    return box.left >= window.left && box.right <= window.right;
}

}  // namespace

void CFrequencyGraph::layoutFrequencyPlot(Frame& f, bool spectrum)
{
    f.M = m_bCompact ? 0 : f.margin;
    f.labelCharW = m_fAveCharWidth;
    f.labelCharH = m_fCharHeight;
    if (spectrum && m_bCompact) {
        CFont compact;
        createPlotFont(compact, m_nCompactFontHeight, FW_MEDIUM);
        CFont* old = f.dc->SelectObject(&compact);
        fontMetrics(f.dc, &f.labelCharW, &f.labelCharH);
        f.dc->SelectObject(old);
        f.B = static_cast<int>(f.rect.bottom - f.labelCharH - 1);
    } else {
        f.B = static_cast<int>(f.rect.bottom - m_fCharHeight - 5);
    }
    f.plotTop = f.rect.top;
    f.plotHeight = f.B - f.plotTop;
    f.plotWidth = f.W;
    f.P = pixelsPerDecade(f.W, m_fSampleRate);
    // The grid rows are known before anything is drawn, so that curves drawn
    // before the grid (a filled response) use this paint's rows.
    f.rows = computeGridRows(f.B, f.plotTop, f.labelCharH);
    m_nGridBottomY = m_nPhaseBottomY = f.rows.bottomY;
    m_nGridTopY = m_nPhaseTopY = f.rows.topY;
}

void CFrequencyGraph::selectCurvePen(Frame& f)
{
    if (!f.curvePen.m_hObject) {
        const COLORREF colour = m_bBlackAndWhite ? kBlack : (m_bAltColour ? kBlue : kViolet);
        f.curvePen.CreatePen(PS_SOLID, m_bThickPen ? 2 : 1, colour);
    }
    f.dc->SelectObject(&f.curvePen);
}

void CFrequencyGraph::drawPhaseResponse(Frame& f)
{
    CDC* dc = f.dc;
    CBrush white(kWhite);
    dc->SelectObject(&f.blackPen);
    dc->SelectObject(&white);
    dc->Rectangle(&f.rect);
    dc->SelectObject(&f.blackBrush);
    if (!((m_nYMax > 0 || m_nYMin > 0) && m_nYMax != m_nYMin))
        return;
    layoutFrequencyPlot(f, false);
    drawPhaseGrid(f);
    selectCurvePen(f);
    auto curve = [&](const double* values, int count) {
        if (m_bLinearFrequency)
            drawLinearPhaseCurve(f, values, count);
        else
            drawLogPhaseCurve(f, values, count);
    };
    if (m_bShowData)
        curve(m_pData, m_nPoints);
    if (m_bShowSnapshots) {
        for (int slot = 0; slot < kSnapshotSlots; ++slot) {
            if (m_bSnapshotUsed[slot])
                curve(m_pSnapshots[slot], m_nSnapshotPoints[slot]);
        }
    }
    dc->SelectObject(&f.blackPen);
}

void CFrequencyGraph::drawSpectrum(Frame& f)
{
    CDC* dc = f.dc;
    const float savedMin = m_fDisplayMinDB;
    const float savedMax = m_fDisplayMaxDB;
    CBrush white(kWhite);
    dc->SelectObject(&f.blackPen);
    dc->SelectObject(&white);
    dc->Rectangle(&f.rect);
    dc->SelectObject(&f.blackBrush);
    if (!((m_nYMax > 0 || m_nYMin > 0) && m_nYMax != m_nYMin))
        return;

    // Data above the grid raise its top for this paint.
    if (m_fDisplayMaxDB < m_fDataMaxDB && !m_bDesignMode && !m_bShowAmplitudeReadout) {
        const int step = nextGridStep(m_fDataMaxDB);
        if (step != -1)
            m_fDisplayMaxDB = static_cast<float>(step);
    }
    layoutFrequencyPlot(f, true);

    auto snapshots = [&](auto draw) {
        if (!m_bShowSnapshots)
            return;
        for (int slot = 0; slot < kSnapshotSlots; ++slot) {
            if (m_bSnapshotUsed[slot])
                draw(m_pSnapshots[slot], m_nSnapshotPoints[slot]);
        }
    };
    if (m_bLinearFrequency) {
        drawDBGrid(f);
        selectCurvePen(f);
        if (m_bShowData)
            drawLinearSpectrumCurve(f, m_pData, m_nPoints);
        snapshots([&](const double* v, int n) { drawLinearSpectrumCurve(f, v, n); });
    } else {
        if (!m_bFilled)
            drawDBGrid(f);
        selectCurvePen(f);
        if (m_bShowData) {
            if (m_bShowSweepPoints)
                drawSweepResponse(f);
            else
                drawLogSpectrumCurve(f, m_pData, m_nPoints, m_bShowZeroDBLine);
        }
        selectCurvePen(f);
        snapshots([&](const double* v, int n) { drawLogSpectrumCurve(f, v, n, false); });
        if (m_bFilled)
            drawDBGrid(f);
    }
    dc->SelectObject(&f.blackPen);
    if (m_bShowAmplitudeReadout)
        drawSpectrumReadout(f);

    m_fDisplayMinDB = savedMin;
    m_fDisplayMaxDB = savedMax;
}

void CFrequencyGraph::drawDBGrid(Frame& f)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    CFont compact;
    CFont* oldFont = nullptr;
    if (m_bCompact) {
        createPlotFont(compact, m_nCompactFontHeight, FW_MEDIUM);
        oldFont = dc->SelectObject(&compact);
    }
    CPen greyPen(PS_SOLID, 1, kGrey);
    CPen* rowPen = m_bGreyGraticule ? &greyPen : &f.blackPen;

    dc->SelectObject(&f.blackPen);
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);

    const float low = m_fDisplayMinDB;
    const float high = m_fDisplayMaxDB;
    const float perRow = (high - low) / 6.0f;
    dc->MoveTo(r.left + f.M, f.B);
    dc->LineTo(r.right, f.B);
    dc->SelectObject(rowPen);
    for (int j = 1; j <= f.rows.rowCount; ++j) {
        const int y = f.B - j * f.rows.rowHeight;
        dc->MoveTo(r.left + f.M, y);
        dc->LineTo(r.right, y);
    }

    if (!m_bCompact) {
        std::vector<CString> labels;
        int widest = 0;
        for (int j = 0; j <= f.rows.rowCount; ++j) {
            const float value = low + static_cast<float>(j) * perRow;
            CString text = formatFixed(value, 1) + "dB";
            if (j > 0 && value > 0.0f)
                text = "+" + text;
            widest = std::max(widest, text.GetLength());
            labels.push_back(text);
        }
        const int boxWidth = static_cast<int>(static_cast<float>(widest + 1) * f.labelCharW);
        const int left = f.forFile ? 5 : 1;
        for (int j = 0; j <= f.rows.rowCount; ++j) {
            const int y = f.B - j * f.rows.rowHeight;
            CRect box(left, static_cast<int>(y - f.labelCharH / 2), left + boxWidth, static_cast<int>(y + f.labelCharH / 2));
            if (box.top < 0) {
                box.top = 1;
                box.bottom = static_cast<int>(1 + f.labelCharH);
            }
            if (boxInside(box, r))
                drawBoxText(dc, labels[static_cast<size_t>(j)], box, DT_RIGHT | DT_VCENTER, kBlack);
        }
    }

    if (m_bLinearFrequency) {
        if (m_bShowZeroDBLine)
            drawZeroDBLine(f, dbZeroLineCorrectionLinear(low, high));
        drawFrequencyLinesLinear(f, false);
    } else {
        drawFrequencyLinesLog(f);
        if (m_bShowZeroDBLine && !m_bShowCursor)
            drawZeroDBLine(f, dbRowCorrection(low, high));
    }
    if (oldFont)
        dc->SelectObject(oldFont);
    dc->SelectObject(&f.blackPen);
}

void CFrequencyGraph::drawPhaseGrid(Frame& f)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    CPen greyPen(PS_SOLID, 1, kGrey);
    CPen* rowPen = m_bGreyGraticule ? &greyPen : &f.blackPen;

    dc->SelectObject(&f.blackPen);
    dc->MoveTo(r.left, r.top);
    dc->LineTo(r.right, r.top);
    dc->LineTo(r.right, r.bottom);
    dc->LineTo(r.left, r.bottom);
    dc->LineTo(r.left, r.top);
    dc->MoveTo(r.left + f.M, f.B);
    dc->LineTo(r.right, f.B);
    dc->SelectObject(rowPen);
    for (int j = 1; j <= f.rows.rowCount; ++j) {
        const int y = f.B - j * f.rows.rowHeight;
        dc->MoveTo(r.left + f.M, y);
        dc->LineTo(r.right, y);
    }

    if (!m_bCompact) {
        // The labels follow the range the curves are drawn in (+-90 or +-180
        // degrees), so that a curve lies on the row that names its value.
        float low = 0.0f, high = 0.0f;
        phaseRange(m_fDataMinDB, m_fDataMaxDB, &low, &high);
        const float perRow = (high - low) / 6.0f;
        std::vector<CString> labels;
        int widest = 0;
        for (int j = 0; j <= f.rows.rowCount; ++j) {
            const float angle = low + perRow * static_cast<float>(j);
            CString text = formatFixed(angle, 1) + kDegreeSign;
            if (angle > 0.0f)
                text = "+" + text;
            // The degree sign is one character on the screen.
            widest = std::max(widest, text.GetLength() - 1);
            labels.push_back(text);
        }
        const int boxWidth = static_cast<int>(static_cast<float>(widest + 1) * f.labelCharW);
        const int left = f.forFile ? 5 : 1;
        for (int j = 0; j <= f.rows.rowCount; ++j) {
            const int y = f.B - j * f.rows.rowHeight;
            CRect box(left, static_cast<int>(y - f.labelCharH / 2), left + boxWidth, static_cast<int>(y + f.labelCharH / 2));
            if (box.top < 0) {
                box.top = 1;
                box.bottom = static_cast<int>(1 + f.labelCharH);
            }
            if (boxInside(box, r))
                drawBoxText(dc, labels[static_cast<size_t>(j)], box, DT_RIGHT | DT_VCENTER, kBlack);
        }
    }

    if (m_bLinearFrequency)
        drawFrequencyLinesLinear(f, true);
    else
        drawFrequencyLinesLog(f);
    dc->SelectObject(&f.blackPen);
}

void CFrequencyGraph::drawFrequencyLinesLinear(Frame& f, bool phaseGrid)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    CPen greyPen(PS_SOLID, 1, kGrey);
    CPen* linePen = m_bGreyGraticule ? &greyPen : &f.blackPen;
    dc->SelectObject(&f.blackPen);
    dc->MoveTo(r.left + f.M, f.B);
    dc->LineTo(r.left + f.M, f.plotTop);

    const float nyquist = m_fSampleRate / 2.0f;
    const float hzPerPixel = nyquist / static_cast<float>(f.plotWidth - f.M);
    const bool fileUnits = f.forFile && !phaseGrid;
    for (float hz = 2000.0f; hz < nyquist && hzPerPixel > 0.0f; hz += 2000.0f) {
        const int x = r.left + f.M + static_cast<int>(hz / hzPerPixel);
        CString text;
        text.Format("%d%s", static_cast<int>(hz / 1000.0f), fileUnits ? "k" : "kHz");
        const int width = dc->GetTextExtent(text).cx + static_cast<int>(f.labelCharW);
        const CRect box(x - width / 2, f.B + 2, x - width / 2 + width, static_cast<int>(f.B + 2 + f.labelCharH));
        const bool fits = boxInside(box, r);
        if (phaseGrid || fits) {
            dc->SelectObject(linePen);
            dc->MoveTo(x, f.B);
            dc->LineTo(x, f.plotTop);
        }
        // Above 48 kHz only every second line is labelled.
        const bool labelled = phaseGrid || m_fSampleRate <= 48000.0f || static_cast<int>(hz) % 4000 == 0;
        if (fits && labelled && !m_bCompact)
            drawBoxText(dc, text, box, DT_CENTER | DT_TOP, kBlack);
    }
    if (phaseGrid) {
        dc->SelectObject(&f.blackPen);
        dc->MoveTo(r.left, r.bottom - 1);
        dc->LineTo(r.right, r.bottom - 1);
    }
    dc->SelectObject(&f.blackPen);
}

void CFrequencyGraph::drawFrequencyLinesLog(Frame& f)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    CPen greyPen(PS_SOLID, 1, kGrey);
    CPen* linePen = m_bGreyGraticule ? &greyPen : &f.blackPen;
    dc->SelectObject(&f.blackPen);
    dc->MoveTo(r.left + f.M, f.B);
    dc->LineTo(r.left + f.M, f.plotTop);
    if (f.P <= 0)
        return;
    const double decadeWidth = static_cast<double>(f.W) / std::log10(m_fSampleRate / 2.0);
    dc->SelectObject(linePen);
    for (int k = 1; k * f.P < f.plotWidth; ++k) {
        const int x = r.left + k * f.P;
        dc->MoveTo(x, f.B);
        dc->LineTo(x, f.plotTop);
        for (int n = 2; n <= 9; ++n) {
            const int minor = x + static_cast<int>((std::log10(10.0 * n) - 1.0) * decadeWidth);
            dc->MoveTo(minor, f.B);
            dc->LineTo(minor, f.plotTop);
        }
        if (m_bCompact)
            continue;
        const double decade = std::pow(10.0, k);
        CString text;
        if (decade < 1000.0)
            text = formatFixed(decade, 0) + "Hz";
        else
            text.Format("%dkHz", static_cast<int>(decade / 1000.0));
        const int width = dc->GetTextExtent(text).cx + static_cast<int>(f.labelCharW);
        const CRect box(x - width / 2, f.B + 2, x - width / 2 + width, static_cast<int>(f.B + 2 + f.labelCharH));
        if (boxInside(box, r))
            drawBoxText(dc, text, box, DT_CENTER | DT_TOP, kBlack);
    }
    dc->SelectObject(&f.blackPen);
}

void CFrequencyGraph::drawZeroDBLine(Frame& f, int a)
{
    CPen dotted(PS_DOT, 1, kBlack);
    CPen* old = f.dc->SelectObject(&dotted);
    const int y = dbToY(f.dbScale(*this), 0.0f, a);
    f.dc->MoveTo(f.M, y);
    f.dc->LineTo(f.M + f.plotWidth, y);
    f.dc->SelectObject(old);
}

void CFrequencyGraph::drawSpectrumReadout(Frame& f)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    const float cw = m_fAveCharWidth;
    const float ch = m_fCharHeight;
    auto readout = [&](const CString& text, int x, int extraChars) {
        const int width = dc->GetTextExtent(text).cx + static_cast<int>(extraChars * cw);
        // A readout that would run past the right edge is moved left to end there.
        x = std::max(std::min(x, static_cast<int>(r.right) - width), static_cast<int>(r.left));
        const CRect box(x, 5, x + width, static_cast<int>(5 + ch));
        drawBoxText(dc, text, box, DT_LEFT | DT_TOP, kBlack);
    };
    if (!m_bCompact && !m_bShowSweepPoints) {
        readout("Amplitude: " + m_sAmplitude + " dBFS", r.left + f.M + 10, 1);
        if (m_bShowTHD)
            readout("THD: " + m_sTHD + "% @ f = " + m_sTHDFrequency + " Hz", static_cast<int>(r.right * 0.67f), 3);
    } else if (m_bShowCursor && !m_bCompact) {
        readout("|A| = " + formatFixed(m_fCursorLevel, 2) + " dB  f = " + formatFixed(m_fCursorFrequency, 2) + " Hz",
                static_cast<int>(r.right * 0.72f), 3);
    }
}

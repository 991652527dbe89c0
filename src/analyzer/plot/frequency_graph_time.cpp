// The plot window's time-domain and meter pictures: oscilloscope, impulse and
// step responses with their graticule, the phase-correlation meter, the level
// bars and the goniometer.
#include "analyzer/plot/frequency_graph.h"

#include "analyzer/plot/frequency_graph_frame.h"
#include "app/utilities.h"
#include "platform/number_text.h"
#include "platform/ui/region.h"

#include <algorithm>
#include <cmath>

using namespace velkari::plot;

namespace {

// The trace pen of the time-domain types.
void createTracePen(CPen& pen, COLORREF onDark, bool whiteBackground, bool blackAndWhite, bool thick)
{
    const COLORREF colour = !whiteBackground ? onDark : (blackAndWhite ? kBlack : kDarkBlue);
    pen.CreatePen(PS_SOLID, thick ? 2 : 1, colour);
}

}  // namespace

void CFrequencyGraph::drawOscilloscope(Frame& f)
{
    CDC* dc = f.dc;
    dc->SelectObject(&f.blackBrush);
    dc->SelectObject(&f.whitePen);
    if (!m_bWhiteBackground) {
        const POINT corners[4] = {{f.rect.left, f.rect.top},
                                  {f.rect.right, f.rect.top},
                                  {f.rect.right, f.rect.bottom},
                                  {f.rect.left, f.rect.bottom}};
        CRgn area;
        area.CreatePolygonRgn(corners, 4, ALTERNATE);
        CBrush fill(kScopeBackground);
        dc->FillRgn(&area, &fill);
    }
    drawTimeGraticule(f);

    CPen trace;
    createTracePen(trace, kScopeTrace, m_bWhiteBackground, m_bBlackAndWhite, m_bThickPen);
    dc->SelectObject(&trace);
    const int span = m_bScaleToDataLength ? m_nPoints : m_nShownSamples;
    const float dx = span > 0 ? static_cast<float>(f.W - f.margin) / static_cast<float>(span) : 0.0f;
    const int step = getFFTLength() >= static_cast<float>(m_nPoints) ? 1 : 10;
    PolylineBatch line(dc);
    bool first = true;
    for (int i = 0; i <= m_nPoints - 2; i += step) {
        double v = m_pData[i];
        if (m_bInvert)
            v = -v;
        v = std::clamp(v, -1.0, 1.0);
        const int y = static_cast<int>(f.c - (v / m_fVerticalScale) * f.c / 1.5);
        const int x = f.margin + 1 + static_cast<int>(static_cast<float>(i) * dx);
        if (first)
            line.moveTo(x, y);
        else
            line.lineTo(x, y);
        first = false;
    }
    line.flush();
    dc->SelectObject(&f.whitePen);
}

void CFrequencyGraph::drawTimeResponse(Frame& f)
{
    CDC* dc = f.dc;
    dc->SelectObject(&f.blackBrush);
    dc->SelectObject(&f.whitePen);
    if (!m_bWhiteBackground)
        dc->Rectangle(&f.rect);
    drawTimeGraticule(f);

    CPen trace;
    createTracePen(trace, kGreenYellow, m_bWhiteBackground, m_bBlackAndWhite, m_bThickPen);
    dc->SelectObject(&trace);
    const int span = m_bScaleToDataLength ? m_nPoints : m_nShownSamples;
    const float dx = span > 0 ? static_cast<float>(f.W - f.margin) / static_cast<float>(span) : 0.0f;
    PolylineBatch line(dc);
    line.moveTo(f.margin + 2, f.c);
    for (int i = 0; i <= m_nPoints - 2; ++i) {
        const int x = f.margin + 2 + static_cast<int>(static_cast<float>(i) * dx);
        const int y = static_cast<int>(f.c - (m_pData[i] / m_fVerticalScale) * f.c / 1.5);
        line.lineTo(x, y);
    }
    line.flush();
    dc->SelectObject(&f.whitePen);
}

void CFrequencyGraph::drawTimeGraticule(Frame& f)
{
    CDC* dc = f.dc;
    const CRect& r = f.rect;
    const bool white = m_bWhiteBackground;
    const bool labels = !m_bCompact;
    const int labelLeft = f.forFile ? 5 : 1;

    CPen framePen(PS_SOLID, 1, white ? kBlack : kGraticule);
    CPen greyPen(PS_SOLID, 1, kGrey);
    dc->SelectObject(&framePen);
    dc->MoveTo(r.left + 1, r.top);
    dc->LineTo(r.right - 1, r.top);
    dc->LineTo(r.right - 1, r.bottom - 1);
    dc->LineTo(r.left + 1, r.bottom - 1);
    dc->LineTo(r.left + 1, r.top);

    // Vertical lines, labelled with the sample index.
    CFont smallFont;
    createPlotFont(smallFont, f.forFile ? 28 : 12, FW_NORMAL);
    CFont* oldFont = dc->SelectObject(&smallFont);
    float cw = 0.0f, ch = 0.0f;
    fontMetrics(dc, &cw, &ch);
    CPen* linePen = (m_bGreyGraticule && white) ? &greyPen : &framePen;
    dc->SelectObject(linePen);
    const int n = m_bScaleToDataLength ? m_nPoints : m_nShownSamples;
    const COLORREF indexColour = white ? kBlack : kLabelBlue;
    for (int k = 0; k < 10; ++k) {
        const int x = k == 0 ? f.margin : r.left + f.margin + static_cast<int>(static_cast<float>(k) * (f.W - f.margin) / 10.0f);
        dc->MoveTo(x, r.bottom);
        dc->LineTo(x, r.top);
        if (!labels)
            continue;
        CString text;
        text.Format("%d", (n / 10) * k);
        const int width = dc->GetTextExtent(text).cx + static_cast<int>(cw);
        const CRect box(x + 2, static_cast<int>(r.bottom - ch - 3), x + 2 + width, static_cast<int>(r.bottom + ch - 3));
        if (box.left >= r.left && box.right <= r.right)
            drawBoxText(dc, text, box, DT_RIGHT | DT_TOP, indexColour);
    }

    CFont font;
    createPlotFont(font, f.forFile ? 38 : 14, FW_NORMAL);
    dc->SelectObject(&font);
    fontMetrics(dc, &cw, &ch);
    auto rowLabel = [&](const CString& text, int y, COLORREF colour) {
        if (!labels)
            return;
        const int width = dc->GetTextExtent(text).cx + static_cast<int>(cw);
        const CRect box(labelLeft, static_cast<int>(y - ch / 2), labelLeft + width, static_cast<int>(y + ch / 2));
        if (box.left >= r.left && box.right <= r.right)
            drawBoxText(dc, text, box, DT_RIGHT | DT_VCENTER, colour);
    };

    // Quarter rows.
    CPen bright(PS_SOLID, 1, kGreenYellow);
    const int quarter = f.H / 4;
    for (int j = 1; quarter > 0 && j * quarter < f.H - 1; ++j) {
        const int y = r.bottom - j * quarter;
        const bool outer = j == 1 || j == 3;
        dc->SelectObject(white ? linePen : (outer ? &bright : &framePen));
        dc->MoveTo(r.left + f.margin, y);
        dc->LineTo(r.right - 1, y);
        const COLORREF colour = white ? kBlack : (outer ? kGreenYellow : kLabelBlue);
        if (j == 1 && m_fVerticalScale == 1.0f)
            rowLabel("-0.707", y, colour);
        else if (j == 3 && m_fVerticalScale == 1.0f)
            rowLabel(" 0.707", y, colour);
        else if (j == 2)
            rowLabel(" 0.000", y, colour);
    }

    // The rows of the trace levels +-0.5 and +-1.0.
    dc->SelectObject(white ? linePen : &framePen);
    const COLORREF levelColour = white ? kBlack : kLabelBlue;
    const CString half = formatFixed(m_fVerticalScale * 0.5, 3);
    const CString full = formatFixed(m_fVerticalScale, 3);
    const struct {
        int y;
        CString text;
    } levels[] = {
        {static_cast<int>(f.c - f.c * 0.5 / 1.5), " " + half},
        {static_cast<int>(f.c + f.c * 0.5 / 1.5), "-" + half},
        {static_cast<int>(f.c - f.c / 1.5), " " + full},
        {static_cast<int>(f.c + f.c / 1.5), "-" + full},
    };
    for (const auto& level : levels) {
        dc->MoveTo(r.left + f.margin, level.y);
        dc->LineTo(r.right - 1, level.y);
        rowLabel(level.text, level.y, levelColour);
    }

    if (m_bShowAmplitudeReadout && labels) {
        const CString text = "Amplitude: " + m_sAmplitude + " dBFS";
        const int x = r.left + f.margin + 10;
        const CRect box(x, 5, x + dc->GetTextExtent(text).cx + static_cast<int>(cw), static_cast<int>(5 + ch));
        drawBoxText(dc, text, box, DT_LEFT | DT_TOP, white ? kBlack : kGreenYellow);
    }
    dc->SelectObject(oldFont);
    dc->SelectObject(&f.whitePen);
}

void CFrequencyGraph::drawPhaseMeter(Frame& f)
{
    double lr = 0.0, ll = 0.0, rr = 0.0;
    for (int i = 0; i < m_nPoints / 2; ++i) {
        const double l = m_pData[2 * i];
        const double r = m_pData[2 * i + 1];
        lr += l * r;
        ll += l * l;
        rr += r * r;
    }
    // A silent channel has no correlation: the marker stands in the centre.
    const double energy = std::sqrt(rr * ll);
    const double rho = energy > 0.0 ? lr / energy : 0.0;
    f.dc->FillRect(&f.rect, &f.blackBrush);
    int x = static_cast<int>(f.W / 2 + (f.W / 2) * rho);
    if (x + 8 >= f.W)
        x = f.W - 5;
    const CRect marker(x - 4, 5, x + 4, f.H - 5);
    f.dc->FillRect(&marker, &f.blueBrush);
}

void CFrequencyGraph::drawLevelBars(Frame& f)
{
    double peakL = 0.0, peakR = 0.0;
    for (int i = 0; i < m_nPoints / 2; ++i) {
        peakL = std::max(peakL, std::abs(m_pData[2 * i]));
        peakR = std::max(peakR, std::abs(m_pData[2 * i + 1]));
    }
    f.dc->SelectObject(&f.blackBrush);
    f.dc->SelectObject(&f.whitePen);
    f.dc->Rectangle(&f.rect);
    const double s = f.d != 0 ? static_cast<double>(f.W) / f.d : 0.0;
    const CRect left(1, 2, static_cast<int>(s * peakL), f.H / 2 - 2);
    const CRect right(1, f.H / 2 + 2, static_cast<int>(s * peakR), f.rect.bottom - 2);
    if (left.right > left.left)
        f.dc->FillRect(&left, &f.blueBrush);
    if (right.right > right.left)
        f.dc->FillRect(&right, &f.greenBrush);
}

void CFrequencyGraph::drawGoniometer(Frame& f)
{
    f.dc->SelectObject(&f.blackBrush);
    f.dc->SelectObject(&f.whitePen);
    f.dc->Rectangle(&f.rect);
    if (f.d == 0)
        return;
    const float k = static_cast<float>(std::cos(3.14159265358979323846 / 4.0));
    const double halfW = f.W / 2.0;
    const double halfH = f.H / 2.0;
    for (int i = 0; i < m_nPoints / 2; ++i) {
        const double l = m_pData[2 * i];
        const double r = m_pData[2 * i + 1];
        const double a = 2.0 * (l * k - r * k);
        const double b = 2.0 * (r * k + l * k);
        const int x = static_cast<int>(halfW + b * halfW / f.d);
        const int y = static_cast<int>(halfH + a * halfH / f.d);
        f.dc->SetPixel(x, y, kBlue);
    }
}

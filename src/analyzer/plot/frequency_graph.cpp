#include "analyzer/plot/frequency_graph.h"

#include "analyzer/plot/frequency_graph_frame.h"
#include "analyzer/plot/mem_dc_spectrum_graph.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/image.h"

#include <algorithm>
#include <cstring>

using namespace velkari::plot;

BEGIN_MESSAGE_MAP(CFrequencyGraph, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
END_MESSAGE_MAP()

// ---------------------------------------------------------------------------
// Shared drawing helpers

namespace velkari::plot {

void createPlotFont(CFont& font, int height, int weight)
{
    font.CreateFont(height, 0, 0, 0, weight, 0, 0, 0, DEFAULT_CHARSET, OUT_CHARACTER_PRECIS, CLIP_CHARACTER_PRECIS, 0, 0,
                    kFaceName);
}

void fontMetrics(CDC* pDC, float* pCharWidth, float* pCharHeight)
{
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    *pCharWidth = static_cast<float>(tm.tmAveCharWidth);
    *pCharHeight = static_cast<float>(tm.tmHeight);
}

void drawBoxText(CDC* pDC, const CString& text, CRect box, UINT format, COLORREF colour)
{
    const int oldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = pDC->SetTextColor(colour);
    pDC->DrawText(text, &box, format | DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    pDC->SetTextColor(oldColour);
    pDC->SetBkMode(oldMode);
}

void PolylineBatch::moveTo(int x, int y)
{
    flush();
    m_current = POINT{x, y};
}

void PolylineBatch::lineTo(int x, int y)
{
    if (m_points.empty())
        m_points.push_back(m_current);
    m_points.push_back(POINT{x, y});
    m_current = POINT{x, y};
}

void PolylineBatch::flush()
{
    if (m_points.size() >= 2)
        m_pDC->Polyline(m_points.data(), static_cast<int>(m_points.size()));
    m_points.clear();
    m_pDC->MoveTo(m_current.x, m_current.y);
}

void ColumnFill::column(int x, int top)
{
    auto [it, added] = m_tops.emplace(x, top);
    if (!added)
        it->second = std::min(it->second, top);
}

void ColumnFill::flush()
{
    for (const auto& [x, top] : m_tops) {
        m_pDC->MoveTo(x, m_nBottom);
        m_pDC->LineTo(x, top);
    }
    m_tops.clear();
}

}  // namespace velkari::plot

ValueScale CFrequencyGraph::Frame::dbScale(const CFrequencyGraph& g) const
{
    ValueScale s;
    s.plotBottom = B;
    s.rowBottom = g.m_nGridBottomY;
    s.rowTop = g.m_nGridTopY;
    s.low = g.m_fDisplayMinDB;
    s.high = g.m_fDisplayMaxDB;
    s.offset = g.m_nVerticalOffset;
    return s;
}

ValueScale CFrequencyGraph::Frame::phaseScale(const CFrequencyGraph& g) const
{
    ValueScale s;
    s.plotBottom = B;
    s.rowBottom = g.m_nPhaseBottomY;
    s.rowTop = g.m_nPhaseTopY;
    phaseRange(g.m_fDataMinDB, g.m_fDataMaxDB, &s.low, &s.high);
    s.offset = g.m_nVerticalOffset;
    return s;
}

// ---------------------------------------------------------------------------
// Life and settings

CFrequencyGraph::CFrequencyGraph()
{
    m_ScopeRing.createBuffer(kScopeRingLength);
    setScopeTimeWindow(0.02f, 44100.0f);
    allocSnapshots();
}

CFrequencyGraph::~CFrequencyGraph()
{
    delete[] m_pData;
    delete[] m_pSecondaryData;
    delete[] m_pSweepLevels;
    freeSnapshots();
    if (GetSafeHwnd())
        DestroyWindow();
}

void CFrequencyGraph::setScopeTimeWindow(float seconds, float sampleRate)
{
    m_fScopeWindow = seconds;
    m_nShownSamples = static_cast<int>(seconds * m_fTimebaseMultiplier * sampleRate);
    setSampleRate(sampleRate);
}

void CFrequencyGraph::setTimebaseMultiplier(float multiplier, float sampleRate)
{
    m_fTimebaseMultiplier = multiplier;
    m_nShownSamples = static_cast<int>(multiplier * m_fScopeWindow * sampleRate);
    setSampleRate(sampleRate);
}

void CFrequencyGraph::setShowSweepPoints(bool show)
{
    m_bShowSweepPoints = show;
    refresh();
}

void CFrequencyGraph::setSweepLevels(const float* levels, int count)
{
    delete[] m_pSweepLevels;
    m_pSweepLevels = nullptr;
    m_nSweepPoints = 0;
    if (!levels || count <= 0)
        return;
    m_pSweepLevels = new float[static_cast<size_t>(count)];
    std::copy(levels, levels + count, m_pSweepLevels);
    m_nSweepPoints = count;
}

// ---------------------------------------------------------------------------
// Data

void CFrequencyGraph::reallocData(int count)
{
    if (count == m_nPoints)
        return;
    delete[] m_pData;
    m_pData = count > 0 ? new double[static_cast<size_t>(count)]() : nullptr;
    // The second array follows the first one's length.
    delete[] m_pSecondaryData;
    m_pSecondaryData = nullptr;
    m_nPoints = count;
}

void CFrequencyGraph::setGraphData(UINT count, const double* values)
{
    reallocData(static_cast<int>(count));
    if (m_pData && values)
        std::copy(values, values + count, m_pData);
    refresh();
}

void CFrequencyGraph::setGraphDataFloat(int count, const float* values)
{
    reallocData(std::max(count, 0));
    if (m_pData && values) {
        for (int i = 0; i < count; ++i)
            m_pData[i] = static_cast<double>(values[i]);
    }
    refresh();
}

void CFrequencyGraph::setSecondaryGraphData(UINT count, const double* values)
{
    // Only as many values as the data have: the second array is as long as the first.
    const int n = std::min(static_cast<int>(count), m_nPoints);
    if (n <= 0 || !values)
        return;
    if (!m_pSecondaryData)
        m_pSecondaryData = new double[static_cast<size_t>(m_nPoints)]();
    std::copy(values, values + n, m_pSecondaryData);
    refresh();
}

void CFrequencyGraph::clearGraphData()
{
    if (m_pData)
        std::fill(m_pData, m_pData + m_nPoints, 0.0);
}

void CFrequencyGraph::refresh()
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

// ---------------------------------------------------------------------------
// Painting

void CFrequencyGraph::OnLButtonDown(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonDown(nFlags, point);
}

void CFrequencyGraph::OnLButtonUp(UINT nFlags, CPoint point)
{
    CWnd::OnLButtonUp(nFlags, point);
}

int CFrequencyGraph::getLabelWidth()
{
    if (m_bCompact || !GetSafeHwnd())
        return 0;
    CDC* pDC = GetDC();
    if (!pDC)
        return 0;
    CFont font;
    createPlotFont(font, 14, FW_NORMAL);
    CFont* old = pDC->SelectObject(&font);
    TEXTMETRIC tm;
    pDC->GetTextMetrics(&tm);
    pDC->SelectObject(old);
    ReleaseDC(pDC);
    const int labelChars = static_cast<int>(std::strlen("+180.0  ")) + 1;
    return static_cast<int>(static_cast<float>(labelChars) * static_cast<float>(tm.tmAveCharWidth));
}

void CFrequencyGraph::OnPaint()
{
    if (m_nPoints == 0)
        return;
    m_bPainting = true;
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    drawGraph(&dc, rc, false, CString());
    m_bPainting = false;
}

void CFrequencyGraph::drawGraph(CDC* pDC, CRect rect, bool forFile, CString path)
{
    if (!forFile)
        GetClientRect(&rect);
    m_rcClient = rect;

    const int fontHeight = forFile ? 38 : 14;
    const int labelWidth = getLabelWidth();
    m_nLabelWidth = forFile ? labelWidth * 4 : labelWidth;

    CMemDCSpectrumGraph memDC(pDC, &rect);
    Frame f;
    f.dc = &memDC;
    f.rect = rect;
    f.forFile = forFile;
    f.margin = forFile ? labelWidth * 3 : labelWidth;

    CFont paintFont;
    createPlotFont(paintFont, fontHeight, FW_THIN);
    CFont* oldFont = memDC.SelectObject(&paintFont);
    fontMetrics(&memDC, &m_fAveCharWidth, &m_fCharHeight);

    f.blackBrush.CreateSolidBrush(kBlack);
    f.blueBrush.CreateSolidBrush(kBlue);
    f.greenBrush.CreateSolidBrush(kGreen);
    f.whitePen.CreatePen(PS_SOLID, 1, kWhite);
    f.blackPen.CreatePen(PS_SOLID, 1, kBlack);
    f.blackPen2.CreatePen(PS_SOLID, 2, kBlack);
    // Dotted guide lines leave the curves under their gaps visible.
    memDC.SetBkMode(TRANSPARENT);
    CPen* oldPen = memDC.SelectObject(&f.blackPen);
    CBrush* oldBrush = memDC.SelectObject(&f.blackBrush);

    f.H = rect.Height();
    f.W = rect.Width();
    f.c = f.H / 2;
    f.d = m_nYMax - m_nYMin;

    switch (m_nGraphType) {
    case kTypeOscilloscope: drawOscilloscope(f); break;
    case kTypePhaseMeter: drawPhaseMeter(f); break;
    case kTypeLevelBars: drawLevelBars(f); break;
    case kTypeGoniometer: drawGoniometer(f); break;
    case kTypeImpulse:
    case kTypeStep: drawTimeResponse(f); break;
    case kTypePhase: drawPhaseResponse(f); break;
    case kTypeSpectrum: drawSpectrum(f); break;
    default: break;
    }

    if (forFile) {
        CBitmap* pBitmap = memDC.getBitmap();
        if (pBitmap && pBitmap->m_hObject) {
            CImage image;
            image.Attach(*pBitmap);
            image.Save(path, Gdiplus::ImageFormatBMP);
            image.Detach();
        }
    }

    memDC.SelectObject(oldPen);
    memDC.SelectObject(oldBrush);
    memDC.SelectObject(oldFont);
}

// The plot window's response points: the polyline the user draws over the
// spectrum for the frequency-sampling FIR design, its drawing, hit tests,
// editing with the mouse, axis conversion and sampling.
#include "analyzer/plot/frequency_graph.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/menu.h"
#include "project/segment_intersection.h"
#include "resources/menus/response_point_menu.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

enum Column { kPos = 0, kGain = 1, kBoxLeft = 2, kBoxRight = 3, kBoxTop = 4, kBoxBottom = 5, kSelected = 6, kX = 7, kY = 8 };
constexpr int kColumns = 9;
constexpr int kBoxSize = 5;
constexpr int kHitMargin = 3;
constexpr int kLineReach = 10;
constexpr int kNeighbourGap = 5;
constexpr int kBottomGap = kBoxSize + 1;

}  // namespace

void CFrequencyGraph::resetDesignPoints()
{
    m_DesignPoints.deleteArray();
    m_DesignPoints.CreateArray(2, kColumns, 0.0f);
    m_DesignPoints.setAt(0, kPos, 0.0f);
    m_DesignPoints.setAt(0, kGain, 1.0f);
    m_DesignPoints.setAt(1, kPos, 0.5f);
    m_DesignPoints.setAt(1, kGain, 1.0f);
    m_bDesignPointsLog = false;
}

void CFrequencyGraph::pixelToDesignValue(int x, int y, float* pos, float* gain, bool asFrequency)
{
    const float W = static_cast<float>(m_rcClient.Width());
    const float M = static_cast<float>(m_nLabelWidth);
    const float fraction = W > M ? (static_cast<float>(x) - M) / (W - M) : 0.0f;
    if (pos) {
        if (asFrequency) {
            const float half = m_fSampleRate / 2.0f;
            *pos = std::pow(10.0f, std::log10(half) * fraction) / half;
        } else {
            *pos = fraction / 2.0f;
        }
    }
    if (gain) {
        const float t = m_fDisplayMaxDB;
        const float m = m_fDisplayMinDB;
        const float rows = static_cast<float>(m_nGridBottomY - m_nGridTopY);
        const float dB = rows != 0.0f ? t - (static_cast<float>(y) - m_nGridTopY) * (t - m) / rows : 0.0f;
        *gain = std::pow(10.0f, dB / 20.0f);
    }
}

CFloatArray* CFrequencyGraph::designPointsToLog() const
{
    CFloatArray* pOut = m_DesignPoints.clone();
    const int rows = pOut->getRows();
    const float W = static_cast<float>(m_rcClient.Width());
    const float M = static_cast<float>(m_nLabelWidth);
    if (W <= M)
        return pOut;
    for (int r = 1; r < rows - 1; ++r) {
        const float F = pOut->getAt(r, kPos) * m_fSampleRate;
        const float pos = (W * std::log10(F) / std::log10(m_fSampleRate / 2.0f) - M) / (W - M) / 2.0f;
        pOut->setAt(r, kPos, pos);
        pOut->setAt(r, kX, static_cast<float>(static_cast<int>((W - M) * 2.0f * pos) + static_cast<int>(M)));
    }
    return pOut;
}

CFloatArray* CFrequencyGraph::designPointsToLinear() const
{
    CFloatArray* pOut = m_DesignPoints.clone();
    const int rows = pOut->getRows();
    const float W = static_cast<float>(m_rcClient.Width());
    const float M = static_cast<float>(m_nLabelWidth);
    if (W <= 0.0f)
        return pOut;
    for (int r = 1; r < rows - 1; ++r) {
        const float x = M + (W - M) * 2.0f * pOut->getAt(r, kPos);
        const float F = std::pow(10.0f, std::log10(m_fSampleRate / 2.0f) * x / W);
        const float pos = F / m_fSampleRate;
        pOut->setAt(r, kPos, pos);
        pOut->setAt(r, kX, static_cast<float>(static_cast<int>((W - M) * 2.0f * pos) + static_cast<int>(M)));
    }
    return pOut;
}

void CFrequencyGraph::drawDesignPoints(CDC* pDC, const CRect& plot, bool forFile)
{
    if (!m_bDesignMode || !pDC || m_DesignPoints.getRows() == 0)
        return;
    // 1: the positions follow an axis switch.
    if (m_bDesignPointsLog && m_bLinearFrequency) {
        std::unique_ptr<CFloatArray> p(designPointsToLinear());
        p->copyTo(&m_DesignPoints);
        m_bDesignPointsLog = false;
    } else if (!m_bDesignPointsLog && !m_bLinearFrequency) {
        std::unique_ptr<CFloatArray> p(designPointsToLog());
        p->copyTo(&m_DesignPoints);
        m_bDesignPointsLog = true;
    }
    // 2
    const int B = plot.bottom;
    const int h = plot.bottom - plot.top;
    const int M = plot.left;
    const float c = m_fCharHeight;
    const float m = m_fDisplayMinDB;
    const float t = m_fDisplayMaxDB;
    const float range = t - m;
    const int s = static_cast<int>((static_cast<float>(h) - c / 2.0f) / 6.0f);
    int p = 3;
    if (range > 20.0f && range < 60.0f)
        p = 4;
    if (range > 40.0f && range < 80.0f)
        p = 5;
    if (range > 80.0f && range < 120.0f)
        p = 6;
    if (range > 120.0f && range < 160.0f)
        p = 7;
    if (range >= 160.0f)
        p = 9;
    if (m == -60.0f && t == 12.0f)
        p = 4;
    int f = static_cast<int>(static_cast<float>(B - 6 * s - p - m_nVerticalOffset));
    if (forFile)
        f -= 8;
    const float g = range != 0.0f ? (static_cast<float>(h) - range / 12.0f) / range * 0.98f : 0.0f;
    const int u = forFile ? static_cast<int>(kBoxSize * 2.4f) : kBoxSize;

    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen green(PS_SOLID, m_bThickPen ? 2 : 1, RGB(0, 100, 0));
    CPen* pOld = pDC->SelectObject(&red);
    const int rows = m_DesignPoints.getRows();
    for (int i = 0; i < rows; ++i) {
        const int x = static_cast<int>(static_cast<float>(plot.right - M) * 2.0f * m_DesignPoints.getAt(i, kPos)) + M;
        const float gain = m_DesignPoints.getAt(i, kGain);
        const float dB = gain > 0.0f ? 20.0f * std::log10(gain) : m;
        const int y = B + f - static_cast<int>((dB - m) * g);
        if (i == 0)
            pDC->MoveTo(x, y);
        else
            pDC->LineTo(x, y);
        m_DesignPoints.setAt(i, kX, static_cast<float>(x));
        m_DesignPoints.setAt(i, kY, static_cast<float>(y));
        if (m_DesignPoints.getAt(i, kSelected) != 0.0f)
            pDC->SelectObject(&green);
        pDC->MoveTo(x - u, y - u);
        pDC->LineTo(x + u, y - u);
        pDC->LineTo(x + u, y + u);
        pDC->LineTo(x - u, y + u);
        pDC->LineTo(x - u, y - u);
        const int hit = u + kHitMargin;
        m_DesignPoints.setAt(i, kBoxLeft, static_cast<float>(x - hit));
        m_DesignPoints.setAt(i, kBoxRight, static_cast<float>(x + hit));
        m_DesignPoints.setAt(i, kBoxTop, static_cast<float>(y - hit));
        m_DesignPoints.setAt(i, kBoxBottom, static_cast<float>(y + hit));
        pDC->MoveTo(x, y);
    }
    pDC->SelectObject(pOld);
}

int CFrequencyGraph::hitTestDesignPoint(int x, int y, bool selectedOnly)
{
    const int rows = m_DesignPoints.getRows();
    for (int i = 0; i < rows; ++i) {
        if (selectedOnly && m_DesignPoints.getAt(i, kSelected) == 0.0f)
            continue;
        const float fx = static_cast<float>(x);
        const float fy = static_cast<float>(y);
        if (fx >= m_DesignPoints.getAt(i, kBoxLeft) && fx <= m_DesignPoints.getAt(i, kBoxRight) &&
            fy >= m_DesignPoints.getAt(i, kBoxTop) && fy <= m_DesignPoints.getAt(i, kBoxBottom))
            return i;
    }
    return -1;
}

int CFrequencyGraph::hitTestDesignLine(POINT* pt)
{
    const int rows = m_DesignPoints.getRows();
    if (!pt || rows < 2)
        return -1;
    for (int i = 1; i < rows; ++i) {
        const float x0 = m_DesignPoints.getAt(i - 1, kX);
        const float y0 = m_DesignPoints.getAt(i - 1, kY);
        const float x1 = m_DesignPoints.getAt(i, kX);
        const float y1 = m_DesignPoints.getAt(i, kY);
        const float px = static_cast<float>(pt->x);
        if (px < x0 || px > x1)
            continue;
        const float y = x1 != x0 ? y0 + (px - x0) * (y1 - y0) / (x1 - x0) : y0;
        if (std::fabs(y - static_cast<float>(pt->y)) < static_cast<float>(kLineReach)) {
            pt->y = static_cast<LONG>(y);
            return i - 1;
        }
    }
    return -1;
}

void CFrequencyGraph::selectDesignPoint(int row)
{
    deselectDesignPoints();
    if (row < 0 || row >= m_DesignPoints.getRows())
        return;
    m_DesignPoints.setAt(row, kSelected, 1.0f);
    m_nSelectedPoint = row;
}

void CFrequencyGraph::deselectDesignPoints()
{
    for (int i = 0; i < m_DesignPoints.getRows(); ++i)
        m_DesignPoints.setAt(i, kSelected, 0.0f);
    m_nSelectedPoint = -1;
}

void CFrequencyGraph::insertDesignPoint(int row, int x, int y, bool select)
{
    const int rows = m_DesignPoints.getRows();
    if (row < 0 || row >= rows - 1)
        return;
    m_DesignPoints.addRows(1);
    const int last = rows;  // the new last row
    for (int r = last; r >= row + 2; --r)
        for (int c = 0; c < kColumns; ++c)
            m_DesignPoints.setAt(r, c, m_DesignPoints.getAt(r - 1, c));
    float pos = 0.0f;
    float gain = 1.0f;
    pixelToDesignValue(x, y, &pos, &gain);
    for (int c = 0; c < kColumns; ++c)
        m_DesignPoints.setAt(row + 1, c, 0.0f);
    m_DesignPoints.setAt(row + 1, kPos, pos);
    m_DesignPoints.setAt(row + 1, kGain, gain);
    m_DesignPoints.setAt(row + 1, kX, static_cast<float>(x));
    m_DesignPoints.setAt(row + 1, kY, static_cast<float>(y));
    if (select)
        selectDesignPoint(row + 1);
    m_bDesignPointsLog = !m_bLinearFrequency;
}

void CFrequencyGraph::deleteDesignPoint(int row)
{
    const int rows = m_DesignPoints.getRows();
    if (row < 0 || row >= rows)
        return;
    CFloatArray rebuilt;
    if (rows > 1) {
        rebuilt.CreateArray(rows - 1, kColumns, 0.0f);
        for (int r = 0, out = 0; r < rows; ++r) {
            if (r == row)
                continue;
            for (int c = 0; c < kColumns; ++c)
                rebuilt.setAt(out, c, m_DesignPoints.getAt(r, c));
            ++out;
        }
        rebuilt.copyTo(&m_DesignPoints);
    } else {
        m_DesignPoints.deleteArray();
    }
    m_bDesignPointsLog = !m_bLinearFrequency;
}

void CFrequencyGraph::dragSelectedPoint(int x, int y)
{
    const int rows = m_DesignPoints.getRows();
    const int i = m_nSelectedPoint;
    if (i < 0 || i >= rows)
        return;
    const int label = getLabelWidth();
    // 1, 2
    x = std::max(x, label);
    if (i > 0 && x < static_cast<int>(m_DesignPoints.getAt(i - 1, kX)))
        x = static_cast<int>(m_DesignPoints.getAt(i - 1, kX)) + kNeighbourGap;
    if (i < rows - 1 && x > static_cast<int>(m_DesignPoints.getAt(i + 1, kX)))
        x = static_cast<int>(m_DesignPoints.getAt(i + 1, kX)) - kNeighbourGap;
    // 3: the end points stay at the ends.
    if (i == 0)
        x = std::min(x, label);
    if (i == rows - 1)
        x = std::max(x, static_cast<int>(m_rcClient.right));
    // 4
    y = std::min(y, static_cast<int>(m_rcClient.bottom) - kBottomGap);
    y = std::max(y, static_cast<int>(m_rcClient.top));
    // 5
    float pos = 0.0f;
    float gain = 1.0f;
    pixelToDesignValue(x, y, &pos, &gain);
    m_DesignPoints.setAt(i, kPos, pos);
    m_DesignPoints.setAt(i, kGain, gain);
    m_DesignPoints.setAt(i, kX, static_cast<float>(x));
    m_DesignPoints.setAt(i, kY, static_cast<float>(y));
    m_bDesignPointsLog = !m_bLinearFrequency;
}

CFloatArray* CFrequencyGraph::sampleDesignCurve(int n)
{
    const int rows = m_DesignPoints.getRows();
    if (rows < 2 || n < 2)
        return nullptr;
    // 2
    std::unique_ptr<CFloatArray> linear;
    const CFloatArray* pPoints = &m_DesignPoints;
    if (!m_bLinearFrequency) {
        linear.reset(designPointsToLinear());
        pPoints = linear.get();
    }
    // 3
    auto* pOut = new CFloatArray;
    pOut->CreateArray(n, 2, 0.0f);
    pOut->setAt(0, 0, 0.0f);
    pOut->setAt(0, 1, pPoints->getAt(0, kGain));
    pOut->setAt(n - 1, 0, 0.5f);
    pOut->setAt(n - 1, 1, pPoints->getAt(rows - 1, kGain));
    // 4
    const float L = static_cast<float>(getLabelWidth());
    const float R = static_cast<float>(m_rcClient.right);
    const float top = static_cast<float>(m_rcClient.top);
    const float bottom = static_cast<float>(m_rcClient.bottom);
    for (int i = 1; i <= n - 2; ++i) {
        const float xv = L + static_cast<float>(i) * (R - L) / static_cast<float>(n);
        bool bFound = false;
        for (int j = 1; j < rows && !bFound; ++j) {
            const CFloatPoint p1(pPoints->getAt(j - 1, kX), pPoints->getAt(j - 1, kY), 0);
            const CFloatPoint p2(pPoints->getAt(j, kX), pPoints->getAt(j, kY), 0);
            const float x = (j == rows - 1 && xv > p2.x) ? p2.x : xv;
            CFloatPoint crossing;
            if (!intersectSegments(p1, p2, CFloatPoint(x, bottom, 0), CFloatPoint(x, top, 0), &crossing, nullptr))
                continue;
            float pos = 0.0f;
            float gain = 1.0f;
            pixelToDesignValue(static_cast<int>(crossing.x), static_cast<int>(crossing.y), &pos, &gain);
            pOut->setAt(i, 0, pos);
            pOut->setAt(i, 1, gain);
            bFound = true;
        }
        // 5
        if (!bFound) {
            delete pOut;
            return nullptr;
        }
    }
    return pOut;
}

// ---- mouse ---------------------------------------------------------------------------------

void CFrequencyGraph::onForwardedLButtonDown(UINT, CPoint point)
{
    const int row = hitTestDesignPoint(point.x, point.y, false);
    if (row >= 0)
        selectDesignPoint(row);
    else
        deselectDesignPoints();
    refresh();
}

void CFrequencyGraph::onForwardedRButtonDown(UINT, CPoint point, bool primary)
{
    const int row = hitTestDesignPoint(point.x, point.y, false);
    if (row >= 0) {
        if (primary) {
            selectDesignPoint(row);
            refresh();
            if (row != 0 && row != m_DesignPoints.getRows() - 1) {
                CMenu menu;
                if (menu.LoadMenu(IDR_RESPONSE_POINT_MENU))
                    if (CMenu* pPopup = menu.GetSubMenu(0)) {
                        CPoint screen = point;
                        if (GetSafeHwnd())
                            ClientToScreen(&screen);
                        pPopup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
                    }
            }
        } else {
            deselectDesignPoints();
        }
    } else {
        deselectDesignPoints();
        POINT pt{point.x, point.y};
        const int segment = hitTestDesignLine(&pt);
        if (segment >= 0)
            insertDesignPoint(segment, pt.x, pt.y, true);
    }
    refresh();
}

void CFrequencyGraph::OnLButtonDblClk(UINT, CPoint point)
{
    const int row = hitTestDesignPoint(point.x, point.y, false);
    if (row >= 0) {
        selectDesignPoint(row);
    } else {
        deselectDesignPoints();
        POINT pt{point.x, point.y};
        const int segment = hitTestDesignLine(&pt);
        if (segment >= 0)
            insertDesignPoint(segment, pt.x, pt.y, true);
    }
    refresh();
}

void CFrequencyGraph::OnMouseMove(UINT, CPoint point)
{
    dragSelectedPoint(point.x, point.y);
    refresh();
}

void CFrequencyGraph::OnRButtonDblClk(UINT, CPoint point)
{
    const int row = hitTestDesignPoint(point.x, point.y, true);
    if (row >= 0)
        deleteDesignPoint(row);
    refresh();
}

void CFrequencyGraph::OnDeletePoint()
{
    const int row = m_nSelectedPoint;
    deleteDesignPoint(row);
    refresh();
    if (m_pNotifyWnd && m_pNotifyWnd->GetSafeHwnd())
        m_pNotifyWnd->PostMessage(2054, reinterpret_cast<WPARAM>(this), static_cast<LPARAM>(row));
}

#include "controls/track_pad.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"

IMPLEMENT_DYNAMIC(CTrackPad, CWnd)

namespace {

constexpr COLORREF kActiveFace = 0x98FB98;    // pale green
constexpr COLORREF kInactiveFace = 0xD3D3D3;  // light grey
constexpr COLORREF kPuck = 0xFF0000;          // blue
constexpr int kPuckRadius = 6;
constexpr double kPuckHit = 6.0;
constexpr int kEdge = 8;

}  // namespace

BEGIN_MESSAGE_MAP(CTrackPad, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CREATE()
END_MESSAGE_MAP()

CTrackPad::CTrackPad() = default;
CTrackPad::~CTrackPad() = default;

void CTrackPad::recalcCenter()
{
    CRect client;
    GetClientRect(&client);
    m_ptCentre.x = static_cast<int>(client.Width() / 2.0 + client.left);
    m_ptCentre.y = static_cast<int>(client.Height() / 2.0 - client.top);
}

void CTrackPad::setPuckX(int x)
{
    m_ptPuck.x = x;
    Invalidate(FALSE);
}

void CTrackPad::setPuckY(int y)
{
    m_ptPuck.y = y;
    Invalidate(FALSE);
}

void CTrackPad::OnLButtonDown(UINT nFlags, CPoint point)
{
    const double half = kPuckHit / 2.0;
    const CRect hit(static_cast<int>(m_ptPuck.x - half), static_cast<int>(m_ptPuck.y - half),
                    static_cast<int>(m_ptPuck.x + half), static_cast<int>(m_ptPuck.y + half));
    if (hit.PtInRect(point))
        m_bDragging = true;
    CWnd::OnLButtonDown(nFlags, point);
}

void CTrackPad::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bDragging = false;
    Invalidate(FALSE);
    CWnd::OnLButtonUp(nFlags, point);
}

void CTrackPad::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bDragging) {
        m_ptPrevPuck = m_ptPuck;
        CRect client;
        GetClientRect(&client);
        CPoint next = m_ptPuck;
        if (client.left <= point.x - kEdge && point.x + kEdge <= client.right)
            next.x = point.x;
        if (client.top <= point.y - kEdge && point.y + kEdge <= client.bottom)
            next.y = point.y;
        m_ptPuck = next;
        Invalidate(FALSE);
    }
    CWnd::OnMouseMove(nFlags, point);
}

void CTrackPad::OnPaint()
{
    CPaintDC dc(this);
    if (!m_bVisible)
        return;
    CRect client;
    GetClientRect(&client);

    CPen frame(PS_SOLID, 2, RGB(0, 0, 0));
    CBrush face(m_bActive ? kActiveFace : kInactiveFace);
    CPen* oldPen = dc.SelectObject(&frame);
    CBrush* oldBrush = dc.SelectObject(&face);
    dc.Rectangle(&client);

    CPen cross(PS_SOLID, 1, RGB(0, 0, 0));
    dc.SelectObject(&cross);
    dc.MoveTo(m_ptCentre.x, client.bottom);
    dc.LineTo(m_ptCentre.x, client.top);
    dc.MoveTo(client.left, m_ptCentre.y);
    dc.LineTo(client.right, m_ptCentre.y);

    if (m_bActive) {
        CPen puckPen(PS_SOLID, 2, kPuck);
        CBrush puckBrush(kPuck);
        dc.SelectObject(&puckPen);
        dc.SelectObject(&puckBrush);
        m_rcPuck = CRect(m_ptPuck.x - kPuckRadius, m_ptPuck.y - kPuckRadius, m_ptPuck.x + kPuckRadius,
                         m_ptPuck.y + kPuckRadius);
        dc.Ellipse(&m_rcPuck);
        dc.SelectObject(&cross);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
}

int CTrackPad::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    return 0;
}

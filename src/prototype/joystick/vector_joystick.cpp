#include "prototype/joystick/vector_joystick.h"
#include "platform/number_text.h"

#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/region.h"
#include "project/segment_intersection.h"

#include <cmath>

IMPLEMENT_DYNAMIC(CVectorJoystick, CWnd)

BEGIN_MESSAGE_MAP(CVectorJoystick, CWnd)
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_CREATE()
    ON_WM_MOUSELEAVE()
END_MESSAGE_MAP()

namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kPuckRadius = 6;
constexpr int kMargin = 8;  // the puck size 6 plus 2

// The limits of the six values: not below 1 is 1, not above 0 is 0.
float limitUnit(float f)
{
    if (f >= 1.0f)
        f = 1.0f;
    if (f <= 0.0f)
        f = 0.0f;
    return f;
}

}  // namespace

CVectorJoystick::CVectorJoystick() = default;
CVectorJoystick::~CVectorJoystick() = default;

CSize CVectorJoystick::clientSize() const
{
    CRect client;
    if (GetSafeHwnd())
        GetClientRect(&client);
    return CSize(client.Width(), client.Height());
}

void CVectorJoystick::movementDiamond(POINT (&apexes)[4]) const
{
    const CSize size = clientSize();
    const int w = size.cx;
    const int h = size.cy;
    // Margins: 8 on the left, 7 on the other three sides.
    apexes[0] = {kMargin, h / 2};
    apexes[1] = {w / 2, 7};
    apexes[2] = {w - 7, h / 2};
    apexes[3] = {w / 2, h - 7};
}

void CVectorJoystick::recalcCenter()
{
    const CSize size = clientSize();
    m_fCenterX = static_cast<float>(size.cx) / 2.0f;
    m_fCenterY = static_cast<float>(size.cy) / 2.0f;
    m_nCenterX = static_cast<int>(m_fCenterX);
    m_nCenterY = static_cast<int>(m_fCenterY);
    movePuckToCenter();
    updateMix();
}

void CVectorJoystick::movePuckToCenter()
{
    m_ptPuck = CPoint(m_nCenterX, m_nCenterY);
    m_ptPrevPuck = m_ptPuck;
    updateMix();
}

void CVectorJoystick::rotatePoint(float& x, float& y, float fAngle)
{
    if (fAngle == 0.0f || fAngle == 360.0f)
        return;
    const float r = std::sqrt(std::pow(x, 2.0f) + std::pow(y, 2.0f));
    float theta = static_cast<float>(std::atan2(y, x) * 180.0 / kPi);
    theta += fAngle;
    x = static_cast<float>(r * std::cos(theta * kPi / 180.0));
    y = static_cast<float>(r * std::sin(theta * kPi / 180.0));
}

void CVectorJoystick::updateMix()
{
    const float px = static_cast<float>(m_ptPuck.x);
    const float py = static_cast<float>(m_ptPuck.y);
    const float u = (px - 8.0f) / (2.0f * m_fCenterX - 16.0f);
    const float v = (py - 8.0f) / (2.0f * m_fCenterY - 16.0f);
    m_fJoystickX = limitUnit(u);
    m_fJoystickY = limitUnit(1.0f - v);

    // The movement diamond's bounding square onto -sqrt2..+sqrt2, Y upwards,
    // then turned so that the apexes become the corners of the square -1..+1.
    const float s = std::pow(2.0f, 0.5f);
    float x = 2.0f * s * u - s;
    float y = 2.0f * s * (1.0f - v) - s;
    rotatePoint(x, y, -45.0f);
    x *= 127.0f;
    y *= 127.0f;
    auto limit = [](float f) { return f > 127.0f ? 127.0f : (f < -128.0f ? -128.0f : f); };
    x = limit(x) + 127.0f;
    y = limit(y) + 127.0f;
    if (x == 127.0f && y == 127.0f) {
        m_fAMix = m_fBMix = m_fCMix = m_fDMix = 0.25f;
        return;
    }
    float b = x * y / 645.0f;
    float c = (255.0f - y) * x / 645.0f;
    float d = (255.0f - x) * (255.0f - y) / 645.0f;
    float a = 100.0f - b - c - d;
    d /= 100.0f;
    c /= 100.0f;
    b /= 100.0f;
    a /= 100.0f;
    float* levels[4] = {&d, &c, &b, &a};
    for (float* p : levels)
        if (*p > 1.0f)
            *p = 1.0f;
    for (float* p : levels)
        if (*p < 0.0f)
            *p = 0.0f;
    m_fAMix = a;
    m_fBMix = b;
    m_fCMix = c;
    m_fDMix = d;
}

void CVectorJoystick::setPuckFromMix()
{
    const float b = m_fBMix * 100.0f;
    const float c = m_fCMix * 100.0f;
    const float d = m_fDMix * 100.0f;
    const float s = std::pow(2.0f, 0.5f);
    const float X = (645.0f * b + 645.0f * c) / 255.0f;
    const float Y = X != 0.0f ? 645.0f * b / X : 255.0f - 645.0f * d / (255.0f - X);
    float x = (X - 127.0f) / 127.0f;
    float y = (Y - 127.0f) / 127.0f;
    rotatePoint(x, y, 45.0f);
    const float spanX = static_cast<float>(2 * m_nCenterX - 16);
    const float spanY = static_cast<float>(2 * m_nCenterY - 16);
    m_ptPuck.x = static_cast<int>(((x + s) / (2.0f * s)) * spanX + 8.0f);
    m_ptPuck.y = static_cast<int>((1.0f - (y + s) / (2.0f * s)) * spanY + 8.0f);
    constrainToDiamond(m_ptPuck);
    Invalidate(FALSE);
}

CString CVectorJoystick::mixText() const
{
    CString text;
    text = "A:" + formatFixed(m_fAMix, 2) + "  C:" + formatFixed(m_fCMix, 2) + "  B:" + formatFixed(m_fBMix, 2) +
           "  D:" + formatFixed(m_fDMix, 2);
    return text;
}

void CVectorJoystick::setMIDIX(int nValue)
{
    const int oldX = m_ptPuck.x;
    m_ptPuck.x = static_cast<int>((static_cast<float>(nValue) / 127.0f) * static_cast<float>(2 * m_nCenterX - 16) + 8.0f);
    CPoint probe = m_ptPuck;
    if (constrainToDiamond(probe))
        m_ptPuck.x = oldX;
    updateMix();
    Invalidate(FALSE);
}

void CVectorJoystick::setMIDIY(int nValue)
{
    const int oldY = m_ptPuck.y;
    m_ptPuck.y = static_cast<int>((1.0f - static_cast<float>(nValue) / 127.0f) * static_cast<float>(2 * m_nCenterY - 16) +
                                  8.0f);
    CPoint probe = m_ptPuck;
    if (constrainToDiamond(probe))
        m_ptPuck.y = oldY;
    updateMix();
    Invalidate(FALSE);
}

bool CVectorJoystick::hitTestPuck(CPoint point) const
{
    const CRect hit(m_ptPuck.x - 8, m_ptPuck.y - 8, m_ptPuck.x + 8, m_ptPuck.y + 8);
    return hit.PtInRect(point) != FALSE;
}

bool CVectorJoystick::constrainToDiamond(CPoint& point) const
{
    POINT apex[4];
    movementDiamond(apex);
    const int cx = m_nCenterX;
    const int cy = m_nCenterY;
    const float length = 3.0f * static_cast<float>(2 * cx - 16);
    // Per quadrant: the edge (start, end apex) and the three rays, the first
    // being the diagonal towards the centre.
    struct Quadrant {
        int from, to;
        float rays[3];
    };
    static constexpr Quadrant kUpperLeft{0, 1, {45.0f, 0.0f, 90.0f}};
    static constexpr Quadrant kUpperRight{1, 2, {135.0f, 90.0f, 180.0f}};
    static constexpr Quadrant kLowerRight{2, 3, {225.0f, 270.0f, 180.0f}};
    static constexpr Quadrant kLowerLeft{3, 0, {315.0f, 0.0f, 270.0f}};
    const bool left = point.x <= cx;
    const bool upper = point.y <= cy;
    const Quadrant& q = upper ? (left ? kUpperLeft : kUpperRight) : (left ? kLowerLeft : kLowerRight);

    const CFloatPoint edgeFrom(static_cast<float>(apex[q.from].x), static_cast<float>(apex[q.from].y), 0);
    const CFloatPoint edgeTo(static_cast<float>(apex[q.to].x), static_cast<float>(apex[q.to].y), 0);
    const CFloatPoint start(static_cast<float>(point.x), static_cast<float>(point.y), 0);
    for (float angle : q.rays) {
        const double radians = angle * kPi / 180.0;
        const CFloatPoint end(static_cast<float>(start.x + length * std::cos(radians)),
                              static_cast<float>(start.y + length * std::sin(radians)), 0);
        CFloatPoint hit;
        if (intersectSegments(edgeFrom, edgeTo, start, end, &hit, nullptr)) {
            point.x = static_cast<int>(hit.x);
            point.y = static_cast<int>(hit.y) + 1;
            return true;
        }
    }
    return false;
}

void CVectorJoystick::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (hitTestPuck(point))
        m_bDragging = true;
    TRACKMOUSEEVENT track;
    track.dwFlags = TME_LEAVE;
    track.hwndTrack = GetSafeHwnd();
    if (track.hwndTrack)
        ::TrackMouseEvent(&track);
    CWnd::OnLButtonDown(nFlags, point);
}

void CVectorJoystick::OnMouseMove(UINT nFlags, CPoint point)
{
    (void)nFlags;
    if (m_bDragging) {
        POINT apex[4];
        movementDiamond(apex);
        CRgn region;
        region.CreatePolygonRgn(apex, 4, ALTERNATE);
        m_ptPrevPuck = m_ptPuck;
        if (!region.PtInRegion(point) && !constrainToDiamond(point))
            point = m_ptPuck;
        m_ptPuck = point;
        Invalidate(FALSE);
    }
    updateMix();
}

void CVectorJoystick::OnLButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
    m_bDragging = false;
    Invalidate(FALSE);
}

void CVectorJoystick::OnPaint()
{
    // The paint is answered (the update area validated) even when nothing is drawn.
    CPaintDC dc(this);
    if (!m_bDrawEnabled || m_bPainting)
        return;
    m_bPainting = true;
    const CSize size = clientSize();
    const int w = size.cx;
    const int h = size.cy;
    const POINT drawn[4] = {{0, h / 2}, {w / 2, 0}, {w, h / 2}, {w / 2, h}};

    CRgn diamond;
    diamond.CreatePolygonRgn(drawn, 4, ALTERNATE);
    CBrush face(m_crBackground);
    dc.FillRgn(&diamond, &face);

    CPen thin(PS_SOLID, 1, m_crLines);
    CPen* oldPen = dc.SelectObject(&thin);
    dc.MoveTo(m_nCenterX, h);
    dc.LineTo(m_nCenterX, 0);
    dc.MoveTo(0, m_nCenterY);
    dc.LineTo(w, m_nCenterY);

    CPen outline(PS_SOLID, 3, m_crLines);
    dc.SelectObject(&outline);
    dc.MoveTo(drawn[0]);
    for (int i = 1; i <= 4; ++i)
        dc.LineTo(drawn[i % 4]);

    CPen puckPen(PS_SOLID, 1, m_crPuck);
    CBrush puckBrush(m_crPuck);
    dc.SelectObject(&puckPen);
    CBrush* oldBrush = dc.SelectObject(&puckBrush);
    dc.Ellipse(m_ptPuck.x - kPuckRadius, m_ptPuck.y - kPuckRadius, m_ptPuck.x + kPuckRadius,
               m_ptPuck.y + kPuckRadius);
    dc.SelectObject(oldBrush);
    dc.SelectObject(oldPen);
    m_bPainting = false;
}

int CVectorJoystick::OnCreate(LPCREATESTRUCT lpCreateStruct) { return CWnd::OnCreate(lpCreateStruct); }

void CVectorJoystick::OnMouseLeave() { CWnd::OnMouseLeave(); }

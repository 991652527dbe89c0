#include "controls/rotary_knob.h"

#include "controls/control_owner.h"
#include "controls/parent_background.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"

#include <cmath>

IMPLEMENT_DYNAMIC(cqzVMRotaryFaderCtrl, CSliderCtrl)

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);
constexpr int kLimitedMin = 30;
constexpr int kLimitedMax = 329;
constexpr int kEndlessMax = 359;
constexpr double kPi = 3.14159265358979323846;

}  // namespace

BEGIN_MESSAGE_MAP(cqzVMRotaryFaderCtrl, CSliderCtrl)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONUP()
    ON_WM_RBUTTONDBLCLK()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

cqzVMRotaryFaderCtrl::cqzVMRotaryFaderCtrl() = default;

cqzVMRotaryFaderCtrl::~cqzVMRotaryFaderCtrl()
{
    for (CVMBitmap& part : m_parts)
        part.Detach();
}

void cqzVMRotaryFaderCtrl::applySetup()
{
    SetRange(kLimitedMin, kLimitedMax);
    SendMessage(TBM_SETLINESIZE, 0, 3);
    SendMessage(TBM_SETPAGESIZE, 0, 30);
}

void cqzVMRotaryFaderCtrl::PreSubclassWindow()
{
    CSliderCtrl::PreSubclassWindow();
    applySetup();
}

BOOL cqzVMRotaryFaderCtrl::PreCreateWindow(CREATESTRUCT& cs)
{
    // The range, line and page sizes are set once the window exists (PreSubclassWindow).
    return CSliderCtrl::PreCreateWindow(cs);
}

void cqzVMRotaryFaderCtrl::repaint()
{
    if (GetSafeHwnd())
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW);
}

float cqzVMRotaryFaderCtrl::positionOf(int pos) const
{
    return m_bFullCircle ? static_cast<float>(pos) / static_cast<float>(kEndlessMax)
                         : static_cast<float>(pos - kLimitedMin) / static_cast<float>(kLimitedMax - kLimitedMin);
}

void cqzVMRotaryFaderCtrl::setRadius(int r)
{
    m_nRadius = r;
    rotateBy(0);
    repaint();
}

bool cqzVMRotaryFaderCtrl::setAngle(int angle)
{
    const int before = GetPos();
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    if (!m_bFullCircle) {
        if (angle < lo)
            angle = lo;
        else if (angle > hi + 1)
            angle = hi + 1;
    } else {
        if (angle < lo)
            angle += hi + 1;
        else if (angle > hi + 1)
            angle -= hi + 1;
    }
    SetPos(angle);

    int w = 0;
    int h = 0;
    m_parts[2].GetSize(w, h);
    const double theta = (360.0 - angle) * kPi / 180.0;
    m_ptMarker.x = static_cast<int>(std::sin(theta) * m_nRadius + (m_ptCentre.x - w / 2));
    m_ptMarker.y = static_cast<int>(std::cos(theta) * m_nRadius + (m_ptCentre.y - h / 2));
    return before != angle;
}

bool cqzVMRotaryFaderCtrl::rotateBy(int delta) { return setAngle(GetPos() + delta); }

HBITMAP cqzVMRotaryFaderCtrl::getPartBitmap(int part) const
{
    return part >= 0 && part <= 2 ? reinterpret_cast<HBITMAP>(m_parts[part].GetSafeHandle()) : nullptr;
}

void cqzVMRotaryFaderCtrl::setPartBitmap(HBITMAP h, int part)
{
    if (part < 0 || part > 2)
        return;
    m_parts[part].Detach();
    m_parts[part].Attach(h);
    int w = 0;
    int ht = 0;
    if (m_parts[part].GetSize(w, ht)) {
        int faceW = 0;
        int faceH = 0;
        int ringW = 0;
        int ringH = 0;
        m_parts[0].GetSize(faceW, faceH);
        m_parts[1].GetSize(ringW, ringH);
        switch (part) {
        case 0:
            SetWindowPos(nullptr, 0, 0, w, ht, SWP_NOMOVE | SWP_NOZORDER);
            m_ptCentre = CPoint(w / 2, ht / 2);
            break;
        case 1:
            m_ptRingOffset = CPoint((faceW - w) / 2, (faceH - ht) / 2);
            m_nRadius = w / 2;
            break;
        case 2:
            m_nRadius = ringW / 2 - w / 2 - 3;
            rotateBy(0);
            break;
        default:
            break;
        }
    }
    repaint();
}

void cqzVMRotaryFaderCtrl::setSweepMode(bool fullCircle, int stepMode, int stepSize)
{
    m_bFullCircle = fullCircle;
    m_nStepMode = stepMode;
    // A step of no degrees would divide by zero; the smallest step is one degree.
    m_nStepSize = stepSize > 0 ? stepSize : 1;
    if (fullCircle)
        SetRange(0, kEndlessMax);
    else
        SetRange(kLimitedMin, kLimitedMax);
}

void cqzVMRotaryFaderCtrl::reportValue(bool notify)
{
    if (!m_pOwner || m_bPaletteItem)
        return;
    if (m_bOwnerIsView)
        m_pOwner->setAlphaWheelControlValue(m_nControlIndex, m_fPosition, notify);
    else if (m_bLcdKnob)
        m_pOwner->onLcdKnobChanged(m_nLcdIndex, m_nControlIndex, m_fPosition, notify);
    else
        m_pOwner->onKnobChanged(m_nControlIndex, m_fPosition, notify);
}

void cqzVMRotaryFaderCtrl::setNormalizedValue(float value, bool report, bool reportAlso, bool notify)
{
    const int angle = m_bFullCircle ? static_cast<int>(value * 359.0f) : static_cast<int>(value * 299.0f + 30.0f);
    setAngle(angle);
    const bool changed = std::fabs(m_fPosition - value) > 0.0001f;
    m_fPosition = value;
    if (changed)
        repaint();
    if (!m_pOwner || m_bPaletteItem)
        return;
    if (report || reportAlso) {
        if (m_bOwnerIsView)
            m_pOwner->setAlphaWheelControlValue(m_nControlIndex, value, notify);
        else
            m_pOwner->onKnobChanged(m_nControlIndex, value, notify);
    } else if (notify && !m_bOwnerIsView) {
        m_pOwner->refreshLcdForControl(m_nControlIndex, value);
    }
}

void cqzVMRotaryFaderCtrl::setAngleFromSlider(int angle)
{
    SetPos(angle);
    m_fPosition = positionOf(angle);
    if (m_bFullCircle || !m_pOwner || m_bPaletteItem)
        return;
    reportValue(true);
}

void cqzVMRotaryFaderCtrl::captureParentBackground(CDC* pDC, int xOffset, int yOffset)
{
    velkari::controls::copyPixelsUnder(this, pDC, xOffset, yOffset, m_bmpBackground);
}

// ---------------------------------------------------------------------------
// Painting

BOOL cqzVMRotaryFaderCtrl::OnEraseBkgnd(CDC*)
{
    if (!m_bmpBackground.GetSafeHandle())
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    return TRUE;
}

void cqzVMRotaryFaderCtrl::OnPaint()
{
    CPaintDC dc(this);
    BITMAP bm;
    // A knob that grew since it took the pixels under it (its face bitmap
    // sizes it) takes them again, so that it is drawn whole.
    CRect client;
    GetClientRect(&client);
    if (m_bmpBackground.GetSafeHandle() && m_bmpBackground.GetBitmap(&bm) &&
        (bm.bmWidth != client.Width() || bm.bmHeight != client.Height())) {
        m_bmpBackground.DeleteObject();
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    }
    if (!m_bmpBackground.GetSafeHandle() || !m_bmpBackground.GetBitmap(&bm))
        return;
    CDC mem;
    CDC back;
    CBitmap frame;
    if (!mem.CreateCompatibleDC(&dc) || !back.CreateCompatibleDC(&dc) ||
        !frame.CreateCompatibleBitmap(&dc, bm.bmWidth, bm.bmHeight))
        return;
    CBitmap* oldMem = mem.SelectObject(&frame);
    CBitmap* oldBack = back.SelectObject(&m_bmpBackground);
    mem.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &back, 0, 0, SRCCOPY);
    back.SelectObject(oldBack);
    if (m_bDrawFace)
        m_parts[0].DrawTransparent(&mem, 0, 0, kKey);
    m_parts[1].DrawTransparent(&mem, m_ptRingOffset.x, m_ptRingOffset.y, kKey);
    m_parts[2].DrawTransparent(&mem, m_ptMarker.x, m_ptMarker.y, kKey);
    dc.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &mem, 0, 0, SRCCOPY);
    mem.SelectObject(oldMem);
}

void cqzVMRotaryFaderCtrl::OnDestroy()
{
    Default();
    for (CVMBitmap& part : m_parts)
        part.Detach();
    m_bmpBackground.DeleteObject();
}

// ---------------------------------------------------------------------------
// Mouse and keys

void cqzVMRotaryFaderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_ptLast = point;
    if (!m_bDragging) {
        m_bDragging = true;
        SetCapture();
        SetFocus();
        repaint();
    } else {
        Default();
    }
    if (m_bPaletteItem && m_pOwner) {
        m_pOwner->beginPaletteDrag(nFlags, point.x, point.y, this, 0);
        ReleaseCapture();
    } else if (ownerIsServices()) {
        m_pOwner->beginGroupDrag(nFlags, point.x, point.y, this, 0);
    }
}

void cqzVMRotaryFaderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPaletteItem && m_pOwner)
        m_pOwner->onMouseMoveKnob(nFlags, point.x, point.y, this, 0);
    else if (ownerIsServices())
        m_pOwner->dragGroup(nFlags, point.x, point.y, this);
    if (m_bLocked || m_bGroupDrag || !m_bDragging)
        return;
    const int nDelta1 = m_ptLast.y - point.y;
    const int nDelta2 = static_cast<int>(nDelta1 * 4.0);
    if (!rotateBy(nDelta2))
        return;
    m_fPosition = positionOf(GetPos());
    if (!m_bFullCircle) {
        reportValue(true);
    } else {
        m_nStepAccum += nDelta2;
        const int steps = m_nStepAccum / m_nStepSize;
        if (m_pOwner && !m_bPaletteItem) {
            if (m_nStepMode == 0) {
                m_pOwner->stepAlphaWheel(m_nControlIndex, steps);
            } else if (steps != 0) {
                m_pOwner->stepAlphaWheel(m_nControlIndex, steps);
                m_nStepAccum = 0;
            }
        } else if (m_nStepMode != 0 && steps != 0) {
            m_nStepAccum = 0;
        }
    }
    repaint();
    m_ptLast = point;
}

void cqzVMRotaryFaderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    // A knob that was dragging its group, or a locked one, does not turn
    // at the release either.
    const bool bTurns = !m_bGroupDrag && !m_bLocked;
    if (m_bPaletteItem && m_pOwner)
        m_pOwner->endPaletteDrag(nFlags, point.x, point.y, this);
    else if (ownerIsServices())
        m_pOwner->endGroupDrag(nFlags, point.x, point.y, this);
    if (m_bDragging) {
        m_bDragging = false;
        ReleaseCapture();
        if (bTurns)
            rotateBy(m_ptLast.y - point.y);
        repaint();
    } else {
        Default();
    }
}

void cqzVMRotaryFaderCtrl::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    (void)nRepCnt;
    (void)nFlags;
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    switch (nChar) {
    case VK_SPACE: setAngle(180); break;
    case VK_HOME: setAngle(lo); break;
    case VK_END: setAngle(hi + 1); break;
    case VK_LEFT: setAngle(90); break;
    case VK_RIGHT: setAngle(270); break;
    case VK_UP: rotateBy(1); break;
    case VK_DOWN: rotateBy(-1); break;
    default: Default(); return;
    }
    repaint();
}

void cqzVMRotaryFaderCtrl::OnLButtonDblClk(UINT, CPoint) { Default(); }

void cqzVMRotaryFaderCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    (void)point;
    if (ownerIsServices())
        m_pOwner->onKnobGroupRightClick(m_nRow, m_nColumn, m_nControlIndex, m_bFullCircle, m_bLcdKnob, m_nLcdIndex,
                                        this);
    Default();
}

void cqzVMRotaryFaderCtrl::OnRButtonDblClk(UINT, CPoint) { Default(); }

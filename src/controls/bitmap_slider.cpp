#include "controls/bitmap_slider.h"

#include "controls/control_messages.h"
#include "controls/control_owner.h"
#include "controls/parent_background.h"
#include "controls/rotary_knob.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"
#include "platform/ui/gdi_objects.h"

#include <cmath>

IMPLEMENT_DYNAMIC(cqzSliderCtrl, CSliderCtrl)

using velkari::controls::notifyWParam;
using velkari::controls::pointLParam;

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

float fractionForSizeStyle(int sizeStyle, float current)
{
    switch (sizeStyle) {
    case 1: return 0.3076923f;
    case 2: return 0.2222222f;
    case 3: return 0.1785714f;
    default: return current;
    }
}

}  // namespace

BEGIN_MESSAGE_MAP(cqzSliderCtrl, CSliderCtrl)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_MOUSELEAVE()
    ON_WM_KILLFOCUS()
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

cqzSliderCtrl::cqzSliderCtrl() = default;

cqzSliderCtrl::~cqzSliderCtrl()
{
    m_bmpBackground.DeleteObject();
    m_bmpBack.DeleteObject();
    m_bmpBackUpright.DeleteObject();
    m_bmpThumb.DeleteObject();
}

void cqzSliderCtrl::loadSkinBitmaps(UINT backId, UINT thumbId)
{
    if (m_nBackBitmapId || m_nThumbBitmapId)
        return;
    m_nBackBitmapId = backId;
    m_nThumbBitmapId = thumbId;
    if (backId)
        m_bmpBack.LoadBitmap(backId);
    // A lying groove picture is turned upright once: its slot then runs
    // along the thumb's travel.
    BITMAP bm;
    if (m_bmpBack.GetSafeHandle() && m_bmpBack.GetBitmap(&bm) && bm.bmWidth > bm.bmHeight) {
        CDC from;
        CDC to;
        if (from.CreateCompatibleDC(nullptr) && to.CreateCompatibleDC(nullptr) &&
            m_bmpBackUpright.CreateCompatibleBitmap(&from, bm.bmHeight, bm.bmWidth)) {
            CBitmap* oldFrom = from.SelectObject(&m_bmpBack);
            CBitmap* oldTo = to.SelectObject(&m_bmpBackUpright);
            for (int y = 0; y < bm.bmHeight; ++y)
                for (int x = 0; x < bm.bmWidth; ++x)
                    to.SetPixelV(bm.bmHeight - 1 - y, x, from.GetPixel(x, y));
            from.SelectObject(oldFrom);
            to.SelectObject(oldTo);
        }
    }
    if (thumbId)
        m_bmpThumb.LoadBitmap(thumbId);
}

HBITMAP cqzSliderCtrl::getSlotBitmap() const
{
    return m_bmpBackUpright.GetSafeHandle() ? static_cast<HBITMAP>(m_bmpBackUpright) : static_cast<HBITMAP>(m_bmpBack);
}

void cqzSliderCtrl::captureParentBackground(CDC* pDC, int xOffset, int yOffset)
{
    velkari::controls::copyPixelsUnder(this, pDC, xOffset, yOffset, m_bmpBackground);
}

void cqzSliderCtrl::setNormalizedValue(float value)
{
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    const int before = GetPos();
    const int pos = static_cast<int>(static_cast<float>(hi) - value * static_cast<float>(hi - lo) + static_cast<float>(lo));
    SetPos(pos);
    if (std::abs(before - pos) > 1)
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
}

void cqzSliderCtrl::setHandleHeightFactor(float factor)
{
    if (!(factor > 0.0f && factor < 1.0f))
        return;
    m_fThumbFraction = factor;
    m_bThumbFractionSet = true;
}

void cqzSliderCtrl::takeBaseRect()
{
    if (m_bBaseTaken)
        return;
    GetClientRect(&m_rcBase);
    m_bBaseTaken = true;
}

void cqzSliderCtrl::placeForStyle(int sizeStyle, CRect cell)
{
    takeBaseRect();
    m_nSizeStyle = sizeStyle;
    const double w0 = m_rcBase.Width();
    const int h0 = m_rcBase.Height();
    int height = 0;
    double width = 0.0;
    switch (sizeStyle) {
    case 1: height = h0 - 40; width = 0.8 * w0; break;
    case 2: height = h0 - 20; width = 0.8 * w0; break;
    case 3: height = h0; width = w0; break;
    default: return;
    }
    int w = static_cast<int>(std::round(width));
    if (w % 2)
        w += 1;
    const double cx = cell.left + cell.Width() / 2.0;
    const int left = static_cast<int>(cx - w / 2.0);
    const int right = static_cast<int>(cx + w / 2.0);
    SetWindowPos(nullptr, left, cell.top, right - left, height, SWP_NOZORDER);
}

int cqzSliderCtrl::range() const
{
    int lo = 0;
    int hi = 0;
    const_cast<cqzSliderCtrl*>(this)->GetRange(lo, hi);
    return hi - lo;
}

double cqzSliderCtrl::travel() const
{
    const float h = static_cast<float>(m_rcClient.Height());
    return h - h * m_fThumbFraction + static_cast<float>(m_nMargin);
}

float cqzSliderCtrl::pageStep(bool up) const
{
    const float step = static_cast<float>(range()) * 0.2f;
    for (int i = 1; i <= 5; ++i) {
        if (static_cast<float>(i) * step >= m_fThumbPos)
            return static_cast<float>(up ? i - 1 : i + 1) * step;
    }
    return -1.0f;
}

void cqzSliderCtrl::turnLinkedKnob()
{
    if (!m_pLinkedKnob)
        return;
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    // An empty range has one position, shown at the top (value 1).
    const float v = hi != lo ? static_cast<float>(hi - static_cast<int>(m_fThumbPos) + lo) / static_cast<float>(hi - lo)
                             : 1.0f;
    m_pLinkedKnob->setAngleFromSlider(static_cast<int>(v * (329 - 30) + 30));
}

void cqzSliderCtrl::setKnobDragging(bool dragging)
{
    if (m_pLinkedKnob)
        m_pLinkedKnob->setDragging(dragging);
}

void cqzSliderCtrl::endDrag()
{
    m_bDragging = false;
    setKnobDragging(false);
}

void cqzSliderCtrl::repaint() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE); }

void cqzSliderCtrl::postPosition()
{
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->GetSafeHwnd(), WM_VSCROLL,
                      MAKEWPARAM(SB_THUMBTRACK, static_cast<WORD>(static_cast<int>(m_fThumbPos))),
                      static_cast<LPARAM>(notifyWParam(this)));
}

// ---------------------------------------------------------------------------
// Painting

BOOL cqzSliderCtrl::OnEraseBkgnd(CDC* pDC)
{
    if (!m_bmpBackground.GetSafeHandle()) {
        velkari::controls::copyParentPixels(this, m_bmpBackground);
    } else {
        CRect rc;
        GetClientRect(&rc);
        velkari::controls::paintCopy(pDC, m_bmpBackground, rc.Width(), rc.Height());
    }
    return TRUE;
}

void cqzSliderCtrl::drawInto(CDC* pDC, CDC* pScratch)
{
    const CRect& rc = m_rcClient;
    auto drawBackground = [&] {
        if (!m_bmpBackground.GetSafeHandle())
            return;
        CBitmap* old = pScratch->SelectObject(&m_bmpBackground);
        pDC->BitBlt(0, 0, rc.Width(), rc.Height(), pScratch, 0, 0, SRCCOPY);
        pScratch->SelectObject(old);
    };
    auto stretch = [&](CBitmap& bmp, const CRect& to, bool keyed) {
        BITMAP bm;
        if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm))
            return;
        CBitmap* old = pScratch->SelectObject(&bmp);
        if (keyed)
            pDC->TransparentBlt(to.left, to.top, to.Width(), to.Height(), pScratch, 0, 0, bm.bmWidth, bm.bmHeight, kKey);
        else
            pDC->StretchBlt(to.left, to.top, to.Width(), to.Height(), pScratch, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        pScratch->SelectObject(old);
    };

    switch (m_nBackStyle) {
    case 0:
    case 1: {
        CPen pen(PS_SOLID, 1, m_nBackStyle == 0 ? m_crBack : m_crBackFrame);
        CBrush brush(m_crBack);
        CPen* oldPen = pDC->SelectObject(&pen);
        CBrush* oldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(&rc);
        pDC->SelectObject(oldPen);
        pDC->SelectObject(oldBrush);
        break;
    }
    case 2: drawBackground(); break;
    case 3: {
        drawBackground();
        CPen pen(PS_SOLID, 1, m_crBackFrame);
        CPen* oldPen = pDC->SelectObject(&pen);
        pDC->MoveTo(rc.left, rc.top);
        pDC->LineTo(rc.right - 1, rc.top);
        pDC->LineTo(rc.right - 1, rc.bottom - 1);
        pDC->LineTo(rc.left, rc.bottom - 1);
        pDC->LineTo(rc.left, rc.top);
        pDC->SelectObject(oldPen);
        break;
    }
    case 4: stretch(m_bmpBack, rc, false); break;
    case 5:
        drawBackground();
        stretch(m_bmpBackUpright.GetSafeHandle() ? m_bmpBackUpright : m_bmpBack, rc, true);
        break;
    default: break;
    }

    switch (m_nThumbStyle) {
    case 0:
    case 1: {
        const COLORREF fill = m_bDragging ? m_crThumbDrag : m_crThumb;
        const bool outline = m_nThumbStyle == 1 && m_bPaintHandleOutline;
        const COLORREF frame = !outline ? fill : (m_bDragging ? m_crThumbFrameDrag : m_crThumbFrame);
        CPen pen(PS_SOLID, 1, frame);
        CBrush brush(fill);
        CPen* oldPen = pDC->SelectObject(&pen);
        CBrush* oldBrush = pDC->SelectObject(&brush);
        pDC->Rectangle(&m_rcThumb);
        pDC->SelectObject(oldPen);
        pDC->SelectObject(oldBrush);
        break;
    }
    case 2: stretch(m_bmpThumb, m_rcThumb, false); break;
    case 3: stretch(m_bmpThumb, m_rcThumb, true); break;
    default: break;
    }
}

void cqzSliderCtrl::OnPaint()
{
    CPaintDC dc(this);
    takeBaseRect();
    GetClientRect(&m_rcClient);
    if (!m_bThumbFractionSet)
        m_fThumbFraction = fractionForSizeStyle(m_nSizeStyle, m_fThumbFraction);

    const int r = range();
    const float trav = static_cast<float>(travel());
    const float k = r != 0 ? trav / static_cast<float>(r) : 0.0f;
    const float t = r != 0 ? m_fThumbFraction * static_cast<float>(r) * k : m_fThumbFraction * trav;
    if (!m_bDragging)
        m_fThumbPos = static_cast<float>(GetPos());
    if (!m_bVisible)
        return;

    const float y = m_fThumbPos * k;
    m_rcThumb = CRect(m_rcClient.left + m_nMargin, static_cast<int>(y) + m_nMargin, m_rcClient.right - m_nMargin,
                      static_cast<int>(y) + static_cast<int>(t));

    CDC mem;
    CDC scratch;
    CBitmap frame;
    if (!mem.CreateCompatibleDC(&dc) || !scratch.CreateCompatibleDC(&dc) ||
        !frame.CreateCompatibleBitmap(&dc, m_rcClient.Width(), m_rcClient.Height()))
        return;
    CBitmap* old = mem.SelectObject(&frame);
    drawInto(&mem, &scratch);
    dc.BitBlt(0, 0, m_rcClient.Width(), m_rcClient.Height(), &mem, 0, 0, SRCCOPY);
    mem.SelectObject(old);
}

// ---------------------------------------------------------------------------
// Mouse

void cqzSliderCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    if (m_bPaletteItem && m_pOwner) {
        m_pOwner->beginPaletteDrag(nFlags, point.x, point.y, m_pLinkedKnob, 1);
        ReleaseCapture();
    } else if (ownerIsServices()) {
        m_pOwner->beginGroupDrag(nFlags, point.x, point.y, m_pLinkedKnob, 1);
        SetCapture();
    }
    CRect client;
    GetClientRect(&client);
    if (m_rcThumb.PtInRect(point) && !m_bLocked) {
        m_bDragging = true;
        setKnobDragging(true);
        m_ptLast = point;
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        ::TrackMouseEvent(&tme);
        repaint();
    } else if (client.PtInRect(point)) {
        m_bPageClick = true;
        m_ptPageClick = point;
    }
}

void cqzSliderCtrl::OnMouseMove(UINT nFlags, CPoint point)
{
    if (m_bPaletteItem && m_pOwner)
        m_pOwner->onMouseMoveKnob(nFlags, point.x, point.y, m_pLinkedKnob, 1);
    else if (ownerIsServices())
        m_pOwner->dragGroup(nFlags, point.x, point.y, m_pLinkedKnob);
    if (!m_bDragging)
        return;
    GetClientRect(&m_rcClient);
    const CRect& rc = m_rcClient;
    if (!(rc.left < point.x && point.x < rc.right && rc.top < point.y && point.y < rc.bottom)) {
        endDrag();
        return;
    }
    int lo = 0;
    int hi = 0;
    GetRange(lo, hi);
    const float dy = static_cast<float>(point.y - m_ptLast.y);
    const float trav = static_cast<float>(travel());
    m_fThumbPos += dy / trav * static_cast<float>(hi - lo);
    if (m_fThumbPos < 0.0f)
        m_fThumbPos = 0.0f;
    if (m_fThumbPos > static_cast<float>(hi))
        m_fThumbPos = static_cast<float>(hi);
    SetPos(static_cast<int>(m_fThumbPos));
    turnLinkedKnob();
    m_ptLast = point;
    repaint();
    postPosition();
}

void cqzSliderCtrl::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (m_bPaletteItem && m_pOwner)
        m_pOwner->endPaletteDrag(nFlags, point.x, point.y, m_pLinkedKnob);
    else if (ownerIsServices())
        m_pOwner->endGroupDrag(nFlags, point.x, point.y, m_pLinkedKnob);
    ReleaseCapture();
    if (m_bDragging) {
        endDrag();
        repaint();
        return;
    }
    if (m_bPageClick && !m_bLocked) {
        m_bPageClick = false;
        CRect client;
        GetClientRect(&client);
        if (!client.PtInRect(point))
            return;
        if (point.y < m_rcThumb.top)
            m_fThumbPos = pageStep(true);
        else if (point.y > m_rcThumb.bottom)
            m_fThumbPos = pageStep(false);
        else
            return;
        SetPos(static_cast<int>(m_fThumbPos));
        // The trackbar keeps its position within its range.
        m_fThumbPos = static_cast<float>(GetPos());
        turnLinkedKnob();
        repaint();
        postPosition();
        repaint();
        return;
    }
    repaint();
}

void cqzSliderCtrl::OnMouseLeave()
{
    endDrag();
    m_bPageClick = false;
    repaint();
}

void cqzSliderCtrl::OnKillFocus(CWnd*) { Default(); }

void cqzSliderCtrl::OnRButtonUp(UINT nFlags, CPoint point)
{
    if (ownerIsServices()) {
        m_pOwner->onKnobGroupRightClick(m_pLinkedKnob ? m_pLinkedKnob->m_nRow : 0,
                                        m_pLinkedKnob ? m_pLinkedKnob->m_nColumn : 0,
                                        m_pLinkedKnob ? m_pLinkedKnob->m_nControlIndex : -1, false, false, -1,
                                        m_pLinkedKnob);
    } else {
        m_ptRightClick = point;
        ClientToScreen(&m_ptRightClick);
        if (CWnd* parent = GetParent())
            ::PostMessage(parent->GetSafeHwnd(), WM_SKIN_RBUTTONUP, notifyWParam(this), pointLParam(m_ptRightClick));
    }
    (void)nFlags;
    Default();
}

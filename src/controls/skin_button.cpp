#include "controls/skin_button.h"

#include "controls/control_messages.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"

#include <set>
#include <vector>

IMPLEMENT_DYNAMIC(CxSkinButton, CButton)

using velkari::controls::notifyWParam;
using velkari::controls::pointLParam;

namespace {

constexpr COLORREF kKey = RGB(255, 0, 255);

// Raster operation that leaves the destination as it is.
constexpr DWORD kDestination = 0x00AA0029u;

}  // namespace

BEGIN_MESSAGE_MAP(CxSkinButton, CButton)
    ON_WM_ERASEBKGND()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KILLFOCUS()
    ON_WM_KEYDOWN()
    ON_WM_MOUSELEAVE()
    ON_MESSAGE(WM_SKIN_UNCHECK_GROUP, &CxSkinButton::onUncheckFromGroup)
    ON_MESSAGE(BM_SETCHECK, &CxSkinButton::onSetCheck)
    ON_MESSAGE(BM_GETCHECK, &CxSkinButton::onGetCheck)
    ON_WM_RBUTTONUP()
END_MESSAGE_MAP()

CxSkinButton::CxSkinButton() : m_crText(GetSysColor(COLOR_BTNTEXT)) {}

CxSkinButton::~CxSkinButton() { releaseBitmaps(); }

void CxSkinButton::releaseBitmaps()
{
    m_bmpNormal.DeleteObject();
    m_bmpDown.DeleteObject();
    m_bmpDisabled.DeleteObject();
    m_bmpMask.DeleteObject();
    m_bmpOver.DeleteObject();
    m_bmpFocus.DeleteObject();
}

void CxSkinButton::PreSubclassWindow()
{
    const UINT style = GetStyle() & 0xFFFF;
    m_nStyle = (style & 9) == 9 ? 4 : 0;
    CButton::PreSubclassWindow();
    ModifyStyle(0, BS_OWNERDRAW);
}

void CxSkinButton::setSkinBitmaps(UINT normalId, UINT downId, UINT overId, UINT disabledId, UINT focusId,
                                  UINT maskId, short drawMode, short border, short focusInset)
{
    releaseBitmaps();
    if (normalId)
        m_bmpNormal.LoadBitmap(normalId);
    if (downId)
        m_bmpDown.LoadBitmap(downId);
    if (overId)
        m_bmpOver.LoadBitmap(overId);
    if (focusId)
        m_bmpFocus.LoadBitmap(focusId);
    if (disabledId)
        m_bmpDisabled.LoadBitmap(disabledId);
    else if (normalId)
        m_bmpDisabled.LoadBitmap(normalId);

    m_nDrawMode = drawMode < 0 ? 0 : drawMode > 2 ? 2 : drawMode;
    m_nBorder = border;
    m_nFocusInset = focusInset < 0 ? 0 : focusInset;

    if (maskId && m_bmpMask.LoadBitmap(maskId)) {
        if (HRGN region = createRegionFromMask(m_bmpMask, RGB(255, 255, 255))) {
            m_rgnShape.DeleteObject();
            m_rgnShape.CreateRectRgn(0, 0, 0, 0);
            m_rgnShape.CombineRgn(CRgn::FromHandle(region), nullptr, RGN_COPY);
            // The window owns the region once it takes it.
            if (SetWindowRgn(region, TRUE)) {
                m_hRegion = region;
            } else {
                ::DeleteObject(region);
                m_hRegion = nullptr;
            }
            if (m_nDrawMode == 0) {
                BITMAP bm;
                m_bmpMask.GetBitmap(&bm);
                SetWindowPos(nullptr, 0, 0, bm.bmWidth, bm.bmHeight, SWP_NOMOVE | SWP_NOZORDER);
            }
        }
    }
    Invalidate(TRUE);
}

HRGN CxSkinButton::createRegionFromMask(HBITMAP hMask, COLORREF crTransparent)
{
    CBitmap* mask = CBitmap::FromHandle(hMask);
    BITMAP bm;
    if (!mask || !mask->GetBitmap(&bm) || bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return nullptr;
    CDC mem;
    if (!mem.CreateCompatibleDC(nullptr))
        return nullptr;
    CBitmap* old = mem.SelectObject(mask);

    HRGN region = ::CreateRectRgn(0, 0, 0, 0);
    std::vector<RECT> block;
    block.reserve(40);
    auto flush = [&] {
        for (const RECT& r : block) {
            HRGN piece = ::CreateRectRgn(r.left, r.top, r.right, r.bottom);
            ::CombineRgn(region, region, piece, RGN_OR);
            DeleteObject(piece);
        }
        block.clear();
    };
    const COLORREF key = crTransparent & 0xFFFFFF;
    for (int y = 0; y < bm.bmHeight; ++y) {
        int x = 0;
        while (x < bm.bmWidth) {
            while (x < bm.bmWidth && mem.GetPixel(x, y) == key)
                ++x;
            if (x >= bm.bmWidth)
                break;
            const int x0 = x;
            while (x < bm.bmWidth && mem.GetPixel(x, y) != key)
                ++x;
            block.push_back(RECT{x0, y, x, y + 1});
            if (block.size() == 40)
                flush();
        }
    }
    flush();
    mem.SelectObject(old);
    return region;
}

COLORREF CxSkinButton::setTextColor(COLORREF crText)
{
    const COLORREF old = m_crText;
    m_crText = crText;
    return old;
}

void CxSkinButton::setPressedTextColor(COLORREF crText)
{
    m_crPressedText = crText;
    m_bPressedTextSet = true;
}

void CxSkinButton::toggleCheck(bool notify)
{
    if (m_bToggle)
        m_bToggleOn = !m_bToggleOn;
    if (notify)
        postToParent(WM_SKIN_BUTTON_CLICKED, 0);
}

void CxSkinButton::clearToggleState()
{
    m_bToggleOn = false;
    Invalidate(TRUE);
}

void CxSkinButton::setToolTipText(const CString& text)
{
    m_strToolTip = text;
    m_bToolTip = true;
}

void CxSkinButton::setToolTipColors(COLORREF crText, COLORREF crBackground)
{
    if (!m_bToolTip)
        return;
    m_crToolTipText = crText;
    m_crToolTipBack = crBackground;
}

void CxSkinButton::postToParent(UINT message, LPARAM lParam)
{
    if (CWnd* parent = GetParent())
        ::PostMessage(parent->GetSafeHwnd(), message, notifyWParam(this), lParam);
}

bool CxSkinButton::isOverButton(CPoint client) const
{
    CRect rc;
    GetClientRect(&rc);
    if (!rc.PtInRect(client))
        return false;
    return !m_rgnShape.GetSafeHandle() || m_rgnShape.PtInRegion(client);
}

bool CxSkinButton::holdsCapture() const { return GetCapture() == this; }

// ---------------------------------------------------------------------------
// Drawing

void CxSkinButton::drawStateBitmap(CDC* pDC, CBitmap& bmp, const CRect& rc)
{
    BITMAP bm;
    if (!bmp.GetSafeHandle() || !bmp.GetBitmap(&bm))
        return;
    CDC src;
    if (!src.CreateCompatibleDC(pDC))
        return;
    CBitmap* oldSrc = src.SelectObject(&bmp);
    BITMAP mb;
    if (!m_bmpMask.GetSafeHandle() || !m_bmpMask.GetBitmap(&mb)) {
        pDC->StretchBlt(rc.left, rc.top, rc.Width(), rc.Height(), &src, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        src.SelectObject(oldSrc);
        return;
    }
    // Where the mask is white the pixels already there stay; where it is
    // black the bitmap shows. The picture is composed off screen with the
    // key colour where the mask is white, then laid over the DC.
    const int w = rc.Width();
    const int h = rc.Height();
    CDC work;
    CDC maskDC;
    CBitmap composed;
    CBitmap stretchedMask;
    if (!work.CreateCompatibleDC(pDC) || !maskDC.CreateCompatibleDC(pDC) ||
        !composed.CreateCompatibleBitmap(pDC, w, h) || !stretchedMask.CreateCompatibleBitmap(pDC, w, h)) {
        src.SelectObject(oldSrc);
        return;
    }
    CBitmap* oldWork = work.SelectObject(&composed);
    work.FillSolidRect(0, 0, w, h, kKey);
    CBitmap* oldMaskDC = maskDC.SelectObject(&stretchedMask);
    {
        CDC maskSrc;
        maskSrc.CreateCompatibleDC(pDC);
        CBitmap* oldMaskSrc = maskSrc.SelectObject(&m_bmpMask);
        maskDC.StretchBlt(0, 0, w, h, &maskSrc, 0, 0, mb.bmWidth, mb.bmHeight, SRCCOPY);
        maskSrc.SelectObject(oldMaskSrc);
    }
    // The bitmap at the item's size, then through the mask: black copies it.
    CDC stretched;
    CBitmap stretchedBmp;
    stretched.CreateCompatibleDC(pDC);
    stretchedBmp.CreateCompatibleBitmap(pDC, w, h);
    CBitmap* oldStretched = stretched.SelectObject(&stretchedBmp);
    stretched.StretchBlt(0, 0, w, h, &src, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
    maskDC.SelectObject(oldMaskDC);
    work.MaskBlt(0, 0, w, h, &stretched, 0, 0, stretchedMask, 0, 0, MAKEROP4(kDestination, SRCCOPY));
    pDC->TransparentBlt(rc.left, rc.top, w, h, &work, 0, 0, w, h, kKey);
    stretched.SelectObject(oldStretched);
    work.SelectObject(oldWork);
    src.SelectObject(oldSrc);
}

void CxSkinButton::DrawItem(LPDRAWITEMSTRUCT lpDIS)
{
    CDC* pDC = CDC::FromHandle(lpDIS->hDC);
    if (!pDC)
        return;
    CRect itemRect = lpDIS->rcItem;
    const UINT state = lpDIS->itemState;

    // While the mouse holds the button, the pushed look follows the pointer.
    if (m_bPressed && holdsCapture() && m_bCursorKnown) {
        const bool over = isOverButton(m_ptCursor);
        const bool pushed = (GetState() & BST_PUSHED) != 0;
        if (over && !pushed) {
            SetState(TRUE);
            return;
        }
        if (!over && pushed) {
            SetState(FALSE);
            return;
        }
    }

    CString caption;
    GetWindowText(caption);
    pDC->SetBkMode(TRANSPARENT);
    CRect captionRect;
    GetClientRect(&captionRect);

    if (state & ODS_DISABLED) {
        if (m_bmpDisabled.GetSafeHandle())
            drawStateBitmap(pDC, m_bmpDisabled, itemRect);
        else
            pDC->FillSolidRect(&itemRect, GetSysColor(COLOR_BTNFACE));
        if (m_nBorder)
            pDC->DrawEdge(&itemRect, EDGE_RAISED, BF_RECT);
        pDC->SetTextColor(GetSysColor(COLOR_3DHILIGHT));
        pDC->DrawText(caption, &captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        captionRect.OffsetRect(-1, -1);
        pDC->SetTextColor(GetSysColor(COLOR_GRAYTEXT));
        pDC->DrawText(caption, &captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        return;
    }

    const bool down = (state & ODS_SELECTED) || m_bChecked || (m_bToggle && m_bToggleOn);
    if (down) {
        if (m_bmpDown.GetSafeHandle())
            drawStateBitmap(pDC, m_bmpDown, itemRect);
        else
            pDC->FillSolidRect(&itemRect, GetSysColor(COLOR_BTNFACE));
        if (m_nBorder)
            pDC->DrawEdge(&itemRect, EDGE_SUNKEN, BF_RECT);
    } else {
        if (!m_bmpNormal.GetSafeHandle())
            pDC->FillSolidRect(&itemRect, GetSysColor(COLOR_BTNFACE));
        else if (m_bHover && m_bmpOver.GetSafeHandle())
            drawStateBitmap(pDC, m_bmpOver, itemRect);
        else if ((state & ODS_FOCUS) && m_bmpFocus.GetSafeHandle())
            drawStateBitmap(pDC, m_bmpFocus, itemRect);
        else
            drawStateBitmap(pDC, m_bmpNormal, itemRect);
        if (m_nBorder)
            pDC->DrawEdge(&itemRect, EDGE_RAISED, BF_RECT);
    }

    if ((state & ODS_FOCUS) && m_nFocusInset > 0) {
        CRect focus = itemRect;
        focus.DeflateRect(m_nFocusInset, m_nFocusInset);
        pDC->DrawFocusRect(&focus);
    }

    pDC->SetTextColor(down && m_bPressedTextSet ? m_crPressedText : m_crText);
    pDC->DrawText(caption, &captionRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
}

// ---------------------------------------------------------------------------
// Messages

BOOL CxSkinButton::OnEraseBkgnd(CDC*) { return TRUE; }

void CxSkinButton::OnLButtonDown(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptCursor = point;
    m_bCursorKnown = true;
    if (m_bDesignMode) {
        CPoint screen = point;
        ClientToScreen(&screen);
        postToParent(WM_SKIN_DESIGN_PRESS, pointLParam(screen));
        m_bPressed = true;
        // A design-marked button does not hold the mouse: its drag goes on
        // over whatever window lies under the cursor.
        ::ReleaseCapture();
        return;
    }
    if (m_bHover) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_CANCEL | TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        if (::TrackMouseEvent(&tme))
            m_bHover = false;
    }
    Default();
    // The button holds the mouse until the release, as buttons do.
    SetCapture();
    m_bPressed = true;
}

void CxSkinButton::OnLButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptCursor = point;
    m_bCursorKnown = true;
    if (isRadioType() && isOverButton(point))
        SetCheck(1);
    if (m_bToggle)
        m_bToggleOn = !m_bToggleOn;
    m_bPressed = false;
    postToParent(isRadioType() || m_bNotifyAsRadio ? WM_SKIN_RADIO_CLICKED : WM_SKIN_BUTTON_CLICKED, 0);
    Default();
    if (GetCapture() == this)
        ReleaseCapture();
    Invalidate(TRUE);
    if (m_bDesignMode) {
        CPoint screen = point;
        ClientToScreen(&screen);
        postToParent(WM_SKIN_DESIGN_RELEASE, pointLParam(screen));
    }
}

void CxSkinButton::OnMouseMove(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptCursor = point;
    m_bCursorKnown = true;
    if (m_bDesignMode) {
        CPoint screen = point;
        ClientToScreen(&screen);
        postToParent(WM_SKIN_DESIGN_MOVE, pointLParam(screen));
        return;
    }
    if (m_bPressed && holdsCapture()) {
        const bool over = isOverButton(point);
        const bool pushed = (GetState() & BST_PUSHED) != 0;
        if (over != pushed) {
            SetState(over ? TRUE : FALSE);
            Invalidate(TRUE);
        }
    } else if (!m_bHover) {
        TRACKMOUSEEVENT tme;
        tme.dwFlags = TME_LEAVE;
        tme.hwndTrack = GetSafeHwnd();
        if (::TrackMouseEvent(&tme)) {
            m_bHover = true;
            Invalidate(TRUE);
        }
    }
    Default();
}

void CxSkinButton::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    if (m_bDesignMode)
        return;
    SendMessage(WM_LBUTTONDOWN, nFlags, pointLParam(point));
}

void CxSkinButton::OnKillFocus(CWnd* pNewWnd)
{
    (void)pNewWnd;
    if (GetCapture() == this) {
        ReleaseCapture();
        m_bPressed = false;
    }
    Default();
}

void CxSkinButton::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    (void)nRepCnt;
    (void)nFlags;
    if (isRadioType() && nChar == VK_SPACE) {
        SetCheck(1);
        m_bChecked = true;
    }
    Default();
}

void CxSkinButton::OnMouseLeave()
{
    m_bHover = false;
    Invalidate(TRUE);
}

LRESULT CxSkinButton::onUncheckFromGroup(WPARAM, LPARAM)
{
    if (m_bChecked) {
        m_bChecked = false;
        Invalidate(TRUE);
    }
    return 0;
}

LRESULT CxSkinButton::onSetCheck(WPARAM wParam, LPARAM)
{
    m_bChecked = wParam != 0;
    if (!isRadioType())
        m_bChecked = false;
    if (isRadioType() && m_bChecked) {
        if (CWnd* parent = GetParent()) {
            // Every other window of the group clears its own check.
            std::set<CWnd*> seen{this};
            CWnd* current = this;
            for (;;) {
                current = parent->GetNextDlgGroupItem(current, FALSE);
                if (!current || !seen.insert(current).second)
                    break;
                current->PostMessage(WM_SKIN_UNCHECK_GROUP, 0, 0);
            }
        }
    }
    Invalidate(TRUE);
    return 0;
}

LRESULT CxSkinButton::onGetCheck(WPARAM, LPARAM) { return m_bChecked ? 1 : 0; }

void CxSkinButton::OnRButtonUp(UINT nFlags, CPoint point)
{
    (void)nFlags;
    m_ptRightClick = point;
    ClientToScreen(&m_ptRightClick);
    postToParent(WM_SKIN_RBUTTONUP, pointLParam(m_ptRightClick));
    Default();
}

#include "platform/kits/vm_bitmap.h"

#include "platform/ui/dc.h"

#include <algorithm>
#include <vector>

CVMBitmap::~CVMBitmap()
{
    // The handle belongs to whoever gave it.
    CBitmap::Detach();
}

BOOL CVMBitmap::Attach(HBITMAP h)
{
    Detach();
    if (!h)
        return FALSE;
    return CBitmap::Attach(reinterpret_cast<HGDIOBJ>(h));
}

HBITMAP CVMBitmap::Detach()
{
    m_mask.DeleteObject();
    m_hMaskFor = nullptr;
    m_crMaskFor = CLR_INVALID;
    return reinterpret_cast<HBITMAP>(CBitmap::Detach());
}

BOOL CVMBitmap::GetSize(int& cx, int& cy) const
{
    cx = cy = 0;
    if (!GetSafeHandle())
        return FALSE;
    BITMAP bm;
    if (!GetBitmap(&bm))
        return FALSE;
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0)
        return FALSE;
    cx = bm.bmWidth;
    cy = bm.bmHeight;
    return TRUE;
}

bool CVMBitmap::buildMask(COLORREF crTransparent)
{
    const HBITMAP self = *this;
    if (m_mask.GetSafeHandle() && m_hMaskFor == self && m_crMaskFor == crTransparent)
        return true;
    m_mask.DeleteObject();
    int cx = 0;
    int cy = 0;
    if (!GetSize(cx, cy))
        return false;
    std::vector<unsigned char> pixels(static_cast<size_t>(cx) * static_cast<size_t>(cy) * 4);
    if (GetBitmapBits(static_cast<DWORD>(pixels.size()), pixels.data()) == 0)
        return false;
    // One bit a pixel, rows padded to 16 bits; 1 (white) where the bitmap shows.
    const int stride = ((cx + 15) / 16) * 2;
    std::vector<unsigned char> bits(static_cast<size_t>(stride) * static_cast<size_t>(cy), 0);
    for (int y = 0; y < cy; ++y) {
        for (int x = 0; x < cx; ++x) {
            const unsigned char* p = &pixels[(static_cast<size_t>(y) * static_cast<size_t>(cx) + static_cast<size_t>(x)) * 4];
            const COLORREF c = RGB(p[2], p[1], p[0]);
            if (c != (crTransparent & 0xFFFFFF))
                bits[static_cast<size_t>(y) * static_cast<size_t>(stride) + static_cast<size_t>(x / 8)] |=
                    static_cast<unsigned char>(0x80 >> (x % 8));
        }
    }
    if (!m_mask.CreateBitmap(cx, cy, 1, 1, bits.data()))
        return false;
    m_hMaskFor = self;
    m_crMaskFor = crTransparent;
    return true;
}

BOOL CVMBitmap::DrawTransparent(CDC* pDC, int x, int y, COLORREF crTransparent)
{
    if (!pDC || !buildMask(crTransparent))
        return FALSE;
    int cx = 0;
    int cy = 0;
    GetSize(cx, cy);
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return FALSE;
    CBitmap* old = mem.SelectObject(this);
    // Copy where the mask is white, keep the destination where it is black.
    const BOOL done = pDC->MaskBlt(x, y, cx, cy, &mem, 0, 0, m_mask, 0, 0, MAKEROP4(SRCCOPY, 0x00AA0029u));
    mem.SelectObject(old);
    return done;
}

BOOL CVMBitmap::DrawTiled(CDC* pDC, const CRect& rcArea, const CRect* pClip)
{
    int cx = 0;
    int cy = 0;
    if (!pDC || !GetSize(cx, cy) || rcArea.IsRectEmpty())
        return FALSE;
    CRect drawn = rcArea;
    if (pClip && !drawn.IntersectRect(rcArea, *pClip))
        return TRUE;
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return FALSE;
    CBitmap* pOld = mem.SelectObject(this);
    // The first tile that reaches into the drawn part, in the area's grid.
    const int firstX = rcArea.left + (drawn.left - rcArea.left) / cx * cx;
    const int firstY = rcArea.top + (drawn.top - rcArea.top) / cy * cy;
    for (int y = firstY; y < drawn.bottom; y += cy) {
        const int top = std::max(y, static_cast<int>(drawn.top));
        const int bottom = std::min(y + cy, static_cast<int>(drawn.bottom));
        for (int x = firstX; x < drawn.right; x += cx) {
            const int left = std::max(x, static_cast<int>(drawn.left));
            const int right = std::min(x + cx, static_cast<int>(drawn.right));
            pDC->BitBlt(left, top, right - left, bottom - top, &mem, left - x, top - y, SRCCOPY);
        }
    }
    mem.SelectObject(pOld);
    return TRUE;
}

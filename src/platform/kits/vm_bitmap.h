// CVMBitmap: the bitmap class of the rotary-fader kit. It refers to a bitmap
// handle that someone else owns (Attach / Detach; destroying a CVMBitmap
// never deletes the handle), tells its size, and draws itself with one colour
// transparent through a mask that it builds once per bitmap and colour.
#pragma once

#include "platform/ui/bitmap.h"

class CDC;

class CVMBitmap : public CBitmap {
public:
    CVMBitmap() = default;
    ~CVMBitmap() override;
    CVMBitmap(const CVMBitmap&) = delete;
    CVMBitmap& operator=(const CVMBitmap&) = delete;

    // Refers to h (not owned); any previous handle is let go first.
    BOOL Attach(HBITMAP h);
    HBITMAP Detach();

    // The bitmap's width and height; FALSE (and 0, 0) unless both are positive.
    BOOL GetSize(int& cx, int& cy) const;
    // Draws the bitmap at (x, y), leaving the DC's pixels where the bitmap
    // has crTransparent.
    BOOL DrawTransparent(CDC* pDC, int x, int y, COLORREF crTransparent);
    // Repeats the bitmap at its own width and height over rcArea, starting
    // at the area's top-left corner; pixels outside the area are left alone.
    // With pClip, only the part of the area inside it is drawn (the tiles
    // keep their places), so a paint of a small region copies no more.
    BOOL DrawTiled(CDC* pDC, const CRect& rcArea, const CRect* pClip = nullptr);
    // Whether the mask for the current handle and colour is built (for tests).
    bool hasMask() const { return m_mask.GetSafeHandle() != nullptr; }

private:
    bool buildMask(COLORREF crTransparent);

    CBitmap m_mask;  // white where the bitmap shows
    HBITMAP m_hMaskFor = nullptr;
    COLORREF m_crMaskFor = CLR_INVALID;
};

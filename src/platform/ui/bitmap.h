// Bitmaps: images the layer draws with, from the program's resources, from
// .bmp/.png files, or made empty for a memory device context.
#pragma once

#include "platform/ui/gdi_objects.h"

class CBitmap : public CGdiObject {
    DECLARE_DYNAMIC(CBitmap)
public:
    // From the program's bitmap resources, by id or by name; FALSE when there is none.
    BOOL LoadBitmap(UINT nIDResource);
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    // An image of w x h pixels for drawing on like the given DC (colour, black at first).
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    BOOL CreateDiscardableBitmap(CDC* pDC, int nWidth, int nHeight) { return CreateCompatibleBitmap(pDC, nWidth, nHeight); }
    // Rows of bits as Win32 lays them out (1 bit per pixel: rows padded to 16 bits;
    // 24: BGR, 32: BGRX, rows padded to 32 bits); NULL bits give a black (1 bpp: black) image.
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateBitmapIndirect(const BITMAP* lpBitmap);
    // From a .bmp or .png file.
    BOOL LoadFromFile(LPCTSTR lpszPath);

    int GetBitmap(BITMAP* pBitMap) const;
    CSize GetBitmapDimension() const;
    // Pixels as 32-bit BGRX rows (the layer's storage form).
    DWORD GetBitmapBits(DWORD dwCount, void* lpBits) const;
    DWORD SetBitmapBits(DWORD dwCount, const void* lpBits);

    operator HBITMAP() const { return reinterpret_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP hBitmap);
};

#define MAKEINTRESOURCE(i) (reinterpret_cast<LPCTSTR>(static_cast<std::uintptr_t>(static_cast<WORD>(i))))
#define IS_INTRESOURCE(p) ((reinterpret_cast<std::uintptr_t>(p) >> 16) == 0)

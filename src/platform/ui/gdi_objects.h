// Drawing objects: the common base and the pen, brush, font and palette.
// A C++ object owns its handle: the destructor deletes it unless it was
// detached. An object stays alive while a device context has it selected,
// even when its owner deletes it first.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/ui/gdi_types.h"

#include <vector>

class CDC;

class CGdiObject : public CObject {
    DECLARE_DYNAMIC(CGdiObject)
public:
    CGdiObject() = default;
    ~CGdiObject() override;

    HGDIOBJ m_hObject = nullptr;

    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    operator HGDIOBJ() const { return m_hObject; }

    BOOL Attach(HGDIOBJ hObject);
    HGDIOBJ Detach();
    BOOL DeleteObject();
    // The record that describes the object (LOGPEN, LOGBRUSH, LOGFONT, BITMAP):
    // the number of bytes written, 0 when the buffer is too small or there is no object.
    int GetObject(int nCount, void* lpObject) const;
    UINT GetObjectType() const;
    // The C++ object of a handle: its owner, else a wrapper that lives as long as the handle.
    static CGdiObject* FromHandle(HGDIOBJ hObject);
    // A shared stock object (GetStockObject) attached to this object without ownership.
    BOOL CreateStockObject(int nIndex);

protected:
    bool m_bStock = false;
};

class CPen : public CGdiObject {
    DECLARE_DYNAMIC(CPen)
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePenIndirect(const LOGPEN* lpLogPen);
    int GetLogPen(LOGPEN* pLogPen) const { return GetObject(sizeof(LOGPEN), pLogPen); }
    operator HPEN() const { return reinterpret_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);
};

class CBrush : public CGdiObject {
    DECLARE_DYNAMIC(CBrush)
public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor) { CreateSolidBrush(crColor); }
    CBrush(int nIndex, COLORREF crColor) { CreateHatchBrush(nIndex, crColor); }
    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateHatchBrush(int nIndex, COLORREF crColor);
    BOOL CreateBrushIndirect(const LOGBRUSH* lpLogBrush);
    BOOL CreateSysColorBrush(int nIndex);
    int GetLogBrush(LOGBRUSH* pLogBrush) const { return GetObject(sizeof(LOGBRUSH), pLogBrush); }
    operator HBRUSH() const { return reinterpret_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);
};

class CFont : public CGdiObject {
    DECLARE_DYNAMIC(CFont)
public:
    // Face names of Windows fonts ("Microsoft Sans Serif", "Arial", "Tahoma",
    // "Courier New", "Times New Roman", ...) are drawn with the closest
    // installed family; GetLogFont still reports the name asked for.
    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    BOOL CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                    BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                    BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename);
    // nPointSize in tenths of a point, at 96 pixels per inch (pDC may be NULL).
    BOOL CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC = nullptr);
    BOOL CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC = nullptr);
    int GetLogFont(LOGFONT* pLogFont) const { return GetObject(sizeof(LOGFONT), pLogFont); }
    operator HFONT() const { return reinterpret_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);
};

class CPalette : public CGdiObject {
    DECLARE_DYNAMIC(CPalette)
public:
    BOOL CreatePalette(const LOGPALETTE* lpLogPalette);
    // The 256-entry halftone palette (a 6 x 6 x 6 colour cube and greys).
    BOOL CreateHalftonePalette(CDC* pDC);
    int GetEntryCount() const;
    UINT GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, PALETTEENTRY* lpPaletteColors) const;
    operator HPALETTE() const { return reinterpret_cast<HPALETTE>(m_hObject); }
    static CPalette* FromHandle(HPALETTE hPalette);
};

// ---- Win32 functions on handles ----
HGDIOBJ GetStockObject(int nIndex);
BOOL DeleteObject(HGDIOBJ hObject);
inline BOOL DeleteObject(HPEN h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
inline BOOL DeleteObject(HBRUSH h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
inline BOOL DeleteObject(HFONT h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
inline BOOL DeleteObject(HBITMAP h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
inline BOOL DeleteObject(HRGN h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
inline BOOL DeleteObject(HPALETTE h) { return DeleteObject(reinterpret_cast<HGDIOBJ>(h)); }
int GetObject(HGDIOBJ hObject, int nCount, void* lpObject);
inline int GetObject(HBITMAP h, int n, void* p) { return GetObject(reinterpret_cast<HGDIOBJ>(h), n, p); }
inline int GetObject(HFONT h, int n, void* p) { return GetObject(reinterpret_cast<HGDIOBJ>(h), n, p); }
inline int GetObject(HPEN h, int n, void* p) { return GetObject(reinterpret_cast<HGDIOBJ>(h), n, p); }
inline int GetObject(HBRUSH h, int n, void* p) { return GetObject(reinterpret_cast<HGDIOBJ>(h), n, p); }
DWORD GetObjectType(HGDIOBJ hObject);
HPEN CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
HBRUSH CreateSolidBrush(COLORREF crColor);
HFONT CreateFontIndirect(const LOGFONT* lpLogFont);

// Installed typefaces, one call per family (face name, a text metric at a
// 16-pixel height, TRUETYPE_FONTTYPE for scalable faces); a zero return
// from the callback ends the enumeration, whose last callback result is returned.
using FONTENUMPROC = int (*)(const LOGFONT* lplf, const TEXTMETRIC* lptm, DWORD dwType, LPARAM lpData);
int EnumFonts(HDC hdc, LPCTSTR lpFaceName, FONTENUMPROC lpFontFunc, LPARAM lParam);
int EnumFontFamilies(HDC hdc, LPCTSTR lpszFamily, FONTENUMPROC lpEnumFontFamProc, LPARAM lParam);

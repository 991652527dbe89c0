// CImageList: a row of equal-sized images (from a bitmap strip with a mask
// colour, or icons), drawn onto a device context, and the drag image that
// follows the mouse while something is dragged.
#pragma once

#include "platform/object.h"
#include "platform/ui/gdi_types.h"

class CBitmap;
class CDC;
class CWnd;

#define ILC_MASK 0x0001u
#define ILC_COLOR 0x0000u
#define ILC_COLORDDB 0x00FEu
#define ILC_COLOR4 0x0004u
#define ILC_COLOR8 0x0008u
#define ILC_COLOR16 0x0010u
#define ILC_COLOR24 0x0018u
#define ILC_COLOR32 0x0020u
#define ILD_NORMAL 0x0000u
#define ILD_TRANSPARENT 0x0001u
#define ILD_FOCUS 0x0002u
#define ILD_BLEND25 0x0002u
#define ILD_SELECTED 0x0004u
#define ILD_BLEND50 0x0004u
#define ILD_MASK 0x0010u

class CImageList : public CObject {
    DECLARE_DYNAMIC(CImageList)
public:
    CImageList() = default;
    ~CImageList() override;

    HIMAGELIST m_hImageList = nullptr;
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    operator HIMAGELIST() const { return m_hImageList; }

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    // From a bitmap resource cut into images cx wide; crMask becomes transparent.
    BOOL Create(UINT nBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL Create(LPCTSTR lpszBitmapID, int cx, int nGrow, COLORREF crMask);
    BOOL DeleteImageList();

    int GetImageCount() const;
    CSize GetImageSize() const;
    // Adds the images of a strip; returns the index of the first, -1 on failure.
    int Add(CBitmap* pbmImage, CBitmap* pbmMask);
    int Add(CBitmap* pbmImage, COLORREF crMask);
    int Add(HICON hIcon);
    BOOL Remove(int nImage);  // -1 removes all
    BOOL Replace(int nImage, CBitmap* pbmImage, CBitmap* pbmMask);
    COLORREF SetBkColor(COLORREF cr);
    COLORREF GetBkColor() const;
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    HICON ExtractIcon(int nImage);

    // The drag image: a copy of one image that follows the mouse (screen
    // coordinates, less the hot spot) between DragEnter and DragLeave.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static void EndDrag();
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static BOOL DragShowNolock(BOOL bShow);
    // Whether a drag image is shown, and where (screen coordinates of its top left).
    static bool dragImageShown(POINT* topLeft = nullptr);

    static CImageList* FromHandle(HIMAGELIST h);

private:
    CImageList* m_pWrapperOwner = nullptr;
};

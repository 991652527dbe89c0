#include "controls/transparent_image.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"

IMPLEMENT_DYNAMIC(CTransparentImage, CStatic)

namespace {
constexpr COLORREF kKey = RGB(255, 0, 255);
}

BEGIN_MESSAGE_MAP(CTransparentImage, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CTransparentImage::OnPaint()
{
    HBITMAP picture = reinterpret_cast<HBITMAP>(SendMessage(STM_GETIMAGE, IMAGE_BITMAP, 0));
    if (!picture) {
        Default();
        return;
    }
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    const int w = rc.Width();
    const int h = rc.Height();
    // The picture on a magenta ground the size of the control, then laid on
    // the screen wherever it is not magenta.
    CDC mem;
    CDC src;
    CBitmap ground;
    if (!mem.CreateCompatibleDC(&dc) || !src.CreateCompatibleDC(&dc) || !ground.CreateCompatibleBitmap(&dc, w, h))
        return;
    CBitmap* oldMem = mem.SelectObject(&ground);
    mem.FillSolidRect(0, 0, w, h, kKey);
    CBitmap* oldSrc = src.SelectObject(CBitmap::FromHandle(picture));
    BITMAP bm;
    CBitmap::FromHandle(picture)->GetBitmap(&bm);
    mem.BitBlt(0, 0, bm.bmWidth, bm.bmHeight, &src, 0, 0, SRCCOPY);
    src.SelectObject(oldSrc);
    dc.TransparentBlt(0, 0, w, h, &mem, 0, 0, w, h, kKey);
    mem.SelectObject(oldMem);
}

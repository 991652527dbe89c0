#include <QImage>
#include <QImageReader>

#include "platform/ui/bitmap.h"

#include "platform/ui/dc_state.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/resources.h"

#include <algorithm>
#include <cstring>

using namespace velkari;

IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    if (m_hObject)
        return FALSE;
    HBITMAP h = ::LoadBitmap(nullptr, lpszResourceName);
    return h ? Attach(gdi::untyped(h)) : FALSE;
}

BOOL CBitmap::LoadFromFile(LPCTSTR lpszPath)
{
    if (m_hObject)
        return FALSE;
    HANDLE h = ::LoadImage(nullptr, lpszPath, IMAGE_BITMAP, 0, 0, LR_LOADFROMFILE);
    return h ? Attach(static_cast<HGDIOBJ>(h)) : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    if (m_hObject || nWidth < 0 || nHeight < 0)
        return FALSE;
    // A compatible bitmap is in colour (also for a fresh memory DC, whose
    // 1 x 1 bitmap would make it monochrome on Windows: a well-known trap).
    (void)pDC;
    QImage img(std::max(1, nWidth), std::max(1, nHeight), QImage::Format_RGB32);
    img.fill(Qt::black);
    return Attach(gdi::untyped(gdi::createBitmap(img, 32)));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    if (m_hObject || nWidth <= 0 || nHeight <= 0)
        return FALSE;
    const int bpp = static_cast<int>(nPlanes * nBitcount);
    QImage img(nWidth, nHeight, QImage::Format_RGB32);
    img.fill(Qt::black);
    if (lpBits) {
        const auto* bits = static_cast<const uint8_t*>(lpBits);
        if (bpp == 1) {
            const int stride = ((nWidth + 15) / 16) * 2;
            for (int y = 0; y < nHeight; ++y)
                for (int x = 0; x < nWidth; ++x) {
                    const bool on = (bits[y * stride + x / 8] >> (7 - x % 8)) & 1;
                    img.setPixel(x, y, on ? 0xFFFFFFFFu : 0xFF000000u);
                }
        } else if (bpp == 24 || bpp == 32) {
            const int bytes = bpp / 8;
            const int stride = ((nWidth * bytes + 3) / 4) * 4;
            for (int y = 0; y < nHeight; ++y)
                for (int x = 0; x < nWidth; ++x) {
                    const uint8_t* p = bits + y * stride + x * bytes;
                    img.setPixel(x, y, qRgb(p[2], p[1], p[0]));
                }
        }
    }
    return Attach(gdi::untyped(gdi::createBitmap(img, bpp == 1 ? 1 : 32)));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* lpBitmap)
{
    if (!lpBitmap)
        return FALSE;
    return CreateBitmap(lpBitmap->bmWidth, lpBitmap->bmHeight, lpBitmap->bmPlanes, lpBitmap->bmBitsPixel,
                        lpBitmap->bmBits);
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

CSize CBitmap::GetBitmapDimension() const
{
    const QImage* img = gdi::bitmapImage(*this);
    return img ? CSize(img->width(), img->height()) : CSize();
}

DWORD CBitmap::GetBitmapBits(DWORD dwCount, void* lpBits) const
{
    const QImage* img = gdi::bitmapImage(*this);
    if (!img || !lpBits)
        return 0;
    const DWORD total = static_cast<DWORD>(img->width() * img->height() * 4);
    const DWORD n = std::min(dwCount, total);
    auto* out = static_cast<uint8_t*>(lpBits);
    DWORD written = 0;
    for (int y = 0; y < img->height() && written < n; ++y) {
        const DWORD row = std::min<DWORD>(static_cast<DWORD>(img->width() * 4), n - written);
        std::memcpy(out + written, img->constScanLine(y), row);
        written += row;
    }
    return written;
}

DWORD CBitmap::SetBitmapBits(DWORD dwCount, const void* lpBits)
{
    gdi::Bitmap* b = gdi::bitmap(m_hObject);
    if (!b || !lpBits)
        return 0;
    QImage& img = b->image;
    const DWORD total = static_cast<DWORD>(img.width() * img.height() * 4);
    const DWORD n = std::min(dwCount, total);
    const auto* in = static_cast<const uint8_t*>(lpBits);
    DWORD read = 0;
    for (int y = 0; y < img.height() && read < n; ++y) {
        const DWORD row = std::min<DWORD>(static_cast<DWORD>(img.width() * 4), n - read);
        std::memcpy(img.scanLine(y), in + read, row);
        auto* px = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0, w = img.width(); x < w; ++x)
            px[x] |= 0xFF000000u;
        read += row;
    }
    return read;
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return static_cast<CBitmap*>(CGdiObject::FromHandle(gdi::untyped(hBitmap)));
}

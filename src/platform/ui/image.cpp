#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include "platform/ui/image.h"

#include "platform/file_atomic.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_objects.h"

#include <cstring>

namespace Gdiplus {
const GUID ImageFormatBMP = {0xb96b3cab, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
const GUID ImageFormatPNG = {0xb96b3caf, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
}  // namespace Gdiplus

namespace {

bool sameGuid(const GUID& a, const GUID& b)
{
    return std::memcmp(&a, &b, sizeof(GUID)) == 0;
}

}  // namespace

CImage::~CImage()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

void CImage::Attach(HBITMAP hBitmap)
{
    if (m_hBitmap && m_hBitmap != hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = hBitmap;
}

HBITMAP CImage::Detach()
{
    HBITMAP h = m_hBitmap;
    m_hBitmap = nullptr;
    return h;
}

int CImage::GetWidth() const
{
    const QImage* image = velkari::gdi::bitmapImage(m_hBitmap);
    return image ? image->width() : 0;
}

int CImage::GetHeight() const
{
    const QImage* image = velkari::gdi::bitmapImage(m_hBitmap);
    return image ? image->height() : 0;
}

HRESULT CImage::Save(LPCTSTR pszFileName, const GUID& guidFileType) const
{
    m_strLastError.Empty();
    const QImage* image = velkari::gdi::bitmapImage(m_hBitmap);
    const char* format = sameGuid(guidFileType, Gdiplus::ImageFormatBMP)   ? "BMP"
                         : sameGuid(guidFileType, Gdiplus::ImageFormatPNG) ? "PNG"
                                                                          : nullptr;
    if (!image || image->isNull() || !format || !pszFileName) {
        m_strLastError = "No picture to save.";
        return E_FAIL;
    }
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // 24 bits per pixel, as GDI+ writes a picture without transparency.
    if (!image->convertToFormat(QImage::Format_RGB888).save(&buffer, format)) {
        m_strLastError = "The picture could not be encoded.";
        return E_FAIL;
    }
    CString error;
    if (!ReplaceFileContents(pszFileName, bytes.constData(), static_cast<size_t>(bytes.size()), &error)) {
        m_strLastError = error;
        return E_FAIL;
    }
    return S_OK;
}

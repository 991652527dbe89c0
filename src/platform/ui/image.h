// CImage: a bitmap handle taken for saving into an image file (ATL's CImage
// over GDI+, as far as the system uses it). The file is written whole to a
// temporary file beside the target and renamed over it, so a failed save
// leaves an old file as it was.
#pragma once

#include "platform/cstring.h"
#include "platform/guid.h"
#include "platform/ui/gdi_types.h"

using HRESULT = LONG;
#ifndef S_OK
#define S_OK 0L
#endif
#ifndef E_FAIL
#define E_FAIL static_cast<HRESULT>(0x80004005L)
#endif
#ifndef SUCCEEDED
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
#endif

namespace Gdiplus {
// The file formats of GDI+'s encoders.
extern const GUID ImageFormatBMP;
extern const GUID ImageFormatPNG;
}  // namespace Gdiplus

class CImage {
public:
    CImage() = default;
    ~CImage();
    CImage(const CImage&) = delete;
    CImage& operator=(const CImage&) = delete;

    // Takes a bitmap handle; with Detach the caller gets it back, else the
    // destructor deletes it (as ATL does).
    void Attach(HBITMAP hBitmap);
    HBITMAP Detach();
    bool IsNull() const { return m_hBitmap == nullptr; }
    int GetWidth() const;
    int GetHeight() const;

    // Writes the picture in the given format; E_FAIL for an unknown format, no
    // picture, or a file that cannot be written (GetLastSaveError says why).
    HRESULT Save(LPCTSTR pszFileName, const GUID& guidFileType) const;
    const CString& GetLastSaveError() const { return m_strLastError; }

private:
    HBITMAP m_hBitmap = nullptr;
    mutable CString m_strLastError;
};

// The layer's own side of the drawing objects: what a handle points at, and
// the conversions to Qt. For use inside src/platform/ui only.
#pragma once

#include "platform/ui/gdi_types.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRegion>

#include <optional>
#include <vector>

class CGdiObject;

namespace velkari::gdi {

enum class Kind { Pen, Brush, Font, Bitmap, Region, Palette };

// Reference counted: the owner's handle holds one reference, and every device
// context that has the object selected holds one more. Every object alive is
// known to the layer, so that a handle is checked before it is followed.
struct Object {
    explicit Object(Kind k);
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    Kind kind;
    int refs = 1;
    bool stock = false;        // shared, never deleted
    bool deleted = false;      // the owner let go of its handle
    CGdiObject* owner = nullptr;    // the C++ object that holds the handle
    CGdiObject* wrapper = nullptr;  // made on demand by CGdiObject::FromHandle

    void addRef() { if (!stock) ++refs; }
    void release();
};

struct Pen : Object {
    Pen() : Object(Kind::Pen) {}
    LOGPEN log;
};

struct Brush : Object {
    Brush() : Object(Kind::Brush) {}
    LOGBRUSH log;
};

QFont qtFont(const LOGFONT& lf);

struct Font : Object {
    Font() : Object(Kind::Font) {}
    LOGFONT log;
    // The Qt font: resolved to an installed family, pixel sized. Resolved on
    // first use, so that fonts can be made before the application object.
    const QFont& font() const
    {
        if (!resolved)
            resolved = qtFont(log);
        return *resolved;
    }

private:
    mutable std::optional<QFont> resolved;
};

struct Bitmap : Object {
    Bitmap() : Object(Kind::Bitmap) {}
    QImage image;          // always Format_RGB32, alpha byte 0xFF
    int bitsPixel = 32;    // what the bitmap reports (1 for masks, 24 for loaded true-colour images)
    std::vector<RGBQUAD> colorTable;  // of a loaded palette image
    int selectedIn = 0;    // device contexts that draw on it
};

struct Region : Object {
    Region() : Object(Kind::Region) {}
    QRegion region;
};

struct Palette : Object {
    Palette() : Object(Kind::Palette) {}
    std::vector<PALETTEENTRY> entries;
};

// The object of a handle; NULL for NULL and for a handle whose object is gone
// (a stale handle answers as no object, as on Windows).
Object* object(HGDIOBJ h);
inline HGDIOBJ handle(Object* o) { return reinterpret_cast<HGDIOBJ>(o); }
Pen* pen(HGDIOBJ h);
Brush* brush(HGDIOBJ h);
Font* font(HGDIOBJ h);
Bitmap* bitmap(HGDIOBJ h);
Region* region(HGDIOBJ h);
Palette* palette(HGDIOBJ h);
template <class H> HGDIOBJ untyped(H h) { return reinterpret_cast<HGDIOBJ>(h); }

// A new bitmap handle over an image (converted to the storage form).
HBITMAP createBitmap(const QImage& image, int bitsPixel);
HRGN createRegion(const QRegion& region);
// The image of a bitmap handle; NULL for anything else.
const QImage* bitmapImage(HBITMAP h);
// The region of a region handle; an empty region for anything else.
QRegion regionOf(HRGN h);

inline QColor toQColor(COLORREF c) { return QColor(GetRValue(c), GetGValue(c), GetBValue(c)); }
inline COLORREF fromQRgb(QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); }
inline QRgb toQRgb(COLORREF c) { return qRgb(GetRValue(c), GetGValue(c), GetBValue(c)); }

// The Qt font for a LOGFONT: the face mapped to an installed family, the
// height rules of LOGFONT (negative: character height, positive: cell
// height, 0: the default 13 pixels).
QFont qtFont(const LOGFONT& lf);
// The LOGFONT that describes a Qt font (used for the stock fonts).
LOGFONT logFontOf(const QFont& font);
// The stock GUI font (DEFAULT_GUI_FONT) as a Qt font: dialogs and controls use it.
QFont defaultGuiFont();

// Images in the storage form.
QImage toStorage(const QImage& image);

}  // namespace velkari::gdi

namespace velkari::gdi {

// What an HICON points at.
struct Icon {
    QImage image;  // ARGB32 with the icon's transparency
};
HICON createIcon(const QImage& image);
const QImage* iconImage(HICON h);

}  // namespace velkari::gdi

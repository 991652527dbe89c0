#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>

#include "platform/ui/gdi_objects.h"

#include "platform/ui/bitmap.h"
#include "platform/ui/dc.h"
#include "platform/ui/font_cell_search.h"
#include "platform/ui/font_families.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/region.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_set>

namespace velkari::gdi {

namespace {

// The drawing objects alive. Never destroyed: objects may still go away
// during static destruction.
struct LiveObjects {
    std::mutex lock;
    std::unordered_set<const Object*> objects;
};

LiveObjects& liveObjects()
{
    static LiveObjects* live = new LiveObjects;
    return *live;
}

}  // namespace

Object::Object(Kind k) : kind(k)
{
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    live.objects.insert(this);
}

Object::~Object()
{
    {
        LiveObjects& live = liveObjects();
        std::lock_guard<std::mutex> guard(live.lock);
        live.objects.erase(this);
    }
    if (wrapper) {
        wrapper->m_hObject = nullptr;
        delete wrapper;
    }
}

void Object::release()
{
    if (stock)
        return;
    if (--refs == 0)
        delete this;
}

Object* object(HGDIOBJ h)
{
    if (!h)
        return nullptr;
    // Compared as an address only: a stale handle is never followed.
    auto* o = reinterpret_cast<Object*>(h);
    LiveObjects& live = liveObjects();
    std::lock_guard<std::mutex> guard(live.lock);
    return live.objects.count(o) ? o : nullptr;
}

template <class T>
static T* typed(HGDIOBJ h, Kind k)
{
    Object* o = object(h);
    return (o && o->kind == k) ? static_cast<T*>(o) : nullptr;
}

Pen* pen(HGDIOBJ h) { return typed<Pen>(h, Kind::Pen); }
Brush* brush(HGDIOBJ h) { return typed<Brush>(h, Kind::Brush); }
Font* font(HGDIOBJ h) { return typed<Font>(h, Kind::Font); }
Bitmap* bitmap(HGDIOBJ h) { return typed<Bitmap>(h, Kind::Bitmap); }
Region* region(HGDIOBJ h) { return typed<Region>(h, Kind::Region); }
Palette* palette(HGDIOBJ h) { return typed<Palette>(h, Kind::Palette); }

QImage toStorage(const QImage& image)
{
    if (image.isNull())
        return QImage();
    QImage out;
    if (image.hasAlphaChannel()) {
        // Transparent pixels of a loaded image show as white, as a 24-bit
        // bitmap made from it would.
        out = QImage(image.size(), QImage::Format_RGB32);
        out.fill(Qt::white);
        QImage src = image.convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < src.height(); ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(src.constScanLine(y));
            QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0, w = src.width(); x < w; ++x) {
                int a = qAlpha(s[x]);
                d[x] = qRgb((qRed(s[x]) * a + 255 * (255 - a)) / 255, (qGreen(s[x]) * a + 255 * (255 - a)) / 255,
                            (qBlue(s[x]) * a + 255 * (255 - a)) / 255);
            }
        }
    } else {
        // Every pixel opaque. The rows are read first: an image that already
        // is (a fresh compatible bitmap, most pictures) stays shared, without
        // a copy of its pixels.
        out = image.convertToFormat(QImage::Format_RGB32);
        const int w = out.width();
        for (int y = 0; y < out.height(); ++y) {
            const QRgb* s = reinterpret_cast<const QRgb*>(out.constScanLine(y));
            bool opaque = true;
            for (int x = 0; x < w; ++x)
                opaque &= (s[x] & 0xFF000000u) == 0xFF000000u;
            if (opaque)
                continue;
            QRgb* d = reinterpret_cast<QRgb*>(out.scanLine(y));
            for (int x = 0; x < w; ++x)
                d[x] |= 0xFF000000u;
        }
    }
    return out;
}

HBITMAP createBitmap(const QImage& image, int bitsPixel)
{
    auto* b = new Bitmap;
    b->image = toStorage(image);
    b->bitsPixel = bitsPixel;
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB) {
        for (QRgb c : image.colorTable()) {
            RGBQUAD q;
            q.rgbRed = static_cast<BYTE>(qRed(c));
            q.rgbGreen = static_cast<BYTE>(qGreen(c));
            q.rgbBlue = static_cast<BYTE>(qBlue(c));
            b->colorTable.push_back(q);
        }
    }
    return reinterpret_cast<HBITMAP>(handle(b));
}

HRGN createRegion(const QRegion& r)
{
    auto* g = new Region;
    g->region = r;
    return reinterpret_cast<HRGN>(handle(g));
}

const QImage* bitmapImage(HBITMAP h)
{
    Bitmap* b = bitmap(untyped(h));
    return b ? &b->image : nullptr;
}

QRegion regionOf(HRGN h)
{
    Region* r = region(untyped(h));
    return r ? r->region : QRegion();
}

HICON createIcon(const QImage& image)
{
    if (image.isNull())
        return nullptr;
    auto* icon = new Icon;
    icon->image = image.convertToFormat(QImage::Format_ARGB32);
    return reinterpret_cast<HICON>(icon);
}

const QImage* iconImage(HICON h)
{
    return h ? &reinterpret_cast<Icon*>(h)->image : nullptr;
}

// ---- fonts ----

QFont qtFont(const LOGFONT& lf)
{
    char face[LF_FACESIZE + 1] = {};
    std::memcpy(face, lf.lfFaceName, LF_FACESIZE);
    QFont f(AfxResolveFontFamily(QString::fromUtf8(face).trimmed(), lf.lfPitchAndFamily));
    f.setWeight(static_cast<QFont::Weight>(std::clamp<int>(lf.lfWeight == 0 ? FW_NORMAL : lf.lfWeight, 1, 1000)));
    f.setItalic(lf.lfItalic != 0);
    f.setUnderline(lf.lfUnderline != 0);
    f.setStrikeOut(lf.lfStrikeOut != 0);
    int pixel = 16;
    if (lf.lfHeight < 0) {
        pixel = static_cast<int>(std::min<long long>(-static_cast<long long>(lf.lfHeight), kLargestFontPixelSize));
    } else if (lf.lfHeight > 0) {
        // A positive height is the cell height (ascent + descent): the
        // largest em whose cell, in whole pixels, is not taller than that,
        // so that text laid out for the height never grows past it.
        QFont probe(f);
        probe.setPixelSize(1000);
        QFontMetricsF fm(probe);
        const double cell = fm.ascent() + fm.descent();
        // The proportion gives the em to a pixel; the whole-pixel cells of
        // the ems around it decide.
        auto cellAt = [&probe](int em) {
            probe.setPixelSize(em);
            const QFontMetrics whole(probe);
            return whole.ascent() + whole.descent();
        };
        const double proportional = cell > 0 ? std::floor(lf.lfHeight * 1000.0 / cell) : lf.lfHeight;
        const int guess = static_cast<int>(std::clamp(proportional, 1.0, double(kLargestFontPixelSize)));
        pixel = emForCellHeight(lf.lfHeight, guess, cellAt);
    }
    f.setPixelSize(std::max(1, pixel));
    if (lf.lfWidth > 0) {
        QFontMetricsF fm(f);
        const double avg = fm.averageCharWidth();
        if (avg > 0)
            f.setStretch(std::clamp(static_cast<int>(std::lround(100.0 * lf.lfWidth / avg)), 1, 4000));
    }
    if (lf.lfQuality == NONANTIALIASED_QUALITY)
        f.setStyleStrategy(QFont::NoAntialias);
    else if (lf.lfQuality == ANTIALIASED_QUALITY || lf.lfQuality == CLEARTYPE_QUALITY)
        f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

LOGFONT logFontOf(const QFont& font)
{
    LOGFONT lf;
    lf.lfHeight = font.pixelSize() > 0 ? -font.pixelSize() : -std::lround(font.pointSizeF() * 96.0 / 72.0);
    lf.lfWeight = static_cast<LONG>(font.weight());
    lf.lfItalic = font.italic() ? 1 : 0;
    lf.lfUnderline = font.underline() ? 1 : 0;
    lf.lfStrikeOut = font.strikeOut() ? 1 : 0;
    lf.lfCharSet = DEFAULT_CHARSET;
    const QByteArray name = font.family().toUtf8();
    std::strncpy(lf.lfFaceName, name.constData(), LF_FACESIZE - 1);
    return lf;
}

static LOGFONT stockLogFont(const char* face, int height, int weight)
{
    LOGFONT lf;
    lf.lfHeight = height;
    lf.lfWeight = weight;
    lf.lfCharSet = DEFAULT_CHARSET;
    std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    return lf;
}

QFont defaultGuiFont()
{
    return qtFont(stockLogFont("MS Shell Dlg", -11, FW_NORMAL));
}

}  // namespace velkari::gdi

using namespace velkari;

// ---- stock objects ----

static gdi::Object* makeStock(int index)
{
    auto solidBrush = [](COLORREF c, UINT style = BS_SOLID) {
        auto* b = new gdi::Brush;
        b->log.lbStyle = style;
        b->log.lbColor = c;
        return static_cast<gdi::Object*>(b);
    };
    auto solidPen = [](COLORREF c, UINT style = PS_SOLID) {
        auto* p = new gdi::Pen;
        p->log.lopnStyle = style;
        p->log.lopnWidth.x = 1;
        p->log.lopnColor = c;
        return static_cast<gdi::Object*>(p);
    };
    auto stockFont = [](const LOGFONT& lf) {
        auto* f = new gdi::Font;
        f->log = lf;
        return static_cast<gdi::Object*>(f);
    };
    switch (index) {
    case WHITE_BRUSH: return solidBrush(RGB(255, 255, 255));
    case LTGRAY_BRUSH: return solidBrush(RGB(192, 192, 192));
    case GRAY_BRUSH: return solidBrush(RGB(128, 128, 128));
    case DKGRAY_BRUSH: return solidBrush(RGB(64, 64, 64));
    case BLACK_BRUSH: return solidBrush(RGB(0, 0, 0));
    case NULL_BRUSH: return solidBrush(0, BS_NULL);
    case DC_BRUSH: return solidBrush(RGB(255, 255, 255));
    case WHITE_PEN: return solidPen(RGB(255, 255, 255));
    case BLACK_PEN: return solidPen(RGB(0, 0, 0));
    case DC_PEN: return solidPen(RGB(0, 0, 0));
    case NULL_PEN: return solidPen(0, PS_NULL);
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT: return stockFont(gdi::stockLogFont("Courier", 13, FW_NORMAL));
    case ANSI_VAR_FONT: return stockFont(gdi::stockLogFont("MS Sans Serif", 13, FW_NORMAL));
    case SYSTEM_FONT:
    case DEVICE_DEFAULT_FONT: return stockFont(gdi::stockLogFont("System", 16, FW_BOLD));
    case DEFAULT_GUI_FONT: return stockFont(gdi::stockLogFont("MS Shell Dlg", -11, FW_NORMAL));
    case DEFAULT_PALETTE: {
        auto* p = new gdi::Palette;
        static const COLORREF colours[20] = {
            RGB(0, 0, 0),       RGB(128, 0, 0),     RGB(0, 128, 0),     RGB(128, 128, 0),   RGB(0, 0, 128),
            RGB(128, 0, 128),   RGB(0, 128, 128),   RGB(192, 192, 192), RGB(192, 220, 192), RGB(166, 202, 240),
            RGB(255, 251, 240), RGB(160, 160, 164), RGB(128, 128, 128), RGB(255, 0, 0),     RGB(0, 255, 0),
            RGB(255, 255, 0),   RGB(0, 0, 255),     RGB(255, 0, 255),   RGB(0, 255, 255),   RGB(255, 255, 255)};
        for (COLORREF c : colours)
            p->entries.push_back({GetRValue(c), GetGValue(c), GetBValue(c), 0});
        return p;
    }
    default: return nullptr;
    }
}

HGDIOBJ GetStockObject(int nIndex)
{
    static std::mutex lock;
    static std::array<gdi::Object*, 20> stock{};
    if (nIndex < 0 || nIndex >= static_cast<int>(stock.size()))
        return nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!stock[static_cast<size_t>(nIndex)]) {
        gdi::Object* o = makeStock(nIndex);
        if (!o)
            return nullptr;
        o->stock = true;
        stock[static_cast<size_t>(nIndex)] = o;
    }
    return gdi::handle(stock[static_cast<size_t>(nIndex)]);
}

BOOL DeleteObject(HGDIOBJ hObject)
{
    gdi::Object* o = gdi::object(hObject);
    if (!o || o->deleted)
        return FALSE;
    if (o->stock)
        return TRUE;
    o->deleted = true;
    if (o->owner && o->owner->m_hObject == hObject)
        o->owner->m_hObject = nullptr;
    o->owner = nullptr;
    o->release();
    return TRUE;
}

int GetObject(HGDIOBJ hObject, int nCount, void* lpObject)
{
    gdi::Object* o = gdi::object(hObject);
    if (!o)
        return 0;
    auto put = [&](const auto& rec) -> int {
        const int size = static_cast<int>(sizeof(rec));
        if (!lpObject)
            return size;
        if (nCount < size)
            return 0;
        std::memcpy(lpObject, &rec, sizeof(rec));
        return size;
    };
    switch (o->kind) {
    case gdi::Kind::Pen: return put(static_cast<gdi::Pen*>(o)->log);
    case gdi::Kind::Brush: return put(static_cast<gdi::Brush*>(o)->log);
    case gdi::Kind::Font: return put(static_cast<gdi::Font*>(o)->log);
    case gdi::Kind::Bitmap: {
        auto* b = static_cast<gdi::Bitmap*>(o);
        BITMAP bm;
        bm.bmWidth = b->image.width();
        bm.bmHeight = b->image.height();
        bm.bmPlanes = 1;
        bm.bmBitsPixel = static_cast<WORD>(b->bitsPixel);
        bm.bmWidthBytes = ((bm.bmWidth * b->bitsPixel + 15) / 16) * 2;
        return put(bm);
    }
    case gdi::Kind::Palette: {
        WORD n = static_cast<WORD>(static_cast<gdi::Palette*>(o)->entries.size());
        return put(n);
    }
    case gdi::Kind::Region: return 0;
    }
    return 0;
}

DWORD GetObjectType(HGDIOBJ hObject)
{
    gdi::Object* o = gdi::object(hObject);
    if (!o)
        return 0;
    switch (o->kind) {
    case gdi::Kind::Pen: return OBJ_PEN;
    case gdi::Kind::Brush: return OBJ_BRUSH;
    case gdi::Kind::Font: return OBJ_FONT;
    case gdi::Kind::Bitmap: return OBJ_BITMAP;
    case gdi::Kind::Region: return OBJ_REGION;
    case gdi::Kind::Palette: return OBJ_PAL;
    }
    return 0;
}

HPEN CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    auto* p = new gdi::Pen;
    p->log.lopnStyle = static_cast<UINT>(nPenStyle);
    p->log.lopnWidth.x = nWidth;
    p->log.lopnColor = crColor & 0x00FFFFFFu;
    return reinterpret_cast<HPEN>(gdi::handle(p));
}

HBRUSH CreateSolidBrush(COLORREF crColor)
{
    auto* b = new gdi::Brush;
    b->log.lbStyle = BS_SOLID;
    b->log.lbColor = crColor & 0x00FFFFFFu;
    return reinterpret_cast<HBRUSH>(gdi::handle(b));
}

HFONT CreateFontIndirect(const LOGFONT* lpLogFont)
{
    if (!lpLogFont)
        return nullptr;
    auto* f = new gdi::Font;
    f->log = *lpLogFont;
    f->log.lfFaceName[LF_FACESIZE - 1] = '\0';
    return reinterpret_cast<HFONT>(gdi::handle(f));
}

static int enumerate(const QStringList& families, FONTENUMPROC proc, LPARAM lParam)
{
    int result = 1;
    for (const QString& family : families) {
        if (QFontDatabase::isPrivateFamily(family))
            continue;
        LOGFONT lf;
        lf.lfHeight = 16;
        lf.lfWeight = FW_NORMAL;
        lf.lfCharSet = DEFAULT_CHARSET;
        const QByteArray name = family.toUtf8();
        std::strncpy(lf.lfFaceName, name.constData(), LF_FACESIZE - 1);
        QFont f(family);
        f.setPixelSize(16);
        QFontMetrics fm(f);
        TEXTMETRIC tm;
        tm.tmHeight = fm.height();
        tm.tmAscent = fm.ascent();
        tm.tmDescent = fm.descent();
        tm.tmAveCharWidth = fm.averageCharWidth();
        tm.tmMaxCharWidth = fm.maxWidth();
        tm.tmWeight = FW_NORMAL;
        tm.tmCharSet = DEFAULT_CHARSET;
        const bool fixed = QFontDatabase::isFixedPitch(family);
        lf.lfPitchAndFamily = static_cast<BYTE>(fixed ? FIXED_PITCH | FF_MODERN : VARIABLE_PITCH | FF_SWISS);
        tm.tmPitchAndFamily = lf.lfPitchAndFamily;
        const DWORD type = QFontDatabase::isSmoothlyScalable(family) ? TRUETYPE_FONTTYPE : RASTER_FONTTYPE;
        result = proc(&lf, &tm, type, lParam);
        if (result == 0)
            break;
    }
    return result;
}

int EnumFonts(HDC, LPCTSTR lpFaceName, FONTENUMPROC lpFontFunc, LPARAM lParam)
{
    if (!lpFontFunc)
        return 0;
    QStringList families = QFontDatabase::families();
    if (lpFaceName && *lpFaceName) {
        const QString wanted = QString::fromUtf8(lpFaceName);
        QStringList one;
        for (const QString& f : families)
            if (f.compare(wanted, Qt::CaseInsensitive) == 0)
                one << f;
        families = one;
    }
    return enumerate(families, lpFontFunc, lParam);
}

int EnumFontFamilies(HDC hdc, LPCTSTR lpszFamily, FONTENUMPROC proc, LPARAM lParam)
{
    return EnumFonts(hdc, lpszFamily, proc, lParam);
}

// ---- CGdiObject ----

IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

CGdiObject::~CGdiObject()
{
    if (m_hObject && !m_bStock)
        ::DeleteObject(m_hObject);
    else if (gdi::Object* o = gdi::object(m_hObject)) {
        if (o->owner == this)
            o->owner = nullptr;
    }
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    gdi::Object* o = gdi::object(hObject);
    if (m_hObject || !o)
        return FALSE;
    m_hObject = hObject;
    if (!o->owner && !o->stock)
        o->owner = this;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ h = m_hObject;
    if (gdi::Object* o = gdi::object(h)) {
        if (o->owner == this)
            o->owner = nullptr;
    }
    m_hObject = nullptr;
    m_bStock = false;
    return h;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    if (m_bStock) {
        Detach();
        return TRUE;
    }
    return ::DeleteObject(m_hObject);
}

int CGdiObject::GetObject(int nCount, void* lpObject) const
{
    return ::GetObject(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const
{
    return ::GetObjectType(m_hObject);
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    HGDIOBJ h = ::GetStockObject(nIndex);
    if (!h || m_hObject)
        return FALSE;
    m_hObject = h;
    m_bStock = true;
    return TRUE;
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    gdi::Object* o = gdi::object(hObject);
    if (!o)
        return nullptr;
    if (o->owner)
        return o->owner;
    if (!o->wrapper) {
        CGdiObject* w = nullptr;
        switch (o->kind) {
        case gdi::Kind::Pen: w = new CPen; break;
        case gdi::Kind::Brush: w = new CBrush; break;
        case gdi::Kind::Font: w = new CFont; break;
        case gdi::Kind::Bitmap: w = new CBitmap; break;
        case gdi::Kind::Region: w = new CRgn; break;
        case gdi::Kind::Palette: w = new CPalette; break;
        }
        w->m_hObject = hObject;
        w->m_bStock = true;  // a wrapper never deletes the object
        o->wrapper = w;
    }
    return o->wrapper;
}

// ---- CPen, CBrush ----

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    return Attach(gdi::untyped(::CreatePen(nPenStyle, nWidth, crColor)));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* lpLogPen)
{
    if (!lpLogPen)
        return FALSE;
    return CreatePen(static_cast<int>(lpLogPen->lopnStyle), lpLogPen->lopnWidth.x, lpLogPen->lopnColor);
}

CPen* CPen::FromHandle(HPEN hPen) { return static_cast<CPen*>(CGdiObject::FromHandle(gdi::untyped(hPen))); }

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    return Attach(gdi::untyped(::CreateSolidBrush(crColor)));
}

BOOL CBrush::CreateHatchBrush(int nIndex, COLORREF crColor)
{
    auto* b = new gdi::Brush;
    b->log.lbStyle = BS_HATCHED;
    b->log.lbColor = crColor & 0x00FFFFFFu;
    b->log.lbHatch = static_cast<std::uintptr_t>(nIndex);
    return Attach(gdi::handle(b));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* lpLogBrush)
{
    if (!lpLogBrush)
        return FALSE;
    auto* b = new gdi::Brush;
    b->log = *lpLogBrush;
    return Attach(gdi::handle(b));
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    return CreateSolidBrush(GetSysColor(nIndex));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return static_cast<CBrush*>(CGdiObject::FromHandle(gdi::untyped(hBrush)));
}

// ---- CFont ----

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    return Attach(gdi::untyped(::CreateFontIndirect(lpLogFont)));
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCTSTR lpszFacename)
{
    LOGFONT lf;
    lf.lfHeight = nHeight;
    lf.lfWidth = nWidth;
    lf.lfEscapement = nEscapement;
    lf.lfOrientation = nOrientation;
    lf.lfWeight = nWeight;
    lf.lfItalic = bItalic;
    lf.lfUnderline = bUnderline;
    lf.lfStrikeOut = cStrikeOut;
    lf.lfCharSet = nCharSet;
    lf.lfOutPrecision = nOutPrecision;
    lf.lfClipPrecision = nClipPrecision;
    lf.lfQuality = nQuality;
    lf.lfPitchAndFamily = nPitchAndFamily;
    if (lpszFacename)
        std::strncpy(lf.lfFaceName, lpszFacename, LF_FACESIZE - 1);
    return CreateFontIndirect(&lf);
}

BOOL CFont::CreatePointFont(int nPointSize, LPCTSTR lpszFaceName, CDC* pDC)
{
    LOGFONT lf;
    lf.lfCharSet = DEFAULT_CHARSET;
    lf.lfHeight = nPointSize;
    if (lpszFaceName)
        std::strncpy(lf.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&lf, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (!lpLogFont)
        return FALSE;
    LOGFONT lf = *lpLogFont;
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : 96;
    // Tenths of a point to pixels, as a character height.
    lf.lfHeight = -static_cast<LONG>(std::lround(std::abs(lf.lfHeight) * dpi / 720.0));
    return CreateFontIndirect(&lf);
}

CFont* CFont::FromHandle(HFONT hFont) { return static_cast<CFont*>(CGdiObject::FromHandle(gdi::untyped(hFont))); }

// ---- CPalette ----

BOOL CPalette::CreatePalette(const LOGPALETTE* lpLogPalette)
{
    if (!lpLogPalette)
        return FALSE;
    auto* p = new gdi::Palette;
    p->entries.assign(lpLogPalette->palPalEntry, lpLogPalette->palPalEntry + lpLogPalette->palNumEntries);
    return Attach(gdi::handle(p));
}

BOOL CPalette::CreateHalftonePalette(CDC*)
{
    auto* p = new gdi::Palette;
    static const BYTE levels[6] = {0, 51, 102, 153, 204, 255};
    for (BYTE r : levels)
        for (BYTE g : levels)
            for (BYTE b : levels)
                p->entries.push_back({r, g, b, 0});
    for (int i = 0; p->entries.size() < 256; ++i) {
        const BYTE v = static_cast<BYTE>(8 + i * 6);
        p->entries.push_back({v, v, v, 0});
    }
    return Attach(gdi::handle(p));
}

int CPalette::GetEntryCount() const
{
    gdi::Palette* p = gdi::palette(m_hObject);
    return p ? static_cast<int>(p->entries.size()) : 0;
}

UINT CPalette::GetPaletteEntries(UINT nStartIndex, UINT nNumEntries, PALETTEENTRY* lpPaletteColors) const
{
    gdi::Palette* p = gdi::palette(m_hObject);
    if (!p || !lpPaletteColors)
        return 0;
    UINT n = 0;
    for (UINT i = nStartIndex; i < p->entries.size() && n < nNumEntries; ++i, ++n)
        lpPaletteColors[n] = p->entries[i];
    return n;
}

CPalette* CPalette::FromHandle(HPALETTE hPalette)
{
    return static_cast<CPalette*>(CGdiObject::FromHandle(gdi::untyped(hPalette)));
}

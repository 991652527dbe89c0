#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainterPath>
#include <QPolygon>
#include <QScreen>
#include <QTextLayout>

#include "platform/ui/dc.h"

#include "platform/ui/dc_state.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/window_paint.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <mutex>

using namespace velkari;
using State = CDC::State;

// ---------------------------------------------------------------------------
// State

namespace {

HGDIOBJ defaultMemoryBitmap()
{
    static std::mutex lock;
    static HGDIOBJ h = nullptr;
    std::lock_guard<std::mutex> guard(lock);
    if (!h) {
        QImage one(1, 1, QImage::Format_RGB32);
        one.fill(Qt::black);
        h = gdi::untyped(gdi::createBitmap(one, 1));
        gdi::object(h)->stock = true;
    }
    return h;
}

QString qtext(LPCTSTR s, int n)
{
    if (!s)
        return QString();
    if (n < 0)
        n = static_cast<int>(std::strlen(s));
    return QString::fromUtf8(s, n);
}

}  // namespace

State::State()
{
    a.pen = GetStockObject(BLACK_PEN);
    a.brush = GetStockObject(WHITE_BRUSH);
    a.font = GetStockObject(SYSTEM_FONT);
    a.palette = GetStockObject(DEFAULT_PALETTE);
    holdAll(a);
}

State::~State()
{
    for (auto& s : saved)
        dropAll(s);
    dropAll(a);
    if (bitmap) {
        if (auto* b = selectedBitmap())
            --b->selectedIn;
        drop(bitmap);
    }
    if (wrapper) {
        wrapper->m_hDC = nullptr;
        wrapper->m_hAttribDC = nullptr;
        delete wrapper;
    }
}

QImage* State::image()
{
    if (target == Target::Memory) {
        auto* b = selectedBitmap();
        return b ? &b->image : nullptr;
    }
    if (target == Target::Info) {
        if (scratch.isNull()) {
            scratch = QImage(scratchSize.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            scratch.fill(Qt::white);
            if (scratchOf)
                scratchOf->update();
        }
        return &scratch;
    }
    return nullptr;
}

gdi::Bitmap* State::selectedBitmap() const { return gdi::bitmap(bitmap); }

bool State::mono() const
{
    auto* b = selectedBitmap();
    return target == Target::Memory && b && b->bitsPixel == 1;
}

QRect State::surfaceRect() const
{
    switch (target) {
    case Target::Memory: {
        auto* b = selectedBitmap();
        return b ? b->image.rect() : QRect();
    }
    case Target::Info: return QRect(QPoint(0, 0), scratchSize.expandedTo(QSize(1, 1)));
    case Target::Device:
        if (!device || (widget.isNull() && device == nullptr))
            return QRect();
        return QRect(0, 0, device->width(), device->height());
    }
    return QRect();
}

QRegion State::effectiveClip() const
{
    QRegion r(surfaceRect());
    if (visible)
        r &= *visible;
    if (a.clip)
        r &= *a.clip;
    return r;
}

QTransform State::transform() const
{
    QTransform t;
    if (a.mapMode == MM_TEXT) {
        t.translate(a.viewportOrg.x - a.windowOrg.x, a.viewportOrg.y - a.windowOrg.y);
        return t;
    }
    const double sx = a.windowExt.cx ? static_cast<double>(a.viewportExt.cx) / a.windowExt.cx : 1.0;
    const double sy = a.windowExt.cy ? static_cast<double>(a.viewportExt.cy) / a.windowExt.cy : 1.0;
    t.translate(a.viewportOrg.x, a.viewportOrg.y);
    t.scale(sx, sy);
    t.translate(-a.windowOrg.x, -a.windowOrg.y);
    return t;
}

QFont State::font() const
{
    auto* f = gdi::font(a.font);
    return f ? f->font() : gdi::defaultGuiFont();
}

QColor State::color(COLORREF c) const
{
    if (mono()) {
        const int lum = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
        return lum >= 128 ? QColor(Qt::white) : QColor(Qt::black);
    }
    return gdi::toQColor(c);
}

namespace velkari::ui {

HDC createDeviceDc(QPaintDevice* device, QPainter* painter, const std::optional<QRegion>& visible)
{
    auto* s = new State;
    s->target = State::Target::Device;
    s->device = device;
    s->widget = dynamic_cast<QWidget*>(device);
    s->external = painter;
    s->visible = visible;
    return reinterpret_cast<HDC>(s);
}

State* dcState(HDC hdc) { return reinterpret_cast<State*>(hdc); }

DcPainter::DcPainter(State& s) : m_s(s)
{
    if (s.target == State::Target::Device) {
        if (!s.device)
            return;
        if (s.external) {
            m_p = s.external;
            m_p->save();
            m_p->resetTransform();
        } else {
            if (!m_own.begin(s.device))
                return;
            m_p = &m_own;
        }
    } else {
        QImage* img = s.image();
        if (!img || img->isNull() || !m_own.begin(img))
            return;
        m_p = &m_own;
    }
    m_p->setRenderHint(QPainter::Antialiasing, false);
    m_p->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (s.visible || s.a.clip)
        m_p->setClipRegion(s.effectiveClip());
    else if (s.external)
        m_p->setClipping(false);
    m_p->setTransform(s.transform());
    m_p->setCompositionMode(QPainter::CompositionMode_SourceOver);
    m_p->setOpacity(1.0);
}

DcPainter::~DcPainter()
{
    if (!m_p)
        return;
    if (m_p == &m_own)
        m_own.end();
    else
        m_p->restore();
    if (m_rasterOp) {
        if (QImage* img = m_s.image()) {
            for (int y = 0; y < img->height(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
                for (int x = 0, w = img->width(); x < w; ++x)
                    line[x] |= 0xFF000000u;
            }
        }
    }
}

}  // namespace velkari::ui

using velkari::ui::DcPainter;

// ---------------------------------------------------------------------------
// Pens and brushes as Qt draws them

namespace {

QPen qtPen(const State& s, const gdi::Pen* pen)
{
    if (!pen)
        return QPen(Qt::NoPen);
    const UINT style = pen->log.lopnStyle & PS_STYLE_MASK;
    if (style == PS_NULL)
        return QPen(Qt::NoPen);
    QPen p(s.color(pen->log.lopnColor));
    const int width = pen->log.lopnWidth.x;
    if (width <= 1) {
        p.setWidth(0);  // one device pixel whatever the mapping
        p.setCapStyle(Qt::FlatCap);  // the last pixel of a line is left out
        switch (style) {
        case PS_DASH: p.setDashPattern({18, 6}); break;
        case PS_DOT: p.setDashPattern({3, 3}); break;
        case PS_DASHDOT: p.setDashPattern({9, 6, 3, 6}); break;
        case PS_DASHDOTDOT: p.setDashPattern({9, 3, 3, 3, 3, 3}); break;
        default: break;
        }
    } else {
        p.setWidth(width);
        const UINT cap = pen->log.lopnStyle & PS_ENDCAP_MASK;
        p.setCapStyle(cap == PS_ENDCAP_FLAT ? Qt::FlatCap : cap == PS_ENDCAP_SQUARE ? Qt::SquareCap : Qt::RoundCap);
        const UINT join = pen->log.lopnStyle & PS_JOIN_MASK;
        p.setJoinStyle(join == PS_JOIN_BEVEL ? Qt::BevelJoin : join == PS_JOIN_MITER ? Qt::MiterJoin : Qt::RoundJoin);
    }
    return p;
}

bool styledPen(const gdi::Pen* pen)
{
    if (!pen || pen->log.lopnWidth.x > 1)
        return false;
    const UINT style = pen->log.lopnStyle & PS_STYLE_MASK;
    return style >= PS_DASH && style <= PS_DASHDOTDOT;
}

QBrush qtBrush(const State& s, const gdi::Brush* b)
{
    if (!b || b->log.lbStyle == BS_NULL)
        return QBrush(Qt::NoBrush);
    const QColor c = s.color(b->log.lbColor);
    if (b->log.lbStyle == BS_HATCHED) {
        static const Qt::BrushStyle hatch[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                               Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        return QBrush(c, hatch[std::min<std::uintptr_t>(b->log.lbHatch, 5)]);
    }
    return QBrush(c);
}

// The composition that carries out a binary raster operation; false when nothing is drawn.
// Draws with a raster operation on the surface's pixels.
bool useRasterOp(DcPainter& p, QPainter::CompositionMode mode)
{
    p->setCompositionMode(mode);
    p.usedRasterOp();
    return true;
}

bool applyRop2(State& s, DcPainter& p, QPen* pen, QBrush* brush)
{
    auto force = [&](const QColor& c) {
        if (pen && pen->style() != Qt::NoPen)
            pen->setColor(c);
        if (brush && brush->style() != Qt::NoBrush)
            brush->setColor(c);
    };
    switch (s.a.rop2) {
    case R2_NOP: return false;
    case R2_BLACK: force(Qt::black); break;
    case R2_WHITE: force(Qt::white); break;
    case R2_NOT:
        force(Qt::black);
        return useRasterOp(p, QPainter::RasterOp_NotDestination);
    case R2_XORPEN: return useRasterOp(p, QPainter::RasterOp_SourceXorDestination);
    case R2_NOTXORPEN: return useRasterOp(p, QPainter::RasterOp_NotSourceXorDestination);
    case R2_MASKPEN: return useRasterOp(p, QPainter::RasterOp_SourceAndDestination);
    case R2_MERGEPEN: return useRasterOp(p, QPainter::RasterOp_SourceOrDestination);
    case R2_NOTCOPYPEN: return useRasterOp(p, QPainter::RasterOp_NotSource);
    default: break;
    }
    return true;
}

QRect normalized(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1));
}

QRect toDevice(const State& s, const QRect& logical)
{
    return s.transform().mapRect(QRectF(logical)).toAlignedRect();
}

uint32_t rop3(uint32_t P, uint32_t S, uint32_t D, uint8_t code)
{
    switch (code) {
    case 0xCC: return S;
    case 0x88: return S & D;
    case 0xEE: return S | D;
    case 0x66: return S ^ D;
    case 0x00: return 0;
    case 0xFF: return 0xFFFFFFu;
    case 0xF0: return P;
    case 0x55: return ~D;
    case 0x33: return ~S;
    default: break;
    }
    uint32_t r = 0;
    for (int i = 0; i < 8; ++i)
        if (code & (1 << i))
            r |= ((i & 4) ? P : ~P) & ((i & 2) ? S : ~S) & ((i & 1) ? D : ~D);
    return r;
}

QPainter::CompositionMode compositionFor(uint8_t code)
{
    switch (code) {
    case 0x88: return QPainter::RasterOp_SourceAndDestination;
    case 0xEE: return QPainter::RasterOp_SourceOrDestination;
    case 0x66: return QPainter::RasterOp_SourceXorDestination;
    case 0x33: return QPainter::RasterOp_NotSource;
    case 0x44: return QPainter::RasterOp_SourceAndNotDestination;
    case 0x11: return QPainter::RasterOp_NotSourceAndNotDestination;
    case 0xBB: return QPainter::RasterOp_NotSourceOrDestination;
    default: return QPainter::CompositionMode_Source;
    }
}

// The surface pixels of a DC within a device rectangle (black outside the surface).
QImage surfacePixels(State& s, const QRect& dev)
{
    if (QImage* img = s.image())
        return img->copy(dev);
    if (s.widget) {
        velkari::ui::OffScreenPaint offScreen;
        return s.widget->grab(dev).toImage().convertToFormat(QImage::Format_RGB32);
    }
    return QImage();
}

}  // namespace

// Applies source pixels (already the size of `dev`) to the destination with a
// ternary raster operation; `mask` (same size, may be null) picks the
// background operation where it is black.
static bool blitPixels(State& d, const QRect& dev, const QImage* src, uint8_t fore, const QImage* mask, uint8_t back)
{
    auto* brush = gdi::brush(d.a.brush);
    const uint32_t pattern =
        (brush && brush->log.lbStyle != BS_NULL) ? (d.color(brush->log.lbColor).rgb() & 0xFFFFFFu) : 0xFFFFFFu;
    if (QImage* img = d.image()) {
        const QRegion area = d.effectiveClip() & QRegion(dev);
        for (const QRect& r : area) {
            for (int y = r.top(); y <= r.bottom(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
                const QRgb* sl = src ? reinterpret_cast<const QRgb*>(src->constScanLine(y - dev.top())) : nullptr;
                const QRgb* ml = mask ? reinterpret_cast<const QRgb*>(mask->constScanLine(y - dev.top())) : nullptr;
                if (sl && !ml && fore == 0xCC) {
                    // A plain copy (the commonest case): the source's colour, opaque.
                    for (int x = r.left(); x <= r.right(); ++x)
                        line[x] = 0xFF000000u | sl[x - dev.left()];
                    continue;
                }
                for (int x = r.left(); x <= r.right(); ++x) {
                    const int sx = x - dev.left();
                    const uint32_t S = sl ? (sl[sx] & 0xFFFFFFu) : 0;
                    const uint8_t code = (ml && (ml[sx] & 0xFFFFFFu) == 0) ? back : fore;
                    line[x] = 0xFF000000u | (rop3(pattern, S, line[x] & 0xFFFFFFu, code) & 0xFFFFFFu);
                }
            }
        }
        return true;
    }
    // A window surface: Qt's raster operations; with a mask, the pixels
    // under black mask pixels take the background operation and the others
    // the foreground one, each clipped to its part of the mask.
    DcPainter p(d);
    if (!p.ok())
        return false;
    p->resetTransform();
    auto paint = [&](uint8_t code) {
        if (code == 0xAA)
            return;  // the destination stays
        if (code == 0xF0 || code == 0x00 || code == 0xFF) {
            p->fillRect(dev, code == 0xF0 ? QColor(pattern) : code == 0 ? QColor(Qt::black) : QColor(Qt::white));
        } else if (code == 0x55) {
            p->setCompositionMode(QPainter::RasterOp_NotDestination);
            p->fillRect(dev, Qt::black);
        } else if (src) {
            p->setCompositionMode(compositionFor(code));
            p->drawImage(dev.topLeft(), *src);
        }
    };
    if (!mask || fore == back) {
        paint(fore);
        return true;
    }
    std::vector<QRect> foreRuns;
    std::vector<QRect> backRuns;
    for (int y = 0; y < dev.height(); ++y) {
        const QRgb* ml = y < mask->height() ? reinterpret_cast<const QRgb*>(mask->constScanLine(y)) : nullptr;
        int x = 0;
        while (x < dev.width()) {
            const bool isBack = !ml || x >= mask->width() || (ml[x] & 0xFFFFFFu) == 0;
            const int x0 = x;
            while (x < dev.width()) {
                const bool b = !ml || x >= mask->width() || (ml[x] & 0xFFFFFFu) == 0;
                if (b != isBack)
                    break;
                ++x;
            }
            const QRect run(dev.left() + x0, dev.top() + y, x - x0, 1);
            (isBack ? backRuns : foreRuns).push_back(run);
        }
    }
    QRegion foreArea;
    QRegion backArea;
    foreArea.setRects(foreRuns.data(), static_cast<int>(foreRuns.size()));
    backArea.setRects(backRuns.data(), static_cast<int>(backRuns.size()));
    for (const auto& [code, area] : {std::pair<uint8_t, const QRegion*>{fore, &foreArea}, {back, &backArea}}) {
        if (area->isEmpty() || code == 0xAA)
            continue;
        p->save();
        p->setClipRegion(*area, p->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
        paint(code);
        p->restore();
    }
    return true;
}

// ---------------------------------------------------------------------------
// CDC: handles and lifetime

CDC::CDC() = default;

CDC::~CDC()
{
    if (m_bOwnsState)
        DeleteDC();
}

State* CDC::state() const { return reinterpret_cast<State*>(m_hDC); }

void CDC::attachState(State* s, bool owned)
{
    m_hDC = m_hAttribDC = reinterpret_cast<HDC>(s);
    m_bOwnsState = owned;
    if (owned && s)
        s->owner = this;
}

CDC* CDC::FromHandle(HDC hDC)
{
    State* s = reinterpret_cast<State*>(hDC);
    if (!s)
        return nullptr;
    if (s->owner)
        return s->owner;
    if (!s->wrapper) {
        s->wrapper = new CDC;
        s->wrapper->m_hDC = s->wrapper->m_hAttribDC = hDC;
    }
    return s->wrapper;
}

BOOL CDC::Attach(HDC hDC)
{
    if (m_hDC || !hDC)
        return FALSE;
    // An attached object draws through the handle but leaves it to whoever
    // made it: the layer deletes the DCs it hands out with its messages
    // (owner draw, custom draw, colours), and a forgotten Detach must not
    // delete them twice.
    m_hDC = m_hAttribDC = hDC;
    m_bOwnsState = false;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC h = m_hDC;
    if (State* s = state())
        if (s->owner == this)
            s->owner = nullptr;
    m_hDC = m_hAttribDC = nullptr;
    m_bOwnsState = false;
    return h;
}

BOOL CDC::CreateCompatibleDC(CDC*)
{
    if (m_hDC)
        return FALSE;
    auto* s = new State;
    s->target = State::Target::Memory;
    s->bitmap = defaultMemoryBitmap();
    attachState(s, true);
    return TRUE;
}

BOOL CDC::CreateDC(LPCTSTR, LPCTSTR, LPCTSTR, const void*)
{
    if (m_hDC)
        return FALSE;
    auto* s = new State;
    s->target = State::Target::Info;
    attachState(s, true);
    return TRUE;
}

BOOL CDC::DeleteDC()
{
    State* s = state();
    if (!s)
        return FALSE;
    m_hDC = m_hAttribDC = nullptr;
    m_bOwnsState = false;
    if (s->owner == this)
        s->owner = nullptr;
    delete s;
    return TRUE;
}

// ---------------------------------------------------------------------------
// Objects

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    State* s = state();
    gdi::Object* o = gdi::object(hObject);
    if (!s || !o)
        return nullptr;
    HGDIOBJ* slot = nullptr;
    switch (o->kind) {
    case gdi::Kind::Pen: slot = &s->a.pen; break;
    case gdi::Kind::Brush: slot = &s->a.brush; break;
    case gdi::Kind::Font: slot = &s->a.font; break;
    case gdi::Kind::Palette: slot = &s->a.palette; break;
    case gdi::Kind::Region: {
        // The region type, as Win32 returns it in the handle's place.
        const int type = SelectClipRgn(static_cast<CRgn*>(CGdiObject::FromHandle(hObject)));
        return reinterpret_cast<HGDIOBJ>(static_cast<std::intptr_t>(type));
    }
    case gdi::Kind::Bitmap: {
        if (s->target != State::Target::Memory)
            return nullptr;
        HGDIOBJ old = s->bitmap;
        s->hold(hObject);
        ++static_cast<gdi::Bitmap*>(o)->selectedIn;
        if (auto* b = s->selectedBitmap())
            --b->selectedIn;
        s->bitmap = hObject;
        // The previous bitmap outlives this call only through its owner.
        gdi::Object* prev = gdi::object(old);
        if (prev && !prev->stock && prev->refs == 1) {
            s->drop(old);
            return nullptr;
        }
        s->drop(old);
        return old;
    }
    }
    HGDIOBJ old = *slot;
    s->hold(hObject);
    *slot = hObject;
    gdi::Object* prev = gdi::object(old);
    if (prev && !prev->stock && prev->refs == 1) {
        s->drop(old);
        return nullptr;
    }
    s->drop(old);
    return old;
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return pPen ? static_cast<CPen*>(CGdiObject::FromHandle(SelectObject(pPen->m_hObject))) : nullptr;
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return pBrush ? static_cast<CBrush*>(CGdiObject::FromHandle(SelectObject(pBrush->m_hObject))) : nullptr;
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return pFont ? static_cast<CFont*>(CGdiObject::FromHandle(SelectObject(pFont->m_hObject))) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return pBitmap ? static_cast<CBitmap*>(CGdiObject::FromHandle(SelectObject(pBitmap->m_hObject))) : nullptr;
}

int CDC::SelectObject(CRgn* pRgn) { return SelectClipRgn(pRgn); }

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    if (!pObject)
        return nullptr;
    if (gdi::region(pObject->m_hObject)) {
        SelectClipRgn(static_cast<CRgn*>(pObject));
        return nullptr;
    }
    return CGdiObject::FromHandle(SelectObject(pObject->m_hObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    return CGdiObject::FromHandle(SelectObject(GetStockObject(nIndex)));
}

CPen* CDC::GetCurrentPen() const { return state() ? static_cast<CPen*>(CGdiObject::FromHandle(state()->a.pen)) : nullptr; }
CBrush* CDC::GetCurrentBrush() const { return state() ? static_cast<CBrush*>(CGdiObject::FromHandle(state()->a.brush)) : nullptr; }
CFont* CDC::GetCurrentFont() const { return state() ? static_cast<CFont*>(CGdiObject::FromHandle(state()->a.font)) : nullptr; }
CBitmap* CDC::GetCurrentBitmap() const { return state() ? static_cast<CBitmap*>(CGdiObject::FromHandle(state()->bitmap)) : nullptr; }
CPalette* CDC::GetCurrentPalette() const { return state() ? static_cast<CPalette*>(CGdiObject::FromHandle(state()->a.palette)) : nullptr; }

CPalette* CDC::SelectPalette(CPalette* pPalette, BOOL)
{
    return pPalette ? static_cast<CPalette*>(CGdiObject::FromHandle(SelectObject(pPalette->m_hObject))) : nullptr;
}

UINT CDC::RealizePalette() { return 0; }

// ---------------------------------------------------------------------------
// Attributes

#define VELKARI_DC_SWAP(field, value)          \
    State* s = state();                        \
    if (!s)                                    \
        return {};                             \
    auto old = s->a.field;                     \
    s->a.field = (value);                      \
    return old

COLORREF CDC::SetTextColor(COLORREF c) { VELKARI_DC_SWAP(textColor, c & 0x00FFFFFFu); }
COLORREF CDC::GetTextColor() const { return state() ? state()->a.textColor : CLR_INVALID; }
COLORREF CDC::SetBkColor(COLORREF c) { VELKARI_DC_SWAP(bkColor, c & 0x00FFFFFFu); }
COLORREF CDC::GetBkColor() const { return state() ? state()->a.bkColor : CLR_INVALID; }
int CDC::SetBkMode(int m) { VELKARI_DC_SWAP(bkMode, m); }
int CDC::GetBkMode() const { return state() ? state()->a.bkMode : 0; }
int CDC::SetROP2(int m) { VELKARI_DC_SWAP(rop2, m); }
int CDC::GetROP2() const { return state() ? state()->a.rop2 : 0; }
int CDC::SetPolyFillMode(int m) { VELKARI_DC_SWAP(polyFillMode, m); }
int CDC::GetPolyFillMode() const { return state() ? state()->a.polyFillMode : 0; }
int CDC::SetStretchBltMode(int m) { VELKARI_DC_SWAP(stretchMode, m); }
int CDC::GetStretchBltMode() const { return state() ? state()->a.stretchMode : 0; }
UINT CDC::SetTextAlign(UINT f) { VELKARI_DC_SWAP(textAlign, f); }
UINT CDC::GetTextAlign() const { return state() ? state()->a.textAlign : 0; }
COLORREF CDC::SetDCBrushColor(COLORREF c) { VELKARI_DC_SWAP(dcBrushColor, c); }
COLORREF CDC::SetDCPenColor(COLORREF c) { VELKARI_DC_SWAP(dcPenColor, c); }
CPoint CDC::SetBrushOrg(int, int) { return CPoint(); }

int CDC::GetDeviceCaps(int nIndex) const
{
    const State* s = state();
    QRect surface = s ? s->surfaceRect() : QRect();
    if (!s || s->target == State::Target::Info) {
        QScreen* screen = QGuiApplication::primaryScreen();
        surface = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    }
    switch (nIndex) {
    case LOGPIXELSX:
    case LOGPIXELSY: return 96;
    case HORZRES: return surface.width();
    case VERTRES: return surface.height();
    case HORZSIZE: return static_cast<int>(std::lround(surface.width() * 25.4 / 96.0));
    case VERTSIZE: return static_cast<int>(std::lround(surface.height() * 25.4 / 96.0));
    case BITSPIXEL: return (s && s->mono()) ? 1 : 32;
    case PLANES: return 1;
    case NUMCOLORS: return -1;
    case ASPECTX:
    case ASPECTY: return 36;
    case SIZEPALETTE: return 0;
    case RASTERCAPS: return 0;
    case TECHNOLOGY: return DT_RASDISPLAY;
    case DRIVERVERSION: return 0x4000;
    default: return 0;
    }
}

// ---------------------------------------------------------------------------
// Mapping

int CDC::SetMapMode(int nMapMode)
{
    State* s = state();
    if (!s || nMapMode < MM_TEXT || nMapMode > MM_ANISOTROPIC)
        return 0;
    const int old = s->a.mapMode;
    s->a.mapMode = nMapMode;
    // Fixed scales at 96 pixels per inch; y grows upwards in the metric modes.
    switch (nMapMode) {
    case MM_TEXT: s->a.windowExt = CSize(1, 1); s->a.viewportExt = CSize(1, 1); break;
    case MM_LOMETRIC: s->a.windowExt = CSize(254, 254); s->a.viewportExt = CSize(96, -96); break;
    case MM_HIMETRIC: s->a.windowExt = CSize(2540, 2540); s->a.viewportExt = CSize(96, -96); break;
    case MM_LOENGLISH: s->a.windowExt = CSize(100, 100); s->a.viewportExt = CSize(96, -96); break;
    case MM_HIENGLISH: s->a.windowExt = CSize(1000, 1000); s->a.viewportExt = CSize(96, -96); break;
    case MM_TWIPS: s->a.windowExt = CSize(1440, 1440); s->a.viewportExt = CSize(96, -96); break;
    default: break;  // isotropic/anisotropic keep the extents until they are set
    }
    return old;
}

int CDC::GetMapMode() const { return state() ? state()->a.mapMode : 0; }

CPoint CDC::SetWindowOrg(int x, int y) { VELKARI_DC_SWAP(windowOrg, CPoint(x, y)); }
CPoint CDC::GetWindowOrg() const { return state() ? state()->a.windowOrg : CPoint(); }
CPoint CDC::OffsetWindowOrg(int w, int h)
{
    CPoint o = GetWindowOrg();
    return SetWindowOrg(o.x + w, o.y + h);
}
CPoint CDC::SetViewportOrg(int x, int y) { VELKARI_DC_SWAP(viewportOrg, CPoint(x, y)); }
CPoint CDC::GetViewportOrg() const { return state() ? state()->a.viewportOrg : CPoint(); }
CPoint CDC::OffsetViewportOrg(int w, int h)
{
    CPoint o = GetViewportOrg();
    return SetViewportOrg(o.x + w, o.y + h);
}

static void keepIsotropic(State& s)
{
    if (s.a.mapMode != MM_ISOTROPIC || !s.a.windowExt.cx || !s.a.windowExt.cy)
        return;
    const double sx = std::abs(static_cast<double>(s.a.viewportExt.cx) / s.a.windowExt.cx);
    const double sy = std::abs(static_cast<double>(s.a.viewportExt.cy) / s.a.windowExt.cy);
    const double scale = std::min(sx, sy);
    auto sign = [](double v) { return v < 0 ? -1.0 : 1.0; };
    s.a.viewportExt.cx = static_cast<LONG>(std::lround(scale * s.a.windowExt.cx * sign(s.a.viewportExt.cx) * sign(s.a.windowExt.cx)));
    s.a.viewportExt.cy = static_cast<LONG>(std::lround(scale * s.a.windowExt.cy * sign(s.a.viewportExt.cy) * sign(s.a.windowExt.cy)));
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    State* s = state();
    if (!s)
        return CSize();
    CSize old = s->a.windowExt;
    if (s->a.mapMode != MM_ISOTROPIC && s->a.mapMode != MM_ANISOTROPIC)
        return old;  // fixed in the other modes
    if (cx == 0 || cy == 0)
        return old;
    s->a.windowExt = CSize(cx, cy);
    keepIsotropic(*s);
    return old;
}

CSize CDC::GetWindowExt() const { return state() ? state()->a.windowExt : CSize(); }

CSize CDC::SetViewportExt(int cx, int cy)
{
    State* s = state();
    if (!s)
        return CSize();
    CSize old = s->a.viewportExt;
    if (s->a.mapMode != MM_ISOTROPIC && s->a.mapMode != MM_ANISOTROPIC)
        return old;
    if (cx == 0 || cy == 0)
        return old;
    s->a.viewportExt = CSize(cx, cy);
    keepIsotropic(*s);
    return old;
}

CSize CDC::GetViewportExt() const { return state() ? state()->a.viewportExt : CSize(); }

void CDC::DPtoLP(LPPOINT pts, int n) const
{
    if (!state() || !pts)
        return;
    const QTransform inv = state()->transform().inverted();
    for (int i = 0; i < n; ++i) {
        QPointF p = inv.map(QPointF(pts[i].x, pts[i].y));
        pts[i].x = static_cast<LONG>(std::lround(p.x()));
        pts[i].y = static_cast<LONG>(std::lround(p.y()));
    }
}

void CDC::DPtoLP(LPRECT r) const { DPtoLP(reinterpret_cast<LPPOINT>(r), 2); }

void CDC::LPtoDP(LPPOINT pts, int n) const
{
    if (!state() || !pts)
        return;
    const QTransform t = state()->transform();
    for (int i = 0; i < n; ++i) {
        QPointF p = t.map(QPointF(pts[i].x, pts[i].y));
        pts[i].x = static_cast<LONG>(std::lround(p.x()));
        pts[i].y = static_cast<LONG>(std::lround(p.y()));
    }
}

void CDC::LPtoDP(LPRECT r) const { LPtoDP(reinterpret_cast<LPPOINT>(r), 2); }

// ---------------------------------------------------------------------------
// Clipping

static int regionType(const QRegion& r)
{
    if (r.isEmpty())
        return NULLREGION;
    return r.rectCount() == 1 ? SIMPLEREGION : COMPLEXREGION;
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    State* s = state();
    if (!s || !lpRect)
        return ERROR;
    const QRegion r = s->effectiveClip();
    CRect box;
    if (!r.isEmpty()) {
        const QRect b = r.boundingRect();
        box = CRect(b.left(), b.top(), b.right() + 1, b.bottom() + 1);
        DPtoLP(&box);
        box.NormalizeRect();
    }
    *lpRect = box;
    return regionType(r);
}

int CDC::SelectClipRgn(CRgn* pRgn)
{
    State* s = state();
    if (!s)
        return ERROR;
    if (!pRgn || !pRgn->m_hObject)
        s->a.clip.reset();
    else
        s->a.clip = gdi::regionOf(*pRgn);
    return regionType(s->effectiveClip());
}

int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    State* s = state();
    if (!s)
        return ERROR;
    if (nMode == RGN_COPY || !s->a.clip)
        return (nMode == RGN_COPY || nMode == RGN_AND || nMode == RGN_OR) ? SelectClipRgn(pRgn) : regionType(s->effectiveClip());
    const QRegion other = pRgn ? gdi::regionOf(*pRgn) : QRegion();
    switch (nMode) {
    case RGN_AND: s->a.clip = *s->a.clip & other; break;
    case RGN_OR: s->a.clip = *s->a.clip | other; break;
    case RGN_XOR: s->a.clip = *s->a.clip ^ other; break;
    case RGN_DIFF: s->a.clip = *s->a.clip - other; break;
    default: return ERROR;
    }
    return regionType(s->effectiveClip());
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    State* s = state();
    if (!s)
        return ERROR;
    const QRect dev = toDevice(*s, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                         QSize(std::abs(x2 - x1), std::abs(y2 - y1))));
    s->a.clip = (s->a.clip ? *s->a.clip : QRegion(s->surfaceRect())) & QRegion(dev);
    return regionType(s->effectiveClip());
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    State* s = state();
    if (!s)
        return ERROR;
    const QRect dev = toDevice(*s, QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                                         QSize(std::abs(x2 - x1), std::abs(y2 - y1))));
    s->a.clip = (s->a.clip ? *s->a.clip : QRegion(s->surfaceRect())) - QRegion(dev);
    return regionType(s->effectiveClip());
}

BOOL CDC::PtVisible(int x, int y) const
{
    State* s = state();
    if (!s)
        return FALSE;
    const QPoint p = s->transform().map(QPoint(x, y));
    return s->effectiveClip().contains(p) ? TRUE : FALSE;
}

BOOL CDC::RectVisible(LPCRECT r) const
{
    State* s = state();
    if (!s || !r)
        return FALSE;
    const QRect dev = toDevice(*s, QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1)));
    return s->effectiveClip().intersects(dev) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Saved states

int CDC::SaveDC()
{
    State* s = state();
    if (!s)
        return 0;
    s->saved.push_back(s->a);
    s->holdAll(s->a);
    return static_cast<int>(s->saved.size());
}

BOOL CDC::RestoreDC(int nSavedDC)
{
    State* s = state();
    if (!s || s->saved.empty())
        return FALSE;
    const int count = static_cast<int>(s->saved.size());
    const int level = nSavedDC < 0 ? count + 1 + nSavedDC : nSavedDC;
    if (level < 1 || level > count)
        return FALSE;
    // Levels above the one restored are discarded.
    while (static_cast<int>(s->saved.size()) > level) {
        s->dropAll(s->saved.back());
        s->saved.pop_back();
    }
    s->dropAll(s->a);
    s->a = s->saved.back();  // its references pass to the current attributes
    s->saved.pop_back();
    return TRUE;
}

// ---------------------------------------------------------------------------
// Lines and shapes

CPoint CDC::MoveTo(int x, int y) { VELKARI_DC_SWAP(position, CPoint(x, y)); }
CPoint CDC::GetCurrentPosition() const { return state() ? state()->a.position : CPoint(); }

// Strokes a path with the current pen; in opaque mode the gaps of a styled pen show the background colour.
static void strokeWith(State& s, const std::function<void(QPainter&)>& draw, bool fill)
{
    DcPainter p(s);
    if (!p.ok())
        return;
    auto* pen = gdi::pen(s.a.pen);
    QPen qpen = qtPen(s, pen);
    QBrush qbrush = fill ? qtBrush(s, gdi::brush(s.a.brush)) : QBrush(Qt::NoBrush);
    if (!applyRop2(s, p, &qpen, &qbrush))
        return;
    if (fill && qbrush.style() != Qt::SolidPattern && qbrush.style() != Qt::NoBrush && s.a.bkMode == OPAQUE) {
        p->setPen(Qt::NoPen);
        p->setBrush(s.color(s.a.bkColor));
        draw(*p);
    }
    if (styledPen(pen) && s.a.bkMode == OPAQUE) {
        QPen gap(s.color(s.a.bkColor));
        gap.setWidth(0);
        gap.setCapStyle(Qt::FlatCap);
        p->setPen(gap);
        p->setBrush(Qt::NoBrush);
        draw(*p);
    }
    p->setPen(qpen);
    p->setBrush(qbrush);
    draw(*p);
}

BOOL CDC::LineTo(int x, int y)
{
    State* s = state();
    if (!s)
        return FALSE;
    const QPoint from(s->a.position.x, s->a.position.y);
    const QPoint to(x, y);
    strokeWith(*s, [&](QPainter& p) { p.drawLine(from, to); }, false);
    s->a.position = CPoint(x, y);
    return TRUE;
}

BOOL CDC::Polyline(const POINT* pts, int n)
{
    State* s = state();
    if (!s || !pts || n < 2)
        return FALSE;
    QPolygon poly;
    for (int i = 0; i < n; ++i)
        poly << QPoint(pts[i].x, pts[i].y);
    strokeWith(*s, [&](QPainter& p) { p.drawPolyline(poly); }, false);
    return TRUE;
}

BOOL CDC::PolylineTo(const POINT* pts, int n)
{
    State* s = state();
    if (!s || !pts || n < 1)
        return FALSE;
    std::vector<POINT> all;
    all.push_back(s->a.position);
    all.insert(all.end(), pts, pts + n);
    Polyline(all.data(), static_cast<int>(all.size()));
    s->a.position = pts[n - 1];
    return TRUE;
}

BOOL CDC::PolyPolyline(const POINT* pts, const DWORD* counts, int n)
{
    if (!pts || !counts)
        return FALSE;
    for (int i = 0; i < n; ++i) {
        Polyline(pts, static_cast<int>(counts[i]));
        pts += counts[i];
    }
    return TRUE;
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    State* s = state();
    if (!s)
        return FALSE;
    QRect r = normalized(x1, y1, x2, y2);  // left..right-1
    auto* pen = gdi::pen(s->a.pen);
    if (!pen || (pen->log.lopnStyle & PS_STYLE_MASK) == PS_NULL) {
        // Without a pen the filled area is one pixel smaller each way.
        r.setWidth(r.width() - 1);
        r.setHeight(r.height() - 1);
        if (r.isEmpty())
            return TRUE;
        strokeWith(*s, [&](QPainter& p) { p.drawRect(QRectF(r.x(), r.y(), r.width(), r.height())); }, true);
        return TRUE;
    }
    if (pen->log.lopnWidth.x > 1 && (pen->log.lopnStyle & PS_STYLE_MASK) == PS_INSIDEFRAME) {
        const int w = pen->log.lopnWidth.x;
        r.adjust(w / 2, w / 2, -(w - 1) / 2, -(w - 1) / 2);
    }
    strokeWith(*s, [&](QPainter& p) { p.drawRect(QRect(r.x(), r.y(), r.width() - 1, r.height() - 1)); }, true);
    return TRUE;
}

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3)
{
    State* s = state();
    if (!s)
        return FALSE;
    const QRect r = normalized(x1, y1, x2, y2);
    strokeWith(*s, [&](QPainter& p) {
        p.drawRoundedRect(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1), x3 / 2.0, y3 / 2.0);
    }, true);
    return TRUE;
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2)
{
    State* s = state();
    if (!s)
        return FALSE;
    const QRect r = normalized(x1, y1, x2, y2);
    strokeWith(*s, [&](QPainter& p) { p.drawEllipse(QRectF(r.x(), r.y(), r.width() - 1, r.height() - 1)); }, true);
    return TRUE;
}

BOOL CDC::Polygon(const POINT* pts, int n)
{
    State* s = state();
    if (!s || !pts || n < 2)
        return FALSE;
    QPolygon poly;
    for (int i = 0; i < n; ++i)
        poly << QPoint(pts[i].x, pts[i].y);
    const Qt::FillRule rule = s->a.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill;
    strokeWith(*s, [&](QPainter& p) { p.drawPolygon(poly, rule); }, true);
    return TRUE;
}

BOOL CDC::PolyPolygon(const POINT* pts, const int* counts, int n)
{
    State* s = state();
    if (!s || !pts || !counts)
        return FALSE;
    QPainterPath path;
    path.setFillRule(s->a.polyFillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
    for (int i = 0; i < n; ++i) {
        QPolygonF poly;
        for (int k = 0; k < counts[i]; ++k)
            poly << QPointF(pts[k].x, pts[k].y);
        if (!poly.isEmpty())
            poly << poly.first();
        path.addPolygon(poly);
        pts += counts[i];
    }
    strokeWith(*s, [&](QPainter& p) { p.drawPath(path); }, true);
    return TRUE;
}

// The angle (Qt degrees, counter-clockwise from 3 o'clock) of a radial through a point.
static double radialAngle(const QRectF& box, int x, int y)
{
    const QPointF c = box.center();
    return std::atan2(-(y - c.y()) * box.width() / std::max(1.0, box.height()), x - c.x()) * 180.0 / M_PI;
}

enum class ArcKind { Arc, Pie, Chord };

static BOOL arcShape(State* s, ArcKind kind, int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    if (!s)
        return FALSE;
    const QRect r = normalized(x1, y1, x2, y2);
    const QRectF box(r.x(), r.y(), r.width() - 1, r.height() - 1);
    const double a0 = radialAngle(box, x3, y3);
    double a1 = radialAngle(box, x4, y4);
    double span = a1 - a0;  // counter-clockwise from start to end
    while (span <= 0)
        span += 360.0;
    const int start = static_cast<int>(std::lround(a0 * 16));
    const int len = static_cast<int>(std::lround(span * 16));
    strokeWith(*s, [&](QPainter& p) {
        if (kind == ArcKind::Arc)
            p.drawArc(box, start, len);
        else if (kind == ArcKind::Pie)
            p.drawPie(box, start, len);
        else
            p.drawChord(box, start, len);
    }, kind != ArcKind::Arc);
    return TRUE;
}

BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return arcShape(state(), ArcKind::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return arcShape(state(), ArcKind::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}
BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return arcShape(state(), ArcKind::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

// ---------------------------------------------------------------------------
// Fills

static void fillLogical(State& s, const QRect& r, const QBrush& brush, bool opaqueHatch = true)
{
    if (r.isEmpty() || brush.style() == Qt::NoBrush)
        return;
    DcPainter p(s);
    if (!p.ok())
        return;
    if (opaqueHatch && brush.style() != Qt::SolidPattern && s.a.bkMode == OPAQUE)
        p->fillRect(r, s.color(s.a.bkColor));
    p->fillRect(r, brush);
}

static QRect logicalRect(LPCRECT r)
{
    return QRect(QPoint(r->left, r->top), QPoint(r->right - 1, r->bottom - 1));
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    State* s = state();
    if (!s || !lpRect || !pBrush)
        return;
    fillLogical(*s, logicalRect(lpRect), qtBrush(*s, gdi::brush(pBrush->m_hObject)));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    State* s = state();
    if (!s || !lpRect || !pBrush)
        return;
    const QBrush b = qtBrush(*s, gdi::brush(pBrush->m_hObject));
    const CRect r(*lpRect);
    if (r.IsRectEmpty())
        return;
    fillLogical(*s, QRect(r.left, r.top, r.Width(), 1), b);
    fillLogical(*s, QRect(r.left, r.bottom - 1, r.Width(), 1), b);
    fillLogical(*s, QRect(r.left, r.top, 1, r.Height()), b);
    fillLogical(*s, QRect(r.right - 1, r.top, 1, r.Height()), b);
}

void CDC::InvertRect(LPCRECT lpRect)
{
    State* s = state();
    if (!s || !lpRect)
        return;
    DcPainter p(*s);
    if (!p.ok())
        return;
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p.usedRasterOp();
    p->fillRect(logicalRect(lpRect), Qt::black);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    State* s = state();
    if (!s || !lpRect)
        return;
    s->a.bkColor = crColor & 0x00FFFFFFu;
    const CRect r(*lpRect);
    if (r.IsRectEmpty())
        return;
    DcPainter p(*s);
    if (p.ok())
        p->fillRect(logicalRect(lpRect), s->color(crColor));
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    const CRect r(x, y, x + cx, y + cy);
    FillSolidRect(&r, crColor);
}

void CDC::Draw3dRect(LPCRECT r, COLORREF tl, COLORREF br)
{
    if (r)
        Draw3dRect(r->left, r->top, r->right - r->left, r->bottom - r->top, tl, br);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF tl, COLORREF br)
{
    const COLORREF keep = GetBkColor();
    FillSolidRect(x, y, cx - 1, 1, tl);
    FillSolidRect(x, y, 1, cy - 1, tl);
    FillSolidRect(x + cx - 1, y, 1, cy, br);
    FillSolidRect(x, y + cy - 1, cx, 1, br);
    SetBkColor(keep);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    State* s = state();
    if (!s || !lpRect)
        return FALSE;
    const COLORREF keep = s->a.bkColor;
    CRect r(*lpRect);
    const bool mono = (nFlags & BF_MONO) != 0;
    const bool flat = (nFlags & BF_FLAT) != 0;
    auto band = [&](COLORREF tl, COLORREF br) {
        if (nFlags & BF_TOP)
            FillSolidRect(r.left, r.top, r.Width(), 1, tl);
        if (nFlags & BF_LEFT)
            FillSolidRect(r.left, r.top, 1, r.Height(), tl);
        if (nFlags & BF_BOTTOM)
            FillSolidRect(r.left, r.bottom - 1, r.Width(), 1, br);
        if (nFlags & BF_RIGHT)
            FillSolidRect(r.right - 1, r.top, 1, r.Height(), br);
        if (nFlags & BF_TOP) ++r.top;
        if (nFlags & BF_LEFT) ++r.left;
        if (nFlags & BF_BOTTOM) --r.bottom;
        if (nFlags & BF_RIGHT) --r.right;
    };
    // Outer band, then inner band.
    const UINT outer = nEdge & BDR_OUTER;
    const UINT inner = nEdge & BDR_INNER;
    if (outer) {
        if (mono)
            band(GetSysColor(COLOR_WINDOWFRAME), GetSysColor(COLOR_WINDOWFRAME));
        else if (flat)
            band(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DSHADOW));
        else if (outer & BDR_RAISEDOUTER)
            band(GetSysColor(COLOR_3DLIGHT), GetSysColor(COLOR_3DDKSHADOW));
        else
            band(GetSysColor(COLOR_3DSHADOW), GetSysColor(COLOR_3DHILIGHT));
    }
    if (inner) {
        if (mono || flat)
            band(GetSysColor(COLOR_3DFACE), GetSysColor(COLOR_3DFACE));
        else if (inner & BDR_RAISEDINNER)
            band(GetSysColor(COLOR_3DHILIGHT), GetSysColor(COLOR_3DSHADOW));
        else
            band(GetSysColor(COLOR_3DDKSHADOW), GetSysColor(COLOR_3DLIGHT));
    }
    if ((nFlags & BF_MIDDLE) && !r.IsRectEmpty())
        FillSolidRect(&r, GetSysColor(mono ? COLOR_WINDOW : COLOR_3DFACE));
    s->a.bkColor = keep;
    if (nFlags & BF_ADJUST)
        *lpRect = r;
    return TRUE;
}

void CDC::DrawFocusRect(LPCRECT lpRect)
{
    State* s = state();
    if (!s || !lpRect)
        return;
    const CRect r(*lpRect);
    if (r.IsRectEmpty())
        return;
    DcPainter p(*s);
    if (!p.ok())
        return;
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p.usedRasterOp();
    // A checkerboard over the frame's pixels, each pixel once.
    QPolygon dots;
    auto dot = [&](int x, int y) {
        if (((x + y) & 1) == 0)
            dots << QPoint(x, y);
    };
    for (int x = r.left; x < r.right; ++x) {
        dot(x, r.top);
        if (r.Height() > 1)
            dot(x, r.bottom - 1);
    }
    for (int y = r.top + 1; y < r.bottom - 1; ++y) {
        dot(r.left, y);
        if (r.Width() > 1)
            dot(r.right - 1, y);
    }
    QPen pen(Qt::black);
    pen.setWidth(0);
    p->setPen(pen);
    p->drawPoints(dots);
}

BOOL CDC::FillRgn(CRgn* pRgn, CBrush* pBrush)
{
    State* s = state();
    if (!s || !pRgn || !pBrush)
        return FALSE;
    const QRegion region = gdi::regionOf(*pRgn);
    const QBrush b = qtBrush(*s, gdi::brush(pBrush->m_hObject));
    DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    // Region coordinates are logical, as the region functions take them.
    p->setClipRegion(region, Qt::IntersectClip);
    p->fillRect(region.boundingRect(), b);
    return TRUE;
}

BOOL CDC::FrameRgn(CRgn* pRgn, CBrush* pBrush, int nWidth, int nHeight)
{
    State* s = state();
    if (!s || !pRgn || !pBrush)
        return FALSE;
    const QRegion region = gdi::regionOf(*pRgn);
    QRegion inner = region;
    inner &= region.translated(nWidth, 0);
    inner &= region.translated(-nWidth, 0);
    inner &= region.translated(0, nHeight);
    inner &= region.translated(0, -nHeight);
    const QRegion frame = region - inner;
    const QBrush b = qtBrush(*s, gdi::brush(pBrush->m_hObject));
    DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    p->setClipRegion(frame, Qt::IntersectClip);
    p->fillRect(frame.boundingRect(), b);
    return TRUE;
}

BOOL CDC::PaintRgn(CRgn* pRgn)
{
    State* s = state();
    if (!s)
        return FALSE;
    return FillRgn(pRgn, CBrush::FromHandle(reinterpret_cast<HBRUSH>(s->a.brush)));
}

BOOL CDC::InvertRgn(CRgn* pRgn)
{
    State* s = state();
    if (!s || !pRgn)
        return FALSE;
    const QRegion region = gdi::regionOf(*pRgn);
    DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    p->setClipRegion(region, Qt::IntersectClip);
    p->setCompositionMode(QPainter::RasterOp_NotDestination);
    p.usedRasterOp();
    p->fillRect(region.boundingRect(), Qt::black);
    return TRUE;
}

BOOL CDC::DrawIcon(int x, int y, HICON hIcon)
{
    State* s = state();
    const QImage* img = gdi::iconImage(hIcon);
    if (!s || !img)
        return FALSE;
    DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    p->drawImage(QPoint(x, y), *img);
    return TRUE;
}

// ---------------------------------------------------------------------------
// Pixels

COLORREF CDC::SetPixel(int x, int y, COLORREF crColor)
{
    State* s = state();
    if (!s)
        return CLR_INVALID;
    const QPoint d = s->transform().map(QPoint(x, y));
    if (!s->effectiveClip().contains(d))
        return CLR_INVALID;
    const QColor c = s->color(crColor);
    if (QImage* img = s->image()) {
        img->setPixel(d, c.rgb() | 0xFF000000u);
        return gdi::fromQRgb(c.rgb());
    }
    DcPainter p(*s);
    if (!p.ok())
        return CLR_INVALID;
    p->resetTransform();
    p->fillRect(QRect(d, QSize(1, 1)), c);
    return gdi::fromQRgb(c.rgb());
}

COLORREF CDC::GetPixel(int x, int y) const
{
    State* s = state();
    if (!s)
        return CLR_INVALID;
    const QPoint d = s->transform().map(QPoint(x, y));
    if (QImage* img = s->image()) {
        if (!img->rect().contains(d) || !s->effectiveClip().contains(d))
            return CLR_INVALID;
        return gdi::fromQRgb(static_cast<const QImage*>(img)->pixel(d));
    }
    return CLR_INVALID;
}

// ---------------------------------------------------------------------------
// Text

namespace {

// Windows' "&" prefixes: "&&" is one ampersand, "&x" underlines x.
QString stripPrefix(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && i + 1 < text.size()) {
            ++i;
        }
        out += text[i];
    }
    return out;
}

QString expandTabs(const QString& text)
{
    QString out;
    for (QChar c : text) {
        if (c == u'\t') {
            const qsizetype n = 8 - (out.size() % 8);
            out += QString(n, u' ');
        } else {
            out += c;
        }
    }
    return out;
}

// Where a text line starts (left) and its baseline, for TextOut's alignment.
QPointF textOrigin(const State& s, const QFontMetricsF& fm, const QString& text, double x, double y)
{
    const UINT align = s.a.textAlign;
    const double w = fm.horizontalAdvance(text);
    double left = x;
    if ((align & TA_CENTER) == TA_CENTER)
        left = x - w / 2.0;
    else if (align & TA_RIGHT)
        left = x - w;
    double baseline = y + fm.ascent();
    if ((align & TA_BASELINE) == TA_BASELINE)
        baseline = y;
    else if (align & TA_BOTTOM)
        baseline = y - fm.descent();
    return QPointF(left, baseline);
}

}  // namespace

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    return ExtTextOut(x, y, 0, nullptr, lpszString, static_cast<UINT>(nCount < 0 ? 0 : nCount), nullptr);
}

BOOL CDC::ExtTextOut(int x, int y, UINT nOptions, LPCRECT lpRect, LPCTSTR lpszString, UINT nCount,
                     const int* lpDxWidths)
{
    State* s = state();
    if (!s)
        return FALSE;
    const QString text = qtext(lpszString, static_cast<int>(nCount));
    if (s->a.textAlign & TA_UPDATECP) {
        x = s->a.position.x;
        y = s->a.position.y;
    }
    const QFont font = s->font();
    const QFontMetricsF fm(font);
    double width = fm.horizontalAdvance(text);
    if (lpDxWidths) {
        width = 0;
        for (int i = 0; i < text.size(); ++i)
            width += lpDxWidths[i];
    }
    DcPainter p(*s);
    if (!p.ok())
        return FALSE;
    if (lpRect && (nOptions & ETO_OPAQUE))
        p->fillRect(logicalRect(lpRect), s->color(s->a.bkColor));
    if (lpRect && (nOptions & ETO_CLIPPED))
        p->setClipRect(logicalRect(lpRect), Qt::IntersectClip);
    if (!text.isEmpty()) {
        QPointF origin = textOrigin(*s, fm, text, x, y);
        if (lpDxWidths) {
            const UINT align = s->a.textAlign;
            if ((align & TA_CENTER) == TA_CENTER)
                origin.setX(x - width / 2.0);
            else if (align & TA_RIGHT)
                origin.setX(x - width);
        }
        const auto* lf = gdi::font(s->a.font);
        const double angle = lf ? -lf->log.lfEscapement / 10.0 : 0.0;
        if (angle != 0.0) {
            p->translate(x, y);
            p->rotate(angle);
            p->translate(-x, -y);
        }
        if (s->a.bkMode == OPAQUE)
            p->fillRect(QRectF(origin.x(), origin.y() - fm.ascent(), width, fm.ascent() + fm.descent()),
                        s->color(s->a.bkColor));
        p->setFont(font);
        p->setPen(s->color(s->a.textColor));
        if (lpDxWidths) {
            double cx = origin.x();
            for (int i = 0; i < text.size(); ++i) {
                p->drawText(QPointF(cx, origin.y()), QString(text[i]));
                cx += lpDxWidths[i];
            }
        } else {
            p->drawText(origin, text);
        }
    }
    if (s->a.textAlign & TA_UPDATECP)
        s->a.position.x = x + static_cast<LONG>(std::lround(width));
    return TRUE;
}

int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    State* s = state();
    if (!s || !lpRect)
        return 0;
    QString text = qtext(lpszString, nCount);
    if (nFormat & DT_EXPANDTABS)
        text = expandTabs(text);
    const bool prefix = !(nFormat & DT_NOPREFIX);
    const QString shown = prefix ? stripPrefix(text) : text;
    const QFont font = s->font();
    const QFontMetrics fm(font);
    const CRect r(*lpRect);
    const bool single = (nFormat & DT_SINGLELINE) != 0;

    int flags = 0;
    if (nFormat & DT_CENTER)
        flags |= Qt::AlignHCenter;
    else if (nFormat & DT_RIGHT)
        flags |= Qt::AlignRight;
    else
        flags |= Qt::AlignLeft;
    if (single && (nFormat & DT_VCENTER))
        flags |= Qt::AlignVCenter;
    else if (single && (nFormat & DT_BOTTOM))
        flags |= Qt::AlignBottom;
    else
        flags |= Qt::AlignTop;
    if (single)
        flags |= Qt::TextSingleLine;
    else if (nFormat & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if (nFormat & DT_NOCLIP)
        flags |= Qt::TextDontClip;

    QString drawn = shown;
    if (single && (nFormat & (DT_END_ELLIPSIS | DT_PATH_ELLIPSIS | DT_WORD_ELLIPSIS)))
        drawn = fm.elidedText(shown, (nFormat & DT_PATH_ELLIPSIS) ? Qt::ElideMiddle : Qt::ElideRight,
                              std::max(0, r.Width()));

    const QRect box(r.left, r.top, std::max(0, r.Width()), std::max(0, r.Height()));
    if (nFormat & DT_CALCRECT) {
        QRect measured;
        if (single || !(nFormat & DT_WORDBREAK)) {
            const QStringList lines = single ? QStringList{drawn} : drawn.split(u'\n');
            int w = 0;
            for (const QString& l : lines)
                w = std::max(w, fm.horizontalAdvance(l));
            measured = QRect(r.left, r.top, w, fm.height() * static_cast<int>(lines.size()));
        } else {
            measured = fm.boundingRect(QRect(r.left, r.top, std::max(1, r.Width()), 100000),
                                       (flags & ~Qt::AlignVertical_Mask) | Qt::AlignTop, drawn);
            measured.moveTopLeft(QPoint(r.left, r.top));
        }
        lpRect->right = lpRect->left + measured.width();
        lpRect->bottom = lpRect->top + measured.height();
        return measured.height();
    }

    DcPainter p(*s);
    if (!p.ok())
        return 0;
    p->setFont(font);
    const QRect bounds = p->boundingRect(box, flags, drawn);
    if (s->a.bkMode == OPAQUE && !drawn.isEmpty())
        p->fillRect((flags & Qt::TextDontClip) ? bounds : bounds.intersected(box), s->color(s->a.bkColor));
    p->setPen(s->color(s->a.textColor));
    if (!(flags & Qt::TextDontClip))
        p->setClipRect(box, Qt::IntersectClip);
    p->drawText(box, flags, drawn);
    if (single && (nFormat & (DT_VCENTER | DT_BOTTOM)))
        return bounds.bottom() + 1 - r.top;
    return bounds.height();
}

CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    State* s = state();
    const QFont font = s ? s->font() : gdi::defaultGuiFont();
    const QFontMetrics fm(font);
    const QString text = qtext(lpszString, nCount);
    auto* lf = s ? gdi::font(s->a.font) : nullptr;
    const int height = (lf && lf->log.lfHeight > 0) ? lf->log.lfHeight : fm.height();
    return CSize(fm.horizontalAdvance(text), height);
}

CSize CDC::GetTabbedTextExtent(LPCTSTR lpszString, int nCount, int nTabPositions, const int* lpnTabStopPositions) const
{
    State* s = state();
    const QFontMetrics fm(s ? s->font() : gdi::defaultGuiFont());
    const QString text = qtext(lpszString, nCount);
    const int tab = (nTabPositions >= 1 && lpnTabStopPositions) ? lpnTabStopPositions[0] : 8 * fm.averageCharWidth();
    int x = 0;
    const QStringList parts = text.split(u'\t');
    for (qsizetype i = 0; i < parts.size(); ++i) {
        if (i > 0 && tab > 0)
            x = (x / tab + 1) * tab;
        x += fm.horizontalAdvance(parts[i]);
    }
    return CSize(x, fm.height());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC tm) const
{
    State* s = state();
    if (!tm)
        return FALSE;
    const QFont font = s ? s->font() : gdi::defaultGuiFont();
    const QFontMetrics fm(font);
    auto* lf = s ? gdi::font(s->a.font) : nullptr;
    *tm = TEXTMETRIC();
    tm->tmAscent = fm.ascent();
    tm->tmDescent = fm.descent();
    tm->tmHeight = (lf && lf->log.lfHeight > 0) ? lf->log.lfHeight : fm.ascent() + fm.descent();
    tm->tmInternalLeading = std::max(0, tm->tmHeight - font.pixelSize());
    tm->tmExternalLeading = std::max(0, fm.leading());
    tm->tmAveCharWidth = fm.averageCharWidth();
    tm->tmMaxCharWidth = fm.maxWidth();
    tm->tmWeight = static_cast<LONG>(font.weight());
    tm->tmItalic = font.italic() ? 1 : 0;
    tm->tmUnderlined = font.underline() ? 1 : 0;
    tm->tmStruckOut = font.strikeOut() ? 1 : 0;
    tm->tmCharSet = lf ? lf->log.lfCharSet : DEFAULT_CHARSET;
    // The low bit set means a variable pitch font, as Win32 has it.
    tm->tmPitchAndFamily = static_cast<BYTE>((QFontInfo(font).fixedPitch() ? 0 : 1) | 0x06);
    return TRUE;
}

int CDC::GetTextFace(int nCount, LPTSTR lpszFacename) const
{
    CString face;
    GetTextFace(face);
    if (!lpszFacename || nCount <= 0)
        return face.GetLength() + 1;
    std::strncpy(lpszFacename, face, static_cast<size_t>(nCount - 1));
    lpszFacename[nCount - 1] = '\0';
    return std::min(face.GetLength(), nCount - 1);
}

int CDC::GetTextFace(CString& rString) const
{
    State* s = state();
    auto* lf = s ? gdi::font(s->a.font) : nullptr;
    rString = lf ? CString(lf->log.lfFaceName) : CString();
    return rString.GetLength();
}

BOOL CDC::GetCharWidth(UINT nFirstChar, UINT nLastChar, int* lpBuffer) const
{
    State* s = state();
    if (!lpBuffer || nLastChar < nFirstChar)
        return FALSE;
    const QFontMetrics fm(s ? s->font() : gdi::defaultGuiFont());
    for (UINT c = nFirstChar; c <= nLastChar; ++c)
        lpBuffer[c - nFirstChar] = fm.horizontalAdvance(QChar(static_cast<char16_t>(c)));
    return TRUE;
}

// ---------------------------------------------------------------------------
// Blits

namespace {

// Source pixels for a blit: the source rectangle in device pixels, with the
// monochrome conversions of Windows, scaled to the destination size.
QImage blitSource(State& dst, State& src, int xs, int ys, int ws, int hs, const QSize& destSize, bool smooth,
                  bool mirrorX = false, bool mirrorY = false)
{
    const QRect srcDev = toDevice(src, QRect(std::min(xs, xs + ws), std::min(ys, ys + hs), std::abs(ws), std::abs(hs)));
    QImage img = surfacePixels(src, srcDev);
    if (img.isNull())
        return img;
    img = img.convertToFormat(QImage::Format_RGB32);
    const bool srcMono = src.mono();
    const bool dstMono = dst.mono();
    if (srcMono && !dstMono) {
        // White bits take the destination's background colour, black ones its text colour.
        const QRgb bk = gdi::toQRgb(dst.a.bkColor), fg = gdi::toQRgb(dst.a.textColor);
        for (int y = 0; y < img.height(); ++y) {
            QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0, w = img.width(); x < w; ++x)
                l[x] = (l[x] & 0xFFFFFFu) ? (0xFF000000u | bk) : (0xFF000000u | fg);
        }
    } else if (!srcMono && dstMono) {
        // Pixels of the source's background colour become white, all others black.
        const QRgb key = gdi::toQRgb(src.a.bkColor) & 0xFFFFFFu;
        for (int y = 0; y < img.height(); ++y) {
            QRgb* l = reinterpret_cast<QRgb*>(img.scanLine(y));
            for (int x = 0, w = img.width(); x < w; ++x)
                l[x] = ((l[x] & 0xFFFFFFu) == key) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    }
    if (mirrorX || mirrorY)
        img = img.mirrored(mirrorX, mirrorY);
    if (img.size() != destSize && !destSize.isEmpty())
        img = img.scaled(destSize, Qt::IgnoreAspectRatio, smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
    return img;
}

QRect destDevice(State& d, int x, int y, int w, int h)
{
    return toDevice(d, QRect(std::min(x, x + w), std::min(y, y + h), std::abs(w), std::abs(h)));
}

bool needsSource(uint8_t code)
{
    return ((code >> 2) & 0x33) != (code & 0x33);
}

}  // namespace

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    State* d = state();
    if (!d)
        return FALSE;
    const uint8_t code = static_cast<uint8_t>((dwRop >> 16) & 0xFF);
    const QRect dev = destDevice(*d, x, y, nWidth, nHeight);
    if (!needsSource(code))
        return blitPixels(*d, dev, nullptr, code, nullptr, code) ? TRUE : FALSE;
    State* s = pSrcDC ? pSrcDC->state() : nullptr;
    if (!s)
        return FALSE;
    // Without stretching, the source covers as many device pixels as the destination.
    const QImage src = blitSource(*d, *s, xSrc, ySrc, nWidth, nHeight, dev.size(), false);
    if (src.isNull())
        return FALSE;
    return blitPixels(*d, dev, &src, code, nullptr, code) ? TRUE : FALSE;
}

BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    State* d = state();
    if (!d)
        return FALSE;
    const uint8_t code = static_cast<uint8_t>((dwRop >> 16) & 0xFF);
    const QRect dev = destDevice(*d, x, y, nWidth, nHeight);
    if (!needsSource(code))
        return blitPixels(*d, dev, nullptr, code, nullptr, code) ? TRUE : FALSE;
    State* s = pSrcDC ? pSrcDC->state() : nullptr;
    if (!s)
        return FALSE;
    // Opposite directions of source and destination mirror the picture.
    const bool mirrorX = (nWidth < 0) != (nSrcWidth < 0);
    const bool mirrorY = (nHeight < 0) != (nSrcHeight < 0);
    const QImage src = blitSource(*d, *s, xSrc, ySrc, nSrcWidth, nSrcHeight, dev.size(), d->a.stretchMode == HALFTONE,
                                  mirrorX, mirrorY);
    if (src.isNull())
        return FALSE;
    return blitPixels(*d, dev, &src, code, nullptr, code) ? TRUE : FALSE;
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    State* d = state();
    if (!d)
        return FALSE;
    const uint8_t code = static_cast<uint8_t>((dwRop >> 16) & 0xFF);
    return blitPixels(*d, destDevice(*d, x, y, nWidth, nHeight), nullptr, code, nullptr, code) ? TRUE : FALSE;
}

BOOL CDC::TransparentBlt(int xDest, int yDest, int nDestWidth, int nDestHeight, CDC* pSrcDC, int xSrc, int ySrc,
                         int nSrcWidth, int nSrcHeight, UINT crTransparent)
{
    State* d = state();
    State* s = pSrcDC ? pSrcDC->state() : nullptr;
    if (!d || !s || nDestWidth <= 0 || nDestHeight <= 0 || nSrcWidth <= 0 || nSrcHeight <= 0)
        return FALSE;
    const QRect dev = destDevice(*d, xDest, yDest, nDestWidth, nDestHeight);
    // Nearest-pixel scaling keeps the key colour exact.
    QImage src = blitSource(*d, *s, xSrc, ySrc, nSrcWidth, nSrcHeight, dev.size(), false);
    if (src.isNull())
        return FALSE;
    const QRgb key = gdi::toQRgb(crTransparent) & 0xFFFFFFu;
    QImage argb(src.size(), QImage::Format_ARGB32);
    for (int y = 0; y < src.height(); ++y) {
        const QRgb* sl = reinterpret_cast<const QRgb*>(src.constScanLine(y));
        QRgb* al = reinterpret_cast<QRgb*>(argb.scanLine(y));
        for (int x = 0, w = src.width(); x < w; ++x)
            al[x] = ((sl[x] & 0xFFFFFFu) == key) ? 0u : (0xFF000000u | sl[x]);
    }
    if (QImage* img = d->image()) {
        const QRegion area = d->effectiveClip() & QRegion(dev);
        for (const QRect& r : area)
            for (int y = r.top(); y <= r.bottom(); ++y) {
                QRgb* line = reinterpret_cast<QRgb*>(img->scanLine(y));
                const QRgb* al = reinterpret_cast<const QRgb*>(argb.constScanLine(y - dev.top()));
                for (int x = r.left(); x <= r.right(); ++x)
                    if (const QRgb v = al[x - dev.left()]; qAlpha(v))
                        line[x] = v;
            }
        return TRUE;
    }
    DcPainter p(*d);
    if (!p.ok())
        return FALSE;
    p->resetTransform();
    p->drawImage(dev.topLeft(), argb);
    return TRUE;
}

BOOL CDC::MaskBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, CBitmap& maskBitmap,
                  int xMask, int yMask, DWORD dwRop)
{
    State* d = state();
    if (!d)
        return FALSE;
    const uint8_t fore = static_cast<uint8_t>((dwRop >> 16) & 0xFF);
    const uint8_t back = static_cast<uint8_t>((dwRop >> 24) & 0xFF);
    const QRect dev = destDevice(*d, x, y, nWidth, nHeight);
    State* s = pSrcDC ? pSrcDC->state() : nullptr;
    QImage src;
    if (needsSource(fore) || needsSource(back)) {
        if (!s)
            return FALSE;
        src = blitSource(*d, *s, xSrc, ySrc, nWidth, nHeight, dev.size(), false);
        if (src.isNull())
            return FALSE;
    }
    const QImage* maskImage = gdi::bitmapImage(maskBitmap);
    if (!maskImage)
        return blitPixels(*d, dev, src.isNull() ? nullptr : &src, fore, nullptr, fore) ? TRUE : FALSE;
    const QImage mask = maskImage->copy(QRect(xMask, yMask, dev.width(), dev.height()));
    return blitPixels(*d, dev, src.isNull() ? nullptr : &src, fore, &mask, back) ? TRUE : FALSE;
}

// ---------------------------------------------------------------------------
// Win32 functions on handles

HDC CreateCompatibleDC(HDC)
{
    auto* s = new State;
    s->target = State::Target::Memory;
    s->bitmap = defaultMemoryBitmap();
    return reinterpret_cast<HDC>(s);
}

BOOL DeleteDC(HDC hdc)
{
    State* s = reinterpret_cast<State*>(hdc);
    if (!s)
        return FALSE;
    if (CDC* owner = s->owner)
        return owner->DeleteDC();
    delete s;
    return TRUE;
}

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ h)
{
    CDC* dc = CDC::FromHandle(hdc);
    return dc ? dc->SelectObject(h) : nullptr;
}

BOOL BitBlt(HDC hdc, int x, int y, int cx, int cy, HDC hdcSrc, int x1, int y1, DWORD rop)
{
    CDC* dc = CDC::FromHandle(hdc);
    return dc ? dc->BitBlt(x, y, cx, cy, CDC::FromHandle(hdcSrc), x1, y1, rop) : FALSE;
}

BOOL StretchBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc, int wSrc,
                int hSrc, DWORD rop)
{
    CDC* dc = CDC::FromHandle(hdcDest);
    return dc ? dc->StretchBlt(xDest, yDest, wDest, hDest, CDC::FromHandle(hdcSrc), xSrc, ySrc, wSrc, hSrc, rop) : FALSE;
}

BOOL TransparentBlt(HDC hdcDest, int xDest, int yDest, int wDest, int hDest, HDC hdcSrc, int xSrc, int ySrc,
                    int wSrc, int hSrc, UINT crTransparent)
{
    CDC* dc = CDC::FromHandle(hdcDest);
    return dc ? dc->TransparentBlt(xDest, yDest, wDest, hDest, CDC::FromHandle(hdcSrc), xSrc, ySrc, wSrc, hSrc,
                                   crTransparent)
              : FALSE;
}

int GetDeviceCaps(HDC hdc, int index)
{
    if (!hdc) {
        CDC info;
        info.CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        return info.GetDeviceCaps(index);
    }
    return CDC::FromHandle(hdc)->GetDeviceCaps(index);
}

COLORREF SetTextColor(HDC hdc, COLORREF color) { return hdc ? CDC::FromHandle(hdc)->SetTextColor(color) : CLR_INVALID; }
COLORREF SetBkColor(HDC hdc, COLORREF color) { return hdc ? CDC::FromHandle(hdc)->SetBkColor(color) : CLR_INVALID; }
int SetBkMode(HDC hdc, int mode) { return hdc ? CDC::FromHandle(hdc)->SetBkMode(mode) : 0; }

int FillRect(HDC hdc, const RECT* lprc, HBRUSH hbr)
{
    if (!hdc || !lprc || !hbr)
        return 0;
    CDC::FromHandle(hdc)->FillRect(lprc, CBrush::FromHandle(hbr));
    return 1;
}

int DrawText(HDC hdc, LPCTSTR lpchText, int cchText, LPRECT lprc, UINT format)
{
    return hdc ? CDC::FromHandle(hdc)->DrawText(lpchText, cchText, lprc, format) : 0;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCTSTR lpString, int c, SIZE* psizl)
{
    if (!hdc || !psizl)
        return FALSE;
    *psizl = CDC::FromHandle(hdc)->GetTextExtent(lpString, c);
    return TRUE;
}

UINT GetDIBColorTable(HDC hdc, UINT iStart, UINT cEntries, RGBQUAD* prgbq)
{
    State* s = reinterpret_cast<State*>(hdc);
    auto* b = s ? s->selectedBitmap() : nullptr;
    if (!b || !prgbq)
        return 0;
    UINT n = 0;
    for (UINT i = iStart; i < b->colorTable.size() && n < cEntries; ++i, ++n)
        prgbq[n] = b->colorTable[i];
    return n;
}

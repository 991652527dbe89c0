// What a device-context handle points at. For use inside src/platform/ui only:
// the window DCs (paint, client) and the controls' owner-draw code make
// device contexts over Qt paint devices with these functions.
#pragma once

#include "platform/ui/dc.h"
#include "platform/ui/gdi_internal.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPointer>
#include <QRegion>
#include <QTransform>
#include <QWidget>

#include <optional>
#include <vector>

struct CDC::State {
    enum class Target { Memory, Device, Info };

    struct Attributes {
        HGDIOBJ pen = nullptr;
        HGDIOBJ brush = nullptr;
        HGDIOBJ font = nullptr;
        HGDIOBJ palette = nullptr;
        COLORREF textColor = RGB(0, 0, 0);
        COLORREF bkColor = RGB(255, 255, 255);
        COLORREF dcBrushColor = RGB(255, 255, 255);
        COLORREF dcPenColor = RGB(0, 0, 0);
        int bkMode = OPAQUE;
        int rop2 = R2_COPYPEN;
        int polyFillMode = ALTERNATE;
        int stretchMode = BLACKONWHITE;
        UINT textAlign = 0;
        CPoint position;
        int mapMode = MM_TEXT;
        CPoint windowOrg;
        CSize windowExt{1, 1};
        CPoint viewportOrg;
        CSize viewportExt{1, 1};
        std::optional<QRegion> clip;  // device coordinates
    };

    State();
    ~State();
    State(const State&) = delete;
    State& operator=(const State&) = delete;

    Target target = Target::Info;
    HGDIOBJ bitmap = nullptr;          // memory DC: the selected bitmap (a reference is held)
    QPaintDevice* device = nullptr;    // device DC
    QPointer<QWidget> widget;          // the widget behind `device`, when it is one
    QPainter* external = nullptr;      // a painter already open on `device`
    std::optional<QRegion> visible;    // device DC: the area it may draw in (the update region)
    // The surface of an information DC, made (white) when something first
    // draws on it or reads it: a DC that only measures text makes none. A
    // window's client DC asks the window to repaint then (scratchOf).
    QImage scratch;
    QSize scratchSize{1, 1};
    QPointer<QWidget> scratchOf;

    Attributes a;
    std::vector<Attributes> saved;

    CDC* owner = nullptr;    // the CDC that made the state (deletes it)
    CDC* wrapper = nullptr;  // made by CDC::FromHandle when there is no owner

    // Selection bookkeeping: a reference is held on every selected object.
    void hold(HGDIOBJ h) { if (h) velkari::gdi::object(h)->addRef(); }
    void drop(HGDIOBJ h) { if (h) velkari::gdi::object(h)->release(); }
    void holdAll(const Attributes& at) { hold(at.pen); hold(at.brush); hold(at.font); hold(at.palette); }
    void dropAll(const Attributes& at) { drop(at.pen); drop(at.brush); drop(at.font); drop(at.palette); }

    // The image drawn on, when the surface is an image (memory and information DCs).
    QImage* image();
    velkari::gdi::Bitmap* selectedBitmap() const;
    bool mono() const;
    QRect surfaceRect() const;
    // The device area drawing may touch: surface, update region and clip region together.
    QRegion effectiveClip() const;
    QTransform transform() const;
    QFont font() const;
    // A colour as the surface shows it (black or white on a monochrome bitmap).
    QColor color(COLORREF c) const;
};

namespace velkari::ui {

// A DC that draws on a widget or another paint device. With `painter`, that
// painter (already open on the device, e.g. during a paint event) is used;
// `visible` limits drawing to a part of the device (device coordinates).
// The caller deletes the handle with DeleteDC.
HDC createDeviceDc(QPaintDevice* device, QPainter* painter = nullptr, const std::optional<QRegion>& visible = {});
// The state behind a handle (NULL for NULL).
CDC::State* dcState(HDC hdc);

// An open painter on a DC's surface, set up with its mapping and clip; the
// caller sets pen and brush. Closed (or restored) when it goes out of scope.
class DcPainter {
public:
    explicit DcPainter(CDC::State& s);
    ~DcPainter();
    DcPainter(const DcPainter&) = delete;
    DcPainter& operator=(const DcPainter&) = delete;
    bool ok() const { return m_p != nullptr; }
    QPainter* operator->() { return m_p; }
    QPainter& operator*() { return *m_p; }
    // The pixels touched by raster operations keep an opaque alpha byte.
    void usedRasterOp() { m_rasterOp = true; }

private:
    CDC::State& m_s;
    QPainter m_own;
    QPainter* m_p = nullptr;
    bool m_rasterOp = false;
};

}  // namespace velkari::ui

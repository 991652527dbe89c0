#include "platform/ui/window_paint.h"

#include "platform/ui/wnd.h"

#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QWidget>

#include <xcb/xcb.h>

namespace {

int g_offScreenPaints = 0;

}  // namespace

velkari::ui::OffScreenPaint::OffScreenPaint() { ++g_offScreenPaints; }
velkari::ui::OffScreenPaint::~OffScreenPaint() { --g_offScreenPaints; }
bool velkari::ui::OffScreenPaint::active() { return g_offScreenPaints > 0; }

void AfxSetPaintsWholeClient(CWnd* pWnd, BOOL bOn)
{
    if (QWidget* w = pWnd ? pWnd->widget() : nullptr)
        w->setAttribute(Qt::WA_OpaquePaintEvent, bOn != FALSE);
}

BOOL AfxPaintsWholeClient(const CWnd* pWnd)
{
    const QWidget* w = pWnd ? pWnd->widget() : nullptr;
    return w && w->testAttribute(Qt::WA_OpaquePaintEvent) ? TRUE : FALSE;
}

void AfxPaintWindowAhead(CWnd* pWnd)
{
    QWidget* w = pWnd ? pWnd->widget() : nullptr;
    if (!w || w->isVisible() || w->size().isEmpty())
        return;
    QImage image(w->size(), QImage::Format_ARGB32_Premultiplied);
    velkari::ui::OffScreenPaint offScreen;
    w->render(&image);
}

void velkari::ui::showBaseColourUntilPainted(QWidget* w)
{
    if (!w || !w->isWindow() || w->testAttribute(Qt::WA_TranslucentBackground) ||
        w->testAttribute(Qt::WA_DontShowOnScreen) || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    // The native window the show would make; the change goes out on the
    // toolkit's own connection, so the server has it before the map.
    const auto window = static_cast<xcb_window_t>(w->winId());
    if (!window)
        return;
    const QRgb base = w->palette().color(QPalette::Window).rgb();
    const uint32_t pixel = 0xFF000000u | (base & 0x00FFFFFFu);
    xcb_change_window_attributes(connection, window, XCB_CW_BACK_PIXEL, &pixel);
}

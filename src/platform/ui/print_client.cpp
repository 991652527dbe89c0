#include <QImage>
#include <QPainter>
#include <QWidget>

#include "platform/ui/print_client.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_internal.h"
#include "platform/ui/wnd.h"
#include "platform/ui/window_paint.h"

using namespace velkari;

BOOL PrintClientArea(CWnd* pWnd, CDC* pDC, int xSrc, int ySrc)
{
    QWidget* w = pWnd ? pWnd->widget() : nullptr;
    if (!w || !pDC || !pDC->GetSafeHdc())
        return FALSE;
    const QSize size = w->size().expandedTo(QSize(1, 1));
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(w->palette().color(w->backgroundRole()));
    {
        QPainter painter(&picture);
        velkari::ui::OffScreenPaint offScreen;
        w->render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    }
    HBITMAP h = gdi::createBitmap(picture, 32);
    if (!h)
        return FALSE;
    CBitmap bitmap;
    bitmap.Attach(gdi::untyped(h));
    CDC mem;
    if (!mem.CreateCompatibleDC(pDC))
        return FALSE;
    CBitmap* old = mem.SelectObject(&bitmap);
    const BOOL done = pDC->BitBlt(0, 0, size.width() - xSrc, size.height() - ySrc, &mem, xSrc, ySrc, SRCCOPY);
    mem.SelectObject(old);
    return done;
}

#include "platform/ui/window_paint.h"

#include "platform/ui/wnd.h"

#include <QImage>
#include <QWidget>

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

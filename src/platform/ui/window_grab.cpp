#include "platform/ui/window_grab.h"

#include "platform/ui/wnd.h"
#include "platform/ui/window_paint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <utility>
#include <vector>

BOOL AfxGrabWindowToPng(CWnd* pWnd, const char* lpszPngPath)
{
    if (!pWnd || !pWnd->widget() || !lpszPngPath)
        return FALSE;
    QWidget* w = pWnd->widget();
    // Let pending layout and paint requests settle first.
    QCoreApplication::processEvents();
    QPixmap shot;
    {
        velkari::ui::OffScreenPaint offScreen;
        shot = w->grab();
    }
    if (shot.isNull())
        return FALSE;
    return shot.save(QString::fromUtf8(lpszPngPath), "PNG") ? TRUE : FALSE;
}

BOOL AfxGrabWindowToPng(HWND hWnd, const char* lpszPngPath) { return AfxGrabWindowToPng(CWnd::FromHandle(hWnd), lpszPngPath); }

BOOL AfxGrabWindowsToPng(CWnd* const* ppWnds, int nCount, const char* lpszPngPath)
{
    if (!ppWnds || !lpszPngPath)
        return FALSE;
    QCoreApplication::processEvents();
    std::vector<std::pair<QPoint, QPixmap>> shots;
    QRect area;
    for (int i = 0; i < nCount; ++i) {
        QWidget* w = ppWnds[i] ? ppWnds[i]->widget() : nullptr;
        if (!w || !w->isVisible())
            continue;
        QPixmap shot;
        {
            velkari::ui::OffScreenPaint offScreen;
            shot = w->grab();
        }
        if (shot.isNull())
            continue;
        const QPoint place = w->mapToGlobal(QPoint(0, 0));
        area = area.united(QRect(place, w->size()));
        shots.emplace_back(place, std::move(shot));
    }
    if (shots.empty() || area.isEmpty())
        return FALSE;
    QPixmap picture(area.size());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        for (const auto& [place, shot] : shots)
            painter.drawPixmap(QRect(place - area.topLeft(), shot.size() / shot.devicePixelRatio()), shot);
    }
    return picture.save(QString::fromUtf8(lpszPngPath), "PNG") ? TRUE : FALSE;
}

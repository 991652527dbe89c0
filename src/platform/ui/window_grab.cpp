#include "platform/ui/window_grab.h"

#include "platform/ui/wnd.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QWidget>

BOOL AfxGrabWindowToPng(CWnd* pWnd, const char* lpszPngPath)
{
    if (!pWnd || !pWnd->widget() || !lpszPngPath)
        return FALSE;
    QWidget* w = pWnd->widget();
    // Let pending layout and paint requests settle first.
    QCoreApplication::processEvents();
    QPixmap shot = w->grab();
    if (shot.isNull())
        return FALSE;
    return shot.save(QString::fromUtf8(lpszPngPath), "PNG") ? TRUE : FALSE;
}

BOOL AfxGrabWindowToPng(HWND hWnd, const char* lpszPngPath) { return AfxGrabWindowToPng(CWnd::FromHandle(hWnd), lpszPngPath); }

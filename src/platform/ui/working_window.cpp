#include "platform/ui/working_window.h"

#include "platform/ui/wnd.h"

#include <QApplication>
#include <QWidget>

CString AfxActivateWorkingWindow(CWnd* pMainWnd)
{
    QWidget* target = nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal->isVisible())
        target = modal;
    else if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        target = active;
    else if (pMainWnd && pMainWnd->widget())
        target = pMainWnd->widget()->window();
    if (!target)
        return CString();
    target->raise();
    target->activateWindow();
    return CString(target->windowTitle().toUtf8().constData());
}

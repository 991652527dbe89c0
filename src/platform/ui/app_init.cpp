#include "platform/ui/app_init.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>

void InitCommonControls() {}

BOOL AfxOleInit()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app)
        return FALSE;
    // The desktop's accessibility service is joined now rather than when the
    // first window shows (which would otherwise wait for it): joining waits
    // on the desktop's session bus (and, where there is none, on a failed
    // attempt to start one), which the start-up can overlap with its own
    // waits from here.
    QAccessible::isActive();
    return QApplication::clipboard() ? TRUE : FALSE;
}

void AfxEnableControlContainer() {}

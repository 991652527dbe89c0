#include "platform/ui/app_init.h"

#include <QApplication>
#include <QClipboard>

void InitCommonControls() {}

BOOL AfxOleInit()
{
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    return app && QApplication::clipboard() ? TRUE : FALSE;
}

void AfxEnableControlContainer() {}

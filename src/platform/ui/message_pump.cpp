#include "platform/ui/message_pump.h"

#include "platform/ui/wnd_bridge.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

void AfxPumpWaitingMessages()
{
    if (!QCoreApplication::instance() || !velkari::ui::onUiThread())
        return;
    // Two passes: showing a window queues its exposure, which queues its paint.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

BOOL AfxIsModalWindowShown()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    return QGuiApplication::modalWindow() != nullptr ? TRUE : FALSE;
}

#include "platform/ui/message_pump.h"

#include "platform/ui/wnd_bridge.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>

#include <chrono>
#include <thread>

void AfxPumpWaitingMessages()
{
    if (!QCoreApplication::instance() || !velkari::ui::onUiThread())
        return;
    // Two passes: showing a window queues its exposure, which queues its paint.
    for (int pass = 0; pass < 2; ++pass)
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AfxPumpMessagesFor(DWORD ms)
{
    if (!QCoreApplication::instance() || !velkari::ui::onUiThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    QEventLoop loop;
    QTimer::singleShot(std::chrono::milliseconds(ms), &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

BOOL AfxIsModalWindowShown()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    return QGuiApplication::modalWindow() != nullptr ? TRUE : FALSE;
}

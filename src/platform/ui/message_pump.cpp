#include "platform/ui/message_pump.h"

#include "platform/ui/wnd_bridge.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>

#include <algorithm>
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

namespace {

void pumpFor(DWORD ms, QEventLoop::ProcessEventsFlags flags)
{
    if (!QCoreApplication::instance() || !velkari::ui::onUiThread()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(ms));
        return;
    }
    // No nested event loop: a handler that waits in turn cannot hold this
    // wait past its end.
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        QCoreApplication::processEvents(flags);
        std::this_thread::sleep_for(std::chrono::milliseconds(std::min<DWORD>(ms, 5)));
    } while (std::chrono::steady_clock::now() < end);
}

}  // namespace

void AfxPumpMessagesFor(DWORD ms) { pumpFor(ms, QEventLoop::ExcludeUserInputEvents); }

void AfxPumpPaintsFor(DWORD ms) { pumpFor(ms, QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers); }

BOOL AfxIsModalWindowShown()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return FALSE;
    return QGuiApplication::modalWindow() != nullptr ? TRUE : FALSE;
}

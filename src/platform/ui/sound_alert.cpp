#include "platform/ui/sound_alert.h"

#include <QApplication>

#include <atomic>

namespace {

std::atomic<unsigned> g_uBeeps{0};
std::atomic<UINT> g_uLastType{0};

}  // namespace

BOOL MessageBeep(UINT uType)
{
    ++g_uBeeps;
    g_uLastType = uType;
    // The desktop has one alert sound; every kind plays it.
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::beep();
    return TRUE;
}

unsigned AfxGetMessageBeepCount()
{
    return g_uBeeps.load();
}

UINT AfxGetLastMessageBeepType()
{
    return g_uLastType.load();
}

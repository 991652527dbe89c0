#include <QTimer>

#include "vstgui/cvstguitimer.h"

namespace VSTGUI {

IdStringPtr CVSTGUITimer::kMsgTimer = "timer fired";

CVSTGUITimer::CVSTGUITimer(CBaseObject* target, uint32 fireTime, bool doStart)
    : m_target(target), m_fireTime(fireTime), m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, [this] { fire(); });
    if (doStart)
        start();
}

CVSTGUITimer::CVSTGUITimer(std::function<void(CVSTGUITimer*)> callback, uint32 fireTime, bool doStart)
    : m_callback(std::move(callback)), m_fireTime(fireTime), m_timer(new QTimer)
{
    QObject::connect(m_timer, &QTimer::timeout, [this] { fire(); });
    if (doStart)
        start();
}

CVSTGUITimer::~CVSTGUITimer()
{
    m_timer->stop();
    // Released from inside its own tick: the Qt timer goes once the tick is over.
    if (m_firing)
        m_timer->deleteLater();
    else
        delete m_timer;
}

bool CVSTGUITimer::start()
{
    m_timer->start(static_cast<int>(m_fireTime));
    return true;
}

bool CVSTGUITimer::stop()
{
    m_timer->stop();
    return true;
}

bool CVSTGUITimer::isRunning() const { return m_timer->isActive(); }

bool CVSTGUITimer::setFireTime(uint32 newFireTime)
{
    m_fireTime = newFireTime;
    if (m_timer->isActive())
        m_timer->start(static_cast<int>(m_fireTime));
    else
        m_timer->setInterval(static_cast<int>(m_fireTime));
    return true;
}

void CVSTGUITimer::fire()
{
    // The target may stop or even release the timer while it is told.
    remember();
    m_firing = true;
    if (m_callback)
        m_callback(this);
    else if (m_target)
        m_target->notify(this, kMsgTimer);
    m_firing = false;
    forget();
}

}  // namespace VSTGUI

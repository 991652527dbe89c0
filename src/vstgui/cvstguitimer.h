// CVSTGUITimer: tells its target (notify with kMsgTimer) every fire time,
// on the UI thread, while it runs.
#pragma once

#include "vstgui/base_object.h"

#include <functional>

class QTimer;

namespace VSTGUI {

class CVSTGUITimer : public CBaseObject {
public:
    static IdStringPtr kMsgTimer;

    // The target is not owned; fireTime in milliseconds.
    explicit CVSTGUITimer(CBaseObject* target, uint32 fireTime = 100, bool doStart = false);
    // Calls the function instead of notifying a target.
    explicit CVSTGUITimer(std::function<void(CVSTGUITimer*)> callback, uint32 fireTime = 100, bool doStart = false);
    ~CVSTGUITimer() override;

    bool start();
    bool stop();
    bool isRunning() const;
    // A running timer goes on with the new time.
    bool setFireTime(uint32 newFireTime);
    uint32 getFireTime() const { return m_fireTime; }

private:
    void fire();

    CBaseObject* m_target = nullptr;
    std::function<void(CVSTGUITimer*)> m_callback;
    uint32 m_fireTime;
    QTimer* m_timer;
    bool m_firing = false;
};

}  // namespace VSTGUI

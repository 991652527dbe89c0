#include "codegen/ide/ide_activation_gate.h"

#include "platform/sync_clock.h"

#include <unistd.h>

bool CIDEActivationGate::userPauses()
{
    const DWORD idle = GetDesktop().userIdleMs();
    return idle == IDesktop::kIdleUnknown || idle >= kUserPauseMs;
}

bool CIDEActivationGate::userInputSince(DWORD tick)
{
    const DWORD idle = GetDesktop().userIdleMs();
    if (idle == IDesktop::kIdleUnknown)
        return false;
    // An input in the very millisecond of the tick counts as after it: the
    // program acted in a pause, so any input seen then is new.
    return idle <= GetTickCount() - tick;
}

bool CIDEActivationGate::userClickSince(DWORD tick)
{
    const DWORD idle = GetDesktop().userButtonIdleMs();
    if (idle == IDesktop::kIdleUnknown)
        return userInputSince(tick);
    return idle <= GetTickCount() - tick;
}

void CIDEActivationGate::open()
{
    m_bOpened = true;
    m_bHeldBack = false;
    m_dwOpenedAt = GetTickCount();
    // The window of the program's that has the keyboard now gets it back;
    // while the IDE holds it (an activation not yet handed back), the one
    // remembered before stays.
    IDesktop& desktop = GetDesktop();
    const DesktopWindow focus = desktop.foregroundWindow();
    if (focus && desktop.windowProcessId(focus) == static_cast<DWORD>(getpid()))
        m_programWindow = focus;
}

bool CIDEActivationGate::openIfPausing()
{
    if (!userPauses())
        return false;
    open();
    return true;
}

bool CIDEActivationGate::programHasKeyboard()
{
    IDesktop& desktop = GetDesktop();
    const DesktopWindow focus = desktop.foregroundWindow();
    return focus && desktop.windowProcessId(focus) == static_cast<DWORD>(getpid());
}

bool CIDEActivationGate::awaitPause(const std::function<void(DWORD)>& pause)
{
    const DWORD start = GetTickCount();
    m_bProgramKeptKeyboard = programHasKeyboard();
    while (!userPauses()) {
        if (GetTickCount() - start >= m_dwMostWaitMs) {
            m_bHeldBack = true;
            return false;
        }
        pause(kPollMs);
        m_bProgramKeptKeyboard = m_bProgramKeptKeyboard && programHasKeyboard();
    }
    open();
    return true;
}

DesktopWindow CIDEActivationGate::programWindowBefore() const
{
    IDesktop& desktop = GetDesktop();
    if (!m_programWindow || !desktop.windowExists(m_programWindow) || !desktop.isWindowShown(m_programWindow) ||
        desktop.windowProcessId(m_programWindow) != static_cast<DWORD>(getpid()))
        return 0;
    return m_programWindow;
}

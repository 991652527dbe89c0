#include "codegen/ide/ide_launch_watch.h"

#include "codegen/ide/compiler_controller.h"
#include "codegen/ide/ide_activation_gate.h"
#include "platform/sync_clock.h"

#include <algorithm>
#include <unistd.h>
#include <vector>

namespace {

// Whether the first window lies above the second (the list is topmost first).
bool liesAbove(const std::vector<DesktopWindow>& windows, DesktopWindow over, DesktopWindow under)
{
    const auto o = std::find(windows.begin(), windows.end(), over);
    const auto u = std::find(windows.begin(), windows.end(), under);
    return o != windows.end() && u != windows.end() && o < u;
}

}  // namespace

void CIDELaunchWatch::begin(const CString& projectName, DWORD processId)
{
    m_bWatching = true;
    m_sProjectName = projectName;
    m_dwProcessId = processId;
    m_dwBegunAt = GetTickCount();
    m_bShown = false;
    m_dwSettleFrom = 0;
    m_nHandBacks = 0;
    m_bLooked = false;
}

DesktopWindow CIDELaunchWatch::projectWindow(const CCompilerController& controller) const
{
    IDesktop& desktop = GetDesktop();
    const int kind = controller.searchKind();
    for (DesktopWindow window : desktop.topLevelWindows()) {
        int state = CCompilerController::kStateIdle;
        // Only the started process's window, once it is shown: the manager
        // lists a window before it maps it.
        if (desktop.windowProcessId(window) == m_dwProcessId && desktop.isWindowShown(window) &&
            CCompilerController::matchIDETitle(kind, desktop.windowText(window), m_sProjectName, state))
            return window;
    }
    return 0;
}

void CIDELaunchWatch::handBack(CCompilerController& controller, DWORD now)
{
    controller.returnForeground();
    ++m_nHandBacks;
    m_dwSettleFrom = now;
}

bool CIDELaunchWatch::poll(CCompilerController& controller)
{
    if (!m_bWatching)
        return false;
    // The IDE the watch began for is no longer the one the program drives
    // (it was closed, or another one was started or taken over).
    if (!controller.m_bLaunched || controller.m_dwProcessId != m_dwProcessId) {
        end();
        return false;
    }
    IDesktop& desktop = GetDesktop();
    const DWORD self = static_cast<DWORD>(getpid());
    const DWORD now = GetTickCount();
    const DesktopWindow ide = projectWindow(controller);
    if (!ide) {
        // Awaited however late it shows, as long as the launch waits and
        // the process lives; gone after it showed, it is behind nothing.
        if (m_bShown || now - m_dwBegunAt >= CCompilerController::kLaunchWatchMs ||
            !CCompilerController::isProcessAlive(m_dwProcessId)) {
            end();
            return false;
        }
    } else {
        if (!m_bShown) {
            m_bShown = true;
            m_dwSettleFrom = now;
        }
        if (now - m_dwSettleFrom >= kSettleMs || m_nHandBacks >= kMostHandBacks) {
            end();
            return false;
        }
        const DesktopWindow focus = desktop.foregroundWindow();
        // A click on its window since the watch began is the user's going
        // there, whatever the looks saw since: a loaded manager carries a
        // click out (or a hand-back) a while after it came, and a look may
        // fall in between.
        const bool clickedOnIDE = CCompilerController::userClickedOnSince(ide, m_dwBegunAt);
        if (focus == ide) {
            // The user went to it: that click, or a click since the last look
            // that went into no window of the program's (whatever that look
            // saw: a hand-back the manager had not yet carried out leaves the
            // IDE with the keyboard a while); or, with the keyboard elsewhere
            // at the last look and the user not at work right then, any
            // input since. Any other way it got there is the IDE's own (the
            // manager gives a new window the keyboard).
            if (clickedOnIDE || (m_bLooked && (controller.userClickedAwaySince(m_dwLookedAt) ||
                                               (!m_bIDEHadKeyboard && !m_bUserBusyThen &&
                                                CIDEActivationGate::userInputSince(m_dwLookedAt))))) {
                end();
                return false;
            }
            handBack(controller, now);
        } else if (focus && desktop.windowProcessId(focus) == self &&
                   liesAbove(desktop.topLevelWindows(), ide, focus)) {
            // The program has the keyboard, the IDE lies over its window:
            // raised by the user's click on it (the manager raises the
            // window clicked at once and moves the keyboard a moment later),
            // or come up over it by itself, which is undone.
            if (clickedOnIDE || (m_bLooked && controller.userClickedAwaySince(m_dwLookedAt))) {
                end();
                return false;
            }
            handBack(controller, now);
        }
    }
    const DesktopWindow focus = desktop.foregroundWindow();
    m_bLooked = true;
    m_dwLookedAt = GetTickCount();
    m_bIDEHadKeyboard = focus && desktop.windowProcessId(focus) == m_dwProcessId;
    m_bUserBusyThen = !CIDEActivationGate::userPauses();
    return true;
}

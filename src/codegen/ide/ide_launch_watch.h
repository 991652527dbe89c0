// CIDELaunchWatch: the IDE the program starts comes up behind the program's
// windows. Code::Blocks loads for a long while (half a minute on a loaded
// machine) and then shows its project's window, maximised; the window
// manager lists that window a moment before it gives it the keyboard and
// puts it on top (a long moment on a loaded machine), and the program may
// meanwhile show a modal message box whose loop runs this watch's polls.
// So the watch begins before anything of the launch can run such a loop,
// waits for the project's window however late it shows (bounded by the
// launch's wait, and while the IDE's process lives), and from its first
// show on, for a while, undoes what the IDE does by itself: the keyboard it
// holds goes back to the program's window the user works in (a message box
// included), and a place above that window is given back, a few times at
// most. A keyboard the user gives the IDE (a click on it after a pause of
// the user's work) is the user's: the watch ends and leaves it there. The
// IDE's other windows (its splash while it loads, a question it asks) are
// left to the controller's own watch.
#pragma once

#include "platform/cstring.h"
#include "platform/desktop/desktop.h"
#include "platform/types.h"

class CCompilerController;

class CIDELaunchWatch {
public:
    // How long after the window shows, or after the last hand-back, the IDE's
    // own doings are undone; how many times at most.
    static constexpr DWORD kSettleMs = 10000;
    static constexpr int kMostHandBacks = 4;

    // The IDE's process has just been started on the project.
    void begin(const CString& projectName, DWORD processId);
    // The user asked for the IDE, or it goes.
    void end() { m_bWatching = false; }
    bool isWatching() const { return m_bWatching; }
    // One look (the window side polls it on a timer); hands the foreground
    // back through the controller, whose hand-back alone waits (boundedly,
    // for the manager's restack). False once the watch is
    // over: when the IDE has settled behind the program's windows, the user
    // went to it, its window never showed within the launch's wait, its
    // process ended, or the controller no longer drives that process.
    bool poll(CCompilerController& controller);

private:
    DesktopWindow projectWindow(const CCompilerController& controller) const;
    void handBack(CCompilerController& controller, DWORD now);
    bool m_bWatching = false;
    CString m_sProjectName;
    DWORD m_dwProcessId = 0;
    DWORD m_dwBegunAt = 0;
    bool m_bShown = false;
    DWORD m_dwSettleFrom = 0;
    int m_nHandBacks = 0;
    // The last look: when it was, whether a window of the IDE's process held
    // the keyboard then, and whether the user was at work right then.
    bool m_bLooked = false;
    DWORD m_dwLookedAt = 0;
    bool m_bIDEHadKeyboard = false;
    bool m_bUserBusyThen = false;
};

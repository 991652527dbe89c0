// CIDEActivationGate: the one way through which the program makes the IDE
// (its main window or one of its question windows) the active window.
// Whatever window is active gets the user's next key and click, so an
// activation is made only in a pause of the user's input (the desktop's
// idle time: keys and buttons; the pointer's motion types into no window,
// and the program's own keys are not the user's), awaited boundedly
// while the program's window keeps answering the user. While the user keeps
// typing or clicking, the gate stays shut and the activation does not
// happen: the command says so instead of typing into the IDE. An open gate
// lasts only as long as its key: userCameBack() tells when the user's input
// came since it opened, and the activation then ends at once.
//
// The gate also remembers which of the program's windows had the keyboard
// when it opened (a dialog included, modeless or not): the keyboard goes
// back there afterwards.
#pragma once

#include "platform/desktop/desktop.h"
#include "platform/types.h"

#include <functional>

class CIDEActivationGate {
public:
    // The pause in the user's input an activation needs: longer than the
    // gap between two keys of someone who types on.
    static constexpr DWORD kUserPauseMs = 800;
    // The pace at which the pause is looked for.
    static constexpr DWORD kPollMs = 50;
    // The most an activation waits for the pause.
    DWORD m_dwMostWaitMs = 15000;

    // Waits (through pause, bounded by m_dwMostWaitMs) until the user has
    // pressed no key and no button for kUserPauseMs, then opens:
    // true. At once where the desktop cannot tell the user's input (the
    // activation is made as before). False when the user kept on: nothing
    // may be activated now.
    bool awaitPause(const std::function<void(DWORD)>& pause);
    // The same without waiting (a poll that comes back later).
    bool openIfPausing();
    // Whether the user presses no key and no button now (none for
    // kUserPauseMs; always where the desktop cannot tell).
    static bool userPauses();
    // Whether the user's input came after the given tick, or since the gate
    // last opened.
    static bool userInputSince(DWORD tick);
    // Whether the user pressed a button (a click anywhere) since the tick;
    // where the desktop cannot tell buttons from keys, any input counts.
    static bool userClickSince(DWORD tick);
    bool userCameBack() const { return m_bOpened && userInputSince(m_dwOpenedAt); }
    DWORD openedAt() const { return m_dwOpenedAt; }
    // Whether the last wait ended with the user still at work, and whether
    // one of the program's windows had the keyboard at every look of it
    // (the user never went to another program meanwhile).
    bool heldBack() const { return m_bHeldBack; }
    bool programKeptKeyboard() const { return m_bProgramKeptKeyboard; }

    // The program's window that had the keyboard when the gate last opened
    // while one of the program's windows had it; 0 when none (or it has
    // gone, or is no longer shown).
    DesktopWindow programWindowBefore() const;
    // Forgets it (the user chose another window of the program's).
    void rememberProgramWindow(DesktopWindow window) { m_programWindow = window; }

private:
    void open();
    bool m_bOpened = false;
    bool m_bHeldBack = false;
    bool m_bProgramKeptKeyboard = false;
    static bool programHasKeyboard();
    DWORD m_dwOpenedAt = 0;
    DesktopWindow m_programWindow = 0;
};

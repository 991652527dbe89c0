// CIDEFocusOwner: whose a focus the IDE holds is. The program takes back
// only a focus that is not the user's: one the IDE asked for on its own (an
// application's request for the active window, which the desktop counts),
// or one that follows straight from the program's own action on the IDE
// (its activation for a key, an answer played into a question, after which
// the window manager focuses the question's parent). A focus the IDE gets
// otherwise (a click on it, a pager, a key of the window manager) is the
// user's, all the more when the user's input came since the program's last
// action: it is left there, and while the user stays at the IDE even the
// IDE's own requests are no longer undone.
#pragma once

#include "platform/types.h"

class CIDEFocusOwner {
public:
    // How long after the program's own action a focus the IDE gets without
    // a request still follows from that action (a loaded window manager
    // carries the action's consequences out late).
    static constexpr DWORD kOwnActionFocusMs = 2500;

    // The program has just acted on the focus: it made the IDE active,
    // played an answer into one of its questions, or handed the keyboard
    // back to its own window.
    void programActed();
    DWORD programActedAt() const { return m_dwActedAt; }
    // Whether a focus the IDE has now, without a request of its own,
    // follows from the program's last action (else it is the user's).
    bool followsProgramsAction() const;
    // One look at the focus: whether the IDE holds it, and whether a request
    // of its own for it is pending. Answers whether the program may take it
    // back: false when the focus is the user's (and from then on while the
    // IDE keeps it).
    bool mayTakeBack(bool ideHoldsFocus, bool requestPending);
    bool userAtIDE() const { return m_bUserAtIDE; }
    // The focus the IDE holds is the user's choice (the user went there
    // after a pause, whatever the IDE asked for before).
    void userChoseIDE() { m_bUserAtIDE = true; }

private:
    DWORD m_dwActedAt = 0;
    bool m_bActed = false;
    bool m_bUserAtIDE = false;
};

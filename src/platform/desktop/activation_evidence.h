// What came before a window manager made a window the active one: the
// events seen since the previous change of the active window, in their
// order, from which the change's cause is told. The X11 record of the
// keyboard's place (x11_focus_record.h) gathers them.
//
// Windows of the root are named by the root's child that holds them (a
// managed window's frame, or an unmanaged window itself), as a click and a
// map show them; requests name the client window.
#pragma once

#include "desktop.h"

#include <deque>

class CActivationEvidence {
public:
    // Keys count as the way to a window only when the user's last key
    // came at most this long before it became active.
    static constexpr DWORD kKeysJustBeforeMs = 2000;

    // The user pressed a button over the root's child (0: over none).
    void userClicked(DesktopWindow rootChild);
    // The user pressed or released a key at the tick.
    void userKey(DWORD at);
    // A request that the window be made the active one: a pager's on the
    // user's behalf (UserPager), its own program's (OwnRequest) or this
    // program's (Program).
    void requested(DesktopWindow window, DesktopActivation source);
    // The root's child was mapped, or unmapped or destroyed.
    void mapped(DesktopWindow rootChild);
    void gone(DesktopWindow rootChild);

    // Why the window (held by the root's child given) became the active
    // one at the tick, after the window held by previousRootChild: the
    // latest click on it or request for it decides (a click on it wins over
    // its program's own request that followed, as a click makes programs
    // ask for the focus too); with none, its being mapped (a new window);
    // with none, the user's keys just before (Alt+Tab), unless a click
    // elsewhere or the previous window's going came after them; else
    // Unknown. Keys never outweigh a request for the window: a user who
    // types on while a program takes the front did not choose it.
    DesktopActivation causeOf(DesktopWindow window, DesktopWindow rootChild, DesktopWindow previousRootChild,
                              DWORD at) const;
    // Forgets everything (the active window has changed).
    void clear() { m_items.clear(); }

private:
    enum class Kind { Click, Key, Request, Map, Gone };
    struct Item {
        Kind kind;
        DesktopWindow window = 0;  // the root's child, or the requested window
        DesktopActivation source = DesktopActivation::Unknown;
        DWORD at = 0;
    };
    void add(const Item& item);
    std::deque<Item> m_items;
};

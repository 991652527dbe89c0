// The user's input on an X11 display, as the IDE's activation weighs it: the
// keys and the buttons that the user presses and releases. Pointer motion
// is none: moving the pointer types into no window, and a user who moves
// it over the program's window while a command waits holds nothing back.
//
// Read from the XInput2 extension's raw events (XI_RawKeyPress,
// XI_RawKeyRelease, XI_RawButtonPress, XI_RawButtonRelease), selected on the
// root window of a connection of its own for every master device. They carry
// the server's time of each input, so the idle time is the server's own
// clock less that time, however late the events are read. Before the watch
// began only the server's idle time (the XSync extension's IDLETIME counter,
// which counts motion too) tells of the user's input.
//
// Every key this program synthesises itself through XTest (sendOwnKey) is
// remembered by its key code and direction until its raw event comes from an
// XTest device, which is then no input of the user's. Other keys from the
// XTest devices count: they are another program's synthesised keys, which
// the user asked for (a test, xdotool). A real keyboard's key is never taken
// for one of the program's.
//
// A thread reads the events as they come, so that none of them piles up in
// the server or in Xlib while the program asks nothing; every call reads
// what has come as well, without blocking.
#pragma once

#include "platform/types.h"

#include <functional>
#include <memory>

class CX11UserInput {
public:
    // Opens its own connection to the display (NULL or "": DISPLAY).
    explicit CX11UserInput(const char* displayName);
    ~CX11UserInput();
    CX11UserInput(const CX11UserInput&) = delete;
    CX11UserInput& operator=(const CX11UserInput&) = delete;

    // Whether the user's keys and buttons are watched (the display offers
    // XInput2 2.2 or later).
    bool isWatching() const;
    // Milliseconds since the user's last key or button (IDesktop::userIdleMs);
    // IDesktop::kIdleUnknown when it is not watched.
    DWORD idleMs();
    // Milliseconds since the user last pressed a button (the pointer's
    // buttons and wheel), keys left out (IDesktop::userButtonIdleMs).
    DWORD buttonIdleMs();
    // The window of the root's children (a managed window's frame, or an
    // unmanaged window) that the pointer was over as the user last pressed
    // a button, asked as the press came in; 0 over none or before any.
    unsigned long clickedRootChild();
    // Synthesises one of the program's own keys through send (which returns
    // once the server has had it, true when it was sent): its press or
    // release of keycode is not the user's input.
    bool sendOwnKey(unsigned keycode, bool press, const std::function<bool()>& send);

private:
    // Milliseconds since the last key or button, or the last button alone.
    DWORD idleSince(bool buttonsOnly);
    struct Impl;
    std::unique_ptr<Impl> m;
};

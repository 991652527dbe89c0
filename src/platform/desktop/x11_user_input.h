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
//
// A listener hears every event of the connection in the server's order,
// the user's keys and buttons among them (those that are the program's own
// keys left out): the record of the keyboard's place (x11_focus_record.h)
// selects the root's other events on this connection so that the window
// manager's changes come in order with the input that led to them.
#pragma once

#include "platform/types.h"

#include <functional>
#include <memory>

typedef struct _XDisplay Display;
typedef union _XEvent XEvent;

// Hears the connection's events on the thread that reads them, with the
// connection held: it may make requests on the display (every event that
// comes meanwhile waits for it, in order), and it never calls back into
// CX11UserInput.
class IX11InputListener {
public:
    virtual ~IX11InputListener() = default;
    // A core event (a property's change, the root's windows, a client
    // message sent to the root), but those of the watch's own clock.
    virtual void onCoreEvent(Display* display, const XEvent& event) = 0;
    // The user pressed or released a key.
    virtual void onUserKey(Display* display, unsigned keycode, bool press) = 0;
    // The user pressed a button over the root's child (0: over none).
    virtual void onUserButton(Display* display, unsigned long rootChild) = 0;
};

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

    // Hands every event read from now on to the listener (NULL: to none),
    // after running start with the connection held (the listener selects
    // the events it wants there); false when nothing is watched.
    bool setListener(IX11InputListener* listener, const std::function<void(Display*)>& start = {});
    // Runs the call with the connection held, then reads what has come.
    bool withConnection(const std::function<void(Display*)>& call);

private:
    // Milliseconds since the last key or button, or the last button alone.
    DWORD idleSince(bool buttonsOnly);
    struct Impl;
    std::unique_ptr<Impl> m;
};

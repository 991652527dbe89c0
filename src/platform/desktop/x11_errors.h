// Errors on the desktop's own X connections. Xlib's default error handler
// ends the process, and a window of another program can vanish between two
// calls: the errors of a registered connection are caught instead, and a
// trap tells the caller that a request was refused.
#pragma once

typedef struct _XDisplay Display;

// Catches the connection's errors from now on (until unregistered).
void registerX11Display(Display* display);
void unregisterX11Display(Display* display);

// Runs requests on a registered connection and tells whether the server
// refused any of them. Each connection keeps its own error, so traps on two
// connections used by two threads do not see each other's errors.
class CX11ErrorTrap {
public:
    explicit CX11ErrorTrap(Display* display);
    // Waits for the server's answer to the requests made since the trap
    // was set.
    bool failed();

private:
    Display* m_display;
};

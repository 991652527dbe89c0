// While one lives, the server's refusals on the calling thread's X
// connections are ignored: a window of another program may vanish between
// two requests of a test's, which Xlib's own handler would answer by ending
// the test. The calls then simply report nothing. Requests made before it
// are flushed first, and its own are flushed before the handler goes back.
#pragma once

#include <X11/Xlib.h>

class ScopedX11ErrorsIgnored {
public:
    explicit ScopedX11ErrorsIgnored(Display* display) : m_display(display)
    {
        XSync(m_display, False);
        m_previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~ScopedX11ErrorsIgnored()
    {
        XSync(m_display, False);
        XSetErrorHandler(m_previous);
    }
    ScopedX11ErrorsIgnored(const ScopedX11ErrorsIgnored&) = delete;
    ScopedX11ErrorsIgnored& operator=(const ScopedX11ErrorsIgnored&) = delete;

private:
    Display* m_display;
    XErrorHandler m_previous = nullptr;
};

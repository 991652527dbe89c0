#include "x11_typist.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>

namespace velkari::test {

X11Typist::X11Typist(const std::string& displayName, const char* keysymName, int gapMs)
    : m_displayName(displayName), m_keysym(keysymName), m_gapMs(gapMs)
{
}

X11Typist::~X11Typist() { stop(); }

void X11Typist::start()
{
    stop();
    m_stop = false;
    m_thread = std::thread(&X11Typist::run, this);
}

void X11Typist::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void X11Typist::run()
{
    Display* display = XOpenDisplay(m_displayName.c_str());
    if (!display)
        return;
    const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(m_keysym.c_str()));
    while (code && !m_stop.load()) {
        XTestFakeKeyEvent(display, code, True, CurrentTime);
        XTestFakeKeyEvent(display, code, False, CurrentTime);
        XSync(display, False);
        ++m_keys;
        std::this_thread::sleep_for(std::chrono::milliseconds(m_gapMs));
    }
    XCloseDisplay(display);
}

}  // namespace velkari::test

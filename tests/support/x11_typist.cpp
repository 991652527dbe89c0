#include "x11_typist.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <chrono>

namespace velkari::test {

X11PacedInput::X11PacedInput(const std::string& displayName, int gapMs, Step step)
    : m_displayName(displayName), m_gapMs(gapMs), m_step(std::move(step))
{
}

X11PacedInput::~X11PacedInput() { stop(); }

void X11PacedInput::start()
{
    stop();
    m_stop = false;
    m_thread = std::thread(&X11PacedInput::run, this);
}

void X11PacedInput::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

void X11PacedInput::run()
{
    Display* display = XOpenDisplay(m_displayName.c_str());
    if (!display)
        return;
    while (!m_stop.load() && m_step(display, m_count.load())) {
        XSync(display, False);
        ++m_count;
        // Stopped at once, not after the rest of a long gap.
        const auto next = std::chrono::steady_clock::now() + std::chrono::milliseconds(m_gapMs);
        while (!m_stop.load() && std::chrono::steady_clock::now() < next)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XCloseDisplay(display);
}

X11Typist::X11Typist(const std::string& displayName, const char* keysymName, int gapMs)
    : X11PacedInput(displayName, gapMs, [keysym = std::string(keysymName)](Display* display, int) {
          const KeyCode code = XKeysymToKeycode(display, XStringToKeysym(keysym.c_str()));
          if (!code)
              return false;
          XTestFakeKeyEvent(display, code, True, CurrentTime);
          XTestFakeKeyEvent(display, code, False, CurrentTime);
          return true;
      })
{
}

X11PointerMover::X11PointerMover(const std::string& displayName, int x, int y, int gapMs)
    : X11PacedInput(displayName, gapMs, [x, y](Display* display, int n) {
          // 0, 8, ..., 40 pixels to the right and back.
          const int step = n % 10;
          const int offset = 8 * (step < 5 ? step : 10 - step);
          XTestFakeMotionEvent(display, -1, x + offset, y, CurrentTime);
          return true;
      })
{
}

}  // namespace velkari::test

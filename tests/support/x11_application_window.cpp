#include "x11_application_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <poll.h>
#include <unistd.h>

namespace velkari::test {
namespace {

using Clock = std::chrono::steady_clock;

// The server's time now: the time stamp of a property change on the window.
Time serverTime(Display* display, Window window)
{
    const Atom stamp = XInternAtom(display, "_VELKARI_TEST_TIME", False);
    XChangeProperty(display, window, stamp, XA_STRING, 8, PropModeAppend, nullptr, 0);
    XEvent event;
    for (;;) {
        XWindowEvent(display, window, PropertyChangeMask, &event);
        if (event.xproperty.atom == stamp)
            return event.xproperty.time;
    }
}

void requestActivation(Display* display, Window window, Time userTime)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 1;  // an application's own request
    event.xclient.data.l[1] = static_cast<long>(userTime);
    event.xclient.data.l[2] = 0;
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
}

}  // namespace

X11ApplicationWindow::X11ApplicationWindow(const std::string& displayName, const std::string& title,
                                           const std::string& className, long processId)
    : m_thread(&X11ApplicationWindow::run, this, displayName, title, className, processId)
{
    while (!m_ready.load())
        std::this_thread::yield();
}

X11ApplicationWindow::~X11ApplicationWindow()
{
    m_stop = true;
    m_thread.join();
}

void X11ApplicationWindow::activate()
{
    const int before = m_activations.load();
    m_activateNow = true;
    while (m_activations.load() == before && m_window.load())
        std::this_thread::yield();
}

void X11ApplicationWindow::raise()
{
    const int before = m_raises.load();
    m_raiseNow = true;
    while (m_raises.load() == before && m_window.load())
        std::this_thread::yield();
}

void X11ApplicationWindow::takeFocusBackAfterLoss(int delayMs, int times)
{
    m_delayMs = delayMs;
    m_timesLeft = times;
}

void X11ApplicationWindow::run(std::string displayName, std::string title, std::string className, long processId)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        m_ready = true;
        return;
    }
    XSetWindowAttributes attributes{};
    attributes.event_mask = KeyPressMask | StructureNotifyMask | FocusChangeMask | PropertyChangeMask;
    attributes.background_pixel = BlackPixel(display, DefaultScreen(display));
    const Window window = XCreateWindow(display, DefaultRootWindow(display), 200, 100, 600, 400, 0, CopyFromParent,
                                        InputOutput, CopyFromParent, CWEventMask | CWBackPixel, &attributes);
    XStoreName(display, window, title.c_str());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                    XInternAtom(display, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XClassHint hint{};
    std::string instance = "velkari-test";
    hint.res_name = instance.data();
    hint.res_class = className.data();
    XSetClassHint(display, window, &hint);
    const long pid = processId ? processId : static_cast<long>(getpid());
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&pid), 1);
    XMapWindow(display, window);
    for (;;) {
        XEvent event;
        XWindowEvent(display, window, StructureNotifyMask, &event);
        if (event.type == MapNotify)
            break;
    }
    Time userTime = serverTime(display, window);
    m_window = window;
    m_ready = true;

    bool takeBack = false;
    Clock::time_point takeBackAt;
    while (!m_stop.load()) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == KeyPress) {
                userTime = event.xkey.time;
                ++m_keyPresses;
            } else if (event.type == FocusOut && event.xfocus.window == window && event.xfocus.mode == NotifyNormal &&
                       event.xfocus.detail != NotifyInferior && m_timesLeft.load() > 0) {
                --m_timesLeft;
                takeBack = true;
                takeBackAt = Clock::now() + std::chrono::milliseconds(m_delayMs.load());
            }
        }
        if (m_activateNow.exchange(false)) {
            requestActivation(display, window, serverTime(display, window));
            XSync(display, False);
            ++m_activations;
        }
        if (m_raiseNow.exchange(false)) {
            // A managed window's own restack is redirected to the manager.
            XRaiseWindow(display, window);
            XSync(display, False);
            ++m_raises;
        }
        if (takeBack && Clock::now() >= takeBackAt) {
            takeBack = false;
            // The time of its last key: older than whatever happened since.
            requestActivation(display, window, userTime);
            ++m_takenBack;
        }
        pollfd events{ConnectionNumber(display), POLLIN, 0};
        poll(&events, 1, 5);
    }
    XDestroyWindow(display, window);
    XCloseDisplay(display);
}

}  // namespace velkari::test

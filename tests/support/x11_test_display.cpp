#include "x11_test_display.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <unistd.h>

namespace velkari::test {

X11TestDisplay::X11TestDisplay(const std::string& displayName) : m_display(XOpenDisplay(displayName.c_str())) {}

X11TestDisplay::~X11TestDisplay()
{
    if (m_display)
        XCloseDisplay(m_display);
}

Window X11TestDisplay::createWindow(const std::string& title, const std::string& className,
                                    const std::vector<std::string>& childTexts, int x, int y, int width, int height)
{
    const Window root = DefaultRootWindow(m_display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = KeyPressMask | KeyReleaseMask | StructureNotifyMask | FocusChangeMask;
    attributes.background_pixel = WhitePixel(m_display, DefaultScreen(m_display));
    const Window window = XCreateWindow(m_display, root, x, y, static_cast<unsigned>(width),
                                        static_cast<unsigned>(height), 0, CopyFromParent, InputOutput, CopyFromParent,
                                        CWEventMask | CWBackPixel, &attributes);
    XStoreName(m_display, window, title.c_str());
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
    XClassHint hint{};
    std::string instance = "velkari-test";
    std::string klass = className;
    hint.res_name = instance.data();
    hint.res_class = klass.data();
    XSetClassHint(m_display, window, &hint);
    Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    XSetWMProtocols(m_display, window, &deleteWindow, 1);
    const long pid = getpid();
    XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&pid), 1);
    int childY = 0;
    for (const std::string& text : childTexts) {
        const Window child = XCreateSimpleWindow(m_display, window, 0, childY, 50, 10, 0, 0, 0);
        XStoreName(m_display, child, text.c_str());
        XMapWindow(m_display, child);
        childY += 12;
    }
    XMapWindow(m_display, window);
    // Shown once the server says so.
    for (;;) {
        XEvent event;
        XWindowEvent(m_display, window, StructureNotifyMask, &event);
        if (event.type == MapNotify)
            break;
    }
    m_windows.insert(window);
    return window;
}

XWindowId X11TestDisplay::createPlainWindow()
{
    const Window window = XCreateSimpleWindow(m_display, DefaultRootWindow(m_display), 0, 0, 10, 10, 0, 0, 0);
    XSync(m_display, False);
    return window;
}

void X11TestDisplay::destroyWindow(Window window)
{
    if (!m_windows.erase(window))
        return;
    XDestroyWindow(m_display, window);
    XSync(m_display, False);
}

void X11TestDisplay::focus(Window window)
{
    XRaiseWindow(m_display, window);
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::pump()
{
    XSync(m_display, False);
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    while (XPending(m_display)) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == KeyPress || event.type == KeyRelease) {
            X11KeyRecord record;
            record.press = event.type == KeyPress;
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            const char* name = XKeysymToString(keysym);
            record.key = name ? name : "?";
            record.state = event.xkey.state;
            record.window = event.xkey.window;
            m_keys.push_back(record);
        } else if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                   static_cast<Atom>(event.xclient.data.l[0]) == deleteWindow) {
            m_closeRequests.insert(event.xclient.window);
        }
    }
}

std::vector<X11KeyRecord> X11TestDisplay::takeKeys()
{
    pump();
    std::vector<X11KeyRecord> keys;
    keys.swap(m_keys);
    return keys;
}

bool X11TestDisplay::closeRequested(Window window)
{
    pump();
    return m_closeRequests.count(window) != 0;
}

bool X11TestDisplay::isViewable(Window window)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(m_display, window, &attributes) && attributes.map_state == IsViewable;
}

bool X11TestDisplay::isKeyDown(const char* keysymName)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    char keys[32] = {};
    XQueryKeymap(m_display, keys);
    return code && (keys[code / 8] & (1 << (code % 8)));
}

}  // namespace velkari::test

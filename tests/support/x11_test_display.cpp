#include "x11_test_display.h"

#include "x11_errors_ignored.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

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
    storeTitle(window, title);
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

void X11TestDisplay::storeTitle(Window window, const std::string& title)
{
    XStoreName(m_display, window, title.c_str());
    const Atom utf8 = XInternAtom(m_display, "UTF8_STRING", False);
    XChangeProperty(m_display, window, XInternAtom(m_display, "_NET_WM_NAME", False), utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(title.data()), static_cast<int>(title.size()));
}

void X11TestDisplay::setTitle(Window window, const std::string& title)
{
    storeTitle(window, title);
    XSync(m_display, False);
}

void X11TestDisplay::askForWindowAsPager(Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2;  // on the user's behalf
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = static_cast<long>(activeWindow());
    XSendEvent(m_display, DefaultRootWindow(m_display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &event);
    XSync(m_display, False);
}

void X11TestDisplay::focus(Window window)
{
    XRaiseWindow(m_display, window);
    XSetInputFocus(m_display, window, RevertToParent, CurrentTime);
    XSync(m_display, False);
}

bool X11TestDisplay::holdKeyboard(Window window)
{
    const int status = XGrabKeyboard(m_display, window, False, GrabModeAsync, GrabModeAsync, CurrentTime);
    XSync(m_display, False);
    return status == GrabSuccess;
}

void X11TestDisplay::releaseKeyboard()
{
    XUngrabKeyboard(m_display, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::typeKey(const char* keysymName)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    if (!code)
        return;
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::pressKey(const char* keysymName)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    if (!code)
        return;
    XTestFakeKeyEvent(m_display, code, True, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::releaseKey(const char* keysymName)
{
    const KeyCode code = XKeysymToKeycode(m_display, XStringToKeysym(keysymName));
    if (!code)
        return;
    XTestFakeKeyEvent(m_display, code, False, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::clickAt(int x, int y)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, True, CurrentTime);
    XTestFakeButtonEvent(m_display, 1, False, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::movePointer(int x, int y)
{
    XTestFakeMotionEvent(m_display, DefaultScreen(m_display), x, y, CurrentTime);
    XSync(m_display, False);
}

void X11TestDisplay::pointerPosition(int& x, int& y)
{
    Window root = 0, child = 0;
    int windowX = 0, windowY = 0;
    unsigned int mask = 0;
    XQueryPointer(m_display, DefaultRootWindow(m_display), &root, &child, &x, &y, &windowX, &windowY, &mask);
}

void X11TestDisplay::pump()
{
    XSync(m_display, False);
    const Atom protocols = XInternAtom(m_display, "WM_PROTOCOLS", False);
    const Atom deleteWindow = XInternAtom(m_display, "WM_DELETE_WINDOW", False);
    const Atom activate = XInternAtom(m_display, "_NET_ACTIVE_WINDOW", False);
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
        } else if (event.type == ClientMessage && event.xclient.message_type == activate) {
            m_activationRequests.push_back({event.xclient.window, event.xclient.data.l[0],
                                            static_cast<unsigned long>(event.xclient.data.l[1])});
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

XWindowId X11TestDisplay::activeWindow()
{
    const auto windows = rootWindows("_NET_ACTIVE_WINDOW");
    return windows.empty() ? 0 : windows.front();
}

bool X11TestDisplay::hasInputFocus(XWindowId window)
{
    Window focus = 0;
    int revert = 0;
    XGetInputFocus(m_display, &focus, &revert);
    // The focus may sit in one of the window's children.
    while (focus != None && focus != PointerRoot && focus != DefaultRootWindow(m_display)) {
        if (focus == window)
            return true;
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(m_display, focus, &root, &parent, &children, &count))
            return false;
        if (children)
            XFree(children);
        focus = parent;
    }
    return false;
}

bool X11TestDisplay::waitForWindowManager(int timeoutMs)
{
    if (!m_display)
        return false;
    // A window of its own, never shown: the manager answers
    // _NET_REQUEST_FRAME_EXTENTS by setting _NET_FRAME_EXTENTS on it, and
    // handles its requests in the order the server passed them on.
    const Window root = DefaultRootWindow(m_display);
    XSetWindowAttributes attributes{};
    attributes.event_mask = PropertyChangeMask;
    const Window marker =
        XCreateWindow(m_display, root, 0, 0, 1, 1, 0, CopyFromParent, InputOutput, CopyFromParent, CWEventMask, &attributes);
    const Atom extents = XInternAtom(m_display, "_NET_FRAME_EXTENTS", False);
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = marker;
    request.xclient.message_type = XInternAtom(m_display, "_NET_REQUEST_FRAME_EXTENTS", False);
    request.xclient.format = 32;
    XSendEvent(m_display, root, False, SubstructureRedirectMask | SubstructureNotifyMask, &request);
    XSync(m_display, False);
    bool answered = false;
    for (int waited = 0; !answered && waited <= timeoutMs; waited += 10) {
        XEvent event;
        while (!answered && XCheckTypedWindowEvent(m_display, marker, PropertyNotify, &event))
            answered = event.xproperty.atom == extents;
        if (!answered) {
            usleep(10000);
            XSync(m_display, False);
        }
    }
    XDestroyWindow(m_display, marker);
    XSync(m_display, False);
    return answered;
}

XWindowId X11TestDisplay::topmostClient()
{
    // Bottom first.
    const auto windows = stackingOrder();
    return windows.empty() ? 0 : windows.back();
}

std::vector<XWindowId> X11TestDisplay::clientWindows() { return rootWindows("_NET_CLIENT_LIST"); }

std::vector<XWindowId> X11TestDisplay::stackingOrder() { return rootWindows("_NET_CLIENT_LIST_STACKING"); }

long X11TestDisplay::windowProcessId(XWindowId window)
{
    const ScopedX11ErrorsIgnored ignored(m_display);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    long pid = -1;
    if (XGetWindowProperty(m_display, window, XInternAtom(m_display, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL,
                           &type, &format, &count, &after, &data) == Success &&
        data && format == 32 && count == 1)
        pid = *reinterpret_cast<const long*>(data);
    if (data)
        XFree(data);
    return pid;
}

std::string X11TestDisplay::windowTitle(XWindowId window)
{
    const ScopedX11ErrorsIgnored ignored(m_display);
    char* name = nullptr;
    std::string title;
    if (XFetchName(m_display, window, &name) && name)
        title = name;
    if (name)
        XFree(name);
    return title;
}

bool X11TestDisplay::windowRect(XWindowId window, int& x, int& y, int& width, int& height)
{
    const ScopedX11ErrorsIgnored ignored(m_display);
    XWindowAttributes attributes{};
    Window child = 0;
    if (!XGetWindowAttributes(m_display, window, &attributes) ||
        !XTranslateCoordinates(m_display, window, DefaultRootWindow(m_display), 0, 0, &x, &y, &child))
        return false;
    width = attributes.width;
    height = attributes.height;
    return true;
}

void X11TestDisplay::recordActivationRequests()
{
    // Requests to the window manager go to the root for its substructure.
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    XSync(m_display, False);
}

std::vector<X11ActivationRequest> X11TestDisplay::activationRequests()
{
    pump();
    return m_activationRequests;
}

std::vector<XWindowId> X11TestDisplay::rootWindows(const char* property)
{
    std::vector<XWindowId> windows;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(m_display, DefaultRootWindow(m_display), XInternAtom(m_display, property, False), 0, 4096,
                           False, XA_WINDOW, &type, &format, &count, &after, &data) == Success &&
        data && format == 32) {
        // Xlib hands 32-bit items over as longs.
        const long* items = reinterpret_cast<const long*>(data);
        windows.assign(items, items + count);
    }
    if (data)
        XFree(data);
    return windows;
}

}  // namespace velkari::test

#include "x11_window_properties.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>

#include <string>

CString x11WindowTitle(Display* display, Window window)
{
    if (!window)
        return CString();
    const auto utf8 = x11Property<unsigned char>(display, window, XInternAtom(display, "_NET_WM_NAME", False),
                                                 XInternAtom(display, "UTF8_STRING", False));
    if (!utf8.empty())
        return CString(std::string(utf8.begin(), utf8.end()));
    XTextProperty text{};
    CX11ErrorTrap trap(display);
    const Status ok = XGetWMName(display, window, &text);
    CString result;
    if (!trap.failed() && ok && text.value) {
        char** list = nullptr;
        int count = 0;
        if (Xutf8TextPropertyToTextList(display, &text, &list, &count) >= Success && list) {
            if (count > 0 && list[0])
                result = list[0];
            XFreeStringList(list);
        }
    }
    if (text.value)
        XFree(text.value);
    return result;
}

DWORD x11WindowProcessId(Display* display, Window window)
{
    if (!window)
        return 0;
    const auto pid = x11Property<unsigned long>(display, window, XInternAtom(display, "_NET_WM_PID", False), XA_CARDINAL);
    return pid.empty() ? 0 : static_cast<DWORD>(pid[0]);
}

Window x11RootChildOf(Display* display, Window window)
{
    const Window root = DefaultRootWindow(display);
    while (window && window != root) {
        Window rootReturn = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        CX11ErrorTrap trap(display);
        const Status ok = XQueryTree(display, window, &rootReturn, &parent, &children, &count);
        if (children)
            XFree(children);
        if (trap.failed() || !ok)
            return 0;
        if (parent == root)
            return window;
        window = parent;
    }
    return 0;
}

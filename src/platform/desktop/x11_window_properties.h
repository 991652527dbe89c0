// What an X11 window tells of itself, read on a connection registered for
// its errors (x11_errors.h): a window that has gone reads as empty.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "x11_errors.h"

#include <X11/Xlib.h>

#include <vector>

// The items of a window property (of 8 or 32 bits); empty when it is
// missing, of another type, or the window has gone.
template <class Item>
std::vector<Item> x11Property(Display* display, Window window, Atom name, Atom type)
{
    std::vector<Item> items;
    Atom actualType = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    CX11ErrorTrap trap(display);
    const int result =
        XGetWindowProperty(display, window, name, 0, 1 << 20, False, type, &actualType, &format, &count, &after, &data);
    if (trap.failed() || result != Success || !data) {
        if (data)
            XFree(data);
        return items;
    }
    if (actualType == type || type == AnyPropertyType) {
        if (format == 32) {
            // Xlib hands 32-bit items over as longs.
            const long* values = reinterpret_cast<const long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                items.push_back(static_cast<Item>(values[i]));
        } else if (format == 8) {
            for (unsigned long i = 0; i < count; ++i)
                items.push_back(static_cast<Item>(data[i]));
        }
    }
    XFree(data);
    return items;
}

// The window's title: _NET_WM_NAME (UTF-8), else WM_NAME; "" when it has
// none.
CString x11WindowTitle(Display* display, Window window);
// The id of the process that owns the window (_NET_WM_PID); 0 when unknown.
DWORD x11WindowProcessId(Display* display, Window window);
// The root's child that holds the window (a managed window's frame, or the
// window itself when it is the root's child); 0 for the root, or a window
// that has gone.
Window x11RootChildOf(Display* display, Window window);

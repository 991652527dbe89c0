#include "ide_project_tree.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace velkari::test {

bool clickIDEProjectNode(const std::string& displayName, unsigned long window, std::string& reason)
{
    Display* display = XOpenDisplay(displayName.c_str());
    if (!display) {
        reason = "the display cannot be opened";
        return false;
    }
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) {
        XCloseDisplay(display);
        reason = "the window cannot be looked at";
        return false;
    }
    // The panel lies in the window's left part, under its menus and tool bars.
    const int width = std::min(attributes.width, 320);
    const int height = attributes.height;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(width), static_cast<unsigned>(height),
                              AllPlanes, ZPixmap);
    if (!image) {
        XCloseDisplay(display);
        reason = "the window's picture cannot be taken";
        return false;
    }
    // The icon: four squares of pure colours, red at the top left, green
    // right of it, yellow under it (the tool bars' red icons have neither).
    const auto colourAt = [&](int x, int y) -> unsigned long {
        if (x < 0 || y < 0 || x >= width || y >= height)
            return 0;
        return XGetPixel(image, x, y) & 0xFFFFFF;
    };
    const auto within = [&](int x, int y, int dx, int dy, unsigned long colour) {
        for (int step = 1; step <= 10; ++step)
            if (colourAt(x + dx * step, y + dy * step) == colour)
                return true;
        return false;
    };
    int hitX = -1, hitY = -1;
    for (int y = 0; y < height && hitY < 0; ++y)
        for (int x = 0; x < width; ++x)
            if (colourAt(x, y) == 0xFF0000 && within(x, y, 1, 0, 0x00FF00) && within(x, y, 0, 1, 0xFFFF00)) {
                hitX = x;
                hitY = y;
                break;
            }
    XDestroyImage(image);
    if (hitY < 0) {
        XCloseDisplay(display);
        reason = "no project icon shows in the window's project tree";
        return false;
    }
    int rootX = 0, rootY = 0;
    Window child = 0;
    // The middle of the icon, a few pixels below and right of its red corner.
    XTranslateCoordinates(display, window, DefaultRootWindow(display), hitX + 3, hitY + 3, &rootX, &rootY, &child);
    XTestFakeMotionEvent(display, -1, rootX, rootY, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    XTestFakeButtonEvent(display, 1, True, 0);
    XSync(display, False);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    XTestFakeButtonEvent(display, 1, False, 0);
    XSync(display, False);
    XCloseDisplay(display);
    return true;
}

}  // namespace velkari::test

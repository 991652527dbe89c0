// The test's own side of an X display: small top-level windows with titles,
// classes and named child windows, and a record of the key events and close
// requests that reach them.
#pragma once

#include <set>
#include <string>
#include <vector>

struct _XDisplay;

namespace velkari::test {

// An X window id (Xlib's Window), without Xlib's macros in the tests.
using XWindowId = unsigned long;
// Modifier bits of a key event's state.
constexpr unsigned int kXShiftMask = 1u << 0;
constexpr unsigned int kXControlMask = 1u << 2;
constexpr unsigned int kXAltMask = 1u << 3;

struct X11KeyRecord {
    bool press = false;
    std::string key;         // the key's unshifted symbol: "a", "Shift_L", "Return"
    unsigned int state = 0;  // the modifier mask when it happened
    XWindowId window = 0;    // the top-level window it reached
};

class X11TestDisplay {
public:
    explicit X11TestDisplay(const std::string& displayName);
    ~X11TestDisplay();
    X11TestDisplay(const X11TestDisplay&) = delete;
    X11TestDisplay& operator=(const X11TestDisplay&) = delete;

    bool isOpen() const { return m_display != nullptr; }

    // A shown top-level window that takes WM_DELETE_WINDOW, owned by this
    // process (_NET_WM_PID), with one named child window per text.
    XWindowId createWindow(const std::string& title, const std::string& className,
                        const std::vector<std::string>& childTexts, int x, int y, int width, int height);
    // A window that takes no close request and has no title.
    XWindowId createPlainWindow();
    void destroyWindow(XWindowId window);
    // Gives the window the input focus, as a user's click would.
    void focus(XWindowId window);

    // Reads every event that has arrived.
    void pump();
    // The key events so far (pumped first), and forgets them.
    std::vector<X11KeyRecord> takeKeys();
    bool closeRequested(XWindowId window);
    // The windows the server reports as shown.
    bool isViewable(XWindowId window);
    // Whether a key of that symbol is held down now.
    bool isKeyDown(const char* keysymName);

private:
    _XDisplay* m_display = nullptr;
    std::set<XWindowId> m_windows;
    std::vector<X11KeyRecord> m_keys;
    std::set<XWindowId> m_closeRequests;
};

}  // namespace velkari::test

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

// A request to a window manager to make a window the active one.
struct X11ActivationRequest {
    XWindowId window = 0;
    long source = 0;         // 1 an application, 2 a pager (the user's own choice)
    unsigned long time = 0;  // 0: none given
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
    // Sets the window's title (_NET_WM_NAME and WM_NAME), as its program
    // does; the server has had it when this returns.
    void setTitle(XWindowId window, const std::string& title);
    // Asks the window manager for the window as a pager or taskbar does on
    // the user's behalf (_NET_ACTIVE_WINDOW, source 2); the request has
    // reached the server when this returns.
    void askForWindowAsPager(XWindowId window);
    // Gives the window the input focus, as a user's click would.
    void focus(XWindowId window);
    // Holds the keyboard for the window (every key goes to it, wherever the
    // focus is), as a program's window does that grabs it; false when the
    // server refused. release lets it go.
    bool holdKeyboard(XWindowId window);
    void releaseKeyboard();
    // The user presses and releases the key of the keysym ("a", "Return")
    // on the keyboard (through XTest on this connection, not the
    // program's); the server has had it when this returns.
    void typeKey(const char* keysymName);
    // The user presses (or releases) the key of the keysym alone, as for
    // holding Alt down through Alt+Tab; the server has had it when this
    // returns.
    void pressKey(const char* keysymName);
    void releaseKey(const char* keysymName);
    // The user clicks the first button at the screen's point (as on a
    // window manager's title bar); the server has had it when this returns.
    void clickAt(int x, int y);

    // The user moves the pointer to the screen's point, as the mouse would
    // (through XTest on this connection); the server has had it when this
    // returns.
    void movePointer(int x, int y);
    // Where the pointer is on the screen.
    void pointerPosition(int& x, int& y);

    // Reads every event that has arrived.
    void pump();
    // The key events so far (pumped first), and forgets them.
    std::vector<X11KeyRecord> takeKeys();
    bool closeRequested(XWindowId window);
    // The windows the server reports as shown.
    bool isViewable(XWindowId window);
    // Whether a key of that symbol is held down now.
    bool isKeyDown(const char* keysymName);

    // What a window manager shows: the window it calls active
    // (_NET_ACTIVE_WINDOW), whether the input focus is in the window
    // (XGetInputFocus), and the client window on top of its stacking order
    // (_NET_CLIENT_LIST_STACKING); 0 where it names none.
    XWindowId activeWindow();
    bool hasInputFocus(XWindowId window);
    XWindowId topmostClient();
    // The window manager's client windows (_NET_CLIENT_LIST), and the same
    // in its stacking order, the bottom first (_NET_CLIENT_LIST_STACKING).
    std::vector<XWindowId> clientWindows();
    std::vector<XWindowId> stackingOrder();
    // Of any client's window, which may go at any time: the process that
    // owns it (_NET_WM_PID), its title (WM_NAME) and its place and size on
    // the screen; -1, "" and false for a window that has gone or names none.
    long windowProcessId(XWindowId window);
    std::string windowTitle(XWindowId window);
    bool windowRect(XWindowId window, int& x, int& y, int& width, int& height);
    // Waits (bounded) until the window manager has handled every request
    // that reached the server before this call, from any client: it answers
    // a request for a new window's frame extents only after those. False
    // when it did not answer in time.
    bool waitForWindowManager(int timeoutMs);
    // From now on, the requests for an active window sent to the root are
    // kept (every client's); activationRequests() reads them.
    void recordActivationRequests();
    std::vector<X11ActivationRequest> activationRequests();

private:
    void storeTitle(XWindowId window, const std::string& title);
    // A window list on the root; empty when it is missing.
    std::vector<XWindowId> rootWindows(const char* property);

    _XDisplay* m_display = nullptr;
    std::set<XWindowId> m_windows;
    std::vector<X11KeyRecord> m_keys;
    std::set<XWindowId> m_closeRequests;
    std::vector<X11ActivationRequest> m_activationRequests;
};

}  // namespace velkari::test

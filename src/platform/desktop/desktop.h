// The desktop of other programs' windows: top-level windows with their
// titles, classes, child texts and owning processes, their show state and
// position, the keyboard focus, and synthesised keys. The remote control of
// the external IDE works on it.
//
// One seam: the program works on the X11 display that DISPLAY names (an X11
// or XWayland session); without one it sees an empty desktop on which no
// window is ever found and keys go nowhere. Tests install a fake desktop or
// an X11 desktop on a display of their own.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/virtual_keys.h"

#include <cstdint>
#include <utility>
#include <vector>

// A window of the desktop (an X11 window id); 0 is no window.
using DesktopWindow = std::uint64_t;

// The show states a window can be put in.
enum class DesktopShow { Minimize, Maximize, Restore, Hide };

// Why a window became the active one.
enum class DesktopActivation {
    Unknown,     // nothing seen tells (the focus passed on as another window went, a manager's own choice)
    UserClick,   // the user pressed a button over it (its frame included) just before
    UserPager,   // a pager, taskbar or window list asked for it on the user's behalf
    UserKeys,    // the user's keys went to the window manager just before (Alt+Tab) and nothing else asked for it
    OwnRequest,  // its own program asked for it
    NewWindow,   // it was mapped just before (a manager focuses new windows)
    Program,     // this program asked for it (setForegroundWindow)
};

// Whether an activation was the user's own doing.
inline bool isUsersActivation(DesktopActivation cause)
{
    return cause == DesktopActivation::UserClick || cause == DesktopActivation::UserPager ||
           cause == DesktopActivation::UserKeys;
}

// A stretch of time during which one top-level window was the active one.
struct DesktopFocusSpan {
    DesktopWindow window = 0;  // the active top-level window (0: none)
    DWORD processId = 0;       // its process (0: unknown)
    DWORD from = 0;            // GetTickCount() when it became active
    DWORD to = 0;              // when it stopped being active; 0 while it still is
    DesktopActivation cause = DesktopActivation::Unknown;
};

// A key the user pressed, with the place it went to.
struct DesktopUserKey {
    DWORD at = 0;               // GetTickCount() of the press
    bool modifierOnly = false;  // Shift, Control, Alt, Super... alone: types nothing
    DesktopWindow focus = 0;    // the active window as the key came (0: none)
    DWORD processId = 0;        // its process
    CString focusTitle;         // its title then
    DesktopActivation focusCause = DesktopActivation::Unknown;  // why that window was active
};

// A title a window had from a moment on.
using DesktopTitleChange = std::pair<DWORD, CString>;

// Flags of a synthesised key event.
#define KEYEVENTF_EXTENDEDKEY 0x0001u
#define KEYEVENTF_KEYUP 0x0002u

class IDesktop {
public:
    virtual ~IDesktop() = default;

    // ---- windows ----
    // The top-level windows, the topmost first.
    virtual std::vector<DesktopWindow> topLevelWindows() = 0;
    // Every descendant of a window, parents before their children.
    virtual std::vector<DesktopWindow> childWindows(DesktopWindow window) = 0;
    virtual bool windowExists(DesktopWindow window) = 0;
    // The window's title (a child's text); "" when it has none.
    virtual CString windowText(DesktopWindow window) = 0;
    // The window's class name; "" when it has none.
    virtual CString windowClass(DesktopWindow window) = 0;
    // The id of the process that owns the window; 0 when unknown.
    virtual DWORD windowProcessId(DesktopWindow window) = 0;
    // Whether the window is shown to the user: on the screen or minimised
    // (a window that its program keeps hidden, or never showed, is not).
    virtual bool isWindowShown(DesktopWindow window) = 0;

    // The top-level window that has the keyboard focus; 0 when none.
    virtual DesktopWindow foregroundWindow() = 0;
    // Raises the window and gives it the keyboard focus; false when it could
    // not have it (gone, or not shown).
    virtual bool setForegroundWindow(DesktopWindow window) = 0;
    // Puts the window above the other top-level windows as the user's own
    // choice would (a pager's restack), leaving the keyboard focus where it
    // is; false when the window is gone. A window manager carries the
    // request out in its own time: read the stacking (topLevelWindows) to
    // see it done.
    virtual bool raiseWindow(DesktopWindow window) = 0;
    // Asks the window to close, as its close box would; false when the
    // window is gone or takes no such request.
    virtual bool postCloseRequest(DesktopWindow window) = 0;
    virtual bool showWindow(DesktopWindow window, DesktopShow show) = 0;
    virtual bool isWindowMaximized(DesktopWindow window) = 0;
    // The window's rectangle in screen coordinates.
    virtual bool getWindowRect(DesktopWindow window, RECT& rect) = 0;
    virtual bool moveWindow(DesktopWindow window, int x, int y, int width, int height) = 0;

    // ---- keyboard ----
    // The key and shift state that type the character on the current
    // layout: the virtual key in the low byte, the shift state in the high
    // byte (1 SHIFT, 2 CTRL, 4 ALT); -1 when the layout has no key for it.
    virtual SHORT vkKeyScan(char32_t ch) = 0;
    // The hardware scan code of a virtual key; 0 when it has none.
    virtual UINT scanCodeOfKey(UINT vk) = 0;
    // The state of a key: the high bit set while it is down, the low bit set
    // while its lock (caps, num, scroll) is on.
    virtual SHORT keyState(int vk) = 0;
    // Presses (or, with KEYEVENTF_KEYUP, releases) a key as the keyboard
    // would: it goes to the window that has the focus.
    virtual bool sendKeyEvent(BYTE vk, BYTE scanCode, DWORD flags) = 0;

    // ---- programs asking for the focus ----
    // From now on (and anew at each begin), the requests that programs make
    // to have one of their windows made the active one are counted (those a
    // window manager takes from an application, not a pager's on behalf of
    // the user); the count of a window is read until the watch ends.
    virtual void beginActivationWatch() = 0;
    virtual int activationRequests(DesktopWindow window) = 0;
    virtual void endActivationWatch() = 0;

    // ---- the user's input ----
    // How long the user has pressed no key and no button, in milliseconds:
    // moving the pointer types into no window and does not count, nor do
    // the keys this desktop synthesises itself (sendKeyEvent), which are not
    // the user's. kIdleUnknown where the desktop cannot tell.
    static constexpr DWORD kIdleUnknown = 0xFFFFFFFFu;
    virtual DWORD userIdleMs() { return kIdleUnknown; }
    // How long the user has pressed no button (a click anywhere), keys left
    // out; kIdleUnknown where the desktop cannot tell.
    virtual DWORD userButtonIdleMs() { return kIdleUnknown; }
    // The top-level window under the pointer now (its frame included: a
    // click on its title bar is a click on it); 0 over none, or where the
    // desktop cannot tell.
    virtual DesktopWindow windowUnderPointer() { return 0; }
    // The top-level window that was under the pointer as the user last
    // pressed a button (its frame included), whatever has come over that
    // place since; 0 over none, or where the desktop cannot tell.
    virtual DesktopWindow windowClicked() { return 0; }

    // ---- the record of the keyboard's place ----
    // From the first call on (later calls change nothing), the desktop keeps
    // a record of which top-level window was the active one when, why it
    // became so, and where each of the user's keys went; the record reaches
    // back ten minutes, at most 2000 entries of each kind. A desktop that
    // cannot tell records nothing.
    virtual void beginFocusRecord() {}
    // Whether the record is kept: begun, on a desktop that tells.
    virtual bool recordsFocus() { return false; }
    // The spans that ended at or after the tick, and the current one
    // (to 0); oldest first.
    virtual std::vector<DesktopFocusSpan> focusSpansSince(DWORD /*tick*/) { return {}; }
    // The user's key presses at or after the tick (this desktop's own
    // synthesised keys are none), oldest first.
    virtual std::vector<DesktopUserKey> userKeysSince(DWORD /*tick*/) { return {}; }
    // The window's title changes are recorded from this call on (it begins
    // the record too).
    virtual void watchWindowTitle(DesktopWindow /*window*/) {}
    // The watched window's titles since the tick, each with the time it was
    // set, oldest first: the one it had at the tick first, when known.
    virtual std::vector<DesktopTitleChange> windowTitlesSince(DesktopWindow /*window*/, DWORD /*tick*/) { return {}; }
};

// The desktop in use: the installed one, else the default (the X11 display
// that DISPLAY names, opened at the first call, or the empty desktop).
IDesktop& GetDesktop();
// Installs a desktop (not owned) and returns the one installed before;
// NULL goes back to the default.
IDesktop* SetDesktop(IDesktop* pDesktop);

// Installs a desktop for as long as the object lives.
class CScopedDesktop {
public:
    explicit CScopedDesktop(IDesktop& desktop) : m_pPrevious(SetDesktop(&desktop)) {}
    ~CScopedDesktop() { SetDesktop(m_pPrevious); }
    CScopedDesktop(const CScopedDesktop&) = delete;
    CScopedDesktop& operator=(const CScopedDesktop&) = delete;

private:
    IDesktop* m_pPrevious;
};

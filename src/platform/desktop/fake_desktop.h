// A desktop held in memory, for tests: windows with titles, classes, child
// texts and processes, a foreground window, show states and places, and a
// keyboard of the US layout that records every key event with the window
// it went to. Every window action is written to a log. From
// beginFocusRecord() on it keeps the record of the keyboard's place from
// its own simulated events: each way a window becomes the foreground one
// is recorded with its cause.
#pragma once

#include "desktop.h"
#include "desktop_focus_log.h"

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

struct FakeDesktopWindow {
    CString text;
    CString className;
    DWORD processId = 0;
    DesktopWindow parent = 0;  // 0: a top-level window
    bool visible = true;
    bool minimized = false;
    bool maximized = false;
    RECT rect{0, 0, 200, 100};
    bool closesOnRequest = true;  // a close request removes it
    int closeRequests = 0;
};

struct FakeKeyEvent {
    BYTE vk = 0;
    BYTE scanCode = 0;
    DWORD flags = 0;
    DesktopWindow target = 0;  // the foreground window it went to
    bool byUser = false;       // typed by the user (userTypes), not synthesised

    bool isRelease() const { return (flags & KEYEVENTF_KEYUP) != 0; }
};

class CFakeDesktop : public IDesktop {
public:
    CFakeDesktop();
    // A new window on top of the others (a child when parent is given).
    DesktopWindow addWindow(const CString& text, const CString& className = CString(), DWORD processId = 0,
                            DesktopWindow parent = 0);
    // Removes the window and its children.
    void removeWindow(DesktopWindow window);
    FakeDesktopWindow* window(DesktopWindow window);
    // A new top-level window, mapped and given the focus by the window
    // manager (as a manager focuses new windows).
    DesktopWindow mapAndFocus(const CString& text, const CString& className = CString(), DWORD processId = 0);
    // Gives the focus without writing to the log (recorded with no cause).
    void focus(DesktopWindow window);
    // Sets the window's title as its program does (recorded for a watched
    // window).
    void setWindowText(DesktopWindow window, const CString& text);
    void setLockState(int vk, bool on) { m_locks[vk] = on; }
    // The keys now held down.
    const std::set<BYTE>& pressedKeys() const { return m_pressed; }

    // Every key event, in order.
    std::vector<FakeKeyEvent> keyEvents;
    // Every window action, e.g. "foreground 3", "minimize 3", "move 3 10 20 300 200", "close 3".
    std::vector<std::string> log;
    // Runs after every key event (a test closes or unfocuses windows here).
    std::function<void(const FakeKeyEvent&)> afterKey;
    // Runs after every close request (a test plays the window's program here).
    std::function<void(DesktopWindow)> afterCloseRequest;
    // Runs after a window was made the foreground window through the
    // desktop (a program that looks at its files when it is activated).
    std::function<void(DesktopWindow)> afterForeground;
    // Runs before every read of the top-level list (a busy program's late
    // work shows here).
    std::function<void()> beforeList;
    // How many times the top-level list was read (one per search).
    int listReads = 0;

    std::vector<DesktopWindow> topLevelWindows() override;
    std::vector<DesktopWindow> childWindows(DesktopWindow window) override;
    bool windowExists(DesktopWindow window) override;
    CString windowText(DesktopWindow window) override;
    CString windowClass(DesktopWindow window) override;
    DWORD windowProcessId(DesktopWindow window) override;
    bool isWindowShown(DesktopWindow window) override;
    DesktopWindow foregroundWindow() override;
    bool setForegroundWindow(DesktopWindow window) override;
    bool raiseWindow(DesktopWindow window) override;
    bool postCloseRequest(DesktopWindow window) override;
    bool showWindow(DesktopWindow window, DesktopShow show) override;
    bool isWindowMaximized(DesktopWindow window) override;
    bool getWindowRect(DesktopWindow window, RECT& rect) override;
    bool moveWindow(DesktopWindow window, int x, int y, int width, int height) override;
    SHORT vkKeyScan(char32_t ch) override;
    UINT scanCodeOfKey(UINT vk) override;
    SHORT keyState(int vk) override;
    bool sendKeyEvent(BYTE vk, BYTE scanCode, DWORD flags) override;
    void beginActivationWatch() override;
    int activationRequests(DesktopWindow window) override;
    void endActivationWatch() override;
    // A program asks for its window as the active one: counted when a
    // watch runs, and granted (a window manager takes an application's
    // request).
    void requestActivation(DesktopWindow window);
    // A program puts its window on top of the others without asking for the
    // focus (a window manager carries such a raise out).
    void raiseOnItsOwn(DesktopWindow window);

    // ---- the user ----
    // The user types a key (press and release) at the window that has the
    // focus (or that holds the keyboard): recorded as the user's, and the
    // idle time starts anew.
    void userTypes(BYTE vk);
    // A program holds the keyboard for its window (0: lets it go): the
    // user's keys go there wherever the focus is.
    void holdKeyboardFor(DesktopWindow window) { m_keyboardHolder = window; }
    // The user clicks a window (its title bar): the window manager gives it
    // the focus and puts it on top; no program asked for it.
    void userClicks(DesktopWindow window);
    // The user moves the pointer to the screen's point (over whatever
    // window lies there): no window gets the focus, and the idle time goes
    // on (moving the pointer types into no window).
    void userMovesPointer(int x, int y);
    // Where the user last moved the pointer.
    POINT pointer() const { return m_pointer; }
    DesktopWindow windowUnderPointer() override;
    DesktopWindow windowClicked() override { return m_clicked; }
    // The user picks the window in a pager or taskbar, which asks the
    // window manager for it on the user's behalf.
    void userActivatesFromPager(DesktopWindow window);
    // The user switches to the window by keys to the window manager
    // (Alt+Tab): the keys are the user's, typed at the window in front.
    void userSwitchesByKeys(DesktopWindow window);
    // Since the user's last key or click; an hour before the desktop was
    // made when there was none. The synthesised keys and the pointer's
    // motion do not count.
    DWORD userIdleMs() override;
    // Since the user's last click (an hour before the desktop was made when
    // there was none).
    DWORD userButtonIdleMs() override;

    void beginFocusRecord() override;
    bool recordsFocus() override { return m_bRecordingFocus; }
    std::vector<DesktopFocusSpan> focusSpansSince(DWORD tick) override;
    std::vector<DesktopUserKey> userKeysSince(DWORD tick) override;
    void watchWindowTitle(DesktopWindow window) override;
    std::vector<DesktopTitleChange> windowTitlesSince(DesktopWindow window, DWORD tick) override;

private:
    // The foreground window is the one given now, for the cause given.
    void setForeground(DesktopWindow window, DesktopActivation cause);
    // A shown window comes to the front for the cause given (the window
    // manager raises it and gives it the focus); false when it cannot.
    bool bringToFront(DesktopWindow window, DesktopActivation cause);

    std::map<DesktopWindow, FakeDesktopWindow> m_windows;
    std::vector<DesktopWindow> m_order;  // creation order; top-level stacking is m_stack
    std::vector<DesktopWindow> m_stack;  // top-level windows, bottom first
    DesktopWindow m_next = 0x100;
    DesktopWindow m_foreground = 0;
    std::map<int, bool> m_locks;
    std::set<BYTE> m_pressed;
    bool m_bWatchingActivations = false;
    std::map<DesktopWindow, int> m_activationRequests;
    DWORD m_dwUserInputAt;
    DWORD m_dwUserClickAt;
    DesktopWindow m_keyboardHolder = 0;
    POINT m_pointer{0, 0};
    DesktopWindow m_clicked = 0;
    bool m_bRecordingFocus = false;
    CDesktopFocusLog m_focusLog;
};

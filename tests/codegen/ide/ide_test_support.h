// Shared pieces of the remote-control tests: key lists and key events as
// short texts, a desktop that runs a test's step after every key, and the
// user at a desktop held in memory.
#pragma once

#include "codegen/ide/keystroke_engine.h"
#include "codegen/project/code_central_services.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/sync_clock.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace velkari::test {

// The code services as the prototype view has them: their Save All proven
// by their own controller; the test may act (change a file, type at the
// program) between a read and its write.
class EditingServices : public CCodeCentralServices {
public:
    void beforeRewrite(const CString&) override
    {
        if (rewriteStep)
            rewriteStep();
    }
    std::function<void()> rewriteStep;
};


inline std::string keyName(BYTE vk)
{
    switch (vk) {
    case VK_SHIFT:
        return "SHIFT";
    case VK_CONTROL:
        return "CTRL";
    case VK_MENU:
        return "ALT";
    case VK_RETURN:
        return "ENTER";
    case VK_SPACE:
        return "SPACE";
    case VK_CAPITAL:
        return "CAPSLOCK";
    default:
        break;
    }
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'))
        return std::string(1, static_cast<char>(vk));
    if (vk >= VK_F1 && vk <= VK_F12)
        return "F" + std::to_string(vk - VK_F1 + 1);
    return "#" + std::to_string(vk);
}

// "CTRL+ F11 CTRL-": "+" a press only, "-" a release only, nothing a press
// and release; lock items, delays and repeats by their kind.
inline std::string renderKeyList(const std::vector<KeyItem>& items)
{
    static const char* const kTypes[] = {"",          "SHIFT_LOCK", "SHIFT_UNLOCK", "CTRL_LOCK", "CTRL_UNLOCK",
                                         "ALT_LOCK",  "ALT_UNLOCK", "DELAY",        "REPEAT",    "END_REPEAT"};
    std::string text;
    for (const KeyItem& item : items) {
        if (!text.empty())
            text += ' ';
        if (item.type == KEYITEM_KEY)
            text += keyName(item.vk) + (item.action == KEY_DOWN ? "+" : item.action == KEY_UP ? "-" : "");
        else if (item.type == KEYITEM_DELAY || item.type == KEYITEM_REPEAT)
            text += std::string(kTypes[item.type]) + "(" + std::to_string(item.value) + ")";
        else
            text += kTypes[item.type];
    }
    return text;
}

// "+CTRL +A -A -CTRL": every press and release in order.
inline std::string renderKeyEvents(const std::vector<FakeKeyEvent>& events)
{
    std::string text;
    for (const FakeKeyEvent& e : events) {
        if (!text.empty())
            text += ' ';
        text += (e.isRelease() ? "-" : "+") + keyName(e.vk);
    }
    return text;
}

// Another desktop with a step of the test's own after every key sent: it
// closes or unfocuses windows exactly between two keys.
class HookedDesktop : public IDesktop {
public:
    explicit HookedDesktop(IDesktop& inner) : m_inner(inner) {}
    std::function<void(BYTE vk, DWORD flags)> afterKey;
    // Runs after a window was made the foreground window (a program that
    // asks something when it is activated shows its question here).
    std::function<void(DesktopWindow)> afterForeground;
    // Runs before every read of the window list (a program whose window
    // shows after a while shows it here).
    std::function<void()> beforeList;
    int keysSent = 0;

    std::vector<DesktopWindow> topLevelWindows() override
    {
        if (beforeList)
            beforeList();
        return m_inner.topLevelWindows();
    }
    std::vector<DesktopWindow> childWindows(DesktopWindow w) override { return m_inner.childWindows(w); }
    bool windowExists(DesktopWindow w) override { return m_inner.windowExists(w); }
    CString windowText(DesktopWindow w) override { return m_inner.windowText(w); }
    CString windowClass(DesktopWindow w) override { return m_inner.windowClass(w); }
    DWORD windowProcessId(DesktopWindow w) override { return m_inner.windowProcessId(w); }
    bool isWindowShown(DesktopWindow w) override { return m_inner.isWindowShown(w); }
    DesktopWindow foregroundWindow() override { return m_inner.foregroundWindow(); }
    bool setForegroundWindow(DesktopWindow w) override
    {
        const bool done = m_inner.setForegroundWindow(w);
        if (afterForeground)
            afterForeground(w);
        return done;
    }
    bool raiseWindow(DesktopWindow w) override { return m_inner.raiseWindow(w); }
    bool postCloseRequest(DesktopWindow w) override { return m_inner.postCloseRequest(w); }
    bool showWindow(DesktopWindow w, DesktopShow s) override { return m_inner.showWindow(w, s); }
    bool isWindowMaximized(DesktopWindow w) override { return m_inner.isWindowMaximized(w); }
    bool getWindowRect(DesktopWindow w, RECT& r) override { return m_inner.getWindowRect(w, r); }
    bool moveWindow(DesktopWindow w, int x, int y, int cx, int cy) override { return m_inner.moveWindow(w, x, y, cx, cy); }
    SHORT vkKeyScan(char32_t ch) override { return m_inner.vkKeyScan(ch); }
    UINT scanCodeOfKey(UINT vk) override { return m_inner.scanCodeOfKey(vk); }
    SHORT keyState(int vk) override { return m_inner.keyState(vk); }
    void beginActivationWatch() override { m_inner.beginActivationWatch(); }
    int activationRequests(DesktopWindow w) override { return m_inner.activationRequests(w); }
    void endActivationWatch() override { m_inner.endActivationWatch(); }
    DWORD userIdleMs() override { return m_inner.userIdleMs(); }
    DWORD userButtonIdleMs() override { return m_inner.userButtonIdleMs(); }
    bool sendKeyEvent(BYTE vk, BYTE scanCode, DWORD flags) override
    {
        const bool sent = m_inner.sendKeyEvent(vk, scanCode, flags);
        ++keysSent;
        if (afterKey)
            afterKey(vk, flags);
        return sent;
    }

private:
    IDesktop& m_inner;
};

// The user at the keyboard: while typing, a key at least every kGapMs at the
// window that has the focus, through every wait of the program's; while
// moving the pointer, a move at least every kMoveGapMs.
class TypingUser {
public:
    static constexpr DWORD kGapMs = 100;
    static constexpr DWORD kMoveGapMs = 50;
    explicit TypingUser(CFakeDesktop& desktop) : m_desktop(desktop) {}
    bool typing = false;
    bool movingPointer = false;
    int keys = 0;
    int moves = 0;
    void pass(DWORD ms)
    {
        const DWORD start = GetTickCount();
        for (;;) {
            if (typing && GetTickCount() - m_lastKeyAt >= kGapMs) {
                m_desktop.userTypes(static_cast<BYTE>('A' + keys++ % 26));
                m_lastKeyAt = GetTickCount();
            }
            if (movingPointer && GetTickCount() - m_lastMoveAt >= kMoveGapMs) {
                m_desktop.userMovesPointer(20 + moves % 7 * 10, 30 + moves % 5 * 10);
                ++moves;
                m_lastMoveAt = GetTickCount();
            }
            const DWORD spent = GetTickCount() - start;
            if (spent >= ms)
                return;
            Sleep(std::min<DWORD>(10, ms - spent));
        }
    }

private:
    CFakeDesktop& m_desktop;
    DWORD m_lastKeyAt = 0;
    DWORD m_lastMoveAt = 0;
};

}  // namespace velkari::test

// The X11 desktop on a private Xvfb with windows of the test's own.
#include "platform/desktop/x11_desktop.h"
#include "platform/sync_clock.h"
#include "x11_test_display.h"
#include "wait_until.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <unistd.h>

namespace velkari::test {
namespace {

class X11DesktopTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        m_test = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        ASSERT_TRUE(m_test->isOpen());
        m_desktop = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_desktop->isOpen());
        ASSERT_TRUE(m_desktop->canSendKeys()) << "Xvfb offers XTest";
        ASSERT_FALSE(m_desktop->hasWindowManager()) << "a bare Xvfb";
    }

    bool listed(DesktopWindow window)
    {
        const auto windows = m_desktop->topLevelWindows();
        return std::find(windows.begin(), windows.end(), window) != windows.end();
    }

    XvfbServer m_xvfb;
    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CX11Desktop> m_desktop;
};

TEST_F(X11DesktopTest, ListsWindowsWithTitleClassChildTextsAndProcess)
{
    const XWindowId probe = m_test->createWindow("Größe – Velkari probe", "ProbeClass", {"first child", "second child"},
                                              10, 10, 200, 100);
    const XWindowId other = m_test->createWindow("Other", "OtherClass", {}, 300, 10, 100, 100);

    const auto windows = m_desktop->topLevelWindows();
    ASSERT_TRUE(listed(probe));
    ASSERT_TRUE(listed(other));
    EXPECT_LT(std::find(windows.begin(), windows.end(), other) - windows.begin(),
              std::find(windows.begin(), windows.end(), probe) - windows.begin())
        << "the window made last lies on top and comes first";

    EXPECT_EQ(m_desktop->windowText(probe), CString("Größe – Velkari probe"));
    EXPECT_EQ(m_desktop->windowClass(probe), CString("ProbeClass"));
    EXPECT_EQ(m_desktop->windowProcessId(probe), static_cast<DWORD>(getpid()));
    const auto children = m_desktop->childWindows(probe);
    ASSERT_EQ(children.size(), 2u);
    EXPECT_EQ(m_desktop->windowText(children[0]), CString("first child"));
    EXPECT_EQ(m_desktop->windowText(children[1]), CString("second child"));
    EXPECT_TRUE(m_desktop->childWindows(other).empty());

    m_test->destroyWindow(probe);
    EXPECT_FALSE(listed(probe));
    EXPECT_FALSE(m_desktop->windowExists(probe));
    EXPECT_EQ(m_desktop->windowText(probe), CString()) << "a window that is gone reads empty, nothing fails";
    EXPECT_FALSE(m_desktop->setForegroundWindow(probe));
}

TEST_F(X11DesktopTest, ForegroundFollowsTheFocusAndTheRequests)
{
    const XWindowId a = m_test->createWindow("Window A", "Probe", {}, 10, 10, 100, 100);
    const XWindowId b = m_test->createWindow("Window B", "Probe", {}, 200, 10, 100, 100);
    m_test->focus(a);
    EXPECT_EQ(m_desktop->foregroundWindow(), a);
    EXPECT_TRUE(m_desktop->setForegroundWindow(b));
    EXPECT_EQ(m_desktop->foregroundWindow(), b);

    ASSERT_TRUE(m_desktop->showWindow(a, DesktopShow::Hide));
    EXPECT_FALSE(m_desktop->setForegroundWindow(a)) << "a hidden window cannot have the focus";
    EXPECT_EQ(m_desktop->foregroundWindow(), b);
    EXPECT_TRUE(listed(a)) << "hidden windows are still top-level windows";
}

TEST_F(X11DesktopTest, MovesHidesRestoresMinimisesAndMaximises)
{
    const XWindowId w = m_test->createWindow("Movable", "Probe", {}, 20, 30, 120, 80);
    RECT rect{};
    ASSERT_TRUE(m_desktop->getWindowRect(w, rect));
    EXPECT_EQ(rect.left, 20);
    EXPECT_EQ(rect.top, 30);
    EXPECT_EQ(rect.right - rect.left, 120);
    EXPECT_EQ(rect.bottom - rect.top, 80);

    ASSERT_TRUE(m_desktop->moveWindow(w, 300, 200, 150, 90));
    ASSERT_TRUE(m_desktop->getWindowRect(w, rect));
    EXPECT_EQ(rect.left, 300);
    EXPECT_EQ(rect.top, 200);
    EXPECT_EQ(rect.right - rect.left, 150);
    EXPECT_EQ(rect.bottom - rect.top, 90);

    m_desktop->showWindow(w, DesktopShow::Hide);
    EXPECT_FALSE(m_test->isViewable(w));
    m_desktop->showWindow(w, DesktopShow::Restore);
    EXPECT_TRUE(m_test->isViewable(w));

    m_desktop->showWindow(w, DesktopShow::Maximize);
    EXPECT_TRUE(m_desktop->isWindowMaximized(w));
    ASSERT_TRUE(m_desktop->getWindowRect(w, rect));
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.right - rect.left, 1280) << "the whole screen";
    m_desktop->showWindow(w, DesktopShow::Restore);
    EXPECT_FALSE(m_desktop->isWindowMaximized(w));
    ASSERT_TRUE(m_desktop->getWindowRect(w, rect));
    EXPECT_EQ(rect.left, 300) << "the old place comes back";
    EXPECT_EQ(rect.right - rect.left, 150);

    m_desktop->showWindow(w, DesktopShow::Minimize);
    EXPECT_FALSE(m_test->isViewable(w));
    m_desktop->showWindow(w, DesktopShow::Restore);
    EXPECT_TRUE(m_test->isViewable(w));
}

TEST_F(X11DesktopTest, CloseRequestsReachWindowsThatTakeThem)
{
    const XWindowId w = m_test->createWindow("Closable", "Probe", {}, 10, 10, 100, 100);
    EXPECT_TRUE(m_desktop->postCloseRequest(w));
    EXPECT_TRUE(m_test->closeRequested(w));

    // A window that takes no close request is left alone.
    const XWindowId plain = m_test->createPlainWindow();
    EXPECT_FALSE(m_desktop->postCloseRequest(plain));
    EXPECT_TRUE(m_desktop->windowExists(plain));
}

TEST_F(X11DesktopTest, KeysReachTheFocusedWindowAsTheLayoutTypesThem)
{
    // The layout's keys for characters: virtual key and shift state.
    EXPECT_EQ(m_desktop->vkKeyScan(U'a'), 'A');
    EXPECT_EQ(m_desktop->vkKeyScan(U'A'), 0x100 | 'A');
    EXPECT_EQ(m_desktop->vkKeyScan(U'7'), '7');
    EXPECT_EQ(m_desktop->vkKeyScan(U'&'), 0x100 | '7');
    EXPECT_EQ(m_desktop->vkKeyScan(U';'), VK_OEM_1);
    EXPECT_EQ(m_desktop->vkKeyScan(U':'), 0x100 | VK_OEM_1);
    EXPECT_EQ(m_desktop->vkKeyScan(U' '), VK_SPACE);
    EXPECT_EQ(m_desktop->vkKeyScan(U'\u4E2D'), -1) << "no key types it";
    EXPECT_NE(m_desktop->scanCodeOfKey(VK_F7), 0u);

    const XWindowId w = m_test->createWindow("Keys", "Probe", {}, 10, 10, 100, 100);
    const XWindowId other = m_test->createWindow("Elsewhere", "Probe", {}, 200, 10, 100, 100);
    m_test->focus(w);
    ASSERT_TRUE(m_desktop->sendKeyEvent(VK_SHIFT, 0, KEYEVENTF_EXTENDEDKEY));
    EXPECT_TRUE(m_desktop->keyState(VK_SHIFT) & 0x8000) << "held down";
    m_desktop->sendKeyEvent('A', 0, KEYEVENTF_EXTENDEDKEY);
    m_desktop->sendKeyEvent('A', 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    m_desktop->sendKeyEvent(VK_SHIFT, 0, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    m_desktop->sendKeyEvent(VK_F7, 0, 0);
    m_desktop->sendKeyEvent(VK_F7, 0, KEYEVENTF_KEYUP);
    EXPECT_FALSE(m_desktop->keyState(VK_SHIFT) & 0x8000);

    const auto keys = m_test->takeKeys();
    ASSERT_EQ(keys.size(), 6u);
    const char* expected[] = {"Shift_L", "a", "a", "Shift_L", "F7", "F7"};
    const bool press[] = {true, true, false, false, true, false};
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(keys[i].key, expected[i]) << i;
        EXPECT_EQ(keys[i].press, press[i]) << i;
        EXPECT_EQ(keys[i].window, w) << i;
    }
    EXPECT_TRUE(keys[1].state & kXShiftMask) << "the letter was typed with SHIFT";
    EXPECT_NE(other, w);
}

TEST_F(X11DesktopTest, CapsLockStateIsReadFromTheKeyboard)
{
    const XWindowId w = m_test->createWindow("Locks", "Probe", {}, 10, 10, 100, 100);
    m_test->focus(w);
    EXPECT_EQ(m_desktop->keyState(VK_CAPITAL) & 1, 0);
    m_desktop->sendKeyEvent(VK_CAPITAL, 0, 0);
    m_desktop->sendKeyEvent(VK_CAPITAL, 0, KEYEVENTF_KEYUP);
    EXPECT_EQ(m_desktop->keyState(VK_CAPITAL) & 1, 1);
    m_desktop->sendKeyEvent(VK_CAPITAL, 0, 0);
    m_desktop->sendKeyEvent(VK_CAPITAL, 0, KEYEVENTF_KEYUP);
    EXPECT_EQ(m_desktop->keyState(VK_CAPITAL) & 1, 0);
}

TEST(DesktopWithoutDisplayTest, FindsNothingAndSendsNothing)
{
    CX11Desktop missing(":987654");
    EXPECT_FALSE(missing.isOpen());
    EXPECT_TRUE(missing.topLevelWindows().empty());
    EXPECT_FALSE(missing.sendKeyEvent('A', 0, 0));
    EXPECT_EQ(missing.vkKeyScan(U'a'), -1);
    EXPECT_EQ(missing.userIdleMs(), IDesktop::kIdleUnknown);

    // The tests run without DISPLAY: the program's desktop is then empty.
    IDesktop& desktop = GetDesktop();
    EXPECT_TRUE(desktop.topLevelWindows().empty());
    EXPECT_EQ(desktop.foregroundWindow(), 0u);
    EXPECT_FALSE(desktop.sendKeyEvent('A', 0, 0));
}

// The user's idle time counts the keys and buttons of the user's: the keys
// of another connection (the user's keyboard, a test that types as the
// user) and its clicks; not the keys this desktop synthesises itself (the
// program's keys to the IDE), and not the pointer's motion (moving the
// pointer types into no window). Each input comes after a quiet while, so
// that a reading tells whether it counted; each reading is bounded by the
// times around the input and the reading, whatever the machine's speed.
TEST_F(X11DesktopTest, TheUsersIdleTimeCountsTheUsersKeysAndButtonsOnly)
{
    const XWindowId probe = m_test->createWindow("Idle probe", "ProbeClass", {}, 10, 10, 200, 100);
    m_test->focus(probe);
    constexpr DWORD kSlackMs = 5;    // the two clocks' rounding
    constexpr DWORD kQuietMs = 150;  // the quiet before each input
    ASSERT_NE(m_desktop->userIdleMs(), IDesktop::kIdleUnknown) << "Xvfb offers XInput2";

    struct Case {
        const char* input;
        std::function<void()> make;
        bool counts;
        bool click = false;  // a button: the time since the last click starts anew
    };
    const Case cases[] = {
        {"the user's key", [&] { m_test->typeKey("a"); }, true},
        {"the desktop's own keys",
         [&] {
             for (int i = 0; i < 3; ++i) {
                 ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, 0));
                 ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, KEYEVENTF_KEYUP));
             }
         },
         false},
        {"the pointer's motion", [&] { m_test->movePointer(150, 60); }, false},
        {"the user's key after the desktop's own", [&] { m_test->typeKey("b"); }, true},
        {"the pointer's motion over the desktop's own keys",
         [&] {
             m_test->movePointer(40, 40);
             ASSERT_TRUE(m_desktop->sendKeyEvent('C', 0, 0));
             m_test->movePointer(60, 50);
             ASSERT_TRUE(m_desktop->sendKeyEvent('C', 0, KEYEVENTF_KEYUP));
         },
         false},
        {"the user's click", [&] { m_test->clickAt(50, 50); }, true, true},
        {"the user's key after the click", [&] { m_test->typeKey("d"); }, true},
    };
    DWORD lastCountedAt = 0;
    bool counted = false;
    for (const Case& c : cases) {
        ASSERT_TRUE(waitUntil([&] { return m_desktop->userIdleMs() >= kQuietMs; }, 10000)) << c.input;
        const DWORD before = GetTickCount();
        c.make();
        const DWORD after = GetTickCount();
        const DWORD readFrom = GetTickCount();
        const DWORD idle = m_desktop->userIdleMs();
        const DWORD readTo = GetTickCount();
        // Only a button counts for the time since the user's last click.
        const DWORD sinceClick = m_desktop->userButtonIdleMs();
        if (c.click)
            EXPECT_LE(sinceClick, GetTickCount() - before + kSlackMs) << c.input << " is a click";
        else
            EXPECT_GE(sinceClick, kQuietMs) << c.input << " is no click";
        if (c.counts) {
            EXPECT_LE(idle, readTo - before + kSlackMs) << c.input << " counts";
            lastCountedAt = after;
            counted = true;
        } else {
            EXPECT_GE(idle, kQuietMs) << c.input << " does not count";
            if (counted) {
                EXPECT_GE(idle + kSlackMs, readFrom - lastCountedAt) << c.input << " does not count";
            }
        }
    }
    m_test->takeKeys();
}

// A user moves the pointer over the program's window all the while (every
// 50 ms) after a last key: the idle time grows from that key on, and goes
// past the pause that the IDE's activation waits for.
// Without a window manager no window is named the active one: the record
// is not kept for the focus, the user's keys are, with no window, and the
// program's own keys are none of them.
TEST_F(X11DesktopTest, WithoutAWindowManagerTheRecordKeepsTheUsersKeysAlone)
{
    const XWindowId w = m_test->createWindow("Window A", "Probe", {}, 10, 10, 100, 100);
    m_test->focus(w);
    const DWORD start = GetTickCount();
    m_desktop->beginFocusRecord();
    EXPECT_FALSE(m_desktop->recordsFocus());
    ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, 0));
    ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, KEYEVENTF_KEYUP));
    m_test->typeKey("Control_L");
    ASSERT_TRUE(waitUntil([&] { return !m_desktop->userKeysSince(start).empty(); }, 10000));
    const auto keys = m_desktop->userKeysSince(start);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_TRUE(keys[0].modifierOnly);
    EXPECT_EQ(keys[0].focus, 0u);
    const auto spans = m_desktop->focusSpansSince(start);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].window, 0u);
}

TEST_F(X11DesktopTest, APointerMovedEvery50MsLeavesTheIdleTimeGrowing)
{
    constexpr DWORD kSlackMs = 5;
    constexpr DWORD kPauseMs = 1000;  // longer than the activation's pause
    m_test->typeKey("a");
    const DWORD afterKey = GetTickCount();
    int moves = 0;
    int x = 0, y = 0;
    DWORD idle = 0;
    const DWORD start = GetTickCount();
    while (idle < kPauseMs && GetTickCount() - start < 30000) {
        x = 100 + (moves % 2) * 50;
        y = 100 + (moves % 3) * 20;
        m_test->movePointer(x, y);
        ++moves;
        const DWORD readFrom = GetTickCount();
        idle = m_desktop->userIdleMs();
        ASSERT_GE(idle + kSlackMs, readFrom - afterKey) << "after " << moves << " moves of the pointer";
        Sleep(50);  // the pace of the user's hand
    }
    EXPECT_GE(idle, kPauseMs);
    EXPECT_GE(moves, 10) << "the pointer moved all the while";
    int atX = -1, atY = -1;
    m_test->pointerPosition(atX, atY);
    EXPECT_EQ(atX, x);
    EXPECT_EQ(atY, y);
    m_test->takeKeys();
}

}  // namespace
}  // namespace velkari::test

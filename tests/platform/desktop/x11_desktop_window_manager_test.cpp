// The X11 desktop on a private Xvfb under a window manager (openbox), as on
// users' desktops: the foreground goes through the manager's requests.
#include "platform/desktop/x11_desktop.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_application_window.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <memory>

namespace velkari::test {
namespace {

class X11DesktopUnderWindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManager::isInstalled())
            GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it): the foreground under a "
                            "window manager is not tested";
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        ASSERT_TRUE(m_manager.start(m_xvfb.displayName())) << m_manager.error();
        m_test = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        ASSERT_TRUE(m_test->isOpen());
        m_desktop = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_desktop->hasWindowManager());
    }

    // The window is what the manager shows in front: active, with the
    // input focus, on top of the others.
    bool inFront(XWindowId window)
    {
        return m_test->activeWindow() == window && m_test->hasInputFocus(window) && m_test->topmostClient() == window;
    }

    XvfbServer m_xvfb;
    WindowManager m_manager;
    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CX11Desktop> m_desktop;
};

// Another application's window has taken the focus and lies on top; the
// program's window is asked to the front as the user's own choice (a
// pager's request) with the time of now, which a manager that prevents
// focus stealing weighs against the other application's last input, and it
// comes to the front.
TEST_F(X11DesktopUnderWindowManagerTest, TheForegroundIsAskedForAsTheUsersChoiceAtTheTimeOfNow)
{
    const XWindowId program = m_test->createWindow("Echo - Velkari(tm)", "velkari", {}, 0, 0, 400, 300);
    X11ApplicationWindow other(m_xvfb.displayName(), "Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks");
    ASSERT_NE(other.window(), 0u);
    other.activate();
    ASSERT_TRUE(waitUntil([&] { return inFront(other.window()); }, 10000)) << "the other application is in front";

    m_test->recordActivationRequests();
    ASSERT_TRUE(m_desktop->setForegroundWindow(program));
    EXPECT_TRUE(waitUntil([&] { return inFront(program); }, 10000))
        << "active " << m_test->activeWindow() << ", on top " << m_test->topmostClient();
    EXPECT_EQ(m_desktop->foregroundWindow(), program);
    EXPECT_EQ(m_desktop->topLevelWindows().front(), program) << "topmost first";

    const auto requests = m_test->activationRequests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].window, program);
    EXPECT_EQ(requests[0].source, 2) << "the user's own choice";
    EXPECT_NE(requests[0].time, 0u) << "a request with no time counts as older than any input";
}

// The window under the pointer is the managed window whose frame holds it:
// over its own area and over the title bar the manager draws for it (a
// click there is a click on it); over the bare root, none.
TEST_F(X11DesktopUnderWindowManagerTest, TheWindowUnderThePointerIncludesItsTitleBar)
{
    const XWindowId left = m_test->createWindow("Echo - Velkari(tm)", "velkari", {}, 0, 0, 300, 200);
    const XWindowId right = m_test->createWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", {}, 500, 300,
                                                 300, 200);
    RECT leftFrame{}, rightFrame{};
    // Placed apart (the manager places new windows by its own rules).
    ASSERT_TRUE(waitUntil([&] { return m_desktop->getWindowRect(left, leftFrame) && leftFrame.top > 0; }, 10000));
    ASSERT_TRUE(waitUntil([&] { return m_desktop->getWindowRect(right, rightFrame) && rightFrame.top > 0; }, 10000));
    ASSERT_TRUE(m_desktop->moveWindow(left, 20, 40, 300, 200));
    ASSERT_TRUE(m_desktop->moveWindow(right, 500, 400, 300, 200));
    ASSERT_TRUE(waitUntil(
        [&] {
            return m_desktop->getWindowRect(left, leftFrame) && m_desktop->getWindowRect(right, rightFrame) &&
                   leftFrame.top > 0 && rightFrame.top > 0 &&
                   (rightFrame.left >= leftFrame.right || rightFrame.top - 40 >= leftFrame.bottom);
        },
        10000))
        << "the manager placed both";
    const struct {
        int x, y;
        XWindowId expected;
        const char* where;
    } points[] = {
        {static_cast<int>(leftFrame.left) + 50, static_cast<int>(leftFrame.top) + 50, left, "inside the first"},
        {static_cast<int>(rightFrame.left) + 50, static_cast<int>(rightFrame.top) + 50, right, "inside the second"},
        {static_cast<int>(rightFrame.left) + 50, static_cast<int>(rightFrame.top) - 8, right, "on its title bar"},
        {1275, 1019, 0, "over the root, in the screen's corner"},
    };
    for (const auto& p : points) {
        SCOPED_TRACE(p.where);
        m_test->movePointer(p.x, p.y);
        EXPECT_TRUE(waitUntil([&] { return m_desktop->windowUnderPointer() == p.expected; }, 5000))
            << "under the pointer: " << m_desktop->windowUnderPointer();
    }

    // A click on the first; the second then comes over the place clicked
    // (it takes the front by itself): the window clicked is still the
    // first, the one under the pointer now the second.
    EXPECT_EQ(m_desktop->windowClicked(), 0u) << "no click yet";
    const int x = static_cast<int>(leftFrame.left) + 50, y = static_cast<int>(leftFrame.top) + 50;
    m_test->clickAt(x, y);
    EXPECT_TRUE(waitUntil([&] { return m_desktop->windowClicked() == left; }, 5000))
        << "clicked: " << m_desktop->windowClicked();
    ASSERT_TRUE(m_desktop->moveWindow(right, x - 100, y - 100, 300, 200));
    m_test->focus(right);
    EXPECT_TRUE(waitUntil([&] { return m_desktop->windowUnderPointer() == right; }, 5000))
        << "under the pointer: " << m_desktop->windowUnderPointer();
    EXPECT_EQ(m_desktop->windowClicked(), left);
}

// While the watch runs, the requests another application makes for its
// window (as the window manager gets them) are counted per window; the
// requests made on behalf of the user (a pager's, the program's own hand
// of the focus) are not, and nothing is counted before the watch begins or
// after it ends.
TEST_F(X11DesktopUnderWindowManagerTest, AnApplicationsOwnRequestsForTheFocusAreCounted)
{
    const XWindowId program = m_test->createWindow("Echo - Velkari(tm)", "velkari", {}, 0, 0, 400, 300);
    X11ApplicationWindow other(m_xvfb.displayName(), "Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks");
    ASSERT_NE(other.window(), 0u);
    other.activate();
    ASSERT_TRUE(waitUntil([&] { return inFront(other.window()); }, 10000));
    EXPECT_EQ(m_desktop->activationRequests(other.window()), 0) << "no watch runs";

    m_desktop->beginActivationWatch();
    EXPECT_EQ(m_desktop->activationRequests(other.window()), 0) << "the request before the watch";
    ASSERT_TRUE(m_desktop->setForegroundWindow(program));
    EXPECT_EQ(m_desktop->activationRequests(program), 0) << "the user's own choice";
    other.activate();
    EXPECT_TRUE(waitUntil([&] { return m_desktop->activationRequests(other.window()) == 1; }, 10000));
    other.activate();
    EXPECT_TRUE(waitUntil([&] { return m_desktop->activationRequests(other.window()) == 2; }, 10000));
    EXPECT_EQ(m_desktop->activationRequests(program), 0);
    m_desktop->endActivationWatch();
    other.activate();
    EXPECT_EQ(m_desktop->activationRequests(other.window()), 0) << "the watch has ended";
    // A watch begun anew counts from none.
    m_desktop->beginActivationWatch();
    EXPECT_EQ(m_desktop->activationRequests(other.window()), 0);
    m_desktop->endActivationWatch();
}

}  // namespace
}  // namespace velkari::test

// The X11 desktop's record of the keyboard's place on a private Xvfb under
// a window manager (openbox), as on users' desktops: each way a window
// becomes the active one, the user's keys (XTest keys of another client,
// as a test's are) with the window each went to, and a watched window's
// titles.
#include "activation_print.h"
#include "platform/desktop/x11_desktop.h"
#include "platform/sync_clock.h"
#include "wait_until.h"
#include "window_manager.h"
#include "x11_application_window.h"
#include "x11_test_display.h"
#include "xvfb_server.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace velkari::test {
namespace {

constexpr int kWaitMs = 10000;
const char* const kProgramTitle = "Echo - Velkari(tm)";
const char* const kIdeTitle = "Echo.cpp [Echo] - Code::Blocks 20.03";

class X11FocusRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!WindowManager::isInstalled())
            GTEST_SKIP() << "openbox is not installed (scripts/install-deps.sh installs it): the record of the "
                            "active window under a window manager is not tested";
        ASSERT_TRUE(m_xvfb.start()) << m_xvfb.error();
        ASSERT_TRUE(m_manager.start(m_xvfb.displayName())) << m_manager.error();
        m_test = std::make_unique<X11TestDisplay>(m_xvfb.displayName());
        ASSERT_TRUE(m_test->isOpen());
        m_desktop = std::make_unique<CX11Desktop>(m_xvfb.displayName().c_str());
        ASSERT_TRUE(m_desktop->hasWindowManager());
        m_start = GetTickCount();
        m_desktop->beginFocusRecord();
        m_desktop->beginFocusRecord();  // again: the same record
        ASSERT_TRUE(m_desktop->recordsFocus());

        m_program = m_test->createWindow(kProgramTitle, "velkari", {}, 0, 0, 300, 200);
        m_ide = std::make_unique<X11ApplicationWindow>(m_xvfb.displayName(), kIdeTitle, "codeblocks");
        ASSERT_NE(m_ide->window(), 0u);
        // Apart, so that a click on one is on it alone.
        RECT frame{};
        ASSERT_TRUE(m_desktop->moveWindow(m_program, 20, 40, 300, 200));
        ASSERT_TRUE(m_desktop->moveWindow(m_ide->window(), 500, 400, 300, 200));
        ASSERT_TRUE(waitUntil(
            [&] {
                return m_desktop->getWindowRect(m_program, frame) && frame.left >= 20 && frame.right <= 400 &&
                       m_desktop->getWindowRect(m_ide->window(), m_ideRect) && m_ideRect.left >= 500 &&
                       m_ideRect.top >= 400;
            },
            kWaitMs))
            << "the manager placed both";
    }

    void TearDown() override
    {
        if (HasFailure() && m_desktop && m_ide)
            std::cerr << "The record: " << describeRecord() << "\n";
    }

    // The window is the active one for the manager, and the record has it
    // so from the tick on (a record read before it has caught up names the
    // window that was active before).
    bool recordedActiveSince(DesktopWindow window, DWORD tick)
    {
        const auto spans = m_desktop->focusSpansSince(m_start);
        return m_test->activeWindow() == window && !spans.empty() && spans.back().window == window &&
               static_cast<int>(spans.back().from - tick) >= 0;
    }
    DesktopFocusSpan current() { return m_desktop->focusSpansSince(m_start).back(); }

    // The record so far, for a failure's message.
    std::string describeRecord()
    {
        std::string text = "program " + std::to_string(m_program) + ", IDE " + std::to_string(m_ide->window()) +
                           "; spans:";
        for (const DesktopFocusSpan& span : m_desktop->focusSpansSince(m_start))
            text += " " + std::to_string(span.window) + " " + activationName(span.cause) + " pid " +
                    std::to_string(span.processId) + " from " + std::to_string(span.from - m_start) + ";";
        text += " keys:";
        for (const DesktopUserKey& key : m_desktop->userKeysSince(m_start))
            text += " " + std::to_string(key.focus) + " '" + key.focusTitle.GetString() + "' at " +
                    std::to_string(key.at - m_start) + ";";
        return text;
    }

    // The program makes its window the active one, and the record has it so
    // from then on. The IDE's window, shown after it, usually took the
    // keyboard as it mapped; where a loaded manager did not give it, the
    // IDE's is made active first, so that the program's is a change.
    void activateAndRecord(DesktopWindow window)
    {
        const DWORD asked = GetTickCount();
        ASSERT_TRUE(m_desktop->setForegroundWindow(window));
        ASSERT_TRUE(waitUntil([&] { return recordedActiveSince(window, asked); }, kWaitMs)) << describeRecord();
    }
    void programToFront()
    {
        if (m_test->activeWindow() == m_program) {
            ASSERT_NO_FATAL_FAILURE(activateAndRecord(m_ide->window()));
        }
        ASSERT_NO_FATAL_FAILURE(activateAndRecord(m_program));
    }

    std::vector<DesktopUserKey> keysOnceThere(std::size_t count)
    {
        waitUntil([&] { return m_desktop->userKeysSince(m_start).size() >= count; }, kWaitMs);
        return m_desktop->userKeysSince(m_start);
    }

    XvfbServer m_xvfb;
    WindowManager m_manager;
    std::unique_ptr<X11TestDisplay> m_test;
    std::unique_ptr<CX11Desktop> m_desktop;
    DWORD m_start = 0;
    XWindowId m_program = 0;
    std::unique_ptr<X11ApplicationWindow> m_ide;
    RECT m_ideRect{};
};

TEST_F(X11FocusRecordTest, EachWayToTheFrontIsRecordedWithItsCause)
{
    const int x = static_cast<int>(m_ideRect.left) + 50;
    const int y = static_cast<int>(m_ideRect.top) + 50;
    const struct {
        const char* way;
        std::function<XWindowId()> activate;
        DesktopActivation cause;
    } ways[] = {
        {"the user clicks in it",
         [&] {
             m_test->clickAt(x, y);
             return m_ide->window();
         },
         DesktopActivation::UserClick},
        {"the user clicks its title bar",
         [&] {
             m_test->clickAt(x, static_cast<int>(m_ideRect.top) - 8);
             return m_ide->window();
         },
         DesktopActivation::UserClick},
        {"a pager asks for it on the user's behalf",
         [&] {
             m_test->askForWindowAsPager(m_ide->window());
             return m_ide->window();
         },
         DesktopActivation::UserPager},
        {"its program asks for it",
         [&] {
             m_ide->activate();
             return m_ide->window();
         },
         DesktopActivation::OwnRequest},
        {"this program asks for it",
         [&] {
             m_desktop->setForegroundWindow(m_ide->window());
             return m_ide->window();
         },
         DesktopActivation::Program},
        {"the user's Alt+Tab to the manager",
         [&] {
             // Alt is let go once the manager has taken Alt+Tab and holds
             // the keyboard for its cycle, as a user's hand is slower.
             m_test->pressKey("Alt_L");
             m_test->typeKey("Tab");
             EXPECT_TRUE(m_test->waitForWindowManager(kWaitMs));
             m_test->releaseKey("Alt_L");
             return m_ide->window();
         },
         DesktopActivation::UserKeys},
        {"a new window, which the manager focuses",
         [&] { return m_test->createWindow("Reload file?", "codeblocks", {}, 100, 100, 200, 100); },
         DesktopActivation::NewWindow},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        ASSERT_NO_FATAL_FAILURE(programToFront());
        EXPECT_EQ(current().cause, DesktopActivation::Program);
        const DWORD asked = GetTickCount();
        const XWindowId activated = way.activate();
        ASSERT_TRUE(waitUntil([&] { return recordedActiveSince(activated, asked); }, kWaitMs))
            << "active " << m_test->activeWindow() << ", recorded " << current().window;
        const DesktopFocusSpan span = current();
        EXPECT_EQ(span.cause, way.cause) << describeRecord();
        EXPECT_EQ(span.processId, static_cast<DWORD>(getpid()));
        EXPECT_EQ(span.to, 0u);
    }

    // The spans follow one another, each ending as the next began.
    const auto spans = m_desktop->focusSpansSince(m_start);
    ASSERT_GE(spans.size(), 2 * std::size(ways));
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].to, spans[i + 1].from);
        EXPECT_GE(static_cast<int>(spans[i].to - spans[i].from), 0);
    }
}

// The windows made in the set-up were focused by the manager as they came,
// each in a span of its own with its process; the first one's id is the one
// the manager's probe window had (the same client base), which the root
// still named as the record began: the new window behind the old id is a
// new activation all the same.
TEST_F(X11FocusRecordTest, EachNewWindowIsASpanOfItsOwn)
{
    ASSERT_TRUE(waitUntil([&] { return recordedActiveSince(m_ide->window(), m_start); }, kWaitMs)) << describeRecord();
    const auto spans = m_desktop->focusSpansSince(m_start);
    const auto program = std::find_if(spans.begin(), spans.end(), [&](const DesktopFocusSpan& span) {
        return span.window == m_program && span.cause == DesktopActivation::NewWindow;
    });
    ASSERT_NE(program, spans.end()) << describeRecord();
    EXPECT_EQ(program->processId, static_cast<DWORD>(getpid()));
    EXPECT_NE(program->to, 0u);
    EXPECT_EQ(spans.back().cause, DesktopActivation::NewWindow);
    EXPECT_EQ(spans.back().processId, static_cast<DWORD>(getpid()));
}

TEST_F(X11FocusRecordTest, TheUsersKeysAreRecordedWithTheWindowTheyWentTo)
{
    ASSERT_NO_FATAL_FAILURE(programToFront());
    // This program's own keys are none of the user's.
    ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, 0));
    ASSERT_TRUE(m_desktop->sendKeyEvent('B', 0, KEYEVENTF_KEYUP));
    m_test->typeKey("a");
    m_test->typeKey("Shift_L");
    auto keys = keysOnceThere(2);
    ASSERT_EQ(keys.size(), 2u);
    for (const DesktopUserKey& key : keys) {
        EXPECT_EQ(key.focus, m_program);
        EXPECT_EQ(key.processId, static_cast<DWORD>(getpid()));
        EXPECT_EQ(key.focusTitle, CString(kProgramTitle));
        EXPECT_EQ(key.focusCause, DesktopActivation::Program);
    }
    EXPECT_FALSE(keys[0].modifierOnly);
    EXPECT_TRUE(keys[1].modifierOnly);

    const DWORD asked = GetTickCount();
    m_test->askForWindowAsPager(m_ide->window());
    ASSERT_TRUE(waitUntil([&] { return recordedActiveSince(m_ide->window(), asked); }, kWaitMs));
    m_test->typeKey("b");
    keys = keysOnceThere(3);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[2].focus, m_ide->window());
    EXPECT_EQ(keys[2].focusTitle, CString(kIdeTitle));
    EXPECT_EQ(keys[2].focusCause, DesktopActivation::UserPager);
    EXPECT_FALSE(keys[2].modifierOnly);
    EXPECT_GE(static_cast<int>(keys[2].at - current().from), 0) << "typed after the IDE came to the front";
    EXPECT_TRUE(waitUntil([&] { return m_ide->keyPresses() == 1; }, kWaitMs)) << "the key reached the IDE";
}

TEST_F(X11FocusRecordTest, AWatchedWindowsTitlesAreRecordedInOrder)
{
    ASSERT_NO_FATAL_FAILURE(programToFront());
    // The active window's title is followed for the keys, watched or not.
    m_test->setTitle(m_program, "Echo* - Velkari(tm)");
    m_test->typeKey("a");
    const auto keys = keysOnceThere(1);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].focusTitle, CString("Echo* - Velkari(tm)"));

    const DWORD watchedFrom = GetTickCount();
    m_desktop->watchWindowTitle(m_program);
    const char* const titles[] = {"Echo - Velkari(tm)", "Echo [2] - Velkari(tm)", "Echo [2]* - Velkari(tm)"};
    for (const char* title : titles) {
        m_test->setTitle(m_program, title);
        ASSERT_TRUE(waitUntil(
            [&] {
                const auto seen = m_desktop->windowTitlesSince(m_program, watchedFrom);
                return !seen.empty() && seen.back().second == CString(title);
            },
            kWaitMs))
            << title;
    }
    const auto seen = m_desktop->windowTitlesSince(m_program, watchedFrom);
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_EQ(seen[0].second, CString("Echo* - Velkari(tm)")) << "the title it had as the watch began";
    for (std::size_t i = 1; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].second, CString(titles[i - 1]));
        EXPECT_GE(static_cast<int>(seen[i].first - seen[i - 1].first), 0) << "oldest first";
    }
    // Since a later tick: the title it has still, as set then.
    const auto still = m_desktop->windowTitlesSince(m_program, seen[3].first + 1);
    ASSERT_EQ(still.size(), 1u);
    EXPECT_EQ(still[0], seen[3]);

    // A window that has gone is watched without failing, and has no titles.
    const XWindowId gone = m_test->createWindow("Gone", "velkari", {}, 0, 0, 50, 50);
    m_test->destroyWindow(gone);
    m_desktop->watchWindowTitle(gone);
    EXPECT_TRUE(m_desktop->windowTitlesSince(gone, watchedFrom).empty());
}

}  // namespace
}  // namespace velkari::test

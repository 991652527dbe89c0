// The fake desktop's record of the keyboard's place, kept from its own
// simulated events, as the controller's tests read it.
#include "activation_print.h"
#include "platform/desktop/fake_desktop.h"
#include "platform/sync_clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace velkari::test {
namespace {

class FakeDesktopFocusRecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_program = m_desktop.addWindow("Echo - Velkari(tm)", "velkari", 100);
        m_ide = m_desktop.addWindow("Echo.cpp [Echo] - Code::Blocks 20.03", "codeblocks", 200);
        m_desktop.focus(m_program);
        m_start = GetTickCount();
        m_desktop.beginFocusRecord();
    }

    // The span of the window active now.
    DesktopFocusSpan current() { return m_desktop.focusSpansSince(m_start).back(); }

    CFakeDesktop m_desktop;
    DesktopWindow m_program = 0;
    DesktopWindow m_ide = 0;
    DWORD m_start = 0;
};

TEST_F(FakeDesktopFocusRecordTest, EachWayToTheFrontIsRecordedWithItsCause)
{
    const struct {
        const char* way;
        std::function<DesktopWindow(CFakeDesktop&, DesktopWindow ide)> activate;
        DesktopActivation cause;
    } ways[] = {
        {"this program's setForegroundWindow", [](CFakeDesktop& d, DesktopWindow w) {
             d.setForegroundWindow(w);
             return w;
         },
         DesktopActivation::Program},
        {"the user's click", [](CFakeDesktop& d, DesktopWindow w) {
             d.userClicks(w);
             return w;
         },
         DesktopActivation::UserClick},
        {"its program's request", [](CFakeDesktop& d, DesktopWindow w) {
             d.requestActivation(w);
             return w;
         },
         DesktopActivation::OwnRequest},
        {"a pager on the user's behalf", [](CFakeDesktop& d, DesktopWindow w) {
             d.userActivatesFromPager(w);
             return w;
         },
         DesktopActivation::UserPager},
        {"the user's Alt+Tab", [](CFakeDesktop& d, DesktopWindow w) {
             d.userSwitchesByKeys(w);
             return w;
         },
         DesktopActivation::UserKeys},
        {"a new window the manager focuses",
         [](CFakeDesktop& d, DesktopWindow) { return d.mapAndFocus("Reload file?", "#32770", 200); },
         DesktopActivation::NewWindow},
        {"a test's silent focus", [](CFakeDesktop& d, DesktopWindow w) {
             d.focus(w);
             return w;
         },
         DesktopActivation::Unknown},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.way);
        m_desktop.focus(m_program);
        const DesktopWindow activated = way.activate(m_desktop, m_ide);
        ASSERT_EQ(m_desktop.foregroundWindow(), activated);
        const DesktopFocusSpan span = current();
        EXPECT_EQ(span.window, activated);
        EXPECT_EQ(span.processId, 200u);
        EXPECT_EQ(span.cause, way.cause);
        EXPECT_EQ(span.to, 0u) << "it is active still";
    }
}

TEST_F(FakeDesktopFocusRecordTest, SpansFollowOneAnotherFromTheBeginOn)
{
    EXPECT_TRUE(m_desktop.recordsFocus());
    m_desktop.beginFocusRecord();  // again: nothing new
    ASSERT_EQ(m_desktop.focusSpansSince(m_start).size(), 1u);
    EXPECT_EQ(current().window, m_program) << "the window in front as the record began";
    EXPECT_EQ(current().cause, DesktopActivation::Unknown);

    Sleep(5);
    m_desktop.requestActivation(m_ide);
    Sleep(5);
    m_desktop.setForegroundWindow(m_ide);  // in front already: no new span
    m_desktop.userClicks(m_program);
    Sleep(5);
    m_desktop.removeWindow(m_program);

    const auto spans = m_desktop.focusSpansSince(m_start);
    ASSERT_EQ(spans.size(), 4u);
    EXPECT_EQ(spans[1].window, m_ide);
    EXPECT_EQ(spans[2].window, m_program);
    EXPECT_EQ(spans[2].cause, DesktopActivation::UserClick);
    EXPECT_EQ(spans[3].window, 0u) << "the window in front went";
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(spans[i].to, spans[i + 1].from);
        EXPECT_LE(static_cast<int>(spans[i].to - spans[i].from), 1000) << "from before to";
    }
    EXPECT_GE(spans[1].to - spans[1].from, 5u) << "the IDE was in front through a pause";
    EXPECT_EQ(spans.back().to, 0u);
    EXPECT_EQ(m_desktop.focusSpansSince(spans[2].to).size(), 2u);
}

TEST(FakeDesktopFocusRecord, NothingIsRecordedBeforeTheRecordBegins)
{
    CFakeDesktop desktop;
    const DesktopWindow w = desktop.addWindow("Other");
    desktop.userClicks(w);
    desktop.userTypes('A');
    EXPECT_FALSE(desktop.recordsFocus());
    EXPECT_TRUE(desktop.focusSpansSince(0).empty());
    EXPECT_TRUE(desktop.userKeysSince(0).empty());
}

TEST_F(FakeDesktopFocusRecordTest, TheUsersKeysAreRecordedWithTheWindowInFrontAndWhyItIs)
{
    m_desktop.userTypes('A');
    m_desktop.userActivatesFromPager(m_ide);
    m_desktop.userTypes(VK_SHIFT);
    m_desktop.sendKeyEvent('B', 0, 0);  // the program's own key
    m_desktop.sendKeyEvent('B', 0, KEYEVENTF_KEYUP);
    m_desktop.setWindowText(m_ide, "*Echo.cpp [Echo] - Code::Blocks 20.03");
    m_desktop.userTypes('C');
    m_desktop.userSwitchesByKeys(m_program);  // Alt and Tab, typed at the IDE

    const auto keys = m_desktop.userKeysSince(m_start);
    ASSERT_EQ(keys.size(), 5u) << "the program's own key is none of the user's";
    const struct {
        DesktopWindow focus;
        DWORD processId;
        const char* title;
        DesktopActivation cause;
        bool modifierOnly;
    } expected[] = {
        {m_program, 100, "Echo - Velkari(tm)", DesktopActivation::Unknown, false},
        {m_ide, 200, "Echo.cpp [Echo] - Code::Blocks 20.03", DesktopActivation::UserPager, true},
        {m_ide, 200, "*Echo.cpp [Echo] - Code::Blocks 20.03", DesktopActivation::UserPager, false},
        {m_ide, 200, "*Echo.cpp [Echo] - Code::Blocks 20.03", DesktopActivation::UserPager, true},
        {m_ide, 200, "*Echo.cpp [Echo] - Code::Blocks 20.03", DesktopActivation::UserPager, false},
    };
    for (std::size_t i = 0; i < keys.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(keys[i].focus, expected[i].focus);
        EXPECT_EQ(keys[i].processId, expected[i].processId);
        EXPECT_EQ(keys[i].focusTitle, CString(expected[i].title));
        EXPECT_EQ(keys[i].focusCause, expected[i].cause);
        EXPECT_EQ(keys[i].modifierOnly, expected[i].modifierOnly);
        if (i > 0) {
            EXPECT_GE(static_cast<int>(keys[i].at - keys[i - 1].at), 0) << "oldest first";
        }
    }
    EXPECT_EQ(current().cause, DesktopActivation::UserKeys);
}

TEST_F(FakeDesktopFocusRecordTest, AWatchedWindowsTitlesAreRecordedInOrder)
{
    m_desktop.setWindowText(m_ide, "unwatched change");
    m_desktop.watchWindowTitle(m_ide);
    m_desktop.setWindowText(m_ide, "*Echo.cpp [Echo] - Code::Blocks 20.03");
    m_desktop.setWindowText(m_ide, "Echo.cpp [Echo] - Code::Blocks 20.03");
    m_desktop.setWindowText(m_program, "Echo* - Velkari(tm)");

    const auto titles = m_desktop.windowTitlesSince(m_ide, m_start);
    ASSERT_EQ(titles.size(), 3u);
    EXPECT_EQ(titles[0].second, CString("unwatched change")) << "the title it had as the watch began";
    EXPECT_EQ(titles[1].second, CString("*Echo.cpp [Echo] - Code::Blocks 20.03"));
    EXPECT_EQ(titles[2].second, CString("Echo.cpp [Echo] - Code::Blocks 20.03"));
    EXPECT_EQ(m_desktop.windowText(m_ide), titles[2].second);
    EXPECT_TRUE(m_desktop.windowTitlesSince(m_program, m_start).empty()) << "not watched";
}

}  // namespace
}  // namespace velkari::test

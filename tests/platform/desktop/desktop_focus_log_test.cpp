// The record of the keyboard's place as a desktop keeps it: spans, keys and
// titles, read since a tick, and bounded in time and in entries.
#include "activation_print.h"
#include "platform/desktop/desktop_focus_log.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace velkari::test {
namespace {

constexpr DesktopWindow kEditor = 0x400001;
constexpr DesktopWindow kIde = 0x600001;

TEST(DesktopFocusLog, SpansEndAsTheNextBeginsAndAreReadSinceATick)
{
    CDesktopFocusLog log;
    EXPECT_EQ(log.current().window, 0u) << "nothing yet";
    EXPECT_TRUE(log.activate(kEditor, 11, DesktopActivation::UserClick, 1000));
    EXPECT_FALSE(log.activate(kEditor, 11, DesktopActivation::Program, 1100)) << "active already";
    EXPECT_TRUE(log.activate(kEditor, 11, DesktopActivation::NewWindow, 1500, true)) << "gone and back";
    EXPECT_TRUE(log.activate(kIde, 22, DesktopActivation::OwnRequest, 2000));
    EXPECT_TRUE(log.activate(0, 0, DesktopActivation::Unknown, 2500));
    EXPECT_TRUE(log.activate(kEditor, 11, DesktopActivation::Program, 3000));

    const auto all = log.spansSince(0);
    ASSERT_EQ(all.size(), 5u);
    const struct {
        DesktopWindow window;
        DWORD processId, from, to;
        DesktopActivation cause;
    } expected[] = {{kEditor, 11, 1000, 1500, DesktopActivation::UserClick},
                    {kEditor, 11, 1500, 2000, DesktopActivation::NewWindow},
                    {kIde, 22, 2000, 2500, DesktopActivation::OwnRequest},
                    {0, 0, 2500, 3000, DesktopActivation::Unknown},
                    {kEditor, 11, 3000, 0, DesktopActivation::Program}};
    for (std::size_t i = 0; i < all.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(all[i].window, expected[i].window);
        EXPECT_EQ(all[i].processId, expected[i].processId);
        EXPECT_EQ(all[i].from, expected[i].from);
        EXPECT_EQ(all[i].to, expected[i].to);
        EXPECT_EQ(all[i].cause, expected[i].cause);
    }
    EXPECT_EQ(log.current().window, kEditor);

    // A span that ended at the tick is there; one that ended before is not.
    const auto since = log.spansSince(2500);
    ASSERT_EQ(since.size(), 3u);
    EXPECT_EQ(since[0].window, kIde);
    EXPECT_EQ(log.spansSince(2501).size(), 2u);
    EXPECT_EQ(log.spansSince(9000).size(), 1u) << "the current span, whatever the tick";
}

TEST(DesktopFocusLog, KeysTakeTheActiveWindowItsCauseAndTheTitleGiven)
{
    CDesktopFocusLog log;
    log.userKey(500, false, "");
    log.activate(kIde, 22, DesktopActivation::UserPager, 1000);
    log.userKey(1200, true, "Echo.cpp [Echo] - Code::Blocks 20.03");
    log.userKey(1300, false, "*Echo.cpp [Echo] - Code::Blocks 20.03");

    const auto keys = log.keysSince(0);
    ASSERT_EQ(keys.size(), 3u);
    EXPECT_EQ(keys[0].focus, 0u) << "no window was active";
    EXPECT_EQ(keys[1].at, 1200u);
    EXPECT_TRUE(keys[1].modifierOnly);
    EXPECT_EQ(keys[1].focus, kIde);
    EXPECT_EQ(keys[1].processId, 22u);
    EXPECT_EQ(keys[1].focusCause, DesktopActivation::UserPager);
    EXPECT_EQ(keys[2].focusTitle, CString("*Echo.cpp [Echo] - Code::Blocks 20.03"));
    EXPECT_FALSE(keys[2].modifierOnly);
    EXPECT_EQ(log.keysSince(1300).size(), 1u);
    EXPECT_TRUE(log.keysSince(1301).empty());
}

TEST(DesktopFocusLog, AWatchedWindowsTitlesBeginWithTheOneItHadAtTheTick)
{
    CDesktopFocusLog log;
    log.titleChanged(kIde, 900, "unwatched");
    EXPECT_TRUE(log.titlesSince(kIde, 0).empty()) << "not watched yet";
    log.watchTitle(kIde, 1000, "Echo.cpp [Echo] - Code::Blocks 20.03");
    log.titleChanged(kIde, 1500, "*Echo.cpp [Echo] - Code::Blocks 20.03");
    log.titleChanged(kIde, 1600, "*Echo.cpp [Echo] - Code::Blocks 20.03");
    log.titleChanged(kIde, 2000, "Echo.cpp [Echo] - Code::Blocks 20.03");
    log.watchTitle(kIde, 2100, "again");

    using Titles = std::vector<DesktopTitleChange>;
    const Titles all{{1000, "Echo.cpp [Echo] - Code::Blocks 20.03"},
                     {1500, "*Echo.cpp [Echo] - Code::Blocks 20.03"},
                     {2000, "Echo.cpp [Echo] - Code::Blocks 20.03"}};
    EXPECT_EQ(log.titlesSince(kIde, 0), all) << "the same title again is no change; a second watch changes nothing";
    EXPECT_EQ(log.titlesSince(kIde, 1700), Titles(all.begin() + 1, all.end())) << "the title at the tick first";
    EXPECT_EQ(log.titlesSince(kIde, 1500), Titles(all.begin() + 1, all.end())) << "set at the tick itself";
    EXPECT_EQ(log.titlesSince(kIde, 5000), Titles(all.begin() + 2, all.end())) << "the title it has still";
    EXPECT_TRUE(log.titlesSince(kEditor, 0).empty());
}

TEST(DesktopFocusLog, KeepsTheLastTwoThousandEntriesOfEachKind)
{
    CDesktopFocusLog log;
    log.watchTitle(kIde, 0, "title 0");
    for (DWORD i = 1; i <= 2100; ++i) {
        log.activate(i % 2 ? kEditor : kIde, 0, DesktopActivation::Unknown, i);
        log.userKey(i, false, "");
        log.titleChanged(kIde, i, CString("title ") + CString(std::to_string(i).c_str()));
    }
    const auto spans = log.spansSince(0);
    ASSERT_EQ(spans.size(), CDesktopFocusLog::kKeepEntries);
    EXPECT_EQ(spans.back().from, 2100u);
    const auto keys = log.keysSince(0);
    ASSERT_EQ(keys.size(), CDesktopFocusLog::kKeepEntries);
    EXPECT_EQ(keys.front().at, 101u);
    const auto titles = log.titlesSince(kIde, 0);
    ASSERT_EQ(titles.size(), CDesktopFocusLog::kKeepEntries);
    EXPECT_EQ(titles.back().second, CString("title 2100"));
}

TEST(DesktopFocusLog, ForgetsWhatLiesTenMinutesBackButATitleStillShown)
{
    CDesktopFocusLog log;
    const DWORD start = 0xFFFFF000u;  // the tick wraps on the way
    log.watchTitle(kIde, start, "first");
    log.titleChanged(kIde, start + 10, "second");
    log.activate(kEditor, 0, DesktopActivation::Unknown, start);
    log.activate(kIde, 0, DesktopActivation::Unknown, start + 20);
    log.userKey(start + 30, false, "");

    const DWORD later = start + CDesktopFocusLog::kKeepMs + 100;
    log.activate(kEditor, 0, DesktopActivation::Unknown, later);
    log.userKey(later, false, "");

    const auto spans = log.spansSince(start);
    ASSERT_EQ(spans.size(), 2u) << "the span that ended ten minutes back is gone";
    EXPECT_EQ(spans[0].window, kIde);
    EXPECT_EQ(spans[0].to, later);
    const auto keys = log.keysSince(start);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].at, later);
    log.titleChanged(kIde, later, "third");
    const auto titles = log.titlesSince(kIde, start);
    ASSERT_EQ(titles.size(), 2u) << "the title it had ten minutes back is kept, the one before it not";
    EXPECT_EQ(titles[0].second, CString("second"));
    EXPECT_EQ(titles[1].second, CString("third"));
}

}  // namespace
}  // namespace velkari::test

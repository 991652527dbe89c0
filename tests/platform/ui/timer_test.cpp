// Window timers: WM_TIMER with each timer's id, until it is killed; a timer
// set again with the same id replaces the first.
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QElapsedTimer>

#include <map>
#include <vector>

namespace {

using velkari::test::pumpUntil;
using velkari::test::UiTest;

class Ticker : public CWnd {
public:
    std::vector<UINT_PTR> ticks;
    UINT_PTR killOnFirst = 0;

protected:
    void OnTimer(UINT_PTR nIDEvent)
    {
        ticks.push_back(nIDEvent);
        if (nIDEvent == killOnFirst)
            KillTimer(nIDEvent);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Ticker, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

size_t countOf(const std::vector<UINT_PTR>& v, UINT_PTR id)
{
    size_t n = 0;
    for (UINT_PTR x : v)
        n += x == id ? 1 : 0;
    return n;
}

TEST_F(UiTest, TimersDeliverWmTimerWithTheirIds)
{
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(t.SetTimer(4, 20), 4u);
    EXPECT_EQ(t.SetTimer(5, 30), 5u);
    ASSERT_TRUE(pumpUntil([&] { return countOf(t.ticks, 4) >= 3 && countOf(t.ticks, 5) >= 3; }));
    for (UINT_PTR id : t.ticks)
        EXPECT_TRUE(id == 4 || id == 5) << id;

    EXPECT_TRUE(t.KillTimer(4));
    EXPECT_FALSE(t.KillTimer(4));
    size_t fours = countOf(t.ticks, 4);
    size_t fives = countOf(t.ticks, 5);
    ASSERT_TRUE(pumpUntil([&] { return countOf(t.ticks, 5) >= fives + 3; }));
    EXPECT_EQ(countOf(t.ticks, 4), fours);
}

TEST_F(UiTest, TimerKilledInItsHandlerFiresOnce)
{
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    t.killOnFirst = 0;
    t.SetTimer(0, 10);
    t.SetTimer(3, 15);
    ASSERT_TRUE(pumpUntil([&] { return countOf(t.ticks, 3) >= 4; }));
    EXPECT_EQ(countOf(t.ticks, 0), 1u);
}

TEST_F(UiTest, SettingATimerAgainReplacesIt)
{
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(t.getTimerPeriod(5), 0u);
    t.SetTimer(5, 60000);  // would never fire within the test
    EXPECT_EQ(t.getTimerPeriod(5), 60000u);
    t.SetTimer(5, 10);
    EXPECT_EQ(t.getTimerPeriod(5), 10u);
    t.SetTimer(6, 1);  // the shortest period is 10 ms
    EXPECT_EQ(t.getTimerPeriod(6), 10u);
    EXPECT_TRUE(t.KillTimer(6));
    EXPECT_EQ(t.getTimerPeriod(6), 0u);
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(pumpUntil([&] { return countOf(t.ticks, 5) >= 2; }));
    EXPECT_LT(clock.elapsed(), 60000);
}

TEST_F(UiTest, TimersStopWithTheWindow)
{
    Ticker t;
    ASSERT_TRUE(t.CreateEx(0, nullptr, "t", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    t.SetTimer(1, 10);
    ASSERT_TRUE(pumpUntil([&] { return !t.ticks.empty(); }));
    t.DestroyWindow();
    size_t n = t.ticks.size();
    EXPECT_FALSE(pumpUntil([&] { return t.ticks.size() > n; }, 100));
    EXPECT_EQ(t.SetTimer(1, 10), 0u);
}

}  // namespace

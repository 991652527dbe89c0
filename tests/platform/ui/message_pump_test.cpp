// AfxPumpWaitingMessages: runs what waits on the UI thread (posted messages,
// the first paint of a window just shown) and nothing from another thread.
#include "platform/ui/message_pump.h"
#include "platform/ui/wnd.h"

#include "ui_test_support.h"

#include <QDialog>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

const UINT kPing = WM_USER + 77;

class PumpedWnd : public CWnd {
public:
    std::vector<WPARAM> pings;
    int paints = 0;
    int ticks = 0;

protected:
    void OnTimer(UINT_PTR) { ++ticks; }
    LRESULT OnPing(WPARAM wParam, LPARAM)
    {
        pings.push_back(wParam);
        return 0;
    }
    void OnPaint()
    {
        ++paints;
        Default();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PumpedWnd, CWnd)
    ON_MESSAGE(kPing, &PumpedWnd::OnPing)
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

class MessagePumpTest : public velkari::test::UiTest {};

TEST_F(MessagePumpTest, RunsPostedMessagesInOrderAndTheFirstPaint)
{
    PumpedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "pumped", WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    wnd.PostMessage(kPing, 1);
    wnd.PostMessage(kPing, 2);
    wnd.PostMessage(kPing, 3);
    EXPECT_TRUE(wnd.pings.empty());
    AfxPumpWaitingMessages();
    EXPECT_EQ(wnd.pings, (std::vector<WPARAM>{1, 2, 3}));
    EXPECT_GT(wnd.paints, 0);
    wnd.DestroyWindow();
}

TEST_F(MessagePumpTest, DoesNothingOffTheUiThread)
{
    PumpedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "pumped", WS_POPUP, CRect(0, 0, 80, 60), nullptr, 0));
    wnd.PostMessage(kPing, 9);
    std::thread([] { AfxPumpWaitingMessages(); }).join();
    EXPECT_TRUE(wnd.pings.empty());
    AfxPumpWaitingMessages();
    EXPECT_EQ(wnd.pings, (std::vector<WPARAM>{9}));
    wnd.DestroyWindow();
}

// A moment in which another program has the keyboard: posted messages and
// paints run, a timer that is due does not (it runs at the next wait that
// lets timers run).
TEST_F(MessagePumpTest, AWaitForPaintsRunsNoTimer)
{
    PumpedWnd wnd;
    ASSERT_TRUE(wnd.CreateEx(0, nullptr, "pumped", WS_POPUP | WS_VISIBLE, CRect(0, 0, 80, 60), nullptr, 0));
    wnd.SetTimer(1, 10, nullptr);
    wnd.PostMessage(kPing, 4);
    AfxPumpPaintsFor(200);
    EXPECT_EQ(wnd.pings, (std::vector<WPARAM>{4}));
    EXPECT_GT(wnd.paints, 0);
    EXPECT_EQ(wnd.ticks, 0) << "no timer ran";
    AfxPumpMessagesFor(200);
    EXPECT_GT(wnd.ticks, 0) << "the timer runs at a wait that lets timers run";
    wnd.KillTimer(1);
    wnd.DestroyWindow();
}

TEST_F(MessagePumpTest, TellsWhetherAModalWindowIsShown)
{
    EXPECT_FALSE(AfxIsModalWindowShown());
    QDialog modeless;
    modeless.show();
    velkari::test::pumpEvents();
    EXPECT_FALSE(AfxIsModalWindowShown()) << "a modeless window blocks nothing";
    {
        QDialog modal;
        modal.setModal(true);
        modal.show();
        velkari::test::pumpEvents();
        EXPECT_TRUE(AfxIsModalWindowShown());
        modal.hide();
        velkari::test::pumpEvents();
        EXPECT_FALSE(AfxIsModalWindowShown());
    }
}

}  // namespace

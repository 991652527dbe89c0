// The ring that carries messages posted from other threads: bounded, in
// order per posting thread, and a full ring fails the post instead of
// waiting.
#include "platform/ui/post_ring.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QTimer>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

using velkari::test::pumpUntil;
using velkari::test::uiWorkFinishesWithin;
using velkari::test::UiTest;
using velkari::ui::PostedMessage;
using velkari::ui::PostRing;

TEST(PostRingTest, ManyPostersOneReaderKeepEachPostersOrder)
{
    PostRing ring(1024);
    constexpr int kThreads = 4;
    constexpr int kEach = 20000;
    std::atomic<int> done{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t) {
        posters.emplace_back([&, t] {
            for (int i = 0; i < kEach; ++i) {
                PostedMessage m{nullptr, WM_USER, static_cast<WPARAM>(t), i};
                while (!ring.push(m))
                    std::this_thread::yield();  // the test's own retry: the ring never waits
            }
            ++done;
        });
    }
    std::vector<LPARAM> next(kThreads, 0);
    int received = 0;
    PostedMessage m;
    while (received < kThreads * kEach) {
        if (!ring.pop(m)) {
            std::this_thread::yield();
            continue;
        }
        ASSERT_LT(m.wParam, static_cast<WPARAM>(kThreads));
        ASSERT_EQ(m.lParam, next[m.wParam]) << "poster " << m.wParam;
        ++next[m.wParam];
        ++received;
    }
    for (auto& p : posters)
        p.join();
    EXPECT_FALSE(ring.pop(m));
}

TEST(PostRingTest, FullRingRefusesAndEmptyRingGivesNothing)
{
    PostRing ring(8);
    PostedMessage m;
    EXPECT_FALSE(ring.pop(m));
    for (int i = 0; i < 8; ++i)
        EXPECT_TRUE(ring.push(PostedMessage{nullptr, 1, 0, i}));
    EXPECT_FALSE(ring.push(PostedMessage{nullptr, 1, 0, 99}));
    ASSERT_TRUE(ring.pop(m));
    EXPECT_EQ(m.lParam, 0);
    EXPECT_TRUE(ring.push(PostedMessage{nullptr, 1, 0, 8}));  // room again
    for (int i = 1; i <= 8; ++i) {
        ASSERT_TRUE(ring.pop(m));
        EXPECT_EQ(m.lParam, i);
    }
}

class Counter : public CWnd {
public:
    std::vector<LPARAM> got;

protected:
    LRESULT OnCount(WPARAM, LPARAM l)
    {
        got.push_back(l);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Counter, CWnd)
    ON_MESSAGE(WM_APP + 1, &Counter::OnCount)
END_MESSAGE_MAP()

// A handler slower than the thread that posts to it (a status window that
// adds a line per message, say).
class SlowCounter : public Counter {
protected:
    LRESULT OnSlowCount(WPARAM w, LPARAM l)
    {
        std::this_thread::sleep_for(std::chrono::microseconds(50));
        return OnCount(w, l);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(SlowCounter, Counter)
    ON_MESSAGE(WM_APP + 2, &SlowCounter::OnSlowCount)
END_MESSAGE_MAP()

TEST_F(UiTest, PostingFromAnotherThreadNeverWaitsEvenWhenTheQueueIsFull)
{
    Counter c;
    ASSERT_TRUE(c.CreateEx(0, nullptr, "c", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    HWND h = c.m_hWnd;
    int accepted = 0;
    int refused = 0;
    // The UI thread does not run while the poster floods the queue.
    std::thread poster([&] {
        for (int i = 0; i < 20000; ++i) {
            if (::PostMessage(h, WM_APP + 1, 0, i))
                ++accepted;
            else
                ++refused;
        }
    });
    poster.join();
    EXPECT_GT(refused, 0);
    EXPECT_GE(accepted, 10000);  // at least what a Win32 queue holds
    ASSERT_TRUE(pumpUntil([&] { return static_cast<int>(c.got.size()) == accepted; }));
    for (int i = 0; i < accepted; ++i)
        ASSERT_EQ(c.got[static_cast<size_t>(i)], i);  // the first ones, in order
}

// A thread that posts without pause to a handler slower than itself: the
// UI thread takes its messages in turns and goes on with its other work in
// between (a timer runs, which ends the posting); every message accepted is
// handled, in order.
TEST_F(UiTest, AThreadThatPostsWithoutPauseLeavesTheUIThreadItsOtherWork)
{
    ASSERT_TRUE(uiWorkFinishesWithin(std::chrono::seconds(20), [] {
        SlowCounter c;
        if (!c.CreateEx(0, nullptr, "c", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0))
            return false;
        const HWND h = c.m_hWnd;
        std::atomic<bool> stop{false};
        std::atomic<int> accepted{0};
        std::thread poster([&] {
            while (!stop) {
                if (::PostMessage(h, WM_APP + 2, 0, accepted.load()))
                    ++accepted;
                else
                    std::this_thread::yield();  // the test's own retry: the ring never waits
            }
        });
        bool timerRan = false;
        QTimer::singleShot(100, [&] {
            timerRan = true;
            stop = true;
        });
        const bool ran = pumpUntil([&] { return timerRan; }, 15000);
        stop = true;
        poster.join();
        const bool all = pumpUntil([&] { return static_cast<int>(c.got.size()) == accepted.load(); }, 15000);
        bool inOrder = true;
        for (size_t i = 0; i < c.got.size(); ++i)
            inOrder = inOrder && c.got[i] == static_cast<LPARAM>(i);
        return ran && all && inOrder && accepted.load() > 0;
    })) << "the UI thread stayed with the posted messages";
}

}  // namespace

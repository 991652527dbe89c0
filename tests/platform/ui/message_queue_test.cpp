// PostMessage and SendMessage: posted messages arrive later, on the UI
// thread, in order, also from other threads; SendMessage returns the
// handler's result, and from another thread waits for the UI thread to run it.
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QThread>

#include <atomic>
#include <thread>
#include <vector>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

constexpr UINT WM_LEVEL = WM_USER + 48;  // posted by an audio-like thread
constexpr UINT WM_QUERY = WM_USER + 24;  // sent, answers wParam * 3 + lParam

class Receiver : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> received;
    std::vector<bool> onUiThread;

protected:
    LRESULT OnLevel(WPARAM w, LPARAM l)
    {
        received.emplace_back(w, l);
        onUiThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        return 0;
    }
    LRESULT OnQuery(WPARAM w, LPARAM l)
    {
        onUiThread.push_back(QThread::currentThread() == QCoreApplication::instance()->thread());
        return static_cast<LRESULT>(w) * 3 + l;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(Receiver, CWnd)
    ON_MESSAGE(WM_LEVEL, &Receiver::OnLevel)
    ON_MESSAGE(WM_QUERY, &Receiver::OnQuery)
END_MESSAGE_MAP()

TEST_F(UiTest, PostedMessageArrivesLaterNotDuringThePost)
{
    Receiver r;
    ASSERT_TRUE(r.CreateEx(0, nullptr, "r", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_TRUE(r.PostMessage(WM_LEVEL, 1, 2));
    EXPECT_TRUE(r.received.empty());
    ASSERT_TRUE(pumpUntil([&] { return r.received.size() == 1; }));
    EXPECT_EQ(r.received[0], std::make_pair(WPARAM{1}, LPARAM{2}));
}

TEST_F(UiTest, MessagesPostedFromOtherThreadsArriveOnUiThreadInOrder)
{
    Receiver r;
    ASSERT_TRUE(r.CreateEx(0, nullptr, "r", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    HWND target = r.m_hWnd;
    constexpr int kPerThread = 500;
    std::atomic<int> posted{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 2; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                ::PostMessage(target, WM_LEVEL, static_cast<WPARAM>(t), i);
                ++posted;
            }
        });
    }
    for (auto& th : threads)
        th.join();  // posting never waited on the UI thread, which was idle
    EXPECT_EQ(posted.load(), 2 * kPerThread);
    ASSERT_TRUE(pumpUntil([&] { return r.received.size() == 2u * kPerThread; }));
    // Per posting thread, the order of posting is the order of arrival.
    LPARAM next[2] = {0, 0};
    for (const auto& [thread, i] : r.received) {
        ASSERT_LT(thread, 2u);
        EXPECT_EQ(i, next[thread]);
        next[thread] = i + 1;
    }
    for (bool ui : r.onUiThread)
        ASSERT_TRUE(ui);
}

TEST_F(UiTest, MessagePostedToDestroyedWindowIsDropped)
{
    auto* r = new Receiver;
    ASSERT_TRUE(r->CreateEx(0, nullptr, "r", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    HWND h = r->m_hWnd;
    ::PostMessage(h, WM_LEVEL, 1, 1);
    delete r;
    Receiver other;  // a newer window never gets the old window's message
    ASSERT_TRUE(other.CreateEx(0, nullptr, "o", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_NE(other.m_hWnd, h);
    pumpEvents();
    EXPECT_TRUE(other.received.empty());
    EXPECT_FALSE(::IsWindow(h));
}

TEST_F(UiTest, SendMessageReturnsHandlerResultOnUiThread)
{
    Receiver r;
    ASSERT_TRUE(r.CreateEx(0, nullptr, "r", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    EXPECT_EQ(r.SendMessage(WM_QUERY, 4, 1), 13);
    EXPECT_EQ(::SendMessage(r.m_hWnd, WM_QUERY, 10, -2), 28);
    EXPECT_EQ(::SendMessage(nullptr, WM_QUERY, 10, -2), 0);
}

TEST_F(UiTest, SendMessageFromAnotherThreadWaitsForTheUiThread)
{
    Receiver r;
    ASSERT_TRUE(r.CreateEx(0, nullptr, "r", WS_POPUP, CRect(0, 0, 10, 10), nullptr, 0));
    HWND target = r.m_hWnd;
    std::atomic<bool> finished{false};
    LRESULT result = 0;
    std::thread sender([&] {
        result = ::SendMessage(target, WM_QUERY, 7, 5);
        finished = true;
    });
    // Until the UI thread runs its queue, the sender is still waiting.
    QThread::msleep(50);
    EXPECT_FALSE(finished.load());
    ASSERT_TRUE(pumpUntil([&] { return finished.load(); }));
    sender.join();
    EXPECT_EQ(result, 26);
    ASSERT_EQ(r.onUiThread.size(), 1u);
    EXPECT_TRUE(r.onUiThread[0]);
}

}  // namespace

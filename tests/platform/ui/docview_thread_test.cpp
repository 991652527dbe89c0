// Application threads: a user-interface thread made suspended starts on
// the UI thread when resumed and ends when its main window goes; worker
// threads run on threads of their own.
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "ui_test_support.h"

#include <QThread>

#include <atomic>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;
using velkari::test::UiTest;

int g_inits = 0;
int g_exits = 0;
bool g_initOnUiThread = false;
CWnd* g_window = nullptr;

class SplashLikeThread : public CWinThread {
    DECLARE_DYNCREATE(SplashLikeThread)
public:
    BOOL InitInstance() override
    {
        ++g_inits;
        g_initOnUiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        auto* w = new CWnd;
        w->CreateEx(0, nullptr, "splash", WS_POPUP | WS_VISIBLE, CRect(0, 0, 50, 50), nullptr, 0);
        m_pMainWnd = w;
        g_window = w;
        return TRUE;
    }
    int ExitInstance() override
    {
        ++g_exits;
        return 0;
    }
};
IMPLEMENT_DYNCREATE(SplashLikeThread, CWinThread)

TEST_F(UiTest, SuspendedUserInterfaceThreadStartsWhenResumedAndEndsWithItsWindow)
{
    g_inits = g_exits = 0;
    g_window = nullptr;
    CWinThread* t = AfxBeginThread(RUNTIME_CLASS(SplashLikeThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(t, nullptr);
    pumpEvents();
    EXPECT_EQ(g_inits, 0);  // still suspended
    EXPECT_EQ(t->ResumeThread(), 1u);
    ASSERT_TRUE(pumpUntil([] { return g_inits == 1; }));
    EXPECT_TRUE(g_initOnUiThread);
    ASSERT_NE(g_window, nullptr);
    EXPECT_TRUE(g_window->IsWindowVisible());
    EXPECT_EQ(g_exits, 0);

    // The thread's main window closes: the thread ends (and deletes itself).
    CWnd* w = g_window;
    w->DestroyWindow();
    delete w;
    ASSERT_TRUE(pumpUntil([] { return g_exits == 1; }));
}

TEST_F(UiTest, WorkerThreadRunsItsFunctionOffTheUiThread)
{
    static std::atomic<bool> ran{false};
    static std::atomic<bool> onUi{true};
    ran = false;
    auto proc = [](LPVOID param) -> UINT {
        onUi = QThread::currentThread() == QCoreApplication::instance()->thread();
        *static_cast<int*>(param) = 42;
        ran = true;
        return 0;
    };
    static int result = 0;
    CWinThread* t = AfxBeginThread(proc, &result);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(pumpUntil([] { return ran.load(); }));
    EXPECT_FALSE(onUi.load());
    EXPECT_EQ(result, 42);
}

class PingThread : public CWinThread {
public:
    std::vector<WPARAM> got;
    BOOL InitInstance() override { return TRUE; }

protected:
    LRESULT OnPing(WPARAM w, LPARAM)
    {
        got.push_back(w);
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PingThread, CWinThread)
    ON_THREAD_MESSAGE(WM_APP + 5, &PingThread::OnPing)
END_MESSAGE_MAP()

TEST_F(UiTest, ThreadMessagesReachTheThreadsMapInOrder)
{
    PingThread t;
    t.m_bAutoDelete = FALSE;
    for (WPARAM i = 1; i <= 3; ++i)
        EXPECT_TRUE(t.PostThreadMessage(WM_APP + 5, i, 0));
    EXPECT_TRUE(t.got.empty());
    ASSERT_TRUE(pumpUntil([&] { return t.got.size() == 3; }));
    EXPECT_EQ(t.got, (std::vector<WPARAM>{1, 2, 3}));
}

}  // namespace

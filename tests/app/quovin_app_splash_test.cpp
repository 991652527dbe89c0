// The application's splash: its set-up lines, and the minimum time it stays
// up from the moment the document's start-up shows it.
#include "app/about_dlg.h"
#include "app/quovin_app.h"
#include "app/splash_thread.h"
#include "platform/sync_clock.h"
#include "platform/ui/dialog.h"

#include "../platform/ui/ui_test_support.h"

#include <QTimer>

#include <gtest/gtest.h>

namespace {

using velkari::test::pumpEvents;
using velkari::test::pumpUntil;

class QuovinAppSplashTest : public velkari::test::UiTest {
protected:
    // The splash thread as InitInstance sets it up (steps 4 to 6).
    CSplashThread* setUpSplash(DWORD minimumTime)
    {
        m_app.setSplashMinTime(minimumTime);
        EXPECT_TRUE(m_app.createSplashThread());
        m_app.setUpSplash(CQuovinApp::readProductVersion());
        return m_app.m_pSplashThread;
    }
    // The splash set up and shown as the document's start-up shows it: its
    // window, or none when it was not made.
    HWND startSplash(DWORD minimumTime)
    {
        CSplashThread* splash = setUpSplash(minimumTime);
        if (!splash)
            return nullptr;
        m_app.startSplash();
        return splash->m_wndSplash.GetSafeHwnd();
    }
    static bool up(HWND h) { return h && ::IsWindow(h); }
    // The splash's window goes, on its own thread, in a while.
    static bool goesAway(HWND h)
    {
        return pumpUntil([&] { return !up(h); }, 20000);
    }

    CQuovinApp m_app;
};

TEST_F(QuovinAppSplashTest, LineZeroNamesTheProductVersion)
{
    EXPECT_EQ(CQuovinApp::readProductVersion(), "6.6.2.3A");
    EXPECT_EQ(CQuovinApp::splashTitle("6.6.2.3A"), "Velkari(TM) 6.6.2.3A");

    CSplashThread* splash = setUpSplash(CQuovinApp::kDefaultSplashMinTime);
    ASSERT_NE(splash, nullptr);
    const CSplashWnd& wnd = splash->m_wndSplash;
    EXPECT_EQ(wnd.m_strTextLine[0], "Velkari(TM) 6.6.2.3A");
    EXPECT_EQ(wnd.m_strTextLine[1], "Loading Modules and User Plug-Ins");
    EXPECT_EQ(wnd.m_strTextLine[2], " ");
    EXPECT_FALSE(wnd.m_strTextLine[3].IsEmpty());
    EXPECT_EQ(wnd.m_rcText, CRect(25, 500, 257, 650));
    EXPECT_EQ(wnd.m_lpszResource, MAKEINTRESOURCE(599));
    EXPECT_FALSE(wnd.m_bFromFile);
    // Made suspended: nothing shows before the document's start-up.
    pumpEvents();
    EXPECT_FALSE(up(wnd.GetSafeHwnd()));
    EXPECT_EQ(m_app.m_dwSplashMinTime, 4000u);
}

TEST_F(QuovinAppSplashTest, AFastStartUpKeepsTheSplashUpForTheMinimumTime)
{
    // Minimum times here are long against a loaded machine's delays, so that
    // "fast" and "slow" start-ups stay what they are meant to be.
    const HWND hSplash = startSplash(2000);
    ASSERT_TRUE(up(hSplash));
    EXPECT_TRUE(::IsWindowVisible(hSplash));

    // The engine was ready at once: closing waits out the rest.
    m_app.closeSplash();
    const DWORD shownFor = m_app.splashClosedAt() - m_app.m_dwSplashStart;
    EXPECT_GE(shownFor, 2000u);
    EXPECT_LT(shownFor, 4000u);
    EXPECT_LT(m_app.m_dwSplashEnd - m_app.m_dwSplashStart, 2000u);
    EXPECT_EQ(m_app.m_pSplashThread, nullptr);
    EXPECT_TRUE(goesAway(hSplash));
}

TEST_F(QuovinAppSplashTest, ASlowStartUpClosesTheSplashAtOnce)
{
    const HWND hSplash = startSplash(1000);
    ASSERT_TRUE(up(hSplash));
    Sleep(1200);  // the engine's start-up took longer than the minimum
    const DWORD before = GetTickCount();
    m_app.closeSplash();
    EXPECT_LT(GetTickCount() - before, 1000u) << "no second wait for the minimum";
    EXPECT_GE(m_app.m_dwSplashEnd - m_app.m_dwSplashStart, 1200u);
    EXPECT_TRUE(goesAway(hSplash));
}

TEST_F(QuovinAppSplashTest, TheSplashKeepsPaintingWhileTheStartUpWaits)
{
    ASSERT_TRUE(up(startSplash(3000)));
    // A message posted now is served during the wait, not after it.
    bool served = false;
    DWORD servedAt = 0;
    QObject context;  // a message not served by the end of the test goes with it
    QTimer::singleShot(0, &context, [&] {
        served = true;
        servedAt = GetTickCount();
    });
    m_app.closeSplash();
    EXPECT_TRUE(served);
    EXPECT_LT(servedAt, m_app.splashClosedAt());
}

TEST_F(QuovinAppSplashTest, AModalDialogDuringTheSplashIsNotHiddenBehindIt)
{
    // The topmost splash would cover a dialog the start-up shows (a new
    // version offered, a plug-in's complaint): it steps aside for it.
    const HWND hSplash = startSplash(3000);
    ASSERT_TRUE(up(hSplash));
    ASSERT_TRUE(::IsWindowVisible(hSplash));

    bool splashHidden = false;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        splashHidden = pumpUntil([&] { return !::IsWindowVisible(hSplash); }, 20000);
        d.EndDialog(IDOK);
    });
    CAboutDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(splashHidden);
    EXPECT_EQ(driver.dialogsShown(), 1);

    // Hidden, not closed: closing it stays the application's.
    EXPECT_TRUE(up(hSplash));
    m_app.closeSplash();
    EXPECT_TRUE(goesAway(hSplash));
}

}  // namespace

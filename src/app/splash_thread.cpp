#include "app/splash_thread.h"

#include "app/startup_timeline.h"
#include "platform/sync_clock.h"
#include "platform/ui/message_pump.h"

IMPLEMENT_DYNCREATE(CSplashThread, CWinThread)

CSplashThread::CSplashThread() { m_wndSplash.m_pThread = this; }

CSplashThread::~CSplashThread() { m_wndSplash.m_pThread = nullptr; }

void CSplashThread::setBitmapResource(UINT nID)
{
    m_wndSplash.m_bFromFile = FALSE;
    m_wndSplash.m_lpszResource = MAKEINTRESOURCE(nID);
}

void CSplashThread::setBitmapResourceName(LPCSTR lpszName)
{
    m_wndSplash.m_bFromFile = FALSE;
    m_wndSplash.m_strResourceName = lpszName ? lpszName : "";
    m_wndSplash.m_lpszResource = m_wndSplash.m_strResourceName.GetString();
}

void CSplashThread::setBitmapFile(CString strPath)
{
    m_wndSplash.m_bFromFile = TRUE;
    m_wndSplash.m_strFile = strPath;
}

void CSplashThread::prepare()
{
    if (!m_bCloseRequested)
        m_wndSplash.prepare();
}

DWORD CSplashThread::ResumeThread()
{
    DWORD previous = CWinThread::ResumeThread();
    // The start runs from the event loop: run it now, with the first paint.
    if (previous == 1)
        AfxPumpWaitingMessages();
    return previous;
}

BOOL CSplashThread::InitInstance()
{
    // Closed before it could show: nothing to show.
    if (m_bCloseRequested)
        return FALSE;
    if (m_bShown)
        return TRUE;
    m_bShown = true;
    // Made beforehand (prepare), the window only has to show.
    const bool bPrepared = m_wndSplash.isPrepared();
    m_wndSplash.create();
    m_pMainWnd = &m_wndSplash;

    if (m_wndSplash.hasPicture()) {
        CRect rc;
        m_wndSplash.GetWindowRect(&rc);
        m_wndSplash.SetWindowPos(&CWnd::wndTopMost, rc.left, rc.top, rc.Width(), rc.Height(), SWP_SHOWWINDOW);
        // Hidden when it was made, it comes to the foreground now.
        if (bPrepared)
            m_wndSplash.SetForegroundWindow();
        m_wndSplash.UpdateWindow();
        m_wndSplash.SetTimer(CSplashWnd::kModalWatchTimer, CSplashWnd::kModalWatchMs);
    }
    m_dwShownAt = GetTickCount();
    if (m_dwShownAt == 0)
        m_dwShownAt = 1;
    // The minimum time counts from here.
    CStartupTimeline::mark(CStartupTimeline::kSplashShown);
    return TRUE;
}

int CSplashThread::ExitInstance()
{
    if (m_wndSplash.GetSafeHwnd()) {
        m_wndSplash.m_bCloseAllowed = TRUE;
        m_wndSplash.DestroyWindow();
    }
    m_pMainWnd = nullptr;
    return CWinThread::ExitInstance();
}

void CSplashThread::closeSplash()
{
    m_bCloseRequested = true;
    if (!m_wndSplash.GetSafeHwnd())
        return;  // never shown, or already gone
    m_wndSplash.m_bCloseAllowed = TRUE;
    DWORD remaining = remainingTime();
    if (remaining == 0)
        m_wndSplash.SendMessage(WM_CLOSE);
    else
        m_wndSplash.SetTimer(CSplashWnd::kCloseTimer, remaining);
}

void CSplashThread::abandonSplash()
{
    m_bCloseRequested = true;
    m_bAbandoned = true;
    if (!m_wndSplash.GetSafeHwnd())
        return;  // never shown, or already gone
    m_wndSplash.KillTimer(CSplashWnd::kCloseTimer);
    m_wndSplash.m_bCloseAllowed = TRUE;
    m_wndSplash.SendMessage(WM_CLOSE);
}

DWORD CSplashThread::remainingTime() const
{
    if (m_dwShownAt == 0)
        return 0;
    DWORD elapsed = GetTickCount() - m_dwShownAt;
    return elapsed >= m_dwMinimumTime ? 0 : m_dwMinimumTime - elapsed;
}

void CSplashThread::windowClosed()
{
    if (m_bEnded)
        return;
    m_bEnded = true;
    m_pMainWnd = nullptr;
    if (!m_bAbandoned) {
        // Gone once its minimum time was over (the start-up log notes that
        // moment only then); the main window is alone now: the program is ready.
        if (m_dwShownAt != 0 && remainingTime() == 0)
            CStartupTimeline::mark(CStartupTimeline::kSplashMinimumOver);
        CStartupTimeline::finish();
    }
    PostThreadMessage(WM_QUIT, 0, 0);
}

// CSplashThread: the splash screen's user-interface thread. Its window lives
// on the UI thread (where Qt keeps every window); made suspended, configured,
// and started with ResumeThread, it shows the splash at once and keeps it up
// for at least its minimum time from the moment it appeared, however early
// closeSplash is called. The window closes only through closeSplash.
#pragma once

#include "app/splash_wnd.h"
#include "platform/ui/win_app.h"

class CSplashThread : public CWinThread {
    DECLARE_DYNCREATE(CSplashThread)
public:
    CSplashThread();
    ~CSplashThread() override;

    CSplashWnd m_wndSplash;

    // The picture: a bitmap resource by id or by name, or a file.
    void setBitmapResource(UINT nID);
    void setBitmapResourceName(LPCSTR lpszName);
    void setBitmapFile(CString strPath);
    // Line 0..3 (other indexes are ignored) and the first line's rectangle.
    void setTextLine(CString strText, int nLine)
    {
        if (nLine >= 0 && nLine < CSplashWnd::kTextLines)
            m_wndSplash.m_strTextLine[nLine] = strText;
    }
    void setTextRect(CRect rcText) { m_wndSplash.m_rcText = rcText; }
    // The least time the splash stays up once shown (milliseconds).
    void setMinimumTime(DWORD dwMilliseconds) { m_dwMinimumTime = dwMilliseconds; }
    DWORD getMinimumTime() const { return m_dwMinimumTime; }

    // Makes the splash ready to show (picture, hidden window, palette, the
    // text's font) without showing it, so that resuming only shows it. Called
    // on the UI thread after the set-up; resuming does it when nobody has.
    void prepare();

    // Starts the thread (it was made suspended) and shows the splash before
    // returning, so it is up while the UI thread goes on with the start-up.
    DWORD ResumeThread();

    BOOL InitInstance() override;
    int ExitInstance() override;

    // Allows the close and closes the window: at once when the minimum time
    // has passed, else as soon as it has (the UI thread is not blocked
    // meanwhile). Called before the splash was shown, the splash never shows.
    void closeSplash();

    // Closes the window at once, whatever is left of the minimum time: the
    // start-up failed after the splash came, and the program ends without a
    // main window. The program is not ready then.
    void abandonSplash();

    // Milliseconds the splash must still stay up (0: it may close).
    DWORD remainingTime() const;

    // Tick count when the splash appeared (0: not yet).
    DWORD shownAt() const { return m_dwShownAt; }

    static constexpr DWORD kDefaultMinimumTime = 4000;

private:
    friend class CSplashWnd;
    // The window is gone: the thread ends.
    void windowClosed();

    DWORD m_dwMinimumTime = kDefaultMinimumTime;
    DWORD m_dwShownAt = 0;
    bool m_bCloseRequested = false;
    bool m_bEnded = false;
    bool m_bShown = false;
    bool m_bAbandoned = false;
};

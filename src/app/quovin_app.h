// CQuovinApp: the application object. It starts the splash screen, gives
// the profile its key ("Velkari") and a recent-file list of four, registers
// the one document template (the document, the main frame and the prototype
// view), creates the document from the command line (which starts the
// engine, and so shows and closes the splash), shows the main window, and
// owns the About box command.
#pragma once

#include "app/document_app_link.h"
#include "platform/cstring.h"
#include "platform/ui/win_app.h"

class CSplashThread;

class CQuovinApp : public CWinApp, public IDocumentAppLink {
    DECLARE_DYNAMIC(CQuovinApp)
public:
    // The document type string of resource 128.
    static constexpr const char* kDocumentString = "Velkari(tm)\n\nVelkari\n\n\nQuovin.Document\nQuovin.Document";
    static constexpr UINT kDocTemplateID = 128;
    static constexpr UINT kSplashBitmapID = 599;
    static constexpr UINT kOleFailedStringID = 100;
    static constexpr int kRecentFileCount = 4;
    static constexpr DWORD kDefaultSplashMinTime = 4000;

    CQuovinApp();
    ~CQuovinApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // --- The splash (the document's start-up calls these) -------------------------
    // Notes the time and shows the splash.
    void startSplash() override;
    // Keeps the splash up until the minimum time has passed since
    // startSplash (the splash keeps painting meanwhile), then closes it.
    // During InitInstance's start-up it only notes the moment: InitInstance
    // shows and paints the main window first, then waits out the rest and
    // closes the splash.
    void closeSplash() override;
    // The start-up failed after the splash came: it closes at once, without
    // waiting out its minimum time (the program ends without a main window).
    void abandonSplash();
    HINSTANCE getInstanceHandle() override { return AfxGetInstanceHandle(); }

    // The parts of the start-up that set up the splash (steps 4 to 6).
    BOOL createSplashThread();
    static CString readProductVersion();
    void setUpSplash(const CString& version);
    // "Velkari(TM) " followed by the version.
    static CString splashTitle(const CString& version);

    void OnAppAbout();

    CSplashThread* m_pSplashThread = nullptr;
    DWORD m_dwSplashStart = 0;
    DWORD m_dwSplashEnd = 0;
    DWORD m_dwSplashMinTime = kDefaultSplashMinTime;

    // The least time the splash stays up (tests shorten it).
    void setSplashMinTime(DWORD dwMilliseconds) { m_dwSplashMinTime = dwMilliseconds; }
    // Tick count when the splash was asked to close (0: not yet).
    DWORD splashClosedAt() const { return m_dwSplashClosed; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    bool m_bSplashResumed = false;
    bool m_bDeferSplashClose = false;
    bool m_bSplashClosePending = false;
    DWORD m_dwSplashClosed = 0;
};

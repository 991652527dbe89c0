#include "app/quovin_app.h"

#include "app/about_dlg.h"
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "app/splash_thread.h"
#include "app/startup_timeline.h"
#include "app/version_info.h"
#include "audio/engine/port_audio_init.h"
#include "platform/prompt.h"
#include "platform/ui/message_box_id.h"
#include "platform/sync_clock.h"
#include "platform/ui/app_init.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/message_pump.h"
#include "prototype/view/designer_view.h"

IMPLEMENT_DYNAMIC(CQuovinApp, CWinApp)

BEGIN_MESSAGE_MAP(CQuovinApp, CWinApp)
    ON_COMMAND(ID_APP_ABOUT, &CQuovinApp::OnAppAbout)
END_MESSAGE_MAP()

CQuovinApp::CQuovinApp() : CWinApp(nullptr) {}

CQuovinApp::~CQuovinApp()
{
    // A splash that never started is still ours; a started one closes and
    // ends on its own.
    if (m_pSplashThread && !m_bSplashResumed)
        delete m_pSplashThread;
    else if (m_pSplashThread)
        m_pSplashThread->closeSplash();
    m_pSplashThread = nullptr;
}

BOOL CQuovinApp::InitInstance()
{
    CStartupTimeline::mark(CStartupTimeline::kQtStarted);
    // The audio devices are probed while the windows are made; the engine's
    // start-up takes the result where it initialises PortAudio.
    startPortAudioInBackground();
    // 1
    InitCommonControls();
    CWinApp::InitInstance();
    // 2
    if (!AfxOleInit()) {
        AfxMessageBox(kOleFailedStringID);
        return FALSE;
    }
    // 3
    AfxEnableControlContainer();
    // 4
    if (!createSplashThread()) {
        AfxMessageBox("Failed to create splash screen", MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    // 5, 6
    setUpSplash(readProductVersion());
    // The splash is made ready now, hidden, while the audio devices are
    // still being probed: when the start-up shows it, it only has to appear.
    if (m_pSplashThread)
        m_pSplashThread->prepare();
    // 7
    SetRegistryKey("Velkari");
    // 8
    LoadStdProfileSettings(kRecentFileCount);
    // 9
    AddDocTemplate(new CSingleDocTemplate(kDocTemplateID, RUNTIME_CLASS(CQuovinDoc), RUNTIME_CLASS(CMainFrame),
                                          RUNTIME_CLASS(CDesignerView)));
    // The splash comes before the main frame is made when nothing would be
    // prompted before it: the splash's minimum then runs while the frame and
    // the engine start.
    if (CQuovinDoc::startsWithoutPromptBeforeSplash())
        startSplash();
    // 10: a new document starts the engine; so does a document opened with a
    // file (the document starts the engine before it takes the file).
    // The splash's minimum time runs on while the main window is shown and
    // painted behind it: the engine's start-up only notes that it may close.
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    m_bDeferSplashClose = true;
    const BOOL bStarted = ProcessShellCommand(cmdInfo) && m_pMainWnd;
    // 11
    if (bStarted) {
        m_pMainWnd->ShowWindow(SW_SHOW);
        m_pMainWnd->SetForegroundWindow();
        m_pMainWnd->UpdateWindow();
        CStartupTimeline::mark(CStartupTimeline::kMainWindowPainted);
    }
    m_bDeferSplashClose = false;
    if (!bStarted)
        abandonSplash();
    else if (m_bSplashClosePending)
        closeSplash();
    return bStarted;
}

int CQuovinApp::ExitInstance() { return CWinApp::ExitInstance(); }

BOOL CQuovinApp::createSplashThread()
{
    CWinThread* pThread =
        AfxBeginThread(RUNTIME_CLASS(CSplashThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    m_pSplashThread = dynamic_cast<CSplashThread*>(pThread);
    m_bSplashResumed = false;
    return m_pSplashThread != nullptr;
}

CString CQuovinApp::readProductVersion()
{
    CVersionInfo* pInfo = new CVersionInfo;
    CString version = pInfo->getValue("ProductVersion");
    version.Replace(",", ".");
    delete pInfo;
    return version;
}

CString CQuovinApp::splashTitle(const CString& version) { return "Velkari(TM) " + version; }

void CQuovinApp::setUpSplash(const CString& version)
{
    if (!m_pSplashThread)
        return;
    m_pSplashThread->setBitmapResource(kSplashBitmapID);
    m_pSplashThread->setTextRect(CRect(25, 500, 257, 650));
    m_pSplashThread->setTextLine(splashTitle(version), 0);
    m_pSplashThread->setTextLine("Loading Modules and User Plug-Ins", 1);
    m_pSplashThread->setTextLine(" ", 2);
    m_pSplashThread->setTextLine("www.velkari-audio.org", 3);
}

void CQuovinApp::startSplash()
{
    // Shown once: a splash already up keeps the moment it came.
    if (m_bSplashResumed && m_pSplashThread)
        return;
    m_dwSplashStart = GetTickCount();
    m_dwSplashClosed = 0;
    if (m_pSplashThread && !m_bSplashResumed) {
        m_pSplashThread->setMinimumTime(m_dwSplashMinTime);
        m_bSplashResumed = true;
        // The splash notes the moment it shows.
        m_pSplashThread->ResumeThread();
    }
}

void CQuovinApp::abandonSplash()
{
    m_bSplashClosePending = false;
    if (!m_pSplashThread || !m_bSplashResumed)
        return;  // a splash never shown goes with the application object
    // Once closed, the thread ends and deletes itself.
    CSplashThread* pThread = m_pSplashThread;
    m_pSplashThread = nullptr;
    m_dwSplashClosed = GetTickCount();
    pThread->abandonSplash();
}

void CQuovinApp::closeSplash()
{
    if (!m_bSplashClosePending)
        m_dwSplashEnd = GetTickCount();
    if (m_bDeferSplashClose) {
        m_bSplashClosePending = true;
        return;
    }
    m_bSplashClosePending = false;
    const DWORD elapsed = m_dwSplashEnd - m_dwSplashStart;
    if (elapsed < m_dwSplashMinTime) {
        // The splash shares the UI thread: it goes on painting while we wait.
        // The end is read again each pass, so a minimum shortened meanwhile
        // (by a message handled here) ends the wait at once.
        const auto left = [this] { return static_cast<int>(m_dwSplashStart + m_dwSplashMinTime - GetTickCount()); };
        while (left() > 0) {
            AfxPumpWaitingMessages();
            const int step = left();
            Sleep(step > 10 ? 10 : (step > 0 ? step : 0));
        }
    }
    m_dwSplashClosed = GetTickCount();
    if (m_pSplashThread) {
        // Once asked to close, the thread ends and deletes itself.
        CSplashThread* pThread = m_pSplashThread;
        m_pSplashThread = nullptr;
        pThread->closeSplash();
    }
}

void CQuovinApp::OnAppAbout()
{
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}

#include "platform/ui/win_app.h"

#include "platform/prompt.h"
#include "platform/ui/clipboard_qt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/document.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/menu.h"
#include "platform/ui/resources.h"
#include "platform/ui/ui_prompts.h"
#include "platform/ui/wnd_bridge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <thread>

IMPLEMENT_DYNCREATE(CWinThread, CCmdTarget)
IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

namespace {

CWinApp* g_app = nullptr;
// The program's title in the string table (AFX_IDS_APP_TITLE).
constexpr UINT kAppTitleStringID = 0xE000;
int g_exitCode = 0;

const QEvent::Type kThreadMessageType = static_cast<QEvent::Type>(QEvent::registerEventType());

class ThreadMessageEvent : public QEvent {
public:
    ThreadMessageEvent(std::weak_ptr<bool> alive, CWinThread* t, UINT m, WPARAM w, LPARAM l)
        : QEvent(kThreadMessageType), alive(std::move(alive)), thread(t), message(m), wParam(w), lParam(l)
    {
    }
    std::weak_ptr<bool> alive;
    CWinThread* thread;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

// Receives the messages posted to user-interface threads (on the UI thread).
class ThreadMessageQueue : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() != kThreadMessageType)
            return QObject::event(e);
        auto* m = static_cast<ThreadMessageEvent*>(e);
        if (!m->alive.expired())
            m->thread->dispatchThreadMessage(m->message, m->wParam, m->lParam);
        return true;
    }
};

ThreadMessageQueue* threadQueue()
{
    static ThreadMessageQueue* q = nullptr;
    if (!q && QCoreApplication::instance()) {
        q = new ThreadMessageQueue;
        QObject::connect(QCoreApplication::instance(), &QObject::destroyed, [] { q = nullptr; });
    }
    return q;
}

std::vector<CWinThread*>& uiThreads()
{
    static std::vector<CWinThread*> t;
    return t;
}

// A thread whose main window is gone ends (the application: its event loop).
void mainWindowGone(CWnd* pWnd)
{
    if (g_app && g_app->m_pMainWnd == pWnd) {
        g_app->m_pMainWnd = nullptr;
        PostQuitMessage(0);
    }
    for (CWinThread* t : uiThreads()) {
        if (t->m_pMainWnd == pWnd) {
            t->m_pMainWnd = nullptr;
            t->PostThreadMessage(WM_QUIT, 0, 0);
        }
    }
}

const bool s_hookSet = [] {
    CWnd::SetNcDestroyHook(&mainWindowGone);
    return true;
}();

BOOL appPreTranslate(MSG* pMsg)
{
    if (g_app)
        return g_app->PreTranslateMessage(pMsg);
    return velkari::ui::walkPreTranslateTree(nullptr, pMsg) ? TRUE : FALSE;
}

}  // namespace

// ---------------------------------------------------------------------------
// CWinThread

CWinThread::CWinThread() : m_alive(std::make_shared<bool>(true)) {}

CWinThread::~CWinThread()
{
    *m_alive = false;
    auto& t = uiThreads();
    t.erase(std::remove(t.begin(), t.end(), this), t.end());
}

BOOL CWinThread::InitInstance() { return FALSE; }

int CWinThread::ExitInstance() { return 0; }

int CWinThread::Run()
{
    QCoreApplication* app = QCoreApplication::instance();
    return app ? app->exec() : 0;
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    if (!pMsg->hwnd) {
        // A thread message: its ON_THREAD_MESSAGE entries.
        AFX_MSGARGS args;
        args.message = pMsg->message;
        args.wParam = pMsg->wParam;
        args.lParam = pMsg->lParam;
        return DispatchMapMessage(pMsg->message, 0, 0, args);
    }
    return velkari::ui::walkPreTranslateTree(nullptr, pMsg) ? TRUE : FALSE;
}

BOOL CWinThread::OnIdle(LONG) { return FALSE; }

void CWinThread::start()
{
    m_bRunning = TRUE;
    if (m_bWorker) {
        AFX_THREADPROC proc = m_pfnThreadProc;
        LPVOID param = m_pThreadParams;
        bool autoDelete = m_bAutoDelete != FALSE;
        CWinThread* self = this;
        std::thread([proc, param, autoDelete, self] {
            proc(param);
            if (autoDelete)
                delete self;
            else
                self->m_bRunning = FALSE;
        }).detach();
        return;
    }
    // A user-interface thread: its windows are made on the UI thread.
    uiThreads().push_back(this);
    std::weak_ptr<bool> alive = m_alive;
    auto run = [this, alive] {
        if (alive.expired())
            return;
        if (!InitInstance()) {
            ExitInstance();
            m_bRunning = FALSE;
            if (m_bAutoDelete)
                delete this;
        }
    };
    if (velkari::ui::onUiThread())
        QTimer::singleShot(0, QCoreApplication::instance(), run);
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), run, Qt::QueuedConnection);
}

DWORD CWinThread::ResumeThread()
{
    DWORD previous = m_nSuspendCount;
    if (m_nSuspendCount > 0 && --m_nSuspendCount == 0 && !m_bRunning)
        start();
    return previous;
}

DWORD CWinThread::SuspendThread()
{
    // A running user-interface thread shares the UI thread: it cannot stop
    // on its own; only a thread not started yet counts suspensions.
    return m_nSuspendCount++;
}

BOOL CWinThread::PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    ThreadMessageQueue* q = threadQueue();
    if (!q)
        return FALSE;
    QCoreApplication::postEvent(q, new ThreadMessageEvent(m_alive, this, message, wParam, lParam));
    return TRUE;
}

void CWinThread::dispatchThreadMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_QUIT) {
        if (this == g_app) {
            QCoreApplication::exit(static_cast<int>(wParam));
            return;
        }
        if (!m_bRunning)
            return;
        m_bRunning = FALSE;
        ExitInstance();
        if (m_bAutoDelete)
            delete this;
        return;
    }
    MSG msg;
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = lParam;
    PreTranslateMessage(&msg);
}

CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int, UINT, DWORD dwCreateFlags, void*)
{
    CObject* o = pThreadClass ? pThreadClass->CreateObject() : nullptr;
    auto* t = o ? DYNAMIC_DOWNCAST(CWinThread, o) : nullptr;
    if (!t) {
        delete o;
        return nullptr;
    }
    if (dwCreateFlags & CREATE_SUSPENDED)
        t->m_nSuspendCount = 1;
    else
        t->start();
    return t;
}

CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int, UINT, DWORD dwCreateFlags, void*)
{
    auto* t = new CWinThread;
    t->m_bWorker = TRUE;
    t->m_pfnThreadProc = pfnThreadProc;
    t->m_pThreadParams = pParam;
    if (dwCreateFlags & CREATE_SUSPENDED)
        t->m_nSuspendCount = 1;
    else
        t->start();
    return t;
}

void PostQuitMessage(int nExitCode)
{
    g_exitCode = nExitCode;
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), [nExitCode] { QCoreApplication::exit(nExitCode); },
                                  Qt::QueuedConnection);
}

// ---------------------------------------------------------------------------
// CWinApp

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, &CWinApp::OnFileOpen)
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, &CWinApp::OnOpenRecentFile)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, &CWinApp::OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    m_strAppName = lpszAppName ? lpszAppName : "";
    m_pszAppName = m_strAppName.GetString();
    g_app = this;
    velkari::ui::setApplicationPreTranslate(&appPreTranslate);
}

CWinApp::~CWinApp()
{
    delete m_pRecentFileList;
    for (CDocTemplate* t : m_templates)
        delete t;
    if (g_app == this) {
        g_app = nullptr;
        velkari::ui::setApplicationPreTranslate(nullptr);
    }
}

CWinApp* CWinApp::current() { return g_app; }

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance()
{
    if (m_pRecentFileList)
        SaveStdProfileSettings();
    return g_exitCode;
}

int CWinApp::Run()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return ExitInstance();
    // Idle processing: the update handlers of control bars and the like.
    QTimer idle;
    LONG count = 0;
    QObject::connect(&idle, &QTimer::timeout, [this, &count] {
        if (!OnIdle(count++))
            count = 0;
    });
    idle.start(100);
    g_exitCode = app->exec();
    return ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg) { return CWinThread::PreTranslateMessage(pMsg); }

BOOL CWinApp::OnIdle(LONG)
{
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd)) {
        if (frame->m_hWnd)
            frame->OnIdleUpdateCmdUI();
    }
    return FALSE;
}

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    m_profile.SetRegistryKey(lpszRegistryKey);
    m_pszRegistryKey = lpszRegistryKey;
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    return m_profile.GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return m_profile.WriteProfileInt(lpszSection, lpszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return m_profile.GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return m_profile.WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

BOOL CWinApp::GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes)
{
    return m_profile.GetProfileBinary(lpszSection, lpszEntry, ppData, pBytes);
}

BOOL CWinApp::WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE* pData, UINT nBytes)
{
    return m_profile.WriteProfileBinary(lpszSection, lpszEntry, pData, nBytes);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    delete m_pRecentFileList;
    m_pRecentFileList = nullptr;
    if (nMaxMRU == 0)
        return;
    if (nMaxMRU > 16)
        nMaxMRU = 16;
    m_pRecentFileList = new CRecentFileList(0, "Recent File List", "File%d", static_cast<int>(nMaxMRU));
    m_pRecentFileList->ReadList(*this);
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList(*this);
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList) {
        m_pRecentFileList->Add(lpszPathName);
        m_pRecentFileList->WriteList(*this);
    }
}

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate) { m_templates.push_back(pTemplate); }

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    CDocTemplate* t = GetFirstDocTemplate();
    return t ? t->OpenDocumentFile(lpszFileName) : nullptr;
}

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL)
{
    if (bFlag)
        return;
    if (m_strFileName.IsEmpty()) {
        m_strFileName = pszParam;
        m_nShellCommand = FileOpen;
    }
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (size_t i = 0; i < m_args.size(); ++i) {
        const CString& a = m_args[i];
        // Options start with '-': a leading '/' is an absolute path here.
        bool flag = a.GetLength() > 1 && a[0] == '-';
        rCmdInfo.ParseParam(flag ? a.GetString() + 1 : a.GetString(), flag ? TRUE : FALSE,
                            i + 1 == m_args.size() ? TRUE : FALSE);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        OnFileNew();
        return m_pMainWnd != nullptr || GetFirstDocTemplate() == nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        return TRUE;
    }
}

void CWinApp::OnFileNew()
{
    if (CDocTemplate* t = GetFirstDocTemplate())
        t->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, "All Files (*.*)|*.*||",
                    m_pMainWnd);
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.GetPathName());
}

BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    if (!m_pRecentFileList)
        return FALSE;
    int index = static_cast<int>(nID) - ID_FILE_MRU_FILE1;
    if (index < 0 || index >= m_pRecentFileList->GetCount())
        return FALSE;
    CString path = (*m_pRecentFileList)[index];
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

void CWinApp::OnAppExit()
{
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
    else
        PostQuitMessage(0);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (m_pRecentFileList)
        m_pRecentFileList->UpdateMenu(pCmdUI);
    else
        pCmdUI->Enable(FALSE);
}

int CWinApp::DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT)
{
    return ::MessageBox(m_pMainWnd ? m_pMainWnd->m_hWnd : nullptr, lpszPrompt, m_pszAppName, nType);
}

CWinApp* AfxGetApp() { return g_app; }
CWinThread* AfxGetThread() { return g_app; }

CWnd* AfxGetMainWnd()
{
    if (!g_app)
        return nullptr;
    CWnd* w = g_app->m_pMainWnd;
    return (w && w->m_hWnd) ? w : nullptr;
}

LPCTSTR AfxGetAppName() { return g_app ? g_app->m_pszAppName : ""; }
HINSTANCE AfxGetInstanceHandle() { return nullptr; }
HINSTANCE AfxGetResourceHandle() { return nullptr; }

int AfxWinMain(int argc, char** argv)
{
    QApplication qapp(argc, argv);
    AfxInstallQtPrompts();
    AfxInstallQtClipboard();
    CWinApp* app = AfxGetApp();
    if (!app) {
        std::fprintf(stderr, "no application object\n");
        return 1;
    }
    for (int i = 1; i < argc; ++i) {
        app->m_args.emplace_back(argv[i]);
        if (i > 1)
            app->m_lpCmdLine += " ";
        app->m_lpCmdLine += argv[i];
    }
    if (!app->m_pszExeName && argc > 0)
        app->m_pszExeName = argv[0];
    // An application object made without a name takes the program's title
    // from the string table.
    if (app->m_strAppName.IsEmpty()) {
        AfxLoadString(kAppTitleStringID, app->m_strAppName);
        app->m_pszAppName = app->m_strAppName.GetString();
    }
    if (!app->InitInstance()) {
        int code = app->ExitInstance();
        return code;
    }
    // Closing the main window ends the program.
    return app->Run();
}

// ---------------------------------------------------------------------------
// CRecentFileList

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int)
    : m_nStart(nStart), m_strSection(lpszSection), m_strEntryFormat(lpszEntryFormat), m_nSize(nSize)
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (!lpszPathName || !*lpszPathName)
        return;
    CString name(lpszPathName);
    for (size_t i = 0; i < m_arrNames.size(); ++i) {
        if (m_arrNames[i].CompareNoCase(name) == 0) {
            m_arrNames.erase(m_arrNames.begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
    }
    m_arrNames.insert(m_arrNames.begin(), name);
    if (static_cast<int>(m_arrNames.size()) > m_nSize)
        m_arrNames.resize(static_cast<size_t>(m_nSize));
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_arrNames.erase(m_arrNames.begin() + nIndex);
}

void CRecentFileList::ReadList(CWinApp& app)
{
    m_arrNames.clear();
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat.GetString(), i + 1);
        CString value = app.GetProfileString(m_strSection, entry, "");
        if (!value.IsEmpty())
            m_arrNames.push_back(value);
    }
}

void CRecentFileList::WriteList(CWinApp& app) const
{
    for (int i = 0; i < m_nSize; ++i) {
        CString entry;
        entry.Format(m_strEntryFormat.GetString(), i + 1);
        app.WriteProfileString(m_strSection, entry, i < GetCount() ? m_arrNames[static_cast<size_t>(i)].GetString() : "");
    }
}

void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu) {
        pCmdUI->Enable(GetCount() > 0);
        return;
    }
    // Take out the old entries, then put the names in their place.
    for (int i = 0; i < m_nSize; ++i)
        menu->DeleteMenu(ID_FILE_MRU_FILE1 + static_cast<UINT>(i), MF_BYCOMMAND);
    if (GetCount() == 0) {
        menu->InsertMenu(pCmdUI->m_nIndex, MF_BYPOSITION | MF_STRING | MF_GRAYED, ID_FILE_MRU_FILE1, "Recent File");
        return;
    }
    for (int i = 0; i < GetCount(); ++i) {
        CString text;
        text.Format("&%d %s", (i + 1 + static_cast<int>(m_nStart)) % 10, m_arrNames[static_cast<size_t>(i)].GetString());
        menu->InsertMenu(pCmdUI->m_nIndex + static_cast<UINT>(i), MF_BYPOSITION | MF_STRING,
                         ID_FILE_MRU_FILE1 + static_cast<UINT>(i), text);
    }
    pCmdUI->m_nIndex += static_cast<UINT>(GetCount()) - 1;
    pCmdUI->m_bEnableChanged = TRUE;
}

// CWinThread and CWinApp: the application object over the Qt application
// and its event loop, the profile (settings), the recent-file list, and
// user-interface "threads" (whose windows live on the UI thread, as Qt
// wants; their start-up and end keep the order they had).
#pragma once

#include "platform/cstring.h"
#include "platform/profile.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/wnd.h"

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;
class CRecentFileList;

#define CREATE_SUSPENDED 0x00000004u
#define THREAD_PRIORITY_NORMAL 0
using AFX_THREADPROC = UINT (*)(LPVOID);

class CWinThread : public CCmdTarget {
    DECLARE_DYNCREATE(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;
    BOOL m_bAutoDelete = TRUE;
    DWORD m_nThreadID = 0;

    virtual BOOL InitInstance();
    virtual int ExitInstance();
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL OnIdle(LONG lCount);
    virtual CWnd* GetMainWnd() { return m_pMainWnd; }

    // A user-interface thread made suspended starts (InitInstance, on the UI
    // thread) when resumed. Returns the previous suspend count.
    DWORD ResumeThread();
    DWORD SuspendThread();
    // Posts to the thread: WM_QUIT ends a user-interface thread (ExitInstance,
    // then the object is deleted when m_bAutoDelete); other messages reach
    // PreTranslateMessage and the thread's ON_THREAD_MESSAGE entries.
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    BOOL IsRunning() const { return m_bRunning; }

    // For the layer: runs one message posted to the thread.
    void dispatchThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);

private:
    friend CWinThread* AfxBeginThread(CRuntimeClass*, int, UINT, DWORD, void*);
    friend CWinThread* AfxBeginThread(AFX_THREADPROC, LPVOID, int, UINT, DWORD, void*);
    void start();
    DWORD m_nSuspendCount = 0;
    BOOL m_bRunning = FALSE;
    BOOL m_bWorker = FALSE;
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;
    std::shared_ptr<bool> m_alive;
};

// A user-interface thread of the class (its windows live on the UI thread)
// or a worker thread running the function on a thread of its own.
CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                           DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam, int nPriority = THREAD_PRIORITY_NORMAL,
                           UINT nStackSize = 0, DWORD dwCreateFlags = 0, void* lpSecurityAttrs = nullptr);
// Ends the message loop of the application (with the exit code).
void PostQuitMessage(int nExitCode);

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FileNothing = -1 };
    int m_nShellCommand = FileNew;
    CString m_strFileName;
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);
};

class CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    CString m_strAppName;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    CString m_lpCmdLine;
    int m_nCmdShow = SW_SHOWNORMAL;
    std::vector<CString> m_args;

    BOOL InitInstance() override;
    int ExitInstance() override;
    // Runs the event loop until the main window closes or PostQuitMessage.
    int Run() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnIdle(LONG lCount) override;

    // Profile ("registry") settings, in the INI file of the profile.
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    BOOL GetProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE** ppData, UINT* pBytes);
    BOOL WriteProfileBinary(LPCTSTR lpszSection, LPCTSTR lpszEntry, BYTE* pData, UINT nBytes);
    CProfile& profile() { return m_profile; }

    // The recent-file list of nMaxMRU entries, read from the profile.
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    CRecentFileList* m_pRecentFileList = nullptr;

    // Documents
    void AddDocTemplate(CDocTemplate* pTemplate);
    CDocTemplate* GetFirstDocTemplate() const { return m_templates.empty() ? nullptr : m_templates.front(); }
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    void OnFileNew();
    void OnFileOpen();
    BOOL OnOpenRecentFile(UINT nID);
    void OnAppExit();
    virtual void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    virtual int DoMessageBox(LPCTSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    HINSTANCE GetResourceHandle() const { return nullptr; }

    // The application object of the process.
    static CWinApp* current();

protected:
    DECLARE_MESSAGE_MAP()

private:
    CProfile m_profile;
    std::vector<CDocTemplate*> m_templates;
};

CWinApp* AfxGetApp();
CWinThread* AfxGetThread();
CWnd* AfxGetMainWnd();
LPCTSTR AfxGetAppName();
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
// The program's start: makes the Qt application, then InitInstance and Run
// of the application object.
int AfxWinMain(int argc, char** argv);

// The list of recently used files, as the File menu shows it.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen = 260);
    int GetSize() const { return m_nSize; }
    int GetCount() const { return static_cast<int>(m_arrNames.size()); }
    CString& operator[](int nIndex) { return m_arrNames[static_cast<size_t>(nIndex)]; }
    // Moves the name to the top (comparing names without regard to case);
    // the oldest falls off when the list is full.
    void Add(LPCTSTR lpszPathName);
    void Remove(int nIndex);
    void ReadList(CWinApp& app);
    void WriteList(CWinApp& app) const;
    // Rewrites the menu items from the update request's position on.
    void UpdateMenu(CCmdUI* pCmdUI);

private:
    UINT m_nStart;
    CString m_strSection;
    CString m_strEntryFormat;
    int m_nSize;
    std::vector<CString> m_arrNames;
};

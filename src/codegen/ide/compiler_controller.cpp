#include "codegen/ide/compiler_controller.h"

#include "app/compiler_kinds.h"
#include "codegen/ide/keystroke_engine.h"
#include "codegen/ide/window_engine.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

namespace {

const char* const kExpressStartPageTitle = "Start Page - Microsoft Visual Studio Express 2012";

// The engine set-up of every command: the whole title found, any class,
// title contained and case-sensitive, the window checked before each key.
void configure(CKeystrokeEngine& engine, const CString& title, bool autoActivate)
{
    engine.setWindowTitle(title.GetString());
    engine.setWindowClass("");
    engine.setExactTitle(false);
    engine.setCaseSensitive(true);
    engine.setCheckWindow(true);
    engine.setKeyDelay(true, 0);
    engine.setAutoActivate(autoActivate, 0);
}

}  // namespace

CCompilerController::CCompilerController() : m_hProcess(nullptr), m_hThread(nullptr) { reset(); }

CCompilerController::~CCompilerController()
{
    if (m_hProcess)
        CloseHandle(m_hProcess);
}

void CCompilerController::reset()
{
    if (m_hProcess)
        CloseHandle(m_hProcess);
    m_nIDEKind = 0;
    m_bLaunched = false;
    m_bAdopted = false;
    m_hProcess = nullptr;
    m_hThread = nullptr;
    m_dwProcessId = kNoId;
    m_dwThreadId = kNoId;
}

bool CCompilerController::isProcessAlive(DWORD processId)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    if (!process)
        return false;
    const DWORD result = WaitForSingleObject(process, 0);
    CloseHandle(process);
    return result == WAIT_TIMEOUT;
}

int CCompilerController::searchKind() const
{
    if (m_nIDEKind != 0)
        return m_nIDEKind;
    return m_pDocumentKind ? *m_pDocumentKind : 0;
}

bool CCompilerController::matchIDETitle(int kind, const CString& title, const CString& projectName, int& state)
{
    state = kStateIdle;
    if (isCodeBlocksKind(kind)) {
        // Code::Blocks shows "<file> [<project>] - Code::Blocks <version>":
        // the brackets tell "Echo" from "Echo2".
        return title.Find("Code::Blocks") >= 0 && title.Find("[" + projectName + "]") >= 0;
    }
    const char* product = (kind >= kCompilerVC2008Professional && kind <= kCompilerVC2015Professional)
                              ? "Microsoft Visual Studio"
                              : "Visual C++";
    if (title.Find(product) < 0 || title.Find(projectName + " ") != 0)
        return false;
    if (title.Find("(Running)") >= 0)
        state = kStateRunning;
    else if (title.Find("(Debugging)") >= 0)
        state = kStateDebugging;
    return true;
}

bool CCompilerController::searchIDEWindow(IDEWindowSearch& search) const
{
    IDesktop& desktop = GetDesktop();
    const int kind = searchKind();
    for (DesktopWindow window : desktop.topLevelWindows()) {
        const CString title = desktop.windowText(window);
        int state = kStateIdle;
        if (!matchIDETitle(kind, title, search.sProjectName, state))
            continue;
        search.sTitle = title;
        search.nState = state;
        search.hWnd = window;
        search.dwProcessId = desktop.windowProcessId(window);
        return true;
    }
    search.sTitle.Empty();
    search.hWnd = 0;
    return false;
}

DWORD CCompilerController::isIDEWindowOpen(const CString& projectName)
{
    IDEWindowSearch search;
    search.dwProcessId = 0;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return 0;
    return search.dwProcessId ? search.dwProcessId : kUnknownProcess;
}

bool CCompilerController::getIDEState(const CString& projectName, int& state)
{
    IDEWindowSearch search;
    search.dwProcessId = m_dwProcessId;
    search.sProjectName = projectName;
    if (searchIDEWindow(search)) {
        state = search.nState;
        return true;
    }
    state = isProcessAlive(m_dwProcessId) ? kStateLoading : kStateNoIDE;
    return false;
}

void CCompilerController::withIDEWindow(const CString& projectName,
                                       const std::function<void(CKeystrokeEngine&)>& action)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return;
    CKeystrokeEngine engine("");
    configure(engine, search.sTitle, true);
    action(engine);
}

void CCompilerController::activateIDE(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.activateWindow(); });
}

void CCompilerController::minimizeIDE(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.minimizeWindow(); });
}

void CCompilerController::maximizeIDE(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.maximizeWindow(); });
}

void CCompilerController::hideIDE(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.hideWindow(); });
}

void CCompilerController::prepareIDEWindow(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine&) {});
}

bool CCompilerController::closeExpressStartPage()
{
    IDesktop& desktop = GetDesktop();
    CString title;
    for (DesktopWindow window : desktop.topLevelWindows()) {
        const CString text = desktop.windowText(window);
        if (text.Find(kExpressStartPageTitle) >= 0) {
            title = text;
            break;
        }
    }
    if (title.IsEmpty())
        return false;
    CKeystrokeEngine engine("<ALT><F4>");
    configure(engine, title, false);
    engine.run(false);
    return true;
}

bool CCompilerController::sendKeys(const CString& projectName, const CString& keys, bool autoActivate,
                                   bool adjustShowState)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    CKeystrokeEngine engine(keys);
    configure(engine, search.sTitle, autoActivate);
    engine.run(adjustShowState);
    return true;
}

std::vector<IDEKeyScript> CCompilerController::commandScripts(int kind, IDECommand command)
{
    const bool visualStudio = isVisualStudioKind(kind);
    switch (command) {
    case IDECommand::SaveAll:
        return {{"<CTRL+SHIFT>S", true, true}};
    case IDECommand::Build:
        if (isCodeBlocksKind(kind))
            // Code::Blocks' Rebuild (Ctrl+F11) stops to ask; Build does not.
            return {{"<CTRL><F9>", true, true}};
        if (kind == kCompilerVC2013Professional || kind == kCompilerVC2015Professional)
            return {{"<CTRL+SHIFT>B", true, false}, {"<F7>", true, false}};
        if (visualStudio)
            return {{"<F7>", true, false}};
        return {{"<F7>", true, true}};
    case IDECommand::StartDebugging:
        // Code::Blocks runs the host program with the plug-in (Run).
        return {{isCodeBlocksKind(kind) ? "<CTRL><F10>" : "<F5>", true, true}};
    case IDECommand::StopDebugging:
        // Code::Blocks' "Stop debugger" is Shift+F8; Shift+F5 is free there.
        return {{isCodeBlocksKind(kind) ? "<SHIFT><F8>" : "<SHIFT><F5>", true, true}};
    }
    return {};
}

void CCompilerController::runCommand(const CString& projectName, IDECommand command)
{
    for (const IDEKeyScript& script : commandScripts(searchKind(), command))
        sendKeys(projectName, script.keys, script.autoActivate, script.adjustShowState);
}

void CCompilerController::saveAll(const CString& projectName)
{
    {
        CWaitCursor wait;
        runCommand(projectName, IDECommand::SaveAll);
    }
    returnForeground();
}

void CCompilerController::build(const CString& projectName)
{
    runCommand(projectName, IDECommand::Build);
    Sleep(kCommandPauseMs);
    returnForeground();
}

void CCompilerController::startDebugging(const CString& projectName)
{
    runCommand(projectName, IDECommand::StartDebugging);
    Sleep(kCommandPauseMs);
    returnForeground();
}

void CCompilerController::stopDebugging(const CString& projectName)
{
    runCommand(projectName, IDECommand::StopDebugging);
    Sleep(kCommandPauseMs);
    returnForeground();
}

bool CCompilerController::adoptIDE(const CString& projectName)
{
    if (m_bLaunched)
        return false;
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    m_bAdopted = true;
    m_nIDEKind = searchKind();
    m_dwProcessId = search.dwProcessId ? search.dwProcessId : kNoId;
    return true;
}

bool CCompilerController::closeIDEWindow(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    return CWindowEngine(search.sTitle, nullptr, nullptr, false, true, true).close();
}

bool CCompilerController::waitForIDEWindowGone(const CString& projectName, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    IDEWindowSearch search;
    search.sProjectName = projectName;
    while (searchIDEWindow(search)) {
        const DWORD waited = GetTickCount() - start;
        if (waited >= timeoutMs)
            return false;
        Sleep(std::min<DWORD>(100, timeoutMs - waited));
    }
    return true;
}

void CCompilerController::returnForeground()
{
    if (m_returnForeground) {
        m_returnForeground();
        return;
    }
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SetForegroundWindow();
}

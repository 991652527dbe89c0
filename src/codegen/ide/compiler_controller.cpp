#include "codegen/ide/compiler_controller.h"

#include "app/compiler_kinds.h"
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/ide_save_proof.h"
#include "codegen/ide/keystroke_engine.h"
#include "codegen/ide/window_engine.h"
#include "platform/path.h"
#include "platform/process.h"
#include "platform/sync_clock.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/working_window.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <system_error>
#include <unistd.h>

namespace {

const char* const kExpressStartPageTitle = "Start Page - Microsoft Visual Studio Express 2012";
// The pace of the question watch, and the most answers in one go (a
// question that keeps coming back).
constexpr DWORD kQuestionPollMs = 50;
constexpr int kMostAnswers = 64;
// How often a question that has not taken the focus is waited for before its
// answer counts as played.
constexpr int kMostUnplayedAnswers = 5;
// How long a quitting IDE's question stays answered before it is answered
// again.
constexpr DWORD kAnswerAgainMs = 8000;
// Code::Blocks' question about a file it holds that changed on disk.
const char* const kReloadFileTitle = "Reload file?";

// The texts a question window shows (its children's), as far as the
// desktop gives them.
std::vector<CString> questionTexts(DesktopWindow window)
{
    std::vector<CString> texts;
    IDesktop& desktop = GetDesktop();
    for (DesktopWindow child : desktop.childWindows(window))
        texts.push_back(desktop.windowText(child));
    return texts;
}

// The name that every main-window title of a kind holds.
const char* ideProductName(int kind)
{
    if (isCodeBlocksKind(kind))
        return "Code::Blocks";
    return (kind >= kCompilerVC2008Professional && kind <= kCompilerVC2015Professional) ? "Microsoft Visual Studio"
                                                                                         : "Visual C++";
}

bool isKnownProcess(DWORD processId)
{
    return processId != 0 && processId != CCompilerController::kNoId &&
           processId != CCompilerController::kUnknownProcess;
}

// Whether a process has been idle for a span (kIdleQuietMs unless given):
// it used at most kIdleCpuMs of processor time in that span (a blinking
// caret costs a little). A process whose time cannot be read is never idle.
class IdleWatch {
public:
    explicit IdleWatch(DWORD processId, DWORD spanMs = CCompilerController::kIdleQuietMs)
        : m_process(processId), m_span(spanMs)
    {
        m_bKnown = isKnownProcess(processId) && GetProcessCpuTimeMs(processId, m_cpuAtStart);
        m_since = GetTickCount();
    }
    bool known() const { return m_bKnown; }
    bool quiet()
    {
        unsigned long long cpu = 0;
        if (!m_bKnown || !GetProcessCpuTimeMs(m_process, cpu))
            return false;
        const DWORD now = GetTickCount();
        if (now - m_since < m_span)
            return false;
        if (cpu - m_cpuAtStart <= kIdleCpuMs)
            return true;
        m_cpuAtStart = cpu;  // busy: a new span begins
        m_since = now;
        return false;
    }

private:
    static constexpr unsigned long long kIdleCpuMs = 20;
    DWORD m_process;
    DWORD m_span;
    bool m_bKnown = false;
    unsigned long long m_cpuAtStart = 0;
    DWORD m_since = 0;
};

// The engine set-up of every command: the whole title found, any class,
// title contained and case-sensitive, the window checked before each key.
void configure(CKeystrokeEngine& engine, const CString& title, bool autoActivate, DWORD processId = 0)
{
    // Another program's window of the same title gets nothing.
    engine.setWindowProcess(isKnownProcess(processId) ? processId : 0);
    engine.setWindowTitle(title.GetString());
    engine.setWindowClass("");
    engine.setExactTitle(false);
    engine.setCaseSensitive(true);
    engine.setCheckWindow(true);
    engine.setKeyDelay(true, 0);
    engine.setAutoActivate(autoActivate, 0);
}

}  // namespace

CCompilerController::CCompilerController()
    : m_hProcess(nullptr), m_hThread(nullptr),
      m_route([this](const CString& title) { return isIDEMainTitle(searchKind(), title); }), m_commands(m_route),
      m_files(m_questionOwner), m_busQuestions(m_route, m_questionOwner, m_files)
{
    reset();
}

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
    m_route.forget();
    m_busQuestions.forget();
    m_files.ideStarted(0, GetTickCount());
    m_bBusUsersReload = false;
    m_dwBusLookProcess = 0;
    forgetWaitingQuestion();
}

void CCompilerController::ideStarted()
{
    m_route.forget();
    m_busQuestions.forget();
    m_files.ideStarted(ownIDEProcess(), GetTickCount());
    m_bBusUsersReload = false;
    m_dwBusLookProcess = 0;
}

void CCompilerController::setPause(std::function<void(DWORD)> pause)
{
    m_pause = pause;
    m_commands.setPause(std::move(pause));
}

void CCompilerController::tellStatus(const CString& text)
{
    if (m_statusNotice)
        m_statusNotice(text);
}
DWORD CCompilerController::ownIDEProcess() const
{
    return (m_bLaunched || m_bAdopted) && isKnownProcess(m_dwProcessId) ? m_dwProcessId : 0;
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

bool CCompilerController::isIDEMainTitle(int kind, const CString& title)
{
    return title.Find(ideProductName(kind)) >= 0;
}

bool CCompilerController::matchIDETitle(int kind, const CString& title, const CString& projectName, int& state)
{
    state = kStateIdle;
    if (!isIDEMainTitle(kind, title))
        return false;
    // Code::Blocks shows "<file> [<project>] - Code::Blocks <version>": the
    // brackets tell "Echo" from "Echo2".
    if (isCodeBlocksKind(kind))
        return title.Find("[" + projectName + "]") >= 0;
    if (title.Find(projectName + " ") != 0)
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
    // The IDE the program started (or took over) is its process's window
    // only: another IDE of the user's that shows a project of the same
    // name is never closed, typed into or handed a project.
    const DWORD owner = ownIDEProcess();
    for (DesktopWindow window : desktop.topLevelWindows()) {
        const CString title = desktop.windowText(window);
        int state = kStateIdle;
        if (!matchIDETitle(kind, title, search.sProjectName, state))
            continue;
        if (owner != 0 && desktop.windowProcessId(window) != owner)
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
    configure(engine, search.sTitle, true, search.dwProcessId);
    action(engine);
}

void CCompilerController::minimizeIDE(const CString& projectName)
{
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.minimizeWindow(); });
}

void CCompilerController::setIDEAsideForRewrite(const CString& projectName)
{
    if (!drivesByActions(projectName))
        minimizeIDE(projectName);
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

bool CCompilerController::openGate()
{
    if (m_gate.awaitPause([this](DWORD ms) { pause(ms); })) {
        return true;
    }
    CString seconds;
    seconds.Format("%u", static_cast<unsigned>((m_gate.m_dwMostWaitMs + 999) / 1000));
    m_bKeysHeldForUser = true;
    m_sKeysHeldBack = "you were working at the program without a pause for " + seconds +
                      " s: the IDE is made active only in a pause of your typing and clicking, so that none of it "
                      "lands in the IDE";
    return false;
}

std::vector<IDEQuestion> CCompilerController::ideQuestions(int kind)
{
    if (!isCodeBlocksKind(kind))
        return {};
    // Code::Blocks asks whether to reload a file that changed on disk when
    // its window is activated, and whether to save a changed layout when it
    // quits. Where the program wrote the file on disk, right after a proven
    // save, "Yes", the focused button, reloads it (answered "No", the editor
    // would keep the stale text and the next Save All would write it over
    // the new file); any other "Reload file?" is the user's, as its "Yes"
    // would discard text typed in the IDE (isOwnReloadQuestion). The layout
    // question is answered with its focused button, "No": the user's saved
    // layout stays as it was, and the IDE saves its settings and quits.
    // Its "Reload Project?" is the user's: reloading closes and reopens the
    // project (its window loses the project's title meanwhile), and Edit
    // Project's closing message asks the user to agree to it.
    return {{"Reload file?", "<ENTER>"}, {"Layout changed", "<ENTER>"}};
}

DesktopWindow CCompilerController::findIDEQuestion(DWORD processId, IDEQuestion& question) const
{
    const std::vector<IDEQuestion> questions = ideQuestions(searchKind());
    if (questions.empty())
        return 0;
    // Another IDE's question is never answered where the program's own is known.
    if (!isKnownProcess(processId))
        processId = ownIDEProcess();
    IDesktop& desktop = GetDesktop();
    for (DesktopWindow window : desktop.topLevelWindows()) {
        const CString title = desktop.windowText(window);
        for (const IDEQuestion& q : questions) {
            if (title != q.title)
                continue;
            if (isKnownProcess(processId) && desktop.windowProcessId(window) != processId)
                continue;
            if (title == kReloadFileTitle && !isOwnReloadQuestion(window))
                continue;  // the user's
            const auto earlier = std::find_if(m_answeredQuestions.begin(), m_answeredQuestions.end(),
                                              [&](const AnsweredQuestion& a) { return a.window == window; });
            if (earlier != m_answeredQuestions.end() &&
                (earlier->answers >= kMostAnswersPerQuestion || GetTickCount() - earlier->answeredAt < m_dwAnswerTakesMs))
                continue;  // its answer may still be on its way, or it takes none
            question = q;
            return window;
        }
    }
    return 0;
}

void CCompilerController::holdForIDE(const CString& projectName, DWORD processId, const std::function<bool()>& done)
{
    const DWORD start = GetTickCount();
    IdleWatch idle(processId, kIdeIdleMs);
    // An IDE whose work cannot be seen gets a moment of fixed length.
    const DWORD most = idle.known() ? m_dwMomentMs : m_dwUnseenMomentMs;
    IDEWindowSearch search;
    search.sProjectName = projectName;
    while (GetTickCount() - start < most && searchIDEWindow(search)) {
        // The user's input ends the moment at once: the keyboard goes back.
        if (done() || m_gate.userCameBack() || (GetTickCount() - start >= kIdeIdleMs && idle.quiet()))
            return;
        quietPause(kMomentPollMs);
    }
}

void CCompilerController::awaitAnswerMoment(DesktopWindow question)
{
    IDesktop& desktop = GetDesktop();
    const DWORD answered = GetTickCount();
    while (desktop.windowExists(question)) {
        if (GetTickCount() - answered >= kAnswerMomentMs || m_gate.userCameBack())
            return;
        quietPause(kMomentPollMs);
    }
    const DWORD gone = GetTickCount();
    while (GetTickCount() - gone < m_dwAnswerSettleMs && !m_gate.userCameBack())
        quietPause(kMomentPollMs);
}

void CCompilerController::quietPause(DWORD ms)
{
    if (m_quietPause)
        m_quietPause(ms);
    else
        Sleep(ms);
}

DWORD CCompilerController::routeProcess(const IDEWindowSearch& search) const
{
    return isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
}

bool CCompilerController::usesActions(const IDEWindowSearch& search)
{
    if (!isCodeBlocksKind(searchKind()))
        return false;
    const DWORD process = routeProcess(search);
    return process && m_route.reaches(process);
}

void CCompilerController::noteKeyRoute(DWORD process)
{
    // Keys are the way in: the user hears it once for each IDE, as its
    // first keys go (an IDE that has not joined the bus yet as its window
    // shows, on a loaded desktop, may still join it before it is sent any).
    if (!isCodeBlocksKind(searchKind()) || !process || m_dwKeyRouteToldFor == process)
        return;
    m_dwKeyRouteToldFor = process;
    if (m_keyRouteNotice)
        m_keyRouteNotice(CIDEAccessibleRoute::busAvailable()
                             ? "The IDE does not publish its windows on the desktop's accessibility bus: it is "
                               "driven by keys, and it is made the active window for a moment for each command "
                               "(only in a pause of your typing)."
                             : "The desktop has no accessibility bus: the IDE is driven by keys, and it is made "
                               "the active window for a moment for each command (only in a pause of your "
                               "typing).");
}

bool CCompilerController::drivesByActions(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    return searchIDEWindow(search) && usesActions(search);
}

DWORD CCompilerController::ideProcessId(const CString& projectName) const
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (searchIDEWindow(search) && isKnownProcess(search.dwProcessId))
        return search.dwProcessId;
    return isKnownProcess(m_dwProcessId) ? m_dwProcessId : 0;
}

bool CCompilerController::titleShowsModified(const CString& title)
{
    // Code::Blocks: "*Echo.cpp [Echo] - Code::Blocks 20.03"; Visual Studio
    // marks its editor tabs only.
    return title.GetLength() > 0 && title[0] == '*';
}

CString CCompilerController::saveProofFile(const IDEWindowSearch& search) const
{
    const DWORD process = isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
    return process ? codeBlocksConfigurationFileOf(process) : CString();
}

bool CCompilerController::closeIDEWindow(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    CWindowEngine target(search.sTitle, nullptr, nullptr, false, true, true);
    target.keepOnlyProcess(isKnownProcess(search.dwProcessId) ? search.dwProcessId : 0);
    return target.close();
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

bool CCompilerController::hasIDEQuit(HANDLE process, DWORD processId) const
{
    if (process)
        return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    return !isKnownProcess(processId) || !isProcessAlive(processId);
}

bool CCompilerController::waitForIDEToQuit(HANDLE process, DWORD processId, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    DWORD forgotten = start;
    while (!hasIDEQuit(process, processId)) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        answerQuittingIDE(processId, forgotten);
        Sleep(kQuestionPollMs * 2);
    }
    return true;
}

void CCompilerController::noteFocusAction(const char* what, const char* fromFunction, unsigned fromLine)
{
    m_focusActions[m_nFocusActions++ % m_focusActions.size()] = {GetTickCount(), what, fromFunction, fromLine};
}

CString CCompilerController::recentFocusActions() const
{
    CString text;
    const DWORD now = GetTickCount();
    const size_t count = std::min(m_nFocusActions, m_focusActions.size());
    for (size_t i = m_nFocusActions - count; i < m_nFocusActions; ++i) {
        const FocusAction& a = m_focusActions[i % m_focusActions.size()];
        CString line;
        line.Format("%lu ms ago: %s, %s (line %u)\n", static_cast<unsigned long>(now - a.at), a.what, a.function,
                    a.line);
        text += line;
    }
    return text;
}

void CCompilerController::returnForeground(const char* fromFunction, unsigned fromLine)
{
    noteFocusAction("hand-back", fromFunction, fromLine);
    if (m_returnForeground) {
        m_returnForeground();
        return;
    }
    IDesktop& desktop = GetDesktop();
    // The window that had the keyboard before the IDE was made active (a
    // modeless dialog too, which the toolkit no longer counts as active
    // once another program had the focus), unless a modal dialog is up.
    const DesktopWindow before = m_gate.programWindowBefore();
    std::vector<DesktopWindow> own;
    if (CWnd* pMain = AfxGetMainWnd()) {
        own = ownWorkingWindows(AfxActivateWorkingWindow(pMain, before ? desktop.windowText(before) : CString()));
    } else if (before) {
        // No window of the program's own toolkit: its windows as the
        // desktop has them, the one that had the keyboard on top.
        const DWORD self = static_cast<DWORD>(getpid());
        const std::vector<DesktopWindow> windows = desktop.topLevelWindows();
        for (auto it = windows.rbegin(); it != windows.rend(); ++it)
            if (*it != before && desktop.windowProcessId(*it) == self && desktop.isWindowShown(*it))
                own.push_back(*it);
        own.push_back(before);
    }
    if (own.empty())
        return;
    // A window manager may refuse a program's own request for the focus
    // after keys went to another program: that window is also asked for
    // as a pager asks.
    if (desktop.foregroundWindow() != own.back())
        desktop.setForegroundWindow(own.back());
    // The focus alone leaves the IDE on top where the manager took the
    // program's own raise for a mere wish, or raised the IDE late: the
    // user's clicks would land in the IDE. The main window and the dialog
    // over it go on top as the user's click would put them, and the
    // manager's restack is awaited before the user's next click is taken.
    if (restackOwnWindows(own))
        awaitOwnWindowsOnTop(own);
}

void CCompilerController::awaitOwnWindowsOnTop(const std::vector<DesktopWindow>& own)
{
    const DWORD start = GetTickCount();
    DWORD raisedAt = start;
    while (GetTickCount() - start < kStackingWaitMs) {
        quietPause(kMomentPollMs);
        if (!ownWindowsCovered(own))
            return;
        // A raise of the IDE's own that came after the restack: once more.
        if (GetTickCount() - raisedAt >= kRestackSettleMs / 2) {
            restackOwnWindows(own);
            raisedAt = GetTickCount();
        }
    }
}

std::vector<DesktopWindow> CCompilerController::ownWorkingWindows(const std::vector<CString>& titles)
{
    std::vector<DesktopWindow> own;
    IDesktop& desktop = GetDesktop();
    const DWORD self = static_cast<DWORD>(getpid());
    const std::vector<DesktopWindow> windows = desktop.topLevelWindows();
    for (const CString& title : titles) {
        const auto found = std::find_if(windows.begin(), windows.end(), [&](DesktopWindow window) {
            return desktop.windowProcessId(window) == self && desktop.windowText(window) == title &&
                   std::find(own.begin(), own.end(), window) == own.end();
        });
        // The window the user works in must be found; the main window
        // under a dialog is restacked when it is.
        if (found == windows.end()) {
            if (&title == &titles.back())
                return {};
            continue;
        }
        own.push_back(*found);
    }
    return own;
}

bool CCompilerController::restackOwnWindows(const std::vector<DesktopWindow>& own)
{
    if (!ownWindowsCovered(own))
        return false;
    for (DesktopWindow window : own)
        GetDesktop().raiseWindow(window);
    return true;
}

bool CCompilerController::ownWindowsCovered(const std::vector<DesktopWindow>& own)
{
    IDesktop& desktop = GetDesktop();
    const DWORD self = static_cast<DWORD>(getpid());
    // Topmost first: another program's shown window before the lowest of
    // the program's lies over it.
    bool covered = false;
    size_t seen = 0;
    for (DesktopWindow window : desktop.topLevelWindows()) {
        if (std::find(own.begin(), own.end(), window) != own.end()) {
            if (++seen == own.size())
                break;
        } else if (desktop.windowProcessId(window) != self && desktop.isWindowShown(window)) {
            covered = true;
            break;
        }
    }
    return covered;
}

DesktopWindow CCompilerController::userQuestion(DWORD processId, CString& title) const
{
    if (!isKnownProcess(processId) || processId == static_cast<DWORD>(getpid()))
        return 0;
    for (DesktopWindow window : GetDesktop().topLevelWindows())
        if (isUserQuestion(window, processId, title))
            return window;
    return 0;
}

void CCompilerController::forgetWaitingQuestion()
{
    if (!m_waitingQuestion)
        return;
    m_waitingQuestion = 0;
    m_sWaitingQuestion.Empty();
    if (m_questionNotice)
        m_questionNotice(CString());
}

int CCompilerController::answerIDEQuestions(DWORD processId, DWORD waitMs, DWORD nextWaitMs, int expected)
{
    if (ideQuestions(searchKind()).empty())
        return 0;
    IDesktop& desktop = GetDesktop();
    // A question answered earlier that has gone is no longer remembered.
    m_answeredQuestions.erase(std::remove_if(m_answeredQuestions.begin(), m_answeredQuestions.end(),
                                             [&](const AnsweredQuestion& a) { return !desktop.windowExists(a.window); }),
                              m_answeredQuestions.end());
    int answered = 0;
    int unplayed = 0;
    DWORD since = GetTickCount();
    DWORD wait = waitMs;
    IdleWatch idle(processId);
    while (answered < kMostAnswers) {
        IDEQuestion question{};
        const DesktopWindow window = findIDEQuestion(processId, question);
        if (!window) {
            if (GetTickCount() - since >= wait)
                break;
            // A question of the user's comes first in a modal IDE: nothing
            // of the program's is asked before it is answered.
            if (expected > 0 && usersReloadQuestion(processId))
                break;
            // The questions about rewritten files are awaited long for a
            // busy IDE only: one that is seen idle asks nothing more.
            if (expected > 0 && GetTickCount() - since >= m_dwQuestionWaitMs && idle.quiet())
                break;
            pause(kQuestionPollMs);
            continue;
        }
        // The question itself gets the focus first: the engine then plays
        // into it, not into another program's window of the same title. Its
        // keys go only while it holds the focus: a key played into a question
        // whose earlier answer was taken late goes to that question's
        // window, never to the editor behind it.
        const CString title = question.title;
        const std::vector<CString> texts = title == kReloadFileTitle ? questionTexts(window) : std::vector<CString>();
        // Focused only in a pause of the user's input: while the user keeps
        // on working at the program, the question waits.
        if (!openGate())
            break;
        desktop.setForegroundWindow(window);
        CKeystrokeEngine engine(question.answer);
        configure(engine, title, true, desktop.windowProcessId(window));
        engine.setExactTitle(true);
        engine.setKeyGuard([this] { return !m_gate.userCameBack(); });
        const bool played = engine.run(false);
        // The moment the answer needs: the question goes, and the IDE asks
        // for its main window as its question goes (Code::Blocks does, some
        // 50 ms later); handed back before that, the IDE would take the focus
        // again on its own a moment later. So the keyboard goes back to the
        // user once the question has gone and the IDE has had that moment, or
        // at once when the question stays (a busy IDE: its going is then
        // awaited with the program's window in front, and watched).
        if (played)
            awaitAnswerMoment(window);
        returnForeground();
        if (!played && m_gate.userCameBack())
            break;  // the user is back: the question waits for a pause
        if (!played && unplayed++ < kMostUnplayedAnswers) {
            // It did not take the focus yet: no key went anywhere.
            pause(kQuestionPollMs * 2);
            continue;
        }
        unplayed = 0;
        const auto earlier = std::find_if(m_answeredQuestions.begin(), m_answeredQuestions.end(),
                                          [&](const AnsweredQuestion& a) { return a.window == window; });
        if (earlier == m_answeredQuestions.end())
            m_answeredQuestions.push_back({window, GetTickCount(), 1});
        else
            *earlier = {window, GetTickCount(), earlier->answers + 1};
        const DWORD asked = GetTickCount();
        while (desktop.windowExists(window) && GetTickCount() - asked < m_dwAnswerTakesMs)
            pause(kQuestionPollMs);
        if (desktop.windowExists(window))
            continue;  // the answer was lost: the question is looked at again
        ++answered;
        if (title == kReloadFileTitle)
            m_questionOwner.questionAnswered(texts, GetTickCount());
        if (expected > 0 && answered >= expected)
            break;  // every rewritten file has had its question
        since = GetTickCount();
        wait = std::min(waitMs, nextWaitMs);
        idle = IdleWatch(processId);
    }
    return answered;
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
        // Code::Blocks' debugger ("Start / Continue") runs the host program
        // with the plug-in under gdb; its Ctrl+F10 is "Run", which starts
        // no debugger.
        return {{isCodeBlocksKind(kind) ? "<F8>" : "<F5>", true, true}};
    case IDECommand::StopDebugging:
        // Code::Blocks' "Stop debugger" is Shift+F8; Shift+F5 is free there.
        return {{isCodeBlocksKind(kind) ? "<SHIFT><F8>" : "<SHIFT><F5>", true, true}};
    }
    return {};
}

std::vector<CString> CCompilerController::commandMenuPath(int kind, IDECommand command)
{
    if (!isCodeBlocksKind(kind))
        return {};
    switch (command) {
    case IDECommand::SaveAll:
        return {"File", "Save everything"};
    case IDECommand::Build:
        return {"Build", "Build"};
    case IDECommand::StartDebugging:
        return {"Debug", "Start / Continue"};
    case IDECommand::StopDebugging:
        return {"Debug", "Stop debugger"};
    }
    return {};
}

bool CCompilerController::adoptIDE(const CString& projectName)
{
    if (m_bLaunched)
        return false;
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    const DWORD process = search.dwProcessId ? search.dwProcessId : kNoId;
    // Taken over anew on each command that needs an IDE: what is known of
    // the one already taken over stays.
    const bool already = m_bAdopted && m_dwProcessId == process;
    m_bAdopted = true;
    m_nIDEKind = searchKind();
    m_dwProcessId = process;
    if (!already)
        ideStarted();
    return true;
}

bool CCompilerController::settleIDEQuestions(const IDEWindowSearch& search, bool activate)
{
    if (ideQuestions(searchKind()).empty())
        return false;
    // The IDE looks at the files it holds when it becomes the active window,
    // and asks once per file that changed on disk. For the sources rewritten
    // since it last looked it is activated for the moment it needs to look
    // (an activation handed back at once may pass unseen by a busy IDE);
    // further questions are awaited with the program's window in front, and
    // each question is focused only to take its answer. A busy IDE may take
    // long to ask: those questions are awaited longer, the program's window
    // answering meanwhile. Without a rewrite a question shown already is
    // answered (it would swallow the keys), and nothing is awaited.
    // Rewrites the IDE was given no moment to look at (the user worked at
    // the program meanwhile) stay the program's to have asked about until
    // the IDE is made active for them, unless its editor shows text typed
    // into it.
    m_questionOwner.setEditorModified(titleShowsModified(search.sTitle), GetTickCount());
    CIDEHeldFiles::Stamps now;
    const int rewritten = m_files.sourcesNow(now);
    // Only the program's own fresh rewrites are its to have asked about: a
    // file changed by another hand is left for the user to find.
    const int own = std::min(rewritten, m_questionOwner.pendingClaims(GetTickCount()));
    const bool activating = activate && own > 0;
    int answered = 0;
    if (activating) {
        // Made active only in a pause of the user's input: while the user
        // keeps on working at the program, the IDE does not look now; the
        // rewrites stay unseen, and the next command has it look (its keys
        // wait for the same pause).
        const std::vector<CString> claimed = m_questionOwner.freshClaims(GetTickCount());
        if (!openGate()) {
            // The IDE had no moment to look, and the user none to type into
            // it (the program's window had the keyboard all the while): the
            // rewrites stay the program's to have asked about, held for the
            // next activation.
            if (m_gate.programKeptKeyboard() && !titleShowsModified(search.sTitle))
                m_questionOwner.hold(claimed);
            return false;
        }
        m_questionOwner.release(GetTickCount());
        IDEQuestion shown{};
        haveIDELook(search, [&] { return findIDEQuestion(search.dwProcessId, shown) != 0; });
        // Awaited while the rewrites are fresh: a question asked later is
        // the user's.
        const DWORD wait = std::min(m_dwRewriteQuestionWaitMs, m_questionOwner.m_dwClaimMs);
        answered = answerIDEQuestions(search.dwProcessId, wait, wait / 3, own);
    } else {
        answered = answerIDEQuestions(search.dwProcessId, 0);
    }
    // What is on disk now is what the IDE has seen, once it asked about
    // every rewritten file; a busy IDE that did not ask in time is given
    // the next activation too (its question would swallow those keys).
    if (rewritten == 0 || answered >= rewritten || m_nUnansweredActivations >= 1) {
        m_files.markAllSeen(std::move(now));
        m_nUnansweredActivations = 0;
    } else if (activating) {
        ++m_nUnansweredActivations;
    }
    return answered > 0;
}

void CCompilerController::haveIDELook(const IDEWindowSearch& search, const std::function<bool()>& asked)
{
    IDesktop& desktop = GetDesktop();
    // An IDE that holds the focus already (it took it back after an
    // earlier question) looks at nothing new until it is activated anew.
    if (desktop.foregroundWindow() == search.hWnd)
        returnForeground();
    desktop.setForegroundWindow(search.hWnd);
    // It looks while it is the active window: it keeps the focus until
    // it asks or has handled its activation (a moment), then the
    // program's window has it back while further questions are awaited.
    holdForIDE(search.sProjectName, search.dwProcessId, asked);
    if (!asked())
        returnForeground();
}

DesktopWindow CCompilerController::usersReloadQuestion(DWORD processId) const
{
    if (!isCodeBlocksKind(searchKind()))
        return 0;
    if (!isKnownProcess(processId))
        processId = ownIDEProcess();
    IDesktop& desktop = GetDesktop();
    for (DesktopWindow window : desktop.topLevelWindows()) {
        if (desktop.windowText(window) != kReloadFileTitle)
            continue;
        if (isKnownProcess(processId) && desktop.windowProcessId(window) != processId)
            continue;
        if (!isOwnReloadQuestion(window))
            return window;
    }
    return 0;
}

bool CCompilerController::isOwnReloadQuestion(DesktopWindow window) const
{
    return m_questionOwner.isProgramsQuestion(questionTexts(window), !m_files.foreignChanges().empty(), GetTickCount());
}


// ---- commands -------------------------------------------------------------------------

bool CCompilerController::settleRewriteQuestions(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    // Driven through its menus, the IDE looks at the rewrites as the user
    // goes to it: its questions are answered then (followIDE), as long as
    // nothing can have come into it since the program's save. Until then a
    // clean editor that holds the older text costs nothing: Save All writes
    // only editors with unsaved text, and a build reads the disk.
    if (usesActions(search))
        return followOnBus(search, false).answered > 0;
    return settleIDEQuestions(search, true);
}

void CCompilerController::activateIDE(const CString& projectName)
{
    // The files the program rewrote make the IDE ask as it becomes active:
    // those questions are answered first, as before any command's keys.
    settleRewriteQuestions(projectName);
    // Driven through its menus, the IDE is never made active for the
    // program: the user goes to it when the user wants it.
    if (drivesByActions(projectName))
        return;
    // Made active only in a pause of the user's work at the program.
    if (!openGate())
        return;
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.activateWindow(); });
}

void CCompilerController::showIDEToUser(const CString& projectName)
{
    // The user goes to the IDE through the program: what the user types
    // there next is meant for it.
    m_files.userAskedForIDE(GetTickCount());
    sendKeys(projectName, CString(), true, true);
}

bool CCompilerController::sendKeys(const CString& projectName, const CString& keys, bool autoActivate,
                                   bool adjustShowState)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    m_sKeysHeldBack.Empty();
    m_bKeysHeldForUser = false;
    const bool byActions = usesActions(search);
    // An answered question may have changed the title (a reloaded file is
    // no longer marked as changed): the keys follow the window as it is now.
    if (!byActions && settleIDEQuestions(search, autoActivate) && !searchIDEWindow(search))
        return false;
    // The user kept on working at the program while the IDE was to look at
    // the rewritten files: the keys wait as well.
    if (m_bKeysHeldForUser)
        return false;
    // A question of the user's would swallow the keys, or take them for
    // its answer: it is left to the user, and no key goes.
    if (byActions ? followOnBus(search, false).usersReload : usersReloadQuestion(search.dwProcessId) != 0) {
        m_sKeysHeldBack = "the IDE asks \"" + CString(kReloadFileTitle) +
                          "\" about a file, and that question is yours to answer";
        return false;
    }
    // The IDE is made active for its keys only in a pause of the user's
    // input, and only as long as they go: the user's input meanwhile
    // stops them.
    if (autoActivate && !openGate())
        return false;
    if (!keys.IsEmpty())
        noteKeyRoute(routeProcess(search));
    CKeystrokeEngine engine(keys);
    configure(engine, search.sTitle, autoActivate, search.dwProcessId);
    if (autoActivate)
        engine.setKeyGuard([this] { return !m_gate.userCameBack(); });
    const bool played = engine.run(adjustShowState);
    if (!played && autoActivate && m_gate.userCameBack()) {
        m_sKeysHeldBack = "you went on working at the program while the keys went to the IDE: they were stopped";
        m_bKeysHeldForUser = true;
    }
    return played;
}

void CCompilerController::watchProjectFolder(const CString& folder)
{
    m_files.watchFolder(folder);
    m_questionOwner.forget();
}

void CCompilerController::noteRewrite(const CString& path)
{
    m_questionOwner.noteRewrite(path, GetTickCount(), m_files.provenAt());
}

bool CCompilerController::runCommand(const CString& projectName, IDECommand command)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (searchIDEWindow(search) && usesActions(search)) {
        // Through the IDE's menu: nothing is made active, and nothing has
        // to be handed back.
        m_sKeysHeldBack.Empty();
        m_bKeysHeldForUser = false;
        const DWORD process = routeProcess(search);
        CString reason;
        if (!m_commands.awaitAnswer(process, reason)) {
            m_sKeysHeldBack = reason;
            return false;
        }
        if (followOnBus(search, false).usersReload) {
            // A modal question of the user's is up: a command done under it
            // could save over the file it asks about.
            m_sKeysHeldBack = "the IDE asks \"" + CString(kReloadFileTitle) +
                              "\" about a file, and that question is yours to answer";
            return false;
        }
        if (ideWaitsForUser(process, reason)) {
            m_sKeysHeldBack = reason;
            return false;
        }
        if (command == IDECommand::SaveAll)
            m_files.saveSent();
        if (!m_commands.run(process, commandMenuPath(searchKind(), command), reason)) {
            m_sKeysHeldBack = reason;
            return false;
        }
        return true;
    }
    if (searchIDEWindow(search) && ideWaitsForUser(routeProcess(search), m_sKeysHeldBack))
        return false;
    bool sent = false;
    for (const IDEKeyScript& script : commandScripts(searchKind(), command)) {
        if (command == IDECommand::SaveAll)
            m_files.saveSent();
        sent = sendKeys(projectName, script.keys, script.autoActivate, script.adjustShowState) || sent;
    }
    // The IDE is in front only while its keys go: whatever the command
    // awaits next, it awaits with the program's window in front.
    returnForeground();
    return sent;
}

// ---- the look before a save ------------------------------------------------------------

bool CCompilerController::checkUnaskedText(const CString& what, CString& reason)
{
    const std::vector<CString> editors = m_files.textCameUnasked();
    if (editors.empty())
        return true;
    std::vector<std::string> names;
    for (const CString& editor : editors)
        names.push_back(editor.str());
    holdSave(SaveHold::UnaskedText, std::move(names));
    reason = CIDESaveCheck::unaskedTextReason(editors, what);
    return false;
}

bool CCompilerController::checkBeforeSavingByActions(const IDEWindowSearch& search, const CString& what,
                                                     CString& reason)
{
    CIDEBusQuestions::Look look = followOnBus(search, false);
    // A look at its files that has just begun (the user was at the IDE a
    // moment ago, and saved there perhaps) is given its moment to settle.
    while (m_files.lookUnderWay() && !look.anyReload &&
           GetTickCount() - m_files.lookBegan() < m_files.m_dwUserLookMs + CIDEMenuCommands::kPollMs) {
        pause(CIDEMenuCommands::kPollMs);
        look = followOnBus(search, false);
    }
    if (!checkUnaskedText(what, reason))
        return false;
    if (look.usersReload) {
        holdSave(SaveHold::UsersQuestion, m_busQuestions.filesAskedOfUser());
        reason = CIDESaveCheck::usersQuestionReason(m_filesHoldingSave, what);
        return false;
    }
    // A file that changed on disk since the IDE read it, whose editor may
    // hold text typed since the last save: a save now could write that
    // editor over the change. Nothing is made active: the user goes to the
    // IDE, which asks about the file there.
    const std::vector<std::string> risky = m_files.savesAtRisk();
    if (risky.empty())
        return true;
    holdSave(SaveHold::ChangedOnDisk, risky);
    reason = CIDESaveCheck::notReReadReason(risky, what);
    return false;
}

bool CCompilerController::lookBeforeSaving(const IDEWindowSearch& search, const CString& what, CString& reason)
{
    holdSave(SaveHold::None, {});
    if (ideQuestions(searchKind()).empty())
        return true;
    if (ideWaitsForUser(routeProcess(search), reason)) {
        reason = what + " did not go: " + reason;
        followUserQuestion(routeProcess(search));
        return false;
    }
    if (usesActions(search))
        return checkBeforeSavingByActions(search, what, reason);
    followFiles(search, usersReloadQuestion(routeProcess(search)) != 0);
    if (!checkUnaskedText(what, reason))
        return false;
    // The program's own rewrites that the IDE had no moment to look at are
    // no other hand's: the keys' own activation has it look at them.
    m_questionOwner.setEditorModified(titleShowsModified(search.sTitle), GetTickCount());
    CIDEHeldFiles::Stamps now;
    m_files.sourcesNow(now);
    const std::vector<std::string> changed = CIDESaveCheck::changedByAnotherHand(
        now, m_files.seen(), m_files.proven(), m_questionOwner, GetTickCount());
    if (changed.empty())
        return true;
    // The IDE looks at its files only a moment after it is made active: a
    // key that reached it first would save its editor over the other
    // hand's change, unasked. So it looks first, and the key waits for its
    // question or its idle (a question shown already needs no look).
    const DWORD ide = routeProcess(search);
    const auto usersQuestion = [&] { return usersReloadQuestion(ide) != 0; };
    // The look makes the IDE active: only in a pause of the user's input.
    if (!usersQuestion() && !openGate()) {
        reason = m_sKeysHeldBack;
        return false;
    }
    m_saveCheck.begin(changed, ide, GetTickCount());
    if (!usersQuestion())
        haveIDELook(search, usersQuestion);
    CIDESaveCheck::Verdict verdict;
    while ((verdict = m_saveCheck.poll(usersQuestion(), GetTickCount())) == CIDESaveCheck::Verdict::Looking)
        pause(kQuestionPollMs);
    if (verdict == CIDESaveCheck::Verdict::Looked) {
        // It asked nothing: it holds those files as they are on disk.
        for (const std::string& path : changed)
            m_files.markSeen(path, now[path]);
        return true;
    }
    if (usersReloadQuestion(ide))
        followUserQuestion(ide);
    holdSave(verdict == CIDESaveCheck::Verdict::UsersQuestion ? SaveHold::UsersQuestion : SaveHold::ChangedOnDisk,
             changed);
    reason = m_saveCheck.reason(verdict, what);
    return false;
}

// ---- Save All and the build --------------------------------------------------------------

void CCompilerController::saveAll(const CString& projectName)
{
    CWaitCursor wait;
    IDEWindowSearch search;
    search.sProjectName = projectName;
    CString reason;
    if (searchIDEWindow(search) && !lookBeforeSaving(search, "Save All", reason))
        return;
    runCommand(projectName, IDECommand::SaveAll);
}

bool CCompilerController::saveAllConfirmed(const CString& projectName, DWORD floorMs, CString& reason)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return true;  // no IDE window: no editor holds unsaved text
    if (!lookBeforeSaving(search, "Save All", reason))
        return false;
    const bool proofByFile = isCodeBlocksKind(searchKind());
    const CString proofFile = proofByFile ? saveProofFile(search) : CString();
    m_files.setSaveProofFile(proofFile);
    const bool byActions = usesActions(search);
    CIDEHeldFiles::Stamps before;
    m_files.sourcesNow(before);
    CIDESaveProof proof;
    proof.m_dwConfirmMs = m_dwSaveConfirmMs;
    proof.m_dwResendMs = m_dwSaveResendMs;
    proof.begin(proofFile, proofByFile, floorMs, m_files.folder(), GetTickCount());
    bool keysSent = false;
    {
        CWaitCursor wait;
        keysSent = runCommand(projectName, IDECommand::SaveAll);
    }
    proof.sent(GetTickCount());
    if (!keysSent && byActions) {
        reason = "Save All did not reach the IDE: " + m_sKeysHeldBack;
        return false;
    }
    // Held back while the user worked at the program: no save can be
    // proven, and none is awaited.
    if (!keysSent && m_bKeysHeldForUser) {
        reason = "Save All did not go to the IDE: " + m_sKeysHeldBack;
        return false;
    }
    if (proofByFile && proofFile.IsEmpty()) {
        reason = "the IDE's configuration file, which it writes when it handles Save All, could not be found for "
                 "its process";
        return false;
    }
    const auto sendAgain = [&] {
        if (!lookBeforeSaving(search, "Save All", reason))
            return false;
        proof.sendingAgain(GetTickCount());
        runCommand(projectName, IDECommand::SaveAll);
        proof.sent(GetTickCount());
        return true;
    };
    for (;;) {
        if (!searchIDEWindow(search)) {
            reason = "the IDE's window for " + projectName + " closed during the save";
            return false;
        }
        const DWORD ide = routeProcess(search);
        // The IDE asks about a file that the program may not answer for:
        // only the user may, as "Yes" discards what was typed there. It is
        // left where it is.
        const bool usersReload = byActions ? followOnBus(search, false).usersReload : usersReloadQuestion(ide) != 0;
        if (usersReload) {
            followUserQuestion(ide);
            holdSave(SaveHold::UsersQuestion, byActions ? m_busQuestions.filesAskedOfUser() : m_files.foreignChanges());
            reason = CIDESaveCheck::usersQuestionReason(m_filesHoldingSave, "Save All");
            return false;
        }
        IDEQuestion question{};
        if (!byActions && proof.sends() < CIDESaveProof::kMostSends && findIDEQuestion(search.dwProcessId, question)) {
            // A question that the IDE shows now (a busy IDE asks late about
            // a file rewritten earlier) has swallowed the keys: it is
            // answered, and Save All goes once more.
            answerIDEQuestions(search.dwProcessId, 0);
            if (!sendAgain())
                return false;
            continue;
        }
        CString waiting;
        const CIDESaveProof::State state =
            proof.poll(search.sTitle, !userQuestion(ide, waiting), GetTickCount());
        if (state == CIDESaveProof::State::Proven)
            break;
        if (state == CIDESaveProof::State::SendAgain) {
            // No proof and no question in sight: the keys were dropped (they
            // came while the IDE finished an answer).
            if (!sendAgain())
                return false;
            continue;
        }
        if (state != CIDESaveProof::State::Waiting) {
            reason = proof.reason(state, search.sTitle);
            return false;
        }
        pause(kQuestionPollMs);
    }
    // Every editor was written: what the IDE wrote is what it holds. Driven
    // by keys, the IDE was made active for them and looked at every file
    // (unless a busy one did not ask in time); through its menus it looked
    // at none, and only what it wrote itself is known to be its own.
    if (byActions)
        m_files.saveProven(GetTickCount(), &before);
    else
        m_files.saveProven(GetTickCount(), m_nUnansweredActivations == 0 ? nullptr : &before);
    return true;
}

bool CCompilerController::sendBuildKey(const CString& projectName)
{
    // Code::Blocks' build key saves every modified editor before it builds.
    IDEWindowSearch search;
    search.sProjectName = projectName;
    CString reason;
    if (searchIDEWindow(search) && !lookBeforeSaving(search, "the build key", reason)) {
        m_sKeysHeldBack = reason;
        return false;
    }
    // A source rewritten in the second its object was written in would not
    // be compiled (Code::Blocks counts whole seconds): that object goes.
    if (isCodeBlocksKind(searchKind()) && !m_files.folder().IsEmpty())
        CBuildOutputWatch::removeObjectsOlderThanTheirSecond(
            m_files.folder(), joinPath(m_files.folder(), CBuildOutputWatch::kObjectFolderName));
    return runCommand(projectName, IDECommand::Build);
}

void CCompilerController::pause(DWORD ms)
{
    if (m_pause)
        m_pause(ms);
    else
        Sleep(ms);
}

bool CCompilerController::build(const CString& projectName)
{
    if (!isCodeBlocksKind(searchKind()) || m_files.folder().IsEmpty()) {
        runCommand(projectName, IDECommand::Build);
        pause(kCommandPauseMs);
        return true;
    }
    // Code::Blocks says nothing of a build key it drops: one that comes
    // while it still finishes the answer to a question (its windows stay
    // disabled for a moment after the question has gone) or an earlier
    // build. So the build is awaited where it shows: a compiler that the
    // IDE starts, an object written. A key that shows nothing is sent once
    // more; while a build runs, Code::Blocks ignores a second build key.
    const CString objects = joinPath(m_files.folder(), CBuildOutputWatch::kObjectFolderName);
    CBuildOutputWatch watch;
    watch.start(CString(), objects, GetTickCount(), ideProcessId(projectName));
    bool started = false;
    for (int attempt = 0; attempt < 2 && !started; ++attempt) {
        if (!sendBuildKey(projectName))
            break;  // no IDE window, or a save held: nothing to await
        const DWORD sent = GetTickCount();
        for (;;) {
            watch.poll(GetTickCount());
            started = watch.hasStarted();
            if (started || GetTickCount() - sent >= m_dwBuildStartMs)
                break;
            pause(kQuestionPollMs * 2);
        }
    }
    return started;
}

void CCompilerController::startDebugging(const CString& projectName)
{
    // The IDE starts its debugger on its own: like every command it has the
    // keyboard only while its keys go, and nothing waits after them. The
    // user asked for that work: the IDE may come forward by itself while
    // the debugger runs (a breakpoint shows its line).
    if (const DWORD ide = ownIDEProcess())
        m_frontGuard.beginDebugSession(ide);
    runCommand(projectName, IDECommand::StartDebugging);
}

void CCompilerController::followDebugger(DWORD processId)
{
    // A debugger the user started in the IDE itself counts as well: looked
    // for now and then (a walk of the IDE's processes).
    if (!m_frontGuard.isFollowingDebugSession() && isKnownProcess(processId) &&
        GetTickCount() - m_dwDebuggerLookAt >= kDebuggerLookMs) {
        m_dwDebuggerLookAt = GetTickCount();
        if (CIDEFrontGuard::runsDebugger(processId))
            m_frontGuard.beginDebugSession(processId);
    }
    m_frontGuard.followDebugSession();
}

bool CCompilerController::ideWaitsForUser(DWORD processId, CString& reason) const
{
    CString title;
    if (!userQuestion(processId, title) || title == kReloadFileTitle)
        return false;
    reason = "the IDE waits for your answer in its window \"" + title +
             "\" and takes no command meanwhile: answer it there, then try again";
    return true;
}

void CCompilerController::stopDebugging(const CString& projectName)
{
    runCommand(projectName, IDECommand::StopDebugging);
}

void CCompilerController::answerQuittingIDE(DWORD processId, DWORD& answersForgottenAt)
{
    // A busy IDE may show its question before the question can take a key:
    // on the way out, a question still shown well after its answer is
    // answered again (the files are saved; a lost answer would leave the
    // IDE to be terminated, its settings unsaved).
    if (GetTickCount() - answersForgottenAt >= kAnswerAgainMs) {
        m_answeredQuestions.clear();
        answersForgottenAt = GetTickCount();
    }
    // On its bus its questions are answered through their buttons, with
    // nothing made active.
    if (isCodeBlocksKind(searchKind()) && isKnownProcess(processId) && m_route.reaches(processId)) {
        m_busQuestions.look(processId, m_route.mainTitle(processId), true);
        return;
    }
    answerIDEQuestions(processId, 0);
}

// ---- following the IDE ------------------------------------------------------------------

void CCompilerController::followFiles(const IDEWindowSearch& search, bool reloadShown)
{
    m_files.follow(search.hWnd, search.sTitle, reloadShown, GetTickCount());
}

CIDEBusQuestions::Look CCompilerController::followOnBus(const IDEWindowSearch& search, bool quitting)
{
    const DWORD process = routeProcess(search);
    const CIDEBusQuestions::Look look = m_busQuestions.look(process, search.sTitle, quitting);
    m_bBusUsersReload = look.usersReload;
    m_dwBusLookProcess = process;
    followFiles(search, look.anyReload);
    for (const CString& notice : m_busQuestions.takeNotices())
        tellStatus(notice);
    return look;
}

void CCompilerController::followIDE(const CString& projectName)
{
    // A look at an IDE that does not answer on the bus costs up to a call's
    // bound on the window's thread: after a slow look the next ones wait, so
    // that the window keeps answering the user.
    const DWORD start = GetTickCount();
    IDEWindowSearch search;
    search.sProjectName = projectName;
    // (The title is the desktop's: read however slow the bus.) A started
    // IDE whose project's window is not up yet may ask the user something.
    if (!searchIDEWindow(search)) {
        followUserQuestion(ownIDEProcess());
        return;
    }
    const DWORD process = routeProcess(search);
    followDebugger(process);
    // While the IDE holds the focus, the user is at it, not at the program:
    // a slow look costs the user nothing then, and that is when the IDE asks
    // about the program's rewrites. The looks go on.
    IDesktop& desktop = GetDesktop();
    const bool ideActive = desktop.windowProcessId(desktop.foregroundWindow()) == process;
    const bool looksPaused = !ideActive && m_bQuestionLooksPaused &&
                             start - m_dwQuestionLooksPausedAt < kQuestionLookPauseMs;
    if (!looksPaused)
        m_bQuestionLooksPaused = false;
    if (!looksPaused && usesActions(search) && m_route.reach(process) == CIDEAccessibleRoute::Reach::Answers)
        followOnBus(search, false);
    else
        followFiles(search, usersReloadQuestion(process) != 0);
    followUserQuestion(process);
    if (GetTickCount() - start >= kSlowQuestionLookMs) {
        m_bQuestionLooksPaused = true;
        m_dwQuestionLooksPausedAt = GetTickCount();
    }
}

bool CCompilerController::isUserQuestion(DesktopWindow window, DWORD processId, CString& title) const
{
    // The program's own windows are never the IDE's.
    if (!window || !isKnownProcess(processId) || processId == static_cast<DWORD>(getpid()))
        return false;
    IDesktop& desktop = GetDesktop();
    if (desktop.windowProcessId(window) != processId)
        return false;
    // A splash screen has no title; the IDE's own hidden windows are never
    // shown; the questions the program answers itself are not the user's.
    const int kind = searchKind();
    const CString text = desktop.windowText(window);
    if (text.IsEmpty() || isIDEMainTitle(kind, text) || !desktop.isWindowShown(window))
        return false;
    if (text == kReloadFileTitle) {
        // Whose a "Reload file?" is: on the bus, as its look decided; by
        // keys, as its texts tell.
        if (m_dwBusLookProcess == processId ? !m_bBusUsersReload : isOwnReloadQuestion(window))
            return false;
    } else {
        const std::vector<IDEQuestion> answered = ideQuestions(kind);
        if (std::any_of(answered.begin(), answered.end(), [&](const IDEQuestion& q) { return text == q.title; }))
            return false;
    }
    title = text;
    return true;
}

void CCompilerController::followUserQuestion(DWORD processId)
{
    // Announced, never brought to the front: the user goes to it.
    CString title;
    const DesktopWindow question = userQuestion(processId, title);
    if (!question) {
        forgetWaitingQuestion();
        return;
    }
    if (question == m_waitingQuestion && title == m_sWaitingQuestion)
        return;
    m_waitingQuestion = question;
    m_sWaitingQuestion = title;
    if (m_questionNotice)
        m_questionNotice(title);
}

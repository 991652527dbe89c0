#include "codegen/ide/compiler_controller.h"

#include "app/compiler_kinds.h"
#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/codeblocks_project_units.h"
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
      m_route([this](const CString& title) { return isIDEMainTitle(searchKind(), title); })
{
    reset();
}

CCompilerController::~CCompilerController()
{
    releaseKeyboard();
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
    m_bUserVisiting = false;
    m_bIDEWasActive = false;
    m_visitStamps.clear();
    m_askedOfUser.clear();
    releaseKeyboard();
    endForegroundWatch();
    if (m_bWatchingBuild) {
        GetDesktop().endActivationWatch();
        m_bWatchingBuild = false;
    }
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

bool CCompilerController::settleRewriteQuestions(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return false;
    if (usesActions(search)) {
        // The IDE looks at the rewrites when the user goes to it: its
        // questions are answered then (followIDEQuestions), as long as it
        // shows no text typed since the proven save. Until then a clean
        // editor that holds the older text costs nothing: Save All writes
        // only editors with unsaved text, and a build reads the disk.
        // Nothing has made the IDE look since the writes, however long
        // the rest of the synchronisation took on a slowed machine: every
        // write still as the program left it is held, not only those
        // written within a claim's time.
        m_questionOwner.hold(m_questionOwner.standingClaims());
        return answerQuestionsOnBus(routeProcess(search), false) > 0;
    }
    return settleIDEQuestions(search, true);
}

void CCompilerController::activateIDE(const CString& projectName)
{
    // The files the program rewrote make the IDE ask as it becomes active:
    // those questions are answered first, as before any command's keys.
    // Left to the user, a "No" would keep the old text in the IDE, and its
    // next save would write it over the new.
    settleRewriteQuestions(projectName);
    // Driven through its menus, the IDE is never made active for the
    // program: the user goes to it when the user wants it.
    if (drivesByActions(projectName))
        return;
    // Made active only in a pause of the user's work at the program.
    if (!openGate())
        return;
    withIDEWindow(projectName, [](CKeystrokeEngine& e) { e.activateWindow(); });
    m_focusOwner.programActed();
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
    m_sKeysHeldBack.Empty();
    m_bKeysHeldForUser = false;
    // An answered question may have changed the title (a reloaded file is
    // no longer marked as changed): the keys follow the window as it is now.
    if (settleIDEQuestions(search, autoActivate) && !searchIDEWindow(search))
        return false;
    // The user kept on working at the program while the IDE was to look at
    // the rewritten files: the keys wait as well.
    if (m_bKeysHeldForUser)
        return false;
    // A question of the user's would swallow the keys, or take them for
    // its answer: it is left to the user, and no key goes.
    if (usersReloadQuestion(search.dwProcessId)) {
        m_sKeysHeldBack = "the IDE asks \"" + CString(kReloadFileTitle) +
                          "\" about a file that the program did not write, and that question is yours to answer";
        return false;
    }
    // The IDE is made active for its keys only in a pause of the user's
    // input, and only as long as they go: the user's input meanwhile
    // stops them.
    if (autoActivate && !openGate())
        return false;
    noteKeyRoute(routeProcess(search));
    CKeystrokeEngine engine(keys);
    configure(engine, search.sTitle, autoActivate, search.dwProcessId);
    if (autoActivate)
        engine.setKeyGuard([this] { return !m_gate.userCameBack(); });
    const bool played = engine.run(adjustShowState);
    m_focusOwner.programActed();
    if (!played && autoActivate && m_gate.userCameBack()) {
        m_sKeysHeldBack = "you went on working at the program while the keys went to the IDE: they were stopped";
        m_bKeysHeldForUser = true;
    }
    return played;
}

bool CCompilerController::openGate()
{
    if (m_gate.awaitPause([this](DWORD ms) { pause(ms); })) {
        m_focusOwner.programActed();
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
        m_focusOwner.programActed();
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
        if (!m_sKeptProject.IsEmpty())
            startForegroundWatch(m_sKeptProject, false);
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

void CCompilerController::watchProjectFolder(const CString& folder)
{
    m_sWatchedFolder = folder;
    m_seenSources.clear();
    rewrittenSources(m_seenSources);
    m_provenSave = m_seenSources;
    m_questionOwner.forget();
}

void CCompilerController::noteRewrite(const CString& path) { m_questionOwner.noteRewrite(path, GetTickCount()); }

std::vector<std::string> CCompilerController::foreignChanges() const
{
    SourceStamps now;
    rewrittenSources(now);
    return CIDESaveCheck::changedByAnotherHand(now, m_seenSources, m_provenSave, m_questionOwner, GetTickCount());
}

bool CCompilerController::foreignSourceChange() const { return !foreignChanges().empty(); }

bool CCompilerController::isOwnReloadQuestion(DesktopWindow window) const
{
    return m_questionOwner.isProgramsQuestion(questionTexts(window), foreignSourceChange(), GetTickCount());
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

int CCompilerController::rewrittenSources(SourceStamps& now) const
{
    now.clear();
    if (m_sWatchedFolder.IsEmpty())
        return 0;
    // The files an IDE holds in its editor: the plug-in's sources. Each is
    // told by its own stamp: a rewrite that keeps the time of an earlier
    // write (times are moved to whole seconds) is a rewrite all the same.
    int count = 0;
    const auto note = [&](const std::filesystem::path& file) {
        const std::string path = file.string();
        if (now.count(path))
            return;
        const FileStamp stamp = fileStampOf(path.c_str());
        now[path] = stamp;
        const auto seen = m_seenSources.find(path);
        if (seen == m_seenSources.end() || !(seen->second == stamp))
            ++count;
    };
    std::error_code error;
    const std::filesystem::path folder(m_sWatchedFolder.str());
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError) || !CBuildOutputWatch::isSourceFile(it->path()))
            continue;
        note(it->path());
    }
    // The project's units that lie elsewhere (in a folder of their own, or
    // beside the project's folder) are held by the IDE as well.
    for (const std::filesystem::path& unit : codeBlocksProjectUnits(folder)) {
        std::error_code fileError;
        if (CBuildOutputWatch::isSourceFile(unit) && std::filesystem::is_regular_file(unit, fileError) &&
            unit.parent_path() != folder)
            note(unit);
    }
    return count;
}

void CCompilerController::haveIDELook(const IDEWindowSearch& search, const std::function<bool()>& asked)
{
    IDesktop& desktop = GetDesktop();
    // An IDE that holds the focus already (it took it back after an
    // earlier question) looks at nothing new until it is activated anew.
    if (desktop.foregroundWindow() == search.hWnd)
        returnForeground();
    desktop.setForegroundWindow(search.hWnd);
    m_focusOwner.programActed();
    // It looks while it is the active window: it keeps the focus until
    // it asks or has handled its activation (a moment), then the
    // program's window has it back while further questions are awaited.
    holdForIDE(search.sProjectName, search.dwProcessId, asked);
    if (!asked())
        handBackForeground(search.sProjectName);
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
    followEditorState(search);
    SourceStamps now;
    const int rewritten = rewrittenSources(now);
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
        m_seenSources = std::move(now);
        m_nUnansweredActivations = 0;
    } else if (activating) {
        ++m_nUnansweredActivations;
    }
    return answered > 0;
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
        return {"Build", "Run"};
    case IDECommand::StopDebugging:
        return {"Debug", "Stop debugger"};
    }
    return {};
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

CString CCompilerController::busyOnBusReason() const
{
    CString seconds;
    seconds.Format("%u", static_cast<unsigned>((m_dwBusyIDEWaitMs + 999) / 1000));
    return "the IDE did not answer on the desktop's accessibility bus for " + seconds + " s (it is busy, or stopped)";
}

bool CCompilerController::awaitAnswerOnBus(DWORD process)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const CIDEAccessibleRoute::Reach reach = m_route.reach(process);
        if (reach == CIDEAccessibleRoute::Reach::Answers)
            return true;
        if (reach == CIDEAccessibleRoute::Reach::None) {
            m_sKeysHeldBack = "the IDE left the desktop's accessibility bus";
            return false;
        }
        if (GetTickCount() - start >= m_dwBusyIDEWaitMs) {
            m_sKeysHeldBack = busyOnBusReason();
            return false;
        }
        pause(kQuestionPollMs);
    }
}

bool CCompilerController::drivesByActions(const CString& projectName)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    return searchIDEWindow(search) && usesActions(search);
}

bool CCompilerController::runCommand(const CString& projectName, IDECommand command)
{
    {
        IDEWindowSearch search;
        search.sProjectName = projectName;
        if (searchIDEWindow(search) && usesActions(search)) {
            // Through the IDE's menu: nothing is made active, and nothing
            // has to be handed back.
            m_sKeysHeldBack.Empty();
            m_bKeysHeldForUser = false;
            const DWORD process = routeProcess(search);
            // A busy IDE takes its menu item once it answers again: it is
            // not made active for keys meanwhile.
            if (!awaitAnswerOnBus(process))
                return false;
            bool usersShown = false;
            answerQuestionsOnBus(process, false, &usersShown);
            if (usersShown) {
                // A modal question of the user's is up: a command done
                // under it could save over the file it asks about.
                m_sKeysHeldBack = "the IDE asks \"" + CString(kReloadFileTitle) +
                                  "\" about a file that the program did not write, and that question is yours to "
                                  "answer";
                return false;
            }
            // A build shows the IDE's build log, and with it the IDE asks
            // for the front: the user's typing stays the program's.
            if (command != IDECommand::SaveAll)
                holdKeyboard();
            const std::vector<CString> path = commandMenuPath(searchKind(), command);
            // An IDE that went busy just as its item was to be clicked was
            // not asked: it is asked again while it does not answer (within
            // the same bound). One that was asked and is slow to answer does
            // the click as it wakes, and is not asked twice.
            const DWORD firstTry = GetTickCount();
            for (;;) {
                if (m_route.doMenuItem(process, path))
                    return true;
                if (!GetAccessibility().lastUnanswered())
                    break;
                if (GetTickCount() - firstTry >= m_dwBusyIDEWaitMs) {
                    m_sKeysHeldBack = busyOnBusReason();
                    return false;
                }
                pause(kQuestionPollMs);
            }
            CString item;
            for (const CString& step : path)
                item += (item.IsEmpty() ? "" : " > ") + step;
            m_sKeysHeldBack = "the IDE did not take its menu item \"" + item + "\"";
            return false;
        }
    }
    bool sent = false;
    for (const IDEKeyScript& script : commandScripts(searchKind(), command))
        sent = sendKeys(projectName, script.keys, script.autoActivate, script.adjustShowState) || sent;
    // The IDE is in front only while its keys go: whatever the command
    // awaits next, it awaits with the program's window in front.
    handBackForeground(projectName);
    return sent;
}

DWORD CCompilerController::ideProcessId(const CString& projectName) const
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (searchIDEWindow(search) && isKnownProcess(search.dwProcessId))
        return search.dwProcessId;
    return isKnownProcess(m_dwProcessId) ? m_dwProcessId : 0;
}

void CCompilerController::followEditorState(const IDEWindowSearch& search)
{
    m_questionOwner.setEditorModified(titleShowsModified(search.sTitle), GetTickCount());
}

int CCompilerController::answerQuestionsOnBus(DWORD processId, bool quitting, bool* usersShown)
{
    if (usersShown)
        *usersShown = false;
    int answered = 0;
    bool reloadedAll = false;
    for (const CIDEAccessibleRoute::Question& question : m_route.questions(processId)) {
        const DWORD now = GetTickCount();
        if (question.title == kReloadFileTitle) {
            // Its "All" has reloaded every file this question was one of.
            if (reloadedAll)
                continue;
            // Text typed into the IDE since the proven save (its title marks
            // the editor modified) would be reloaded away: the user's.
            // (The files as they are before the check: a change that lands
            // after it is no file the IDE is known to have re-read.)
            SourceStamps before;
            rewrittenSources(before);
            const bool foreign = foreignSourceChange();
            if (titleShowsModified(m_route.mainTitle(processId)) ||
                !m_questionOwner.isProgramsQuestion(question.texts, foreign, now)) {
                if (usersShown)
                    *usersShown = true;
                // The files it names are the user's to have re-read: once
                // the question has gone, the IDE holds them as the user
                // chose.
                for (const std::string& path : foreignChanges())
                    if (std::any_of(question.texts.begin(), question.texts.end(),
                                    [&](const CString& text) { return text.Find(path.c_str()) >= 0; }))
                        m_askedOfUser[path] = {question.frame, fileStampOf(path.c_str())};
                continue;
            }
            // The reload makes the IDE show its editor and ask for the
            // front: while the user is elsewhere, the keys stay the user's.
            // (Code::Blocks' questions name no process on the desktop: the
            // question in front is the IDE in front.)
            IDesktop& desktop = GetDesktop();
            const DesktopWindow front = desktop.foregroundWindow();
            if (!quitting && desktop.windowProcessId(front) != processId && desktop.windowText(front) != question.title)
                holdKeyboard();
            // Code::Blocks asks about one changed file at a time, the next
            // once the last is answered (and a busy IDE takes a while to
            // ask it): a question that comes up as the user starts typing
            // at the IDE takes the user's keys. Where every file it holds
            // that changed is one of the program's own rewrites, its "All"
            // reloads them all with this one question.
            if (!foreign && m_route.answer(question, "All")) {
                noteFocusAction("\"Reload file?\" answered: All");
                reloadedAll = true;
                m_questionOwner.allAnswered();
                m_seenSources = std::move(before);
                ++answered;
                continue;
            }
            const std::vector<CString> held = m_questionOwner.heldClaims();
            if (!m_route.answer(question, "Yes"))
                continue;
            noteFocusAction("\"Reload file?\" answered: Yes");
            m_questionOwner.questionAnswered(question.texts, now);
            // The IDE holds the rewrite now.
            for (const CString& path : held)
                if (std::any_of(question.texts.begin(), question.texts.end(),
                                [&](const CString& text) { return text.Find(path) >= 0; }))
                    m_seenSources[path.str()] = fileStampOf(path);
            ++answered;
        } else if (quitting && question.title == "Layout changed") {
            // The user's saved layout stays as it was; the IDE quits.
            if (m_route.answer(question, "No"))
                ++answered;
        }
    }
    return answered;
}

bool CCompilerController::checkBeforeSavingByActions(const IDEWindowSearch& search, const CString& what,
                                                     CString& reason)
{
    bool usersShown = followQuestionsOnBus(search);
    // A visit that has just begun (the user was at the IDE a moment ago,
    // and saved there perhaps) is given its moment to settle.
    while (m_bUserVisiting && !usersShown && GetTickCount() - m_dwUserVisitAt < m_dwUserLookMs + kQuestionPollMs) {
        if (m_pause)
            m_pause(kQuestionPollMs);
        else
            Sleep(kQuestionPollMs);
        usersShown = followQuestionsOnBus(search);
    }
    const std::vector<std::string> changed = foreignChanges();
    if (changed.empty() && !usersShown)
        return true;
    // The IDE has not re-read a file another program changed: a save now
    // could write its editor over that change. Nothing is made active:
    // the user goes to the IDE, which asks about the file there.
    reason = CIDESaveCheck::notReReadReason(changed, what);
    return false;
}

bool CCompilerController::lookBeforeSaving(const IDEWindowSearch& search, const CString& what, CString& reason)
{
    if (ideQuestions(searchKind()).empty())
        return true;
    if (usesActions(search))
        return checkBeforeSavingByActions(search, what, reason);
    // The program's own rewrites that the IDE had no moment to look at are
    // no other hand's: the keys' own activation has it look at them.
    followEditorState(search);
    SourceStamps now;
    rewrittenSources(now);
    const std::vector<std::string> changed =
        CIDESaveCheck::changedByAnotherHand(now, m_seenSources, m_provenSave, m_questionOwner, GetTickCount());
    if (changed.empty())
        return true;
    // The IDE looks at its files only a moment after it is made active: a
    // key that reached it first would save its editor over the other
    // hand's change, unasked. So it looks first, and the key waits for its
    // question or its idle (a question shown already needs no look).
    const DWORD ide = isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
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
            m_seenSources[path] = now[path];
        return true;
    }
    if (usersReloadQuestion(ide))
        leaveToUser(search.sProjectName, ide);
    reason = m_saveCheck.reason(verdict, what);
    return false;
}

void CCompilerController::leaveToUser(const CString& projectName, DWORD processId)
{
    // The watch follows it until it has gone (keepForeground); it is
    // brought up in a pause of the user's input.
    startForegroundWatch(projectName, false);
    followUserQuestion(processId);
}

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

bool CCompilerController::saveAllConfirmed(const CString& projectName, DWORD floorMs, CString& reason)
{
    IDEWindowSearch search;
    search.sProjectName = projectName;
    if (!searchIDEWindow(search))
        return true;  // no IDE window: no editor holds unsaved text
    if (!lookBeforeSaving(search, "Save All", reason))
        return false;
    // Code::Blocks writes its configuration file first whenever it handles
    // Save All, then saves every modified editor (also those behind other
    // tabs, which its title does not mark): that file written after the
    // keys, and then the sources settled, prove the save. The other kinds
    // give no such proof: their title and a pause of floorMs stand for it.
    const bool proofByFile = isCodeBlocksKind(searchKind());
    const CString proofFile = proofByFile ? saveProofFile(search) : CString();
    FileStamp before = fileStampOf(proofFile);
    // The write times of the project's sources, to see when they settle.
    const auto sourceTimes = [this] {
        std::vector<long long> times;
        if (!m_sWatchedFolder.IsEmpty())
            CBuildOutputWatch::forEachSourceTime(m_sWatchedFolder, [&](std::filesystem::file_time_type time) {
                times.push_back(time.time_since_epoch().count());
            });
        std::sort(times.begin(), times.end());
        return times;
    };
    std::vector<long long> times = sourceTimes();
    const bool byActions = usesActions(search);
    bool keysSent = false;
    {
        CWaitCursor wait;
        keysSent = runCommand(projectName, IDECommand::SaveAll);
    }
    if (!keysSent && byActions) {
        reason = "Save All did not reach the IDE: " + m_sKeysHeldBack;
        return false;
    }
    // Held back while the user worked at the program: no save can be
    // proven, and none is awaited (a question of the user's is brought up
    // below).
    if (!keysSent && m_bKeysHeldForUser) {
        reason = "Save All did not go to the IDE: " + m_sKeysHeldBack;
        return false;
    }
    if (proofByFile && proofFile.IsEmpty()) {
        reason = "the IDE's configuration file, which it writes when it handles Save All, could not be found for "
                 "its process";
        return false;
    }
    DWORD sent = GetTickCount();
    DWORD settled = sent;
    bool handled = !proofByFile;
    const DWORD floor = proofByFile ? 0 : floorMs;
    int saveKeys = 1;
    for (;;) {
        const DWORD now = GetTickCount();
        if (!searchIDEWindow(search)) {
            reason = "the IDE's window for " + projectName + " closed during the save";
            return false;
        }
        if (!handled) {
            // The IDE asks about a file that the program did not write
            // (another program changed it): only the user may answer, as
            // "Yes" discards what was typed there. It is left in front.
            const DWORD ide = isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
            if (usersReloadQuestion(ide)) {
                leaveToUser(projectName, ide);
                reason = CIDESaveCheck::usersQuestionReason(foreignChanges());
                return false;
            }
        }
        IDEQuestion question{};
        if (!handled && saveKeys < kMostSaveKeys && !byActions && findIDEQuestion(search.dwProcessId, question)) {
            // A question that the IDE shows now (a busy IDE asks late about
            // a file rewritten earlier) has swallowed the keys: it is
            // answered, and Save All goes once more.
            answerIDEQuestions(search.dwProcessId, 0);
            if (!lookBeforeSaving(search, "Save All", reason))
                return false;
            before = fileStampOf(proofFile);
            runCommand(projectName, IDECommand::SaveAll);
            ++saveKeys;
            sent = settled = GetTickCount();
            continue;
        }
        CString waiting;
        if (!handled && saveKeys < kMostSaveKeys && now - sent >= m_dwSaveResendMs && now - sent < m_dwSaveConfirmMs &&
            fileStampOf(proofFile) == before &&
            !userQuestion(isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess(), waiting)) {
            // No proof and no question in sight: the keys were dropped
            // (they came while the IDE finished an answer). Sent again; a
            // save of the first keys that lands late proves it all the same.
            if (!lookBeforeSaving(search, "Save All", reason))
                return false;
            runCommand(projectName, IDECommand::SaveAll);
            ++saveKeys;
            sent = settled = GetTickCount();
            continue;
        }
        std::vector<long long> nowTimes = sourceTimes();
        if (nowTimes != times) {
            times.swap(nowTimes);
            settled = now;
        }
        if (!handled && fileStampOf(proofFile) != before) {
            handled = true;
            settled = now;
        }
        const bool modified = titleShowsModified(search.sTitle);
        if (handled && !modified && now - sent >= floor && now - settled >= kSaveSettleMs)
            break;
        if (now - sent >= m_dwSaveConfirmMs) {
            CString seconds;
            seconds.Format("%u", static_cast<unsigned>(m_dwSaveConfirmMs / 1000));
            if (!handled)
                reason = "the IDE did not handle Save All within " + seconds + " s: it wrote no new " + proofFile +
                         " (the keys did not reach it, or it is busy or asks something)";
            else if (modified)
                reason = "the IDE still shows \"" + search.sTitle + "\" as modified " + seconds + " s after Save All";
            else
                reason = "the project's files were still being written " + seconds + " s after Save All";
            return false;
        }
        pause(kQuestionPollMs);
    }
    // The IDE's own writes are no rewrites it has to be asked about.
    SourceStamps now;
    rewrittenSources(now);
    m_provenSave = now;
    if (m_nUnansweredActivations == 0)
        m_seenSources = std::move(now);
    return true;
}

bool CCompilerController::sendBuildKey(const CString& projectName)
{
    // Code::Blocks' build key saves every modified editor before it builds.
    IDEWindowSearch search;
    search.sProjectName = projectName;
    CString reason;
    if (searchIDEWindow(search) && !lookBeforeSaving(search, "the build key", reason))
        return false;
    // A source rewritten in the second its object was written in would not
    // be compiled (Code::Blocks counts whole seconds): that object goes.
    if (isCodeBlocksKind(searchKind()) && !m_sWatchedFolder.IsEmpty())
        CBuildOutputWatch::removeObjectsOlderThanTheirSecond(
            m_sWatchedFolder, joinPath(m_sWatchedFolder, CBuildOutputWatch::kObjectFolderName));
    return runCommand(projectName, IDECommand::Build);
}

void CCompilerController::pause(DWORD ms)
{
    // A wait runs with the program's window in front: an IDE that took the
    // focus back on its own (Code::Blocks does, a moment after its
    // questions) is handed it back before the wait.
    keepForeground();
    if (m_pause)
        m_pause(ms);
    else
        Sleep(ms);
}

bool CCompilerController::build(const CString& projectName)
{
    if (!isCodeBlocksKind(searchKind()) || m_sWatchedFolder.IsEmpty()) {
        runCommand(projectName, IDECommand::Build);
        pause(kCommandPauseMs);
        keepForeground();
        return true;
    }
    // Code::Blocks says nothing of a build key it drops: one that comes
    // while it still finishes the answer to a question (its windows stay
    // disabled for a moment after the question has gone) or an earlier
    // build. So the build is awaited where it shows: a compiler that the
    // IDE starts, an object written. A key that shows nothing is sent once
    // more; while a build runs, Code::Blocks ignores a second build key.
    const CString objects = joinPath(m_sWatchedFolder, CBuildOutputWatch::kObjectFolderName);
    CBuildOutputWatch watch;
    watch.start(CString(), objects, GetTickCount(), ideProcessId(projectName));
    bool started = false;
    for (int attempt = 0; attempt < 2 && !started; ++attempt) {
        if (!sendBuildKey(projectName))
            break;  // no IDE window: nothing to await
        const DWORD sent = GetTickCount();
        for (;;) {
            watch.poll(GetTickCount());
            started = watch.hasStarted();
            if (started || GetTickCount() - sent >= m_dwBuildStartMs)
                break;
            pause(kQuestionPollMs * 2);
        }
    }
    // The IDE may have taken the focus as its build began: the watch begun
    // at the hand-back after the key gives it back.
    keepForeground();
    return started;
}

void CCompilerController::startDebugging(const CString& projectName)
{
    // The IDE starts its run on its own: like every command it has the
    // keyboard only while its keys go, and nothing waits after them.
    runCommand(projectName, IDECommand::StartDebugging);
}

void CCompilerController::stopDebugging(const CString& projectName)
{
    runCommand(projectName, IDECommand::StopDebugging);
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
        answerQuestionsOnBus(processId, true);
        return;
    }
    answerIDEQuestions(processId, 0);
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
    m_focusOwner.programActed();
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

bool CCompilerController::keepProgramAboveIDE(DesktopWindow ideWindow, int& restacks)
{
    if (!ideWindow || restacks >= kMostForegroundReturns || GetTickCount() - m_dwRestackedAt < kRestackSettleMs)
        return false;
    CWnd* pMain = AfxGetMainWnd();
    if (!pMain)
        return false;
    const DesktopWindow before = m_gate.programWindowBefore();
    const std::vector<DesktopWindow> own =
        ownWorkingWindows(AfxWorkingWindowTitles(pMain, before ? GetDesktop().windowText(before) : CString()));
    IDesktop& desktop = GetDesktop();
    // Only while the program has the keyboard: a focus the user gives the
    // IDE (a click on it) raises the IDE, and it stays there. The manager
    // raises the window clicked at once and may move the keyboard to it a
    // while later: a click on a window not the program's a moment ago
    // leaves the stacking as the user made it.
    if (own.empty() || desktop.foregroundWindow() != own.back() || userClickedAwayWithin(kRequestCarriedOutMs))
        return false;
    const std::vector<DesktopWindow> windows = desktop.topLevelWindows();
    const auto ide = std::find(windows.begin(), windows.end(), ideWindow);
    const bool ideOver = ide != windows.end() && std::any_of(ide + 1, windows.end(), [&](DesktopWindow window) {
                             return std::find(own.begin(), own.end(), window) != own.end();
                         });
    if (!ideOver || !restackOwnWindows(own))
        return false;
    ++restacks;
    m_dwRestackedAt = GetTickCount();
    return true;
}

void CCompilerController::handBackForeground(const CString& projectName)
{
    // Driven through its menus, the IDE never had the front from the
    // program: only its own requests (its build's end) are followed.
    if (drivesByActions(projectName)) {
        watchRequestsAfterCommand(projectName);
        return;
    }
    returnForeground();
    startForegroundWatch(projectName, false);
    watchRequestsAfterCommand(projectName);
}

void CCompilerController::watchLaunchedIDE(const CString& projectName)
{
    returnForeground();
    startForegroundWatch(projectName, true);
}

void CCompilerController::startForegroundWatch(const CString& projectName, bool awaitWindow)
{
    // A started IDE whose window has not shown yet is still awaited.
    m_bAwaitingIDEWindow = awaitWindow || (m_bKeepingForeground && m_bAwaitingIDEWindow);
    m_sKeptProject = projectName;
    m_bKeepingForeground = true;
    m_dwHandedBackAt = GetTickCount();
    m_nForegroundReturns = 0;
    if (m_foregroundWatchStarted)
        m_foregroundWatchStarted();
}

void CCompilerController::beginBuildWatch(const CString& projectName)
{
    GetDesktop().beginActivationWatch();
    m_bWatchingBuild = true;
    m_bBuildWatchEnding = false;
    m_sBuildProject = projectName;
    m_nBuildRequestsSeen = 0;
    m_bBuildRequestPending = false;
    m_nBuildRestacks = 0;
    if (m_foregroundWatchStarted)
        m_foregroundWatchStarted();
}

void CCompilerController::endBuildWatchAfter(DWORD ms)
{
    if (!m_bWatchingBuild)
        return;
    m_bBuildWatchEnding = true;
    // The IDE the program started or took over is followed to its idle;
    // another one ends the watch at the time given.
    m_buildWatchEnd.start(ownIDEProcess(), GetTickCount(), ms);
}

void CCompilerController::watchRequestsAfterCommand(const CString& projectName)
{
    // A build that is followed to its result keeps its watch as it is.
    if (m_bWatchingBuild && !m_bBuildWatchEnding)
        return;
    if (!m_bWatchingBuild || m_sBuildProject != projectName)
        beginBuildWatch(projectName);
    endBuildWatchAfter(kAfterBuildWatchMs);
}

bool CCompilerController::ideHoldsFocus(const CString& projectName) const
{
    IDesktop& desktop = GetDesktop();
    const DesktopWindow focus = desktop.foregroundWindow();
    if (!focus)
        return false;
    IDEWindowSearch search;
    search.sProjectName = projectName;
    const bool found = searchIDEWindow(search);
    if (found && search.hWnd == focus)
        return true;
    const DWORD ide = found && isKnownProcess(search.dwProcessId) ? search.dwProcessId
                                                                  : (isKnownProcess(m_dwProcessId) ? m_dwProcessId : 0);
    // The program's own windows are never the IDE's.
    return ide != 0 && ide != static_cast<DWORD>(getpid()) && desktop.windowProcessId(focus) == ide;
}

bool CCompilerController::keepForegroundDuringBuild()
{
    if (!m_bWatchingBuild)
        return false;
    IDesktop& desktop = GetDesktop();
    if (m_bBuildWatchEnding && m_buildWatchEnd.over(GetTickCount())) {
        desktop.endActivationWatch();
        m_bWatchingBuild = false;
        return false;
    }
    IDEWindowSearch search;
    search.sProjectName = m_sBuildProject;
    if (!searchIDEWindow(search))
        return true;
    const int requests = desktop.activationRequests(search.hWnd);
    if (requests > m_nBuildRequestsSeen) {
        m_nBuildRequestsSeen = requests;
        m_bBuildRequestPending = true;
        m_dwBuildRequestAt = GetTickCount();
        m_bUserBusyAtRequest = !CIDEActivationGate::userPauses();
    }
    if (m_bBuildRequestPending) {
        // A window manager may carry the request out a moment later: the
        // focus the IDE gets then is still its own request's. A window of
        // the IDE that waits for the user's answer keeps the focus, as the
        // foreground watch leaves it (a question the program answers itself
        // waits for the program's next command instead).
        CString title;
        const DWORD ide = isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
        if (ideHoldsFocus(m_sBuildProject)) {
            m_bBuildRequestPending = false;
            // A user who paused and then acted after the request (a click
            // on the IDE) chose the IDE: the request is not what gave it
            // the focus. A user who was at work already when the IDE asked
            // is typing at the program: the focus goes back.
            // So did a user who clicked a window other than the program's
            // a moment ago: the IDE's request that came with the visit
            // (after a reload, say) is no reason to take the front back
            // from the user. A click into the program (its Rebuild, say)
            // is no visit, even where the IDE has come over the place
            // clicked since.
            if ((!m_bUserBusyAtRequest && userClickedAwaySince(m_dwBuildRequestAt)) ||
                userClickedAwayWithin(kRequestCarriedOutMs))
                m_focusOwner.userChoseIDE();
            // A user who went to the IDE before its request stays there.
            if (m_focusOwner.mayTakeBack(true, true) && !isUserQuestion(desktop.foregroundWindow(), ide, title))
                returnForeground();
        } else if (GetTickCount() - m_dwBuildRequestAt >= kRequestCarriedOutMs) {
            m_bBuildRequestPending = false;
        }
    } else {
        // A focus the IDE holds with no request of its own: the user's
        // unless it follows from the program's own action; from then on
        // the IDE's requests are left while the user stays there.
        m_focusOwner.mayTakeBack(ideHoldsFocus(m_sBuildProject), false);
    }
    keepProgramAboveIDE(search.hWnd, m_nBuildRestacks);
    return true;
}

void CCompilerController::endForegroundWatch()
{
    m_bKeepingForeground = false;
    m_bAwaitingIDEWindow = false;
    forgetWaitingQuestion();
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
    // (A "Reload file?" about a file the program did not write is the user's.)
    const std::vector<IDEQuestion> answered = ideQuestions(kind);
    if (std::any_of(answered.begin(), answered.end(), [&](const IDEQuestion& q) { return text == q.title; }) &&
        (text != kReloadFileTitle || isOwnReloadQuestion(window)))
        return false;
    title = text;
    return true;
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

bool CCompilerController::followUserQuestion(DWORD processId)
{
    CString title;
    const DesktopWindow question = userQuestion(processId, title);
    if (!question) {
        forgetWaitingQuestion();
        return false;
    }
    if (question != m_waitingQuestion || title != m_sWaitingQuestion) {
        if (question != m_waitingQuestion)
            m_bWaitingQuestionBroughtUp = false;
        m_waitingQuestion = question;
        m_sWaitingQuestion = title;
        if (m_questionNotice)
            m_questionNotice(title);
    }
    // Once, and in a pause of the user's input (a key typed at the program
    // would answer it): the user may go elsewhere and come back to it.
    // An IDE driven through its menus is left where it is: the user is
    // told, and goes to it.
    if (isCodeBlocksKind(searchKind()) && m_route.reaches(processId))
        return true;
    if (!m_bWaitingQuestionBroughtUp && m_gate.openIfPausing()) {
        m_bWaitingQuestionBroughtUp = true;
        m_focusOwner.programActed();
        GetDesktop().setForegroundWindow(question);
    }
    return true;
}

void CCompilerController::forgetWaitingQuestion()
{
    if (!m_waitingQuestion)
        return;
    m_waitingQuestion = 0;
    m_bWaitingQuestionBroughtUp = false;
    m_sWaitingQuestion.Empty();
    if (m_questionNotice)
        m_questionNotice(CString());
}

bool CCompilerController::keepForeground()
{
    if (!m_bKeepingForeground)
        return false;
    IDEWindowSearch search;
    search.sProjectName = m_sKeptProject;
    const bool shown = searchIDEWindow(search);
    const DWORD ide = shown && isKnownProcess(search.dwProcessId) ? search.dwProcessId : ownIDEProcess();
    // The IDE waits for the user in a window of its own (before its
    // project's window is up, or a question the program does not answer):
    // that window is the user's to answer, the focus is never taken from
    // it, and the watch goes on until it has gone.
    const bool questionWaited = m_waitingQuestion != 0;
    if (followUserQuestion(ide))
        return true;
    if (questionWaited) {
        // Answered: a started IDE goes on loading (its watch counts anew);
        // after a command the user is at the IDE, which keeps the focus.
        if (!m_bAwaitingIDEWindow) {
            endForegroundWatch();
            return false;
        }
        m_dwHandedBackAt = GetTickCount();
    }
    IDesktop& desktop = GetDesktop();
    if (m_bAwaitingIDEWindow) {
        // A started IDE loads for a while and takes the focus when its
        // project's window shows: until then (boundedly, and while its
        // process lives) the watch waits; then the focus goes back when
        // that window holds it, and the watch goes on as after a command.
        if (!shown) {
            if (GetTickCount() - m_dwHandedBackAt >= kLaunchWatchMs ||
                (isKnownProcess(m_dwProcessId) && !isProcessAlive(m_dwProcessId))) {
                endForegroundWatch();
                return false;
            }
            return true;
        }
        if (desktop.foregroundWindow() == search.hWnd) {
            // The user may have clicked the IDE's window before this look
            // (a loaded program looks late): that focus is the user's, and
            // it stays, as after any command.
            if (userClickedAwaySince(m_dwHandedBackAt)) {
                m_focusOwner.userChoseIDE();
                endForegroundWatch();
                return false;
            }
            returnForeground();
        }
        m_bAwaitingIDEWindow = false;
        m_dwHandedBackAt = GetTickCount();
        m_nForegroundReturns = 0;
        return true;
    }
    // A focus the IDE takes later, or one it takes back again and again,
    // is left to it: the user may have gone there.
    if (GetTickCount() - m_dwHandedBackAt >= kKeepForegroundMs || m_nForegroundReturns >= kMostForegroundReturns) {
        m_bKeepingForeground = false;
        return false;
    }
    if (shown && desktop.foregroundWindow() == search.hWnd) {
        // Only a focus that follows from the program's own action is taken
        // back; one the user gave the IDE (a click, a pager, a key of the
        // window manager) ends the watch at once and stays.
        if (!m_focusOwner.followsProgramsAction()) {
            m_bKeepingForeground = false;
            return false;
        }
        ++m_nForegroundReturns;
        // A request of the IDE's that the manager carried out is undone by
        // this hand-back as well: the build watch takes no later focus for it.
        m_bBuildRequestPending = false;
        returnForeground();
    } else if (shown) {
        keepProgramAboveIDE(search.hWnd, m_nForegroundReturns);
    }
    return true;
}

void CCompilerController::holdKeyboard()
{
    m_dwKeyboardHeldAt = GetTickCount();
    if (m_bKeyboardHeld || !m_keyboardHold)
        return;
    m_bKeyboardHeld = m_keyboardHold(true);
    if (m_bKeyboardHeld)
        noteFocusAction("keyboard held");
    if (m_bKeyboardHeld && m_keyboardHoldStarted)
        m_keyboardHoldStarted();
}

void CCompilerController::releaseKeyboard()
{
    if (!m_bKeyboardHeld)
        return;
    m_bKeyboardHeld = false;
    noteFocusAction("keyboard let go");
    if (m_keyboardHold)
        m_keyboardHold(false);
}

void CCompilerController::followKeyboardHold(const CString& projectName)
{
    if (!m_bKeyboardHeld)
        return;
    const DWORD held = GetTickCount() - m_dwKeyboardHeldAt;
    // A click of the user's that put another program's window in front is
    // the user's choice of where the keys go (one in the program's own
    // windows keeps them here).
    IDesktop& desktop = GetDesktop();
    const DWORD sinceClick = desktop.userButtonIdleMs();
    // (The click is given a moment, so that the window manager has put the
    // window clicked in front: a click back at the program while the IDE
    // holds the front it asked for is no click away.)
    // The pointer tells where the click went: the IDE that takes the front
    // by itself just as the user clicks into the program is no click away.
    const bool clickedAway = sinceClick != IDesktop::kIdleUnknown && sinceClick <= held &&
                             sinceClick >= m_dwClickSettleMs && !lastClickAtProgram() &&
                             desktop.windowProcessId(desktop.foregroundWindow()) != static_cast<DWORD>(getpid());
    if (clickedAway || held >= kKeyboardHoldMostMs) {
        releaseKeyboard();
        return;
    }
    // The IDE asks for the front again as its build ends, and one it took
    // is handed back first.
    if (held < m_dwKeyboardHoldMs || m_bWatchingBuild || ideHoldsFocus(projectName))
        return;
    releaseKeyboard();
}

DesktopWindow CCompilerController::windowOfLastClick()
{
    IDesktop& desktop = GetDesktop();
    const DesktopWindow clicked = desktop.windowClicked();
    return clicked != 0 ? clicked : desktop.windowUnderPointer();
}

bool CCompilerController::lastClickAtProgram() const
{
    const DesktopWindow clicked = windowOfLastClick();
    return clicked != 0 && GetDesktop().windowProcessId(clicked) == static_cast<DWORD>(getpid());
}

bool CCompilerController::userClickedOnSince(DesktopWindow window, DWORD tick)
{
    return window != 0 && CIDEActivationGate::userClickSince(tick) && windowOfLastClick() == window;
}

bool CCompilerController::userClickedAwaySince(DWORD tick) const
{
    return CIDEActivationGate::userClickSince(tick) && !lastClickAtProgram();
}

bool CCompilerController::userClickedAwayWithin(DWORD ms) const
{
    IDesktop& desktop = GetDesktop();
    const DWORD sinceClick = desktop.userButtonIdleMs();
    if (sinceClick == IDesktop::kIdleUnknown || sinceClick > ms)
        return false;
    const DesktopWindow clicked = windowOfLastClick();
    return clicked != 0 && desktop.windowProcessId(clicked) != static_cast<DWORD>(getpid());
}

void CCompilerController::followIDEQuestions(const CString& projectName)
{
    // A look at an IDE that does not answer on the bus costs up to a call's
    // bound on the window's thread: after a slow look the next ones wait, so
    // that the window keeps answering the user.
    const DWORD start = GetTickCount();
    // The user's visits are seen on the desktop, however slow the bus: one
    // that begins while the looks wait is not missed.
    noteIDEActivation(projectName);
    IDEWindowSearch search;
    search.sProjectName = projectName;
    // (The title is the desktop's: read however slow the bus.)
    const bool found = searchIDEWindow(search);
    if (found && isCodeBlocksKind(searchKind()))
        noteIDESave(search);
    // While the IDE holds the focus, the user is at it, not at the program:
    // a slow look costs the user nothing then, and that is when the IDE
    // asks about the program's rewrites (a question left waiting would take
    // the user's next key there). The looks go on.
    if (m_bQuestionLooksPaused && !m_bIDEWasActive && start - m_dwQuestionLooksPausedAt < kQuestionLookPauseMs)
        return;
    m_bQuestionLooksPaused = false;
    // (An IDE busy on the bus is looked at again at a later poll.)
    if (found && isCodeBlocksKind(searchKind()) &&
        m_route.reach(routeProcess(search)) == CIDEAccessibleRoute::Reach::Answers)
        followQuestionsOnBus(search);
    if (GetTickCount() - start >= kSlowQuestionLookMs) {
        m_bQuestionLooksPaused = true;
        m_dwQuestionLooksPausedAt = GetTickCount();
    }
}

void CCompilerController::noteIDEActivation(const CString& projectName)
{
    const bool ideActive = ideHoldsFocus(projectName);
    // A visit begins with the IDE's activation: while the user stays, it
    // looks at nothing new. Each activation is a look of its own: one that
    // comes while an earlier visit is still unsettled begins it anew, with
    // the files as they are now (a file another program changed between
    // the two is looked at by the later one).
    const bool activated = ideActive && !m_bIDEWasActive;
    m_bIDEWasActive = ideActive;
    if (activated) {
        m_bUserVisiting = true;
        m_dwUserVisitAt = GetTickCount();
        rewrittenSources(m_visitStamps);
    }
}

void CCompilerController::noteIDESave(const IDEWindowSearch& search)
{
    // Code::Blocks asks nothing about the files it saved itself, and its
    // title names the editor in front, marked while it holds unsaved text:
    // "*Echo.cpp [Echo] - Code::Blocks". The mark seen, then gone from the
    // same editor, is its save; the file is the IDE's own if it was written
    // after the mark was first seen (another program's change while the
    // editor held unsaved text aside, which the IDE's save overwrote or
    // would ask about on its next activation). A loaded IDE passes its new
    // title on a while after it has written the file: looks in between
    // still see the mark, and they move the bound back no later.
    const CString& title = search.sTitle;
    const bool modified = titleShowsModified(title);
    const int bracket = title.Find(" [");
    const CString editor = bracket > 0 ? title.Mid(modified ? 1 : 0, bracket - (modified ? 1 : 0)) : CString();
    if (modified) {
        if (editor != m_sEditorSeenModified) {
            m_sEditorSeenModified = editor;
            m_llEditorSeenModifiedNs = fileClockFloorNs();
        }
        return;
    }
    const long long now = fileClockCeilingNs();
    const CString saved = std::exchange(m_sEditorSeenModified, CString());
    if (saved.IsEmpty() || editor != saved)
        return;
    SourceStamps current;
    rewrittenSources(current);
    for (const auto& [path, stamp] : current) {
        const std::string::size_type slash = path.find_last_of('/');
        if (path.substr(slash == std::string::npos ? 0 : slash + 1) != saved.str())
            continue;
        if (stamp.exists && stamp.changedNs >= m_llEditorSeenModifiedNs && stamp.changedNs <= now &&
            !m_questionOwner.isOwnRewrite(path.c_str(), stamp, GetTickCount()))
            m_seenSources[path] = stamp;
    }
}

bool CCompilerController::followQuestionsOnBus(const IDEWindowSearch& search)
{
    const CString& projectName = search.sProjectName;
    const DWORD process = routeProcess(search);
    noteIDESave(search);
    // The program's rewrites stay its own to have asked about while the
    // IDE shows no text typed since the proven save.
    followEditorState(search);
    bool usersShown = false;
    answerQuestionsOnBus(process, false, &usersShown);
    // A question of the user's about a file that has gone was answered:
    // the IDE holds the file as the user chose (re-read, or its own text
    // kept), unless the file changed again meanwhile.
    for (auto it = m_askedOfUser.begin(); it != m_askedOfUser.end();) {
        if (m_route.isShown(process, it->second.first)) {
            ++it;
            continue;
        }
        if (fileStampOf(it->first.c_str()) == it->second.second)
            m_seenSources[it->first] = it->second.second;
        it = m_askedOfUser.erase(it);
    }
    // The IDE looks at its files as it becomes the active window: the
    // user's visit. Once it has been there a moment and asks nothing more,
    // it holds the files as they were when the visit began: those another
    // program changed before are re-read (or kept by the user's answer).
    const DWORD now = GetTickCount();
    noteIDEActivation(projectName);
    // (A visit seen at one poll counts once the IDE has had its moment and
    // asks the user nothing more, wherever the user went since.)
    if (m_bUserVisiting && !usersShown && now - m_dwUserVisitAt >= m_dwUserLookMs) {
        SourceStamps current;
        rewrittenSources(current);
        for (const auto& [path, stamp] : m_visitStamps) {
            const auto it = current.find(path);
            if (it != current.end() && it->second == stamp)
                m_seenSources[path] = stamp;
        }
        m_visitStamps.clear();
        m_bUserVisiting = false;
    }
    // A question of the user's is announced (LCD, status window), not
    // brought up.
    followUserQuestion(process);
    return usersShown;
}

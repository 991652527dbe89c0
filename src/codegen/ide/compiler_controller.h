// CCompilerController: the external IDE as the program drives it. It keeps
// the IDE process that the program started, finds the IDE's main window for
// the open project by its title, reads the IDE's state from that title, and
// sends the IDE Save All, Build, Start Debugging and Stop Debugging.
//
// A Code::Blocks that publishes its windows on the desktop's accessibility
// bus is driven there (CIDEMenuCommands): its commands are its menu items'
// actions, its questions are read and answered through their buttons
// (CIDEBusQuestions), and none of its windows is ever made active for the
// program's work. Otherwise the commands are keystroke scripts: the IDE is
// made active for their keys only in a pause of the user's input
// (CIDEActivationGate), and the foreground goes back to the program's window
// right after them.
//
// The program never takes the keyboard from the user and never undoes the
// user's going to the IDE. The IDE the program starts cannot take the front
// by itself (CIDEFrontGuard, started with it); where that does not act,
// text that came into the IDE while it was in front without the user going
// there is never saved by the program (CIDEHeldFiles).
//
// The searches and commands follow the kind of the IDE that the program
// started; for an IDE it did not start they follow the kind the document
// has chosen. An IDE that the user started can be adopted: it is then
// closed through its window, as it has no process handle here.
#pragma once

#include "codegen/ide/ide_accessible_route.h"
#include "codegen/ide/ide_activation_gate.h"
#include "codegen/ide/ide_bus_questions.h"
#include "codegen/ide/ide_front_guard.h"
#include "codegen/ide/ide_held_files.h"
#include "codegen/ide/ide_menu_commands.h"
#include "codegen/ide/ide_question_owner.h"
#include "codegen/ide/ide_save_check.h"
#include "platform/cstring.h"
#include "platform/desktop/desktop.h"
#include "platform/types.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

class CKeystrokeEngine;

// One search of the IDE's main window.
struct IDEWindowSearch {
    DWORD dwProcessId = 0;  // out: the process that owns the window found
    CString sTitle;         // out: its whole title; empty when none
    CString sProjectName;   // in
    int nState = 0;         // out: 0 idle, 1 running, 2 debugging
    DesktopWindow hWnd = 0; // out: the window found
};

enum class IDECommand { SaveAll, Build, StartDebugging, StopDebugging };

// A question that an IDE asks in a modal window of its own while it has the
// project open, found by the window's title, and the keys that answer it.
struct IDEQuestion {
    const char* title;
    const char* answer;
};

// One keystroke script of a command, with how it is played.
struct IDEKeyScript {
    CString keys;
    bool autoActivate = true;
    bool adjustShowState = true;
};

class CCompilerController {
public:
    static constexpr DWORD kNoId = 0xFFFFFFFFu;
    // What isIDEWindowOpen answers for a window whose process is not known.
    static constexpr DWORD kUnknownProcess = 0xFFFFFFFEu;
    // The pause after every command but Save All.
    static constexpr DWORD kCommandPauseMs = 500;

    // Title states as getIDEState reads them.
    enum : int { kStateIdle = 0, kStateRunning = 1, kStateDebugging = 2, kStateLoading = 3, kStateNoIDE = 4 };

    CCompilerController();
    ~CCompilerController();
    CCompilerController(const CCompilerController&) = delete;
    CCompilerController& operator=(const CCompilerController&) = delete;

    // Forgets the IDE (the process runs on).
    void reset();
    static bool isProcessAlive(DWORD processId);
    // The IDE process the program drives from now on: it was started, or
    // taken over (its editors and files as they are now are what it holds).
    void ideStarted();

    // The process id of the project's IDE window (kUnknownProcess when the
    // window names none); 0 when there is no such window.
    DWORD isIDEWindowOpen(const CString& projectName);
    // True with the title state when the window is found; false with 3
    // (the started IDE still loads) or 4 (no IDE) otherwise.
    bool getIDEState(const CString& projectName, int& state);

    // The user asked for the IDE ("-> C++"): its window is brought to the
    // front (driven through its menus too: the user goes there), once the
    // questions it asks about files the program rewrote are answered.
    void showIDEToUser(const CString& projectName);
    // Brings the project's IDE window to the front for the program's work
    // on the key route (nothing on the accessibility route), once the
    // questions it asks about files the program rewrote are answered.
    void activateIDE(const CString& projectName);
    // Has the IDE look at the files the program rewrote since it last
    // looked and answers the questions it asks about them: on the key route
    // it is activated for the moment it needs (in a pause of the user's
    // input), the program's window in front meanwhile; on the accessibility
    // route nothing is made active (it asks as the user goes to it). True
    // when a question was answered.
    bool settleRewriteQuestions(const CString& projectName);
    void minimizeIDE(const CString& projectName);
    // Before the program rewrites the project's files and brings the IDE
    // back with activateIDE: driven by keys, the IDE is minimised meanwhile;
    // driven through its menus it is never brought back for the program,
    // so its window stays where the user has it (minimised, the user would
    // have to look for it).
    void setIDEAsideForRewrite(const CString& projectName);
    void maximizeIDE(const CString& projectName);
    void hideIDE(const CString& projectName);
    void prepareIDEWindow(const CString& projectName);
    bool closeExpressStartPage();

    // True when the keys went to the IDE window; false when none (or not
    // all) did: no IDE window, a question of the user's that would take
    // them, the user at work at the program all the while (the IDE is made
    // active only in a pause of the user's input), or the user's input
    // while they went (they stop there). keysHeldBackReason() then says
    // why, when it was not the window. The IDE window is activated for the
    // keys and left in front: the commands hand the foreground back right
    // after.
    bool sendKeys(const CString& projectName, const CString& keys, bool autoActivate, bool adjustShowState);
    // Why the last command that did not reach the IDE was held back; empty
    // when it went or no IDE window was found.
    const CString& keysHeldBackReason() const { return m_sKeysHeldBack; }
    // Whether the last keys were held back by the user's own work at the
    // program (not by a question or a lost key).
    bool keysHeldForUser() const { return m_bKeysHeldForUser; }
    // The sources another program changed that the IDE has not re-read
    // (their full paths).
    std::vector<std::string> filesChangedByAnotherProgram() const { return m_files.foreignChanges(); }
    // Why the last save was held, and the files it named (the LCD names
    // them): a question of the IDE's that is the user's, files changed on
    // disk that the IDE has not read while its editors may hold typed text,
    // or editors that keys went into while the IDE had put itself in front.
    enum class SaveHold { None, UsersQuestion, ChangedOnDisk, UnaskedText };
    SaveHold saveHold() const { return m_saveHold; }
    const std::vector<std::string>& filesHoldingSave() const { return m_filesHoldingSave; }
    // The program's rewrites that the IDE has not taken yet.
    std::vector<CString> heldRewrites() const { return m_questionOwner.standingClaims(); }
    // The gate of every activation of the IDE's windows (tests set its bound).
    CIDEActivationGate& activationGate() { return m_gate; }
    // What the program knows of the files the IDE holds.
    CIDEHeldFiles& heldFiles() { return m_files; }
    // Save All, unless the look before it (see lookBeforeSaving) holds it.
    void saveAll(const CString& projectName);
    // Save All, then a bounded wait (the program's window in front) until
    // the save is proven (CIDESaveProof). True at once when no IDE window is
    // open (it holds no text); false with the reason when the save is not
    // proven by m_dwSaveConfirmMs (nothing may then be rewritten).
    bool saveAllConfirmed(const CString& projectName, DWORD floorMs, CString& reason);
    DWORD m_dwSaveConfirmMs = 8000;
    DWORD m_dwSaveResendMs = 2000;
    // Whether an IDE title marks the editor it shows as modified.
    static bool titleShowsModified(const CString& title);
    // The build key alone (for Code::Blocks with a watched project folder,
    // the objects of a source's rewrite second go first); false when no
    // IDE window took it, or the look before it (Code::Blocks' build key
    // saves every modified editor first) held it. The caller follows the
    // build.
    bool sendBuildKey(const CString& projectName);
    // The build key; for an IDE that writes no build log (Code::Blocks) with
    // a project folder watched, the build is then awaited (bounded): a key
    // that shows no build (no compiler started by the IDE, no object
    // written) is sent once more. True when the build was seen to begin (or
    // is not followed).
    bool build(const CString& projectName);
    // How long a build key may take to show its build before it is sent
    // once more, and before the build counts as not seen.
    DWORD m_dwBuildStartMs = 8000;
    // How long a command waits for an IDE on the accessibility bus that
    // does not answer there.
    DWORD m_dwBusyIDEWaitMs = 10000;
    // Reads the IDE process's processor time for the look before a key that
    // saves (tests).
    void setIdleCpuReader(CIDESaveCheck::CpuReader reader) { m_saveCheck.setCpuReader(std::move(reader)); }
    // The front guard the IDE the program starts is given (its environment
    // for the start, and its gate).
    CIDEFrontGuard& frontGuard() { return m_frontGuard; }
    // The user's Debug: the IDE's debugger starts, and the IDE may come to
    // the front by itself while it runs (a breakpoint shows its line): the
    // guard's gate is open meanwhile.
    void startDebugging(const CString& projectName);
    void stopDebugging(const CString& projectName);

    // Takes over the project's IDE window that the user started; false when
    // the program started the IDE itself or no such window exists.
    bool adoptIDE(const CString& projectName);
    bool isAdopted() const { return m_bAdopted; }
    // Asks the project's IDE window to close, as its close box would.
    bool closeIDEWindow(const CString& projectName);
    // Waits (bounded) until the project's IDE window is gone.
    bool waitForIDEWindowGone(const CString& projectName, DWORD timeoutMs);
    // Waits (bounded) until the IDE process has ended, answering the
    // questions it asks on its way out; false when it still runs.
    bool waitForIDEToQuit(HANDLE process, DWORD processId, DWORD timeoutMs);
    // One look of that wait, never waiting: whether the IDE has ended (the
    // process given, else the id), and the answer to a question it shows
    // on its way out (a question answered earlier is answered again once
    // answersForgottenAt lies far enough back, which then moves on).
    bool hasIDEQuit(HANDLE process, DWORD processId) const;
    void answerQuittingIDE(DWORD processId, DWORD& answersForgottenAt);

    // The questions of a kind that come back while the program works with
    // the IDE, with their answers; none for a kind that asks none.
    static std::vector<IDEQuestion> ideQuestions(int kind);
    // Answers (by keys) every question of the IDE process (any process
    // when the id is not known) that shows now or within waitMs; after an
    // answer a next question is awaited for nextWaitMs, unless the expected
    // number (when above 0) has been answered. A question still shown
    // m_dwAnswerTakesMs after its answer lost it and is answered again,
    // kMostAnswersPerQuestion times at most. The number of questions that
    // went on their answer.
    static constexpr DWORD kNextQuestionMs = 500;
    int answerIDEQuestions(DWORD processId, DWORD waitMs, DWORD nextWaitMs = kNextQuestionMs, int expected = 0);
    // The folder whose files the IDE holds (the project's folder).
    void watchProjectFolder(const CString& folder);
    // The program has just written this file, after a proven save: the
    // IDE's "Reload file?" about it is the program's to answer (see
    // CIDEQuestionOwner, CIDEBusQuestions); every other one is the user's.
    void noteRewrite(const CString& path);
    // How long such a write stays fresh on the key route.
    void setRewriteClaimMs(DWORD ms) { m_questionOwner.m_dwClaimMs = ms; }
    // How long the IDE may take to ask after its window was activated for a
    // rewritten file (key route): at least m_dwQuestionWaitMs, at most
    // m_dwRewriteQuestionWaitMs.
    DWORD m_dwQuestionWaitMs = 300;
    DWORD m_dwRewriteQuestionWaitMs = 10000;
    // The longest a question may take to go after its answer.
    DWORD m_dwAnswerTakesMs = 3000;
    static constexpr int kMostAnswersPerQuestion = 3;

    // How the controller's bounded waits pass their time: a window program
    // lets its events run meanwhile (the window repaints and answers);
    // without one the thread sleeps.
    void setPause(std::function<void(DWORD)> pause);
    void pause(DWORD ms);
    // How the moment an IDE's question needs to take its keyed answer
    // passes (key route: the IDE has the keyboard): a window program
    // repaints, but runs no timer and takes no input; without one the
    // thread sleeps.
    void setQuietPause(std::function<void(DWORD)> pause) { m_quietPause = std::move(pause); }
    static constexpr DWORD kAnswerMomentMs = 1000;
    static constexpr DWORD kMomentPollMs = 10;
    DWORD m_dwAnswerSettleMs = 150;
    // The moment the IDE keeps the focus after an activation that makes it
    // look at its files (key route): until it asks, or it has been idle for
    // kIdeIdleMs, m_dwMomentMs at most; m_dwUnseenMomentMs for an IDE whose
    // process is not known.
    static constexpr DWORD kIdeIdleMs = 150;
    DWORD m_dwMomentMs = 2000;
    DWORD m_dwUnseenMomentMs = 250;
    static constexpr DWORD kIdleQuietMs = 400;

    // The document's chosen kind, read for an IDE that the program did not
    // start; the pointed-to value must outlive the controller's use.
    void setDocumentKind(const int* pKind) { m_pDocumentKind = pKind; }
    // The kind that the searches and commands follow now.
    int searchKind() const;
    // Makes the program's window the foreground window again after the
    // program made the IDE active for its keys (key route): the window that
    // had the keyboard before (a dialog included, when it is still shown;
    // else the window the user works in) gets it back, and the program's
    // windows are put above the IDE's before the user can click. Each
    // hand-back is kept in a short record of the program's actions on the
    // keyboard's place.
    void returnForeground(const char* fromFunction = __builtin_FUNCTION(), unsigned fromLine = __builtin_LINE());
    // The last few of those actions (hand-backs, the IDE's questions
    // answered), latest last: how long ago, what and from where, one per
    // line; for the reports of what took the keyboard from the IDE.
    CString recentFocusActions() const;
    // A shown window of the IDE's process (0: none known) with a title,
    // that is not the IDE's main window and not a question the program
    // answers itself: the IDE waits there for the user (its first start's
    // compiler choice, a question of its own). 0 when none.
    DesktopWindow userQuestion(DWORD processId, CString& title) const;
    // Whether the window is such a window of the process (its title then).
    bool isUserQuestion(DesktopWindow window, DWORD processId, CString& title) const;
    // The title of the IDE's window that waits for the user; empty when none.
    const CString& waitingQuestion() const { return m_sWaitingQuestion; }
    // Told the title when a window of the IDE waits for the user's answer,
    // and an empty title when it has gone. It is never brought to the
    // front: the user goes to it.
    void setIDEQuestionNotice(std::function<void(const CString&)> notice) { m_questionNotice = std::move(notice); }
    // Replaces the hand-back of the foreground to the main window (tests).
    void setForegroundReturn(std::function<void()> handBack) { m_returnForeground = std::move(handBack); }

    // Whether a window title shows the project's IDE of a kind, with the
    // state it reads.
    static bool matchIDETitle(int kind, const CString& title, const CString& projectName, int& state);
    // Whether a title is that of a kind's main window (its product's name
    // in it), whatever project it shows.
    static bool isIDEMainTitle(int kind, const CString& title);
    // The scripts that a command plays for a kind, in order.
    static std::vector<IDEKeyScript> commandScripts(int kind, IDECommand command);
    // The menu item (its labels from the menu bar) that does the command in
    // a kind's IDE; empty for a kind that is not driven through its menus.
    static std::vector<CString> commandMenuPath(int kind, IDECommand command);

    // ---- the accessibility route ----
    // Whether the project's IDE is driven through its accessibility
    // interface now: a Code::Blocks whose process publishes its main window
    // on the desktop's bus. Otherwise its keys are the way in.
    bool drivesByActions(const CString& projectName);
    CIDEAccessibleRoute& accessibleRoute() { return m_route; }
    // Told once per IDE process driven by keys where it could have been
    // driven through its menus, as its first keys go; and the questions
    // about the program's own rewrites that were left to the user, with why.
    void setKeyRouteNotice(std::function<void(const CString&)> notice) { m_keyRouteNotice = std::move(notice); }
    void setStatusNotice(std::function<void(const CString&)> notice) { m_statusNotice = std::move(notice); }
    // Polled by the window side (never waiting) while the project's IDE is
    // open: follows what the IDE holds and shows (its editors, its own
    // saves, the user's keys into it and its activations); on the
    // accessibility route answers the questions about the program's own
    // rewrites that the program may answer, announces those of the user's
    // (never bringing them up), and counts the IDE's look at its files
    // as the user goes to it.
    void followIDE(const CString& projectName);
    // A look that took this long met an IDE that does not answer on the
    // bus: the next look comes only this much later.
    static constexpr DWORD kSlowQuestionLookMs = 300;
    static constexpr DWORD kQuestionLookPauseMs = 5000;
    // How often the IDE's processes are looked at for a debugger the user
    // started there.
    static constexpr DWORD kDebuggerLookMs = 1000;
    // How long the IDE must have been the active window, asking nothing
    // more, before it counts as having looked at its files.
    void setUserLookMs(DWORD ms) { m_files.m_dwUserLookMs = ms; }

    int m_nIDEKind;
    bool m_bLaunched;
    HANDLE m_hProcess;
    HANDLE m_hThread;
    DWORD m_dwProcessId;
    DWORD m_dwThreadId;
    bool m_bAdopted = false;

private:
    // The process of the IDE that the program started or took over; 0 when
    // none is known (the IDE is then found by its title alone).
    DWORD ownIDEProcess() const;
    bool searchIDEWindow(IDEWindowSearch& search) const;
    // The file whose new write proves that the found IDE handled Save All
    // (Code::Blocks' configuration file); empty when it cannot be known.
    CString saveProofFile(const IDEWindowSearch& search) const;
    // A shown question of the kind in use from the process; 0 when none.
    DesktopWindow findIDEQuestion(DWORD processId, IDEQuestion& question) const;
    // Activates the found IDE window and answers what it asks then; true
    // when something was answered (the window's title may have changed).
    bool settleIDEQuestions(const IDEWindowSearch& search, bool activate);
    // Runs the action on an engine set up on the IDE window, when there is one.
    void withIDEWindow(const CString& projectName, const std::function<void(CKeystrokeEngine&)>& action);
    // False when the command did not reach the IDE (keysHeldBackReason).
    bool runCommand(const CString& projectName, IDECommand command);
    // The IDE's process: the window's owner, else the process started.
    DWORD ideProcessId(const CString& projectName) const;
    // The IDE's process for a search: the window's owner, else the own one.
    DWORD routeProcess(const IDEWindowSearch& search) const;
    // Whether a shown "Reload file?" window is the program's to answer
    // (key route).
    bool isOwnReloadQuestion(DesktopWindow window) const;
    // A "Reload file?" of the IDE's process that is the user's; 0 when none.
    DesktopWindow usersReloadQuestion(DWORD processId) const;

    // ---- the accessibility route ----
    bool usesActions(const IDEWindowSearch& search);
    // Tells the user once per IDE process that it is driven by keys.
    void noteKeyRoute(DWORD process);
    // One look at the IDE on the bus and at what it holds; the look's result.
    CIDEBusQuestions::Look followOnBus(const IDEWindowSearch& search, bool quitting);
    // Follows what the IDE holds (titles, keys, activations).
    void followFiles(const IDEWindowSearch& search, bool usersQuestion);
    // The look before a save: false with the reason (and the files named
    // in filesHoldingSave) when no save may go now. On the accessibility
    // route nothing is made active (see checkBeforeSavingByActions); on the
    // key route the IDE looks at a file another hand changed first (see
    // CIDESaveCheck). Text that came into the IDE unasked holds either.
    bool lookBeforeSaving(const IDEWindowSearch& search, const CString& what, CString& reason);
    bool checkBeforeSavingByActions(const IDEWindowSearch& search, const CString& what, CString& reason);
    bool checkUnaskedText(const CString& what, CString& reason);
    // Makes the IDE the active window for the moment in which it looks at
    // its files (key route): it keeps the focus until asked() or it has
    // handled the activation, and the program's window has it back unless
    // it asked.
    void haveIDELook(const IDEWindowSearch& search, const std::function<bool()>& asked);
    // A question of the user's: announced (never brought up).
    void followUserQuestion(DWORD processId);
    void forgetWaitingQuestion();
    void quietPause(DWORD ms);
    // After an answer was played into the question: the question's going
    // and the IDE's own re-activation, within the moment.
    void awaitAnswerMoment(DesktopWindow question);
    // The IDE keeps the focus (the window repaints) until done(), or until
    // it has been idle a while, or its window has gone; a moment at most.
    void holdForIDE(const CString& projectName, DWORD processId, const std::function<bool()>& done);
    // The program's windows the user works in, as the desktop has them
    // (this process's windows of the titles AfxWorkingWindowTitles gives),
    // bottom first; empty when the one the user works in is not found.
    static std::vector<DesktopWindow> ownWorkingWindows(const std::vector<CString>& titles);
    // Puts the program's working windows (bottom first) above every other
    // program's window that lies over one of them; false when none lay
    // under another's.
    static bool restackOwnWindows(const std::vector<DesktopWindow>& own);
    static bool ownWindowsCovered(const std::vector<DesktopWindow>& own);
    // Waits (boundedly, repainting) until the program's windows lie above
    // every other program's window that covers them.
    void awaitOwnWindowsOnTop(const std::vector<DesktopWindow>& own);
    static constexpr DWORD kStackingWaitMs = 1000;
    static constexpr DWORD kRestackSettleMs = 500;
    // Every activation of the IDE's windows passes it; false with the
    // reason kept when the user kept on working at the program.
    bool openGate();
    void noteFocusAction(const char* what, const char* fromFunction = __builtin_FUNCTION(),
                         unsigned fromLine = __builtin_LINE());
    void tellStatus(const CString& text);

    CIDEAccessibleRoute m_route;
    CIDEMenuCommands m_commands;
    CIDEQuestionOwner m_questionOwner;
    CIDEHeldFiles m_files;
    CIDEBusQuestions m_busQuestions;
    CIDESaveCheck m_saveCheck;
    CIDEActivationGate m_gate;
    CIDEFrontGuard m_frontGuard;
    // When the IDE's processes were last looked at for a debugger of its own.
    DWORD m_dwDebuggerLookAt = 0;
    // Follows the guard's gate: open while the user debugs from the IDE.
    void followDebugger(DWORD processId);
    // Whether a window of the IDE waits for the user's answer: no command
    // may go (the IDE takes none); the reason then.
    bool ideWaitsForUser(DWORD processId, CString& reason) const;
    std::function<void(const CString&)> m_keyRouteNotice;
    std::function<void(const CString&)> m_statusNotice;
    DWORD m_dwKeyRouteToldFor = 0;
    bool m_bQuestionLooksPaused = false;
    DWORD m_dwQuestionLooksPausedAt = 0;
    const int* m_pDocumentKind = nullptr;
    int m_nUnansweredActivations = 0;
    std::vector<std::string> m_filesHoldingSave;
    SaveHold m_saveHold = SaveHold::None;
    void holdSave(SaveHold hold, std::vector<std::string> files)
    {
        m_saveHold = hold;
        m_filesHoldingSave = std::move(files);
    }
    // Whether the last look on the bus found a "Reload file?" of the user's.
    bool m_bBusUsersReload = false;
    DWORD m_dwBusLookProcess = 0;
    // The question windows answered by keys that are still shown: when, and
    // how often. One is answered again only once its answer has had its time.
    struct AnsweredQuestion {
        DesktopWindow window;
        DWORD answeredAt;
        int answers;
    };
    std::vector<AnsweredQuestion> m_answeredQuestions;
    std::function<void()> m_returnForeground;
    struct FocusAction {
        DWORD at = 0;
        const char* what = nullptr;
        const char* function = nullptr;
        unsigned line = 0;
    };
    std::array<FocusAction, 12> m_focusActions{};
    size_t m_nFocusActions = 0;
    std::function<void(DWORD)> m_pause;
    std::function<void(DWORD)> m_quietPause;
    DesktopWindow m_waitingQuestion = 0;
    CString m_sWaitingQuestion;
    std::function<void(const CString&)> m_questionNotice;
    CString m_sKeysHeldBack;
    bool m_bKeysHeldForUser = false;
};

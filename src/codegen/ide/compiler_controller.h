// CCompilerController: the external IDE as the program drives it. It keeps
// the IDE process that the program started, finds the IDE's main window for
// the open project by its title, reads the IDE's state from that title, and
// sends the IDE Save All, Build, Start Debugging and Stop Debugging as
// keystroke scripts, handing the foreground back to the program's main
// window after each command. A Code::Blocks that publishes its windows on
// the desktop's accessibility bus is driven there instead (see
// CIDEAccessibleRoute): its commands are its menu items' actions, its
// questions are answered through their buttons, and it is never made the
// active window for the program's own work.
//
// The searches and commands follow the kind of the IDE that the program
// started; for an IDE it did not start they follow the kind the document
// has chosen. An IDE that the user started can be adopted: it is then
// closed through its window, as it has no process handle here.
#pragma once

#include "codegen/ide/codeblocks_configuration.h"
#include "codegen/ide/ide_accessible_route.h"
#include "codegen/ide/ide_activation_gate.h"
#include "codegen/ide/ide_focus_owner.h"
#include "codegen/ide/ide_question_owner.h"
#include "codegen/ide/ide_quiet_end.h"
#include "codegen/ide/ide_save_check.h"
#include "platform/cstring.h"
#include "platform/desktop/desktop.h"
#include "platform/types.h"

#include <array>
#include <functional>
#include <map>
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

    // The process id of the project's IDE window (kUnknownProcess when the
    // window names none); 0 when there is no such window.
    DWORD isIDEWindowOpen(const CString& projectName);
    // True with the title state when the window is found; false with 3
    // (the started IDE still loads) or 4 (no IDE) otherwise.
    bool getIDEState(const CString& projectName, int& state);

    // Brings the project's IDE window to the front, once the questions it
    // asks about files the program rewrote are answered.
    void activateIDE(const CString& projectName);
    // Has the IDE look at the files the program rewrote since it last
    // looked (it is activated for the moment it needs) and answers the
    // questions it asks about them, the program's window in front
    // meanwhile; nothing when no file was rewritten. True when a question
    // was answered.
    bool settleRewriteQuestions(const CString& projectName);
    void minimizeIDE(const CString& projectName);
    void maximizeIDE(const CString& projectName);
    void hideIDE(const CString& projectName);
    void prepareIDEWindow(const CString& projectName);
    bool closeExpressStartPage();

    // True when the keys went to the IDE window; false when none (or not
    // all) did: no IDE window, a question of the user's that would take
    // them, the user at work at the program all the while (the IDE is made
    // active only in a pause of the user's input: see CIDEActivationGate),
    // or the user's input while they went (they stop there).
    // keysHeldBackReason() then says why, when it was not the window.
    // Before the keys, the questions that the IDE asks about
    // the sources rewritten since it last looked are had and answered (an
    // activation handed back at once makes it look; the questions are
    // awaited with the program's window in front), so that no key is
    // swallowed by a question. The IDE window is activated for the keys and
    // left in front: the commands hand the foreground back right after.
    bool sendKeys(const CString& projectName, const CString& keys, bool autoActivate, bool adjustShowState);
    // Why the last keys that did not go were held back (the user's
    // question, the user's typing); empty when they went or no IDE window
    // was found.
    const CString& keysHeldBackReason() const { return m_sKeysHeldBack; }
    // Whether the last keys were held back by the user's own work at the
    // program (not by a question or a lost key).
    bool keysHeldForUser() const { return m_bKeysHeldForUser; }
    // The sources another program changed that the IDE has not re-read
    // (their full paths): a save would write its editors over them.
    std::vector<std::string> filesChangedByAnotherProgram() const { return foreignChanges(); }
    // The program's rewrites whose questions it holds for the user's next
    // visit to the IDE.
    std::vector<CString> heldRewrites() const { return m_questionOwner.heldClaims(); }
    // The gate of every activation of the IDE's windows (tests set its bound).
    CIDEActivationGate& activationGate() { return m_gate; }
    // Save All, unless the look before it (see lookBeforeSaving) holds it.
    void saveAll(const CString& projectName);
    // Save All, the foreground handed back right after the keys, then a
    // bounded wait (the program's window in front) until the save is proven:
    // for Code::Blocks its configuration file written anew after the keys
    // (see codeblocks_configuration.h), the IDE's title no longer marking its
    // front editor modified (a "*" before the file name) and the project
    // folder's sources no longer changing; the other kinds, which give no
    // such proof, wait at least floorMs instead of the file. True at once
    // when no IDE window is open (it holds no text); false with the reason
    // when the save is not proven by m_dwSaveConfirmMs (nothing may then be
    // rewritten).
    bool saveAllConfirmed(const CString& projectName, DWORD floorMs, CString& reason);
    DWORD m_dwSaveConfirmMs = 8000;
    // A question of the IDE that shows while the save is awaited has
    // swallowed the keys: one of the program's is answered and Save All
    // sent again, so many keys at most; one of the user's (a "Reload
    // file?" about a file the program did not write) ends the wait
    // unproven, the question left in front for the user.
    static constexpr int kMostSaveKeys = 3;
    // A Save All that the IDE dropped without a question in sight (one
    // that came while it finished answering a question) shows no proof:
    // after this long it is sent again, within kMostSaveKeys.
    DWORD m_dwSaveResendMs = 2000;
    static constexpr DWORD kSaveSettleMs = 300;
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
    // written) is sent once more, after the IDE's questions were answered.
    // An object that the IDE would take for newer than a source rewritten
    // within the same second is removed before the key.
    // True when the build was seen to begin (or is not followed).
    bool build(const CString& projectName);
    // How long a build key may take to show its build before it is sent
    // once more, and before the build counts as not seen.
    DWORD m_dwBuildStartMs = 8000;
    // How long a command waits for an IDE on the accessibility bus that
    // does not answer there (busy, or stopped for a while) before it is
    // refused; such an IDE is never driven by keys instead.
    DWORD m_dwBusyIDEWaitMs = 10000;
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
    // Answers every question of the IDE process (any process when the id is
    // not known) that shows now or within waitMs; after an answer a next
    // question is awaited for nextWaitMs, unless the expected number (when
    // above 0) has been answered. A question still shown m_dwAnswerTakesMs
    // after its answer lost it (a busy IDE shows its question before the
    // question takes keys) and is answered again, kMostAnswersPerQuestion
    // times at most. The number of questions that went on their answer.
    static constexpr DWORD kNextQuestionMs = 500;
    int answerIDEQuestions(DWORD processId, DWORD waitMs, DWORD nextWaitMs = kNextQuestionMs, int expected = 0);
    // The folder whose files the IDE holds (the project's folder): a file
    // there written since the IDE last had the focus from the program makes
    // it ask on its activation. Empty: nothing is known.
    void watchProjectFolder(const CString& folder);
    // The program has just written this file, after a proven save: the
    // IDE's "Reload file?" about it is the program's to answer while the
    // write is fresh (see CIDEQuestionOwner); every other one is the user's.
    void noteRewrite(const CString& path);
    // How long such a write stays fresh while nothing holds it for the
    // IDE's look.
    void setRewriteClaimMs(DWORD ms) { m_questionOwner.m_dwClaimMs = ms; }
    // How long the IDE may take to ask after its window was activated for a
    // rewritten file: at least m_dwQuestionWaitMs (an IDE seen idle after
    // that asks nothing more), at most m_dwRewriteQuestionWaitMs.
    DWORD m_dwQuestionWaitMs = 300;
    DWORD m_dwRewriteQuestionWaitMs = 10000;
    // The longest a question may take to go after its answer.
    DWORD m_dwAnswerTakesMs = 3000;
    static constexpr int kMostAnswersPerQuestion = 3;

    // How the controller's bounded waits pass their time: a window program
    // lets its events run meanwhile (the window repaints and answers);
    // without one the thread sleeps. Before each wait, an IDE that has taken
    // the focus on its own is handed it back (keepForeground).
    void setPause(std::function<void(DWORD)> pause) { m_pause = std::move(pause); }
    void pause(DWORD ms);
    // How the moment an IDE's question needs to take its answer passes (the
    // IDE has the keyboard): a window program repaints, but runs no timer
    // and takes no input; without one the thread sleeps. The moment lasts
    // until the question has gone and m_dwAnswerSettleMs more, during which
    // the IDE asks for its main window (while it still has the focus, so
    // that it does not take it again after the hand-back), kAnswerMomentMs
    // at most.
    void setQuietPause(std::function<void(DWORD)> pause) { m_quietPause = std::move(pause); }
    static constexpr DWORD kAnswerMomentMs = 1000;
    static constexpr DWORD kMomentPollMs = 10;
    DWORD m_dwAnswerSettleMs = 150;
    // The moment the IDE keeps the focus after an activation that makes it
    // look at its files: until it asks, or it has been idle for kIdeIdleMs
    // (it has handled the activation), m_dwMomentMs at most;
    // m_dwUnseenMomentMs for an IDE whose process is not known (its work
    // cannot be seen).
    static constexpr DWORD kIdeIdleMs = 150;
    DWORD m_dwMomentMs = 2000;
    DWORD m_dwUnseenMomentMs = 250;
    // An IDE that has used next to no processor time for this long after
    // its activation shows no question any more (it has handled the
    // activation): the wait for its questions about rewritten files ends.
    static constexpr DWORD kIdleQuietMs = 400;

    // The document's chosen kind, read for an IDE that the program did not
    // start; the pointed-to value must outlive the controller's use.
    void setDocumentKind(const int* pKind) { m_pDocumentKind = pKind; }
    // The kind that the searches and commands follow now.
    int searchKind() const;
    // Whether the user clicked, since the tick, a window that is not one of
    // the program's own (the IDE's, say): the user's choice of where the
    // keyboard goes.
    bool userClickedAwaySince(DWORD tick) const;
    // Whether the user's last click, since the tick, went into the window.
    static bool userClickedOnSince(DesktopWindow window, DWORD tick);
    // Makes the program's main window the foreground window again.
    // The window that had the keyboard before the IDE was made active gets
    // it back (a dialog included, when it is still shown; else the window
    // the user works in), and the program's windows are put above the
    // IDE's before the user can click (the stacking awaited, boundedly).
    // Each hand-back is kept in a short record of the program's actions on
    // the keyboard's place.
    void returnForeground(const char* fromFunction = __builtin_FUNCTION(), unsigned fromLine = __builtin_LINE());
    // The last few of those actions (hand-backs, the keyboard held and let
    // go, the IDE's questions answered), latest last: how long ago, what and
    // from where ("1200 ms ago: hand-back, keepForeground (line 1790)"), one
    // per line; for the reports of what took the keyboard from the IDE.
    CString recentFocusActions() const;
    // After a command has handed the foreground back, the IDE may take it
    // once more: a window manager focuses a question's parent as the
    // question goes. Polled by the window side (never waiting): while the
    // IDE holds the focus as a consequence of the program's own action
    // (CIDEFocusOwner: soon after it, with no input of the user's since),
    // the foreground is handed back again, kMostForegroundReturns times at
    // most; a focus the user gives the IDE ends the watch at once and is
    // left there (the IDE's own requests are the build watch's to undo).
    // Within kKeepForegroundMs of the hand-back the program's windows are
    // kept above the IDE's while they have the keyboard. False once that
    // watch is over (or none runs): the poll can stop.
    static constexpr DWORD kKeepForegroundMs = 4000;
    static constexpr int kMostForegroundReturns = 3;
    // Only the project's own IDE window is ever left for the program's: a
    // window of the IDE that waits for the user's answer (userQuestion) is
    // brought to the front once, left there, and announced
    // (setIDEQuestionNotice); the watch goes on while it waits.
    bool keepForeground();
    // The most a started IDE is watched for its window to show, counted
    // from the launch or from the answer to the last question it asked.
    static constexpr DWORD kLaunchWatchMs = 180000;
    // Hands the foreground back after a command on the project's IDE and
    // watches, for keepForeground, whether the IDE takes it again.
    void handBackForeground(const CString& projectName);
    // The same for an IDE just started: its window, when it shows, may take
    // the focus; the watch lasts until it has shown, then as after a command.
    void watchLaunchedIDE(const CString& projectName);
    // Ends the watch (the user asked for the IDE).
    void endForegroundWatch();
    // While the IDE works on its own (its build), the keyboard stays the
    // user's: Code::Blocks asks for its main window as its build ends, and
    // such a request of the IDE's own is undone as soon as it is seen; a
    // focus the user gives the IDE (a click, a key of the window manager)
    // is no request of the IDE's and is left, and so is a window of the IDE
    // that waits for the user's answer (userQuestion). Begun when the build key has
    // gone; polled by the window side (never waiting), which also has it end
    // after the build's result: no sooner than kAfterBuildWatchMs after it,
    // and not before the IDE is idle (CIDEQuietEnd): a loaded machine may
    // have the IDE ask for its main window long after the result. Every
    // other command the program plays into the IDE is followed the same
    // way, from its hand-back until the IDE is idle after it.
    void beginBuildWatch(const CString& projectName);
    void endBuildWatchAfter(DWORD ms);
    // Reads the IDE process's processor time for that end, and for the
    // look before a key that saves (tests).
    void setIdleCpuReader(CIDEQuietEnd::CpuReader reader)
    {
        m_buildWatchEnd.setCpuReader(reader);
        m_saveCheck.setCpuReader(std::move(reader));
    }
    // False once the watch is over (or none runs): the poll can stop.
    bool keepForegroundDuringBuild();
    bool isWatchingBuild() const { return m_bWatchingBuild; }
    static constexpr DWORD kAfterBuildWatchMs = 3000;
    // How long after the IDE's request the focus it gets is still that
    // request's (a loaded window manager carries requests out late).
    static constexpr DWORD kRequestCarriedOutMs = 2500;
    bool isWatchingForeground() const { return m_bKeepingForeground; }
    // Called whenever a watch begins: the window side polls keepForeground.
    void setForegroundWatchStarted(std::function<void()> started) { m_foregroundWatchStarted = std::move(started); }
    // A shown window of the IDE's process (0: none known) with a title,
    // that is not the IDE's main window and not a question the program
    // answers itself (ideQuestions): the IDE waits there for the user (its
    // first start's compiler choice, a question of its own). 0 when none.
    DesktopWindow userQuestion(DWORD processId, CString& title) const;
    // Whether the window is such a window of the process (its title then).
    bool isUserQuestion(DesktopWindow window, DWORD processId, CString& title) const;
    // The title of the IDE's window that the watch brought to the front and
    // that still waits for the user; empty when none.
    const CString& waitingQuestion() const { return m_sWaitingQuestion; }
    // Told the title when the watch has brought such a window to the front,
    // and an empty title when it has gone.
    void setIDEQuestionNotice(std::function<void(const CString&)> notice) { m_questionNotice = std::move(notice); }
    // Replaces the hand-back of the foreground to the main window (tests).
    void setForegroundReturn(std::function<void()> handBack) { m_returnForeground = std::move(handBack); }
    // How the user's keys are kept at the program's window (true) and let go
    // again (false); it returns whether that was done. Code::Blocks asks for
    // the front by itself as it shows its build log at a build's start, as
    // its build ends and as it reloads a file: the window manager may give
    // it, and what the user types at the program meanwhile would go into
    // the IDE's editor. So while a command or an answer of the program's
    // may bring such a request about, the keyboard is held for the program.
    void setKeyboardHold(std::function<bool(bool)> hold) { m_keyboardHold = std::move(hold); }
    // Told when the keyboard has been held: followKeyboardHold is to be
    // polled from then on until it has gone.
    void setKeyboardHoldStarted(std::function<void()> started) { m_keyboardHoldStarted = std::move(started); }
    bool isHoldingKeyboard() const { return m_bKeyboardHeld; }
    // Lets the keyboard go (polled): at once after a click of the user's
    // that put another program's window in front (the user chooses where
    // the keys go), else once the IDE neither
    // builds nor holds the front and m_dwKeyboardHoldMs have passed, and in
    // any case after kKeyboardHoldMostMs.
    void followKeyboardHold(const CString& projectName);
    DWORD m_dwKeyboardHoldMs = 1500;
    DWORD m_dwClickSettleMs = 300;
    static constexpr DWORD kKeyboardHoldMostMs = 600000;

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
    // on the desktop's bus. Otherwise its keys are the way in, with the
    // activation gate and the foreground watches.
    bool drivesByActions(const CString& projectName);
    CIDEAccessibleRoute& accessibleRoute() { return m_route; }
    // Told once per IDE process driven by keys where it could have been
    // driven through its menus (a Code::Blocks with no accessibility bus,
    // or one that does not publish its windows there), as its first keys go.
    void setKeyRouteNotice(std::function<void(const CString&)> notice) { m_keyRouteNotice = std::move(notice); }
    // Polled by the window side (never waiting) while the project's IDE is
    // open: on the accessibility route, a "Reload file?" about a file the
    // program rewrote after a proven save is answered through its "Yes"
    // when the IDE asks it (as the user goes to it), unless the IDE shows
    // text typed since; a question of the user's is announced, never
    // brought up; and a file another program changed counts as re-read
    // once the IDE has been the user's active window and asks nothing more
    // about it. Does nothing on the key route.
    void followIDEQuestions(const CString& projectName);
    // A look that took this long met an IDE that does not answer on the
    // bus: the next look comes only this much later.
    static constexpr DWORD kSlowQuestionLookMs = 300;
    static constexpr DWORD kQuestionLookPauseMs = 5000;
    // How long the IDE must have been the user's window, or asked nothing
    // more after it was, before it counts as having looked at its files.
    DWORD m_dwUserLookMs = 1500;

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
    // False when no script could be sent (no IDE window).
    bool runCommand(const CString& projectName, IDECommand command);
    // The IDE's process: the window's owner, else the process started.
    DWORD ideProcessId(const CString& projectName) const;

    // The stamps of the watched folder's sources now (into now), and how
    // many of them were written since the IDE last saw them.
    using SourceStamps = std::map<std::string, FileStamp>;
    int rewrittenSources(SourceStamps& now) const;

    // Whether a source the IDE holds was changed by another hand since the
    // program last saw it (neither the IDE's proven save nor a fresh
    // rewrite of the program's), and those sources.
    bool foreignSourceChange() const;
    std::vector<std::string> foreignChanges() const;
    // Whether a shown "Reload file?" window is the program's to answer.
    bool isOwnReloadQuestion(DesktopWindow window) const;

    // The accessibility route (see drivesByActions).
    bool usesActions(const IDEWindowSearch& search);
    DWORD routeProcess(const IDEWindowSearch& search) const;
    // Waits (bounded by m_dwBusyIDEWaitMs, the window answering meanwhile)
    // until the IDE answers on the bus; false when it did not, or has left.
    bool awaitAnswerOnBus(DWORD process);
    // Why a command did not go to an IDE that did not answer on the bus.
    CString busyOnBusReason() const;
    // Tells the user (setKeyRouteNotice) once per IDE process that it is
    // driven by keys; called as keys go to it.
    void noteKeyRoute(DWORD process);
    // Answers the questions the bus shows about the program's rewrites (and,
    // quitting, "Layout changed"); the number answered. The user's
    // "Reload file?" shown: true in usersShown.
    int answerQuestionsOnBus(DWORD processId, bool quitting, bool* usersShown = nullptr);
    // The look before a save on the accessibility route: nothing is made
    // active; a file another program changed that the IDE has not re-read
    // holds the save (the user is told which and to answer the IDE).
    bool checkBeforeSavingByActions(const IDEWindowSearch& search, const CString& what, CString& reason);
    // One look of the route at the IDE's questions and the user's visits
    // (see followIDEQuestions); true while a question of the user's shows.
    bool followQuestionsOnBus(const IDEWindowSearch& search);
    // The window the user's last click went to: the one under the pointer
    // as the click came, else (where the desktop cannot tell) the one
    // under it now. A window that took the front by itself and came over
    // the place clicked is not it.
    static DesktopWindow windowOfLastClick();
    // Whether the user's last click went into one of the program's own
    // windows.
    bool lastClickAtProgram() const;
    // Whether the user clicked, at most ms ago, a window that is not the
    // program's.
    bool userClickedAwayWithin(DWORD ms) const;
    // Follows the IDE's title: an editor seen modified and then unmarked
    // was saved by the IDE (the user's save there), and its file as written
    // then is one the IDE holds.
    void noteIDESave(const IDEWindowSearch& search);
    CIDEAccessibleRoute m_route;
    std::function<void(const CString&)> m_keyRouteNotice;
    DWORD m_dwKeyRouteToldFor = 0;
    // The user's own visit to the IDE, which makes it look at its files:
    // when it began, and the sources as they were then.
    DWORD m_dwUserVisitAt = 0;
    bool m_bUserVisiting = false;
    // The editor that the IDE's title last showed modified ("" when none),
    // and when it was seen so, on the file system's clock (status change
    // times): the title seen unmarked next is the IDE's save of it.
    CString m_sEditorSeenModified;
    long long m_llEditorSeenModifiedNs = 0;
    bool m_bIDEWasActive = false;
    bool m_bQuestionLooksPaused = false;
    DWORD m_dwQuestionLooksPausedAt = 0;
    SourceStamps m_visitStamps;
    // The files that a question of the user's on the bus names: the
    // question, and the file as it was when it asked.
    std::map<std::string, std::pair<AccessibleElement, FileStamp>> m_askedOfUser;
    // A "Reload file?" of the IDE's process that is the user's; 0 when none.
    DesktopWindow usersReloadQuestion(DWORD processId) const;
    CIDEQuestionOwner m_questionOwner;
    // Before a key that makes the IDE save (Save All, the build key): a
    // source the IDE holds that another hand changed has the IDE look at it
    // first (see CIDESaveCheck). False with the reason when no key may go:
    // the IDE asks the user about it (the question is left in front and
    // announced), or it did not show that it looked. what: the key's name.
    bool lookBeforeSaving(const IDEWindowSearch& search, const CString& what, CString& reason);
    // Rewrites the IDE was given no moment to look at (the user worked at
    // the program meanwhile) stay the program's to have asked about until
    // the IDE is made active for them, unless its editor shows text typed
    // into it: the question owner is told what the IDE's title shows.
    void followEditorState(const IDEWindowSearch& search);
    CIDESaveCheck m_saveCheck;
    // Makes the IDE the active window for the moment in which it looks at
    // its files: it keeps the focus until asked() or it has handled the
    // activation, and the program's window has it back unless it asked.
    void haveIDELook(const IDEWindowSearch& search, const std::function<bool()>& asked);
    // A question of the user's: left in front, announced and followed.
    void leaveToUser(const CString& projectName, DWORD processId);
    // The sources as the last proven save left them.
    std::map<std::string, FileStamp> m_provenSave;

    const int* m_pDocumentKind = nullptr;
    CString m_sWatchedFolder;
    // The sources as the IDE last saw them.
    SourceStamps m_seenSources;
    int m_nUnansweredActivations = 0;
    // The question windows answered that are still shown: when, and how
    // often. One is answered again only once its answer has had its time.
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
    void noteFocusAction(const char* what, const char* fromFunction = __builtin_FUNCTION(),
                         unsigned fromLine = __builtin_LINE());
    std::function<void()> m_foregroundWatchStarted;
    void startForegroundWatch(const CString& projectName, bool awaitWindow);
    std::function<void(DWORD)> m_pause;
    // Brings a window of the IDE that waits for the user to the front once
    // and says so; says so too when it has gone. True while one waits.
    bool followUserQuestion(DWORD processId);
    void forgetWaitingQuestion();
    std::function<void(DWORD)> m_quietPause;
    void quietPause(DWORD ms);
    // After an answer was played into the question: the question's going
    // and the IDE's own re-activation, within the moment (see setQuietPause).
    void awaitAnswerMoment(DesktopWindow question);
    // The IDE keeps the focus (the window repaints) until done(), or until
    // it has been idle a while, or its window has gone; a moment at most.
    void holdForIDE(const CString& projectName, DWORD processId, const std::function<bool()>& done);
    // Whether the window with the focus is the project's IDE (its main
    // window or another window of its process).
    bool ideHoldsFocus(const CString& projectName) const;
    // The program's windows the user works in, as the desktop has them
    // (this process's windows of the titles AfxWorkingWindowTitles gives),
    // bottom first; empty when the one the user works in is not found.
    static std::vector<DesktopWindow> ownWorkingWindows(const std::vector<CString>& titles);
    // Puts the program's working windows (bottom first) above every other
    // program's window that lies over one of them, as the user's click on
    // them would; false when none lay under another's.
    static bool restackOwnWindows(const std::vector<DesktopWindow>& own);
    // Whether another program's shown window lies above one of them.
    static bool ownWindowsCovered(const std::vector<DesktopWindow>& own);
    // While the program's working window has the focus, the IDE's window
    // (ideWindow) may still lie over it: a window manager carries out the
    // IDE's own raise after the focus went back, and a focused window is
    // not necessarily on top. The watches put the program's windows back
    // on top then, at most kMostForegroundReturns times each and once per
    // kRestackSettleMs (the manager restacks in its own time); true when
    // they were restacked. A focus the user gives the IDE is no such case.
    bool keepProgramAboveIDE(DesktopWindow ideWindow, int& restacks);
    static constexpr DWORD kRestackSettleMs = 500;
    DWORD m_dwRestackedAt = 0;
    int m_nBuildRestacks = 0;
    CString m_sKeptProject;
    bool m_bKeepingForeground = false;
    bool m_bWatchingBuild = false;
    CString m_sBuildProject;
    int m_nBuildRequestsSeen = 0;
    CIDEQuietEnd m_buildWatchEnd;
    // An IDE's request seen before the window manager gave it the focus.
    bool m_bBuildRequestPending = false;
    // Whether the user was at work at the program when it was seen.
    bool m_bUserBusyAtRequest = false;
    DWORD m_dwBuildRequestAt = 0;
    bool m_bBuildWatchEnding = false;
    // Follows the IDE's own requests for the front after a command, until
    // it is idle after it (a build that is followed keeps its own watch).
    void watchRequestsAfterCommand(const CString& projectName);
    bool m_bAwaitingIDEWindow = false;
    DWORD m_dwHandedBackAt = 0;
    int m_nForegroundReturns = 0;
    DesktopWindow m_waitingQuestion = 0;
    CString m_sWaitingQuestion;
    std::function<void(const CString&)> m_questionNotice;
    // Whether the user's question that waits was brought to the front (it
    // is, once, in a pause of the user's input).
    bool m_bWaitingQuestionBroughtUp = false;

    // Every activation of the IDE's windows passes it; false with the
    // reason kept when the user kept on working at the program.
    bool openGate();
    CIDEActivationGate m_gate;
    CIDEFocusOwner m_focusOwner;
    CString m_sKeysHeldBack;
    // The keyboard held for the program (setKeyboardHold) since when.
    // Notes the IDE's activation (the start of a visit, in which it looks at
    // its files) from the desktop's focus.
    void noteIDEActivation(const CString& projectName);
    void holdKeyboard();
    void releaseKeyboard();
    std::function<bool(bool)> m_keyboardHold;
    std::function<void()> m_keyboardHoldStarted;
    bool m_bKeyboardHeld = false;
    DWORD m_dwKeyboardHeldAt = 0;
    bool m_bKeysHeldForUser = false;
    // Waits (boundedly, repainting) until the program's windows lie above
    // every other program's window that covers them.
    void awaitOwnWindowsOnTop(const std::vector<DesktopWindow>& own);
    static constexpr DWORD kStackingWaitMs = 1000;
};

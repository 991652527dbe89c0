// The prototype view's build commands: "Rebuild", "Debug" and "-> C++", the
// start of the IDE after a change of IDE, the two one-second polls (timer 0
// reads the IDE's state from its window title, timer 5 the build log) and the
// view's return to an open project without a loaded plug-in (initProject).
#include "prototype/view/designer_view.h"

#include "app/compiler_kinds.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "codegen/project/ide_project_entries.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/sync_clock.h"
#include "project/dsp_project.h"
#include "prototype/view/lcd_texts.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <filesystem>
#include <utility>
#include <vector>

namespace {

constexpr const char* kOpenProjectFirst = "Open an existing, compiled Project first!";
constexpr const char* kStartingCompiler = "Starting Compiler...";
constexpr UINT kPollPeriodMs = static_cast<UINT>(1000.0);
// The build log is read with this many further tries while the IDE writes it.
constexpr int kBuildLogRetries = 2;

bool hasVisualStudio2010OrLaterLog(int kind)
{
    return isVS2010Kind(kind) || isVS2012Kind(kind) || isVS2013Kind(kind) || isVS2015Kind(kind);
}

}  // namespace

// ---- build logs ------------------------------------------------------------------------

CString CDesignerView::buildLogPath(int kind, const CString& projectFolder, const CString& projectName)
{
    if (isVS2008Kind(kind))
        return joinPath(projectFolder, "BuildLog.htm");
    if (hasVisualStudio2010OrLaterLog(kind))
        return joinPath(projectFolder, projectName + ".log");
    return CString();
}

UINT CDesignerView::classifyBuildLog(int kind, const CString& text, const CString& projectName,
                                     const CString& plugInFolder)
{
    if (isVS2008Kind(kind)) {
        if (text.Find("error(s)") < 0)
            return WM_VIEW_BUILD_RUNNING;
        return text.Find(" - 0 error(s)") >= 0 ? WM_VIEW_BUILD_SUCCEEDED : WM_VIEW_BUILD_FAILED;
    }
    if (!hasVisualStudio2010OrLaterLog(kind))
        return 0;
    // Errors win over the linker's output line.
    if (text.Find("fatal error ") >= 0 || text.Find(": error ") >= 0)
        return WM_VIEW_BUILD_FAILED;
    const CString linkerLine = projectName + ".vcxproj -> " + plugInFolder + "\\" + projectName + ".dll";
    return text.Find(linkerLine) >= 0 ? WM_VIEW_BUILD_SUCCEEDED : WM_VIEW_BUILD_RUNNING;
}

void CDesignerView::deleteOldBuildLogs()
{
    if (!m_pProject)
        return;
    const CString& folder = m_pProject->m_sProjectFolder;
    const CString& name = m_pProject->m_sProjectName;
    // The log of the kind in use (the 2010-and-later log name for any other kind).
    DeleteFile(isVS2008Kind(compilerKind()) ? joinPath(folder, "BuildLog.htm") : joinPath(folder, name + ".log"));
    DeleteFile(joinPath(folder, name + ".unsuccessfulbuild"));
}

// ---- the buttons ---------------------------------------------------------------------

void CDesignerView::onSwitchToIDE()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox(kOpenProjectFirst, MB_OK);
        return;
    }
    const CString name = m_pProject->m_sProjectName;
    if (!m_compiler.isIDEWindowOpen(name)) {
        launchCompiler();
        addStatusText(kStartingCompiler);
        startViewTimer(kIDEStateTimer, kPollPeriodMs);
    }
    // The user asked for the IDE: it comes to the front.
    m_compiler.showIDEToUser(name);
}

bool CDesignerView::startCompiler()
{
    if (!m_pProject)
        return false;
    const CString name = m_pProject->m_sProjectName;
    if (m_compiler.isIDEWindowOpen(name)) {
        m_compiler.showIDEToUser(name);
        return true;
    }
    const bool bLaunched = launchCompiler();
    addStatusText(kStartingCompiler);
    startViewTimer(kIDEStateTimer, kPollPeriodMs);
    m_compiler.showIDEToUser(name);
    return bLaunched;
}

bool CDesignerView::isCompilerRunning()
{
    return m_pProject && m_compiler.isIDEWindowOpen(m_pProject->m_sProjectName) != 0;
}

void CDesignerView::onDebug()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox(kOpenProjectFirst, MB_OK);
        return;
    }
    const CString name = m_pProject->m_sProjectName;
    if (!m_compiler.isIDEWindowOpen(name)) {
        launchCompiler();
        addStatusText(kStartingCompiler);
    }
    CString caption;
    GetDlgItemText(IDC_DEBUG, caption);
    if (caption == "Debug") {
        m_compiler.startDebugging(name);
    } else {
        stopViewTimer(kBuildLogTimer);
        SetDlgItemText(IDC_DEBUG, "Debug");
    }
}

void CDesignerView::onRebuild() { rebuildPlugIn(getQuovinDoc()); }

void CDesignerView::rebuildPlugIn(CQuovinDoc* pDoc)
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox(kOpenProjectFirst, MB_OK);
        return;
    }
    const CString name = m_pProject->m_sProjectName;
    if (!m_compiler.isIDEWindowOpen(name)) {
        AfxMessageBox("Compiler not found - it is either loading up now or you closed it. Wait or reopen it.", MB_OK);
        return;
    }
    // This build's own synchronisation takes every change made so far.
    m_bChangeMissedByBuild = false;
    // The IDE can only write over a library that nobody holds.
    if (m_bPlugInLoaded)
        releaseProjectPlugIn(false);
    deleteOldBuildLogs();
    m_bRebuildFollowsLog = pDoc && pDoc->m_bFollowIDEBuild;
    // No log tells how the build went: the library, the objects and the
    // IDE's compilers do.
    m_bRebuildFollowsOutput = buildLogPath(compilerKind(), m_pProject->m_sProjectFolder, name).IsEmpty();
    m_nBuildKeys = 0;
    // The waits for the IDE run as steps of a timer: the window repaints
    // and answers while the IDE saves, asks and starts its build.
    m_rebuildStep = RebuildStep::Synchronize;
    startViewTimer(kRebuildStepTimer, kRebuildStepMs);
    // The click is seen at once: the LCD follows the build from here on
    // (the last result and the IDE's state make way for the spinner).
    handleBuildAndIDEMessage(WM_VIEW_BUILD_RUNNING);
}

void CDesignerView::runRebuildStep()
{
    // A step that waits lets the window's events run, this timer's among them.
    if (m_bInRebuildStep)
        return;
    if (!m_pProject) {
        m_rebuildStep = RebuildStep::None;
        stopViewTimer(kRebuildStepTimer);
        return;
    }
    m_bInRebuildStep = true;
    const CString name = m_pProject->m_sProjectName;
    switch (m_rebuildStep) {
    case RebuildStep::None:
        stopViewTimer(kRebuildStepTimer);
        break;
    case RebuildStep::Synchronize:
        m_bNotSynchronized = false;
        // The build's own synchronisation pays whatever was owed.
        synchronizeCodeNow();
        if (m_bNotSynchronized) {
            // The IDE's text is not known to be on disk: a build would not
            // build it (the report is shown). The LCD follows the IDE again.
            m_rebuildStep = RebuildStep::None;
            stopViewTimer(kRebuildStepTimer);
            startViewTimer(kIDEStateTimer, kPollPeriodMs);
            // Held back by the user's own work at the program: nothing is
            // wrong, and the same Rebuild in a pause builds.
            if (saveHeldForUsersInput() && !showIDEQuestionWaiting()) {
                addStatusText(CString("Rebuild: nothing was built. ") + kPauseAndRebuildText);
                showNothingBuilt();
            }
            break;
        }
        if (restoreIDEProjectEntries())
            break;
        if (isLastBuildCurrent() && !isSynchronizationOwed()) {
            // Nothing was written and nothing changed since the last build
            // wrote the library: the IDE would build nothing. No key is sent
            // and no build awaited.
            m_rebuildStep = RebuildStep::None;
            stopViewTimer(kRebuildStepTimer);
            addStatusText(upToDateText(projectPlugInPath()));
            PostMessage(WM_VIEW_BUILD_SUCCEEDED);
            break;
        }
        // A change that came while it waited for the IDE is taken by one
        // more pass, so that the build holds it.
        if (!isSynchronizationOwed())
            m_rebuildStep = RebuildStep::WatchBuild;
        break;
    case RebuildStep::WatchBuild:
        // The synchronisation had the IDE's Save All proven before it read
        // the sources: the IDE's text is on disk, and no second, unproven
        // Save All goes (it would only hold the IDE in front once more).
        // Whatever the IDE builds from here on is seen anew.
        m_lastBuild = CBuildInputs();
        m_buildInputsAtKey = CBuildInputs::capture(m_pProject->m_sProjectFolder, projectPlugInPath());
        if (m_bRebuildFollowsOutput) {
            // The watch starts before the build key, so that a build done
            // before the key's wait ends is seen all the same.
            DWORD ide = m_compiler.isIDEWindowOpen(name);
            if (ide == CCompilerController::kUnknownProcess)
                ide = 0;
            m_buildOutputWatch.start(projectPlugInPath(),
                                     joinPath(m_pProject->m_sProjectFolder, CBuildOutputWatch::kObjectFolderName),
                                     GetTickCount(), ide, m_pProject->m_sProjectFolder);
        }
        m_rebuildStep = RebuildStep::BuildKey;
        break;
    case RebuildStep::BuildKey: {
        const bool sent = m_compiler.sendBuildKey(name);
        ++m_nBuildKeys;
        m_dwBuildKeyAt = GetTickCount();
        // A key held back (the user's question, the user at work at the
        // program all the while) built nothing: said so, never taken for a
        // build, and the LCD says so too (or the question it waits for).
        if (!sent && !m_compiler.keysHeldBackReason().IsEmpty()) {
            const CString& reason = m_compiler.keysHeldBackReason();
            addStatusText("Rebuild: the build key did not go to the IDE, so nothing was built: " + reason + ". " +
                          (keysHeldForUsersInput(reason) ? kPauseAndRebuildText : "Click Rebuild again."));
            if (!showIDEQuestionWaiting() && !showSaveHoldOnLCD())
                showNothingBuilt();
        }
        // Without an IDE that takes keys, or with a build log, there is no
        // build to await here.
        if (!sent || !m_bRebuildFollowsOutput || !isCodeBlocksKind(m_compiler.searchKind()))
            endRebuildSteps();
        else
            m_rebuildStep = RebuildStep::AwaitBuild;
        break;
    }
    case RebuildStep::AwaitBuild: {
        // Code::Blocks says nothing of a build key it drops (one that comes
        // while it still finishes the answer to a question): a key that
        // shows no build is sent once more.
        const CBuildOutputWatch::Result result = m_buildOutputWatch.poll(GetTickCount());
        if (result != CBuildOutputWatch::Result::Waiting) {
            endRebuildSteps();
            handleBuildOutputResult(result);
        } else if (m_buildOutputWatch.hasStarted()) {
            endRebuildSteps();
        } else if (GetTickCount() - m_dwBuildKeyAt >= m_compiler.m_dwBuildStartMs) {
            if (m_nBuildKeys < 2)
                m_rebuildStep = RebuildStep::BuildKey;
            else
                endRebuildSteps();
        }
        break;
    }
    }
    m_bInRebuildStep = false;
}

DWORD CDesignerView::projectIDEProcess()
{
    if (!m_pProject)
        return 0;
    const DWORD process = m_compiler.isIDEWindowOpen(m_pProject->m_sProjectName);
    return process == CCompilerController::kUnknownProcess ? 0 : process;
}

bool CDesignerView::restoreIDEProjectEntries()
{
    // The IDE's save that the synchronisation proved may have written the
    // IDE's older project over the entries Edit Project put there (the user
    // declined its reload): those are written again, and nothing is built
    // while the IDE holds the project without them. Any other entry the
    // file lacks was taken out by the user, and stays out.
    if (!m_pProject || !isCodeBlocksKind(compilerKind()))
        return false;
    const CString name = m_pProject->m_sProjectName;
    const std::vector<CString> restored = m_projectEntries.restoreOwedEntries(
        m_pProject->m_sProjectFolder, name, m_pProject->m_sHeaderFile, m_pProject->m_sSourceFile, projectIDEProcess());
    if (restored.empty())
        return false;
    // The program's own write, as its other rewrites are.
    fileRewritten(joinPath(m_pProject->m_sProjectFolder, name + ".cbp"));
    m_rebuildStep = RebuildStep::None;
    stopViewTimer(kRebuildStepTimer);
    tellProjectReloadOwed(CIDEProjectEntries::restoredText(name, restored));
    return true;
}

bool CDesignerView::reportUnbuiltProjectSources()
{
    // A build of the IDE's older project (its reload declined, and its save
    // wrote nothing over the file) leaves the entries it lacks unbuilt.
    if (!m_pProject || !isCodeBlocksKind(compilerKind()))
        return false;
    const std::vector<CString> unbuilt = CIDEProjectEntries::unbuiltSources(
        m_pProject->m_sProjectFolder, m_pProject->m_sProjectName,
        joinPath(m_pProject->m_sProjectFolder, CBuildOutputWatch::kObjectFolderName));
    if (unbuilt.empty())
        return false;
    // The library is no build of the project: the next Rebuild builds.
    m_lastBuild = CBuildInputs();
    // The IDE holds its older project, and asks no more about the file as
    // it stands once its reload was declined: a newer file makes it ask at
    // the user's next visit, as the status window says it will.
    if (CIDEProjectEntries::askIDEToReadProjectAgain(m_pProject->m_sProjectFolder, m_pProject->m_sProjectName))
        fileRewritten(joinPath(m_pProject->m_sProjectFolder, m_pProject->m_sProjectName + ".cbp"));
    tellProjectReloadOwed(CIDEProjectEntries::unbuiltText(m_pProject->m_sProjectName, unbuilt));
    return true;
}

void CDesignerView::tellProjectReloadOwed(const CString& text)
{
    addStatusText(text);
    resetLCDText();
    showLCDMessage(CIDEProjectEntries::kLCDFirst, false);
    showLCDMessage(CIDEProjectEntries::kLCDSecond, false);
    m_bBuildResultShown = true;
    startViewTimer(kIDEStateTimer, kPollPeriodMs);
    // The IDE is not made active for its question, which is the user's:
    // Code::Blocks asks about its project only once it has handled an
    // activation, and the watch after the Rebuild's own keys hands such a
    // focus back within a poll, the user's keys going to the IDE meanwhile.
    // It asks when the user goes to it, or at the next Rebuild's Save All
    // (whose question stops that Rebuild).
}

void CDesignerView::showNothingBuilt()
{
    resetLCDText();
    showLCDMessage("Rebuild", false);
    showLCDMessage("Not built", false);
    m_bBuildResultShown = true;
}

void CDesignerView::endRebuildSteps()
{
    m_rebuildStep = RebuildStep::None;
    stopViewTimer(kRebuildStepTimer);
    if (m_bRebuildFollowsLog)
        startViewTimer(kBuildLogTimer, kPollPeriodMs);
    if (m_bRebuildFollowsOutput && m_buildOutputWatch.isActive())
        startViewTimer(kBuildOutputTimer, kBuildOutputPollMs);
    // Without a build to follow, the LCD follows the IDE again.
    if (!isViewTimerRunning(kBuildLogTimer) && !isViewTimerRunning(kBuildOutputTimer))
        startViewTimer(kIDEStateTimer, kPollPeriodMs);
}

void CDesignerView::recordLastBuild()
{
    // The library holds the files as the build key found them only when
    // none of them changed while the IDE built: not the folder's own, and
    // not one that an object was compiled from, wherever it lies.
    const CBuildInputs now =
        m_pProject ? CBuildInputs::capture(m_pProject->m_sProjectFolder, projectPlugInPath()) : CBuildInputs();
    const std::vector<std::filesystem::path> stale = now.objectsReadingChangesSince(m_buildInputsAtKey);
    m_lastBuild = now.hasLibrary() && !now.isEmpty() && stale.empty() && now.sameSources(m_buildInputsAtKey)
                      ? now
                      : CBuildInputs();
    if (stale.empty())
        return;
    // A file saved after the compiler read it may be older than the object
    // built from it: the IDE, judging by write times, would build nothing
    // next time. Those objects go, so that the next build compiles them
    // again, and the build's success says that it lacks the change.
    for (const std::filesystem::path& object : stale)
        DeleteFile(CString(object.c_str()));
    m_bChangeMissedByBuild = true;
}

bool CDesignerView::isLastBuildCurrent() const
{
    // Only a build followed through its output is known to the view; where
    // anything changed since (or there is none: the first Rebuild of a
    // run), the write times tell what the IDE would build.
    if (!m_pProject || !m_bRebuildFollowsOutput || !isCodeBlocksKind(compilerKind()))
        return false;
    // What the build read outside the folder counts as well: without the
    // compiler's dependency files it is not known, and the IDE builds.
    const CBuildInputs now = CBuildInputs::capture(m_pProject->m_sProjectFolder, projectPlugInPath());
    if (!m_lastBuild.isEmpty() && now.knowsEveryInput() && now == m_lastBuild)
        return true;
    return now.leavesNothingToBuild(joinPath(m_pProject->m_sProjectFolder, CBuildOutputWatch::kObjectFolderName));
}

CDesignerView::IDEBusyReason CDesignerView::ideBusyReason() const
{
    // The close goes first: the project the other reasons work on is on
    // its way out.
    if (isClosingCompiler())
        return IDEBusyReason::Closing;
    // A build the IDE has begun counts until its result: its library is
    // being written. One not seen yet may be asked for again. A build log
    // that shows a build without its result counts the same while it is
    // followed.
    if (isRebuilding() || (m_buildOutputWatch.isActive() && m_buildOutputWatch.hasStarted()) ||
        (m_bBuildLogRunning && isViewTimerRunning(kBuildLogTimer)))
        return IDEBusyReason::Rebuilding;
    if (isSynchronizing())
        return IDEBusyReason::Synchronizing;
    return IDEBusyReason::None;
}

std::pair<const char*, const char*> CDesignerView::ideBusyLCDLines(IDEBusyReason reason)
{
    switch (reason) {
    case IDEBusyReason::None:
        break;
    case IDEBusyReason::Closing:
        return {"Wait:", kIDEClosingWord};
    case IDEBusyReason::Rebuilding:
    case IDEBusyReason::Synchronizing:
        return {"IDE at work", kBusyText};
    }
    return {"", ""};
}

bool CDesignerView::refuseWhileIDEBusy()
{
    const IDEBusyReason reason = ideBusyReason();
    if (reason == IDEBusyReason::None)
        return false;
    const auto [first, second] = ideBusyLCDLines(reason);
    showHeldLCDWords(first, second);
    return true;
}

void CDesignerView::showHeldLCDWords(const CString& first, const CString& second)
{
    resetLCDText();
    showLCDMessage(first, false);
    showLCDMessage(second, false);
    // The build's spinner and the IDE's state wait until the words have
    // been readable a while.
    m_bLCDHeld = m_dwLCDReadMs > 0;
    if (m_bLCDHeld)
        startViewTimer(kLCDHoldTimer, m_dwLCDReadMs);
}

bool CDesignerView::showSaveHoldOnLCD()
{
    // Held by the IDE's files: which ones, and what the user does there.
    const std::vector<std::string>& files = m_compiler.filesHoldingSave();
    const CCompilerController::SaveHold hold = files.empty() ? CCompilerController::SaveHold::None : m_compiler.saveHold();
    if (hold == CCompilerController::SaveHold::None)
        return false;
    resetLCDText();
    if (hold == CCompilerController::SaveHold::UnaskedText)
        showLCDMessage(velkari::prototype::unaskedTextLCDText(files), false);
    else
        showLCDMessage(velkari::prototype::changedFilesLCDText(files), false);
    showLCDMessage(hold == CCompilerController::SaveHold::UsersQuestion ? velkari::prototype::kAnswerTheIDELine
                                                                        : velkari::prototype::kGoToTheIDELine,
                   false);
    m_bBuildResultShown = true;
    return true;
}

void CDesignerView::reportNotSynchronized(const CString& reason)
{
    m_bNotSynchronized = true;
    addStatusText(reason);
    // A question of the IDE's that waits for the user's answer (it stopped
    // the save) is what the LCD says.
    if (showIDEQuestionWaiting())
        return;
    if (!showSaveHoldOnLCD()) {
        resetLCDText();
        showLCDMessage("Synchronize", false);
        showLCDMessage("Not saved", false);
    }
    // The words stay over the IDE's polls, as a build's result does: a
    // Rebuild stopped by them is not taken for a click that did nothing.
    m_bBuildResultShown = true;
}

// ---- the project without its plug-in -----------------------------------------------

void CDesignerView::initProject(CDSPProject*, bool)
{
    if (!m_pProject)
        return;
    for (int id : {IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3})
        if (CxSkinButton* pButton = panelButton(id))
            pButton->clearToggleState();
    // The rack shows the project: its controls in the slots, its assignable
    // buttons and its meter bank.
    loadRackFromProject(m_pProject);
    setupMeterBank();
    if (CQuovinDoc* pDoc = getQuovinDoc()) {
        pDoc->unloadPlugInByName(m_pProject->m_sProjectName);
        pDoc->SetTitle(m_pProject->m_sProjectName);
    }
}

void CDesignerView::releaseProjectPlugIn(bool bQuiet)
{
    SetRedraw(FALSE);
    resetRackToDefaults();
    showAllRackControls();
    deleteRackBindings();
    initProject(nullptr, false);
    if (CQuovinDoc* pDoc = getQuovinDoc())
        pDoc->unloadPlugIn(bQuiet);
    m_pModule = nullptr;
    m_pLoadedProjectModule = nullptr;
    m_bPlugInLoaded = false;
    // The joystick's controls stay only on its own panel.
    showJoystickControls(m_nGraphPaneMode == 3);
    SetDlgItemText(IDC_LOAD_PLUGIN, "Load");
    onTransportChanged();
    SetRedraw(TRUE);
    Invalidate();
    UpdateWindow();
}

void CDesignerView::enableProjectButtons()
{
    for (int id : {IDC_SHOW_GUI, IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT, IDC_MAKE_AU,
                   IDC_MAKE_VST})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(TRUE);
}

// ---- the polls -----------------------------------------------------------------------

void CDesignerView::closeStartPageAfterLaunch()
{
    if (!m_pProject)
        return;
    int state = CCompilerController::kStateIdle;
    m_compiler.getIDEState(m_pProject->m_sProjectName, state);
    // The IDE is followed while it is open, at a pace of its own.
    if (!isViewTimerRunning(kIDEFollowTimer))
        startViewTimer(kIDEFollowTimer, kIDEFollowPollMs);
    if (m_bCompilerStarted && isVS2012Kind(compilerKind()) && m_compiler.closeExpressStartPage())
        m_bCompilerStarted = FALSE;
}

void CDesignerView::pollCompilerState()
{
    if (!m_pProject)
        return;
    if (!m_compiler.m_bLaunched)
        PostMessage(WM_VIEW_IDE_DEAD);
    int state = CCompilerController::kStateIdle;
    m_compiler.getIDEState(m_pProject->m_sProjectName, state);
    // The IDE is followed while it runs (a question it asks as it starts
    // included), at a pace of its own.
    if (state != CCompilerController::kStateNoIDE && !isViewTimerRunning(kIDEFollowTimer))
        startViewTimer(kIDEFollowTimer, kIDEFollowPollMs);
    switch (state) {
    case CCompilerController::kStateRunning:
        PostMessage(WM_VIEW_IDE_RUNNING);
        break;
    case CCompilerController::kStateDebugging:
        PostMessage(WM_VIEW_IDE_DEBUGGING);
        break;
    case CCompilerController::kStateLoading:
        PostMessage(WM_VIEW_IDE_STARTING);
        break;
    case CCompilerController::kStateNoIDE:
        PostMessage(WM_VIEW_IDE_NOT_FOUND);
        break;
    default:
        PostMessage(WM_VIEW_IDE_READY);
        break;
    }
}

void CDesignerView::followIDE()
{
    // Not in the middle of a step that waits for the IDE (its own look
    // decides there).
    if (m_bInRebuildStep || isSynchronizing())
        return;
    int state = CCompilerController::kStateNoIDE;
    if (m_pProject)
        m_compiler.getIDEState(m_pProject->m_sProjectName, state);
    if (state == CCompilerController::kStateNoIDE) {
        stopViewTimer(kIDEFollowTimer);
        return;
    }
    m_compiler.followIDE(m_pProject->m_sProjectName);
}

CString CDesignerView::buildNotSeenText(const CString& libraryFile, DWORD seconds)
{
    CString text;
    text.Format("Rebuild: %s was not built - the IDE wrote no object and no plug-in for %u seconds. It did not "
                "start the build, or the build stopped on an error or on a question of the IDE: look at the IDE "
                "and its build log, then press Rebuild again.",
                pathFileName(libraryFile).GetString(), static_cast<unsigned>(seconds));
    return text;
}

CString CDesignerView::upToDateText(const CString& libraryFile)
{
    CString text;
    text.Format("Rebuild: %s is up to date - no source is newer, so the IDE had nothing to build.",
                pathFileName(libraryFile).GetString());
    return text;
}

void CDesignerView::checkBuildOutput()
{
    if (!m_pProject) {
        m_buildOutputWatch.stop();
        stopViewTimer(kBuildOutputTimer);
        return;
    }
    handleBuildOutputResult(m_buildOutputWatch.poll(GetTickCount()));
}

CString CDesignerView::buildFailedText(const CString& errorLine)
{
    if (errorLine.IsEmpty())
        return "Rebuild failed: the IDE's compiler stopped without a new plug-in. Its build log tells why.";
    return "Rebuild failed: " + errorLine;
}

void CDesignerView::handleBuildOutputResult(CBuildOutputWatch::Result result)
{
    // The LCD follows the build as it follows a build log: the spinner while
    // the build may still come or go on, then the result.
    switch (result) {
    case CBuildOutputWatch::Result::Built: {
        stopViewTimer(kBuildOutputTimer);
        if (reportUnbuiltProjectSources())
            break;
        recordLastBuild();
        PostMessage(WM_VIEW_BUILD_SUCCEEDED);
        break;
    }
    case CBuildOutputWatch::Result::Failed: {
        stopViewTimer(kBuildOutputTimer);
        PostMessage(WM_VIEW_BUILD_FAILED);
        // The first error, from the compiler that stopped, follows in the
        // status window.
        CBuildOutputWatch::CompileCommand command;
        if (m_buildOutputWatch.failedCompileCommand(command)) {
            m_compileDiagnosis.start(command);
            startViewTimer(kBuildDiagnosisTimer, kRebuildStepMs);
        } else {
            addStatusText(buildFailedText(CString()));
        }
        break;
    }
    case CBuildOutputWatch::Result::Stalled:
        // Said in the status window, and the LCD keeps saying it (the IDE
        // poll does not turn it back into "Ready").
        stopViewTimer(kBuildOutputTimer);
        showNothingBuilt();
        // Nothing was built: the user rebuilds, and that build takes every change.
        m_bChangeMissedByBuild = false;
        addStatusText(buildNotSeenText(m_buildOutputWatch.libraryFile(), m_buildOutputWatch.m_dwStallMs / 1000));
        startViewTimer(kIDEStateTimer, kPollPeriodMs);
        break;
    case CBuildOutputWatch::Result::UpToDate:
        // The library already holds every source: the IDE built nothing,
        // and the plug-in as it stands is the build's result.
        stopViewTimer(kBuildOutputTimer);
        if (reportUnbuiltProjectSources())
            break;
        // The next Rebuild with nothing changed needs no key.
        recordLastBuild();
        addStatusText(upToDateText(m_buildOutputWatch.libraryFile()));
        PostMessage(WM_VIEW_BUILD_SUCCEEDED);
        break;
    case CBuildOutputWatch::Result::Idle:
        stopViewTimer(kBuildOutputTimer);
        break;
    case CBuildOutputWatch::Result::Waiting:
        // The spinner turns once a second, however often the watch looks.
        if (GetTickCount() - m_dwSpinnerAt >= kPollPeriodMs) {
            m_dwSpinnerAt = GetTickCount();
            PostMessage(WM_VIEW_BUILD_RUNNING);
        }
        break;
    }
}

void CDesignerView::checkBuildDiagnosis()
{
    CString line;
    if (!m_compileDiagnosis.isPending()) {
        stopViewTimer(kBuildDiagnosisTimer);
        return;
    }
    if (!m_compileDiagnosis.takeResult(line))
        return;
    stopViewTimer(kBuildDiagnosisTimer);
    addStatusText(buildFailedText(line));
}

void CDesignerView::checkBuildLog()
{
    if (!m_pProject)
        return;
    const int kind = compilerKind();
    // Code::Blocks writes no log here: its state comes from its title alone.
    const CString log = buildLogPath(kind, m_pProject->m_sProjectFolder, m_pProject->m_sProjectName);
    if (log.IsEmpty() || !fileExists(log))
        return;
    CString text;
    // An unreadable log counts as a log without a result yet.
    if (!readTextFile(log, text, !isVS2008Kind(kind), isVS2008Kind(kind) ? 0 : kBuildLogRetries))
        text.Empty();
    const CQuovinDoc* pDoc = getQuovinDoc();
    const CString plugInFolder = pDoc ? pDoc->m_strPlugInFolder : plugInsFolder();
    if (const UINT message = classifyBuildLog(kind, text, m_pProject->m_sProjectName, plugInFolder)) {
        m_bBuildLogRunning = message == WM_VIEW_BUILD_RUNNING;
        PostMessage(message);
    }
}

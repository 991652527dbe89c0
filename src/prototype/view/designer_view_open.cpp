// Opening a plug-in project on the prototype view (File > Open Project, and
// the last project at start-up): the project's IDE files are brought in line
// with this installation, then the project becomes the open one, finds its
// solution, is upgraded, follows the chosen IDE kind, fills the rack and
// gets its IDE.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/source/text_file.h"
#include "platform/file_atomic.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"

#include <memory>

namespace {

constexpr const char* kNoSolutionQuestion =
    "The Solution (.sln) File could not be found. You need to setup a Solution file before proceeding. Do you "
    "want to create a default .sln file?\n\nChoose <YES> to create a new file or <NO> to browse for an existing "
    ".sln file.";
constexpr const char* kDefaultSolutionText = "Created default .sln file for project.";

// A file that is there (a folder is no solution).
bool isExistingFile(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Whether the program may write into the folder, tried the way it writes
// every project file (a temporary file renamed into place).
bool isWritableFolder(const CString& folder)
{
    const CString probe = joinPath(folder, ".velkari-write-probe");
    if (!ReplaceFileContents(probe, CString()))
        return false;
    DeleteFile(probe);
    return true;
}

}  // namespace

CString CDesignerView::readOnlyProjectText(const CString& folder)
{
    return "The project folder " + folder +
           " is read-only: the project's files are written there and the IDE builds there. The project was not "
           "opened.\n\nCopy the project folder to a place where you may write (or make it writable) and open it "
           "from there.";
}

void CDesignerView::openLastProjectAtStart()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pDoc || !pDoc->m_bOpenLastProject || pDoc->m_strLastProject.IsEmpty() || !fileExists(pDoc->m_strLastProject))
        return;
    m_sPendingProjectPath = pDoc->m_strLastProject;
    const CString fileName = pathFileName(m_sPendingProjectPath);
    if (fileName == m_sPendingProjectPath) {
        // A path without a folder opens nothing.
        m_sPendingProjectPath.Empty();
        return;
    }
    m_sPendingProjectFile = fileName;
    openPendingProject();
}

void CDesignerView::openPendingProject()
{
    const CString fileName = m_sPendingProjectFile.IsEmpty() ? pathFileName(m_sPendingProjectPath) : m_sPendingProjectFile;
    m_sPendingProjectFile.Empty();
    if (m_sPendingProjectPath.IsEmpty())
        return;
    CWaitCursor wait;
    const CString folder = pathFolder(m_sPendingProjectPath);

    {
        // The project's own record of where it lives and what it is called;
        // a file that cannot be read (its message has been shown) opens
        // nothing and leaves the open project as it was.
        CDSPProject stored;
        if (!stored.loadProjectFile(m_sPendingProjectPath)) {
            m_sPendingProjectPath.Empty();
            return;
        }
        // Opening writes the project's files and the IDE builds beside
        // them: a folder that takes no file is said once, and nothing opens
        // (no IDE is started that could not build).
        if (!isWritableFolder(folder)) {
            m_sPendingProjectPath.Empty();
            AfxMessageBox(readOnlyProjectText(folder), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
        // The open project's IDE goes first, in steps; the opening comes
        // back here once it has gone.
        if (isClosingCompiler() || closeIDEBeforeProjectChange()) {
            m_sPendingProjectFile = fileName;
            return;
        }
        // A project folder that was moved or copied: the project file says so.
        if (stored.m_sProjectFolder != folder) {
            stored.m_sProjectFolder = folder;
            stored.m_sProjectFile = joinPath(folder, fileName);
            stored.saveProjectFile(stored.m_sProjectFile);
        }
        const CString name = stored.m_sProjectName;
        if (isListableFileName(name))
            DeleteFile(joinPath(folder, name + ".pdb"));
        // The IDE files build into this installation's plug-ins folder,
        // debug with this program and list the same sources, among them
        // the plug-in's embedded GUI description, made afresh.
        rewriteIDEOutputPaths(folder, name);
        embedPlugInResources(folder, name, stored.m_sSourceFile);
        syncIDEFileLists(folder, name, stored.m_sHeaderFile, stored.m_sSourceFile);
    }

    openProjectFile(m_sPendingProjectPath, folder);
    restoreStockSDKFiles(folder);
    m_sPendingProjectPath.Empty();

    refreshVectorJoystickPanel();
    if (m_VectorJoystick.GetSafeHwnd())
        m_VectorJoystick.movePuckToCenter();
    // The title is the document's, the project's name as after New Project.
    if (CWnd* pMain = AfxGetMainWnd())
        pMain->SetForegroundWindow();
}

bool CDesignerView::closeIDEBeforeProjectChange()
{
    if (!m_pProject || !beginSaveAndCloseCompiler())
        return false;
    startIDECloseSteps();
    return true;
}

bool CDesignerView::closeIDEBeforeExit()
{
    // Asked again while the IDE closes (a second Exit, or one that came
    // while the close's Save All let the window's events run): the same
    // close ends the program. A second Exit while the close awaits the
    // IDE's build ends that wait: the IDE is left open, and the close's
    // next step ends the program.
    if (m_bExitAfterIDEClose) {
        stopAwaitingIDEBuild();
        return true;
    }
    if (isClosingCompiler()) {
        m_bExitAfterIDEClose = true;
        if (isAwaitingIDEBuild())
            tellIDEBuildWait();
        return true;
    }
    m_bExitAfterIDEClose = true;
    if (!beginCloseCompiler()) {
        m_bExitAfterIDEClose = false;
        return false;
    }
    startIDECloseSteps();
    return true;
}

bool CDesignerView::stopIDEBuildWaitForProjectChange()
{
    // The program's close keeps its own way out (Exit again).
    if (m_bExitAfterIDEClose || !isAwaitingIDEBuild())
        return false;
    return stopAwaitingIDEBuild();
}

void CDesignerView::startIDECloseSteps()
{
    stopViewTimer(kIDEStateTimer);
    stopViewTimer(kBuildLogTimer);
    stopViewTimer(kBuildOutputTimer);
    m_buildOutputWatch.stop();
    if (isAwaitingIDEBuild()) {
        tellIDEBuildWait();
    } else {
        resetLCDText();
        showLCDMessage("Closing", false);
        showLCDMessage("Compiler...", false);
    }
    startViewTimer(kIDECloseTimer, CCodeCentralIDE::kCloseStepMs);
}

void CDesignerView::tellIDEBuildWait()
{
    const char* command = m_bExitAfterIDEClose ? "File > Exit" : m_pPendingNewProject ? "New Project" : "Open Project";
    const char* lcdCommand = m_bExitAfterIDEClose ? "Exit: stop wait" : m_pPendingNewProject ? "New: stop wait"
                                                                                            : "Open: stop wait";
    addStatusText(awaitingBuildText(command));
    resetLCDText();
    showLCDMessage("Awaiting build", false);
    showLCDMessage(lcdCommand, false);
}

void CDesignerView::stepIDEClose()
{
    const bool bAwaitedBuild = isAwaitingIDEBuild();
    if (stepCloseCompiler()) {
        // The build over, the close goes on: the LCD says so again.
        if (bAwaitedBuild && !isAwaitingIDEBuild()) {
            resetLCDText();
            showLCDMessage("Closing", false);
            showLCDMessage("Compiler...", false);
        }
        return;
    }
    stopViewTimer(kIDECloseTimer);
    resetLCDText();
    const CString leftOpen = ideLeftOpenNote();
    if (!leftOpen.IsEmpty())
        addStatusText(leftOpen);
    if (m_bExitAfterIDEClose) {
        // The program ends: no project opens any more (a new one is on
        // disk already), and the main frame's close goes on. An IDE left
        // open with the user's text or question is said once more, as the
        // status window goes with the program.
        m_bExitAfterIDEClose = false;
        m_pPendingNewProject.reset();
        m_sPendingProjectPath.Empty();
        if (!leftOpen.IsEmpty()) {
            // A change that waited for the IDE goes with the project: the
            // box says so too.
            const CString owed = payOwedSynchronizationBeforeProjectGoes();
            AfxMessageBox(owed.IsEmpty() ? leftOpen : leftOpen + "\n\n" + owed, MB_OK | MB_ICONINFORMATION);
        }
        if (CWnd* pMain = AfxGetMainWnd())
            pMain->PostMessage(WM_CLOSE);
        return;
    }
    if (!leftOpen.IsEmpty())
        showHeldLCDWords("IDE left open", "Answer the IDE");
    if (m_pPendingNewProject)
        openNewProject();
    else if (!m_sPendingProjectPath.IsEmpty())
        openPendingProject();
}

void CDesignerView::releaseRackModule()
{
    // The rack's bindings point into the module's controls: they go with it.
    if (m_bPlugInLoaded) {
        releaseProjectPlugIn(true);
        refreshVectorJoystickPanel();
        if (m_VectorJoystick.GetSafeHwnd())
            m_VectorJoystick.movePuckToCenter();
    } else if (m_pModule) {
        resetRack(true);
    }
}

bool CDesignerView::openProjectFile(const CString& projectPath, const CString& projectFolder)
{
    // The chosen file is read first: one that cannot be read (its message
    // has been shown) leaves the open project as it was.
    auto pOpened = std::make_unique<CDSPProject>();
    if (!pOpened->loadProjectFile(projectPath))
        return false;

    // What belonged to the previous project goes, with its IDE.
    showBlockDiagram(false);
    stopViewTimer(kDisplayTimer);
    destroyCustomGUI();
    releaseRackModule();
    if (m_pProject) {
        saveAndCloseCompiler();
        setProject(nullptr);
    }
    setProject(pOpened.release());
    m_bReloadTemplateGUI = true;
    saveProject();

    CQuovinDoc* pDoc = getQuovinDoc();
    if (!m_pProject->m_sSidechainFile.IsEmpty() && fileExists(m_pProject->m_sSidechainFile)) {
        if (pDoc)
            pDoc->openSidechainFile(m_pProject->m_sSidechainFile);
    } else {
        m_pProject->m_sSidechainFile.Empty();
    }
    if (m_SidechainDlg.GetSafeHwnd() && m_SidechainDlg.IsWindowVisible())
        SendMessage(WM_VIEW_SHOW_SIDECHAIN);
    m_pProject->m_sProjectFile = projectPath;
    if (pDoc)
        pDoc->setLastProject(projectPath);

    // The solution is there, made or joined: opening always goes on.
    findProjectSolution();

    resetRackToDefaults();
    showAllRackControls();
    setupMeterBank();

    // A project of an older version is brought up to date (it tells the
    // user what it did); the toolset libraries follow the chosen IDE kind.
    refreshPlugInBaseFiles(projectFolder);
    upgradeProject(projectFolder);
    updateVST3LibraryReferences(projectFolder, false);

    if (pDoc)
        pDoc->unloadPlugIn(true);
    m_pModule = nullptr;
    initProject(nullptr, false);
    enableProjectButtons();
    saveProject();

    adoptOrLaunchIDE();
    resetLCDText();
    startViewTimer(kIDEStateTimer, 1000);
    startViewTimer(kDisplayTimer, 50);
    m_LCD.SetLineText(1, m_pProject->m_sProjectName);
    return true;
}

void CDesignerView::findProjectSolution()
{
    CDSPProject& project = *m_pProject;
    if (!project.m_sSolutionFile.IsEmpty() && isExistingFile(project.m_sSolutionFile))
        return;
    const CString candidate = joinPath(project.m_sProjectFolder, project.m_sProjectName + ".sln");
    if (isExistingFile(candidate)) {
        project.m_sSolutionFile = candidate;
        return;
    }
    if (AfxMessageBox(kNoSolutionQuestion, MB_YESNO) == IDYES) {
        writeDefaultSolution(project.m_sProjectFolder, project.m_sProjectName, project.m_sSolutionFile);
        return;
    }
    CFileDialog dialog(TRUE, "*.sln", nullptr, 0, "VC++ Solution Files (*.sln)|*.sln||", AfxGetMainWnd());
    if (dialog.DoModal() == IDOK) {
        const CString chosen = dialog.GetPathName();
        // A solution that is none has been refused with its message; the
        // project then gets its default solution like a cancelled choice.
        if (chosen.Find(".sln") >= 0 && joinSolution(chosen, project.m_sProjectFolder, project.m_sProjectName)) {
            project.m_sSolutionFile = chosen;
            return;
        }
    }
    AfxMessageBox(kDefaultSolutionText, MB_OK);
    writeDefaultSolution(project.m_sProjectFolder, project.m_sProjectName, project.m_sSolutionFile);
}

void CDesignerView::adoptOrLaunchIDE()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    const CString name = m_pProject->m_sProjectName;
    // A change of IDE kind since the controller last worked with one.
    const int previousKind = m_compiler.m_nIDEKind;
    const int selectedKind = compilerKind();
    m_compiler.m_nIDEKind = selectedKind;
    const bool bKindChanged = previousKind != 0 && previousKind != selectedKind;

    // An IDE that a close left to the user (it may hold text that is not
    // saved, of a project of the same name) is not taken over: another
    // one is started.
    const DWORD processId = isIDELeftToUser(name) ? 0 : m_compiler.isIDEWindowOpen(name);
    if (processId && bKindChanged) {
        // The IDE shown is of the old kind: the project follows the new
        // toolset, and the IDE is closed and started again.
        updateLinkerSettings(CString());
        copyVST3Libraries();
        removeOtherToolsetVST3Libraries();
        m_compiler.adoptIDE(name);
        closeCompiler();
        if (!launchCompiler())
            addStatusText("The IDE could not be started for " + name);
    } else if (processId) {
        // The IDE shown on the project is taken over, not started twice.
        if (!m_compiler.m_bLaunched)
            m_compiler.adoptIDE(name);
        if (pDoc && pDoc->m_bShowCompiler)
            m_compiler.prepareIDEWindow(name);
    } else if (!launchCompiler()) {
        addStatusText("The IDE could not be started for " + name);
    }
}

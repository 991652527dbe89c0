// CDesignerView: the project commands New Project and Open Project, and the
// storing of the open project.
#include "prototype/view/designer_view.h"
#include "platform/number_text.h"

#include "app/quovin_doc.h"
#include "app/version_info.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "project/dsp_project.h"
#include "codegen/project/upgrade_stamps.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <cstdlib>
#include <memory>

namespace {

// The program's version as the stamp a new project carries, made as the
// upgrade makes it (1.2.3.4B gives 1234); 0 when it has no digits.
UINT programVersionNumber()
{
    CVersionInfo info;
    return ProgramRelease::fromVersionText(info.getValue("ProductVersion")).m_uStamp;
}

void copyList(const CStringArray& from, CStringArray& to)
{
    to.RemoveAll();
    for (INT_PTR i = 0; i < from.GetSize(); ++i)
        to.Add(from.GetAt(i));
}

}  // namespace

void CDesignerView::newProject()
{
    // Chosen again while the old project's IDE closes and awaits its
    // build: the wait ends, and the project already chosen opens.
    if (stopIDEBuildWaitForProjectChange())
        return;
    if (refuseWhileIDEBusy())
        return;
    CQuovinDoc* pDoc = getQuovinDoc();
    const CString projectsFolder = pDoc ? pDoc->m_strProjectFolder : CString();
    CStringArray stockObjects;
    listStockObjects(stockObjects);

    CEditProjectDialog dialog(this);
    dialog.m_sBaseFolder = projectsFolder;
    dialog.m_sSolutionFile = projectsFolder;
    dialog.m_sCompanyName = pDoc ? pDoc->m_strCompanyName : CString("Velkari User");
    dialog.m_bNewProject = true;
    dialog.m_pDesignerView = this;
    listProjects(projectsFolder, dialog.m_ExistingPlugIns);
    copyList(stockObjects, dialog.m_StockObjects);
    if (dialog.DoModal() != IDOK)
        return;

    // The chosen projects join; the stock objects come all together.
    const bool bCustomVSTGUI = dialog.m_bVSTCompatible && dialog.m_bUseCustomGUI;
    CStringArray addedProjects, chosenStockObjects;
    copyList(dialog.m_ProjectPlugIns, addedProjects);
    if (dialog.m_bIncludeReverbObjects)
        copyList(stockObjects, chosenStockObjects);
    const CString name = dialog.m_sProjectName;
    const CString folder = dialog.m_sBaseFolder;
    if (folder.IsEmpty() || name.IsEmpty())
        return;
    const CString headerFile = dialog.m_sHeaderFile.IsEmpty() ? name + ".h" : dialog.m_sHeaderFile;
    const CString sourceFile = dialog.m_sSourceFile.IsEmpty() ? name + ".cpp" : dialog.m_sSourceFile;

    stopViewTimer(kIDEStateTimer);
    stopViewTimer(kBuildLogTimer);
    stopViewTimer(kBuildOutputTimer);
    m_buildOutputWatch.stop();
    CWaitCursor wait;
    showLCDMessage("Creating", false);
    showLCDMessage("Project...", false);

    CString solutionPath = dialog.m_sSolutionFile;
    if (!createProjectFiles(folder, name, headerFile, sourceFile, solutionPath, dialog.m_bCreateNewSolution,
                            &addedProjects, &chosenStockObjects, dialog.m_bIncludeFFT, bCustomVSTGUI,
                            dialog.m_bOwnGUI, dialog.m_bOutputOnlySynth, dialog.m_sCompanyName, false)) {
        AfxMessageBox("Could not create/copy project files. Check directory/disc structure'", MB_OK);
        resetLCDText();
        return;
    }

    auto pProject = std::make_unique<CDSPProject>();
    for (UINT& theme : pProject->m_uControlTheme)
        theme = 0;
    pProject->m_uPlugInEx[1] = 422;
    pProject->m_sCompanyName = dialog.m_sCompanyName;
    pProject->m_sAUCompanyCode = dialog.m_sAUCompanyCode;
    pProject->m_sAUPlugInCode = dialog.m_sAUPlugInCode;
    pProject->m_bWriteAUWrappers = dialog.m_bWriteAUWrappers;
    pProject->m_fPlugInEx[0] = static_cast<float>(leadingNumber(dialog.m_sLatency));
    pProject->m_sSolutionFile = solutionPath;
    pProject->m_sProjectFolder = joinPath(folder, name);
    pProject->m_sProjectFile = joinPath(pProject->m_sProjectFolder, name + ".prj");
    pProject->m_sProjectName = name;
    pProject->m_sHeaderFile = headerFile;
    pProject->m_sSourceFile = sourceFile;
    pProject->m_bWriteVSTWrapper = dialog.m_bVSTCompatible;
    pProject->m_bUseCustomVSTGUI = bCustomVSTGUI;
    pProject->m_bOutputOnlyPlugIn = dialog.m_bOutputOnlySynth;
    pProject->m_bEnableSidechain = dialog.m_bEnableSidechain;
    pProject->m_uPlugInEx[4] = dialog.m_bEnableSidechain ? 1 : 0;
    // Saved at once: the new project is whole on disk even while it waits
    // for the old project's IDE to close.
    pProject->saveProjectFile(pProject->m_sProjectFile);
    m_pPendingNewProject = std::move(pProject);

    // The open project's IDE goes first, in steps, as on Open Project; the
    // new project opens once it has gone.
    if (closeIDEBeforeProjectChange())
        return;
    openNewProject();
}

void CDesignerView::openNewProject()
{
    std::unique_ptr<CDSPProject> pProject = std::move(m_pPendingNewProject);
    if (!pProject)
        return;
    CWaitCursor wait;
    // The old project goes, with its IDE (already closed when it had to
    // go in steps); the rack lets go of the module it shows, as when a
    // project is opened.
    releaseRackModule();
    if (m_pProject) {
        saveAndCloseCompiler();
        setProject(nullptr);
    }
    resetRackToDefaults();
    showAllRackControls();

    CDSPProject* pNew = pProject.release();
    setProject(pNew);
    m_bReloadTemplateGUI = true;
    // The version reaches the file with the next save.
    pNew->m_uPlugInEx[0] = programVersionNumber();

    updateVST3LibraryReferences(pNew->m_sProjectFolder, true);
    removeOtherToolsetVST3Libraries();
    // The view as for an open project without its plug-in: a plug-in of the
    // same name unloaded, the assignable buttons released, the rack and
    // meter bank from the new project.
    initProject(nullptr, false);

    enableProjectButtons();
    if (CQuovinDoc* pDoc = getQuovinDoc())
        pDoc->SetTitle(pNew->m_sProjectName);
    resetLCDText();

    launchCompiler();
    startViewTimer(kIDEStateTimer, 1000);
}

void CDesignerView::openProject()
{
    if (stopIDEBuildWaitForProjectChange())
        return;
    if (refuseWhileIDEBusy())
        return;
    CString debugText;
    GetDlgItemText(IDC_DEBUG, debugText);
    if (debugText == "Stop Debug") {
        if (m_pProject)
            m_compiler.stopDebugging(m_pProject->m_sProjectName);
        SetDlgItemText(IDC_DEBUG, "Debug");
    }

    CQuovinDoc* pDoc = getQuovinDoc();
    CFileDialog dialog(TRUE, "*.prj", nullptr, 0, "DSP Project Files (*.prj)|*.prj||", AfxGetMainWnd());
    if (pDoc)
        dialog.m_ofn.lpstrInitialDir = pDoc->m_strProjectFolder;
    m_sPendingProjectFile.Empty();
    m_sPendingProjectPath.Empty();
    if (dialog.DoModal() != IDOK)
        return;
    m_sPendingProjectPath = dialog.GetPathName();
    if (m_sPendingProjectPath.Find(".prj") < 0) {
        AfxMessageBox("Not a .PRJ file.", MB_OK);
        return;
    }
    m_sPendingProjectFile = dialog.GetFileName();
    PostMessage(WM_VIEW_OPEN_PENDING_PROJECT);
}

void CDesignerView::saveProject()
{
    if (!m_pProject)
        return;
    m_pProject->saveProjectFile(m_pProject->m_sProjectFile);
    closeTemplateGUIDialog();
}

void CDesignerView::setSidechainFile(const CString& path)
{
    if (!m_pProject)
        return;
    m_pProject->m_sSidechainFile = path;
    m_pProject->saveProjectFile(m_pProject->m_sProjectFile);
}

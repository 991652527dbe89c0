// CDesignerView: Edit Project. The project dialog, filled from the open
// project and from what its sources hold, and every answer that differs
// carried into the project's files: sources of other projects and stock
// objects added, stock objects removed, the flags of the plug-in source and
// the vendor of the DLL main file rewritten; then the project is saved and
// its source synchronised.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/file_support.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/number_text.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/edit_project_dialog.h"

#include <optional>

namespace {

bool contains(const CStringArray& list, const CString& name)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list.GetAt(i) == name)
            return true;
    return false;
}

}  // namespace

CString CDesignerView::editProjectClosingText(const std::vector<CString>& failures)
{
    if (failures.empty())
        return "New Files copied and code synchronized.\n\nCheck Visual Studio Compiler and agree to reload the "
               "project if prompted.\n\nThen you can safely rebuild your DLL.";
    CString text = "The project was not changed completely. These steps failed:\n";
    for (const CString& failure : failures)
        text += "\n- " + failure;
    return text + "\n\nCheck these files before you rebuild your DLL.";
}

CString CDesignerView::editProjectNotSavedText(const CString& reason)
{
    return "The project was not changed: the IDE's Save All could not be confirmed (" + reason +
           "), so no file was read or written and no text typed in the IDE is lost. Save the files in the IDE and "
           "edit the project again.";
}

void CDesignerView::editProject()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open an existing Project first!", MB_OK);
        return;
    }
    CDSPProject& project = *m_pProject;
    CQuovinDoc* pDoc = getQuovinDoc();
    const CString projectsFolder = pDoc ? pDoc->m_strProjectFolder : CString();

    // The folder that holds the project folder, and the project folder's name.
    const CString parentFolder = pathFolder(project.m_sProjectFolder);
    const CString folderLeaf = pathFileName(project.m_sProjectFolder);
    const CString oldCompanyName = project.m_sCompanyName;

    // What the sources hold now. A missing header is not made: it holds nothing.
    const CString headerPath = projectFilePath(project.m_sProjectFolder, project.m_sHeaderFile);
    CString headerText;
    readExistingFile(headerPath, headerText);

    CEditProjectDialog dialog(this);
    CStringArray projects;
    listProjects(projectsFolder, projects);
    for (INT_PTR i = 0; i < projects.GetSize(); ++i) {
        const CString name = projects.GetAt(i);
        if (name + ".h" == project.m_sHeaderFile)
            continue;
        if (hasIncludeLine(headerText, name + ".h"))
            dialog.m_ProjectPlugIns.Add(name);
        else
            dialog.m_ExistingPlugIns.Add(name);
    }
    CStringArray stockObjects;
    listStockObjects(stockObjects);
    for (INT_PTR i = 0; i < stockObjects.GetSize(); ++i)
        dialog.m_StockObjects.Add(stockObjects.GetAt(i));

    const CString& folder = project.m_sProjectFolder;
    const bool bStockIncluded = includesStockObjects(folder, project.m_sProjectName, project.m_sHeaderFile);
    const bool bFFTIncluded = includesFFT(folder, project.m_sProjectName, project.m_sHeaderFile);
    const bool bVSTCompatibleOld = isVSTCompatibilityEnabled(folder, project.m_sProjectName);
    const bool bCustomVSTGUIOld = usesCustomVSTGUI(folder, project.m_sSourceFile);
    const bool bOwnGUIOld = usesOwnGUI(folder, project.m_sSourceFile);

    dialog.m_sProjectName = project.m_sProjectName;
    dialog.m_sBaseFolder = parentFolder;
    dialog.m_sSolutionFile = parentFolder;
    dialog.m_sHeaderFile = project.m_sHeaderFile;
    dialog.m_sSourceFile = project.m_sSourceFile;
    dialog.m_sLatency = formatFixed(project.m_fPlugInEx[0], 0);
    dialog.m_pDesignerView = this;
    dialog.m_bHideFolderBrowse = true;
    dialog.m_bNewProject = false;
    dialog.m_bIncludeReverbObjects = bStockIncluded;
    dialog.m_bIncludeFFT = bFFTIncluded;
    dialog.m_bVSTCompatible = bVSTCompatibleOld;
    dialog.m_bUseCustomGUI = bCustomVSTGUIOld;
    dialog.m_bOwnGUI = bOwnGUIOld;
    dialog.m_bOutputOnlySynth = project.m_bOutputOnlyPlugIn;
    dialog.m_sCompanyName = project.m_sCompanyName;
    dialog.m_sAUCompanyCode = project.m_sAUCompanyCode;
    dialog.m_sAUPlugInCode = project.m_sAUPlugInCode;
    dialog.m_bWriteAUWrappers = project.m_bWriteAUWrappers;
    dialog.m_bUnusedFlag1 = project.m_bAUFlag2;
    dialog.m_bUnusedFlag2 = project.m_bAUFlag3;
    dialog.m_bEnableSidechain = project.m_bEnableSidechain;
    if (dialog.DoModal() != IDOK)
        return;

    // The answers.
    const CString projectPath = joinPath(dialog.m_sBaseFolder, dialog.m_sProjectName);
    const bool bVSTCompatible = dialog.m_bVSTCompatible;
    const bool bCustomVSTGUI = bVSTCompatible && dialog.m_bUseCustomGUI;
    const bool bOwnGUI = dialog.m_bOwnGUI;
    const bool bOutputOnly = dialog.m_bOutputOnlySynth;
    const bool bCompanyChanged = dialog.m_sCompanyName != project.m_sCompanyName;

    // Only the projects offered under "Your Project:" can join; those the
    // header includes already are part of the project.
    CStringArray newModules;
    for (INT_PTR i = 0; i < dialog.m_ProjectPlugIns.GetSize(); ++i) {
        const CString name = dialog.m_ProjectPlugIns.GetAt(i);
        if (contains(projects, name) && !hasIncludeLine(headerText, name + ".h"))
            newModules.Add(name);
    }
    CStringArray stockNames;
    if (dialog.m_bIncludeReverbObjects)
        for (INT_PTR i = 0; i < stockObjects.GetSize(); ++i)
            stockNames.Add(stockObjects.GetAt(i));
    bool bAddFFT = dialog.m_bIncludeFFT;
    const bool bFFTRemoved = bFFTIncluded && !dialog.m_bIncludeFFT;
    const bool bStockRemoved = bStockIncluded && !dialog.m_bIncludeReverbObjects;

    stopViewTimer(kIDEStateTimer);
    stopViewTimer(kBuildLogTimer);
    showLCDMessage("Modifying", false);
    showLCDMessage("Project...", false);
    // What the user typed in the IDE is on disk before any file is read:
    // one proven Save All serves every rewrite below and the
    // synchronisation. Without that proof nothing changes, neither the files
    // nor the project.
    std::optional<CIDEFileEdits> edits;
    edits.emplace(*this, project.m_sProjectName);
    CString notSaved;
    bool bSaveProven = false;
    {
        CWaitCursor wait;
        bSaveProven = edits->proveSaved(notSaved);
    }
    if (!bSaveProven) {
        edits.reset();
        AfxMessageBox(editProjectNotSavedText(notSaved), MB_OK | MB_ICONEXCLAMATION);
        resetLCDText();
        startViewTimer(kIDEStateTimer, 1000);
        return;
    }
    project.m_sCompanyName = dialog.m_sCompanyName;
    project.m_sAUPlugInCode = dialog.m_sAUPlugInCode;
    project.m_sAUCompanyCode = dialog.m_sAUCompanyCode;
    project.m_bWriteAUWrappers = dialog.m_bWriteAUWrappers;
    project.m_bAUFlag2 = dialog.m_bUnusedFlag1;
    project.m_bAUFlag3 = dialog.m_bUnusedFlag2;
    project.m_fPlugInEx[0] = static_cast<float>(leadingNumber(dialog.m_sLatency));
    project.m_bEnableSidechain = dialog.m_bEnableSidechain;
    project.m_uPlugInEx[4] = dialog.m_bEnableSidechain ? 1 : 0;
    std::vector<CString> failures;
    {
        CWaitCursor wait;
        ScopedProjectFileFailures fileFailures;
        // The plug-in's own files must be there for its flags to change.
        for (const CString* pFile : {&project.m_sHeaderFile, &project.m_sSourceFile})
            if (!fileExists(projectFilePath(folder, *pFile)))
                fileFailures.add("missing: " + projectFilePath(folder, *pFile));
        m_compiler.setIDEAsideForRewrite(project.m_sProjectName);
        // The entries these rewrites put into the Code::Blocks project are
        // owed until the IDE has read it again.
        m_projectEntries.beginEdit(folder, project.m_sProjectName);

        if (bCompanyChanged)
            updateDLLModuleInfo(parentFolder, folderLeaf, project.m_sProjectName, oldCompanyName,
                                project.m_sCompanyName);
        if (newModules.GetSize() > 0)
            copySourceFilesFromProjects(projectsFolder, projectPath, &newModules);
        if (stockNames.GetSize() > 0 && !bStockIncluded)
            copyStockObjectFiles(stockObjectsFolder(), projectPath, &stockNames, bAddFFT);
        if (bStockIncluded)
            stockNames.RemoveAll();
        if (bFFTIncluded)
            bAddFFT = false;
        if (bAddFFT)
            copyFFTFiles(stockObjectsFolder(), projectPath);
        addSourceFilesToProject(parentFolder, folderLeaf, project.m_sProjectName, project.m_sHeaderFile,
                                project.m_sSourceFile, &newModules, &stockNames, bAddFFT, bOutputOnly);
        setOutputOnlyFlag(parentFolder, folderLeaf, project.m_sProjectName, project.m_sSourceFile, bOutputOnly);
        project.m_bWriteAUWrappers = false;
        if (bVSTCompatible != bVSTCompatibleOld || bCustomVSTGUI != bCustomVSTGUIOld || bOwnGUI != bOwnGUIOld)
            setCustomGUIFlags(parentFolder, folderLeaf, project.m_sProjectName, project.m_sSourceFile,
                              bVSTCompatible, bCustomVSTGUI, bOwnGUI);
        removeStockObjectsFromProject(parentFolder, project.m_sProjectName, project.m_sHeaderFile, bStockRemoved,
                                      bFFTRemoved);

        // The files of the new objects must have arrived.
        std::vector<CString> arrived;
        for (INT_PTR i = 0; i < stockNames.GetSize(); ++i)
            for (const char* suffix : {".h", ".cpp"})
                arrived.push_back(stockNames.GetAt(i) + suffix);
        if (bAddFFT)
            arrived.insert(arrived.end(), {"FFT.h", "FFT.cpp"});
        for (const CString& file : arrived)
            if (!fileExists(projectFilePath(projectPath, file)))
                fileFailures.add("missing: " + projectFilePath(projectPath, file));

        project.m_bWriteVSTWrapper = bVSTCompatible;
        project.m_bUseCustomVSTGUI = bCustomVSTGUI;
        project.m_bOutputOnlyPlugIn = bOutputOnly;
        if (!project.saveProjectFile(project.m_sProjectFile))
            fileFailures.add("the project file could not be saved: " + project.m_sProjectFile);
        if (!synchronizeCode())
            fileFailures.add("the plug-in code could not be synchronized");
        m_projectEntries.endEdit(projectIDEProcess());
        failures = fileFailures.failures();
    }
    // Later rewrites prove the IDE's save for themselves again.
    edits.reset();

    AfxMessageBox(editProjectClosingText(failures), failures.empty() ? MB_OK : MB_OK | MB_ICONEXCLAMATION);
    m_compiler.activateIDE(project.m_sProjectName);
    resetLCDText();
    startViewTimer(kIDEStateTimer, 1000);
}

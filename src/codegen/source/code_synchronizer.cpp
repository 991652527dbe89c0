#include "codegen/source/code_synchronizer.h"

#include "codegen/source/file_names.h"
#include "codegen/source/marker_text.h"
#include "codegen/source/plugin_resources_source.h"
#include "codegen/source/plugin_source_code.h"
#include "codegen/source/text_file.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

namespace {

void showMessage(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

bool readPlugInFile(const CString& path, CString& text)
{
    return readTextFile(path, text, true, kSynchronizeReadRetries) && !text.IsEmpty();
}

bool writePlugInFile(const CString& path, const CString& text)
{
    CString reason;
    if (writeTextFile(path, text, &reason))
        return true;
    showMessage("Could not write the file " + path + "\n\n" + reason +
                "\n\nThe plug-in code is not fully synchronized. Make sure the file can be written and try again.");
    return false;
}

}  // namespace

bool synchronizeCode(CDSPProject* pProject)
{
    CNoIDELink noIDE;
    return synchronizeCode(pProject, noIDE);
}

bool synchronizeCode(CDSPProject* pProject, ICodeSyncIDELink& ide)
{
    if (!pProject)
        return false;
    CDSPProject& project = *pProject;
    for (const CString* pName : {&project.m_sHeaderFile, &project.m_sSourceFile}) {
        if (!isPlainFileName(*pName)) {
            showMessage("The plug-in file name \"" + *pName +
                        "\" is not a plain file name in the project folder.\n\nThe plug-in code was not synchronized.");
            return false;
        }
    }

    if (!ide.isIDEWindowOpen(project.m_sProjectName))
        ide.resetCompiler();
    if (!ide.isCompilerLaunched() && !ide.launchCompiler()) {
        showMessage("Could not create process for VCExpress.exe - Make sure it is installed on this computer!");
        return false;
    }
    ide.saveAll(project.m_sProjectName);

    const CString headerPath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sHeaderFile));
    const CString sourcePath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sSourceFile));

    CString header;
    if (!readPlugInFile(headerPath, header)) {
        showMessage("Critical error: 009 - alert JonV; sFileString.IsEmpty() " + headerPath);
        return false;
    }

    project.sortControls();
    project.compactGUIIndexes();
    CString badName;
    if (!checkSourceNames(project, badName)) {
        showMessage(badName);
        return false;
    }

    if (!spliceMarkedRegion(header, kDeclarationsStartMarker, kDeclarationsEndMarker,
                            buildDeclarationBlock(project), kCodeEndMarkerPrefix)) {
        showMessage("ERROR 001 while parsing .h file");
        return false;
    }

    CString source;
    if (!readPlugInFile(sourcePath, source)) {
        showMessage("Error: 009 " + toNativePath(joinPath(project.m_sProjectFolder, project.m_sProjectName + ".h")) +
                    " is empty, most likely because the compiler is not ready or busy. Please make sure the compiler "
                    "is not busy and try again.");
        return false;
    }
    if (!spliceMarkedRegion(source, kControlCreationStartMarker, kControlCreationEndMarker,
                            buildControlCreationBlock(project), kCodeEndMarkerPrefix)) {
        showMessage("ERROR 001 while parsing .cpp file");
        return false;
    }
    if (!spliceMarkedRegion(source, kIndexTableStartMarker, kIndexTableEndMarker, buildVariableIndexTable(project),
                            kTableEndMarkerPrefix)) {
        showMessage("ERROR 002 while parsing .cpp file");
        return false;
    }

    // The GUI description and its pictures, as the built plug-in carries them.
    const CString resourcesPath = toNativePath(joinPath(project.m_sProjectFolder, kPlugInResourcesSourceFile));
    const CString resources = plugInResourceSourceText(collectPlugInResources(project.m_sProjectFolder));

    if (!writePlugInFile(headerPath, header) || !writePlugInFile(sourcePath, source) ||
        !writePlugInFile(resourcesPath, resources))
        return false;
    ide.sourcesRewritten(project.m_sProjectName);
    return true;
}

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

constexpr const char* kNothingWritten = "Nothing was written: the plug-in code is not synchronized.";

void showMessage(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

CString markerMessage(const char* error, const CString& problem, const CString& path)
{
    return CString(error) + "\n\n" + problem + "\nFile: " + path + "\n\n" + kNothingWritten;
}

bool readPlugInFile(const CString& path, CString& text)
{
    return readTextFile(path, text, true, kSynchronizeReadRetries) && !text.IsEmpty();
}

bool writePlugInFile(const CString& path, const CString& text)
{
    CString reason;
    if (writeTextFile(path, text, &reason, TextLineEnds::asTheFileHas))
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
        showMessage(ideStartFailureText(ide.ideProgramName()));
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

    // A region is rewritten only where its markers stand as the program put
    // them: a marker that is missing, repeated (a comment quoting it) or out
    // of place would let the splice cut into the user's own code.
    CString problem;
    if (!checkMarkerPairs(header, {{kDeclarationsStartMarker, kDeclarationsEndMarker}}, problem)) {
        showMessage(markerMessage("ERROR 001 while parsing .h file", problem, headerPath));
        return false;
    }

    CString source;
    if (!readPlugInFile(sourcePath, source)) {
        showMessage("Error: 009 " + toNativePath(joinPath(project.m_sProjectFolder, project.m_sSourceFile)) +
                    " is empty, most likely because the compiler is not ready or busy. Please make sure the compiler "
                    "is not busy and try again.");
        return false;
    }
    if (!checkMarkerPairs(source, {{kControlCreationStartMarker, kControlCreationEndMarker}}, problem)) {
        showMessage(markerMessage("ERROR 001 while parsing .cpp file", problem, sourcePath));
        return false;
    }
    if (!checkMarkerPairs(source,
                          {{kControlCreationStartMarker, kControlCreationEndMarker},
                           {kIndexTableStartMarker, kIndexTableEndMarker}},
                          problem)) {
        showMessage(markerMessage("ERROR 002 while parsing .cpp file", problem, sourcePath));
        return false;
    }

    const CString declarations = buildDeclarationBlock(project);
    const CString creation = buildControlCreationBlock(project);
    const CString table = buildVariableIndexTable(project);
    const bool bSpliced =
        spliceMarkedRegion(header, kDeclarationsStartMarker, kDeclarationsEndMarker, declarations,
                           kCodeEndMarkerPrefix) &&
        spliceMarkedRegion(source, kControlCreationStartMarker, kControlCreationEndMarker, creation,
                           kCodeEndMarkerPrefix) &&
        spliceMarkedRegion(source, kIndexTableStartMarker, kIndexTableEndMarker, table, kTableEndMarkerPrefix);
    if (!bSpliced) {
        showMessage(CString("The marked regions of ") + headerPath + " and " + sourcePath +
                    " could not be rewritten.\n\n" + kNothingWritten);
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

#include "codegen/source/code_synchronizer.h"

#include "codegen/source/file_names.h"
#include "codegen/source/ide_file_rewriter.h"
#include "codegen/source/marker_text.h"
#include "codegen/source/plugin_resources_source.h"
#include "codegen/source/plugin_source_code.h"
#include "codegen/source/text_file.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <vector>

namespace {

constexpr const char* kNothingWritten = "Nothing was written: the plug-in code is not synchronized.";

void showMessage(const CString& text)
{
    AfxMessageBox(text, MB_OK);
}

// What a stop leaves on disk, for its message: nothing, or the files that
// were written before it (by an earlier attempt whose files then changed
// on disk, or by the command that shares the rewriter).
CString writtenBeforeStop(const CIDEFileRewriter& rewriter)
{
    if (rewriter.writtenFiles().empty())
        return kNothingWritten;
    return "The plug-in code is not fully synchronized. " + rewriter.writtenText();
}

// A message that stops the synchronisation, with the files written before
// the stop when there are any.
void showStop(const CString& text, const CIDEFileRewriter& rewriter)
{
    showMessage(rewriter.writtenFiles().empty() ? text : text + "\n\n" + writtenBeforeStop(rewriter));
}

CString markerMessage(const char* error, const CString& problem, const CString& path,
                      const CIDEFileRewriter& rewriter)
{
    return CString(error) + "\n\n" + problem + "\nFile: " + path + "\n\n" + writtenBeforeStop(rewriter);
}

// Why nothing was written, and what to do: where the user's own typing or
// clicking at the program held the IDE's Save All back, a pause is all it
// takes, and the IDE and its files need nothing.
CString notSavedText(const CString& reason, bool heldForUsersInput)
{
    if (heldForUsersInput)
        return "The plug-in code was not synchronized: " + reason +
               ". Nothing was written by the program. Pause your typing and clicking a moment, then try again.";
    // A reason that says what to do (answer the IDE's question about a file
    // another program changed) is the whole advice: saving in the IDE then
    // would write its editor over that change.
    const bool advised = reason.Find("try again") >= 0;
    return "The plug-in code was not synchronized: the IDE's Save All could not be confirmed (" + reason +
           "). Nothing was written by the program." + (advised ? "" : " Save the files in the IDE and try again.");
}

// Says what stopped a rewrite (the edit has said it already when it
// stopped it); true when the rewrite is done.
bool reportRewrite(CIDEFileRewriter& rewriter, RewriteOutcome result, const CString& paths)
{
    switch (result) {
    case RewriteOutcome::Done:
        return true;
    case RewriteOutcome::Stopped:
        return false;
    case RewriteOutcome::NotSaved: {
        CString reason;
        rewriter.proveSaved(reason);
        rewriter.ide().reportNotSynchronized(notSavedText(reason, rewriter.ide().saveHeldForUsersInput()));
        return false;
    }
    case RewriteOutcome::WriteFailed:
        showMessage("Could not write the file " + rewriter.failedPath() + "\n\n" + rewriter.failure() +
                    "\n\nThe plug-in code is not fully synchronized. Make sure the file can be written and try "
                    "again.\n\n" + rewriter.writtenText());
        return false;
    case RewriteOutcome::KeptChanging:
        rewriter.ide().reportNotSynchronized(
            "The plug-in code is not fully synchronized: the files kept changing on disk while they were "
            "rewritten (" + paths + "): is the IDE still saving them? " + rewriter.writtenText());
        return false;
    }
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
    CIDEFileRewriter rewriter(ide, pProject->m_sProjectName);
    return synchronizeCode(pProject, rewriter);
}

bool synchronizeCode(CDSPProject* pProject, CIDEFileRewriter& rewriter)
{
    if (!pProject)
        return false;
    CDSPProject& project = *pProject;
    ICodeSyncIDELink& ide = rewriter.ide();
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
    // What the user typed in the IDE is on disk before anything is read:
    // a rewrite from files the IDE has not saved yet would be saved over by
    // the IDE later, or would write over the typed text. A command that
    // rewrote other files first has had the save proven already.
    CString notSaved;
    if (!rewriter.proveSaved(notSaved)) {
        ide.reportNotSynchronized(notSavedText(notSaved, ide.saveHeldForUsersInput()));
        return false;
    }

    const CString headerPath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sHeaderFile));
    const CString sourcePath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sSourceFile));

    // Both files are read and spliced before either is written; one that
    // changes on disk before its write (the IDE saving it late) is read and
    // spliced again.
    const RewriteOutcome result = rewriter.rewrite(
        {headerPath, sourcePath}, kSynchronizeReadRetries, [&](std::vector<RewriteFile>& files) {
            CString& header = files[0].text;
            CString& source = files[1].text;
            if (!files[0].readable || header.IsEmpty()) {
                showStop("Critical error: 009 - alert JonV; sFileString.IsEmpty() " + headerPath, rewriter);
                return false;
            }

            project.sortControls();
            project.compactGUIIndexes();
            CString badName;
            if (!checkSourceNames(project, badName)) {
                showStop(badName, rewriter);
                return false;
            }

            // A region is rewritten only where its markers stand as the
            // program put them: a marker that is missing, repeated (a
            // comment quoting it) or out of place would let the splice cut
            // into the user's own code.
            CString problem;
            if (!checkMarkerPairs(header, {{kDeclarationsStartMarker, kDeclarationsEndMarker}}, problem)) {
                showMessage(markerMessage("ERROR 001 while parsing .h file", problem, headerPath, rewriter));
                return false;
            }
            if (!files[1].readable || source.IsEmpty()) {
                const CString text = "Error: 009 " + sourcePath +
                                     " is empty, most likely because the compiler is not ready or busy. Please make "
                                     "sure the compiler is not busy and try again.";
                showStop(text, rewriter);
                return false;
            }
            if (!checkMarkerPairs(source, {{kControlCreationStartMarker, kControlCreationEndMarker}}, problem)) {
                showMessage(markerMessage("ERROR 001 while parsing .cpp file", problem, sourcePath, rewriter));
                return false;
            }
            if (!checkMarkerPairs(source,
                                  {{kControlCreationStartMarker, kControlCreationEndMarker},
                                   {kIndexTableStartMarker, kIndexTableEndMarker}},
                                  problem)) {
                showMessage(markerMessage("ERROR 002 while parsing .cpp file", problem, sourcePath, rewriter));
                return false;
            }

            // Where the regions were spliced is kept with each text: the
            // user's lines around them keep their own bytes on disk.
            CTextChanges& headerChanges = files[0].changes.emplace();
            CTextChanges& sourceChanges = files[1].changes.emplace();
            const bool bSpliced =
                spliceMarkedRegion(header, kDeclarationsStartMarker, kDeclarationsEndMarker,
                                   buildDeclarationBlock(project), kCodeEndMarkerPrefix, &headerChanges) &&
                spliceMarkedRegion(source, kControlCreationStartMarker, kControlCreationEndMarker,
                                   buildControlCreationBlock(project), kCodeEndMarkerPrefix, &sourceChanges) &&
                spliceMarkedRegion(source, kIndexTableStartMarker, kIndexTableEndMarker,
                                   buildVariableIndexTable(project), kTableEndMarkerPrefix, &sourceChanges);
            if (!bSpliced) {
                showMessage(CString("The marked regions of ") + headerPath + " and " + sourcePath +
                            " could not be rewritten.\n\n" + writtenBeforeStop(rewriter));
                return false;
            }
            return true;
        });
    if (!reportRewrite(rewriter, result, headerPath + ", " + sourcePath))
        return false;

    // The GUI description and its pictures, as the built plug-in carries them.
    const CString resourcesPath = toNativePath(joinPath(project.m_sProjectFolder, kPlugInResourcesSourceFile));
    const CString resources = plugInResourceSourceText(collectPlugInResources(project.m_sProjectFolder));
    // The file is generated whole: what stood there is not waited for.
    const RewriteOutcome resourcesResult = rewriter.rewrite({resourcesPath}, 0, [&](std::vector<RewriteFile>& files) {
        files[0].text = resources;
        files[0].bCreate = true;
        files[0].bReplace = true;
        return true;
    });
    if (!reportRewrite(rewriter, resourcesResult, resourcesPath))
        return false;
    ide.sourcesRewritten(project.m_sProjectName);
    return true;
}

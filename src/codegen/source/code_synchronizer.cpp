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

// What stops the splice of the project's regions into the header's and the
// source's texts, in the order it is checked.
enum class SpliceStop {
    None,
    HeaderEmpty,    // the header could not be read or is empty
    BadName,        // a name that becomes code is no identifier (problem: the message)
    HeaderMarkers,  // the header's markers (problem: which and how)
    SourceEmpty,    // the source could not be read or is empty
    SourceMarkers,  // the control creation's markers in the source
    SourceRegions,  // the source's two regions together
    NotSpliced,
};

// Sorts the project's controls into the generated order, checks the names
// that become code and the markers of both texts, and puts the three regions
// built from the project between their markers, recording where each text
// changed when asked. A region is rewritten only where its markers stand as
// the program put them: a marker that is missing, repeated (a comment
// quoting it) or out of place would let the splice cut into the user's own
// code. On a stop the texts may be half spliced.
SpliceStop spliceProjectRegions(CDSPProject& project, CString& header, CString& source, CTextChanges* pHeaderChanges,
                                CTextChanges* pSourceChanges, CString& problem)
{
    if (header.IsEmpty())
        return SpliceStop::HeaderEmpty;
    project.sortControls();
    project.compactGUIIndexes();
    if (!checkSourceNames(project, problem))
        return SpliceStop::BadName;
    if (!checkMarkerPairs(header, {{kDeclarationsStartMarker, kDeclarationsEndMarker}}, problem))
        return SpliceStop::HeaderMarkers;
    if (source.IsEmpty())
        return SpliceStop::SourceEmpty;
    if (!checkMarkerPairs(source, {{kControlCreationStartMarker, kControlCreationEndMarker}}, problem))
        return SpliceStop::SourceMarkers;
    if (!checkMarkerPairs(source,
                          {{kControlCreationStartMarker, kControlCreationEndMarker},
                           {kIndexTableStartMarker, kIndexTableEndMarker}},
                          problem))
        return SpliceStop::SourceRegions;
    const bool bSpliced =
        spliceMarkedRegion(header, kDeclarationsStartMarker, kDeclarationsEndMarker, buildDeclarationBlock(project),
                           kCodeEndMarkerPrefix, pHeaderChanges) &&
        spliceMarkedRegion(source, kControlCreationStartMarker, kControlCreationEndMarker,
                           buildControlCreationBlock(project), kCodeEndMarkerPrefix, pSourceChanges) &&
        spliceMarkedRegion(source, kIndexTableStartMarker, kIndexTableEndMarker, buildVariableIndexTable(project),
                           kTableEndMarkerPrefix, pSourceChanges);
    return bSpliced ? SpliceStop::None : SpliceStop::NotSpliced;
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
            // Where the regions were spliced is kept with each text: the
            // user's lines around them keep their own bytes on disk.
            CString problem;
            switch (spliceProjectRegions(project, header, source, &files[0].changes.emplace(),
                                         &files[1].changes.emplace(), problem)) {
            case SpliceStop::None:
                break;
            case SpliceStop::HeaderEmpty:
                showStop("Critical error: 009 - alert JonV; sFileString.IsEmpty() " + headerPath, rewriter);
                return false;
            case SpliceStop::BadName:
                showStop(problem, rewriter);
                return false;
            case SpliceStop::HeaderMarkers:
                showMessage(markerMessage("ERROR 001 while parsing .h file", problem, headerPath, rewriter));
                return false;
            case SpliceStop::SourceEmpty:
                showStop("Error: 009 " + sourcePath +
                             " is empty, most likely because the compiler is not ready or busy. Please make sure the "
                             "compiler is not busy and try again.",
                         rewriter);
                return false;
            case SpliceStop::SourceMarkers:
                showMessage(markerMessage("ERROR 001 while parsing .cpp file", problem, sourcePath, rewriter));
                return false;
            case SpliceStop::SourceRegions:
                showMessage(markerMessage("ERROR 002 while parsing .cpp file", problem, sourcePath, rewriter));
                return false;
            case SpliceStop::NotSpliced:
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

bool synchronizationWouldWrite(const CDSPProject& project)
{
    // Files that the synchronisation would stop at are its to tell about.
    if (!isPlainFileName(project.m_sHeaderFile) || !isPlainFileName(project.m_sSourceFile))
        return true;
    const auto fileText = [&project](const CString& name) {
        CString text;
        if (!readTextFile(toNativePath(joinPath(project.m_sProjectFolder, name)), text, false, 0))
            text.Empty();
        return text;
    };
    const CString header = fileText(project.m_sHeaderFile);
    const CString source = fileText(project.m_sSourceFile);
    // The synchronisation puts the project's controls in order: a copy is
    // put in order here, the project stays as it is.
    CDSPProject ordered;
    ordered.copyProjectFrom(project);
    CString newHeader = header, newSource = source, problem;
    if (spliceProjectRegions(ordered, newHeader, newSource, nullptr, nullptr, problem) != SpliceStop::None)
        return true;
    return newHeader != header || newSource != source ||
           fileText(kPlugInResourcesSourceFile) != plugInResourceSourceText(collectPlugInResources(project.m_sProjectFolder));
}

#include "codegen/source/code_synchronizer.h"

#include "codegen/source/file_names.h"
#include "codegen/source/marker_text.h"
#include "codegen/source/plugin_resources_source.h"
#include "codegen/source/plugin_source_code.h"
#include "codegen/source/text_file.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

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

// How often the files are read and spliced again when one changed on disk
// before it was written.
constexpr int kMostRewriteAttempts = 5;

// What a file on disk is now: a file rewritten by another program shows
// another write time or size.
struct FileState {
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const FileState&) const = default;
};

FileState fileState(const CString& path)
{
    FileState state;
    std::error_code error;
    const std::filesystem::path file(path.str());
    state.time = std::filesystem::last_write_time(file, error);
    if (error)
        return FileState{};
    state.size = std::filesystem::file_size(file, error);
    state.exists = !error;
    return state;
}

// An IDE that holds the file takes a write time within the second of its
// own save for its own save (it compares whole seconds) and keeps its copy:
// the rewritten file gets a time at least one whole second after the time
// it had when it was read.
void makeRewriteVisible(const CString& path, const FileState& before)
{
    using std::chrono::floor;
    using std::chrono::seconds;
    if (!before.exists)
        return;
    std::error_code error;
    const std::filesystem::path file(path.str());
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return;
    const std::filesystem::file_time_type visible(floor<seconds>(before.time.time_since_epoch()) + seconds(1));
    if (written < visible)
        std::filesystem::last_write_time(file, visible, error);
}

CString notSavedText(const CString& reason)
{
    return "The plug-in code was not synchronized: the IDE's Save All could not be confirmed (" + reason +
           "). Nothing was written, so no text typed in the IDE is lost. Save the files in the IDE and try again.";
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
    // What the user typed in the IDE is on disk before anything is read:
    // a rewrite from files the IDE has not saved yet would be saved over by
    // the IDE later, or would write over the typed text.
    CString notSaved;
    if (!ide.saveAll(project.m_sProjectName, notSaved)) {
        ide.reportNotSynchronized(notSavedText(notSaved));
        return false;
    }

    const CString headerPath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sHeaderFile));
    const CString sourcePath = toNativePath(joinPath(project.m_sProjectFolder, project.m_sSourceFile));

    // A file that changes on disk between its read and its write (the IDE
    // saving it late) is read and spliced again: the write never replaces
    // text that was not read.
    for (int attempt = 1;; ++attempt) {
        const FileState headerState = fileState(headerPath);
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

        const FileState sourceState = fileState(sourcePath);
        CString source;
        if (!readPlugInFile(sourcePath, source)) {
            showMessage("Error: 009 " + toNativePath(joinPath(project.m_sProjectFolder, project.m_sSourceFile)) +
                        " is empty, most likely because the compiler is not ready or busy. Please make sure the "
                        "compiler is not busy and try again.");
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

        const CString oldHeader = header;
        const CString oldSource = source;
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

        ide.beforeRewrite(project.m_sProjectName);
        const struct {
            const CString& path;
            const CString& oldText;
            const CString& newText;
            const FileState& state;
        } rewrites[] = {{headerPath, oldHeader, header, headerState}, {sourcePath, oldSource, source, sourceState}};
        bool bChanged = false;
        for (const auto& file : rewrites) {
            if (fileState(file.path) != file.state) {
                bChanged = true;
                break;
            }
            if (file.newText == file.oldText)
                continue;  // nothing new: the IDE has nothing to reload
            if (!writePlugInFile(file.path, file.newText))
                return false;
            makeRewriteVisible(file.path, file.state);
        }
        if (!bChanged)
            break;
        if (attempt >= kMostRewriteAttempts) {
            ide.reportNotSynchronized(CString("The plug-in files kept changing on disk while they were rewritten (") +
                                      headerPath + ", " + sourcePath + "): is the IDE still saving them? " +
                                      kNothingWritten);
            return false;
        }
    }

    // The GUI description and its pictures, as the built plug-in carries them.
    const CString resourcesPath = toNativePath(joinPath(project.m_sProjectFolder, kPlugInResourcesSourceFile));
    const CString resources = plugInResourceSourceText(collectPlugInResources(project.m_sProjectFolder));
    if (!writePlugInFile(resourcesPath, resources))
        return false;
    ide.sourcesRewritten(project.m_sProjectName);
    return true;
}

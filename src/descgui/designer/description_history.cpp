#include "descgui/designer/description_history.h"

#include "descgui/designer/vstgui_editor_proxy.h"
#include "descgui/runtime/snapshot_folder.h"

#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace descgui {

namespace fs = std::filesystem;

const char* const kRecoveredDescriptionMessage =
    "Could not open the Velkari.uisdesc XML file for parsing; it may be corrupt or ill-formed. This file has been "
    "copied as Velkari.uisdesc.corrupt for bug reporting.\n\nHowever, Velkari was able to recover a backup GUI file.";
const char* const kClearedDescriptionMessage =
    "Could not open the Velkari.uisdesc XML file for parsing; it may be corrupt or ill-formed. This file has been "
    "copied as Velkari.uisdesc.corrupt for bug reporting.\n\nVelkari was unable to recover a backup GUI file, so the "
    "GUI file has been cleared.";

namespace {

// The native path of a file or folder in a folder named the system's way
// (backslashes allowed), made absolute.
std::string nativePathIn(const std::string& folder, const char* name)
{
    const std::string path = toNativePath(joinPath(CString(folder), CString(name))).str();
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Replaces the target with a copy of the source (through a temporary file,
// so a failure leaves the target as it was).
bool copyOver(const std::string& source, const std::string& target)
{
    return CopyFile(source.c_str(), target.c_str(), FALSE) != FALSE;
}

bool stepSnapshot(CVSTGUIEditorProxy& editor, const std::string& descriptionPath, bool forward)
{
    const std::string folder = editor.getCacheFolder();
    if (folder.empty())
        return false;
    const std::int64_t index = editor.getSnapshotIndex();
    const std::int64_t limit = editor.getSnapshotLimit();
    if (index == 0)
        return false;
    const std::string name = forward ? findNextSnapshot(folder, index) : findPreviousSnapshot(folder, index);
    std::int64_t id = 0;
    if (!readSnapshotId(name, &id) || id == index || (forward && id > limit))
        return false;
    copyOver(nativePathIn(folder, name.c_str()), descriptionPath);
    editor.removeAllViews();
    editor.loadDocumentFile(descriptionPath.c_str());
    editor.createViews();
    editor.updateControlsFromPlugin();
    // A copy of the restored state, above the limit, so the next edit's
    // snapshot leaves it in Undo's reach.
    editor.setCacheFolder(folder);
    editor.saveSnapshot(false);
    editor.setSnapshotIndex(id);
    editor.setSnapshotLimit(limit);
    return true;
}

bool openIn(CVSTGUIEditorProxy& editor, const DesignerOpenRequest& request, const std::string& path,
            const char* templateName)
{
    return editor.open(request.parent, path.c_str(), nullptr, 0, true, request.designWidth, request.designHeight, 0,
                       0, request.plugIn, templateName);
}

}  // namespace

std::string descriptionPathOf(const std::string& projectFolder)
{
    return nativePathIn(projectFolder, kDescriptionFileName);
}

std::string snapshotFolderOf(const std::string& projectFolder)
{
    return nativePathIn(projectFolder, kSnapshotFolderName);
}

std::string corruptCopyPathOf(const std::string& projectFolder)
{
    return nativePathIn(projectFolder, kCorruptDescriptionFileName);
}

std::string defaultDescriptionPathOf(const std::string& appFolder)
{
    return nativePathIn(nativePathIn(appFolder, kBaseClassFolderName), kDescriptionFileName);
}

std::string resetSnapshotFolder(CVSTGUIEditorProxy& editor, const std::string& projectFolder)
{
    const std::string folder = snapshotFolderOf(projectFolder);
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
            std::error_code kindError;
            if (!it->is_directory(kindError))
                fs::remove(it->path(), kindError);
        }
    } else {
        fs::create_directories(folder, error);
    }
    editor.setCacheFolder(folder);
    editor.saveSnapshot(true);
    return folder;
}

bool undoSnapshot(CVSTGUIEditorProxy& editor, const std::string& descriptionPath)
{
    return stepSnapshot(editor, descriptionPath, false);
}

bool redoSnapshot(CVSTGUIEditorProxy& editor, const std::string& descriptionPath)
{
    return stepSnapshot(editor, descriptionPath, true);
}

DescriptionOpening openDesignerDescription(CVSTGUIEditorProxy& editor, const DesignerOpenRequest& request,
                                           const std::string& appFolder)
{
    const char* templateName = request.templateName.empty() ? nullptr : request.templateName.c_str();
    if (openIn(editor, request, descriptionPathOf(request.projectFolder), templateName))
        return DescriptionOpening::kOpened;
    return recoverDescription(editor, request, appFolder);
}

DescriptionOpening recoverDescription(CVSTGUIEditorProxy& editor, const DesignerOpenRequest& request,
                                      const std::string& appFolder)
{
    const std::string description = descriptionPathOf(request.projectFolder);
    copyOver(description, corruptCopyPathOf(request.projectFolder));
    // The snapshots of the last visit are still there (the folder is reset
    // after opening); the newest is the last state the user saw.
    const std::string folder = snapshotFolderOf(request.projectFolder);
    std::vector<SnapshotFile> snapshots = listSnapshots(folder);
    std::reverse(snapshots.begin(), snapshots.end());
    for (const SnapshotFile& snapshot : snapshots) {
        if (!copyOver(nativePathIn(folder, snapshot.name.c_str()), description))
            continue;
        if (openIn(editor, request, description, nullptr)) {
            AfxMessageBox(kRecoveredDescriptionMessage);
            return DescriptionOpening::kRecovered;
        }
    }
    AfxMessageBox(kClearedDescriptionMessage);
    copyOver(defaultDescriptionPathOf(appFolder), description);
    openIn(editor, request, description, nullptr);
    return DescriptionOpening::kCleared;
}

}  // namespace descgui

// The designer's history of the project's description ("Velkari.uidesc" in
// the project folder): the undo snapshots in the folder "xmlcache" beside
// it, Undo and Redo, and the recovery of a description that does not open.
// Window-free: the designer view runs these through its editor facade and
// does the window work around them (wait cursor, settings panel, placing
// the GUI window).
//
// Every snapshot is the whole description saved under a new id, above all
// ids in the folder (snapshot_folder.h). The editor keeps two ids: the
// index, the snapshot the shown state came from, and the limit, the newest
// snapshot an edit took. Undo and Redo copy the snapshot before or after
// the index over the description, reload it, and write one more snapshot of
// the restored state; that copy's id is above the limit, so Redo never
// steps into it, and once the next edit raises the limit Undo finds it like
// any other.
#pragma once

#include <string>

class CPlugIn;
class CVSTGUIEditorProxy;

namespace descgui {

inline constexpr const char* kDescriptionFileName = "Velkari.uidesc";
inline constexpr const char* kCorruptDescriptionFileName = "Velkari.uidesc.corrupt";
inline constexpr const char* kSnapshotFolderName = "xmlcache";
inline constexpr const char* kBaseClassFolderName = "BaseClassFiles";

// The recovery's two messages.
extern const char* const kRecoveredDescriptionMessage;
extern const char* const kClearedDescriptionMessage;

// The project's description, its snapshot folder, its ".corrupt" copy and
// the default description installed beside the program.
std::string descriptionPathOf(const std::string& projectFolder);
std::string snapshotFolderOf(const std::string& projectFolder);
std::string corruptCopyPathOf(const std::string& projectFolder);
std::string defaultDescriptionPathOf(const std::string& appFolder);

// On every entry to the designer: the snapshot folder emptied of its files
// (created when missing), handed to the editor, and the first snapshot taken
// (index and limit both name the state just opened). Answers the folder.
std::string resetSnapshotFolder(CVSTGUIEditorProxy& editor, const std::string& projectFolder);

// Undo: restores the snapshot before the index. Redo: the one after it, as
// long as it is not above the limit. Both leave the limit as it was. False,
// with nothing changed, without a snapshot folder, before the first
// snapshot, or when there is nothing older (Undo) or newer up to the limit
// (Redo).
bool undoSnapshot(CVSTGUIEditorProxy& editor, const std::string& descriptionPath);
bool redoSnapshot(CVSTGUIEditorProxy& editor, const std::string& descriptionPath);

// How the designer opens the project's description: the GUI host window,
// the design size and the plug-in whose controls the GUI binds.
struct DesignerOpenRequest {
    void* parent = nullptr;
    std::string projectFolder;
    std::string templateName = "Editor";
    int designWidth = 0;
    int designHeight = 0;
    CPlugIn* plugIn = nullptr;
};

enum class DescriptionOpening {
    kOpened,     // the description opened as it was
    kRecovered,  // a snapshot of the last visit replaced it and opened
    kCleared     // the default description replaced it
};

// Opens the description in design mode; when it does not open, recovers it
// (recoverDescription).
DescriptionOpening openDesignerDescription(CVSTGUIEditorProxy& editor, const DesignerOpenRequest& request,
                                           const std::string& appFolder);

// The description did not open: it is copied to "Velkari.uidesc.corrupt",
// then the snapshots still in the folder from the last visit are copied over
// it and opened, newest first, until one opens (the template "Editor"). The
// user is told which way it went. When none opens, the program's default
// description replaces it and is opened, so the visit edits (and saves) the
// default rather than the broken file.
DescriptionOpening recoverDescription(CVSTGUIEditorProxy& editor, const DesignerOpenRequest& request,
                                      const std::string& appFolder);

}  // namespace descgui

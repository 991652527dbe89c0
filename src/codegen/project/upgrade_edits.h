// The edits that bring the Visual Studio files of a project made by an
// older version of the program up to date, numbered 1 to 16: 1-4 set the
// preprocessor definitions of the Debug and Release configurations; 5-16 add
// the resource script, "resource.h", the knob bitmap and "Velkari.uidesc" to
// the projects and the filter file, the wrapper libraries to the linker and
// the module-definition file "vst3plug.def".
//
// The files are plain text in the layout the program's own templates give
// them; the edits search and cut that text, they do not parse XML. Each
// file is read once into memory (reading never makes a file), the edits
// change the texts there and the texts are written back only when the caller
// has seen every edit of its run succeed, so a run that fails leaves the
// files as they were. An edit checks every place it finds before it uses
// it, and an edit whose result the text already holds is skipped, so a
// second run changes nothing.
#pragma once

#include "platform/cstring.h"

#include <array>

enum class UpgradeFile { VCProj, VCXProj, Filters };

// The three Visual Studio files of one project, read on first use.
class UpgradeEditTexts {
public:
    UpgradeEditTexts(const CString& folder, const CString& projectName);

    const CString& projectName() const { return m_sProjectName; }
    // folder + separator + the project's name + the file's extension.
    CString path(UpgradeFile file) const;
    // The file's text as edited so far (empty when the file is missing).
    CString& text(UpgradeFile file);
    bool changed(UpgradeFile file) const;
    // Reads the file again, dropping the edits made to its text.
    void reload(UpgradeFile file);
    // Writes each text that differs from its file; false (failedPath naming
    // the file) at the first write that fails.
    bool writeChanged(CString& failedPath);

private:
    struct Entry {
        bool bLoaded = false;
        CString original;
        CString text;
    };
    Entry& entry(UpgradeFile file);
    const Entry& entry(UpgradeFile file) const;

    CString m_sFolder;
    CString m_sProjectName;
    std::array<Entry, 3> m_entries;
};

inline constexpr int kFirstPreprocessorEdit = 1;
inline constexpr int kLastPreprocessorEdit = 4;
inline constexpr int kFirstResourceEdit = 5;
// The linker settings follow the toolset between the Debug and the Release
// module definitions (edits 12 and 13).
inline constexpr int kDebugModuleDefinitionEdit = 12;
inline constexpr int kLastResourceEdit = 16;

// Makes one edit on the texts. True when made or already made; false when it
// cannot be made (an empty file, a missing place), after telling the user
// why unless bTellUser is false, the texts then as they were before the edit.
bool applyUpgradeEdit(int edit, UpgradeEditTexts& texts, bool bTellUser = true);

// The edits first to last in order; false at the first that fails.
bool applyUpgradeEdits(int first, int last, UpgradeEditTexts& texts, bool bTellUser = true);

// The file steps the wrapper exports share: a template tree's files are
// copied, moved to their new names and rewritten with placeholder words
// replaced, and every step that fails is noted in the living
// ScopedProjectFileFailures so that the export can name them at its end.
// A file that is missing or cannot be read is never written (so an export
// never holds a file the program made empty).
#pragma once

#include "platform/cstring.h"

#include <functional>
#include <utility>
#include <vector>

// Placeholder words and their replacements, made in order, each of every
// occurrence, case-sensitively.
using ExportReplacements = std::vector<std::pair<CString, CString>>;

bool isExportFolder(const CString& path);
bool isExportFile(const CString& path);
// True when the folder exists or could be made.
bool makeExportFolderIfMissing(const CString& folder);

// folder\from moved to folder\to (a file or a folder); a failure is noted.
void moveInExport(const CString& folder, const CString& from, const CString& to);

// A file of the export rewritten with the replacements; a file that is
// missing or cannot be read is noted and not written.
void rewriteExportFile(const CString& path, const ExportReplacements& replacements);
// The same with a further edit after the replacements: when the edit
// answers false the file is not written and refusal + path is noted.
void rewriteExportFile(const CString& path, const ExportReplacements& replacements,
                       const std::function<bool(CString&)>& edit, const CString& refusal);

// A file copied into the export (replacing one of its name); a missing
// source or a failed copy is noted.
void copyIntoExport(const CString& from, const CString& to);

// The plug-in's base files copied from the project folder into the
// folder: "plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp",
// and "plugin_types.h" (which pluginconstants.h includes) where the project
// has it.
void copyPlugInBaseFiles(const CString& projectFolder, const CString& targetFolder);

// The base name of the plug-in class a header declares, as New Project
// derives it: the header's file name with every ".h" removed.
CString plugInClassBaseName(const CString& headerFile);

// Removes what an IDE keeps per user from an exported tree (Xcode's
// "xcuserdata" folders, Visual Studio's ".user" and ".suo" files), so that
// the export carries nobody's window layout or scheme choices. A failure is
// noted.
void removeUserIDEState(const CString& exportFolder);

// Notes every file of the template tree that did not arrive in the export
// folder (the folder copy passes over what it cannot copy).
void noteUncopiedFiles(const CString& templateFolder, const CString& exportFolder);

// The text inside a C string literal (without its double quotes).
CString cStringText(const CString& text);
// A four-character code inside a character literal (a component resource).
CString codeLiteralText(const CString& code);

// The failure lines, each after a line break.
CString joinedFailures(const std::vector<CString>& failures);

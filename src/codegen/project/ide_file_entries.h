// The lists of files that a plug-in project names: the #include lines under
// the SDK include of the plug-in header, and the source and header entries
// of its IDE project files (Visual Studio 2008 ".vcproj", Visual Studio
// 2010 and later ".vcxproj", Code::Blocks ".cbp"). Entries go in right
// under an anchor: the include of "plugin.h" in the header, the entry of the
// plug-in's own source or header in a project file. All searches are plain
// and case-sensitive.
#pragma once

#include "platform/cstring.h"

#include <string_view>
#include <utility>
#include <vector>

enum class FileListKind {
    PlugInHeader,  // #include lines under #include "plugin.h"
    VS2008,        // <File RelativePath="F"></File>
    VS2010,        // <ClCompile Include="F" /> and <ClInclude Include="F" />
    CodeBlocks,    // <Unit filename="F" />
};

// The text that names the file in the list (a source entry, or a header
// entry when header is set; the plug-in header takes only includes).
CString fileListEntry(FileListKind kind, bool header, const CString& name);

// Whether the text names the file already: as its entry, or with a leading
// ".\" in a project file.
bool hasFileListEntry(const CString& text, FileListKind kind, bool header, const CString& name);

// Where entries go: the position right after the anchor that names the
// plug-in's own file (its source or header; for the plug-in header the
// include of "plugin.h"); -1 when the text has no anchor.
int findFileListAnchorEnd(const CString& text, FileListKind kind, bool header, const CString& plugInFile);

// The names of files with the suffix that a project file's text quotes. A
// name begins after a double quote and ends with the first occurrence of
// the suffix after it that lies in its last path component (in
// "..\llama.cpp\src\llama.cpp" the folder's ".cpp" ends no name): one
// name per quote, as a project file quotes one file per string, so "a.hpp"
// gives "a.h" and "a.h.h" gives "a.h". The nearest quote before the suffix
// begins the name, an opening or a closing one; an occurrence of the
// suffix before the first quote names nothing and ends the list. A stretch
// longer than any path names no file and is passed over. The names are
// spans of the text, never copies, found in one pass: a crafted text of one
// quote and thousands of suffixes gives one short name. Nothing for an
// empty suffix.
std::vector<std::string_view> quotedFileNames(std::string_view text, std::string_view suffix);

// The header names of a project file's text: quotedFileNames with ".h",
// each one that the text goes on with "pp" and the closing quote given its
// whole extension (a ".hpp" header keeps its name). Spans of the text.
std::vector<std::string_view> quotedHeaderNames(std::string_view text);

// Whether a name may stand in a list and be copied beside the project: a
// plain file name (no folder part, no "..") ending in nothing that would
// leave the folder; with suffix given, it must also hold the suffix after
// its first character (".cpp" for sources, ".h" for headers).
bool isListableFileName(const CString& name, const char* suffix = nullptr);

// Puts the entries of the names right under the anchor, in the order given,
// each line under the one before; a name already in the text (or earlier in
// the same call) is left out. False, with the text unchanged, when the text
// has no anchor; true otherwise, also when nothing was added.
bool insertFileListEntries(CString& text, FileListKind kind, bool header, const CString& plugInFile,
                           const std::vector<CString>& names);

// Replaces every occurrence of the markers in one pass from left to right:
// at each place the first marker of the list that starts there is taken, and
// the replacement is never searched again (a project named "MyVolumePlugIn"
// stays one name). Markers that are empty are ignored.
CString replaceMarkers(const CString& text, const std::vector<std::pair<CString, CString>>& markers);

// The text as an XML attribute value (between double quotes): "&", "<",
// ">", the double quote, the apostrophe and the line ends as references.
CString xmlAttributeText(const CString& text);

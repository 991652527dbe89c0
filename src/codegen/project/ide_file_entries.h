// The lists of files that a plug-in project names: the #include lines under
// the SDK include of the plug-in header, and the source and header entries
// of its IDE project files (Visual Studio 2008 ".vcproj", Visual Studio
// 2010 and later ".vcxproj", Code::Blocks ".cbp"). Entries go in right
// under an anchor: the include of "plugin.h" in the header, the entry of the
// plug-in's own source or header in a project file. All searches are plain
// and case-sensitive. In a project file, an entry or anchor that stands in an
// XML comment ("<!-- ... -->") is none: the IDE does not build what a comment
// names, so a name listed only there is not listed, and no entry goes there.
#pragma once

#include "codegen/source/text_changes.h"
#include "platform/cstring.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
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

// The entries of one list of a text, looked up by name in constant time:
// has() answers as hasFileListEntry on the text would, add() counts a name
// as listed from then on. The text is looked at once, so that a text is
// searched for many names (a project file of thousands of entries) in time
// that grows with its length and their count, not with their product. The
// text must outlive the object.
class CFileListEntries {
public:
    CFileListEntries(std::string_view text, FileListKind kind, bool header);
    bool has(const CString& name) const;
    void add(const CString& name);

private:
    std::string_view m_text;
    FileListKind m_kind;
    bool m_bHeader;
    std::unordered_set<std::string> m_listed;  // the quoted names after the entry's tag, as they stand
    std::vector<CString> m_added;               // added names that hold a quote
};

// Where entries go: the position right after the anchor that names the
// plug-in's own file (its source or header; for the plug-in header the
// include of "plugin.h"); -1 when the text has no anchor.
int findFileListAnchorEnd(const CString& text, FileListKind kind, bool header, const CString& plugInFile);

// The names of files with the suffix that a project file's text quotes: a
// name is the whole text between a double quote and the next one, when it
// ends with the suffix (and holds something before it), so dots and the
// other suffix may stand anywhere in it ("my.helpers.h", "a.cpp.h",
// "llama.cpp\\x.h"). Every text between two neighbouring quotes is looked
// at, so a quote that an element's text leaves open hides no later entry;
// a text that runs across markup (it holds an angle bracket or a line end)
// or that is longer than any path (4095 bytes) names no file. A suffix that
// stands before the first quote names nothing and ends the list. The names
// are spans of the text, never copies, found in one pass: time and memory
// grow with the text's length, also for a crafted text of one quote and
// thousands of suffixes. Nothing for an empty suffix.
std::vector<std::string_view> quotedFileNames(std::string_view text, std::string_view suffix);

// The header names of a project file's text: quotedFileNames's names that
// are header names. Spans of the text.
std::vector<std::string_view> quotedHeaderNames(std::string_view text);

// Whether the name is a header's: it ends with ".h" or ".hpp" (and holds
// something before it), wherever else dots stand in it ("x.h.cpp" is a
// source).
bool isHeaderFileName(std::string_view name);

// The files that the entries of a list of the kind name: the headers
// (quotedHeaderNames) or the sources (".cpp") whose quote opens the file
// attribute of an entry ("RelativePath=" in a ".vcproj", "Include=" in a
// ".vcxproj", "filename=" in a ".cbp", "#include " in the plug-in header),
// as they stand (XML references and a ".\" prefix kept). Spans of the text,
// in their order, found in one pass.
std::vector<std::string_view> listedFileNames(std::string_view text, FileListKind kind, bool header);

// Takes out of the text every entry of a header or source file (as
// listedFileNames finds them) for which gone answers true, given the name
// as it stands: the whole element (up to its "/>" or its closing tag; the
// include line of the plug-in header), with its line when nothing else
// stands on it. An element whose end cannot be found stays. The number of
// entries taken out.
int removeFileListEntries(CString& text, FileListKind kind, const std::function<bool(std::string_view)>& gone);

// Whether a name may stand in a list and be copied beside the project: a
// plain file name (no folder part, no "..") ending in nothing that would
// leave the folder; with suffix given, it must also hold the suffix after
// its first character (".cpp" for sources, ".h" for headers).
bool isListableFileName(const CString& name, const char* suffix = nullptr);

// Puts the entries of the names right under the anchor, in the order given,
// each line under the one before; a name already in the text (or earlier in
// the same call) is left out. False, with the text unchanged, when the text
// has no anchor; true otherwise, also when nothing was added. Where the text
// was changed is recorded in *pChanges when given.
bool insertFileListEntries(CString& text, FileListKind kind, bool header, const CString& plugInFile,
                           const std::vector<CString>& names, CTextChanges* pChanges = nullptr);

// Replaces every occurrence of the markers in one pass from left to right:
// at each place the first marker of the list that starts there is taken, and
// the replacement is never searched again (a project named "MyVolumePlugIn"
// stays one name). Markers that are empty are ignored.
CString replaceMarkers(const CString& text, const std::vector<std::pair<CString, CString>>& markers);

// The text as an XML attribute value (between double quotes): "&", "<",
// ">", the double quote, the apostrophe and the line ends as references.
CString xmlAttributeText(const CString& text);

// What an XML attribute's text stands for: the five named references and
// the numbered ones ("&#38;", "&#x26;") of a byte become their character;
// any other "&" stays as it is.
CString xmlAttributeValue(std::string_view text);

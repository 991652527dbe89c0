// IDE file names end to end. The first byte picks the IDE file the names go
// into (bits 0-1: ".vcproj", ".vcxproj", ".vcxproj.filters", ".cbp") and
// the solution's kind (bit 2: Visual Studio 2008, whose ".vcproj" is the
// master list); up to the first NUL byte come the names, one a line; the
// rest is text of the user's that each IDE file carries between its head
// and its file list. Each header or source name goes in as an entry (as an
// XML attribute text), is read back with the collector and taken out again;
// then opening's sync runs on the project's files. The checks:
// - every name put in is read back whole (a quoted text longer than any
//   path names nothing);
// - every name read is the whole text between two neighbouring quotes, on
//   one line, outside markup, ending with its suffix;
// - the entries put in are taken out again, and out of a text of no markup
//   exactly (line ends aside);
// - the sync hands every plain name of the master list (or of the
//   Code::Blocks project) on to the other IDE projects;
// - the collector and the removal take one pass: the text repeated to
//   128 kB stays far inside the run's time limit.
#include "fuzz_support.h"

#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/plugin_resources_source.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr std::size_t kLongestPath = 4095;
constexpr std::size_t kMostNames = 64;

struct IDEFile {
    const char* extension;
    FileListKind kind;
    const char* head;  // the text before the user's
    const char* list;  // the file list, with the anchors
    const char* tail;
};

const char* const kVCXProjHead = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Project DefaultTargets=\"Build\" "
                                 "ToolsVersion=\"4.0\" xmlns=\"http://schemas.microsoft.com/developer/msbuild/2003\">\n";

const IDEFile kFiles[] = {
    {".vcproj", FileListKind::VS2008,
     "<?xml version=\"1.0\" encoding=\"Windows-1252\"?>\n<VisualStudioProject ProjectType=\"Visual C++\" "
     "Name=\"P\">\n",
     "\t<Files>\n\t\t<File RelativePath=\"P.cpp\"></File>\n\t\t<File RelativePath=\"plugin.cpp\"></File>\n"
     "\t\t<File RelativePath=\"P.h\"></File>\n\t\t<File\n\t\t\tRelativePath=\"plugin.h\"\n\t\t\t>\n\t\t</File>\n"
     "\t</Files>\n",
     "</VisualStudioProject>\n"},
    {".vcxproj", FileListKind::VS2010, kVCXProjHead,
     "  <ItemGroup>\n    <ClCompile Include=\"P.cpp\" />\n    <ClCompile Include=\"plugin.cpp\" />\n  </ItemGroup>\n"
     "  <ItemGroup>\n    <ClInclude Include=\"P.h\" />\n    <ClInclude Include=\"plugin.h\" />\n  </ItemGroup>\n",
     "</Project>\n"},
    {".vcxproj.filters", FileListKind::VS2010, kVCXProjHead,
     "  <ItemGroup>\n    <ClCompile Include=\"P.cpp\" />\n    <ClCompile Include=\"plugin.cpp\">\n"
     "      <Filter>Source Files</Filter>\n    </ClCompile>\n  </ItemGroup>\n  <ItemGroup>\n"
     "    <ClInclude Include=\"P.h\" />\n    <ClInclude Include=\"plugin.h\">\n      <Filter>Header Files</Filter>\n"
     "    </ClInclude>\n  </ItemGroup>\n",
     "</Project>\n"},
    {".cbp", FileListKind::CodeBlocks,
     "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\" ?>\n<CodeBlocks_project_file>\n\t<Project>\n",
     "\t\t<Unit filename=\"P.cpp\" />\n\t\t<Unit filename=\"P.h\" />\n\t\t<Unit filename=\"plugin.cpp\" />\n"
     "\t\t<Unit filename=\"plugin.h\" />\n",
     "\t</Project>\n</CodeBlocks_project_file>\n"},
};

// The file of the list that entries go beside: the stock SDK file in a
// ".vcproj", as opening's sync does, the plug-in's own file elsewhere.
CString anchorOf(FileListKind kind, bool header)
{
    if (kind == FileListKind::VS2008)
        return header ? "plugin.h" : "plugin.cpp";
    return header ? "P.h" : "P.cpp";
}

// A name put into a list, as the list holds it.
struct Entry {
    CString text;
    bool header;
};

bool hasSuffix(std::string_view name, std::string_view suffix)
{
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

// The header and source names among the input's names (before its first NUL),
// as XML attribute texts.
std::vector<Entry> entriesOf(const std::string& names)
{
    std::vector<Entry> entries;
    std::size_t start = 0;
    while (start < names.size() && entries.size() < kMostNames) {
        std::size_t end = names.find('\n', start);
        if (end == std::string::npos)
            end = names.size();
        const std::string name = names.substr(start, end - start);
        start = end + 1;
        const bool header = isHeaderFileName(name);
        if (header || hasSuffix(name, ".cpp"))
            entries.push_back({xmlAttributeText(CString(name)), header});
    }
    return entries;
}

int countOf(const std::vector<std::string_view>& names, const CString& name)
{
    return static_cast<int>(std::count(names.begin(), names.end(), std::string_view(name.str())));
}

// Every name read is the whole text between two neighbouring quotes.
void checkQuoted(std::string_view text, const std::vector<std::string_view>& names, bool header)
{
    for (const std::string_view name : names) {
        const std::size_t at = static_cast<std::size_t>(name.data() - text.data());
        VELKARI_FUZZ_CHECK(at > 0 && at + name.size() < text.size());
        VELKARI_FUZZ_CHECK(text[at - 1] == '"' && text[at + name.size()] == '"');
        VELKARI_FUZZ_CHECK(name.find_first_of("\"<>\r\n") == std::string_view::npos);
        VELKARI_FUZZ_CHECK(name.size() <= kLongestPath);
        VELKARI_FUZZ_CHECK(header ? isHeaderFileName(name) : hasSuffix(name, ".cpp"));
    }
}

// The names go into the text as entries, are read back and taken out.
void checkEntries(const CString& before, bool bPlainOwnText, FileListKind kind, const std::vector<Entry>& entries,
                  CString& after)
{
    after = before;
    std::vector<CString> added;
    for (const Entry& entry : entries) {
        if (hasFileListEntry(after, kind, entry.header, entry.text))
            continue;
        VELKARI_FUZZ_CHECK(insertFileListEntries(after, kind, entry.header, anchorOf(kind, entry.header), {entry.text}));
        VELKARI_FUZZ_CHECK(hasFileListEntry(after, kind, entry.header, entry.text));
        added.push_back(entry.text);
    }
    const std::string& text = after.str();
    for (const bool header : {true, false}) {
        checkQuoted(text, header ? quotedHeaderNames(text) : quotedFileNames(text, ".cpp"), header);
        const std::vector<std::string_view> listed = listedFileNames(text, kind, header);
        for (const Entry& entry : entries)
            if (entry.header == header &&
                std::find(added.begin(), added.end(), entry.text) != added.end())
                VELKARI_FUZZ_CHECK((countOf(listed, entry.text) > 0) == (entry.text.str().size() <= kLongestPath));
    }

    // Taken out again: at least every entry put in.
    CString removed = after;
    std::vector<std::string> gone;
    for (const CString& name : added)
        if (name.str().size() <= kLongestPath)
            gone.push_back(name.str());
    const int count = removeFileListEntries(removed, kind, [&](std::string_view name) {
        return std::find(gone.begin(), gone.end(), name) != gone.end();
    });
    std::sort(gone.begin(), gone.end());
    VELKARI_FUZZ_CHECK(count >= std::unique(gone.begin(), gone.end()) - gone.begin());
    VELKARI_FUZZ_CHECK(removed.GetLength() <= after.GetLength());
    // With no quote or markup of the user's, the text holds no entry but
    // the list's and those put in: without the latter it is the text
    // before (the lists' line ends aside).
    if (bPlainOwnText && gone.size() == added.size()) {
        std::string was = before.str(), is = removed.str();
        std::erase(was, '\n');
        std::erase(is, '\n');
        VELKARI_FUZZ_CHECK(was == is);
    }
}

// The collector and the removal on the text repeated to 128 kB: a pass
// per name over the text before it (as the collector once made) would take
// far longer than the run's time limit for one input.
void checkOnePass(const std::string& text, FileListKind kind)
{
    if (text.empty())
        return;
    std::string large;
    while (large.size() < 128 * 1024)
        large += text;
    checkQuoted(large, quotedFileNames(large, ".cpp"), false);
    checkQuoted(large, quotedHeaderNames(large), true);
    CString copy(large);
    removeFileListEntries(copy, kind, [](std::string_view name) { return name.size() % 2 == 0; });
}

// A name that opening's sync hands on from list to list: a plain file name
// of at most NAME_MAX bytes, with nothing in it that no list entry holds.
bool isHandedOn(const Entry& entry)
{
    const CString& name = entry.text;
    return name.GetLength() <= 255 && name.Left(2) != ".\\" && name.Left(2) != "./" && name.FindOneOf("<>= \t") < 0 &&
           isListableFileName(name, entry.header ? ".h" : ".cpp") && name != kPlugInResourcesSourceFile;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    velkari::fuzz::silencePrompts();
    const std::size_t target = data[0] & 3;
    const bool bVS2008 = (data[0] & 4) != 0;
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t split = rest.find('\0');
    const std::vector<Entry> entries = entriesOf(rest.substr(0, split));
    std::string own = split == std::string::npos ? std::string() : rest.substr(split + 1);
    std::erase(own, '\0');

    const std::string folder = velkari::fuzz::scratchFolder() + "/names";
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
    std::filesystem::create_directories(folder, ignored);
    const CString projectFolder = folder.c_str();

    // Each IDE file: the names go into the one picked.
    for (std::size_t i = 0; i < 4; ++i) {
        const IDEFile& file = kFiles[i];
        const CString text(std::string(file.head) + own + file.list + file.tail);
        CString listed = text;
        if (i == target) {
            checkEntries(text, own.find_first_of("\"<>") == std::string::npos, file.kind, entries, listed);
            checkOnePass(listed.str(), file.kind);
        }
        writeProjectFile(projectFilePath(projectFolder, CString("P") + file.extension), listed);
    }
    writeProjectFile(projectFilePath(projectFolder, "P.sln"),
                     bVS2008 ? "Microsoft Visual Studio Solution File, Format Version 10.00\n"
                             : "Microsoft Visual Studio Solution File, Format Version 12.00\n");
    // The plain names' files are there, as a user's are: Code::Blocks
    // builds what it lists, so it lists only files that exist.
    for (const Entry& entry : entries)
        if (isHandedOn(entry))
            std::ofstream(folder + "/" + entry.text.str()) << "// file\n";

    CCodeCentralServices services;
    services.syncIDEFileLists(projectFolder, "P", "P.h", "P.cpp");

    // Names put into the master list, or into the Code::Blocks project,
    // reach the other IDE projects.
    const std::size_t master = bVS2008 ? 0 : 1;
    if (target != master && target != 3)
        return 0;
    CString vcproj, vcxproj, cbp;
    readExistingFile(projectFilePath(projectFolder, "P.vcproj"), vcproj);
    readExistingFile(projectFilePath(projectFolder, "P.vcxproj"), vcxproj);
    readExistingFile(projectFilePath(projectFolder, "P.cbp"), cbp);
    for (const Entry& entry : entries) {
        if (!isHandedOn(entry) || !std::filesystem::is_regular_file(folder + "/" + entry.text.str(), ignored))
            continue;
        VELKARI_FUZZ_CHECK(hasFileListEntry(vcproj, FileListKind::VS2008, entry.header, entry.text));
        VELKARI_FUZZ_CHECK(hasFileListEntry(vcxproj, FileListKind::VS2010, entry.header, entry.text));
        VELKARI_FUZZ_CHECK(hasFileListEntry(cbp, FileListKind::CodeBlocks, entry.header, entry.text));
    }
    return 0;
}

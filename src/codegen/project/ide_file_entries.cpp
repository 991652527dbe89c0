#include "codegen/project/ide_file_entries.h"

namespace {

constexpr const char* kPlugInInclude = "#include \"plugin.h\"";

// The longest path the system opens, in bytes (PATH_MAX without its end).
constexpr size_t kLongestPath = 4095;

CString entryTag(FileListKind kind, bool header)
{
    switch (kind) {
    case FileListKind::PlugInHeader: return "#include \"";
    case FileListKind::VS2008: return "RelativePath=\"";
    case FileListKind::VS2010: return header ? "ClInclude Include=\"" : "ClCompile Include=\"";
    case FileListKind::CodeBlocks: return "Unit filename=\"";
    }
    return CString();
}

}  // namespace

CString fileListEntry(FileListKind kind, bool header, const CString& name)
{
    switch (kind) {
    case FileListKind::PlugInHeader: return "\n#include \"" + name + "\"";
    case FileListKind::VS2008: return "\n\t\t\t<File RelativePath=\"" + name + "\"></File>\n";
    case FileListKind::VS2010:
        return CString(header ? "    <ClInclude Include=\"" : "    <ClCompile Include=\"") + name + "\" />\n";
    case FileListKind::CodeBlocks: return "\t\t<Unit filename=\"" + name + "\" />\n";
    }
    return CString();
}

bool hasFileListEntry(const CString& text, FileListKind kind, bool header, const CString& name)
{
    if (kind == FileListKind::PlugInHeader)
        return text.Find(fileListEntry(kind, header, name)) >= 0;
    const CString tag = entryTag(kind, header);
    const char* const prefixes[] = {"", ".\\", "./"};
    for (const char* prefix : prefixes)
        if (text.Find(tag + prefix + name + "\"") >= 0)
            return true;
    return false;
}

int findFileListAnchorEnd(const CString& text, FileListKind kind, bool header, const CString& plugInFile)
{
    CString anchor;
    switch (kind) {
    case FileListKind::PlugInHeader:
        anchor = kPlugInInclude;
        break;
    case FileListKind::VS2008: {
        const int named = text.Find("RelativePath=\"" + plugInFile + "\"");
        if (named < 0)
            return -1;
        const int end = text.Find("</File>", named);
        return end < 0 ? -1 : end + 7;
    }
    case FileListKind::VS2010:
        anchor = CString(header ? "<ClInclude Include=\"" : "<ClCompile Include=\"") + plugInFile + "\" />";
        break;
    case FileListKind::CodeBlocks:
        anchor = "<Unit filename=\"" + plugInFile + "\" />";
        break;
    }
    const int at = text.Find(anchor);
    return at < 0 ? -1 : at + anchor.GetLength();
}

std::vector<std::string_view> quotedFileNames(std::string_view text, std::string_view suffix)
{
    std::vector<std::string_view> names;
    if (suffix.empty())
        return names;
    constexpr size_t npos = std::string_view::npos;
    // One pass: the last quote is carried along, never searched for
    // backwards, and the next quote and path separator after the suffix are
    // searched for again only once the suffix has passed them.
    size_t quote = npos;
    size_t named = npos;  // the quote whose name is taken
    size_t scanned = 0;
    size_t nextQuote = 0;
    size_t nextSeparator = 0;
    for (size_t at = text.find(suffix); at != npos; at = text.find(suffix, at + 1)) {
        for (; scanned < at; ++scanned)
            if (text[scanned] == '"')
                quote = scanned;
        if (quote == npos)
            break;
        if (quote == named)
            continue;
        const size_t end = at + suffix.size();
        if (nextQuote != npos && nextQuote < end)
            nextQuote = text.find('"', end);
        if (nextSeparator != npos && nextSeparator < end)
            nextSeparator = text.find_first_of("\\/", end);
        // A folder's name: the file's name goes on after the separator.
        if (nextSeparator < nextQuote)
            continue;
        named = quote;
        if (end - quote - 1 <= kLongestPath)
            names.push_back(text.substr(quote + 1, end - quote - 1));
    }
    return names;
}

std::vector<std::string_view> quotedHeaderNames(std::string_view text)
{
    constexpr std::string_view kWholeExtension = "pp\"";
    std::vector<std::string_view> names = quotedFileNames(text, ".h");
    for (std::string_view& name : names) {
        const size_t end = static_cast<size_t>(name.data() - text.data()) + name.size();
        if (text.substr(end, kWholeExtension.size()) == kWholeExtension)
            name = text.substr(end - name.size(), name.size() + 2);
    }
    return names;
}

bool isListableFileName(const CString& name, const char* suffix)
{
    if (name.IsEmpty() || name.FindOneOf("/\\") >= 0 || name.Find("..") >= 0)
        return false;
    for (int i = 0; i < name.GetLength(); ++i)
        if (static_cast<unsigned char>(name[i]) < 0x20 || name[i] == '"')
            return false;
    return !suffix || name.Find(suffix) > 0;
}

bool insertFileListEntries(CString& text, FileListKind kind, bool header, const CString& plugInFile,
                           const std::vector<CString>& names)
{
    const int anchorEnd = findFileListAnchorEnd(text, kind, header, plugInFile);
    if (anchorEnd < 0)
        return false;
    CString added;
    for (const CString& name : names)
        if (!hasFileListEntry(text, kind, header, name) && !hasFileListEntry(added, kind, header, name))
            added += fileListEntry(kind, header, name);
    if (added.IsEmpty())
        return true;
    // The line end after the anchor makes way for the entries' own.
    const CString head = text.Left(anchorEnd);
    const bool bLineEnd = text[anchorEnd] == '\n';
    const CString tail = text.Mid(anchorEnd + (bLineEnd ? 1 : 0));
    switch (kind) {
    case FileListKind::PlugInHeader: text = head + added + "\n" + tail; break;
    case FileListKind::VS2008: text = head + added + tail; break;
    case FileListKind::VS2010:
    case FileListKind::CodeBlocks: text = head + "\n" + added + tail; break;
    }
    return true;
}

CString replaceMarkers(const CString& text, const std::vector<std::pair<CString, CString>>& markers)
{
    const std::string& source = text.str();
    std::string result;
    result.reserve(source.size());
    size_t at = 0;
    while (at < source.size()) {
        const std::pair<CString, CString>* pMatch = nullptr;
        for (const auto& marker : markers)
            if (!marker.first.IsEmpty() && source.compare(at, marker.first.str().size(), marker.first.str()) == 0) {
                pMatch = &marker;
                break;
            }
        if (pMatch) {
            result += pMatch->second.str();
            at += pMatch->first.str().size();
        } else {
            result += source[at++];
        }
    }
    return CString(std::move(result));
}

CString xmlAttributeText(const CString& text)
{
    std::string result;
    for (const char ch : text.str()) {
        switch (ch) {
        case '&': result += "&amp;"; break;
        case '<': result += "&lt;"; break;
        case '>': result += "&gt;"; break;
        case '"': result += "&quot;"; break;
        case '\'': result += "&apos;"; break;
        case '\n': result += "&#10;"; break;
        case '\r': result += "&#13;"; break;
        default: result += ch;
        }
    }
    return CString(std::move(result));
}

#include "codegen/project/ide_file_entries.h"

#include "platform/text_encoding.h"

#include <algorithm>
#include <cctype>
#include <string>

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

// The XML comments of a project file's text, found in one pass: each from
// its "<!--" to the end of the next "-->". A "<!--" that nothing closes
// comments out nothing (the file is no XML then: what follows it is taken
// as it stands). The plug-in header, C++, has none.
class CXmlComments {
public:
    CXmlComments(std::string_view text, FileListKind kind) : m_text(text)
    {
        if (kind == FileListKind::PlugInHeader)
            return;
        for (size_t open = text.find("<!--"); open != std::string_view::npos;) {
            const size_t close = text.find("-->", open + 4);
            if (close == std::string_view::npos)
                break;
            m_comments.emplace_back(open, close + 3);
            open = text.find("<!--", close + 3);
        }
    }

    // The end of the comment that holds the byte at the place; 0 when none does.
    size_t endOfCommentAt(size_t at) const
    {
        const auto after = std::upper_bound(m_comments.begin(), m_comments.end(), at,
                                            [](size_t place, const auto& comment) { return place < comment.first; });
        return after != m_comments.begin() && at < (after - 1)->second ? (after - 1)->second : 0;
    }

    // Where what first starts outside every comment, from the place on;
    // npos when nowhere. A comment is passed over whole.
    size_t find(std::string_view what, size_t from = 0) const
    {
        for (size_t at = m_text.find(what, from); at != std::string_view::npos; at = m_text.find(what, from)) {
            const size_t commentEnd = endOfCommentAt(at);
            if (commentEnd == 0)
                return at;
            from = commentEnd;
        }
        return std::string_view::npos;
    }

private:
    std::string_view m_text;
    std::vector<std::pair<size_t, size_t>> m_comments;  // [begin, end), in order
};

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

namespace {

// What stands before a name in its entry: the tag, or for the plug-in
// header the line end and the include.
CString entryLead(FileListKind kind, bool header)
{
    return kind == FileListKind::PlugInHeader ? "\n" + entryTag(kind, header) : entryTag(kind, header);
}

// The forms in which a list names a file: as it stands, or with a leading
// ".\" or "./" in a project file.
std::vector<CString> listedForms(FileListKind kind, const CString& name)
{
    if (kind == FileListKind::PlugInHeader)
        return {name};
    return {name, ".\\" + name, "./" + name};
}

bool holdsEntry(std::string_view text, FileListKind kind, bool header, const CString& name)
{
    const CString lead = entryLead(kind, header);
    const CXmlComments comments(text, kind);
    for (const CString& form : listedForms(kind, name))
        if (comments.find((lead + form + "\"").str()) != std::string_view::npos)
            return true;
    return false;
}

}  // namespace

bool hasFileListEntry(const CString& text, FileListKind kind, bool header, const CString& name)
{
    return holdsEntry(text.str(), kind, header, name);
}

CFileListEntries::CFileListEntries(std::string_view text, FileListKind kind, bool header)
    : m_text(text), m_kind(kind), m_bHeader(header)
{
    // Each lead ends in a quote, so the name after one runs to the next
    // quote, at the latest the one that ends the next lead: every byte is
    // looked at once.
    const std::string lead = entryLead(kind, header).str();
    const CXmlComments comments(text, kind);
    for (size_t at = comments.find(lead); at != std::string_view::npos; at = comments.find(lead, at + 1)) {
        const size_t nameAt = at + lead.size();
        const size_t close = text.find('"', nameAt);
        if (close == std::string_view::npos)
            break;
        m_listed.emplace(text.substr(nameAt, close - nameAt));
    }
}

bool CFileListEntries::has(const CString& name) const
{
    if (name.Find('"') >= 0) {
        // A name that holds a quote is not one quoted name: searched as
        // hasFileListEntry searches it.
        if (holdsEntry(m_text, m_kind, m_bHeader, name))
            return true;
        CString added;
        for (const CString& other : m_added)
            added += fileListEntry(m_kind, m_bHeader, other);
        return holdsEntry(added.str(), m_kind, m_bHeader, name);
    }
    for (const CString& form : listedForms(m_kind, name))
        if (m_listed.count(form.str()))
            return true;
    return false;
}

void CFileListEntries::add(const CString& name)
{
    if (name.Find('"') >= 0)
        m_added.push_back(name);
    else
        m_listed.insert(name.str());
}

int findFileListAnchorEnd(const CString& text, FileListKind kind, bool header, const CString& plugInFile)
{
    constexpr size_t npos = std::string_view::npos;
    const CXmlComments comments(text.str(), kind);
    CString anchor;
    switch (kind) {
    case FileListKind::PlugInHeader:
        anchor = kPlugInInclude;
        break;
    case FileListKind::VS2008: {
        const size_t named = comments.find(("RelativePath=\"" + plugInFile + "\"").str());
        const size_t end = named == npos ? npos : comments.find("</File>", named);
        return end == npos ? -1 : static_cast<int>(end) + 7;
    }
    case FileListKind::VS2010:
        anchor = CString(header ? "<ClInclude Include=\"" : "<ClCompile Include=\"") + plugInFile + "\" />";
        break;
    case FileListKind::CodeBlocks:
        anchor = "<Unit filename=\"" + plugInFile + "\" />";
        break;
    }
    const size_t at = comments.find(anchor.str());
    return at == npos ? -1 : static_cast<int>(at) + anchor.GetLength();
}

namespace {

// The quoted texts of the text that end as the predicate asks, in one pass:
// each text between one double quote and the next is looked at once. A text
// longer than any path, or one that holds a line end or an angle bracket
// (the quote was an open one in an element's text, and the stretch runs
// across markup), names no file. A suffix (the first one) that stands
// before the first quote names nothing and ends the list.
template <class Ends>
std::vector<std::string_view> quotedNames(std::string_view text, std::string_view firstSuffix, Ends&& ends)
{
    constexpr size_t npos = std::string_view::npos;
    std::vector<std::string_view> names;
    size_t open = text.find('"');
    if (open == npos || text.find(firstSuffix) < open)
        return names;
    for (size_t close = text.find('"', open + 1); close != npos; open = close, close = text.find('"', open + 1)) {
        const std::string_view quoted = text.substr(open + 1, close - open - 1);
        if (quoted.size() <= kLongestPath && quoted.find_first_of("<>\r\n") == npos && ends(quoted))
            names.push_back(quoted);
    }
    return names;
}

// Whether the name holds something before the suffix that ends it.
bool endsWithSuffix(std::string_view name, std::string_view suffix)
{
    return name.size() > suffix.size() && name.substr(name.size() - suffix.size()) == suffix;
}

}  // namespace

std::vector<std::string_view> quotedFileNames(std::string_view text, std::string_view suffix)
{
    if (suffix.empty())
        return {};
    return quotedNames(text, suffix, [&](std::string_view name) { return endsWithSuffix(name, suffix); });
}

std::vector<std::string_view> quotedHeaderNames(std::string_view text)
{
    return quotedNames(text, ".h", isHeaderFileName);
}

bool isHeaderFileName(std::string_view name)
{
    return endsWithSuffix(name, ".h") || endsWithSuffix(name, ".hpp");
}

namespace {

// The attribute whose quoted value names the file of an entry, with its quote.
std::string_view fileAttributeOf(FileListKind kind)
{
    switch (kind) {
    case FileListKind::PlugInHeader: return "#include \"";
    case FileListKind::VS2008: return "RelativePath=\"";
    case FileListKind::VS2010: return "Include=\"";
    case FileListKind::CodeBlocks: return "filename=\"";
    }
    return {};
}

bool isBlank(char ch) { return ch == ' ' || ch == '\t'; }

// Where the entry whose name is at [nameAt, nameEnd) begins and ends, found
// between the end of the entry before it (after) and the start of the one
// after it (before): no entry holds another, so the searches of all the
// entries together cover the text once. {npos, npos} when its end is not
// found there.
std::pair<size_t, size_t> entryExtent(std::string_view text, FileListKind kind, size_t nameAt, size_t nameEnd,
                                      size_t after, size_t before)
{
    constexpr size_t npos = std::string_view::npos;
    size_t begin = nameAt - fileAttributeOf(kind).size();
    size_t end = nameEnd + 1;  // past the closing quote
    if (end > before)
        return {npos, npos};
    if (kind != FileListKind::PlugInHeader) {
        const std::string_view head = text.substr(after, begin - after);
        const size_t open = head.rfind('<');
        const std::string_view tail = text.substr(end, before - end);
        const size_t close = tail.find('>');
        if (open == npos || close == npos)
            return {npos, npos};
        begin = after + open;
        end += close + 1;
        if (text[end - 2] != '/') {
            // An element with content: up to its closing tag.
            const size_t nameLength = text.substr(begin + 1).find_first_of(" \t\r\n/>");
            const std::string closing = "</" + std::string(text.substr(begin + 1, nameLength)) + ">";
            const size_t closed = text.substr(end, before - end).find(closing);
            if (closed == npos)
                return {npos, npos};
            end += closed + closing.size();
        }
    }
    // Its line too when nothing else stands on it.
    size_t lineBegin = begin;
    while (lineBegin > after && isBlank(text[lineBegin - 1]))
        --lineBegin;
    size_t lineEnd = end;
    while (lineEnd < before && (isBlank(text[lineEnd]) || text[lineEnd] == '\r'))
        ++lineEnd;
    const bool bLineStart = lineBegin == 0 || text[lineBegin - 1] == '\n';
    if (bLineStart && lineEnd < text.size() && text[lineEnd] == '\n')
        return {lineBegin, lineEnd + 1};
    if (bLineStart && lineEnd == text.size())
        return {lineBegin, lineEnd};
    return {begin, end};
}

}  // namespace

std::vector<std::string_view> listedFileNames(std::string_view text, FileListKind kind, bool header)
{
    const std::string_view attribute = fileAttributeOf(kind);
    const CXmlComments comments(text, kind);
    std::vector<std::string_view> names = header ? quotedHeaderNames(text) : quotedFileNames(text, ".cpp");
    std::erase_if(names, [&](std::string_view name) {
        const size_t at = static_cast<size_t>(name.data() - text.data());
        return at < attribute.size() || text.substr(at - attribute.size(), attribute.size()) != attribute ||
               comments.endOfCommentAt(at) != 0;
    });
    return names;
}

int removeFileListEntries(CString& text, FileListKind kind, const std::function<bool(std::string_view)>& gone)
{
    const std::string& source = text.str();
    std::vector<std::string_view> names = listedFileNames(source, kind, true);
    const std::vector<std::string_view> sources = listedFileNames(source, kind, false);
    names.insert(names.end(), sources.begin(), sources.end());
    std::sort(names.begin(), names.end(),
              [](std::string_view a, std::string_view b) { return a.data() < b.data(); });
    const auto offsetOf = [&](std::string_view name) { return static_cast<size_t>(name.data() - source.data()); };
    std::string result;
    size_t kept = 0;  // the source is in the result up to here
    int removed = 0;
    for (size_t i = 0; i < names.size(); ++i) {
        if (!gone(names[i]))
            continue;
        const size_t nameAt = offsetOf(names[i]);
        // Past the closing quote of the entry before; the opening quote of the one after.
        const size_t after = std::max(kept, i == 0 ? 0 : offsetOf(names[i - 1]) + names[i - 1].size() + 1);
        const size_t before = i + 1 < names.size() ? offsetOf(names[i + 1]) - 1 : source.size();
        if (nameAt < after + fileAttributeOf(kind).size())
            continue;
        const auto [begin, end] = entryExtent(source, kind, nameAt, nameAt + names[i].size(), after, before);
        if (begin == std::string_view::npos)
            continue;
        if (removed == 0)
            result.reserve(source.size());
        result.append(source, kept, begin - kept);
        kept = end;
        ++removed;
    }
    if (removed == 0)
        return 0;
    result.append(source, kept);
    text = CString(std::move(result));
    return removed;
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
                           const std::vector<CString>& names, CTextChanges* pChanges)
{
    const int anchorEnd = findFileListAnchorEnd(text, kind, header, plugInFile);
    if (anchorEnd < 0)
        return false;
    CFileListEntries listed(text.str(), kind, header);
    CString added;
    for (const CString& name : names) {
        if (listed.has(name))
            continue;
        added += fileListEntry(kind, header, name);
        listed.add(name);
    }
    if (added.IsEmpty())
        return true;
    // The line end after the anchor makes way for the entries' own.
    const size_t at = static_cast<size_t>(anchorEnd);
    const size_t lineEnd = text.str().compare(at, 1, "\n") == 0 ? 1 : 0;
    std::string inserted = added.str();
    switch (kind) {
    case FileListKind::PlugInHeader: inserted += "\n"; break;
    case FileListKind::VS2008: break;
    case FileListKind::VS2010:
    case FileListKind::CodeBlocks: inserted.insert(0, "\n"); break;
    }
    text.str().replace(at, lineEnd, inserted);
    if (pChanges)
        pChanges->replaced(at, at + lineEnd, inserted.size());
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

CString xmlAttributeValue(std::string_view text)
{
    static const std::pair<std::string_view, char> kNamed[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    std::string result;
    result.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] != '&') {
            result += text[at++];
            continue;
        }
        const auto named = std::find_if(std::begin(kNamed), std::end(kNamed), [&](const auto& entry) {
            return text.substr(at, entry.first.size()) == entry.first;
        });
        if (named != std::end(kNamed)) {
            result += named->second;
            at += named->first.size();
            continue;
        }
        // "&#N;" or "&#xN;": the character in UTF-8, as the file holds the rest.
        const bool bHex = text.substr(at).starts_with("&#x");
        const size_t first = at + (bHex ? 3 : 2);
        size_t digit = first;
        unsigned long value = 0;
        while (digit < text.size() && digit - first < 7 &&
               (bHex ? std::isxdigit(static_cast<unsigned char>(text[digit]))
                     : std::isdigit(static_cast<unsigned char>(text[digit])))) {
            const unsigned char ch = static_cast<unsigned char>(text[digit++]);
            value = value * (bHex ? 16 : 10) + (std::isdigit(ch) ? ch - '0' : (ch | 0x20) - 'a' + 10);
        }
        const bool bCharacter = text.substr(at).starts_with("&#") && digit > first && digit < text.size() &&
                                text[digit] == ';' && value > 0 && value <= 0x10FFFF &&
                                (value < 0xD800 || value > 0xDFFF);
        if (!bCharacter) {
            result += text[at++];
            continue;
        }
        appendUtf8(result, static_cast<char32_t>(value));
        at = digit + 1;
    }
    return CString(std::move(result));
}

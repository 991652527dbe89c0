// Any bytes as the texts the wrapper exports edit: the parts between NUL
// bytes are, in order, a template resource script and a project's resource
// script (merged), an Audio Unit source with its two kinds of sections
// (each kind kept once), a Cocoa view (the parameter enumeration), the
// names (one a line: the parameters and the factory presets), the AU
// wrapper source (the preset table), an Xcode project and a line with the
// anchor file name, a line with the new file's name and a byte with its
// index (the Xcode entries added, fixed and removed with the installed
// extra-file lists). Each edit must keep what it does not own.
#include "fuzz_support.h"

#include "codegen/project/code_central_services.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/installed_files.h"
#include "export/au_xcode_export.h"
#include "export/resource_merge.h"
#include "export/template_sections.h"

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// A failed check names itself and its line before the run stops.
void requireAt(bool condition, const char* check, int line)
{
    if (condition)
        return;
    std::fprintf(stderr, "export_edits_fuzz.cpp:%d: check failed: %s\n", line, check);
    std::abort();
}

#define require(condition) requireAt((condition), #condition, __LINE__)

std::vector<std::string> partsOf(const std::uint8_t* data, std::size_t size, std::size_t count)
{
    std::vector<std::string> parts(count);
    std::size_t start = 0;
    for (std::size_t k = 0; k < count && start <= size; ++k) {
        std::size_t end = start;
        while (end < size && data[end] != 0)
            ++end;
        parts[k].assign(reinterpret_cast<const char*>(data) + start, end - start);
        start = end + 1;
    }
    return parts;
}

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

bool endsWith(const std::string& text, const std::string& suffix)
{
    return text.size() >= suffix.size() && text.compare(text.size() - suffix.size(), suffix.size(), suffix) == 0;
}

void checkResourceMerge(const std::string& templateText, const std::string& projectText)
{
    const ResourceMergeResult merged = mergeResourceScripts(templateText.c_str(), projectText.c_str());
    // The template's lines all stay, the merged ones come in between.
    require(linesOf(merged.text.str()).size() == linesOf(templateText).size() + merged.images.size());
    for (const CString& image : merged.images) {
        const std::string name = image.str();
        require(!name.empty() && name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
                name.find("..") == std::string::npos && endsWith(name, ".png"));
    }
}

void checkSections(const std::string& text)
{
    for (const bool bHelper : {true, false}) {
        CString edited(text.c_str());
        if (toggleTemplateSections(edited, bHelper))
            require(edited.Find(bHelper ? kPlainSectionStart : kHelperSectionStart) < 0);
    }
}

void checkParameterEnum(const std::string& text, const std::vector<CString>& names)
{
    CString edited(text.c_str());
    if (!fillAUParameterEnum(edited, names)) {
        require(edited.str() == text);
        return;
    }
    const std::string prefix = text.substr(0, text.find(kHelperSectionStart)) + "\nenum\n{";
    require(startsWith(edited.str(), prefix));
    require(edited.Find("\tkNumberOfParameters\n};\n") > 0);
}

// The string literal that starts at the text's position ends on its line,
// right before the expected closing text.
void requireLiteral(const std::string& text, std::size_t at, const char* closing)
{
    for (; at < text.size(); ++at) {
        require(text[at] != '\n' && text[at] != '\r');
        if (text[at] == '\\')
            ++at;
        else if (text[at] == '"')
            break;
    }
    require(text.compare(at, std::string(closing).size(), closing) == 0);
}

void checkPresetTable(const std::string& text, const std::vector<CString>& names)
{
    static const std::string kStart = "-- 0xA983 --";
    static const std::string kEnd = "-- 0xAF66 --";
    CString edited(text.c_str());
    if (!fillAUPresetTable(edited, names) || names.empty()) {
        require(edited.str() == text);
        return;
    }
    const std::string& now = edited.str();
    require(startsWith(now, text.substr(0, text.find(kStart) + kStart.size()) + "\n\n"));
    require(endsWith(now, "\n// " + text.substr(text.find(kEnd))));
    // Every name stands in a literal of its own.
    std::size_t from = text.find(kStart);
    for (std::size_t i = 0; i < names.size(); ++i) {
        const std::string entry = "{ " + std::to_string(i) + ", CFSTR(\"";
        const std::size_t at = now.find(entry, from);
        require(at != std::string::npos);
        requireLiteral(now, at + entry.size(), "\") }");
        from = at + entry.size();
    }
}

bool continuesFileName(char ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80;
}

// The line end after the anchor file's next whole name from the position on
// (none at the very start of the text); npos when there is none.
std::size_t anchorLineEnd(const std::string& text, const std::string& anchor, std::size_t from)
{
    if (anchor.empty())
        return std::string::npos;
    for (std::size_t at = text.find(anchor, from); at != std::string::npos && at != 0;
         at = text.find(anchor, at + 1)) {
        const std::size_t after = at + anchor.size();
        if (continuesFileName(text[at - 1]) || (after < text.size() && continuesFileName(text[after])))
            continue;
        const std::size_t end = text.find('\n', at);
        return end == std::string::npos ? std::string::npos : end + 1;
    }
    return std::string::npos;
}

// The Xcode project as the entries must leave it: each (null: none) after
// the next line of the original text that names the anchor file (a longer
// name that holds it names another file), the first `required` needed.
bool expectedEntries(const std::string& text, const std::string& anchor, const std::vector<const CString*>& places,
                     std::size_t required, std::string& expected)
{
    expected.clear();
    std::size_t from = 0;
    std::size_t copied = 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const std::size_t end = anchorLineEnd(text, anchor, from);
        if (end == std::string::npos) {
            if (k < required)
                return false;
            break;
        }
        if (places[k]) {
            expected += text.substr(copied, end - copied) + places[k]->str() + "\n";
            copied = end;
        }
        from = end;
    }
    expected += text.substr(copied);
    return true;
}

std::string readBack(const std::string& path)
{
    CString text;
    require(readExistingFile(path.c_str(), text));
    return text.str();
}

// The file's bytes as they stand on disk.
std::string fileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    require(static_cast<bool>(in));
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void checkXcodeEntries(CCodeCentralServices& services, const std::string& project, const std::string& anchor,
                       const std::string& fileName, int index)
{
    const auto writeProject = [&project] {
        return velkari::fuzz::writeScratchFile("project.pbxproj", reinterpret_cast<const std::uint8_t*>(project.data()),
                                               project.size());
    };
    const std::string path = writeProject();
    // The edits work on the project as every text file is read: each line
    // ended by one line feed (a carriage return before it dropped, the last
    // line ended too). An edit that finds no place leaves the file's bytes
    // as they were.
    const std::string text = readBack(path);
    const auto requireEdited = [&](bool bEdited, const std::string& expected) {
        if (bEdited)
            require(readBack(path) == expected);
        else
            require(fileBytes(path) == project);
    };
    const CString file = fileName.c_str();
    // As "Make AU" lists a further header and an image.
    CString entries[5];
    for (int n = 0; n < 4; ++n)
        entries[n] = services.readExtraSourceList(n + 1, index, "H", file, false);
    std::string expected;
    bool bExpected = expectedEntries(text, anchor, {&entries[0], &entries[1], &entries[2], &entries[3]}, 2, expected);
    require(services.addXcodeFileEntries(path.c_str(), anchor.c_str(), entries[0], entries[1], entries[2], entries[3],
                                         file, 0) == bExpected);
    requireEdited(bExpected, expected);
    for (int n = 0; n < 4; ++n)
        entries[n] = services.readExtraPNGList(n + 1, index + 1, file, false);
    writeProject();
    bExpected = expectedEntries(text, anchor, {&entries[0], &entries[1], &entries[2], &entries[3]}, 2, expected);
    require(services.addXcodeFileEntries(path.c_str(), anchor.c_str(), entries[0], entries[1], entries[2], entries[3],
                                         file, 0) == bExpected);
    requireEdited(bExpected, expected);

    // As the VST export fixes the entries of a further source and an image
    // (the wrapper tree's own layout: no path changes).
    for (const bool bHeader : {true, false}) {
        for (int n = 0; n < 5; ++n)
            entries[n] = bHeader ? services.readExtraSourceList(n + 1, index, "CPP", file, true)
                                 : services.readExtraPNGList(n + 1, index + 1, file, true);
        writeProject();
        bExpected = expectedEntries(text, anchor,
                                    {&entries[0], nullptr, &entries[1], &entries[2], &entries[3], &entries[4]}, 3,
                                    expected);
        require(services.fixXcodeResourcePaths(path.c_str(), anchor.c_str(), entries[0], entries[1], entries[2],
                                               entries[3], entries[4], file, false, !bHeader) == bExpected);
        requireEdited(bExpected, expected);
    }

    // The template's placeholder entries removed: nothing is added.
    writeProject();
    services.removeExtraXcodeEntries(path.c_str());
    require(readBack(path).size() <= text.size());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    velkari::fuzz::silencePrompts();
    // The extra-file lists as the program is installed with them.
    static ScopedTemplateFolder templates(VELKARI_FUZZ_TEMPLATE_FOLDER);
    const std::vector<std::string> parts = partsOf(data, size, 9);

    checkResourceMerge(parts[0], parts[1]);
    checkSections(parts[2]);
    CString rewritten(parts[2].c_str());
    applyAUMacRewrites(rewritten, "Fuzz");

    std::vector<CString> names;
    for (const std::string& line : linesOf(parts[4]))
        names.push_back(line.c_str());
    checkParameterEnum(parts[3], names);
    checkPresetTable(parts[5], names);

    const std::vector<std::string> lines = linesOf(parts[7]);
    const std::string anchor = lines.empty() ? std::string() : lines[0];
    const std::string fileName = lines.size() < 2 ? std::string() : lines[1];
    const int index = parts[8].empty() ? 0 : static_cast<unsigned char>(parts[8][0]) % 64;
    CCodeCentralServices services;
    checkXcodeEntries(services, parts[6], anchor, fileName, index);
    return 0;
}

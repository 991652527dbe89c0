// What the wrapper exports and a few project commands use on text files and
// on a plug-in's controls: text surgery on exported sources, the file lists
// of IDE project files, the extra-file lists and Xcode project entries, and
// the look-ups of a module's plug-in controls.
#include "codegen/project/code_central_services.h"

#include "app/settings_file.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/path.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

namespace {

// The SDK base files every plug-in project carries (lower case), and the
// source generated from its GUI description: a project's own, never copied
// into another project (two would define the same export).
const char* const kBaseClassFiles[] = {"plugin.h",     "pluginconstants.h", "velkaridll.h", "velkaridll.cpp",
                                       "zuvovudll.h",  "zuvovudll.cpp",     "plugin.cpp",   "pluginobjects.cpp",
                                       "plugin_types.h", "velkariresources.cpp"};

CString listFilePath(int listNumber, const CString& middle, const CString& kind)
{
    return projectFilePath(CCodeCentralServices::templateFolder(),
                           "Extra_" + CString(std::to_string(listNumber).c_str()) + middle + kind + ".txt");
}

// The list's lines from the first on, as many as asked for; a line past
// the end reads as empty. False when the list cannot be opened.
bool readListLines(const CString& path, int count, std::vector<CString>& lines)
{
    std::ifstream in(toNativePath(path).str());
    if (!in)
        return false;
    std::string line;
    for (int i = 0; i < count; ++i) {
        if (!std::getline(in, line))
            line.clear();
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(CString(line.c_str()));
    }
    return true;
}

// Whether the character can stand in a file name next to another one: the
// anchor inside a longer name ("MyEcho.h" or "Echo.hpp" for "Echo.h") names
// another file.
bool continuesFileName(char ch)
{
    const unsigned char c = static_cast<unsigned char>(ch);
    return std::isalnum(c) || c == '_' || c == '-' || c == '.' || c >= 0x80;
}

// The position after the line end of the next line that names the anchor
// file (the whole name), searching on from "from"; -1 when there is none.
// Occurrences at the very start of the text do not count.
int nextAnchorLineEnd(const CString& text, const CString& anchor, int from)
{
    if (anchor.IsEmpty())
        return -1;
    for (int at = text.Find(anchor, from); at > 0; at = text.Find(anchor, at + 1)) {
        const int after = at + anchor.GetLength();
        if (continuesFileName(text[at - 1]) || (after < text.GetLength() && continuesFileName(text[after])))
            continue;
        const int end = text.Find('\n', at);
        return end <= 0 ? -1 : end + 1;
    }
    return -1;
}

CString numbered(const char* prefix, int number, const char* suffix)
{
    return CString(prefix) + CString(std::to_string(number).c_str()) + suffix;
}

}  // namespace

CString CCodeCentralServices::removeKeyToLineEnd(const CString& text, const CString& key)
{
    if (key.IsEmpty())
        return CString();
    const int at = text.Find(key);
    if (at < 0)
        return CString();
    const int end = text.Find('\n', at);
    CString left = text.Left(at);
    left.Trim();
    return left + (end < 0 ? CString() : text.Mid(end));
}

bool CCodeCentralServices::addIncludeGuard(const CString& fileName, const CString& readPath,
                                           const CString& writePath)
{
    CString text;
    if (!readExistingFile(readPath, text) || text.Find("#pragma once") < 0)
        return false;
    // The guard is a macro name: every character a macro name cannot hold
    // (the dot of the extension, a dash, a blank...) becomes "_".
    CString guard = pathFileName(toNativePath(fileName));
    guard.MakeUpper();
    for (int i = 0; i < guard.GetLength(); ++i) {
        const unsigned char ch = static_cast<unsigned char>(guard[i]);
        if (!std::isalnum(ch) || ch >= 0x80)
            guard.SetAt(i, '_');
    }
    guard = "__" + guard;
    if (text.Find(guard) > 0)
        return false;
    text.Replace("#pragma once", "#pragma once\n#ifndef " + guard + "\n#define " + guard + "\n");
    text += "#endif\n";
    return writeProjectFile(writePath, text);
}

bool CCodeCentralServices::fixVSTGUIIncludePaths(CString& text)
{
    return text.Replace("\"../vstgui4/vstgui/", "\"vstgui4/vstgui/") > 0;
}

bool CCodeCentralServices::collectQuotedFileNames(CStringArray& names, const CString& text, int,
                                                  const CString& suffix)
{
    names.RemoveAll();
    // The headers are those of either extension: a ".hpp" header is one
    // the plug-in needs as much as a ".h" one.
    const std::vector<std::string_view> found =
        suffix == ".h" ? quotedHeaderNames(text.str()) : quotedFileNames(text.str(), suffix.str());
    for (const std::string_view name : found)
        names.Add(CString(std::string(name)));
    return true;
}

bool CCodeCentralServices::isBaseClassFile(const CString& fileName)
{
    CString lower = fileName;
    lower.MakeLower();
    for (const char* file : kBaseClassFiles)
        if (lower.Find(file) >= 0)
            return true;
    return false;
}

CString CCodeCentralServices::getFullPath(const CString& baseFolder, const CString& relativePath, CString& fileName)
{
    // Resolved by name only: the process's current directory stays as it is.
    if (relativePath.IsEmpty())
        return relativePath;
    std::error_code ec;
    const std::filesystem::path base = std::filesystem::absolute(toNativePath(baseFolder).str(), ec);
    if (ec)
        return relativePath;
    const std::filesystem::path full = (base / toNativePath(relativePath).str()).lexically_normal();
    const CString result = full.generic_string().c_str();
    fileName = pathFileName(result);
    return result;
}

CString CCodeCentralServices::readExtraListKey(int lineIndex, int listNumber, const CString& kind)
{
    std::vector<CString> lines;
    if (lineIndex < 0 || !readListLines(listFilePath(listNumber, "_", kind), lineIndex + 1, lines))
        return CString();
    CString line = lines.back();
    line.Trim();
    const int blank = line.Find(' ');
    if (blank < 0)
        return CString();
    CString key = line.Left(blank);
    key.Trim();
    return key;
}

bool CCodeCentralServices::removeExtraXcodeEntries(const CString& projectFilePath)
{
    // The whole project is changed in memory and written once.
    return editExistingFile(projectFilePath, [&](CString& text) {
        for (int line = 0; line < 64; ++line)
            for (int list = 1; list <= 4; ++list)
                for (const char* kind : {"H", "CPP"}) {
                    const CString removed = removeKeyToLineEnd(text, readExtraListKey(line, list, kind));
                    if (!removed.IsEmpty())
                        text = removed;
                }
        return true;
    });
}

CString CCodeCentralServices::readExtraPNGList(int listNumber, int imageNumber, const CString& imageName, bool vst)
{
    const CString path = listFilePath(listNumber, vst ? "VST_" : "_", "PNG");
    std::vector<CString> lines;
    if (!readListLines(path, 257, lines))
        return CString();
    const bool bTwoLines = vst && listNumber == 1;
    const CString placeholder = numbered("vkri", imageNumber, ".png");
    size_t found = 255;
    for (size_t i = 0; i < 256; ++i)
        if (lines[i].Find(placeholder) > 0) {
            found = i;
            break;
        }
    CString first = lines[found];
    first.Replace(placeholder, imageName);
    if (!bTwoLines)
        return first;
    CString second = lines[found + 1];
    second.Replace(placeholder, imageName);
    return first + "\n" + second;
}

CString CCodeCentralServices::readExtraSourceList(int listNumber, int fileIndex, const CString& kind,
                                                  const CString& fileName, bool vst)
{
    const bool bTwoLines = vst && listNumber == 1;
    const int skip = std::max(0, bTwoLines ? 126 - 2 * fileIndex : 63 - fileIndex);
    std::vector<CString> lines;
    if (!readListLines(listFilePath(listNumber, vst ? "VST_" : "_", kind), skip + 2, lines))
        return CString();
    const CString placeholder = numbered("vkri", 63 - fileIndex, kind == "H" ? ".h" : ".cpp");
    CString first = lines[static_cast<size_t>(skip)];
    first.Replace(placeholder, fileName);
    if (!bTwoLines)
        return first;
    CString second = lines[static_cast<size_t>(skip) + 1];
    second.Replace(placeholder, fileName);
    return first + "\n" + second;
}

bool CCodeCentralServices::addXcodeFileEntries(const CString& projectFilePath, const CString& anchorName,
                                               const CString& entry1, const CString& entry2, const CString& entry3,
                                               const CString& entry4, const CString&, int)
{
    CString text;
    if (!readExistingFile(projectFilePath, text))
        return false;
    // The first two places are required; the third and fourth are filled
    // when the project names the anchor there.
    int from = 0;
    const CString* entries[] = {&entry1, &entry2, &entry3, &entry4};
    for (int k = 0; k < 4; ++k) {
        const int end = nextAnchorLineEnd(text, anchorName, from);
        if (end < 0) {
            if (k < 2)
                return false;
            break;
        }
        text = text.Left(end) + *entries[k] + "\n" + text.Mid(end);
        // The next place is searched below the entry just inserted.
        from = end + entries[k]->GetLength() + 1;
    }
    return writeProjectFile(projectFilePath, text);
}

bool CCodeCentralServices::fixXcodeResourcePaths(const CString& projectFilePath, const CString& anchorName,
                                                 const CString& entry1, const CString& entry2,
                                                 const CString& entry3, const CString& entry4,
                                                 const CString& entry5, const CString& fileName, bool headerForm,
                                                 bool isResource)
{
    CString text;
    if (!readExistingFile(projectFilePath, text))
        return false;
    const bool bProjectFolderLayout = m_pDoc && m_pDoc->m_nVST3SDK == 1;
    CString second = entry2;
    // What goes after each anchor line in turn (null: the line is required
    // but gets nothing), and how many of them are required.
    std::vector<const CString*> places;
    size_t required = 3;
    if (bProjectFolderLayout && headerForm) {
        second.Replace("../source/" + fileName, "source/" + fileName);
        places = {&second, &entry3};
        required = 2;
    } else {
        if (bProjectFolderLayout) {
            if (isResource)
                second.Replace("../resources/" + fileName, "resources/" + fileName);
            else
                second.Replace("../source/" + fileName, "source/" + fileName);
        }
        places = {&entry1, nullptr, &second, &entry3, &entry4, &entry5};
    }
    int from = 0;
    for (size_t k = 0; k < places.size(); ++k) {
        const int end = nextAnchorLineEnd(text, anchorName, from);
        if (end < 0) {
            if (k < required)
                return false;
            break;
        }
        from = end;
        if (places[k]) {
            text = text.Left(end) + *places[k] + "\n" + text.Mid(end);
            from += places[k]->GetLength() + 1;
        }
    }
    return writeProjectFile(projectFilePath, text);
}

void CCodeCentralServices::createPlaceholderSourceFiles(const CString& folder)
{
    if (!fileExists(folder))
        CreateDirectory(folder);
    for (int k = 0; k < 64; ++k)
        for (const char* suffix : {".h", ".cpp"})
            writeProjectFile(projectFilePath(folder, numbered("vkri", k, suffix)), CString());
}

CUICtrl* CCodeCentralServices::findModuleControlById(CDSPFilter* pModule, UINT controlId)
{
    CPlugIn* pPlugIn = pModule ? pModule->getPlugIn() : nullptr;
    for (int n = 0; pPlugIn && pPlugIn->m_UIControlList.getAt(n); ++n)
        if (pPlugIn->m_UIControlList.getAt(n)->uControlId == controlId)
            return pPlugIn->m_UIControlList.getAt(n);
    return nullptr;
}

int CCodeCentralServices::findAlphaWheelControlIndex(CDSPFilter* pModule, UINT wheelPosition)
{
    CPlugIn* pPlugIn = pModule ? pModule->getPlugIn() : nullptr;
    for (int n = 0; pPlugIn && pPlugIn->m_UIControlList.getAt(n); ++n) {
        const CUICtrl& ctrl = *pPlugIn->m_UIControlList.getAt(n);
        if (ctrl.uFluxCapControl[0] == 1 && ctrl.uFluxCapControl[1] == wheelPosition)
            return n;
    }
    return -1;
}

CUICtrl* CCodeCentralServices::findAlphaWheelControl(CDSPFilter* pModule, UINT wheelPosition)
{
    const int index = findAlphaWheelControlIndex(pModule, wheelPosition);
    return index >= 0 ? pModule->getPlugIn()->m_UIControlList.getAt(index) : nullptr;
}

int CCodeCentralServices::countAlphaWheelControls(CDSPFilter* pModule)
{
    CPlugIn* pPlugIn = pModule ? pModule->getPlugIn() : nullptr;
    int count = 0;
    for (int n = 0; pPlugIn && pPlugIn->m_UIControlList.getAt(n); ++n)
        if (pPlugIn->m_UIControlList.getAt(n)->uFluxCapControl[0] == 1)
            ++count;
    return count;
}

// What opening a plug-in project does to its files before and after it
// becomes the open project: the IDE project files build into this
// installation's plug-ins folder and debug with this program; the source
// lists of the Visual Studio projects and the Code::Blocks project name the
// same files; the project finds its solution (the one it names, the one in
// its folder, a chosen one it joins, or a default one made from the
// template); and a project without the lookup tables gets the stock SDK set.
#include "codegen/project/code_central_services.h"

#include "app/compiler_kinds.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/file_support.h"
#include "codegen/source/plugin_resources_source.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "platform/guid.h"
#include "platform/path.h"
#include "platform/prompt.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// One element rewrite: from the search start, the start text, then the first
// end text after it; the element runs from the start text to the end text
// (included or not). Found and different from the wanted text: every
// occurrence of the element becomes the wanted text.
struct ElementRewrite {
    CString start;
    CString end;
    bool endInElement;
    CString wanted;
};

enum class RewriteResult { NoStart, NoEnd, Same, Changed };

// afterAt receives the position right after the element as the text holds
// it afterwards. Each replacement is recorded in changes.
RewriteResult rewriteElement(CString& text, CTextChanges& changes, int from, const ElementRewrite& item,
                             int* afterAt = nullptr)
{
    if (from < 0)
        return RewriteResult::NoStart;
    const int start = text.Find(item.start, from);
    if (start < 0)
        return RewriteResult::NoStart;
    const int end = text.Find(item.end, start + item.start.GetLength());
    if (end < 0)
        return RewriteResult::NoEnd;
    const CString element = text.Mid(start, end + (item.endInElement ? item.end.GetLength() : 0) - start);
    if (element == item.wanted) {
        if (afterAt)
            *afterAt = start + element.GetLength();
        return RewriteResult::Same;
    }
    // The first occurrence from the search start is the first of the text
    // or stands after every earlier one, so the wanted text takes its place.
    const int earlier = text.Left(start).Replace(element, item.wanted);
    replaceAll(text.str(), element.str(), item.wanted.str(), &changes);
    if (afterAt)
        *afterAt = start + earlier * (item.wanted.GetLength() - element.GetLength()) + item.wanted.GetLength();
    return RewriteResult::Changed;
}

// Reads an IDE file that exists, runs the edit (given the text and the
// record of its changes) and writes it back when it changed: 1 when
// written, else 0.
template <class Edit>
int editIDEFile(const CString& path, Edit&& edit)
{
    CString text;
    if (!readExistingFile(path, text))
        return 0;
    const CString before = text;
    CTextChanges changes;
    edit(text, changes);
    return text != before && writeKeepingLineEnds(path, text, &changes) ? 1 : 0;
}

// The longest plain file name, in bytes (NAME_MAX); a ".\" prefix may stand before it.
constexpr size_t kLongestPlainFileName = 255;

bool isLaterVisualStudioKind(int kind) { return isVS2012Kind(kind) || isVS2013Kind(kind) || isVS2015Kind(kind); }

// A name without its leading ".\" (or "./").
CString withoutDotPrefix(const CString& name)
{
    return name.Left(2) == ".\\" || name.Left(2) == "./" ? name.Mid(2) : name;
}

// The headers (".h" and ".hpp") or the sources (".cpp") that a project
// file lists, as they stand (a ".\" prefix kept), of plain file names only.
// The source that carries the GUI description is the Code::Blocks build's
// own (a Visual Studio build carries it in its resource script): it is never
// handed on.
std::vector<CString> listedNames(const CString& text, bool header)
{
    const CString suffix = header ? ".h" : ".cpp";
    const std::vector<std::string_view> spans =
        header ? quotedHeaderNames(text.str()) : quotedFileNames(text.str(), ".cpp");
    std::vector<CString> names;
    for (const std::string_view span : spans) {
        // A plain file name is at most NAME_MAX bytes: a longer span (one
        // quote of a crafted file before thousands of suffixes) names no
        // file and is never copied.
        if (span.size() > kLongestPlainFileName + 2)
            continue;
        const CString name{std::string(span)};
        const CString bare = withoutDotPrefix(name);
        if (bare.FindOneOf("<>= \t") >= 0 || !isListableFileName(bare, suffix))
            continue;
        if (bare == kPlugInResourcesSourceFile)
            continue;
        names.push_back(name);
    }
    return names;
}

// The names the text does not list yet (with or without a ".\" prefix).
std::vector<CString> missingNames(const CString& text, FileListKind kind, bool header, const std::vector<CString>& names)
{
    const CFileListEntries listed(text.str(), kind, header);
    std::vector<CString> missing;
    for (const CString& name : names)
        if (!listed.has(withoutDotPrefix(name)))
            missing.push_back(name);
    return missing;
}

struct ListedFile {
    CString path;
    FileListKind kind;
    CString text;
    bool bRead = false;
    CTextChanges changes{};  // where the text was changed since it was read
};

// The header lines of a new solution for a kind: {format line, product
// line}; empty for the kinds that keep the template's (2008) header.
std::pair<CString, CString> solutionHeaderOf(int kind)
{
    if (isVS2010Kind(kind))
        return {"Microsoft Visual Studio Solution File, Format Version 11.00", "# Visual C++ Express 2010"};
    if (isVS2012Kind(kind))
        return {"Microsoft Visual Studio Solution File, Format Version 12.00", "# Visual C++ Express 2012"};
    if (isVS2013Kind(kind))
        return {"Microsoft Visual Studio Solution File, Format Version 12.00", "# Visual Studio 2013"};
    if (isVS2015Kind(kind))
        return {"Microsoft Visual Studio Solution File, Format Version 12.00", "# Visual Studio 14"};
    return {};
}

}  // namespace

CString CCodeCentralServices::plugInsOutputFolderText()
{
    return xmlAttributeText(plugInsFolder()) + kPathSeparator;
}

int CCodeCentralServices::rewriteIDEOutputPaths(const CString& folder, const CString& projectName)
{
    // The name names files in the folder: a plain name only.
    if (!isListableFileName(projectName))
        return 0;
    const int kind = compilerKind();
    const CString plugIns = xmlAttributeText(plugInsFolder());
    const CString executable = xmlAttributeText(getModulePath());
    const CString base = projectFilePath(folder, projectName);
    int written = 0;

    // Visual Studio 2008: the output file's folder, and the debugger's
    // program of the first Debug configuration.
    written += editIDEFile(base + ".vcproj", [&](CString& text, CTextChanges& changes) {
        rewriteElement(text, changes, 0,
                       {"OutputFile=", "$(ProjectName).dll", false, "OutputFile=\"" + plugInsOutputFolderText()});
    });
    written += editIDEFile(base + ".vcproj.user", [&](CString& text, CTextChanges& changes) {
        rewriteElement(text, changes, text.Find("Debug|Win32"),
                       {"Command=\"", "\"", true, "Command=\"" + executable + "\""});
    });

    // Visual Studio 2010 and later: the output folders of Debug and
    // Release and the output file; the plain output folders and the output
    // file once more for the 2012-2015 kinds. One text, written once.
    written += editIDEFile(base + ".vcxproj", [&](CString& text, CTextChanges& changes) {
        const CString debugDir = "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Debug|Win32'\">";
        const CString releaseDir = "<OutDir Condition=\"'$(Configuration)|$(Platform)'=='Release|Win32'\">";
        const ElementRewrite outputFile = {"<OutputFile>", "$(ProjectName).dll</OutputFile>", true,
                                           "<OutputFile>" + plugInsOutputFolderText() +
                                               "$(ProjectName).dll</OutputFile>"};
        if (rewriteElement(text, changes, 0, {debugDir, "</OutDir>", true, debugDir + plugIns + "\\</OutDir>"}) !=
            RewriteResult::NoStart) {
            rewriteElement(text, changes, 0, {releaseDir, "</OutDir>", true, releaseDir + plugIns + "\\</OutDir>"});
            rewriteElement(text, changes, 0, outputFile);
        }
        if (isLaterVisualStudioKind(kind)) {
            const ElementRewrite plainDir = {"<OutDir>", "</OutDir>", true, "<OutDir>" + plugIns + "\\</OutDir>"};
            int firstEnd = -1;
            if (rewriteElement(text, changes, 0, plainDir, &firstEnd) != RewriteResult::NoStart) {
                // The second plain folder is searched after the first one.
                rewriteElement(text, changes, firstEnd, plainDir);
                rewriteElement(text, changes, 0, outputFile);
            }
        }
    });
    written += editIDEFile(base + ".vcxproj.user", [&](CString& text, CTextChanges& changes) {
        rewriteElement(text, changes, 0,
                       {"<LocalDebuggerCommand>", "</LocalDebuggerCommand>", true,
                        "<LocalDebuggerCommand>" + executable + "</LocalDebuggerCommand>"});
    });

    // Code::Blocks: the shared object of each target, and the program that
    // its run and debug keys start.
    written += editIDEFile(base + ".cbp", [&](CString& text, CTextChanges& changes) {
        const CString object = "/" + projectName + ".so\"";
        rewriteElement(text, changes, 0, {"<Option output=\"", object, true, "<Option output=\"" + plugIns + object});
        rewriteElement(text, changes, 0,
                       {"<Option host_application=\"", "\"", true, "<Option host_application=\"" + executable + "\""});
    });
    return written;
}

int CCodeCentralServices::syncIDEFileLists(const CString& folder, const CString& projectName,
                                           const CString& headerFile, const CString& sourceFile)
{
    if (!isListableFileName(projectName))
        return 0;
    const CString base = projectFilePath(folder, projectName);
    CString solution;
    readExistingFile(base + ".sln", solution);

    ListedFile vcproj{base + ".vcproj", FileListKind::VS2008, CString()};
    ListedFile vcxproj{base + ".vcxproj", FileListKind::VS2010, CString()};
    ListedFile cbp{base + ".cbp", FileListKind::CodeBlocks, CString()};
    for (ListedFile* file : {&vcproj, &vcxproj, &cbp})
        file->bRead = readExistingFile(file->path, file->text);
    const CString vcprojBefore = vcproj.text, vcxprojBefore = vcxproj.text, cbpBefore = cbp.text;

    // A Visual Studio 2008 solution makes the ".vcproj" the master; any
    // other solution (or none) the ".vcxproj".
    const bool bVS2008 = solution.Find("Format Version 10.00") >= 0;
    ListedFile& master = bVS2008 ? vcproj : vcxproj;
    ListedFile& other = bVS2008 ? vcxproj : vcproj;

    // The anchor each kind adds behind: the project's own file in the
    // ".vcxproj" and the ".cbp", the stock SDK file in the ".vcproj".
    auto anchorOf = [&](const ListedFile& file, bool header) -> CString {
        if (file.kind == FileListKind::VS2008)
            return header ? "plugin.h" : "plugin.cpp";
        return header ? headerFile : sourceFile;
    };
    auto addTo = [&](ListedFile& file, bool header, const std::vector<CString>& names) {
        if (!file.bRead)
            return;
        std::vector<CString> missing = missingNames(file.text, file.kind, header, names);
        // Code::Blocks on this system takes plain names, without a ".\" prefix,
        // and builds what it lists: a file the folder lacks (a Windows
        // resource header) is not listed there.
        if (file.kind == FileListKind::CodeBlocks) {
            for (CString& name : missing)
                name = withoutDotPrefix(name);
            std::erase_if(missing, [&](const CString& name) { return !fileExists(projectFilePath(folder, name)); });
        }
        if (!missing.empty())
            insertFileListEntries(file.text, file.kind, header, anchorOf(file, header), missing, &file.changes);
    };

    for (const bool header : {true, false}) {
        // Files added in Code::Blocks reach the master first, then the
        // master's list reaches the other Visual Studio project and the
        // Code::Blocks project.
        if (cbp.bRead && master.bRead)
            addTo(master, header, listedNames(cbp.text, header));
        if (master.bRead) {
            const std::vector<CString> names = listedNames(master.text, header);
            addTo(other, header, names);
            addTo(cbp, header, names);
        }
    }

    int written = 0;
    if (vcproj.bRead && vcproj.text != vcprojBefore)
        written += writeKeepingLineEnds(vcproj.path, vcproj.text, &vcproj.changes) ? 1 : 0;
    if (vcxproj.bRead && vcxproj.text != vcxprojBefore)
        written += writeKeepingLineEnds(vcxproj.path, vcxproj.text, &vcxproj.changes) ? 1 : 0;
    if (cbp.bRead && cbp.text != cbpBefore)
        written += writeKeepingLineEnds(cbp.path, cbp.text, &cbp.changes) ? 1 : 0;
    return written;
}

CString CCodeCentralServices::defaultSolutionText(int kind, const CString& projectName)
{
    CString text;
    readExistingFile(projectFilePath(templateFolder(), "skel.sln"), text);
    GUID first, second;
    const CString firstGuid = CoCreateGuid(&first) ? GuidToRegistryString(first) : CString();
    const CString secondGuid = CoCreateGuid(&second) ? GuidToRegistryString(second) : CString();
    text = replaceMarkers(text, {{"VolumePlugIn", projectName}, {"***GUID_1***", firstGuid}, {"***GUID_2***", secondGuid}});
    const auto [format, product] = solutionHeaderOf(kind);
    if (!format.IsEmpty())
        text = replaceMarkers(text, {{"Microsoft Visual Studio Solution File, Format Version 10.00", format},
                                     {"# Visual C++ Express 2008", product},
                                     {".vcproj", ".vcxproj"}});
    return text;
}

CString CCodeCentralServices::solutionProjectFileName(int kind, const CString& projectName)
{
    const bool bLater = isVS2010Kind(kind) || isLaterVisualStudioKind(kind);
    return projectName + (bLater ? ".vcxproj" : ".vcproj");
}

bool CCodeCentralServices::writeDefaultSolution(const CString& folder, const CString& projectName,
                                                CString& solutionPath)
{
    if (!isListableFileName(projectName)) {
        AfxMessageBox("Invalid Project Name - " + projectName + " can not name the project's solution.", MB_OK);
        return false;
    }
    const CString path = projectFilePath(folder, projectName + ".sln");
    if (!writeProjectFile(path, defaultSolutionText(compilerKind(), projectName))) {
        AfxMessageBox("Could not write the solution " + path + ".", MB_OK);
        return false;
    }
    solutionPath = path;
    return true;
}

bool CCodeCentralServices::joinSolution(const CString& solutionPath, const CString& folder,
                                        const CString& projectName)
{
    CString text, typeGuid;
    if (!checkSolutionToJoin(solutionPath, text, typeGuid))
        return false;
    GUID spare, project;
    const CString spareGuid = CoCreateGuid(&spare) ? GuidToRegistryString(spare) : CString();
    const CString projectGuid = CoCreateGuid(&project) ? GuidToRegistryString(project) : CString();
    const CString projectFile = projectFilePath(folder, solutionProjectFileName(compilerKind(), projectName));
    const CString joined = solutionWithProject(text, typeGuid.IsEmpty() ? spareGuid : typeGuid, projectName,
                                               projectFile, projectGuid);
    if (!writeProjectFile(solutionPath, joined)) {
        AfxMessageBox("Could not write the solution " + solutionPath + ".", MB_OK);
        return false;
    }
    return true;
}

int CCodeCentralServices::restoreStockSDKFiles(const CString& folder, const CString& fromFolder)
{
    // Only an installation that has the lookup tables marks a project
    // without them as older; the set is copied whole.
    if (fileExists(projectFilePath(folder, "lookuptables.h")) ||
        !fileExists(projectFilePath(fromFolder, "lookuptables.h")))
        return 0;
    int copied = 0;
    for (const char* file : {"pluginobjects.cpp", "pluginconstants.h", "synthfunctions.h", "lookuptables.h"})
        copied += CopyFile(projectFilePath(fromFolder, file), projectFilePath(folder, file), FALSE) ? 1 : 0;
    return copied;
}

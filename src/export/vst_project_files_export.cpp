#include "export/vst_project_files_export.h"

#include "app/settings_file.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "export/include_resolution.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const char* const kHostCalls[] = {"sendStatusWndText", "sendSliderCtrlUpdate", "sendAssignableButtonClick"};

const char* const kFilterName = "Source Files\\VKRICore";

// Where the export's pieces lie.
struct ExportPaths {
    CString folder;        // E: the export base folder + the plug-in name
    CString filesFolder;   // where the further files go (E\source or E)
    CString xcodeProject;  // X
    CString name;          // N
};

ExportPaths exportPathsOf(const CCodeCentralServices& services, const CString& name, const CString& baseFolder,
                          bool intoSourceFolder)
{
    ExportPaths paths;
    paths.name = name;
    paths.folder = joinPath(baseFolder, name);
    paths.filesFolder = intoSourceFolder ? joinPath(paths.folder, "source") : paths.folder;
    const bool bProjectFolderLayout = services.m_pDoc && services.m_pDoc->m_nVST3SDK == 1;
    const CString macFolder = bProjectFolderLayout ? paths.folder : joinPath(paths.folder, "mac");
    paths.xcodeProject = joinPath(joinPath(macFolder, name + ".xcodeproj"), "project.pbxproj");
    return paths;
}

// The project's own header and source names, from its own Visual Studio
// project (the ".vcproj" of a Visual Studio 2008 solution, else the
// ".vcxproj"). bVS2008 tells which.
struct ProjectFileNames {
    bool bVS2008 = false;
    CStringArray headers;
    CStringArray sources;
};

void collectProjectFileNames(CCodeCentralServices& services, const CDSPProject& project, ProjectFileNames& names)
{
    const CString base = joinPath(project.m_sProjectFolder, project.m_sProjectName);
    CString solution;
    readExistingFile(base + ".sln", solution);
    names.bVS2008 = solution.Find("Format Version 10.00") >= 0;
    CString projectText;
    readExistingFile(base + (names.bVS2008 ? ".vcproj" : ".vcxproj"), projectText);
    const int kind = names.bVS2008 ? 0 : 1;
    services.collectQuotedFileNames(names.headers, projectText, kind, ".h");
    services.collectQuotedFileNames(names.sources, projectText, kind, ".cpp");
}

// Copies each resolved file into the files folder (replacing a file of its
// name); with bFixIncludes each copy then has its VSTGUI include paths made
// local. A copy that failed, or a copy that cannot be read back, is left
// as it is (and noted).
void copyResolvedFiles(CCodeCentralServices& services, const CStringArray& files, const CString& filesFolder,
                       bool bFixIncludes)
{
    for (INT_PTR i = 0; i < files.GetSize(); ++i) {
        const CString copy = joinPath(filesFolder, pathFileName(files.GetAt(i)));
        if (!copyProjectFile(files.GetAt(i), copy, false) || !bFixIncludes)
            continue;
        CString text;
        if (!readExistingFile(copy, text))
            continue;
        services.fixVSTGUIIncludePaths(text);
        writeProjectFile(copy, text);
    }
}

// One resolution of an exported Visual Studio project: the file is read
// (a missing one is passed over: false in bRan), resolved, and with a list
// written back and its files copied. False after the message when a listed
// file cannot be found.
bool resolveProjectFile(CCodeCentralServices& services, const CDSPProject& project, const CString& path,
                        const ProjectFileNames& names, int format, bool intoSourceFolder,
                        std::unique_ptr<CStringArray>& pResolved, bool& bRan)
{
    pResolved.reset();
    CString text;
    bRan = readExistingFile(path, text);
    if (!bRan)
        return true;
    if (!resolveIncludesVCProj(services, project, text, names.headers, names.sources, format, intoSourceFolder,
                               pResolved))
        return false;
    if (pResolved)
        writeProjectFile(path, text);
    return true;
}

// The Xcode project's entries for the further files, in their order, with
// one running index over headers and sources: five lines each from the VST
// extra lists, beside the main header's lines (headers: a name ending with
// ".h" or ".hpp") or the main source's. Past the lists' last
// placeholder a file gets none, and the user is told once. A list entry
// that comes back empty keeps the previous file's text.
void addXcodeEntries(CCodeCentralServices& services, const CDSPProject& project, const ExportPaths& paths,
                     const CStringArray& files)
{
    CString entries[5];
    int index = 0;
    bool bTooMany = false;
    for (INT_PTR i = 0; i < files.GetSize(); ++i) {
        const CString fileName = pathFileName(files.GetAt(i));
        if (index >= kMaxXcodeExtraFiles) {
            bTooMany = true;
            continue;
        }
        const bool bHeader = isHeaderFileName(fileName.str());
        for (int n = 0; n < 5; ++n) {
            const CString entry = services.readExtraSourceList(n + 1, index, bHeader ? "H" : "CPP", fileName, true);
            if (!entry.IsEmpty())
                entries[n] = entry;
        }
        ++index;
        const CString& anchor = bHeader ? project.m_sHeaderFile : project.m_sSourceFile;
        if (!services.fixXcodeResourcePaths(paths.xcodeProject, anchor, entries[0], entries[1], entries[2],
                                            entries[3], entries[4], fileName, bHeader, false))
            ScopedProjectFileFailures::note("could not be listed in the Xcode project " + paths.xcodeProject + ": " +
                                            fileName);
    }
    if (bTooMany)
        AfxMessageBox(tooManyXcodeFilesMessage());
}

// The passes over the exported projects and the main sources. False after
// the message when a listed file cannot be found.
bool runExportPasses(CCodeCentralServices& services, const CDSPProject& project, const ExportPaths& paths,
                     bool intoSourceFolder)
{
    ProjectFileNames names;
    collectProjectFileNames(services, project, names);
    const CString base = joinPath(paths.folder, paths.name);

    // The ".vcproj", twice: the second run goes over the file the first
    // wrote (adding no entry twice), fixes the copies' include paths and
    // gives the Xcode project its entries.
    std::unique_ptr<CStringArray> pResolved;
    bool bRan = false;
    if (!resolveProjectFile(services, project, base + ".vcproj", names, names.bVS2008 ? 2 : 1, intoSourceFolder,
                            pResolved, bRan))
        return false;
    if (bRan) {
        if (pResolved)
            copyResolvedFiles(services, *pResolved, paths.filesFolder, false);
        if (!resolveProjectFile(services, project, base + ".vcproj", names, names.bVS2008 ? 2 : 1,
                                intoSourceFolder, pResolved, bRan))
            return false;
        if (pResolved) {
            copyResolvedFiles(services, *pResolved, paths.filesFolder, true);
            addXcodeEntries(services, project, paths, *pResolved);
        }
    }

    // The ".vcxproj": entries and copies, no Xcode entries.
    if (!resolveProjectFile(services, project, base + ".vcxproj", names, names.bVS2008 ? 0 : 3, intoSourceFolder,
                            pResolved, bRan))
        return false;
    if (pResolved)
        copyResolvedFiles(services, *pResolved, paths.filesFolder, true);

    // The ".vcxproj.filters".
    CString filters;
    if (readExistingFile(base + ".vcxproj.filters", filters)) {
        if (!resolveIncludesVCXProj(services, project, filters, names.headers, names.sources, kFilterName,
                                    intoSourceFolder))
            return false;
        writeProjectFile(base + ".vcxproj.filters", filters);
    }

    // The main header and source lose the host-window calls.
    const CString sourceFolder = joinPath(paths.folder, "source");
    for (const CString& name : {project.m_sHeaderFile, project.m_sSourceFile}) {
        const CString path = joinPath(sourceFolder, name);
        CString text;
        if (!readExistingFile(path, text))
            continue;
        commentOutHostCalls(text);
        writeProjectFile(path, text);
    }
    return true;
}

// ---- the host calls ----

bool isBlank(char ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

// Past a string or character literal that opens at "at"; the text's end
// when it does not close.
int skipLiteral(const CString& text, int at)
{
    const char quote = text[at];
    for (int i = at + 1; i < text.GetLength(); ++i) {
        if (text[i] == '\\')
            ++i;
        else if (text[i] == quote)
            return i + 1;
        else if (text[i] == '\n')
            return i;
    }
    return text.GetLength();
}

// The position of the ";" that ends the call whose name ends at nameEnd: an
// argument list follows the name (after blanks) and, after its ")", only
// blanks stand before the ";". -1 when the text there is no such call.
int callStatementEnd(const CString& text, int nameEnd)
{
    const int length = text.GetLength();
    int i = nameEnd;
    while (i < length && (isBlank(text[i]) || text[i] == '\n'))
        ++i;
    if (i >= length || text[i] != '(')
        return -1;
    int depth = 0;
    while (i < length) {
        const char ch = text[i];
        if (ch == '"' || ch == '\'') {
            i = skipLiteral(text, i);
            continue;
        }
        if (ch == '(')
            ++depth;
        else if (ch == ')' && --depth == 0)
            break;
        ++i;
    }
    if (i >= length)
        return -1;
    for (++i; i < length && (isBlank(text[i]) || text[i] == '\n'); ++i) {
    }
    return i < length && text[i] == ';' ? i : -1;
}

}  // namespace

CString tooManyXcodeFilesMessage()
{
    return "Found more than " + CString(std::to_string(kMaxXcodeExtraFiles).c_str()) +
           " additional C++ object files in your project.\n\nYou will need to manually import the extra files "
           "into XCode.";
}

int commentOutHostCalls(CString& text)
{
    // The one-line form: every occurrence commented, "this->" calls twice.
    int count = 0;
    for (const char* name : kHostCalls)
        text.Replace(CString("this->") + name, CString("//this->") + name);
    for (const char* name : kHostCalls)
        count += text.Replace(name, CString("//") + name);

    // A statement over several lines: its further lines are commented too,
    // each once however many calls reach it.
    std::set<int> lineStarts;
    for (const char* name : kHostCalls) {
        const CString key = CString("//") + name;
        for (int at = text.Find(key); at >= 0; at = text.Find(key, at + 1)) {
            const int end = callStatementEnd(text, at + key.GetLength());
            for (int lineEnd = text.Find('\n', at); end >= 0 && lineEnd >= 0 && lineEnd < end;
                 lineEnd = text.Find('\n', lineEnd + 1))
                lineStarts.insert(lineEnd + 1);
        }
    }
    // From the end, so that earlier positions stay where they were.
    for (auto it = lineStarts.rbegin(); it != lineStarts.rend(); ++it) {
        int first = *it;
        while (first < text.GetLength() && isBlank(text[first]))
            ++first;
        if (first >= text.GetLength() || text[first] == '\n')
            continue;  // a blank line stays as it is
        text.Insert(first, "//");
    }
    return count;
}

bool exportVSTProjectFiles(CCodeCentralServices& services, const CDSPProject* pProject, const CString& plugInName,
                           const CString& exportBaseFolder, bool intoSourceFolder)
{
    // The name becomes a folder and file names: a plain name only.
    if (!pProject || plugInName.IsEmpty() || fileBaseNameOf(plugInName) != plugInName ||
        plugInName.FindOneOf("./\\") >= 0)
        return false;
    const ExportPaths paths = exportPathsOf(services, plugInName, exportBaseFolder, intoSourceFolder);
    bool bDone = false;
    std::vector<CString> failures;
    {
        ScopedProjectFileFailures log;
        bDone = runExportPasses(services, *pProject, paths, intoSourceFolder);
        failures = log.failures();
    }
    // The failures go on to the caller's log too.
    for (const CString& line : failures)
        ScopedProjectFileFailures::note(line);
    return bDone && failures.empty();
}

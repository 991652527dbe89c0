// The source files of other projects that join a plug-in project, their
// entries in its IDE project files and includes in its plug-in header, and
// the rewrites of the plug-in's own files that go with them.
#include "codegen/project/code_central_services.h"

#include "codegen/project/cpp_identifier_rename.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/text_file.h"
#include "platform/folder.h"
#include "project/dsp_project.h"
#include "project/project_names.h"

#include <memory>

namespace {

constexpr const char* kVS2008SolutionFormat = "Format Version 10.00";

FileListKind listKindOf(int fileKind)
{
    switch (fileKind) {
    case 0: return FileListKind::VS2008;
    case 1: return FileListKind::VS2010;
    default: return FileListKind::CodeBlocks;
    }
}

const char* projectFileExtension(int fileKind)
{
    switch (fileKind) {
    case 0: return ".vcproj";
    case 1: return ".vcxproj";
    default: return ".cbp";
    }
}

// base\N\N for a project N of a folder.
CString projectBase(const CString& projectsFolder, const CString& name)
{
    return projectFilePath(projectFilePath(projectsFolder, name), name);
}

std::vector<CString> namesOf(const CStringArray* pList)
{
    std::vector<CString> names;
    for (INT_PTR i = 0; pList && i < pList->GetSize(); ++i)
        names.push_back(pList->GetAt(i));
    return names;
}

}  // namespace

bool CCodeCentralServices::isSourceFile(const CString& fileName)
{
    CString lower = fileName;
    lower.MakeLower();
    return lower.Find(".h") >= 0 || lower.Find(".cpp") >= 0;
}

int CCodeCentralServices::projectFileKindOf(const CString& solutionPath)
{
    CString text;
    readExistingFile(solutionPath, text);
    return text.Find(kVS2008SolutionFormat) >= 0 ? 0 : 1;
}

CStringArray* CCodeCentralServices::listUserSourceFiles(const CString& base, int kind)
{
    if (kind != 0 && kind != 1)
        return nullptr;
    CString text;
    if (!readExistingFile(base + projectFileExtension(kind), text) || text.IsEmpty())
        return nullptr;
    const CString tag = kind == 0 ? "RelativePath=\"" : "Include=\"";
    auto pList = std::make_unique<CStringArray>();
    for (int at = text.Find(tag); at >= 0; at = text.Find(tag, at + 1)) {
        const int start = at + tag.GetLength();
        const int end = text.Find('"', start);
        if (end < 0)
            break;
        CString name = text.Mid(start, end - start);
        name.Replace(".\\", "");
        if (isBaseClassFile(name) || (kind == 1 && !isSourceFile(name)))
            continue;
        pList->Add(name);
    }
    return pList->GetSize() > 0 ? pList.release() : nullptr;
}

CStringArray* CCodeCentralServices::listIncludedFiles(const CString& path)
{
    CString text;
    if (!readExistingFile(path, text) || text.IsEmpty())
        return nullptr;
    const CString tag = "#include \"";
    auto pList = std::make_unique<CStringArray>();
    for (int at = text.Find(tag); at >= 0; at = text.Find(tag, at + 1)) {
        const int start = at + tag.GetLength();
        const int end = text.Find('"', start);
        if (end < 0)
            break;
        const CString name = text.Mid(start, end - start);
        if (!isBaseClassFile(name))
            pList->Add(name);
    }
    return pList->GetSize() > 0 ? pList.release() : nullptr;
}

bool CCodeCentralServices::copySourceFilesFromProjects(const CString& projectsFolder,
                                                       const CString& destinationFolder, const CStringArray* projects)
{
    for (const CString& project : namesOf(projects)) {
        if (!isListableFileName(project))
            continue;
        const CString base = projectBase(projectsFolder, project);
        std::unique_ptr<CStringArray> pFiles(
            listUserSourceFiles(base, projectFileKindOf(base + ".sln")));
        for (const CString& file : namesOf(pFiles.get()))
            if (isListableFileName(file))
                copyProjectFile(projectFilePath(projectFilePath(projectsFolder, project), file),
                                projectFilePath(destinationFolder, file), true);
    }
    return true;
}

bool CCodeCentralServices::addProjectFileEntries(CString& text, int fileKind, const CString& sourceFileName,
                                                 const CString& headerFileName, const CString& projectsFolder,
                                                 const CStringArray* projects, const CStringArray* stockObjects,
                                                 bool includeFFT, bool outputOnlySynth)
{
    const FileListKind kind = listKindOf(fileKind);
    std::vector<CString> sources, headers;
    for (const CString& project : namesOf(projects)) {
        if (!isListableFileName(project))
            continue;
        const CString base = projectBase(projectsFolder, project);
        std::unique_ptr<CStringArray> pFiles(listUserSourceFiles(base, projectFileKindOf(base + ".sln")));
        for (const CString& file : namesOf(pFiles.get())) {
            if (isListableFileName(file, ".cpp"))
                sources.push_back(file);
            if (isListableFileName(file, ".h"))
                headers.push_back(file);
        }
    }
    if (includeFFT) {
        sources.push_back("FFT.cpp");
        headers.push_back("FFT.h");
    }
    if (outputOnlySynth && text.Find("synthfunctions.h") < 0)
        headers.push_back("synthfunctions.h");
    std::vector<CString> stockSources, stockHeaders;
    for (const CString& stock : namesOf(stockObjects)) {
        if (!isListableFileName(stock))
            continue;
        stockSources.push_back(stock + ".cpp");
        stockHeaders.push_back(stock + ".h");
    }
    // Each pass goes right under its anchor: the stock objects' entries end
    // up above those of the projects.
    bool bAnchored = insertFileListEntries(text, kind, false, sourceFileName, sources);
    bAnchored &= insertFileListEntries(text, kind, true, headerFileName, headers);
    bAnchored &= insertFileListEntries(text, kind, false, sourceFileName, stockSources);
    bAnchored &= insertFileListEntries(text, kind, true, headerFileName, stockHeaders);
    return bAnchored;
}

void CCodeCentralServices::addSourceFilesToProject(const CString& location, const CString& folder,
                                                   const CString& projectName, const CString& headerFileName,
                                                   const CString& sourceFileName, const CStringArray* projects,
                                                   const CStringArray* stockObjects, bool includeFFT,
                                                   bool outputOnlySynth)
{
    const CString projectFolder = projectFilePath(location, folder);

    // The plug-in header: the includes of the projects' headers and the FFT
    // object, then those of the stock objects, each pass under "plugin.h".
    rewriteIDEFile(projectName, projectFilePath(projectFolder, headerFileName), [&](CString& text) {
        std::vector<CString> includes;
        for (const CString& project : namesOf(projects)) {
            if (!isListableFileName(project))
                continue;
            // A project file that cannot be loaded has told the user so;
            // its header is not included.
            CDSPProject other;
            if (other.loadProjectFile(projectBase(location, project) + ".prj") &&
                isListableFileName(other.m_sHeaderFile))
                includes.push_back(other.m_sHeaderFile);
        }
        if (includeFFT)
            includes.push_back("FFT.h");
        std::vector<CString> stockIncludes;
        for (const CString& stock : namesOf(stockObjects))
            if (isListableFileName(stock))
                stockIncludes.push_back(stock + ".h");
        insertFileListEntries(text, FileListKind::PlugInHeader, true, CString(), includes);
        insertFileListEntries(text, FileListKind::PlugInHeader, true, CString(), stockIncludes);
        return true;
    });

    // Every IDE project file of the project.
    for (int fileKind = 0; fileKind < 3; ++fileKind)
        rewriteIDEFile(projectName, projectFilePath(projectFolder, projectName + projectFileExtension(fileKind)),
                       [&](CString& text) {
                           return addProjectFileEntries(text, fileKind, sourceFileName, headerFileName, location,
                                                        projects, stockObjects, includeFFT, outputOnlySynth);
                       });
}

bool CCodeCentralServices::replaceInPlugInSource(CDSPProject* pProject, const CString& oldName,
                                                 const CString& newName)
{
    if (!pProject || !isCppIdentifier(oldName) || !isCppIdentifier(newName))
        return false;
    const CString source = projectFilePath(pProject->m_sProjectFolder, pProject->m_sSourceFile);
    return rewriteIDEFile(pProject->m_sProjectName, source, [&](CString& text) {
        text = renameCppIdentifier(text, oldName, newName);
        return true;
    });
}

bool CCodeCentralServices::switchDLLMainFiles(CDSPProject* pProject)
{
    if (!pProject)
        return false;
    const CString folder = pProject->m_sProjectFolder;
    const CString name = pProject->m_sProjectName;
    for (const char* extension : {".vcproj", ".vcxproj"})
        editExistingFile(projectFilePath(folder, name + extension), [](CString& text) {
            text = replaceMarkers(text, {{"ZuvovuDLL.h", "VelkariDLL.h"}, {"ZuvovuDLL.cpp", "VelkariDLL.cpp"}});
            return true;
        });
    const std::pair<const char*, const char*> files[] = {{"VelkariDLL.h", "volumeplugin"},
                                                         {"VelkariDLL.cpp", "VolumePlugIn"}};
    bool bSwitched = true;
    for (const auto& [file, marker] : files) {
        CString text;
        if (!readExistingFile(projectFilePath(templateFolder(), file), text) ||
            !writeProjectFile(projectFilePath(folder, file), replaceMarkers(text, {{marker, name}}))) {
            bSwitched = false;
            continue;
        }
        CString old = file;
        old.Replace("Velkari", "Zuvovu");
        if (fileExists(projectFilePath(folder, old)))
            DeleteFile(projectFilePath(folder, old));
    }
    return bSwitched;
}

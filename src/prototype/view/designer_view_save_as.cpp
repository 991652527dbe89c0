// CDesignerView: Save Project As. A copy of the open project under a new
// name, in a new folder beside the old one: a fresh project folder from the
// templates, over which the old project's IDE project files, its GUI
// description and the user's own sources are copied, the project name
// renamed inside them; then the copy's project file. The open project
// itself stays as it was.
#include "prototype/view/designer_view.h"

#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/text_file.h"
#include "controls/generic_name_change_dialog.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "project/project_names.h"

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

constexpr const char* kOmitLibrariesText = "Omit VST/GUI Libraries";

// The prebuilt libraries "Omit VST/GUI Libraries" leaves out of the copy.
std::vector<CString> omittedLibraryFiles()
{
    const char* const names[] = {"base_vc9",        "base_vc9d",        "base_vc10",         "base_vc10d",
                                 "base_vc11",       "base_vc11d",       "base_vc12",         "base_vc12d",
                                 "Diva2VST3",       "Diva2VST3d",       "Diva2VST3_vc10",    "Diva2VST3d_vc10",
                                 "Diva2VST3_vc11",  "Diva2VST3d_vc11",  "Diva2VST3_vc12",    "Diva2VST3d_vc12"};
    std::vector<CString> files;
    for (const char* extension : {".lib", ".pdb"})
        for (const char* name : names)
            files.push_back(CString(name) + extension);
    return files;
}

// The texts that carry the project's name, with the new name in place of the
// old one: the text before the name and the text after it.
using NameFrame = std::pair<const char*, const char*>;

bool renameInFile(const CString& path, const std::vector<NameFrame>& frames, const CString& oldName,
                  const CString& newName)
{
    return editExistingFile(path, [&](CString& text) {
        for (const auto& [before, after] : frames)
            text.Replace(CString(before) + oldName + after, CString(before) + newName + after);
        return true;
    });
}

// The IDE project files a project carries, by extension, with the kind of
// their lists.
const std::pair<const char*, FileListKind> kIDEProjectFiles[] = {
    {".vcproj", FileListKind::VS2008}, {".vcxproj", FileListKind::VS2010}, {".cbp", FileListKind::CodeBlocks}};

// The path a listed name stands for, relative to the project folder (or
// absolute): its XML references read, backslashes made separators, "." and
// ".." resolved by name.
std::filesystem::path listedPath(std::string_view name)
{
    return std::filesystem::path(toNativePath(xmlAttributeValue(name)).str()).lexically_normal();
}

// Whether a listed path leads out of the project folder. The copy lies
// beside the project, so such a path reaches the same file from either.
bool leavesFolder(const std::filesystem::path& path)
{
    return path.is_absolute() || path.empty() || *path.begin() == "..";
}

// The user's files that the old project's IDE projects list: each one
// inside the project folder copied to the same path in the copy (its
// folders made), a missing one noted; the plug-in's own header and source
// must be there (a failed copy is noted as such).
struct CopiedUserFiles {
    std::vector<CString> headers, sources;      // copied, as the copy's Code::Blocks project names them
    std::set<std::filesystem::path> missing;    // listed paths of missing files
    std::vector<CString> missingPaths;          // the same, as full paths in the project, for the user
};

CopiedUserFiles copyUserFiles(const CString& oldFolder, const CString& oldName, const CString& newFolder,
                              const CDSPProject& project)
{
    namespace fs = std::filesystem;
    const fs::path from = toNativePath(oldFolder).str();
    const fs::path to = toNativePath(newFolder).str();
    CopiedUserFiles files;
    std::set<fs::path> seen;
    for (const auto& [extension, kind] : kIDEProjectFiles) {
        CString text;
        if (!readExistingFile(projectFilePath(oldFolder, oldName + extension), text))
            continue;
        for (const bool header : {true, false}) {
            for (const std::string_view name : listedFileNames(text.str(), kind, header)) {
                const fs::path path = listedPath(name);
                if (CCodeCentralServices::isBaseClassFile(CString(std::string(name))) || !seen.insert(path).second)
                    continue;
                const fs::path source = path.is_absolute() ? path : (from / path).lexically_normal();
                const CString own = header ? project.m_sHeaderFile : project.m_sSourceFile;
                std::error_code ec;
                if (!fs::is_regular_file(source, ec) && path != fs::path(own.str())) {
                    files.missing.insert(path);
                    files.missingPaths.push_back(source.generic_string().c_str());
                    continue;
                }
                // A file outside the project stays where it is: the copy
                // reaches it by the same path, and nothing is written out
                // of the copy's folder.
                if (leavesFolder(path))
                    continue;
                const fs::path target = to / path;
                fs::create_directories(target.parent_path(), ec);
                if (copyProjectFile(source.string().c_str(), target.string().c_str(), false))
                    (header ? files.headers : files.sources).push_back(xmlAttributeText(path.generic_string().c_str()));
            }
        }
    }
    return files;
}

}  // namespace

void CDesignerView::deleteOmittedLibraries(const CString& folder)
{
    for (const CString& file : omittedLibraryFiles())
        DeleteFile(projectFilePath(folder, file));
}

CString CDesignerView::checkSaveAsName(const CString& newName, const CString& oldName, const CString& newFolder)
{
    if (newName.IsEmpty())
        return "New Project Name is empty!";
    const CString problem = projectNameProblem(newName);
    if (!problem.IsEmpty())
        return problem;
    if (newName == oldName)
        return "New Project Name must be different from curent Project Name!";
    if (fileExists(newFolder))
        return "This project directory already exists.";
    return CString();
}

void CDesignerView::saveProjectAs()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open or Create a new Project first!", MB_OK);
        return;
    }
    CDSPProject& project = *m_pProject;
    CGenericNameChangeDialog dialog(this);
    dialog.m_sOldName = project.m_sProjectName;
    dialog.m_sOldNameLabel = "Project Name:";
    dialog.m_sNewNameLabel = "Save As:";
    dialog.m_sCaption = "Save Project As";
    dialog.m_sOption1 = "Copy entire folder";
    dialog.m_sOption2 = kOmitLibrariesText;
    dialog.m_bShowRemove = false;
    if (dialog.DoModal() != IDOK)
        return;

    const CString oldName = project.m_sProjectName;
    const CString oldFolder = project.m_sProjectFolder;
    const CString newName = dialog.m_sNewName;
    const CString parentFolder = pathFolder(oldFolder);
    const CString newFolder = joinPath(parentFolder, newName);
    const CString problem = checkSaveAsName(newName, oldName, newFolder);
    if (!problem.IsEmpty()) {
        AfxMessageBox(problem, MB_OK);
        return;
    }
    const bool bOmitLibraries = dialog.m_sChosenOption == kOmitLibrariesText;

    const bool bStockIncluded = includesStockObjects(oldFolder, oldName, project.m_sHeaderFile);
    const bool bFFTIncluded = includesFFT(oldFolder, oldName, project.m_sHeaderFile);
    CStringArray stockNames;
    if (bStockIncluded)
        listStockObjects(stockNames);

    std::vector<CString> failures, missingFiles;
    {
        CWaitCursor wait;
        ScopedProjectFileFailures fileFailures;
        CString solutionPath;
        if (!createProjectFiles(parentFolder, newName, project.m_sHeaderFile, project.m_sSourceFile, solutionPath,
                                true, nullptr, &stockNames, bFFTIncluded, false, false,
                                false, project.m_sCompanyName, true)) {
            // It has told why, and left nothing behind.
            AfxMessageBox("The project was not saved as " + newName + ".", MB_OK);
            return;
        }

        // The old project's IDE project files (the Code::Blocks one too: the
        // options and libraries the user added there are the project's) and
        // GUI description over the template copies.
        const std::pair<CString, CString> copies[] = {{oldName + ".vcproj", newName + ".vcproj"},
                                                      {oldName + ".vcxproj", newName + ".vcxproj"},
                                                      {oldName + ".cbp", newName + ".cbp"},
                                                      {CString("Velkari.uidesc"), CString("Velkari.uidesc")}};
        for (const auto& [from, to] : copies)
            if (fileExists(projectFilePath(oldFolder, from)))
                copyProjectFile(projectFilePath(oldFolder, from), projectFilePath(newFolder, to), false);
        renameInFile(projectFilePath(newFolder, newName + ".vcproj"),
                     {{"Name=\"", "\""}, {"", ".rc"}, {"RootNamespace=\"", "\""}}, oldName, newName);
        renameInFile(projectFilePath(newFolder, newName + ".vcxproj"),
                     {{"<RootNamespace>", "</RootNamespace>"}, {"", ".rc"}}, oldName, newName);
        // Its title and the plug-in it builds.
        renameInFile(projectFilePath(newFolder, newName + ".cbp"), {{"<Option title=\"", "\""}, {"/", ".so\""}},
                     oldName, newName);

        // The user's own files that the old IDE projects list, each at the
        // path it is listed under; the copy's IDE projects list only files
        // that exist, and the Code::Blocks project builds every one of them.
        const CopiedUserFiles userFiles = copyUserFiles(oldFolder, oldName, newFolder, project);
        for (const auto& file : kIDEProjectFiles) {
            const FileListKind kind = file.second;
            editExistingFile(projectFilePath(newFolder, newName + file.first), [&](CString& text) {
                removeFileListEntries(text, kind, [&](std::string_view name) {
                    return userFiles.missing.count(listedPath(name)) > 0;
                });
                if (kind == FileListKind::CodeBlocks) {
                    insertFileListEntries(text, kind, false, project.m_sSourceFile, userFiles.sources);
                    insertFileListEntries(text, kind, true, project.m_sHeaderFile, userFiles.headers);
                }
                return true;
            });
        }
        missingFiles = userFiles.missingPaths;

        // The plug-in's display name.
        renameInFile(projectFilePath(newFolder, project.m_sSourceFile),
                     {{"m_PlugInName = \"", "\";"}, {"m_PlugInName = const_cast<char*>(\"", "\");"}}, oldName,
                     newName);

        // The copy's project file: the open project's with the copy's names.
        const struct {
            CString name, folder, file, solution;
        } saved = {project.m_sProjectName, project.m_sProjectFolder, project.m_sProjectFile, project.m_sSolutionFile};
        project.m_sProjectName = newName;
        project.m_sProjectFolder = newFolder;
        project.m_sProjectFile = projectFilePath(newFolder, newName + ".prj");
        project.m_sSolutionFile = solutionPath;
        if (!project.saveProjectFile(project.m_sProjectFile))
            fileFailures.add("the project file could not be saved: " + project.m_sProjectFile);
        project.m_sProjectName = saved.name;
        project.m_sProjectFolder = saved.folder;
        project.m_sProjectFile = saved.file;
        project.m_sSolutionFile = saved.solution;

        if (bOmitLibraries)
            deleteOmittedLibraries(newFolder);
        failures = fileFailures.failures();
        // A copy that is not whole is not left beside the project.
        if (!failures.empty()) {
            std::error_code ec;
            std::filesystem::remove_all(toNativePath(newFolder).str(), ec);
        }
    }

    if (failures.empty() && missingFiles.empty()) {
        AfxMessageBox("Project saved!", MB_OK);
        return;
    }
    if (failures.empty()) {
        CString text = "The project was saved as " + newName +
                       ", but these files that its IDE projects list are missing, and the copy does not list them:\n";
        for (const CString& path : missingFiles)
            text += "\n- " + path;
        AfxMessageBox(text +
                          "\n\nPut them in the copy's folder and add them to its IDE project if the plug-in needs them.",
                      MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString text = "The project was not saved as " + newName + ". These steps failed:\n";
    for (const CString& failure : failures)
        text += "\n- " + failure;
    AfxMessageBox(text + "\n\nThe incomplete copy was removed.", MB_OK | MB_ICONEXCLAMATION);
}

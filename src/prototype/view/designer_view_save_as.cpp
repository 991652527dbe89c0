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

#include <algorithm>
#include <filesystem>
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

// Whether the path lies inside the folder (both resolved by name).
bool liesInside(const CString& path, const CString& folder)
{
    namespace fs = std::filesystem;
    const fs::path inner = fs::path(toNativePath(path).str()).lexically_normal();
    const fs::path outer = fs::path(toNativePath(folder).str()).lexically_normal();
    const fs::path relative = inner.lexically_relative(outer);
    return !relative.empty() && *relative.begin() != "..";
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

    std::vector<CString> failures;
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

        // The user's own files that the old IDE project files name (the
        // Visual Studio file of the solution's kind, and the Code::Blocks
        // project), each under its plain name in the new folder; files
        // outside the old folder stay where they are (the copy reaches them
        // by the same relative path).
        const int kind = projectFileKindOf(projectFilePath(oldFolder, oldName + ".sln"));
        CString ideText, codeBlocksText;
        readExistingFile(projectFilePath(oldFolder, oldName + (kind == 0 ? ".vcproj" : ".vcxproj")), ideText);
        readExistingFile(projectFilePath(oldFolder, oldName + ".cbp"), codeBlocksText);
        std::vector<CString> userHeaders, userSources;
        for (const char* suffix : {".h", ".cpp"}) {
            std::vector<CString>& copied = CString(suffix) == ".h" ? userHeaders : userSources;
            for (const auto& [text, textKind] : {std::pair{&ideText, kind}, std::pair{&codeBlocksText, 2}}) {
                CStringArray names;
                collectQuotedFileNames(names, *text, textKind, suffix);
                for (INT_PTR i = 0; i < names.GetSize(); ++i) {
                    const CString name = names.GetAt(i);
                    CString baseName;
                    const CString from = getFullPath(oldFolder, name, baseName);
                    // A listed file the folder lacks (a Windows resource
                    // header) has nothing to copy; the plug-in's own must be there.
                    if (isBaseClassFile(name) || !liesInside(from, oldFolder) || !isListableFileName(baseName) ||
                        std::find(copied.begin(), copied.end(), baseName) != copied.end() ||
                        (!fileExists(from) && baseName != project.m_sHeaderFile && baseName != project.m_sSourceFile))
                        continue;
                    if (copyProjectFile(from, projectFilePath(newFolder, baseName), false))
                        copied.push_back(baseName);
                }
            }
        }
        // The Code::Blocks project lists them too.
        editExistingFile(projectFilePath(newFolder, newName + ".cbp"), [&](CString& text) {
            insertFileListEntries(text, FileListKind::CodeBlocks, false, project.m_sSourceFile, userSources);
            insertFileListEntries(text, FileListKind::CodeBlocks, true, project.m_sHeaderFile, userHeaders);
            return true;
        });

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

    if (failures.empty()) {
        AfxMessageBox("Project saved!", MB_OK);
        return;
    }
    CString text = "The project was not saved as " + newName + ". These steps failed:\n";
    for (const CString& failure : failures)
        text += "\n- " + failure;
    AfxMessageBox(text + "\n\nThe incomplete copy was removed.", MB_OK | MB_ICONEXCLAMATION);
}

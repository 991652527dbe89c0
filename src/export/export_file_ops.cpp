#include "export/export_file_ops.h"

#include "codegen/project/project_file_io.h"
#include "codegen/source/cpp_text.h"
#include "platform/folder.h"
#include "platform/path.h"

#include <filesystem>
#include <system_error>
#include <vector>

bool isExportFolder(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool isExportFile(const CString& path)
{
    const DWORD attributes = GetFileAttributes(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool makeExportFolderIfMissing(const CString& folder) { return isExportFolder(folder) || CreateDirectory(folder); }

void moveInExport(const CString& folder, const CString& from, const CString& to)
{
    if (from == to)
        return;
    if (!MoveFile(joinPath(folder, from), joinPath(folder, to)))
        ScopedProjectFileFailures::note("could not be moved: " + joinPath(folder, from));
}

void rewriteExportFile(const CString& path, const ExportReplacements& replacements)
{
    rewriteExportFile(path, replacements, nullptr, CString());
}

void rewriteExportFile(const CString& path, const ExportReplacements& replacements,
                       const std::function<bool(CString&)>& edit, const CString& refusal)
{
    if (!isExportFile(path)) {
        ScopedProjectFileFailures::note("is missing: " + path);
        return;
    }
    CString text;
    if (!readExistingFile(path, text))
        return;
    for (const auto& [from, to] : replacements)
        text.Replace(from, to);
    if (edit && !edit(text)) {
        ScopedProjectFileFailures::note(refusal + path);
        return;
    }
    writeProjectFile(path, text);
}

void copyIntoExport(const CString& from, const CString& to)
{
    if (!isExportFile(from)) {
        ScopedProjectFileFailures::note("could not be found: " + from);
        return;
    }
    copyProjectFile(from, to, false);
}

void copyPlugInBaseFiles(const CString& projectFolder, const CString& targetFolder)
{
    for (const char* file : {"plugin.h", "plugin.cpp", "pluginconstants.h", "pluginobjects.cpp"})
        copyIntoExport(joinPath(projectFolder, file), joinPath(targetFolder, file));
    // Projects made before the contract's shared types had their own file
    // do without it.
    if (isExportFile(joinPath(projectFolder, "plugin_types.h")))
        copyIntoExport(joinPath(projectFolder, "plugin_types.h"), joinPath(targetFolder, "plugin_types.h"));
}

CString plugInClassBaseName(const CString& headerFile)
{
    CString name = pathFileName(headerFile);
    name.Replace(".h", "");
    return name;
}

void removeUserIDEState(const CString& exportFolder)
{
    namespace fs = std::filesystem;
    const fs::path root = toNativePath(exportFolder).GetString();
    std::vector<fs::path> found;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        const fs::path& path = it->path();
        const bool bFolder = it->is_directory(entryError) && !it->is_symlink(entryError);
        if (bFolder && path.filename() == "xcuserdata") {
            found.push_back(path);
            it.disable_recursion_pending();
        } else if (!bFolder && (path.extension() == ".user" || path.extension() == ".suo")) {
            found.push_back(path);
        }
    }
    for (const fs::path& path : found) {
        std::error_code removeError;
        fs::remove_all(path, removeError);
        if (removeError)
            ScopedProjectFileFailures::note("could not be removed: " + CString(path.string()));
    }
}

void noteUncopiedFiles(const CString& templateFolder, const CString& exportFolder)
{
    namespace fs = std::filesystem;
    const fs::path from = toNativePath(templateFolder).GetString();
    const fs::path to = toNativePath(exportFolder).GetString();
    std::error_code ec;
    for (fs::recursive_directory_iterator it(from, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        if (it->is_directory(entryError))
            continue;
        if (!fs::exists(to / it->path().lexically_relative(from), entryError))
            ScopedProjectFileFailures::note("could not be copied: " + CString(it->path().string()));
    }
}

CString cStringText(const CString& text)
{
    const CString literal = cppStringLiteral(text);
    return literal.Mid(1, literal.GetLength() - 2);
}

CString codeLiteralText(const CString& code)
{
    CString text = cStringText(code);
    text.Replace("'", "\\'");
    return text;
}

CString joinedFailures(const std::vector<CString>& failures)
{
    CString text;
    for (const CString& line : failures)
        text += "\n" + line;
    return text;
}

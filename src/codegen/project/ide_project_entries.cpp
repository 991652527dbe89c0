#include "codegen/project/ide_project_entries.h"

#include "codegen/ide/build_output_watch.h"
#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

std::vector<CString> CIDEProjectEntries::listedFiles(const CString& codeBlocksText)
{
    std::vector<std::string_view> spans = listedFileNames(codeBlocksText.str(), FileListKind::CodeBlocks, false);
    const std::vector<std::string_view> headers = listedFileNames(codeBlocksText.str(), FileListKind::CodeBlocks, true);
    spans.insert(spans.end(), headers.begin(), headers.end());
    std::sort(spans.begin(), spans.end(), [](std::string_view a, std::string_view b) { return a.data() < b.data(); });
    std::vector<CString> names;
    for (const std::string_view span : spans)
        names.emplace_back(std::string(span));
    return names;
}

std::vector<CString> CIDEProjectEntries::restoreCodeBlocksEntries(CCodeCentralServices& services,
                                                                  const CString& folder, const CString& projectName,
                                                                  const CString& headerFile,
                                                                  const CString& sourceFile)
{
    const CString path = projectFilePath(folder, projectName + ".cbp");
    CString before;
    if (!isListableFileName(projectName) || !readExistingFile(path, before))
        return {};
    // The lists are brought into step as on opening: what the Visual Studio
    // list names and the Code::Blocks project lacks goes into it.
    if (services.syncIDEFileLists(folder, projectName, headerFile, sourceFile) == 0)
        return {};
    CString after;
    if (!readExistingFile(path, after))
        return {};
    const std::vector<CString> had = listedFiles(before);
    std::vector<CString> restored = listedFiles(after);
    std::erase_if(restored, [&](const CString& name) { return std::find(had.begin(), had.end(), name) != had.end(); });
    return restored;
}

CString CIDEProjectEntries::restoredText(const CString& projectName, const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : ", ") + name;
    return "Rebuild: " + projectName + " was not built. The IDE wrote its older project over " + projectName +
           ".cbp, without " + list +
           ", which the project uses: they are in it again now. Answer the IDE's \"Reload Project?\" with Yes "
           "(or close and open the project in it), then press Rebuild.";
}

std::vector<CString> CIDEProjectEntries::unbuiltSources(const CString& folder, const CString& projectName,
                                                       const CString& objectFolder)
{
    CString text;
    if (!isListableFileName(projectName) || !readExistingFile(projectFilePath(folder, projectName + ".cbp"), text))
        return {};
    std::set<std::string> objects;
    CBuildOutputWatch::forEachObject(std::filesystem::path(objectFolder.str()),
                                     [&](const std::filesystem::path& object, std::filesystem::file_time_type, bool) {
                                         objects.insert(object.stem().string());
                                     });
    const std::string& source = text.str();
    std::vector<CString> unbuilt;
    for (const std::string_view name : listedFileNames(source, FileListKind::CodeBlocks, false)) {
        // A unit with options of its own (not compiled, or for one target
        // only) is left out: only a plain entry is built by every build.
        const size_t end = static_cast<size_t>(name.data() - source.data()) + name.size() + 1;
        const size_t close = source.find('>', end);
        if (close == std::string::npos || source[close - 1] != '/')
            continue;
        const std::string file(name);
        if (!objects.count(std::filesystem::path(file).filename().stem().string()))
            unbuilt.emplace_back(file);
    }
    return unbuilt;
}

CString CIDEProjectEntries::unbuiltText(const CString& projectName, const std::vector<CString>& names)
{
    CString list;
    for (const CString& name : names)
        list += (list.IsEmpty() ? "" : ", ") + name;
    return "Rebuild: " + projectName + " was built without " + list + ", which " + projectName +
           ".cbp lists: the IDE built the older project it holds. Answer the IDE's \"Reload Project?\" with Yes "
           "(or close and open the project in it), then press Rebuild.";
}

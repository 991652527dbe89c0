#include "codegen/project/ide_project_entries.h"

#include "codegen/project/code_central_services.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"

#include <algorithm>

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

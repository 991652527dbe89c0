#include "codegen/project/ide_project_entries.h"

#include "codegen/ide/build_output_watch.h"
#include "codegen/project/ide_file_entries.h"
#include "codegen/project/project_file_io.h"
#include "codegen/source/text_file.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <utility>

namespace {

// Gives the project file a write time the IDE takes for newer than any time
// it noted of it: its own save's (the file's time, or its clock's as the
// save ended) and the user's declined reload (its clock then). It compares
// whole seconds: the time is the next whole second after both the file's
// earlier time and now (less than a second ahead of the clock).
bool giveTimeNewerForIDE(const std::filesystem::path& file, std::filesystem::file_time_type before)
{
    using std::chrono::floor;
    using std::chrono::seconds;
    const auto latest = std::max(before, std::filesystem::file_time_type::clock::now());
    const std::filesystem::file_time_type after(floor<seconds>(latest.time_since_epoch()) + seconds(1));
    std::error_code error;
    std::filesystem::last_write_time(file, after, error);
    return !error;
}

}  // namespace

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

void CIDEProjectEntries::forget()
{
    m_sProjectFile.Empty();
    m_owed.clear();
    m_layout = FileStamp{};
    m_dwIDEProcess = 0;
}

void CIDEProjectEntries::beginEdit(const CString& folder, const CString& projectName)
{
    m_sEditFile.Empty();
    m_editListed.clear();
    CString text;
    if (!isListableFileName(projectName))
        return;
    m_sEditFile = projectFilePath(folder, projectName + ".cbp");
    readExistingFile(m_sEditFile, text);
    m_editListed = listedFiles(text);
    m_editLayout = fileStampOf(projectFilePath(folder, projectName + ".layout"));
}

void CIDEProjectEntries::endEdit(DWORD ideProcess)
{
    const CString path = std::exchange(m_sEditFile, CString());
    if (path.IsEmpty())
        return;
    // What was owed before stays owed unless the IDE read the project since
    // (before this edit began: the reference is the layout file as it was then).
    std::vector<CString> owed;
    const bool bOtherIDE = ideProcess && m_dwIDEProcess && ideProcess != m_dwIDEProcess;
    if (path == m_sProjectFile && m_layout == m_editLayout && !bOtherIDE)
        owed = m_owed;
    CString text;
    readExistingFile(path, text);
    const std::vector<CString> listed = listedFiles(text);
    const auto has = [](const std::vector<CString>& names, const CString& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    std::erase_if(owed, [&](const CString& name) { return has(m_editListed, name) && !has(listed, name); });
    for (const CString& name : listed)
        if (!has(m_editListed, name) && !has(owed, name))
            owed.push_back(name);
    m_editListed.clear();
    if (owed.empty()) {
        forget();
        return;
    }
    m_sProjectFile = path;
    m_owed = owed;
    m_layout = m_editLayout;
    m_dwIDEProcess = ideProcess;
}

std::vector<CString> CIDEProjectEntries::owedEntries(const CString& folder, const CString& projectName,
                                                     DWORD ideProcess)
{
    if (m_owed.empty() || !isListableFileName(projectName) ||
        projectFilePath(folder, projectName + ".cbp") != m_sProjectFile)
        return {};
    // The IDE closed the project since (its layout written), or another
    // IDE runs: the project it holds was read from the file as it is.
    if (fileStampOf(projectFilePath(folder, projectName + ".layout")) != m_layout ||
        (ideProcess && m_dwIDEProcess && ideProcess != m_dwIDEProcess)) {
        forget();
        return {};
    }
    return m_owed;
}

std::vector<CString> CIDEProjectEntries::restoreOwedEntries(const CString& folder, const CString& projectName,
                                                            const CString& headerFile, const CString& sourceFile,
                                                            DWORD ideProcess)
{
    const std::vector<CString> owed = owedEntries(folder, projectName, ideProcess);
    if (owed.empty())
        return {};
    const CString path = projectFilePath(folder, projectName + ".cbp");
    CString text;
    if (!readExistingFile(path, text))
        return {};
    std::error_code error;
    const auto before = std::filesystem::last_write_time(std::filesystem::path(path.str()), error);
    const CString read = text;
    CTextChanges changes;
    for (const bool header : {false, true}) {
        std::vector<CString> missing;
        for (const CString& name : owed)
            if (isHeaderFileName(name.str()) == header && !hasFileListEntry(text, FileListKind::CodeBlocks, header, name) &&
                fileExists(projectFilePath(folder, name)))
                missing.push_back(name);
        if (!missing.empty() && !insertFileListEntries(text, FileListKind::CodeBlocks, header,
                                                       header ? headerFile : sourceFile, missing, &changes))
            insertFileListEntries(text, FileListKind::CodeBlocks, header, header ? "plugin.h" : "plugin.cpp", missing,
                                  &changes);
    }
    if (text == read || !writeKeepingLineEnds(path, text, &changes))
        return {};
    if (!error)
        giveTimeNewerForIDE(std::filesystem::path(path.str()), before);
    // The names put back, in the file's order.
    const std::vector<CString> had = listedFiles(read);
    std::vector<CString> restored = listedFiles(text);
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
           ", which the project uses: they are in it again now. Go to the IDE and answer its \"Reload Project?\" "
           "(it asks as it becomes the active window) with Yes, or close and open the project there; then press "
           "Rebuild.";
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

bool CIDEProjectEntries::askIDEToReadProjectAgain(const CString& folder, const CString& projectName)
{
    if (!isListableFileName(projectName))
        return false;
    const CString path = projectFilePath(folder, projectName + ".cbp");
    const std::filesystem::path file(path.str());
    std::error_code error;
    const auto before = std::filesystem::last_write_time(file, error);
    return !error && giveTimeNewerForIDE(file, before);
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

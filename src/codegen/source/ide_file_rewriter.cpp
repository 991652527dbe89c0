#include "codegen/source/ide_file_rewriter.h"

#include "codegen/source/text_file.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <system_error>

namespace {

// What a file on disk is now: a file rewritten by another program shows
// another write time or size.
struct FileState {
    bool exists = false;
    std::filesystem::file_time_type time{};
    std::uintmax_t size = 0;
    bool operator==(const FileState&) const = default;
};

FileState fileState(const CString& path)
{
    FileState state;
    std::error_code error;
    const std::filesystem::path file(path.str());
    state.time = std::filesystem::last_write_time(file, error);
    if (error)
        return FileState{};
    state.size = std::filesystem::file_size(file, error);
    state.exists = !error;
    return state;
}

// An IDE that holds the file takes a write time within the second of its
// own save for its own save (it compares whole seconds) and keeps its copy:
// the rewritten file gets a time at least one whole second after the time
// it had when it was read.
void makeRewriteVisible(const CString& path, const FileState& before)
{
    using std::chrono::floor;
    using std::chrono::seconds;
    if (!before.exists)
        return;
    std::error_code error;
    const std::filesystem::path file(path.str());
    const auto written = std::filesystem::last_write_time(file, error);
    if (error)
        return;
    const std::filesystem::file_time_type visible(floor<seconds>(before.time.time_since_epoch()) + seconds(1));
    if (written < visible)
        std::filesystem::last_write_time(file, visible, error);
}

}  // namespace

CIDEFileRewriter::CIDEFileRewriter(ICodeSyncIDELink& ide, const CString& projectName)
    : m_ide(ide), m_sProjectName(projectName)
{
}

bool CIDEFileRewriter::proveSaved(CString& reason)
{
    if (m_save == Save::Asking) {
        // A rewrite that the window's events started while the save is
        // awaited: it has no proof yet.
        reason = "the IDE's save is still being awaited";
        return false;
    }
    if (m_save == Save::NotAsked) {
        m_save = Save::Asking;
        m_save = m_ide.saveAll(m_sProjectName, m_sNotSavedReason) ? Save::Proven : Save::NotProven;
    }
    if (m_save == Save::NotProven)
        reason = m_sNotSavedReason;
    return m_save == Save::Proven;
}

RewriteOutcome CIDEFileRewriter::rewrite(const std::vector<CString>& paths, int readRetries, const Edit& edit)
{
    CString notSaved;
    if (!proveSaved(notSaved))
        return RewriteOutcome::NotSaved;
    for (int attempt = 1;; ++attempt) {
        std::vector<RewriteFile> files;
        std::vector<FileState> states;
        for (const CString& path : paths) {
            states.push_back(fileState(path));
            RewriteFile file;
            file.path = path;
            file.exists = fileExists(path);
            if (file.exists)
                file.readable = readTextFile(path, file.text, true, readRetries);
            files.push_back(file);
        }
        const std::vector<RewriteFile> read = files;
        if (!edit(files))
            return RewriteOutcome::Stopped;

        m_ide.beforeRewrite(m_sProjectName);
        bool bChanged = false;
        for (size_t i = 0; i < files.size(); ++i) {
            const RewriteFile& file = files[i];
            if (fileState(file.path) != states[i]) {
                bChanged = true;
                break;
            }
            if ((!file.readable && !file.bReplace) || (!file.exists && !file.bCreate) || file.text == read[i].text)
                continue;  // nothing new: the IDE has nothing to reload
            CString reason;
            if (!writeTextFile(file.path, file.text, &reason, TextLineEnds::asTheFileHas,
                               file.changes ? &file.changes->changes() : nullptr)) {
                m_sFailedPath = file.path;
                m_sFailure = reason;
                return RewriteOutcome::WriteFailed;
            }
            makeRewriteVisible(file.path, states[i]);
            m_ide.fileRewritten(file.path);
            if (std::find(m_written.begin(), m_written.end(), file.path) == m_written.end())
                m_written.push_back(file.path);
        }
        if (!bChanged)
            return RewriteOutcome::Done;
        if (attempt >= kMostAttempts)
            return RewriteOutcome::KeptChanging;
    }
}

CString CIDEFileRewriter::writtenText() const
{
    if (m_written.empty())
        return "Nothing was written.";
    CString text = "Written: ";
    for (size_t i = 0; i < m_written.size(); ++i)
        text += (i ? ", " : "") + m_written[i];
    return text + ".";
}

#include "codegen/ide/ide_held_files.h"

#include "codegen/ide/build_output_watch.h"
#include "codegen/ide/codeblocks_project_units.h"
#include "platform/sync_clock.h"

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

// How long after a key the IDE has marked the editor it typed into.
constexpr DWORD kMarkSettleMs = 1000;
// How far apart the IDE's configuration file and the files of the same
// Save All are written at most.
constexpr long long kSaveAllSpreadNs = 2'000'000'000;

// The files that the Code::Blocks layouts of a folder name as open (the
// editors the IDE opens with the project).
std::vector<fs::path> layoutEditors(const fs::path& folder)
{
    std::vector<fs::path> editors;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (it->path().extension() != ".layout" || !it->is_regular_file(fileError))
            continue;
        pugi::xml_document document;
        if (!document.load_file(it->path().c_str()))
            continue;
        for (const pugi::xpath_node& node : document.select_nodes("/CodeBlocks_layout_file/File[@name]")) {
            if (std::string(node.node().attribute("open").value()) != "1")
                continue;
            const fs::path name(node.node().attribute("name").value());
            if (!name.empty())
                editors.push_back((name.is_absolute() ? name : folder / name).lexically_normal());
        }
    }
    return editors;
}

std::string baseName(const std::string& path)
{
    const std::string::size_type slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool CIDEHeldFiles::desktopRecordsFocus() { return GetDesktop().recordsFocus(); }

long long CIDEHeldFiles::fileClockOfTick(DWORD tick)
{
    const DWORD ago = GetTickCount() - tick;
    return fileClockCeilingNs() - static_cast<long long>(ago) * 1'000'000;
}

CString CIDEHeldFiles::titleEditor(const CString& title, bool* modified)
{
    // "*Echo.cpp [Echo] - Code::Blocks 20.03"; " [Echo] - ..." with no editor.
    const bool marked = title.GetLength() > 0 && title[0] == '*';
    if (modified)
        *modified = marked;
    const int bracket = title.Find(" [");
    const int from = marked ? 1 : 0;
    if (bracket <= from)
        return CString();
    return title.Mid(from, bracket - from);
}

void CIDEHeldFiles::watchFolder(const CString& folder)
{
    m_sFolder = folder;
    m_extraFiles.clear();
    m_editors.clear();
    m_bEditorsKnown = true;
    m_unasked.clear();
    m_sMarkedEditor.Empty();
    m_bVisiting = false;
    m_visitStamps.clear();
    sourcesNow(m_seen);
    m_proven = m_seen;
    m_dwProvenAt = GetTickCount();
}

void CIDEHeldFiles::ideStarted(DWORD processId, DWORD now)
{
    m_dwProcess = processId;
    m_editors.clear();
    m_bEditorsKnown = true;
    m_unasked.clear();
    m_sMarkedEditor.Empty();
    m_bVisiting = false;
    m_bUserAsked = false;
    m_llStartedNs = fileClockFloorNs();
    holdWhatIsOnDisk(now);
    m_bLooked = false;
    m_bLoaded = false;
    m_dwKeysFrom = now;
    m_bActiveSighted = m_bActiveNow = false;
    if (processId != 0)
        GetDesktop().beginFocusRecord();
}

void CIDEHeldFiles::holdWhatIsOnDisk(DWORD now)
{
    if (!m_sFolder.IsEmpty()) {
        for (const fs::path& editor : layoutEditors(fs::path(m_sFolder.str()))) {
            const std::string path = editor.string();
            m_editors.insert(path);
            m_extraFiles.insert(path);
        }
    }
    sourcesNow(m_seen);
    m_proven = m_seen;
    m_dwProvenAt = now;
}

int CIDEHeldFiles::sourcesNow(Stamps& now) const
{
    now.clear();
    if (m_sFolder.IsEmpty())
        return 0;
    // Each file is told by its own stamp: a rewrite that keeps the time of
    // an earlier write (times are moved to whole seconds) is a rewrite all
    // the same.
    int count = 0;
    const auto note = [&](const fs::path& file) {
        const std::string path = file.string();
        if (now.count(path))
            return;
        const FileStamp stamp = fileStampOf(path.c_str());
        now[path] = stamp;
        const auto seen = m_seen.find(path);
        if (seen == m_seen.end() || !(seen->second == stamp))
            ++count;
    };
    std::error_code error;
    const fs::path folder(m_sFolder.str());
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (it->is_regular_file(fileError) && CBuildOutputWatch::isSourceFile(it->path()))
            note(it->path());
    }
    // The project's units that lie elsewhere, and the other files the IDE
    // is known to hold, are held by it as well.
    for (const fs::path& unit : codeBlocksProjectUnits(folder)) {
        std::error_code fileError;
        if (CBuildOutputWatch::isSourceFile(unit) && fs::is_regular_file(unit, fileError))
            note(unit);
    }
    for (const std::string& extra : m_extraFiles) {
        std::error_code fileError;
        if (fs::is_regular_file(fs::path(extra), fileError))
            note(fs::path(extra));
    }
    return count;
}

void CIDEHeldFiles::projectLoaded(DWORD now)
{
    // The IDE reads its project's files as it opens the project, a while
    // after its start: what is on disk as its project's window first shows
    // is what it holds, and its editors are those its layout names as open.
    // A rewrite of the program's made before the IDE started is one it
    // read. One made while it loaded may have come before or after its
    // editor read the file: it stays the program's until the IDE's first
    // look at its files settles (it asks about it then, and the program
    // answers, or it asks nothing and has it), and a Save All counts its
    // editor as one that may hold the older text meanwhile.
    m_bLoaded = true;
    holdWhatIsOnDisk(now);
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        const auto& [path, stamp] = *it;
        if (!m_owner.isStandingRewrite(path.c_str(), stamp)) {
            ++it;
        } else if (stamp.changedNs < m_llStartedNs) {
            m_owner.rewriteTaken(path.c_str());
            ++it;
        } else {
            it = m_seen.erase(it);
        }
    }
}

void CIDEHeldFiles::saveProven(DWORD now, const Stamps* before)
{
    Stamps current;
    sourcesNow(current);
    m_proven = current;
    m_dwProvenAt = now;
    if (!before) {
        m_seen = std::move(current);
    } else {
        for (const auto& [path, stamp] : current) {
            const auto was = before->find(path);
            if ((was == before->end() || !(was->second == stamp)) && !m_owner.isStandingRewrite(path.c_str(), stamp))
                m_seen[path] = stamp;
        }
    }
    // Every editor was written: none holds text that came in unasked.
    m_unasked.clear();
}

void CIDEHeldFiles::setSaveProofFile(const CString& path)
{
    if (path == m_sProofFile)
        return;
    m_sProofFile = path;
    m_proofStamp = path.IsEmpty() ? FileStamp() : fileStampOf(path);
}

std::vector<std::string> CIDEHeldFiles::foreignChanges() const
{
    Stamps now;
    sourcesNow(now);
    std::vector<std::string> changed;
    const DWORD tick = GetTickCount();
    for (const auto& [path, stamp] : now) {
        const auto seen = m_seen.find(path);
        const auto proven = m_proven.find(path);
        // A file in neither look is new: no editor of the IDE holds it.
        if (seen == m_seen.end() && proven == m_proven.end())
            continue;
        if ((seen != m_seen.end() && seen->second == stamp) || (proven != m_proven.end() && proven->second == stamp))
            continue;
        if (!m_owner.isStandingRewrite(path.c_str(), stamp) && !m_owner.isOwnRewrite(path.c_str(), stamp, tick))
            changed.push_back(path);
    }
    return changed;
}

std::vector<std::string> CIDEHeldFiles::pathsNamed(const CString& name) const
{
    std::vector<std::string> paths;
    Stamps now;
    sourcesNow(now);
    for (const auto& [path, stamp] : now)
        if (baseName(path) == name.str())
            paths.push_back(path);
    return paths;
}

void CIDEHeldFiles::noteEditor(const CString& name)
{
    if (name.IsEmpty())
        return;
    const std::vector<std::string> paths = pathsNamed(name);
    // An editor of a file that is none of the known ones: its changes on
    // disk cannot be seen.
    if (paths.empty())
        m_bEditorsKnown = false;
    m_editors.insert(paths.begin(), paths.end());
}

bool CIDEHeldFiles::holdsEditor(const std::string& path) const { return m_editors.count(path) != 0; }

bool CIDEHeldFiles::userAskedAt(DWORD tick) const
{
    // The IDE made active at the user's request within a moment.
    return m_bUserAsked && tick - m_dwUserAskedAt < 3000;
}

bool CIDEHeldFiles::ideActiveSince(DWORD tick) const
{
    if (m_dwProcess == 0)
        return false;
    // Where the desktop keeps no record, the looks' own sightings tell.
    if (!desktopRecordsFocus())
        return m_bActiveSighted && m_dwActiveSightedAt - tick < 0x80000000u;
    for (const DesktopFocusSpan& span : GetDesktop().focusSpansSince(tick))
        if (span.processId == m_dwProcess && (span.to == 0 || span.to - tick < 0x80000000u))
            return true;
    return false;
}

const DesktopFocusSpan* CIDEHeldFiles::stretchStart(const std::vector<DesktopFocusSpan>& spans, size_t last) const
{
    // The IDE's stretch that holds the span: its spans back to the first
    // that follows another program's (a moment with no active window in
    // between is none).
    const DesktopFocusSpan* start = nullptr;
    for (size_t i = last + 1; i-- > 0;) {
        if (spans[i].processId == m_dwProcess)
            start = &spans[i];
        else if (spans[i].window != 0)
            break;
    }
    return start;
}

DWORD CIDEHeldFiles::activationBegan(bool* lasts, DWORD* ended) const
{
    if (lasts)
        *lasts = false;
    if (ended)
        *ended = 0;
    if (m_dwProcess == 0)
        return 0;
    if (!desktopRecordsFocus()) {
        if (lasts)
            *lasts = m_bActiveNow;
        if (ended)
            *ended = m_bActiveNow ? 0 : m_dwActiveSightedAt;
        return m_bActiveSighted ? m_dwStretchSightedAt : 0;
    }
    // The spans of the last ten minutes, newest last: the IDE's latest
    // stretch.
    const std::vector<DesktopFocusSpan> spans = GetDesktop().focusSpansSince(GetTickCount() - 600000);
    for (size_t i = spans.size(); i-- > 0;) {
        if (spans[i].processId != m_dwProcess)
            continue;
        if (lasts)
            *lasts = spans[i].to == 0;
        if (ended)
            *ended = spans[i].to;
        const DesktopFocusSpan* start = stretchStart(spans, i);
        return start ? start->from : 0;
    }
    return 0;
}

bool CIDEHeldFiles::stretchWasUsers(const std::vector<DesktopFocusSpan>& spans, DWORD tick) const
{
    // The span the tick fell in, and the start of the IDE's stretch that
    // holds it: the user's going there makes the whole stretch the user's
    // (a question that came up, and the editor after it, included).
    for (size_t i = spans.size(); i-- > 0;) {
        if (spans[i].from - tick < 0x80000000u && spans[i].from != tick)
            continue;  // began after the tick
        if (spans[i].processId != m_dwProcess)
            return false;
        const DesktopFocusSpan* start = stretchStart(spans, i);
        return start && (isUsersActivation(start->cause) || userAskedAt(start->from));
    }
    return false;
}

bool CIDEHeldFiles::userTypedAtIDESince(DWORD tick) const
{
    if (m_dwProcess == 0)
        return false;
    for (const DesktopUserKey& key : GetDesktop().userKeysSince(tick))
        if (key.processId == m_dwProcess && !key.modifierOnly)
            return true;
    return false;
}

void CIDEHeldFiles::follow(DesktopWindow mainWindow, const CString& mainTitle, bool usersQuestion, DWORD now)
{
    if (m_dwProcess == 0)
        return;
    IDesktop& desktop = GetDesktop();
    if (mainWindow)
        desktop.watchWindowTitle(mainWindow);
    if (mainWindow && !m_bLoaded)
        projectLoaded(now);
    // The IDE seen as the active window at this look (for a desktop that
    // keeps no record of its own).
    const DesktopWindow front = desktop.foregroundWindow();
    const bool activeNow = front != 0 && desktop.windowProcessId(front) == m_dwProcess;
    if (activeNow) {
        if (!m_bActiveNow)
            m_dwStretchSightedAt = now;
        m_bActiveSighted = true;
        m_dwActiveSightedAt = now;
    }
    m_bActiveNow = activeNow;
    followTitles(mainWindow, mainTitle, now);
    followKeys(now);
    followUsersSaveAll(now);
    followVisits(usersQuestion, now);
    m_dwLookedAt = now;
    m_bLooked = true;
}

void CIDEHeldFiles::followTitles(DesktopWindow mainWindow, const CString& mainTitle, DWORD now)
{
    // The titles since the last look, in order (the desktop's record, where
    // it keeps one), then the one shown now. Code::Blocks asks nothing
    // about the files it saved itself: an editor seen marked and then
    // unmarked was saved by the IDE (the user's save there), and its file
    // as written then is what the IDE holds, where exactly one file of that
    // name was written meanwhile.
    std::vector<std::pair<DWORD, CString>> titles;
    if (mainWindow && m_bLooked)
        titles = GetDesktop().windowTitlesSince(mainWindow, m_dwLookedAt);
    titles.emplace_back(now, mainTitle);
    for (const auto& [at, title] : titles) {
        bool modified = false;
        const CString editor = titleEditor(title, &modified);
        noteEditor(editor);
        if (modified) {
            if (editor != m_sMarkedEditor) {
                m_sMarkedEditor = editor;
                m_llMarkedSinceNs = std::min(fileClockOfTick(at), fileClockFloorNs());
            }
            continue;
        }
        const CString saved = std::exchange(m_sMarkedEditor, CString());
        if (saved.IsEmpty() || editor != saved)
            continue;
        const long long unmarkedNs = fileClockOfTick(at) + 200'000'000;
        std::vector<std::pair<std::string, FileStamp>> written;
        for (const std::string& path : pathsNamed(saved)) {
            const FileStamp stamp = fileStampOf(path.c_str());
            const auto seen = m_seen.find(path);
            if (stamp.exists && (seen == m_seen.end() || !(seen->second == stamp)) &&
                stamp.changedNs >= m_llMarkedSinceNs && stamp.changedNs <= unmarkedNs)
                written.emplace_back(path, stamp);
        }
        if (written.size() == 1 && !m_owner.isStandingRewrite(written[0].first.c_str(), written[0].second))
            m_seen[written[0].first] = written[0].second;
    }
    // Text that came in unasked is no longer held once the IDE shows that
    // editor unmarked well after the key.
    bool modified = false;
    const CString front = titleEditor(mainTitle, &modified);
    if (!modified)
        m_unasked.erase(std::remove_if(m_unasked.begin(), m_unasked.end(),
                                       [&](const Unasked& u) { return u.editor == front && now - u.at >= kMarkSettleMs; }),
                        m_unasked.end());
}

void CIDEHeldFiles::followKeys(DWORD now)
{
    // The user's keys that reached an editor of the IDE while the IDE was
    // the active window without the user going there: what they typed is
    // not the program's to save.
    // (Each key once: the next look reads from the tick after the last key
    // read.)
    const std::vector<DesktopUserKey> keys = GetDesktop().userKeysSince(m_dwKeysFrom);
    if (keys.empty())
        return;
    m_dwKeysFrom = keys.back().at + 1;
    const std::vector<DesktopFocusSpan> spans = GetDesktop().focusSpansSince(now - 600000);
    for (const DesktopUserKey& key : keys) {
        if (key.processId != m_dwProcess || key.modifierOnly)
            continue;
        if (isUsersActivation(key.focusCause) || userAskedAt(key.at) || stretchWasUsers(spans, key.at))
            continue;
        const CString editor = titleEditor(key.focusTitle);
        if (editor.IsEmpty())
            continue;  // a window of the IDE's other than its editors
        if (std::none_of(m_unasked.begin(), m_unasked.end(), [&](const Unasked& u) { return u.editor == editor; }))
            m_unasked.push_back({editor, key.at});
    }
}

void CIDEHeldFiles::followUsersSaveAll(DWORD now)
{
    if (m_sProofFile.IsEmpty())
        return;
    const FileStamp stamp = fileStampOf(m_sProofFile);
    if (stamp == m_proofStamp)
        return;
    m_proofStamp = stamp;
    const bool programs = std::exchange(m_bProgramSaveSent, false);
    // Written while the program's own Save All was not on its way, with the
    // IDE the user's window: the user's Save All there. Code::Blocks writes
    // its configuration first, then every editor that held unsaved text:
    // the files written right after it are the IDE's.
    if (programs || !stamp.exists || !ideActiveSince(m_bLooked ? m_dwLookedAt : now))
        return;
    Stamps current;
    sourcesNow(current);
    for (const auto& [path, fileStamp] : current)
        if (fileStamp.exists && fileStamp.changedNs >= stamp.changedNs - 200'000'000 &&
            fileStamp.changedNs <= stamp.changedNs + kSaveAllSpreadNs && !m_owner.isStandingRewrite(path.c_str(), fileStamp))
            m_seen[path] = fileStamp;
    m_unasked.clear();
}

void CIDEHeldFiles::followVisits(bool usersQuestion, DWORD now)
{
    // The IDE looks at its files as it becomes the active window. Once it
    // has been there a moment and asks nothing more, it holds the files as
    // they were when it became active: those another program changed
    // before are re-read (or kept by the user's answer). Each activation is
    // a look of its own: one that comes while an earlier one is unsettled
    // begins it anew, with the files as they are now.
    bool lasts = false;
    DWORD ended = 0;
    const DWORD began = activationBegan(&lasts, &ended);
    if (began != 0 && began != m_dwVisitAt) {
        // The files as they were when it became active: a file written
        // since (seen only now, a look later) was not looked at then.
        m_bVisiting = true;
        m_dwVisitAt = began;
        Stamps current;
        sourcesNow(current);
        const long long beganNs = fileClockOfTick(began);
        m_visitStamps.clear();
        for (const auto& [path, stamp] : current)
            if (!stamp.exists || stamp.changedNs <= beganNs)
                m_visitStamps[path] = stamp;
    }
    if (m_bVisiting && !usersQuestion && now - m_dwVisitAt >= m_dwUserLookMs) {
        // A busy IDE reads that it became active only when it comes to its
        // events: one that was active for a moment alone may have read it
        // after it was no longer so, and looked at nothing. Such a stay
        // tells nothing of its files.
        if (!lasts && ended - m_dwVisitAt < m_dwUserLookMs) {
            m_visitStamps.clear();
            m_bVisiting = false;
            return;
        }
        Stamps current;
        sourcesNow(current);
        // A rewrite of the program's that it asked nothing about is one it
        // holds no editor for, or took as it was: the IDE has it.
        for (const auto& [path, stamp] : m_visitStamps) {
            const auto it = current.find(path);
            if (it == current.end() || !(it->second == stamp))
                continue;
            m_seen[path] = stamp;
            if (m_owner.isStandingRewrite(path.c_str(), stamp))
                m_owner.rewriteTaken(path.c_str());
        }
        m_visitStamps.clear();
        m_bVisiting = false;
    }
}

std::vector<CString> CIDEHeldFiles::textCameUnasked() const
{
    std::vector<CString> editors;
    for (const Unasked& u : m_unasked)
        editors.push_back(u.editor);
    return editors;
}

std::vector<std::string> CIDEHeldFiles::savesAtRisk() const
{
    // Nothing can have been typed into the IDE since the last proven Save
    // All while it was never the active window: its Save All writes nothing.
    if (!ideActiveSince(m_dwProvenAt))
        return {};
    Stamps now;
    sourcesNow(now);
    std::vector<std::string> risky;
    for (const auto& [path, stamp] : now) {
        if (!holdsEditor(path))
            continue;
        const auto seen = m_seen.find(path);
        if (seen != m_seen.end() && seen->second == stamp)
            continue;
        risky.push_back(path);
    }
    return risky;
}

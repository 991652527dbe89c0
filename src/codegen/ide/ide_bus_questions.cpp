#include "codegen/ide/ide_bus_questions.h"

#include "platform/path.h"
#include "platform/sync_clock.h"

#include <algorithm>

namespace {

// A file's name for the user's texts.
CString shownName(const CString& path) { return pathFileName(path); }

}  // namespace

bool CIDEBusQuestions::isProgramsToAnswer(const CString& file, const CString& mainTitle, CString& whyNot) const
{
    DWORD writtenAt = 0;
    DWORD savedAt = 0;
    if (file.IsEmpty() || !m_owner.standingRewrite(file, writtenAt, savedAt))
        return false;  // about no rewrite of the program's: the user's, without a word
    if (!CIDEHeldFiles::desktopRecordsFocus()) {
        // Without the desktop's record of the keyboard's place, the IDE's
        // title tells whether its editor in front holds typed text.
        bool modified = false;
        CIDEHeldFiles::titleEditor(mainTitle, &modified);
        if (modified) {
            whyNot = "its editor shows text typed since the program's save";
            return false;
        }
        return true;
    }
    // The IDE has been the active window since the program's save that
    // came before the rewrite, before the activation that brought this
    // question: text may have been typed into it then.
    const DWORD began = m_files.activationBegan();
    const DWORD since = savedAt != 0 ? savedAt : writtenAt;
    for (const DesktopFocusSpan& span : GetDesktop().focusSpansSince(since)) {
        if (span.processId != m_files.ideProcess())
            continue;
        if (began == 0 || span.from - began >= 0x80000000u) {
            whyNot = "you were at the IDE after the program's last save, and may have typed there";
            return false;
        }
    }
    // The user's keys reached the IDE since that activation began: they may
    // have gone into the question (or answered it), and whatever follows
    // them is typed at the IDE.
    if (began != 0 && m_files.userTypedAtIDESince(began)) {
        whyNot = "your keys reached the IDE while it asked";
        return false;
    }
    return true;
}

bool CIDEBusQuestions::mayAnswerAll(const CString& mainTitle) const
{
    if (!m_files.editorsKnown())
        return false;
    CIDEHeldFiles::Stamps now;
    m_files.sourcesNow(now);
    for (const auto& [path, stamp] : now) {
        const auto seen = m_files.seen().find(path);
        if (seen != m_files.seen().end() && seen->second == stamp)
            continue;
        if (!m_files.holdsEditor(path))
            continue;  // no editor: the IDE reloads nothing of it
        CString whyNot;
        if (!isProgramsToAnswer(path.c_str(), mainTitle, whyNot))
            return false;
    }
    return true;
}

void CIDEBusQuestions::leaveToUser(const CIDEAccessibleRoute::Question& question, const CString& file,
                                   const CString& whyNot)
{
    if (!file.IsEmpty())
        m_askedOfUser[file.str()] = {question.frame, fileStampOf(file)};
    // Said once per question: only one about the program's own rewrite is
    // news (another program's change is the user's own business).
    if (whyNot.IsEmpty() || !m_told.insert(question.frame).second)
        return;
    m_notices.push_back("The IDE asks \"" + CString(kReloadFileTitle) + "\" about " + shownName(file) +
                        ", which the program rewrote; the question is yours, as " + whyNot +
                        ". \"Yes\" takes the program's new text (and drops what the IDE's editor holds unsaved), "
                        "\"No\" keeps the editor's text, which a later save writes over the program's.");
}

CIDEBusQuestions::Look CIDEBusQuestions::look(DWORD processId, const CString& mainTitle, bool quitting)
{
    Look result;
    bool reloadedAll = false;
    for (const CIDEAccessibleRoute::Question& question : m_route.questions(processId)) {
        if (question.title == kReloadFileTitle) {
            result.anyReload = true;
            // Its "All" has reloaded every file this question was one of.
            if (reloadedAll)
                continue;
            const CString file = CIDEQuestionOwner::questionFile(question.texts);
            CString whyNot;
            if (!isProgramsToAnswer(file, mainTitle, whyNot)) {
                result.usersReload = true;
                leaveToUser(question, file, whyNot);
                continue;
            }
            // Code::Blocks asks about one changed file at a time, the next
            // once the last is answered: where every changed file it holds
            // is such a rewrite, its "All" takes them all with this question.
            std::vector<std::pair<std::string, FileStamp>> taken;
            CIDEHeldFiles::Stamps now;
            m_files.sourcesNow(now);
            const bool all = mayAnswerAll(mainTitle);
            if (all) {
                for (const auto& [path, stamp] : now) {
                    DWORD writtenAt = 0, savedAt = 0;
                    if (m_owner.standingRewrite(path.c_str(), writtenAt, savedAt) && m_files.holdsEditor(path))
                        taken.emplace_back(path, stamp);
                }
            }
            if (all && m_route.answer(question, "All")) {
                reloadedAll = true;
            } else if (m_route.answer(question, "Yes")) {
                taken.clear();
            } else {
                continue;
            }
            // The IDE holds the rewrites now.
            const std::string named = file.str();
            if (std::none_of(taken.begin(), taken.end(), [&](const auto& t) { return CIDEQuestionOwner::sameFile(t.first.c_str(), file); }))
                taken.emplace_back(named, fileStampOf(file));
            for (const auto& [path, stamp] : taken) {
                m_owner.rewriteTaken(path.c_str());
                m_files.markSeen(path, stamp);
            }
            ++result.answered;
        } else if (quitting && question.title == kLayoutChangedTitle) {
            // The user's saved layout stays as it was; the IDE quits.
            if (m_route.answer(question, "No"))
                ++result.answered;
        }
    }
    // A question of the user's that has gone was answered: the IDE holds
    // the file as the user chose (re-read, or its own text kept), unless
    // the file changed again meanwhile.
    for (auto it = m_askedOfUser.begin(); it != m_askedOfUser.end();) {
        if (m_route.isShown(processId, it->second.first)) {
            ++it;
            continue;
        }
        if (fileStampOf(it->first.c_str()) == it->second.second) {
            m_files.markSeen(it->first, it->second.second);
            m_owner.rewriteTaken(it->first.c_str());
        }
        m_told.erase(it->second.first);
        it = m_askedOfUser.erase(it);
    }
    return result;
}

std::vector<std::string> CIDEBusQuestions::filesAskedOfUser() const
{
    std::vector<std::string> files;
    for (const auto& [file, asked] : m_askedOfUser)
        files.push_back(file);
    return files;
}

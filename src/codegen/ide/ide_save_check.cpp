#include "codegen/ide/ide_save_check.h"

#include "platform/process.h"

namespace {

CString fileList(const std::vector<std::string>& files)
{
    CString list;
    for (size_t i = 0; i < files.size(); ++i)
        list += CString(i == 0 ? "" : (i + 1 == files.size() ? " and " : ", ")) + files[i].c_str();
    return list;
}

}  // namespace

std::vector<std::string> CIDESaveCheck::changedByAnotherHand(const Stamps& now, const Stamps& seen,
                                                             const Stamps& proven, const CIDEQuestionOwner& owner,
                                                             DWORD tick)
{
    std::vector<std::string> changed;
    for (const auto& [path, stamp] : now) {
        const auto seenStamp = seen.find(path);
        const auto provenStamp = proven.find(path);
        if (seenStamp == seen.end() && provenStamp == proven.end())
            continue;
        if ((seenStamp != seen.end() && seenStamp->second == stamp) ||
            (provenStamp != proven.end() && provenStamp->second == stamp))
            continue;
        if (!owner.isOwnRewrite(path.c_str(), stamp, tick))
            changed.push_back(path);
    }
    return changed;
}

bool CIDESaveCheck::readCpu(unsigned long long& ms) const
{
    if (m_process == 0)
        return false;
    return m_reader ? m_reader(m_process, ms) : GetProcessCpuTimeMs(m_process, ms);
}

bool CIDESaveCheck::runnable() const
{
    return m_runnable ? m_runnable(m_process) : IsProcessRunnable(m_process);
}

void CIDESaveCheck::begin(const std::vector<std::string>& changed, DWORD processId, DWORD nowMs)
{
    m_changed = changed;
    m_process = processId;
    m_begun = nowMs;
    m_quietSince = nowMs;
    m_bCpuKnown = readCpu(m_cpuAtQuietStart);
}

CIDESaveCheck::Verdict CIDESaveCheck::poll(bool usersQuestionShown, DWORD nowMs)
{
    if (usersQuestionShown)
        return Verdict::UsersQuestion;
    unsigned long long cpu = 0;
    if (!m_bCpuKnown || !readCpu(cpu)) {
        m_bCpuKnown = false;
        return nowMs - m_begun >= m_dwUnseenLookMs ? Verdict::Looked : Verdict::Looking;
    }
    // Busy, or waiting for a processor (on a loaded machine an IDE that has
    // not yet handled its activation may get no processor time for a
    // while): a new quiet span begins.
    if (cpu - m_cpuAtQuietStart > kIdleCpuMs || runnable()) {
        m_cpuAtQuietStart = cpu;
        m_quietSince = nowMs;
    } else if (nowMs - m_quietSince >= kQuietMs) {
        return Verdict::Looked;
    }
    return nowMs - m_begun >= m_dwLookMs ? Verdict::NotSeen : Verdict::Looking;
}

CString CIDESaveCheck::usersQuestionReason(const std::vector<std::string>& files, const CString& what)
{
    const CString which = files.empty() ? CString("a file") : fileList(files);
    return what + " did not go: the IDE asks \"Reload file?\" about " + which +
           ", and the question is yours. Go to the IDE and answer it there (\"Yes\" replaces the text in the IDE's "
           "editor with the file on disk, \"No\" keeps the editor's text), then try again";
}

CString CIDESaveCheck::notReReadReason(const std::vector<std::string>& changed, const CString& what)
{
    return fileList(changed) + CString(changed.size() == 1 ? " changed" : " changed") +
           " on disk since the IDE last read it, and you have worked at the IDE since its last save, so its editor "
           "may hold text typed there: " +
           what +
           " did not go, as it could write that editor over the file. Go to the IDE: if it asks \"Reload file?\" "
           "about it, answer it there (\"Yes\" takes the file as it is on disk, \"No\" keeps the editor's "
           "text); if it asks nothing, the IDE saved the file itself. Then try again";
}

CString CIDESaveCheck::unaskedTextReason(const std::vector<CString>& editors, const CString& what)
{
    std::vector<std::string> names;
    for (const CString& editor : editors)
        names.push_back(editor.str());
    const CString list = fileList(names);
    return "keys typed while the IDE had come to the front by itself (you did not go there) went into " + list +
           " in the IDE: " + what + " did not go, as it would save that text into the file. Go to the IDE and look "
           "at " + list + ": save it there yourself if you want it, or undo it; then try again";
}

CString CIDESaveCheck::reason(Verdict verdict, const CString& what) const
{
    switch (verdict) {
    case Verdict::UsersQuestion:
        return usersQuestionReason(m_changed, what);
    case Verdict::NotSeen: {
        CString seconds;
        seconds.Format("%u", static_cast<unsigned>(m_dwLookMs / 1000));
        return "another program changed " + fileList(m_changed) + " on disk, and the IDE did not show within " +
               seconds + " s that it had looked at it: " + what +
               " was not sent, as it could save the IDE's editor over that change; bring the IDE to the front (it "
               "asks about the file there), then try again";
    }
    case Verdict::Looking:
    case Verdict::Looked:
        break;
    }
    return CString();
}

#include "codegen/ide/ide_question_owner.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

namespace {

// A path with its links and "." / ".." resolved, as far as they can be.
std::string resolved(const CString& path)
{
    std::error_code error;
    const std::filesystem::path full = std::filesystem::weakly_canonical(std::filesystem::path(path.str()), error);
    return error ? std::filesystem::path(path.str()).lexically_normal().string() : full.string();
}

const char* const kFileLead = "File ";
const char* const kModifiedTail = " is modified outside the IDE";

}  // namespace

CString CIDEQuestionOwner::questionFile(const std::vector<CString>& texts)
{
    for (const CString& text : texts) {
        if (text.Find(kFileLead) != 0)
            continue;
        const int tail = text.Find(kModifiedTail);
        const int lead = static_cast<int>(std::char_traits<char>::length(kFileLead));
        if (tail > lead)
            return text.Mid(lead, tail - lead);
    }
    return CString();
}

bool CIDEQuestionOwner::sameFile(const CString& a, const CString& b)
{
    return a == b || resolved(a) == resolved(b);
}

void CIDEQuestionOwner::noteRewrite(const CString& path, DWORD now, DWORD savedAt)
{
    // A file written again replaces its older claim.
    m_claims.erase(std::remove_if(m_claims.begin(), m_claims.end(), [&](const Claim& c) { return c.path == path; }),
                   m_claims.end());
    Claim claim;
    claim.path = path;
    claim.stamp = fileStampOf(path);
    claim.writtenAt = now;
    claim.savedAt = savedAt;
    m_claims.push_back(claim);
}

bool CIDEQuestionOwner::isStandingRewrite(const CString& path, const FileStamp& stamp) const
{
    return std::any_of(m_claims.begin(), m_claims.end(), [&](const Claim& c) {
        return !c.answered && c.stamp == stamp && sameFile(c.path, path);
    });
}

bool CIDEQuestionOwner::standingRewrite(const CString& path, DWORD& writtenAt, DWORD& savedAt) const
{
    for (const Claim& claim : m_claims) {
        if (isStanding(claim) && sameFile(claim.path, path)) {
            writtenAt = claim.writtenAt;
            savedAt = claim.savedAt;
            return true;
        }
    }
    return false;
}

void CIDEQuestionOwner::rewriteTaken(const CString& path)
{
    for (Claim& claim : m_claims)
        if (sameFile(claim.path, path))
            claim.answered = true;
}

bool CIDEQuestionOwner::isStanding(const Claim& claim)
{
    return !claim.answered && fileStampOf(claim.path) == claim.stamp;
}

bool CIDEQuestionOwner::isWithinClaim(const Claim& claim, DWORD now) const
{
    return now - claim.writtenAt < m_dwClaimMs || (claim.held && !claim.answered && !m_bEditorModified);
}

bool CIDEQuestionOwner::isFresh(const Claim& claim, DWORD now) const
{
    return isWithinClaim(claim, now) && isStanding(claim);
}

int CIDEQuestionOwner::pendingClaims(DWORD now) const
{
    return static_cast<int>(std::count_if(m_claims.begin(), m_claims.end(),
                                          [&](const Claim& c) { return isFresh(c, now); }));
}

bool CIDEQuestionOwner::isOwnRewrite(const CString& path, const FileStamp& stamp, DWORD now) const
{
    return std::any_of(m_claims.begin(), m_claims.end(), [&](const Claim& c) {
        return c.path == path && c.stamp == stamp && isWithinClaim(c, now);
    });
}

int CIDEQuestionOwner::namedClaim(const std::vector<CString>& texts, DWORD now) const
{
    const CString file = questionFile(texts);
    if (file.IsEmpty())
        return -1;
    for (size_t i = 0; i < m_claims.size(); ++i)
        if (isFresh(m_claims[i], now) && sameFile(m_claims[i].path, file))
            return static_cast<int>(i);
    return -1;
}

bool CIDEQuestionOwner::isProgramsQuestion(const std::vector<CString>& texts, bool foreignChange, DWORD now) const
{
    // A text that names a file (a path) says whose the question is: the
    // program's only for a fresh rewrite of its own. Other texts (a
    // button's, a label's) name none.
    const bool namesAFile = !questionFile(texts).IsEmpty() ||
                            std::any_of(texts.begin(), texts.end(), [](const CString& t) { return t.Find('/') >= 0; });
    if (namesAFile)
        return namedClaim(texts, now) >= 0;
    // Unread, it may be about any file the IDE holds: the program's only
    // when every changed file is a fresh rewrite of its own.
    return !foreignChange && pendingClaims(now) > 0;
}

void CIDEQuestionOwner::questionAnswered(const std::vector<CString>& texts, DWORD now)
{
    int answered = namedClaim(texts, now);
    if (answered < 0) {
        const auto oldest =
            std::find_if(m_claims.begin(), m_claims.end(), [&](const Claim& c) { return isFresh(c, now); });
        answered = oldest == m_claims.end() ? -1 : static_cast<int>(oldest - m_claims.begin());
    }
    if (answered >= 0)
        m_claims[static_cast<size_t>(answered)].answered = true;
}

void CIDEQuestionOwner::allAnswered()
{
    for (Claim& claim : m_claims)
        if (isStanding(claim))
            claim.answered = true;
}

std::vector<CString> CIDEQuestionOwner::freshClaims(DWORD now) const
{
    std::vector<CString> paths;
    for (const Claim& claim : m_claims)
        if (isFresh(claim, now))
            paths.push_back(claim.path);
    return paths;
}

std::vector<CString> CIDEQuestionOwner::standingClaims() const
{
    std::vector<CString> paths;
    for (const Claim& claim : m_claims)
        if (isStanding(claim))
            paths.push_back(claim.path);
    return paths;
}

void CIDEQuestionOwner::hold(const std::vector<CString>& paths)
{
    for (Claim& claim : m_claims)
        if (isStanding(claim) && std::find(paths.begin(), paths.end(), claim.path) != paths.end())
            claim.held = true;
}

void CIDEQuestionOwner::release(DWORD now)
{
    for (Claim& claim : m_claims) {
        if (!claim.held)
            continue;
        claim.held = false;
        if (!m_bEditorModified)
            claim.writtenAt = now;
    }
}

void CIDEQuestionOwner::setEditorModified(bool modified, DWORD now)
{
    if (modified == m_bEditorModified)
        return;
    m_bEditorModified = modified;
    // Held until now: from here on the claims count by their time.
    if (modified)
        for (Claim& claim : m_claims)
            if (claim.held)
                claim.writtenAt = now;
}

std::vector<CString> CIDEQuestionOwner::heldClaims() const
{
    std::vector<CString> paths;
    for (const Claim& claim : m_claims)
        if (claim.held && isStanding(claim))
            paths.push_back(claim.path);
    return paths;
}

#include "codegen/project/upgrade_stamps.h"

#include <cctype>
#include <climits>
#include <string>

namespace {

constexpr int kMaxStampDigits = 4;

CVersionNumber releaseOf(std::initializer_list<int> parts)
{
    CVersionNumber release;
    release.m_Parts.assign(parts.begin(), parts.end());
    return release;
}

}  // namespace

ProgramRelease ProgramRelease::fromVersionText(const CString& versionText)
{
    ProgramRelease program;
    const std::string text = versionText.str();
    std::string dotless;
    for (char c : text)
        if (c != '.')
            dotless += c;
    program.m_sDotless = CString(dotless);

    // The stamp: the leading digits of the trimmed dotless text, at most the largest UINT.
    size_t i = dotless.find_first_not_of(" \t\r\n");
    unsigned long long stamp = 0;
    for (; i != std::string::npos && i < dotless.size() && std::isdigit(static_cast<unsigned char>(dotless[i])); ++i) {
        stamp = stamp * 10 + static_cast<unsigned>(dotless[i] - '0');
        if (stamp > UINT_MAX) {
            stamp = UINT_MAX;
            break;
        }
    }
    program.m_uStamp = static_cast<UINT>(stamp);

    // The numbers: the leading numbers joined by dots.
    size_t at = text.find_first_not_of(" \t\r\n");
    while (at != std::string::npos && at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
        long long value = 0;
        while (at < text.size() && std::isdigit(static_cast<unsigned char>(text[at]))) {
            value = std::min<long long>(value * 10 + (text[at] - '0'), INT_MAX);
            ++at;
        }
        program.m_version.m_Parts.push_back(static_cast<int>(value));
        if (at + 1 < text.size() && text[at] == '.' && std::isdigit(static_cast<unsigned char>(text[at + 1])))
            ++at;
        else
            break;
    }
    program.m_version.m_strText = versionText;
    return program;
}

bool releaseOfStamp(UINT stamp, CVersionNumber& release)
{
    const std::string digits = std::to_string(stamp);
    if (static_cast<int>(digits.size()) > kMaxStampDigits)
        return false;
    release.m_Parts.clear();
    for (char c : digits)
        release.m_Parts.push_back(c - '0');
    release.m_strText = CString(digits);
    return true;
}

bool isStampOlderThan(UINT stamp, const CVersionNumber& release)
{
    CVersionNumber made;
    return releaseOfStamp(stamp, made) && made.compare(release) < 0;
}

const CVersionNumber& baseFileRefreshRelease()
{
    static const CVersionNumber release = releaseOf({6, 6, 1, 6});
    return release;
}

const CVersionNumber& firstStageRelease()
{
    static const CVersionNumber release = releaseOf({6, 6, 0, 3});
    return release;
}

ProjectUpgradePlan planProjectUpgrade(UINT stamp, UINT level, const ProgramRelease& program)
{
    ProjectUpgradePlan plan;
    plan.m_bRefreshBaseFiles = isStampOlderThan(stamp, baseFileRefreshRelease());
    // A program whose release cannot be read is older than nothing.
    const bool bProgramNewer = !program.m_version.m_Parts.empty() && isStampOlderThan(stamp, program.m_version);
    if (stamp == 0 || bProgramNewer) {
        plan.m_bPreprocessorStage = isStampOlderThan(stamp, firstStageRelease());
        plan.m_bRestamp = true;
        plan.m_uNewStamp = program.m_uStamp;
    }
    if (level == 0)
        plan.m_levelStage = ProjectUpgradePlan::LevelStage::VST3Support;
    else if (level < kCurrentVSTGUILevel)
        plan.m_levelStage = ProjectUpgradePlan::LevelStage::VSTGUI4Update;
    return plan;
}

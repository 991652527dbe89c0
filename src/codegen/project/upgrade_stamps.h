// The two stamps an opened project carries and what they decide when it
// was made by an older version of the program: entry 0 of the project's
// m_uPlugInEx holds the release of the program that made or last upgraded
// it, as that release's digits with the dots removed ("6.6.2.3" is kept as
// 6623); entry 1 holds its VSTGUI 4 level (422 in current projects).
//
// Releases are compared number by number, never as dotless integers (which
// would rank 6.10.0.0, kept as 61000, above 7.0.0.0, kept as 7000). A stored
// stamp of at most four digits reads back one digit per number (6623 is
// 6.6.2.3, 700 is 7.0.0). A stamp of five digits or more was made by a
// release with a number above 9 and cannot be split back into its numbers:
// it counts as made by a release no older than the running program and no
// older than any threshold, so it is neither upgraded nor restamped.
#pragma once

#include "app/version_number.h"
#include "platform/cstring.h"
#include "platform/types.h"

// The current VSTGUI 4 level of a project.
inline constexpr UINT kCurrentVSTGUILevel = 422;

// The running program's release as the upgrade sees it.
struct ProgramRelease {
    // Its numbers, empty when the version text has none (then nothing
    // counts as older than it).
    CVersionNumber m_version;
    // The stamp made from it: the leading digits of the dotless text (0 when none).
    UINT m_uStamp = 0;
    // The dotless text, letters kept ("6.6.2.3A" gives "6623A"), for the
    // message that tells the user about the upgrade.
    CString m_sDotless;

    // From a "ProductVersion" text.
    static ProgramRelease fromVersionText(const CString& versionText);
};

// The release a stored stamp was made from; false when it cannot be told
// (five digits or more). A stamp of 0 reads as release 0.
bool releaseOfStamp(UINT stamp, CVersionNumber& release);

// Whether the stamp was made by a release older than the given one; a stamp
// that cannot be split is never older.
bool isStampOlderThan(UINT stamp, const CVersionNumber& release);

// The releases below which the framework base files are refreshed (6.6.1.6)
// and the first stage of the upgrade runs (6.6.0.3).
const CVersionNumber& baseFileRefreshRelease();
const CVersionNumber& firstStageRelease();

// What opening a project with these stamps does.
struct ProjectUpgradePlan {
    enum class LevelStage { None, VST3Support, VSTGUI4Update };

    // The four framework base files are copied in again.
    bool m_bRefreshBaseFiles = false;
    // The preprocessor stage runs (fresh base files, wrapper libraries,
    // preprocessor definitions, description bitmaps).
    bool m_bPreprocessorStage = false;
    // Entry 0 becomes m_uNewStamp once the preprocessor stage (when it
    // runs) has finished.
    bool m_bRestamp = false;
    UINT m_uNewStamp = 0;
    // VST3Support for level 0, VSTGUI4Update for levels 1-421, else None.
    LevelStage m_levelStage = LevelStage::None;
};

ProjectUpgradePlan planProjectUpgrade(UINT stamp, UINT level, const ProgramRelease& program);

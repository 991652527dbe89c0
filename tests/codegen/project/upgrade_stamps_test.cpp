// What opening a project decides from its two stamps and the running
// program's release: releases compared number by number (never as dotless
// integers), stamps kept in their stored dotless form.
#include "codegen/project/upgrade_stamps.h"

#include <gtest/gtest.h>

namespace {

using Stage = ProjectUpgradePlan::LevelStage;

TEST(UpgradeStamps, TheStampsAndTheProgramsReleaseDecideTheSteps)
{
    struct Row {
        const char* what;
        UINT stamp, level;
        const char* program;
        bool refresh, preprocessor, restamp;
        UINT newStamp;
        Stage stage;
    };
    const Row rows[] = {
        {"unstamped project", 0, 0, "6.6.2.3A", true, true, true, 6623, Stage::VST3Support},
        {"older than both thresholds", 6502, 421, "6.6.2.3A", true, true, true, 6623, Stage::VSTGUI4Update},
        {"first-stage release itself", 6603, 422, "6.6.2.3A", true, false, true, 6623, Stage::None},
        {"refresh release itself", 6616, 500, "6.6.2.3A", false, false, true, 6623, Stage::None},
        {"same release", 6623, 422, "6.6.2.3A", false, false, false, 0, Stage::None},
        {"newer release", 6700, 422, "6.6.2.3A", false, false, false, 0, Stage::None},
        // 700 is below 6616 and 6623 as integers, but 7.0.0 is newer than both.
        {"short newer stamp", 700, 422, "6.6.2.3", false, false, false, 0, Stage::None},
        // A three-number program (stamp 700) is newer than 6.6.2.3.
        {"short newer program", 6623, 422, "7.0.0", false, false, true, 700, Stage::None},
        {"short program, own stamp", 700, 422, "7.0.0", false, false, false, 0, Stage::None},
        // A release with a number above 9 keeps its dotless stamp.
        {"program 6.10.0.0", 6623, 422, "6.10.0.0", false, false, true, 61000, Stage::None},
        {"stamp of 6.10.0.0, program 7.0.0.0", 61000, 422, "7.0.0.0", false, false, false, 0, Stage::None},
        {"stamp of 6.10.0.0, same program", 61000, 422, "6.10.0.0", false, false, false, 0, Stage::None},
        {"unstamped project, program 6.10.0.0", 0, 422, "6.10.0.0", true, true, true, 61000, Stage::None},
        // An unreadable release: stamp 0 runs the first stage and stays 0; others are left.
        {"unreadable release, unstamped", 0, 422, "", true, true, true, 0, Stage::None},
        {"unreadable release, stamped", 6502, 422, "", true, false, false, 0, Stage::None},
        {"level 1", 6623, 1, "6.6.2.3", false, false, false, 0, Stage::VSTGUI4Update},
        {"level above current", 6623, 9999, "6.6.2.3", false, false, false, 0, Stage::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const ProjectUpgradePlan plan =
            planProjectUpgrade(row.stamp, row.level, ProgramRelease::fromVersionText(row.program));
        EXPECT_EQ(plan.m_bRefreshBaseFiles, row.refresh);
        EXPECT_EQ(plan.m_bPreprocessorStage, row.preprocessor);
        EXPECT_EQ(plan.m_bRestamp, row.restamp);
        if (row.restamp) {
            EXPECT_EQ(plan.m_uNewStamp, row.newStamp);
        }
        EXPECT_EQ(plan.m_levelStage, row.stage);
    }
}

TEST(UpgradeStamps, TheProgramsReleaseGivesItsStampAndItsDotlessText)
{
    struct Row {
        const char* text;
        UINT stamp;
        const char* dotless;
        std::vector<int> parts;
    };
    const Row rows[] = {
        {"6.6.2.3A", 6623, "6623A", {6, 6, 2, 3}},
        {"6.10.0.0", 61000, "61000", {6, 10, 0, 0}},
        {"7.0", 70, "70", {7, 0}},
        {"", 0, "", {}},
        {"beta", 0, "beta", {}},
        {"9.9.9.9.9.9.9.9.9.9.9", 4294967295u, "99999999999", {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const ProgramRelease program = ProgramRelease::fromVersionText(row.text);
        EXPECT_EQ(program.m_uStamp, row.stamp);
        EXPECT_EQ(program.m_sDotless, CString(row.dotless));
        EXPECT_EQ(program.m_version.m_Parts, row.parts);
    }
}

TEST(UpgradeStamps, StampsOfUpToFourDigitsReadBackOneDigitPerNumber)
{
    CVersionNumber release;
    ASSERT_TRUE(releaseOfStamp(6623, release));
    EXPECT_EQ(release.m_Parts, (std::vector<int>{6, 6, 2, 3}));
    ASSERT_TRUE(releaseOfStamp(0, release));
    EXPECT_EQ(release.m_Parts, (std::vector<int>{0}));
    EXPECT_FALSE(releaseOfStamp(61000, release));
    EXPECT_EQ(release.m_Parts, (std::vector<int>{0}));
}

}  // namespace

// Edit Project adds the reverb objects to the Code::Blocks project; the user
// answers the IDE's "Reload Project?" with No, removes a header of the
// project there and saves the project: the IDE writes its older project,
// without the reverb objects and without that header, over the file. The
// Rebuild puts back the reverb objects' entries (the program's own) and
// only those, says so in the status window and builds nothing: no
// "Succeeded" for a project without them. The IDE is not made active for
// its question: it asks when the user goes to it. Once the user has let the
// IDE reload, the next Rebuild builds; the header the user removed stays
// out throughout.
#include "build_cycle_fixture.h"

#include "codegen/project/ide_project_entries.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"

namespace velkari::test {
namespace {

class ProjectEntriesTest : public BuildCycleTest {
protected:
    bool listed(const char* name) { return readAll(folder() / "Echo.cbp").find("\"" + std::string(name) + "\"") != std::string::npos; }
    // Edit Project with the reverb objects ticked.
    void addReverbObjects()
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Velkari User");
            d.CheckDlgButton(IDC_EDITPROJ_REVERB, BST_CHECKED);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        view->editProject();
        ASSERT_EQ(driver.dialogsShown(), 1);
        ASSERT_TRUE(listed("CombFilter.cpp")) << "Edit Project listed the objects";
    }
    // The IDE asks about its project when it is looked at a few times.
    bool ideAsksToReloadProject()
    {
        for (int look = 0; look <= 2 * m_ide->askAfterLooks && !m_ide->asksToReloadProject(); ++look)
            m_desktop.topLevelWindows();
        return m_ide->asksToReloadProject();
    }
    // The user goes to the IDE: it looks at its files.
    void userGoesToIDE() { m_desktop.setForegroundWindow(m_ide->window()); }
    // Rebuild from the program's window; its steps end.
    void rebuild()
    {
        m_desktop.focus(m_program);
        view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
        finishRebuildSteps();
    }
};

TEST_F(ProjectEntriesTest, EntriesLostToADeclinedProjectReloadAreWrittenAgainAndNothingIsBuiltWithoutThem)
{
    ScopedUiResponder responder;
    openEcho();
    openProgramWindow();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    ASSERT_NO_FATAL_FAILURE(addReverbObjects());
    std::vector<CString> expected = CIDEProjectEntries::listedFiles(readAll(folder() / "Echo.cbp").c_str());
    m_ide->userDeclinesProjectReload();
    // The user's own change of the project it holds, saved there.
    ASSERT_TRUE(listed("pluginconstants.h"));
    m_ide->userRemovesFromProject("pluginconstants.h");
    ASSERT_FALSE(listed("CombFilter.cpp")) << "the IDE wrote its older project over the file";
    std::erase(expected, CString("pluginconstants.h"));
    m_desktop.focus(m_program);
    posted();

    const auto keys = buildKeys();
    const int saves = m_ide->savesHandled;
    rebuild();
    ASSERT_GT(m_ide->savesHandled, saves) << "the IDE saved";
    EXPECT_TRUE(listed("CombFilter.cpp")) << "Edit Project's entries are back";
    EXPECT_FALSE(listed("pluginconstants.h")) << "the user's removal stands";
    EXPECT_EQ(CIDEProjectEntries::listedFiles(readAll(folder() / "Echo.cbp").c_str()), expected);
    EXPECT_EQ(buildKeys(), keys) << "nothing is built from the IDE's older project";
    const std::vector<UINT> messages = postedBuildMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), CDesignerView::WM_VIEW_BUILD_SUCCEEDED), 0);
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find("without CombFilter.cpp"), 0) << log.GetString();
    EXPECT_EQ(log.Find("pluginconstants.h"), -1) << log.GetString();
    EXPECT_GE(log.Find("\"Reload Project?\""), 0) << log.GetString();

    // The program's window keeps the focus: the IDE, not made active for
    // it, asks nothing until the user goes there.
    EXPECT_EQ(m_desktop.foregroundWindow(), m_program);
    EXPECT_FALSE(ideAsksToReloadProject()) << "the IDE was made active for its question";
    // There it asks about its project again. The LCD says to reload the
    // project there, or (once the question is seen) to answer the IDE; the
    // IDE's polls leave that as it is.
    userGoesToIDE();
    EXPECT_TRUE(ideAsksToReloadProject());
    view->m_compiler.m_bLaunched = true;
    for (const UINT_PTR timer : {CDesignerView::kIDEFollowTimer, CDesignerView::kIDEStateTimer})
        view->SendMessage(WM_TIMER, timer);
    posted();
    const CString first = view->getLCD().GetLineText(2), second = view->getLCD().GetLineText(3);
    EXPECT_TRUE((first == CIDEProjectEntries::kLCDFirst && second == CIDEProjectEntries::kLCDSecond) ||
                (first == CDesignerView::kAnswerIDEFirstLine && second == CDesignerView::kAnswerIDESecondLine))
        << view->getLCD().GetText().str();

    // Declined once more, and saved: the entries are put back again, as
    // long as the IDE has not reloaded the project.
    m_ide->userDeclinesProjectReload();
    m_ide->userRemovesFromProject("plugin_types.h");
    std::erase(expected, CString("plugin_types.h"));
    ASSERT_FALSE(listed("CombFilter.cpp"));
    const CString logBefore = view->getStatusWindow().getLogText();
    rebuild();
    EXPECT_EQ(CIDEProjectEntries::listedFiles(readAll(folder() / "Echo.cbp").c_str()), expected);
    EXPECT_EQ(buildKeys(), keys);
    EXPECT_GE(view->getStatusWindow().getLogText().Find("without CombFilter.cpp", logBefore.GetLength()), 0);

    // The user goes to the IDE and lets it reload: the next Rebuild builds
    // the whole project.
    userGoesToIDE();
    ASSERT_TRUE(ideAsksToReloadProject());
    m_ide->userReloads();
    const CString logReloaded = view->getStatusWindow().getLogText();
    rebuild();
    EXPECT_EQ(CIDEProjectEntries::listedFiles(readAll(folder() / "Echo.cbp").c_str()), expected);
    EXPECT_GT(buildKeys(), keys) << "the IDE is asked to build";
    EXPECT_EQ(view->getStatusWindow().getLogText().Find("without CombFilter.cpp", logReloaded.GetLength()), -1)
        << "nothing more to put back";
}

// An entry the user removes from the project in the IDE, and saves there,
// stays removed, and Rebuild builds, twice: a header the project came with,
// and an object Edit Project added once the IDE has reloaded the project.
struct UserRemoval {
    const char* removed;
    bool afterEditProject;
};

class UserRemovalTest : public ProjectEntriesTest, public ::testing::WithParamInterface<UserRemoval> {};

TEST_P(UserRemovalTest, AnEntryTheUserRemovedInTheIDEStaysRemovedAndRebuildBuilds)
{
    const UserRemoval c = GetParam();
    ScopedUiResponder responder;
    openEcho();
    openProgramWindow();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    if (c.afterEditProject) {
        ASSERT_NO_FATAL_FAILURE(addReverbObjects());
        ASSERT_TRUE(ideAsksToReloadProject());
        m_ide->userReloads();
    }
    ASSERT_TRUE(listed(c.removed));
    m_ide->userRemovesFromProject(c.removed);
    ASSERT_FALSE(listed(c.removed));
    const std::string saved = readAll(folder() / "Echo.cbp");
    const CString logBefore = view->getStatusWindow().getLogText();
    posted();
    for (int rebuilds = 1; rebuilds <= 2; ++rebuilds) {
        SCOPED_TRACE(rebuilds);
        const auto keys = buildKeys();
        rebuild();
        EXPECT_TRUE(readAll(folder() / "Echo.cbp") == saved) << "the project file is as the user saved it";
        // The IDE builds (the first time), or has nothing to build.
        if (view->isTimerRunning(CDesignerView::kBuildOutputTimer)) {
            EXPECT_GT(buildKeys(), keys);
            build();
            ASSERT_TRUE(pumpUntil(
                [&] {
                    view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
                    return !view->isTimerRunning(CDesignerView::kBuildOutputTimer);
                },
                30000));
        }
        const std::vector<UINT> messages = postedBuildMessages();
        EXPECT_EQ(std::count(messages.begin(), messages.end(), CDesignerView::WM_VIEW_BUILD_SUCCEEDED), 1)
            << view->getStatusWindow().getLogText().Mid(logBefore.GetLength()).str();
        EXPECT_NE(view->getLCD().GetLineText(2), CString(CIDEProjectEntries::kLCDFirst));
    }
    EXPECT_GT(buildKeys(), 0);
    const CString log = view->getStatusWindow().getLogText().Mid(logBefore.GetLength());
    EXPECT_EQ(log.Find("older project"), -1) << "nothing said to be put back, or missing: " << log.str();
}

INSTANTIATE_TEST_SUITE_P(Entries, UserRemovalTest,
                         ::testing::Values(UserRemoval{"pluginconstants.h", false}, UserRemoval{"CombFilter.cpp", true}),
                         [](const ::testing::TestParamInfo<UserRemoval>& info) {
                             return info.param.afterEditProject ? std::string("AddedByEditProject")
                                                                : std::string("OfTheNewProject");
                         });

// The IDE builds the older project it holds (its reload declined, its save
// wrote nothing over the file): a source the project file lists has no
// object after the build. No "Succeeded": the LCD and the status window say
// to reload the project, and the next Rebuild is no "nothing changed".
TEST_F(ProjectEntriesTest, ABuildWithoutASourceTheProjectListsIsNoSuccess)
{
    ScopedUiResponder responder;
    openEcho();
    openProgramWindow();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    // A source that the project lists, and that the IDE does not build.
    std::ofstream(folder() / "Extra.cpp") << "int extra = 1;\n";
    std::string cbp = readAll(folder() / "Echo.cbp");
    const std::string anchor = "<Unit filename=\"Echo.cpp\" />";
    cbp.replace(cbp.find(anchor), anchor.size(), anchor + "\n\t\t<Unit filename=\"Extra.cpp\" />");
    std::ofstream(folder() / "Echo.cbp", std::ios::trunc) << cbp;

    const auto ideBuilds = [&] {
        ASSERT_TRUE(view->isTimerRunning(CDesignerView::kBuildOutputTimer));
        build();
        fs::remove(folder() / "obj" / "Release" / "Extra.o");
        ASSERT_TRUE(pumpUntil(
            [&] {
                view->SendMessage(WM_TIMER, CDesignerView::kBuildOutputTimer);
                return !view->isTimerRunning(CDesignerView::kBuildOutputTimer);
            },
            30000));
    };
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    posted();
    ASSERT_NO_FATAL_FAILURE(ideBuilds());
    const std::vector<UINT> messages = postedBuildMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), CDesignerView::WM_VIEW_BUILD_SUCCEEDED), 0);
    EXPECT_EQ(view->getLCD().GetLineText(2), CString(CIDEProjectEntries::kLCDFirst));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CIDEProjectEntries::kLCDSecond));
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find("built without Extra.cpp"), 0) << log.GetString();

    // The IDE asks whether to reload its project, and waits for the user
    // meanwhile: a Rebuild sends it nothing, and names the question.
    ASSERT_TRUE(m_ide->asksToReloadProject());
    auto keys = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_EQ(buildKeys(), keys);
    EXPECT_GE(view->getStatusWindow().getLogText().Find("\"Reload Project?\""), 0);
    // Answered, and nothing changed since: the next Rebuild still asks the
    // IDE to build.
    m_ide->userReloads();
    m_desktop.focus(m_program);
    keys = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_GT(buildKeys(), keys);
}

}  // namespace
}  // namespace velkari::test

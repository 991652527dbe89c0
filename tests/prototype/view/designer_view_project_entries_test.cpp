// Edit Project adds the reverb objects to the Code::Blocks project; the user
// answers the IDE's "Reload Project?" with No, and the Rebuild's save has the
// IDE write its older project over the file. The Rebuild puts the entries
// back, says so on the LCD and in the status window, brings the IDE (and its
// new question) to the front and builds nothing: no "Succeeded" for a
// project without them. Once the user has let the IDE reload, the next
// Rebuild builds.
#include "build_cycle_fixture.h"

#include "codegen/project/ide_project_entries.h"
#include "prototype/dialogs/edit_project_dialog.h"
#include "resources/dialogs/edit_project_dialog.h"

namespace velkari::test {
namespace {

class ProjectEntriesTest : public BuildCycleTest {};

TEST_F(ProjectEntriesTest, EntriesLostToADeclinedProjectReloadAreWrittenAgainAndNothingIsBuiltWithoutThem)
{
    ScopedUiResponder responder;
    openEcho();
    openProgramWindow();
    openIDE();
    view->m_compiler.m_dwQuestionWaitMs = 0;
    const auto listed = [&] { return readAll(folder() / "Echo.cbp").find("\"CombFilter.cpp\"") != std::string::npos; };
    {
        CDialog::ScopedModalDriver driver([&](CDialog& d) {
            d.SetDlgItemText(IDC_EDITPROJ_COMPANY, "Velkari User");
            d.CheckDlgButton(IDC_EDITPROJ_REVERB, BST_CHECKED);
            dynamic_cast<CEditProjectDialog&>(d).OnOK();
        });
        view->editProject();
        ASSERT_EQ(driver.dialogsShown(), 1);
    }
    ASSERT_TRUE(listed()) << "Edit Project listed the objects";
    const std::string edited = readAll(folder() / "Echo.cbp");
    m_ide->userDeclinesProjectReload();
    m_desktop.focus(m_program);
    posted();

    const auto keys = buildKeys();
    const int saves = m_ide->savesHandled;
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    ASSERT_GT(m_ide->savesHandled, saves) << "the IDE saved (its older project among its files)";
    EXPECT_TRUE(listed()) << "the entries are back";
    EXPECT_EQ(CIDEProjectEntries::listedFiles(readAll(folder() / "Echo.cbp").c_str()),
              CIDEProjectEntries::listedFiles(edited.c_str()));
    EXPECT_EQ(buildKeys(), keys) << "nothing is built from the IDE's older project";
    const std::vector<UINT> messages = postedBuildMessages();
    EXPECT_EQ(std::count(messages.begin(), messages.end(), CDesignerView::WM_VIEW_BUILD_SUCCEEDED), 0);
    EXPECT_EQ(view->getLCD().GetLineText(2), CString(CIDEProjectEntries::kLCDFirst)) << view->getLCD().GetText().str();
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CIDEProjectEntries::kLCDSecond));
    const CString log = view->getStatusWindow().getLogText();
    EXPECT_GE(log.Find("without CombFilter.cpp"), 0) << log.GetString();
    EXPECT_GE(log.Find("\"Reload Project?\""), 0) << log.GetString();
    // The IDE poll (of an IDE the program runs) leaves the words in place.
    view->m_compiler.m_bLaunched = true;
    view->SendMessage(WM_TIMER, CDesignerView::kIDEStateTimer);
    posted();
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CIDEProjectEntries::kLCDSecond));
    // The IDE, brought to the front, asks about its project again.
    for (int look = 0; look <= 2 * m_ide->askAfterLooks && !m_ide->asksToReloadProject(); ++look)
        m_desktop.topLevelWindows();
    EXPECT_TRUE(m_ide->asksToReloadProject());

    // The user lets it reload: the next Rebuild builds the whole project.
    m_ide->userReloads();
    m_desktop.focus(m_program);
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_TRUE(listed());
    EXPECT_GT(buildKeys(), keys) << "the IDE is asked to build";
    EXPECT_EQ(view->getStatusWindow().getLogText().Find("without CombFilter.cpp", log.GetLength()), -1)
        << "told once";
}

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

    // Nothing changed since: the next Rebuild still asks the IDE to build.
    const auto keys = buildKeys();
    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    EXPECT_GT(buildKeys(), keys);
}

}  // namespace
}  // namespace velkari::test

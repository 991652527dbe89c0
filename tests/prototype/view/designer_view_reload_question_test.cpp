// Rebuild while the IDE's editor holds text typed there and another program
// changed the same file on disk: the IDE's "Reload file?" is the user's.
#include "build_cycle_fixture.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

class ReloadQuestionTest : public BuildCycleTest {};

// The user typed into Echo.cpp in Code::Blocks (unsaved); a pull appended
// to Echo.cpp; the user clicks Rebuild. Code::Blocks asks "Reload file?" as
// the Save All activates it, and its modal question swallows the keys. The
// program leaves the question where it is for the user, the LCD says to answer
// the IDE, the status window says why, nothing is written and no build key
// goes; the typed text stays in the editor.
TEST_F(ReloadQuestionTest, ARebuildLeavesAReloadQuestionAboutAFileItDidNotWriteToTheUser)
{
    ScopedUiResponder responder;
    openEcho();
    openIDE();
    openProgramWindow();
    view->m_compiler.watchProjectFolder(folder().c_str());
    m_ide->questionsSwallowKeys = true;
    const std::string typed = readAll(folder() / "Echo.cpp") + "int typedInTheIDE = 1;\n";
    m_ide->type("Echo.cpp", typed);
    m_ide->changedByAnotherProgram("Echo.cpp", "// pulled\n");
    const std::string pulled = readAll(folder() / "Echo.cpp");
    const std::string header = readAll(folder() / "Echo.h");

    view->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_REBUILD, BN_CLICKED), 0);
    finishRebuildSteps();
    // The IDE's next looks leave it as it is.
    for (int tick = 0; tick < 3; ++tick)
        view->SendMessage(WM_TIMER, CDesignerView::kIDEFollowTimer);

    EXPECT_EQ(m_ide->editorText("Echo.cpp"), typed) << "the typed text is still in the editor";
    EXPECT_EQ(m_ide->questionsShown(), 1) << "the question waits for the user";
    DesktopWindow question = 0;
    for (DesktopWindow w : m_desktop.topLevelWindows())
        if (m_desktop.windowText(w) == "Reload file?")
            question = w;
    ASSERT_NE(question, 0u);
    EXPECT_EQ(presses(VK_RETURN, question), 0) << "the program did not answer it";
    EXPECT_TRUE(readAll(folder() / "Echo.cpp") == pulled) << "nothing was written";
    EXPECT_TRUE(readAll(folder() / "Echo.h") == header) << "nothing was written";
    EXPECT_EQ(buildKeys(), 0);
    EXPECT_EQ(view->getLCD().GetLineText(2), CString(CDesignerView::kAnswerIDEFirstLine));
    EXPECT_EQ(view->getLCD().GetLineText(3), CString(CDesignerView::kAnswerIDESecondLine));
    const CString status = view->getStatusWindow().getLogText();
    EXPECT_GE(status.Find("\"Reload file?\""), 0) << status.str();
    EXPECT_EQ(status.Find("no text typed in the IDE is lost"), -1) << status.str();
    EXPECT_TRUE(responder.prompts().empty());

    // The user answers the question there: the status window's newest line
    // and the LCD no longer say that the IDE waits.
    m_ide->userReloads();
    ASSERT_EQ(m_ide->questionsShown(), 0);
    ASSERT_TRUE(pumpUntil(
        [&] {
            view->SendMessage(WM_TIMER, CDesignerView::kIDEFollowTimer);
            return view->m_compiler.waitingQuestion().IsEmpty();
        },
        10000));
    posted();
    CString newest = view->getStatusWindow().getLogText();
    newest.TrimRight();
    newest = newest.Mid(newest.ReverseFind('\n') + 1);
    EXPECT_EQ(newest.Find("waits for your answer"), -1) << newest.str();
    EXPECT_GE(newest.Find("\"Reload file?\" has been answered"), 0) << newest.str();
    EXPECT_NE(view->getLCD().GetLineText(2), CString(CDesignerView::kAnswerIDEFirstLine)) << view->getLCD().GetText().str();
}

}  // namespace
}  // namespace velkari::test

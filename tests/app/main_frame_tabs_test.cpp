// The main frame's second tab: the GUI designer is refused while the
// prototype view holds no project or its plug-in is not loaded, and shown
// otherwise with the dynamic menus emptied; back on the first tab they fill
// again. The View menu's two commands take the same road as a click.
#include "main_frame_fixture.h"

namespace velkari::test {
namespace {

constexpr UINT kViewPrototype = 32849;
constexpr UINT kViewGUIDesigner = 32850;

// Without a project both designer tabs are refused without a message box;
// the status window says why, once per request.
TEST_F(MainFrameTest, DesignerTabRequestsWithoutProjectAreRefusedAndTheStatusWindowSaysWhy)
{
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(prototype(), nullptr);
    CStatusWindowDlg& status = prototype()->getStatusWindow();
    status.clearLines();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewGUIDesigner, 0), 0);
    EXPECT_EQ(frame->GetActiveView(), prototype());
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0);
    EXPECT_TRUE(promptTexts().empty());
    EXPECT_EQ(frame->getDesignerView(), prototype()) << "kept on every request";
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 9);
    EXPECT_EQ(status.getLogText(), CString(CMainFrame::kDesignerNeedsProjectText) + "\n");

    // The template GUI's tab, clicked.
    status.clearLines();
    CRect tab;
    ASSERT_TRUE(frame->getTabCtrl().GetItemRect(2, tab));
    frame->getTabCtrl().onMouseClick(2, tab.CenterPoint(), false);
    EXPECT_EQ(frame->GetActiveView(), prototype());
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0);
    EXPECT_TRUE(promptTexts().empty());
    EXPECT_EQ(status.getLogText(), CString(CMainFrame::kTemplateFormNeedsProjectText) + "\n");
}

TEST_F(MainFrameTest, GUIDesignerRequestWithoutLoadedPlugInSaysSoOnce)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    // A real click on the tab takes the same road as the command.
    CRect tab;
    ASSERT_TRUE(frame->getTabCtrl().GetItemRect(1, tab));
    frame->getTabCtrl().onMouseClick(1, tab.CenterPoint(), false);
    EXPECT_EQ(promptTexts(), (std::vector<std::string>{"You must load your plug-in before using the GUI Rezizido."}));
    EXPECT_EQ(prompts->prompts().front().type & 0xF, static_cast<UINT>(MB_OK));
    EXPECT_EQ(frame->GetActiveView(), prototype());
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0) << "the strip returns to Prototype";
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 9) << "the dynamic menus keep their items";
    EXPECT_TRUE(std::find(frameLog().begin(), frameLog().end(), "prototype: tab leaving") == frameLog().end());
}

// Asked for from the template GUI's tab, by a click on its tab or by the
// View menu, the GUI Rezizido shows with the plug-in loaded; without it the
// one message comes and the prototype shows. Either way the strip's tab is
// the page's.
TEST_F(MainFrameTest, GUIDesignerRequestedFromTheTemplateTabShowsThePageOfTheTabSelected)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CCustomTabCtrl& strip = frame->getTabCtrl();
    auto clickTab = [&](int tab) {
        CRect rect;
        ASSERT_TRUE(strip.GetItemRect(tab, rect));
        strip.onMouseClick(tab, rect.CenterPoint(), false);
    };
    struct Case {
        const char* what;
        bool plugInLoaded;
        bool byMenu;
        int tab;  // the tab, and page, shown after the request
        std::vector<std::string> prompts;
    };
    const std::vector<std::string> needsPlugIn{"You must load your plug-in before using the GUI Rezizido."};
    const Case cases[] = {
        {"tab clicked, no plug-in", false, false, 0, needsPlugIn},
        {"View menu, no plug-in", false, true, 0, needsPlugIn},
        {"tab clicked, plug-in loaded", true, false, 1, {}},
        {"View menu, plug-in loaded", true, true, 1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CFrameTestDesignerView::s_bPlugInLoaded = c.plugInLoaded;
        clickTab(2);
        pumpEvents();
        ASSERT_EQ(frame->GetActiveView(), frame->viewAt(2));
        ASSERT_EQ(strip.GetCurSel(), 2);
        prompts->clear();

        if (c.byMenu)
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewGUIDesigner, 0), 0);
        else
            clickTab(1);
        pumpEvents();
        EXPECT_EQ(promptTexts(), c.prompts);
        EXPECT_EQ(strip.GetCurSel(), c.tab);
        EXPECT_EQ(frame->GetActiveView(), frame->viewAt(c.tab)) << "the page of the tab selected";
        EXPECT_TRUE(frame->viewAt(c.tab)->IsWindowVisible());
        EXPECT_FALSE(frame->viewAt(2)->IsWindowVisible()) << "the template GUI's page is gone";
        EXPECT_EQ(frame->getDesignerView(), prototype());

        frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewPrototype, 0), 0);
        ASSERT_EQ(frame->GetActiveView(), prototype());
    }
}

TEST_F(MainFrameTest, GUIDesignerShowsWithALoadedPlugInAndEmptiesTheDynamicMenus)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    CVSTGUIDesignerView* designer = frame->getGUIDesignerView();

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewGUIDesigner, 0), 0);
    ASSERT_EQ(frame->GetActiveView(), designer);
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 1);
    EXPECT_TRUE(promptTexts().empty());
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 0);
    EXPECT_EQ(popup(2)->GetMenuItemCount(), 0);
    EXPECT_TRUE(designer->IsWindowVisible()) << "shown with status 3";
    EXPECT_EQ(designer->getGUIWnd(), nullptr) << "the prototype view holds no project object to design for";
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: tab leaving", "prototype: deactivated"}));
    EXPECT_FALSE(prototype()->IsWindowVisible());

    // Asking again while it shows changes nothing.
    frameLog().clear();
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewGUIDesigner, 0), 0);
    EXPECT_EQ(frame->GetActiveView(), designer);
    EXPECT_TRUE(frameLog().empty());

    // Back to the prototype: its hooks in order, the menus full again, the editor closed.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewPrototype, 0), 0);
    EXPECT_EQ(frame->GetActiveView(), prototype());
    EXPECT_EQ(frame->getTabCtrl().GetCurSel(), 0);
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"prototype: initial update", "prototype: activated",
                                                    "prototype: tab shown"}));
    EXPECT_FALSE(designer->getEditor().hasEditor());
    EXPECT_FALSE(designer->IsWindowVisible());
    EXPECT_EQ(popup(1)->GetMenuItemCount(), 9);
}

TEST_F(MainFrameTest, NoAnalyzerBlockIsHandedOverWhileAnotherTabIsShownOrTheCaptureIsFrozen)
{
    ASSERT_NE(doc, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    frame->ShowWindow(SW_SHOW);
    pumpEvents();
    CAnalyzerBlockExchange& blocks = doc->m_Engine.analyzerBlocks();
    blocks.takeLatest();
    // Three blocks' worth of stereo audio through the audio-file routine.
    auto play = [&] {
        std::vector<float> in(4096, 0.25f), out(4096);
        SF_INFO info{};
        info.channels = 2;
        info.samplerate = 44100;
        for (int n = 0; n < 3; ++n)
            doc->m_Engine.processBuffer(in.data(), out.data(), 4096, false, &info);
        pumpEvents();
    };
    struct Step {
        const char* what;
        UINT command;  // 0: no tab switch
        bool frozen;
        bool handedOver;
    };
    const Step steps[] = {
        {"prototype tab", 0, false, true},
        {"GUI designer tab", kViewGUIDesigner, false, false},
        {"back on the prototype tab", kViewPrototype, false, true},
        {"capture frozen", 0, true, false},
        {"capture thawed", 0, false, true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        if (step.command) {
            frame->SendMessage(WM_COMMAND, MAKEWPARAM(step.command, 0), 0);
            pumpEvents();
            ASSERT_EQ(frame->GetActiveView() == prototype(), step.command == kViewPrototype);
        }
        prototype()->setAnalyzerCaptureFrozen(step.frozen);
        const int before = prototype()->getCapturedBlockCount();
        play();
        EXPECT_EQ(blocks.takeLatest(), false) << "the view took any block there was";
        EXPECT_EQ(prototype()->getCapturedBlockCount() > before, step.handedOver);
        if (!step.handedOver) {
            EXPECT_EQ(doc->m_Engine.getCaptureIndex(), 0) << "nothing was kept for a later block";
        }
    }
}

TEST_F(MainFrameTest, ClosingOnTheGUIDesignerTabKeepsTheShutDownOrder)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(kViewGUIDesigner, 0), 0);
    ASSERT_EQ(frame->GetActiveView(), frame->getGUIDesignerView());
    doc->m_nTransportMode = CQuovinDoc::kModePaused;
    doc->m_pCurrentModule = doc->m_BuiltInModules.getAt(2);
    frameLog().clear();

    frame->SendMessage(WM_CLOSE);
    pumpEvents();
    frame = nullptr;
    doc = nullptr;
    EXPECT_EQ(frameLog(), (std::vector<std::string>{"document closes: mode 4, no module, window up",
                                                    "document deleted, settings written"}));
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_TRUE(promptTexts().empty());
    EXPECT_TRUE(CFrameTestDesignerView::s_bCompilerClosed) << "the project's IDE goes whichever tab is shown";
}

// File > Exit from each tab: the prototype view closes the project's IDE
// (by the close setting) whether it is shown or a GUI designer is.
class ExitFromTabTest : public MainFrameTest, public ::testing::WithParamInterface<int> {};

TEST_P(ExitFromTabTest, ExitClosesTheProjectsIDEWhicheverTabIsShown)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    const int tab = GetParam();
    CRect rect;
    ASSERT_TRUE(frame->getTabCtrl().GetItemRect(tab, rect));
    frame->getTabCtrl().onMouseClick(tab, rect.CenterPoint(), false);
    pumpEvents();
    ASSERT_EQ(frame->getTabCtrl().GetCurSel(), tab);
    ASSERT_EQ(frame->GetActiveView(), frame->viewAt(tab));

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_APP_EXIT, 0), 0);  // File > Exit
    pumpEvents();
    frame = nullptr;
    doc = nullptr;
    EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the program has closed";
    EXPECT_TRUE(CFrameTestDesignerView::s_bCompilerClosed) << "tab " << tab;
}

// 0 "Prototype", 1 the GUI Rezizido, 2 the template GUI.
INSTANTIATE_TEST_SUITE_P(EveryTab, ExitFromTabTest, ::testing::Values(0, 1, 2));

}  // namespace
}  // namespace velkari::test

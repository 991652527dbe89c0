// The main window as a window: its placement in the profile
// ("Settings"/"WindowPos"), the first show, the order of shutting down when
// it closes, and what it looks like on each tab.
#include "main_frame_fixture.h"

namespace velkari::test {
namespace {

TEST_F(MainFrameTest, WindowPosNeedsExactlyTenNumbers)
{
    ASSERT_NE(frame, nullptr);
    struct Case {
        const char* stored;  // nullptr: no entry
        bool accepted;
    };
    const Case cases[] = {
        {"0,1,-1,-1,-8,-30,120,80,920,680", true},
        {"2,3,-32000,-32000,-1,-1,10,20,810,620", true},
        {"0,1,-1,-1,-8,-30,120,80,920", false},  // nine numbers
        {"0,1,-1,-1,-8,-30,120,80", false},
        {"", false},
        {nullptr, false},
        {"garbage", false},
        {"0;1;-1;-1;-8;-30;120;80;920;680", false},
    };
    for (const Case& c : cases) {
        app->WriteProfileString("Settings", "WindowPos", c.stored);
        WINDOWPLACEMENT wp{};
        wp.length = 0;
        EXPECT_EQ(frame->loadWindowPlacement(&wp), c.accepted) << (c.stored ? c.stored : "(none)");
        if (c.accepted) {
            EXPECT_EQ(wp.length, sizeof(WINDOWPLACEMENT));
        }
    }
    app->WriteProfileString("Settings", "WindowPos", "2,3,-32000,-32000,-1,-1,10,20,810,620");
    WINDOWPLACEMENT wp{};
    ASSERT_TRUE(frame->loadWindowPlacement(&wp));
    EXPECT_EQ(wp.flags, 2u);
    EXPECT_EQ(wp.showCmd, 3u);
    EXPECT_EQ(wp.ptMinPosition.x, -32000);
    EXPECT_EQ(wp.ptMaxPosition.y, -1);
    EXPECT_EQ(CRect(wp.rcNormalPosition), CRect(10, 20, 810, 620));
}

TEST_F(MainFrameTest, SavedPlacementLeavesOutTheStatusBarsGrowth)
{
    ASSERT_NE(frame, nullptr);
    const int growth = frame->getStatusBarGrowth();
    EXPECT_GT(growth, 0) << "the first show made the status bar taller";
    WINDOWPLACEMENT wp{};
    wp.flags = 0;
    wp.showCmd = 1;
    wp.ptMinPosition = {-1, -1};
    wp.ptMaxPosition = {-8, -30};
    wp.rcNormalPosition = {100, 50, 900, 650};
    frame->saveWindowPlacement(&wp);
    CString expected;
    expected.Format("0,1,-1,-1,-8,-30,100,50,900,%d", 650 - growth);
    EXPECT_EQ(app->GetProfileString("Settings", "WindowPos", ""), expected);
    WINDOWPLACEMENT back{};
    ASSERT_TRUE(frame->loadWindowPlacement(&back));
    EXPECT_EQ(back.rcNormalPosition.bottom, 650 - growth);
}

TEST_F(MainFrameTest, FirstShowMakesThePrototypeTabZeroAndTheStatusBarAQuarterTaller)
{
    ASSERT_NE(frame, nullptr);
    CCustomTabCtrl& tabs = frame->getTabCtrl();
    ASSERT_EQ(tabs.GetItemCount(), 2);
    CString first, second;
    tabs.GetItemText(0, first);
    tabs.GetItemText(1, second);
    EXPECT_EQ(first, "Prototype");
    EXPECT_EQ(second, "GUI Rezizido");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(frame->viewAt(0), frame->GetActiveView());
    EXPECT_EQ(frame->viewAt(1), frame->getGUIDesignerView());
    EXPECT_EQ(frame->getGUIDesignerView()->m_hWnd, nullptr) << "made on the first switch";

    CRect bar;
    frame->getStatusBar().GetWindowRect(&bar);
    const int minHeight = frame->getStatusBar().GetMinHeight();
    const int growth = frame->getStatusBarGrowth();
    EXPECT_EQ(growth, static_cast<int>((minHeight - growth) * 0.25)) << "a quarter of the bar's first height";
    EXPECT_GT(growth, 0);
    // The strip lies over the first pane.
    CRect pane, strip;
    frame->getStatusBar().GetItemRect(0, &pane);
    tabs.GetWindowRect(&strip);
    frame->getStatusBar().ScreenToClient(&strip);
    EXPECT_EQ(strip, pane);
}

TEST_F(MainFrameTest, ClosingStopsTheEngineAndUnloadsBeforeTheDocumentGoes)
{
    ASSERT_NE(doc, nullptr);
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    doc->m_bTransportDisabled = false;
    doc->m_pCurrentModule = doc->m_BuiltInModules.getAt(0);
    std::filesystem::remove(dataFolder() / "zuvovu.log");
    app->WriteProfileString("Settings", "WindowPos", nullptr);

    // The frame deletes itself and the document as it closes.
    CMainFrame* closing = frame;
    frame = nullptr;
    doc = nullptr;
    closing->SendMessage(WM_CLOSE);
    pumpEvents();

    EXPECT_EQ(frameLog(), (std::vector<std::string>{"document closes: mode 4, no module, window up",
                                                    "document deleted, settings written"}));
    EXPECT_EQ(AfxGetMainWnd(), nullptr) << "the window is gone";
    EXPECT_TRUE(CFrameTestDesignerView::s_bCompilerClosed) << "the prototype view was active";
    WINDOWPLACEMENT wp{};
    EXPECT_TRUE(CMainFrame::loadWindowPlacement(&wp)) << "the placement was saved";
    EXPECT_TRUE(promptTexts().empty());
}

TEST_F(MainFrameTest, ClosingAMinimisedMaximisedWindowStoresShowMaximised)
{
    ASSERT_NE(frame, nullptr);
    frame->ShowWindow(SW_SHOWMAXIMIZED);
    pumpEvents();
    frame->ShowWindow(SW_SHOWMINIMIZED);
    pumpEvents();
    if (!frame->IsIconic())
        GTEST_SKIP() << "the platform does not minimise windows";
    CMainFrame* closing = frame;
    frame = nullptr;
    closing->SendMessage(WM_CLOSE);
    pumpEvents();
    const CString stored = app->GetProfileString("Settings", "WindowPos", "");
    unsigned flags = 0, show = 0;
    ASSERT_EQ(std::sscanf(stored.GetString(), "%u,%u", &flags, &show), 2) << stored.str();
    EXPECT_EQ(show, 3u) << stored.str();
}

TEST_F(MainFrameTest, ActivationCentresUnlessAskedForTheStoredPlacement)
{
    ASSERT_NE(frame, nullptr);
    app->WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,1440,930");
    frame->m_bCenterOnActivate = false;
    frame->ActivateFrame(SW_SHOWNORMAL);
    pumpEvents();
    WINDOWPLACEMENT applied{};
    ASSERT_TRUE(frame->GetWindowPlacement(&applied));
    EXPECT_EQ(CRect(applied.rcNormalPosition), CRect(40, 30, 1440, 930));

    // A malformed entry: the window is centred instead.
    app->WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840");
    frame->ActivateFrame(SW_SHOWNORMAL);
    pumpEvents();
    CRect desktop, now;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    frame->GetWindowRect(&now);
    EXPECT_LE(std::abs(now.CenterPoint().x - desktop.CenterPoint().x), 1);
}

TEST_F(MainFrameTest, ScreenshotsOfBothTabs)
{
    ASSERT_NE(frame, nullptr);
    CFrameTestDesignerView::s_bHasProject = true;
    CFrameTestDesignerView::s_bPlugInLoaded = true;
    frame->MoveWindow(0, 0, 1100, 680);
    frame->ShowWindow(SW_SHOW);
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    doc->m_bTransportDisabled = false;
    doc->m_pCurrentModule = doc->m_BuiltInModules.getAt(0);
    frame->getPresetCombo().AddString("Factory Preset");
    frame->getPresetCombo().SetCurSel(0);
    frame->getMIDIInCombo().AddString("Velkari Piano");
    frame->getMIDIInCombo().SetCurSel(0);
    frame->getAudioFileCombo().AddString("No Audio File Loaded");
    frame->getAudioFileCombo().SetCurSel(0);
    frame->setSampleRateText("fs: 44.100 kHz");
    frame->OnIdleUpdateCmdUI();
    pumpEvents();
    const std::string prototypeShot = screenshotPath("main_window_prototype.png");
    ASSERT_TRUE(AfxGrabWindowToPng(frame, prototypeShot.c_str()));
    EXPECT_TRUE(std::filesystem::file_size(prototypeShot) > 0);

    frame->SendMessage(WM_COMMAND, MAKEWPARAM(32850, 0), 0);
    pumpEvents();
    ASSERT_EQ(frame->GetActiveView(), frame->getGUIDesignerView());
    frame->OnIdleUpdateCmdUI();
    pumpEvents();
    const std::string designerShot = screenshotPath("main_window_gui_designer.png");
    ASSERT_TRUE(AfxGrabWindowToPng(frame, designerShot.c_str()));
    EXPECT_TRUE(std::filesystem::file_size(designerShot) > 0);
}

}  // namespace
}  // namespace velkari::test

// The main window as a window: its placement in the profile
// ("Settings"/"WindowPos"), the first show, the order of shutting down when
// it closes, what it looks like on each tab, and the analyzer it opens kept
// on a small desktop.
#include "main_frame_fixture.h"
#include "templategui/gui_designer_form.h"

#include "app/about_dlg.h"
#include "platform/ui/gdi_system.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <QMenu>
#include <QTest>
#include <QWindow>

#include <cstdio>
#include <functional>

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
    ASSERT_EQ(tabs.GetItemCount(), 3);
    CString first, second, third;
    tabs.GetItemText(0, first);
    tabs.GetItemText(1, second);
    tabs.GetItemText(2, third);
    EXPECT_EQ(first, "Prototype");
    EXPECT_EQ(second, "GUI Rezizido");
    EXPECT_EQ(third, "GUI Template");
    EXPECT_EQ(tabs.GetCurSel(), 0);
    EXPECT_EQ(frame->viewAt(0), frame->GetActiveView());
    EXPECT_EQ(frame->viewAt(1), frame->getGUIDesignerView());
    EXPECT_EQ(frame->viewAt(2), static_cast<CView*>(frame->getTemplateForm()));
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

TEST_F(MainFrameTest, ActivationAppliesTheStoredPlacementUnlessAskedToCentre)
{
    ASSERT_NE(frame, nullptr);
    EXPECT_FALSE(frame->m_bCenterOnActivate) << "the stored placement is the window's";
    app->WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,1290,730");
    frame->ActivateFrame(SW_SHOWNORMAL);
    pumpEvents();
    WINDOWPLACEMENT applied{};
    ASSERT_TRUE(frame->GetWindowPlacement(&applied));
    EXPECT_EQ(CRect(applied.rcNormalPosition), CRect(40, 30, 1290, 730));

    // Asked to centre, the stored placement is not used.
    frame->m_bCenterOnActivate = true;
    frame->ActivateFrame(SW_SHOWNORMAL);
    pumpEvents();
    CRect centred;
    frame->GetWindowRect(&centred);
    CRect screen;
    CWnd::GetDesktopWindow()->GetWindowRect(&screen);
    EXPECT_LE(std::abs(centred.CenterPoint().x - screen.CenterPoint().x), 1);
    frame->m_bCenterOnActivate = false;

    // A placement from a larger screen, or from one to the right that is
    // gone, is brought back onto this one.
    struct Moved {
        RECT stored;
        CRect shown;
    };
    for (const Moved& m : {Moved{{40, 30, 1440, 930}, CRect(0, 0, 1366, 768)},
                           Moved{{2000, 100, 2800, 700}, CRect(566, 100, 1366, 700)},
                           Moved{{-300, -50, 500, 550}, CRect(0, 0, 800, 600)}}) {
        RECT r = m.stored;
        CMainFrame::keepOnWorkArea(r);
        EXPECT_EQ(CRect(r), m.shown) << m.stored.left << "," << m.stored.top;
    }

    // A malformed entry: the window is centred instead.
    app->WriteProfileString("Settings", "WindowPos", "0,1,-1,-1,-1,-1,40,30,840");
    frame->ActivateFrame(SW_SHOWNORMAL);
    pumpEvents();
    CRect desktop, now;
    CWnd::GetDesktopWindow()->GetWindowRect(&desktop);
    frame->GetWindowRect(&now);
    EXPECT_LE(std::abs(now.CenterPoint().x - desktop.CenterPoint().x), 1);
}

TEST_F(MainFrameTest, TheFirstStartShowsTheWholePrototypeFormOnTheScreen)
{
    ASSERT_NE(frame, nullptr);
    pumpEvents();
    // No placement stored: the frame took the size the form needs.
    CRect window, screen, client;
    frame->GetWindowRect(&window);
    SystemParametersInfo(SPI_GETWORKAREA, 0, &screen, 0);
    ASSERT_EQ(screen, CRect(0, 0, 1366, 768)) << "the tests' screen";
    EXPECT_TRUE(screen.PtInRect(window.TopLeft()));
    EXPECT_LE(window.right, screen.right);
    EXPECT_LE(window.bottom, screen.bottom);
    EXPECT_NEAR(window.CenterPoint().x, screen.CenterPoint().x, 1);
    CDesignerView* view = prototype();
    view->GetClientRect(&client);
    const CSize form = view->GetTotalSize();
    EXPECT_GE(client.Width(), form.cx);
    EXPECT_GE(client.Height(), form.cy);
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u) << "nothing to scroll";
    // The far corner of the panel is on the screen.
    CRect far;
    view->GetDlgItem(IDC_ROUTE_1_2)->GetWindowRect(&far);
    EXPECT_TRUE(screen.PtInRect(CPoint(far.right - 1, far.bottom - 1)));
    const std::string shot = screenshotPath("main_window_first_start.png");
    ASSERT_TRUE(AfxGrabWindowToPng(frame, shot.c_str()));
    EXPECT_GT(std::filesystem::file_size(shot), 1000u);
}

TEST_F(MainFrameTest, AWindowSmallerThanTheFormScrollsOverIt)
{
    ASSERT_NE(frame, nullptr);
    CDesignerView* view = prototype();
    frame->MoveWindow(0, 0, 900, 500);
    pumpEvents();
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), static_cast<DWORD>(WS_HSCROLL | WS_VSCROLL));
    CRect client;
    view->GetClientRect(&client);
    auto place = [&](int id) {
        CRect r;
        view->GetDlgItem(id)->GetWindowRect(&r);
        view->ScreenToClient(&r);
        return r;
    };
    const CRect routing = place(IDC_ROUTE_1_2);
    const CRect lcd = place(IDC_LCD);
    EXPECT_GT(routing.right, client.right) << "out of sight until scrolled";
    // Scrolled to the far corner, the last routing button is in sight.
    view->ScrollToPosition(CPoint(100000, 100000));
    const CPoint scrolled = view->GetScrollPosition();
    EXPECT_GT(scrolled.x, 0);
    EXPECT_GT(scrolled.y, 0);
    const CRect routingNow = place(IDC_ROUTE_1_2);
    CRect moved = routing;
    moved.OffsetRect(-scrolled.x, -scrolled.y);
    EXPECT_EQ(routingNow, moved) << "every control moved by the scroll";
    EXPECT_LE(routingNow.right, client.right - GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LE(routingNow.bottom, client.bottom - GetSystemMetrics(SM_CYHSCROLL));
    // The form's far edge meets the scroll bars.
    EXPECT_EQ(scrolled.x, view->GetTotalSize().cx - (client.Width() - GetSystemMetrics(SM_CXVSCROLL)));
    view->ScrollToPosition(CPoint(0, 0));
    EXPECT_EQ(place(IDC_LCD), lcd);
    // Large enough again: no bars, nothing scrolled.
    frame->MoveWindow(0, 0, 1366, 768);
    pumpEvents();
    EXPECT_EQ(view->GetStyle() & (WS_HSCROLL | WS_VSCROLL), 0u);
    EXPECT_EQ(view->GetScrollPosition(), CPoint(0, 0));
}

TEST_F(MainFrameTest, ThePlacementIsRestoredAtTheNextStartMaximisedIncluded)
{
    struct Case {
        bool maximised;
        CRect normal;  // the frame's window rectangle before it is maximised
    };
    for (const Case& c : {Case{true, CRect(100, 80, 1320, 700)}, Case{false, CRect(60, 40, 1300, 640)}}) {
        SCOPED_TRACE(c.maximised ? "maximised" : "normal");
        ASSERT_NE(frame, nullptr);
        frame->ShowWindow(SW_SHOWNORMAL);
        frame->MoveWindow(&c.normal);
        pumpEvents();
        WINDOWPLACEMENT before{};
        ASSERT_TRUE(frame->GetWindowPlacement(&before));
        if (c.maximised) {
            frame->ShowWindow(SW_SHOWMAXIMIZED);
            pumpEvents();
            ASSERT_TRUE(frame->IsZoomed()) << "the platform maximises";
        }
        CRect shown;
        frame->GetWindowRect(&shown);
        frame->SendMessage(WM_CLOSE);
        pumpEvents();
        ASSERT_EQ(AfxGetMainWnd(), nullptr);
        const CString stored = app->GetProfileString("Settings", "WindowPos", "");
        unsigned flags = 0, show = 0;
        ASSERT_EQ(std::sscanf(stored.GetString(), "%u,%u", &flags, &show), 2) << stored.str();
        EXPECT_EQ(show, c.maximised ? 3u : 1u) << stored.str();

        // The next start.
        frame = nullptr;
        doc = nullptr;
        closeProgram();
        openProgram();
        ASSERT_NE(frame, nullptr);
        pumpEvents();
        EXPECT_EQ(frame->IsZoomed() != FALSE, c.maximised);
        WINDOWPLACEMENT after{};
        ASSERT_TRUE(frame->GetWindowPlacement(&after));
        const CRect normal(after.rcNormalPosition), expected(before.rcNormalPosition);
        EXPECT_EQ(normal.TopLeft(), expected.TopLeft());
        EXPECT_EQ(normal.Width(), expected.Width());
        EXPECT_EQ(normal.Height(), expected.Height()) << "the status bar's growth is given back once";
        CRect now;
        frame->GetWindowRect(&now);
        EXPECT_EQ(now, shown);
    }
}

TEST_F(MainFrameTest, TheAboutBoxOpensCentredOnTheMainWindow)
{
    ASSERT_NE(frame, nullptr);
    frame->MoveWindow(140, 90, 1000, 620);
    pumpEvents();
    CRect main;
    frame->GetWindowRect(&main);
    bool seen = false;
    CDialog::ScopedModalDriver driver([&](CDialog& d) {
        CRect box;
        d.GetWindowRect(&box);
        EXPECT_NEAR(box.CenterPoint().x, main.CenterPoint().x, 1);
        EXPECT_NEAR(box.CenterPoint().y, main.CenterPoint().y, 1);
        seen = true;
        d.EndDialog(IDOK);
    });
    CAboutDlg about;
    EXPECT_EQ(about.DoModal(), IDOK);
    EXPECT_TRUE(seen);
}

TEST_F(MainFrameTest, TheFileMenuShowsTheStoredRecentFiles)
{
    ASSERT_NE(frame, nullptr);
    CMenu* file = popup(0);
    // Nothing stored: the placeholder, greyed.
    app->LoadStdProfileSettings(4);
    EXPECT_EQ(recentFileEntries(), (std::vector<std::string>{"Recent File (grey)"}));

    // The stored list, newest first, in its place before "&Exit Velkari".
    app->WriteProfileString("Recent File List", "File1", "/audio/drums.wav");
    app->WriteProfileString("Recent File List", "File2", "/audio/voice.wav");
    app->LoadStdProfileSettings(4);
    EXPECT_EQ(recentFileEntries(), (std::vector<std::string>{"&1 /audio/drums.wav", "&2 /audio/voice.wav"}));
    const int count = file->GetMenuItemCount();
    CString last;
    file->GetMenuString(static_cast<UINT>(count - 1), last, MF_BYPOSITION);
    EXPECT_EQ(last, CString("&Exit Velkari"));
    EXPECT_EQ(file->GetMenuItemID(count - 3), static_cast<UINT>(ID_FILE_MRU_FILE1 + 1));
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

// The analyzer opened from its menu item shows the FFT with "FFT Analyzer"
// ticked (and the window type it draws with), and so after each switch of
// mode and each reopening, from the menu or the tool bar.
TEST_F(MainFrameTest, TheAnalyzerTicksTheModeItShows)
{
    CAnalyzerDialog& analyzer = prototype()->getAnalyzer();
    auto clickIn = [&](int id) {
        QTest::mouseClick(analyzer.GetDlgItem(id)->widget(), Qt::LeftButton);
        pumpEvents();
    };
    auto expectMode = [&](bool bFFT, const char* when) {
        EXPECT_EQ(analyzer.m_bFFTMode, bFFT) << when;
        EXPECT_EQ(analyzer.upperGraph().getGraphType(),
                  bFFT ? CFrequencyGraph::kTypeSpectrum : CFrequencyGraph::kTypeOscilloscope)
            << when;
        EXPECT_EQ(analyzer.IsDlgButtonChecked(IDC_AN_FFT_MODE), bFFT ? BST_CHECKED : BST_UNCHECKED) << when;
        EXPECT_EQ(analyzer.IsDlgButtonChecked(IDC_AN_SCOPE_MODE), bFFT ? BST_UNCHECKED : BST_CHECKED) << when;
        EXPECT_EQ(analyzer.IsDlgButtonChecked(IDC_AN_WIN_BLACKMAN_HARRIS), static_cast<UINT>(BST_CHECKED)) << when;
    };
    ASSERT_TRUE(chooseMenuItemByText("&View", "&Analyzer"));
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    expectMode(true, "opened from the View menu");
    clickIn(IDC_AN_SCOPE_MODE);
    expectMode(false, "Oscilloscope clicked");
    clickIn(IDC_AN_FFT_MODE);
    expectMode(true, "FFT Analyzer clicked");
    analyzer.SendMessage(WM_CLOSE);
    pumpEvents();
    ASSERT_FALSE(analyzer.IsWindowVisible());
    CToolBar& bar = frame->getToolBar();
    bar.clickButton(bar.CommandToIndex(173));
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    expectMode(true, "opened again from the tool bar");
}

// View > Analyzer is ticked exactly while the analyzer shows: opened from
// the menu, closed with its title bar's close box (and with Cancel), opened
// again from the menu, each time as the View menu shows it when it opens.
TEST_F(MainFrameTest, TheFloatingWindowsItemsAreTickedOnlyWhileTheirWindowShows)
{
    struct FloatingWindow {
        UINT command;
        const char* item;
        CWnd* window;
    } windows[] = {
        {173, "&Analyzer", &prototype()->getAnalyzer()},
        {32813, "Status &Window", &prototype()->getStatusWindow()},
        {32906, "Sidechain Control", &prototype()->getSidechainDialog()},
    };
    CMenu* viewMenu = popup(5);
    for (const FloatingWindow& f : windows) {
        SCOPED_TRACE(f.item);
        // The tick as the user sees it: the View menu opened, its item read.
        auto ticked = [&] {
            QMenu* menu = viewMenu->qmenu();
            emit menu->aboutToShow();
            bool bChecked = false;
            for (QAction* action : menu->actions())
                if (action->text() == f.item)
                    bChecked = action->isChecked();
            emit menu->aboutToHide();
            EXPECT_EQ(bChecked, (viewMenu->GetMenuState(f.command, MF_BYCOMMAND) & MF_CHECKED) != 0);
            return bChecked;
        };
        auto openFromTheMenu = [&](const char* when) {
            ASSERT_TRUE(chooseMenuItemByText("&View", f.item)) << when;
            pumpEvents();
            ASSERT_TRUE(f.window->GetSafeHwnd() && f.window->IsWindowVisible()) << when;
            EXPECT_TRUE(ticked()) << when;
        };
        EXPECT_FALSE(ticked()) << "before it was first shown";
        struct Closing {
            const char* how;
            std::function<void()> close;
        } closings[] = {
            // The close box: the window manager asks the window to close.
            {"the title bar's close box", [&] { f.window->widget()->windowHandle()->close(); }},
            {"the window's own close", [&] { f.window->widget()->close(); }},
            {"Cancel", [&] {
                 if (CWnd* cancel = f.window->GetDlgItem(IDCANCEL))
                     QTest::mouseClick(cancel->widget(), Qt::LeftButton);
                 else
                     f.window->widget()->windowHandle()->close();
             }},
        };
        for (const Closing& c : closings) {
            openFromTheMenu(c.how);
            c.close();
            pumpEvents();
            EXPECT_FALSE(f.window->IsWindowVisible()) << c.how;
            EXPECT_FALSE(ticked()) << c.how;
        }
        openFromTheMenu("opened again");
        // Another tab made the active view: the analyzer stays up over it,
        // the status window and the side-chain control go with the
        // prototype's tab. Either way the tick says whether it shows.
        CFrameTestDesignerView::s_bHasProject = true;
        CFrameTestDesignerView::s_bPlugInLoaded = true;
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(32850, 0), 0);
        pumpEvents();
        ASSERT_EQ(frame->GetActiveView(), frame->getGUIDesignerView());
        EXPECT_EQ(f.window->IsWindowVisible(), f.command == 173) << "on the GUI designer's tab";
        EXPECT_EQ(ticked(), f.window->IsWindowVisible()) << "on the GUI designer's tab";
        if (f.window->IsWindowVisible()) {
            f.window->widget()->windowHandle()->close();
            pumpEvents();
            EXPECT_FALSE(ticked()) << "closed on the GUI designer's tab";
        }
        frame->SendMessage(WM_COMMAND, MAKEWPARAM(32849, 0), 0);
        pumpEvents();
        EXPECT_EQ(ticked(), f.window->IsWindowVisible()) << "back on the prototype's tab";
        if (f.window->IsWindowVisible()) {
            f.window->widget()->windowHandle()->close();
            pumpEvents();
        }
        EXPECT_FALSE(ticked()) << "closed at last";
    }
}

// The program started on a desktop whose work area is 800 x 600 pixels away
// from the screen's corner (panels on its left and top).
class SmallWorkAreaTest : public MainFrameTest {
protected:
    static constexpr RECT kWorkArea{60, 40, 860, 640};
    void SetUp() override
    {
        velkari::ui::setWorkAreaOverride(&kWorkArea);
        MainFrameTest::SetUp();
    }
    void TearDown() override
    {
        MainFrameTest::TearDown();
        velkari::ui::setWorkAreaOverride(nullptr);
    }
    static CString textOf(CWnd& dialog, int id)
    {
        CString text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    void clickButton(CWnd& dialog, int id)
    {
        CWnd* button = dialog.GetDlgItem(id);
        ASSERT_NE(button, nullptr);
        QTest::mouseClick(button->widget(), Qt::LeftButton);
        pumpEvents();
    }
};

TEST_F(SmallWorkAreaTest, EveryPlaceTheAnalyzerTakesLiesInsideTheWorkArea)
{
    CAnalyzerDialog& analyzer = prototype()->getAnalyzer();
    ASSERT_NE(analyzer.GetSafeHwnd(), nullptr);
    const CRect work(kWorkArea);
    auto expectInside = [&](const char* when) {
        CRect rc;
        analyzer.GetWindowRect(&rc);
        EXPECT_GE(rc.left, work.left) << when;
        EXPECT_GE(rc.top, work.top) << when;
        EXPECT_LE(rc.right, work.right) << when;
        EXPECT_LE(rc.bottom, work.bottom) << when;
    };
    // Where the view's first update put it, before it was ever shown.
    expectInside("made");
    ASSERT_TRUE(chooseMenuItemByText("&View", "&Analyzer"));
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    expectInside("opened from the View menu");
    // The IR list's column widens it, the control area makes it taller.
    clickButton(analyzer, IDC_AN_IR_FILES);
    ASSERT_EQ(textOf(analyzer, IDC_AN_IR_FILES), "Hide IRs");
    expectInside("with the IR list");
    clickButton(analyzer, IDC_AN_CONTROLS);
    ASSERT_EQ(textOf(analyzer, IDC_AN_CONTROLS), "Hide Controls");
    expectInside("with the controls");
    // Closed, the main window moved to the work area's right edge, opened
    // again from the menu: still inside.
    analyzer.SendMessage(WM_CLOSE);
    pumpEvents();
    ASSERT_FALSE(analyzer.IsWindowVisible());
    CRect main;
    frame->GetWindowRect(&main);
    frame->MoveWindow(work.right - 150, work.top + 200, main.Width(), main.Height());
    pumpEvents();
    ASSERT_TRUE(chooseMenuItemByText("&View", "&Analyzer"));
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    expectInside("opened again beside the moved main window");
    // The view asks for its floating windows again (measuring mode): both
    // the analyzer and the oscillator panel stay inside.
    prototype()->positionFloatingDialogs();
    expectInside("placed beside the view");
    CRect osc;
    prototype()->getOscDialog().GetWindowRect(&osc);
    EXPECT_TRUE(work.PtInRect(osc.TopLeft()));
    EXPECT_LE(osc.right, work.right);
}

}  // namespace
}  // namespace velkari::test

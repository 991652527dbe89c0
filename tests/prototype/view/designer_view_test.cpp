// The prototype view on a real main window (offscreen): start-up, routing,
// the LCD texts, build and IDE states on the LCD, the analyzer block
// hand-over, plug-in messages from another thread, and a picture of the tab.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/plugin_messages.h"
#include "audio/plugin/plugin.h"
#include "controls/control_messages.h"
#include "platform/kits/matrix_static.h"
#include "platform/prompt.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/menu.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "prototype/view/designer_view.h"
#include "prototype/view/lcd_texts.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "resources/dialogs/sidechain_input_dialog.h"
#include "designer_view_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

namespace velkari::test {

TEST_F(DesignerViewTest, StartUpRunsTheDisplayTimerCreatesTheStatusWindowHiddenAndAttachesTheModule)
{
    EXPECT_TRUE(view->isViewInitialised());
    EXPECT_TRUE(view->isViewTimerRunning(CDesignerView::kDisplayTimer));
    EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));  // no project
    ASSERT_TRUE(view->getStatusWindow().GetSafeHwnd());
    EXPECT_FALSE(view->getStatusWindow().IsWindowVisible());
    EXPECT_NE(view->getStatusWindow().getLogText().Find("Init Oscillator Controls"), -1);
    // Form 171's controls are bound: the rack's value boxes know their ids.
    EXPECT_EQ(view->m_SlotEdit[0].m_nId, 1002);
    EXPECT_EQ(view->m_SlotEdit[39].m_nId, 1234);
    EXPECT_TRUE(view->m_SlotSliders[39].GetSafeHwnd());
    for (int id : {IDC_LOAD_PLUGIN, IDC_REBUILD, IDC_DEBUG, IDC_TO_CPP, IDC_EDIT_PROJECT, IDC_MAKE_AU, IDC_MAKE_VST})
        EXPECT_FALSE(view->GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_EQ(windowText(view->m_BankLabels[2]), CString("Bank 2"));
    // Both gains start at 0 dB: their sliders stand at 43 of 256.
    EXPECT_EQ(view->m_InputGainSlider.GetPos(), 43);
    EXPECT_EQ(view->m_OutputGainSlider.GetPos(), 43);

    // The document makes a built-in module current: the view holds it.
    chooseBuiltInModule(0);
    EXPECT_EQ(view->getModule(), doc->m_BuiltInModules.getAt(0));
    // The status window opens on the document's command.
    view->PostMessage(CDesignerView::WM_VIEW_SHOW_STATUS_WINDOW);
    EXPECT_TRUE(pumpUntil([&] { return view->getStatusWindow().IsWindowVisible() != FALSE; }));
}

TEST_F(DesignerViewTest, ReturningToTheTabRestartsTheIDEPollOnlyWithAProjectAndNoBuild)
{
    struct Case { bool project; const char* lcd3; bool poll; };
    const Case cases[] = {{false, "", false}, {true, "", true}, {true, "Building -", false}};
    for (const Case& c : cases) {
        CTestDesignerView::s_bHasProject = c.project;
        view->KillTimer(CDesignerView::kIDEStateTimer);
        view->SendMessage(CDesignerView::WM_VIEW_IDE_NOT_FOUND);  // stops the poll (with a project)
        view->getLCD().SetLineText(3, c.lcd3);
        const int before = view->getInitialUpdateCount();
        view->OnInitialUpdate();
        EXPECT_EQ(view->getInitialUpdateCount(), before + 1);
        EXPECT_EQ(view->isViewTimerRunning(CDesignerView::kIDEStateTimer), c.poll) << c.project << " " << c.lcd3;
        EXPECT_TRUE(view->isViewTimerRunning(CDesignerView::kDisplayTimer));
    }
}

TEST_F(DesignerViewTest, ValueBoxFocusTakesOnlyTheRacksBoxes)
{
    view->m_SlotEdit[5].SetWindowText("12.5");
    for (LPARAM id : {LPARAM(0), LPARAM(1), LPARAM(IDC_LCD), LPARAM(-1)}) {
        view->SendMessage(CDesignerView::WM_VIEW_FOCUS_VALUE_BOX, 0, id);
        EXPECT_NE(CWnd::GetFocus(), &view->m_SlotEdit[5]);
    }
    view->SendMessage(CDesignerView::WM_VIEW_FOCUS_VALUE_BOX, 0, velkari::rack::slotEditId(5));
    int start = -1, end = -1;
    view->m_SlotEdit[5].GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 4);
}

TEST_F(DesignerViewTest, TheSidechainDialogIsCreatedHiddenAndShownWithTheDocumentsFile)
{
    SidechainInputDlg& dialog = view->getSidechainDialog();
    ASSERT_TRUE(dialog.GetSafeHwnd());
    EXPECT_FALSE(dialog.IsWindowVisible());
    doc->m_strSidechainFile = "/tmp/velkari-test/drums.wav";
    doc->m_Engine.m_nSidechainLoop = 1;
    doc->m_strAudioFolder = "/tmp/velkari-test/audio";
    view->PostMessage(CDesignerView::WM_VIEW_SHOW_SIDECHAIN);
    ASSERT_TRUE(pumpUntil([&] { return dialog.IsWindowVisible() != FALSE; }));
    CString name;
    dialog.GetDlgItemText(IDC_SIDECHAIN_FILE, name);
    EXPECT_EQ(name, CString("drums.wav"));
    EXPECT_EQ(dialog.m_nLoopMode, 1);
    EXPECT_EQ(dialog.m_sInitialFolder, CString("/tmp/velkari-test/audio"));
    EXPECT_EQ(dialog.m_pDoc, doc);
}

TEST_F(DesignerViewTest, RoutingButtonsReflectAndSetTheDocumentsRoutingMode)
{
    struct Case { int mode; int send; int channel; };
    const Case cases[] = {{0, IDC_ROUTE_INSERT, IDC_ROUTE_1_1}, {1, IDC_ROUTE_INSERT, IDC_ROUTE_1_2},
                          {2, IDC_ROUTE_INSERT, IDC_ROUTE_2_2}, {3, IDC_ROUTE_AUX, IDC_ROUTE_1_1},
                          {4, IDC_ROUTE_AUX, IDC_ROUTE_1_2},    {5, IDC_ROUTE_AUX, IDC_ROUTE_2_2}};
    // Start-up shows the document's mode.
    EXPECT_EQ(view->routingModeFromButtons(), doc->getChannelMode());
    for (const Case& c : cases) {
        view->showRoutingMode(c.mode);
        pumpEvents();
        for (int id : {IDC_ROUTE_INSERT, IDC_ROUTE_AUX, IDC_ROUTE_1_1, IDC_ROUTE_1_2, IDC_ROUTE_2_2})
            EXPECT_EQ(view->IsDlgButtonChecked(id) != 0, id == c.send || id == c.channel) << c.mode << " " << id;
        EXPECT_EQ(view->routingModeFromButtons(), c.mode);
    }
    // A mode outside 0-5 leaves the buttons as they are.
    view->showRoutingMode(9);
    pumpEvents();
    EXPECT_EQ(view->routingModeFromButtons(), 5);

    // A click: the button posts its radio notification; the document takes the mode the buttons show.
    for (const Case& c : cases) {
        view->GetDlgItem(c.send)->SendMessage(BM_SETCHECK, BST_CHECKED);
        view->GetDlgItem(c.channel)->SendMessage(BM_SETCHECK, BST_CHECKED);
        pumpEvents();  // the other buttons of each group clear their checks
        view->PostMessage(WM_SKIN_RADIO_CLICKED, velkari::controls::notifyWParam(view->GetDlgItem(c.channel)), 0);
        EXPECT_TRUE(pumpUntil([&] { return doc->getChannelMode() == c.mode; }, 20000)) << c.mode << " buttons " << view->routingModeFromButtons();
    }
    // "Joystick" hides the graph pane, "Scope" brings it back.
    view->PostMessage(WM_SKIN_RADIO_CLICKED, velkari::controls::notifyWParam(&view->m_GraphButtons[3]), 0);
    ASSERT_TRUE(pumpUntil([&] { return view->getGraphPaneMode() == 3; }));
    EXPECT_FALSE(view->GetDlgItem(IDC_GRAPH_PLACEHOLDER)->IsWindowVisible());
    view->PostMessage(WM_SKIN_RADIO_CLICKED, velkari::controls::notifyWParam(&view->m_GraphButtons[0]), 0);
    ASSERT_TRUE(pumpUntil([&] { return view->getGraphPaneMode() == 0; }));
    EXPECT_TRUE(view->GetDlgItem(IDC_GRAPH_PLACEHOLDER)->IsWindowVisible());
}

// A file another program changed, as the LCD names it in its 16 characters.
TEST(LCDTextsTest, FilesAnotherProgramChangedFitOneLine)
{
    const struct {
        std::vector<std::string> paths;
        const char* line;
    } cases[] = {
        {{"/home/user/Echo/Echo.cpp"}, "Echo.cpp changed"},
        {{"/home/user/Reverb/Reverb.cpp"}, "Reverb.cpp"},
        {{"/home/user/Plug/AVeryLongPlugInName.cpp"}, "AVeryLongPlugInN"},
        {{"Echo.h"}, "Echo.h changed"},
        {{"/p/Echo.cpp", "/p/Echo.h"}, "2 files changed"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(velkari::prototype::changedFilesLCDText(c.paths), CString(c.line)) << c.paths.front();
}

TEST_F(DesignerViewTest, LCDShowsTheVersionTitleAndScrollsMessagesIn)
{
    struct Case { const char* version; const char* title; };
    for (const Case& c : {Case{"6.6.2.3A", "Velkari 6.6.2.3A"}, Case{"6, 6, 2, 3", "Velkari 6. 6. 2. 3"},
                          Case{"1,0,0,7", "Velkari 1.0.0.7"}, Case{"", "Velkari "}})
        EXPECT_EQ(velkari::prototype::makeVersionTitle(c.version), CString(c.title));

    CMatrixStatic& lcd = view->getLCD();
    EXPECT_EQ(lcd.GetLineCount(), 4);
    EXPECT_EQ(lcd.GetCharsPerLine(), 16);
    EXPECT_EQ(lcd.GetAlignment(), CMatrixStatic::kAlignCentre);
    EXPECT_EQ(line(0), velkari::prototype::versionTitle().Left(16));
    for (int n = 1; n < 4; ++n)
        EXPECT_TRUE(line(n).IsEmpty());
    // Blank lines: every cell of an empty line, and those beside a short
    // text, show a blank character (its unlit dots), not bare background.
    for (int n = 1; n < 4; ++n)
        for (int column = 0; column < 16; ++column)
            EXPECT_EQ(lcd.GetCellChar(n, column), ' ') << n << " " << column;

    view->showLCDMessage("compiler", false);
    view->showLCDMessage("Ready", false);
    EXPECT_EQ(line(0), velkari::prototype::versionTitle().Left(16));
    EXPECT_TRUE(line(1).IsEmpty());
    EXPECT_EQ(line(2), CString("compiler"));
    EXPECT_EQ(line(3), CString("Ready"));
    EXPECT_EQ(lcd.GetCellChar(3, 0), ' ');
    EXPECT_EQ(lcd.GetCellChar(3, 5), 'R');
    EXPECT_EQ(lcd.GetCellChar(3, 15), ' ');
    view->showLCDMessage("a text longer than sixteen", false);
    EXPECT_EQ(line(2), CString("Ready"));
    EXPECT_EQ(line(3), CString("a text longer th"));

    view->resetLCDText();
    for (int n = 1; n < 4; ++n)
        EXPECT_TRUE(line(n).IsEmpty());
    CTestDesignerView::s_bHasProject = true;
    view->resetLCDText();
    EXPECT_EQ(line(0), CString("MyDelay"));
    view->showProjectOnLCD();
    EXPECT_EQ(line(0), velkari::prototype::versionTitle().Left(16));
    EXPECT_EQ(line(1), CString("MyDelay"));
}

TEST_F(DesignerViewTest, BuildAndIDEStatesAnimateTheLCD)
{
    // Without a project the messages change nothing.
    const CString before = view->getLCD().GetText();
    view->SendMessage(CDesignerView::WM_VIEW_IDE_STARTING);
    view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING);
    EXPECT_EQ(view->getLCD().GetText(), before);
    EXPECT_TRUE(view->getStarterSpinner().IsEmpty());

    CTestDesignerView::s_bHasProject = true;
    const char* starting[] = {"Starting -", "Starting \\", "Starting |", "Starting /", "Starting -"};
    for (const char* text : starting) {
        view->SendMessage(CDesignerView::WM_VIEW_IDE_STARTING);
        EXPECT_EQ(line(0), CString("MyDelay"));
        EXPECT_EQ(line(2), CString("compiler"));
        EXPECT_EQ(line(3), CString(text));
    }
    const char* building[] = {"Building -", "Building \\", "Building |", "Building /", "Building -"};
    for (const char* text : building) {
        view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING);
        EXPECT_EQ(line(2), CString("MyDelay"));
        EXPECT_EQ(line(3), CString(text));
    }
    EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));

    struct Case { UINT message; const char* upper; const char* lower; };
    const Case cases[] = {{CDesignerView::WM_VIEW_BUILD_SUCCEEDED, "Rebuild", "Succeeded!"},
                          {CDesignerView::WM_VIEW_BUILD_FAILED, "Rebuild", "Failed"},
                          {CDesignerView::WM_VIEW_IDE_DEAD, "compiler", "Dead"},
                          {CDesignerView::WM_VIEW_IDE_NOT_FOUND, "compiler", "not found"}};
    for (const Case& c : cases) {
        view->SendMessage(c.message);
        EXPECT_EQ(line(0), CString("MyDelay"));
        EXPECT_TRUE(line(1).IsEmpty());
        EXPECT_EQ(line(2), CString(c.upper));
        EXPECT_EQ(line(3), CString(c.lower));
        if (c.message == CDesignerView::WM_VIEW_BUILD_SUCCEEDED) {
            // The build-log poll stops and the IDE poll resumes.
            EXPECT_TRUE(view->getBuildSpinner().IsEmpty());
            EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kBuildLogTimer));
            EXPECT_TRUE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));
        }
    }
    // Not found stops the IDE poll.
    EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));
}

TEST_F(DesignerViewTest, AnAnalyzerBlockFromTheAudioThreadIsCopiedOnTheUIThread)
{
    HWND hView = view->GetSafeHwnd();
    CAnalyzerBlockExchange& exchange = doc->m_Engine.analyzerBlocks();
    std::thread audio([&] {
        CAnalyzerBlock& block = exchange.backBlock();
        for (int i = 0; i < CAnalyzerBlock::kLength; ++i) {
            block.fInput[i] = static_cast<float>(i);
            block.fOutput[i] = static_cast<float>(-i);
        }
        block.nChannels = 1;
        block.bBypass = true;
        exchange.publish();
        ::PostMessage(hView, CAudioEngine::kAnalyzerBlockMessage, 0, 0);
    });
    audio.join();
    ASSERT_TRUE(pumpUntil([&] { return view->getCapturedBlockCount() == 1; }));
    EXPECT_EQ(view->getCaptureLength(), 4096);
    EXPECT_EQ(view->getCaptureChannels(), 1);
    EXPECT_TRUE(view->isCaptureBypassed());
    EXPECT_EQ(view->getCaptureBlockA()[4095], 4095.0f);
    EXPECT_EQ(view->getCaptureBlockB()[100], -100.0f);
    // The view holds its own copy: a new back block does not change it.
    exchange.backBlock().fInput[4095] = 1.0f;
    EXPECT_EQ(view->getCaptureBlockA()[4095], 4095.0f);
    // A message with no new block takes nothing.
    view->SendMessage(CAudioEngine::kAnalyzerBlockMessage);
    EXPECT_EQ(view->getCapturedBlockCount(), 1);
}

TEST_F(DesignerViewTest, PlugInMessagesFromAnotherThreadAreHandledOnTheUIThread)
{
    HWND hView = view->GetSafeHwnd();
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    ASSERT_NE(dispatcher.backend(), nullptr);
    std::thread audio([&] {
        char text[] = "gain changed";
        dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(text),
                            HOST_PROC_SEND | HOST_PROC_TEXT);
        text[0] = 'X';  // the dispatcher copied it
        char value[] = "-6.0 dB";
        dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_SET_VALUE_TEXT, 3, reinterpret_cast<LPARAM>(value),
                            HOST_PROC_SEND | HOST_PROC_TEXT);
        // Slot numbers out of range are ignored.
        for (WPARAM slot : {WPARAM(40), WPARAM(1000), static_cast<WPARAM>(-1)})
            dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_SET_VALUE_TEXT, slot, reinterpret_cast<LPARAM>(value),
                                HOST_PROC_SEND | HOST_PROC_TEXT);
    });
    audio.join();
    ASSERT_TRUE(pumpUntil([&] { return view->getStatusWindow().getLogText().Find("    gain changed") >= 0; }));
    ASSERT_TRUE(pumpUntil([&] { return windowText(view->m_SlotEdit[3]) == CString("-6.0 dB"); }));
    pumpEvents();
    for (int s = 0; s < CDesignerView::kSlotCount; ++s) {
        if (s != 3) {
            EXPECT_TRUE(windowText(view->m_SlotEdit[s]).IsEmpty()) << s;
        }
    }

    // A raw window message with a text pointer is not taken as one.
    char raw[] = "not from the dispatcher";
    view->SendMessage(CDesignerView::WM_PLUGIN_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(raw));
    EXPECT_EQ(view->getStatusWindow().getLogText().Find("not from the dispatcher"), -1);

    // Assignable buttons: 50-52 flip a toggle-style button, other values do nothing.
    CxSkinButton& b2 = *static_cast<CxSkinButton*>(view->GetDlgItem(IDC_ASSIGN_B2));
    b2.m_bToggle = true;
    for (LPARAM value : {LPARAM(49), LPARAM(53), LPARAM(-1)})
        view->SendMessage(CDesignerView::WM_PLUGIN_ASSIGNABLE_BUTTON, 0, value);
    EXPECT_FALSE(b2.m_bToggleOn);
    view->SendMessage(CDesignerView::WM_PLUGIN_ASSIGNABLE_BUTTON, 0, 51);
    EXPECT_TRUE(b2.m_bToggleOn);
}

TEST_F(DesignerViewTest, PictureOfThePrototypeTabWithABuiltInModule)
{
    chooseBuiltInModule(0);
    grabPicture("prototype_view.png");
}

TEST(DesignerViewGainSliders, PositionsOfGains)
{
    const struct {
        float dB;
        int position;
    } cases[] = {{0.0f, 43}, {12.0f, 0}, {-60.0f, 256}, {-24.0f, 128}, {30.0f, 0}, {-90.0f, 256}};
    for (const auto& c : cases)
        EXPECT_EQ(CDesignerView::sliderPositionFromGain(c.dB), c.position) << c.dB;
}

}  // namespace velkari::test

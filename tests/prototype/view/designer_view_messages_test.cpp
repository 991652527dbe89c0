// The prototype view's start-up details and private messages on a real main
// window (offscreen): the IDE's "ready" state on the LCD, the build-log poll
// on a return to the tab, a slot value set by a plug-in, the slot frames'
// captions and the slot labels' look.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/plugin_messages.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/control_messages.h"
#include "platform/kits/matrix_static.h"
#include "platform/prompt.h"
#include "platform/sync_clock.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../audio/plugins/test_plugin_controls.h"
#include "../../platform/ui/ui_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {

// A view whose open project and loaded plug-in are the test's.
class CMessagesTestView : public CDesignerView {
    DECLARE_DYNCREATE(CMessagesTestView)
public:
    static inline bool s_bHasProject = false;
    bool hasProject() const override { return s_bHasProject; }
    CString getProjectName() const override { return s_bHasProject ? CString("MyDelay") : CString(); }
    void setPlugInLoaded(bool bLoaded) { m_bPlugInLoaded = bLoaded; }
    using CDesignerView::applySlotLabelLook;
};
IMPLEMENT_DYNCREATE(CMessagesTestView, CDesignerView)

namespace {

// A plug-in with sliders on slots 5 and 9 that notes what the view tells it.
class CSlotValuePlugIn : public CPlugIn {
public:
    CSlotValuePlugIn()
    {
        m_PlugInName = const_cast<char*>("SlotValues");
        for (UINT id : {5u, 9u})
            m_UIControlList.append(velkari_test_plugin::floatSlider(id, "Level", "m_fLevel", &m_fValues[m_nControls++],
                                                                    0.0f, 10.0f, 0.0f));
    }
    bool userInterfaceChange(int nControlId) override
    {
        m_changedControls.push_back(nControlId);
        return true;
    }
    float m_fValues[2] = {};
    int m_nControls = 0;
    std::vector<int> m_changedControls;
};

class DesignerViewMessagesTest : public ProgramTest<CMessagesTestView> {
protected:
    DesignerViewMessagesTest() : ProgramTest(RUNTIME_CLASS(CMessagesTestView)) {}
    void SetUp() override
    {
        CMessagesTestView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        if (view && module.getPlugIn() && view->getModule() == &module)
            view->forgetModule();
        closeProgram();
        if (module.getPlugIn())
            module.deletePlugIn();
        CMessagesTestView::s_bHasProject = false;
        NoAudioUiTest::TearDown();
    }
    CSlotValuePlugIn* attachPlugIn()
    {
        auto* plugIn = new CSlotValuePlugIn;
        module.setPlugIn(plugIn);
        module.createControls();
        view->attachModule(&module);
        return plugIn;
    }
    CString line(int n) { return view->getLCD().GetLineText(n); }
    void setLines(const char* l0, const char* l1, const char* l2, const char* l3)
    {
        const char* lines[] = {l0, l1, l2, l3};
        for (int n = 0; n < 4; ++n)
            view->getLCD().SetLineText(n, lines[n]);
    }

    CUserDSPFilter module;
};

} // namespace

TEST_F(DesignerViewMessagesTest, IDEReadyScrollsReadyInOnlyWithoutTheProjectsPlugInAndOnlyOnce)
{
    CMessagesTestView::s_bHasProject = true;
    struct Case {
        bool plugInLoaded;
        const char* lines[4];     // before
        const char* expected[4];  // after
        bool pollAfter;           // the IDE poll still runs
    };
    const Case cases[] = {
        // The title line stays; the two messages scroll in below it.
        {false, {"Velkari", "MyDelay", "", ""}, {"Velkari", "", "compiler", "Ready"}, true},
        // "Ready" is shown already: nothing changes.
        {false, {"MyDelay", "", "Starting |", "Ready"}, {"MyDelay", "", "Starting |", "Ready"}, true},
        // The project's plug-in runs: the poll stops, the LCD is left alone.
        {true, {"MyDelay", "", "compiler", "Dead"}, {"MyDelay", "", "compiler", "Dead"}, false},
    };
    for (const Case& c : cases) {
        view->setPlugInLoaded(c.plugInLoaded);
        view->OnInitialUpdate();  // a return to the tab starts the IDE poll
        ASSERT_TRUE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));
        view->SendMessage(CDesignerView::WM_VIEW_IDE_STARTING);
        ASSERT_FALSE(view->getStarterSpinner().IsEmpty());
        setLines(c.lines[0], c.lines[1], c.lines[2], c.lines[3]);
        view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(line(n), CString(c.expected[n])) << c.lines[0] << " line " << n;
        EXPECT_TRUE(view->getStarterSpinner().IsEmpty());
        EXPECT_EQ(view->isViewTimerRunning(CDesignerView::kIDEStateTimer), c.pollAfter) << c.lines[0];
    }
    // Without a project the message is swallowed.
    CMessagesTestView::s_bHasProject = false;
    view->setPlugInLoaded(false);
    setLines("Velkari", "", "", "");
    view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
    EXPECT_TRUE(line(3).IsEmpty());
}

// A build's result stays on the LCD until the next command or build state:
// the IDE's polls that find it idle (every second) neither cover it with
// "Ready" nor stop following the IDE; a new build state or a command's new
// text replaces it, and "Ready" comes again after that.
TEST_F(DesignerViewMessagesTest, ABuildResultStaysUntilTheNextCommandOrBuildState)
{
    CMessagesTestView::s_bHasProject = true;
    // A command's own text, then the IDE's next poll.
    const auto resetThenPoll = [&] {
        view->resetLCDText();
        view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
    };
    struct Case {
        const char* what;
        UINT result;
        const char* shown;
        bool plugInLoaded;
        std::function<void()> next;  // what replaces the result
        const char* nextLines[2];    // lines 2 and 3 after it
    };
    const Case cases[] = {
        {"success, then a command", CDesignerView::WM_VIEW_BUILD_SUCCEEDED, "Succeeded!", false,
         [&] { resetThenPoll(); }, {"compiler", "Ready"}},
        {"failure, then a command", CDesignerView::WM_VIEW_BUILD_FAILED, "Failed", false,
         [&] { resetThenPoll(); }, {"compiler", "Ready"}},
        {"failure, then the next build", CDesignerView::WM_VIEW_BUILD_FAILED, "Failed", false,
         [&] { view->SendMessage(CDesignerView::WM_VIEW_BUILD_RUNNING); }, {"MyDelay", "Building -"}},
        {"success, then the IDE starting again", CDesignerView::WM_VIEW_BUILD_SUCCEEDED, "Succeeded!", false,
         [&] { view->SendMessage(CDesignerView::WM_VIEW_IDE_STARTING); }, {"compiler", "Starting -"}},
        {"success with the plug-in loaded", CDesignerView::WM_VIEW_BUILD_SUCCEEDED, "Succeeded!", true,
         [&] { view->SendMessage(CDesignerView::WM_VIEW_IDE_NOT_FOUND); }, {"compiler", "not found"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        view->setPlugInLoaded(c.plugInLoaded);
        view->OnInitialUpdate();  // the IDE poll runs
        view->SendMessage(CDesignerView::WM_VIEW_IDE_STARTING);
        view->SendMessage(c.result);
        ASSERT_EQ(line(2), CString("Rebuild"));
        ASSERT_EQ(line(3), CString(c.shown));
        EXPECT_TRUE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer)) << "the result starts the IDE poll";
        // The polls of the seconds after it: the result stays.
        for (int poll = 0; poll < 3; ++poll) {
            view->SendMessage(CDesignerView::WM_VIEW_IDE_READY);
            EXPECT_EQ(line(0), CString("MyDelay")) << poll;
            EXPECT_EQ(line(2), CString("Rebuild")) << poll;
            EXPECT_EQ(line(3), CString(c.shown)) << poll;
        }
        EXPECT_TRUE(view->getStarterSpinner().IsEmpty());
        EXPECT_EQ(view->isViewTimerRunning(CDesignerView::kIDEStateTimer), !c.plugInLoaded)
            << "the IDE is followed unless the project's plug-in runs";
        c.next();
        EXPECT_EQ(line(2), CString(c.nextLines[0]));
        EXPECT_EQ(line(3), CString(c.nextLines[1]));
        view->SendMessage(CDesignerView::WM_VIEW_IDE_NOT_FOUND);
    }
}

// A text shown with a pause stays readable for its time without holding the
// window: the call returns at once, a message posted meanwhile is handled,
// and what comes after it (a reset, messages, another text with a pause)
// waits behind it in order.
TEST_F(DesignerViewMessagesTest, AnLCDTextWithAPauseHoldsTheTextsAfterItWhileTheWindowAnswers)
{
    CMessagesTestView::s_bHasProject = true;
    view->resetLCDText();
    const DWORD shownAt = GetTickCount();
    view->showLCDMessage("Saving", true);
    EXPECT_EQ(line(3), CString("Saving"));
    ASSERT_TRUE(view->isLCDPausing()) << "the pause runs on a timer";
    EXPECT_EQ(view->getTimerPeriod(CDesignerView::kLCDPauseTimer), CDesignerView::kLCDPauseMs);
    view->resetLCDText();
    view->showLCDMessage("Preset", false);
    view->showLCDMessage("Stored", true);
    view->showLCDMessage("Done", false);
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(line(n), CString(std::vector<const char*>{"MyDelay", "", "", "Saving"}[n])) << "line " << n;

    // The window answers during the pause.
    view->PostMessage(CDesignerView::WM_VIEW_SHOW_STATUS_WINDOW);
    ASSERT_TRUE(pumpUntil([&] { return view->isFloatingWindowShown(CDesignerView::kCmdStatusWindow); }));
    EXPECT_EQ(line(3), CString("Saving"));

    // The pause over, the texts behind it follow up to the next pause.
    ASSERT_TRUE(pumpUntil([&] { return line(3) != CString("Saving"); }));
    // The window's timers are coarse: one may fire up to 5 % of its period early.
    EXPECT_GE(GetTickCount() - shownAt, CDesignerView::kLCDPauseMs * 19 / 20) << "readable for its time";
    for (int n = 0; n < 4; ++n)
        EXPECT_EQ(line(n), CString(std::vector<const char*>{"MyDelay", "", "Preset", "Stored"}[n])) << "line " << n;
    EXPECT_TRUE(view->isLCDPausing());
    view->SendMessage(WM_TIMER, CDesignerView::kLCDPauseTimer);
    EXPECT_EQ(line(2), CString("Stored"));
    EXPECT_EQ(line(3), CString("Done"));
    EXPECT_FALSE(view->isLCDPausing());
    // Without a pause, texts show at once.
    view->showLCDMessage("Now", false);
    EXPECT_EQ(line(3), CString("Now"));
}

TEST_F(DesignerViewMessagesTest, AReturnToTheTabDuringABuildFollowsItOnlyWhenThePreferenceIsOn)
{
    CMessagesTestView::s_bHasProject = true;
    for (bool bFollow : {true, false}) {
        view->SendMessage(CDesignerView::WM_VIEW_IDE_NOT_FOUND);  // stops the IDE poll
        view->SendMessage(CDesignerView::WM_VIEW_BUILD_FAILED);   // stops the build-log poll
        view->SendMessage(CDesignerView::WM_VIEW_IDE_NOT_FOUND);
        doc->m_bFollowIDEBuild = bFollow;
        view->getLCD().SetLineText(3, "Building |");
        view->OnInitialUpdate();
        EXPECT_EQ(view->isViewTimerRunning(CDesignerView::kBuildLogTimer), bFollow);
        EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kIDEStateTimer));
    }
}

TEST_F(DesignerViewMessagesTest, APlugInSetsASlotsValueThroughTheDispatcherWithoutBeingTold)
{
    CSlotValuePlugIn* plugIn = attachPlugIn();
    HWND hView = view->GetSafeHwnd();
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    ASSERT_NE(dispatcher.backend(), nullptr);
    const int before0 = view->m_SlotSliders[0].GetPos();
    struct Case {
        WPARAM slot;
        float value;
        int slot5;  // trackbar positions afterwards (top is 0)
        int slot9;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {5, 0.25f, 192, -1},   // 0.25 of 256 from the bottom
        {5, nan, 192, -1},     // not a number: ignored
        {9, 1.0f, 192, 0},
        {9, 1.5f, 192, 0},     // beyond 1: the top
        {5, -3.0f, 256, 0},    // below 0: the bottom
        {40, 0.5f, 256, 0},    // no such slot
        {static_cast<WPARAM>(-1), 0.5f, 256, 0},
        {0, 0.5f, 256, 0},     // a slot without a control
    };
    for (const Case& c : cases) {
        // From the plug-in's audio thread, the value on its own stack.
        std::thread audio([&] {
            float value = c.value;
            dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_SET_SLOT_VALUE, c.slot, reinterpret_cast<LPARAM>(&value),
                                HOST_PROC_SEND);
            value = 0.75f;
        });
        audio.join();
        ASSERT_TRUE(pumpUntil([&] { return dispatcher.drain() == 0; }));
        pumpEvents();
        EXPECT_EQ(view->m_SlotSliders[5].GetPos(), c.slot5) << c.slot << " " << c.value;
        if (c.slot9 >= 0) {
            EXPECT_EQ(view->m_SlotSliders[9].GetPos(), c.slot9) << c.slot << " " << c.value;
        }
    }
    EXPECT_EQ(view->m_SlotSliders[0].GetPos(), before0);
    EXPECT_TRUE(plugIn->m_changedControls.empty());
    EXPECT_EQ(plugIn->m_fValues[0], 0.0f);  // the value is the plug-in's own business

    // A raw window message with a pointer in lParam is not read.
    float raw = 0.5f;
    view->SendMessage(CDesignerView::WM_PLUGIN_SET_SLOT_VALUE, 5, reinterpret_cast<LPARAM>(&raw));
    EXPECT_EQ(view->m_SlotSliders[5].GetPos(), 256);
}

// A chatty plug-in's status texts: the status window and the view's own
// line list keep the newest lines up to the log's bound, not every line
// the plug-in ever wrote.
TEST_F(DesignerViewMessagesTest, AChattyPlugInsStatusTextsKeepOnlyTheNewestLines)
{
    attachPlugIn();
    HWND hView = view->GetSafeHwnd();
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    const int kMax = CStatusWindowDlg::kMaxLines;
    const int kWritten = kMax + 700;
    for (int i = 0; i < kWritten; ++i) {
        const std::string text = "level " + std::to_string(i);
        dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                            HOST_PROC_SEND | HOST_PROC_TEXT);
    }
    pumpEvents();
    CStatusWindowDlg& status = view->getStatusWindow();
    ASSERT_EQ(status.m_List.GetCount(), kMax);
    CString first, last;
    status.m_List.GetText(0, first);
    status.m_List.GetText(kMax - 1, last);
    EXPECT_EQ(first, CString("    level ") + std::to_string(kWritten - kMax).c_str());
    EXPECT_EQ(last, CString("    level ") + std::to_string(kWritten - 1).c_str());
    auto* lines = dynamic_cast<CListBox*>(view->GetDlgItem(IDC_STATUS_LINES));
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->GetCount(), kMax);
    EXPECT_EQ(lines->GetCurSel(), kMax - 1);
}

// A plug-in thread that sends faster than the window takes its texts: the
// oldest waiting ones make room for the newest, and the status window says
// how many went before it shows the newest, in order.
TEST_F(DesignerViewMessagesTest, TextsSentFasterThanTheWindowTakesThemDropTheOldestAndSaySo)
{
    attachPlugIn();
    HWND hView = view->GetSafeHwnd();
    auto& dispatcher = CPlugInMessageDispatcher::instance();
    pumpEvents();
    constexpr int kQueue = static_cast<int>(CPlugInMessageDispatcher::QUEUE_SIZE);
    constexpr int kSent = kQueue + 44;
    // The UI thread takes nothing while the plug-in's thread sends.
    std::thread plugIn([&] {
        for (int i = 0; i < kSent; ++i) {
            const std::string text = "burst " + std::to_string(i);
            dispatcher.dispatch(hView, CDesignerView::WM_PLUGIN_STATUS_TEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                                HOST_PROC_SEND | HOST_PROC_TEXT);
        }
    });
    plugIn.join();
    CStatusWindowDlg& status = view->getStatusWindow();
    const int nBefore = status.m_List.GetCount();
    ASSERT_TRUE(pumpUntil([&] { return status.m_List.GetCount() == nBefore + 1 + kQueue; }));
    std::vector<std::string> shown;
    for (int i = nBefore; i < status.m_List.GetCount(); ++i) {
        CString text;
        status.m_List.GetText(i, text);
        shown.push_back(text.str());
    }
    std::vector<std::string> expected{std::string(CDesignerView::kPlugInMessagesDroppedText) + "44"};
    for (int i = kSent - kQueue; i < kSent; ++i)
        expected.push_back("    burst " + std::to_string(i));
    EXPECT_EQ(shown, expected);
}

TEST_F(DesignerViewMessagesTest, StartUpCaptionsTheSlotFramesAndChecksScope)
{
    for (UINT n : {0u, 7u, 39u}) {
        CString caption;
        view->GetDlgItemText(rack::slotFrameId(n), caption);
        CString expected;
        expected.Format("Control %u", n);
        EXPECT_EQ(caption, expected);
    }
    EXPECT_EQ(view->m_GraphButtons[0].SendMessage(BM_GETCHECK), BST_CHECKED);
    EXPECT_EQ(view->getGraphPaneMode(), 0);
}

TEST_F(DesignerViewMessagesTest, TheSlotLabelLookFollowsTheSkinsSetting)
{
    // Start-up follows the document's setting (the factory skin's).
    const CString factory = doc->m_SkinSettings.m_sSlotFrameColor;
    CWnd* pLabel = view->GetDlgItem(rack::slotLabelId(3));
    ASSERT_NE(pLabel, nullptr);
    EXPECT_EQ((pLabel->GetStyle() & WS_VISIBLE) != 0, factory != "none") << factory.GetString();
    const DWORD factoryStyle = factory == "black" ? 7 : factory == "grey" ? 8 : 9;
    EXPECT_EQ(view->getSlotLabelStyle(), factoryStyle);
    EXPECT_EQ(pLabel->GetStyle() & 0x1F, factoryStyle);

    struct Case {
        const char* look;
        DWORD style;
        bool shown;
    };
    const Case cases[] = {{"black", 7, true}, {"grey", 8, true}, {"white", 9, true},
                          {"none", 9, false}, {"purple", 9, true}, {"black", 7, true}};
    for (const Case& c : cases) {
        view->applySlotLabelLook(c.look);
        EXPECT_EQ(view->getSlotLabelStyle(), c.style) << c.look;
        EXPECT_EQ(pLabel->GetStyle() & 0x1F, c.style) << c.look;
        EXPECT_EQ((pLabel->GetStyle() & WS_VISIBLE) != 0, c.shown) << c.look;
    }
}

} // namespace velkari::test

namespace velkari::test {

TEST_F(DesignerViewMessagesTest, TheActiveViewTestAcceptsThePrototypeViewOnly)
{
    ASSERT_GE(frame->getViewCount(), 2);
    CView* pOther = frame->viewAt(1);
    ASSERT_NE(pOther, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CDesignerView)));
    EXPECT_TRUE(pOther->IsKindOf(RUNTIME_CLASS(CTabFormView)));
    EXPECT_FALSE(pOther->IsKindOf(RUNTIME_CLASS(CDesignerView)));

    EXPECT_EQ(doc->getViewLink(), static_cast<IDocumentViewLink*>(view));
    frame->switchToTab(1);
    pumpEvents();
    EXPECT_EQ(doc->getViewLink(), nullptr);
    frame->switchToTab(0);
    pumpEvents();
}

} // namespace velkari::test

namespace velkari::test {

TEST_F(DesignerViewMessagesTest, TheJSProgramDialogsCloseFlipsOnlyAToggleStyleButton)
{
    auto& button = *static_cast<CxSkinButton*>(view->GetDlgItem(IDC_JS_PROGRAM));
    button.m_bToggle = false;
    view->SendMessage(CDesignerView::WM_VIEW_JS_PROGRAM_CLOSED);
    EXPECT_FALSE(button.m_bToggleOn);
    button.m_bToggle = true;
    for (bool expected : {true, false, true}) {
        view->SendMessage(CDesignerView::WM_VIEW_JS_PROGRAM_CLOSED);
        EXPECT_EQ(button.m_bToggleOn, expected);
    }
}

TEST_F(DesignerViewMessagesTest, TheLCDsIdleAndProjectTextsLetTheAlphaWheelGoOfItsControl)
{
    CMessagesTestView::s_bHasProject = true;
    for (int pass = 0; pass < 2; ++pass) {
        view->m_AlphaWheel.m_nControlIndex = 7;
        view->m_AlphaWheel.setNormalizedValue(0.6f, false, false, false);
        if (pass == 0)
            view->showProjectOnLCD();
        else
            view->resetLCDText();
        EXPECT_EQ(view->m_AlphaWheel.m_nControlIndex, -1) << pass;
        EXPECT_EQ(view->m_AlphaWheel.getPosition(), 0.0f) << pass;
    }
}

} // namespace velkari::test

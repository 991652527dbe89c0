// The prototype view's meters and its display tick, on a real main window
// (offscreen): the meters over their placeholders, the meter bank bound to a
// plug-in's meter controls, clearing, the tick over the transport modes, the
// end of a file played once, the view-menu states, hiding and showing.
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/prompt.h"
#include "platform/ui/cmd_target.h"
#include "platform/ui/doc_template.h"
#include "platform/ui/win_app.h"
#include "platform/ui/window_grab.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "../../app/jack_program_fixture.h"
#include "../../app/program_fixture.h"
#include "../../app/quovin_doc_fixture.h"
#include "../../audio/plugins/test_meter_plugin.h"

#include "../../platform/ui/ui_test_support.h"
#include "test_environment.h"

#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace velkari::test {

using velkari_test_meter::CTestMeterPlugIn;

class CMeterTestView : public CDesignerView {
    DECLARE_DYNCREATE(CMeterTestView)
public:
    static inline bool s_bHasProject = false;
    bool hasProject() const override { return s_bHasProject; }
    void setPlugInLoaded(bool bLoaded) { m_bPlugInLoaded = bLoaded; }
    using CDesignerView::m_CPUMeter;
    using CDesignerView::m_ControlMeter;
    using CDesignerView::m_InputMeterL;
    using CDesignerView::m_InputMeterR;
    using CDesignerView::m_OutputMeterL;
    using CDesignerView::m_OutputMeterR;
};
IMPLEMENT_DYNCREATE(CMeterTestView, CDesignerView)

namespace {

// What an update handler decided.
class StateCmdUI : public CCmdUI {
public:
    void Enable(BOOL bOn) override { enabled = bOn != FALSE; }
    void SetCheck(int nCheck) override { checked = nCheck; }
    bool enabled = false;
    int checked = -1;
};

CString windowText(const CWnd* pWnd)
{
    CString text;
    if (pWnd)
        pWnd->GetWindowText(text);
    return text;
}

// The placeholder of each meter, in the view's creation order (CPU, control
// meters 1-10, input L/R, output L/R).
constexpr int kPlaceholders[CDesignerView::kMeterTotal] = {1381, 1380, 1434, 1437, 1438, 1439, 1375, 1376,
                                                           1377, 1378, 1379, 1385, 1386, 1387, 1388};

class DesignerViewMetersTest : public ProgramTest<CMeterTestView> {
protected:
    DesignerViewMetersTest() : ProgramTest(RUNTIME_CLASS(CMeterTestView), RUNTIME_CLASS(CQuovinDoc), {1260, 800}) {}
    void SetUp() override
    {
        CMeterTestView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
    void TearDown() override
    {
        if (doc) {
            doc->m_nTransportMode = CQuovinDoc::kModeIdle;
            doc->m_Engine.m_bStreamWAVRunning = false;
            doc->m_bOscillatorLoop = false;
        }
        if (view)
            view->forgetModule();
        ProgramTest::TearDown();
        module.reset();
        plugIn.reset();
    }

    // The meter plug-in wrapped as the view's module (made in-process).
    void attachMeterPlugIn()
    {
        plugIn = std::make_unique<CTestMeterPlugIn>();
        module = std::make_unique<CUserDSPFilter>();
        module->setPlugIn(plugIn.get());
        ASSERT_TRUE(module->createControls());
        view->attachModule(module.get());  // the rack build sets the meter bank up
    }
    void tick() { view->SendMessage(WM_TIMER, CDesignerView::kDisplayTimer, 0); }
    CWnd* label(int n) { return view->GetDlgItem(velkari::rack::kMeterLabelIds[n]); }
    static bool visible(const CWnd& w) { return w.GetSafeHwnd() && (w.GetStyle() & WS_VISIBLE) != 0; }
    void setDocumentLevels(float inL, float inR, float outL, float outR)
    {
        doc->m_fInputLevelL = inL;
        doc->m_fInputLevelR = inR;
        doc->m_fOutputLevelL = outL;
        doc->m_fOutputLevelR = outR;
    }
    CLEDMeter* ioMeters(int n)
    {
        CLEDMeter* meters[4] = {&view->m_InputMeterL, &view->m_InputMeterR, &view->m_OutputMeterL,
                                &view->m_OutputMeterR};
        return meters[n];
    }

    std::unique_ptr<CTestMeterPlugIn> plugIn;
    std::unique_ptr<CUserDSPFilter> module;
};

TEST_F(DesignerViewMetersTest, FifteenMetersLieOnTheirPlaceholders)
{
    for (int i = 0; i < CDesignerView::kMeterTotal; ++i) {
        CLEDMeter* meter = view->meterAt(i);
        ASSERT_NE(meter, nullptr);
        ASSERT_TRUE(meter->GetSafeHwnd()) << i;
        CWnd* placeholder = view->GetDlgItem(kPlaceholders[i]);
        ASSERT_NE(placeholder, nullptr) << kPlaceholders[i];
        CRect want, got;
        placeholder->GetWindowRect(&want);
        meter->GetWindowRect(&got);
        EXPECT_EQ(got, want) << i;
        EXPECT_EQ(meter->getNumLEDs(), i == 0 ? 21 : 20) << i;
        EXPECT_EQ(meter->segmentColor(19, true), 0x0000FFu) << "standard colours " << i;
    }
    EXPECT_EQ(view->meterAt(-1), nullptr);
    EXPECT_EQ(view->meterAt(CDesignerView::kMeterTotal), nullptr);

    // A placeholder that moved: the meters follow when the view is shown again.
    CWnd* placeholder = view->GetDlgItem(kPlaceholders[12]);
    CRect rc;
    placeholder->GetWindowRect(&rc);
    view->ScreenToClient(&rc);
    rc.OffsetRect(5, 7);
    placeholder->MoveWindow(&rc);
    view->OnShowWindow(TRUE, 3);
    CRect got;
    view->m_InputMeterR.GetWindowRect(&got);
    view->ScreenToClient(&got);
    EXPECT_EQ(got, rc);
}

TEST_F(DesignerViewMetersTest, TheMeterBankTakesOnlyTheMeterControlsOfIds50To59)
{
    attachMeterPlugIn();
    // Ids 50, 53 and 55: meters 1, 4 and 6 with their names; the rest hidden.
    for (int n = 0; n < 10; ++n) {
        const bool shown = n == 0 || n == 3 || n == 5;
        EXPECT_EQ(visible(view->m_ControlMeter[n]), shown) << n;
        EXPECT_EQ(visible(*label(n)), shown) << n;
    }
    EXPECT_EQ(windowText(label(0)), CString("In"));
    EXPECT_EQ(windowText(label(3)), CString("Aux"));
    EXPECT_EQ(windowText(label(5)), CString("Out"));
    EXPECT_EQ(view->m_ControlMeter[0].m_pBoundLevel, &plugIn->m_fInputLevel);
    EXPECT_EQ(view->m_ControlMeter[5].m_pBoundLevel, &plugIn->m_fOutputLevel);
    EXPECT_EQ(view->m_ControlMeter[3].m_pBoundLevel, nullptr);
    EXPECT_EQ(view->m_ControlMeter[5].m_nDetectMode, 3);
    EXPECT_TRUE(view->m_ControlMeter[0].m_bUseMeter);
    // Meter 6 is inverted with scheme 2; meter 1 keeps the standard bands.
    EXPECT_LT(view->m_ControlMeter[5].segmentRect(0).top, view->m_ControlMeter[5].segmentRect(1).top);
    EXPECT_EQ(view->m_ControlMeter[5].segmentColor(0, true), 0xAAE8EEu);
    EXPECT_EQ(view->m_ControlMeter[0].segmentColor(19, true), 0x0000FFu);

    // The 50 ms step reads the bound variables; the stray id 60 and the
    // meter without a variable are passed over.
    plugIn->m_fInputLevel = 0.9f;
    plugIn->m_fOutputLevel = 0.45f;
    plugIn->m_fStrayLevel = 0.7f;
    for (CLEDMeter& meter : view->m_ControlMeter)
        meter.setLevel(0.125f);
    view->updateMeters();
    EXPECT_GT(view->m_ControlMeter[0].getLevel(), 0.125f);  // through the peak detector
    EXPECT_FLOAT_EQ(view->m_ControlMeter[5].getLevel(), 0.45f);
    for (int n : {1, 2, 3, 4, 6, 7, 8, 9})
        EXPECT_FLOAT_EQ(view->m_ControlMeter[n].getLevel(), 0.125f) << n;

    // A plug-in that binds nothing on 50-59 leaves every meter hidden; a
    // project without a module shows all ten, numbered.
    view->forgetModule();
    CMeterTestView::s_bHasProject = true;
    view->setupMeterBank();
    for (int n = 0; n < 10; ++n) {
        EXPECT_TRUE(visible(view->m_ControlMeter[n])) << n;
        EXPECT_TRUE(visible(*label(n))) << n;
        CString number;
        number.Format("%d", n + 1);
        EXPECT_EQ(windowText(label(n)), number);
    }
    // Neither a project nor a module: nothing changes.
    CMeterTestView::s_bHasProject = false;
    view->setupMeterBank();
    EXPECT_TRUE(visible(view->m_ControlMeter[9]));
}

TEST_F(DesignerViewMetersTest, AMeterStillBoundToAnotherModulesVariableIsNotRead)
{
    attachMeterPlugIn();
    // Another instance becomes the module (the rack build sets its meters
    // up); meter 6 is then bound back to the first instance's variable.
    CTestMeterPlugIn other;
    CUserDSPFilter otherModule;
    otherModule.setPlugIn(&other);
    view->attachModule(&otherModule);
    view->bindMeterToControl(&view->m_ControlMeter[5], module->findUICtrlByID(55));
    plugIn->m_fOutputLevel = 0.875f;
    other.m_fOutputLevel = 0.5f;
    view->m_ControlMeter[5].setLevel(0.25f);
    view->updateMeters();
    EXPECT_FLOAT_EQ(view->m_ControlMeter[5].getLevel(), 0.25f);
    // Set up for the new module, it reads the new variable.
    view->setupMeterBank();
    view->updateMeters();
    EXPECT_FLOAT_EQ(view->m_ControlMeter[5].getLevel(), 0.5f);
    view->forgetModule();
}

TEST_F(DesignerViewMetersTest, ClearingZeroesTheControlMetersOnlyWithForceOrALoadedPlugIn)
{
    struct Case { bool force; bool loaded; bool controlsCleared; };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{false, true, true},
                          Case{true, true, true}}) {
        view->setPlugInLoaded(c.loaded);
        for (int i = 1; i < CDesignerView::kMeterTotal; ++i)
            view->meterAt(i)->setLevel(0.5f);
        view->clearAllMeters(c.force);
        for (CLEDMeter& meter : view->m_ControlMeter)
            EXPECT_FLOAT_EQ(meter.getLevel(), c.controlsCleared ? 0.0f : 0.5f) << c.force << c.loaded;
        for (int n = 0; n < 4; ++n)
            EXPECT_FLOAT_EQ(ioMeters(n)->getLevel(), 0.0f) << n;
    }
    // The document's hooks reach the same operations.
    view->setPlugInLoaded(false);
    for (int i = 1; i < CDesignerView::kMeterTotal; ++i)
        view->meterAt(i)->setLevel(0.5f);
    doc->resetIOMeters();
    EXPECT_FLOAT_EQ(view->m_OutputMeterR.getLevel(), 0.0f);
    EXPECT_FLOAT_EQ(view->m_ControlMeter[2].getLevel(), 0.5f);
}

TEST_F(DesignerViewMetersTest, ClearingTakesTheHeldPeaksAwayWithTheLevels)
{
    frame->MoveWindow(0, 0, 1700, 820);  // the whole panel, the input/output meters at its right included
    frame->ShowWindow(SW_SHOW);          // the meters paint only on a window on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->widget()));
    view->setPlugInLoaded(true);
    auto raise = [&] {
        for (int i = 1; i < CDesignerView::kMeterTotal; ++i) {
            CLEDMeter* meter = view->meterAt(i);
            meter->setLevel(0.8f);
            meter->requestRedraw(true, false);
            meter->UpdateWindow();
            ASSERT_GT(meter->getPeakIndex(), 0) << i;
        }
    };
    raise();
    view->clearAllMeters(false);
    for (int i = 1; i < CDesignerView::kMeterTotal; ++i)
        EXPECT_EQ(view->meterAt(i)->getPeakIndex(), 0) << i;

    // The input/output reset takes the input meters' peaks.
    raise();
    view->resetIOMeters();
    EXPECT_EQ(view->m_InputMeterL.getPeakIndex(), 0);
    EXPECT_EQ(view->m_InputMeterR.getPeakIndex(), 0);
    EXPECT_GT(view->m_ControlMeter[0].getPeakIndex(), 0);
}

TEST_F(DesignerViewMetersTest, InputLevelsAboveOneShowFullAndNegativeLevelsShowNothing)
{
    frame->MoveWindow(0, 0, 1700, 820);  // the whole panel, the input/output meters at its right included
    frame->ShowWindow(SW_SHOW);          // the meters paint only on a window on screen
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame->widget()));
    setDocumentLevels(1.5f, -0.2f, 0.25f, 1.0f);
    view->updateMeters();
    EXPECT_FLOAT_EQ(view->m_InputMeterL.getLevel(), 1.0f);
    EXPECT_FLOAT_EQ(view->m_InputMeterR.getLevel(), -0.2f);
    EXPECT_FLOAT_EQ(view->m_OutputMeterL.getLevel(), 0.25f);
    for (CLEDMeter* meter : {&view->m_InputMeterL, &view->m_InputMeterR}) {
        meter->requestRedraw(true, true);
        meter->UpdateWindow();
    }
    const int n = view->m_InputMeterL.getNumLEDs();
    for (int i = 0; i < n; ++i) {
        const CRect rL = view->m_InputMeterL.segmentRect(i), rR = view->m_InputMeterR.segmentRect(i);
        EXPECT_EQ(view->m_InputMeterL.pixelAt(rL.CenterPoint().x + 1, rL.CenterPoint().y + 1),
                  view->m_InputMeterL.segmentColor(i, true)) << i;
        EXPECT_EQ(view->m_InputMeterR.pixelAt(rR.CenterPoint().x + 1, rR.CenterPoint().y + 1),
                  view->m_InputMeterR.segmentColor(i, false)) << i;
    }
}

// The display tick over the transport modes 2-7, with the plug-in's custom
// GUI shown: what moves in which mode.
TEST_F(DesignerViewMetersTest, TheDisplayTickDoesWhatEachTransportModeNeeds)
{
    attachMeterPlugIn();
    view->GetDlgItem(IDC_SHOW_GUI)->SetWindowText("Hide GUI");
    struct Case { int mode; bool oscillatorLoop; bool metersMove; bool ioReset; bool guiIdle; };
    const Case cases[] = {
        {CQuovinDoc::kModePlaying, false, true, false, true},
        {CQuovinDoc::kModePaused, false, false, false, false},
        {CQuovinDoc::kModeStopped, false, false, false, false},
        {CQuovinDoc::kModeSoundCardInput, false, true, false, true},
        {CQuovinDoc::kModeOscillator, true, true, false, true},
        {CQuovinDoc::kModeOscillator, false, false, true, true},
        {CQuovinDoc::kModeUserOscillator, false, true, false, true},
    };
    // A file still playing: its stream is running.
    doc->m_Engine.m_bStreamWAVRunning = true;
    int tickNo = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " loop " << c.oscillatorLoop);
        doc->m_nTransportMode = c.mode;
        doc->m_bOscillatorLoop = c.oscillatorLoop;
        setDocumentLevels(0.5f, 0.6f, 0.7f, 0.8f);
        plugIn->m_fOutputLevel = 0.375f;
        for (int n = 0; n < 4; ++n)
            ioMeters(n)->setLevel(0.25f);
        view->m_ControlMeter[5].setLevel(0.25f);
        view->m_CPUMeter.setLevel(0.9f);
        CString midi;
        midi.Format("Ch %d", ++tickNo);
        view->setMIDIStatusTexts(":", "Note On", midi, "64");
        const int idleBefore = plugIn->m_nHostMessages[HOST_MSG_GUI_TIMER];

        tick();

        const float io[4] = {0.5f, 0.6f, 0.7f, 0.8f};
        for (int n = 0; n < 4; ++n)
            EXPECT_FLOAT_EQ(ioMeters(n)->getLevel(), c.metersMove ? io[n] : c.ioReset ? 0.0f : 0.25f) << n;
        EXPECT_FLOAT_EQ(view->m_ControlMeter[5].getLevel(), c.metersMove ? 0.375f : 0.25f);
        EXPECT_EQ(plugIn->m_nHostMessages[HOST_MSG_GUI_TIMER] - idleBefore, c.guiIdle ? 1 : 0);
        // Every mode: the CPU meter (no stream open: 0) and the status bar's MIDI texts.
        EXPECT_FLOAT_EQ(view->m_CPUMeter.getLevel(), 0.0f);
        EXPECT_EQ(frame->getMIDIPaneText(3), midi);
        EXPECT_EQ(doc->getTransportMode(), c.mode);
    }
    // With the GUI closed no idle step is sent.
    view->GetDlgItem(IDC_SHOW_GUI)->SetWindowText("Show GUI");
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;
    const int idleBefore = plugIn->m_nHostMessages[HOST_MSG_GUI_TIMER];
    tick();
    EXPECT_EQ(plugIn->m_nHostMessages[HOST_MSG_GUI_TIMER], idleBefore);
}

// With nothing playing, a tick that would leave every display as it is
// returns at once; each change it shows (MIDI texts, the CPU meter's level,
// the side-chain meters and enable button, a GUI update request) makes the next tick a full one, which shows it. While audio runs
// every tick is a full one.
TEST_F(DesignerViewMetersTest, AnIdleTickReturnsAtOnceUntilSomethingItShowsChanges)
{
    attachMeterPlugIn();
    SidechainInputDlg& sidechain = view->getSidechainDialog();
    sidechain.ShowWindow(SW_SHOW);
    doc->m_fSidechainLevelL = 0.0f;
    doc->m_fSidechainLevelR = 0.0f;
    UINT& request = plugIn->m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING];
    // A tick, then the paints it asked for.
    auto settle = [&] {
        tick();
        pumpEvents();
    };
    int round = 0;  // each round changes things to new values
    struct Change {
        const char* what;
        std::function<void()> make;
        std::function<void()> expectShown;
    };
    const Change changes[] = {
        {"MIDI texts", [&] { view->setMIDIStatusTexts(":", "Note Off", "Ch 3", std::to_string(round).c_str()); },
         [&] { EXPECT_EQ(frame->getMIDIPaneText(4), CString(std::to_string(round).c_str())); }},
        {"CPU meter level", [&] { view->m_CPUMeter.setLevel(0.9f); },
         [&] { EXPECT_FLOAT_EQ(view->m_CPUMeter.getLevel(), 0.0f); }},
        {"side-chain level", [&] { doc->m_fSidechainLevelR = 0.25f * static_cast<float>(round); },
         [&] { EXPECT_FLOAT_EQ(sidechain.m_MeterR.getLevel(), 0.25f * static_cast<float>(round)); }},
        {"side-chain enabled", [&] { doc->m_bSidechainEnabled = !doc->m_bSidechainEnabled.load(); },
         [&] { EXPECT_EQ(sidechain.m_btnEnable.m_bToggleOn, doc->m_bSidechainEnabled.load()); }},
        {"GUI update request", [&] { plugIn->sendUpdateGUI(); }, [&] { EXPECT_EQ(request, 0u); }},
    };
    for (int mode : {CQuovinDoc::kModeStopped, CQuovinDoc::kModePaused, CQuovinDoc::kModeIdle}) {
        doc->m_nTransportMode = mode;
        ++round;
        settle();
        for (const Change& c : changes) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ": " << c.what);
            EXPECT_FALSE(view->runDisplayTick());
            c.make();
            EXPECT_TRUE(view->runDisplayTick());
            c.expectShown();
            pumpEvents();
        }
        EXPECT_FALSE(view->runDisplayTick());
    }
    // Audio running (or the oscillator window open): always the full tick.
    for (int mode : {CQuovinDoc::kModePlaying, CQuovinDoc::kModeSoundCardInput, CQuovinDoc::kModeOscillator,
                     CQuovinDoc::kModeUserOscillator}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        doc->m_nTransportMode = mode;
        doc->m_Engine.m_bStreamWAVRunning = true;  // a file still playing
        settle();
        EXPECT_TRUE(view->runDisplayTick());
    }
}

TEST_F(DesignerViewMetersTest, AFilePlayedOnceStopsOnTheNextTickUnlessInTestAndMeasureMode)
{
    SidechainInputDlg& sidechain = view->getSidechainDialog();
    sidechain.ShowWindow(SW_SHOW);
    for (bool measuring : {true, false}) {
        doc->m_bTestMeasureMode = measuring;
        doc->m_nTransportMode = CQuovinDoc::kModePlaying;
        doc->m_Engine.m_bStreamWAVRunning = false;  // the stream has played the file to its end
        setDocumentLevels(0.5f, 0.6f, 0.7f, 0.8f);
        sidechain.m_MeterL.setLevel(0.5f);
        tick();
        if (measuring) {
            EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
            EXPECT_FLOAT_EQ(view->m_InputMeterL.getLevel(), 0.5f);
        } else {
            EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModeStopped);
            // The meters took the levels first and then fell to zero.
            for (int n = 0; n < 4; ++n)
                EXPECT_FLOAT_EQ(ioMeters(n)->getLevel(), 0.0f) << n;
            EXPECT_FLOAT_EQ(sidechain.m_MeterL.getLevel(), 0.0f);
        }
    }
    doc->m_bTestMeasureMode = false;
}

TEST_F(DesignerViewMetersTest, AGUIUpdateRequestIsServedOnceUnlessThePlugInAnswersTheQuery)
{
    attachMeterPlugIn();
    UINT& request = plugIn->m_uPlugInEx[PLUGIN_EX_GUI_UPDATE_PENDING];
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;  // served in every mode
    tick();
    EXPECT_EQ(plugIn->m_nHostMessages[HOST_MSG_QUERY_OWN_GUI], 0);

    // The plug-in changes its "Volume" (slot 0) itself: the rack follows only on its request.
    CWnd* volumeBox = view->GetDlgItem(velkari::rack::slotEditId(0));
    ASSERT_NE(volumeBox, nullptr);
    const CString before = windowText(volumeBox);
    ASSERT_EQ(before.Left(3), CString("1.0"));
    plugIn->m_fVolume = 0.25f;
    tick();
    EXPECT_EQ(windowText(volumeBox), before);

    plugIn->sendUpdateGUI();
    ASSERT_EQ(request, 1u);
    tick();
    tick();
    EXPECT_EQ(plugIn->m_nHostMessages[HOST_MSG_QUERY_OWN_GUI], 1);
    EXPECT_EQ(request, 0u);
    EXPECT_EQ(windowText(volumeBox).Left(3), CString("0.2"));

    // A plug-in that answers the query keeps its request standing.
    plugIn->m_bAnswerQuery = true;
    plugIn->sendUpdateGUI();
    tick();
    tick();
    EXPECT_EQ(plugIn->m_nHostMessages[HOST_MSG_QUERY_OWN_GUI], 3);
    EXPECT_EQ(request, 1u);
    plugIn->m_bAnswerQuery = false;
    tick();
    EXPECT_EQ(request, 0u);
}

TEST_F(DesignerViewMetersTest, ViewMenuStatesFollowTheModuleAndTheWindows)
{
    // Routed from the main frame, as the menu is (or asked of the view itself).
    auto update = [&](UINT id, CCmdTarget* target = nullptr) {
        StateCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(target ? target : frame, FALSE);
        return ui;
    };
    // Block Diagram: disabled without a module, enabled for a module that offers it.
    EXPECT_FALSE(update(CDesignerView::kCmdBlockDiagram).enabled);
    CUserDSPFilter blockModule;
    blockModule.m_bBlockDiagram = true;
    doc->m_pCurrentModule = &blockModule;
    EXPECT_TRUE(update(CDesignerView::kCmdBlockDiagram).enabled);
    blockModule.m_bBlockDiagram = false;
    EXPECT_FALSE(update(CDesignerView::kCmdBlockDiagram).enabled);
    blockModule.m_bBlockDiagram = true;
    // Another view active: the view, asked all the same, answers disabled and without tick.
    frame->SetActiveView(nullptr);
    StateCmdUI other = update(CDesignerView::kCmdBlockDiagram, view);
    EXPECT_FALSE(other.enabled);
    EXPECT_EQ(other.checked, 0);
    frame->SetActiveView(view);
    doc->m_pCurrentModule = nullptr;

    EXPECT_TRUE(update(CDesignerView::kCmdAnalyzer).enabled);
    EXPECT_EQ(update(CDesignerView::kCmdStatusWindow).checked, 0);
    view->getStatusWindow().ShowWindow(SW_SHOW);
    EXPECT_EQ(update(CDesignerView::kCmdStatusWindow).checked, 1);
}

TEST_F(DesignerViewMetersTest, HidingTheViewStopsTheTickAndHidesItsToolWindows)
{
    view->getStatusWindow().ShowWindow(SW_SHOW);
    view->getSidechainDialog().ShowWindow(SW_SHOW);
    view->OnShowWindow(FALSE, 0);
    EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kDisplayTimer));
    EXPECT_FALSE(view->getStatusWindow().IsWindowVisible());
    EXPECT_FALSE(view->getSidechainDialog().IsWindowVisible());
    // Shown again by the frame (status 3): the tick runs; the windows stay hidden.
    view->OnShowWindow(TRUE, 3);
    EXPECT_TRUE(view->isViewTimerRunning(CDesignerView::kDisplayTimer));
    EXPECT_FALSE(view->getStatusWindow().IsWindowVisible());
    // Shown for another reason: the tick is not restarted.
    view->OnShowWindow(FALSE, 0);
    view->OnShowWindow(TRUE, 0);
    EXPECT_FALSE(view->isViewTimerRunning(CDesignerView::kDisplayTimer));
}

// A real application on the private JACK server: a plug-in with meter
// controls plays a file once; the meters move, a picture is taken, and when
// the file has ended playback stops and the input/output meters fall to zero.
class DesignerViewMetersStreamTest : public JackProgramTest<CMeterTestView> {
protected:
    DesignerViewMetersStreamTest()
        : ProgramTest(RUNTIME_CLASS(CMeterTestView), RUNTIME_CLASS(CQuovinDoc), {1700, 820, true})
    {
    }
    void SetUp() override
    {
        CMeterTestView::s_bHasProject = false;
        ProgramTest::SetUp();
    }
};

TEST_F(DesignerViewMetersStreamTest, MetersMoveWhileAFilePlaysOnceAndFallToZeroWhenItEnds)
{
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, 3 * kRate / 2, 0.8, 0.4));  // louder on the left
    ASSERT_NE(doc->loadPlugIn(testPlugInPath("VelkariTestMeter").c_str(), true), nullptr);
    ASSERT_NE(view->getModule(), nullptr);  // the rack build has set the meter bank up
    ASSERT_TRUE(view->m_ControlMeter[0].IsWindowVisible());
    view->clearAllMeters(true);  // binding shows the bound meters full: from here on only the tick moves them
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);

    // The display tick feeds the meters while the file plays.
    ASSERT_TRUE(pumpUntil([&] {
        return view->m_InputMeterL.getLevel() > 0.3f && view->m_InputMeterR.getLevel() > 0.1f &&
               view->m_ControlMeter[0].getLevel() > 0.3f && view->m_ControlMeter[5].getLevel() > 0.0f;
    })) << "input " << view->m_InputMeterL.getLevel() << " control " << view->m_ControlMeter[0].getLevel();
    EXPECT_GT(view->m_InputMeterL.getLevel(), view->m_InputMeterR.getLevel());
    pumpEvents();
    const std::string path = screenshotFile("prototype_meters_playing.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    ASSERT_TRUE(AfxGrabWindowToPng(frame, path.c_str()));
    EXPECT_GT(std::filesystem::file_size(path), 1000u);

    // Played once: the tick stops playback after the end and the meters fall.
    ASSERT_TRUE(pumpUntil([&] { return doc->getTransportMode() == CQuovinDoc::kModeStopped; }));
    pumpEvents();
    for (CLEDMeter* meter : {&view->m_InputMeterL, &view->m_InputMeterR, &view->m_OutputMeterL, &view->m_OutputMeterR})
        EXPECT_FLOAT_EQ(meter->getLevel(), 0.0f);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test

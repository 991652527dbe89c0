// The device-under-test sweep driven from "Frequency" with test-double
// meters, the timer messages sent by the test: the points of each table, the
// start timer instead of a wait, the step period, the monitor source, the
// result display and what hides it, stray ticks, timer 3 gone at the end.
#include "analyzer_test_support.h"

#include "analyzer/window/osc_dialog.h"
#include "modules/oscillator.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "screenshot_file.h"

#include <cmath>
#include <vector>

namespace {

using velkari::test::AnalyzerWindowTest;
using velkari::test::pumpEvents;

// Meters whose levels follow the band-pass: the device under test reads as a
// gentle low-pass, the plug-in flat at -6 dB (on the meters' 0..1 scale).
class CTestSweepHost : public ISweepHost {
public:
    void startOscillatorStream() override { ++streamStarts; }
    void setInputBandPass(float fFrequency, float fQ) override
    {
        bandPass.push_back(fFrequency);
        q = fQ;
    }
    void enableInputBandPass(bool bOn) override { enabled.push_back(bOn); }
    float dutLevel(int channel) override
    {
        const float f = bandPass.empty() ? 0.0f : bandPass.back();
        const float dB = f > 1000.0f ? -20.0f * std::log10(f / 1000.0f) : 0.0f;
        return (dB - (channel == 0 ? 1.0f : 2.0f) + 60.0f) / 60.0f;
    }
    float plugInLevel(int channel) override { return (54.0f - static_cast<float>(channel)) / 60.0f; }
    void setDUTStereo(bool bStereo) override { stereo = bStereo; }
    void setMonitorSource(int source) override { monitor = source; }

    int streamStarts = 0;
    std::vector<float> bandPass;
    std::vector<bool> enabled;
    float q = 0.0f;
    bool stereo = true;
    int monitor = 0;
};

class DUTSweepTest : public AnalyzerWindowTest {
protected:
    void SetUp() override
    {
        AnalyzerWindowTest::SetUp();
        osc.destroyControls();
        osc.initFilter(8192);
        osc.prepareForPlay();
        ASSERT_TRUE(panel.Create(COscDialog::IDD, nullptr));
        panel.bindOscillatorControls(&osc);
        panel.setFrequencyDisplay(440.0f);
        dlg.m_pOscDialog = &panel;
        dlg.setSweepHost(&host);
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
    }
    void TearDown() override
    {
        if (panel.GetSafeHwnd())
            panel.DestroyWindow();
        AnalyzerWindowTest::TearDown();
    }
    void click(int id)
    {
        static_cast<CButton*>(dlg.GetDlgItem(id))->SendMessage(BM_CLICK);
        pumpEvents();
    }
    void tick(UINT_PTR id) { dlg.SendMessage(WM_TIMER, id, 0); }
    CString text(int id)
    {
        CString s;
        dlg.GetDlgItemText(id, s);
        return s;
    }
    // "Frequency", the start timer's tick, then timer 3 until the sweep ends;
    // the step period after each point.
    std::vector<int> runSweep()
    {
        click(IDC_AN_RESP_FREQUENCY);
        EXPECT_TRUE(dlg.m_bSweepStarting);
        EXPECT_EQ(dlg.getTimerPeriod(CAnalyzerDialog::kSweepStartTimer), CAnalyzerDialog::kSweepSettle_ms);
        tick(CAnalyzerDialog::kSweepStartTimer);
        std::vector<int> periods{static_cast<int>(dlg.getTimerPeriod(CAnalyzerDialog::kSweepTimer))};
        for (int guard = 0; dlg.m_bSweepRunning && guard < 100; ++guard) {
            tick(CAnalyzerDialog::kSweepTimer);
            periods.push_back(static_cast<int>(dlg.getTimerPeriod(CAnalyzerDialog::kSweepTimer)));
        }
        return periods;
    }

    COscillator osc;
    COscDialog panel;
    CTestSweepHost host;
};

TEST_F(DUTSweepTest, EachTableSweepsItsPointsOnTheTimerAndShowsThem)
{
    const struct {
        int radio;
        size_t points;
        float second;
        float beforeLast;
    } tables[] = {
        {IDC_AN_SWEEP_OCTAVE, 12, 31.25f, 16000.0f},
        {IDC_AN_SWEEP_HALF, 22, 22.097f, 16000.0f},
        {IDC_AN_SWEEP_THIRD, 32, 19.686f, 16000.0f},
    };
    dlg.setDUTMode(true);
    for (const auto& t : tables) {
        click(t.radio);
        host = CTestSweepHost();
        const std::vector<int> periods = runSweep();
        const std::vector<float> f = CAnalyzerDialog::sweepFrequencies(dlg.m_nSweepTable);
        ASSERT_EQ(f.size(), t.points);
        EXPECT_FLOAT_EQ(f[0], 15.625f);
        EXPECT_NEAR(f[1], t.second, 0.001f);
        EXPECT_FLOAT_EQ(f[t.points - 2], t.beforeLast);
        EXPECT_NEAR(f.back(), 20158.736f, 0.001f);

        // One point per tick: the first at the start timer's tick, the
        // others on timer 3; the band-pass went through the table.
        EXPECT_EQ(periods.size(), t.points);
        EXPECT_EQ(host.streamStarts, 1);
        EXPECT_EQ(host.bandPass, f);
        EXPECT_EQ(host.q, 100.0f);
        EXPECT_EQ(host.enabled, (std::vector<bool>{true, false}));
        ASSERT_EQ(dlg.m_SweepLeft.size(), t.points);
        for (size_t i = 0; i < t.points; ++i) {
            const float expected = f[i] > 1000.0f ? -20.0f * std::log10(f[i] / 1000.0f) : 0.0f;
            EXPECT_NEAR(dlg.m_SweepLeft[i], expected - 1.0f, 1e-3f) << i;
            EXPECT_NEAR(dlg.m_SweepRight[i], expected - 2.0f, 1e-3f) << i;
        }
        // 2000 ms until the next frequency reaches 1 kHz, 1000 ms from then
        // on; timer 3 is gone at the end.
        for (size_t i = 0; i + 1 < t.points; ++i)
            EXPECT_EQ(periods[i], f[i + 1] >= 1000.0f ? 1000 : 2000) << i;
        EXPECT_EQ(periods.back(), 0);
        EXPECT_EQ(dlg.getTimerPeriod(CAnalyzerDialog::kSweepStartTimer), 0u);

        // The end: the oscillator stopped at its own frequency again, the
        // tables enabled, both windows showing the points.
        EXPECT_FALSE(dlg.m_bSweepRunning);
        EXPECT_FALSE(panel.isRunning());
        EXPECT_NEAR(panel.getOscillatorFrequency(), 440.0f, 0.01f);
        EXPECT_TRUE(dlg.GetDlgItem(IDC_AN_SWEEP_THIRD)->IsWindowEnabled());
        EXPECT_TRUE(dlg.m_bShowSweepResults);
        EXPECT_TRUE(dlg.upperGraph().isShowingSweepPoints());
        ASSERT_EQ(dlg.lowerGraph().getSweepPoints(), static_cast<int>(t.points));
        EXPECT_EQ(dlg.lowerGraph().getSweepLevels()[3], dlg.m_SweepRight[3]);
        EXPECT_EQ(dlg.upperGraph().m_nSweepResolution, dlg.m_nSweepTable);
        EXPECT_EQ(text(IDC_AN_LABEL_UPPER), "Left F.R.");
        EXPECT_EQ(text(IDC_AN_LABEL_LOWER), "Right F.R.");
    }
    const std::string path = velkari::test::screenshotFile("analyzer_dut_sweep.png", VELKARI_ANALYZER_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(&dlg, path.c_str()));

    // Stray ticks after the end change nothing.
    const std::vector<float> results = dlg.m_SweepLeft;
    tick(CAnalyzerDialog::kSweepTimer);
    tick(CAnalyzerDialog::kSweepStartTimer);
    EXPECT_EQ(dlg.m_SweepLeft, results);
    EXPECT_FALSE(dlg.m_bSweepRunning);
    EXPECT_EQ(host.bandPass.size(), 32u);
}

TEST_F(DUTSweepTest, WhileStartingAndRunningTheWindowStaysFreeAndFrequencyStartsNoSecondSweep)
{
    dlg.setDUTMode(true);
    click(IDC_AN_RESP_FREQUENCY);
    ASSERT_TRUE(dlg.m_bSweepStarting);
    EXPECT_FALSE(dlg.m_bSweepRunning);
    EXPECT_TRUE(panel.isRunning());
    // The oscillator's frequency control goes down to 20 Hz only.
    EXPECT_LE(panel.getOscillatorFrequency(), 20.0f);
    EXPECT_FALSE(dlg.GetDlgItem(IDC_AN_SWEEP_OCTAVE)->IsWindowEnabled());
    // A tick of timer 3 before the start records nothing.
    tick(CAnalyzerDialog::kSweepTimer);
    EXPECT_EQ(dlg.m_nSweepIndex, 0);
    click(IDC_AN_RESP_FREQUENCY);
    tick(CAnalyzerDialog::kSweepStartTimer);
    EXPECT_TRUE(dlg.m_bSweepRunning);
    EXPECT_EQ(dlg.m_nSweepIndex, 1);
    click(IDC_AN_RESP_FREQUENCY);
    EXPECT_EQ(host.streamStarts, 1);
    EXPECT_EQ(dlg.m_nSweepIndex, 1);
    EXPECT_NEAR(panel.getOscillatorFrequency(), 31.25f, 0.1f);
}

TEST_F(DUTSweepTest, ThePlugInMonitorRecordsTheOutputMeters)
{
    click(IDC_AN_MONITOR_PLUGIN);
    EXPECT_EQ(dlg.m_nMonitorSource, 1);
    EXPECT_EQ(host.monitor, 1);
    dlg.setDUTMode(true);
    runSweep();
    ASSERT_EQ(dlg.m_SweepLeft.size(), 12u);
    for (size_t i = 0; i < 12; ++i) {
        EXPECT_NEAR(dlg.m_SweepLeft[i], -6.0f, 1e-4f) << i;
        EXPECT_NEAR(dlg.m_SweepRight[i], -7.0f, 1e-4f) << i;
    }
    click(IDC_AN_MONITOR_DUT);
    EXPECT_EQ(dlg.m_nMonitorSource, 0);
    EXPECT_EQ(host.monitor, 0);
    click(IDC_AN_DUT_MONO);
    EXPECT_FALSE(dlg.m_bDUTStereo);
    EXPECT_FALSE(host.stereo);
    click(IDC_AN_DUT_STEREO);
    EXPECT_TRUE(host.stereo);
}

TEST_F(DUTSweepTest, GraphSourcesAndTablesHideThePointsTheResultsStay)
{
    dlg.setDUTMode(true);
    runSweep();
    ASSERT_TRUE(dlg.upperGraph().isShowingSweepPoints());
    const std::vector<float> results = dlg.m_SweepLeft;
    auto* pSources = static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AN_GRAPH_SOURCES));
    pSources->SetCurSel(3);
    dlg.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AN_GRAPH_SOURCES, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(pSources->GetSafeHwnd()));
    EXPECT_FALSE(dlg.m_bShowSweepResults);
    EXPECT_FALSE(dlg.upperGraph().isShowingSweepPoints());
    EXPECT_FALSE(dlg.lowerGraph().isShowingSweepPoints());
    EXPECT_EQ(text(IDC_AN_LABEL_UPPER), "Left In");
    EXPECT_EQ(dlg.m_SweepLeft, results);

    dlg.showSweepResults();
    click(IDC_AN_SWEEP_HALF);
    EXPECT_EQ(dlg.m_nSweepTable, 1);
    EXPECT_FALSE(dlg.upperGraph().isShowingSweepPoints());
    EXPECT_EQ(dlg.lowerGraph().m_nSweepResolution, 1);
}

TEST_F(DUTSweepTest, DUTModeSetsTheSourcesAndReadoutsAndOutsideItFrequencyStartsNoSweep)
{
    dlg.setDUTMode(true);
    EXPECT_EQ(static_cast<CComboBox*>(dlg.GetDlgItem(IDC_AN_GRAPH_SOURCES))->GetCurSel(), 1);
    EXPECT_EQ(dlg.m_nLeftSource, 0);
    EXPECT_EQ(dlg.m_nRightSource, 1);
    EXPECT_EQ(text(IDC_AN_LABEL_UPPER), "Left In");
    EXPECT_TRUE(dlg.upperGraph().m_bShowAmplitudeReadout);
    for (int id : {IDC_AN_RESP_IMPULSE, IDC_AN_RESP_PHASE, IDC_AN_RESP_STEP})
        EXPECT_FALSE(dlg.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(dlg.GetDlgItem(IDC_AN_RESP_FREQUENCY)->IsWindowEnabled());
    // "Clear Snaps" redraws the plug-in's response outside this mode only:
    // here it starts no sweep.
    click(IDC_AN_CLEAR_SNAPS);
    EXPECT_FALSE(dlg.m_bSweepStarting);

    dlg.setDUTMode(false);
    EXPECT_EQ(dlg.m_nLeftSource, 1);
    EXPECT_EQ(dlg.m_nRightSource, 3);
    EXPECT_FALSE(dlg.lowerGraph().m_bShowAmplitudeReadout);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_AN_RESP_STEP)->IsWindowEnabled());
    click(IDC_AN_RESP_FREQUENCY);
    EXPECT_FALSE(dlg.m_bSweepStarting);
    EXPECT_EQ(host.streamStarts, 0);
    EXPECT_EQ(dlg.getTimerPeriod(CAnalyzerDialog::kSweepStartTimer), 0u);

    // Without the oscillator panel no sweep starts either.
    dlg.setDUTMode(true);
    dlg.m_pOscDialog = nullptr;
    click(IDC_AN_RESP_FREQUENCY);
    EXPECT_FALSE(dlg.m_bSweepStarting);
    EXPECT_EQ(host.streamStarts, 0);
}

}  // namespace

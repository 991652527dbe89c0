// The analyzer end to end on the private JACK server: a 1 kHz file plays
// through "MultiFilter", "&View/&Analyzer" opens the analyzer and both plot
// windows show a spectrum whose 0 dB peak is the bin nearest 1 kHz; "Freeze"
// holds the picture while the file plays on, "Un-Freeze" lets it move,
// "Snapshot" fills a slot in both windows, "Oscilloscope" shows a triggered
// trace; then the oscillator panel, started at 2 kHz, moves the peak. The
// waits are bounded by display ticks and blocks, never timed.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "../../analyzer/graph_peak.h"
#include "../../app/jack_program_fixture.h"
#include "modules/oscillator.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "resources/dialogs/oscillator_dialog.h"

#include <cmath>
#include <filesystem>
#include <vector>

namespace velkari::test {
namespace {

class AnalyzerStreamTest : public JackProgramTest<CTestDesignerView> {
protected:
    AnalyzerStreamTest() : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true}) {}

    CAnalyzerDialog& analyzer() { return view->getAnalyzer(); }
    static int peakBin(CFrequencyGraph& g) { return graphPeakBin(g); }
    std::vector<double> dataOf(CFrequencyGraph& g) { return std::vector<double>(g.getData(), g.getData() + g.getPoints()); }
    // Waits until the analyzer has cut `frames` more frames (each one a
    // block or two of audio); false when the stream stopped delivering.
    bool waitFrames(unsigned frames)
    {
        const unsigned target = analyzer().m_nFramesCut + frames;
        return pumpUntil([&] { return analyzer().m_nFramesCut >= target; });
    }
    void click(int id)
    {
        analyzer().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                               reinterpret_cast<LPARAM>(analyzer().GetDlgItem(id)->GetSafeHwnd()));
    }
    void picture(const char* name)
    {
        pumpEvents();
        const std::string path = screenshotFile(name, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(&analyzer(), path.c_str()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
};

TEST_F(AnalyzerStreamTest, LiveSpectrumFreezeSnapshotScopeAndTheOscillator)
{
    // A 1 kHz sine, long enough to play through every step.
    const std::string file = testRoot() + "/sine1k.wav";
    const size_t frames = static_cast<size_t>(kRate) * 60;
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f)
        samples[2 * f] = samples[2 * f + 1] =
            static_cast<float>(0.5 * std::sin(2.0 * 3.141592653589793 * 1000.0 * static_cast<double>(f) / kRate));
    ASSERT_TRUE(writeWav(file, 2, kRate, samples));

    doc->setChosenModule(0);
    doc->OnChooseModule();
    ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule && doc->m_pCurrentModule->m_sFilterName == "MultiFilter"; }));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // View/Analyzer
    pumpEvents();
    ASSERT_TRUE(analyzer().IsWindowVisible());

    // Spectrum: the bin nearest 1 kHz at 0 dB in both plot windows.
    const int bin1k = static_cast<int>(std::lround(1000.0 / kRate * 1024.0));
    ASSERT_TRUE(waitFrames(2)) << "no frames while the file plays";
    ASSERT_TRUE(pumpUntil([&] {
        return analyzer().upperGraph().getPoints() == 512 && peakBin(analyzer().upperGraph()) == bin1k &&
               peakBin(analyzer().lowerGraph()) == bin1k;
    }));
    EXPECT_NEAR(analyzer().upperGraph().getData()[bin1k], 0.0, 1e-9);
    EXPECT_NEAR(analyzer().lowerGraph().getData()[bin1k], 0.0, 1e-9);
    picture("analyzer_spectrum.png");

    // Freeze holds the picture while frames go on; Un-Freeze lets it move.
    click(IDC_AN_FREEZE);
    ASSERT_TRUE(analyzer().m_bFrozen);
    const std::vector<double> frozen = dataOf(analyzer().upperGraph());
    ASSERT_TRUE(waitFrames(4));
    EXPECT_EQ(dataOf(analyzer().upperGraph()), frozen);
    EXPECT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    click(IDC_AN_FREEZE);
    ASSERT_FALSE(analyzer().m_bFrozen);
    ASSERT_TRUE(pumpUntil([&] { return dataOf(analyzer().upperGraph()) != frozen; }));

    // Snapshot: a slot in both windows holding the data, drawn with it.
    click(IDC_AN_SNAPSHOT);
    EXPECT_TRUE(analyzer().upperGraph().isSnapshotUsed(0));
    EXPECT_TRUE(analyzer().lowerGraph().isSnapshotUsed(0));
    EXPECT_EQ(analyzer().upperGraph().getSnapshotPoints(0), 512);
    picture("analyzer_spectrum_snapshot.png");

    // Each tab of the control area.
    click(IDC_AN_CONTROLS);
    const char* tabPictures[] = {"analyzer_tab_fft.png", "analyzer_tab_scope.png", "analyzer_tab_ir_graphics.png",
                                 "analyzer_tab_dut.png"};
    for (int t = 0; t < 4; ++t) {
        analyzer().tabs().SetCurSel(t);
        analyzer().onTabChange();
        picture(tabPictures[t]);
    }
    analyzer().tabs().SetCurSel(0);
    analyzer().onTabChange();

    // Oscilloscope: a triggered trace of the sine.
    analyzer().CheckDlgButton(IDC_AN_FFT_MODE, BST_UNCHECKED);
    analyzer().CheckDlgButton(IDC_AN_SCOPE_MODE, BST_CHECKED);
    click(IDC_AN_SCOPE_MODE);
    ASSERT_FALSE(analyzer().m_bFFTMode);
    EXPECT_EQ(analyzer().tabs().GetCurSel(), 1);
    // The ring fills (twenty 1024-sample blocks), then each block shows the
    // stretch from a rising edge of the sine.
    ASSERT_TRUE(pumpUntil([&] {
        CFrequencyGraph& g = analyzer().upperGraph();
        return g.isRingPrimed() && g.m_nTriggerIndex >= 0 && analyzer().lowerGraph().m_nTriggerIndex >= 0;
    }));
    EXPECT_EQ(analyzer().upperGraph().getGraphType(), CFrequencyGraph::kTypeOscilloscope);
    picture("analyzer_scope.png");

    // The file stopped, the oscillator at 2 kHz moves the peak.
    analyzer().CheckDlgButton(IDC_AN_SCOPE_MODE, BST_UNCHECKED);
    analyzer().CheckDlgButton(IDC_AN_FFT_MODE, BST_CHECKED);
    click(IDC_AN_FFT_MODE);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    ASSERT_TRUE(pumpUntil([&] { return doc->getTransportMode() != CQuovinDoc::kModePlaying; }));
    doc->OnOscillators();  // the oscillator command: its stream and panel
    pumpEvents();
    COscDialog& osc = view->getOscDialog();
    ASSERT_TRUE(osc.IsWindowVisible());
    osc.setFrequencyDisplay(2000.0f);
    osc.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OSC_START, BN_CLICKED),
                    reinterpret_cast<LPARAM>(osc.GetDlgItem(IDC_OSC_START)->GetSafeHwnd()));
    ASSERT_TRUE(osc.isRunning());
    const double oscRate = doc->m_pOscillator->m_nSampleRate;
    const int bin2k = static_cast<int>(std::lround(2000.0 / oscRate * 1024.0));
    ASSERT_TRUE(pumpUntil([&] {
        return peakBin(analyzer().upperGraph()) == bin2k && peakBin(analyzer().lowerGraph()) == bin2k;
    })) << "peak at " << peakBin(analyzer().upperGraph()) << ", expected " << bin2k;
    picture("analyzer_oscillator_2k.png");
    const std::string oscPath = screenshotFile("oscillator_panel_running.png", VELKARI_PROTOTYPE_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(&osc, oscPath.c_str()));
    osc.stopOscillator();
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test

// The FIR designer end to end on the private JACK server: "FIR Rezizido" is
// chosen, the analyzer comes up with its FIR design panel, a low-pass is
// designed by "Optimal Method", the module's measured response (what
// "Frequency" shows) matches the response of its taps and meets the ripple
// and the attenuation, and a file of one tone in each band played through
// the module shows the stop-band tone at least the attenuation (less the
// ripple) below the other in the live spectrum.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "../../analyzer/graph_peak.h"
#include "../../app/jack_program_fixture.h"
#include "analyzer/fft.h"
#include "analyzer/magnitude_levels.h"
#include "modules/fir_designer.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <cmath>
#include <complex>
#include <filesystem>
#include <vector>

namespace velkari::test {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr unsigned kBins = 512;  // of the 1024-point transform

class FIRDesignerStreamTest : public JackProgramTest<CTestDesignerView> {
protected:
    FIRDesignerStreamTest() : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true})
    {}

    CAnalyzerDialog& analyzer() { return view->getAnalyzer(); }
    void click(int id)
    {
        static_cast<CButton*>(analyzer().GetDlgItem(id))->SendMessage(BM_CLICK);
        pumpEvents();
    }
    bool shown(int id)
    {
        CWnd* p = analyzer().GetDlgItem(id);
        return p && (p->GetStyle() & WS_VISIBLE) != 0;
    }
    // Enter in an edit of the analyzer: every edit is committed.
    void typeAndEnter(int id, const char* value)
    {
        analyzer().SetDlgItemText(id, value);
        MSG msg = {};
        msg.hwnd = analyzer().GetDlgItem(id)->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = VK_RETURN;
        EXPECT_TRUE(analyzer().PreTranslateMessage(&msg));
        pumpEvents();
    }
    void picture(const char* name)
    {
        pumpEvents();
        const std::string path = screenshotFile(name, VELKARI_PROTOTYPE_SCREENSHOT_DIR);
        ASSERT_TRUE(AfxGrabWindowToPng(&analyzer(), path.c_str()));
        EXPECT_GT(std::filesystem::file_size(path), 1000u);
    }
    static int peakBin(CFrequencyGraph& g) { return graphPeakBin(g); }
    int builtInIndex(const char* name)
    {
        for (int i = 0; i < static_cast<int>(doc->m_BuiltInModules.GetCount()); ++i)
            if (doc->m_BuiltInModules.getAt(i)->m_sFilterName == name)
                return i;
        return -1;
    }
};

TEST_F(FIRDesignerStreamTest, ALowPassDesignedInThePanelFiltersWhatPlays)
{
    const int index = builtInIndex("FIR Rezizido");
    ASSERT_GE(index, 0);
    doc->setChosenModule(index);
    doc->OnChooseModule();
    ASSERT_TRUE(pumpUntil([&] { return doc->m_pCurrentModule && doc->m_pCurrentModule->m_sFilterName == "FIR Rezizido"; }));
    auto* pDesigner = dynamic_cast<CFIRDesigner*>(doc->m_pCurrentModule->getPlugIn());
    ASSERT_NE(pDesigner, nullptr);

    // The analyzer comes up with the FIR design panel in its right-hand column.
    ASSERT_TRUE(pumpUntil([&] { return analyzer().IsWindowVisible(); }));
    for (int id : {IDC_AN_FIR_CALCULATE, IDC_AN_FIR_OPTIMAL, IDC_AN_FIR_EDGE1, IDC_AN_FIR_ORDER})
        EXPECT_TRUE(shown(id)) << id;
    EXPECT_FALSE(shown(IDC_AN_IR_LIST));
    EXPECT_EQ(analyzer().IsDlgButtonChecked(IDC_AN_FIR_OPTIMAL), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(pDesigner->m_nTaps, 64);  // the default design, made as it showed

    // A low-pass at the server's rate: pass band to 2 kHz, stop band from
    // 4 kHz, 1 dB ripple, 60 dB attenuation, 128 taps.
    const double rate = kRate;
    const double ripple = 1.0, attenuation = 60.0;
    typeAndEnter(IDC_AN_SAMPLE_RATE, "48000");
    EXPECT_EQ(analyzer().m_nSampleRate, kRate);
    analyzer().SetDlgItemText(IDC_AN_FIR_EDGE1, "2000");
    analyzer().SetDlgItemText(IDC_AN_FIR_EDGE2, "4000");
    typeAndEnter(IDC_AN_FIR_ORDER, "128");
    click(IDC_AN_FIR_CALCULATE);
    ASSERT_EQ(analyzer().m_LastFIROutcome.result, SFIRDesignOutcome::Result::Designed);
    ASSERT_EQ(pDesigner->m_nTaps, 128);

    // "Frequency" showed the module's measured magnitude response; measure it
    // once more through the engine and compare with the taps' own response.
    ASSERT_EQ(analyzer().upperGraph().getGraphType(), CFrequencyGraph::kTypeSpectrum);
    ASSERT_EQ(analyzer().upperGraph().getPoints(), static_cast<int>(kBins));
    picture("analyzer_fir_lowpass.png");
    ASSERT_TRUE(doc->measureImpulseResponse(false, kRate));
    const float* pResponse = doc->m_Engine.measurement().getImpulseResponse();
    std::vector<double> impulse(1024), re(1024), im(1024), measured(kBins);
    for (unsigned i = 0; i < 1024; ++i)
        impulse[i] = pResponse[2 * i];
    CFFT().transformDouble(1024, false, impulse.data(), nullptr, re.data(), im.data());
    levelsInDB(re.data(), im.data(), static_cast<int>(kBins), measured.data());
    const double testImpulse_dB = 20.0 * std::log10(32767.0 / 32768.0);
    int passBins = 0, stopBins = 0;
    for (unsigned k = 0; k < kBins; ++k) {
        EXPECT_NEAR(analyzer().upperGraph().getData()[k], measured[k], 1e-6) << k;
        std::complex<double> h = 0.0;
        for (int n = 0; n < 128; ++n)
            h += static_cast<double>(pDesigner->m_fFIRCoeffLeft[n]) * std::polar(1.0, -2.0 * kPi * k * n / 1024.0);
        const double fromTaps = 20.0 * std::log10(std::abs(h)) + testImpulse_dB;
        if (fromTaps > -90.0) {
            EXPECT_NEAR(measured[k], fromTaps, 0.01) << k;
        }
        const double hz = k * rate / 1024.0;
        if (hz <= 2000.0) {
            ++passBins;
            EXPECT_LE(std::abs(measured[k]), ripple + 0.001) << hz << " Hz";
        } else if (hz >= 4000.0) {
            ++stopBins;
            EXPECT_LE(measured[k], -attenuation + 0.001) << hz << " Hz";
        }
    }
    EXPECT_GT(passBins, 40);
    EXPECT_GT(stopBins, 400);

    // "Clear Snaps" shows the module's response again.
    click(IDC_AN_CLEAR_GRAPHS);
    ASSERT_EQ(analyzer().lowerGraph().getData()[100], 0.0);
    click(IDC_AN_CLEAR_SNAPS);
    ASSERT_EQ(analyzer().upperGraph().getPoints(), static_cast<int>(kBins));
    EXPECT_NEAR(analyzer().lowerGraph().getData()[100], measured[100], 1e-6);

    // One tone in each band, at the centres of transform bins, through the module.
    const int passBin = 21, stopBin = 213;  // 984.4 Hz and 9984.4 Hz
    const std::string file = testRoot() + "/two_tones.wav";
    const size_t frames = static_cast<size_t>(kRate) * 60;
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f) {
        const double t = static_cast<double>(f) / 1024.0;
        samples[2 * f] = samples[2 * f + 1] = static_cast<float>(0.4 * std::sin(2.0 * kPi * passBin * t) +
                                                                  0.4 * std::sin(2.0 * kPi * stopBin * t));
    }
    ASSERT_TRUE(writeWav(file, 2, kRate, samples));
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    const unsigned framesBefore = analyzer().m_nFramesCut;
    ASSERT_TRUE(pumpUntil([&] {
        return analyzer().m_nFramesCut >= framesBefore + 3 && analyzer().upperGraph().getPoints() == static_cast<int>(kBins) &&
               peakBin(analyzer().upperGraph()) == passBin;
    })) << "no live spectrum with its peak at the pass-band tone";
    for (CFrequencyGraph* pGraph : {&analyzer().upperGraph(), &analyzer().lowerGraph()}) {
        EXPECT_NEAR(pGraph->getData()[passBin], 0.0, 1e-9);
        EXPECT_LE(pGraph->getData()[stopBin], -(attenuation - ripple)) << "stop-band tone too loud";
    }
    picture("analyzer_fir_two_tones.png");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    ASSERT_TRUE(pumpUntil([&] { return doc->getTransportMode() != CQuovinDoc::kModePlaying; }));

    // Showing the analyzer again designs from its controls and shows the response.
    analyzer().SetDlgItemText(IDC_AN_FIR_ORDER, "96");
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // View/Analyzer
    ASSERT_TRUE(pumpUntil([&] { return pDesigner->m_nTaps == 96; }));
    EXPECT_TRUE(analyzer().IsWindowVisible());
    EXPECT_EQ(analyzer().upperGraph().getPoints(), static_cast<int>(kBins));
    EXPECT_NE(analyzer().upperGraph().getData()[0], 0.0);  // the response, not cleared data
    EXPECT_EQ(analyzer().upperGraph().getGraphType(), CFrequencyGraph::kTypeSpectrum);
    for (const MessageBoxRequest& r : prompts->prompts())
        ADD_FAILURE() << "prompt: " << r.text.str();
}

}  // namespace
}  // namespace velkari::test

// The plug-in responses beside real streams on the private JACK server: while
// a file plays through the one-sample delay, the four measuring buttons are
// refused with a word to the user and the live display stays; stopped, they
// measure; while the oscillator's stream runs through the same module, a
// measurement still gives the module's own response (the engine keeps the
// two apart).
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "../../app/jack_program_fixture.h"
#include "app/utilities.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "resources/dialogs/oscillator_dialog.h"

#include <chrono>
#include <string>

namespace velkari::test {
namespace {

class AnalyzerMeasureStreamTest : public JackProgramTest<CTestDesignerView> {
protected:
    AnalyzerMeasureStreamTest()
        : ProgramTest(RUNTIME_CLASS(CTestDesignerView), RUNTIME_CLASS(CQuovinDoc), {1560, 800, true})
    {
    }
    CAnalyzerDialog& analyzer() { return view->getAnalyzer(); }
    void click(int id)
    {
        analyzer().SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                               reinterpret_cast<LPARAM>(analyzer().GetDlgItem(id)->GetSafeHwnd()));
        pumpEvents();
    }
};

TEST_F(AnalyzerMeasureStreamTest, MeasurementsAreRefusedWhileAFilePlaysAndKeptApartFromTheOscillator)
{
    setFFTLength(1024.0f);
    const std::string file = testRoot() + "/tone.wav";
    ASSERT_TRUE(writeToneWav(file, static_cast<size_t>(kRate) * 30));
    ASSERT_NE(doc->loadPlugIn(testPlugInPath("VelkariTestDelay").c_str(), true), nullptr);
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // View/Analyzer
    pumpEvents();
    ASSERT_TRUE(analyzer().IsWindowVisible());

    // Playing: the live spectrum arrives and the buttons change nothing.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(132, 0), 0);  // Play
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModePlaying);
    const unsigned frames = analyzer().m_nFramesCut;
    ASSERT_TRUE(pumpUntil([&] { return analyzer().m_nFramesCut > frames + 1; }));
    for (int id : {IDC_AN_RESP_IMPULSE, IDC_AN_RESP_PHASE, IDC_AN_RESP_FREQUENCY, IDC_AN_RESP_STEP}) {
        prompts->clear();
        click(id);
        // The user is told why nothing is measured.
        ASSERT_EQ(prompts->prompts().size(), 1u) << id;
        EXPECT_EQ(prompts->prompts()[0].text, CString(CAnalyzerDialog::kRefusedWhilePlayingText)) << id;
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseNone) << id;
        EXPECT_EQ(analyzer().upperGraph().getGraphType(), CFrequencyGraph::kTypeSpectrum) << id;
        EXPECT_TRUE(analyzer().m_ResponseCapture.empty()) << id;
    }

    // Stopped: the delay measures.
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(134, 0), 0);  // Stop
    ASSERT_TRUE(pumpUntil([&] { return doc->getTransportMode() != CQuovinDoc::kModePlaying; }));
    // Blocks captured before the stop may still be on their way to the
    // window, and live audio takes the graphs over from a response: measure
    // once the last of them has been shown.
    ASSERT_TRUE(pumpUntil([&] {
        const unsigned cut = analyzer().m_nFramesCut;
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
        while (std::chrono::steady_clock::now() < until)
            pumpEvents();
        return analyzer().m_nFramesCut == cut;
    }));
    click(IDC_AN_RESP_IMPULSE);
    ASSERT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseImpulse);
    ASSERT_EQ(analyzer().upperGraph().getPoints(), 1024);
    EXPECT_EQ(analyzer().upperGraph().getData()[1], 1.0);

    // The oscillator's stream runs through the same module: the measurement
    // takes the module between two of its buffers and gives its response.
    doc->OnOscillators();
    pumpEvents();
    COscDialog& osc = view->getOscDialog();
    ASSERT_TRUE(osc.IsWindowVisible());
    osc.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_OSC_START, BN_CLICKED),
                    reinterpret_cast<LPARAM>(osc.GetDlgItem(IDC_OSC_START)->GetSafeHwnd()));
    ASSERT_TRUE(osc.isRunning());
    const unsigned oscFrames = analyzer().m_nFramesCut;
    ASSERT_TRUE(pumpUntil([&] { return analyzer().m_nFramesCut > oscFrames + 1; }));
    for (int round = 0; round < 5; ++round) {
        click(IDC_AN_RESP_IMPULSE);
        ASSERT_EQ(analyzer().m_nImpulseFrames, 1024) << round;
        for (size_t i = 0; i < 1024; ++i)
            ASSERT_EQ(analyzer().m_ImpulseLeft[i], i == 1 ? 1.0 : 0.0) << "round " << round << ", sample " << i;
        pumpEvents();
    }
    osc.stopOscillator();
}

}  // namespace
}  // namespace velkari::test

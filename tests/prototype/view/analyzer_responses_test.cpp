// The analyzer's plug-in responses, driven from its buttons: the number of
// frames each measurement takes by FFT length and long length, the long
// length's edit kept within 23..10000 ms, the refusals (a wave file playing,
// live input, an output-only plug-in) that change nothing, a one-sample
// delay's impulse and phase, the flat magnitude response of a unity module,
// normalised time responses, and the response on show measured again after
// a rack control, a preset or the FFT length changes (and not while the
// window is hidden).
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "analyzer_measure_fixture.h"

#include "audio/engine/impulse_response_files.h"
#include "controls/clipboard_text.h"
#include "prototype/rack/rack_ids.h"

#include <cmath>

namespace velkari::test {
namespace {

using AnalyzerResponsesTest = AnalyzerMeasureTest;

// The level of the test impulse (32767 of 32768) in dB.
const double kImpulseLevelDB = 20.0 * std::log10(32767.0 / 32768.0);

TEST_F(AnalyzerResponsesTest, MeasurementLengthsFollowTheFFTLengthAndTheLongLength)
{
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    showIROptions();
    const struct {
        unsigned fft;
        bool longLength;
        int impulse;  // frames of "Impulse"
        int step;     // frames of "Step": the long length does not apply
        int bins;     // points of "Frequency" and "Phase"
    } cases[] = {
        {1024, false, 1024, 1024, 512},
        {4096, false, 4096, 4096, 2048},
        {1024, true, 22050, 1024, 512},  // 500 ms at 44100 Hz
        {4096, true, 22050, 4096, 2048},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fft << (c.longLength ? " long" : " default"));
        chooseFFTLength(c.fft);
        mouseClick(c.longLength ? IDC_AN_LONG_IR_LENGTH : IDC_AN_DEFAULT_IR_LENGTH);
        EXPECT_EQ(analyzer().m_bDefaultIRLength, !c.longLength);
        EXPECT_EQ(analyzer().GetDlgItem(IDC_AN_LONG_IR_EDIT)->IsWindowEnabled() != FALSE, c.longLength);

        click(IDC_AN_RESP_IMPULSE);
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseImpulse);
        EXPECT_EQ(analyzer().m_nImpulseFrames, c.impulse);
        for (CFrequencyGraph* g : {&upper(), &lower()}) {
            EXPECT_EQ(g->getGraphType(), CFrequencyGraph::kTypeImpulse);
            EXPECT_EQ(g->getPoints(), c.impulse);
            EXPECT_TRUE(g->m_bScaleToDataLength);
            // The delay's impulse, normalised to 1.
            EXPECT_EQ(g->getData()[0], 0.0);
            EXPECT_DOUBLE_EQ(g->getData()[1], 1.0);
        }
        EXPECT_TRUE(isChecked(IDC_AN_SCOPE_MODE));
        EXPECT_FALSE(analyzer().GetDlgItem(IDC_AN_LOG_X)->IsWindowEnabled());

        click(IDC_AN_RESP_STEP);
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseStep);
        EXPECT_EQ(upper().getGraphType(), CFrequencyGraph::kTypeStep);
        EXPECT_EQ(upper().getPoints(), c.step);
        EXPECT_EQ(upper().getData()[0], 0.0);
        EXPECT_DOUBLE_EQ(upper().getData()[c.step - 1], 1.0);

        for (int id : {IDC_AN_RESP_FREQUENCY, IDC_AN_RESP_PHASE}) {
            click(id);
            EXPECT_EQ(upper().getPoints(), c.bins) << id;
            EXPECT_EQ(lower().getPoints(), c.bins) << id;
            EXPECT_EQ(static_cast<int>(analyzer().m_ResponseCapture.size()), 4 * c.bins) << id;
        }
        EXPECT_TRUE(isChecked(IDC_AN_FFT_MODE));
        EXPECT_TRUE(analyzer().GetDlgItem(IDC_AN_LOG_X)->IsWindowEnabled());
    }
}

TEST_F(AnalyzerResponsesTest, TheLongLengthEditKeepsWhatIsTypedWithin23To10000)
{
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    showIROptions();
    mouseClick(IDC_AN_LONG_IR_LENGTH);
    const struct {
        const char* typed;
        UINT kept;
    } cases[] = {
        {"0", 23}, {"abc", 23}, {"", 23}, {"22", 23}, {"23", 23}, {"750", 750},
        {"10000", 10000}, {"10001", 10000}, {"20000", 10000}, {"-5", 10000}, {"99999999999", 10000},
    };
    for (const auto& c : cases) {
        typeAndEnter(IDC_AN_LONG_IR_EDIT, c.typed);
        EXPECT_EQ(analyzer().m_uLongIRLength_ms, c.kept) << '"' << c.typed << '"';
        EXPECT_EQ(analyzerText(IDC_AN_LONG_IR_EDIT), intToString(static_cast<int>(c.kept))) << '"' << c.typed << '"';
    }
    // With an impulse response on show the committed length is measured at once.
    click(IDC_AN_RESP_IMPULSE);
    EXPECT_EQ(upper().getPoints(), 441000);
    typeAndEnter(IDC_AN_LONG_IR_EDIT, "100");
    EXPECT_EQ(upper().getPoints(), 4410);
    EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseImpulse);
}

// What a refused measurement must leave as it was.
struct ShownResponse {
    int kind;
    int type;
    std::vector<double> upper;
    std::vector<double> lower;
    std::vector<double> capture;
    bool operator==(const ShownResponse&) const = default;
};

TEST_F(AnalyzerResponsesTest, RefusedMeasurementsChangeNothing)
{
    ScopedUiResponder ui;
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    auto shown = [&] {
        return ShownResponse{analyzer().m_nResponseKind, upper().getGraphType(), dataOf(upper()), dataOf(lower()),
                             analyzer().m_ResponseCapture};
    };
    auto tryEveryMeasurement = [&](const char* why) {
        const ShownResponse before = shown();
        copyTextToClipboard("left alone");
        for (int id : {IDC_AN_RESP_IMPULSE, IDC_AN_RESP_STEP, IDC_AN_RESP_FREQUENCY, IDC_AN_RESP_PHASE}) {
            click(id);
            EXPECT_TRUE(shown() == before) << why << ", button " << id;
        }
        analyzer().refreshResponseGraph();
        EXPECT_TRUE(shown() == before) << why << ", refresh";
    };
    click(IDC_AN_RESP_FREQUENCY);
    ASSERT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseFrequency);

    // The transport's mode is set by hand below, with no stream behind it:
    // the view's display tick would see a playback that ended and stop it.
    view->KillTimer(CDesignerView::kDisplayTimer);
    const int idle = doc->m_nTransportMode;
    const struct {
        int mode;
        const char* why;
    } busy[] = {{CQuovinDoc::kModePlaying, "a wave file playing"}, {CQuovinDoc::kModeSoundCardInput, "live input"}};
    for (const auto& b : busy) {
        doc->m_nTransportMode = b.mode;
        tryEveryMeasurement(b.why);
        // The impulse-response tools refuse too.
        click(IDC_AN_H_TO_CLIP);
        EXPECT_EQ(getTextFromClipboard(), "left alone") << b.why;
        doc->m_nTransportMode = idle;
    }

    // An output-only (synth) plug-in takes no test signal.
    ASSERT_NE(loadTestPlugIn("VelkariTestSynth"), nullptr);
    ASSERT_TRUE(doc->isOutputOnlyPlugInLoaded());
    tryEveryMeasurement("an output-only plug-in");
}

TEST_F(AnalyzerResponsesTest, AOneSampleDelayShowsItsImpulseAtIndexOneAndALinearWrappedPhase)
{
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    click(IDC_AN_RESP_IMPULSE);
    const std::vector<double> impulse = dataOf(upper());
    ASSERT_EQ(impulse.size(), 1024u);
    for (size_t i = 0; i < impulse.size(); ++i)
        ASSERT_EQ(impulse[i], i == 1 ? 1.0 : 0.0) << i;

    // The lag of d samples: 360 d k / 1024 degrees, rising, wrapped into
    // -180..180. One sample reaches 180 degrees only at half the sample rate.
    auto expectLag = [&](int d, int wrapsExpected) {
        click(IDC_AN_RESP_PHASE);
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponsePhase);
        for (CFrequencyGraph* g : {&upper(), &lower()}) {
            EXPECT_EQ(g->getGraphType(), CFrequencyGraph::kTypePhase);
            ASSERT_EQ(g->getPoints(), 512);
            int wraps = 0;
            for (int k = 0; k < 512; ++k) {
                const double lag = std::fmod(360.0 * d * k / 1024.0, 360.0);
                ASSERT_NEAR(g->getData()[k], lag <= 180.0 ? lag : lag - 360.0, 1e-3) << "delay " << d << ", bin " << k;
                if (k > 0 && g->getData()[k] < g->getData()[k - 1])
                    ++wraps;
            }
            EXPECT_EQ(wraps, wrapsExpected) << "delay " << d;
        }
    };
    expectLag(1, 0);
    EXPECT_EQ(upper().getDataMinDB(), 0.0f);
    EXPECT_EQ(upper().getDataMaxDB(), 179.0f);
    picture("analyzer_phase_response.png");

    // Three samples (the taps of a user plug-in, from the clipboard): the
    // phase wraps once, at bin 171.
    ASSERT_NE(loadTestPlugIn("VelkariTestIRTarget"), nullptr);
    std::vector<float> taps(1024, 0.0f);
    taps[3] = 1.0f;
    copyTextToClipboard(CImpulseResponseFiles::impulseResponseText(taps.data(), taps.data(), 1024, 1024, 16));
    click(IDC_AN_CLIP_TO_H);
    expectLag(3, 1);
    EXPECT_EQ(upper().getDataMinDB(), -179.0f);
    EXPECT_EQ(upper().getDataMaxDB(), 179.0f);
}

TEST_F(AnalyzerResponsesTest, NormalisedTimeResponsesPeakAtOneAndUnnormalisedAtTheModulesGain)
{
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    // The preset list as the plug-ins menu's choice fills it.
    view->initPlugInPresets(doc->m_pCurrentModule->getPlugIn());
    CComboBox& presets = frame->getPresetCombo();
    presets.SetCurSel(presets.FindStringExact(-1, "Half"));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(CMainFrame::kPresetComboID, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(presets.GetSafeHwnd()));
    pumpEvents();
    showIROptions();
    ASSERT_TRUE(isChecked(IDC_AN_NORMALIZED_TD));
    const double half = 0.5 * 32767.0 / 32768.0;
    for (int id : {IDC_AN_RESP_IMPULSE, IDC_AN_RESP_STEP}) {
        click(id);
        const int at = id == IDC_AN_RESP_IMPULSE ? 1 : 1023;
        EXPECT_DOUBLE_EQ(upper().getData()[at], 1.0) << id;
        EXPECT_EQ(analyzer().m_fAmplitudeRange, 1.0f);
        EXPECT_EQ(analyzerText(IDC_AN_AMP_RANGE), "1.0");
        // Unchecked: the response on show is measured again, unnormalised.
        mouseClick(IDC_AN_NORMALIZED_TD);
        EXPECT_FALSE(analyzer().m_bNormalizeTDResponses);
        EXPECT_NEAR(upper().getData()[at], half, 1e-7) << id;
        mouseClick(IDC_AN_NORMALIZED_TD);
        EXPECT_DOUBLE_EQ(upper().getData()[at], 1.0) << id;
    }
}

TEST_F(AnalyzerResponsesTest, AUnityModuleHasAFlatMagnitudeResponseAtTheTestImpulsesLevel)
{
    // A unity-gain plug-in and the built-in convolver with its unit impulse.
    for (const char* pModule : {"VelkariTestGain", "ImpulseConvolver1024"}) {
        SCOPED_TRACE(pModule);
        if (CString(pModule) == "ImpulseConvolver1024")
            chooseBuiltInModule(7);
        else
            ASSERT_NE(loadTestPlugIn(pModule), nullptr);
        ASSERT_EQ(doc->m_pCurrentModule->m_sFilterName, CString(pModule));
        // The analyzer shown anew for the module, as the document asks, before the user clicks.
        pumpEvents();
        click(IDC_AN_RESP_FREQUENCY);
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseFrequency);
        for (CFrequencyGraph* g : {&upper(), &lower()}) {
            EXPECT_EQ(g->getGraphType(), CFrequencyGraph::kTypeSpectrum);
            ASSERT_EQ(g->getPoints(), 512);
            for (int k = 0; k < 512; ++k)
                ASSERT_NEAR(g->getData()[k], kImpulseLevelDB, 1e-5) << k;
        }
        // Ties go to the lowest bin: the peak is at DC.
        EXPECT_EQ(analyzer().m_nPeakLeftBin, 0);
        EXPECT_EQ(analyzer().m_nPeakRightBin, 0);
        EXPECT_NEAR(analyzer().m_fPeakLeftDB, kImpulseLevelDB, 1e-5);
        EXPECT_EQ(analyzerText(IDC_AN_MAX_UPPER_VALUE), "-0.00");
        EXPECT_EQ(analyzerText(IDC_AN_MAX_UPPER_FREQ), "0.00 Hz");
        EXPECT_EQ(analyzerText(IDC_AN_MAX_LOWER_HZ), "DC: -0.00 dB");
        EXPECT_TRUE(analyzer().GetDlgItem(IDC_AN_MAX_UPPER_VALUE)->IsWindowVisible());
    }
}

TEST_F(AnalyzerResponsesTest, TheResponseOnShowFollowsRackControlsAndTheFFTLength)
{
    ASSERT_NE(loadTestPlugIn("VelkariTestDelay"), nullptr);
    CWnd* pSlider = view->GetDlgItem(rack::slotSliderId(0));
    ASSERT_NE(pSlider, nullptr);
    auto moveGainSlider = [&](int position) {
        view->SendMessage(WM_VSCROLL, MAKEWPARAM(TB_THUMBTRACK, position), reinterpret_cast<LPARAM>(pSlider->GetSafeHwnd()));
        pumpEvents();
    };
    auto gainShown = [&] { return static_cast<double>(stringToFloat(text(rack::slotEditId(0)))); };

    click(IDC_AN_RESP_FREQUENCY);
    EXPECT_NEAR(analyzer().m_fPeakLeftDB, kImpulseLevelDB, 1e-5);
    // A rack slider: the magnitude follows the plug-in's gain.
    moveGainSlider(75);
    const double gain = gainShown();
    ASSERT_GT(std::fabs(gain - 1.0), 0.1);
    EXPECT_NEAR(upper().getData()[100], 20.0 * std::log10(gain) + kImpulseLevelDB, 0.05);
    EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseFrequency);

    // A preset chosen in the main window's list (as the plug-ins menu's
    // choice fills it): the response follows.
    view->initPlugInPresets(doc->m_pCurrentModule->getPlugIn());
    CComboBox& presets = frame->getPresetCombo();
    ASSERT_EQ(presets.GetCount(), 2);
    presets.SetCurSel(presets.FindStringExact(-1, "Half"));
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(CMainFrame::kPresetComboID, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(presets.GetSafeHwnd()));
    pumpEvents();
    EXPECT_NEAR(upper().getData()[100], 20.0 * std::log10(0.5) + kImpulseLevelDB, 1e-4);

    // The FFT length: the response is measured at the new length.
    chooseFFTLength(4096);
    EXPECT_EQ(upper().getPoints(), 2048);
    click(IDC_AN_RESP_PHASE);
    chooseFFTLength(2048);
    EXPECT_EQ(upper().getGraphType(), CFrequencyGraph::kTypePhase);
    EXPECT_EQ(upper().getPoints(), 1024);
    EXPECT_NEAR(upper().getData()[512], 90.0, 1e-3);

    // Hidden, a control change measures nothing.
    click(IDC_AN_RESP_FREQUENCY);
    const std::vector<double> before = dataOf(upper());
    view->PostMessage(2053, 0, 0);
    pumpEvents();
    ASSERT_FALSE(analyzer().IsWindowVisible());
    moveGainSlider(25);
    ASSERT_GT(std::fabs(gainShown() - gain), 0.1);
    EXPECT_EQ(dataOf(upper()), before);
    // Shown again, the next change is followed.
    view->PostMessage(2051, 0, 0);
    pumpEvents();
    moveGainSlider(30);
    EXPECT_NEAR(upper().getData()[100], 20.0 * std::log10(gainShown()) + kImpulseLevelDB, 0.05);
}

}  // namespace
}  // namespace velkari::test

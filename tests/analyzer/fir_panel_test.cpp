// The analyzer's FIR design panel driven from its controls: what showing it
// designs, the checks with their messages (nothing written after one), the
// order box, spin control and track bar, the tap count per type, "Equal
// Ripple", "Complement" twice, both methods, Enter/Escape, "FIR Tools" /
// "IR Directory", a target without a tap count (the impulse convolver) and a
// plug-in's arrays written without a hand-over of their own.
#include "analyzer_test_support.h"

#include "analyzer/fir/equiripple_design.h"
#include "analyzer/fir/taps_from_amplitude.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/window_grab.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "screenshot_file.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velkari::test::AnalyzerWindowTest;
using velkari::test::pumpEvents;

constexpr double kPi = 3.141592653589793;

// The amplitude of taps h at normalised frequency f.
double magnitudeAt(const float* h, int n, double f)
{
    double re = 0.0, im = 0.0;
    for (int k = 0; k < n; ++k) {
        re += h[k] * std::cos(2.0 * kPi * f * k);
        im -= h[k] * std::sin(2.0 * kPi * f * k);
    }
    return std::hypot(re, im);
}

class FIRPanelTest : public AnalyzerWindowTest {
protected:
    void SetUp() override
    {
        AnalyzerWindowTest::SetUp();
        left.assign(1024, 0.0f);
        right.assign(1024, 0.0f);
        // As the document sets the analyzer up for the FIR designer.
        dlg.setPlugInCurveBufferA(left.data());
        dlg.setPlugInCurveBufferB(right.data());
        dlg.setPlugInCurveFlags(&length);
        dlg.setTargetCommit([this] { ++commits; });
        dlg.m_bFIRDesignMode = true;
        dlg.m_bFIRModule = true;
        dlg.m_bResetFIROnShow = true;
        dlg.updateLayout();
        dlg.ShowWindow(SW_SHOW);
        pumpEvents();
    }

    void click(int id)
    {
        auto* pButton = static_cast<CButton*>(dlg.GetDlgItem(id));
        ASSERT_NE(pButton, nullptr) << id;
        pButton->SendMessage(BM_CLICK);
        pumpEvents();
    }
    void commitEdit(int id, const char* value)
    {
        dlg.SetDlgItemText(id, value);
        dlg.SendMessage(WM_COMMAND, MAKEWPARAM(id, EN_KILLFOCUS),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(id)->GetSafeHwnd()));
    }
    CString text(int id)
    {
        CString s;
        dlg.GetDlgItemText(id, s);
        return s;
    }
    bool visible(int id)
    {
        CWnd* p = dlg.GetDlgItem(id);
        return p && (p->GetStyle() & WS_VISIBLE) != 0;
    }
    bool readOnly(int id) { return (dlg.GetDlgItem(id)->GetStyle() & ES_READONLY) != 0; }
    int sliderPos() { return static_cast<CSliderCtrl*>(dlg.GetDlgItem(IDC_AN_FIR_ORDER_SLIDER))->GetPos(); }
    int spinPos() { return static_cast<CSpinButtonCtrl*>(dlg.GetDlgItem(IDC_AN_FIR_ORDER_SPIN))->GetPos(); }
    void spin(int pos, int delta)
    {
        NMUPDOWN nm = {};
        nm.hdr.hwndFrom = dlg.GetDlgItem(IDC_AN_FIR_ORDER_SPIN)->GetSafeHwnd();
        nm.hdr.idFrom = IDC_AN_FIR_ORDER_SPIN;
        nm.hdr.code = UDN_DELTAPOS;
        nm.iPos = pos;
        nm.iDelta = delta;
        dlg.SendMessage(WM_NOTIFY, IDC_AN_FIR_ORDER_SPIN, reinterpret_cast<LPARAM>(&nm));
    }
    void track(UINT code, int pos)
    {
        dlg.SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos),
                        reinterpret_cast<LPARAM>(dlg.GetDlgItem(IDC_AN_FIR_ORDER_SLIDER)->GetSafeHwnd()));
    }
    // The taps an equiripple low-pass of these settings has.
    static std::vector<double> lowPass(int taps, double e1, double e2, double rate, double stopWeight)
    {
        const double bands[4] = {0.0, e1 / rate, e2 / rate, 0.5};
        const double desired[2] = {1.0, 0.0};
        const double weights[2] = {1.0, stopWeight};
        std::vector<double> h(static_cast<size_t>(taps));
        EXPECT_EQ(designEquiripple(h.data(), taps, 2, bands, desired, weights, kEquirippleBandFilter),
                  EquirippleStatus::Converged);
        return h;
    }
    void expectTaps(const std::vector<double>& h)
    {
        ASSERT_EQ(length, static_cast<int>(h.size()));
        for (size_t i = 0; i < h.size(); ++i) {
            ASSERT_EQ(left[i], static_cast<float>(h[i])) << i;
            ASSERT_EQ(right[i], static_cast<float>(h[i])) << i;
        }
        for (size_t i = h.size(); i < 1024; ++i)
            ASSERT_EQ(left[i], 0.0f) << i;
    }

    std::vector<float> left, right;
    int length = 0;
    int commits = 0;
    // The default weight of the stopband: (10^(1/20) - 1) / 10^(-60/20).
    const double kDefaultRatio = (std::pow(10.0, 1.0 / 20.0) - 1.0) / std::pow(10.0, -3.0);
};

TEST_F(FIRPanelTest, ShowingTheDesignerShowsThePanelAndDesignsTheDefaultLowPass)
{
    for (int id : {IDC_AN_FIR_CALCULATE, IDC_AN_FIR_COMPLEMENT, IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_ORDER,
                   IDC_AN_FIR_ORDER_SLIDER, IDC_AN_FIR_OPTIMAL, IDC_AN_LINK_LR, IDC_AN_CLEAR_GRAPHS})
        EXPECT_TRUE(visible(id)) << id;
    for (int id : {IDC_AN_FIR_EDGE3, IDC_AN_FIR_EDGE4, IDC_AN_FIR_EDGE3_LABEL, IDC_AN_IR_LIST, IDC_AN_IMPORT_IR})
        EXPECT_FALSE(visible(id)) << id;
    EXPECT_EQ(text(IDC_AN_FIR_EDGE1_LABEL), "F_pass low");
    EXPECT_EQ(text(IDC_AN_FIR_EDGE2_LABEL), "F_stop high");
    EXPECT_EQ(text(IDC_AN_FIR_RIPPLE), "1.0");
    EXPECT_EQ(text(IDC_AN_FIR_ATTEN), "60.0");
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "64");
    EXPECT_EQ(sliderPos(), 64);
    EXPECT_EQ(spinPos(), 64);
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AN_FIR_OPTIMAL), static_cast<UINT>(BST_CHECKED));
    EXPECT_EQ(dlg.IsDlgButtonChecked(IDC_AN_FIR_TOOLS), static_cast<UINT>(BST_CHECKED));
    EXPECT_FALSE(dlg.upperGraph().m_bDesignMode);
    // 64 taps, pass band to 500 Hz and stop band from 2 kHz at 44100 Hz, the
    // stop band weighted by the ratio of the two ripples, handed over.
    expectTaps(lowPass(64, 500.0, 2000.0, 44100.0, kDefaultRatio));
    EXPECT_GE(commits, 1);
    EXPECT_NEAR(kDefaultRatio, 122.0, 0.2);

    const std::string path =
        velkari::test::screenshotFile("analyzer_fir_panel_default.png", VELKARI_ANALYZER_SCREENSHOT_DIR);
    EXPECT_TRUE(AfxGrabWindowToPng(&dlg, path.c_str()));
}

TEST_F(FIRPanelTest, RefusedSettingsNameTheTypesEdgesSelectTheBoxAndWriteNothing)
{
    const struct {
        int type;
        const char* edges[4];
        const char* message;
        int selected;  // edge box, -1 none
    } cases[] = {
        {IDC_AN_FIR_LOW_PASS, {"2000", "500", "", ""}, "F_pass low must be less than F_stop low", IDC_AN_FIR_EDGE1},
        {IDC_AN_FIR_HIGH_PASS, {"2000", "500", "", ""}, "F_pass high must be greater than F_stop high", IDC_AN_FIR_EDGE1},
        {IDC_AN_FIR_BAND_PASS, {"2000", "500", "5000", "7000"}, "F_stop low must be less than F_pass low", IDC_AN_FIR_EDGE1},
        {IDC_AN_FIR_BAND_STOP, {"2000", "500", "5000", "7000"}, "F_pass low must be less than F_stop low", IDC_AN_FIR_EDGE1},
        {IDC_AN_FIR_BAND_PASS, {"500", "2000", "1000", "7000"}, "Invalid band edges for BPF/BSF; check frequencies.",
         IDC_AN_FIR_EDGE3},
        {IDC_AN_FIR_BAND_PASS, {"500", "2000", "7000", "5000"}, "F_pass high must be less than F_stop high",
         IDC_AN_FIR_EDGE4},
        {IDC_AN_FIR_BAND_STOP, {"500", "2000", "7000", "5000"}, "F_stop high must be less than F_pass high",
         IDC_AN_FIR_EDGE4},
        {IDC_AN_FIR_LOW_PASS, {"500", "30000", "", ""}, CFIRDesignCalculator::kEdgesOutOfRange, IDC_AN_FIR_EDGE2},
    };
    const int boxes[4] = {IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_EDGE3, IDC_AN_FIR_EDGE4};
    for (const auto& c : cases) {
        click(c.type);
        const std::vector<float> before = left;
        const int beforeLength = length;
        const int beforeCommits = commits;
        for (int i = 0; i < 4; ++i)
            if (*c.edges[i])
                dlg.SetDlgItemText(boxes[i], c.edges[i]);
        ScopedPromptResponder prompts;
        click(IDC_AN_FIR_CALCULATE);
        ASSERT_EQ(prompts.prompts().size(), 1u) << c.message;
        EXPECT_EQ(prompts.prompts()[0].text, c.message);
        EXPECT_EQ(left, before) << c.message;
        EXPECT_EQ(length, beforeLength);
        EXPECT_EQ(commits, beforeCommits);
        auto* pEdit = static_cast<CEdit*>(dlg.GetDlgItem(c.selected));
        int start = -1, end = -1;
        pEdit->GetSel(start, end);
        EXPECT_EQ(start, 0) << c.message;
        EXPECT_EQ(end, text(c.selected).GetLength()) << c.message;
        for (int i = 0; i < 4; ++i)
            dlg.SetDlgItemText(boxes[i], i == 0 ? "500.0" : i == 1 ? "2000.0" : i == 2 ? "5000.0" : "7000.0");
    }
    // Each type's labels; the band types show edges 3 and 4.
    click(IDC_AN_FIR_BAND_STOP);
    EXPECT_EQ(text(IDC_AN_FIR_EDGE1_LABEL), "F_pass low");
    EXPECT_EQ(text(IDC_AN_FIR_EDGE2_LABEL), "F_stop low");
    EXPECT_EQ(text(IDC_AN_FIR_EDGE3_LABEL), "F_stop high");
    EXPECT_EQ(text(IDC_AN_FIR_EDGE4_LABEL), "F_pass high");
    EXPECT_TRUE(visible(IDC_AN_FIR_EDGE4));
    click(IDC_AN_FIR_HIGH_PASS);
    EXPECT_EQ(text(IDC_AN_FIR_EDGE1_LABEL), "F_stop high");
    EXPECT_EQ(text(IDC_AN_FIR_EDGE2_LABEL), "F_pass high");
    EXPECT_FALSE(visible(IDC_AN_FIR_EDGE4));

    // An edge at exactly half the sample rate is designed at 0.99 of it.
    click(IDC_AN_FIR_LOW_PASS);
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE1, "18000");
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE2, "22050");
    ScopedPromptResponder prompts;
    click(IDC_AN_FIR_CALCULATE);
    EXPECT_TRUE(prompts.prompts().empty());
    expectTaps(lowPass(64, 18000.0, 22050.0 * 0.99, 44100.0, kDefaultRatio));
}

TEST_F(FIRPanelTest, ADesignThatDoesNotConvergeIsReportedAndTheTargetKeepsItsTaps)
{
    click(IDC_AN_FIR_CALCULATE);
    const std::vector<float> designed = left;
    const int before = commits;
    // A pass band to 5 kHz and a stop band of the top 1 % of the band: 64
    // taps do not settle on an equiripple error within 40 iterations.
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE1, "5000");
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE2, "22050");
    ScopedPromptResponder prompts;
    click(IDC_AN_FIR_CALCULATE);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text, "Remez Exchange algorithm failed to converge.");
    EXPECT_EQ(dlg.m_LastFIROutcome.result, SFIRDesignOutcome::Result::NotConverged);
    EXPECT_EQ(left, designed);
    EXPECT_EQ(right, designed);
    EXPECT_EQ(length, 64);
    EXPECT_EQ(commits, before);
}

TEST_F(FIRPanelTest, OrderBoxSpinAndTrackBarAndTheTapsEachTypeDesigns)
{
    // The longest low-passes of these settings ask for ripples below what
    // double precision resolves: they do not converge, say so, and the
    // target keeps the taps it had.
    ScopedPromptResponder prompts;
    // The box when it loses focus: held within 8 ... 1024, the others follow.
    const struct {
        const char* typed;
        const char* shown;
    } typed[] = {{"3", "8"}, {"5000", "1024"}, {"abc", "8"}, {"65", "65"}};
    for (const auto& t : typed) {
        commitEdit(IDC_AN_FIR_ORDER, t.typed);
        EXPECT_EQ(text(IDC_AN_FIR_ORDER), t.shown) << t.typed;
        EXPECT_EQ(sliderPos(), stringToInt(t.shown));
        EXPECT_EQ(spinPos(), stringToInt(t.shown));
    }
    EXPECT_EQ(length, 65);  // a low-pass has as many taps as its order

    // The spin: one step from the box's order, or the spin's own position.
    spin(65, 1);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "66");
    spin(100, -1);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "100");
    spin(1024, 1);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "1024");
    EXPECT_EQ(sliderPos(), 1024);
    // The track bar: its thumb, Home and End; the end of a scroll changes nothing.
    track(SB_THUMBTRACK, 300);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "300");
    EXPECT_EQ(spinPos(), 300);
    EXPECT_EQ(length, 300);
    track(SB_ENDSCROLL, 0);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "300");
    track(SB_TOP, 0);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "1022");
    EXPECT_EQ(length, 300);
    ASSERT_EQ(prompts.prompts().size(), 3u);  // 1024 typed, 1024 spun, 1022
    for (const MessageBoxRequest& r : prompts.prompts())
        EXPECT_EQ(r.text, "Remez Exchange algorithm failed to converge.");
    track(SB_BOTTOM, 0);
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "8");
    EXPECT_EQ(length, 8);

    // A type resets the order to 64. Band-pass and band-stop add a tap, and
    // so does an even-order high-pass (an even count has a zero at half the
    // sample rate, in its pass band); 1024 designs 1023 taps.
    const struct {
        int type;
        const char* order;
        int taps;
    } counts[] = {
        {IDC_AN_FIR_BAND_PASS, nullptr, 65}, {IDC_AN_FIR_BAND_STOP, nullptr, 65}, {IDC_AN_FIR_HIGH_PASS, nullptr, 65},
        {IDC_AN_FIR_HIGH_PASS, "65", 65},    {IDC_AN_FIR_LOW_PASS, nullptr, 64},  {IDC_AN_FIR_BAND_PASS, "1024", 1023},
    };
    for (const auto& c : counts) {
        commitEdit(IDC_AN_FIR_ORDER, "100");
        click(c.type);
        EXPECT_EQ(text(IDC_AN_FIR_ORDER), "64");
        EXPECT_EQ(sliderPos(), 64);
        if (c.order)
            commitEdit(IDC_AN_FIR_ORDER, c.order);
        EXPECT_EQ(length, c.taps) << c.type << " " << (c.order ? c.order : "64");
    }
    // The even-order high-pass passes half the sample rate, where 64 taps
    // would have their zero.
    click(IDC_AN_FIR_HIGH_PASS);
    EXPECT_EQ(length, 65);
    EXPECT_GT(magnitudeAt(left.data(), length, 0.5), 0.5);
    EXPECT_LT(magnitudeAt(left.data(), length, 0.005), 0.1 * magnitudeAt(left.data(), length, 0.5));
}

TEST_F(FIRPanelTest, EqualRippleLocksTheLevelsAndWeighsTheBandsAlike)
{
    click(IDC_AN_FIR_EQUAL_RIPPLE);
    EXPECT_TRUE(readOnly(IDC_AN_FIR_RIPPLE));
    EXPECT_TRUE(readOnly(IDC_AN_FIR_ATTEN));
    EXPECT_FALSE(readOnly(IDC_AN_FIR_EDGE1));
    expectTaps(lowPass(64, 500.0, 2000.0, 44100.0, 1.0));
    click(IDC_AN_FIR_EQUAL_RIPPLE);
    EXPECT_FALSE(readOnly(IDC_AN_FIR_RIPPLE));
    expectTaps(lowPass(64, 500.0, 2000.0, 44100.0, kDefaultRatio));
}

TEST_F(FIRPanelTest, ComplementTwiceGivesBackTheDesign)
{
    click(IDC_AN_FIR_CALCULATE);
    const std::vector<float> designed = left;
    const int before = commits;
    click(IDC_AN_FIR_COMPLEMENT);
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_EQ(left[i], i % 2 == 0 ? -designed[i] : designed[i]) << i;
    EXPECT_EQ(right, left);
    click(IDC_AN_FIR_COMPLEMENT);
    EXPECT_EQ(left, designed);
    EXPECT_EQ(right, designed);
    EXPECT_EQ(commits, before + 2);
}

TEST_F(FIRPanelTest, BandEdgesWaitForCalculateWhichFlashesUntilThen)
{
    click(IDC_AN_FIR_CALCULATE);
    const std::vector<float> designed = left;
    commitEdit(IDC_AN_FIR_EDGE1, "1000");
    EXPECT_TRUE(static_cast<CFlashingButton*>(dlg.GetDlgItem(IDC_AN_FIR_CALCULATE))->isFlashing());
    EXPECT_EQ(left, designed);
    click(IDC_AN_FIR_CALCULATE);
    EXPECT_FALSE(static_cast<CFlashingButton*>(dlg.GetDlgItem(IDC_AN_FIR_CALCULATE))->isFlashing());
    expectTaps(lowPass(64, 1000.0, 2000.0, 44100.0, kDefaultRatio));
    // With the panel put away there is nothing to press.
    click(IDC_AN_IR_DIRECTORY);
    commitEdit(IDC_AN_FIR_EDGE2, "3000");
    EXPECT_FALSE(static_cast<CFlashingButton*>(dlg.GetDlgItem(IDC_AN_FIR_CALCULATE))->isFlashing());
}

TEST_F(FIRPanelTest, EnterCommitsEdgesOrderAndSampleRateInTurn)
{
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE1, "1000");
    dlg.SetDlgItemText(IDC_AN_FIR_ORDER, "3");
    dlg.SetDlgItemText(IDC_AN_SAMPLE_RATE, "48000");
    MSG msg = {};
    msg.hwnd = dlg.GetDlgItem(IDC_AN_FIR_ORDER)->GetSafeHwnd();
    msg.message = WM_KEYDOWN;
    msg.wParam = VK_RETURN;
    EXPECT_TRUE(dlg.PreTranslateMessage(&msg));
    pumpEvents();
    EXPECT_TRUE(dlg.IsWindowVisible());
    EXPECT_EQ(text(IDC_AN_FIR_ORDER), "8");
    EXPECT_EQ(dlg.m_nSampleRate, 48000);
    // The last design is the one at the new rate, with the new edge.
    expectTaps(lowPass(8, 1000.0, 2000.0, 48000.0, kDefaultRatio));
    EXPECT_FALSE(static_cast<CFlashingButton*>(dlg.GetDlgItem(IDC_AN_FIR_CALCULATE))->isFlashing());
}

TEST_F(FIRPanelTest, FrequencySamplingDesignsFromTheDrawnCurvesAndOptimalComesBack)
{
    click(IDC_AN_FIR_FREQ_SAMPLING);
    EXPECT_TRUE(dlg.upperGraph().m_bDesignMode);
    EXPECT_TRUE(dlg.lowerGraph().m_bDesignMode);
    for (int id : {IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_RIPPLE, IDC_AN_FIR_ATTEN})
        EXPECT_TRUE(readOnly(id)) << id;
    EXPECT_FALSE(dlg.GetDlgItem(IDC_AN_FIR_BAND_PASS)->IsWindowEnabled());
    // The taps of each window's curve, sampled at 33 points for 64 taps.
    EXPECT_EQ(dlg.m_LastFIROutcome.result, SFIRDesignOutcome::Result::Designed);
    EXPECT_EQ(length, 64);
    for (auto [pGraph, pTaps] : {std::pair{&dlg.upperGraph(), &left}, std::pair{&dlg.lowerGraph(), &right}}) {
        std::unique_ptr<CFloatArray> curve(pGraph->sampleDesignCurve(33));
        ASSERT_NE(curve, nullptr);
        std::vector<double> A(33), h(64);
        for (int k = 0; k < 33; ++k)
            A[static_cast<size_t>(k)] = curve->getAt(k, 1);
        tapsFromAmplitude(64, A.data(), h.data(), 1);
        for (size_t i = 0; i < 64; ++i)
            ASSERT_EQ((*pTaps)[i], static_cast<float>(h[i])) << i;
        EXPECT_NEAR(magnitudeAt(pTaps->data(), 64, 0.0), 1.0, 1e-5);
    }

    click(IDC_AN_FIR_OPTIMAL);
    EXPECT_FALSE(dlg.upperGraph().m_bDesignMode);
    EXPECT_FALSE(readOnly(IDC_AN_FIR_EDGE1));
    EXPECT_TRUE(dlg.GetDlgItem(IDC_AN_FIR_BAND_PASS)->IsWindowEnabled());
    expectTaps(lowPass(64, 500.0, 2000.0, 44100.0, kDefaultRatio));
}

TEST_F(FIRPanelTest, IRDirectoryStopsTheDesignsAndFIRToolsBringsThemBack)
{
    dlg.ShowWindow(SW_HIDE);
    dlg.m_bShowFIRToolButtons = true;
    dlg.ShowWindow(SW_SHOW);
    pumpEvents();
    ASSERT_TRUE(visible(IDC_AN_IR_DIRECTORY));
    click(IDC_AN_IR_DIRECTORY);
    EXPECT_FALSE(dlg.m_bFIRToolsMode);
    EXPECT_FALSE(visible(IDC_AN_FIR_CALCULATE));
    EXPECT_TRUE(visible(IDC_AN_IR_LIST));
    EXPECT_TRUE(visible(IDC_AN_IMPORT_IR));
    const std::vector<float> designed = left;
    commitEdit(IDC_AN_FIR_ORDER, "100");
    dlg.OnCalculate();
    EXPECT_EQ(left, designed);
    EXPECT_EQ(length, 64);

    click(IDC_AN_FIR_TOOLS);
    EXPECT_TRUE(dlg.m_bFIRToolsMode);
    EXPECT_TRUE(visible(IDC_AN_FIR_CALCULATE));
    EXPECT_FALSE(visible(IDC_AN_IR_LIST));
    EXPECT_FALSE(visible(IDC_AN_IMPORT_IR));
    EXPECT_EQ(length, 100);
}

TEST_F(FIRPanelTest, WithTheConvolverCurrentCalculateAndComplementChangeNothing)
{
    // The convolver hands over its arrays but no tap count.
    std::fill(left.begin(), left.end(), 0.0f);
    left[0] = right[0] = 1.0f;
    length = 1024;
    dlg.setPlugInCurveFlags(nullptr);
    dlg.setTargetCommit(nullptr);
    const int before = commits;
    ScopedPromptResponder prompts;
    click(IDC_AN_FIR_CALCULATE);
    click(IDC_AN_FIR_COMPLEMENT);
    commitEdit(IDC_AN_FIR_ORDER, "128");
    click(IDC_AN_FIR_BAND_PASS);
    EXPECT_EQ(left[0], 1.0f);
    EXPECT_EQ(right[0], 1.0f);
    for (size_t i = 1; i < 1024; ++i)
        ASSERT_EQ(left[i], 0.0f);
    EXPECT_EQ(length, 1024);
    EXPECT_EQ(commits, before);
    EXPECT_TRUE(prompts.prompts().empty());
}

TEST_F(FIRPanelTest, APlugInsOwnArraysGetTheWholeDesignWithoutAHandOver)
{
    // A user plug-in that asks for the analyzer's taps: no hand-over of its
    // own, so the arrays are written from a copy once the design is whole.
    dlg.setTargetCommit(nullptr);
    commitEdit(IDC_AN_FIR_ORDER, "33");
    expectTaps(lowPass(33, 500.0, 2000.0, 44100.0, kDefaultRatio));
    click(IDC_AN_FIR_COMPLEMENT);
    EXPECT_EQ(left[0], -static_cast<float>(lowPass(33, 500.0, 2000.0, 44100.0, kDefaultRatio)[0]));
    // A refusal leaves them as they are.
    const std::vector<float> before = left;
    dlg.SetDlgItemText(IDC_AN_FIR_EDGE1, "3000");
    ScopedPromptResponder prompts;
    click(IDC_AN_FIR_CALCULATE);
    EXPECT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(left, before);
    EXPECT_EQ(length, 33);
}

}  // namespace

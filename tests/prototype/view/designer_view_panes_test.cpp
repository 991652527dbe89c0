// The prototype view's audio-file list (on the main frame), its status
// lines, the sample-rate text and the two graph panes that draw the
// captured audio as a scope or a spectrum, on a real main window (offscreen).
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "comma_locale.h"
#include "controls/control_messages.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/doc_template.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"
#include "test_environment.h"
// CTestDesignerView belongs to another file of the test program.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace velkari::test {

// The view with the captured blocks in the test's hands.
class CPanesView : public CDesignerView {
    DECLARE_DYNCREATE(CPanesView)
public:
    void setCapture(int nChannels, const std::vector<float>& in, const std::vector<float>& out)
    {
        std::copy(in.begin(), in.end(), m_CaptureA.begin());
        std::copy(out.begin(), out.end(), m_CaptureB.begin());
        m_nCaptureChannels = nChannels;
        m_nCaptureLength = static_cast<int>(out.size());
    }
};
IMPLEMENT_DYNCREATE(CPanesView, CDesignerView)

namespace {

namespace fs = std::filesystem;

class PanesTest : public ProgramTest<CPanesView> {
protected:
    PanesTest() : ProgramTest(RUNTIME_CLASS(CPanesView), RUNTIME_CLASS(CQuovinDoc), {1560, 800}) {}

    CComboBox& files() { return frame->getAudioFileCombo(); }
    std::vector<std::string> entries()
    {
        std::vector<std::string> texts;
        for (int i = 0; i < files().GetCount(); ++i) {
            CString text;
            files().GetLBText(i, text);
            const auto* path = static_cast<const CString*>(files().GetItemDataPtr(i));
            texts.push_back(text.str() + (path ? " @ " + path->str() : std::string()));
        }
        return texts;
    }
    static std::string writeTone(const fs::path& path, int rate)
    {
        fs::create_directories(path.parent_path());
        SF_INFO info{};
        info.channels = 1;
        info.samplerate = rate;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
        EXPECT_NE(f, nullptr);
        std::vector<float> samples(rate / 10, 0.25f);
        if (f) {
            sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
            sf_close(f);
        }
        return path.string();
    }
    // A graph-pane button pressed, as its click posts it.
    void choosePaneMode(int mode)
    {
        view->PostMessage(WM_SKIN_RADIO_CLICKED, velkari::controls::notifyWParam(&view->m_GraphButtons[mode]), 0);
        ASSERT_TRUE(pumpUntil([&] { return view->getGraphPaneMode() == mode; }));
    }
    static std::vector<float> sine(int n, double cyclesPerSample, float amplitude)
    {
        std::vector<float> v(n);
        for (int i = 0; i < n; ++i)
            v[i] = amplitude * static_cast<float>(std::sin(2.0 * M_PI * cyclesPerSample * i));
        return v;
    }
    CFrequencyGraph& upper() { return view->getUpperGraph(); }
    CFrequencyGraph& lower() { return view->getLowerGraph(); }
};

TEST_F(PanesTest, TheAudioFileListKeepsOneEntryPerFileAndChoosesFromIt)
{
    const fs::path root = testRoot();
    const std::string toneA = writeTone(root / "A" / "tone.wav", 44100);
    const std::string toneB = writeTone(root / "B" / "tone.wav", 22050);
    const std::string other = writeTone(root / "A" / "other.wav", 48000);
    EXPECT_EQ(entries(), (std::vector<std::string>{"No Audio File Loaded"}));
    EXPECT_EQ(files().GetCurSel(), 0);

    const std::string a = "tone.wav @ " + toneA, b = "tone.wav @ " + toneB, o = "other.wav @ " + other;
    const struct {
        std::string file;
        std::vector<std::string> list;
        int selected;
        const char* rate;
    } steps[] = {
        {toneA, {a}, 0, "fs: 44.100 kHz"},          // the placeholder goes
        {toneA, {a}, 0, "fs: 44.100 kHz"},          // the same name and path: one entry
        {toneB, {a, b}, 1, "fs: 22.050 kHz"},       // the same name, another path: a second entry
        {toneA, {a, b}, 0, "fs: 44.100 kHz"},       // chosen in turn: no entry more
        {toneB, {a, b}, 1, "fs: 22.050 kHz"},
        {other, {a, b, o}, 2, "fs: 48.000 kHz"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.file);
        ASSERT_TRUE(doc->setAudioFile(s.file.c_str(), false));
        EXPECT_EQ(entries(), s.list);
        EXPECT_EQ(files().GetCurSel(), s.selected);
        EXPECT_EQ(frame->getSampleRateText(), s.rate);
    }

    // Choosing an entry makes its file current; the list stays.
    files().SetCurSel(1);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(CMainFrame::kAudioFileComboID, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(files().GetSafeHwnd()));
    EXPECT_EQ(doc->m_strAudioFile, CString(toneB.c_str()));
    EXPECT_EQ(frame->getSampleRateText(), "fs: 22.050 kHz");
    EXPECT_EQ(entries(), (std::vector<std::string>{a, b, o}));

    // Filled afresh: the current file, selected.
    view->initAudioFileCombo();
    EXPECT_EQ(files().GetCurSel(), 0);
}

TEST_F(PanesTest, TheSampleRateReadsInKilohertzWithThreeDecimalsInAnyLocale)
{
    const struct {
        int rate;
        const char* text;
    } cases[] = {{44100, "fs: 44.100 kHz"}, {48000, "fs: 48.000 kHz"}, {96000, "fs: 96.000 kHz"},
                 {22050, "fs: 22.050 kHz"}, {11025, "fs: 11.025 kHz"}, {192000, "fs: 192.000 kHz"}};
    ScopedCommaLocale comma;
    for (const auto& c : cases) {
        view->showSampleRate(c.rate);
        EXPECT_EQ(frame->getSampleRateText(), c.text) << c.rate;
    }
    // The form's "Sample Rate" label stays empty: the status bar shows the rate.
    CString label;
    view->GetDlgItemText(IDC_SAMPLE_RATE_LABEL, label);
    EXPECT_EQ(label, "");
}

TEST_F(PanesTest, StatusLinesGoToTheWindowAndTheHiddenListWhichClearingLeaves)
{
    auto* pList = dynamic_cast<CListBox*>(view->GetDlgItem(IDC_STATUS_LINES));
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(pList->IsWindowVisible());
    const int nBefore = pList->GetCount();
    doc->addStatusText("first line");
    doc->addStatusText("second line");
    ASSERT_EQ(pList->GetCount(), nBefore + 2);
    CString last;
    pList->GetText(pList->GetCount() - 1, last);
    EXPECT_EQ(last, "second line");
    EXPECT_EQ(pList->GetCurSel(), pList->GetCount() - 1);
    EXPECT_NE(view->getStatusWindow().getLogText().Find("first line\nsecond line\n"), -1);

    doc->clearStatusText();
    EXPECT_EQ(view->getStatusWindow().getLogText(), "");
    EXPECT_EQ(pList->GetCount(), nBefore + 2) << "the hidden list keeps its lines";
}

struct PieceCase {
    const char* what;
    int channels;
    int upperSource, lowerSource;  // the analyzer's graph-source choices
    int pieces;
};

const PieceCase kPieceCases[] = {
    {"stereo, the output's two channels", 2, 1, 3, 2},
    {"stereo, the input's two channels", 2, 0, 2, 2},
    {"stereo, input left over output left", 2, 0, 1, 2},
    {"mono", 1, 1, 3, 4},
};

// Input sample k is k + 1, output sample k is -(k + 1): every sample of the
// two blocks can be told apart.
TEST_F(PanesTest, ScopePanesTakeTheBlockInPiecesOfTheirSources)
{
    for (const PieceCase& c : kPieceCases) {
        SCOPED_TRACE(c.what);
        std::vector<float> in(4096), out(4096);
        for (int k = 0; k < 4096; ++k) {
            in[k] = static_cast<float>(k + 1);
            out[k] = -static_cast<float>(k + 1);
        }
        view->getAnalyzer().m_nLeftSource = c.upperSource;
        view->getAnalyzer().m_nRightSource = c.lowerSource;
        view->setCapture(c.channels, in, out);
        const int upperBefore = upper().getBlockCount();
        const int lowerBefore = lower().getBlockCount();
        ASSERT_TRUE(view->updateGraphs());
        EXPECT_EQ(upper().getGraphType(), CFrequencyGraph::kTypeOscilloscope);
        EXPECT_EQ((upper().getBlockCount() - upperBefore + 20) % 20, c.pieces);
        EXPECT_EQ((lower().getBlockCount() - lowerBefore + 20) % 20, c.pieces);
        // What each pane's ring took, piece after piece.
        const int frames = c.pieces * 1024;
        for (int pane = 0; pane < 2; ++pane) {
            CFrequencyGraph& g = pane == 0 ? upper() : lower();
            const int source = pane == 0 ? c.upperSource : c.lowerSource;
            const int start = (pane == 0 ? upperBefore : lowerBefore) * 1024;
            for (int f = 0; f < frames; f += 97) {
                const int k = c.channels == 2 ? f * 2 + (source >= 2 ? 1 : 0) : f;
                const bool bInput = c.channels == 2 && (source == 0 || source == 2);
                const float expected = (bInput ? in[k] : out[k]) / 32768.0f;
                ASSERT_FLOAT_EQ(g.scopeRing().readAt(start + f), expected) << "pane " << pane << " frame " << f;
            }
            if (c.channels == 2) {
                EXPECT_EQ(g.m_bAltColour, source == 0 || source == 2) << "marked as showing input";
            }
        }
    }
}

TEST_F(PanesTest, SpectrumPanesKeepTheirPictureThroughASilentBlock)
{
    choosePaneMode(1);
    view->setCapture(1, std::vector<float>(4096, 0.0f), sine(4096, 64.0 / 1024.0, 16384.0f));
    ASSERT_TRUE(view->updateGraphs());
    EXPECT_EQ(upper().getGraphType(), CFrequencyGraph::kTypeSpectrum);
    EXPECT_FALSE(upper().m_bLinearFrequency) << "Log (f)";
    ASSERT_EQ(upper().getPoints(), 512);
    ASSERT_EQ(lower().getPoints(), 512);
    // Bin 64 carries the tone and reads 0 dB after the peak normalisation.
    EXPECT_NEAR(upper().getData()[64], 0.0, 1e-9);
    EXPECT_LT(upper().getData()[300], -60.0);
    const std::vector<double> shown(upper().getData(), upper().getData() + 512);

    view->setCapture(1, std::vector<float>(4096, 0.0f), std::vector<float>(4096, 0.0f));
    ASSERT_TRUE(view->updateGraphs());
    ASSERT_EQ(upper().getPoints(), 512);
    EXPECT_EQ(std::vector<double>(upper().getData(), upper().getData() + 512), shown) << "the silent block drew nothing";

    choosePaneMode(2);
    view->setCapture(1, std::vector<float>(4096, 0.0f), sine(4096, 128.0 / 1024.0, 8000.0f));
    ASSERT_TRUE(view->updateGraphs());
    EXPECT_TRUE(upper().m_bLinearFrequency) << "Lin (f)";
    EXPECT_NEAR(lower().getData()[128], 0.0, 1e-9);
    grabMainWindowPicture(frame, "prototype_graph_panes.png");
}

TEST_F(PanesTest, JoystickModeDrawsNothingAndHidesThePanes)
{
    EXPECT_TRUE(upper().IsWindowVisible());
    EXPECT_TRUE(lower().IsWindowVisible());
    choosePaneMode(3);
    EXPECT_FALSE(upper().IsWindowVisible());
    EXPECT_FALSE(lower().IsWindowVisible());
    view->setCapture(2, sine(4096, 0.01, 1000.0f), sine(4096, 0.02, 1000.0f));
    const int before = upper().getBlockCount();
    const int points = upper().getPoints();
    EXPECT_TRUE(view->updateGraphs());
    EXPECT_EQ(upper().getBlockCount(), before);
    EXPECT_EQ(upper().getPoints(), points);
    // A block announced by the engine's message is not drawn either.
    view->refreshAnalyzerGraphs();
    EXPECT_EQ(upper().getBlockCount(), before);

    choosePaneMode(0);
    EXPECT_TRUE(upper().IsWindowVisible());
    EXPECT_TRUE(lower().IsWindowVisible());
    view->refreshAnalyzerGraphs();
    EXPECT_EQ((upper().getBlockCount() - before + 20) % 20, 2) << "the message's road draws the panes";
}

TEST_F(PanesTest, WithoutABlockThePanesShowOneZeroAndTheAnswerIsNo)
{
    view->setCapture(2, {}, {});
    EXPECT_FALSE(view->updateGraphs());
    for (CFrequencyGraph* g : {&upper(), &lower()}) {
        ASSERT_EQ(g->getPoints(), 1);
        EXPECT_EQ(g->getData()[0], 0.0);
        EXPECT_EQ(g->getNumDivisions(), 25);
        EXPECT_EQ(g->getYMax(), 128);
    }
    // Both panes lie in the graph place, one above the other.
    CRect place, up, low;
    view->GetDlgItem(IDC_GRAPH_PLACEHOLDER)->GetWindowRect(&place);
    upper().GetWindowRect(&up);
    lower().GetWindowRect(&low);
    EXPECT_EQ(up.left, place.left);
    EXPECT_EQ(up.right, place.right);
    EXPECT_EQ(up.top, place.top);
    EXPECT_LT(up.bottom, low.top);
    EXPECT_LE(low.bottom, place.bottom);
}

TEST_F(PanesTest, GainSlidersAndTheFloatingDialogsTakeTheirPlaces)
{
    const struct {
        float input, output;
        int inputPos, outputPos;
    } gains[] = {{0.0f, 12.0f, 43, 0}, {-60.0f, -24.0f, 256, 128}};
    for (const auto& g : gains) {
        view->m_fInputGain_dB = g.input;
        view->m_fOutputGain_dB = g.output;
        view->setGainSliders();
        EXPECT_EQ(view->m_InputGainSlider.GetRangeMax(), 256);
        EXPECT_EQ(view->m_InputGainSlider.GetPos(), g.inputPos) << g.input;
        EXPECT_EQ(view->m_OutputGainSlider.GetPos(), g.outputPos) << g.output;
    }

    view->positionFloatingDialogs();
    CRect rcView, rcAnalyzer, rcOsc;
    view->GetWindowRect(&rcView);
    view->getAnalyzer().GetWindowRect(&rcAnalyzer);
    view->getOscDialog().GetWindowRect(&rcOsc);
    // Beside the view's right edge, kept inside the screen's work area.
    const int besideLeft = rcView.right - rcAnalyzer.Width() - 180;
    const CRect kept = keptOnWorkArea(
        CRect(besideLeft, rcView.top + 7, besideLeft + rcAnalyzer.Width(), rcView.top + 7 + rcAnalyzer.Height()));
    EXPECT_EQ(rcAnalyzer.left, kept.left);
    EXPECT_EQ(rcAnalyzer.top, kept.top);
    EXPECT_EQ(rcOsc.left, rcView.left + 5);
    EXPECT_EQ(rcOsc.top, rcView.top + 7);
}

}  // namespace
}  // namespace velkari::test

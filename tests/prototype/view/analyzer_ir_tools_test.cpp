// The analyzer's impulse-response tools, driven from their buttons and the
// IR1024 list: ".sir" text from "h(n)->Clip" and "Save h(n)" read back within
// 1e-16 (and "Save h(n)" writing its own text, asking before it overwrites,
// refusing a name without ".sir"); the reading rules as a table through
// "Clip->h(n)" into the convolver, whose processing then runs on the loaded
// taps; "Import IR" truncated, untruncated, mono and autoscaled; the list of
// the folder and its double click, into the convolver and into a user
// plug-in's own arrays.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "analyzer_measure_fixture.h"

#include "audio/engine/impulse_response_files.h"
#include "audio/plugin/plugin.h"
#include "controls/clipboard_text.h"
#include "modules/fir_designer.h"
#include "modules/impulse_convolver.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;
using Kind = ScopedUiResponder::Kind;

class AnalyzerIRToolsTest : public AnalyzerMeasureTest {
protected:
    void SetUp() override
    {
        AnalyzerMeasureTest::SetUp();
        if (HasFatalFailure())
            return;
        fs::create_directories(irFolder());
    }
    CImpulseConvolver* convolver()
    {
        return dynamic_cast<CImpulseConvolver*>(doc->m_pImpulseConvolverModule->getPlugIn());
    }
    CFIRDesigner* designer() { return dynamic_cast<CFIRDesigner*>(doc->m_pFIRDesignerModule->getPlugIn()); }
    static std::string readFile(const fs::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    std::vector<CString> listEntries()
    {
        std::vector<CString> entries;
        for (int i = 0; i < analyzer().irFileList().GetCount(); ++i) {
            CString name;
            analyzer().irFileList().GetText(i, name);
            entries.push_back(name);
        }
        // In the folder's order: compared as a sorted set.
        std::sort(entries.begin(), entries.end(), [](const CString& a, const CString& b) { return a.str() < b.str(); });
        return entries;
    }
    void doubleClickEntry(const char* pName)
    {
        CListBox& list = analyzer().irFileList();
        list.SetCurSel(pName ? list.FindStringExact(-1, pName) : -1);
        analyzer().SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AN_IR_LIST, LBN_DBLCLK),
                               reinterpret_cast<LPARAM>(list.GetSafeHwnd()));
        pumpEvents();
    }
    static std::vector<CString> messages(const ScopedUiResponder& ui)
    {
        std::vector<CString> texts;
        for (const auto& p : ui.promptsOf(Kind::MessageBox))
            texts.push_back(p.text);
        return texts;
    }
    // 1024 taps of a design: a few decades of magnitudes, M = 65 of them in use.
    static std::vector<float> designTaps(double sign)
    {
        std::vector<float> taps(1024, 0.0f);
        for (int i = 0; i < 65; ++i)
            taps[static_cast<size_t>(i)] = static_cast<float>(sign * std::sin(0.37 * (i + 1)) * std::pow(10.0, -(i % 12)));
        return taps;
    }
    static void expectWithin(const float* pValues, const std::vector<float>& expected, double tolerance, const char* what)
    {
        for (size_t i = 0; i < expected.size(); ++i)
            ASSERT_LE(std::fabs(static_cast<double>(pValues[i]) - expected[i]), tolerance) << what << " [" << i << "]";
    }
};

TEST_F(AnalyzerIRToolsTest, HnToClipAndSaveHnGiveSirTextThatReadsBackWithin1e16)
{
    ScopedUiResponder ui;
    chooseBuiltInModule(8);
    pumpEvents();
    ASSERT_TRUE(analyzer().m_bFIRToolsMode);
    const std::vector<float> left = designTaps(1.0), right = designTaps(-1.0 / 3.0);
    designer()->loadCoefficients(left.data(), right.data(), 1024);
    designer()->m_nTaps = 65;

    // "h(n)->Clip": the target's taps with 16 decimals, M its tap count.
    copyTextToClipboard("something else");
    click(IDC_AN_H_TO_CLIP);
    const CString clip = getTextFromClipboard();
    EXPECT_NE(clip.Find("\t// Length = 1024\n"), -1);
    EXPECT_NE(clip.Find("\tm_nIRLength = 65;\n"), -1);
    std::vector<float> l(1024), r(1024);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(clip, l.data(), r.data()));
    expectWithin(l.data(), left, 1e-16, "clipboard left");
    expectWithin(r.data(), right, 1e-16, "clipboard right");
    EXPECT_EQ(messages(ui), std::vector<CString>{"Impulse has been copied to the Clipboard!"});

    // "Save h(n)": its own text (not the clipboard's), CR LF lines, the WAV
    // twin beside it; the list shows the ".sir" only. No clipboard message.
    copyTextToClipboard("not an impulse response");
    const fs::path file = irFolder() / "design.sir";
    ui.answerFile(file.string().c_str());
    click(IDC_AN_SAVE_H);
    const auto dialogs = ui.promptsOf(Kind::FileDialog);
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_FALSE(dialogs[0].file.open);
    EXPECT_EQ(dialogs[0].file.filter, "SIR Files (*.sir)|*.sir||");
    EXPECT_EQ(dialogs[0].file.fileName, "impulse");
    EXPECT_EQ(fs::path(dialogs[0].file.initialFolder.GetString()), irFolder());
    ASSERT_TRUE(fs::exists(file));
    EXPECT_TRUE(fs::exists(irFolder() / "design.wav"));
    EXPECT_EQ(readFile(file).substr(0, 27), "\t// h(n) Impulse Response\r\n");
    std::fill(l.begin(), l.end(), 9.0f);
    ASSERT_TRUE(doc->m_Engine.impulseResponses().readImpulseResponse(file.string().c_str(), l.data(), r.data()));
    expectWithin(l.data(), left, 1e-16, "file left");
    expectWithin(r.data(), right, 1e-16, "file right");
    EXPECT_EQ(listEntries(), std::vector<CString>{"design.sir"});
    EXPECT_EQ(messages(ui).size(), 1u);

    // Saving over it asks first; "No" keeps the old file.
    { std::ofstream(file, std::ios::binary) << "old"; }
    ui.answerFile(file.string().c_str());
    ui.answerMessageBox(IDNO);
    click(IDC_AN_SAVE_H);
    ASSERT_EQ(messages(ui).size(), 2u);
    EXPECT_NE(messages(ui)[1].Find("already exists"), -1);
    EXPECT_EQ(readFile(file), "old");
    ui.answerFile(file.string().c_str());
    ui.answerMessageBox(IDYES);
    click(IDC_AN_SAVE_H);
    ASSERT_TRUE(doc->m_Engine.impulseResponses().readImpulseResponse(file.string().c_str(), l.data(), r.data()));
    expectWithin(l.data(), left, 1e-16, "replaced file");

    // A name without ".sir" is refused and nothing is written.
    ui.answerFile((irFolder() / "design.txt").string().c_str());
    click(IDC_AN_SAVE_H);
    EXPECT_EQ(messages(ui).back(), "Not a .SIR file.");
    EXPECT_FALSE(fs::exists(irFolder() / "design.txt"));

    // The convolver is no design target: h(n) is its measured response, M 1024.
    chooseBuiltInModule(7);
    pumpEvents();
    ASSERT_FALSE(analyzer().m_bFIRToolsMode);
    click(IDC_AN_H_TO_CLIP);
    const CString measured = getTextFromClipboard();
    EXPECT_NE(measured.Find("\tm_nIRLength = 1024;\n"), -1);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(measured, l.data(), r.data()));
    std::vector<float> unit(1024, 0.0f);
    unit[0] = 32767.0f / 32768.0f;
    expectWithin(l.data(), unit, 1e-16, "measured left");
    expectWithin(r.data(), unit, 1e-16, "measured right");
}

TEST_F(AnalyzerIRToolsTest, ClipToHnReadsByTheReadingRulesIntoTheConvolversTaps)
{
    ScopedUiResponder ui;
    chooseBuiltInModule(7);
    pumpEvents();
    const std::vector<float> left = designTaps(1.0), right = designTaps(-0.5);
    const CString full = CImpulseResponseFiles::impulseResponseText(left.data(), right.data(), 1024, 1024, 16);
    const std::string head = "\t// h(n) Impulse Response\n";
    const struct {
        const char* what;
        std::string text;
        std::vector<float> left, right;  // the first values; the rest of 1024 are 0
        bool loads;
    } cases[] = {
        {"the written shape", full.str(), left, right, true},
        {"by count, not by name or index",
         head + "\tm_nIRLength = 2;\n\tm_h_Right[5] = 0.25;\n\tm_h_Left[0] = 0.5;\n\tm_h_Left[1] = 0.75;\n\tm_h_Right[0] = -0.5;\n",
         {0.25f, 0.5f}, {0.75f, -0.5f}, true},
        {"a length comment of 512 is a value", head + "\t// Length = 512\n\tm_h_Left[0] = 0.5;\n\tm_h_Right[0] = 0.25;\n",
         {512.0f}, {0.25f}, true},
        {"all before m_nIRLength is dropped, its value unused",
         head + "\tfoo = 9;\n\tm_nIRLength = 7;\n\tm_h_Left[0] = 0.5;\n\tm_h_Right[0] = 0.25;\n", {0.5f}, {0.25f}, true},
        {"text that is no number reads 0", head + "\tm_nIRLength = 2;\n\tm_h_Left[0] = abc;\n\tm_h_Right[0] = 0.25;\n",
         {0.0f}, {0.25f}, true},
        {"a token starting with = is skipped", head + "\tm_nIRLength = 2;\n= 3;\n\tm_h_Left[0] = 0.5;\n\tm_h_Right[0] = 0.25;\n",
         {0.5f}, {0.25f}, true},
        {"fewer than 2048 values are split evenly",
         head + "\tm_nIRLength = 3;\n\ta = 0.1;\n\tb = 0.2;\n\tc = 0.3;\n", {0.1f, 0.2f}, {0.3f}, true},
        {"no marker", "\tm_h_Left[0] = 0.5;\n", {}, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Something else in the taps first, so that what the load leaves shows.
        const std::vector<float> before(1024, 0.125f);
        convolver()->loadImpulseResponse(before.data(), before.data(), 1024);
        const size_t promptsBefore = messages(ui).size();
        copyTextToClipboard(c.text.c_str());
        click(IDC_AN_CLIP_TO_H);
        if (!c.loads) {
            ASSERT_EQ(messages(ui).size(), promptsBefore + 1);
            EXPECT_EQ(messages(ui).back(), "Not a Velkari Impulse Response!");
            expectWithin(convolver()->m_h_Left, before, 0.0, "left kept");
            continue;
        }
        EXPECT_EQ(messages(ui).size(), promptsBefore);
        std::vector<float> expectLeft(1024, 0.0f), expectRight(1024, 0.0f);
        std::copy(c.left.begin(), c.left.end(), expectLeft.begin());
        std::copy(c.right.begin(), c.right.end(), expectRight.begin());
        expectWithin(convolver()->m_h_Left, expectLeft, 1e-16, "left");
        expectWithin(convolver()->m_h_Right, expectRight, 1e-16, "right");
        // "Clip->h(n)" then shows the impulse response.
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseImpulse);
    }

    // The convolver runs on the taps it was given: its measured impulse
    // response (unnormalised) is the loaded left channel on both outputs.
    showIROptions();
    mouseClick(IDC_AN_NORMALIZED_TD);
    ASSERT_FALSE(analyzer().m_bNormalizeTDResponses);
    copyTextToClipboard(full);
    click(IDC_AN_CLIP_TO_H);
    ASSERT_EQ(analyzer().m_nImpulseFrames, 1024);
    for (size_t i = 0; i < 1024; ++i) {
        ASSERT_NEAR(analyzer().m_ImpulseLeft[i], left[i] * 32767.0 / 32768.0, 1e-6) << i;
        ASSERT_NEAR(analyzer().m_ImpulseRight[i], left[i] * 32767.0 / 32768.0, 1e-6) << i;
    }
}

TEST_F(AnalyzerIRToolsTest, ImportIRTruncatedMonoAndAutoscaledWritesTheTaps)
{
    ScopedUiResponder ui;
    chooseBuiltInModule(7);
    pumpEvents();
    showIROptions();
    // A stereo file of 2048 frames (not listed: too long), a mono one of
    // 300, and an impulse of height 2 (its spectrum lies at +6.02 dB).
    std::vector<float> hall(2048 * 2), mono(300), loud(1024 * 2, 0.0f);
    for (size_t f = 0; f < 2048; ++f) {
        hall[2 * f] = 0.001f * static_cast<float>(f % 200);
        hall[2 * f + 1] = -0.0005f * static_cast<float>(f % 300);
    }
    for (size_t f = 0; f < mono.size(); ++f)
        mono[f] = 0.25f * static_cast<float>(std::cos(0.1 * static_cast<double>(f)));
    loud[0] = loud[1] = 2.0f;
    ASSERT_TRUE(writeWave(irFolder() / "hall.wav", 2, hall));
    ASSERT_TRUE(writeWave(irFolder() / "mono.wav", 1, mono));
    ASSERT_TRUE(writeWave(irFolder() / "loud.wav", 2, loud));

    const struct {
        const char* file;
        bool autoscale;
        bool autosave;
        std::vector<float> left, right;  // expected taps (then zero)
    } cases[] = {
        {"hall.wav", false, false, {}, {}},
        {"mono.wav", false, false, {}, {}},
        {"loud.wav", true, false, {1.0f}, {1.0f}},
        {"loud.wav", false, true, {2.0f}, {2.0f}},
    };
    std::vector<float> hallLeft(1024), hallRight(1024), monoTaps(1024, 0.0f);
    for (size_t f = 0; f < 1024; ++f) {
        hallLeft[f] = hall[2 * f];
        hallRight[f] = hall[2 * f + 1];
    }
    std::copy(mono.begin(), mono.end(), monoTaps.begin());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.file << (c.autoscale ? " autoscaled" : "") << (c.autosave ? " autosaved" : ""));
        if (isChecked(IDC_AN_AUTOSCALE_IMPORTS) != c.autoscale)
            mouseClick(IDC_AN_AUTOSCALE_IMPORTS);
        if (isChecked(IDC_AN_AUTOSAVE_TRUNCATED) != c.autosave)
            mouseClick(IDC_AN_AUTOSAVE_TRUNCATED);
        ASSERT_EQ(analyzer().m_bAutoscaleImports, c.autoscale);
        ASSERT_EQ(analyzer().m_bAutosaveTruncated, c.autosave);
        ASSERT_TRUE(analyzer().m_bTruncateIRs);
        ui.answerFile((irFolder() / c.file).string().c_str());
        click(IDC_AN_IMPORT_IR);
        std::vector<float> expectLeft(1024, 0.0f), expectRight(1024, 0.0f);
        if (CString(c.file) == "hall.wav") {
            expectLeft = hallLeft;
            expectRight = hallRight;
        } else if (CString(c.file) == "mono.wav") {
            expectLeft = expectRight = monoTaps;
        } else {
            std::copy(c.left.begin(), c.left.end(), expectLeft.begin());
            std::copy(c.right.begin(), c.right.end(), expectRight.begin());
        }
        expectWithin(convolver()->m_h_Left, expectLeft, 1e-7, "left");
        expectWithin(convolver()->m_h_Right, expectRight, 1e-7, "right");
        EXPECT_FALSE(analyzer().m_bLongIRLoaded);
        // The magnitude response of the new taps is shown.
        EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseFrequency);
        if (c.autoscale) {
            EXPECT_NEAR(analyzer().m_fPeakLeftDB, 0.0, 1e-3) << "the response after scaling peaks at 0 dB";
        }
    }
    const auto dialogs = ui.promptsOf(Kind::FileDialog);
    ASSERT_FALSE(dialogs.empty());
    EXPECT_TRUE(dialogs[0].file.open);
    EXPECT_EQ(dialogs[0].file.filter, "Wave Files (*.wav)|*.wav||");
    EXPECT_EQ(fs::path(dialogs[0].file.initialFolder.GetString()), irFolder());
    // The autosaved ".sir" lies beside its WAV: "loud_1024.sir", 8 decimals.
    ASSERT_TRUE(fs::exists(irFolder() / "loud_1024.sir"));
    std::vector<float> l(1024), r(1024);
    ASSERT_TRUE(doc->m_Engine.impulseResponses().readImpulseResponse((irFolder() / "loud_1024.sir").string().c_str(),
                                                                     l.data(), r.data()));
    EXPECT_EQ(l[0], 2.0f);
    EXPECT_EQ(r[0], 2.0f);
    // The list after the imports: the short files and the saved ".sir"; the
    // 2048-frame file is not listed, nor is a WAV with a ".sir" of its name.
    EXPECT_EQ(listEntries(), (std::vector<CString>{"loud.wav", "loud_1024.sir", "mono.wav"}));
    EXPECT_TRUE(messages(ui).empty());
}

TEST_F(AnalyzerIRToolsTest, ImportIRUntruncatedKeepsTheLongImpulseResponseForImpulse)
{
    ScopedUiResponder ui;
    showIROptions();
    // Unchecked before the convolver is chosen (its choice disables the box).
    mouseClick(IDC_AN_TRUNCATE_IRS);
    ASSERT_FALSE(analyzer().m_bTruncateIRs);
    chooseBuiltInModule(7);
    pumpEvents();
    EXPECT_FALSE(analyzer().GetDlgItem(IDC_AN_TRUNCATE_IRS)->IsWindowEnabled());
    std::vector<float> hall(2048 * 2);
    for (size_t f = 0; f < 2048; ++f) {
        hall[2 * f] = static_cast<float>(std::exp(-static_cast<double>(f) / 300.0));
        hall[2 * f + 1] = -hall[2 * f] / 2.0f;
    }
    ASSERT_TRUE(writeWave(irFolder() / "hall.wav", 2, hall));
    const std::vector<float> taps(convolver()->m_h_Left, convolver()->m_h_Left + 1024);
    ui.answerFile((irFolder() / "hall.wav").string().c_str());
    click(IDC_AN_IMPORT_IR);
    EXPECT_TRUE(analyzer().m_bLongIRLoaded);
    EXPECT_EQ(analyzer().m_nLongIRLength, 2048);
    expectWithin(convolver()->m_h_Left, taps, 0.0, "taps untouched");
    click(IDC_AN_RESP_IMPULSE);
    ASSERT_EQ(upper().getPoints(), 2048);
    ASSERT_EQ(lower().getPoints(), 2048);
    EXPECT_TRUE(upper().m_bScaleToDataLength);
    for (size_t f = 0; f < 2048; ++f) {
        ASSERT_EQ(upper().getData()[f], static_cast<double>(hall[2 * f])) << f;
        ASSERT_EQ(lower().getData()[f], static_cast<double>(hall[2 * f + 1])) << f;
    }
    EXPECT_TRUE(messages(ui).empty());
}

TEST_F(AnalyzerIRToolsTest, TheIR1024ListLoadsItsEntriesIntoTheConvolverAndAUserPlugIn)
{
    ScopedUiResponder ui;
    // The list of an empty folder, and no selection.
    chooseBuiltInModule(7);
    pumpEvents();
    analyzer().fillIRFileList();
    doubleClickEntry(nullptr);
    EXPECT_EQ(messages(ui).back(), "No IRs found. Place IRs in the IR1024 folder");

    // A ".sir" with its WAV twin, a short WAV and a long one.
    std::vector<float> room(1024), roomRight(1024);
    for (size_t i = 0; i < 1024; ++i) {
        room[i] = static_cast<float>(std::exp(-static_cast<double>(i) / 40.0) * std::cos(0.3 * static_cast<double>(i)));
        roomRight[i] = room[i] * 0.5f;
    }
    const CString roomText = CImpulseResponseFiles::impulseResponseText(room.data(), roomRight.data(), 1024, 1024, 16);
    ASSERT_TRUE(doc->m_Engine.impulseResponses().saveImpulseResponseText((irFolder() / "room.sir").string().c_str(),
                                                                        roomText, 44100));
    ASSERT_TRUE(fs::exists(irFolder() / "room.wav"));
    std::vector<float> shortWave(512 * 2), longWave(2048 * 2, 0.1f);
    for (size_t f = 0; f < 512; ++f) {
        shortWave[2 * f] = f == 0 ? 0.5f : 0.0f;
        shortWave[2 * f + 1] = f == 3 ? -0.25f : 0.0f;
    }
    ASSERT_TRUE(writeWave(irFolder() / "short.wav", 2, shortWave));
    ASSERT_TRUE(writeWave(irFolder() / "long.wav", 2, longWave));
    analyzer().fillIRFileList();
    EXPECT_EQ(listEntries(), (std::vector<CString>{"room.sir", "short.wav"}));
    EXPECT_EQ(analyzerText(IDC_AN_IR_LIST_LABEL), "IR1024 Files (Dbl-Click to Load)");
    for (int i = 0; i < analyzer().irFileList().GetCount(); ++i)
        EXPECT_EQ(analyzer().irFileList().GetItemData(i), 1u);
    doubleClickEntry(nullptr);
    EXPECT_EQ(messages(ui).back(), "Select an Impulse Response File from the list.");

    // A ".sir" entry loads as written; its magnitude response is shown.
    doubleClickEntry("room.sir");
    EXPECT_TRUE(analyzer().m_bIRLoaded);
    expectWithin(convolver()->m_h_Left, room, 1e-16, "room left");
    expectWithin(convolver()->m_h_Right, roomRight, 1e-16, "room right");
    EXPECT_EQ(analyzer().m_nResponseKind, CAnalyzerDialog::kResponseFrequency);
    picture("analyzer_ir_list.png");

    // A short WAV entry: its 512 frames per channel (split evenly, left
    // first), autoscaled so that the higher peak is at 0 dB.
    doubleClickEntry("short.wav");
    EXPECT_NEAR(convolver()->m_h_Left[0], 1.0, 1e-6);
    EXPECT_NEAR(convolver()->m_h_Right[3], -0.5, 1e-6);
    for (int i = 0; i < 1024; ++i) {
        if (i != 0) {
            ASSERT_EQ(convolver()->m_h_Left[i], 0.0f) << i;
        }
        if (i != 3) {
            ASSERT_EQ(convolver()->m_h_Right[i], 0.0f) << i;
        }
    }
    const size_t messagesSoFar = messages(ui).size();

    // A user plug-in that asks for impulse responses: its own arrays take the
    // entry, and its processing runs on them; "h(n)->Clip" gives them back.
    ASSERT_NE(loadTestPlugIn("VelkariTestIRTarget"), nullptr);
    CPlugIn* pPlugIn = doc->m_pCurrentModule->getPlugIn();
    ASSERT_EQ(analyzer().m_pTargetLeft, pPlugIn->m_h_Left);
    ASSERT_EQ(analyzer().m_pTargetLength, &pPlugIn->m_nIRLength);
    doubleClickEntry("room.sir");
    expectWithin(pPlugIn->m_h_Left, room, 1e-16, "plug-in left");
    expectWithin(pPlugIn->m_h_Right, roomRight, 1e-16, "plug-in right");
    showIROptions();
    if (analyzer().m_bNormalizeTDResponses)
        mouseClick(IDC_AN_NORMALIZED_TD);
    click(IDC_AN_RESP_IMPULSE);
    for (size_t i = 0; i < 1024; ++i)
        ASSERT_NEAR(analyzer().m_ImpulseRight[i], roomRight[i] * 32767.0 / 32768.0, 1e-5) << i;
    click(IDC_AN_H_TO_CLIP);
    std::vector<float> l(1024), r(1024);
    ASSERT_TRUE(CImpulseResponseFiles::parseImpulseResponse(getTextFromClipboard(), l.data(), r.data()));
    expectWithin(l.data(), room, 1e-16, "plug-in h(n) left");
    EXPECT_EQ(messages(ui).size(), messagesSoFar + 1);
}

}  // namespace
}  // namespace velkari::test

// The prototype view's side of the analyzer and the oscillator panel: both
// windows made hidden and placed at the initial update with the capture
// blocks and window table handed over, the private messages that show, hide
// and drive them, the analyzer set up for the convolver, the FIR designer
// and ordinary modules, "&View/&Analyzer", and the four graphics options
// that survive a restart while "Thick Pen" does not; the IR list only for
// the convolver, the measuring buttons'
// refusal while a file plays, and a late live block that does not replace a
// measurement.
#define VELKARI_DESIGNER_VIEW_FIXTURE_SHARED
#include "designer_view_fixture.h"

#include "app/utilities.h"
#include "modules/fir_designer.h"
#include "resources/dialogs/analyzer_dialog.h"
#include "resources/dialogs/oscillator_dialog.h"

#include <QTest>
#include <QWidget>

#include <sndfile.h>

#include <vector>

namespace velkari::test {
namespace {

using DesignerViewAnalyzerTest = DesignerViewTest;

CString itemText(CWnd& w, int id)
{
    CString s;
    w.GetDlgItemText(id, s);
    return s;
}

bool shown(CWnd& w, int id)
{
    CWnd* p = w.GetDlgItem(id);
    return p && (p->GetStyle() & WS_VISIBLE) != 0;
}

TEST_F(DesignerViewAnalyzerTest, BothWindowsAreMadeHiddenAndPlacedWithTheViewsBuffers)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    ASSERT_NE(analyzer.GetSafeHwnd(), nullptr);
    ASSERT_NE(view->getOscDialog().GetSafeHwnd(), nullptr);
    EXPECT_FALSE(analyzer.IsWindowVisible());
    EXPECT_FALSE(view->getOscDialog().IsWindowVisible());
    EXPECT_EQ(analyzer.m_pCaptureIn, view->getCaptureBlockA());
    EXPECT_EQ(analyzer.m_pCaptureOut, view->getCaptureBlockB());
    EXPECT_EQ(analyzer.m_nCaptureCount, 0);
    EXPECT_EQ(analyzer.m_pParentView, view);
    EXPECT_EQ(analyzer.m_pOscDialog, &view->getOscDialog());
    EXPECT_EQ(analyzer.m_pDoc, doc);
    EXPECT_EQ(view->getOscDialog().m_pDoc, doc);
    EXPECT_EQ(view->getOscDialog().getSliderBindingCount(), 5);
    // The default display: Blackman-Harris built into the view's table.
    EXPECT_NEAR(analyzer.m_pWindowTable[65536], 0.42323 + 0.49755 + 0.07922, 1e-4);
    EXPECT_EQ(analyzer.IsDlgButtonChecked(IDC_AN_WIN_BLACKMAN_HARRIS), static_cast<UINT>(BST_CHECKED));
    // Hidden, no block reaches it.
    EXPECT_FALSE(view->refreshAnalyzerGraphs());
}

TEST_F(DesignerViewAnalyzerTest, PrivateMessagesShowHideAndDriveTheWindows)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    COscDialog& osc = view->getOscDialog();
    auto post = [&](UINT message, LPARAM lParam = 0) {
        view->PostMessage(message, 0, lParam);
        pumpEvents();
    };
    post(2051);
    EXPECT_TRUE(analyzer.IsWindowVisible());
    post(2053);
    EXPECT_FALSE(analyzer.IsWindowVisible());
    post(2052);
    EXPECT_TRUE(osc.IsWindowVisible());
    post(2107);
    EXPECT_EQ(itemText(osc, IDC_OSC_START), "Stop");
    post(2108);
    EXPECT_EQ(itemText(osc, IDC_OSC_START), "Start");
    post(2109, 2000);
    EXPECT_NEAR(osc.getOscillatorFrequency(), 2000.0f, 1.0f);
    post(2107);
    post(2065);
    EXPECT_FALSE(osc.IsWindowVisible());
    EXPECT_EQ(itemText(osc, IDC_OSC_START), "Start");
}

TEST_F(DesignerViewAnalyzerTest, ViewAnalyzerOpensTheAnalyzerWithTheFilesRate)
{
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);
    pumpEvents();
    EXPECT_TRUE(view->getAnalyzer().IsWindowVisible());
    EXPECT_EQ(itemText(view->getAnalyzer(), IDC_AN_SAMPLE_RATE), intToString(doc->m_nSampleRate));
}

TEST_F(DesignerViewAnalyzerTest, EscapeAndEnterTypedInAnEditCommitItAndLeaveTheWindowOpen)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    view->PostMessage(2051, 0, 0);
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    CWnd* pMin = analyzer.GetDlgItem(IDC_AN_YMIN);
    for (Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
        pMin->SetFocus();
        analyzer.SetDlgItemText(IDC_AN_YMIN, key == Qt::Key_Escape ? "-36" : "-48");
        QTest::keyClick(pMin->widget(), key);
        pumpEvents();
        EXPECT_TRUE(analyzer.IsWindowVisible()) << key;
        EXPECT_EQ(analyzer.upperGraph().m_fDisplayMinDB, key == Qt::Key_Escape ? -36.0f : -48.0f);
    }
}

TEST_F(DesignerViewAnalyzerTest, ChoosingAModuleSetsTheAnalyzerUp)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    // The impulse convolver: its taps, the import buttons and its IR list.
    chooseBuiltInModule(7);
    pumpEvents();
    EXPECT_TRUE(analyzer.m_bConvolverModule);
    EXPECT_FALSE(analyzer.m_bFIRModule);
    EXPECT_NE(analyzer.m_pTargetLeft, nullptr);
    EXPECT_NE(analyzer.m_pTargetRight, nullptr);
    EXPECT_TRUE(analyzer.IsWindowVisible());
    EXPECT_TRUE(shown(analyzer, IDC_AN_IMPORT_IR));
    EXPECT_TRUE(shown(analyzer, IDC_AN_IR_LIST));
    EXPECT_FALSE(shown(analyzer, IDC_AN_FIR_CALCULATE));
    EXPECT_EQ(itemText(analyzer, IDC_AN_IR_FILES), "Hide IRs");
    // The FIR designer: its coefficient arrays and the design controls.
    chooseBuiltInModule(8);
    pumpEvents();
    EXPECT_TRUE(analyzer.m_bFIRModule);
    EXPECT_FALSE(analyzer.m_bConvolverModule);
    EXPECT_TRUE(analyzer.m_bFIRDesignMode);
    EXPECT_NE(analyzer.m_pTargetLength, nullptr);
    EXPECT_TRUE(shown(analyzer, IDC_AN_FIR_CALCULATE));
    EXPECT_FALSE(shown(analyzer, IDC_AN_IR_LIST));
    EXPECT_FALSE(shown(analyzer, IDC_AN_IMPORT_IR));
    // An ordinary module: nothing of the two.
    chooseBuiltInModule(0);
    pumpEvents();
    EXPECT_EQ(analyzer.m_pTargetLeft, nullptr);
    EXPECT_EQ(analyzer.m_pTargetLength, nullptr);
    EXPECT_FALSE(analyzer.m_bFIRModule);
    EXPECT_FALSE(analyzer.m_bConvolverModule);
}

// The convolver opens the IR1024 list; a module chosen after it is no
// convolver, and the list goes out of the window again (the user's own
// "IR Files" stays as the user left it).
TEST_F(DesignerViewAnalyzerTest, TheConvolversIRListClosesForTheModulesAfterIt)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    auto listInWindow = [&] {
        CRect window, list;
        analyzer.GetWindowRect(&window);
        analyzer.GetDlgItem(IDC_AN_IR_LIST)->GetWindowRect(&list);
        return list.left < window.right;
    };
    chooseBuiltInModule(7);
    pumpEvents();
    ASSERT_EQ(itemText(analyzer, IDC_AN_IR_FILES), "Hide IRs");
    EXPECT_TRUE(listInWindow());
    chooseBuiltInModule(0);
    pumpEvents();
    EXPECT_EQ(itemText(analyzer, IDC_AN_IR_FILES), "IR Files");
    EXPECT_FALSE(listInWindow()) << "no IR1024 list for a module that is no convolver";

    // Opened by the user, the list stays for the next module.
    analyzer.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AN_IR_FILES, BN_CLICKED),
                         reinterpret_cast<LPARAM>(analyzer.GetDlgItem(IDC_AN_IR_FILES)->GetSafeHwnd()));
    ASSERT_EQ(itemText(analyzer, IDC_AN_IR_FILES), "Hide IRs");
    chooseBuiltInModule(1);
    pumpEvents();
    EXPECT_EQ(itemText(analyzer, IDC_AN_IR_FILES), "Hide IRs");
    EXPECT_TRUE(listInWindow());
}

// The four measuring buttons while a file plays: nothing is measured, and
// the user is told why; the quiet refresh after a control change says nothing.
TEST_F(DesignerViewAnalyzerTest, MeasuringWhilePlayingSaysWhyNothingHappens)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    chooseBuiltInModule(0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // View/Analyzer
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    analyzer.m_nResponseKind = CAnalyzerDialog::kResponseFrequency;
    prompts->clear();
    for (int id : {IDC_AN_RESP_FREQUENCY, IDC_AN_RESP_IMPULSE, IDC_AN_RESP_STEP, IDC_AN_RESP_PHASE}) {
        // The engine's mode as a playing file sets it (no stream runs here).
        doc->m_Engine.m_nTransportMode = CAudioEngine::kPlaying;
        analyzer.SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                             reinterpret_cast<LPARAM>(analyzer.GetDlgItem(id)->GetSafeHwnd()));
        pumpEvents();
        ASSERT_EQ(prompts->prompts().size(), 1u) << id;
        EXPECT_EQ(prompts->prompts()[0].text, CString(CAnalyzerDialog::kRefusedWhilePlayingText)) << id;
        EXPECT_TRUE(analyzer.m_ResponseCapture.empty()) << id;
        prompts->clear();
    }
    doc->m_Engine.m_nTransportMode = CAudioEngine::kPlaying;
    analyzer.refreshResponseGraph();
    EXPECT_TRUE(prompts->prompts().empty());
    doc->m_Engine.m_nTransportMode = CAudioEngine::kStopped;
}

// A block of live audio captured before a measurement, still on its way to
// the view when the user measures, does not replace the measurement.
TEST_F(DesignerViewAnalyzerTest, ALiveBlockOnItsWayDoesNotReplaceAMeasurementMadeAfterIt)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    setFFTLength(1024.0f);
    chooseBuiltInModule(0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(173, 0), 0);  // View/Analyzer
    pumpEvents();
    ASSERT_TRUE(analyzer.IsWindowVisible());
    ASSERT_EQ(doc->getTransportMode(), CQuovinDoc::kModeStopped);
    // The blocks' worth of audio the engine took in just before it stopped:
    // the view is told, but has not looked yet.
    const int before = view->getCapturedBlockCount();
    std::vector<float> in(4096, 0.25f), out(4096);
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = 44100;
    for (int n = 0; n < 3; ++n)
        doc->m_Engine.processBuffer(in.data(), out.data(), 4096, false, &info);
    analyzer.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_AN_RESP_FREQUENCY, BN_CLICKED),
                         reinterpret_cast<LPARAM>(analyzer.GetDlgItem(IDC_AN_RESP_FREQUENCY)->GetSafeHwnd()));
    ASSERT_EQ(analyzer.m_nResponseKind, CAnalyzerDialog::kResponseFrequency);
    pumpEvents();
    EXPECT_EQ(analyzer.m_nResponseKind, CAnalyzerDialog::kResponseFrequency);
    EXPECT_EQ(view->getCapturedBlockCount(), before) << "the block was let go, not drawn";
    // Later audio is shown again.
    for (int n = 0; n < 3; ++n)
        doc->m_Engine.processBuffer(in.data(), out.data(), 4096, false, &info);
    ASSERT_TRUE(pumpUntil([&] { return view->getCapturedBlockCount() > before; }));
    EXPECT_EQ(analyzer.m_nResponseKind, CAnalyzerDialog::kResponseNone);
}

TEST_F(DesignerViewAnalyzerTest, TheDesignerRunsTheTapsThePanelCommitsTheConvolverKeepsItsOwn)
{
    CAnalyzerDialog& analyzer = view->getAnalyzer();
    // The FIR designer: the design made as the analyzer shows is the filter
    // its measurement runs (taps scaled by the test impulse, 32767/32768).
    chooseBuiltInModule(8);
    ASSERT_TRUE(pumpUntil([&] { return analyzer.IsWindowVisible(); }));
    auto* pDesigner = dynamic_cast<CFIRDesigner*>(doc->m_pCurrentModule->getPlugIn());
    ASSERT_NE(pDesigner, nullptr);
    ASSERT_EQ(pDesigner->m_nTaps, 64);
    ASSERT_TRUE(doc->measureImpulseResponse(false, 44100));
    const float* pResponse = doc->m_Engine.measurement().getImpulseResponse();
    for (int n = 0; n < 1024; ++n) {
        const float tap = n < 64 ? pDesigner->m_fFIRCoeffLeft[n] : 0.0f;
        ASSERT_NEAR(pResponse[2 * n], tap * 32767.0f / 32768.0f, 1e-6f) << n;
    }

    // The impulse convolver hands over no tap count: nothing the panel does
    // touches its impulse response.
    chooseBuiltInModule(7);
    pumpEvents();
    CPlugIn* pConvolver = doc->m_pCurrentModule->getPlugIn();
    ASSERT_NE(pConvolver, nullptr);
    const std::vector<float> left(pConvolver->m_h_Left, pConvolver->m_h_Left + 1024);
    const std::vector<float> right(pConvolver->m_h_Right, pConvolver->m_h_Right + 1024);
    analyzer.CheckDlgButton(IDC_AN_FIR_TOOLS, BST_CHECKED);
    analyzer.OnFIRTools();
    analyzer.OnCalculate();
    analyzer.OnComplement();
    analyzer.OnBandPass();
    EXPECT_EQ(std::vector<float>(pConvolver->m_h_Left, pConvolver->m_h_Left + 1024), left);
    EXPECT_EQ(std::vector<float>(pConvolver->m_h_Right, pConvolver->m_h_Right + 1024), right);
}

TEST_F(DesignerViewAnalyzerTest, FourGraphicsOptionsSurviveARestartThickPenDoesNot)
{
    CAnalyzerDialog* analyzer = &view->getAnalyzer();
    const int persistent[] = {IDC_AN_FILLED, IDC_AN_WHITE_SCOPE, IDC_AN_BW_GRAPH};
    for (int id : persistent) {
        analyzer->CheckDlgButton(id, BST_CHECKED);
        analyzer->onOptionBox(static_cast<UINT>(id));
    }
    analyzer->CheckDlgButton(IDC_AN_GREY_GRATICULE, BST_UNCHECKED);  // on by default
    analyzer->onOptionBox(IDC_AN_GREY_GRATICULE);
    analyzer->CheckDlgButton(IDC_AN_THICK_PEN, BST_CHECKED);
    analyzer->onOptionBox(IDC_AN_THICK_PEN);
    pumpEvents();  // message 2104: the document takes the flags
    EXPECT_TRUE(doc->m_bGraphOptionA);
    EXPECT_FALSE(doc->m_bGraphOptionB);
    EXPECT_TRUE(doc->m_bFilledResponse);
    EXPECT_TRUE(doc->m_bWhiteScope);

    closeProgram();
    openProgram();
    analyzer = &view->getAnalyzer();
    EXPECT_TRUE(analyzer->m_bFilledResponse);
    EXPECT_TRUE(analyzer->m_bWhiteScopeBackground);
    EXPECT_TRUE(analyzer->m_bBlackAndWhite);
    EXPECT_FALSE(analyzer->m_bGreyGraticule);
    for (int id : persistent)
        EXPECT_EQ(analyzer->IsDlgButtonChecked(id), static_cast<UINT>(BST_CHECKED)) << id;
    EXPECT_EQ(analyzer->IsDlgButtonChecked(IDC_AN_GREY_GRATICULE), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_EQ(analyzer->IsDlgButtonChecked(IDC_AN_THICK_PEN), static_cast<UINT>(BST_UNCHECKED));
    EXPECT_TRUE(analyzer->upperGraph().isFilled());
    EXPECT_TRUE(analyzer->lowerGraph().m_bBlackAndWhite);
    EXPECT_FALSE(analyzer->upperGraph().m_bThickPen);
}

}  // namespace
}  // namespace velkari::test

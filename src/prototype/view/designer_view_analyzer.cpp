// The prototype view's side of the analyzer and the oscillator panel: both
// windows made hidden at the initial update, the capture blocks and window
// table handed over, the blocks passed on with the engine's meter levels,
// the private messages that show, hide and drive them, and the document's
// analyzer set-up for the module it makes current.
#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/fir_designer.h"
#include "modules/oscillator.h"
#include "prototype/view/designer_view.h"

void CDesignerView::createAnalyzerWindows()
{
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!m_OscDialog.GetSafeHwnd()) {
        m_OscDialog.Create(COscDialog::IDD, nullptr);
        m_OscDialog.m_pDoc = pDoc;
        m_OscDialog.bindOscillatorControls(pDoc ? pDoc->m_pOscillator : nullptr);
        m_OscDialog.ShowWindow(SW_HIDE);
    }
    if (m_Analyzer.GetSafeHwnd())
        return;
    if (pDoc) {
        m_Analyzer.m_bBlackAndWhite = pDoc->m_bGraphOptionA;
        m_Analyzer.m_bGreyGraticule = pDoc->m_bGraphOptionB;
        m_Analyzer.m_bFilledResponse = pDoc->m_bFilledResponse;
        m_Analyzer.m_bWhiteScopeBackground = pDoc->m_bWhiteScope;
    }
    m_Analyzer.m_pDoc = pDoc;
    m_Analyzer.Create(CAnalyzerDialog::IDD, this);
    m_Analyzer.ShowWindow(SW_HIDE);
    // At the view's top right, inside the screen's work area.
    CRect view;
    GetWindowRect(&view);
    CRect analyzer;
    m_Analyzer.GetWindowRect(&analyzer);
    placeWindowOnWorkArea(m_Analyzer, view.right - analyzer.Width() - 180, view.top + 25);
    m_Analyzer.m_pParentView = this;
    m_Analyzer.m_pOscDialog = &m_OscDialog;
    allocateAnalyzerBuffers();
    m_Analyzer.m_nCaptureCount = 0;
    m_Analyzer.setDefaultDisplay();
}

void CDesignerView::allocateAnalyzerBuffers()
{
    if (m_CaptureA.empty())
        allocateCaptureBuffers();
    m_Analyzer.setCaptureBuffers(m_CaptureA.data(), m_CaptureB.data(), m_WindowTable.data());
    m_Analyzer.buildWindowTable(0);
}

bool CDesignerView::refreshAnalyzerGraphs()
{
    updateGraphs();
    if (!m_Analyzer.GetSafeHwnd() || !m_Analyzer.IsWindowVisible())
        return false;
    m_Analyzer.m_bBypass = m_bCaptureBypassed;
    m_Analyzer.m_nCaptureChannels = m_nCaptureChannels;
    m_Analyzer.m_nCaptureCount = m_nCaptureLength;
    // The readouts show the engine's meters (0..1), taken with each block.
    if (CQuovinDoc* pDoc = getQuovinDoc()) {
        m_Analyzer.m_fLevelInL = pDoc->getInputLevelL();
        m_Analyzer.m_fLevelInR = pDoc->getInputLevelR();
        m_Analyzer.m_fLevelOutL = pDoc->getOutputLevelL();
        m_Analyzer.m_fLevelOutR = pDoc->getOutputLevelR();
        m_Analyzer.m_bDUTMode = pDoc->m_bTestMeasureMode.load();
    }
    return m_Analyzer.updateGraphs();
}

bool CDesignerView::handleAnalyzerMessage(UINT message, LPARAM lParam)
{
    switch (message) {
    case WM_VIEW_SHOW_ANALYZER:
        if (m_Analyzer.GetSafeHwnd()) {
            m_Analyzer.m_pOscDialog = &m_OscDialog;
            m_Analyzer.m_pParentView = this;
            // Each showing sets the window up for the module made current
            // since the last one, so one that is up is shown anew.
            if (m_Analyzer.IsWindowVisible())
                m_Analyzer.ShowWindow(SW_HIDE);
            m_Analyzer.ShowWindow(SW_SHOW);
            // Where it was left, as far as the work area (which may have
            // changed since) lets it be seen whole with its frame, which
            // the window has only once it shows.
            keepWindowOnWorkArea(m_Analyzer);
        }
        return true;
    case WM_VIEW_HIDE_ANALYZER:
        if (m_Analyzer.GetSafeHwnd())
            m_Analyzer.ShowWindow(SW_HIDE);
        return true;
    case WM_VIEW_SHOW_OSCILLATOR:
        if (m_OscDialog.GetSafeHwnd())
            m_OscDialog.ShowWindow(SW_SHOW);
        return true;
    case WM_VIEW_STOP_OSCILLATOR:
        if (m_OscDialog.GetSafeHwnd()) {
            m_OscDialog.stopOscillator();
            m_OscDialog.ShowWindow(SW_HIDE);
        }
        return true;
    case WM_VIEW_MODULE_PRESET_SELECTED:
        // The rack and the response on show follow the module's new settings.
        refreshRackBindings();
        m_Analyzer.refreshResponseGraph();
        return true;
    case WM_VIEW_ANALYZER_OPTIONS:
        if (CQuovinDoc* pDoc = getQuovinDoc())
            pDoc->storeViewGUIFlags();
        return true;
    case WM_VIEW_START_OSCILLATOR:
        if (m_OscDialog.GetSafeHwnd())
            m_OscDialog.startOscillator();
        return true;
    case WM_VIEW_STOP_OSCILLATOR_IF_RUNNING:
        if (m_OscDialog.GetSafeHwnd())
            m_OscDialog.stopIfRunning();
        return true;
    case WM_VIEW_SET_OSCILLATOR_FREQUENCY:
        if (m_OscDialog.GetSafeHwnd())
            m_OscDialog.setFrequencyDisplay(static_cast<float>(lParam));
        return true;
    default: return false;
    }
}

void CDesignerView::getGraphOptions(bool& bOptionA, bool& bOptionB, bool& bFilledResponse, bool& bWhiteScope)
{
    bOptionA = m_Analyzer.m_bBlackAndWhite;
    bOptionB = m_Analyzer.m_bGreyGraticule;
    bFilledResponse = m_Analyzer.m_bFilledResponse;
    bWhiteScope = m_Analyzer.m_bWhiteScopeBackground;
}

// ---- the document's analyzer set-up --------------------------------------------------------

void CDesignerView::resetAnalyzer()
{
    m_Analyzer.setPlugInCurveBufferA(nullptr);
    m_Analyzer.setPlugInCurveBufferB(nullptr);
    m_Analyzer.setPlugInCurveFlags(nullptr);
    m_Analyzer.setTapTargetPlugIn(nullptr);
    m_Analyzer.m_bFIRToolsMode = false;
    m_Analyzer.setTargetCommit(nullptr);
    m_Analyzer.m_bFIRModule = false;
    m_Analyzer.m_bConvolverModule = false;
    m_Analyzer.m_bFIRDesignMode = false;
    m_Analyzer.m_bResetFIROnShow = false;
    m_Analyzer.upperGraph().m_bDesignMode = false;
    m_Analyzer.lowerGraph().m_bDesignMode = false;
    if (m_Analyzer.GetSafeHwnd()) {
        m_Analyzer.showFIRToolButtons(false);
        m_Analyzer.showIRTools(false, false);
        m_Analyzer.showIRLoadControls(false);
    }
}

void CDesignerView::handOverImpulseResponses(CPlugIn* pPlugIn)
{
    if (!pPlugIn)
        return;
    m_Analyzer.setPlugInCurveBufferA(pPlugIn->m_h_Left);
    m_Analyzer.setPlugInCurveBufferB(pPlugIn->m_h_Right);
    m_Analyzer.setPlugInCurveFlags(&pPlugIn->m_nIRLength);
    m_Analyzer.setTapTargetPlugIn(pPlugIn);
    m_Analyzer.m_bFIRToolsMode = true;
    m_Analyzer.m_bShowFIRToolButtons = true;
    m_Analyzer.m_bResetFIROnShow = true;
    m_Analyzer.m_bFIRModule = true;
    m_Analyzer.m_bFIRDesignMode = true;
    if (m_Analyzer.GetSafeHwnd()) {
        m_Analyzer.showIRLoadControls(true);
        m_Analyzer.enableIRTruncateOption(false);
        m_Analyzer.showIRTools(false, true);
    }
}

void CDesignerView::handOverConvolver(CPlugIn* pPlugIn)
{
    if (!pPlugIn)
        return;
    m_Analyzer.setPlugInCurveBufferA(pPlugIn->m_h_Left);
    m_Analyzer.setPlugInCurveBufferB(pPlugIn->m_h_Right);
    m_Analyzer.setTapTargetPlugIn(pPlugIn);
    m_Analyzer.m_bFIRToolsMode = false;
    m_Analyzer.m_bConvolverModule = true;
    m_Analyzer.m_bFIRDesignMode = false;
    m_Analyzer.m_bShowFIRToolButtons = false;
    m_Analyzer.upperGraph().m_bDesignMode = false;
    m_Analyzer.lowerGraph().m_bDesignMode = false;
    if (m_Analyzer.GetSafeHwnd()) {
        m_Analyzer.showIRLoadControls(true);
        m_Analyzer.enableIRTruncateOption(false);
        m_Analyzer.showIRTools(true, false);
        m_Analyzer.OnClearGraphs();
    }
}

void CDesignerView::handOverFIRDesigner(CPlugIn* pPlugIn)
{
    auto* pDesigner = dynamic_cast<CFIRDesigner*>(pPlugIn);
    if (!pDesigner)
        return;
    m_Analyzer.setPlugInCurveBufferA(pDesigner->m_fFIRCoeffLeft);
    m_Analyzer.setPlugInCurveBufferB(pDesigner->m_fFIRCoeffRight);
    m_Analyzer.setPlugInCurveFlags(&pDesigner->m_nTaps);
    m_Analyzer.setTapTargetPlugIn(pDesigner);
    m_Analyzer.m_bFIRToolsMode = true;
    // Its taps reach the filter through its own hand-over, never half written.
    m_Analyzer.setTargetCommit([pDesigner] { pDesigner->commitCoefficients(); });
    m_Analyzer.m_bFIRDesignMode = true;
    m_Analyzer.m_bShowFIRToolButtons = false;
    m_Analyzer.m_bFIRModule = true;
    m_Analyzer.m_bResetFIROnShow = true;
    if (m_Analyzer.GetSafeHwnd()) {
        m_Analyzer.showIRTools(false, true);
        // The design itself is made when the analyzer shows (the document
        // posts that), outside the gate the document holds here.
        m_Analyzer.selectOptimalMethod();
    }
}

void CDesignerView::hideAnalyzer()
{
    if (m_Analyzer.GetSafeHwnd())
        m_Analyzer.ShowWindow(SW_HIDE);
}

void CDesignerView::setAnalyzerSampleRate(float fSampleRate)
{
    m_Analyzer.setSampleRate(fSampleRate);
}

void CDesignerView::refreshAnalyzerLayout()
{
    m_Analyzer.updateLayout();
}

void CDesignerView::resetAnalyzerButtons()
{
    if (m_Analyzer.GetSafeHwnd())
        m_Analyzer.enableLiveModes();
}

void CDesignerView::setAnalyzerMeasureMode(bool bOn)
{
    m_Analyzer.setDUTMode(bOn);
}

void CDesignerView::positionFloatingDialogs()
{
    CRect view;
    GetWindowRect(&view);
    // Each window where the view wants it, kept inside the screen's work area.
    if (m_Analyzer.GetSafeHwnd()) {
        CRect rc;
        m_Analyzer.GetWindowRect(&rc);
        placeWindowOnWorkArea(m_Analyzer, view.right - rc.Width() - 180, view.top + 7);
    }
    placeWindowOnWorkArea(m_OscDialog, view.left + 5, view.top + 7);
}

bool CDesignerView::isFloatingWindowShown(UINT nCommand)
{
    CWnd* pWindow = nCommand == kCmdAnalyzer          ? static_cast<CWnd*>(&m_Analyzer)
                    : nCommand == kCmdStatusWindow     ? static_cast<CWnd*>(&m_StatusWindow)
                    : nCommand == kCmdSidechainControl ? static_cast<CWnd*>(&m_SidechainDlg)
                                                       : nullptr;
    return pWindow && pWindow->GetSafeHwnd() && pWindow->IsWindowVisible();
}

void CDesignerView::showAnalyzer(bool bShow)
{
    if (m_Analyzer.GetSafeHwnd())
        m_Analyzer.ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

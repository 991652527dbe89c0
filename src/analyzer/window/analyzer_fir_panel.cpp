// The analyzer's FIR design panel: the filter type, band edges, ripple,
// attenuation and order controls, the two design methods written into the
// current module's taps, "Complement", and the "FIR Tools" / "IR Directory"
// pair that gives the right-hand column to the panel or to the IR list. The
// designs themselves are CFIRDesignCalculator's; this file reads the controls,
// shows the outcome and hands the taps over.
#include "analyzer/window/analyzer_dialog.h"
#include "app/utilities.h"
#include "platform/debug_output.h"
#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/slider_ctrl.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "project/shared_value.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <cstdio>
#include <iterator>
#include <memory>

namespace {

using Calc = CFIRDesignCalculator;

constexpr int kTypeRadios[4] = {IDC_AN_FIR_LOW_PASS, IDC_AN_FIR_HIGH_PASS, IDC_AN_FIR_BAND_PASS, IDC_AN_FIR_BAND_STOP};
constexpr int kEdgeBoxes[4] = {IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_EDGE3, IDC_AN_FIR_EDGE4};
constexpr int kEdgeLabels[4] = {IDC_AN_FIR_EDGE1_LABEL, IDC_AN_FIR_EDGE2_LABEL, IDC_AN_FIR_EDGE3_LABEL,
                                IDC_AN_FIR_EDGE4_LABEL};
constexpr const char* kEdgeDefaults[4] = {"500.0", "2000.0", "5000.0", "7000.0"};

// The design settings' controls that show and hide together (edges 3 and 4 go
// by the filter type).
constexpr int kDesignSettingControls[] = {
    IDC_AN_FIR_TYPE_GROUP,  IDC_AN_FIR_LOW_PASS,     IDC_AN_FIR_HIGH_PASS,   IDC_AN_FIR_BAND_PASS,   IDC_AN_FIR_BAND_STOP,
    IDC_AN_FIR_SPEC_GROUP,  IDC_AN_FIR_EDGE1_LABEL,  IDC_AN_FIR_EDGE1,       IDC_AN_FIR_EDGE2_LABEL, IDC_AN_FIR_EDGE2,
    IDC_AN_FIR_HZ_LABEL,    IDC_AN_FIR_RIPPLE_LABEL, IDC_AN_FIR_RIPPLE,      IDC_AN_FIR_ATTEN_LABEL, IDC_AN_FIR_ATTEN,
    IDC_AN_FIR_ORDER_LABEL, IDC_AN_FIR_ORDER,        IDC_AN_FIR_ORDER_SPIN,  IDC_AN_FIR_ORDER_SLIDER, IDC_AN_FIR_EQUAL_RIPPLE,
    IDC_AN_FIR_METHOD_GROUP, IDC_AN_FIR_OPTIMAL,     IDC_AN_FIR_FREQ_SAMPLING, IDC_AN_LINK_LR,       IDC_AN_FIR_CALCULATE,
    IDC_AN_FIR_COMPLEMENT,
};
constexpr int kDesignActions[] = {IDC_AN_LINK_LR, IDC_AN_CLEAR_GRAPHS, IDC_AN_FIR_FREQ_SAMPLING, IDC_AN_FIR_CALCULATE};
constexpr int kIRList[] = {IDC_AN_IR_LIST, IDC_AN_IR_LIST_LABEL};
// The boxes that only "Optimal Method" reads.
constexpr int kDesignSettingBoxes[] = {IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_EDGE3,
                                       IDC_AN_FIR_EDGE4, IDC_AN_FIR_RIPPLE, IDC_AN_FIR_ATTEN};

bool isBandType(FIRFilterType type)
{
    return Calc::visibleEdges(type) == 4;
}

// The design's gains of one plot window's drawn curve, or nothing.
std::unique_ptr<std::vector<float>> curveGains(CFrequencyGraph& graph, int points)
{
    if (!graph.GetSafeHwnd())
        return nullptr;
    // The curve is sampled where it was last drawn: draw what is pending.
    graph.UpdateWindow();
    std::unique_ptr<CFloatArray> pCurve(graph.sampleDesignCurve(points));
    if (!pCurve)
        return nullptr;
    auto gains = std::make_unique<std::vector<float>>(static_cast<size_t>(points));
    for (int k = 0; k < points; ++k)
        (*gains)[static_cast<size_t>(k)] = pCurve->getAt(k, 1);
    return gains;
}

}  // namespace

// ---- defaults and visibility ---------------------------------------------------------------

void CAnalyzerDialog::initFIRDesigner()
{
    for (int i = 0; i < 4; ++i)
        SetDlgItemText(kEdgeBoxes[i], kEdgeDefaults[i]);
    SetDlgItemText(IDC_AN_FIR_RIPPLE, "1.0");
    SetDlgItemText(IDC_AN_FIR_ATTEN, "60.0");
    if (auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_AN_FIR_ORDER_SLIDER)))
        pSlider->SetRange(Calc::kMinOrder, Calc::kMaxOrder);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_AN_FIR_ORDER_SPIN)))
        pSpin->SetRange32(Calc::kMinOrder, Calc::kMaxOrder);
    setOrder(Calc::kDefaultOrder);
    setCheck(IDC_AN_FIR_EQUAL_RIPPLE, false);
    selectOptimalMethod();
    setCheck(IDC_AN_FIR_TOOLS, true);
    setCheck(IDC_AN_IR_DIRECTORY, false);
    m_bFIRToolsMode = true;
    lockFIRDesignSettings();
    // The low-pass labels and edges; nothing is designed before a target comes.
    for (int i = 0; i < 4; ++i)
        setCheck(kTypeRadios[i], i == 0);
    for (int i = 0; i < 4; ++i)
        SetDlgItemText(kEdgeLabels[i], Calc::edgeLabel(FIRFilterType::LowPass, i));
}

void CAnalyzerDialog::showFIRDesignControls(bool bShow)
{
    if (CWnd* pRate = GetDlgItem(IDC_AN_SAMPLE_RATE); pRate && bShow)
        pRate->EnableWindow(TRUE);
    if (CWnd* pFiles = GetDlgItem(IDC_AN_IR_FILES); pFiles && !bShow)
        pFiles->EnableWindow(TRUE);
    showControls(kDesignSettingControls, static_cast<int>(std::size(kDesignSettingControls)), bShow);
    const bool bBandEdges = bShow && isBandType(checkedFilterType());
    for (int i = 2; i < 4; ++i) {
        showControls(&kEdgeBoxes[i], 1, bBandEdges);
        showControls(&kEdgeLabels[i], 1, bBandEdges);
    }
    // The design controls and the IR list share the right-hand column.
    showControls(kIRList, static_cast<int>(std::size(kIRList)), !bShow);
}

void CAnalyzerDialog::showFIRDesignActions(bool bShow)
{
    if (CWnd* pRate = GetDlgItem(IDC_AN_SAMPLE_RATE))
        pRate->EnableWindow(TRUE);
    showControls(kDesignActions, static_cast<int>(std::size(kDesignActions)), bShow);
    showControls(kIRList, 1, !bShow);
}

FIRFilterType CAnalyzerDialog::checkedFilterType() const
{
    for (int i = 0; i < 4; ++i)
        if (IsDlgButtonChecked(kTypeRadios[i]) == BST_CHECKED)
            return static_cast<FIRFilterType>(i);
    return FIRFilterType::LowPass;
}

// ---- the design settings -------------------------------------------------------------

void CAnalyzerDialog::onFilterTypeRadio(UINT nID)
{
    for (int i = 0; i < 4; ++i)
        if (kTypeRadios[i] == static_cast<int>(nID))
            onFilterType(static_cast<FIRFilterType>(i));
}

void CAnalyzerDialog::onFilterType(FIRFilterType type)
{
    const int index = static_cast<int>(type);
    for (int i = 0; i < 4; ++i)
        setCheck(kTypeRadios[i], i == index);
    for (int i = 0; i < 4; ++i)
        SetDlgItemText(kEdgeLabels[i], Calc::edgeLabel(type, i));
    // Edges 3 and 4 come and go with the type while the panel shows.
    CWnd* pFirstEdge = GetDlgItem(IDC_AN_FIR_EDGE1);
    const bool bPanelShown = pFirstEdge && (pFirstEdge->GetStyle() & WS_VISIBLE) != 0;
    for (int i = 2; i < 4; ++i) {
        showControls(&kEdgeBoxes[i], 1, bPanelShown && isBandType(type));
        showControls(&kEdgeLabels[i], 1, bPanelShown && isBandType(type));
    }
    setOrder(Calc::kDefaultOrder);
    OnCalculate();
}

void CAnalyzerDialog::OnBandEdgeKillFocus(UINT)
{
    // A new edge takes effect with "Calculate", which flashes until then
    // (while it is there to be pressed).
    if (m_CalculateButton.GetSafeHwnd() && (m_CalculateButton.GetStyle() & WS_VISIBLE))
        m_CalculateButton.startFlashing();
}

int CAnalyzerDialog::orderInBox() const
{
    return stringToInt(itemText(IDC_AN_FIR_ORDER));
}

void CAnalyzerDialog::setOrder(int order)
{
    SetDlgItemText(IDC_AN_FIR_ORDER, intToString(order));
    if (auto* pSlider = static_cast<CSliderCtrl*>(GetDlgItem(IDC_AN_FIR_ORDER_SLIDER)))
        pSlider->SetPos(order);
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_AN_FIR_ORDER_SPIN)))
        pSpin->SetPos(order);
}

void CAnalyzerDialog::OnOrderEditKillFocus()
{
    setOrder(Calc::orderFromText(itemText(IDC_AN_FIR_ORDER)));
    OnCalculate();
}

void CAnalyzerDialog::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    auto* pSlider = reinterpret_cast<CSliderCtrl*>(pScrollBar);
    if (pSlider && pSlider->GetDlgCtrlID() == IDC_AN_FIR_ORDER_SLIDER && nSBCode != SB_ENDSCROLL) {
        FIROrderTrackMove move = FIROrderTrackMove::Line;
        switch (nSBCode) {
        case SB_PAGEUP:
        case SB_PAGEDOWN: move = FIROrderTrackMove::Page; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: move = FIROrderTrackMove::Thumb; break;
        case SB_TOP: move = FIROrderTrackMove::Top; break;
        case SB_BOTTOM: move = FIROrderTrackMove::Bottom; break;
        default: break;
        }
        setOrder(Calc::orderFromTrackBar(move, pSlider->GetPos(), static_cast<int>(nPos), orderInBox()));
        OnCalculate();
    }
    Default();
}

void CAnalyzerDialog::OnOrderSpinDeltaPos(NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    char line[64];
    std::snprintf(line, sizeof line, "nPos = %d  iDelta = %d\n", pUpDown->iPos, pUpDown->iDelta);
    OutputDebugString(line);
    setOrder(Calc::orderFromSpin(orderInBox(), pUpDown->iPos, pUpDown->iDelta));
    OnCalculate();
    if (pResult)
        *pResult = 1;  // the spin stands where the order put it
}

void CAnalyzerDialog::OnEqualRipple()
{
    lockFIRDesignSettings();
    OnCalculate();
}

void CAnalyzerDialog::lockFIRDesignSettings()
{
    const bool bOptimal = isChecked(IDC_AN_FIR_OPTIMAL);
    const bool bEqualRipple = isChecked(IDC_AN_FIR_EQUAL_RIPPLE);
    for (int id : kTypeRadios)
        if (CWnd* pRadio = GetDlgItem(id))
            pRadio->EnableWindow(bOptimal ? TRUE : FALSE);
    for (int id : kDesignSettingBoxes) {
        const bool bLevel = id == IDC_AN_FIR_RIPPLE || id == IDC_AN_FIR_ATTEN;
        if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(id)))
            pEdit->SetReadOnly(!bOptimal || (bLevel && bEqualRipple) ? TRUE : FALSE);
    }
}

// ---- designs ----------------------------------------------------------------------------------

void CAnalyzerDialog::OnCalculate()
{
    if (m_bFIRBusy || !m_bFIRToolsMode)
        return;
    m_bFIRBusy = true;
    if (isChecked(IDC_AN_FIR_OPTIMAL))
        designOptimal();
    else if (isChecked(IDC_AN_FIR_FREQ_SAMPLING))
        designFrequencySampling();
    m_bFIRBusy = false;
}

SFIRDesignSpec CAnalyzerDialog::readFIRDesignSettings() const
{
    SFIRDesignSpec spec;
    spec.type = checkedFilterType();
    for (int i = 0; i < 4; ++i)
        spec.edges[i] = itemText(kEdgeBoxes[i]);
    spec.ripple = itemText(IDC_AN_FIR_RIPPLE);
    spec.attenuation = itemText(IDC_AN_FIR_ATTEN);
    spec.order = itemText(IDC_AN_FIR_ORDER);
    spec.equalRipple = isChecked(IDC_AN_FIR_EQUAL_RIPPLE);
    spec.sampleRate = m_nSampleRate;
    return spec;
}

SFIRDesignTarget CAnalyzerDialog::firDesignTarget()
{
    SFIRDesignTarget target;
    if (!m_pTargetLeft || !m_pTargetRight || !m_pTargetLength)
        return target;
    if (m_TargetCommit) {
        // The module's own arrays; its commit hands them to the audio side.
        target.pLeft = m_pTargetLeft;
        target.pRight = m_pTargetRight;
        target.pLength = m_pTargetLength;
        target.commit = m_TargetCommit;
        return target;
    }
    // A plug-in reads its arrays while it runs: the design works on a copy,
    // and the commit stores the copy whole value by whole value.
    constexpr size_t kTaps = Calc::kTargetTaps;
    m_FIRCopyLeft.resize(kTaps);
    m_FIRCopyRight.resize(kTaps);
    for (size_t i = 0; i < kTaps; ++i) {
        m_FIRCopyLeft[i] = loadShared(m_pTargetLeft + i);
        m_FIRCopyRight[i] = loadShared(m_pTargetRight + i);
    }
    m_nFIRCopyLength = loadShared(m_pTargetLength);
    target.pLeft = m_FIRCopyLeft.data();
    target.pRight = m_FIRCopyRight.data();
    target.pLength = &m_nFIRCopyLength;
    target.commit = [this] {
        for (size_t i = 0; i < kTaps; ++i) {
            storeShared(m_pTargetLeft + i, m_FIRCopyLeft[i]);
            storeShared(m_pTargetRight + i, m_FIRCopyRight[i]);
        }
        storeShared(m_pTargetLength, m_nFIRCopyLength);
    };
    return target;
}

void CAnalyzerDialog::afterFIRDesign(const SFIRDesignOutcome& outcome)
{
    m_LastFIROutcome = outcome;
    switch (outcome.result) {
    case SFIRDesignOutcome::Result::Designed:
        if (!m_bDUTMode)
            OnFrequency();
        break;
    case SFIRDesignOutcome::Result::Refused:
    case SFIRDesignOutcome::Result::NotConverged:
        AfxMessageBox(outcome.message);
        if (outcome.selectEdge >= 0 && outcome.selectEdge < 4)
            if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(kEdgeBoxes[outcome.selectEdge]))) {
                pEdit->SetFocus();
                pEdit->SetSel(0, -1);
            }
        break;
    case SFIRDesignOutcome::Result::NoTarget:
    case SFIRDesignOutcome::Result::NoCurve: break;
    }
}

void CAnalyzerDialog::designOptimal()
{
    m_CalculateButton.stopFlashing();
    const SFIRDesignTarget target = firDesignTarget();
    if (!target.complete())
        return;
    afterFIRDesign(Calc::designOptimal(readFIRDesignSettings(), target));
}

void CAnalyzerDialog::designFrequencySampling()
{
    m_CalculateButton.stopFlashing();
    const SFIRDesignTarget target = firDesignTarget();
    if (!target.complete())
        return;
    const int order = orderInBox();
    const int points = Calc::frequencySamplingPoints(order);
    const auto left = curveGains(m_LeftGraph, points);
    const auto right = curveGains(m_RightGraph, points);
    afterFIRDesign(Calc::designFrequencySampling(order, left.get(), right.get(), target));
}

void CAnalyzerDialog::OnComplement()
{
    if (Calc::complement(firDesignTarget()) && !m_bDUTMode)
        OnFrequency();
}

// ---- methods and the right-hand column ---------------------------------------------------------

void CAnalyzerDialog::selectOptimalMethod()
{
    setCheck(IDC_AN_FIR_OPTIMAL, true);
    setCheck(IDC_AN_FIR_FREQ_SAMPLING, false);
}

void CAnalyzerDialog::setGraphsDesignMode(bool bOn)
{
    m_LeftGraph.m_bDesignMode = bOn;
    m_RightGraph.m_bDesignMode = bOn;
    redrawGraphs(false);
}

void CAnalyzerDialog::resetFIRDesigner()
{
    setGraphsDesignMode(false);
    lockFIRDesignSettings();
    OnCalculate();
}

void CAnalyzerDialog::OnFrequencySamplingMethod()
{
    lockFIRDesignSettings();
    m_LeftGraph.clearGraphData();
    m_RightGraph.clearGraphData();
    setGraphsDesignMode(true);
    m_LeftGraph.resetDesignPoints();
    m_RightGraph.resetDesignPoints();
    redrawGraphs(true);
    OnCalculate();
}

void CAnalyzerDialog::OnFIRTools()
{
    const bool bTools = isChecked(IDC_AN_FIR_TOOLS);
    m_bFIRToolsMode = bTools;
    showIRImportButtons(!bTools);
    showFIRDesignControls(bTools);
    showFIRDesignActions(bTools);
    if (isChecked(IDC_AN_FIR_FREQ_SAMPLING))
        setGraphsDesignMode(true);
    OnCalculate();
}

void CAnalyzerDialog::OnIRDirectory()
{
    m_bFIRToolsMode = false;
    showIRImportButtons(true);
    showFIRDesignControls(false);
    showFIRDesignActions(false);
    setGraphsDesignMode(false);
    m_LeftGraph.clearGraphData();
    m_RightGraph.clearGraphData();
    redrawGraphs(true);
}

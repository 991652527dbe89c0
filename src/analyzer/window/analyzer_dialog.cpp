#include "analyzer/window/analyzer_dialog.h"

#include "analyzer/analyzer_spectrum.h"
#include "app/utilities.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/data_exchange.h"
#include "platform/ui/dc_window.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <iterator>

namespace {

// The controls of each panel, as the panel selection shows and hides them.
constexpr int kFFTPanel[] = {
    IDC_AN_FFT_LENGTH_LABEL, IDC_AN_FFT_LENGTH,    IDC_AN_SAMPLE_RATE_LABEL,  IDC_AN_SAMPLE_RATE, IDC_AN_SAMPLE_RATE_HZ,
    IDC_AN_YMAX_LABEL,       IDC_AN_YMAX,          IDC_AN_YMAX_DB,            IDC_AN_YMIN_LABEL,  IDC_AN_YMIN,
    IDC_AN_YMIN_DB,          IDC_AN_YOFFSET_LABEL, IDC_AN_YOFFSET_SPIN,       IDC_AN_YOFFSET,     IDC_AN_FILLED,
    IDC_AN_INTERP_LOG_FFT,   IDC_AN_WINDOWING_LABEL, IDC_AN_WIN_RECTANGULAR,  IDC_AN_WIN_TRIANGULAR, IDC_AN_WIN_HANN,
    IDC_AN_WIN_HAMMING,      IDC_AN_WIN_BLACKMAN,  IDC_AN_WIN_BLACKMAN_HARRIS, IDC_AN_WIN_WELCH,  IDC_AN_WIN_NONE,
};
constexpr int kScopePanel[] = {
    IDC_AN_AMP_RANGE_LABEL, IDC_AN_AMP_RANGE_SPIN,  IDC_AN_AMP_RANGE,       IDC_AN_TIME_DIV_LABEL, IDC_AN_TIME_DIV_SPIN,
    IDC_AN_TIME_DIV,        IDC_AN_TIMEBASE_LABEL,  IDC_AN_TIMEBASE_SPIN,   IDC_AN_TIMEBASE,       IDC_AN_DELAY_LABEL,
    IDC_AN_DELAY_SPIN,      IDC_AN_DELAY,           IDC_AN_TRIGGER_LABEL,   IDC_AN_FREE_RUNNING,   IDC_AN_RISING_EDGE,
    IDC_AN_FALLING_EDGE,    IDC_AN_TRIG_THRESH_LABEL, IDC_AN_TRIG_THRESH_SPIN, IDC_AN_TRIG_THRESH, IDC_AN_LINK_INDEPENDENT,
    IDC_AN_LINK_L_TRIGGERS, IDC_AN_LINK_R_TRIGGERS, IDC_AN_INVERT_LEFT,     IDC_AN_INVERT_RIGHT,
};
constexpr int kIRPanel[] = {
    IDC_AN_IR_LENGTH_LABEL,   IDC_AN_IR_LENGTH_MS,  IDC_AN_DEFAULT_IR_LENGTH, IDC_AN_LONG_IR_LENGTH, IDC_AN_LONG_IR_EDIT,
    IDC_AN_IR_OPTIONS_LABEL,  IDC_AN_AUTOSCALE_IMPORTS, IDC_AN_NORMALIZED_TD, IDC_AN_FORCE_LENGTH, IDC_AN_TRUNCATE_IRS,
    IDC_AN_AUTOSAVE_TRUNCATED, IDC_AN_GRAPHICS_LABEL, IDC_AN_SHOW_0DB,      IDC_AN_BW_GRAPH,       IDC_AN_GREY_GRATICULE,
    IDC_AN_WHITE_SCOPE,       IDC_AN_INTERP_SCOPE,  IDC_AN_THICK_PEN,
};
constexpr int kDUTPanel[] = {
    IDC_AN_DUT_LABEL,      IDC_AN_DUT_MONO,       IDC_AN_DUT_STEREO,   IDC_AN_MONITOR_LABEL, IDC_AN_MONITOR_DUT,
    IDC_AN_MONITOR_PLUGIN, IDC_AN_SWEEP_DATA_LABEL, IDC_AN_SWEEP_OCTAVE, IDC_AN_SWEEP_HALF,  IDC_AN_SWEEP_THIRD,
};
struct Panel {
    const int* ids;
    int count;
};
constexpr Panel kPanels[4] = {
    {kFFTPanel, static_cast<int>(std::size(kFFTPanel))},
    {kScopePanel, static_cast<int>(std::size(kScopePanel))},
    {kIRPanel, static_cast<int>(std::size(kIRPanel))},
    {kDUTPanel, static_cast<int>(std::size(kDUTPanel))},
};

constexpr int kIRImportButtons[] = {IDC_AN_IMPORT_IR, IDC_AN_CLIP_TO_H};
constexpr int kIRListControls[] = {IDC_AN_IR_LIST, IDC_AN_IR_LIST_LABEL, IDC_AN_SAVE_H, IDC_AN_H_TO_CLIP};
constexpr int kMaxReadouts[] = {
    IDC_AN_MAX_UPPER_LABEL, IDC_AN_MAX_UPPER_VALUE, IDC_AN_MAX_UPPER_AT, IDC_AN_MAX_UPPER_FREQ, IDC_AN_MAX_UPPER_HZ,
    IDC_AN_MAX_LOWER_LABEL, IDC_AN_MAX_LOWER_VALUE, IDC_AN_MAX_LOWER_AT, IDC_AN_MAX_LOWER_FREQ, IDC_AN_MAX_LOWER_HZ,
    IDC_AN_MAX_UPPER_TAG,   IDC_AN_MAX_LOWER_TAG,
};
constexpr int kWindowChoices[] = {
    IDC_AN_WIN_RECTANGULAR, IDC_AN_WIN_TRIANGULAR, IDC_AN_WIN_HANN,  IDC_AN_WIN_HAMMING, IDC_AN_WIN_BLACKMAN,
    IDC_AN_WIN_BLACKMAN_HARRIS, IDC_AN_WIN_WELCH, IDC_AN_LIN_X,    IDC_AN_LOG_X,
};

}  // namespace

BEGIN_MESSAGE_MAP(CAnalyzerDialog, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(CAnalyzerDialog::kMsgPointDeleted, &CAnalyzerDialog::OnPointDeleted)
    ON_NOTIFY(TCN_SELCHANGE, IDC_AN_TABS, &CAnalyzerDialog::OnTabSelChange)
    ON_NOTIFY_RANGE(UDN_DELTAPOS, IDC_AN_AMP_RANGE_SPIN, IDC_AN_YOFFSET_SPIN, &CAnalyzerDialog::OnSpinDelta)
    ON_BN_CLICKED(IDC_AN_FFT_MODE, &CAnalyzerDialog::onFFTModeButton)
    ON_BN_CLICKED(IDC_AN_SCOPE_MODE, &CAnalyzerDialog::onScopeModeButton)
    ON_BN_CLICKED(IDC_AN_LIN_X, &CAnalyzerDialog::onFrequencyAxis)
    ON_BN_CLICKED(IDC_AN_LOG_X, &CAnalyzerDialog::onFrequencyAxis)
    ON_CBN_SELCHANGE(IDC_AN_GRAPH_SOURCES, &CAnalyzerDialog::onGraphSources)
    ON_CBN_SELCHANGE(IDC_AN_FFT_LENGTH, &CAnalyzerDialog::onFFTLengthChange)
    ON_BN_CLICKED(IDC_AN_SNAPSHOT, &CAnalyzerDialog::onSnapshot)
    ON_BN_CLICKED(IDC_AN_CLEAR_SNAPS, &CAnalyzerDialog::onClearSnaps)
    ON_BN_CLICKED(IDC_AN_SNAPS_ONLY, &CAnalyzerDialog::onSnapsOnly)
    ON_BN_CLICKED(IDC_AN_SNAPS_DATA, &CAnalyzerDialog::onSnapsData)
    ON_BN_CLICKED(IDC_AN_SAVE_DATA, &CAnalyzerDialog::onSaveData)
    ON_BN_CLICKED(IDC_AN_FREEZE, &CAnalyzerDialog::toggleFreeze)
    ON_BN_CLICKED(IDC_AN_CONTROLS, &CAnalyzerDialog::onControlsButton)
    ON_BN_CLICKED(IDC_AN_IR_FILES, &CAnalyzerDialog::onIRFilesButton)
    ON_BN_CLICKED(IDC_AN_CLEAR_GRAPHS, &CAnalyzerDialog::OnClearGraphs)
    // ---- plug-in responses ----
    ON_BN_CLICKED(IDC_AN_RESP_IMPULSE, &CAnalyzerDialog::onImpulseButton)
    ON_BN_CLICKED(IDC_AN_RESP_STEP, &CAnalyzerDialog::onStepButton)
    ON_BN_CLICKED(IDC_AN_RESP_FREQUENCY, &CAnalyzerDialog::onFrequencyButton)
    ON_BN_CLICKED(IDC_AN_RESP_PHASE, &CAnalyzerDialog::onPhaseButton)
    ON_BN_CLICKED(IDC_AN_NORMALIZED_TD, &CAnalyzerDialog::OnNormalizedTDResponses)
    ON_BN_CLICKED(IDC_AN_DEFAULT_IR_LENGTH, &CAnalyzerDialog::OnDefaultIRLength)
    ON_BN_CLICKED(IDC_AN_LONG_IR_LENGTH, &CAnalyzerDialog::OnLongIRLength)
    ON_EN_KILLFOCUS(IDC_AN_LONG_IR_EDIT, &CAnalyzerDialog::OnLongIRLengthChange)
    // ---- impulse-response tools ----
    ON_LBN_DBLCLK(IDC_AN_IR_LIST, &CAnalyzerDialog::OnIRListDblClk)
    ON_BN_CLICKED(IDC_AN_CLIP_TO_H, &CAnalyzerDialog::OnClipToHn)
    ON_BN_CLICKED(IDC_AN_H_TO_CLIP, &CAnalyzerDialog::OnHnToClip)
    ON_BN_CLICKED(IDC_AN_SAVE_H, &CAnalyzerDialog::OnSaveHn)
    ON_BN_CLICKED(IDC_AN_IMPORT_IR, &CAnalyzerDialog::OnImportIR)
    ON_BN_CLICKED(IDC_AN_TRUNCATE_IRS, &CAnalyzerDialog::OnTruncateIRs)
    ON_BN_CLICKED(IDC_AN_AUTOSAVE_TRUNCATED, &CAnalyzerDialog::OnAutosaveTruncated)
    ON_BN_CLICKED(IDC_AN_AUTOSCALE_IMPORTS, &CAnalyzerDialog::OnAutoscaleImports)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_WIN_RECTANGULAR, IDC_AN_WIN_BLACKMAN, &CAnalyzerDialog::onWindowRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_WIN_BLACKMAN_HARRIS, IDC_AN_WIN_TRIANGULAR, &CAnalyzerDialog::onWindowRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_WIN_NONE, IDC_AN_WIN_NONE, &CAnalyzerDialog::onWindowRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_FREE_RUNNING, IDC_AN_RISING_EDGE, &CAnalyzerDialog::onTriggerRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_FALLING_EDGE, IDC_AN_AUTO_TRIGGER, &CAnalyzerDialog::onTriggerRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_LINK_INDEPENDENT, IDC_AN_LINK_R_TRIGGERS, &CAnalyzerDialog::onLinkRadio)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_INVERT_RIGHT, IDC_AN_INVERT_LEFT, &CAnalyzerDialog::onOptionRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_FILLED, IDC_AN_WHITE_SCOPE, &CAnalyzerDialog::onOptionRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_BW_GRAPH, IDC_AN_SHOW_0DB, &CAnalyzerDialog::onOptionRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_INTERP_SCOPE, IDC_AN_INTERP_SCOPE, &CAnalyzerDialog::onOptionRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_INTERP_LOG_FFT, IDC_AN_INTERP_LOG_FFT, &CAnalyzerDialog::onOptionRange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_FORCE_LENGTH, IDC_AN_FORCE_LENGTH, &CAnalyzerDialog::onOptionRange)
    ON_EN_KILLFOCUS(IDC_AN_YMIN, &CAnalyzerDialog::onDBRangeKillFocus)
    ON_EN_KILLFOCUS(IDC_AN_YMAX, &CAnalyzerDialog::onDBRangeKillFocus)
    ON_EN_KILLFOCUS(IDC_AN_SAMPLE_RATE, &CAnalyzerDialog::onSampleRateEdit)
    // The FIR design panel.
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_FIR_LOW_PASS, IDC_AN_FIR_BAND_STOP, &CAnalyzerDialog::onFilterTypeRadio)
    ON_CONTROL_RANGE(EN_KILLFOCUS, IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE4, &CAnalyzerDialog::OnBandEdgeKillFocus)
    ON_EN_KILLFOCUS(IDC_AN_FIR_ORDER, &CAnalyzerDialog::OnOrderEditKillFocus)
    ON_WM_HSCROLL()
    ON_NOTIFY(UDN_DELTAPOS, IDC_AN_FIR_ORDER_SPIN, &CAnalyzerDialog::OnOrderSpinDeltaPos)
    ON_BN_CLICKED(IDC_AN_FIR_EQUAL_RIPPLE, &CAnalyzerDialog::OnEqualRipple)
    ON_BN_CLICKED(IDC_AN_FIR_CALCULATE, &CAnalyzerDialog::OnCalculate)
    ON_BN_CLICKED(IDC_AN_FIR_COMPLEMENT, &CAnalyzerDialog::OnComplement)
    ON_BN_CLICKED(IDC_AN_FIR_OPTIMAL, &CAnalyzerDialog::resetFIRDesigner)
    ON_BN_CLICKED(IDC_AN_FIR_FREQ_SAMPLING, &CAnalyzerDialog::OnFrequencySamplingMethod)
    ON_BN_CLICKED(IDC_AN_FIR_TOOLS, &CAnalyzerDialog::OnFIRTools)
    ON_BN_CLICKED(IDC_AN_IR_DIRECTORY, &CAnalyzerDialog::OnIRDirectory)
    ON_WM_TIMER()
    ON_BN_CLICKED(IDC_AN_DUT_MONO, &CAnalyzerDialog::OnDUTMono)
    ON_BN_CLICKED(IDC_AN_DUT_STEREO, &CAnalyzerDialog::OnDUTStereo)
    ON_BN_CLICKED(IDC_AN_MONITOR_DUT, &CAnalyzerDialog::OnMonitorDUT)
    ON_BN_CLICKED(IDC_AN_MONITOR_PLUGIN, &CAnalyzerDialog::OnMonitorPlugIn)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_AN_SWEEP_OCTAVE, IDC_AN_SWEEP_THIRD, &CAnalyzerDialog::onSweepTableRadio)
END_MESSAGE_MAP()

CAnalyzerDialog::CAnalyzerDialog(CWnd* pParent) : CDialog(IDD_ANALYZER, pParent) {}

CAnalyzerDialog::~CAnalyzerDialog() = default;

void CAnalyzerDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_AN_FIR_CALCULATE, m_CalculateButton);
    DDX_Control(pDX, IDC_AN_IR_LIST, m_IRFileList);
    DDX_Control(pDX, IDC_AN_TABS, m_TabCtrl);
}

// ---- helpers ---------------------------------------------------------------------------

bool CAnalyzerDialog::isChecked(int id) const
{
    return IsDlgButtonChecked(id) == BST_CHECKED;
}

void CAnalyzerDialog::setCheck(int id, bool bOn)
{
    CheckDlgButton(id, bOn ? BST_CHECKED : BST_UNCHECKED);
}

CString CAnalyzerDialog::itemText(int id) const
{
    CString text;
    GetDlgItemText(id, text);
    return text;
}

void CAnalyzerDialog::showControls(const int* ids, int count, bool bShow)
{
    for (int i = 0; i < count; ++i)
        if (CWnd* pItem = GetDlgItem(ids[i]))
            pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CAnalyzerDialog::showIRImportButtons(bool bShow)
{
    showControls(kIRImportButtons, static_cast<int>(std::size(kIRImportButtons)), bShow);
}

void CAnalyzerDialog::showMaxReadouts(bool bShow)
{
    showControls(kMaxReadouts, static_cast<int>(std::size(kMaxReadouts)), bShow);
}

void CAnalyzerDialog::enableWindowChoices(bool bEnable)
{
    for (int id : kWindowChoices)
        if (CWnd* pItem = GetDlgItem(id))
            pItem->EnableWindow(bEnable ? TRUE : FALSE);
}

void CAnalyzerDialog::showFIRToolButtons(bool bShow)
{
    m_bShowFIRToolButtons = bShow;
    for (int id : {IDC_AN_FIR_TOOLS, IDC_AN_IR_DIRECTORY})
        if (CWnd* pItem = GetDlgItem(id))
            pItem->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void CAnalyzerDialog::showIRTools(bool bImportButtons, bool bFIRDesign)
{
    showIRImportButtons(bImportButtons);
    showFIRDesignControls(bFIRDesign);
    showFIRDesignActions(bFIRDesign);
}

void CAnalyzerDialog::redrawGraphs(bool bErase)
{
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph})
        if (pGraph->GetSafeHwnd())
            pGraph->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | (bErase ? RDW_ERASE : 0u));
}

void CAnalyzerDialog::postStoreFlags()
{
    if (m_pParentView && m_pParentView->GetSafeHwnd())
        m_pParentView->PostMessage(kMsgStoreGraphicsFlags, 0, 0);
}

// ---- initialisation ------------------------------------------------------------------

void CAnalyzerDialog::allocateWorkBuffers()
{
    using velkari::analyzer::kMaxFFTLength;
    if (!m_pAccumIn) {
        m_pAccumIn = std::make_unique<float[]>(kAccumLength);
        m_pAccumOut = std::make_unique<float[]>(kAccumLength);
        m_pFrameLeft = std::make_unique<double[]>(kMaxFFTLength);
        m_pFrameRight = std::make_unique<double[]>(kMaxFFTLength);
        m_pFFTRe = std::make_unique<double[]>(kMaxFFTLength);
        m_pFFTIm = std::make_unique<double[]>(kMaxFFTLength);
        m_pSpectrum = std::make_unique<double[]>(kMaxFFTLength / 2);
    }
    m_nAccumCount = 0;
}

void CAnalyzerDialog::movePanel(int frameId, const int* ids, int count)
{
    CWnd* pTarget = GetDlgItem(IDC_AN_PANEL_FRAME);
    CWnd* pFrame = GetDlgItem(frameId);
    if (!pTarget || !pFrame)
        return;
    CRect target, frame;
    pTarget->GetWindowRect(&target);
    pFrame->GetWindowRect(&frame);
    ScreenToClient(&target);
    ScreenToClient(&frame);
    for (int i = 0; i < count; ++i) {
        CWnd* pItem = GetDlgItem(ids[i]);
        if (!pItem)
            continue;
        CRect rc;
        pItem->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pItem->SetWindowPos(nullptr, rc.left, target.top + (rc.top - frame.top), 0, 0,
                            SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

void CAnalyzerDialog::createGraphs()
{
    CRect frame;
    if (CWnd* pFrame = GetDlgItem(IDC_AN_GRAPH_FRAME_UPPER)) {
        pFrame->GetWindowRect(&frame);
        ScreenToClient(&frame);
    }
    if (!m_LeftGraph.GetSafeHwnd()) {
        const CRect rc(frame.left, frame.top, frame.right, frame.top + 180);
        m_LeftGraph.Create("STATIC", "", WS_CHILD | WS_VISIBLE, rc, this, IDC_AN_GRAPH_UPPER);
    }
    if (!m_RightGraph.GetSafeHwnd()) {
        const CRect rc(frame.left, frame.top + 198, frame.right, frame.top + 378);
        m_RightGraph.Create("STATIC", "", WS_CHILD | WS_VISIBLE, rc, this, IDC_AN_GRAPH_LOWER);
    }
    m_LeftGraph.m_pNotifyWnd = this;
    m_RightGraph.m_pNotifyWnd = this;
    positionGraphs();
}

BOOL CAnalyzerDialog::OnInitDialog()
{
    // 1
    CDialog::OnInitDialog();
    GetWindowRect(&m_rectFull);
    if (CWnd* pItem = GetDlgItem(IDC_AN_SAVE_BMP))
        pItem->ShowWindow(SW_HIDE);

    // 2: the IR1024 list and the FIR design panel belong to the measurements.
    initFIRDesigner();
    setCheck(IDC_AN_LINK_LR, true);
    showFIRToolButtons(false);
    showIRImportButtons(false);
    showFIRDesignControls(false);
    showControls(kIRListControls, static_cast<int>(std::size(kIRListControls)), true);

    // 3: the tabs. The fourth makes the device-under-test panel reachable.
    m_TabCtrl.DeleteAllItems();
    m_TabCtrl.InsertItem(kTabFFT, "FFT Controls");
    m_TabCtrl.InsertItem(kTabScope, "Scope Controls");
    m_TabCtrl.InsertItem(kTabIRGraphics, "IR/Graphics Options");
    m_TabCtrl.InsertItem(kTabDUT, "DUT Sweep");
    movePanel(IDC_AN_FFT_FRAME, kFFTPanel, static_cast<int>(std::size(kFFTPanel)));
    movePanel(IDC_AN_IR_FRAME, kIRPanel, static_cast<int>(std::size(kIRPanel)));
    movePanel(IDC_AN_DUT_FRAME, kDUTPanel, static_cast<int>(std::size(kDUTPanel)));
    m_TabCtrl.SetCurSel(kTabFFT);
    showPanel(kTabFFT);
    setCheck(m_bDUTStereo ? IDC_AN_DUT_STEREO : IDC_AN_DUT_MONO, true);
    setCheck(m_nMonitorSource == 0 ? IDC_AN_MONITOR_DUT : IDC_AN_MONITOR_PLUGIN, true);
    setCheck(IDC_AN_SWEEP_OCTAVE + m_nSweepTable, true);

    // 4
    m_bFFTMode = true;
    m_bThickPen = false;
    setCheck(IDC_AN_DEFAULT_IR_LENGTH, true);
    setCheck(IDC_AN_LONG_IR_LENGTH, false);
    SetDlgItemText(IDC_AN_LONG_IR_EDIT, intToString(static_cast<int>(m_uLongIRLength_ms)));
    if (CWnd* pEdit = GetDlgItem(IDC_AN_LONG_IR_EDIT))
        pEdit->EnableWindow(FALSE);

    // 5
    setCheck(IDC_AN_SHOW_0DB, m_LeftGraph.m_bShowZeroDBLine);
    setCheck(IDC_AN_WIN_BLACKMAN_HARRIS, true);
    setCheck(IDC_AN_FFT_MODE, m_bFFTMode);
    setCheck(IDC_AN_SCOPE_MODE, !m_bFFTMode);
    setCheck(IDC_AN_LIN_X, m_bLinearX);
    setCheck(IDC_AN_LOG_X, !m_bLinearX);
    setCheck(IDC_AN_FILLED, m_bFilledResponse);
    setCheck(IDC_AN_WHITE_SCOPE, m_bWhiteScopeBackground);
    setCheck(IDC_AN_NORMALIZED_TD, true);
    setCheck(IDC_AN_BW_GRAPH, m_bBlackAndWhite);
    setCheck(IDC_AN_GREY_GRATICULE, m_bGreyGraticule);
    setCheck(IDC_AN_THICK_PEN, m_bThickPen);
    setCheck(IDC_AN_TRUNCATE_IRS, m_bTruncateIRs);
    setCheck(IDC_AN_AUTOSAVE_TRUNCATED, m_bAutosaveTruncated);
    setCheck(IDC_AN_AUTOSCALE_IMPORTS, m_bAutoscaleImports);

    // 6: the staging buffers of every impulse-response load.
    if (!m_pImportLeft) {
        m_pImportLeft = std::make_unique<float[]>(STapTarget::kTaps);
        m_pImportRight = std::make_unique<float[]>(STapTarget::kTaps);
    }
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->setFilledResponse(m_bFilledResponse);
        pGraph->m_bBlackAndWhite = m_bBlackAndWhite;
        pGraph->m_bGreyGraticule = m_bGreyGraticule;
        pGraph->m_bThickPen = m_bThickPen;
        pGraph->setWhiteBackground(m_bWhiteScopeBackground);
    }

    // 7
    if (auto* pSources = static_cast<CComboBox*>(GetDlgItem(IDC_AN_GRAPH_SOURCES))) {
        pSources->ResetContent();
        for (const char* entry : {"Left Out/Right Out", "Left In/Left Out", "Right In/Right Out", "Left In/Right In"})
            pSources->AddString(entry);
    }
    syncGraphSourceCombo();

    // 8
    if (auto* pLengths = static_cast<CComboBox*>(GetDlgItem(IDC_AN_FFT_LENGTH))) {
        pLengths->ResetContent();
        for (int n = 1024; n <= 131072; n *= 2)
            pLengths->SetItemData(pLengths->AddString(intToString(n)), static_cast<DWORD_PTR>(n));
        pLengths->SetCurSel(0);
    }
    setFFTLength(1024.0f);
    allocateWorkBuffers();

    // 9: the spins (their effects are the pipeline's).
    struct SpinSetup {
        int spin;
        int lower;
        int upper;
        int pos;
    };
    constexpr SpinSetup kSpins[] = {
        {IDC_AN_AMP_RANGE_SPIN, 1, 20, 10},  {IDC_AN_TIME_DIV_SPIN, 1, 20, 20},   {IDC_AN_TIMEBASE_SPIN, 0, 1, 0},
        {IDC_AN_TRIG_THRESH_SPIN, 0, 199, 100}, {IDC_AN_DELAY_SPIN, 0, 49, 0}, {IDC_AN_YOFFSET_SPIN, 0, 40, 20},
    };
    for (const SpinSetup& s : kSpins)
        if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(s.spin))) {
            pSpin->SetRange(static_cast<short>(s.lower), static_cast<short>(s.upper));
            pSpin->SetPos(s.pos);
        }
    SetDlgItemText(IDC_AN_AMP_RANGE, "1.0");
    SetDlgItemText(IDC_AN_TIME_DIV, "2.00");
    SetDlgItemText(IDC_AN_TIMEBASE, "1.00");
    SetDlgItemText(IDC_AN_TRIG_THRESH, "0.01");
    SetDlgItemText(IDC_AN_DELAY, "0.0");
    SetDlgItemText(IDC_AN_YOFFSET, intToString(m_LeftGraph.m_nVerticalOffset));
    setCheck(IDC_AN_RISING_EDGE, true);
    setCheck(IDC_AN_INTERP_SCOPE, true);
    setCheck(IDC_AN_INTERP_LOG_FFT, true);
    setCheck(IDC_AN_INVERT_LEFT, false);
    setCheck(IDC_AN_INVERT_RIGHT, false);
    setCheck(IDC_AN_FORCE_LENGTH, true);
    if (CWnd* pForce = GetDlgItem(IDC_AN_FORCE_LENGTH))
        pForce->EnableWindow(FALSE);
    m_LeftGraph.m_bScaleToDataLength = false;
    m_RightGraph.m_bScaleToDataLength = false;
    m_nYRangeMax = 128;

    // 10
    createGraphs();

    // 11
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_fDisplayMinDB = -60.0f;
        pGraph->m_fDisplayMaxDB = 12.0f;
        pGraph->m_fTriggerThreshold = 0.01f;
        pGraph->m_nTriggerMode = 1;
        pGraph->m_bInterpolate = true;
        pGraph->m_bInterpolateLogFFT = true;
        pGraph->setSampleRate(static_cast<float>(m_nSampleRate));
        pGraph->setScopeTimeWindow(0.02f, static_cast<float>(m_nSampleRate));
        pGraph->m_fTriggerPosition = 0.0f;
        pGraph->setTimebaseMultiplier(1.0f, static_cast<float>(m_nSampleRate));
        pGraph->scopeRing().m_fTriggerLevel = 0.01f;
        pGraph->scopeRing().m_nTriggerMode = 1;
    }
    SetDlgItemText(IDC_AN_YMIN, "-60.0");
    SetDlgItemText(IDC_AN_YMAX, "12.0");
    onTriggerLink(m_nTriggerLink);
    SetDlgItemText(IDC_AN_SAMPLE_RATE, intToString(m_nSampleRate));

    // 12
    fillIRFileList();
    updateGraphs();
    updateLayout();
    return TRUE;
}

void CAnalyzerDialog::setDefaultDisplay()
{
    setCheck(IDC_AN_LIN_X, false);
    setCheck(IDC_AN_LOG_X, true);
    setCheck(IDC_AN_FFT_MODE, true);
    setCheck(IDC_AN_SCOPE_MODE, false);
    onModeChange(true);
    buildWindowTable(5);
    for (int id : velkari::analyzer_layout::kWindowRadios)
        setCheck(id, id == IDC_AN_WIN_BLACKMAN_HARRIS);
    onFrequencyAxis();
}

void CAnalyzerDialog::setCaptureBuffers(float* pIn, float* pOut, float* pWindowTable)
{
    m_pCaptureIn = pIn;
    m_pCaptureOut = pOut;
    m_pWindowTable = pWindowTable;
    m_FrameWindow.clear();
}

void CAnalyzerDialog::setSampleRate(float fRate)
{
    m_LeftGraph.setSampleRate(fRate);
    m_RightGraph.setSampleRate(fRate);
    const int nRate = static_cast<int>(fRate);
    const bool bChanged = nRate != m_nSampleRate;
    m_nSampleRate = nRate;
    if (GetSafeHwnd() && bChanged) {
        SetDlgItemText(IDC_AN_SAMPLE_RATE, intToString(nRate));
        Invalidate();
    }
}

// ---- layout ------------------------------------------------------------------------------

void CAnalyzerDialog::positionGraphs()
{
    if (!m_LeftGraph.GetSafeHwnd() || !m_RightGraph.GetSafeHwnd())
        return;
    const std::pair<CFrequencyGraph*, int> places[] = {{&m_LeftGraph, IDC_AN_GRAPH_FRAME_UPPER},
                                                       {&m_RightGraph, IDC_AN_GRAPH_FRAME_LOWER}};
    for (const auto& [pGraph, frameId] : places) {
        CWnd* pFrame = GetDlgItem(frameId);
        if (!pFrame)
            continue;
        CRect rc;
        pFrame->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pGraph->SetWindowPos(nullptr, rc.left, rc.top, rc.Width(), rc.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
        pGraph->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
    }
}

void CAnalyzerDialog::updateLayout()
{
    if (!GetSafeHwnd())
        return;
    // 1
    if (m_bConvolverModule && itemText(IDC_AN_IR_FILES) == "IR Files") {
        SetDlgItemText(IDC_AN_IR_FILES, "Hide IRs");
        m_bIRListOpenedForConvolver = true;
    } else if (!m_bConvolverModule && m_bIRListOpenedForConvolver) {
        // The convolver's list is no business of the modules after it.
        SetDlgItemText(IDC_AN_IR_FILES, "IR Files");
        m_bIRListOpenedForConvolver = false;
    }
    // 2
    int shrink = 0;
    if (itemText(IDC_AN_IR_FILES) == "IR Files")
        if (CWnd* pList = GetDlgItem(IDC_AN_IR_LIST)) {
            CRect rc;
            pList->GetWindowRect(&rc);
            shrink = rc.Width() + 8;
        }
    if (m_bFIRModule || m_bConvolverModule)
        shrink = 0;
    // 3
    CRect window;
    GetWindowRect(&window);
    int height = window.Height();
    if (itemText(IDC_AN_CONTROLS) == "Hide Controls") {
        if (CWnd* pFrame = GetDlgItem(IDC_AN_PANEL_FRAME)) {
            CRect rc;
            pFrame->GetWindowRect(&rc);
            height = rc.bottom - window.top + 7;
        }
    } else if (m_TabCtrl.GetSafeHwnd()) {
        CRect rc;
        m_TabCtrl.GetWindowRect(&rc);
        height = rc.top - window.top + 2;
    }
    SetWindowPos(nullptr, 0, 0, m_rectFull.Width() - shrink, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    keepWindowOnWorkArea(*this);
}

void CAnalyzerDialog::showPanel(int nTab)
{
    for (int i = 0; i < 4; ++i)
        if (i != nTab)
            showControls(kPanels[i].ids, kPanels[i].count, false);
    if (nTab >= 0 && nTab < 4)
        showControls(kPanels[nTab].ids, kPanels[nTab].count, true);
}

void CAnalyzerDialog::onTabChange()
{
    m_nCurrentTab = m_TabCtrl.GetCurSel();
    showPanel(m_nCurrentTab);
}

void CAnalyzerDialog::OnTabSelChange(NMHDR*, LRESULT* pResult)
{
    onTabChange();
    if (pResult)
        *pResult = 0;
}

void CAnalyzerDialog::onControlsButton()
{
    if (itemText(IDC_AN_CONTROLS) == "Controls") {
        SetDlgItemText(IDC_AN_CONTROLS, "Hide Controls");
        CRect window;
        GetWindowRect(&window);
        if (CWnd* pFrame = GetDlgItem(IDC_AN_PANEL_FRAME)) {
            CRect rc;
            pFrame->GetWindowRect(&rc);
            SetWindowPos(nullptr, 0, 0, window.Width(), rc.bottom - window.top + 7,
                         SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            keepWindowOnWorkArea(*this);
        }
        if (m_nCurrentTab != kTabIRGraphics && m_nCurrentTab != kTabDUT) {
            const int tab = m_LeftGraph.getGraphType() == CFrequencyGraph::kTypeOscilloscope ? kTabScope : kTabFFT;
            m_TabCtrl.SetCurSel(tab);
            showPanel(tab);
        }
        return;
    }
    SetDlgItemText(IDC_AN_CONTROLS, "Controls");
    updateLayout();
}

void CAnalyzerDialog::onIRFilesButton()
{
    CRect window;
    GetWindowRect(&window);
    int width = 0;
    if (CWnd* pList = GetDlgItem(IDC_AN_IR_LIST)) {
        CRect rc;
        pList->GetWindowRect(&rc);
        width = rc.Width() + 8;
    }
    // The user's own choice: no longer the convolver's.
    m_bIRListOpenedForConvolver = false;
    if (itemText(IDC_AN_IR_FILES) == "IR Files") {
        SetDlgItemText(IDC_AN_IR_FILES, "Hide IRs");
        SetWindowPos(nullptr, 0, 0, window.Width() + width, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    } else {
        SetDlgItemText(IDC_AN_IR_FILES, "IR Files");
        SetWindowPos(nullptr, 0, 0, window.Width() - width, window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    keepWindowOnWorkArea(*this);
}

void CAnalyzerDialog::OnSize(UINT nType, int cx, int cy)
{
    CDialog::OnSize(nType, cx, cy);
    positionGraphs();
}

void CAnalyzerDialog::OnPaint()
{
    CPaintDC dc(this);
}

UINT CAnalyzerDialog::OnGetDlgCode()
{
    return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS;
}

// ---- showing ------------------------------------------------------------------------------

void CAnalyzerDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (!bShow)
        return;
    // 1
    SetDlgItemText(IDC_AN_SAMPLE_RATE, intToString(m_nSampleRate));
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->clearSnapshots();
        pGraph->clearGraphData();
        if (!m_bFIRDesignMode)
            pGraph->m_bDesignMode = false;
    }
    // 2
    if (m_pTargetLeft && m_pTargetRight) {
        showFIRToolButtons(m_bShowFIRToolButtons);
        if (m_bResetFIROnShow) {
            m_LeftGraph.m_bDesignMode = false;
            m_RightGraph.m_bDesignMode = false;
            OnClearGraphs();
            m_bResetFIROnShow = false;
            m_bFIRDesignMode = true;
            selectOptimalMethod();
            lockFIRDesignSettings();
        }
        if (m_bFIRDesignMode) {
            showIRImportButtons(false);
            showFIRDesignControls(true);
            showFIRDesignActions(true);
            setCheck(IDC_AN_FIR_TOOLS, true);
            setCheck(IDC_AN_IR_DIRECTORY, false);
            m_bFIRToolsMode = true;
            if (CWnd* pItem = GetDlgItem(IDC_AN_IR_FILES))
                pItem->EnableWindow(FALSE);
            OnCalculate();
            if (!m_bDUTMode)
                OnFrequency();
        } else {
            showIRImportButtons(true);
            showFIRDesignControls(false);
            showFIRDesignActions(false);
            setCheck(IDC_AN_IR_DIRECTORY, true);
            setCheck(IDC_AN_FIR_TOOLS, false);
            m_bFIRToolsMode = false;
            if (CWnd* pItem = GetDlgItem(IDC_AN_IR_FILES))
                pItem->EnableWindow(TRUE);
            if (m_bIRLoaded && !m_bDUTMode)
                OnFrequency();
        }
        return;
    }
    // 3
    showFIRDesignControls(false);
    showFIRDesignActions(false);
    showControls(kIRListControls, static_cast<int>(std::size(kIRListControls)), true);
    redrawGraphs(false);
    if (m_bFFTMode)
        refreshResponseGraph();
}

// ---- keys and messages ----------------------------------------------------------------

BOOL CAnalyzerDialog::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg && pMsg->message == WM_KEYDOWN && (pMsg->wParam == VK_ESCAPE || pMsg->wParam == VK_RETURN)) {
        commitAllEdits();
        return TRUE;
    }
    return CDialog::PreTranslateMessage(pMsg);
}

void CAnalyzerDialog::commitAllEdits()
{
    OnLongIRLengthChange();
    commitDBRange();
    commitDBRange();
    for (UINT id : {IDC_AN_FIR_EDGE1, IDC_AN_FIR_EDGE2, IDC_AN_FIR_EDGE3, IDC_AN_FIR_EDGE4})
        OnBandEdgeKillFocus(id);
    OnOrderEditKillFocus();
    onSampleRateEdit();
}

void CAnalyzerDialog::onSampleRateEdit()
{
    const int nRate = stringToInt(itemText(IDC_AN_SAMPLE_RATE));
    if (nRate <= 0)
        return;
    m_nSampleRate = nRate;
    m_LeftGraph.setSampleRate(static_cast<float>(nRate));
    m_RightGraph.setSampleRate(static_cast<float>(nRate));
    OnCalculate();
}

LRESULT CAnalyzerDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A double click on the title bar or of the right button does nothing.
    if (message == WM_NCLBUTTONDBLCLK || message == WM_RBUTTONDBLCLK)
        return 0;
    if (message == WM_KEYDOWN && (wParam == VK_ESCAPE || wParam == VK_RETURN)) {
        commitAllEdits();
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

void CAnalyzerDialog::OnClearGraphs()
{
    const int nMin = stringToInt(itemText(IDC_AN_YMIN));
    const int nMax = stringToInt(itemText(IDC_AN_YMAX));
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->resetDesignPoints();
        pGraph->clearGraphData();
        pGraph->setDBRange(nMin, nMax);
    }
    redrawGraphs(true);
}

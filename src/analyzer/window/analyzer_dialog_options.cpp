// The analyzer's frame handlers: modes, frequency axis, graph sources, option
// boxes, snapshots, freeze, saving the data, and the mouse routed to the plot
// windows.
#include "analyzer/graph_data_file.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/utilities.h"
#include "controls/generic_name_change_dialog.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/sound_alert.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <filesystem>

namespace {

struct SourcePair {
    const char* entry;
    int left;
    int right;
    const char* upperLabel;
    const char* lowerLabel;
};
constexpr SourcePair kSourcePairs[] = {
    {"Left Out/Right Out", 1, 3, "Left Out", "Right Out"},
    {"Left In/Left Out", 0, 1, "Left In", "Left Out"},
    {"Right In/Right Out", 2, 3, "Right In", "Right Out"},
    {"Left In/Right In", 0, 2, "Left In", "Right In"},
};

}  // namespace

// ---- modes and axes ---------------------------------------------------------------------

void CAnalyzerDialog::onModeChange(bool bFFT)
{
    m_LeftGraph.clearGraphData();
    m_RightGraph.clearGraphData();
    m_bFFTMode = bFFT;
    setCheck(IDC_AN_FFT_MODE, bFFT);
    setCheck(IDC_AN_SCOPE_MODE, !bFFT);
    const int type = bFFT ? CFrequencyGraph::kTypeSpectrum : CFrequencyGraph::kTypeOscilloscope;
    m_LeftGraph.setGraphType(type);
    m_RightGraph.setGraphType(type);
    enableWindowChoices(m_bFFTMode);
    showMaxReadouts(false);
    if (itemText(IDC_AN_CONTROLS) == "Hide Controls" && m_TabCtrl.GetSafeHwnd() && m_TabCtrl.GetCurSel() != kTabDUT) {
        const int tab = bFFT ? kTabFFT : kTabScope;
        m_TabCtrl.SetCurSel(tab);
        showPanel(tab);
    }
}

void CAnalyzerDialog::onFrequencyAxis()
{
    m_bLinearX = isChecked(IDC_AN_LIN_X);
    m_LeftGraph.m_bLinearFrequency = m_bLinearX;
    if (m_LeftGraph.GetSafeHwnd())
        m_LeftGraph.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    if (m_RightGraph.GetSafeHwnd()) {
        m_RightGraph.m_bLinearFrequency = m_bLinearX;
        m_RightGraph.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
}

void CAnalyzerDialog::syncGraphSourceCombo()
{
    for (int i = 0; i < static_cast<int>(std::size(kSourcePairs)); ++i) {
        const SourcePair& pair = kSourcePairs[i];
        if (pair.left != m_nLeftSource || pair.right != m_nRightSource)
            continue;
        if (auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_AN_GRAPH_SOURCES)))
            pCombo->SetCurSel(i);
        SetDlgItemText(IDC_AN_LABEL_UPPER, pair.upperLabel);
        SetDlgItemText(IDC_AN_LABEL_LOWER, pair.lowerLabel);
        return;
    }
}

void CAnalyzerDialog::onGraphSources()
{
    auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_AN_GRAPH_SOURCES));
    const int sel = pCombo ? pCombo->GetCurSel() : -1;
    if (sel < 0 || sel >= static_cast<int>(std::size(kSourcePairs)))
        return;
    hideSweepPoints();
    m_nLeftSource = kSourcePairs[sel].left;
    m_nRightSource = kSourcePairs[sel].right;
    SetDlgItemText(IDC_AN_LABEL_UPPER, kSourcePairs[sel].upperLabel);
    SetDlgItemText(IDC_AN_LABEL_LOWER, kSourcePairs[sel].lowerLabel);
    redrawGraphs(false);
}

// ---- option boxes ------------------------------------------------------------------------

void CAnalyzerDialog::onOptionBox(UINT nID)
{
    const bool bOn = isChecked(static_cast<int>(nID));
    bool bRedraw = true;
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        switch (nID) {
        case IDC_AN_FILLED: pGraph->setFilledResponse(bOn); break;
        case IDC_AN_WHITE_SCOPE: pGraph->setWhiteBackground(bOn); break;
        case IDC_AN_BW_GRAPH: pGraph->m_bBlackAndWhite = bOn; break;
        case IDC_AN_GREY_GRATICULE: pGraph->m_bGreyGraticule = bOn; break;
        case IDC_AN_THICK_PEN: pGraph->m_bThickPen = bOn; break;
        case IDC_AN_SHOW_0DB: pGraph->m_bShowZeroDBLine = bOn; break;
        case IDC_AN_INTERP_SCOPE:
            pGraph->m_bInterpolate = bOn;
            bRedraw = false;
            break;
        case IDC_AN_INTERP_LOG_FFT: pGraph->m_bInterpolateLogFFT = bOn; break;
        case IDC_AN_INVERT_LEFT:
            if (pGraph == &m_LeftGraph)
                pGraph->m_bInvert = bOn;
            break;
        case IDC_AN_INVERT_RIGHT:
            if (pGraph == &m_RightGraph)
                pGraph->m_bInvert = bOn;
            break;
        case IDC_AN_FORCE_LENGTH:
            if (isChecked(IDC_AN_DEFAULT_IR_LENGTH))
                pGraph->m_bScaleToDataLength = bOn;
            break;
        default: return;
        }
    }
    switch (nID) {
    case IDC_AN_FILLED: m_bFilledResponse = bOn; break;
    case IDC_AN_WHITE_SCOPE: m_bWhiteScopeBackground = bOn; break;
    case IDC_AN_BW_GRAPH: m_bBlackAndWhite = bOn; break;
    case IDC_AN_GREY_GRATICULE: m_bGreyGraticule = bOn; break;
    default: break;
    }
    if (bRedraw)
        redrawGraphs(true);
    if (nID == IDC_AN_FILLED || nID == IDC_AN_WHITE_SCOPE || nID == IDC_AN_BW_GRAPH || nID == IDC_AN_GREY_GRATICULE)
        postStoreFlags();
}

// ---- snapshots, freeze, data ------------------------------------------------------------

void CAnalyzerDialog::onSnapsOnly()
{
    const bool bSnapsOnly = itemText(IDC_AN_SNAPS_ONLY) == "Snaps Only";
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_bShowSnapshots = bSnapsOnly;
        pGraph->m_bShowData = !bSnapsOnly;
    }
    SetDlgItemText(IDC_AN_SNAPS_ONLY, bSnapsOnly ? "Data Only" : "Snaps Only");
    redrawGraphs(false);
}

void CAnalyzerDialog::onSnapsData()
{
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_bShowSnapshots = true;
        pGraph->m_bShowData = true;
    }
}

void CAnalyzerDialog::onSnapshot()
{
    if (!m_LeftGraph.hasFreeSnapshot())
        return;
    m_LeftGraph.takeSnapshot();
    m_RightGraph.takeSnapshot();
    MessageBeep(MB_ICONASTERISK);
    redrawGraphs(false);
}

void CAnalyzerDialog::onClearSnaps()
{
    m_LeftGraph.clearSnapshots();
    m_RightGraph.clearSnapshots();
    redrawGraphs(true);
    if (!m_bDUTMode)
        OnFrequency();
}

void CAnalyzerDialog::toggleFreeze()
{
    m_bFrozen = !m_bFrozen;
    SetDlgItemText(IDC_AN_FREEZE, m_bFrozen ? "Un-Freeze" : "Freeze");
}

void CAnalyzerDialog::enableLiveModes()
{
    if (m_bFrozen)
        toggleFreeze();
    for (int id : {IDC_AN_FFT_MODE, IDC_AN_SCOPE_MODE})
        if (CWnd* pItem = GetDlgItem(id))
            pItem->EnableWindow(TRUE);
}

CString CAnalyzerDialog::graphDataPath(const CString& typedName, CString* pError)
{
    CString name = typedName;
    name.Trim();
    CString error;
    if (name.IsEmpty())
        error = "Please type a file name.";
    else if (name.Find('/') >= 0 || name.Find('\\') >= 0 || name.Find("..") >= 0)
        error = "A file name may not hold \"/\", \"\\\" or \"..\": \"" + name + "\"";
    if (!error.IsEmpty()) {
        if (pError)
            *pError = error;
        return CString();
    }
    return getDataFolder() + "/" + name + ".txt";
}

void CAnalyzerDialog::onSaveData()
{
    CGenericNameChangeDialog dialog(this);
    dialog.m_sOldNameLabel = "";
    dialog.m_sOldName = "";
    dialog.m_sNewNameLabel = "File Name:";
    dialog.m_sOption1 = kGraphDataArrayFormat;
    dialog.m_sOption2 = kGraphDataMatlabFormat;
    if (dialog.DoModal() != IDOK)
        return;
    CString error;
    const CString path = graphDataPath(dialog.m_sNewName, &error);
    if (path.IsEmpty()) {
        AfxMessageBox(error, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::path(path.GetString()), ec) &&
        AfxMessageBox(path + " already exists.\n\nReplace it?", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    std::filesystem::create_directories(std::filesystem::path(path.GetString()).parent_path(), ec);
    m_LeftGraph.saveGraphData(path, dialog.m_sChosenOption);
}

// ---- mouse routing -----------------------------------------------------------------------

bool CAnalyzerDialog::pointInGraph(CFrequencyGraph& graph, CPoint point, CPoint& rel)
{
    if (!graph.GetSafeHwnd())
        return false;
    CRect rc;
    graph.GetWindowRect(&rc);
    ScreenToClient(&rc);
    rel = CPoint(point.x - rc.left, point.y - rc.top);
    return rc.PtInRect(point) != FALSE;
}

void CAnalyzerDialog::OnLButtonDown(UINT nFlags, CPoint point)
{
    m_bMouseDown = true;
    m_LeftGraph.m_bShowCursor = false;
    m_RightGraph.m_bShowCursor = false;
    const bool bLink = isChecked(IDC_AN_LINK_LR);
    CPoint rel;
    if (pointInGraph(m_LeftGraph, point, rel)) {
        m_LeftGraph.m_bShowCursor = true;
        m_LeftGraph.m_ptCursor = rel;
        m_LeftGraph.onForwardedLButtonDown(nFlags, rel);
        if (bLink && m_RightGraph.GetSafeHwnd())
            m_RightGraph.onForwardedLButtonDown(nFlags, rel);
    } else if (pointInGraph(m_RightGraph, point, rel)) {
        m_RightGraph.m_bShowCursor = true;
        m_RightGraph.m_ptCursor = rel;
        m_RightGraph.onForwardedLButtonDown(nFlags, rel);
        if (bLink)
            m_LeftGraph.onForwardedLButtonDown(nFlags, rel);
    }
    CDialog::OnLButtonDown(nFlags, point);
}

void CAnalyzerDialog::OnRButtonDown(UINT nFlags, CPoint point)
{
    const bool bLink = isChecked(IDC_AN_LINK_LR);
    CPoint rel;
    if (pointInGraph(m_LeftGraph, point, rel)) {
        m_LeftGraph.onForwardedRButtonDown(nFlags, rel, true);
        if (bLink && m_RightGraph.GetSafeHwnd())
            m_RightGraph.onForwardedRButtonDown(nFlags, rel, false);
    } else if (pointInGraph(m_RightGraph, point, rel)) {
        m_RightGraph.onForwardedRButtonDown(nFlags, rel, true);
        if (bLink)
            m_LeftGraph.onForwardedRButtonDown(nFlags, rel, false);
    }
    Default();
}

void CAnalyzerDialog::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    const bool bLink = isChecked(IDC_AN_LINK_LR);
    CPoint rel;
    if (pointInGraph(m_LeftGraph, point, rel)) {
        m_LeftGraph.OnLButtonDblClk(nFlags, rel);
        if (bLink && m_RightGraph.GetSafeHwnd())
            m_RightGraph.OnLButtonDblClk(nFlags, rel);
    } else if (pointInGraph(m_RightGraph, point, rel)) {
        m_RightGraph.OnLButtonDblClk(nFlags, rel);
        if (bLink)
            m_LeftGraph.OnLButtonDblClk(nFlags, rel);
    }
    Default();
}

void CAnalyzerDialog::OnMouseMove(UINT nFlags, CPoint point)
{
    m_LeftGraph.m_bShowCursor = false;
    m_RightGraph.m_bShowCursor = false;
    const bool bLink = isChecked(IDC_AN_LINK_LR);
    CPoint rel;
    // One plot window under the held button, the other following with "Link L/R".
    auto drag = [&](CFrequencyGraph& graph, bool& bDrag, CFrequencyGraph& other, bool& bOtherDrag) {
        graph.m_bShowCursor = true;
        graph.m_ptCursor = rel;
        graph.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
        if (bDrag || graph.hitTestDesignPoint(rel.x, rel.y, false) >= 0) {
            bDrag = true;
            graph.OnMouseMove(nFlags, rel);
        }
        if (bLink && other.GetSafeHwnd()) {
            if (bOtherDrag || other.hitTestDesignPoint(rel.x, rel.y, false) >= 0) {
                bOtherDrag = true;
                other.OnMouseMove(nFlags, rel);
            }
        }
    };
    if (m_bMouseDown && pointInGraph(m_LeftGraph, point, rel))
        drag(m_LeftGraph, m_bDragLeft, m_RightGraph, m_bDragRight);
    else if (m_bMouseDown && pointInGraph(m_RightGraph, point, rel))
        drag(m_RightGraph, m_bDragRight, m_LeftGraph, m_bDragLeft);
    else {
        m_bDragLeft = false;
        m_bDragRight = false;
        m_bMouseDown = false;
    }
    Default();
}

void CAnalyzerDialog::OnLButtonUp(UINT nFlags, CPoint point)
{
    m_bMouseDown = false;
    m_bDragLeft = false;
    m_bDragRight = false;
    m_LeftGraph.m_bShowCursor = false;
    m_RightGraph.m_bShowCursor = false;
    CDialog::OnLButtonUp(nFlags, point);
}

LRESULT CAnalyzerDialog::OnPointDeleted(WPARAM wParam, LPARAM lParam)
{
    auto* pFrom = reinterpret_cast<CFrequencyGraph*>(wParam);
    CFrequencyGraph& other = pFrom == &m_LeftGraph ? m_RightGraph : m_LeftGraph;
    if (isChecked(IDC_AN_LINK_LR))
        other.deleteDesignPoint(static_cast<int>(lParam));
    if (other.GetSafeHwnd())
        other.RedrawWindow(nullptr, nullptr, RDW_INVALIDATE);
    return 0;
}

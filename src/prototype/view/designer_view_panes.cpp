// CDesignerView: the main frame's audio-file list, the status lines, the
// sample-rate text and the two graph panes that show the captured audio as
// an oscilloscope or a spectrum.
#include "analyzer/live_frames.h"
#include "analyzer/plot/graph_feed.h"
#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "platform/number_text.h"
#include "platform/ui/controls/combo_box.h"
#include "prototype/view/designer_view.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <algorithm>

namespace {

constexpr const char* kNoAudioFile = "No Audio File Loaded";

// An entry goes with the copy of its path that it carries.
void deleteAudioFileEntry(CComboBox& combo, int nIndex)
{
    delete static_cast<CString*>(combo.GetItemDataPtr(nIndex));
    combo.SetItemDataPtr(nIndex, nullptr);
    combo.DeleteString(static_cast<UINT>(nIndex));
}

bool beginsWithNoCase(const CString& text, const CString& start)
{
    return text.GetLength() >= start.GetLength() && text.Left(start.GetLength()).CompareNoCase(start) == 0;
}

// The main frame's audio-file list, while it has its window.
CComboBox* audioFileComboOf(CWnd* pView)
{
    auto* pFrame = dynamic_cast<CMainFrame*>(pView->GetParentFrame());
    return pFrame && pFrame->getAudioFileCombo().GetSafeHwnd() ? &pFrame->getAudioFileCombo() : nullptr;
}

}  // namespace

// ---- the audio-file list -------------------------------------------------------------

void CDesignerView::initAudioFileCombo()
{
    CComboBox* pCombo = audioFileComboOf(this);
    if (!pCombo)
        return;
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pDoc || pDoc->m_strAudioFile.IsEmpty()) {
        while (pCombo->GetCount() > 0)
            deleteAudioFileEntry(*pCombo, 0);
        pCombo->AddString(kNoAudioFile);
    } else {
        addAudioFileToCombo(pDoc->m_strAudioFileName, pDoc->m_strAudioFile);
    }
    pCombo->SetCurSel(0);
}

void CDesignerView::addAudioFileToCombo(const CString& name, const CString& path)
{
    CComboBox* pCombo = audioFileComboOf(this);
    if (!pCombo)
        return;
    for (int i = pCombo->GetCount() - 1; i >= 0; --i) {
        CString text;
        pCombo->GetLBText(i, text);
        if (beginsWithNoCase(text, kNoAudioFile))
            deleteAudioFileEntry(*pCombo, i);
    }
    // Every entry of that name is looked at, so that two files of one name
    // chosen in turn do not add entries each time.
    for (int i = 0; i < pCombo->GetCount(); ++i) {
        CString text;
        pCombo->GetLBText(i, text);
        const auto* pPath = static_cast<const CString*>(pCombo->GetItemDataPtr(i));
        if (beginsWithNoCase(text, name) && pPath && *pPath == path) {
            pCombo->SetCurSel(i);
            return;
        }
    }
    const int nIndex = pCombo->AddString(name);
    if (nIndex < 0)
        return;
    pCombo->SetItemDataPtr(nIndex, new CString(path));
    pCombo->SetCurSel(nIndex);
}

void CDesignerView::loadSelectedAudioFile()
{
    CComboBox* pCombo = audioFileComboOf(this);
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pCombo || !pDoc)
        return;
    const int nSel = pCombo->GetCurSel();
    if (nSel < 0)
        return;
    if (const auto* pPath = static_cast<const CString*>(pCombo->GetItemDataPtr(nSel)))
        pDoc->setAudioFile(CString(*pPath), true);
}

// ---- status lines and the sample rate --------------------------------------------------

void CDesignerView::clearStatusText() { m_StatusWindow.clearLines(); }

CString CDesignerView::sampleRateText(int nSampleRate)
{
    return CString("fs: ") + formatFixed(nSampleRate / 1000.0, 3) + " kHz";
}

// ---- the graph panes -------------------------------------------------------------------

void CDesignerView::createGraphPanes()
{
    CRect place;
    if (CWnd* pPlace = GetDlgItem(IDC_GRAPH_PLACEHOLDER)) {
        pPlace->GetWindowRect(&place);
        ScreenToClient(&place);
    }
    // Two panes stacked in the place, two pixels apart.
    const int nHeight = std::max(1, (place.Height() - 2) / 2);
    const struct {
        CFrequencyGraph* pPane;
        int nTop;
        int nId;
    } panes[] = {{&m_UpperGraph, place.top, IDC_UPPER_GRAPH_PANE},
                 {&m_LowerGraph, place.top + nHeight + 2, IDC_LOWER_GRAPH_PANE}};
    for (const auto& p : panes) {
        if (!p.pPane->GetSafeHwnd())
            p.pPane->Create("STATIC", "", WS_CHILD | WS_VISIBLE,
                            CRect(place.left, p.nTop, place.right, p.nTop + nHeight), this, p.nId);
        p.pPane->setGraphType(CFrequencyGraph::kTypeOscilloscope);
        p.pPane->setYRange(0, 1);
        p.pPane->setDBRange(-60, 12);
        // Small panes: no value labels, the curve drawn without a cursor.
        p.pPane->m_bCompact = true;
        p.pPane->m_bShowData = true;
        p.pPane->m_bShowCursor = false;
    }
    for (std::vector<double>* pBuffer : {&m_PaneFrameUpper, &m_PaneFrameLower, &m_PaneRe, &m_PaneIm})
        pBuffer->assign(kGraphPiece, 0.0);
    m_PaneSpectrum.assign(kGraphPiece / 2, 0.0);
}

void CDesignerView::showGraphPanes(bool bShow)
{
    const int nCmdShow = bShow ? SW_SHOW : SW_HIDE;
    // The placeholder's frame goes with the panes that lie over it.
    if (CWnd* pPlace = GetDlgItem(IDC_GRAPH_PLACEHOLDER))
        pPlace->ShowWindow(nCmdShow);
    for (CFrequencyGraph* pPane : {&m_UpperGraph, &m_LowerGraph})
        if (pPane->GetSafeHwnd())
            pPane->ShowWindow(nCmdShow);
}

bool CDesignerView::updateGraphs()
{
    using namespace velkari::analyzer;
    if (m_nGraphPaneMode == 3)
        return true;

    CFrequencyGraph* panes[2] = {&m_UpperGraph, &m_LowerGraph};
    CFrequencyGraph* analyzerGraphs[2] = {&m_Analyzer.upperGraph(), &m_Analyzer.lowerGraph()};
    const float fRate = static_cast<float>(m_Analyzer.m_nSampleRate);
    const bool bScope = m_nGraphPaneMode == 0;
    if (!bScope)
        m_bLinearFreqAxis = m_nGraphPaneMode == 2;
    for (int i = 0; i < 2; ++i) {
        CFrequencyGraph& pane = *panes[i];
        pane.setFilledResponse(m_Analyzer.m_bFilledResponse);
        pane.setWhiteBackground(m_Analyzer.m_bWhiteScopeBackground);
        pane.m_bBlackAndWhite = m_Analyzer.m_bBlackAndWhite;
        pane.m_bGreyGraticule = m_Analyzer.m_bGreyGraticule;
        pane.m_bExternalTrigger = analyzerGraphs[i]->m_bExternalTrigger;
        pane.setSampleRate(fRate);
        pane.setTimebaseMultiplier(analyzerGraphs[i]->getTimebaseMultiplier(), fRate);
        pane.setScopeTimeWindow(analyzerGraphs[i]->getScopeWindow(), fRate);
        pane.setYRange(0, kGraphYRange);
        pane.setGraphType(bScope ? CFrequencyGraph::kTypeOscilloscope : CFrequencyGraph::kTypeSpectrum);
    }

    if (m_CaptureA.empty() || m_CaptureB.empty() || m_PaneFrameUpper.empty() || m_nCaptureLength <= 0) {
        const double zero = 0.0;
        for (CFrequencyGraph* pPane : panes)
            if (pPane->GetSafeHwnd()) {
                pPane->setNumDivisions(25);
                pPane->setYRange(0, kGraphYRange);
                pPane->setGraphData(1, &zero);
            }
        return false;
    }
    if (m_bDrawingGraphs)
        return true;
    m_bDrawingGraphs = true;
    for (CFrequencyGraph* pPane : panes) {
        pPane->m_bLinearFrequency = m_bLinearFreqAxis;
        pPane->m_bAltColour = m_bCaptureBypassed;
    }

    const unsigned nChannels = static_cast<unsigned>(std::max(1, m_nCaptureChannels));
    const unsigned nLength = static_cast<unsigned>(std::min(m_nCaptureLength, kCaptureLength));
    const unsigned nPieces = nLength / nChannels / kGraphPiece;
    const int nUpperSource = m_Analyzer.m_nLeftSource;
    const int nLowerSource = m_Analyzer.m_nRightSource;
    const bool bOnset = getQuovinDoc() && getQuovinDoc()->m_bScopeTriggerOnset;
    double* pUpper = m_PaneFrameUpper.data();
    double* pLower = m_PaneFrameLower.data();
    for (unsigned piece = 0; piece < nPieces; ++piece) {
        const unsigned nFirst = piece * kGraphPiece;
        if (nChannels >= 2) {
            takeStereoFrame(m_CaptureA.data(), m_CaptureB.data(), nChannels, nUpperSource, 1, nFirst, kGraphPiece,
                            pUpper);
            takeStereoFrame(m_CaptureA.data(), m_CaptureB.data(), nChannels, nLowerSource, 3, nFirst, kGraphPiece,
                            pLower);
            m_UpperGraph.m_bAltColour = isInputSource(nUpperSource);
            m_LowerGraph.m_bAltColour = isInputSource(nLowerSource);
        } else {
            for (unsigned j = 0; j < kGraphPiece; ++j)
                pUpper[j] = pLower[j] = m_CaptureB[nFirst + j] / kCaptureFullScale;
        }
        if (bScope) {
            feedScopePair(m_UpperGraph, pUpper, m_LowerGraph, pLower, static_cast<int>(kGraphPiece), kGraphYRange,
                          bOnset);
            continue;
        }
        for (int i = 0; i < 2; ++i)
            showFrameSpectrum(*panes[i], i == 0 ? pUpper : pLower, kGraphPiece, m_PaneRe.data(), m_PaneIm.data(),
                              m_PaneSpectrum.data(), kGraphYRange, false);
    }
    for (CFrequencyGraph* pPane : panes)
        if (pPane->GetSafeHwnd())
            pPane->Invalidate(FALSE);
    m_bDrawingGraphs = false;
    return true;
}

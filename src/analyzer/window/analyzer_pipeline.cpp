// The analyzer's live pipeline: blocks accumulated up to the FFT length, cut
// into frames of the two graph sources, windowed, transformed and shown as a
// peak-normalised dB spectrum, or fed to the oscilloscope; and the FFT and
// scope panel controls that set it up.
#include "analyzer/analyzer_spectrum.h"
#include "analyzer/fft.h"
#include "analyzer/live_frames.h"
#include "analyzer/plot/graph_feed.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr float kFullScale = 32768.0f;

// The dBFS of a level on the 0..1 meter scale.
CString levelText(float level)
{
    const float dB = level > 0.0f ? 60.0f * level - 60.0f : -60.0f;
    return floatToDecimalString(dB, 2);
}

}  // namespace

void CAnalyzerDialog::buildWindowTable(int type)
{
    if (m_pWindowTable)
        velkari::analyzer::buildWindowTable(m_pWindowTable, type);
    m_FrameWindow.clear();
}

void CAnalyzerDialog::onWindowRadio(UINT nID)
{
    using velkari::analyzer_layout::kWindowRadios;
    for (int type = 0; type < 8; ++type)
        if (kWindowRadios[type] == static_cast<int>(nID))
            buildWindowTable(type);
}

void CAnalyzerDialog::accumulateBlock(int nChannels)
{
    // The first two channels only, so that the buffers hold two channels of
    // the longest frame whatever the stream has; what does not fit any more
    // is left out (the frame is then complete and empties the buffers).
    const unsigned count = static_cast<unsigned>(std::clamp(m_nCaptureCount, 0, kCaptureLength));
    const unsigned room = kAccumLength - std::min(m_nAccumCount, kAccumLength);
    if (nChannels <= 2) {
        const unsigned n = std::min(count, room);
        std::memcpy(m_pAccumIn.get() + m_nAccumCount, m_pCaptureIn, n * sizeof(float));
        std::memcpy(m_pAccumOut.get() + m_nAccumCount, m_pCaptureOut, n * sizeof(float));
        m_nAccumCount += n;
        return;
    }
    const unsigned frames = std::min(count / static_cast<unsigned>(nChannels), room / 2);
    for (unsigned f = 0; f < frames; ++f)
        for (unsigned c = 0; c < 2; ++c) {
            m_pAccumIn[m_nAccumCount] = m_pCaptureIn[f * nChannels + c];
            m_pAccumOut[m_nAccumCount] = m_pCaptureOut[f * nChannels + c];
            ++m_nAccumCount;
        }
}

void CAnalyzerDialog::buildFrames(int nChannels, unsigned n, unsigned frameIndex, bool& bLeftInput, bool& bRightInput)
{
    using namespace velkari::analyzer;
    bLeftInput = isInputSource(m_nLeftSource);
    bRightInput = isInputSource(m_nRightSource);
    if (nChannels >= 2) {
        takeStereoFrame(m_pAccumIn.get(), m_pAccumOut.get(), 2, m_nLeftSource, 1, frameIndex * n, n, m_pFrameLeft.get());
        takeStereoFrame(m_pAccumIn.get(), m_pAccumOut.get(), 2, m_nRightSource, 3, frameIndex * n, n,
                        m_pFrameRight.get());
        return;
    }
    // One channel: the frame comes from the accumulated output, so that
    // lengths above one block read what was collected, not past the block.
    const unsigned start = frameIndex * n;
    for (unsigned j = 0; j < n; ++j) {
        const double v = m_pAccumOut[start + j] / kFullScale;
        m_pFrameLeft[j] = v;
        m_pFrameRight[j] = v;
    }
    bLeftInput = bRightInput = false;
}

void CAnalyzerDialog::feedScope()
{
    const bool bOnset = m_pDoc && m_pDoc->m_bScopeTriggerOnset;
    velkari::analyzer::feedScopePair(m_LeftGraph, m_pFrameLeft.get(), m_RightGraph, m_pFrameRight.get(), kScopeBlock,
                                     m_nYRangeMax, bOnset);
}

void CAnalyzerDialog::showSpectrum(CFrequencyGraph& graph, double* frame, unsigned n)
{
    velkari::analyzer::showFrameSpectrum(graph, frame, n, m_pFFTRe.get(), m_pFFTIm.get(), m_pSpectrum.get(),
                                         m_nYRangeMax, m_bFrozen);
}

bool CAnalyzerDialog::updateGraphs()
{
    // 1
    const float levels[4] = {m_fLevelInL, m_fLevelOutL, m_fLevelInR, m_fLevelOutR};
    for (auto [pGraph, source] : {std::pair{&m_LeftGraph, m_nLeftSource}, std::pair{&m_RightGraph, m_nRightSource}}) {
        pGraph->m_sAmplitude = levelText(levels[std::clamp(source, 0, 3)]);
        pGraph->m_bShowAmplitudeReadout = m_bDUTMode;
        pGraph->m_bShowTHD = false;
    }
    // 2
    if (m_bBusy)
        return true;
    // 3
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph})
        if (pGraph->GetSafeHwnd())
            pGraph->Invalidate(FALSE);
    if (!m_pCaptureIn || !m_pCaptureOut || m_nCaptureCount == 0 || !m_pAccumIn) {
        for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph})
            if (pGraph->GetSafeHwnd() && m_pSpectrum) {
                pGraph->setNumDivisions(25);
                pGraph->setYRange(0, m_nYRangeMax);
                pGraph->setGraphData(1, m_pSpectrum.get());
            }
        return false;
    }
    // 4
    if (m_bFFTLengthChanged) {
        m_nAccumCount = 0;
        m_bFFTLengthChanged = false;
    }
    unsigned n = m_bFFTMode ? static_cast<unsigned>(getFFTLength()) : static_cast<unsigned>(kScopeBlock);
    if (!fftIsPowerOfTwo(n) || n > velkari::analyzer::kMaxFFTLength)
        n = 1024;
    std::fill(m_pSpectrum.get(), m_pSpectrum.get() + velkari::analyzer::kMaxFFTLength / 2, 0.0);
    // 5: more than two channels are cut to the first two.
    const int nChannels = std::max(1, m_nCaptureChannels);
    accumulateBlock(nChannels);
    const unsigned channels = nChannels >= 2 ? 2u : 1u;
    // 6
    const unsigned need = channels * n;
    unsigned frames = m_nAccumCount / need;
    if (!m_bFFTMode) {
        // Stereo shows the whole block as two runs of 1024 frames, one
        // channel the first 1024 samples.
        frames = std::min(frames, channels);
        m_nAccumCount = 0;
    } else {
        if (m_nAccumCount < need)
            return true;
        m_nAccumCount = 0;
    }
    // 7: live audio takes over from a plug-in response.
    m_nResponseKind = kResponseNone;
    showMaxReadouts(false);
    m_nYRangeMax = 128;
    m_LeftGraph.setFilledResponse(m_bFilledResponse);
    m_RightGraph.setFilledResponse(m_bFilledResponse);
    // 8: live audio brings a response display back to the oscilloscope.
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        const int type = pGraph->getGraphType();
        if (type != CFrequencyGraph::kTypeImpulse && type != CFrequencyGraph::kTypeStep)
            continue;
        if (CWnd* pForce = GetDlgItem(IDC_AN_FORCE_LENGTH))
            pForce->EnableWindow(FALSE);
        m_LeftGraph.m_bScaleToDataLength = false;
        m_RightGraph.m_bScaleToDataLength = false;
        setCheck(IDC_AN_FFT_MODE, false);
        setCheck(IDC_AN_SCOPE_MODE, true);
        if (CWnd* pScope = GetDlgItem(IDC_AN_SCOPE_MODE))
            pScope->EnableWindow(TRUE);
        for (int id : {IDC_AN_LIN_X, IDC_AN_LOG_X})
            if (CWnd* pItem = GetDlgItem(id))
                pItem->EnableWindow(TRUE);
        onModeChange(false);
        m_LeftGraph.setGraphType(CFrequencyGraph::kTypeOscilloscope);
        break;
    }
    // 9
    m_bBusy = true;
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_bLinearFrequency = m_bLinearX;
        pGraph->m_bAltColour = m_bBypass;
    }
    // 10
    for (unsigned f = 0; f < frames; ++f) {
        ++m_nFramesCut;
        bool bLeftInput = false;
        bool bRightInput = false;
        buildFrames(static_cast<int>(channels), n, f, bLeftInput, bRightInput);
        if (channels == 2) {
            m_LeftGraph.m_bAltColour = bLeftInput;
            m_RightGraph.m_bAltColour = bRightInput;
        }
        if (!m_bFFTMode) {
            if (!m_bFrozen)
                feedScope();
            continue;
        }
        if (m_pWindowTable) {
            if (m_FrameWindow.size() != n) {
                m_FrameWindow.resize(n);
                velkari::analyzer::sampleWindow(m_pWindowTable, n, m_FrameWindow.data());
            }
            velkari::analyzer::applySampledWindow(m_pFrameLeft.get(), m_FrameWindow.data(), n);
            velkari::analyzer::applySampledWindow(m_pFrameRight.get(), m_FrameWindow.data(), n);
        }
        showSpectrum(m_LeftGraph, m_pFrameLeft.get(), n);
        showSpectrum(m_RightGraph, m_pFrameRight.get(), n);
    }
    // 11
    m_bBusy = false;
    return true;
}

// ---- the FFT panel ------------------------------------------------------------------------

void CAnalyzerDialog::onFFTLengthChange()
{
    auto* pCombo = static_cast<CComboBox*>(GetDlgItem(IDC_AN_FFT_LENGTH));
    const int sel = pCombo ? pCombo->GetCurSel() : -1;
    if (sel < 0)
        return;
    m_bFFTLengthChanged = true;
    setFFTLength(static_cast<float>(pCombo->GetItemData(sel)));
    refreshResponseGraph();
}

bool CAnalyzerDialog::commitDBRange()
{
    const float fMin = stringToFloat(itemText(IDC_AN_YMIN));
    const float fMax = stringToFloat(itemText(IDC_AN_YMAX));
    if (fMax <= fMin) {
        AfxMessageBox("Minimum value is greater than Maximum value?!", MB_OK);
        SetDlgItemText(IDC_AN_YMIN, floatToDecimalString(m_LeftGraph.m_fDisplayMinDB, 1));
        SetDlgItemText(IDC_AN_YMAX, floatToDecimalString(m_LeftGraph.m_fDisplayMaxDB, 1));
        if (auto* pEdit = static_cast<CEdit*>(GetDlgItem(IDC_AN_YMIN)))
            pEdit->SetSel(0, -1);
        return false;
    }
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_fDisplayMinDB = fMin;
        pGraph->m_fDisplayMaxDB = fMax;
    }
    redrawGraphs(true);
    SetDlgItemText(IDC_AN_YMIN, floatToDecimalString(fMin, 1));
    SetDlgItemText(IDC_AN_YMAX, floatToDecimalString(fMax, 1));
    return true;
}

void CAnalyzerDialog::onDBRangeKillFocus()
{
    commitDBRange();
}

// ---- the spins ------------------------------------------------------------------------------

void CAnalyzerDialog::onAmplitudeRange(int p)
{
    const float v = std::clamp(static_cast<float>(p) / 10.0f, 0.1f, 2.0f);
    m_fAmplitudeRange = v;
    SetDlgItemText(IDC_AN_AMP_RANGE, floatToDecimalString(v, 1));
    m_LeftGraph.m_fVerticalScale = v;
    m_RightGraph.m_fVerticalScale = v;
    redrawGraphs(false);
}

void CAnalyzerDialog::onTimeDivision(int p)
{
    const float t = std::clamp(static_cast<float>(p) / 10.0f, 0.1f, 2.0f);
    SetDlgItemText(IDC_AN_TIME_DIV, floatToDecimalString(t * m_LeftGraph.getTimebaseMultiplier(), 2));
    const float rate = static_cast<float>(m_nSampleRate);
    m_LeftGraph.setScopeTimeWindow(t / 1000.0f * 10.0f, rate);
    m_RightGraph.setScopeTimeWindow(t / 1000.0f * 10.0f, rate);
    redrawGraphs(false);
}

void CAnalyzerDialog::onTimebaseMultiplier(int p)
{
    const float multiplier = std::clamp(p, 0, 1) == 0 ? 1.0f : 10.0f;
    SetDlgItemText(IDC_AN_TIMEBASE, floatToDecimalString(multiplier, 2));
    const float rate = static_cast<float>(m_nSampleRate);
    m_LeftGraph.setTimebaseMultiplier(multiplier, rate);
    m_RightGraph.setTimebaseMultiplier(multiplier, rate);
    SetDlgItemText(IDC_AN_TIME_DIV,
                   floatToDecimalString(m_LeftGraph.getScopeWindow() * 1000.0f / 10.0f * multiplier, 2));
    redrawGraphs(false);
}

void CAnalyzerDialog::onDelayOffset(int p)
{
    const float v = std::clamp(static_cast<float>(p) / 100.0f, 0.0f, 0.5f);
    SetDlgItemText(IDC_AN_DELAY, floatToDecimalString(v * 100.0f, 2));
    m_LeftGraph.m_fTriggerPosition = v;
    m_RightGraph.m_fTriggerPosition = v;
}

void CAnalyzerDialog::onTriggerThreshold(int p)
{
    const float v = std::clamp(static_cast<float>(p) / 199.0f * 2.0f - 1.0f, -1.0f, 1.0f);
    SetDlgItemText(IDC_AN_TRIG_THRESH, floatToDecimalString(v, 2));
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_fTriggerThreshold = v;
        pGraph->scopeRing().m_fTriggerLevel = v;
    }
    redrawGraphs(false);
}

void CAnalyzerDialog::onYAxisOffset(int p)
{
    const int offset = p - 20;
    SetDlgItemText(IDC_AN_YOFFSET, intToString(offset));
    m_LeftGraph.m_nVerticalOffset = offset;
    m_RightGraph.m_nVerticalOffset = offset;
    redrawGraphs(false);
}

void CAnalyzerDialog::OnSpinDelta(UINT nID, NMHDR* pNMHDR, LRESULT* pResult)
{
    const auto* pUpDown = reinterpret_cast<const NMUPDOWN*>(pNMHDR);
    const int p = pUpDown->iPos + pUpDown->iDelta;
    switch (nID) {
    case IDC_AN_AMP_RANGE_SPIN: onAmplitudeRange(p); break;
    case IDC_AN_TIME_DIV_SPIN: onTimeDivision(p); break;
    case IDC_AN_TIMEBASE_SPIN: onTimebaseMultiplier(p); break;
    case IDC_AN_DELAY_SPIN: onDelayOffset(p); break;
    case IDC_AN_TRIG_THRESH_SPIN: onTriggerThreshold(p); break;
    case IDC_AN_YOFFSET_SPIN: onYAxisOffset(p); break;
    default: break;
    }
    if (pResult)
        *pResult = 0;  // the spin moves
}

// ---- triggers ---------------------------------------------------------------------------------

void CAnalyzerDialog::onTriggerMode(int mode)
{
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_nTriggerMode = mode;
        pGraph->scopeRing().m_nTriggerMode = mode;
    }
    redrawGraphs(false);
}

void CAnalyzerDialog::onTriggerRadio(UINT nID)
{
    switch (nID) {
    case IDC_AN_FREE_RUNNING: onTriggerMode(0); break;
    case IDC_AN_RISING_EDGE: onTriggerMode(1); break;
    case IDC_AN_FALLING_EDGE: onTriggerMode(2); break;
    case IDC_AN_AUTO_TRIGGER: onTriggerMode(3); break;
    default: break;
    }
}

void CAnalyzerDialog::onTriggerLink(int link)
{
    m_nTriggerLink = std::clamp(link, 0, 2);
    m_LeftGraph.m_bExternalTrigger = m_nTriggerLink == 2;
    m_RightGraph.m_bExternalTrigger = m_nTriggerLink == 1;
    static constexpr int kIds[3] = {IDC_AN_LINK_INDEPENDENT, IDC_AN_LINK_L_TRIGGERS, IDC_AN_LINK_R_TRIGGERS};
    for (int i = 0; i < 3; ++i)
        if (GetDlgItem(kIds[i]))
            setCheck(kIds[i], i == m_nTriggerLink);
}

void CAnalyzerDialog::onLinkRadio(UINT nID)
{
    onTriggerLink(static_cast<int>(nID) - IDC_AN_LINK_INDEPENDENT);
}

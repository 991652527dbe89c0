// The analyzer's plug-in responses: the current module measured offline by
// the document (an impulse or a step through its buffer processing) and shown
// as an impulse response, a step response, a magnitude response in dB or a
// phase response in degrees; the response on show is measured again after
// every change of a plug-in control or of the FFT length.
#include "analyzer/analyzer_spectrum.h"
#include "analyzer/fft.h"
#include "analyzer/magnitude_levels.h"
#include "analyzer/response_measurement.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/quovin_doc.h"
#include "app/utilities.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <cmath>

namespace {

using velkari::analyzer::EImpulseLength;

// The left and right halves of an interleaved stereo result.
void deinterleave(const float* pSamples, int nFrames, std::vector<double>& left, std::vector<double>& right)
{
    left.resize(static_cast<size_t>(nFrames));
    right.resize(static_cast<size_t>(nFrames));
    for (int f = 0; f < nFrames; ++f) {
        left[static_cast<size_t>(f)] = pSamples[2 * f];
        right[static_cast<size_t>(f)] = pSamples[2 * f + 1];
    }
}

// The analyzer's FFT length as the measurements use it.
int responseLength()
{
    const int n = static_cast<int>(getFFTLength());
    return n >= 2 && (n & (n - 1)) == 0 && n <= static_cast<int>(velkari::analyzer::kMaxFFTLength) ? n : 1024;
}

}  // namespace

bool CAnalyzerDialog::isMeasurementRefused() const
{
    if (!m_pDoc)
        return true;
    const int mode = m_pDoc->getTransportMode();
    return mode == CQuovinDoc::kModePlaying || mode == CQuovinDoc::kModeSoundCardInput ||
           m_pDoc->isOutputOnlyPlugInLoaded();
}

CString CAnalyzerDialog::measurementRefusal() const
{
    if (!isMeasurementRefused() || !m_pDoc)
        return CString();
    return m_pDoc->isOutputOnlyPlugInLoaded() ? kRefusedForSynthText : kRefusedWhilePlayingText;
}

void CAnalyzerDialog::dropPendingLiveBlock()
{
    // Taken and let go: the view's message for it then finds nothing new.
    if (m_pDoc)
        m_pDoc->m_Engine.analyzerBlocks().takeLatest();
}

// The buttons say why nothing happens; the automatic refreshes after a
// control change stay quiet.
void CAnalyzerDialog::runMeasuringButton(void (CAnalyzerDialog::*measure)())
{
    if (const CString why = measurementRefusal(); !why.IsEmpty())
        AfxMessageBox(why, MB_OK);
    else
        (this->*measure)();
}

void CAnalyzerDialog::onImpulseButton() { runMeasuringButton(&CAnalyzerDialog::OnImpulse); }
void CAnalyzerDialog::onStepButton() { runMeasuringButton(&CAnalyzerDialog::OnStep); }
void CAnalyzerDialog::onPhaseButton() { runMeasuringButton(&CAnalyzerDialog::OnPhase); }

void CAnalyzerDialog::onFrequencyButton()
{
    // The device-under-test sweep owns this button in its mode.
    if (m_bDUTMode)
        OnFrequency();
    else
        runMeasuringButton(&CAnalyzerDialog::OnFrequency);
}

void CAnalyzerDialog::setUpNormalisedAmplitude()
{
    if (auto* pSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_AN_AMP_RANGE_SPIN)))
        pSpin->SetPos(10);
    m_fAmplitudeRange = 1.0f;
    m_LeftGraph.m_fVerticalScale = 1.0f;
    m_RightGraph.m_fVerticalScale = 1.0f;
    SetDlgItemText(IDC_AN_AMP_RANGE, "1.0");
}

void CAnalyzerDialog::showResponseControls(bool bFrequency, bool bDisableWindowChoices)
{
    setCheck(IDC_AN_FFT_MODE, bFrequency);
    setCheck(IDC_AN_SCOPE_MODE, !bFrequency);
    auto enable = [this](int id, bool bOn) {
        if (CWnd* pItem = GetDlgItem(id))
            pItem->EnableWindow(bOn ? TRUE : FALSE);
    };
    enable(bFrequency ? IDC_AN_FFT_MODE : IDC_AN_SCOPE_MODE, true);
    if (bDisableWindowChoices)
        enableWindowChoices(false);
    for (int id : {IDC_AN_LIN_X, IDC_AN_LOG_X})
        enable(id, bFrequency);
    enable(IDC_AN_MAG_DB, false);
    enable(IDC_AN_MAGNITUDE, false);
    enable(IDC_AN_FORCE_LENGTH, !bFrequency);
}

void CAnalyzerDialog::setPeakReadout(int nChannel, double peakDB, double peakHz, double dcDB)
{
    const bool bUpper = nChannel == 0;
    SetDlgItemText(bUpper ? IDC_AN_MAX_UPPER_VALUE : IDC_AN_MAX_LOWER_VALUE,
                   floatToDecimalString(static_cast<float>(peakDB), 2));
    SetDlgItemText(bUpper ? IDC_AN_MAX_UPPER_FREQ : IDC_AN_MAX_LOWER_FREQ,
                   floatToDecimalString(static_cast<float>(peakHz), 2) + " Hz");
    SetDlgItemText(bUpper ? IDC_AN_MAX_UPPER_HZ : IDC_AN_MAX_LOWER_HZ,
                   "DC: " + floatToDecimalString(static_cast<float>(dcDB), 2) + " dB");
}

void CAnalyzerDialog::showResponse(int nKind)
{
    dropPendingLiveBlock();
    m_nResponseKind = nKind;
    redrawGraphs(true);
}

// ---- impulse and step ---------------------------------------------------------------------

void CAnalyzerDialog::OnImpulse()
{
    if (isMeasurementRefused())
        return;
    showMaxReadouts(false);
    // 2: an imported long impulse response is shown instead of a measurement.
    if (m_bLongIRLoaded && m_nLongIRLength > STapTarget::kTaps) {
        m_LeftGraph.setGraphType(CFrequencyGraph::kTypeImpulse);
        m_RightGraph.setGraphType(CFrequencyGraph::kTypeImpulse);
        m_LeftGraph.setGraphData(static_cast<UINT>(m_nLongIRLength), m_LongIRLeft.data());
        m_RightGraph.setGraphData(static_cast<UINT>(m_nLongIRLength), m_LongIRRight.data());
        m_LeftGraph.m_bScaleToDataLength = true;
        m_RightGraph.m_bScaleToDataLength = true;
        if (CWnd* pForce = GetDlgItem(IDC_AN_FORCE_LENGTH))
            pForce->EnableWindow(TRUE);
        showResponse(kResponseImpulse);
        return;
    }
    // 3
    if (m_bNormalizeTDResponses)
        setUpNormalisedAmplitude();
    // 4
    const bool bNormalise = m_bNormalizeTDResponses;
    const int nLength = responseLength();
    COfflineMeasurement& measurement = m_pDoc->m_Engine.measurement();
    bool bMeasured = false;
    int nFrames = 0;
    const float* pResult = nullptr;
    switch (velkari::analyzer::impulseLengthFor(m_bDefaultIRLength, nLength)) {
    case EImpulseLength::kFixed1024:
        bMeasured = m_pDoc->measureImpulseResponse(bNormalise, m_nSampleRate);
        nFrames = COfflineMeasurement::kFixedFrames;
        pResult = measurement.getImpulseResponse();
        break;
    case EImpulseLength::kFFTLength:
        bMeasured = m_pDoc->prepareImpulseBuffer(bNormalise, nLength, m_nSampleRate);
        nFrames = measurement.m_nImpulseFramesN;
        pResult = measurement.getImpulseResponseN();
        break;
    case EImpulseLength::kLong:
        bMeasured = m_pDoc->prepareImpulseBufferMs(bNormalise, m_uLongIRLength_ms, m_nSampleRate);
        nFrames = measurement.m_nImpulseFramesN;
        pResult = measurement.getImpulseResponseN();
        break;
    }
    if (!bMeasured || !pResult)
        return;
    // 5, 6
    deinterleave(pResult, nFrames, m_ImpulseLeft, m_ImpulseRight);
    m_nImpulseFrames = nFrames;
    for (auto [pGraph, pData] : {std::pair{&m_LeftGraph, &m_ImpulseLeft}, std::pair{&m_RightGraph, &m_ImpulseRight}}) {
        pGraph->setGraphType(CFrequencyGraph::kTypeImpulse);
        pGraph->setGraphData(static_cast<UINT>(nFrames), pData->data());
        pGraph->m_bScaleToDataLength = true;
    }
    // 7
    showResponseControls(false, true);
    showResponse(kResponseImpulse);
}

void CAnalyzerDialog::OnStep()
{
    if (isMeasurementRefused())
        return;
    showMaxReadouts(false);
    if (m_bNormalizeTDResponses)
        setUpNormalisedAmplitude();
    const bool bNormalise = m_bNormalizeTDResponses;
    const int nLength = responseLength();
    COfflineMeasurement& measurement = m_pDoc->m_Engine.measurement();
    const bool bMeasured = nLength == COfflineMeasurement::kFixedFrames
                               ? m_pDoc->measureStepResponse(bNormalise, m_nSampleRate)
                               : m_pDoc->prepareStepBuffer(bNormalise, nLength, m_nSampleRate);
    if (!bMeasured)
        return;
    deinterleave(nLength == COfflineMeasurement::kFixedFrames ? measurement.getStepResponse()
                                                              : measurement.getStepResponseN(),
                 nLength, m_StepLeft, m_StepRight);
    const bool bFixedLength = isChecked(IDC_AN_FORCE_LENGTH);
    for (auto [pGraph, pData] : {std::pair{&m_LeftGraph, &m_StepLeft}, std::pair{&m_RightGraph, &m_StepRight}}) {
        pGraph->setGraphType(CFrequencyGraph::kTypeStep);
        pGraph->setGraphData(static_cast<UINT>(nLength), pData->data());
        pGraph->m_bScaleToDataLength = bFixedLength;
    }
    showResponseControls(false, false);
    showResponse(kResponseStep);
}

// ---- frequency and phase ------------------------------------------------------------------

bool CAnalyzerDialog::captureImpulseResponse(int nLength)
{
    COfflineMeasurement& measurement = m_pDoc->m_Engine.measurement();
    const bool bFixed = nLength == COfflineMeasurement::kFixedFrames;
    const bool bMeasured = bFixed ? m_pDoc->measureImpulseResponse(false, m_nSampleRate)
                                  : m_pDoc->prepareImpulseBuffer(false, nLength, m_nSampleRate);
    if (!bMeasured)
        return false;
    const float* pResult = bFixed ? measurement.getImpulseResponse() : measurement.getImpulseResponseN();
    m_ResponseCapture.assign(pResult, pResult + 2 * static_cast<size_t>(nLength));
    m_nResponseChannels = 2;
    m_nYRangeMax = 64;
    return true;
}

void CAnalyzerDialog::OnFrequency()
{
    // The device-under-test sweep owns this button in its mode.
    if (m_bDUTMode) {
        startFrequencySweep();
        return;
    }
    if (isMeasurementRefused())
        return;
    showFrequencyDomainResponse(kResponseFrequency);
}

void CAnalyzerDialog::OnPhase()
{
    if (isMeasurementRefused())
        return;
    showMaxReadouts(false);
    showFrequencyDomainResponse(kResponsePhase);
}

void CAnalyzerDialog::showFrequencyDomainResponse(int nKind)
{
    const bool bPhase = nKind == kResponsePhase;
    const int nGraphType = bPhase ? CFrequencyGraph::kTypePhase : CFrequencyGraph::kTypeSpectrum;
    if (m_LeftGraph.getGraphType() != nGraphType) {
        m_LeftGraph.clearSnapshots();
        m_RightGraph.clearSnapshots();
    }
    if (!captureImpulseResponse(responseLength()))
        return;
    m_LeftGraph.setGraphType(nGraphType);
    m_RightGraph.setGraphType(nGraphType);
    m_bFFTMode = true;
    if (bPhase)
        computePhaseResponse();
    else
        computeFrequencyResponse();
    showResponseControls(true, false);
    m_LeftGraph.m_bScaleToDataLength = false;
    m_RightGraph.m_bScaleToDataLength = false;
    showResponse(nKind);
}

bool CAnalyzerDialog::computeFrequencyResponse()
{
    // 1
    if (m_ResponseCapture.empty() || !m_pFrameLeft)
        return false;
    if (m_bBusy)
        return true;
    m_bBusy = true;
    // 2, 3
    const int nChannels = std::max(1, m_nResponseChannels);
    const int nLength = static_cast<int>(m_ResponseCapture.size()) / nChannels;
    const double hzPerBin = (m_nSampleRate / 2.0) / (nLength / 2.0);
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_bLinearFrequency = m_bLinearX;
        pGraph->m_bAltColour = m_bBypass;
    }
    for (int f = 0; f < nLength; ++f) {
        m_pFrameLeft[f] = m_ResponseCapture[static_cast<size_t>(f * nChannels)];
        m_pFrameRight[f] = m_ResponseCapture[static_cast<size_t>(f * nChannels + nChannels - 1)];
    }
    // 4-6: each channel's levels (a bin of no magnitude on a floor below
    // the scale), its peak, the first bin at it, and its DC level.
    struct Channel {
        CFrequencyGraph* pGraph;
        double* pFrame;
        float* pPeak;
        int* pPeakBin;
    };
    const Channel channels[2] = {
        {&m_LeftGraph, m_pFrameLeft.get(), &m_fPeakLeftDB, &m_nPeakLeftBin},
        {&m_RightGraph, m_pFrameRight.get(), &m_fPeakRightDB, &m_nPeakRightBin},
    };
    CFFT fft;
    const int nBins = nLength / 2;
    for (int c = 0; c < 2; ++c) {
        const Channel& r = channels[c];
        fft.transformDouble(static_cast<unsigned>(nLength), false, r.pFrame, nullptr, m_pFFTRe.get(), m_pFFTIm.get());
        const SLevelScale scale = levelsInDB(m_pFFTRe.get(), m_pFFTIm.get(), nBins, m_pSpectrum.get());
        *r.pPeak = static_cast<float>(scale.maxDB);
        *r.pPeakBin = scale.peakBin;
        setPeakReadout(c, scale.maxDB, scale.peakBin * hzPerBin, m_pSpectrum[0]);
        r.pGraph->setNumDivisions(25);
        r.pGraph->setYRange(-1, 1);
        r.pGraph->setDBRange(static_cast<int>(scale.minDB), static_cast<int>(scale.maxDB));
        r.pGraph->setGraphData(static_cast<UINT>(nBins), m_pSpectrum.get());
    }
    // 7
    m_bBusy = false;
    showMaxReadouts(true);
    return true;
}

bool CAnalyzerDialog::computePhaseResponse()
{
    if (m_ResponseCapture.empty() || !m_pFrameLeft)
        return false;
    if (m_bBusy)
        return true;
    m_bBusy = true;
    const int nChannels = std::max(1, m_nResponseChannels);
    const int nLength = static_cast<int>(m_ResponseCapture.size()) / nChannels;
    for (CFrequencyGraph* pGraph : {&m_LeftGraph, &m_RightGraph}) {
        pGraph->m_bLinearFrequency = m_bLinearX;
        pGraph->m_bAltColour = m_bBypass;
    }
    for (int f = 0; f < nLength; ++f) {
        m_pFrameLeft[f] = m_ResponseCapture[static_cast<size_t>(f * nChannels)];
        m_pFrameRight[f] = m_ResponseCapture[static_cast<size_t>(f * nChannels + nChannels - 1)];
    }
    CFFT fft;
    const int nBins = nLength / 2;
    for (auto [pGraph, pFrame] : {std::pair{&m_LeftGraph, m_pFrameLeft.get()}, std::pair{&m_RightGraph, m_pFrameRight.get()}}) {
        fft.transformDouble(static_cast<unsigned>(nLength), false, pFrame, nullptr, m_pFFTRe.get(), m_pFFTIm.get());
        const velkari::analyzer::SValueRange range =
            velkari::analyzer::phaseInDegrees(m_pFFTRe.get(), m_pFFTIm.get(), nBins, m_pSpectrum.get());
        pGraph->setNumDivisions(25);
        pGraph->setDBRange(static_cast<int>(range.minValue), static_cast<int>(range.maxValue));
        pGraph->setYRange(-1, 1);
        pGraph->setGraphData(static_cast<UINT>(nBins), m_pSpectrum.get());
    }
    m_bBusy = false;
    return true;
}

// ---- refresh and options ------------------------------------------------------------------

void CAnalyzerDialog::refreshResponseGraph()
{
    if (!GetSafeHwnd() || !IsWindowVisible())
        return;
    switch (m_nResponseKind) {
    case kResponseImpulse: OnImpulse(); break;
    case kResponseStep: OnStep(); break;
    case kResponseFrequency:
        if (!m_bDUTMode)
            OnFrequency();
        break;
    case kResponsePhase: OnPhase(); break;
    default: break;
    }
}

void CAnalyzerDialog::OnNormalizedTDResponses()
{
    m_bNormalizeTDResponses = isChecked(IDC_AN_NORMALIZED_TD);
    if (m_nResponseKind == kResponseImpulse)
        OnImpulse();
    else if (m_nResponseKind == kResponseStep)
        OnStep();
    if (m_bNormalizeTDResponses)
        setUpNormalisedAmplitude();
}

void CAnalyzerDialog::OnDefaultIRLength()
{
    m_bDefaultIRLength = isChecked(IDC_AN_DEFAULT_IR_LENGTH) || !isChecked(IDC_AN_LONG_IR_LENGTH);
    SetDlgItemText(IDC_AN_LONG_IR_EDIT, intToString(static_cast<int>(m_uLongIRLength_ms)));
    if (CWnd* pEdit = GetDlgItem(IDC_AN_LONG_IR_EDIT))
        pEdit->EnableWindow(m_bDefaultIRLength ? FALSE : TRUE);
    if (m_LeftGraph.getGraphType() == CFrequencyGraph::kTypeImpulse)
        OnImpulse();
}

void CAnalyzerDialog::OnLongIRLength()
{
    // Both radios share the handler's body: the checked one is the choice.
    OnDefaultIRLength();
}

void CAnalyzerDialog::OnLongIRLengthChange()
{
    m_uLongIRLength_ms = velkari::analyzer::clampLongIRLength(itemText(IDC_AN_LONG_IR_EDIT).GetString());
    SetDlgItemText(IDC_AN_LONG_IR_EDIT, intToString(static_cast<int>(m_uLongIRLength_ms)));
    if (m_nResponseKind == kResponseImpulse)
        OnImpulse();
}

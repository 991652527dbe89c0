// "Frequency": in test-and-measure mode the device-under-test sweep, otherwise
// the current module's magnitude response, measured offline through the
// document and shown in both plot windows.
#include "analyzer/fft.h"
#include "analyzer/magnitude_levels.h"
#include "analyzer/window/analyzer_dialog.h"
#include "app/quovin_doc.h"
#include "app/utilities.h"

#include <vector>

// ---- "Frequency" ---------------------------------------------------------------------------------

void CAnalyzerDialog::OnFrequency()
{
    if (m_bDUTMode) {
        startFrequencySweep();
        return;
    }
    showPlugInFrequencyResponse();
}

void CAnalyzerDialog::showPlugInFrequencyResponse()
{
    if (!m_pDoc || !GetSafeHwnd())
        return;
    const int mode = m_pDoc->getTransportMode();
    if (mode == CQuovinDoc::kModePlaying || mode == CQuovinDoc::kModeSoundCardInput ||
        m_pDoc->isOutputOnlyPlugInLoaded())
        return;
    if (m_LeftGraph.getGraphType() != CFrequencyGraph::kTypeSpectrum) {
        m_LeftGraph.clearSnapshots();
        m_RightGraph.clearSnapshots();
    }
    // The impulse response, unnormalised, as long as the FFT.
    const unsigned n = static_cast<unsigned>(getFFTLength());
    COfflineMeasurement& measurement = m_pDoc->m_Engine.measurement();
    const bool bFixed = n == static_cast<unsigned>(COfflineMeasurement::kFixedFrames);
    if (!(bFixed ? m_pDoc->measureImpulseResponse(false, m_nSampleRate)
                 : m_pDoc->prepareImpulseBuffer(false, static_cast<int>(n), m_nSampleRate)))
        return;
    const float* pResponse = bFixed ? measurement.getImpulseResponse() : measurement.getImpulseResponseN();
    onModeChange(true);
    std::vector<double> frame(n), re(n), im(n), levels(n / 2);
    CFFT fft;
    for (int channel = 0; channel < 2; ++channel) {
        for (unsigned i = 0; i < n; ++i)
            frame[i] = pResponse[2 * i + static_cast<unsigned>(channel)];
        fft.transformDouble(n, false, frame.data(), nullptr, re.data(), im.data());
        const SLevelScale scale = levelsInDB(re.data(), im.data(), static_cast<int>(n / 2), levels.data());
        CFrequencyGraph& graph = channel == 0 ? m_LeftGraph : m_RightGraph;
        graph.m_bLinearFrequency = m_bLinearX;
        graph.m_bAltColour = m_bBypass;
        graph.m_bScaleToDataLength = false;
        graph.setGraphType(CFrequencyGraph::kTypeSpectrum);
        graph.setNumDivisions(25);
        graph.setYRange(-1, 1);
        graph.setDBRange(static_cast<int>(scale.minDB), static_cast<int>(scale.maxDB));
        graph.setGraphData(n / 2, levels.data());
    }
    redrawGraphs(true);
}

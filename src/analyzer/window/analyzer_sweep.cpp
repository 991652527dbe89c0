// The analyzer's device-under-test side: the stepped-sine sweep that
// "Frequency" starts in test-and-measure mode, on timer 3 with its one-shot
// start, the result display, and the "Device Under Test (DUT)" panel's
// choices.
#include "analyzer/window/analyzer_dialog.h"
#include "analyzer/window/osc_dialog.h"
#include "platform/ui/controls/combo_box.h"
#include "resources/dialogs/analyzer_dialog.h"

#include <cmath>

namespace {

constexpr int kSweepTables[3] = {IDC_AN_SWEEP_OCTAVE, IDC_AN_SWEEP_HALF, IDC_AN_SWEEP_THIRD};
constexpr int kTimeDomainResponses[3] = {IDC_AN_RESP_IMPULSE, IDC_AN_RESP_PHASE, IDC_AN_RESP_STEP};

// A meter level (0..1) in dB.
float meterToDB(float level)
{
    return 60.0f * level - 60.0f;
}

}  // namespace

std::vector<float> CAnalyzerDialog::sweepFrequencies(int table)
{
    // Steps of an octave, half an octave or a third: 15.625 Hz to 16 kHz,
    // then one step above.
    const int stepsPerOctave = table == 1 ? 2 : table == 2 ? 3 : 1;
    const int steps = 10 * stepsPerOctave;
    std::vector<float> f;
    for (int k = 0; k <= steps; ++k)
        f.push_back(static_cast<float>(15.625 * std::pow(2.0, static_cast<double>(k) / stepsPerOctave)));
    f.push_back(static_cast<float>(16000.0 * std::pow(2.0, 1.0 / 3.0)));
    return f;
}

ISweepHost* CAnalyzerDialog::sweepHost()
{
    if (m_pSweepHost)
        return m_pSweepHost;
    if (!m_pDoc)
        return nullptr;
    m_DocumentSweepHost.m_pDoc = m_pDoc;
    return &m_DocumentSweepHost;
}

// ---- the sweep --------------------------------------------------------------------------------

void CAnalyzerDialog::setDUTMode(bool bOn)
{
    m_bDUTMode = bOn;
    if (!GetSafeHwnd())
        return;
    if (auto* pSources = static_cast<CComboBox*>(GetDlgItem(IDC_AN_GRAPH_SOURCES)))
        pSources->SetCurSel(bOn ? 1 : 0);
    m_LeftGraph.m_bShowAmplitudeReadout = bOn;
    m_RightGraph.m_bShowAmplitudeReadout = bOn;
    for (int id : kTimeDomainResponses)
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(bOn ? FALSE : TRUE);
    OnGraphSourcesChange();
}

void CAnalyzerDialog::hideSweepPoints()
{
    m_bShowSweepResults = false;
    m_LeftGraph.setShowSweepPoints(false);
    m_RightGraph.setShowSweepPoints(false);
}

void CAnalyzerDialog::enableSweepTables(bool bEnable)
{
    for (int id : kSweepTables)
        if (CWnd* pRadio = GetDlgItem(id))
            pRadio->EnableWindow(bEnable ? TRUE : FALSE);
}

void CAnalyzerDialog::startFrequencySweep()
{
    // 1
    if (!m_pOscDialog || m_bSweepRunning || m_bSweepStarting)
        return;
    ISweepHost* pHost = sweepHost();
    // 2
    m_SweepLeft.clear();
    m_SweepRight.clear();
    syncGraphSourceCombo();
    enableSweepTables(false);
    if (pHost)
        pHost->startOscillatorStream();
    hideSweepPoints();
    // 3
    const std::vector<float> table = sweepFrequencies(m_nSweepTable);
    m_nSweepPoints = static_cast<int>(table.size());
    m_nSweepIndex = 0;
    m_SweepLeft.assign(table.size(), 0.0f);
    m_SweepRight.assign(table.size(), 0.0f);
    // 4: the first frequency on the oscillator and the meters' band-pass.
    m_nSweepPeriod_ms = kSweepFirstPeriod_ms;
    if (pHost) {
        pHost->setInputBandPass(table[0], kSweepBandPassQ);
        pHost->enableInputBandPass(true);
    }
    m_pOscDialog->stopIfRunning();
    m_fSavedOscFrequency = m_pOscDialog->getOscillatorFrequency();
    m_pOscDialog->setFrequencyDisplay(table[0]);
    m_pOscDialog->startOscillator();
    // 5: the device and the filters settle for a while; the window goes on
    // working meanwhile, and the sweep runs from the start timer's tick.
    m_bSweepStarting = true;
    SetTimer(kSweepStartTimer, kSweepSettle_ms);
}

void CAnalyzerDialog::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kSweepStartTimer) {
        KillTimer(kSweepStartTimer);
        if (m_bSweepStarting) {
            m_bSweepStarting = false;
            m_bSweepRunning = true;
            SetTimer(kSweepTimer, static_cast<UINT>(m_nSweepPeriod_ms));
            // The first point at once, after the settling time.
            sweepStep();
        }
    } else if (nIDEvent == kSweepTimer) {
        // Ticks outside a sweep are ignored.
        if (m_bSweepRunning && m_pOscDialog && !m_SweepLeft.empty())
            sweepStep();
    }
    Default();
}

void CAnalyzerDialog::sweepStep()
{
    ISweepHost* pHost = sweepHost();
    const std::vector<float> table = sweepFrequencies(m_nSweepTable);
    if (m_nSweepIndex < 0 || m_nSweepIndex >= m_nSweepPoints || m_nSweepPoints != static_cast<int>(table.size()))
        return;
    // 1
    const size_t i = static_cast<size_t>(m_nSweepIndex);
    const bool bDUT = m_nMonitorSource == 0;
    const float left = pHost ? (bDUT ? pHost->dutLevel(0) : pHost->plugInLevel(0)) : 0.0f;
    const float right = pHost ? (bDUT ? pHost->dutLevel(1) : pHost->plugInLevel(1)) : 0.0f;
    m_SweepLeft[i] = meterToDB(left);
    m_SweepRight[i] = meterToDB(right);
    // 2
    ++m_nSweepIndex;
    // 3
    if (m_nSweepIndex < m_nSweepPoints) {
        const float next = table[static_cast<size_t>(m_nSweepIndex)];
        if (m_nSweepPeriod_ms == kSweepFirstPeriod_ms && next >= 1000.0f) {
            m_nSweepPeriod_ms = kSweepPeriod_ms;
            SetTimer(kSweepTimer, static_cast<UINT>(m_nSweepPeriod_ms));
        }
        if (pHost)
            pHost->setInputBandPass(next, kSweepBandPassQ);
        m_pOscDialog->setFrequencyDisplay(next);
        return;
    }
    // 4
    endSweep();
}

void CAnalyzerDialog::endSweep()
{
    m_bSweepRunning = false;
    KillTimer(kSweepTimer);
    m_pOscDialog->stopIfRunning();
    m_pOscDialog->setFrequencyDisplay(m_fSavedOscFrequency);
    if (ISweepHost* pHost = sweepHost())
        pHost->enableInputBandPass(false);
    enableSweepTables(true);
    showSweepResults();
}

void CAnalyzerDialog::showSweepResults()
{
    if (auto* pSources = static_cast<CComboBox*>(GetDlgItem(IDC_AN_GRAPH_SOURCES))) {
        const int entry = pSources->FindStringExact(-1, "Frequency Response");
        if (entry >= 0)
            pSources->SetCurSel(entry);
    }
    SetDlgItemText(IDC_AN_LABEL_UPPER, "Left F.R.");
    SetDlgItemText(IDC_AN_LABEL_LOWER, "Right F.R.");
    m_bShowSweepResults = true;
    m_LeftGraph.setSweepLevels(m_SweepLeft.data(), static_cast<int>(m_SweepLeft.size()));
    m_RightGraph.setSweepLevels(m_SweepRight.data(), static_cast<int>(m_SweepRight.size()));
    m_LeftGraph.setShowSweepPoints(true);
    m_RightGraph.setShowSweepPoints(true);
    redrawGraphs(true);
}

// ---- the panel's choices ------------------------------------------------------------------------

void CAnalyzerDialog::onDUTChannels()
{
    m_bDUTStereo = isChecked(IDC_AN_DUT_STEREO);
    if (ISweepHost* pHost = sweepHost())
        pHost->setDUTStereo(m_bDUTStereo);
}

void CAnalyzerDialog::onMonitorSource()
{
    m_nMonitorSource = isChecked(IDC_AN_MONITOR_DUT) ? 0 : 1;
    if (ISweepHost* pHost = sweepHost())
        pHost->setMonitorSource(m_nMonitorSource);
}

void CAnalyzerDialog::OnSweepTableChange()
{
    for (int t = 0; t < 3; ++t)
        if (isChecked(kSweepTables[t]))
            m_nSweepTable = t;
    hideSweepPoints();
    m_LeftGraph.m_nSweepResolution = m_nSweepTable;
    m_RightGraph.m_nSweepResolution = m_nSweepTable;
    redrawGraphs(true);
}

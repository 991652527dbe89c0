#include "analyzer/window/sweep_host.h"

#include "app/quovin_doc.h"

void CDocumentSweepHost::startOscillatorStream()
{
    if (m_pDoc)
        m_pDoc->OnOscillators();
}

void CDocumentSweepHost::setInputBandPass(float fFrequency, float fQ)
{
    if (m_pDoc)
        m_pDoc->setInputBandPass(fFrequency, fQ);
}

void CDocumentSweepHost::enableInputBandPass(bool bOn)
{
    if (m_pDoc)
        m_pDoc->enableInputBandPass(bOn);
}

float CDocumentSweepHost::dutLevel(int channel)
{
    if (!m_pDoc)
        return 0.0f;
    return channel == 0 ? m_pDoc->getInputLevelL() : m_pDoc->getInputLevelR();
}

float CDocumentSweepHost::plugInLevel(int channel)
{
    if (!m_pDoc)
        return 0.0f;
    return channel == 0 ? m_pDoc->getOutputLevelL() : m_pDoc->getOutputLevelR();
}

void CDocumentSweepHost::setDUTStereo(bool bStereo)
{
    if (m_pDoc)
        m_pDoc->m_bDUTStereo = bStereo;
}

void CDocumentSweepHost::setMonitorSource(int source)
{
    if (m_pDoc)
        m_pDoc->m_nMonitorSource = source;
}

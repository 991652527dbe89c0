#include "modules/delay_line.h"

#include "modules/module_math.h"

#include <algorithm>

CDelayLine::CDelayLine()
{
    m_nFilterType = 1007;
    m_sFilterName = "DelayLine";
    m_bBlockDiagram = true;
}

CDelayLine::~CDelayLine()
{
    delete[] m_pLine;
}

void CDelayLine::computeReadIndex()
{
    if (m_nLength <= 0) {
        m_nReadIndex = 0;
        return;
    }
    // A delay longer than the line is a whole-line delay.
    const int d = clampedInteger(m_fDelay_samples, 0, m_nLength);
    m_nReadIndex = m_nWriteIndex - d;
    if (m_nReadIndex < 0)
        m_nReadIndex += m_nLength;
}

bool CDelayLine::initFilter(int nMaxBufferLength)
{
    delete[] m_pLine;
    m_pLine = nullptr;
    m_nLength = std::max(0, nMaxBufferLength);
    if (m_nLength > 0)
        m_pLine = new float[static_cast<size_t>(m_nLength)]();
    m_nWriteIndex = 0;
    computeReadIndex();
    m_Controls.deleteAll();
    return true;
}

bool CDelayLine::destroyControls()
{
    m_Controls.deleteAll();
    delete[] m_pLine;
    m_pLine = nullptr;
    m_nLength = 0;
    m_nWriteIndex = 0;
    m_nReadIndex = 0;
    return true;
}

bool CDelayLine::prepareForPlay()
{
    if (m_pLine)
        std::fill(m_pLine, m_pLine + m_nLength, 0.0f);
    m_nWriteIndex = 0;
    computeReadIndex();
    return true;
}

void CDelayLine::setDelay(int n)
{
    m_fDelay_samples = static_cast<float>(n);
    m_nWriteIndex = 0;
    computeReadIndex();
}

float CDelayLine::processDelaySample(float x)
{
    if (!m_pLine)
        return x;  // no line yet: a straight wire
    const float y = (m_fDelay_samples > 0.0f) ? m_pLine[m_nReadIndex] : x;
    m_pLine[m_nWriteIndex] = x;
    if (++m_nWriteIndex >= m_nLength)
        m_nWriteIndex = 0;
    if (++m_nReadIndex >= m_nLength)
        m_nReadIndex = 0;
    return y;
}

bool CDelayLine::processBlock(float* pIn, float* pOut, UINT, UINT uNumSamples, UINT)
{
    if (!pIn || !pOut)
        return true;
    for (UINT i = 0; i < uNumSamples; ++i)
        pOut[i] = processDelaySample(pIn[i]);
    return true;
}

bool CDelayLine::processBuffer(float* pIn, float* pOut, UINT, UINT uNumSamples, UINT)
{
    if (!pIn || !pOut)
        return true;
    for (UINT i = 0; i < uNumSamples; ++i)
        pOut[i] = kEngineScale * processDelaySample(pIn[i] / kEngineScale);
    return true;
}

bool CDelayLine::processSample(float fIn, float* pOut)
{
    if (pOut)
        *pOut = kEngineScale * processDelaySample(fIn / kEngineScale);
    return true;
}

#include "modules/smoothing_filter.h"

#include "modules/module_controls.h"
#include "modules/module_math.h"

#include <algorithm>
#include <limits>

CSmoothingFilter::CSmoothingFilter()
{
    m_nFilterType = 1005;
    m_sFilterName = "SmoothingFilter";
    m_bBlockDiagram = true;
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(64, 12, 0.0f);
    m_nRowCounter = 0;
}

CSmoothingFilter::~CSmoothingFilter()
{
    freeBuffers();
}

void CSmoothingFilter::freeBuffers()
{
    delete[] m_pLeftBuffer;
    delete[] m_pRightBuffer;
    m_pLeftBuffer = nullptr;
    m_pRightBuffer = nullptr;
}

int CSmoothingFilter::windowFor(float fN) const
{
    // The integer part of N, kept inside the history.
    if (!(fN >= 1.0f))
        return 0;
    return clampedInteger(fN, 0, m_nBufferLength);
}

void CSmoothingFilter::placeWindowStarts(int nWindow)
{
    for (int ch = 0; ch < 2; ++ch) {
        int s = m_nWriteIndex[ch] - nWindow + 1;
        if (s < 0)
            s += m_nBufferLength;
        m_nWindowStart[ch] = s;
    }
    m_nAppliedWindow = nWindow;
}

void CSmoothingFilter::followWindow()
{
    const int k = m_nWindowSamples.load(std::memory_order_acquire);
    if (k != m_nAppliedWindow)
        placeWindowStarts(k);
}

void CSmoothingFilter::setWindowLength(float fN)
{
    m_fWindowLength = fN;
    // The window starts belong to the audio thread: it moves them itself at
    // the start of its next buffer.
    m_nWindowSamples.store(windowFor(fN), std::memory_order_release);
}

float CSmoothingFilter::averageSample(float fX, EChannel eChannel)
{
    float* buffer = eChannel == kLeft ? m_pLeftBuffer : m_pRightBuffer;
    int& w = m_nWriteIndex[eChannel];
    int& s = m_nWindowStart[eChannel];
    buffer[w] = fX;
    const int k = m_nAppliedWindow;
    float result = fX;
    if (k > 0) {
        float sum = 0.0f;
        int p = s;
        for (int i = 0; i < k; ++i) {
            sum += buffer[p];
            if (++p == m_nBufferLength)
                p = 0;
        }
        result = sum / static_cast<float>(k);
    }
    if (++w == m_nBufferLength)
        w = 0;
    if (++s == m_nBufferLength)
        s = 0;
    return result;
}

bool CSmoothingFilter::initFilter(int /*nMaxBufferLength*/)
{
    m_nBufferLength = clampedInteger(m_fWindowMax, 1, std::numeric_limits<int>::max());
    freeBuffers();
    m_pLeftBuffer = new float[static_cast<size_t>(m_nBufferLength)]();
    m_pRightBuffer = new float[static_cast<size_t>(m_nBufferLength)]();
    m_nWriteIndex[0] = m_nWriteIndex[1] = 0;

    m_Controls.deleteAll();
    const float n = m_fWindowLength / 1024.0f;
    m_Controls.AddTail(module_controls::makeSlider(this, m_nSliderID, "Samples", "", m_fWindowMin, m_fWindowMax, n,
                                                   modtext::decimal(1024.0f * n, 0)));
    m_fWindowLength = 1024.0f * n;
    m_nWindowSamples.store(windowFor(m_fWindowLength), std::memory_order_release);
    placeWindowStarts(windowFor(m_fWindowLength));
    return true;
}

bool CSmoothingFilter::destroyControls()
{
    m_Controls.deleteAll();
    freeBuffers();
    return true;
}

CString CSmoothingFilter::getCoefficientText(int /*nFormat*/, int /*nWordLength*/)
{
    return CString();
}

bool CSmoothingFilter::prepareForPlay()
{
    if (m_pLeftBuffer)
        std::fill(m_pLeftBuffer, m_pLeftBuffer + m_nBufferLength, 0.0f);
    if (m_pRightBuffer)
        std::fill(m_pRightBuffer, m_pRightBuffer + m_nBufferLength, 0.0f);
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);
    m_nRowCounter = 0;
    m_nWriteIndex[0] = m_nWriteIndex[1] = 0;
    m_nWindowSamples.store(windowFor(m_fWindowLength), std::memory_order_release);
    placeWindowStarts(windowFor(m_fWindowLength));
    return true;
}

bool CSmoothingFilter::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CSmoothingFilter::run(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, float fScale)
{
    if (!m_pLeftBuffer || !m_pRightBuffer)
        return CDSPFilter::processBlock(pIn, pOut, uNumChannels, uNumSamples, 0);
    followWindow();
    const float inScale = 1.0f / fScale;
    if (uNumChannels == 1) {
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = averageSample(pIn[i] * inScale, kLeft) * fScale;
    } else if (uNumChannels == 2) {
        for (UINT i = 0; i + 1 < uNumSamples; i += 2) {
            const float l = pIn[i] * inScale;
            const float r = pIn[i + 1] * inScale;
            pOut[i] = averageSample(l, kLeft) * fScale;
            pOut[i + 1] = averageSample(r, kRight) * fScale;
        }
    }
    return true;
}

bool CSmoothingFilter::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT /*uAccumulate*/)
{
    return run(pIn, pOut, uNumChannels, uNumSamples, 1.0f);
}

bool CSmoothingFilter::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples,
                                     UINT /*uAccumulate*/)
{
    return run(pIn, pOut, uNumChannels, uNumSamples, kEngineScale);
}

bool CSmoothingFilter::processSample(float fIn, float* pOut)
{
    if (!m_pLeftBuffer) {
        *pOut = fIn;
        return true;
    }
    followWindow();
    *pOut = kEngineScale * averageSample(fIn / kEngineScale, kLeft);
    return true;
}

void CSmoothingFilter::updateSlider(CDSPFilterControl* pControl)
{
    const float n = m_fWindowLength / 1024.0f;
    pControl->m_sValueText = modtext::decimal(m_fWindowLength, 0);
    pControl->m_fNormalizedValue = n;
    pControl->m_nSliderPos = sliderPosition(n);
}

bool CSmoothingFilter::setControlValue(int nControlID, int nPosition)
{
    CDSPFilterControl* c = nControlID == m_nSliderID ? getControlByID(nControlID) : nullptr;
    if (!c)
        return true;
    const int range = c->m_nMaxPos - c->m_nMinPos;
    const float n = range != 0 ? static_cast<float>(nPosition) / static_cast<float>(range) : 0.0f;
    setWindowLength(1024.0f * n);
    updateSlider(c);
    return true;
}

bool CSmoothingFilter::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    CDSPFilterControl* c = nControlID == m_nSliderID ? getControlByID(nControlID) : nullptr;
    if (!c)
        return true;
    setWindowLength(modtext::toFloat(sText));
    updateSlider(c);
    return true;
}

bool CSmoothingFilter::selectPreset(int /*nPreset*/)
{
    return true;
}

bool CSmoothingFilter::assignControlIndexes(int* pNextIndex)
{
    if (!pNextIndex)
        return false;
    m_nFirstControlIndex = *pNextIndex;
    m_nSliderID = m_bBuildSlider ? (*pNextIndex)++ : 999;
    return true;
}

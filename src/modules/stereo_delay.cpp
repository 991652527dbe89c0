#include "modules/stereo_delay.h"

#include "modules/module_controls.h"
#include "modules/module_math.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace {
constexpr int kUnusedId = 999;
}  // namespace

CStereoDelay::CStereoDelay()
{
    m_nFilterType = 1002;
    m_sFilterName = "StereoDelay";
    m_fMaxDelay_samples = static_cast<float>(m_nSampleRate);
    m_fDelay_samples = static_cast<float>(m_nSampleRate) / 2.0f;
    m_fFeedback = 0.5f;
    m_fDelayLevel = 1.0f;
    m_fOutputMix = 0.5f;
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(64, 12, 0.0f);
}

CStereoDelay::~CStereoDelay()
{
    freeBuffers();
}

void CStereoDelay::freeBuffers()
{
    for (float*& buffer : m_pBuffer) {
        delete[] buffer;
        buffer = nullptr;
    }
    m_nBufferLength = 0;
}

float CStereoDelay::maxDelay() const
{
    return m_fMaxDelay_samples > 0.0f ? m_fMaxDelay_samples : 1.0f;
}

void CStereoDelay::rewind()
{
    for (int ch = 0; ch < 2; ++ch) {
        m_nWriteIndex[ch] = 0;
        m_nReadIndex[ch] = 0;
    }
    setDelay(m_fDelay_samples.load(std::memory_order_relaxed));
}

void CStereoDelay::setDelay(float fDelaySamples)
{
    m_fDelay_samples.store(fDelaySamples, std::memory_order_relaxed);
    // The read positions follow from the write positions and the delay on every
    // sample; these only keep the members current for a caller that looks.
    const int length = m_nBufferLength;
    const int d = clampedInteger(fDelaySamples, 0, std::max(length, 0));
    for (int ch = 0; ch < 2; ++ch) {
        int r = m_nWriteIndex[ch] - d;
        if (r < 0)
            r += length;
        m_nReadIndex[ch] = (length > 0) ? r : 0;
    }
}

bool CStereoDelay::initFilter(int)
{
    freeBuffers();
    m_nBufferLength = clampedInteger(m_fMaxDelay_samples, 0, std::numeric_limits<int>::max());
    if (m_nBufferLength > 0) {
        for (float*& buffer : m_pBuffer)
            buffer = new float[static_cast<size_t>(m_nBufferLength)]();
    }
    rewind();

    m_Controls.deleteAll();
    auto addSlider = [this](int nId, const CString& sName, const CString& sUnits, float fLo, float fHi,
                            float fNormalized, const CString& sText) {
        m_Controls.AddTail(module_controls::makeSlider(this, nId, sName, sUnits, fLo, fHi, fNormalized, sText));
    };
    const float maxD = maxDelay();
    if (m_bBuildDelayCtrl) {
        const float n = m_fDelay_samples / maxD;
        addSlider(m_nDelayCtrlID, m_sDelayCtrlName, "smpl", m_fMinDelay_samples, m_fMaxDelay_samples, n,
                  modtext::decimal(maxD * n, 0));
        setDelay(maxD * n);
    }
    if (m_bBuildFeedbackCtrl) {
        const float n = (m_fFeedback + 1.0f) / 2.0f;
        addSlider(m_nFeedbackCtrlID, "Feedback", "%", -100.0f, 100.0f, n,
                  modtext::decimal(100.0f * (2.0f * n - 1.0f), 0));
        m_fFeedback = 2.0f * n - 1.0f;
    }
    if (m_bBuildDelayLevelCtrl) {
        const float n = m_fDelayLevel;
        addSlider(m_nDelayLevelCtrlID, "DelayLevel", "dB", -96.0f, 0.0f, n, modtext::volume(n));
        m_fDelayLevel = n;
    }
    if (m_bBuildOutputMixCtrl) {
        const float n = m_fOutputMix;
        addSlider(m_nOutputMixCtrlID, "OutputMix", "%", 0.0f, 100.0f, n, modtext::decimal(100.0f * n, 2));
    }
    return true;
}

bool CStereoDelay::destroyControls()
{
    m_Controls.deleteAll();
    freeBuffers();
    return true;
}

CString CStereoDelay::getCoefficientText(int, int)
{
    return CString();
}

bool CStereoDelay::prepareForPlay()
{
    for (float* buffer : m_pBuffer) {
        if (buffer)
            std::fill(buffer, buffer + m_nBufferLength, 0.0f);
    }
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);
    rewind();
    return true;
}

bool CStereoDelay::setPaused(bool)
{
    return true;
}

bool CStereoDelay::selectPreset(int)
{
    return true;
}

float CStereoDelay::processDelaySample(float x, int nChannel)
{
    const int ch = (nChannel == kRight) ? kRight : kLeft;
    const float delay = m_fDelay_samples.load(std::memory_order_relaxed);
    const float feedback = m_fFeedback.load(std::memory_order_relaxed);
    const float level = m_fDelayLevel.load(std::memory_order_relaxed);
    const float mix = m_fOutputMix.load(std::memory_order_relaxed);

    float* line = m_pBuffer[ch];
    const int length = m_nBufferLength;
    if (!line || length <= 0) {
        // No line yet: the delay-0 path, nothing recorded.
        return x * (1.0f - mix) + x * level * mix;
    }

    int& w = m_nWriteIndex[ch];
    int& r = m_nReadIndex[ch];
    // Whole samples only, never more than the line holds.
    const int d = clampedInteger(delay, 0, length);
    r = w - d;
    if (r < 0)
        r += length;

    float delayed;
    float fb;
    if (delay > 0.0f) {
        delayed = line[r];
        fb = feedback * delayed;
    } else {
        delayed = x;
        fb = 0.0f;
    }
    const float wet = delayed * level;
    line[w] = x + fb;
    const float out = x * (1.0f - mix) + wet * mix;
    if (++w >= length)
        w = 0;
    if (++r >= length)
        r = 0;
    return out;
}

bool CStereoDelay::runFrames(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, float fScale)
{
    if (!pIn || !pOut)
        return true;
    if (uNumChannels == 1) {
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = fScale * processDelaySample(pIn[i] / fScale, kLeft);
    } else if (uNumChannels == 2) {
        for (UINT i = 0; i + 1 < uNumSamples; i += 2) {
            const float left = pIn[i];
            const float right = pIn[i + 1];
            pOut[i] = fScale * processDelaySample(left / fScale, kLeft);
            pOut[i + 1] = fScale * processDelaySample(right / fScale, kRight);
        }
    }
    return true;
}

bool CStereoDelay::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT)
{
    // Scaling by 1 is exact: the samples reach the line as they are.
    return runFrames(pIn, pOut, uNumChannels, uNumSamples, 1.0f);
}

bool CStereoDelay::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT)
{
    return runFrames(pIn, pOut, uNumChannels, uNumSamples, kEngineScale);
}

bool CStereoDelay::processSample(float fIn, float* pOut)
{
    if (pOut)
        *pOut = kEngineScale * processDelaySample(fIn / kEngineScale, kLeft);
    return true;
}

bool CStereoDelay::setControlValue(int nControlID, int nPosition)
{
    CDSPFilterControl* control = getControlByID(nControlID);
    if (!control)
        return true;
    const float n = module_controls::takeSliderPosition(control, nPosition);

    if (nControlID == m_nDelayCtrlID) {
        const float maxD = maxDelay();
        const float delay = maxD * n;
        setDelay(delay);
        control->m_sValueText = modtext::decimal(delay, 0);
        control->m_fNormalizedValue = delay / maxD;
        control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
    } else if (nControlID == m_nFeedbackCtrlID) {
        const float feedback = 2.0f * n - 1.0f;
        m_fFeedback = feedback;
        control->m_sValueText = modtext::decimal(100.0f * feedback, 0);
        control->m_fNormalizedValue = (feedback + 1.0f) / 2.0f;
    } else if (nControlID == m_nDelayLevelCtrlID) {
        m_fDelayLevel = n;
        control->m_sValueText = modtext::volume(n);
    } else if (nControlID == m_nOutputMixCtrlID) {
        m_fOutputMix = n;
        control->m_sValueText = modtext::decimal(100.0f * n, 0);
    }
    return true;
}

bool CStereoDelay::setControlText(int nControlID, CString sText, bool)
{
    CDSPFilterControl* control = getControlByID(nControlID);
    if (!control)
        return true;
    float v = modtext::toFloat(sText);

    if (nControlID == m_nDelayCtrlID) {
        const float maxD = maxDelay();
        v = std::clamp(v, 0.0f, m_fMaxDelay_samples);
        setDelay(v);
        control->m_sValueText = modtext::decimal(v, 0);
        control->m_fNormalizedValue = v / maxD;
        control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
    } else if (nControlID == m_nFeedbackCtrlID) {
        const float feedback = v / 100.0f;
        m_fFeedback = feedback;
        control->m_sValueText = modtext::decimal(100.0f * feedback, 0);
        control->m_fNormalizedValue = (feedback + 1.0f) / 2.0f;
        control->m_nSliderPos = sliderPosition(control->m_fNormalizedValue);
    } else if (nControlID == m_nDelayLevelCtrlID) {
        if (v > 0.0f) {
            control->m_sValueText = "0.0";
            v = 0.0f;
        }
        const float level = std::pow(10.0f, v / 20.0f);
        m_fDelayLevel = level;
        control->m_nSliderPos = sliderPosition(level);
        control->m_fNormalizedValue = level;
        control->m_sValueText = modtext::volume(level);
    } else if (nControlID == m_nOutputMixCtrlID) {
        const float mix = v / 100.0f;
        m_fOutputMix = mix;
        control->m_nSliderPos = sliderPosition(mix);
        control->m_fNormalizedValue = mix;
        control->m_sValueText = modtext::decimal(100.0f * mix, 2);
    }
    return true;
}

bool CStereoDelay::assignControlIndexes(int* pNextIndex)
{
    if (!pNextIndex)
        return false;
    m_nFirstControlIndex = *pNextIndex;
    m_nDelayCtrlID = m_bBuildDelayCtrl ? (*pNextIndex)++ : kUnusedId;
    m_nFeedbackCtrlID = m_bBuildFeedbackCtrl ? (*pNextIndex)++ : kUnusedId;
    m_nDelayLevelCtrlID = m_bBuildDelayLevelCtrl ? (*pNextIndex)++ : kUnusedId;
    m_nOutputMixCtrlID = m_bBuildOutputMixCtrl ? (*pNextIndex)++ : kUnusedId;
    return true;
}

#include "audio/engine/offline_measurement.h"

#include "audio/engine/engine_gate.h"
#include "audio/engine/engine_host.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"

#include <algorithm>
#include <cmath>

COfflineMeasurement::COfflineMeasurement()
{
    allocateTestBuffers();
}

void COfflineMeasurement::makeImpulse(std::vector<float>& test, int nFrames)
{
    test.assign(static_cast<size_t>(nFrames) * 2, 0.0f);
    if (nFrames > 0)
        test[0] = test[1] = kFullScale;
}

void COfflineMeasurement::makeStep(std::vector<float>& test, int nFrames)
{
    test.assign(static_cast<size_t>(nFrames) * 2, kFullScale);
    if (nFrames > 0)
        test[0] = test[1] = 0.0f;
}

void COfflineMeasurement::allocateTestBuffers()
{
    makeImpulse(m_ImpulseTest, kFixedFrames);
    makeStep(m_StepTest, kFixedFrames);
    m_ImpulseResult.assign(kFixedFrames * 2, 0.0f);
    m_StepResult.assign(kFixedFrames * 2, 0.0f);
}

void COfflineMeasurement::freeTestBuffers()
{
    for (auto* buffer : {&m_ImpulseTest, &m_ImpulseResult, &m_StepTest, &m_StepResult, &m_ImpulseTestN,
                         &m_ImpulseResultN, &m_StepTestN, &m_StepResultN}) {
        buffer->clear();
        buffer->shrink_to_fit();
    }
    m_nImpulseFramesN = m_nStepFramesN = 0;
}

float COfflineMeasurement::normalizeToPeak(float* pSamples, int nCount)
{
    float peak = 0.0f;
    for (int i = 0; i < nCount; ++i) {
        const float magnitude = std::fabs(pSamples[i]);
        if (magnitude > peak)
            peak = magnitude;
    }
    if (!(peak > 0.0f) || !std::isfinite(peak))
        return 1.0f;
    for (int i = 0; i < nCount; ++i)
        pSamples[i] /= peak;
    return peak;
}

int COfflineMeasurement::framesForMilliseconds(UINT uMilliseconds, int nSampleRate)
{
    const float frames = static_cast<float>(nSampleRate) * static_cast<float>(uMilliseconds) / 1000.0f;
    return static_cast<int>(frames);
}

bool COfflineMeasurement::run(const Context& context, std::vector<float>& test, std::vector<float>& result,
                              int nSampleRate)
{
    CDSPFilter* pModule = context.pModule;
    result.assign(test.size(), 0.0f);
    if (test.empty())
        return true;
    {
        CEngineGate ownGate;
        CGateClosure closure(context.pGate ? *context.pGate : static_cast<IEngineGate&>(ownGate),
                             context.dwGateBound);
        if (!closure.quiet())
            return false;  // a buffer still uses the module: never call it from two threads
        // The measurement's format: a stereo 16-bit test signal at the given rate.
        pModule->m_nChannels = 2;
        pModule->m_nSampleRate = nSampleRate;
        pModule->m_nBitDepth = 16;
        if (CPlugIn* pPlugIn = pModule->getPlugIn()) {
            pPlugIn->m_nNumChannels = 2;
            pPlugIn->m_nSampleRate = nSampleRate;
            pPlugIn->m_nBitDepth = 16;
        }
        pModule->prepareForPlay();
        pModule->processBuffer(test.data(), result.data(), 2, static_cast<UINT>(test.size()), 0);

        // The material's format again.
        pModule->m_nChannels = context.nChannels;
        pModule->m_nSampleRate = context.nSampleRate;
        pModule->m_nBitDepth = context.nBitDepth;
        if (CPlugIn* pPlugIn = pModule->getPlugIn()) {
            pPlugIn->m_nNumChannels = context.nChannels;
            pPlugIn->m_nSampleRate = context.nSampleRate;
            pPlugIn->m_nBitDepth = context.nBitDepth;
        }
        if (context.bStreamRunning)
            pModule->prepareForPlay();
    }
    // A plug-in that threw gave no response to show.
    if (pModule->isPlugInFaulted())
        return false;
    if (context.pHost)
        context.pHost->formatChanged(16, nSampleRate, 2);
    return true;
}

bool COfflineMeasurement::measureImpulseResponse(const Context& context, bool bNormalizeToPeak, int nSampleRate)
{
    if (!context.pModule)
        return false;
    allocateTestBuffers();
    if (!run(context, m_ImpulseTest, m_ImpulseResult, nSampleRate))
        return false;
    const int count = static_cast<int>(m_ImpulseResult.size());
    if (bNormalizeToPeak)
        normalizeToPeak(m_ImpulseResult.data(), count);
    else
        for (float& sample : m_ImpulseResult)
            sample /= 32768.0f;
    return true;
}

bool COfflineMeasurement::measureStepResponse(const Context& context, bool bNormalizeToPeak, int nSampleRate)
{
    if (!context.pModule)
        return false;
    allocateTestBuffers();
    if (!run(context, m_StepTest, m_StepResult, nSampleRate))
        return false;
    for (float& sample : m_StepResult)
        sample /= 32768.0f;
    if (bNormalizeToPeak)
        normalizeToPeak(m_StepResult.data(), static_cast<int>(m_StepResult.size()));
    return true;
}

bool COfflineMeasurement::prepareImpulseBuffer(const Context& context, bool bNormalizeToPeak, int nFrames,
                                               int nSampleRate)
{
    if (!context.pModule || nFrames < 0)
        return false;
    m_nImpulseFramesN = nFrames;
    makeImpulse(m_ImpulseTestN, nFrames);
    if (!run(context, m_ImpulseTestN, m_ImpulseResultN, nSampleRate))
        return false;
    if (bNormalizeToPeak)
        normalizeToPeak(m_ImpulseResultN.data(), static_cast<int>(m_ImpulseResultN.size()));
    else
        for (float& sample : m_ImpulseResultN)
            sample /= 32768.0f;
    return true;
}

bool COfflineMeasurement::prepareStepBuffer(const Context& context, bool bNormalizeToPeak, int nFrames,
                                            int nSampleRate)
{
    if (!context.pModule || nFrames < 0)
        return false;
    m_nStepFramesN = nFrames;
    makeStep(m_StepTestN, nFrames);
    if (!run(context, m_StepTestN, m_StepResultN, nSampleRate))
        return false;
    if (bNormalizeToPeak)
        normalizeToPeak(m_StepResultN.data(), static_cast<int>(m_StepResultN.size()));
    else
        for (float& sample : m_StepResultN)
            sample /= 32768.0f;
    return true;
}

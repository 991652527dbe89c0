// CDelayLine: one delay line of whole samples, no controls. Interleaved
// channels share the one line.
#pragma once

#include "audio/host/dsp_filter.h"

class CDelayLine : public CDSPFilter {
public:
    CDelayLine();
    ~CDelayLine() override;

    // A new line of nMaxBufferLength zeros; no controls.
    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    bool prepareForPlay() override;
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;

    // Delay of n samples (never more than the line holds); restarts writing at 0.
    void setDelay(int n);
    float processDelaySample(float x);

    float getDelay() const { return m_fDelay_samples; }
    int getLength() const { return m_nLength; }

private:
    void computeReadIndex();

    float m_fDelay_samples = 0.0f;
    float* m_pLine = nullptr;
    int m_nLength = 0;
    int m_nWriteIndex = 0;
    int m_nReadIndex = 0;
};

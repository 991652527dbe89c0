// CStereoDelay: the built-in feedback delay, one line per channel, with a
// whole-sample delay, feedback, a level for the delayed signal and a dry/wet mix.
#pragma once

#include "audio/host/dsp_filter.h"

#include <atomic>

class CStereoDelay : public CDSPFilter {
public:
    enum { kLeft = 0, kRight = 1 };

    CStereoDelay();
    ~CStereoDelay() override;

    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    CString getCoefficientText(int nFormat, int nWordLength) override;
    bool prepareForPlay() override;
    bool setPaused(bool bPaused) override;
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool selectPreset(int nPreset) override;
    bool assignControlIndexes(int* pNextIndex) override;

    // One sample through the line of the channel (kLeft or kRight).
    float processDelaySample(float x, int nChannel);

    // Sets the delay in samples (its integer part is used) and moves the read
    // positions; the line contents stay.
    void setDelay(float fDelaySamples);
    int getBufferLength() const { return m_nBufferLength; }

    // Settings. An owning module may set them, the limits and the build flags
    // and the delay control's name before initFilter. The processing reads them
    // while the UI thread writes them: each is one whole value.
    std::atomic<float> m_fDelay_samples;
    std::atomic<float> m_fFeedback;
    std::atomic<float> m_fDelayLevel;
    std::atomic<float> m_fOutputMix;
    float m_fMinDelay_samples = 0.0f;
    float m_fMaxDelay_samples;  // also the line length; the sample rate at construction

    bool m_bBuildDelayCtrl = true;
    bool m_bBuildFeedbackCtrl = true;
    bool m_bBuildDelayLevelCtrl = true;
    bool m_bBuildOutputMixCtrl = true;
    CString m_sDelayCtrlName = "Delay";

    // Control ids: 0, 1, 2 and 4 unless assignControlIndexes renumbers them.
    int m_nDelayCtrlID = 0;
    int m_nFeedbackCtrlID = 1;
    int m_nDelayLevelCtrlID = 2;
    int m_nOutputMixCtrlID = 4;

private:
    void freeBuffers();
    void rewind();
    // The frame loop of processBlock (scale 1) and processBuffer (the engine's
    // 32768): each sample divided by fScale on the way in, multiplied on the way out.
    bool runFrames(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, float fScale);
    float maxDelay() const;

    float* m_pBuffer[2] = {nullptr, nullptr};
    int m_nBufferLength = 0;
    int m_nWriteIndex[2] = {0, 0};
    int m_nReadIndex[2] = {0, 0};
};

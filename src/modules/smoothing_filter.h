// CSmoothingFilter: the "SmoothingFilter" module, a moving average over the
// last N samples of each channel, the current one included.
#pragma once

#include "audio/host/dsp_filter.h"

#include <atomic>

class CSmoothingFilter : public CDSPFilter {
public:
    CSmoothingFilter();
    ~CSmoothingFilter() override;

    // Histories and the "Samples" slider.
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

    enum EChannel { kLeft = 0, kRight = 1 };
    // One sample through a channel's history: the mean of the window.
    float averageSample(float fX, EChannel eChannel);

    // Sets N (its integer part is the window) and moves the window starts.
    void setWindowLength(float fN);
    float getWindowLength() const { return m_fWindowLength; }

    float m_fWindowLength = 5.0f;
    float m_fWindowMin = 0.0f;
    float m_fWindowMax = 1024.0f;
    float* m_pLeftBuffer = nullptr;
    float* m_pRightBuffer = nullptr;
    int m_nBufferLength = 1024;
    int m_nWriteIndex[2] = { 0, 0 };
    int m_nWindowStart[2] = { 0, 0 };
    bool m_bBuildSlider = true;
    int m_nSliderID = 0;

private:
    // The window in samples that the audio thread is to use: written by the
    // UI thread, taken by the audio thread between two samples.
    std::atomic<int> m_nWindowSamples { 5 };
    int m_nAppliedWindow = 5;  // audio thread's copy

    int windowFor(float fN) const;
    void placeWindowStarts(int nWindow);
    // Picks up a changed window at the start of a buffer.
    void followWindow();
    void freeBuffers();
    void updateSlider(CDSPFilterControl* pControl);
    bool run(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, float fScale);
};

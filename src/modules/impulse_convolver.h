// CImpulseConvolver, the built-in plug-in "ImpulseConvolver1024": convolves the
// left input with a 1024-tap impulse response. It starts as a straight wire
// (a unit impulse) until an impulse response is loaded.
#pragma once

#include "audio/plugin/plugin.h"
#include "modules/impulse_convolver_taps.h"

class CImpulseConvolver : public CPlugIn {
public:
    static constexpr int kTaps = CFIRTapExchange::kMaxTaps;

    CImpulseConvolver();
    ~CImpulseConvolver() override;

    // Clears the delay lines and indexes and takes up the impulse response
    // that m_h_Left holds now. The taps stay.
    bool prepareForPlay() override;
    // y = g * sum h[k] x[n-k] over the left input; output 0, and output 1 for
    // two input channels.
    bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                           UINT uNumOutputChannels) override;
    bool userInterfaceChange(int nControlId) override;
    // A whole buffer, frame by frame, on one impulse response throughout.
    bool processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                  UINT uNumOutputChannels, UINT uNumSamples) override;
    // Gain 0 dB and the "Gain" control.
    bool initUI() override;

    virtual bool reinitUI(int nUnused);
    virtual bool extraHookA();
    virtual bool extraHookB();

    // UI thread: hands the impulse response now in m_h_Left to the filter; it
    // takes effect at the start of the next buffer. Whoever writes m_h_Left /
    // m_h_Right calls this afterwards.
    void commitImpulseResponse();
    // UI thread: copies an impulse response of nCount taps per side into
    // m_h_Left / m_h_Right (at most 1024; the rest zero), sets m_nIRLength and
    // commits it. A null right side copies the left.
    void loadImpulseResponse(const float* pLeft, const float* pRight, int nCount);

    float* m_pDelayLeft = nullptr;
    float* m_pDelayRight = nullptr;
    int m_nReadIndex = 0;
    int m_nCoeffIndex = 0;
    int m_nWriteIndex = 0;
    int m_nTaps = kTaps;
    float m_fGain_dB = 0.0f;

private:
    float frameGain();
    void filterFrame(const float* h, float* pIn, float* pOut, UINT uNumInputChannels);

    CFIRTapExchange m_Taps;
    float m_fCachedGain_dB = 0.0f;
    float m_fCachedGain = 1.0f;
};

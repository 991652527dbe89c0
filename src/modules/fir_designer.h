// CFIRDesigner, the built-in plug-in "FIR Rezizido": a 1024-tap FIR filter on
// the left input whose coefficients the analyzer's FIR design computes. Silent
// until it has coefficients.
#pragma once

#include "audio/plugin/plugin.h"
#include "modules/impulse_convolver_taps.h"

class CFIRDesigner : public CPlugIn {
public:
    static constexpr int kTaps = CFIRTapExchange::kMaxTaps;

    CFIRDesigner();
    ~CFIRDesigner() override;

    // Clears the delay lines and indexes and takes up the coefficients that
    // m_fFIRCoeffLeft holds now. The coefficients stay.
    bool prepareForPlay() override;
    // y = g * sum h[k] x[n-k] over the left input; output 0, and output 1 for
    // two input channels.
    bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                           UINT uNumOutputChannels) override;
    bool userInterfaceChange(int nControlId) override;
    // A whole buffer, frame by frame, on one coefficient set throughout.
    bool processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                  UINT uNumOutputChannels, UINT uNumSamples) override;
    // Gain 0 dB and the "Gain" control.
    bool initUI() override;

    virtual bool reinitUI(int nUnused);
    virtual bool extraHookA();
    virtual bool extraHookB();

    // UI thread: hands the first m_nTaps coefficients now in m_fFIRCoeffLeft
    // (never more than 1024) to the filter; they take effect at the start of the
    // next buffer. Whoever writes the coefficient arrays calls this afterwards.
    void commitCoefficients();
    // UI thread: copies a design of nCount taps per side into m_fFIRCoeffLeft /
    // m_fFIRCoeffRight (at most 1024; the rest zero) and commits it. A null
    // right side copies the left.
    void loadCoefficients(const float* pLeft, const float* pRight, int nCount);

    float m_fFIRCoeffLeft[kTaps];
    float m_fFIRCoeffRight[kTaps];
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

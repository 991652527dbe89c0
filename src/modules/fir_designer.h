// CFIRDesigner, the built-in plug-in "FIR Rezizido": a 1024-tap FIR filter on
// the left input whose coefficients the analyzer's FIR design computes. Silent
// until it has coefficients.
#pragma once

#include "modules/fir_tap_plugin.h"

class CFIRDesigner : public CFIRTapPlugIn<CFIRDesigner> {
public:
    CFIRDesigner();
    ~CFIRDesigner() override;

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
    friend class CFIRTapPlugIn<CFIRDesigner>;
    void publishTaps() { commitCoefficients(); }

    SFIRFrameState m_Frame;
};

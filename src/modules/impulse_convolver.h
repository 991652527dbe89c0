// CImpulseConvolver, the built-in plug-in "ImpulseConvolver1024": convolves the
// left input with a 1024-tap impulse response. It starts as a straight wire
// (a unit impulse) until an impulse response is loaded.
#pragma once

#include "modules/fir_tap_plugin.h"

class CImpulseConvolver : public CFIRTapPlugIn<CImpulseConvolver> {
public:
    CImpulseConvolver();
    ~CImpulseConvolver() override;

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
    friend class CFIRTapPlugIn<CImpulseConvolver>;
    void publishTaps() { commitImpulseResponse(); }

    SFIRFrameState m_Frame;
};

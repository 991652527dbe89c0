// CEnvelopeFollower: a stand-alone peak/mean-square envelope follower record
// with attack and release time constants.
#pragma once

class CEnvelopeFollower {
public:
    // Envelope and counter back to 0.
    void reset();
    // Attack and release coefficients for times in ms: the envelope covers
    // 99 % of a step within the given time.
    void init(float fSampleRate, float fAttack_ms, float fRelease_ms);
    // |x| in mode 0 (and any mode but 1 and 2), x^2 in mode 1, sqrt(x^2) in
    // mode 2, times 1.414 with analog scaling; then one step of the follower.
    float detect(float fX);

    bool m_bAnalogScaling = false;
    int m_nCounter = 0;
    float m_fAttackCoeff = 0.1f;
    float m_fReleaseCoeff = 0.5f;
    float m_fSampleRate = 44100.0f;
    float m_fEnvelope = 0.0f;
    int m_nDetectMode = 0;
};

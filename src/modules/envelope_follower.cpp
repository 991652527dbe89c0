#include "modules/envelope_follower.h"

#include <cmath>

namespace {

float coefficient(float fs, float ms)
{
    const double samples = static_cast<double>(fs) * static_cast<double>(ms) * 0.001;
    if (!(samples > 0.0))
        return 0.0f;  // no time: follow the input at once
    return static_cast<float>(std::exp(std::log(0.01) / samples));
}

}  // namespace

void CEnvelopeFollower::reset()
{
    m_fEnvelope = 0.0f;
    m_nCounter = 0;
}

void CEnvelopeFollower::init(float fSampleRate, float fAttack_ms, float fRelease_ms)
{
    m_fEnvelope = 0.0f;
    m_fSampleRate = fSampleRate;
    m_fAttackCoeff = coefficient(fSampleRate, fAttack_ms);
    m_fReleaseCoeff = coefficient(fSampleRate, fRelease_ms);
}

float CEnvelopeFollower::detect(float fX)
{
    float v;
    switch (m_nDetectMode) {
    case 1:
        v = fX * fX;
        break;
    case 2:
        v = std::sqrt(fX * fX);
        break;
    default:
        v = std::fabs(fX);
        break;
    }
    if (m_bAnalogScaling)
        v *= 1.414f;
    const float c = m_fEnvelope < v ? m_fAttackCoeff : m_fReleaseCoeff;
    m_fEnvelope = v + (m_fEnvelope - v) * c;
    return m_fEnvelope;
}

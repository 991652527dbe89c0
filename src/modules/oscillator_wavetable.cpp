#include "modules/oscillator_wavetable.h"

#include <cmath>

namespace {
constexpr double kPi = 3.141592653589793;
}

CWaveTableOscillator::CWaveTableOscillator()
{
    for (int i = 0; i < kTableLength; ++i) {
        m_fSawTable[i] = static_cast<float>(2.0 * i / kTableLength - 1.0);
        m_fSineTable[i] = static_cast<float>(std::sin(2.0 * kPi * i / kTableLength));
        m_fTriangleTable[i] = (i < 512) ? static_cast<float>(i / 256.0 - 1.0)
                                        : static_cast<float>(1.0 - (i - 511) / 256.0);
        m_fSquareTable[i] = (i < 512) ? -1.0f : 1.0f;
    }
    reset();
}

const float* CWaveTableOscillator::getTable(int waveform) const
{
    switch (waveform) {
    case kSine: return m_fSineTable;
    case kTriangle: return m_fTriangleTable;
    case kSquare: return m_fSquareTable;
    default: return m_fSawTable;
    }
}

void CWaveTableOscillator::reset()
{
    m_fLastPhaseOffset = 0.0f;
    m_fReadIndex = (m_nWaveform == kSine) ? 0.0f : 127.0f;
}

float CWaveTableOscillator::linearInterpolate(float x1, float x2, float y1, float y2, float x)
{
    const float span = x2 - x1;
    if (span == 0.0f)
        return y1;
    const float t = (x - x1) / span;
    return t * y2 + (1.0f - t) * y1;
}

float CWaveTableOscillator::nextSample()
{
    const float* table = getTable(m_nWaveform);
    int i = static_cast<int>(m_fReadIndex);
    // A position outside the table (a rate of 0 or a wild frequency) never reads past it.
    if (i < 0 || i >= kTableLength) {
        m_fReadIndex = 0.0f;
        i = 0;
    }
    const int j = (i + 1 > kTableLength - 1) ? 0 : i + 1;
    const float frac = m_fReadIndex - static_cast<float>(i);
    float v = linearInterpolate(0.0f, 1.0f, table[i], table[j], frac);

    if (m_nSampleRate > 0) {
        m_fReadIndex += m_fFrequency / (static_cast<float>(m_nSampleRate) / kTableLength);
        if (m_fReadIndex >= kTableLength)
            m_fReadIndex -= kTableLength;
        if (!(m_fReadIndex >= 0.0f && m_fReadIndex < kTableLength)) {
            float r = std::fmod(m_fReadIndex, static_cast<float>(kTableLength));
            if (r < 0.0f)
                r += kTableLength;
            m_fReadIndex = (r >= 0.0f && r < kTableLength) ? r : 0.0f;
        }
    }

    if (m_bUnipolar)
        v = v / 2.0f + 0.5f;
    if (m_bInvert)
        v = -v;
    return v * m_fAmplitude;
}

void CWaveTableOscillator::applyPhaseOffset()
{
    const float change = m_fPhaseOffset - m_fLastPhaseOffset;
    if (std::fabs(change) < 0.01f)
        return;
    m_fReadIndex += change / 180.0f * 511.0f;
    while (m_fReadIndex < 0.0f)
        m_fReadIndex += kTableLength;
    while (m_fReadIndex >= kTableLength)
        m_fReadIndex -= kTableLength;
    m_fLastPhaseOffset = m_fPhaseOffset;
}

void CWaveTableOscillator::setAmplitude(float amplitude)
{
    m_fAmplitude = amplitude < 0.0f ? 0.0f : (amplitude > 1.0f ? 1.0f : amplitude);
}

void CWaveTableOscillator::setPhaseOffset(float degrees)
{
    m_fPhaseOffset = degrees < -180.0f ? -180.0f : (degrees > 180.0f ? 180.0f : degrees);
}

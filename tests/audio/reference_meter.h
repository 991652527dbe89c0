// The meter envelope detector as it was fed one sample at a time, written
// out plainly: the reference that block-wise metering is held to, bit for bit.
#pragma once

#include "audio/plugin/pluginconstants.h"

#include <cmath>

namespace velkari::test {

// The detector's per-sample algorithm: pre-filter, follower with the
// denormal flush and the 0..1 clamp, the root for RMS, the log mapping.
class ReferenceMeter {
public:
    explicit ReferenceMeter(CMeterEnvelopeDetector& d, bool bLog, int nMode)
        : m_fAttack(d.getAttackCoefficient()), m_fRelease(d.getReleaseCoefficient()), m_nMode(nMode),
          m_bLog(bLog), m_bPreFilter(d.m_bUsePreFilter)
    {
        const CBiQuad& q = d.preFilter();
        m_a0 = q.m_fa0;
        m_a1 = q.m_fa1;
        m_a2 = q.m_fa2;
        m_b1 = q.m_fb1;
        m_b2 = q.m_fb2;
    }

    float detect(float x)
    {
        if (m_bPreFilter) {
            float y = m_a0 * x + m_a1 * m_x1 + m_a2 * m_x2 - m_b1 * m_y1 - m_b2 * m_y2;
            y = (y > 0.0f ? y : -y) < FLT_MIN_PLUS ? 0.0f : y;
            m_x2 = m_x1;
            m_x1 = x;
            m_y2 = m_y1;
            m_y1 = y;
            x = y;
        }
        float in = std::fabs(x);
        if (m_nMode == DETECT_MODE_MS || m_nMode == DETECT_MODE_RMS)
            in = in * in;
        const float c = in > m_fEnvelope ? m_fAttack : m_fRelease;
        float e = in + c * (m_fEnvelope - in);
        e = (e > 0.0f ? e : -e) < FLT_MIN_PLUS ? 0.0f : e;
        if (!(e >= 0.0f))
            e = 0.0f;
        if (e > 1.0f)
            e = 1.0f;
        m_fEnvelope = e;
        float v = e;
        if (m_nMode == DETECT_MODE_RMS)
            v = std::sqrt(v);
        m_fLast = m_bLog ? logReading(v) : v;
        return m_fLast;
    }
    float envelope() const { return m_fEnvelope; }
    // The reading of the last sample (0 before the first).
    float getLast() const { return m_fLast; }

private:
    static float logReading(float v)
    {
        if (v <= 0.0f)
            return 0.0f;
        float dB = 20.0f * std::log10(v);
        if (dB < -60.0f)
            dB = -60.0f;
        return (dB + 60.0f) / 60.0f;
    }

    float m_fAttack, m_fRelease;
    int m_nMode;
    bool m_bLog, m_bPreFilter;
    float m_a0, m_a1, m_a2, m_b1, m_b2;
    float m_x1 = 0.0f, m_x2 = 0.0f, m_y1 = 0.0f, m_y2 = 0.0f;
    float m_fEnvelope = 0.0f;
    float m_fLast = 0.0f;
};

}  // namespace velkari::test

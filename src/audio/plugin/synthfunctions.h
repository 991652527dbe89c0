// Plug-in SDK: small helpers for output-only synthesizer plug-ins: MIDI note
// and velocity conversions, a phase accumulator that runs a table-lookup
// oscillator (lookuptables.h) and a linear attack-release envelope. Plain
// C++, header only; nothing allocates, so every call is safe in
// processAudioFrame.
#pragma once

#include "lookuptables.h"

#include <cmath>

// The frequency in Hz of a MIDI note number (69 is A4 at 440 Hz), equal
// temperament.
inline double midiNoteToFrequency(double dNote)
{
    return 440.0 * std::pow(2.0, (dNote - 69.0) / 12.0);
}

// A MIDI velocity 0..127 as a gain 0..1 (values outside are clamped).
inline float midiVelocityToGain(int nVelocity)
{
    if (nVelocity <= 0)
        return 0.0f;
    if (nVelocity >= 127)
        return 1.0f;
    return static_cast<float>(nVelocity) / 127.0f;
}

// A phase in [0, 1) that advances by frequency / sample rate per sample.
class CSynthPhase {
public:
    void setFrequency(double dFrequency, double dSampleRate)
    {
        m_dIncrement = dSampleRate > 0.0 ? dFrequency / dSampleRate : 0.0;
    }
    void reset() { m_dPhase = 0.0; }
    double phase() const { return m_dPhase; }
    // The current phase, then one sample on.
    double next()
    {
        const double dNow = m_dPhase;
        m_dPhase += m_dIncrement;
        m_dPhase -= std::floor(m_dPhase);
        return dNow;
    }

private:
    double m_dPhase = 0.0;
    double m_dIncrement = 0.0;
};

// One sample of a table oscillator, advancing its phase.
inline float nextOscillatorSample(const WaveTable& table, CSynthPhase& phase)
{
    return readWaveTable(table, phase.next());
}

// A linear envelope: noteOn rises to 1 over the attack time, noteOff falls
// to 0 over the release time.
class CLinearEnvelope {
public:
    void setTimes(double dAttackSeconds, double dReleaseSeconds, double dSampleRate)
    {
        m_dAttackStep = stepFor(dAttackSeconds, dSampleRate);
        m_dReleaseStep = stepFor(dReleaseSeconds, dSampleRate);
    }
    void noteOn() { m_bOn = true; }
    void noteOff() { m_bOn = false; }
    bool isSilent() const { return !m_bOn && m_dLevel <= 0.0; }
    // The level for this sample, then one sample on.
    float next()
    {
        const double dNow = m_dLevel;
        if (m_bOn)
            m_dLevel = m_dLevel + m_dAttackStep >= 1.0 ? 1.0 : m_dLevel + m_dAttackStep;
        else
            m_dLevel = m_dLevel - m_dReleaseStep <= 0.0 ? 0.0 : m_dLevel - m_dReleaseStep;
        return static_cast<float>(dNow);
    }

private:
    static double stepFor(double dSeconds, double dSampleRate)
    {
        const double dSamples = dSeconds * dSampleRate;
        return dSamples >= 1.0 ? 1.0 / dSamples : 1.0;
    }

    bool m_bOn = false;
    double m_dLevel = 0.0;
    double m_dAttackStep = 1.0;
    double m_dReleaseStep = 1.0;
};

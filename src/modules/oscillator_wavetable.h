// CWaveTableOscillator: a 1024-point table generator (sawtooth, sine, triangle,
// square) read with linear interpolation. The test oscillator's sweep runs on it.
#pragma once

class CWaveTableOscillator {
public:
    static constexpr int kTableLength = 1024;

    enum Waveform { kSawtooth = 0, kSine = 1, kTriangle = 2, kSquare = 3 };

    CWaveTableOscillator();

    // Phase offset forgotten; read position 0 for the sine, 127 for the others.
    void reset();
    // The next sample of the current waveform, times the amplitude.
    float nextSample();
    // Moves the read position by the change of the phase offset since it was last applied.
    void applyPhaseOffset();

    // y1 when x2 == x1; otherwise the straight line through (x1, y1), (x2, y2) at x.
    static float linearInterpolate(float x1, float x2, float y1, float y2, float x);

    void setWaveform(int waveform) { m_nWaveform = waveform; }
    void setFrequency(float hz) { m_fFrequency = hz; }
    void setAmplitude(float amplitude);
    void setPhaseOffset(float degrees);
    void setInvert(bool invert) { m_bInvert = invert; }
    void setUnipolar(bool unipolar) { m_bUnipolar = unipolar; }

    float getReadPosition() const { return m_fReadIndex; }
    const float* getTable(int waveform) const;

    int m_nWaveform = kSine;
    float m_fFrequency = 20.0f;
    float m_fAmplitude = 1.0f;
    float m_fPhaseOffset = 0.0f;
    bool m_bInvert = false;
    float m_fLastPhaseOffset = 0.0f;
    float m_fSawTable[kTableLength];
    float m_fSineTable[kTableLength];
    float m_fTriangleTable[kTableLength];
    float m_fSquareTable[kTableLength];
    float m_fReadIndex = 0.0f;
    bool m_bUnipolar = false;
    int m_nSampleRate = 44100;
};

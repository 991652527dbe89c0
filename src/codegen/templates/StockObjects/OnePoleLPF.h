// COnePoleLPF: a one-pole low-pass filter for plug-ins, made with Velkari.
//
// y(n) = (1 - g) x(n) + g y(n - 1): unity gain at DC, the higher
// frequencies damped the more the nearer g is to 1.
#pragma once

#include "pluginconstants.h"

class COnePoleLPF
{
public:
	COnePoleLPF();
	virtual ~COnePoleLPF() = default;

	// The coefficient g, held inside 0 .. 0.999 (0: the input unchanged).
	void setLPFGain(float fGain);
	float getLPFGain() const { return m_fLPFGain; }
	// The coefficient of an analog one-pole filter with its corner at
	// fCutoff_Hz, mapped by impulse invariance: g = e^(-2 pi fc / fs).
	void setCutoff(float fCutoff_Hz, float fSampleRate);
	void init();

	virtual bool processAudio(float* pInput, float* pOutput);

protected:
	float m_fLPFGain;
	float m_fState;
};

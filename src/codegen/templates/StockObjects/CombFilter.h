// CCombFilter: a feedback comb filter for plug-ins, made with Velkari.
//
// y(n) = x(n - D) + g y(n - D): the delay line of CDelay with its output fed
// back with the gain g. Its impulse response is a train of echoes D samples
// apart, each g times the one before. The delay must be at least 1 sample.
#pragma once

#include "Delay.h"

class CCombFilter : public CDelay
{
public:
	CCombFilter();

	// The feedback gain, held inside -0.999 .. 0.999 so the filter stays stable.
	void setCombGain(float fGain);
	float getCombGain() const { return m_fCombGain; }
	// The gain that makes the echoes fall by 60 dB in fRT60_ms, for the
	// current delay.
	void setCombGainFromRT60(float fRT60_ms, float fSampleRate);

	bool processAudio(float* pInput, float* pOutput) override;

protected:
	float m_fCombGain;
};

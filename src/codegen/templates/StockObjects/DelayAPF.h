// CDelayAPF: a delaying all-pass filter for plug-ins, made with Velkari.
//
// w(n) = x(n) + g w(n - D), y(n) = w(n - D) - g w(n): every frequency passes
// with unity gain while the phase is smeared, the diffusing stage of a
// reverberator. The delay must be at least 1 sample.
#pragma once

#include "Delay.h"

class CDelayAPF : public CDelay
{
public:
	CDelayAPF();

	// The all-pass gain, held inside -0.999 .. 0.999.
	void setAPFGain(float fGain);
	float getAPFGain() const { return m_fAPFGain; }

	bool processAudio(float* pInput, float* pOutput) override;

protected:
	float m_fAPFGain;
};

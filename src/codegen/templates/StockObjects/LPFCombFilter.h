// CLPFCombFilter: a feedback comb filter with a one-pole low-pass filter in
// its loop, for plug-ins, made with Velkari: every echo is duller than the
// one before, as in a room.
//
// y(n) = x(n - D) + g lp(n - D), lp(n) = (1 - g2) y(n) + g2 lp(n - 1).
// The low-pass filter has unity gain at DC, so the loop is stable for
// |g| < 1.
#pragma once

#include "CombFilter.h"

class CLPFCombFilter : public CCombFilter
{
public:
	CLPFCombFilter();

	// The low-pass coefficient g2, held inside 0 .. 0.999 (0: no filtering).
	void setLPFGain(float fGain);
	float getLPFGain() const { return m_fLPFGain; }
	// Clears the line and the filter's state.
	void resetLPFComb();

	bool processAudio(float* pInput, float* pOutput) override;

protected:
	float m_fLPFGain;
	float m_fLPFState;
};

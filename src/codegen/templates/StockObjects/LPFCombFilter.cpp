#include "LPFCombFilter.h"

CLPFCombFilter::CLPFCombFilter()
	: m_fLPFGain(0.0f), m_fLPFState(0.0f)
{
}

void CLPFCombFilter::setLPFGain(float fGain)
{
	if (!(fGain > 0.0f))
		fGain = 0.0f;
	if (fGain > 0.999f)
		fGain = 0.999f;
	m_fLPFGain = fGain;
}

void CLPFCombFilter::resetLPFComb()
{
	resetDelay();
	m_fLPFState = 0.0f;
}

bool CLPFCombFilter::processAudio(float* pInput, float* pOutput)
{
	const float y = readDelayAt(getDelaySamples());
	float lp = (1.0f - m_fLPFGain) * y + m_fLPFGain * m_fLPFState;
	if (lp > 0.0f && lp < FLT_MIN_PLUS)
		lp = 0.0f;
	if (lp < 0.0f && lp > FLT_MIN_MINUS)
		lp = 0.0f;
	m_fLPFState = lp;
	writeDelayAndInc(*pInput + m_fCombGain * lp);
	*pOutput = y;
	return true;
}

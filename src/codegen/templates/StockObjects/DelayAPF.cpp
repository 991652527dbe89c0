#include "DelayAPF.h"

CDelayAPF::CDelayAPF()
	: m_fAPFGain(0.0f)
{
}

void CDelayAPF::setAPFGain(float fGain)
{
	if (!(fGain > -0.999f))
		fGain = -0.999f;
	if (fGain > 0.999f)
		fGain = 0.999f;
	m_fAPFGain = fGain;
}

bool CDelayAPF::processAudio(float* pInput, float* pOutput)
{
	const float wDelayed = readDelayAt(getDelaySamples());
	const float w = *pInput + m_fAPFGain * wDelayed;
	writeDelayAndInc(w);
	*pOutput = wDelayed - m_fAPFGain * w;
	return true;
}

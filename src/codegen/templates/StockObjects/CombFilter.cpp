#include "CombFilter.h"

#include <cmath>

CCombFilter::CCombFilter()
	: m_fCombGain(0.0f)
{
}

void CCombFilter::setCombGain(float fGain)
{
	if (!(fGain > -0.999f))
		fGain = -0.999f;
	if (fGain > 0.999f)
		fGain = 0.999f;
	m_fCombGain = fGain;
}

void CCombFilter::setCombGainFromRT60(float fRT60_ms, float fSampleRate)
{
	const float fRT60Samples = fRT60_ms * fSampleRate / 1000.0f;
	if (!(fRT60Samples > 0.0f)) {
		setCombGain(0.0f);
		return;
	}
	// 60 dB is a factor of 10^-3 over fRT60Samples / D passes of the loop.
	setCombGain(std::pow(10.0f, -3.0f * getDelaySamples() / fRT60Samples));
}

bool CCombFilter::processAudio(float* pInput, float* pOutput)
{
	const float y = readDelayAt(getDelaySamples());
	writeDelayAndInc(*pInput + m_fCombGain * y);
	*pOutput = y;
	return true;
}

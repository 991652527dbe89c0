#include "OnePoleLPF.h"

#include <cmath>

COnePoleLPF::COnePoleLPF()
	: m_fLPFGain(0.0f), m_fState(0.0f)
{
}

void COnePoleLPF::setLPFGain(float fGain)
{
	if (!(fGain > 0.0f))
		fGain = 0.0f;
	if (fGain > 0.999f)
		fGain = 0.999f;
	m_fLPFGain = fGain;
}

void COnePoleLPF::setCutoff(float fCutoff_Hz, float fSampleRate)
{
	if (!(fSampleRate > 0.0f) || !(fCutoff_Hz > 0.0f)) {
		setLPFGain(0.0f);
		return;
	}
	const double kTwoPi = 6.283185307179586;
	setLPFGain(static_cast<float>(std::exp(-kTwoPi * fCutoff_Hz / fSampleRate)));
}

void COnePoleLPF::init()
{
	m_fState = 0.0f;
}

bool COnePoleLPF::processAudio(float* pInput, float* pOutput)
{
	float y = (1.0f - m_fLPFGain) * *pInput + m_fLPFGain * m_fState;
	if (y > 0.0f && y < FLT_MIN_PLUS)
		y = 0.0f;
	if (y < 0.0f && y > FLT_MIN_MINUS)
		y = 0.0f;
	m_fState = y;
	*pOutput = y;
	return true;
}

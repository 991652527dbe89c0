#include "Delay.h"

#include <new>

CDelay::CDelay()
	: m_pBuffer(0), m_nBufferSize(0), m_nMaxDelay(0), m_nNewest(0), m_fDelaySamples(0.0f)
{
}

CDelay::~CDelay()
{
	delete[] m_pBuffer;
}

bool CDelay::init(int nMaxDelaySamples)
{
	if (nMaxDelaySamples < 1)
		nMaxDelaySamples = 1;
	delete[] m_pBuffer;
	// One more place than the longest delay, for the interpolation's
	// neighbour of a delay just under it.
	m_nBufferSize = nMaxDelaySamples + 2;
	m_pBuffer = new (std::nothrow) float[m_nBufferSize];
	if (!m_pBuffer) {
		m_nBufferSize = 0;
		m_nMaxDelay = 0;
		return false;
	}
	m_nMaxDelay = nMaxDelaySamples;
	setDelaySamples(m_fDelaySamples);
	resetDelay();
	return true;
}

void CDelay::resetDelay()
{
	for (int i = 0; i < m_nBufferSize; ++i)
		m_pBuffer[i] = 0.0f;
	m_nNewest = 0;
}

void CDelay::setDelaySamples(float fDelaySamples)
{
	if (!(fDelaySamples > 0.0f))
		fDelaySamples = 0.0f;
	if (fDelaySamples > static_cast<float>(m_nMaxDelay))
		fDelaySamples = static_cast<float>(m_nMaxDelay);
	m_fDelaySamples = fDelaySamples;
}

void CDelay::setDelay_mSec(float fDelay_ms, float fSampleRate)
{
	setDelaySamples(fDelay_ms * fSampleRate / 1000.0f);
}

float CDelay::readDelayAt(float fSamplesAgo) const
{
	if (m_nBufferSize == 0)
		return 0.0f;
	if (!(fSamplesAgo >= 1.0f))
		fSamplesAgo = 1.0f;
	if (fSamplesAgo > static_cast<float>(m_nMaxDelay))
		fSamplesAgo = static_cast<float>(m_nMaxDelay);
	const int nWhole = static_cast<int>(fSamplesAgo);
	const float fFraction = fSamplesAgo - static_cast<float>(nWhole);
	int nIndex = m_nNewest - (nWhole - 1);
	if (nIndex < 0)
		nIndex += m_nBufferSize;
	const float y0 = m_pBuffer[nIndex];
	if (fFraction == 0.0f)
		return y0;
	const float y1 = m_pBuffer[nIndex == 0 ? m_nBufferSize - 1 : nIndex - 1];
	return y0 + fFraction * (y1 - y0);
}

void CDelay::writeDelayAndInc(float x)
{
	if (m_nBufferSize == 0)
		return;
	if (x > 0.0f && x < FLT_MIN_PLUS)
		x = 0.0f;
	if (x < 0.0f && x > FLT_MIN_MINUS)
		x = 0.0f;
	m_nNewest = m_nNewest + 1 == m_nBufferSize ? 0 : m_nNewest + 1;
	m_pBuffer[m_nNewest] = x;
}

float CDelay::readDelayedInput(float x) const
{
	if (m_fDelaySamples >= 1.0f)
		return readDelayAt(m_fDelaySamples);
	// Under one sample: between the input itself and the newest sample.
	return x + m_fDelaySamples * (readDelayAt(1.0f) - x);
}

bool CDelay::processAudio(float* pInput, float* pOutput)
{
	const float x = *pInput;
	const float y = readDelayedInput(x);
	writeDelayAndInc(x);
	*pOutput = y;
	return true;
}

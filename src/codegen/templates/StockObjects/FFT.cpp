#include "FFT.h"

#include <cmath>
#include <new>

CFFT::CFFT()
	: m_nLength(0), m_pBitReversed(0), m_pCos(0), m_pSin(0), m_pWorkReal(0), m_pWorkImaginary(0)
{
}

CFFT::~CFFT()
{
	release();
}

void CFFT::release()
{
	delete[] m_pBitReversed;
	delete[] m_pCos;
	delete[] m_pSin;
	delete[] m_pWorkReal;
	delete[] m_pWorkImaginary;
	m_pBitReversed = 0;
	m_pCos = m_pSin = m_pWorkReal = m_pWorkImaginary = 0;
	m_nLength = 0;
}

bool CFFT::init(int nLength)
{
	release();
	if (nLength < 2 || (nLength & (nLength - 1)) != 0)
		return false;
	m_pBitReversed = new (std::nothrow) int[nLength];
	m_pCos = new (std::nothrow) float[nLength / 2];
	m_pSin = new (std::nothrow) float[nLength / 2];
	m_pWorkReal = new (std::nothrow) float[nLength];
	m_pWorkImaginary = new (std::nothrow) float[nLength];
	if (!m_pBitReversed || !m_pCos || !m_pSin || !m_pWorkReal || !m_pWorkImaginary) {
		release();
		return false;
	}
	int nBits = 0;
	while ((1 << nBits) < nLength)
		++nBits;
	for (int i = 0; i < nLength; ++i) {
		int nReversed = 0;
		for (int b = 0; b < nBits; ++b)
			if (i & (1 << b))
				nReversed |= 1 << (nBits - 1 - b);
		m_pBitReversed[i] = nReversed;
	}
	const double kTwoPi = 6.283185307179586;
	for (int k = 0; k < nLength / 2; ++k) {
		m_pCos[k] = static_cast<float>(std::cos(kTwoPi * k / nLength));
		m_pSin[k] = static_cast<float>(std::sin(kTwoPi * k / nLength));
	}
	m_nLength = nLength;
	return true;
}

void CFFT::transform(float* pReal, float* pImaginary, bool bInverse)
{
	if (m_nLength == 0)
		return;
	for (int i = 0; i < m_nLength; ++i) {
		const int j = m_pBitReversed[i];
		if (j > i) {
			float t = pReal[i];
			pReal[i] = pReal[j];
			pReal[j] = t;
			t = pImaginary[i];
			pImaginary[i] = pImaginary[j];
			pImaginary[j] = t;
		}
	}
	// Butterflies: twiddle e^(-+j 2 pi k / span), read from the tables with
	// the stride N / span.
	const float fSign = bInverse ? 1.0f : -1.0f;
	for (int nSpan = 2; nSpan <= m_nLength; nSpan <<= 1) {
		const int nHalf = nSpan / 2;
		const int nStride = m_nLength / nSpan;
		for (int nStart = 0; nStart < m_nLength; nStart += nSpan) {
			for (int k = 0; k < nHalf; ++k) {
				const float wr = m_pCos[k * nStride];
				const float wi = fSign * m_pSin[k * nStride];
				const int a = nStart + k;
				const int b = a + nHalf;
				const float tr = wr * pReal[b] - wi * pImaginary[b];
				const float ti = wr * pImaginary[b] + wi * pReal[b];
				pReal[b] = pReal[a] - tr;
				pImaginary[b] = pImaginary[a] - ti;
				pReal[a] += tr;
				pImaginary[a] += ti;
			}
		}
	}
	if (bInverse) {
		const float fScale = 1.0f / static_cast<float>(m_nLength);
		for (int i = 0; i < m_nLength; ++i) {
			pReal[i] *= fScale;
			pImaginary[i] *= fScale;
		}
	}
}

void CFFT::doFFT(float* pReal, float* pImaginary)
{
	transform(pReal, pImaginary, false);
}

void CFFT::doInverseFFT(float* pReal, float* pImaginary)
{
	transform(pReal, pImaginary, true);
}

void CFFT::magnitudeSpectrum(const float* pSignal, float* pMagnitude)
{
	if (m_nLength == 0)
		return;
	for (int i = 0; i < m_nLength; ++i) {
		m_pWorkReal[i] = pSignal[i];
		m_pWorkImaginary[i] = 0.0f;
	}
	transform(m_pWorkReal, m_pWorkImaginary, false);
	for (int k = 0; k <= m_nLength / 2; ++k)
		pMagnitude[k] = std::sqrt(m_pWorkReal[k] * m_pWorkReal[k] + m_pWorkImaginary[k] * m_pWorkImaginary[k]);
}

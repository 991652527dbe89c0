// CFFT: a radix-2 fast Fourier transform for plug-ins, made with Velkari.
//
// Transforms of a power-of-two length N, in place on separate real and
// imaginary arrays:
//   forward  X[k] = sum over n of x[n] e^(-j 2 pi k n / N)
//   inverse  x[n] = 1/N sum over k of X[k] e^(+j 2 pi k n / N)
// so an inverse after a forward transform gives the signal back.
#pragma once

#include "pluginconstants.h"

class CFFT
{
public:
	CFFT();
	virtual ~CFFT();
	CFFT(const CFFT&) = delete;
	CFFT& operator=(const CFFT&) = delete;

	// Prepares transforms of nLength points; false (and no transform) when
	// nLength is not a power of two of at least 2 or there is no memory.
	bool init(int nLength);
	int getLength() const { return m_nLength; }

	// In place; both arrays hold getLength() values. Nothing happens before
	// a successful init.
	void doFFT(float* pReal, float* pImaginary);
	void doInverseFFT(float* pReal, float* pImaginary);

	// The magnitudes |X[k]| of a real signal of getLength() samples for
	// k = 0 .. N/2 (N/2 + 1 values into pMagnitude); the signal is not changed.
	void magnitudeSpectrum(const float* pSignal, float* pMagnitude);

private:
	void transform(float* pReal, float* pImaginary, bool bInverse);
	void release();

	int m_nLength;
	int* m_pBitReversed;
	float* m_pCos;  // cos(2 pi k / N), k < N/2
	float* m_pSin;  // sin(2 pi k / N), k < N/2
	float* m_pWorkReal;
	float* m_pWorkImaginary;
};

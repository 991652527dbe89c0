// CDelay: a delay line for plug-ins, made with Velkari.
//
// A delay of D samples (fractional D read by linear interpolation) of up to
// the length given to init. The stored samples are counted back from the
// next one to be written: the sample written last is 1 sample old.
#pragma once

#include "pluginconstants.h"

class CDelay
{
public:
	CDelay();
	virtual ~CDelay();
	CDelay(const CDelay&) = delete;
	CDelay& operator=(const CDelay&) = delete;

	// Makes room for delays of up to nMaxDelaySamples (at least 1) and
	// clears the line; false when there is no memory for it.
	bool init(int nMaxDelaySamples);
	// Clears the stored samples.
	void resetDelay();

	// The delay, held within 0 and the longest delay.
	void setDelaySamples(float fDelaySamples);
	void setDelay_mSec(float fDelay_ms, float fSampleRate);
	float getDelaySamples() const { return m_fDelaySamples; }
	int getMaxDelaySamples() const { return m_nMaxDelay; }

	// The sample written fSamplesAgo samples ago (1 to the longest delay),
	// interpolated between its neighbours.
	float readDelayAt(float fSamplesAgo) const;
	// Stores the next sample.
	void writeDelayAndInc(float x);

	// One sample through the line: the input delayed by the delay.
	virtual bool processAudio(float* pInput, float* pOutput);

protected:
	// The input delayed by the delay, read before the input is stored.
	float readDelayedInput(float x) const;

	float* m_pBuffer;
	int m_nBufferSize;
	int m_nMaxDelay;
	int m_nNewest;  // index of the sample written last
	float m_fDelaySamples;
};

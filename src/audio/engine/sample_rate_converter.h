// CSampleRateConverter: interleaved float frames from one sample rate to
// another (libsamplerate, band-limited sinc interpolation). Output frame k
// lies at input time k / ratio: the converter adds no delay of its own.
//
// set-up allocates everything the conversion needs; process() allocates
// nothing, so a reader thread can run it chunk by chunk.
#pragma once

#include "platform/cstring.h"

struct SRC_STATE_tag;

class CSampleRateConverter {
public:
    CSampleRateConverter() = default;
    ~CSampleRateConverter();
    CSampleRateConverter(const CSampleRateConverter&) = delete;
    CSampleRateConverter& operator=(const CSampleRateConverter&) = delete;

    // Converts nChannels channels from nInputRate to nOutputRate. Equal
    // rates set nothing up (active() is false). False, with the reason (no
    // final stop) in *pReason, when the rates or the channel count cannot
    // be converted.
    bool setUp(int nChannels, int nInputRate, int nOutputRate, CString* pReason);
    // Forgets the set-up: no conversion.
    void release();
    bool active() const { return m_pState != nullptr; }
    // Output rate / input rate (1 when not active).
    double ratio() const { return m_dRatio; }
    // Starts a new stream: what the converter holds of earlier input goes.
    void reset();

    // Takes up to nInputFrames frames from pIn and writes up to nOutputFrames
    // frames into pOut; *pUsed and *pGenerated say how many. bEndOfInput: no
    // input follows these frames, so the converter gives out what it holds.
    // False on a converter error (nothing is then taken or written).
    bool process(const float* pIn, long nInputFrames, float* pOut, long nOutputFrames, bool bEndOfInput, long* pUsed,
                 long* pGenerated);

private:
    SRC_STATE_tag* m_pState = nullptr;
    double m_dRatio = 1.0;
};

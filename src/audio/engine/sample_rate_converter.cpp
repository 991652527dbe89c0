#include "audio/engine/sample_rate_converter.h"

#include <samplerate.h>

#include <string>

CSampleRateConverter::~CSampleRateConverter()
{
    release();
}

bool CSampleRateConverter::setUp(int nChannels, int nInputRate, int nOutputRate, CString* pReason)
{
    release();
    if (nInputRate == nOutputRate)
        return true;
    auto fail = [pReason](const char* pszReason) {
        if (pReason) {
            // Said without a final stop, so that it can go inside a sentence.
            std::string reason = pszReason ? pszReason : "";
            while (!reason.empty() && reason.back() == '.')
                reason.pop_back();
            *pReason = reason.c_str();
        }
        return false;
    };
    if (nInputRate <= 0 || nOutputRate <= 0)
        return fail("a sample rate is not positive");
    const double ratio = static_cast<double>(nOutputRate) / static_cast<double>(nInputRate);
    if (!src_is_valid_ratio(ratio))
        return fail("the ratio of the two rates lies outside 1/256 to 256");
    int error = 0;
    SRC_STATE* pState = src_new(SRC_SINC_MEDIUM_QUALITY, nChannels, &error);
    if (!pState)
        return fail(src_strerror(error));
    m_pState = pState;
    m_dRatio = ratio;
    return true;
}

void CSampleRateConverter::release()
{
    if (m_pState)
        src_delete(m_pState);
    m_pState = nullptr;
    m_dRatio = 1.0;
}

void CSampleRateConverter::reset()
{
    if (m_pState)
        src_reset(m_pState);
}

bool CSampleRateConverter::process(const float* pIn, long nInputFrames, float* pOut, long nOutputFrames,
                                   bool bEndOfInput, long* pUsed, long* pGenerated)
{
    *pUsed = 0;
    *pGenerated = 0;
    if (!m_pState)
        return false;
    SRC_DATA data{};
    data.data_in = pIn;
    data.data_out = pOut;
    data.input_frames = nInputFrames;
    data.output_frames = nOutputFrames;
    data.end_of_input = bEndOfInput ? 1 : 0;
    data.src_ratio = m_dRatio;
    if (src_process(m_pState, &data) != 0)
        return false;
    *pUsed = data.input_frames_used;
    *pGenerated = data.output_frames_gen;
    return true;
}

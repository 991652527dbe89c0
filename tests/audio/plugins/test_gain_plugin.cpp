// Test plug-in: a stereo gain with a "Gain" slider (float, 0..2) and a
// "Polarity" radio switch (NORMAL, INVERT). Built three times: per frame,
// with interleaved buffers and with channel buffers (GAIN_PATH 0, 1, 2), with
// the same arithmetic on every path: out = in x gain x polarity sign.
//
// User variables let tests look inside: 0 = number of userInterfaceChange
// calls, 1 = the last control id it was given, 2 = the number of
// prepareForPlay calls, 3 = the sample rate seen there.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <cstdio>

#ifndef GAIN_PATH
#define GAIN_PATH 0
#endif

#if GAIN_PATH == 1
#define GAIN_PLUGIN_NAME "VelkariTestGainInterleaved"
#elif GAIN_PATH == 2
#define GAIN_PLUGIN_NAME "VelkariTestGainChannels"
#else
#define GAIN_PLUGIN_NAME "VelkariTestGain"
#endif

namespace {

class CTestGainPlugIn : public CPlugIn {
public:
    CTestGainPlugIn()
    {
        m_PlugInName = const_cast<char*>(GAIN_PLUGIN_NAME);
        m_bWantInterleavedBuffer = GAIN_PATH == 1;
        m_bWantChannelBuffers = GAIN_PATH == 2;
        initUI();
    }

    bool initUI() override
    {
        m_fGain = 1.0f;
        m_uPolarity = 0;

        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Gain", "m_fGain", &m_fGain, 0.0f, 2.0f, 1.0f));

        CUICtrl polarity;
        polarity.uControlType = FILTER_CONTROL_RADIO_SWITCH_VARIABLE;
        polarity.uControlId = 1;
        polarity.fUserDisplayDataLoLimit = 0.0f;
        polarity.fUserDisplayDataHiLimit = 1.0f;
        polarity.uUserDataType = UINTData;
        polarity.fInitUserUINTValue = 0.0f;
        polarity.m_pUserCookedUINTData = &m_uPolarity;
        polarity.cControlName = const_cast<char*>("Polarity");
        polarity.cVariableName = const_cast<char*>("m_uPolarity");
        polarity.cEnumeratedList = const_cast<char*>("NORMAL,INVERT");
        m_UIControlList.append(polarity);
        return true;
    }

    bool prepareForPlay() override
    {
        ++m_nPrepareCount;
        char cText[64];
        std::snprintf(cText, sizeof cText, "%s ready at %d Hz", GAIN_PLUGIN_NAME, m_nSampleRate);
        sendStatusWndText(cText);
        return true;
    }

    bool userInterfaceChange(int nControlId) override
    {
        ++m_nChangeCount;
        m_nLastChangedId = nControlId;
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        const float g = gain();
        if (uInputs == 1 && uOutputs == 2) {
            pOut[0] = pIn[0] * g;
            pOut[1] = pIn[0] * g;
            return true;
        }
        for (UINT c = 0; c < uOutputs && c < uInputs; ++c)
            pOut[c] = pIn[c] * g;
        return true;
    }

    bool processInterleavedBuffer(float* pIn, float* pOut, UINT uInputs, UINT uOutputs, UINT uSamples) override
    {
        const float g = gain();
        if (uInputs == 1 && uOutputs == 2) {
            for (UINT i = 0; i < uSamples; ++i) {
                pOut[2 * i] = pIn[i] * g;
                pOut[2 * i + 1] = pIn[i] * g;
            }
            return true;
        }
        for (UINT i = 0; i < uSamples; ++i)
            pOut[i] = pIn[i] * g;
        return true;
    }

    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        const float g = gain();
        for (UINT c = 0; c < uChannels; ++c) {
            for (UINT f = 0; f < uFrames; ++f)
                ppOut[c][f] = ppIn[c][f] * g;
        }
        return true;
    }

    int getUserVariableCount() override { return 4; }

    float getUserVariable(int nIndex) override
    {
        switch (nIndex) {
        case 0:
            return static_cast<float>(m_nChangeCount);
        case 1:
            return static_cast<float>(m_nLastChangedId);
        case 2:
            return static_cast<float>(m_nPrepareCount);
        case 3:
            return static_cast<float>(m_nSampleRate);
        default:
            return -1.0f;
        }
    }

private:
    float gain() const { return m_uPolarity == 1 ? -m_fGain : m_fGain; }

    float m_fGain = 1.0f;
    UINT m_uPolarity = 0;
    int m_nChangeCount = 0;
    int m_nLastChangedId = -1;
    int m_nPrepareCount = 0;
};

} // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestGainPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

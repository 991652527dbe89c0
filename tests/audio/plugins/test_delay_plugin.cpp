// Test plug-in: a one-sample delay with a "Gain" slider (float, 0..2) and
// the presets "Unity" and "Half": out[n] = in[n-1] x gain on each of two
// channels. Its impulse response is
// the impulse moved to index 1; its phase falls behind linearly with
// frequency.
//
// Built a second time as an impulse-response target (DELAY_IR_TARGET): it
// asks the analyzer for impulse responses and runs a 1024-tap FIR of each
// channel over its own m_h_Left / m_h_Right (x gain), which start as the
// same one-sample delay.
#include "plugin.h"
#include "test_plugin_controls.h"

#include <algorithm>

#ifdef DELAY_IR_TARGET
#define DELAY_PLUGIN_NAME "VelkariTestIRTarget"
#else
#define DELAY_PLUGIN_NAME "VelkariTestDelay"
#endif

namespace {

class CTestDelayPlugIn : public CPlugIn {
public:
    static constexpr int kTaps = 1024;

    CTestDelayPlugIn()
    {
        m_PlugInName = const_cast<char*>(DELAY_PLUGIN_NAME);
#ifdef DELAY_IR_TARGET
        m_bWantImpulseResponse = true;
        m_nIRLength = kTaps;
        std::fill(m_h_Left, m_h_Left + kTaps, 0.0f);
        std::fill(m_h_Right, m_h_Right + kTaps, 0.0f);
        m_h_Left[1] = 1.0f;
        m_h_Right[1] = 1.0f;
#endif
        initUI();
    }

    bool initUI() override
    {
        m_fGain = 1.0f;
        CUICtrl gain = velkari_test_plugin::floatSlider(0, "Gain", "m_fGain", &m_fGain, 0.0f, 2.0f, 1.0f);
        // Two presets: "Unity" and "Half" (gain 0.5).
        gain.dPresetData[0] = 1.0;
        gain.dPresetData[1] = 0.5;
        m_PresetNames[0] = const_cast<char*>("Unity");
        m_PresetNames[1] = const_cast<char*>("Half");
        m_UIControlList.append(gain);
        return true;
    }

    bool prepareForPlay() override
    {
        std::fill(m_fHistory[0], m_fHistory[0] + kTaps, 0.0f);
        std::fill(m_fHistory[1], m_fHistory[1] + kTaps, 0.0f);
        m_nWrite = 0;
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        const UINT channels = std::min<UINT>(std::min(uInputs, uOutputs), 2);
        for (UINT c = 0; c < channels; ++c) {
#ifdef DELAY_IR_TARGET
            m_fHistory[c][m_nWrite] = pIn[c];
            const float* h = c == 0 ? m_h_Left : m_h_Right;
            float sum = 0.0f;
            for (int k = 0; k < kTaps; ++k)
                sum += h[k] * m_fHistory[c][(m_nWrite - k + kTaps) % kTaps];
            pOut[c] = sum * m_fGain;
#else
            pOut[c] = m_fHistory[c][0] * m_fGain;
            m_fHistory[c][0] = pIn[c];
#endif
        }
        m_nWrite = (m_nWrite + 1) % kTaps;
        return true;
    }

private:
    float m_fGain = 1.0f;
    float m_fHistory[2][kTaps] = {};
    int m_nWrite = 0;
};

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestDelayPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

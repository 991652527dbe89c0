// A plug-in as a developer whose build files default to C++17 writes it: the
// SDK's base-class files and this source, compiled by a test with
// -std=c++17 into a shared object that the host then loads.
#include "plugin.h"

static_assert(__cplusplus == 201703L, "this plug-in is built as C++17");

namespace {

class CTinyPlugIn : public CPlugIn {
public:
    CTinyPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTinyCxx17");
        CUICtrl gain;
        gain.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        gain.uControlId = 0;
        gain.fUserDisplayDataLoLimit = 0.0f;
        gain.fUserDisplayDataHiLimit = 2.0f;
        gain.uUserDataType = floatData;
        gain.fInitUserFloatValue = 0.5f;
        gain.m_pUserCookedFloatData = &m_fGain;
        gain.cControlName = const_cast<char*>("Gain");
        m_UIControlList.append(gain);
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0] * m_fGain;
        // A GUI update request from the processing, as plug-ins make them.
        sendUpdateGUI();
        return true;
    }

private:
    float m_fGain = 1.0f;
};

}  // namespace

extern "C" CPlugIn* createObject()
{
    return new CTinyPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

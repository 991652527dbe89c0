// Test plug-in: a side-chain key. Per frame it takes the side-chain frame the
// host hands it (setSidechainInfo) and, while the side-chain is enabled,
// outputs input + side-chain on each channel (the side-chain's left sample on
// the left output, its right one on the right); without an enabled side-chain
// it passes the input through.
//
// User variables: 0 = setSidechainInfo calls with an enabled side-chain,
// 1 = the side-chain channel count last seen, 2 = the last left side-chain sample.
#include "plugin.h"

namespace {

class CTestSidechainPlugIn : public CPlugIn {
public:
    CTestSidechainPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestSidechain");
        initUI();
    }

    bool initUI() override { return true; }

    bool setSidechainInfo(SIDECHAIN_INFO* pInfo) override
    {
        m_bEnabled = pInfo && pInfo->bSidechainEnabled && pInfo->pFrameSidechain;
        if (!m_bEnabled)
            return true;
        ++m_nEnabledCalls;
        m_uChannels = pInfo->uNumSidechainChannels;
        m_fFrame[0] = pInfo->pFrameSidechain[0];
        m_fFrame[1] = m_uChannels > 1 ? pInfo->pFrameSidechain[1] : pInfo->pFrameSidechain[0];
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c) {
            const float in = pIn[c < uInputs ? c : 0];
            pOut[c] = m_bEnabled ? in + m_fFrame[c < 2 ? c : 1] : in;
        }
        return true;
    }

    int getUserVariableCount() override { return 3; }

    float getUserVariable(int nIndex) override
    {
        switch (nIndex) {
        case 0: return static_cast<float>(m_nEnabledCalls);
        case 1: return static_cast<float>(m_uChannels);
        case 2: return m_fFrame[0];
        default: return -1.0f;
        }
    }

private:
    bool m_bEnabled = false;
    int m_nEnabledCalls = 0;
    UINT m_uChannels = 0;
    float m_fFrame[2] = {0.0f, 0.0f};
};

} // namespace

extern "C" CPlugIn* createObject()
{
    return new CTestSidechainPlugIn;
}

extern "C" int getAPIVersion()
{
    return CURRENT_PLUGIN_API;
}

#include "modules/hf_exciter.h"

#include "modules/hp_lp_filter.h"
#include "modules/stereo_delay.h"

namespace {

CStereoDelay* makeDelay(const char* pszName)
{
    auto* d = new CStereoDelay;
    d->m_sDelayCtrlName = pszName;
    d->m_fMinDelay_samples = 0.0f;
    d->m_fMaxDelay_samples = 1024.0f;
    d->m_fDelay_samples = 100.0f;
    d->m_fFeedback = 0.0f;
    d->m_fDelayLevel = 1.0f;
    d->m_fOutputMix = 1.0f;
    d->m_bBuildDelayCtrl = true;
    d->m_bBuildFeedbackCtrl = false;
    d->m_bBuildDelayLevelCtrl = false;
    d->m_bBuildOutputMixCtrl = false;
    return d;
}

}  // namespace

CHF_Exciter::CHF_Exciter()
    : CExciterBase(5)
{
    m_nFilterType = 5002;
    m_sFilterName = "HF Exciter";
}

bool CHF_Exciter::initFilter(int nMaxBufferLength)
{
    startInit(nMaxBufferLength);
    int counter = 0;
    addSection(makeDelay("Delay1"), &counter, nMaxBufferLength);

    auto* highPass = new CHP_LPFilter;
    highPass->m_uFilterType = kFilterHPF2;
    highPass->wantControls({ .bRadioBank = true, .bFc = true, .bQ = true, .bVolume = true });
    addSection(highPass, &counter, nMaxBufferLength);

    auto* lowPass = new CHP_LPFilter;
    lowPass->m_uFilterType = kFilterLPF2;
    lowPass->wantControls({ .bRadioBank = true, .bFc = true, .bQ = true, .bVolume = true });
    addSection(lowPass, &counter, nMaxBufferLength);

    addSection(makeDelay("Delay2"), &counter, nMaxBufferLength);

    auto* peak = new CMultiFilter;
    peak->m_uFilterType = kFilterGraphicA;
    peak->wantControls({ .bFc = true, .bBoostCut = true, .bQ = true, .bVolume = true });
    addSection(peak, &counter, nMaxBufferLength);
    return true;
}

void CHF_Exciter::runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples)
{
    CDSPFilter* delay1 = getSection(0);
    CDSPFilter* highPass = getSection(1);
    CDSPFilter* lowPass = getSection(2);
    CDSPFilter* delay2 = getSection(3);
    CDSPFilter* peak = getSection(4);
    float* a = scratch(0);
    float* c = scratch(1);
    float* d = scratch(2);
    runChain(lowPass, delay1, pIn, a, uNumChannels, uNumSamples);  // B
    highPass->processBuffer(pIn, c, uNumChannels, uNumSamples, 0);  // C
    runChain(peak, delay2, pIn, d, uNumChannels, uNumSamples);     // E
    for (UINT i = 0; i < uNumSamples; ++i)
        pOut[i] = a[i] + c[i] + d[i];
}

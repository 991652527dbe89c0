#include "modules/hf_exciter_2.h"

#include "modules/all_pass_filter.h"
#include "modules/module_controls.h"

#include <cstring>

CHF_Exciter_2::CHF_Exciter_2()
    : CExciterBase(3)
{
    m_nFilterType = 5003;
    m_sFilterName = "HF Exciter 2";
}

bool CHF_Exciter_2::initFilter(int nMaxBufferLength)
{
    startInit(nMaxBufferLength);
    int counter = 0;

    auto* ap1 = new CAllPassFilter;
    ap1->m_fFc = 150.0f;
    ap1->m_fQ = 300.0f;
    ap1->wantControls({ .bCoeffList = true, .bFc = true, .bQ = true });
    addSection(ap1, &counter, nMaxBufferLength);

    auto* ap2 = new CAllPassFilter;
    ap2->m_fFc = 2000.0f;
    ap2->m_fFcLo = 300.0f;
    ap2->m_fFcHi = 10000.0f;
    ap2->m_fQ = 1445.0f;
    ap2->m_fOutputVolume = 0.25f;
    ap2->wantControls({ .bCoeffList = true, .bFc = true, .bQ = true, .bVolume = true });
    addSection(ap2, &counter, nMaxBufferLength);

    auto* lowShelf = new CMultiFilter;
    lowShelf->m_uFilterType = kFilterLowShelf;
    lowShelf->m_fFc = 215.0f;
    lowShelf->m_fFcLo = 10.0f;
    lowShelf->m_fFcHi = 1000.0f;
    lowShelf->m_fGain = 4.5f;
    lowShelf->m_fGainLo = -20.0f;
    lowShelf->m_fGainHi = 20.0f;
    lowShelf->wantControls({ .bFc = true, .bBoostCut = true });
    addSection(lowShelf, &counter, nMaxBufferLength);

    auto* highShelf = new CMultiFilter;
    highShelf->m_uFilterType = kFilterHighShelf;
    highShelf->m_fFc = 5000.0f;
    highShelf->m_fFcLo = 1000.0f;
    highShelf->m_fFcHi = 12000.0f;
    highShelf->m_fGain = 7.0f;
    highShelf->m_fGainLo = -20.0f;
    highShelf->m_fGainHi = 20.0f;
    highShelf->m_fOutputVolume = 0.707f;
    highShelf->wantControls({ .bFc = true, .bBoostCut = true, .bVolume = true });
    addSection(highShelf, &counter, nMaxBufferLength);

    m_Controls.AddTail(module_controls::makeRadioBank(
        this, m_nRadioBankID, { { "Type A", 330 }, { "No APF", 331 }, { "Type C", 332 }, { "Type D", 333 } },
        "Exciter Type", &m_uExciterType));
    return true;
}

void CHF_Exciter_2::runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples)
{
    CDSPFilter* ap1 = getSection(0);
    CDSPFilter* ap2 = getSection(1);
    CDSPFilter* lowShelf = getSection(2);
    CDSPFilter* highShelf = getSection(3);
    float* t1 = scratch(0);
    float* t2 = scratch(1);
    float* t3 = scratch(2);
    const UINT type = m_uExciterType;
    switch (type) {
    case 330:
    case 333:
        runChain(ap1, ap2, pIn, t1, uNumChannels, uNumSamples);
        if (type == 333)
            negate(t1, uNumSamples);
        runChain(lowShelf, highShelf, pIn, t2, uNumChannels, uNumSamples);
        add(pOut, t1, t2, uNumSamples);
        break;
    case 331:
        runChain(lowShelf, highShelf, pIn, pOut, uNumChannels, uNumSamples);
        break;
    case 332:
        ap1->processBuffer(pIn, t3, uNumChannels, uNumSamples, 0);
        ap2->processBuffer(t3, t1, uNumChannels, uNumSamples, 0);
        runChain(lowShelf, highShelf, pIn, t2, uNumChannels, uNumSamples);
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = (t1[i] + t2[i] + t3[i]) / 3.0f;
        break;
    default:
        // No routing: the input passes (halved here, doubled afterwards).
        std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        break;
    }
}

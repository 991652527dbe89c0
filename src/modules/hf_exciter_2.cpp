#include "modules/hf_exciter_2.h"

#include "modules/all_pass_filter.h"
#include "modules/module_controls.h"

#include <cstring>

namespace {

void wantControls(CMultiFilter* f, bool bCoeffList, bool bFc, bool bBoostCut, bool bQ, bool bVolume)
{
    f->m_bWantCoeffList = bCoeffList;
    f->m_bWantRadioBank = false;
    f->m_bWantFcControl = bFc;
    f->m_bWantBoostCutControl = bBoostCut;
    f->m_bWantQControl = bQ;
    f->m_bWantVolumeControl = bVolume;
}

}  // namespace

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
    wantControls(ap1, true, true, false, true, false);
    addSection(ap1, &counter, nMaxBufferLength);

    auto* ap2 = new CAllPassFilter;
    ap2->m_fFc = 2000.0f;
    ap2->m_fFcLo = 300.0f;
    ap2->m_fFcHi = 10000.0f;
    ap2->m_fQ = 1445.0f;
    ap2->m_fOutputVolume = 0.25f;
    wantControls(ap2, true, true, false, true, true);
    addSection(ap2, &counter, nMaxBufferLength);

    auto* lowShelf = new CMultiFilter;
    lowShelf->m_uFilterType = kFilterLowShelf;
    lowShelf->m_fFc = 215.0f;
    lowShelf->m_fFcLo = 10.0f;
    lowShelf->m_fFcHi = 1000.0f;
    lowShelf->m_fGain = 4.5f;
    lowShelf->m_fGainLo = -20.0f;
    lowShelf->m_fGainHi = 20.0f;
    wantControls(lowShelf, false, true, true, false, false);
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
    wantControls(highShelf, false, true, true, false, true);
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
        ap1->processBuffer(pIn, t1, uNumChannels, uNumSamples, 0);
        ap2->processBuffer(t1, t1, uNumChannels, uNumSamples, 0);
        if (type == 333)
            for (UINT i = 0; i < uNumSamples; ++i)
                t1[i] = -t1[i];
        lowShelf->processBuffer(pIn, t2, uNumChannels, uNumSamples, 0);
        highShelf->processBuffer(t2, t2, uNumChannels, uNumSamples, 0);
        add(pOut, t1, t2, uNumSamples);
        break;
    case 331:
        lowShelf->processBuffer(pIn, pOut, uNumChannels, uNumSamples, 0);
        highShelf->processBuffer(pOut, pOut, uNumChannels, uNumSamples, 0);
        break;
    case 332:
        ap1->processBuffer(pIn, t3, uNumChannels, uNumSamples, 0);
        ap2->processBuffer(t3, t1, uNumChannels, uNumSamples, 0);
        lowShelf->processBuffer(pIn, t2, uNumChannels, uNumSamples, 0);
        highShelf->processBuffer(t2, t2, uNumChannels, uNumSamples, 0);
        for (UINT i = 0; i < uNumSamples; ++i)
            pOut[i] = (t1[i] + t2[i] + t3[i]) / 3.0f;
        break;
    default:
        // No routing: the input passes (halved here, doubled afterwards).
        std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        break;
    }
}

#include "modules/hp_lp_filter.h"

#include "modules/module_controls.h"

CHP_LPFilter::CHP_LPFilter()
{
    m_nFilterType = 1003;
    m_sFilterName = "HP/LPFilter";
    m_nTraceMode = kTraceRows;
    m_bDryAddGraphicB = false;
    m_uFilterType = kFilterLPF2;
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 18000.0f;
    m_fQ = 0.707f;
    m_fQLo = 0.1f;
    m_fQHi = 20.0f;
    m_bWantBoostCutControl = false;
    publishRunSet();
}

bool CHP_LPFilter::initFilter(int /*nMaxBufferLength*/)
{
    allocateState();
    buildControls({ { "1st LPF", kFilterLPF1 }, { "1st HPF", kFilterHPF1 },
                    { "2nd LPF", kFilterLPF2 }, { "2nd HPF", kFilterHPF2 } },
                  3);
    calculateCoeffs();
    if (m_uFilterType == kFilterHPF1 || m_uFilterType == kFilterLPF1)
        showControl(m_nQID, false);
    return true;
}

bool CHP_LPFilter::initDefaults()
{
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 18000.0f;
    m_fGain = 0.0f;
    m_fGainLo = -12.0f;
    m_fGainHi = 12.0f;
    m_fQ = 0.707f;
    m_fQLo = 0.1f;
    m_fQHi = 20.0f;
    m_uFilterType = kFilterLPF2;
    return true;
}

bool CHP_LPFilter::calculateCoeffs()
{
    const float fs = static_cast<float>(m_nSampleRate);
    if (fs <= 0.0f)
        return true;
    SBiquadCoefficients c = coefficients();
    switch (m_uFilterType) {
    case kFilterLPF1:
        biquad_design::firstOrderLowPass(c, m_fFc, fs);
        break;
    case kFilterHPF1:
        biquad_design::firstOrderHighPass(c, m_fFc, fs);
        break;
    case kFilterLPF2:
        biquad_design::secondOrderLowPass(c, m_fFc, m_fQ, fs);
        break;
    case kFilterHPF2:
        biquad_design::secondOrderHighPass(c, m_fFc, m_fQ, fs);
        break;
    default:
        break;
    }
    storeCoefficients(c);
    publishRunSet();
    return true;
}

bool CHP_LPFilter::setFilterType(int nType)
{
    showControl(m_nQID, !(nType == kFilterHPF1 || nType == kFilterLPF1));
    calculateCoeffs();
    return true;
}

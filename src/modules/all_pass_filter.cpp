#include "modules/all_pass_filter.h"

#include "modules/module_controls.h"

CAllPassFilter::CAllPassFilter()
{
    m_nFilterType = 1004;
    m_sFilterName = "AllpassFilter";
    m_nTraceMode = kTraceRows;
    m_bDryAddGraphicB = false;
    m_uFilterType = kFilterAPF2;
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 18000.0f;
    m_fQ = 5000.0f;  // bandwidth, Hz
    m_fQLo = 0.1f;
    m_fQHi = 10000.0f;
    m_sQName = "BandWidth";
    m_sQUnits = "Hz";
    m_bWantBoostCutControl = false;
    publishRunSet();
}

bool CAllPassFilter::initFilter(int /*nMaxBufferLength*/)
{
    allocateState();
    buildControls({ { "1st APF", kFilterAPF1 }, { "2nd APF", kFilterAPF2 } }, 0);
    calculateCoeffs();
    if (m_uFilterType == kFilterAPF1)
        showControl(m_nQID, false);
    return true;
}

bool CAllPassFilter::initDefaults()
{
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 18000.0f;
    m_fGain = 0.0f;
    m_fGainLo = -12.0f;
    m_fGainHi = 12.0f;
    m_fQ = 5000.0f;
    m_fQLo = 0.1f;
    m_fQHi = 10000.0f;
    m_uFilterType = kFilterAPF2;
    return true;
}

bool CAllPassFilter::calculateCoeffs()
{
    const float fs = static_cast<float>(m_nSampleRate);
    if (fs <= 0.0f)
        return true;
    SBiquadCoefficients c = coefficients();
    switch (m_uFilterType) {
    case kFilterAPF1:
        biquad_design::firstOrderAllPass(c, m_fFc, fs);
        break;
    case kFilterAPF2:
        biquad_design::secondOrderAllPass(c, m_fFc, m_fQ, fs);
        break;
    default:
        break;
    }
    storeCoefficients(c);
    publishRunSet();
    return true;
}

bool CAllPassFilter::setFilterType(int nType)
{
    showControl(m_nQID, nType != kFilterAPF1);
    calculateCoeffs();
    return true;
}

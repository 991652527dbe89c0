#include "modules/linkwitz_riley_filter.h"

#include "modules/module_math.h"

CLinkwitzRileyFilter::CLinkwitzRileyFilter()
{
    m_nFilterType = 1006;
    m_sFilterName = "Linkwitz-Riley Filter";
    m_nTraceMode = kTraceCount;
    m_bDryAddGraphicB = false;
    m_uFilterType = kFilterLinkwitzRileyLPF;
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 11000.0f;
    m_fQ = 0.707f;
    m_fQLo = 0.1f;
    m_fQHi = 20.0f;
    m_bWantBoostCutControl = false;
    m_bWantQControl = false;
    publishRunSet();
}

bool CLinkwitzRileyFilter::initFilter(int /*nMaxBufferLength*/)
{
    allocateState();
    buildControls({ { "2nd LPF", kFilterLinkwitzRileyLPF }, { "2nd HPF", kFilterLinkwitzRileyHPF } }, 3);
    calculateCoeffs();
    return true;
}

CString CLinkwitzRileyFilter::getCoefficientText(int nFormat, int /*nWordLength*/)
{
    CString text;
    if (nFormat != 201)
        return text;
    const float savedGain = m_fGain;
    for (int k = 0; k <= 24; ++k) {
        m_fGain = -12.0f + static_cast<float>(k);
        calculateCoeffs();
        const float fields[] = { m_fa0, m_fa1, m_fa2, m_fd0, m_fm, m_fn };
        for (float f : fields) {
            text += modtext::decimal(f, 8);
            text += ",";
        }
        text += ",";  // the empty seventh field
        text += modtext::decimal(m_fb1, 8);
        text += ",";
        text += modtext::decimal(m_fb2, 8);
        text += ",";
        text += modtext::decimal(m_fc0, 8);
        text += "\n";
    }
    m_fGain = savedGain;
    calculateCoeffs();
    return text;
}

bool CLinkwitzRileyFilter::initDefaults()
{
    m_fFc = 1000.0f;
    m_fFcLo = 10.0f;
    m_fFcHi = 11000.0f;
    m_fGain = 0.0f;
    m_fGainLo = -12.0f;
    m_fGainHi = 12.0f;
    m_fQ = 0.707f;
    m_fQLo = 0.1f;
    m_fQHi = 20.0f;
    m_uFilterType = kFilterLinkwitzRileyLPF;
    return true;
}

bool CLinkwitzRileyFilter::calculateCoeffs()
{
    const float fs = static_cast<float>(m_nSampleRate);
    if (fs <= 0.0f)
        return true;
    SBiquadCoefficients c = coefficients();
    switch (m_uFilterType) {
    case kFilterLinkwitzRileyLPF:
        biquad_design::linkwitzRileyLowPass(c, m_fFc, fs);
        break;
    case kFilterLinkwitzRileyHPF:
        biquad_design::linkwitzRileyHighPass(c, m_fFc, fs);
        break;
    default:
        break;
    }
    storeCoefficients(c);
    publishRunSet();
    return true;
}

bool CLinkwitzRileyFilter::setFilterType(int /*nType*/)
{
    calculateCoeffs();
    return true;
}

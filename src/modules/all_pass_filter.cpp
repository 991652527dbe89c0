#include "modules/all_pass_filter.h"

#include "modules/module_controls.h"

namespace {
// Q is the second-order section's bandwidth, in Hz.
constexpr SSectionDefaults kDefaults = { .uFilterType = kFilterAPF2, .fFc = 1000.0f, .fFcLo = 10.0f,
                                         .fFcHi = 18000.0f, .fQ = 5000.0f, .fQLo = 0.1f, .fQHi = 10000.0f };
}  // namespace

CAllPassFilter::CAllPassFilter()
{
    m_nFilterType = 1004;
    m_sFilterName = "AllpassFilter";
    m_nTraceMode = kTraceRows;
    m_bDryAddGraphicB = false;
    applyDefaults(kDefaults);
    m_sQName = "BandWidth";
    m_sQUnits = "Hz";
    m_bWantBoostCutControl = false;
    publishRunSet();
}

bool CAllPassFilter::initFilter(int /*nMaxBufferLength*/)
{
    setUpSection({ { "1st APF", kFilterAPF1 }, { "2nd APF", kFilterAPF2 } }, 0, m_uFilterType != kFilterAPF1);
    return true;
}

bool CAllPassFilter::initDefaults()
{
    applyDefaults(kDefaults);
    return true;
}

bool CAllPassFilter::calculateCoeffs()
{
    return redesign([this](SBiquadCoefficients& c, float fs) {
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
    });
}

bool CAllPassFilter::setFilterType(int nType)
{
    showControl(m_nQID, nType != kFilterAPF1);
    calculateCoeffs();
    return true;
}

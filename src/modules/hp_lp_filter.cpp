#include "modules/hp_lp_filter.h"

#include "modules/module_controls.h"

namespace {
constexpr SSectionDefaults kDefaults = { .uFilterType = kFilterLPF2, .fFc = 1000.0f, .fFcLo = 10.0f,
                                         .fFcHi = 18000.0f, .fQ = 0.707f, .fQLo = 0.1f, .fQHi = 20.0f };

// The first-order types have no Q.
bool hasQ(UINT uType)
{
    return !(uType == kFilterHPF1 || uType == kFilterLPF1);
}
}  // namespace

CHP_LPFilter::CHP_LPFilter()
{
    m_nFilterType = 1003;
    m_sFilterName = "HP/LPFilter";
    m_nTraceMode = kTraceRows;
    m_bDryAddGraphicB = false;
    applyDefaults(kDefaults);
    m_bWantBoostCutControl = false;
    publishRunSet();
}

bool CHP_LPFilter::initFilter(int /*nMaxBufferLength*/)
{
    setUpSection({ { "1st LPF", kFilterLPF1 }, { "1st HPF", kFilterHPF1 },
                   { "2nd LPF", kFilterLPF2 }, { "2nd HPF", kFilterHPF2 } },
                 3, hasQ(m_uFilterType));
    return true;
}

bool CHP_LPFilter::initDefaults()
{
    applyDefaults(kDefaults);
    return true;
}

bool CHP_LPFilter::calculateCoeffs()
{
    return redesign([this](SBiquadCoefficients& c, float fs) {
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
    });
}

bool CHP_LPFilter::setFilterType(int nType)
{
    showControl(m_nQID, hasQ(static_cast<UINT>(nType)));
    calculateCoeffs();
    return true;
}

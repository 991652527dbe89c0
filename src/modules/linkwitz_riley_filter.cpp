#include "modules/linkwitz_riley_filter.h"

#include "modules/module_math.h"

namespace {
constexpr SSectionDefaults kDefaults = { .uFilterType = kFilterLinkwitzRileyLPF, .fFc = 1000.0f, .fFcLo = 10.0f,
                                         .fFcHi = 11000.0f, .fQ = 0.707f, .fQLo = 0.1f, .fQHi = 20.0f };
}  // namespace

CLinkwitzRileyFilter::CLinkwitzRileyFilter()
{
    m_nFilterType = 1006;
    m_sFilterName = "Linkwitz-Riley Filter";
    m_nTraceMode = kTraceCount;
    m_bDryAddGraphicB = false;
    applyDefaults(kDefaults);
    m_bWantBoostCutControl = false;
    m_bWantQControl = false;
    publishRunSet();
}

bool CLinkwitzRileyFilter::initFilter(int /*nMaxBufferLength*/)
{
    setUpSection({ { "2nd LPF", kFilterLinkwitzRileyLPF }, { "2nd HPF", kFilterLinkwitzRileyHPF } }, 3, true);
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
    applyDefaults(kDefaults);
    return true;
}

bool CLinkwitzRileyFilter::calculateCoeffs()
{
    return redesign([this](SBiquadCoefficients& c, float fs) {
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
    });
}

bool CLinkwitzRileyFilter::setFilterType(int /*nType*/)
{
    calculateCoeffs();
    return true;
}

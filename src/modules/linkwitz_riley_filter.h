// CLinkwitzRileyFilter: the "Linkwitz-Riley Filter" module, a second-order
// Linkwitz-Riley low or high pass for crossovers, with an optional polarity
// inversion of its output.
#pragma once

#include "modules/multi_filter.h"

class CLinkwitzRileyFilter : public CMultiFilter {
public:
    CLinkwitzRileyFilter();

    bool initFilter(int nMaxBufferLength) override;
    // 25 lines (gain -12..+12 dB, which the formulas do not use) of ten
    // comma-separated fields: a0, a1, a2, d0, m, n, (empty), b1, b2, c0.
    CString getCoefficientText(int nFormat, int nWordLength) override;
    bool initDefaults() override;
    bool calculateCoeffs() override;
    bool setFilterType(int nType) override;

    // Negates every output sample; set only by an owning band-pass module.
    bool m_bInvertOutput = false;

protected:
    bool isOutputInverted() const override { return m_bInvertOutput; }
};

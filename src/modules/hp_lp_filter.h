// CHP_LPFilter: the "HP/LPFilter" module, first- and second-order low and high
// passes on the structure of CMultiFilter.
#pragma once

#include "modules/multi_filter.h"

class CHP_LPFilter : public CMultiFilter {
public:
    CHP_LPFilter();

    bool initFilter(int nMaxBufferLength) override;
    bool initDefaults() override;
    bool calculateCoeffs() override;
    bool setFilterType(int nType) override;

protected:
    int qDecimals() const override { return 3; }
};

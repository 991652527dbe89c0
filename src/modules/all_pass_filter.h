// CAllPassFilter: the "AllpassFilter" module, first- and second-order
// all-pass sections on the structure of CMultiFilter. Its Q member holds the
// second-order section's bandwidth in Hz.
#pragma once

#include "modules/multi_filter.h"

class CAllPassFilter : public CMultiFilter {
public:
    CAllPassFilter();

    bool initFilter(int nMaxBufferLength) override;
    bool initDefaults() override;
    bool calculateCoeffs() override;
    bool setFilterType(int nType) override;
};

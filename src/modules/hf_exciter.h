// CHF_Exciter: "HF Exciter": the delayed low band, the high band and a
// delayed peaking band added together.
#pragma once

#include "modules/exciter_base.h"

class CHF_Exciter : public CExciterBase {
public:
    CHF_Exciter();

    // Sections: "Delay1" delay, 2nd-order high pass, 2nd-order low pass,
    // "Delay2" delay, "Graphic A" peaking section.
    bool initFilter(int nMaxBufferLength) override;

protected:
    void runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples) override;
    bool hasOwnRadioBank() const override { return false; }
};

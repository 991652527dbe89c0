// CHF_Exciter_2: "HF Exciter 2": two all-pass sections and a low and a high
// shelf, in one of four routings chosen on its radio bank.
#pragma once

#include "modules/exciter_base.h"

class CHF_Exciter_2 : public CExciterBase {
public:
    CHF_Exciter_2();

    // Sections: all-pass 150 Hz, all-pass 2000 Hz, low shelf, high shelf;
    // then the radio bank "Type A", "No APF", "Type C", "Type D".
    bool initFilter(int nMaxBufferLength) override;

protected:
    void runPaths(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples) override;
};

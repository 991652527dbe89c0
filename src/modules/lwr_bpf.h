// CLWR_BPF: "Linkwitz-Riley BPF", a band-pass of two Linkwitz-Riley sections:
// a high pass at the lower corner after a low pass at the upper corner.
#pragma once

#include "audio/host/dsp_filter.h"

class CLinkwitzRileyFilter;

class CLWR_BPF : public CDSPFilter {
public:
    CLWR_BPF();
    ~CLWR_BPF() override;

    // A copy of the low-pass section's table with the high-pass rows appended.
    CFloatArray* getParameterTable() override;
    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    bool prepareForPlay() override;
    bool reservedHookB() override;
    bool setPaused(bool bPaused) override;
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool calculateCoefficients() override;
    bool initDefaults() override;
    bool selectPreset(int nPreset) override;
    bool handleTransportCode(int nCode) override;
    bool setBitDepth(int nBitDepth) override;
    int getModuleKind() override;
    CDSPFilterControl* getControlAt(int nIndex) override;
    CDSPFilterControl* findNextControlOfType(UINT uType, int* pPosition) override;
    CDSPFilterControl* getControlByID(int nControlID) override;
    int countControlsOfType(UINT uType) override;

    cqzTypedPtrList<CObList, CLinkwitzRileyFilter*> m_Sections;  // owned: 0 high pass, 1 low pass

    float m_fLowerFc = 500.0f;
    float m_fLowerFcHi = 10000.0f;
    float m_fLowerFcLo = 20.0f;
    float m_fUpperFc = 2000.0f;
    float m_fUpperFcHi = 10000.0f;
    float m_fUpperFcLo = 20.0f;
    bool m_bInvertLowPass = false;
    bool m_bInvertHighPass = false;

private:
};

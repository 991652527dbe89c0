// CVolumeCtrl: an output-volume module with a first-order low shelf. It keeps
// the base's type id 0 and module name.
#pragma once

#include "modules/multi_filter.h"

class CVolumeCtrl : public CDSPFilter {
public:
    CVolumeCtrl();
    ~CVolumeCtrl() override;

    // Sliders 0 "Output Volume", 1 "fc" (505 Hz), 2 "Boost/Cut" (0 dB).
    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    bool prepareForPlay() override;
    bool reservedHookB() override;
    bool setPaused(bool bPaused) override;
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    // The control at list index nControlID: 0 volume, 1 fc, 2 boost/cut.
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool calculateCoefficients() override;
    bool initDefaults() override;

    float m_fOutputVolume = 1.0f;
    float m_fFc = 0.5f;
    float m_fFcHi = 1000.0f;
    float m_fFcLo = 10.0f;
    float m_fGain = 0.5f;
    float m_fGainHi = 12.0f;
    float m_fGainLo = -12.0f;
    float m_fa0 = 1.0f, m_fa1 = 1.0f, m_fa2 = 1.0f, m_fb1 = 1.0f, m_fb2 = 1.0f;
    float m_fm = 1.0f, m_fc0 = 1.0f, m_fd0 = 1.0f, m_fn = 1.0f;
    SBiquadState* m_pLeftState = nullptr;
    SBiquadState* m_pRightState = nullptr;

private:
    void publishRunSet();
    void freeState();
    bool run(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, bool bAccumulate, float fScale);

    CCoefficientExchange<SBiquadRunSet> m_RunSets;
};

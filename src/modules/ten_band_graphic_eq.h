// CTenBandGraphicEQ: the "Ten Band EQ + shelving" module: ten peaking bands at
// octave spacing from 32 Hz to 16 kHz plus a low and a high shelf, twelve
// CMultiFilter sections run in series, each with one boost/cut slider.
#pragma once

#include "audio/host/dsp_filter.h"

#include <vector>

class CMultiFilter;

class CTenBandGraphicEQ : public CDSPFilter {
public:
    static constexpr int kSectionCount = 12;

    CTenBandGraphicEQ();
    ~CTenBandGraphicEQ() override;

    // A copy of the low shelf's table with the rows of the bands and of the
    // high shelf appended.
    CFloatArray* getParameterTable() override;
    // Builds the twelve sections anew (all gains 0 dB).
    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    // Hands channels, rate and bit depth down to the sections, then prepares them.
    bool prepareForPlay() override;
    bool reservedHookB() override;
    bool setPaused(bool bPaused) override;
    // Low shelf, 32 Hz ... 16 kHz, high shelf, with 12 dB of headroom inside
    // the chain. The input buffer is left as it is.
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool calculateCoefficients() override;
    bool initDefaults() override;
    bool selectPreset(int nPreset) override;
    bool handleTransportCode(int nCode) override;
    bool setBitDepth(int nBitDepth) override;
    CDSPFilterControl* getControlAt(int nIndex) override;
    CDSPFilterControl* findNextControlOfType(UINT uType, int* pPosition) override;
    CDSPFilterControl* getControlByID(int nControlID) override;
    int countControlsOfType(UINT uType) override;

    // Section i (list order: bands 0..9, low shelf 10, high shelf 11).
    CMultiFilter* getSection(int nIndex);

    cqzTypedPtrList<CObList, CMultiFilter*> m_Sections;  // owned

private:
    // The chain over one chunk of the buffer (at most m_ChainInput's size),
    // in place, scaled once in and once out; false (and nothing changed) when
    // that cannot give the same bits as scaling per section.
    bool runChainScaledOnce(float* pBuffer, UINT uNumChannels, UINT uNumSamples);

    static constexpr int kMinChunk = 8192;
    // The chain's input of the chunk in progress, for a run section by section.
    std::vector<float> m_ChainInput = std::vector<float>(kMinChunk, 0.0f);
    // The processing order: low shelf, the ten bands, high shelf.
    CMultiFilter* m_pChain[kSectionCount] = {};
    int m_nChainLength = 0;
};

// CMultiFilter: the "MultiFilter" module, a second-order recursive section with
// low shelf, high shelf and two peaking types, frequency, boost/cut, Q and
// output volume. Base of the HP/LP, all-pass and Linkwitz-Riley modules, and
// the section type of the ten-band EQ and the exciters.
#pragma once

#include "audio/host/dsp_filter.h"
#include "modules/biquad_block.h"
#include "modules/biquad_design.h"
#include "modules/coefficient_exchange.h"
#include "modules/module_controls.h"

// One sample through a section without tracing: y = m (a0 x + a1 x1 + a2 x2
// - b1 y1 - b2 y2), output n (d0 x + c0 y); the state moves on.
inline float biquadStep(const SBiquadCoefficients& c, float x, SBiquadState& s)
{
    float y = c.a0 * x + c.a1 * s.x1 + c.a2 * s.x2 - c.b1 * s.y1 - c.b2 * s.y2;
    y *= c.m;
    const float out = (c.d0 * x + c.c0 * y) * c.n;
    s.x2 = s.x1;
    s.x1 = x;
    s.y2 = s.y1;
    s.y1 = y;
    return out;
}

// What the audio thread uses of a section: published whole by the UI thread
// each time a coefficient or the output volume changes, taken whole at the
// start of a buffer.
struct SBiquadRunSet {
    SBiquadCoefficients c;
    float fOutputVolume = 1.0f;
    UINT uFilterType = kFilterLowShelf;
};

// Type, frequency and Q with their slider ranges, as a module of the family
// starts and as initDefaults restores them.
struct SSectionDefaults {
    UINT uFilterType;
    float fFc, fFcLo, fFcHi;
    float fQ, fQLo, fQHi;
};

// Which controls a section builds; those not named are left out.
struct SSectionControls {
    bool bCoeffList = false;
    bool bRadioBank = false;
    bool bFc = false;
    bool bBoostCut = false;
    bool bQ = false;
    bool bVolume = false;
};

class CMultiFilter : public CDSPFilter {
public:
    CMultiFilter();
    ~CMultiFilter() override;

    // --- CDSPFilter operations ---------------------------------------------
    bool initFilter(int nMaxBufferLength) override;
    bool destroyControls() override;
    CString getCoefficientText(int nFormat, int nWordLength) override;
    // Clears the trace table and the sample state, and recomputes the
    // coefficients for the sample rate the host has just written.
    bool prepareForPlay() override;
    bool reservedHookB() override;
    bool setPaused(bool bPaused) override;
    bool processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate) override;
    bool processSample(float fIn, float* pOut) override;
    bool setControlValue(int nControlID, int nPosition) override;
    bool setControlText(int nControlID, CString sText, bool bQuiet) override;
    bool calculateCoefficients() override;
    bool initDefaults() override;
    bool selectPreset(int nPreset) override;
    // The four sliders (fc, boost/cut, Q, output volume) that the module has
    // take the next ids; the others get 999; list and radio bank keep 30.
    bool assignControlIndexes(int* pNextIndex) override;

    // --- Operations of the family ------------------------------------------
    virtual bool calculateCoeffs();
    // One sample through the section with the given state (UI-side set).
    virtual float filterSample(float fX, SBiquadState* pState, int nReserved, int nIgnored);
    virtual bool onFcSliderChange(CDSPFilterControl* pControl, int nPosition);
    virtual bool onBoostCutSliderChange(CDSPFilterControl* pControl, int nPosition);
    virtual bool onQSliderChange(CDSPFilterControl* pControl, int nPosition);
    virtual bool onQTextChange(CDSPFilterControl* pControl, CString sText);
    virtual bool onFcTextChange(CDSPFilterControl* pControl, CString sText);
    virtual bool onBoostCutTextChange(CDSPFilterControl* pControl, CString sText);
    virtual bool setFilterType(int nType);

    // --- Settings (UI thread) ------------------------------------------------
    UINT m_uFilterType = kFilterLowShelf;  // 300..311; the radio bank writes it

    bool m_bWantCoeffList = true;
    bool m_bWantRadioBank = true;
    bool m_bWantFcControl = true;
    bool m_bWantBoostCutControl = true;
    bool m_bWantQControl = true;
    bool m_bWantVolumeControl = true;
    // Sets the six flags above at once, for a section inside another module.
    void wantControls(const SSectionControls& c);

    int m_nFcID = 0;
    int m_nBoostCutID = 1;
    int m_nQID = 2;
    int m_nVolumeID = 4;
    int m_nCoeffListID = 30;  // the coefficient list and the radio bank

    CString m_sFcName = "fc";
    CString m_sFcUnits = "Hz";
    CString m_sBoostCutName = "Boost/Cut";
    CString m_sBoostCutUnits = "dB";
    CString m_sQName = "Q";
    CString m_sQUnits;
    CString m_sVolumeName = "Output Volume";
    CString m_sVolumeUnits = "dB";

    float m_fOutputVolume = 1.0f;
    float m_fFc = 100.0f;
    float m_fFcHi = 18000.0f;
    float m_fFcLo = 10.0f;
    float m_fGain = 0.0f;
    float m_fGainHi = 12.0f;
    float m_fGainLo = -12.0f;
    float m_fQ = 4.24f;
    float m_fQHi = 10.0f;
    float m_fQLo = 0.8f;

    // The coefficients as last computed; the coefficient list points at them.
    float m_fa0 = 1.0f, m_fa1 = 1.0f, m_fa2 = 1.0f, m_fb1 = 1.0f, m_fb2 = 1.0f;
    float m_fm = 1.0f, m_fc0 = 1.0f, m_fd0 = 1.0f, m_fn = 1.0f;

    SBiquadState* m_pLeftState = nullptr;
    SBiquadState* m_pRightState = nullptr;

    // processBlock in place, for a chain of sections that scales its material
    // from +-32768 to +-1.0 once for all of them (the ten-band EQ): true when
    // this section's output, scaled to +-32768 and back as processBuffer
    // would scale it, comes back bit for bit (every value below 2^113 in
    // magnitude, output volume 1).
    bool processChainBlock(float* pBuffer, UINT uNumChannels, UINT uNumSamples);
    // processChainBlock of first, then of second, on a stereo buffer; in one
    // loop that runs both when nothing they leave out matters (the same bits
    // either way). True when both outputs come back so.
    static bool processChainPair(CMultiFilter& first, CMultiFilter& second, float* pBuffer, UINT uNumSamples);

    // The set the audio thread runs on now (after the last buffer started).
    const SBiquadRunSet& runningSet() const { return m_RunSets.current(); }

protected:
    SBiquadCoefficients coefficients() const;
    void storeCoefficients(const SBiquadCoefficients& c);
    // The frame of calculateCoeffs: before the host has written a rate the
    // coefficients stay as they are; otherwise design(c, fs) changes the
    // current ones, which are then stored and published.
    template <class Design>
    bool redesign(Design&& design)
    {
        const float fs = static_cast<float>(m_nSampleRate);
        if (fs <= 0.0f)
            return true;  // no rate yet: keep the coefficients as they are
        SBiquadCoefficients c = coefficients();
        design(c, fs);
        storeCoefficients(c);
        publishRunSet();
        return true;
    }
    // Hands the current coefficients, output volume and filter type to the
    // audio thread as one set.
    void publishRunSet();

    // Creates both sample states (zeroed) and drops the controls.
    void allocateState();
    void freeState();
    void zeroState();
    void resetTraceTable();

    // Builds the controls whose flags are set: fc, boost/cut, Q, output
    // volume, the coefficient list and the radio bank with the given choices.
    void buildControls(std::initializer_list<SRadioChoice> choices, int nQDecimals);
    // initFilter of the family: state, controls, coefficients; the Q slider
    // hidden unless bShowQ.
    void setUpSection(std::initializer_list<SRadioChoice> choices, int nQDecimals, bool bShowQ);
    // Writes the type, frequency and Q with their ranges, and boost/cut 0 dB
    // on -12..+12 dB.
    void applyDefaults(const SSectionDefaults& d);
    void showControl(int nId, bool bShow);
    virtual int qDecimals() const;

    // How the sample routine traces the first 64 left-channel samples after
    // prepareForPlay: not at all (CMultiFilter), one row of thirteen columns
    // per sample (HP/LP, all-pass) or only by counting (Linkwitz-Riley).
    enum : int { kTraceNone = 0, kTraceRows = 1, kTraceCount = 2 };
    int m_nTraceMode = kTraceNone;
    // Whether the trace watches the next sample.
    bool isTracing() const;
    // Type 303 adds the dry input in processBuffer (CMultiFilter only).
    bool m_bDryAddGraphicB = true;
    // Whether every output sample is negated (Linkwitz-Riley sections).
    virtual bool isOutputInverted() const { return false; }

    // The sample routine of the family on a published set.
    float runSample(const SBiquadRunSet& s, float fX, SBiquadState* pState, bool bLeft, bool bInvert);

    // The common buffer loop; scale 32768 for processBuffer, 1 for processBlock.
    // With pRescalable (replacing runs only), whether every output written,
    // times 32768, stays finite.
    bool runBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, bool bAccumulate, float fScale,
                   bool bDryAdd, bool* pRescalable = nullptr);

    void setOutputVolumeFromSlider(CDSPFilterControl* pControl, int nPosition);
    void setOutputVolumeFromText(CDSPFilterControl* pControl, const CString& sText);

    CCoefficientExchange<SBiquadRunSet> m_RunSets;
};

#include "modules/multi_filter.h"

#include "modules/module_controls.h"
#include "modules/module_math.h"

#include <cmath>
#include <cstring>

namespace {
constexpr int kTraceLength = 64;
}  // namespace

CMultiFilter::CMultiFilter()
{
    m_nFilterType = 1001;
    m_sFilterName = "MultiFilter";
    m_bBlockDiagram = true;
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(64, 12, 0.0f);
    m_nRowCounter = 0;
    publishRunSet();
}

CMultiFilter::~CMultiFilter()
{
    freeState();
}

// --- Helpers ------------------------------------------------------------------

SBiquadCoefficients CMultiFilter::coefficients() const
{
    SBiquadCoefficients c;
    c.a0 = m_fa0;
    c.a1 = m_fa1;
    c.a2 = m_fa2;
    c.b1 = m_fb1;
    c.b2 = m_fb2;
    c.m = m_fm;
    c.c0 = m_fc0;
    c.d0 = m_fd0;
    c.n = m_fn;
    return c;
}

void CMultiFilter::storeCoefficients(const SBiquadCoefficients& c)
{
    m_fa0 = c.a0;
    m_fa1 = c.a1;
    m_fa2 = c.a2;
    m_fb1 = c.b1;
    m_fb2 = c.b2;
    m_fm = c.m;
    m_fc0 = c.c0;
    m_fd0 = c.d0;
    m_fn = c.n;
}

void CMultiFilter::publishRunSet()
{
    SBiquadRunSet set;
    set.c = coefficients();
    set.fOutputVolume = m_fOutputVolume;
    set.uFilterType = m_uFilterType;
    m_RunSets.publish(set);
}

void CMultiFilter::allocateState()
{
    freeState();
    m_pLeftState = new SBiquadState;
    m_pRightState = new SBiquadState;
}

void CMultiFilter::freeState()
{
    delete m_pLeftState;
    delete m_pRightState;
    m_pLeftState = nullptr;
    m_pRightState = nullptr;
}

void CMultiFilter::zeroState()
{
    if (m_pLeftState)
        *m_pLeftState = SBiquadState();
    if (m_pRightState)
        *m_pRightState = SBiquadState();
}

void CMultiFilter::resetTraceTable()
{
    m_ParameterTable.deleteArray();
    m_ParameterTable.CreateArray(65, 13, 0.0f);
    m_nRowCounter = 0;
}

int CMultiFilter::qDecimals() const
{
    return m_uFilterType == kFilterAPF2 ? 0 : 3;
}

void CMultiFilter::buildControls(std::initializer_list<SRadioChoice> choices, int nQDecimals)
{
    using namespace module_controls;
    m_Controls.deleteAll();
    if (m_bWantFcControl) {
        const float n = calcNormalized(m_fFcLo, m_fFcHi, m_fFc);
        m_fFc = calcLinearValue(m_fFcLo, m_fFcHi, n);
        m_Controls.AddTail(makeSlider(this, m_nFcID, m_sFcName, m_sFcUnits, m_fFcLo, m_fFcHi, n,
                                      modtext::decimal(m_fFc, 0)));
    }
    if (m_bWantBoostCutControl) {
        const float n = calcNormalized(m_fGainLo, m_fGainHi, m_fGain);
        m_fGain = calcLinearValue(m_fGainLo, m_fGainHi, n);
        m_Controls.AddTail(makeSlider(this, m_nBoostCutID, m_sBoostCutName, m_sBoostCutUnits, m_fGainLo, m_fGainHi,
                                      n, modtext::decimal(m_fGain, 2)));
    }
    if (m_bWantQControl) {
        const float n = calcNormalized(m_fQLo, m_fQHi, m_fQ);
        m_fQ = calcLinearValue(m_fQLo, m_fQHi, n);
        m_Controls.AddTail(makeSlider(this, m_nQID, m_sQName, m_sQUnits, m_fQLo, m_fQHi, n,
                                      modtext::decimal(m_fQ, nQDecimals)));
    }
    if (m_bWantVolumeControl)
        m_Controls.AddTail(makeVolumeSlider(this, m_nVolumeID, m_sVolumeName, m_fOutputVolume));
    if (m_bWantCoeffList) {
        m_Controls.AddTail(makeCoefficientList(this, m_nCoeffListID,
                                               { { "a0", &m_fa0, false }, { "a1", &m_fa1, false },
                                                 { "a2", &m_fa2, false }, { "b1", &m_fb1, false },
                                                 { "b2", &m_fb2, false }, { "m", &m_fm, true },
                                                 { "c0", &m_fc0, false }, { "d0", &m_fd0, true },
                                                 { "n", &m_fn, true } }));
    }
    if (m_bWantRadioBank)
        m_Controls.AddTail(makeRadioBank(this, m_nCoeffListID, choices, "Filter Type", &m_uFilterType));
}

void CMultiFilter::wantControls(const SSectionControls& c)
{
    m_bWantCoeffList = c.bCoeffList;
    m_bWantRadioBank = c.bRadioBank;
    m_bWantFcControl = c.bFc;
    m_bWantBoostCutControl = c.bBoostCut;
    m_bWantQControl = c.bQ;
    m_bWantVolumeControl = c.bVolume;
}

void CMultiFilter::setUpSection(std::initializer_list<SRadioChoice> choices, int nQDecimals, bool bShowQ)
{
    allocateState();
    buildControls(choices, nQDecimals);
    calculateCoeffs();
    if (!bShowQ)
        showControl(m_nQID, false);
}

void CMultiFilter::applyDefaults(const SSectionDefaults& d)
{
    m_fFc = d.fFc;
    m_fFcLo = d.fFcLo;
    m_fFcHi = d.fFcHi;
    m_fGain = 0.0f;
    m_fGainLo = -12.0f;
    m_fGainHi = 12.0f;
    m_fQ = d.fQ;
    m_fQLo = d.fQLo;
    m_fQHi = d.fQHi;
    m_uFilterType = d.uFilterType;
}

void CMultiFilter::showControl(int nId, bool bShow)
{
    // Only a slider carries the id of a Q control; the list and bank share 30.
    const int count = static_cast<int>(m_Controls.GetCount());
    for (int i = 0; i < count; ++i) {
        CDSPFilterControl* c = m_Controls.getAt(i);
        if (c && c->m_uControlType == module_controls::kSlider && static_cast<int>(c->m_uControlId) == nId) {
            c->m_bShowInRack = bShow;
            return;
        }
    }
}

float CMultiFilter::runSample(const SBiquadRunSet& s, float fX, SBiquadState* pState, bool bLeft, bool bInvert)
{
    const SBiquadCoefficients& c = s.c;
    const float a0x = c.a0 * fX;
    const float a1x1 = c.a1 * pState->x1;
    const float a2x2 = c.a2 * pState->x2;
    const float b1y1 = c.b1 * pState->y1;
    const float b2y2 = c.b2 * pState->y2;
    const float y = a0x + a1x1 + a2x2 - b1y1 - b2y2;
    const float ym = y * c.m;
    const float c0ym = c.c0 * ym;
    const float d0x = c.d0 * fX;
    float out = (d0x + c0ym) * c.n;
    if (bInvert)
        out = -out;

    if (m_nTraceMode != kTraceNone && bLeft && m_nRowCounter < kTraceLength) {
        // The table is 65 x 13 only after prepareForPlay; never write past it.
        if (m_nTraceMode == kTraceRows && m_ParameterTable.getRows() > kTraceLength
            && m_ParameterTable.getCols() >= 13) {
            if (m_nRowCounter == 0)
                m_ParameterTable.setAt(0, 0, -1.0f);
            const int r = m_nRowCounter + 1;
            const float row[13] = { static_cast<float>(m_nRowCounter), fX, a0x, a1x1, a2x2, b1y1, b2y2,
                                    y, ym, c0ym, d0x, c0ym + d0x, out };
            for (int col = 0; col < 13; ++col)
                m_ParameterTable.setAt(r, col, row[col]);
        }
        ++m_nRowCounter;
    }

    pState->x2 = pState->x1;
    pState->x1 = fX;
    pState->y2 = pState->y1;
    pState->y1 = ym;
    return out;
}

namespace {

// Whether any value is a finite value of magnitude 2^113 or more, or
// infinite: times 32768 it would not stay finite.
bool anyScaledOverflow(const float* p, UINT n)
{
    bool over = false;
    for (UINT i = 0; i < n; ++i)
        over |= std::fabs(p[i]) >= 0x1p113f;
    return over;
}

}  // namespace

bool CMultiFilter::runBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, bool bAccumulate,
                             float fScale, bool bDryAdd, bool* pRescalable)
{
    const SBiquadRunSet& s = m_RunSets.acquire();
    if (pRescalable)
        *pRescalable = false;
    if (uNumChannels != 1 && uNumChannels != 2)
        return true;
    if (!m_pLeftState || !m_pRightState) {
        // Not initialised: pass the signal through untouched.
        if (pIn != pOut && !bAccumulate)
            std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        return true;
    }
    const bool dry = bDryAdd && m_bDryAddGraphicB && s.uFilterType == kFilterGraphicB;
    const bool invert = isOutputInverted();
    const float inScale = 1.0f / fScale;
    const float outScale = fScale * s.fOutputVolume;
    const UINT uWritten = uNumChannels == 2 ? uNumSamples - uNumSamples % 2 : uNumSamples;
    // Whether the written output, times 32768, comes back unchanged when
    // scaled back (asked only of replacing runs).
    const bool noting = pRescalable && !dry && !bAccumulate;

    // The block loop serves every block the trace does not watch; it leaves
    // out the multiplication by m, which the designs always set to 1.
    if (!isTracing() && s.c.m == 1.0f) {
        const EBlockPut put = dry ? EBlockPut::addDry : bAccumulate ? EBlockPut::accumulate : EBlockPut::replace;
        SBiquadState* states[2] = { m_pLeftState, m_pRightState };
        const bool over = runBiquadBlock(s.c, states, static_cast<int>(uNumChannels), pIn, pOut,
                                         uNumChannels == 2 ? uNumSamples / 2 : uNumSamples, inScale, outScale,
                                         invert, put, noting);
        if (noting)
            *pRescalable = !over;
        return true;
    }

    auto put = [&](UINT i, float f) {
        if (dry)
            pOut[i] = f + pIn[i];
        else if (bAccumulate)
            pOut[i] += f;
        else
            pOut[i] = f;
    };

    if (uNumChannels == 1) {
        for (UINT i = 0; i < uNumSamples; ++i)
            put(i, runSample(s, pIn[i] * inScale, m_pLeftState, true, invert) * outScale);
    } else {
        for (UINT i = 0; i + 1 < uNumSamples; i += 2) {
            const float fl = runSample(s, pIn[i] * inScale, m_pLeftState, true, invert) * outScale;
            const float fr = runSample(s, pIn[i + 1] * inScale, m_pRightState, false, invert) * outScale;
            put(i, fl);
            put(i + 1, fr);
        }
    }
    if (noting)
        *pRescalable = !anyScaledOverflow(pOut, uWritten);
    return true;
}

bool CMultiFilter::processChainBlock(float* pBuffer, UINT uNumChannels, UINT uNumSamples)
{
    bool rescalable = false;
    runBuffer(pBuffer, pBuffer, uNumChannels, uNumSamples, false, 1.0f, false, &rescalable);
    return rescalable && runningSet().fOutputVolume == 1.0f;
}

bool CMultiFilter::processChainPair(CMultiFilter& first, CMultiFilter& second, float* pBuffer, UINT uNumSamples)
{
    const SBiquadRunSet& a = first.m_RunSets.acquire();
    const SBiquadRunSet& b = second.m_RunSets.acquire();
    // What the pair loop leaves out must change nothing: m = n = 1, output
    // volume 1 (no scaling), no trace.
    auto pairable = [](const CMultiFilter& f, const SBiquadRunSet& s) {
        return f.m_pLeftState && f.m_pRightState && !f.isTracing() && s.c.m == 1.0f && s.c.n == 1.0f &&
               s.fOutputVolume == 1.0f;
    };
    if (!pairable(first, a) || !pairable(second, b)) {
        const bool firstRescalable = first.processChainBlock(pBuffer, 2, uNumSamples);
        const bool secondRescalable = second.processChainBlock(pBuffer, 2, uNumSamples);
        return firstRescalable && secondRescalable;
    }
    SBiquadState* firstStates[2] = { first.m_pLeftState, first.m_pRightState };
    SBiquadState* secondStates[2] = { second.m_pLeftState, second.m_pRightState };
    return !runBiquadPairBlock(a.c, firstStates, b.c, secondStates, pBuffer, uNumSamples / 2,
                               first.isOutputInverted(), second.isOutputInverted());
}

bool CMultiFilter::isTracing() const
{
    return m_nTraceMode != kTraceNone && m_nRowCounter < kTraceLength;
}

// --- CDSPFilter operations -------------------------------------------------------

bool CMultiFilter::initFilter(int /*nMaxBufferLength*/)
{
    setUpSection({ { "Low Shelf", kFilterLowShelf }, { "High Shelf", kFilterHighShelf },
                   { "Graphic A", kFilterGraphicA }, { "Graphic B", kFilterGraphicB } },
                 qDecimals(), m_uFilterType == kFilterGraphicA);
    return true;
}

bool CMultiFilter::destroyControls()
{
    m_Controls.deleteAll();
    freeState();
    return true;
}

CString CMultiFilter::getCoefficientText(int /*nFormat*/, int /*nWordLength*/)
{
    return CString();
}

bool CMultiFilter::prepareForPlay()
{
    resetTraceTable();
    zeroState();
    // The host writes the stream's rate just before this call.
    calculateCoeffs();
    return true;
}

bool CMultiFilter::reservedHookB()
{
    return true;
}

bool CMultiFilter::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CMultiFilter::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return runBuffer(pIn, pOut, uNumChannels, uNumSamples, uAccumulate != 0, kEngineScale, true);
}

bool CMultiFilter::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return runBuffer(pIn, pOut, uNumChannels, uNumSamples, uAccumulate != 0, 1.0f, false);
}

bool CMultiFilter::processSample(float fIn, float* pOut)
{
    const SBiquadRunSet& s = m_RunSets.acquire();
    if (!m_pLeftState) {
        *pOut = fIn;
        return true;
    }
    *pOut = runSample(s, fIn / kEngineScale, m_pLeftState, true, isOutputInverted()) * kEngineScale
            * s.fOutputVolume;
    return true;
}

bool CMultiFilter::setControlValue(int nControlID, int nPosition)
{
    CDSPFilterControl* c = getControlByID(nControlID);
    if (nControlID == m_nCoeffListID) {
        setFilterType(nPosition);
        return true;
    }
    if (!c)
        return true;
    if (nControlID == m_nFcID)
        onFcSliderChange(c, nPosition);
    else if (nControlID == m_nBoostCutID)
        onBoostCutSliderChange(c, nPosition);
    else if (nControlID == m_nQID)
        onQSliderChange(c, nPosition);
    else if (nControlID == m_nVolumeID)
        setOutputVolumeFromSlider(c, nPosition);
    return true;
}

bool CMultiFilter::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    CDSPFilterControl* c = getControlByID(nControlID);
    if (!c)
        return true;
    if (nControlID == m_nFcID)
        onFcTextChange(c, sText);
    else if (nControlID == m_nBoostCutID)
        onBoostCutTextChange(c, sText);
    else if (nControlID == m_nQID)
        onQTextChange(c, sText);
    else if (nControlID == m_nVolumeID)
        setOutputVolumeFromText(c, sText);
    return true;
}

bool CMultiFilter::calculateCoefficients()
{
    return calculateCoeffs();
}

bool CMultiFilter::initDefaults()
{
    applyDefaults({ .uFilterType = kFilterLowShelf, .fFc = 100.0f, .fFcLo = 10.0f, .fFcHi = 18000.0f,
                    .fQ = 1.414f, .fQLo = 0.8f, .fQHi = 10.0f });
    return true;
}

bool CMultiFilter::selectPreset(int /*nPreset*/)
{
    return true;
}

bool CMultiFilter::assignControlIndexes(int* pNextIndex)
{
    if (!pNextIndex)
        return false;
    m_nFirstControlIndex = *pNextIndex;
    m_nFcID = m_bWantFcControl ? (*pNextIndex)++ : 999;
    m_nBoostCutID = m_bWantBoostCutControl ? (*pNextIndex)++ : 999;
    m_nQID = m_bWantQControl ? (*pNextIndex)++ : 999;
    m_nVolumeID = m_bWantVolumeControl ? (*pNextIndex)++ : 999;
    return true;
}

// --- Operations of the family ------------------------------------------------------

bool CMultiFilter::calculateCoeffs()
{
    return redesign([this](SBiquadCoefficients& c, float fs) {
        switch (m_uFilterType) {
        case kFilterLowShelf:
            biquad_design::lowShelf(c, m_fFc, m_fGain, fs);
            break;
        case kFilterHighShelf:
            biquad_design::highShelf(c, m_fFc, m_fGain, fs);
            break;
        case kFilterGraphicA:
            m_fQ = 1.414f;
            biquad_design::graphicA(c, m_fFc, m_fGain, m_fQ, fs);
            break;
        case kFilterGraphicB:
            biquad_design::graphicB(c, m_fFc, m_fGain, m_fQ, fs);
            break;
        default:
            break;
        }
    });
}

float CMultiFilter::filterSample(float fX, SBiquadState* pState, int /*nReserved*/, int /*nIgnored*/)
{
    if (!pState)
        return fX;
    return biquadStep(coefficients(), fX, *pState);
}

bool CMultiFilter::onFcSliderChange(CDSPFilterControl* pControl, int nPosition)
{
    if (!pControl)
        return true;
    const float n = module_controls::takeSliderPosition(pControl, nPosition);
    m_fFc = calcLinearValue(m_fFcLo, m_fFcHi, n);
    calculateCoeffs();
    module_controls::setSliderState(pControl, calcNormalized(m_fFcLo, m_fFcHi, m_fFc), modtext::decimal(m_fFc, 0));
    return true;
}

bool CMultiFilter::onBoostCutSliderChange(CDSPFilterControl* pControl, int nPosition)
{
    if (!pControl)
        return true;
    const float n = module_controls::takeSliderPosition(pControl, nPosition);
    m_fGain = calcLinearValue(m_fGainLo, m_fGainHi, n);
    calculateCoeffs();
    pControl->m_sValueText = modtext::decimal(m_fGain, 2);
    pControl->m_fNormalizedValue = calcNormalized(m_fGainLo, m_fGainHi, m_fGain);
    return true;
}

bool CMultiFilter::onQSliderChange(CDSPFilterControl* pControl, int nPosition)
{
    if (!pControl)
        return true;
    const float n = module_controls::takeSliderPosition(pControl, nPosition);
    m_fQ = calcLinearValue(m_fQLo, m_fQHi, n);
    calculateCoeffs();
    // Show the Q the calculation used (Graphic A fixes it): the slider
    // follows that value.
    module_controls::setSliderState(pControl, calcNormalized(m_fQLo, m_fQHi, m_fQ),
                                    modtext::decimal(m_fQ, qDecimals()));
    return true;
}

bool CMultiFilter::onQTextChange(CDSPFilterControl* pControl, CString sText)
{
    if (!pControl)
        return true;
    m_fQ = modtext::toFloat(sText);
    calculateCoeffs();
    module_controls::setSliderState(pControl, calcNormalized(m_fQLo, m_fQHi, m_fQ),
                                    modtext::decimal(m_fQ, qDecimals()));
    return true;
}

bool CMultiFilter::onFcTextChange(CDSPFilterControl* pControl, CString sText)
{
    if (!pControl)
        return true;
    m_fFc = modtext::toFloat(sText);
    calculateCoeffs();
    module_controls::setSliderState(pControl, calcNormalized(m_fFcLo, m_fFcHi, m_fFc), modtext::decimal(m_fFc, 0));
    return true;
}

bool CMultiFilter::onBoostCutTextChange(CDSPFilterControl* pControl, CString sText)
{
    if (!pControl)
        return true;
    m_fGain = modtext::toFloat(sText);
    calculateCoeffs();
    module_controls::setSliderState(pControl, calcNormalized(m_fGainLo, m_fGainHi, m_fGain),
                                    modtext::decimal(m_fGain, 2));
    return true;
}

bool CMultiFilter::setFilterType(int nType)
{
    bool known = true;
    bool logTaper = false;
    switch (nType) {
    case kFilterLowShelf:
    case kFilterHighShelf:
        m_fFcLo = 10.0f;
        m_fFcHi = 18000.0f;
        m_fGainLo = -12.0f;
        m_fGainHi = 12.0f;
        m_fFc = nType == kFilterLowShelf ? 100.0f : 10000.0f;
        showControl(m_nQID, false);
        break;
    case kFilterGraphicA:
    case kFilterGraphicB:
        m_fFcLo = 32.0f;
        m_fFcHi = 16000.0f;
        m_fFc = 250.0f;
        m_fGainLo = -12.0f;
        m_fGainHi = 12.0f;
        showControl(m_nQID, true);
        logTaper = true;
        break;
    default:
        known = false;
        break;
    }
    if (known) {
        CDSPFilterControl* fc = getControlByID(m_nFcID);
        if (fc && fc->m_uControlType == module_controls::kSlider) {
            const float n = logTaper ? calcLogNormalized(m_fFcLo, m_fFcHi, m_fFc)
                                     : calcNormalized(m_fFcLo, m_fFcHi, m_fFc);
            module_controls::setSliderState(fc, n, modtext::decimal(m_fFc, 0));
        }
    }
    calculateCoeffs();
    return true;
}

void CMultiFilter::setOutputVolumeFromSlider(CDSPFilterControl* pControl, int nPosition)
{
    m_fOutputVolume = module_controls::takeSliderPosition(pControl, nPosition);
    pControl->m_sValueText = modtext::volume(m_fOutputVolume);
    publishRunSet();
}

void CMultiFilter::setOutputVolumeFromText(CDSPFilterControl* pControl, const CString& sText)
{
    float dB = modtext::toFloat(sText);
    if (dB > 0.0f)
        dB = 0.0f;  // a text above 0 dB stands for "0.0"
    m_fOutputVolume = dBToLinear(dB);
    module_controls::setSliderState(pControl, m_fOutputVolume, modtext::volume(m_fOutputVolume));
    publishRunSet();
}

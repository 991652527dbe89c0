#include "modules/volume_ctrl.h"

#include "modules/module_controls.h"
#include "modules/module_math.h"

#include <cstring>

CVolumeCtrl::CVolumeCtrl()
{
    publishRunSet();
}

CVolumeCtrl::~CVolumeCtrl()
{
    freeState();
}

void CVolumeCtrl::freeState()
{
    delete m_pLeftState;
    delete m_pRightState;
    m_pLeftState = nullptr;
    m_pRightState = nullptr;
}

void CVolumeCtrl::publishRunSet()
{
    SBiquadRunSet set;
    set.c = { m_fa0, m_fa1, m_fa2, m_fb1, m_fb2, m_fm, m_fc0, m_fd0, m_fn };
    set.fOutputVolume = m_fOutputVolume;
    set.uFilterType = kFilterLowShelf;
    m_RunSets.publish(set);
}

bool CVolumeCtrl::initFilter(int /*nMaxBufferLength*/)
{
    using namespace module_controls;
    freeState();
    m_pLeftState = new SBiquadState;
    m_pRightState = new SBiquadState;
    m_Controls.deleteAll();
    m_Controls.AddTail(makeVolumeSlider(this, 0, "Output Volume", m_fOutputVolume));
    m_fFc = calcLinearValue(m_fFcLo, m_fFcHi, 0.5f);
    m_Controls.AddTail(makeSlider(this, 1, "fc", "Hz", m_fFcLo, m_fFcHi, 0.5f, modtext::decimal(m_fFc, 0)));
    m_fGain = calcLinearValue(m_fGainLo, m_fGainHi, 0.5f);
    m_Controls.AddTail(makeSlider(this, 2, "Boost/Cut", "dB", m_fGainLo, m_fGainHi, 0.5f, modtext::decimal(m_fGain, 2)));
    calculateCoefficients();
    return true;
}

bool CVolumeCtrl::destroyControls()
{
    m_Controls.deleteAll();
    freeState();
    return true;
}

bool CVolumeCtrl::prepareForPlay()
{
    // Follow the rate the host has just written.
    calculateCoefficients();
    return true;
}

bool CVolumeCtrl::reservedHookB()
{
    return true;
}

bool CVolumeCtrl::setPaused(bool /*bPaused*/)
{
    return true;
}

bool CVolumeCtrl::run(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, bool bAccumulate, float fScale)
{
    const SBiquadRunSet& s = m_RunSets.acquire();
    if (uNumChannels != 1 && uNumChannels != 2)
        return true;
    if (!m_pLeftState || !m_pRightState) {
        if (pIn != pOut && !bAccumulate)
            std::memmove(pOut, pIn, sizeof(float) * uNumSamples);
        return true;
    }
    const float inScale = 1.0f / fScale;
    const float outScale = fScale * s.fOutputVolume;
    const UINT stride = uNumChannels;
    for (UINT i = 0; i + stride - 1 < uNumSamples; i += stride) {
        for (UINT ch = 0; ch < stride; ++ch) {
            SBiquadState& st = ch == 0 ? *m_pLeftState : *m_pRightState;
            const float f = biquadStep(s.c, pIn[i + ch] * inScale, st) * outScale;
            if (bAccumulate)
                pOut[i + ch] += f;
            else
                pOut[i + ch] = f;
        }
    }
    return true;
}

bool CVolumeCtrl::processBuffer(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return run(pIn, pOut, uNumChannels, uNumSamples, uAccumulate != 0, kEngineScale);
}

bool CVolumeCtrl::processBlock(float* pIn, float* pOut, UINT uNumChannels, UINT uNumSamples, UINT uAccumulate)
{
    return run(pIn, pOut, uNumChannels, uNumSamples, uAccumulate != 0, 1.0f);
}

bool CVolumeCtrl::processSample(float fIn, float* pOut)
{
    const SBiquadRunSet& s = m_RunSets.acquire();
    if (!m_pLeftState) {
        *pOut = fIn;
        return true;
    }
    *pOut = biquadStep(s.c, fIn / kEngineScale, *m_pLeftState) * kEngineScale * s.fOutputVolume;
    return true;
}

bool CVolumeCtrl::setControlValue(int nControlID, int nPosition)
{
    CDSPFilterControl* c = m_Controls.getAt(nControlID);
    if (!c)
        return true;
    const float n = module_controls::takeSliderPosition(c, nPosition);
    switch (nControlID) {
    case 0:
        m_fOutputVolume = n;
        c->m_sValueText = modtext::volume(m_fOutputVolume);
        publishRunSet();
        break;
    case 1:
        m_fFc = calcLinearValue(10.0f, 1000.0f, n);
        calculateCoefficients();
        c->m_sValueText = modtext::decimal(m_fFc, 0);
        break;
    case 2:
        m_fGain = calcLinearValue(-12.0f, 12.0f, n);
        calculateCoefficients();
        c->m_sValueText = modtext::decimal(m_fGain, 2);
        break;
    default:
        break;
    }
    return true;
}

bool CVolumeCtrl::setControlText(int nControlID, CString sText, bool /*bQuiet*/)
{
    CDSPFilterControl* c = m_Controls.getAt(nControlID);
    if (!c)
        return true;
    const float v = modtext::toFloat(sText);
    switch (nControlID) {
    case 0:
        m_fOutputVolume = dBToLinear(v > 0.0f ? 0.0f : v);
        module_controls::setSliderState(c, m_fOutputVolume, modtext::volume(m_fOutputVolume));
        publishRunSet();
        break;
    case 1:
        m_fFc = v;
        calculateCoefficients();
        module_controls::setSliderState(c, calcNormalized(m_fFcLo, m_fFcHi, m_fFc), modtext::decimal(m_fFc, 0));
        break;
    case 2:
        m_fGain = v;
        calculateCoefficients();
        module_controls::setSliderState(c, calcNormalized(m_fGainLo, m_fGainHi, m_fGain),
                                        modtext::decimal(m_fGain, 2));
        break;
    default:
        break;
    }
    return true;
}

bool CVolumeCtrl::calculateCoefficients()
{
    const float fs = static_cast<float>(m_nSampleRate);
    if (fs > 0.0f) {
        SBiquadCoefficients c;
        biquad_design::lowShelf(c, m_fFc, m_fGain, fs);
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
    publishRunSet();
    return true;
}

bool CVolumeCtrl::initDefaults()
{
    m_fOutputVolume = 1.0f;
    publishRunSet();
    return true;
}

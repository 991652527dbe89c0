#include "modules/fir_designer.h"

#include "modules/module_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

CFIRDesigner::CFIRDesigner()
{
    initUI();
    m_PlugInName = const_cast<char*>("FIR Rezizido");
    m_nTaps = kTaps;
    m_pDelayLeft = new float[kTaps]();
    m_pDelayRight = new float[kTaps]();
    m_nReadIndex = m_nCoeffIndex = m_nWriteIndex = 0;
    // Whole buffers, so that a new design starts on a buffer boundary.
    m_bWantInterleavedBuffer = true;

    std::fill(m_fFIRCoeffLeft, m_fFIRCoeffLeft + kTaps, 0.0f);
    std::fill(m_fFIRCoeffRight, m_fFIRCoeffRight + kTaps, 0.0f);
    commitCoefficients();
    m_Taps.acquire();
}

CFIRDesigner::~CFIRDesigner()
{
    delete[] m_pDelayLeft;
    delete[] m_pDelayRight;
}

bool CFIRDesigner::initUI()
{
    m_fGain_dB = 0.0f;
    CUICtrl ctrl;
    ctrl.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    ctrl.uControlId = 0;
    ctrl.fUserDisplayDataLoLimit = -96.0f;
    ctrl.fUserDisplayDataHiLimit = 12.0f;
    ctrl.uUserDataType = floatData;
    ctrl.fInitUserIntValue = 0.0f;
    ctrl.fInitUserFloatValue = 0.0f;
    ctrl.fInitUserDoubleValue = 0.0f;
    ctrl.fInitUserUINTValue = 0.0f;
    ctrl.m_pUserCookedIntData = nullptr;
    ctrl.m_pUserCookedFloatData = &m_fGain_dB;
    ctrl.m_pUserCookedDoubleData = nullptr;
    ctrl.m_pUserCookedUINTData = nullptr;
    std::strcpy(ctrl.cControlName, "Gain");
    std::strcpy(ctrl.cControlUnits, "dB");
    std::strcpy(ctrl.cVariableName, "m_fGain_dB");
    std::strcpy(ctrl.cEnumeratedList, "SEL1,SEL2,SEL3");
    // Building the UI again replaces the control instead of adding a second one.
    m_UIControlList.removeByID(ctrl);
    m_UIControlList.append(ctrl);
    return true;
}

bool CFIRDesigner::reinitUI(int)
{
    initUI();
    return true;
}

bool CFIRDesigner::extraHookA()
{
    return true;
}

bool CFIRDesigner::extraHookB()
{
    return true;
}

bool CFIRDesigner::userInterfaceChange(int)
{
    return true;
}

void CFIRDesigner::commitCoefficients()
{
    // The tap count may come from a design; it never reaches past the arrays.
    m_Taps.publish(m_fFIRCoeffLeft, std::clamp(m_nTaps, 0, kTaps));
}

void CFIRDesigner::loadCoefficients(const float* pLeft, const float* pRight, int nCount)
{
    const int n = pLeft ? std::clamp(nCount, 0, kTaps) : 0;
    if (!pRight)
        pRight = pLeft;
    std::fill(m_fFIRCoeffLeft, m_fFIRCoeffLeft + kTaps, 0.0f);
    std::fill(m_fFIRCoeffRight, m_fFIRCoeffRight + kTaps, 0.0f);
    if (n > 0) {
        std::copy(pLeft, pLeft + n, m_fFIRCoeffLeft);
        std::copy(pRight, pRight + n, m_fFIRCoeffRight);
    }
    m_nTaps = kTaps;
    commitCoefficients();
}

bool CFIRDesigner::prepareForPlay()
{
    std::fill(m_pDelayLeft, m_pDelayLeft + kTaps, 0.0f);
    std::fill(m_pDelayRight, m_pDelayRight + kTaps, 0.0f);
    m_nReadIndex = m_nCoeffIndex = m_nWriteIndex = 0;
    // The processing is stopped here: take up whatever was written to the arrays.
    commitCoefficients();
    m_Taps.acquire();
    return true;
}

float CFIRDesigner::frameGain()
{
    const float dB = m_fGain_dB;
    if (dB != m_fCachedGain_dB) {
        m_fCachedGain = static_cast<float>(std::pow(10.0, static_cast<double>(dB) / 20.0));
        m_fCachedGain_dB = dB;
    }
    return m_fCachedGain;
}

void CFIRDesigner::filterFrame(const float* h, float* pIn, float* pOut, UINT uNumInputChannels)
{
    const float g = frameGain();
    const float sum = runFIRFrame(pIn[0], m_pDelayLeft, kTaps, h, m_nReadIndex, m_nCoeffIndex, m_nWriteIndex);
    const float y = sum * g;
    pOut[0] = y;
    if (uNumInputChannels == 2)
        pOut[1] = y;
}

bool CFIRDesigner::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels, UINT)
{
    if (!pInputBuffer || !pOutputBuffer)
        return true;
    // Called frame by frame, a frame is the boundary at which new taps start.
    filterFrame(m_Taps.acquire(), pInputBuffer, pOutputBuffer, uNumInputChannels);
    return true;
}

bool CFIRDesigner::processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                            UINT uNumOutputChannels, UINT uNumSamples)
{
    if (!pInputBuffer || !pOutputBuffer || uNumInputChannels == 0 || uNumInputChannels > 2 ||
        uNumOutputChannels == 0 || uNumOutputChannels > 2)
        return true;
    const float* h = m_Taps.acquire();
    // Frames as the host's frame-by-frame path walks them: the input by its
    // channel count, the output by its own.
    for (UINT i = 0, k = 0; i + uNumInputChannels <= uNumSamples; i += uNumInputChannels, k += uNumOutputChannels)
        filterFrame(h, pInputBuffer + i, pOutputBuffer + k, uNumInputChannels);
    return true;
}

CPlugIn* createFIRDesignerPlugIn()
{
    return new CFIRDesigner;
}

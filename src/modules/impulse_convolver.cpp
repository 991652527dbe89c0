#include "modules/impulse_convolver.h"

#include "modules/module_catalogue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

CImpulseConvolver::CImpulseConvolver()
{
    initUI();
    m_PlugInName = const_cast<char*>("ImpulseConvolver1024");
    m_nTaps = kTaps;
    m_pDelayLeft = new float[kTaps]();
    m_pDelayRight = new float[kTaps]();
    m_nReadIndex = m_nCoeffIndex = m_nWriteIndex = 0;
    // Whole buffers, so that a new impulse response starts on a buffer boundary.
    m_bWantInterleavedBuffer = true;

    std::fill(m_h_Left, m_h_Left + 1024, 0.0f);
    std::fill(m_h_Right, m_h_Right + 1024, 0.0f);
    m_h_Left[0] = 1.0f;
    m_h_Right[0] = 1.0f;
    commitImpulseResponse();
    m_Taps.acquire();
}

CImpulseConvolver::~CImpulseConvolver()
{
    delete[] m_pDelayLeft;
    delete[] m_pDelayRight;
}

bool CImpulseConvolver::initUI()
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

bool CImpulseConvolver::reinitUI(int)
{
    initUI();
    return true;
}

bool CImpulseConvolver::extraHookA()
{
    return true;
}

bool CImpulseConvolver::extraHookB()
{
    return true;
}

bool CImpulseConvolver::userInterfaceChange(int)
{
    return true;
}

void CImpulseConvolver::commitImpulseResponse()
{
    m_Taps.publish(m_h_Left, kTaps);
}

void CImpulseConvolver::loadImpulseResponse(const float* pLeft, const float* pRight, int nCount)
{
    const int n = pLeft ? std::clamp(nCount, 0, kTaps) : 0;
    if (!pRight)
        pRight = pLeft;
    std::fill(m_h_Left, m_h_Left + 1024, 0.0f);
    std::fill(m_h_Right, m_h_Right + 1024, 0.0f);
    if (n > 0) {
        std::copy(pLeft, pLeft + n, m_h_Left);
        std::copy(pRight, pRight + n, m_h_Right);
    }
    m_nIRLength = n;
    commitImpulseResponse();
}

bool CImpulseConvolver::prepareForPlay()
{
    std::fill(m_pDelayLeft, m_pDelayLeft + kTaps, 0.0f);
    std::fill(m_pDelayRight, m_pDelayRight + kTaps, 0.0f);
    m_nReadIndex = m_nCoeffIndex = m_nWriteIndex = 0;
    // The processing is stopped here: take up whatever was written to m_h_Left.
    commitImpulseResponse();
    m_Taps.acquire();
    return true;
}

float CImpulseConvolver::frameGain()
{
    const float dB = m_fGain_dB;
    if (dB != m_fCachedGain_dB) {
        m_fCachedGain = static_cast<float>(std::pow(10.0, static_cast<double>(dB) / 20.0));
        m_fCachedGain_dB = dB;
    }
    return m_fCachedGain;
}

void CImpulseConvolver::filterFrame(const float* h, float* pIn, float* pOut, UINT uNumInputChannels)
{
    const float g = frameGain();
    const float sum = runFIRFrame(pIn[0], m_pDelayLeft, kTaps, h, m_nReadIndex, m_nCoeffIndex, m_nWriteIndex);
    const float y = sum * g;
    pOut[0] = y;
    if (uNumInputChannels == 2)
        pOut[1] = y;
}

bool CImpulseConvolver::processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                          UINT)
{
    if (!pInputBuffer || !pOutputBuffer)
        return true;
    // Called frame by frame, a frame is the boundary at which new taps start.
    filterFrame(m_Taps.acquire(), pInputBuffer, pOutputBuffer, uNumInputChannels);
    return true;
}

bool CImpulseConvolver::processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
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

CPlugIn* createImpulseConvolverPlugIn()
{
    return new CImpulseConvolver;
}

// CFIRTapPlugIn, what the two built-in 1024-tap FIR plug-ins (the impulse
// convolver and the FIR designer) share: the "Gain" control, the delay line
// and the direct-form frame on the left input, run on the tap set that the
// plug-in publishes.
//
// It holds no data of its own, so that each plug-in keeps its members in its
// own order straight after the CPlugIn members (the designer's coefficient
// arrays come first). Derived provides the public members m_pDelayLeft,
// m_pDelayRight, m_nReadIndex, m_nCoeffIndex, m_nWriteIndex, m_nTaps and
// m_fGain_dB, an SFIRFrameState m_Frame, and publishTaps(), which hands its
// current taps to m_Frame.taps.
#pragma once

#include "audio/plugin/plugin.h"
#include "modules/impulse_convolver_taps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

// The audio side's own state of a FIR plug-in.
struct SFIRFrameState {
    CFIRTapExchange taps;
    float fCachedGain_dB = 0.0f;
    float fCachedGain = 1.0f;
};

template <class Derived>
class CFIRTapPlugIn : public CPlugIn {
public:
    static constexpr int kTaps = CFIRTapExchange::kMaxTaps;

    // Clears the delay lines and indexes and takes up the taps that the
    // plug-in's arrays hold now. The taps stay.
    bool prepareForPlay() override
    {
        Derived& d = self();
        std::fill(d.m_pDelayLeft, d.m_pDelayLeft + kTaps, 0.0f);
        std::fill(d.m_pDelayRight, d.m_pDelayRight + kTaps, 0.0f);
        d.m_nReadIndex = d.m_nCoeffIndex = d.m_nWriteIndex = 0;
        // The processing is stopped here: take up whatever was written to the arrays.
        takeUpTaps();
        return true;
    }

    // y = g * sum h[k] x[n-k] over the left input; output 0, and output 1 for
    // two input channels.
    bool processAudioFrame(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels, UINT) override
    {
        if (!pInputBuffer || !pOutputBuffer)
            return true;
        // Called frame by frame, a frame is the boundary at which new taps start.
        filterFrame(self().m_Frame.taps.acquire(), pInputBuffer, pOutputBuffer, uNumInputChannels);
        return true;
    }

    bool userInterfaceChange(int) override { return true; }

    // A whole buffer, frame by frame, on one tap set throughout.
    bool processInterleavedBuffer(float* pInputBuffer, float* pOutputBuffer, UINT uNumInputChannels,
                                  UINT uNumOutputChannels, UINT uNumSamples) override
    {
        if (!pInputBuffer || !pOutputBuffer || uNumInputChannels == 0 || uNumInputChannels > 2 ||
            uNumOutputChannels == 0 || uNumOutputChannels > 2)
            return true;
        const float* h = self().m_Frame.taps.acquire();
        // Frames as the host's frame-by-frame path walks them: the input by its
        // channel count, the output by its own.
        for (UINT i = 0, k = 0; i + uNumInputChannels <= uNumSamples; i += uNumInputChannels, k += uNumOutputChannels)
            filterFrame(h, pInputBuffer + i, pOutputBuffer + k, uNumInputChannels);
        return true;
    }

    // Gain 0 dB and the "Gain" control.
    bool initUI() override
    {
        Derived& d = self();
        d.m_fGain_dB = 0.0f;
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
        ctrl.m_pUserCookedFloatData = &d.m_fGain_dB;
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

    virtual bool reinitUI(int)
    {
        initUI();
        return true;
    }
    virtual bool extraHookA() { return true; }
    virtual bool extraHookB() { return true; }

protected:
    // The construction both plug-ins share: the control, the name, 1024 taps,
    // zeroed delay lines, whole buffers (so that new taps start on a buffer
    // boundary). The plug-in then sets up its taps and calls takeUpTaps.
    void setUp(const char* pName)
    {
        Derived& d = self();
        initUI();
        m_PlugInName = const_cast<char*>(pName);
        d.m_nTaps = kTaps;
        d.m_pDelayLeft = new float[kTaps]();
        d.m_pDelayRight = new float[kTaps]();
        d.m_nReadIndex = d.m_nCoeffIndex = d.m_nWriteIndex = 0;
        m_bWantInterleavedBuffer = true;
    }

    void freeDelayLines()
    {
        Derived& d = self();
        delete[] d.m_pDelayLeft;
        delete[] d.m_pDelayRight;
    }

    // While the processing is stopped: publishes the arrays and runs on them at once.
    void takeUpTaps()
    {
        self().publishTaps();
        self().m_Frame.taps.acquire();
    }

    // Copies nCount taps per side (at most 1024; none without a left side; a
    // null right side copies the left) into two 1024-tap arrays and zeroes
    // the rest. Returns the number copied.
    static int copyTaps(float* pToLeft, float* pToRight, const float* pLeft, const float* pRight, int nCount)
    {
        const int n = pLeft ? std::clamp(nCount, 0, kTaps) : 0;
        if (!pRight)
            pRight = pLeft;
        std::fill(pToLeft, pToLeft + kTaps, 0.0f);
        std::fill(pToRight, pToRight + kTaps, 0.0f);
        if (n > 0) {
            std::copy(pLeft, pLeft + n, pToLeft);
            std::copy(pRight, pRight + n, pToRight);
        }
        return n;
    }

private:
    Derived& self() { return static_cast<Derived&>(*this); }

    float frameGain()
    {
        SFIRFrameState& f = self().m_Frame;
        const float dB = self().m_fGain_dB;
        if (dB != f.fCachedGain_dB) {
            f.fCachedGain = static_cast<float>(std::pow(10.0, static_cast<double>(dB) / 20.0));
            f.fCachedGain_dB = dB;
        }
        return f.fCachedGain;
    }

    void filterFrame(const float* h, float* pIn, float* pOut, UINT uNumInputChannels)
    {
        Derived& d = self();
        const float g = frameGain();
        const float sum = runFIRFrame(pIn[0], d.m_pDelayLeft, kTaps, h, d.m_nReadIndex, d.m_nCoeffIndex,
                                      d.m_nWriteIndex);
        const float y = sum * g;
        pOut[0] = y;
        if (uNumInputChannels == 2)
            pOut[1] = y;
    }
};

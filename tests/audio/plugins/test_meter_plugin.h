// Test plug-in with LED meter controls: it passes its input through and
// shows the input's and the output's levels on meter variables. Its controls:
//
//   id 50 "In"     meter of m_fInputLevel (peak detector)
//   id 55 "Out"    meter of m_fOutputLevel (no detector, inverted, scheme 2)
//   id 53 "Aux"    meter without a variable
//   id 60 "Stray"  meter of m_fStrayLevel: an id that names no meter
//   id 0  "Volume" slider of m_fVolume (0..1): the output is the input x volume
//
// It counts the host messages it is sent (per code) and answers host
// message 5 (the GUI-update query) with the answer flag when told to.
//
// Shared by the loadable module (test_meter_plugin.cpp) and by tests that
// build the object in-process: the includer includes the SDK's plugin.h first.
#pragma once

#include "test_plugin_controls.h"

namespace velkari_test_meter {

class CTestMeterPlugIn : public CPlugIn {
public:
    CTestMeterPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestMeter");
        initUI();
    }

    bool initUI() override
    {
        if (m_UIControlList.count() > 0)
            return true;
        appendMeter(50, "In", &m_fInputLevel, DETECT_MODE_PEAK, false, 0);
        appendMeter(55, "Out", &m_fOutputLevel, 3, true, 2);
        appendMeter(53, "Aux", nullptr, DETECT_MODE_RMS, false, 0);
        appendMeter(60, "Stray", &m_fStrayLevel, 3, false, 0);

        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Volume", "m_fVolume", &m_fVolume, 0.0f, 1.0f, 1.0f));
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        float inPeak = 0.0f, outPeak = 0.0f;
        for (UINT c = 0; c < uOutputs; ++c) {
            const float x = pIn[uInputs > 1 ? c : 0];
            pOut[c] = x * m_fVolume;
            const float ax = x < 0.0f ? -x : x;
            const float ay = pOut[c] < 0.0f ? -pOut[c] : pOut[c];
            inPeak = ax > inPeak ? ax : inPeak;
            outPeak = ay > outPeak ? ay : outPeak;
        }
        m_fInputLevel = inPeak;
        m_fOutputLevel = outPeak;
        return true;
    }

    int handleHostMessage(HOST_MESSAGE_INFO* pMessage) override
    {
        if (pMessage && pMessage->uMessage < 16) {
            ++m_nHostMessages[pMessage->uMessage];
            if (pMessage->uMessage == HOST_MSG_QUERY_OWN_GUI && m_bAnswerQuery)
                pMessage->bPlugInShowsOwnGUI = true;
        }
        return CPlugIn::handleHostMessage(pMessage);
    }

    float m_fInputLevel = 0.0f;
    float m_fOutputLevel = 0.0f;
    float m_fStrayLevel = 0.0f;
    float m_fVolume = 1.0f;
    int m_nHostMessages[16] = {};
    bool m_bAnswerQuery = false;

private:
    void appendMeter(UINT uId, const char* pName, float* pVariable, UINT uDetector, bool bInverted, UINT uScheme)
    {
        CUICtrl meter;
        meter.uControlType = FILTER_CONTROL_LED_METER;
        meter.uControlId = uId;
        meter.cControlName = const_cast<char*>(pName);
        meter.m_pCurrentMeterValue = pVariable;
        meter.uDetectorMode = uDetector;
        meter.bUpsideDownMeter = bInverted;
        meter.uMeterColorScheme = uScheme;
        meter.fMeterAttack_ms = 10.0f;
        meter.fMeterRelease_ms = 300.0f;
        meter.bUseMeter = true;
        m_UIControlList.append(meter);
    }
};

}  // namespace velkari_test_meter

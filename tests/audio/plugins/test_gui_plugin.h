// Test plug-in with a description GUI of its own: a gain whose "Gain" knob,
// an output-level meter and an assignable button are described in the
// module's "VKRI.UIDESC" resource, the knob drawn with the module's own PNG.
// Its controls, in list order:
//
//   0  id 0   "Gain"   continuous, m_fGain 0..1 (0.5): output = input x gain
//   1  id 50  "Level"  LED meter of m_fOutputLevel (peak of the output block)
//
// It records every userInterfaceChange id and every host message it is
// sent. m_bOwnGUI makes it answer host message 5 with the flag and host
// message 6 with a GUI of its own of m_nOwnWidth x m_nOwnHeight;
// m_bAnswerClose and m_nCloseResult give its answer to host message 10.
//
// Shared by the loadable module (test_gui_plugin.cpp) and by tests that build
// the object in-process: the includer includes the SDK's plugin.h first.
#pragma once

#include "test_plugin_controls.h"

#include <vector>

namespace velkari_test_gui {

class CTestGUIPlugIn : public CPlugIn {
public:
    CTestGUIPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestGUI");
        initUI();
    }

    bool initUI() override
    {
        if (m_UIControlList.count() > 0)
            return true;
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Gain", "m_fGain", &m_fGain, 0.0f, 1.0f, 0.5f));
        CUICtrl meter;
        meter.uControlType = FILTER_CONTROL_LED_METER;
        meter.uControlId = 50;
        meter.cControlName = const_cast<char*>("Level");
        meter.m_pCurrentMeterValue = &m_fOutputLevel;
        meter.uDetectorMode = 3;
        meter.fMeterAttack_ms = 10.0f;
        meter.fMeterRelease_ms = 300.0f;
        meter.bUseMeter = true;
        m_UIControlList.append(meter);
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        float peak = 0.0f;
        const float gain = m_fGain;
        for (UINT c = 0; c < uOutputs; ++c) {
            pOut[c] = pIn[uInputs > 1 ? c : 0] * gain;
            const float a = pOut[c] < 0.0f ? -pOut[c] : pOut[c];
            peak = a > peak ? a : peak;
        }
        m_fOutputLevel = peak;
        return true;
    }

    bool userInterfaceChange(int nControlId) override
    {
        m_changedIds.push_back(nControlId);
        return true;
    }

    int handleHostMessage(HOST_MESSAGE_INFO* pMessage) override
    {
        if (!pMessage)
            return 0;
        m_messages.push_back(pMessage->uMessage);
        if (pMessage->uMessage == HOST_MSG_QUERY_OWN_GUI && m_bOwnGUI)
            pMessage->bPlugInShowsOwnGUI = true;
        if (pMessage->uMessage == HOST_MSG_OPEN_OWN_GUI && m_bOwnGUI) {
            m_hOwnGUIParent = pMessage->hGUIWindow;
            pMessage->nGUIWidth = m_nOwnWidth;
            pMessage->nGUIHeight = m_nOwnHeight;
            return 1;
        }
        if (pMessage->uMessage == HOST_MSG_CLOSE_VELKARI_GUI) {
            if (m_bAnswerClose)
                pMessage->bPlugInShowsOwnGUI = true;
            return m_nCloseResult;
        }
        if (pMessage->uMessage == HOST_MSG_OPEN_VELKARI_GUI) {
            m_pTableSeen = pMessage->pGUIControlIndexes;
            m_nDescriptionSizeSeen = pMessage->uUIDescriptionSize;
        }
        return CPlugIn::handleHostMessage(pMessage);
    }

    float m_fGain = 0.5f;
    float m_fOutputLevel = 0.0f;
    std::vector<int> m_changedIds;
    std::vector<UINT> m_messages;
    bool m_bOwnGUI = false;
    bool m_bAnswerClose = false; // answers host message 10 with the flag
    int m_nCloseResult = 0;      // what host message 10 returns
    int m_nOwnWidth = 0;
    int m_nOwnHeight = 0;
    HWND m_hOwnGUIParent = nullptr;
    int* m_pTableSeen = nullptr;
    UINT m_nDescriptionSizeSeen = 0;
};

}  // namespace velkari_test_gui

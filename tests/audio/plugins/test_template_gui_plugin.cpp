// Test plug-in whose GUI is the template GUI (GUI type 68): a "Volume" knob
// (float 0..1, id 0) on the template's first knob slot, an "Out" LED meter
// (id 50) of its output level, and a vector joystick placed in the template
// whose X axis follows MIDI controller 16 on channel 0. The output is the
// input x volume.
//
// User variables let tests look inside: 0 = number of handleJoystickChange
// calls, 1 = the last X it was given, 2 = the volume, 3 = the output peak of
// the last frame.
#include "plugin.h"
#include "test_plugin_controls.h"

namespace {

class CTestTemplateGUIPlugIn : public CPlugIn {
public:
    CTestTemplateGUIPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestTemplateGUI");
        m_nGUIType = 68;
        // The GUI words: joystick placed at (20, 130); LCD not placed; label
        // colour black.
        for (UINT& w : m_uControlTheme)
            w = 0;
        m_uControlTheme[26] = 20;
        m_uControlTheme[27] = 130;
        m_uControlTheme[28] = 1;
        m_uControlTheme[35] = 0xD3D3D3;
        m_uControlTheme[36] = 0xFF0000;
        m_uControlTheme[37] = 0x000000;
        m_JS_XCtrl.bMIDIControl = true;
        initUI();
    }

    bool initUI() override
    {
        if (m_UIControlList.count() > 0)
            return true;
        CUICtrl volume =
            velkari_test_plugin::floatSlider(0, "Volume", "m_fVolume", &m_fVolume, 0.0f, 1.0f, 0.5f);
        volume.nGUIRow = 1;
        volume.nGUIColumn = 1;
        volume.uControlTheme[5] = 1;   // value box shown: yellow on black
        volume.uControlTheme[7] = 0x00FFFF;
        volume.uControlTheme[8] = 0x000000;
        volume.uControlTheme[22] = 1;
        volume.uControlTheme[23] = 20;  // where the group sits
        volume.uControlTheme[24] = 20;
        m_UIControlList.append(volume);

        CUICtrl meter;
        meter.uControlType = FILTER_CONTROL_LED_METER;
        meter.uControlId = 50;
        meter.cControlName = const_cast<char*>("Out");
        meter.m_pCurrentMeterValue = &m_fOutputLevel;
        meter.uDetectorMode = 3;
        meter.bUseMeter = true;
        meter.uControlTheme[22] = 1;
        meter.uControlTheme[23] = 140;
        meter.uControlTheme[24] = 20;
        m_UIControlList.append(meter);
        return true;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        float peak = 0.0f;
        for (UINT c = 0; c < uOutputs; ++c) {
            pOut[c] = pIn[uInputs > 1 ? c : 0] * m_fVolume;
            const float a = pOut[c] < 0.0f ? -pOut[c] : pOut[c];
            peak = a > peak ? a : peak;
        }
        m_fOutputLevel = peak;
        return true;
    }

    bool handleJoystickChange(float, float, float, float, float fX, float) override
    {
        m_fJoystickCalls += 1.0f;
        m_fLastX = fX;
        return true;
    }

    float getUserVariable(int nIndex) override
    {
        switch (nIndex) {
        case 0: return m_fJoystickCalls;
        case 1: return m_fLastX;
        case 2: return m_fVolume;
        case 3: return m_fOutputLevel;
        default: return 0.0f;
        }
    }
    int getUserVariableCount() override { return 4; }

private:
    float m_fVolume = 0.5f;
    float m_fOutputLevel = 0.0f;
    float m_fJoystickCalls = 0.0f;
    float m_fLastX = -1.0f;
};

}  // namespace

extern "C" CPlugIn* createObject() { return new CTestTemplateGUIPlugIn; }

extern "C" int getAPIVersion() { return CURRENT_PLUGIN_API; }

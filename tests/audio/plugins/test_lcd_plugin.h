// Test plug-in with controls on the LCD's alpha wheel. It writes down the
// ids userInterfaceChange is called with. Its controls, in list order:
//
//   id 0   "Volume"  rack slider, float 0..1 (not on the wheel)
//   id 101 "Depth"   wheel position 1, float 0..100, units "%" (menu group "Mod")
//   id 100 "Filter"  wheel position 0, enumerated LOW_PASS, HIGH_PASS, BAND_PASS
//   id 102 "Steps"   wheel position 2, int 0..16, units "st"
//
// Built in-process by tests: the includer includes the SDK's plugin.h first.
#pragma once

#include "test_plugin_controls.h"

#include <vector>

namespace velkari_test_lcd {

class CTestLCDPlugIn : public CPlugIn {
public:
    CTestLCDPlugIn()
    {
        m_PlugInName = const_cast<char*>("VelkariTestLCD");
        initUI();
    }

    bool initUI() override
    {
        if (m_UIControlList.count() > 0)
            return true;
        m_UIControlList.append(velkari_test_plugin::floatSlider(0, "Volume", "m_fVolume", &m_fVolume, 0.0f, 1.0f, 1.0f));

        CUICtrl depth = velkari_test_plugin::floatSlider(101, "Depth", "m_fDepth", &m_fDepth, 0.0f, 100.0f, 25.0f);
        // The units half, then the LCD menu group half (32 characters each).
        depth.cControlUnits = const_cast<char*>("%                               Mod                             ");
        onWheel(depth, 1);
        m_UIControlList.append(depth);

        CUICtrl filter;
        filter.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        filter.uControlId = 100;
        filter.uUserDataType = UINTData;
        filter.fUserDisplayDataHiLimit = 2.0f;
        filter.m_pUserCookedUINTData = &m_uFilter;
        filter.cControlName = const_cast<char*>("Filter");
        filter.cVariableName = const_cast<char*>("m_uFilter");
        filter.cEnumeratedList = const_cast<char*>("LOW_PASS,HIGH_PASS,BAND_PASS");
        onWheel(filter, 0);
        m_UIControlList.append(filter);

        CUICtrl steps = velkari_test_plugin::floatSlider(102, "Steps", "m_nSteps", nullptr, 0.0f, 16.0f, 4.0f);
        steps.uUserDataType = intData;
        steps.fInitUserIntValue = 4.0f;
        steps.m_pUserCookedIntData = &m_nSteps;
        steps.cControlUnits = const_cast<char*>("st");
        onWheel(steps, 2);
        m_UIControlList.append(steps);
        return true;
    }

    bool userInterfaceChange(int nControlId) override
    {
        m_changes.push_back(nControlId);
        return true;
    }

    float m_fVolume = 1.0f;
    float m_fDepth = 25.0f;
    UINT m_uFilter = 0;
    int m_nSteps = 4;
    std::vector<int> m_changes;

private:
    static void onWheel(CUICtrl& c, UINT uPosition)
    {
        c.uFluxCapControl[0] = 1;
        c.uFluxCapControl[1] = uPosition;
    }
};

}  // namespace velkari_test_lcd

// Control records that the test plug-ins describe themselves with. Used by
// the loadable modules and by tests that build a test plug-in in-process:
// the includer includes the SDK's plugin.h first.
#pragma once

namespace velkari_test_plugin {

// A continuous float slider from fLo to fHi starting at fInit, writing pVariable
// (pVariableName null: the record's own empty name).
inline CUICtrl floatSlider(UINT uId, const char* pName, const char* pVariableName, float* pVariable, float fLo,
                           float fHi, float fInit)
{
    CUICtrl slider;
    slider.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
    slider.uControlId = uId;
    slider.fUserDisplayDataLoLimit = fLo;
    slider.fUserDisplayDataHiLimit = fHi;
    slider.uUserDataType = floatData;
    slider.fInitUserFloatValue = fInit;
    slider.m_pUserCookedFloatData = pVariable;
    slider.cControlName = const_cast<char*>(pName);
    if (pVariableName)
        slider.cVariableName = const_cast<char*>(pVariableName);
    return slider;
}

}  // namespace velkari_test_plugin

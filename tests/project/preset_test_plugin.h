// A plug-in for the preset tests: one control of every data type bound to
// its own variable, three user variables, and a record of what it is told.
#pragma once

#include "audio/plugin/plugin.h"

#include <string>
#include <vector>

namespace preset_test {

class CPresetTestPlugIn : public CPlugIn {
public:
    // Ids: 3 int, 7 float, 9 double, 12 UINT, 20 no variable (type 4).
    CPresetTestPlugIn()
    {
        add(3, intData)->m_pUserCookedIntData = &m_nSteps;
        add(7, floatData)->m_pUserCookedFloatData = &m_fCutoff;
        add(9, doubleData)->m_pUserCookedDoubleData = &m_dGain;
        add(12, UINTData)->m_pUserCookedUINTData = &m_uMode;
        add(20, nonData);
    }
    bool userInterfaceChange(int nControlId) override
    {
        m_changes.push_back(nControlId);
        return true;
    }
    void setUserVariable(int nIndex, float fValue) override
    {
        m_setUserVariables.push_back(nIndex);
        if (nIndex >= 0 && nIndex < m_nUserVariableCount)
            m_fUser[nIndex] = fValue;
    }
    float getUserVariable(int nIndex) override { return nIndex >= 0 && nIndex < 3 ? m_fUser[nIndex] : -1.0f; }
    int getUserVariableCount() override { return m_nUserVariableCount; }

    int m_nSteps = 0;
    float m_fCutoff = 0.0f;
    double m_dGain = 0.0;
    UINT m_uMode = 0;
    float m_fUser[3] = {0.0f, 0.0f, 0.0f};
    int m_nUserVariableCount = 3;
    std::vector<int> m_changes;
    std::vector<int> m_setUserVariables;

private:
    CUICtrl* add(UINT uId, UINT uType)
    {
        CUICtrl ctrl;
        ctrl.uControlType = FILTER_CONTROL_CONTINUOUSLY_VARIABLE;
        ctrl.uControlId = uId;
        ctrl.uUserDataType = uType;
        ctrl.fUserDisplayDataLoLimit = -1.0e6f;  // wide: the rack keeps values within the limits
        ctrl.fUserDisplayDataHiLimit = 1.0e6f;
        m_UIControlList.append(ctrl);
        return m_UIControlList.getAt(m_UIControlList.count() - 1);
    }
};

// A plug-in without controls and user variables.
class CBarePlugIn : public CPlugIn {};

}  // namespace preset_test

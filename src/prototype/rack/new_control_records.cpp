#include "prototype/rack/new_control_records.h"

#include "prototype/dialogs/property_grid.h"
#include "templategui/gui_theme_colours.h"

using velkari::dialogs::setRecordText;

namespace velkari::rack {

namespace {

// What every kind shares: kind, id, the name, "Units", the variable and
// the limits 0 to 100, all initial values 0.
CUICtrl baseRecord(UINT type, UINT controlId, const char* name, UINT dataType, const char* variable)
{
    CUICtrl c;
    c.uControlType = type;
    c.uControlId = controlId;
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 100.0f;
    c.uUserDataType = dataType;
    setRecordText(c.cControlName, name);
    setRecordText(c.cControlUnits, "Units");
    setRecordText(c.cVariableName, variable);
    return c;
}

}  // namespace

CUICtrl newSliderRecord(UINT controlId, bool bLCD, int wheelPosition)
{
    CUICtrl c = baseRecord(FILTER_CONTROL_CONTINUOUSLY_VARIABLE, controlId, "Control Name", floatData, "m_fMyVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    setRecordText(c.cEnumeratedList, "SEL1,SEL2,SEL3");
    c.uMIDIControlCommand = 176;
    c.uMIDIControlName = 3;
    c.uMIDIControlChannel = 0;
    c.uFluxCapControl[0] = bLCD ? 1u : 0u;
    c.uFluxCapControl[1] = bLCD && wheelPosition > 0 ? static_cast<UINT>(wheelPosition) : 0u;
    return c;
}

CUICtrl newButtonRecord(UINT controlId)
{
    CUICtrl c = baseRecord(FILTER_CONTROL_RADIO_SWITCH_VARIABLE, controlId, "Control Name", UINTData,
                           "m_uMyButtonSwitch");
    c.uControlTheme[1] = 0;
    c.uControlTheme[2] = 0;
    c.uControlTheme[3] = kBuiltInBankButtonOutText;
    c.uControlTheme[4] = kBuiltInBankButtonInText;
    return c;
}

CUICtrl newComboRecord(UINT controlId, const CString& label)
{
    return baseRecord(FILTER_CONTROL_COMBO_VARIABLE, controlId, label.GetString(), UINTData, "m_uMyComboVariable");
}

CUICtrl newMeterRecord(UINT controlId)
{
    CUICtrl c = baseRecord(FILTER_CONTROL_LED_METER, controlId, "Blurb", floatData, "m_fMyVariable");
    setRecordText(c.cMeterVariableName, "m_fMeterValue");
    c.uDetectorMode = 2;
    c.bUseMeter = true;
    c.uMeterColorScheme = 0;
    c.fMeterAttack_ms = 10.0f;
    c.fMeterRelease_ms = 500.0f;
    return c;
}

CUICtrl newUserVariableRecord(UINT controlId, int nDataType, const CString& sVariableName, float fInitialValue)
{
    static constexpr int kVSTGUI = 4;
    CUICtrl c;
    const bool bVSTGUI = nDataType == kVSTGUI;
    c.uControlType = bVSTGUI ? FILTER_CONTROL_USER_VSTGUI_VARIABLE : FILTER_CONTROL_USER_VARIABLE;
    c.uControlId = controlId;
    setRecordText(c.cControlName, bVSTGUI ? sVariableName : CString("User"));
    c.uUserDataType = bVSTGUI ? static_cast<UINT>(floatData) : static_cast<UINT>(nDataType);
    setRecordText(c.cVariableName, sVariableName);
    c.fUserDisplayDataLoLimit = 0.0f;
    c.fUserDisplayDataHiLimit = 1.0f;
    const float fValue = bVSTGUI ? 0.0f : fInitialValue;
    c.fInitUserIntValue = c.fInitUserFloatValue = c.fInitUserDoubleValue = c.fInitUserUINTValue = fValue;
    return c;
}

}  // namespace velkari::rack

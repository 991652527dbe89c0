// The records a control set-up starts from when the project has no control
// with that id yet: each begins as a fully reset record, so nothing of a
// control edited before carries over. No window code.
#pragma once

#include "audio/plugin/pluginconstants.h"
#include "platform/cstring.h"

namespace velkari::rack {

// A slider slot's (or, with bLCD, an LCD control's at that wheel position).
CUICtrl newSliderRecord(UINT controlId, bool bLCD, int wheelPosition);
// A radio bank's or switch's (41-48).
CUICtrl newButtonRecord(UINT controlId);
// A joystick assignment list's (60-63), named by its set-up label.
CUICtrl newComboRecord(UINT controlId, const CString& label);
// A control meter's (50-59).
CUICtrl newMeterRecord(UINT controlId);
// A preset-stored user variable's: nDataType 0 integer, 1 float, 2 double,
// 3 UINT take kind 105, the name "User", that data type and the initial
// value in all four initial fields; 4 (VSTGUI) takes kind 106, the variable's
// name, float data and initial values 0. Every kind has the limits 0 and 1.
CUICtrl newUserVariableRecord(UINT controlId, int nDataType, const CString& sVariableName, float fInitialValue);

}  // namespace velkari::rack

// How a plug-in control's value is shown and set: the value text of a bound
// variable, a normalised position (0..1) turned into a value in the control's
// units and data type through its taper, the inverse mapping for display,
// and the units field that also carries the control's LCD menu group.
// No window code: the rack, the LCD alpha wheel, the property dialogs and
// the custom GUIs share these.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"
#include "project/comma_list.h"     // getCommaToken
#include "project/control_taper.h"  // approxLog2, approxPow2, roundToInteger, the octave taper
#include "project/units_field.h"    // getUnitsPart, getMenuGroupPart, packUnitsAndMenuGroup


class CUICtrl;

// "%u".
CString uintToString(UINT value);

namespace velkari::rack {

// A real value's text: 2 decimals, or 1 when its integer part (cut toward
// zero, a minus sign counted) takes more than nMaxIntegerChars characters.
CString realValueText(float value, int nMaxIntegerChars);
CString realValueText(double value, int nMaxIntegerChars);

// The value text of the control's bound variable: int "%d"; float and double
// with 2 decimals, or 1 when the integer part takes more than 3 characters;
// a UINT as its enumerator's name (empty past the list's end); "unknwn" for
// other data types or an unbound variable.
CString formatControlValue(const CUICtrl& ctrl);

// The value at position fraction (0..1) between lo and hi: an enumerated
// UINT control takes the slice index of its list; else the log taper bends
// the fraction, the octave taper maps it on its own (no rounding), and the
// linear value of an int control is rounded.
float normalizedToControlValue(float lo, float hi, float fraction, UINT uDataType, const CString& sEnumeratedList,
                               bool bLogTaper, bool bExpTaper);

// Writes the value at a position into the bound variable (one whole store):
// int and UINT cut toward zero and held inside the type's range, float as
// is, double widened. Data types above 3 or an unbound variable: nothing.
void setControlValueFromPosition(CUICtrl& ctrl, float fraction);

// The position (0..1) of a value between lo and hi, for display: linear,
// (10^r - 1) / 9 with the log taper, or the octave position.
float normalizeControlValue(float lo, float hi, float value, bool bLogTaper, bool bExpTaper);
// The position of the control's bound variable (0 when none is bound).
float getControlNormalizedValue(const CUICtrl& ctrl);

}  // namespace velkari::rack

// What a rack slot (and the slider dialog's preview) shows of a control
// record that no plug-in drives yet: the initial value of its data type, as
// text and as a position of the rack's inverted 0..256 trackbar. No window
// code.
#pragma once

#include "platform/cstring.h"

class CUICtrl;

namespace velkari::rack {

// The initial value of the record's data type (int, float, double or
// UINT); false for any other type.
bool initialValueOf(const CUICtrl& ctrl, float* pValue);

// Where v lies between lo and hi: (v - lo) / (hi - lo), held to 0..1.
// Equal (or unusable) limits give 0, the bottom of the scale.
float previewFraction(float v, float lo, float hi);

// The trackbar position of a fraction: the top (0) is the high limit, the
// bottom (256) the low one; truncated.
int previewSliderPosition(float fraction);

// The record's initial value on the slot's trackbar (0..256); the bottom
// for a data type without a value.
int previewPositionOf(const CUICtrl& ctrl);

// The initial value as the slot's value box shows it: float and double with
// 2 decimals, int as a whole number ("%d", cut toward zero), UINT "%u";
// empty for other data types.
CString initialValueText(const CUICtrl& ctrl);

// The value box of a previewed slot: the value text, then a blank and the
// units when the units part is not empty (only the units for a data type
// without a value).
CString previewSlotText(const CUICtrl& ctrl);

}  // namespace velkari::rack

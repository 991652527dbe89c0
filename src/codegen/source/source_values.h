// The exact texts of values in generated C++ source and IDE files, in the C
// locale whatever the user's locale: numbers as printf's "%f" writes them,
// truth values as the C++ literals, and new GUIDs in their registry form.
#pragma once

#include "platform/cstring.h"

// "%f": an optional "-", at least one digit, a point and exactly six digits,
// rounded, never an exponent (0.5 gives 0.500000, -12 gives -12.000000).
// The float is widened to double first. A value that is not a number or is
// infinite has no literal form and is written as 0.000000.
CString floatToString(float value);
CString doubleToString(double value);
// The same fixed form with the given number of digits after the point.
CString fixedToString(double value, int decimals);
// "true" or "false".
CString boolToString(bool value);
// A new GUID in the 38-character registry form with braces and upper-case
// digits; the empty string when none can be made.
CString newGuidString();

// Number texts of the grid. Numbers are read and written in the C locale
// (a point before the decimals), whatever the user's locale, since the texts
// of a grid go into projects and generated source.
#pragma once

#include "platform/cstring.h"

// The leading number of a text as atof reads it (white space skipped, 0 when
// the text does not start with one), as a float.
float gridTextToFloat(const CString& text);

// The value with that many decimals ("%.*f").
CString gridFloatText(float value, int decimals);

// The text's number, rounded to a float, written with that many decimals;
// a text that is no number becomes the formatted 0.
CString roundNumberText(CString text, int decimals);

// Whether the text is one number and nothing more: blanks and tabs may lead
// and follow; a text that reads as 0 must start (after the blanks) with '0'.
bool isNumberText(CString text);

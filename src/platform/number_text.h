// Numbers as text in the C locale's notation (a point before the decimals, no
// digit grouping), whatever locale the user or the window toolkit has set:
// every number the program writes to or reads from a file, the settings or
// generated source goes through these. Window-free.
#pragma once

#include "cstring.h"

#include <string_view>

// The value as "%.<decimals>f" prints it in the C locale ("nan", "inf" and
// their negative forms for values that are not finite). Decimals below 0
// count as 0; more than 1000 as 1000.
CString formatFixed(double value, int decimals);

// The value as "%.<digits>g" prints it in the C locale (0 digits count as 1).
CString formatGeneral(double value, int digits);

// The number at the start of the text as the C library's atof reads it in the
// C locale: leading white space skipped, the longest number that follows
// (decimal, exponent, hexadecimal, "inf", "nan"), 0 when the text starts with
// no number.
double leadingNumber(const char* text);

// The integer at the start of the text as the C library's atoll reads it
// (leading white space skipped, 0 when there is none), held inside the
// range of long long instead of overflowing.
long long leadingInteger(const char* text);

// The whole text as one finite decimal number ("44100", "-2.5", "1e3"),
// white space around it allowed. False for anything else, value unchanged.
bool parseDecimal(std::string_view text, double& value);

// The whole text as one decimal integer with an optional sign, white space
// around it allowed. False for anything else, or for a number beyond the
// range of long long; value unchanged then.
bool parseInteger(std::string_view text, long long& value);

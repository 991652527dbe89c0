// Fixed-point text of coefficients: a value in [-1, 1) as a two's-complement
// fraction with one sign bit, written in hexadecimal, and back. The rack's
// coefficient display and the Linkwitz-Riley module print coefficients so.
#pragma once

#include "platform/cstring.h"

// The value as a bit string of `bits` bits (sign bit first, then 2^-1,
// 2^-2, ...) in hexadecimal, "0x" first when bPrefix is set. Values of 1.0
// and above give every fraction bit 1; -1.0 gives the sign bit alone.
CString floatToFixedPointBinary(float fValue, int nBits, bool bPrefix);

// Hexadecimal digits of the first nCount characters of a string of '0' and
// '1', four at a time; a group that is not four binary digits adds nothing.
CString binaryToHexString(const CString& sBits, int nCount, bool bPrefix);

// Hexadecimal fixed-point text ("0x" optional) as a bit string of nBits bits:
// the digits padded on the right with 0 or cut to nBits / 4 digits. Empty
// when a digit is not hexadecimal.
CString fixedPointHexToBinary(const CString& sHex, int nBits);

// The value of a bit string: sign bit weight -1, then 2^-1, 2^-2, ...;
// 0.0 when a character is neither '0' nor '1'.
float binaryToFixedPointFloat(const CString& sBits);

// Both steps: hexadecimal fixed-point text to its value (0.0 for text that
// is not hexadecimal).
float fixedPointHexToFloat(const CString& sHex, int nBits);

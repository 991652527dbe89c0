// The small text helpers of the preset files, shared with the
// description-driven GUI: numbers to text and back in the C locale (a point
// as decimal separator whatever the user's locale), and the cutting of a
// text into lines.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

#include <optional>
#include <string>

// "%d", "%u".
CString intToNewString(int nValue);
CString uintToNewString(UINT uValue);
// "%.*f": fixed notation with the precision (capped at 32; a negative
// precision gives 6, as printf takes it).
CString floatToNewString(float fValue, int nPrecision);
CString doubleToNewString(double dValue, int nPrecision);
CString joinToNewString(const char* pA, const char* pB);

// The leading number of a text as atol and atof read it (white space
// skipped, an optional sign, 0 when no number follows), in the C locale.
// The whole number is held within the 32-bit range.
long textToLong(const char* pText);
double textToDouble(const char* pText);

// The text up to (not including) the first line feed, removed from the
// buffer with its line feed; without a line feed the whole remaining text,
// which empties the buffer; nothing for an empty buffer. A carriage return
// before the line feed is dropped with it.
std::optional<CString> cutFirstLine(std::string& buffer);
// The same cut at a reading position, which moves past the line: for
// walking a long text without moving it.
std::optional<CString> cutLineAt(const std::string& text, size_t& nPosition);

// A line "id:value": the text before the first colon as atol reads it, -1
// without a colon; the text after it as atof reads it, -1.0 without a colon.
int parsePresetId(const char* pLine);
double parsePresetValue(const char* pLine);

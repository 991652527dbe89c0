// The texts of a GUI description read as numbers and written from numbers,
// always in the C locale's notation.
//   "x, y" / "w, h": split at the first comma, each side a whole number
//   (leading blanks skipped, fractions dropped); empty text, a missing
//   comma or a comma in first place is malformed. Each number is held to
//   the coordinates a window system takes (kCoordinateLimit either way), so
//   that sums of positions and sizes read from a description stay numbers.
#pragma once

#include <string>

namespace descgui {

inline constexpr int kCoordinateLimit = 32767;

// The two whole numbers of an "x, y" text, each held to
// -kCoordinateLimit ... kCoordinateLimit; false (and 0, 0) when malformed.
bool parsePairText(const char* text, int& first, int& second);
// The whole number at the start of the text (0 when there is none).
int wholeNumber(const char* text);
// The number at the start of the text, with decimals (0 when there is none).
double floatNumber(const char* text);
// The shortest decimal text of the number; whole numbers without a point.
std::string shortestNumber(double value);
// "a, b" from two numbers in their shortest form.
std::string pairText(double a, double b);
// "true" or "false".
inline const char* boolText(bool value) { return value ? "true" : "false"; }

}  // namespace descgui

// The tapers of a control between its two limits: the octave (exponential)
// taper built on fast base-2 logarithm and power approximations, and the
// integer rounding that an int control's value takes. No window code.
#pragma once

// Fast base-2 logarithm from the float's bits: the bits read as an unsigned
// integer, scaled by 2^-23, corrected with the mantissa scaled into [0.5, 1).
// Accurate to about 1e-4; bit for bit the same result on every build.
float approxLog2(float x);
// Fast power of two; p below -126 is taken as -126, and p at or above 128
// (no float can hold the result) as just under 128.
float approxPow2(float p);

// log2(value / lo) / log2(hi / lo): where value lies between lo and hi on an
// octave scale, 0..1. The value itself when lo is 0; 0 when either quotient
// is not positive or hi equals lo (no octave span).
float valueToLogScale(float lo, float hi, float value);
// lo * (hi / lo)^fraction, the inverse of valueToLogScale. The fraction
// itself when lo is 0; lo when hi / lo is not positive.
float logScaleToValue(float lo, float hi, float fraction);

// The nearest integer value as printing without decimals gives it (halves
// go the way the C library prints them).
double roundToInteger(double value);

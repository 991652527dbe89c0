// Numeric helpers shared by the built-in modules: the linear and logarithmic
// slider mappings, dB conversion and the number texts shown on the rack.
#pragma once

#include "platform/cstring.h"

// The engine's sample scale in processBuffer: +-32768 stands for +-1.0.
constexpr float kEngineScale = 32768.0f;

// (value - lower) / (upper - lower). Equal limits give 0 instead of a
// division by zero.
float calcNormalized(float lower, float upper, float value);

// lower + (upper - lower) * normalized.
float calcLinearValue(float lower, float upper, float normalized);

// (log10 value - log10 lower) / (log10 upper - log10 lower). Equal limits, or
// a limit or value that has no logarithm, give 0.
float calcLogNormalized(float lower, float upper, float value);

// 10^(dB/20), in single precision.
float dBToLinear(float dB);

// The value cut toward zero and held inside lo..hi (NaN gives 0, then held).
// Every float that becomes a slider position, a delay or a length goes
// through it: a preset or a typed text far outside a control's range is
// never converted to int as it stands (that conversion is undefined).
int clampedInteger(double value, int lo, int hi);

// The position of a normalized value on a slider of nRange steps (256 on the
// rack): int(nRange x normalized), held inside the slider.
int sliderPosition(float fNormalized, int nRange = 256);

namespace modtext {

// The value with a fixed number of decimals ("%.<decimals>f"), always with a
// point as decimal separator whatever the user's locale.
CString decimal(float value, int decimals);

// "%f" of the value, locale independent.
CString plain(float value);

// The leading number of a text as atof reads it (white space skipped, 0 when
// the text starts with no number), locale independent.
float toFloat(const CString& text);

// An output volume held as a linear factor, shown in dB with 2 decimals, or
// "-96.0" for a factor of 0.
CString volume(float factor);

}  // namespace modtext

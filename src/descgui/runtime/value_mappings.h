// The two scales of a bound view: the position a view shows (0..1) and the
// normalised value (0..1 between the control's limits) the plug-in cooks as
// lo + (hi - lo) * n. They differ for logarithmic controls (log10 curve) and
// volt-per-octave controls (the position counts octaves above lo), whose
// base-2 logarithm and power are the fast single-precision approximations
// below. Also the texts a bound text edit shows and the entries of an
// enumerated list ("a,b,c", no trimming).
//
// Window-free: plain functions on numbers and on a control record. Every
// read of a control's variable is one whole read (the audio thread writes
// the same variables without a lock).
#pragma once

#include <array>
#include <optional>
#include <string>

class CUICtrl;

namespace descgui {

// log10(9 x + 1), in single precision: position to normalised value.
float logSliderToNormalized(float position);
// (10^n - 1) / 9: normalised value to position.
float normalizedToLogSlider(float normalized);
// Base-2 logarithm and power, close to 1e-4 of the exact ones over the
// range the mappings use.
float fastLog2(float x);
float fastPow2(float p);

// True when the volt-per-octave mapping is defined for the limits: a low
// limit above 0 and a high limit above it. Other limits map linearly.
bool hasOctaveScale(float lo, float hi);
// The position of a cooked value v on the octave scale, fastLog2(v / lo) /
// fastLog2(hi / lo), kept in 0..1; the linear position without a scale.
float octavePosition(float value, float lo, float hi);
// Position to normalised value on the octave scale of the control; the
// position itself for a UINT control and without a scale.
float expSliderToNormalized(float position, const CUICtrl& control);
// The position of the control's current value on its octave scale.
float expSliderPosition(const CUICtrl& control);

// Position to normalised value by the control's curve (log, octave or
// linear); the position itself without a control.
float positionToNormalized(float position, const CUICtrl* control);
// The position a view shows for the plug-in's normalised value: log and
// octave curves inverted; UINT controls unmapped.
float displayPosition(const CUICtrl& control, float normalized);

// The control's variable as a cooked number (0 without a variable).
double variableValue(const CUICtrl& control);
// The UINT variable's value (0 without one).
unsigned int uintValue(const CUICtrl& control);
// The control's initial value of its data type (0 for other types) and that
// value as a fraction of the limits.
float initialValue(const CUICtrl& control);
float initialPosition(const CUICtrl& control);
// (v - lo) / (hi - lo); 0 when the limits are equal.
float fractionOfLimits(float value, float lo, float hi);

// The text of the control's current value: "%d" for int, two decimals for
// float and double, the enumerated entry for UINT (none when the entry does
// not exist or the type is another).
std::optional<std::string> variableText(const CUICtrl& control);

// Entry index of the list, "SWITCH_OFF" shown as "OFF" and "SWITCH_ON" as
// "ON"; none for a negative index or a list with fewer entries.
std::optional<std::string> getEnumEntryText(const char* list, int index);
// The index of the first entry equal to the text; an empty entry ends the
// search; -1 when none matches.
int findEnumIndex(const char* list, const char* text);
// Commas plus one; 0 for an empty list.
int countEnumEntries(const char* list);

// The vector joystick's mix for a point (each -1..1): a, b, c, d (each
// 0..1, 0.25 each at the centre), then the AC and BD mixes.
std::array<double, 6> computeVectorJoystickMix(double joystickX, double joystickY);

}  // namespace descgui

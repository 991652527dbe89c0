// The window-free rules of the plug-in response measurements: how many
// frames an impulse measurement takes, the long impulse-response length as
// its edit box keeps it, and the phase of transform bins in degrees.
#pragma once

namespace velkari::analyzer {

constexpr unsigned kShortestLongIRLength_ms = 23;
constexpr unsigned kLongestLongIRLength_ms = 10000;
constexpr unsigned kDefaultLongIRLength_ms = 500;

// The text of the long-length edit box as it is kept: read as an integer
// (leading digits; none read as 0) and held unsigned, so that a negative
// entry is far above the longest length; below 23 ms gives 23, above
// 10000 ms gives 10000.
unsigned clampLongIRLength(const char* pszText);

// Which document measurement an impulse response takes.
enum class EImpulseLength {
    kFixed1024,  // "Default IR Length" with an FFT length of 1024
    kFFTLength,  // "Default IR Length" with another FFT length: that many frames
    kLong,       // "Long IR Length": its milliseconds at the sample rate
};
EImpulseLength impulseLengthFor(bool bDefaultLength, int nFFTLength);

// The range of a set of values per bin.
struct SValueRange {
    double minValue = 0.0;
    double maxValue = 0.0;
};

// phase[k] = atan2(-im, re) in degrees, the principal value in -180..180
// (no unwrapping; a lag reads as positive degrees), with re and im rounded
// to float first, for k < bins. Returns the lowest and highest value.
SValueRange phaseInDegrees(const double* re, const double* im, int bins, double* phase);

}  // namespace velkari::analyzer

// Coefficient formulas of the biquad module family. Pure functions: they take
// the settings and the sample rate and give a whole coefficient set.
#pragma once

// The nine coefficients of one section. The output of a section is
//   y   = (a0*x + a1*x1 + a2*x2 - b1*y1 - b2*y2) * m
//   out = (d0*x + c0*y) * n
struct SBiquadCoefficients {
    float a0 = 1.0f;
    float a1 = 1.0f;
    float a2 = 1.0f;
    float b1 = 1.0f;
    float b2 = 1.0f;
    float m = 1.0f;
    float c0 = 1.0f;
    float d0 = 1.0f;
    float n = 1.0f;
};

// Filter-type codes of the family.
enum : int {
    kFilterLowShelf = 300,
    kFilterHighShelf = 301,
    kFilterGraphicA = 302,
    kFilterGraphicB = 303,
    kFilterHPF1 = 304,
    kFilterLPF1 = 305,
    kFilterHPF2 = 306,
    kFilterLPF2 = 307,
    kFilterAPF1 = 308,
    kFilterAPF2 = 309,
    kFilterLinkwitzRileyLPF = 310,
    kFilterLinkwitzRileyHPF = 311,
};

namespace biquad_design {

// First-order shelves (300, 301): fc in Hz, gain in dB.
void lowShelf(SBiquadCoefficients& c, float fc, float gainDB, float fs);
void highShelf(SBiquadCoefficients& c, float fc, float gainDB, float fs);

// Constant-Q peaking section (302) with the given Q.
void graphicA(SBiquadCoefficients& c, float fc, float gainDB, float q, float fs);

// Band-pass added to the dry signal (303).
void graphicB(SBiquadCoefficients& c, float fc, float gainDB, float q, float fs);

// First- and second-order low and high passes (304-307).
void firstOrderHighPass(SBiquadCoefficients& c, float fc, float fs);
void firstOrderLowPass(SBiquadCoefficients& c, float fc, float fs);
void secondOrderHighPass(SBiquadCoefficients& c, float fc, float q, float fs);
void secondOrderLowPass(SBiquadCoefficients& c, float fc, float q, float fs);

// First-order all-pass at fc (308); second-order all-pass at fc with the
// given bandwidth in Hz (309).
void firstOrderAllPass(SBiquadCoefficients& c, float fc, float fs);
void secondOrderAllPass(SBiquadCoefficients& c, float fc, float bandwidth, float fs);

// Second-order Linkwitz-Riley low and high pass (310, 311).
void linkwitzRileyLowPass(SBiquadCoefficients& c, float fc, float fs);
void linkwitzRileyHighPass(SBiquadCoefficients& c, float fc, float fs);

}  // namespace biquad_design

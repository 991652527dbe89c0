// Equiripple linear-phase FIR design by the Parks-McClellan method: the Remez
// exchange finds the filter whose weighted error is equiripple over the given
// bands; the taps are then obtained by sampling its amplitude response
// (tapsFromAmplitude). Frequencies are fractions of the sample rate (0 to
// 0.5); double precision; work arrays live for one call only. Window-free.
#pragma once

// The type argument: 1 a band filter (even symmetry); 2 a differentiator;
// any other value a Hilbert transformer (both odd symmetry).
inline constexpr int kEquirippleBandFilter = 1;
inline constexpr int kEquirippleDifferentiator = 2;
inline constexpr int kEquirippleHilbert = 3;

// Iterations of the exchange before a design counts as not converged.
inline constexpr int kEquirippleMaxIterations = 40;

enum class EquirippleStatus {
    Converged,
    // The exchange did not settle within kEquirippleMaxIterations; h holds
    // the taps of the last iteration, which may be poor.
    NotConverged,
    // Nothing was designed and h is unchanged: a null array, fewer than two
    // taps, no band, band edges outside 0 ... 0.5 or not ascending, a weight
    // that is not positive, or bands too narrow to hold the extremals.
    InvalidArguments,
};

// h receives numtaps taps. bands holds numBands (lower, upper) pairs in
// ascending order; desired and weights one value per band.
EquirippleStatus designEquiripple(double* h, int numtaps, int numBands, const double* bands, const double* desired,
                                  const double* weights, int type);

// The same design, and, when path is given, its amplitude response written
// to that text file: the line "Frequency, Amplitude, Amp_dB" and then points
// lines "2f, amplitude, dB" (C "%e" notation, comma and space between) for
// f = j 0.5 / (points - 1), dB = 20 log10 |amplitude|, or -300 when
// |amplitude| <= 1e-15. A differentiator's taps come out negated. Returns 0;
// -1 when the design does not converge or the arguments are invalid, and
// then neither h nor the file is written. A file that cannot be written is
// reported on the standard error stream.
int designEquirippleToFile(double* h, int numtaps, int numBands, const double* bands, const double* desired,
                           const double* weights, int type, const char* path, int points);

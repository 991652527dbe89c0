// Levels in dB of transform bins as the analyzer shows them, with a place
// for bins of zero magnitude: they have no level (log10(0)), so they are put
// on a floor below the scale, where the plot draws them on its bottom edge.
// Window-free.
#pragma once

// The scale of a set of levels: the lowest and highest level of the bins
// that have one, the first bin at the highest, and the floor given to bins
// of zero magnitude (6 dB below the lowest level).
struct SLevelScale {
    double minDB = 0.0;
    double maxDB = 0.0;
    int peakBin = 0;
    double floorDB = 0.0;
    bool anyLevel = false;  // false: every bin was zero
};

// When no bin has a level the scale runs from -306 to -300 dB and every bin
// lies on the floor at -312 dB.
inline constexpr double kSilentScaleTopDB = -300.0;
inline constexpr double kFloorBelowScaleDB = 6.0;

// levels[k] = 20 log10 |X[k]| for k < bins, with re and im rounded to float
// first (a null im counts as zeros); zero bins get the floor. levels may be
// null when only the scale is wanted.
SLevelScale levelsInDB(const double* re, const double* im, int bins, double* levels);

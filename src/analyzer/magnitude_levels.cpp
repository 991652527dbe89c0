#include "analyzer/magnitude_levels.h"

#include <cmath>

SLevelScale levelsInDB(const double* re, const double* im, int bins, double* levels)
{
    // The bin's magnitude from its parts rounded to float, as the display has them.
    auto magnitude = [&](int k) {
        const double r = static_cast<float>(re[k]);
        const double i = im ? static_cast<float>(im[k]) : 0.0;
        return std::sqrt(r * r + i * i);
    };
    SLevelScale scale;
    double highest = 0.0;
    double lowest = 0.0;
    for (int k = 0; k < bins; ++k) {
        const double m = magnitude(k);
        if (!(m > 0.0))
            continue;
        const double level = 20.0 * std::log10(m);
        if (levels)
            levels[k] = level;
        if (!scale.anyLevel || level > highest) {
            highest = level;
            scale.peakBin = k;
        }
        if (!scale.anyLevel || level < lowest)
            lowest = level;
        scale.anyLevel = true;
    }
    scale.maxDB = scale.anyLevel ? highest : kSilentScaleTopDB;
    scale.minDB = scale.anyLevel ? lowest : kSilentScaleTopDB - kFloorBelowScaleDB;
    scale.floorDB = scale.minDB - kFloorBelowScaleDB;
    if (levels)
        for (int k = 0; k < bins; ++k)
            if (!(magnitude(k) > 0.0))
                levels[k] = scale.floorDB;
    return scale;
}

// Plug-in SDK: single-cycle wave tables for table-lookup oscillators. Each
// table holds one period in kWaveTableLength points, made once on first use;
// read it with a phase in [0, 1) through readWaveTable (linear
// interpolation, wrapping at the end). Plain C++, header only.
#pragma once

#include <array>
#include <cmath>

inline constexpr int kWaveTableLength = 1024;

using WaveTable = std::array<float, kWaveTableLength>;

namespace lookup_tables_detail {

template <class Shape>
WaveTable makeTable(Shape shape)
{
    WaveTable table{};
    for (int i = 0; i < kWaveTableLength; ++i)
        table[i] = static_cast<float>(shape(static_cast<double>(i) / kWaveTableLength));
    return table;
}

inline constexpr double kTwoPi = 6.283185307179586476925;

}  // namespace lookup_tables_detail

// sin(2 pi x): 0 at the start, 1 a quarter period in.
inline const WaveTable& sineTable()
{
    static const WaveTable table =
        lookup_tables_detail::makeTable([](double x) { return std::sin(lookup_tables_detail::kTwoPi * x); });
    return table;
}

// A rising ramp from -1 to just below 1.
inline const WaveTable& sawtoothTable()
{
    static const WaveTable table = lookup_tables_detail::makeTable([](double x) { return 2.0 * x - 1.0; });
    return table;
}

// 0 at the start, 1 a quarter period in, -1 at three quarters.
inline const WaveTable& triangleTable()
{
    static const WaveTable table = lookup_tables_detail::makeTable([](double x) {
        if (x < 0.25)
            return 4.0 * x;
        if (x < 0.75)
            return 2.0 - 4.0 * x;
        return 4.0 * x - 4.0;
    });
    return table;
}

// 1 for the first half period, -1 for the second.
inline const WaveTable& squareTable()
{
    static const WaveTable table = lookup_tables_detail::makeTable([](double x) { return x < 0.5 ? 1.0 : -1.0; });
    return table;
}

// The table's value at the phase (any value; only its fraction counts),
// linearly interpolated between neighbouring points.
inline float readWaveTable(const WaveTable& table, double dPhase)
{
    double dFraction = dPhase - std::floor(dPhase);
    const double dIndex = dFraction * kWaveTableLength;
    int nIndex = static_cast<int>(dIndex);
    if (nIndex >= kWaveTableLength)
        nIndex = kWaveTableLength - 1;
    const int nNext = (nIndex + 1) % kWaveTableLength;
    const float fFrac = static_cast<float>(dIndex - nIndex);
    return table[nIndex] + fFrac * (table[nNext] - table[nIndex]);
}

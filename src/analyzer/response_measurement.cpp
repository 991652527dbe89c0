#include "analyzer/response_measurement.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace velkari::analyzer {

unsigned clampLongIRLength(const char* pszText)
{
    // atoi's reading: optional white space and sign, then digits.
    const char* p = pszText ? pszText : "";
    while (*p && std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool bNegative = false;
    if (*p == '+' || *p == '-')
        bNegative = *p++ == '-';
    unsigned long long value = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
        value = std::min<unsigned long long>(value * 10 + static_cast<unsigned>(*p - '0'), 1ull << 40);
    // Held unsigned: any negative number is above the longest length.
    if (bNegative && value != 0)
        return kLongestLongIRLength_ms;
    if (value < kShortestLongIRLength_ms)
        return kShortestLongIRLength_ms;
    return static_cast<unsigned>(std::min<unsigned long long>(value, kLongestLongIRLength_ms));
}

EImpulseLength impulseLengthFor(bool bDefaultLength, int nFFTLength)
{
    if (!bDefaultLength)
        return EImpulseLength::kLong;
    return nFFTLength == 1024 ? EImpulseLength::kFixed1024 : EImpulseLength::kFFTLength;
}

SValueRange phaseInDegrees(const double* re, const double* im, int bins, double* phase)
{
    constexpr double kDegrees = 180.0 / 3.14159265358979323846;
    SValueRange range{99999.9, -99999.9};
    for (int k = 0; k < bins; ++k) {
        const double r = static_cast<float>(re[k]);
        const double i = static_cast<float>(im[k]);
        const double value = std::atan2(-i, r) * kDegrees;
        phase[k] = value;
        range.minValue = std::min(range.minValue, value);
        range.maxValue = std::max(range.maxValue, value);
    }
    if (bins <= 0)
        range = SValueRange{};
    return range;
}

}  // namespace velkari::analyzer

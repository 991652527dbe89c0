#include "modules/module_math.h"

#include "platform/number_text.h"
#include "project/shared_value.h"

#include <algorithm>
#include <cmath>

float calcNormalized(float lower, float upper, float value)
{
    const float span = upper - lower;
    if (span == 0.0f)
        return 0.0f;
    return (value - lower) / span;
}

float calcLinearValue(float lower, float upper, float normalized)
{
    return lower + (upper - lower) * normalized;
}

float calcLogNormalized(float lower, float upper, float value)
{
    if (!(lower > 0.0f) || !(upper > 0.0f) || !(value > 0.0f))
        return 0.0f;
    const float logLower = static_cast<float>(std::log10(static_cast<double>(lower)));
    const double span = std::log10(static_cast<double>(upper)) - logLower;
    if (span == 0.0)
        return 0.0f;
    return static_cast<float>((std::log10(static_cast<double>(value)) - logLower) / span);
}

float dBToLinear(float dB)
{
    return static_cast<float>(std::pow(10.0, static_cast<double>(dB) / 20.0));
}

int clampedInteger(double value, int lo, int hi)
{
    return std::clamp(truncateToInteger<int>(value), lo, hi);
}

int sliderPosition(float fNormalized, int nRange)
{
    return clampedInteger(static_cast<double>(nRange) * static_cast<double>(fNormalized), std::min(0, nRange),
                          std::max(0, nRange));
}

namespace modtext {

CString decimal(float value, int decimals)
{
    return formatFixed(static_cast<double>(value), std::clamp(decimals, 0, 40));
}

CString plain(float value)
{
    return decimal(value, 6);
}

float toFloat(const CString& text)
{
    return static_cast<float>(leadingNumber(text));
}

CString volume(float factor)
{
    if (factor == 0.0f)
        return CString("-96.0");
    return decimal(static_cast<float>(20.0 * std::log10(static_cast<double>(factor))), 2);
}

}  // namespace modtext

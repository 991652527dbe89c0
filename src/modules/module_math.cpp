#include "modules/module_math.h"

#include <charconv>
#include <cmath>
#include <cstring>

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

namespace modtext {

CString decimal(float value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    if (decimals > 40)
        decimals = 40;
    const double v = static_cast<double>(value);
    if (std::isnan(v))
        return CString(std::signbit(v) ? "-nan" : "nan");
    if (std::isinf(v))
        return CString(v < 0 ? "-inf" : "inf");
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (res.ec != std::errc())
        return CString("0");
    return CString(buf, static_cast<int>(res.ptr - buf));
}

CString plain(float value)
{
    return decimal(value, 6);
}

float toFloat(const CString& text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v')
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = (*p == '-');
        ++p;
    }
    if (*p == '+' || *p == '-')
        return 0.0f;  // atof reads no number from "+-1"
    double v = 0.0;
    const char* end = p + std::strlen(p);
    const auto res = std::from_chars(p, end, v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: atof gives +-HUGE_VAL or 0.
        const char* e = std::strpbrk(p, "eE");
        v = (e && e < res.ptr && e[1] == '-') ? 0.0 : HUGE_VAL;
    } else if (res.ec != std::errc())
        return 0.0f;
    return static_cast<float>(negative ? -v : v);
}

CString volume(float factor)
{
    if (factor == 0.0f)
        return CString("-96.0");
    return decimal(static_cast<float>(20.0 * std::log10(static_cast<double>(factor))), 2);
}

}  // namespace modtext

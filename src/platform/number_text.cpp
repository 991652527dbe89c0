#include "number_text.h"

#include <algorithm>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

namespace {

// The C locale as an object of its own: the process's locale stays the user's.
locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

CString notFinite(double value)
{
    if (std::isnan(value))
        return CString(std::signbit(value) ? "-nan" : "nan");
    return CString(value < 0 ? "-inf" : "inf");
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

std::string_view trimmed(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Drops a leading "+" (from_chars takes only "-"); false when the text is
// empty or a second sign follows the first.
bool signedNumberFollows(std::string_view& text)
{
    const bool plus = !text.empty() && text.front() == '+';
    if (plus)
        text.remove_prefix(1);
    if (text.empty() || text.front() == '+' || (plus && text.front() == '-'))
        return false;
    return true;
}

}  // namespace

CString formatFixed(double value, int decimals)
{
    if (!std::isfinite(value))
        return notFinite(value);
    decimals = std::clamp(decimals, 0, 1000);
    // The largest double has 309 digits before the point.
    std::string buffer(static_cast<size_t>(decimals) + 330, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return CString("0");
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return CString(std::move(buffer));
}

CString formatGeneral(double value, int digits)
{
    if (!std::isfinite(value))
        return notFinite(value);
    digits = std::clamp(digits, 1, 1000);
    std::string buffer(static_cast<size_t>(digits) + 32, '\0');
    const auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, digits);
    if (result.ec != std::errc())
        return CString("0");
    buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
    return CString(std::move(buffer));
}

double leadingNumber(const char* text)
{
    if (!text)
        return 0.0;
    return strtod_l(text, nullptr, cLocale());
}

long long leadingInteger(const char* text)
{
    if (!text)
        return 0;
    return strtoll_l(text, nullptr, 10, cLocale());
}

bool parseDecimal(std::string_view text, double& value)
{
    text = trimmed(text);
    if (!signedNumberFollows(text))
        return false;
    double parsed = 0.0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(parsed))
        return false;
    value = parsed;
    return true;
}

bool parseInteger(std::string_view text, long long& value)
{
    text = trimmed(text);
    if (!signedNumberFollows(text))
        return false;
    long long parsed = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), parsed, 10);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return false;
    value = parsed;
    return true;
}

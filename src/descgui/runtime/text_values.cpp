#include "descgui/runtime/text_values.h"

#include "platform/number_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstring>

namespace descgui {

bool parsePairText(const char* text, int& first, int& second)
{
    first = 0;
    second = 0;
    if (!text || !*text)
        return false;
    const char* comma = std::strchr(text, ',');
    if (!comma || comma == text)
        return false;
    first = std::clamp(wholeNumber(std::string(text, comma).c_str()), -kCoordinateLimit, kCoordinateLimit);
    second = std::clamp(wholeNumber(comma + 1), -kCoordinateLimit, kCoordinateLimit);
    return true;
}

int wholeNumber(const char* text)
{
    if (!text)
        return 0;
    return static_cast<int>(std::clamp<long long>(leadingInteger(text), INT_MIN, INT_MAX));
}

double floatNumber(const char* text) { return text ? leadingNumber(text) : 0.0; }

std::string shortestNumber(double value)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

std::string pairText(double a, double b) { return shortestNumber(a) + ", " + shortestNumber(b); }

}  // namespace descgui

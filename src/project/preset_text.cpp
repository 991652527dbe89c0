#include "project/preset_text.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>

namespace {

bool isSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
}

// White space and one sign; true for a minus.
bool skipToDigits(const char*& p)
{
    while (*p && isSpace(*p))
        ++p;
    const bool bNegative = *p == '-';
    if (*p == '+' || *p == '-')
        ++p;
    return bNegative;
}

CString fixed(double dValue, int nPrecision)
{
    if (nPrecision < 0)
        nPrecision = 6;
    nPrecision = std::min(nPrecision, 32);
    // The largest double has 309 digits before the point.
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, dValue, std::chars_format::fixed, nPrecision);
    if (result.ec != std::errc())
        return CString("0");
    return CString(buffer, static_cast<int>(result.ptr - buffer));
}

}  // namespace

CString intToNewString(int nValue)
{
    return CString(std::to_string(nValue));
}

CString uintToNewString(UINT uValue)
{
    return CString(std::to_string(uValue));
}

CString floatToNewString(float fValue, int nPrecision)
{
    return fixed(static_cast<double>(fValue), nPrecision);
}

CString doubleToNewString(double dValue, int nPrecision)
{
    return fixed(dValue, nPrecision);
}

CString joinToNewString(const char* pA, const char* pB)
{
    return CString(pA) + CString(pB);
}

long textToLong(const char* pText)
{
    if (!pText)
        return 0;
    const char* p = pText;
    const bool bNegative = skipToDigits(p);
    long long nValue = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        nValue = nValue * 10 + (*p - '0');
        if (nValue > static_cast<long long>(INT_MAX) + 1)
            nValue = static_cast<long long>(INT_MAX) + 1;  // held: more digits change nothing
    }
    if (bNegative)
        nValue = -nValue;
    return static_cast<long>(std::clamp<long long>(nValue, INT_MIN, INT_MAX));
}

double textToDouble(const char* pText)
{
    if (!pText)
        return 0.0;
    const char* p = pText;
    const bool bNegative = skipToDigits(p);
    if (*p == '-' || *p == '+')
        return 0.0;  // "+-1" holds no number
    double dValue = 0.0;
    const char* pEnd = p + std::strlen(p);
    const auto result = std::from_chars(p, pEnd, dValue, std::chars_format::general);
    if (result.ec == std::errc::result_out_of_range) {
        // Too large or too small for a double: atof gives +-HUGE_VAL or 0.
        const char* pExponent = std::strpbrk(p, "eE");
        dValue = (pExponent && pExponent < result.ptr && pExponent[1] == '-') ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return bNegative ? -dValue : dValue;
}

std::optional<CString> cutLineAt(const std::string& text, size_t& nPosition)
{
    if (nPosition >= text.size())
        return std::nullopt;
    size_t nBreak = text.find('\n', nPosition);
    const size_t nNext = nBreak == std::string::npos ? text.size() : nBreak + 1;
    if (nBreak == std::string::npos)
        nBreak = text.size();
    else if (nBreak > nPosition && text[nBreak - 1] == '\r')
        --nBreak;
    CString line(text.substr(nPosition, nBreak - nPosition));
    nPosition = nNext;
    return line;
}

std::optional<CString> cutFirstLine(std::string& buffer)
{
    size_t nPosition = 0;
    std::optional<CString> line = cutLineAt(buffer, nPosition);
    buffer.erase(0, nPosition);
    return line;
}

int parsePresetId(const char* pLine)
{
    const char* pColon = pLine ? std::strchr(pLine, ':') : nullptr;
    if (!pColon)
        return -1;
    return static_cast<int>(textToLong(std::string(pLine, pColon).c_str()));
}

double parsePresetValue(const char* pLine)
{
    const char* pColon = pLine ? std::strchr(pLine, ':') : nullptr;
    if (!pColon)
        return -1.0;
    return textToDouble(pColon + 1);
}

#include "controls/grid_text.h"

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <locale.h>
#include <vector>

namespace {

locale_t cLocale()
{
    static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return locale;
}

double leadingNumber(const char* text, char** end) { return strtod_l(text, end, cLocale()); }

}  // namespace

float gridTextToFloat(const CString& text) { return static_cast<float>(leadingNumber(text.GetString(), nullptr)); }

CString gridFloatText(float value, int decimals)
{
    if (decimals < 0)
        decimals = 0;
    // Room for the largest float's 39 digits, its sign and point, and the decimals.
    std::vector<char> buffer(static_cast<size_t>(decimals) + 64);
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), static_cast<double>(value),
                                      std::chars_format::fixed, decimals);
    if (result.ec != std::errc())
        return CString();
    return CString(buffer.data(), static_cast<int>(result.ptr - buffer.data()));
}

CString roundNumberText(CString text, int decimals) { return gridFloatText(gridTextToFloat(text), decimals); }

bool isNumberText(CString text)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    char* end = nullptr;
    const double value = leadingNumber(p, &end);
    if (value == 0.0 && *p != '0')
        return false;
    for (const char* q = end; *q; ++q)
        if (*q != ' ' && *q != '\t')
            return false;
    return true;
}

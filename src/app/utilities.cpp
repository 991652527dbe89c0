#include "utilities.h"

#include "app/global_params.h"
#include "platform/data_folder.h"
#include "platform/folder.h"
#include "platform/folder_browser.h"
#include "platform/number_text.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/gdi_system.h"
#include "platform/ui/shell.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_styles.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <numbers>

CString intToString(int value)
{
    CString text;
    text.Format("%d", value);
    return text;
}

int stringToInt(CString text)
{
    text.Trim();
    if (text.IsEmpty())
        return 0;
    // Held inside int's range: atoi's overflow is undefined.
    return static_cast<int>(std::clamp<long long>(leadingInteger(text), INT_MIN, INT_MAX));
}

CString floatToDecimalString(float value, int decimals)
{
    return formatFixed(static_cast<double>(value), decimals);
}

CString doubleToDecimalString(double value, int decimals)
{
    return formatFixed(value, decimals);
}

float stringToFloat(CString text)
{
    return static_cast<float>(leadingNumber(text));
}

double stringToDouble(CString text)
{
    return leadingNumber(text);
}

float getFFTLength()
{
    return getGlobalParams()->m_fFFTLength;
}

void setFFTLength(float length)
{
    getGlobalParams()->m_fFFTLength = length;
}

double magnitude(double re, double im)
{
    return std::sqrt(re * re + im * im);
}

double phaseDegrees(double re, double im)
{
    // 0 - im, not -im: a zero imaginary part must not turn into -0, which
    // would put (-1, 0) at -180 degrees instead of 180.
    return std::atan2(0.0 - im, re) * 180.0 / std::numbers::pi;
}

bool polarToRect(int k, float mag, float factor, float divisor, float* re, float* im)
{
    const float angle = static_cast<float>(std::abs(k)) * factor * (std::numbers::pi_v<float> / divisor);
    *re = std::cos(angle) * mag;
    *im = std::sin(angle) * mag;
    if (k < 0)
        *im = -*im;
    return true;
}

float normalizeToPeak(double* values, unsigned count, unsigned* peakIndex)
{
    *peakIndex = 0;
    double peak = 0.0;
    for (unsigned i = 0; i < count; ++i) {
        if (std::fabs(values[i]) > peak) {
            peak = std::fabs(values[i]);
            *peakIndex = i;
        }
    }
    if (!(peak > 0.0))
        return 0.0f;
    for (unsigned i = 0; i < count; ++i)
        values[i] /= peak;
    return static_cast<float>(values[*peakIndex]);
}

bool copyFloatsClipped(const float* src, int srcOffset, float* dst, int dstOffset, unsigned count, bool clip)
{
    for (unsigned i = 0; i < count; ++i) {
        float v = src[srcOffset + static_cast<int>(i)];
        if (clip) {
            if (v > 32768.0f)
                v = 32768.0f;
            else if (v < -32768.0f)
                v = -32768.0f;
        }
        dst[dstOffset + static_cast<int>(i)] = v;
    }
    return true;
}

bool applyWindowTable(double* values, const float* window, unsigned count, unsigned windowLength)
{
    if (count == 0)
        return true;
    const unsigned stride = static_cast<unsigned>(static_cast<double>(windowLength) / static_cast<double>(count));
    for (unsigned i = 0; i < count; ++i)
        values[i] = window[i * stride] * values[i];
    return true;
}

double intPower(double x, int n)
{
    // Over |n| as unsigned, so that INT_MIN does not overflow.
    unsigned long long e = n < 0 ? 0ULL - static_cast<unsigned long long>(static_cast<long long>(n))
                                 : static_cast<unsigned long long>(n);
    double result = 1.0;
    double base = x;
    while (e) {
        if (e & 1ULL)
            result *= base;
        base *= base;
        e >>= 1;
    }
    return n < 0 ? 1.0 / result : result;
}

CString splitFirstToken(CString& text)
{
    const int p = text.Find(';');
    if (p < 0)
        return CString();
    CString token = text.Left(p);
    text = text.Mid(p + 1);
    token.Remove(';');
    token.Trim();
    return token;
}

CString getAppDataFolder()
{
    return getUserDataRoot();
}

CString getDataFolder()
{
    return getAppDataFolder() + kPathSeparator + kProductFolderName;
}

CString browseForFolder(HWND owner, CString initialFolder, CString title)
{
    CString result = initialFolder;
    CString chosen;
    if (ShowFolderBrowser(owner, initialFolder, title, chosen))
        result = chosen;
    return result;
}


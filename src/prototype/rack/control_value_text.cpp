#include "prototype/rack/control_value_text.h"

#include "app/utilities.h"  // intToString, floatToDecimalString, doubleToDecimalString
#include "audio/plugin/pluginconstants.h"
#include "project/shared_value.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>

namespace {

enum : UINT { kInt = 0, kFloat = 1, kDouble = 2, kUInt = 3 };

// The value's text with 2 decimals, 1 when its integer part (cut toward zero,
// a minus sign counted) takes more than nMaxIntegerChars characters.
template <typename Real, typename Format>
CString decimalValueText(Real value, int nMaxIntegerChars, Format format)
{
    int decimals = 2;
    if (std::isnan(value))
        decimals = 2;
    else if (std::fabs(value) >= 2147483648.0)  // beyond an int: surely more characters than any limit
        decimals = 1;
    else if (intToString(static_cast<int>(value)).GetLength() > nMaxIntegerChars)
        decimals = 1;
    return format(value, decimals);
}

}  // namespace

CString uintToString(UINT value)
{
    CString text;
    text.Format("%u", value);
    return text;
}

namespace velkari::rack {

CString realValueText(float value, int nMaxIntegerChars)
{
    return decimalValueText(value, nMaxIntegerChars, floatToDecimalString);
}

CString realValueText(double value, int nMaxIntegerChars)
{
    return decimalValueText(value, nMaxIntegerChars, doubleToDecimalString);
}

CString formatControlValue(const CUICtrl& ctrl)
{
    switch (ctrl.uUserDataType) {
    case kInt:
        if (ctrl.m_pUserCookedIntData)
            return intToString(*ctrl.m_pUserCookedIntData);
        break;
    case kFloat:
        if (ctrl.m_pUserCookedFloatData)
            return realValueText(*ctrl.m_pUserCookedFloatData, 3);
        break;
    case kDouble:
        if (ctrl.m_pUserCookedDoubleData)
            return realValueText(*ctrl.m_pUserCookedDoubleData, 3);
        break;
    case kUInt:
        if (ctrl.m_pUserCookedUINTData) {
            const UINT index = *ctrl.m_pUserCookedUINTData;
            if (index > static_cast<UINT>(INT_MAX))
                return CString();
            return getCommaToken(CString(ctrl.cEnumeratedList ? ctrl.cEnumeratedList : ""), static_cast<int>(index))
                .value_or(CString());
        }
        break;
    default:
        break;
    }
    return "unknwn";
}

float normalizedToControlValue(float lo, float hi, float fraction, UINT uDataType, const CString& sEnumeratedList,
                               bool bLogTaper, bool bExpTaper)
{
    if (uDataType == kUInt && !sEnumeratedList.IsEmpty()) {
        // Equal slices, one per name; the slice width is a float, the slice
        // edges are compared exactly.
        const int items = countCommaListItems(sEnumeratedList);
        const double step = 1.0f / static_cast<float>(std::max(items, 1));
        for (int i = 0; i < items; ++i)
            if (i * step <= fraction && (i + 1) * step > fraction)
                return static_cast<float>(i);
    }
    if (bLogTaper) {
        const double argument = 9.0 * fraction + 1.0;
        fraction = argument > 0.0 ? static_cast<float>(std::log10(argument)) : 0.0f;
    } else if (bExpTaper) {
        return logScaleToValue(lo, hi, fraction);
    }
    const float value = lo + (hi - lo) * fraction;
    if (uDataType == kInt)
        return static_cast<float>(roundToInteger(value));
    return value;
}

void setControlValueFromPosition(CUICtrl& ctrl, float fraction)
{
    if (ctrl.uUserDataType > kUInt)
        return;
    const CString list = ctrl.uUserDataType == kUInt && ctrl.cEnumeratedList ? CString(ctrl.cEnumeratedList) : CString();
    const float value = normalizedToControlValue(ctrl.fUserDisplayDataLoLimit, ctrl.fUserDisplayDataHiLimit, fraction,
                                                 ctrl.uUserDataType, list, ctrl.bLogSlider, ctrl.bExpSlider);
    switch (ctrl.uUserDataType) {
    case kInt:
        storeShared(ctrl.m_pUserCookedIntData, truncateToInteger<int>(value));
        break;
    case kFloat:
        storeShared(ctrl.m_pUserCookedFloatData, value);
        break;
    case kDouble:
        storeShared(ctrl.m_pUserCookedDoubleData, static_cast<double>(value));
        break;
    case kUInt:
        // An index below the first name is the first name, never a wrapped 4294967295.
        storeShared(ctrl.m_pUserCookedUINTData, truncateToInteger<UINT>(value));
        break;
    default:
        break;
    }
}

float normalizeControlValue(float lo, float hi, float value, bool bLogTaper, bool bExpTaper)
{
    const float r = hi != lo ? (value - lo) / (hi - lo) : 0.0f;
    if (bLogTaper)
        return (std::pow(10.0f, r) - 1.0f) / 9.0f;
    if (bExpTaper)
        return valueToLogScale(lo, hi, value);
    return r;
}

float getControlNormalizedValue(const CUICtrl& ctrl)
{
    float value = 0.0f;
    switch (ctrl.uUserDataType) {
    case kInt:
        if (!ctrl.m_pUserCookedIntData)
            return 0.0f;
        value = static_cast<float>(*ctrl.m_pUserCookedIntData);
        break;
    case kFloat:
        if (!ctrl.m_pUserCookedFloatData)
            return 0.0f;
        value = *ctrl.m_pUserCookedFloatData;
        break;
    case kDouble:
        if (!ctrl.m_pUserCookedDoubleData)
            return 0.0f;
        value = static_cast<float>(*ctrl.m_pUserCookedDoubleData);
        break;
    case kUInt:
        if (!ctrl.m_pUserCookedUINTData)
            return 0.0f;
        value = static_cast<float>(*ctrl.m_pUserCookedUINTData);
        break;
    default:
        return 0.0f;
    }
    return normalizeControlValue(ctrl.fUserDisplayDataLoLimit, ctrl.fUserDisplayDataHiLimit, value, ctrl.bLogSlider,
                                 ctrl.bExpSlider);
}

}  // namespace velkari::rack

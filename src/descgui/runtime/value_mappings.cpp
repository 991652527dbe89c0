#include "descgui/runtime/value_mappings.h"

#include "audio/plugin/pluginconstants.h"
#include "platform/number_text.h"
#include "project/shared_value.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace descgui {

namespace {

std::uint32_t bitsOf(float value)
{
    std::uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

float floatOfBits(std::uint32_t bits)
{
    float value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

float clamp01(float value) { return std::isnan(value) ? 0.f : std::clamp(value, 0.f, 1.f); }

}  // namespace

float logSliderToNormalized(float position) { return std::log10(9.f * position + 1.f); }

float normalizedToLogSlider(float normalized) { return (std::pow(10.f, normalized) - 1.f) / 9.f; }

float fastLog2(float x)
{
    const std::uint32_t i = bitsOf(x);
    const float m = floatOfBits((i & 0x007FFFFFu) | 0x3F000000u);
    const float y = static_cast<float>(i) * 1.1920929e-7f;
    return y - 124.22552f - 1.4980303f * m - 1.72588f / (0.35208872f + m);
}

float fastPow2(float p)
{
    const float offset = p < 0.f ? 1.f : 0.f;
    const float c = p < -126.f ? -126.f : p;
    const int w = static_cast<int>(c);
    const float z = c - static_cast<float>(w) + offset;
    const float bits = (c + 121.27406f + 27.728024f / (4.8425255f - z) - 1.4901291f * z) * 8388608.f;
    return floatOfBits(static_cast<std::uint32_t>(bits));
}

bool hasOctaveScale(float lo, float hi) { return lo > 0.f && hi > lo; }

float fractionOfLimits(float value, float lo, float hi) { return hi != lo ? (value - lo) / (hi - lo) : 0.f; }

float octavePosition(float value, float lo, float hi)
{
    if (!hasOctaveScale(lo, hi))
        return clamp01(fractionOfLimits(value, lo, hi));
    if (!(value > lo))
        return 0.f;
    return clamp01(fastLog2(value / lo) / fastLog2(hi / lo));
}

double variableValue(const CUICtrl& c)
{
    switch (c.uUserDataType) {
    case intData:
        return c.m_pUserCookedIntData ? loadShared(c.m_pUserCookedIntData) : 0;
    case floatData:
        return c.m_pUserCookedFloatData ? loadShared(c.m_pUserCookedFloatData) : 0;
    case doubleData:
        return c.m_pUserCookedDoubleData ? loadShared(c.m_pUserCookedDoubleData) : 0;
    case UINTData:
        return uintValue(c);
    default:
        return 0;
    }
}

unsigned int uintValue(const CUICtrl& c) { return c.m_pUserCookedUINTData ? loadShared(c.m_pUserCookedUINTData) : 0; }

float expSliderToNormalized(float position, const CUICtrl& c)
{
    // An enumerated control is never mapped, in either direction.
    if (c.uUserDataType == UINTData)
        return position;
    const float lo = c.fUserDisplayDataLoLimit;
    const float hi = c.fUserDisplayDataHiLimit;
    if (!hasOctaveScale(lo, hi))
        return position;
    const float a = fastLog2(hi / lo);
    const float cooked = fastPow2(position * a) * lo;
    return (cooked - lo) / (hi - lo);
}

float expSliderPosition(const CUICtrl& c)
{
    return octavePosition(static_cast<float>(variableValue(c)), c.fUserDisplayDataLoLimit, c.fUserDisplayDataHiLimit);
}

float positionToNormalized(float position, const CUICtrl* c)
{
    if (!c)
        return position;
    if (c->bLogSlider)
        return logSliderToNormalized(position);
    if (c->bExpSlider)
        return expSliderToNormalized(position, *c);
    return position;
}

float displayPosition(const CUICtrl& c, float normalized)
{
    if (c.uUserDataType == UINTData)
        return normalized;
    if (c.bLogSlider)
        return normalizedToLogSlider(normalized);
    if (c.bExpSlider && hasOctaveScale(c.fUserDisplayDataLoLimit, c.fUserDisplayDataHiLimit))
        return expSliderPosition(c);
    return normalized;
}

float initialValue(const CUICtrl& c)
{
    switch (c.uUserDataType) {
    case intData:
        return c.fInitUserIntValue;
    case floatData:
        return c.fInitUserFloatValue;
    case doubleData:
        return c.fInitUserDoubleValue;
    case UINTData:
        return c.fInitUserUINTValue;
    default:
        return 0.f;
    }
}

float initialPosition(const CUICtrl& c)
{
    return fractionOfLimits(initialValue(c), c.fUserDisplayDataLoLimit, c.fUserDisplayDataHiLimit);
}

std::optional<std::string> variableText(const CUICtrl& c)
{
    switch (c.uUserDataType) {
    case intData:
        return std::to_string(c.m_pUserCookedIntData ? loadShared(c.m_pUserCookedIntData) : 0);
    case floatData:
    case doubleData:
        return std::string(formatFixed(variableValue(c), 2).GetString());
    case UINTData:
        return getEnumEntryText(c.cEnumeratedList, static_cast<int>(std::min(uintValue(c), 0x7FFFFFFFu)));
    default:
        return std::nullopt;
    }
}

std::optional<std::string> getEnumEntryText(const char* list, int index)
{
    if (!list || index < 0 || index >= countEnumEntries(list))
        return std::nullopt;
    const char* start = list;
    for (int i = 0; i < index; ++i)
        start = std::strchr(start, ',') + 1;
    const char* end = std::strchr(start, ',');
    std::string entry = end ? std::string(start, end) : std::string(start);
    if (entry == "SWITCH_OFF")
        return std::string("OFF");
    if (entry == "SWITCH_ON")
        return std::string("ON");
    return entry;
}

int findEnumIndex(const char* list, const char* text)
{
    if (!list || !text)
        return -1;
    const std::size_t length = std::strlen(text);
    const char* start = list;
    for (int index = 0;; ++index) {
        const char* end = std::strchr(start, ',');
        const std::size_t entryLength = end ? static_cast<std::size_t>(end - start) : std::strlen(start);
        if (entryLength == 0)
            return -1;
        if (entryLength == length && std::strncmp(start, text, length) == 0)
            return index;
        if (!end)
            return -1;
        start = end + 1;
    }
}

int countEnumEntries(const char* list)
{
    if (!list || !*list)
        return 0;
    return static_cast<int>(std::count(list, list + std::strlen(list), ',')) + 1;
}

std::array<double, 6> computeVectorJoystickMix(double jx, double jy)
{
    constexpr double kRoot2 = 1.41421356;
    const double acMix = (jx + 1) / 2;
    const double bdMix = (jy + 1) / 2;
    double x = jx * kRoot2;
    double y = jy * kRoot2;
    const double rx = (x + y) / kRoot2;
    const double ry = (y - x) / kRoot2;
    x = std::clamp(127 * rx, -128.0, 127.0) + 127;
    y = std::clamp(127 * ry, -128.0, 127.0) + 127;
    if (x == 127 && y == 127)
        return {0.25, 0.25, 0.25, 0.25, acMix, bdMix};
    const double b = x * y / 645;
    const double c = (255 - y) * x / 645;
    const double d = (255 - x) * (255 - y) / 645;
    const double a = 100 - b - c - d;
    auto part = [](double v) { return std::max(std::min(v / 100, 1.0), 0.0); };
    return {part(a), part(b), part(c), part(d), acMix, bdMix};
}

}  // namespace descgui

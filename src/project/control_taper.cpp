#include "project/control_taper.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

// The approximations' constants, given by their bit patterns so that every
// compiler reads the same single-precision numbers.
constexpr float fromBits(std::uint32_t bits) { return std::bit_cast<float>(bits); }

constexpr float kTwoPowMinus23 = fromBits(0x34000000u);  // 2^-23
constexpr float kLogOffset = fromBits(0x42F87377u);      // 124.225517
constexpr float kLogMantissa = fromBits(0x3FBFBF75u);    // 1.49803030
constexpr float kLogNumerator = fromBits(0x3FDCE9A3u);   // 1.72588003
constexpr float kLogDenominator = fromBits(0x3EB444F9u); // 0.352088720

constexpr float kPowFloor = fromBits(0xC2FC0000u);       // -126.0
constexpr float kPowOffset = fromBits(0x42F28C51u);      // 121.274055
constexpr float kPowNumerator = fromBits(0x41DDD2FEu);   // 27.7280235
constexpr float kPowDenominator = fromBits(0x409AF5F8u); // 4.84252548
constexpr float kPowFraction = fromBits(0x3FBEBC8Du);    // 1.49012911
constexpr float kTwoPow23 = fromBits(0x4B000000u);       // 8388608.0

// Just below 128: the largest power whose bits still make a finite float.
constexpr float kPowCeiling = 127.99f;

}  // namespace

float approxLog2(float x)
{
    const std::uint32_t bits = std::bit_cast<std::uint32_t>(x);
    const float mantissa = std::bit_cast<float>((bits & 0x007FFFFFu) | 0x3F000000u);
    const float y = static_cast<float>(bits) * kTwoPowMinus23;
    return y - kLogOffset - kLogMantissa * mantissa - kLogNumerator / (kLogDenominator + mantissa);
}

float approxPow2(float p)
{
    if (std::isnan(p))
        return p;
    const float offset = p < 0.0f ? 1.0f : 0.0f;
    float clipped = p < kPowFloor ? kPowFloor : p;
    if (clipped > kPowCeiling)
        clipped = kPowCeiling;
    const float whole = std::trunc(clipped);
    const float z = clipped - whole + offset;
    const float scaled = (clipped + kPowOffset + kPowNumerator / (kPowDenominator - z) - kPowFraction * z) * kTwoPow23;
    const auto bits = static_cast<std::int64_t>(scaled);
    return std::bit_cast<float>(static_cast<std::uint32_t>(bits));
}

float valueToLogScale(float lo, float hi, float value)
{
    if (lo == 0.0f)
        return value;
    const float range = hi / lo;
    const float ratio = value / lo;
    // Logarithms only of positive quotients; equal limits span no octave.
    if (!(range > 0.0f) || !(ratio > 0.0f) || hi == lo)
        return 0.0f;
    const float span = approxLog2(range);
    if (span == 0.0f)
        return 0.0f;
    return approxLog2(ratio) / span;
}

float logScaleToValue(float lo, float hi, float fraction)
{
    if (lo == 0.0f)
        return fraction;
    const float range = hi / lo;
    if (!(range > 0.0f))
        return lo;
    const float exponent = fraction * approxLog2(range);
    return approxPow2(exponent) * lo;
}

double roundToInteger(double value)
{
    if (!std::isfinite(value))
        return value;
    // Printed without decimals in the C locale's notation and read back.
    char buffer[1024];
    const auto printed = std::to_chars(buffer, buffer + sizeof(buffer) - 1, value, std::chars_format::fixed, 0);
    if (printed.ec != std::errc())
        return std::nearbyint(value);
    double result = 0.0;
    std::from_chars(buffer, printed.ptr, result);
    return result;
}

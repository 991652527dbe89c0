// Samples that are no numbers (NaN) or infinite, as a plug-in may output
// them. Written to an integer file they would become full scale; the offline
// path writes silence for them instead.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

// Replaces every NaN and infinite sample of p[0..n) by 0 and answers how many
// there were. Finite samples are left exactly as they are. The common case,
// a buffer without any, costs one pass over the bits that the compiler
// vectorises; the replacing pass runs only for a buffer that needs it.
inline std::size_t silenceNonFiniteSamples(float* p, std::size_t n)
{
    constexpr std::uint32_t kExponent = 0x7F800000u;  // all ones: infinite or NaN
    // One more than the exponent's largest value carries into the sign bit
    // exactly when the exponent is all ones.
    constexpr std::uint32_t kExponentOne = 0x00800000u;
    constexpr std::uint32_t kCarry = 0x80000000u;
    std::uint32_t nAny = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &p[i], sizeof bits);
        nAny |= (bits & kExponent) + kExponentOne;
    }
    if (!(nAny & kCarry))
        return 0;
    std::size_t nReplaced = 0;
    for (std::size_t i = 0; i < n; ++i) {
        std::uint32_t bits;
        std::memcpy(&bits, &p[i], sizeof bits);
        if ((bits & kExponent) == kExponent) {
            p[i] = 0.0f;
            ++nReplaced;
        }
    }
    return nReplaced;
}

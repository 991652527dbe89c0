// The click point the description GUI's frame sends its host window with a
// customisation request: x in the low 32 bits of the message's wParam, y in
// the high 32 bits, each a signed whole number, so that a click left of or
// above a container's origin keeps its sign.
#pragma once

#include <cstdint>

namespace descgui {

static_assert(sizeof(std::uintptr_t) >= 8, "the click point needs a 64-bit message parameter");

inline std::uintptr_t packClickPoint(std::int32_t x, std::int32_t y)
{
    return static_cast<std::uintptr_t>(static_cast<std::uint32_t>(x)) |
           (static_cast<std::uintptr_t>(static_cast<std::uint32_t>(y)) << 32);
}

inline std::int32_t clickPointX(std::uintptr_t packed)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(packed & 0xFFFFFFFFu));
}

inline std::int32_t clickPointY(std::uintptr_t packed)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(packed >> 32));
}

}  // namespace descgui

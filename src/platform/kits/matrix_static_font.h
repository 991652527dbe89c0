// The dot-matrix character set of the LCD display: 5 x 7 dots per character
// for the printable ASCII characters.
#pragma once

#include <cstdint>

namespace velkari::kits {

constexpr int kMatrixGlyphColumns = 5;
constexpr int kMatrixGlyphRows = 7;

// The seven rows of a character, top first; bit 4 is the leftmost dot.
// Characters outside ' ' ... '~' show as a filled box.
const std::uint8_t* matrixGlyph(char c);

}  // namespace velkari::kits

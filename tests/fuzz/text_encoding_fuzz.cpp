// UTF-16 text to UTF-8: the bytes in both byte orders from a start the first
// byte picks. The result must be well-formed UTF-8 with one code point for
// each unit or surrogate pair.
#include "platform/text_encoding.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The number of code points of well-formed UTF-8 (shortest forms, no
// surrogates, nothing above U+10FFFF); aborts on anything else.
size_t countCodePoints(const std::string& text)
{
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 0;
        char32_t cp = 0;
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else {
            std::abort();
        }
        if (i + length > text.size())
            std::abort();
        for (size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80)
                std::abort();
            cp = (cp << 6) | (next & 0x3F);
        }
        const char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < least[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            std::abort();
        i += length;
    }
    return count;
}

// The code points that the units stand for: a pair counts once.
size_t expectedCodePoints(const std::string& bytes, bool bBigEndian, size_t nFirst)
{
    size_t count = 0;
    bool pendingHigh = false;
    for (size_t i = nFirst; i + 1 < bytes.size(); i += 2) {
        const auto b0 = static_cast<unsigned char>(bytes[i]);
        const auto b1 = static_cast<unsigned char>(bytes[i + 1]);
        const unsigned unit = bBigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
        const bool low = unit >= 0xDC00 && unit <= 0xDFFF;
        if (pendingHigh && low) {
            pendingHigh = false;
            continue;  // joined with the high surrogate before it
        }
        pendingHigh = unit >= 0xD800 && unit <= 0xDBFF;
        ++count;
    }
    return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const size_t nFirst = data[0] % 4;
    for (bool bBigEndian : {false, true}) {
        const std::string text = utf16BytesToUtf8(bytes, bBigEndian, nFirst);
        if (countCodePoints(text) != expectedCodePoints(bytes, bBigEndian, nFirst))
            std::abort();
    }
    return 0;
}

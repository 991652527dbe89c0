// UTF-16 text to UTF-8: both byte orders, surrogate pairs, unpaired
// surrogates and a trailing odd byte.
#include "platform/text_encoding.h"

#include <gtest/gtest.h>

TEST(TextEncoding, Utf16BytesToUtf8)
{
    const struct {
        std::string bytes;
        bool bigEndian;
        size_t first;
        std::string utf8;
    } cases[] = {
        {std::string("\xFF\xFE" "h\0i\0", 6), false, 2, "hi"},
        {std::string("\xFE\xFF\0h\0i", 6), true, 2, "hi"},
        {std::string("\xE9\0\xAC\x20", 4), false, 0, "\xC3\xA9\xE2\x82\xAC"},             // é €
        {std::string("\x3C\xD8\xB5\xDF", 4), false, 0, "\xF0\x9F\x8E\xB5"},                // U+1F3B5
        {std::string("\x3C\xD8" "a\0", 4), false, 0, "\xEF\xBF\xBD" "a"},                  // lone high half
        {std::string("\xB5\xDF", 2), false, 0, "\xEF\xBF\xBD"},                             // lone low half
        {std::string("a\0b", 3), false, 0, "a"},                                            // odd byte dropped
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf16BytesToUtf8(c.bytes, c.bigEndian, c.first), c.utf8) << c.utf8;
}

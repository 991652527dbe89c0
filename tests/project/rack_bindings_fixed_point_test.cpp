// Fixed-point text of coefficients, both ways.
#include "project/rack_bindings_fixed_point.h"

#include <gtest/gtest.h>

namespace {

struct HexCase {
    float value;
    int bits;
    bool prefix;
    const char* text;
};

class FixedPointHex : public ::testing::TestWithParam<HexCase> {};

TEST_P(FixedPointHex, FormatsTwosComplementFraction)
{
    const HexCase& c = GetParam();
    EXPECT_STREQ(floatToFixedPointBinary(c.value, c.bits, c.prefix).GetString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(Values, FixedPointHex,
                         ::testing::Values(HexCase{-0.25f, 24, true, "0xE00000"},
                                           HexCase{-1.0f, 24, true, "0x800000"},
                                           HexCase{0.5f, 24, true, "0x400000"},
                                           HexCase{0.0f, 24, true, "0x000000"},
                                           HexCase{0.75f, 8, false, "60"},
                                           HexCase{1.0f, 24, false, "7FFFFF"},
                                           HexCase{3.5f, 8, false, "7F"},
                                           HexCase{-0.5f, 16, true, "0xC000"},
                                           HexCase{0.1f, 24, false, "0CCCCC"},
                                           HexCase{-0.1f, 24, false, "F33333"}));

TEST(BinaryToHex, UsesWholeBinaryGroupsUpToTheCount)
{
    EXPECT_STREQ(binaryToHexString("101", 4, false).GetString(), "");
    EXPECT_STREQ(binaryToHexString("1010", 4, true).GetString(), "0xA");
    // Bits beyond the count are ignored.
    EXPECT_STREQ(binaryToHexString("11110000", 4, false).GetString(), "F");
    // A group that is not binary adds nothing, the next one still counts.
    EXPECT_STREQ(binaryToHexString("10x10001", 8, false).GetString(), "1");
}

TEST(FixedPointParse, ReadsHexBackToTheValue)
{
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("0xE00000", 24), -0.25f);
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("800000", 24), -1.0f);
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("0x4", 24), 0.5f);      // padded on the right
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("0x40000012", 24), 0.5f);  // cut to six digits
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("0xe00000", 24), -0.25f);  // lower case
    EXPECT_FLOAT_EQ(fixedPointHexToFloat("0xG00000", 24), 0.0f);    // not hexadecimal
    EXPECT_STREQ(fixedPointHexToBinary("0xA", 8).GetString(), "10100000");
}

TEST(FixedPointParse, RoundTripsEveryEightBitCode)
{
    for (int code = 0; code < 256; ++code) {
        const float value = static_cast<float>(static_cast<signed char>(code)) / 128.0f;
        const CString hex = floatToFixedPointBinary(value, 8, true);
        EXPECT_FLOAT_EQ(fixedPointHexToFloat(hex, 8), value) << hex.GetString();
    }
}

}  // namespace

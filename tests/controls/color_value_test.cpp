// The colour value: red-green-blue to hue-luminance-saturation and back as
// tables, either side brought up to date when read, the hex and name texts,
// and the named colours.
#include "controls/color_value.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr COLORREF rgb(int r, int g, int b)
{
    return static_cast<COLORREF>(r) | (static_cast<COLORREF>(g) << 8) | (static_cast<COLORREF>(b) << 16);
}

TEST(ColorValue, HueLuminanceSaturationFromRedGreenBlue)
{
    struct Case {
        int r, g, b;
        float hue, luminance, saturation;
    };
    const Case cases[] = {
        {255, 0, 0, 360.0f, 0.5f, 1.0f},  // red is at 360: only a hue above 360 wraps
        {0, 255, 0, 120.0f, 0.5f, 1.0f},
        {0, 0, 255, 240.0f, 0.5f, 1.0f},
        {255, 255, 0, 60.0f, 0.5f, 1.0f},   // red and green tie: green's rule wins
        {0, 255, 255, 180.0f, 0.5f, 1.0f},  // green and blue tie: blue's rule, the same hue
        {255, 0, 255, 300.0f, 0.5f, 1.0f},
        {255, 128, 0, 30.1176f, 0.5f, 1.0f},
        {100, 149, 237, 218.5401f, 337.0f / 510.0f, 137.0f / 173.0f},  // lighter than half: the other saturation
        {64, 32, 32, 360.0f, 96.0f / 510.0f, 32.0f / 96.0f},
        {128, 128, 128, 0.0f, 256.0f / 510.0f, 0.0f},
        {0, 0, 0, 0.0f, 0.0f, 0.0f},
        {255, 255, 255, 0.0f, 1.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.r << "," << c.g << "," << c.b);
        const CColorValue color(rgb(c.r, c.g, c.b));
        EXPECT_NEAR(color.getHue(), c.hue, 1e-3);
        EXPECT_NEAR(color.getLuminance(), c.luminance, 1e-5);
        EXPECT_NEAR(color.getSaturation(), c.saturation, 1e-5);
        // Reading the other side changes nothing.
        EXPECT_EQ(static_cast<COLORREF>(color), rgb(c.r, c.g, c.b));
    }
}

TEST(ColorValue, RedGreenBlueFromHueLuminanceSaturation)
{
    struct Case {
        float hue, luminance, saturation;
        int r, g, b;
    };
    const Case cases[] = {
        {0.0f, 0.5f, 1.0f, 255, 0, 0},
        {120.0f, 0.5f, 1.0f, 0, 255, 0},
        {240.0f, 0.5f, 1.0f, 0, 0, 255},
        {360.0f, 0.5f, 1.0f, 255, 0, 0},
        {60.0f, 0.5f, 1.0f, 255, 255, 0},
        {30.0f, 0.5f, 1.0f, 255, 127, 0},      // 127.5 truncated
        {-30.0f, 0.5f, 1.0f, 255, 0, 127},     // a hue below 0 comes round once
        {210.0f, 0.25f, 0.5f, 31, 63, 95},
        {0.0f, 0.75f, 1.0f, 255, 127, 127},    // lighter than half: m2 = l + s - l s
        {200.0f, 0.5f, 0.0f, 127, 127, 127},   // no saturation: grey of the luminance
        {0.0f, 1.0f, 0.0f, 255, 255, 255},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hue << "," << c.luminance << "," << c.saturation);
        CColorValue color(rgb(9, 9, 9));
        color.setHLS(c.hue, c.luminance, c.saturation);
        EXPECT_EQ(color.getRed(), c.r);
        EXPECT_EQ(color.getGreen(), c.g);
        EXPECT_EQ(color.getBlue(), c.b);
        EXPECT_EQ(static_cast<COLORREF>(color), rgb(c.r, c.g, c.b));
        EXPECT_FLOAT_EQ(color.getHue(), c.hue) << "the values set stay as set";
    }
}

TEST(ColorValue, EachSetterLeavesTheOtherSideToBeRecomputed)
{
    CColorValue color(rgb(255, 0, 0));
    EXPECT_FLOAT_EQ(color.getLuminance(), 0.5f);
    color.setLuminance(0.25f);  // hue 360 and saturation 1 kept
    EXPECT_EQ(static_cast<COLORREF>(color), rgb(127, 0, 0));
    color.setGreen(127);        // red and blue kept from the conversion
    EXPECT_EQ(static_cast<COLORREF>(color), rgb(127, 127, 0));
    EXPECT_NEAR(color.getHue(), 60.0f, 1e-4);
    color.setSaturation(0.0f);
    EXPECT_EQ(color.getRed(), color.getBlue());
    color.setRGB(10, 20, 30);   // red, green, blue in that order
    EXPECT_EQ(color.getRed(), 10);
    EXPECT_EQ(color.getGreen(), 20);
    EXPECT_EQ(color.getBlue(), 30);
    color.setHue(0.0f);
    color.setBlue(200);
    EXPECT_EQ(static_cast<COLORREF>(color) & 0xFF0000u, 200u << 16);

    // The fourth byte of a COLORREF goes through as it came.
    const CColorValue marked(0x01000000u | rgb(1, 2, 3));
    EXPECT_EQ(static_cast<COLORREF>(marked), 0x01030201u);
    EXPECT_EQ(marked.toString(), "#010203") << "no named colour has a fourth byte";
}

TEST(ColorValue, HexTexts)
{
    struct Case {
        const char* text;
        bool read;
        COLORREF color;
    };
    const Case cases[] = {
        {"FF8000", true, rgb(255, 128, 0)}, {"ff8000", true, rgb(255, 128, 0)}, {"0A0B0C", true, rgb(10, 11, 12)},
        {"12345", true, rgb(0x12, 0x34, 0x5)}, {"FF80", false, 0},           {"GG0000", false, 0},
        {"", false, 0},                      {"#FF8000", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CColorValue color(rgb(255, 255, 255));
        EXPECT_EQ(color.fromHexString(c.text), c.read);
        EXPECT_EQ(static_cast<COLORREF>(color), c.color) << "a failed read leaves black";
    }
    EXPECT_EQ(CColorValue(rgb(255, 128, 0)).toHexString(), "FF8000");
    EXPECT_EQ(CColorValue(rgb(10, 11, 12)).toHexString(), "0A0B0C");
}

TEST(ColorValue, NamesOfColours)
{
    struct Case {
        COLORREF color;
        const char* text;
    };
    const Case cases[] = {
        {rgb(0, 255, 255), "cyan"},          // aqua too: the later name
        {rgb(255, 0, 255), "magenta"},       // fuchsia too
        {rgb(211, 211, 211), "lightgrey"},
        {rgb(100, 149, 237), "cornflower"},
        {rgb(143, 188, 139), "darkseagreen"},
        {rgb(143, 188, 143), "#8FBC8F"},     // the usual darkseagreen is not this one
        {rgb(128, 128, 128), "gray"},
        {rgb(0, 0, 0), "black"},
        {rgb(154, 205, 50), "yellowgreen"},
        {rgb(1, 2, 3), "#010203"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CColorValue(c.color).toString(), c.text);

    ASSERT_EQ(CColorValue::kNamedColorCount, 140);
    EXPECT_EQ(CColorValue::getNamedColorName(0), "aliceblue");
    EXPECT_EQ(CColorValue::getNamedColor(0), rgb(240, 248, 255));
    EXPECT_EQ(CColorValue::getNamedColorName(17), "cornflower");
    EXPECT_EQ(CColorValue::getNamedColorName(139), "yellowgreen");
    EXPECT_EQ(CColorValue::getNamedColorName(140), "");
    EXPECT_EQ(CColorValue::getNamedColor(-1), 0u);
    for (int i = 1; i < CColorValue::kNamedColorCount; ++i)
        EXPECT_LT(std::string(CColorValue::getNamedColorName(i - 1)), std::string(CColorValue::getNamedColorName(i)))
            << "alphabetical at " << i;
    for (int i = 0; i < CColorValue::kNamedColorCount; ++i) {
        const std::string name = CColorValue::getNamedColorName(i).str();
        EXPECT_EQ(name.find("grey") != std::string::npos, name == "lightgrey") << name;
        EXPECT_NE(name, "lightgray");
    }
}

}  // namespace

#include "modules/module_math.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

TEST(ModuleMathTest, NormalizedAndLinearMappingsAreInverse)
{
    struct Case { float lower, upper, value, normalized; };
    const Case cases[] = {
        { 10.0f, 18000.0f, 10.0f, 0.0f },
        { 10.0f, 18000.0f, 18000.0f, 1.0f },
        { -12.0f, 12.0f, 0.0f, 0.5f },
        { -12.0f, 12.0f, 6.0f, 0.75f },
        { 0.8f, 10.0f, 5.4f, 0.5f },
        { -96.0f, 0.0f, -24.0f, 0.75f },
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(calcNormalized(c.lower, c.upper, c.value), c.normalized, 1e-6f) << c.lower << ".." << c.upper;
        EXPECT_NEAR(calcLinearValue(c.lower, c.upper, c.normalized), c.value, 1e-3f) << c.lower << ".." << c.upper;
    }
}

TEST(ModuleMathTest, EqualLimitsGiveZeroNotADivisionByZero)
{
    for (float limit : { 0.0f, 1.0f, -12.0f, 1000.0f }) {
        for (float value : { limit, limit + 1.0f, limit - 5.0f }) {
            const float n = calcNormalized(limit, limit, value);
            EXPECT_TRUE(std::isfinite(n));
            EXPECT_EQ(n, 0.0f);
            EXPECT_EQ(calcLinearValue(limit, limit, n), limit);
        }
    }
    EXPECT_EQ(calcLogNormalized(100.0f, 100.0f, 100.0f), 0.0f);
    EXPECT_EQ(calcLogNormalized(0.0f, 100.0f, 10.0f), 0.0f);
}

TEST(ModuleMathTest, LogNormalizedIsLinearInOctaves)
{
    // 32..16000 Hz: 250 Hz lies log10(250/32)/log10(500) of the way.
    EXPECT_NEAR(calcLogNormalized(32.0f, 16000.0f, 250.0f), std::log10(250.0 / 32.0) / std::log10(500.0), 1e-6);
    EXPECT_NEAR(calcLogNormalized(10.0f, 1000.0f, 100.0f), 0.5f, 1e-6f);
    EXPECT_NEAR(calcLogNormalized(10.0f, 1000.0f, 1000.0f), 1.0f, 1e-6f);
}

TEST(ModuleMathTest, DecibelConversion)
{
    EXPECT_FLOAT_EQ(dBToLinear(0.0f), 1.0f);
    EXPECT_NEAR(dBToLinear(-20.0f), 0.1f, 1e-7f);
    EXPECT_NEAR(dBToLinear(6.0f), 1.9952623f, 1e-6f);
    EXPECT_NEAR(dBToLinear(-16.0f), 0.15848932f, 1e-7f);
}

TEST(ModuleMathTest, TextsUseAPointWhateverTheLocale)
{
    const auto expectTexts = [] {
        EXPECT_EQ(modtext::decimal(1.5f, 2), "1.50");
        EXPECT_EQ(modtext::decimal(100.4f, 0), "100");
        EXPECT_EQ(modtext::decimal(5.7f, 0), "6");
        EXPECT_EQ(modtext::decimal(1.414f, 3), "1.414");
        EXPECT_EQ(modtext::plain(0.25f), "0.250000");
        EXPECT_FLOAT_EQ(modtext::toFloat(" 12.5abc"), 12.5f);
        EXPECT_FLOAT_EQ(modtext::toFloat("-3"), -3.0f);
        EXPECT_FLOAT_EQ(modtext::toFloat("+7.25"), 7.25f);
        EXPECT_EQ(modtext::toFloat("abc"), 0.0f);
        EXPECT_EQ(modtext::toFloat(""), 0.0f);
        EXPECT_EQ(modtext::toFloat("1e-999"), 0.0f);
    };
    expectTexts();
    // A locale with a decimal comma must not change the texts.
    velkari::test::ScopedCommaLocale locale;
    SKIP_WITHOUT_COMMA_LOCALE(locale);
    expectTexts();
}

TEST(ModuleMathTest, ClampedIntegersAndSliderPositions)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        int lo, hi, expected;
    };
    for (const Case& c : {Case{12.9, 0, 100, 12}, Case{-12.9, -100, 100, -12}, Case{1e30, 0, 1024, 1024},
                          Case{-1e30, 0, 1024, 0}, Case{inf, 0, 5, 5}, Case{-inf, -5, 5, -5},
                          Case{std::nan(""), 3, 5, 3}, Case{std::nan(""), -5, 5, 0}, Case{5e9, 1, 2147483647, 2147483647}})
        EXPECT_EQ(clampedInteger(c.value, c.lo, c.hi), c.expected) << c.value;

    EXPECT_EQ(sliderPosition(0.5f), 128);
    EXPECT_EQ(sliderPosition(0.999f), 255);
    EXPECT_EQ(sliderPosition(1.0f), 256);
    EXPECT_EQ(sliderPosition(1e30f), 256);
    EXPECT_EQ(sliderPosition(-1e30f), 0);
    EXPECT_EQ(sliderPosition(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(sliderPosition(0.25f, 100), 25);
}

TEST(ModuleMathTest, VolumeText)
{
    EXPECT_EQ(modtext::volume(0.0f), "-96.0");
    EXPECT_EQ(modtext::volume(1.0f), "0.00");
    EXPECT_EQ(modtext::volume(0.5f), "-6.02");
    EXPECT_EQ(modtext::volume(0.1f), "-20.00");
}

// Numbers as text for files, settings and generated source: the C locale's
// notation under a user locale with a decimal comma, both ways.
#include "platform/number_text.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace velkari::test {
namespace {

void expectCNotation()
{
    struct FixedCase {
        double value;
        int decimals;
        const char* text;
    };
    for (const FixedCase& c : {FixedCase{44100.0, 1, "44100.0"}, FixedCase{1.5, 2, "1.50"}, FixedCase{2.5, 0, "2"},
                               FixedCase{-0.125, 3, "-0.125"}, FixedCase{1234.5678, 1, "1234.6"},
                               FixedCase{0.25, 6, "0.250000"}, FixedCase{1e21, 0, "1000000000000000000000"},
                               FixedCase{3.0, -4, "3"}})
        EXPECT_EQ(formatFixed(c.value, c.decimals), c.text) << c.value << " with " << c.decimals;
    EXPECT_EQ(formatFixed(std::numeric_limits<double>::quiet_NaN(), 2), "nan");
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::infinity(), 2), "-inf");
    EXPECT_EQ(formatFixed(1.0 / 3.0, 5000).GetLength(), 1002) << "decimals are limited to 1000";
    EXPECT_EQ(formatFixed(-std::numeric_limits<double>::max(), 0).GetLength(), 310);

    EXPECT_EQ(formatGeneral(0.5, 6), "0.5");
    EXPECT_EQ(formatGeneral(1234567.0, 3), "1.23e+06");
    EXPECT_EQ(formatGeneral(2.75, 0), "3");

    struct LeadingCase {
        const char* text;
        double value;
    };
    for (const LeadingCase& c : {LeadingCase{"2.5", 2.5}, LeadingCase{"  -1e3xyz", -1000.0}, LeadingCase{"3,75", 3.0},
                                 LeadingCase{"abc", 0.0}, LeadingCase{"", 0.0}, LeadingCase{"0x10", 16.0},
                                 LeadingCase{"+-1", 0.0}, LeadingCase{"12.5dB", 12.5}})
        EXPECT_DOUBLE_EQ(leadingNumber(c.text), c.value) << '"' << c.text << '"';
    EXPECT_EQ(leadingNumber(nullptr), 0.0);
    EXPECT_EQ(leadingInteger("  42abc"), 42);
    EXPECT_EQ(leadingInteger("-15"), -15);
    EXPECT_EQ(leadingInteger("x7"), 0);
    EXPECT_EQ(leadingInteger("99999999999999999999"), std::numeric_limits<long long>::max());

    struct DecimalCase {
        const char* text;
        bool ok;
        double value;
    };
    for (const DecimalCase& c : {DecimalCase{"44100.0", true, 44100.0}, DecimalCase{" 48000 \r", true, 48000.0},
                                 DecimalCase{"-2.5", true, -2.5}, DecimalCase{"+1e3", true, 1000.0},
                                 DecimalCase{"44100,0", false, 0}, DecimalCase{"12abc", false, 0},
                                 DecimalCase{"", false, 0}, DecimalCase{"+", false, 0}, DecimalCase{"+-1", false, 0},
                                 DecimalCase{"inf", false, 0}, DecimalCase{"nan", false, 0},
                                 DecimalCase{"1e999", false, 0}, DecimalCase{"0x10", false, 0}}) {
        double value = -7.0;
        EXPECT_EQ(parseDecimal(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.ok ? c.value : -7.0) << '"' << c.text << '"';
    }

    struct IntegerCase {
        const char* text;
        bool ok;
        long long value;
    };
    for (const IntegerCase& c : {IntegerCase{"64", true, 64}, IntegerCase{" -1 ", true, -1},
                                 IntegerCase{"+3", true, 3}, IntegerCase{"100000000", true, 100000000},
                                 IntegerCase{"sixty-four", false, 0}, IntegerCase{"7x", false, 0},
                                 IntegerCase{"1.5", false, 0}, IntegerCase{"", false, 0},
                                 IntegerCase{"--1", false, 0}, IntegerCase{"99999999999999999999", false, 0}}) {
        long long value = -7;
        EXPECT_EQ(parseInteger(c.text, value), c.ok) << '"' << c.text << '"';
        EXPECT_EQ(value, c.ok ? c.value : -7) << '"' << c.text << '"';
    }
}

TEST(NumberText, CNotationInTheCLocale)
{
    expectCNotation();
}

TEST(NumberText, CNotationUnderALocaleWithADecimalComma)
{
    ScopedCommaLocale locale;
    SKIP_WITHOUT_COMMA_LOCALE(locale);
    ASSERT_EQ(std::string(std::localeconv()->decimal_point), ",") << locale.name();
    expectCNotation();
}

}  // namespace
}  // namespace velkari::test

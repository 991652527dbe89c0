// The preset files' text helpers: lines cut off a buffer, "id:value" lines,
// and numbers to text and back in the C locale.
#include "project/preset_text.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <clocale>
#include <cmath>
#include <string>

namespace {

TEST(PresetText, CutFirstLineTakesOneLineAtATime)
{
    std::string buffer = "first\nsecond\r\n\nlast";
    std::vector<std::string> lines;
    while (const std::optional<CString> line = cutFirstLine(buffer))
        lines.push_back(line->str());
    EXPECT_EQ(lines, (std::vector<std::string>{"first", "second", "", "last"}));
    EXPECT_TRUE(buffer.empty());
    EXPECT_FALSE(cutFirstLine(buffer).has_value()) << "an empty buffer gives nothing";

    buffer = "only";
    EXPECT_EQ(cutFirstLine(buffer)->str(), "only");
    EXPECT_TRUE(buffer.empty());
    buffer = "a\nb";
    EXPECT_EQ(cutFirstLine(buffer)->str(), "a");
    EXPECT_EQ(buffer, "b") << "the rest moves to the front";
    buffer = "\n";
    EXPECT_EQ(cutFirstLine(buffer)->str(), "");
    EXPECT_FALSE(cutFirstLine(buffer).has_value());
}

TEST(PresetText, IdAndValueOfALine)
{
    struct Case {
        const char* line;
        int id;
        double value;
    };
    const Case cases[] = {
        {"12:0.500000", 12, 0.5},   {"3:-2.7", 3, -2.7},        {"no colon", -1, -1.0},
        {":4", 0, 4.0},             {"7:", 7, 0.0},             {" 9 : 1e3 ", 9, 1000.0},
        {"x:y", 0, 0.0},            {"1:2:3", 1, 2.0},          {"-5:+6.5", -5, 6.5},
        {"99999999999:1", INT_MAX, 1.0}, {"4:1e999", 4, HUGE_VAL}, {"4:-1e-999", 4, -0.0},
        {"", -1, -1.0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(parsePresetId(c.line), c.id) << c.line;
        EXPECT_EQ(parsePresetValue(c.line), c.value) << c.line;
    }
}

TEST(PresetText, NumbersAsAtolAndAtofReadThem)
{
    EXPECT_EQ(textToLong("  -1"), -1);
    EXPECT_EQ(textToLong("+42abc"), 42);
    EXPECT_EQ(textToLong("abc"), 0);
    EXPECT_EQ(textToLong("-99999999999"), INT_MIN);
    EXPECT_EQ(textToLong("4294967295"), INT_MAX) << "held within 32 bits, as Windows' long";
    EXPECT_EQ(textToLong("3.9"), 3);
    EXPECT_EQ(textToLong(nullptr), 0);
    EXPECT_EQ(textToDouble(" 12.5abc"), 12.5);
    EXPECT_EQ(textToDouble("-0.25"), -0.25);
    EXPECT_EQ(textToDouble("+-1"), 0.0);
    EXPECT_EQ(textToDouble("1,5"), 1.0) << "a comma ends the number";
    EXPECT_TRUE(std::isnan(textToDouble("nan")));
    EXPECT_EQ(textToDouble("-inf"), -HUGE_VAL);
}

TEST(PresetText, NumberTexts)
{
    EXPECT_EQ(intToNewString(-1), "-1");
    EXPECT_EQ(intToNewString(INT_MIN), "-2147483648");
    EXPECT_EQ(uintToNewString(0xFFFFFFFFu), "4294967295");
    EXPECT_EQ(floatToNewString(0.5f, 6), "0.500000");
    EXPECT_EQ(floatToNewString(0.1f, 6), "0.100000");
    EXPECT_EQ(floatToNewString(-2.0f, 0), "-2");
    EXPECT_EQ(doubleToNewString(1.0 / 3.0, 6), "0.333333");
    EXPECT_EQ(doubleToNewString(2.5, -3), "2.500000") << "a negative precision is printf's default";
    EXPECT_EQ(doubleToNewString(0.1, 40), "0.10000000000000000555111512312578") << "held at 32 decimals";
    // The largest magnitudes at the largest precision fit.
    const CString huge = doubleToNewString(-DBL_MAX, 32);
    EXPECT_EQ(huge.GetLength(), 1 + 309 + 1 + 32);
    EXPECT_EQ(huge.Left(4), "-179");
    EXPECT_EQ(floatToNewString(FLT_MAX, 6).GetLength(), 39 + 7);
    EXPECT_EQ(doubleToNewString(std::nan(""), 6), "nan");
    EXPECT_EQ(joinToNewString("ab", "cd"), "abcd");
    EXPECT_EQ(joinToNewString(nullptr, "cd"), "cd");
}

TEST(PresetText, APointWhateverTheLocale)
{
    const char* had = std::setlocale(LC_NUMERIC, nullptr);
    const std::string saved = had ? had : "C";
    ASSERT_NE(std::setlocale(LC_NUMERIC, "de_DE.UTF-8"), nullptr) << "the test needs a locale with a decimal comma";
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.1f", 0.5);
    EXPECT_STREQ(printed, "0,5") << "the locale writes a comma";
    EXPECT_EQ(floatToNewString(0.5f, 6), "0.500000");
    EXPECT_EQ(doubleToNewString(-1234.5, 2), "-1234.50");
    EXPECT_EQ(textToDouble("0.75"), 0.75);
    EXPECT_EQ(parsePresetValue("3:2.5"), 2.5);
    std::setlocale(LC_NUMERIC, saved.c_str());
}

}  // namespace

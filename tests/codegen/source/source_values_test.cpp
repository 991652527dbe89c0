// Numbers, truth values and GUIDs in generated source.
#include "codegen/source/source_values.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <set>
#include <string>

namespace {

struct NumberCase {
    double value;
    const char* text;
};

const NumberCase kDoubles[] = {
    {0.5, "0.500000"},       {-12.0, "-12.000000"},    {1e10, "10000000000.000000"}, {0.1, "0.100000"},
    {-0.0000004, "-0.000000"}, {0.0, "0.000000"},      {2.0000005, "2.000001"},       {-2.7, "-2.700000"},
    {123456.789, "123456.789000"}, {std::numeric_limits<double>::quiet_NaN(), "0.000000"},
    {std::numeric_limits<double>::infinity(), "0.000000"}, {-std::numeric_limits<double>::infinity(), "0.000000"},
};

void expectPrintfForms()
{
    for (const NumberCase& c : kDoubles)
        EXPECT_EQ(doubleToString(c.value), c.text) << c.text;
    EXPECT_EQ(floatToString(0.1f), "0.100000");
    EXPECT_EQ(floatToString(0.5f), "0.500000");
    EXPECT_EQ(floatToString(-2.7f), "-2.700000");
    EXPECT_EQ(floatToString(1e10f), "10000000000.000000");
    EXPECT_EQ(floatToString(std::nanf("")), "0.000000");
    EXPECT_EQ(fixedToString(0.5, 4), "0.5000");
    EXPECT_EQ(fixedToString(-1.23456, 4), "-1.2346");
}

}  // namespace

TEST(SourceValuesTest, NumbersTakeTheFixedSixDecimalForm)
{
    expectPrintfForms();
}

TEST(SourceValuesTest, DecimalCommaLocaleStillWritesPoints)
{
    const std::string had = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the test needs a locale with a decimal comma";
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5") << "the locale is in force";
    expectPrintfForms();
    std::setlocale(LC_ALL, had.c_str());
}

TEST(SourceValuesTest, TruthValuesAndGuids)
{
    EXPECT_EQ(boolToString(true), "true");
    EXPECT_EQ(boolToString(false), "false");
    std::set<std::string> guids;
    for (int i = 0; i < 20; ++i) {
        const CString guid = newGuidString();
        ASSERT_EQ(guid.GetLength(), 38);
        EXPECT_EQ(guid[0], '{');
        EXPECT_EQ(guid[37], '}');
        EXPECT_EQ(guid[9], '-');
        EXPECT_EQ(guid[14], '-');
        EXPECT_EQ(guid[19], '-');
        EXPECT_EQ(guid[24], '-');
        guids.insert(guid.str());
    }
    EXPECT_EQ(guids.size(), 20u);
}

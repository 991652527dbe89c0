// A preset's items read in one pass: the same answers the single-item
// readers give, for whole files and for files that are odd or cut short.
#include "project/preset_items.h"

#include "project/preset_file.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The lines after the control lines: the two track-pad lines, the step
// count and steps x 7 program values (value v of step s is s + v / 10).
std::string programLines(int nSteps)
{
    std::string text = "-1\n-1\n" + std::to_string(nSteps) + "\n";
    for (int s = 0; s < nSteps; ++s)
        for (int v = 0; v < 7; ++v)
            text += std::to_string(s) + "." + std::to_string(v) + "00000\n";
    return text;
}

struct Case {
    const char* what;
    std::string text;
    std::optional<std::string> name;
    std::vector<std::pair<int, double>> controls;  // id, value (0.0: none)
    std::vector<std::pair<std::pair<int, int>, double>> program;  // (step, value), value
    std::vector<std::pair<int, std::optional<double>>> users;  // index, value
    std::vector<double> leading;
};

}  // namespace

TEST(PresetItems, OnePassGivesWhatEachSingleItemReaderGives)
{
    const std::string full = std::string("Warm\n3\n0:0.750000\n41:1.000000\n0:9.000000\n") + programLines(16) +
                             "0:1.500000\n1:-2.250000\n3:9.000000\n1:7.000000\n";
    const Case cases[] = {
        {"a whole file", full, "Warm",
         {{0, 0.75}, {41, 1.0}, {5, 0.0}},
         {{{0, 0}, 0.0}, {{3, 4}, 3.4}, {{15, 6}, 15.6}, {{16, 0}, 0.0}, {{0, 7}, 0.0}, {{-1, 0}, 0.0}},
         {{0, 1.5}, {1, -2.25}, {2, std::nullopt}, {3, 9.0}},
         {1.5, -2.25}},
        {"nothing", "", std::nullopt, {{0, 0.0}}, {{{0, 0}, 0.0}}, {{0, std::nullopt}}, {}},
        {"the name only", "  Pad \r", "Pad", {{0, 0.0}}, {{{0, 0}, 0.0}}, {{0, std::nullopt}}, {}},
        {"cut in the control lines", "N\n4\n7:2.5\n8:3.5", "N", {{7, 2.5}, {8, 3.5}, {9, 0.0}}, {{{0, 0}, 0.0}},
         {{7, std::nullopt}}, {}},
        {"a negative control count reads no control line", "N\n-2\n0:4.0\n-1\n1\n0.5\n", "N", {{0, 0.0}},
         {{{0, 0}, 0.5}}, {{0, 4.0}}, {4.0}},
        {"fewer steps than the table", std::string("N\n0\n") + programLines(2) + "0:1.0\n", "N", {},
         {{{1, 6}, 1.6}, {{2, 0}, 0.0}}, {{0, 1.0}}, {1.0}},
        {"no step count line", "N\n0\n-1\n-1", "N", {}, {{{0, 0}, 0.0}}, {{0, std::nullopt}}, {}},
        {"program cut short", "N\n0\n-1\n-1\n16\n0.25\n0.5\n", "N", {}, {{{0, 1}, 0.5}, {{0, 2}, 0.0}},
         {{0, std::nullopt}}, {}},
        {"a colon in the track-pad lines counts as a user variable", "N\n0\n0:3.0\n-1\n0\n1:4.0\n", "N", {},
         {{{0, 0}, 0.0}}, {{0, 3.0}, {1, 4.0}}, {3.0, 4.0}},
        {"carriage returns", "N\r\n1\r\n5:0.5\r\n-1\r\n-1\r\n1\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n0:8\r\n", "N",
         {{5, 0.5}}, {{{0, 6}, 7.0}}, {{0, 8.0}}, {8.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const CPresetItems items(c.text);
        ASSERT_EQ(items.name().has_value(), c.name.has_value());
        if (c.name) {
            EXPECT_EQ(items.name()->str(), *c.name);
        }
        for (const auto& [id, value] : c.controls) {
            EXPECT_EQ(items.controlValue(id), value) << "control " << id;
            EXPECT_EQ(presetControlValueOfText(id, c.text), value) << "control " << id;
        }
        for (const auto& [at, value] : c.program) {
            EXPECT_DOUBLE_EQ(items.joystickValue(at.first, at.second), value) << at.first << "," << at.second;
            EXPECT_DOUBLE_EQ(presetJoystickValueOfText(at.first, at.second, c.text), value);
        }
        for (const auto& [index, value] : c.users) {
            EXPECT_EQ(items.userVariable(index), value) << "user variable " << index;
            double read = -99.0;
            EXPECT_EQ(presetUserVariableOfText(index, read, c.text), value.has_value());
            EXPECT_EQ(read, value.value_or(-99.0));
        }
        EXPECT_EQ(items.leadingUserVariables(), c.leading);
    }
    const CPresetItems none;
    EXPECT_FALSE(none.name().has_value());
    EXPECT_EQ(none.controlValue(0), 0.0);
    EXPECT_TRUE(none.leadingUserVariables().empty());
}

// The units field of a control record: its units and menu-group halves read
// trimmed, and packed without ever running past the field.
#include "project/units_field.h"

#include "audio/plugin/pluginconstants.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

TEST(UnitsField, HalvesAreReadTrimmed)
{
    EXPECT_STREQ(getUnitsPart("Hz").GetString(), "Hz");
    EXPECT_STREQ(getMenuGroupPart("Hz").GetString(), "");
    const std::string padded = std::string("Hz") + std::string(30, ' ') + "Filter";
    EXPECT_STREQ(getUnitsPart(padded.c_str()).GetString(), "Hz");
    EXPECT_STREQ(getMenuGroupPart(padded.c_str()).GetString(), "Filter");
    const std::string exactly32 = "  dB" + std::string(28, ' ');
    EXPECT_STREQ(getUnitsPart(exactly32.c_str()).GetString(), "dB");
    EXPECT_STREQ(getMenuGroupPart(exactly32.c_str()).GetString(), "");
    EXPECT_STREQ(getUnitsPart(nullptr).GetString(), "");
    // Characters after 64 belong to neither half.
    const std::string longer = padded + std::string(26, ' ') + "tail";
    EXPECT_STREQ(getMenuGroupPart(longer.c_str()).GetString(), "Filter");
}

TEST(UnitsField, PackingCutsEachHalfAndNeverOverrunsTheField)
{
    struct Case {
        std::string units;
        std::string group;
        std::string unitsRead;
        std::string groupRead;
    };
    const std::string long40 = "abcdefghijklmnopqrstuvwxyz0123456789ABCD";
    const Case cases[] = {{"Hz", "Filter", "Hz", "Filter"},
                          {"Hz", "", "Hz", ""},
                          {"", "Mix", "", "Mix"},
                          {long40, long40, long40.substr(0, 32), long40.substr(0, 32)}};
    for (const Case& c : cases) {
        char field[128];
        std::memset(field, 'x', sizeof field);
        packUnitsAndMenuGroup(field, sizeof field, c.units.c_str(), c.group.c_str());
        EXPECT_EQ(field[64], '\0');
        EXPECT_EQ(field[65], 'x');  // nothing written past the terminator
        EXPECT_EQ(getUnitsPart(field).GetString(), c.unitsRead);
        EXPECT_EQ(getMenuGroupPart(field).GetString(), c.groupRead);
    }
    // A field too small for both halves gets what fits, terminated.
    char small[12];
    std::memset(small, 'x', sizeof small);
    packUnitsAndMenuGroup(small, 10, long40.c_str(), "G");
    EXPECT_EQ(std::string(small), long40.substr(0, 9));
    EXPECT_EQ(small[10], 'x');
}

TEST(UnitsField, RecordPackingWritesTheRecordsOwnBuffer)
{
    CUICtrl ctrl;
    ctrl.cControlUnits = const_cast<char*>("Hz");  // plug-in code may point at a constant text
    packUnitsAndMenuGroup(ctrl, "kHz", "Tone");
    EXPECT_EQ(ctrl.cControlUnits, ctrl.m_cControlUnitsText);
    EXPECT_STREQ(getUnitsPart(ctrl.cControlUnits).GetString(), "kHz");
    EXPECT_STREQ(getMenuGroupPart(ctrl.cControlUnits).GetString(), "Tone");
}

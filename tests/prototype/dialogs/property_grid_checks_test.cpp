// The checks of the property dialogs on what goes into the generated plug-in
// source: variable names (identifiers, not keywords, not in use for a new
// control) and enumerated lists (each becomes a C++ enum), with the words of
// each message; the shared-list question; the record's texts.
#include "prototype/dialogs/property_grid.h"

#include "audio/plugin/pluginconstants.h"
#include "project/comma_list.h"

#include <gtest/gtest.h>

#include <string>

namespace velkari::test {
namespace {

using namespace velkari::dialogs;

constexpr const char* kComboRepeatedCommas =
    "Enumerated Variable list has multiple commas in it (e.g. ,,) please remove alrepeated commas.";

TEST(PropertyGridChecks, NamesInUseAreWholeBlankSeparatedNames)
{
    struct Case {
        const char* name;
        const char* used;
        bool inUse;
    };
    const Case cases[] = {
        {"m_fB", "m_fA m_fB", true}, {"m_fA", "m_fA m_fB", true}, {"m_f", "m_fA m_fB", false},
        {"fB", "m_fA m_fB", false},  {"m_fAm", "m_fA m_fB", false}, {"x", "", false}, {"x", "x", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(isNameInUse(c.name, c.used), c.inUse) << c.name << " in [" << c.used << "]";
}

TEST(PropertyGridChecks, VariableNamesMustBeIdentifiersAndNewOnesUnused)
{
    struct Case {
        const char* name;
        bool newControl;
        const char* refusal;  // nullptr: accepted
    };
    const Case cases[] = {
        {"m_uMode", true, nullptr},
        {"_gain2", true, nullptr},
        {"m_u Mode", true, kVariableNameChars},
        {"m_uMode\t", true, kVariableNameChars},
        {"gain-db", true, kVariableNameChars},
        // Refused although the characters pass the clean-up: they are no identifiers.
        {"2ndMode", true, kVariableNameChars},
        {"", true, kVariableNameChars},
        {"a=b", true, kVariableNameChars},
        {"gr\xC3\xBCn", true, kVariableNameChars},
        {"class", true, kVariableNameChars},
        {"NULL", true, kVariableNameChars},
        {"m_fB", true, kVariableNameInUse},
        {"m_fB", false, nullptr},
        {"m_f", true, nullptr},
        {"fB", true, nullptr},
        {"int", false, kVariableNameChars},
    };
    for (const Case& c : cases) {
        const char* refusal = variableNameRefusal(c.name, c.newControl, "m_fA m_fB");
        EXPECT_STREQ(refusal, c.refusal) << "[" << c.name << "] new " << c.newControl;
    }
    // The meter dialog's own in-use words.
    EXPECT_STREQ(variableNameRefusal("m_fA", true, "m_fA", "Meter Variable name is already in use."),
                 "Meter Variable name is already in use.");
}

TEST(PropertyGridChecks, EnumeratedListsMustMakeACppEnum)
{
    struct Case {
        const char* typed;
        const char* refusal;  // nullptr: accepted; the dialog's repeated-commas text stands for itself
    };
    const Case cases[] = {
        {"LOW,MID,HIGH", nullptr},
        {" SEL1 , SEL2 ,", nullptr},
        {"Grand_Piano,Electric_Piano", nullptr},
        {"a", kEnumNoCommas},
        {"", kEnumNoCommas},
        {"a,,b", "repeated"},
        {",,a", "repeated"},                 // cleaned to ",a": its first item is empty
        {"Thistle,Rose", kEnumReservedWord},
        {"THIS,that", kEnumReservedWord},
        {"LOW,int", kEnumReservedWord},
        {"TRUE,FALSE", kEnumReservedWord},
        {"1st,2nd", kVariableNameChars},
        {"a=1,b", kVariableNameChars},
        {"gr\xC3\xBCn,rot", kVariableNameChars},
        {"Low-Pass,High", kVariableNameChars},
    };
    for (const char* repeated : {kEnumRepeatedCommas, kComboRepeatedCommas}) {
        for (const Case& c : cases) {
            const char* expected = c.refusal && std::string(c.refusal) == "repeated" ? repeated : c.refusal;
            EXPECT_STREQ(enumListRefusal(normalizeEnumList(c.typed), repeated), expected) << "[" << c.typed << "]";
        }
    }
    EXPECT_STREQ(kEnumRepeatedCommas,
                 "Enumerated Variable list has multiple commas in it (e.g. ,,) please remove repeated commas.");
    EXPECT_STREQ(kEnumNoCommas, "Enumerated Variables must be separated by commas!");
    EXPECT_STREQ(kEnumReservedWord,
                 "Enumerated Variables can not contain the word 'this' or any other reserved C++ word.");
}

TEST(PropertyGridChecks, TheSharedListQuestion)
{
    EXPECT_EQ(sharedListQuestion("A,B"),
              CString("You are altering the following existing enumerated list:\n\n\t{A,B}\n\nThis will alter it "
                      "for all other variables that share it.\n\nAre you sure you want to do this?"));
}

TEST(PropertyGridChecks, RecordTextsAreCutAndOwned)
{
    CUICtrl ctrl;
    const std::string longText(1500, 'x');
    setRecordText(ctrl.m_cControlNameText, longText.c_str());
    EXPECT_EQ(recordText(ctrl.cControlName).GetLength(), 1023);
    EXPECT_EQ(ctrl.m_cControlNameText[1023], '\0');

    // Texts that point elsewhere come into the record's buffers, unchanged.
    char units[] = "dB";
    ctrl.cControlUnits = units;
    ctrl.cVariableName = const_cast<char*>("m_fGain");
    ctrl.cMeterVariableName = nullptr;
    ownRecordTexts(ctrl);
    EXPECT_EQ(ctrl.cControlName, ctrl.m_cControlNameText);
    EXPECT_EQ(ctrl.cControlUnits, ctrl.m_cControlUnitsText);
    EXPECT_EQ(ctrl.cVariableName, ctrl.m_cVariableNameText);
    EXPECT_EQ(ctrl.cMeterVariableName, ctrl.m_cMeterVariableNameText);
    EXPECT_STREQ(ctrl.cControlUnits, "dB");
    EXPECT_STREQ(ctrl.cVariableName, "m_fGain");
    EXPECT_STREQ(ctrl.cMeterVariableName, "");
}

}  // namespace
}  // namespace velkari::test

// A plug-in control's value text and scaling: the value texts by data type,
// int rounding, the slices of enumerated controls, the log and octave tapers,
// the fast log2/pow2 approximations and the units/menu-group field.
#include "prototype/rack/control_value_text.h"

#include "audio/plugin/pluginconstants.h"
#include "prototype/view/designer_view.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>

using velkari::rack::formatControlValue;
using velkari::rack::getControlNormalizedValue;
using velkari::rack::normalizedToControlValue;
using velkari::rack::setControlValueFromPosition;

namespace {

// A control record bound to variables of all four types.
struct BoundControl {
    CUICtrl ctrl;
    int nValue = -77;
    float fValue = -77.0f;
    double dValue = -77.0;
    UINT uValue = 77;

    BoundControl(UINT uType, float lo, float hi, const char* list = "")
    {
        ctrl.uUserDataType = uType;
        ctrl.fUserDisplayDataLoLimit = lo;
        ctrl.fUserDisplayDataHiLimit = hi;
        ctrl.m_pUserCookedIntData = &nValue;
        ctrl.m_pUserCookedFloatData = &fValue;
        ctrl.m_pUserCookedDoubleData = &dValue;
        ctrl.m_pUserCookedUINTData = &uValue;
        std::strcpy(ctrl.m_cEnumeratedListText, list);
        ctrl.cEnumeratedList = ctrl.m_cEnumeratedListText;
    }
};

std::uint32_t bitsOf(float f) { return std::bit_cast<std::uint32_t>(f); }

}  // namespace

TEST(ControlValueText, FloatAndDoubleKeepOneDecimalFromFourIntegerCharacters)
{
    struct Case {
        double value;
        const char* text;
    };
    const Case cases[] = {{0.5, "0.50"},         {123.456, "123.46"}, {1234.5, "1234.5"}, {-123.4, "-123.4"},
                          {-12.345, "-12.35"},   {999.994, "999.99"}, {1000.0, "1000.0"}, {-0.25, "-0.25"},
                          {123456.78, "123456.8"}, {3.0e9, "3000000000.0"}};
    for (const Case& c : cases) {
        BoundControl f(1, 0, 1);
        f.fValue = static_cast<float>(c.value);
        EXPECT_EQ(std::string(formatControlValue(f.ctrl).GetString()), c.text) << "float " << c.value;
        BoundControl d(2, 0, 1);
        d.dValue = c.value;
        EXPECT_EQ(std::string(formatControlValue(d.ctrl).GetString()), c.text) << "double " << c.value;
    }
}

TEST(ControlValueText, IntEnumerationsAndUnknownTypes)
{
    BoundControl i(0, 0, 1);
    i.nValue = -42;
    EXPECT_STREQ(formatControlValue(i.ctrl).GetString(), "-42");

    BoundControl u(3, 0, 2, "LOW_PASS,HIGH_PASS,BAND");
    const char* names[] = {"LOW_PASS", "HIGH_PASS", "BAND", "", ""};
    const UINT values[] = {0, 1, 2, 3, 0xFFFFFFFFu};
    for (int k = 0; k < 5; ++k) {
        u.uValue = values[k];
        EXPECT_STREQ(formatControlValue(u.ctrl).GetString(), names[k]) << values[k];
    }

    BoundControl none(4, 0, 1);
    EXPECT_STREQ(formatControlValue(none.ctrl).GetString(), "unknwn");
    BoundControl unbound(1, 0, 1);
    unbound.ctrl.m_pUserCookedFloatData = nullptr;
    EXPECT_STREQ(formatControlValue(unbound.ctrl).GetString(), "unknwn");
    EXPECT_STREQ(CDesignerView::formatControlValue(nullptr).GetString(), "unknwn");
    EXPECT_STREQ(CDesignerView::formatControlValue(&i.ctrl).GetString(), "-42");

    // Unsigned all the way up: no minus sign for the top bit.
    EXPECT_STREQ(uintToString(0).GetString(), "0");
    EXPECT_STREQ(uintToString(2147483648u).GetString(), "2147483648");
    EXPECT_STREQ(uintToString(0xFFFFFFFFu).GetString(), "4294967295");
}

TEST(ControlValueScaling, RoundToIntegerFollowsPrintedRounding)
{
    const double cases[][2] = {{2.6, 3}, {2.4, 2}, {0.5, 0}, {1.5, 2}, {2.5, 2}, {-2.6, -3}, {-1.5, -2}, {1e9 + 0.7, 1e9 + 1}};
    for (const auto& c : cases)
        EXPECT_EQ(roundToInteger(c[0]), c[1]) << c[0];
}

TEST(ControlValueScaling, LinearIntControlsRoundAndStore)
{
    // lo 0, hi 10: 0.26 gives 2.6, stored 3; 0.24 gives 2.4, stored 2.
    const float cases[][2] = {{0.26f, 3}, {0.24f, 2}, {0.0f, 0}, {1.0f, 10}, {0.05f, 0}};
    for (const auto& c : cases) {
        BoundControl b(0, 0, 10);
        setControlValueFromPosition(b.ctrl, c[0]);
        EXPECT_EQ(b.nValue, static_cast<int>(c[1])) << c[0];
    }
    BoundControl negative(0, -10, 10);
    setControlValueFromPosition(negative.ctrl, 0.37f);  // -2.6
    EXPECT_EQ(negative.nValue, -3);
}

TEST(ControlValueScaling, EnumeratedControlsTakeTheirSlice)
{
    struct Case {
        const char* list;
        float hi;
        float fraction;
        UINT expected;
    };
    const Case cases[] = {
        {"A,B,C,D", 3, 1.0f, 3},      // 1/4 is exact: 1.0 falls through to the linear rule (hi = 3)
        {"A,B,C,D", 3, 0.999f, 3},
        {"A,B,C,D", 3, 0.25f, 1},
        {"A,B,C,D", 3, 0.2499f, 0},
        {"A,B,C", 2, 1.0f, 2},        // 1/3 rounds up: 1.0 is still inside the last slice
        {"A,B,C", 2, 0.999f, 2},
        {"A,B,C", 2, 0.5f, 1},
        {"A,B,C", 2, 0.0f, 0},
        {"", 10, 0.37f, 3},           // no list: linear 3.7, cut to 3
        {"A,B,C", 2, -0.5f, 0},       // below every slice: linear -1, held at 0, not 4294967295
    };
    for (const Case& c : cases) {
        BoundControl b(3, 0, c.hi, c.list);
        if (c.list[0] == '\0')
            b.ctrl.fUserDisplayDataLoLimit = 0;
        setControlValueFromPosition(b.ctrl, c.fraction);
        EXPECT_EQ(b.uValue, c.expected) << c.list << " at " << c.fraction;
    }
    // The slices need a list: other types with a list text map linearly.
    EXPECT_FLOAT_EQ(normalizedToControlValue(0, 2, 0.5f, 1, "A,B,C", false, false), 1.0f);
    EXPECT_FLOAT_EQ(CDesignerView::normalizedToControlValue(0, 2, 0.9f, 3, "A,B,C", false, false), 2.0f);
}

TEST(ControlValueScaling, LogTaper)
{
    const float cases[][2] = {{0.0f, 0.0f}, {1.0f, 100.0f}, {0.5f, 100.0f * static_cast<float>(std::log10(5.5))}};
    for (const auto& c : cases) {
        BoundControl b(1, 0, 100);
        b.ctrl.bLogSlider = true;
        b.ctrl.bExpSlider = true;  // the log taper wins
        setControlValueFromPosition(b.ctrl, c[0]);
        EXPECT_NEAR(b.fValue, c[1], 1e-4f) << c[0];
    }
}

TEST(ControlValueScaling, OctaveTaper)
{
    // 20 Hz .. 20 kHz: the middle is the geometric mean.
    BoundControl f(1, 20, 20000);
    f.ctrl.bExpSlider = true;
    setControlValueFromPosition(f.ctrl, 0.5f);
    EXPECT_NEAR(f.fValue, std::sqrt(20.0f * 20000.0f), 0.05f);
    BoundControl d(2, 20, 20000);
    d.ctrl.bExpSlider = true;
    setControlValueFromPosition(d.ctrl, 0.5f);
    EXPECT_EQ(d.dValue, static_cast<double>(f.fValue));  // widened from the same single-precision value

    // A low limit of 0 leaves the fraction itself.
    BoundControl zero(1, 0, 20000);
    zero.ctrl.bExpSlider = true;
    setControlValueFromPosition(zero.ctrl, 0.3f);
    EXPECT_EQ(zero.fValue, 0.3f);

    // On an int control the octave value is cut, not rounded: 2^3.8 = 13.93 gives 13.
    BoundControl i(0, 1, 1024);
    i.ctrl.bExpSlider = true;
    setControlValueFromPosition(i.ctrl, 0.38f);
    EXPECT_EQ(i.nValue, 13);
    EXPECT_GT(logScaleToValue(1, 1024, 0.38f), 13.5f);

    // There and back.
    for (float position : {0.0f, 0.1f, 0.5f, 0.77f, 1.0f})
        EXPECT_NEAR(valueToLogScale(20, 20000, logScaleToValue(20, 20000, position)), position, 1e-4f) << position;
}

TEST(ControlValueScaling, TypesAboveThreeAndUnboundVariablesAreLeftAlone)
{
    BoundControl none(4, 0, 100);
    setControlValueFromPosition(none.ctrl, 0.5f);
    EXPECT_EQ(none.nValue, -77);
    EXPECT_EQ(none.fValue, -77.0f);
    EXPECT_EQ(none.dValue, -77.0);
    EXPECT_EQ(none.uValue, 77u);
    BoundControl unbound(1, 0, 100);
    unbound.ctrl.m_pUserCookedFloatData = nullptr;
    setControlValueFromPosition(unbound.ctrl, 0.5f);  // no crash, nothing written
    CDesignerView::setControlValueFromPosition(nullptr, 0.5f);
    EXPECT_EQ(unbound.fValue, -77.0f);
}

TEST(ControlValueScaling, PositionOfAValueMirrorsTheTapers)
{
    BoundControl lin(1, -10, 10);
    lin.fValue = 5;
    EXPECT_FLOAT_EQ(getControlNormalizedValue(lin.ctrl), 0.75f);
    BoundControl log(1, 0, 100);
    log.ctrl.bLogSlider = true;
    log.fValue = 100;
    EXPECT_FLOAT_EQ(getControlNormalizedValue(log.ctrl), 1.0f);
    BoundControl oct(2, 20, 20000);
    oct.ctrl.bExpSlider = true;
    oct.dValue = 632.4555;
    EXPECT_NEAR(getControlNormalizedValue(oct.ctrl), 0.5f, 1e-4f);
    BoundControl same(1, 5, 5);  // equal limits: no division by zero
    same.fValue = 5;
    EXPECT_EQ(getControlNormalizedValue(same.ctrl), 0.0f);
}

TEST(FastLog2Pow2, CloseToTheExactFunctionsAndBitExact)
{
    for (float x : {0.001f, 0.5f, 1.0f, 2.0f, 3.0f, 1000.0f, 1.0e6f})
        EXPECT_NEAR(approxLog2(x), std::log2(x), 2e-4f) << x;
    for (float p : {-20.0f, -0.5f, 0.0f, 0.5f, 3.3f, 20.0f})
        EXPECT_NEAR(approxPow2(p) / std::exp2(p), 1.0f, 1e-4f) << p;
    // The approximations' own error, not exact.
    EXPECT_NE(approxLog2(1.0f), 0.0f);
    EXPECT_NEAR(approxLog2(1.0f), 0.0f, 1e-4f);
    EXPECT_NEAR(approxPow2(0.0f), 1.0f, 1e-4f);
    // Below -126 the power stops at 2^-126.
    EXPECT_EQ(bitsOf(approxPow2(-200.0f)), bitsOf(approxPow2(-126.0f)));
    EXPECT_EQ(bitsOf(approxPow2(-1.0e30f)), bitsOf(approxPow2(-126.0f)));
    // No float holds 2^128: a huge power stays finite instead of turning into garbage bits.
    EXPECT_TRUE(std::isfinite(approxPow2(200.0f)));
    EXPECT_GT(approxPow2(200.0f), 1.0e38f);
    // Bit for bit as the single-precision steps give them (worked out apart,
    // one rounding after every operation).
    EXPECT_EQ(bitsOf(approxLog2(1.0f)), 0xB6200000u);
    EXPECT_EQ(bitsOf(approxLog2(1000.0f)), 0x411F7393u);
    EXPECT_EQ(bitsOf(approxPow2(0.0f)), 0x3F800000u);
    EXPECT_EQ(bitsOf(approxPow2(3.3f)), 0x411D9580u);
    EXPECT_EQ(bitsOf(approxPow2(-2.7f)), 0x3E1D9540u);
    EXPECT_EQ(bitsOf(approxPow2(-126.0f)), 0x008000A7u);
}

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

TEST(CommaLists, TokensAndItems)
{
    struct Case {
        const char* list;
        int index;
        const char* token;  // nullptr: no token
    };
    const Case cases[] = {{"A,B,C", 0, "A"}, {"A,B,C", 2, "C"}, {"A,B,C", 3, nullptr}, {"", 0, ""},
                          {"", 1, nullptr},  {"A, B", 1, " B"}, {"A,,B", 1, ""},     {"A,B,", 2, ""},
                          {"A,B", -1, nullptr}};
    for (const Case& c : cases) {
        const auto token = getCommaToken(c.list, c.index);
        ASSERT_EQ(token.has_value(), c.token != nullptr) << c.list << " " << c.index;
        if (token) {
            EXPECT_STREQ(token->GetString(), c.token) << c.list << " " << c.index;
        }
    }
    const std::pair<const char*, int> counts[] = {{"", 0}, {"   ", 0}, {"a", 1}, {"a,b,", 3}, {"a,,b", 3}, {" a,b ", 2}};
    for (const auto& [list, n] : counts)
        EXPECT_EQ(countCommaListItems(list), n) << "[" << list << "]";
}

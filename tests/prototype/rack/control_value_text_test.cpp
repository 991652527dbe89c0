// A plug-in control's value text and scaling: the value texts by data type,
// int rounding of linear int controls, the slices of enumerated controls,
// the log and octave tapers and the position of a value. (The tapers' own
// functions, the units field and comma lists are tested with the project
// helpers.)
#include "prototype/rack/control_value_text.h"

#include "audio/plugin/pluginconstants.h"
#include "prototype/view/designer_view.h"

#include <gtest/gtest.h>

#include <cmath>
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


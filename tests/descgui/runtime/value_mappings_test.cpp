// The two scales of a bound view: log and volt-per-octave curves both ways,
// the fast base-2 logarithm and power, enumerated lists, the texts of a
// control's value and the vector joystick's mix.
#include "descgui/runtime/value_mappings.h"

#include "audio/plugin/pluginconstants.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace {

using namespace descgui;

CUICtrl controlOf(UINT type, float lo, float hi, bool log = false, bool octave = false)
{
    CUICtrl c;
    c.uUserDataType = type;
    c.fUserDisplayDataLoLimit = lo;
    c.fUserDisplayDataHiLimit = hi;
    c.bLogSlider = log;
    c.bExpSlider = octave;
    return c;
}

TEST(ValueMappings, LogCurveBothWays)
{
    const struct {
        float position;
        float normalized;
    } cases[] = {{0.f, 0.f}, {0.5f, 0.740363f}, {1.f, 1.f}, {0.1f, 0.278754f}, {0.9f, 0.959041f}};
    const CUICtrl log = controlOf(floatData, 0, 1, true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        EXPECT_NEAR(logSliderToNormalized(c.position), c.normalized, 1e-5f);
        EXPECT_NEAR(positionToNormalized(c.position, &log), c.normalized, 1e-5f);
        EXPECT_NEAR(normalizedToLogSlider(c.normalized), c.position, 1e-5f);
        EXPECT_NEAR(displayPosition(log, c.normalized), c.position, 1e-5f);
    }
}

TEST(ValueMappings, FastLogAndPowerStayCloseToTheExactOnes)
{
    for (float x : {0.01f, 0.37f, 1.f, 1.5f, 2.f, 3.f, 10.f, 20.f, 440.f, 1024.f, 20000.f, 1e6f}) {
        SCOPED_TRACE(x);
        EXPECT_NEAR(fastLog2(x), std::log2(x), 1e-3f);
    }
    for (float p : {-20.f, -3.5f, -1.f, -0.25f, 0.f, 0.5f, 1.f, 3.3f, 5.f, 10.f, 20.f}) {
        SCOPED_TRACE(p);
        EXPECT_NEAR(fastPow2(p) / std::exp2(p), 1.f, 1e-4f);
    }
    // Below the smallest normal exponent the power stays at 2^-126.
    EXPECT_NEAR(fastPow2(-200.f) / std::exp2(-126.f), 1.f, 1e-4f);
}

TEST(ValueMappings, OctaveCurveBothWays)
{
    // 20 Hz to 20480 Hz: ten octaves.
    const struct {
        float position;
        float cooked;
    } cases[] = {{0.f, 20.f}, {0.1f, 40.f}, {0.5f, 640.f}, {0.8f, 5120.f}, {1.f, 20480.f}};
    CUICtrl octave = controlOf(floatData, 20, 20480, false, true);
    float variable = 0;
    octave.m_pUserCookedFloatData = &variable;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        const float n = expSliderToNormalized(c.position, octave);
        EXPECT_NEAR(n, (c.cooked - 20.f) / 20460.f, 1e-4f);
        EXPECT_NEAR(positionToNormalized(c.position, &octave), n, 0.f);
        variable = c.cooked;
        EXPECT_NEAR(expSliderPosition(octave), c.position, 1e-4f);
        EXPECT_NEAR(displayPosition(octave, n), c.position, 1e-4f);
    }
    EXPECT_NEAR(expSliderToNormalized(0.5f, octave), 0.0303f, 1e-4f);
}

TEST(ValueMappings, OctaveCurveWithoutPositiveLimitsIsLinear)
{
    const struct {
        float lo, hi, value, position;
    } cases[] = {
        {0.f, 100.f, 25.f, 0.25f},
        {-10.f, 10.f, 5.f, 0.75f},
        {50.f, 50.f, 50.f, 0.f},
        {100.f, 20.f, 60.f, 0.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.lo << ".." << c.hi);
        CUICtrl octave = controlOf(floatData, c.lo, c.hi, false, true);
        float variable = c.value;
        octave.m_pUserCookedFloatData = &variable;
        EXPECT_FLOAT_EQ(expSliderToNormalized(0.4f, octave), 0.4f);
        EXPECT_FLOAT_EQ(expSliderPosition(octave), c.position);
        EXPECT_FLOAT_EQ(octavePosition(c.value, c.lo, c.hi), c.position);
        EXPECT_FALSE(std::isnan(displayPosition(octave, 0.3f)));
    }
    // Below the low limit an octave position is 0, never a NaN.
    EXPECT_FLOAT_EQ(octavePosition(-5.f, 20.f, 20480.f), 0.f);
    EXPECT_FLOAT_EQ(octavePosition(0.f, 20.f, 20480.f), 0.f);
}

TEST(ValueMappings, UintControlsAreNotMapped)
{
    CUICtrl list = controlOf(UINTData, 0, 3, false, true);
    UINT value = 2;
    list.m_pUserCookedUINTData = &value;
    EXPECT_FLOAT_EQ(displayPosition(list, 0.4f), 0.4f);
    // A UINT octave control sends the position, not its variable's value.
    EXPECT_FLOAT_EQ(expSliderToNormalized(0.9f, list), 0.9f);
    EXPECT_FLOAT_EQ(positionToNormalized(0.9f, &list), 0.9f);
    EXPECT_FLOAT_EQ(positionToNormalized(0.9f, nullptr), 0.9f);
}

TEST(ValueMappings, EnumeratedEntries)
{
    const struct {
        const char* list;
        int index;
        const char* entry;  // null: none
    } entries[] = {
        {"SINE,SAW,TRI", 0, "SINE"},  {"SINE,SAW,TRI", 2, "TRI"},    {"SINE,SAW,TRI", 3, nullptr},
        {"SINE,SAW,TRI", -1, nullptr}, {"SWITCH_OFF,SWITCH_ON", 0, "OFF"}, {"SWITCH_OFF,SWITCH_ON", 1, "ON"},
        {" a , b", 1, " b"},          {"a,,c", 1, ""},               {"", 0, nullptr},
        {"only", 0, "only"},
    };
    for (const auto& e : entries) {
        SCOPED_TRACE(testing::Message() << e.list << " #" << e.index);
        const auto text = getEnumEntryText(e.list, e.index);
        ASSERT_EQ(text.has_value(), e.entry != nullptr);
        if (e.entry) {
            EXPECT_EQ(*text, e.entry);
        }
    }
    const struct {
        const char* list;
        const char* text;
        int index;
    } finds[] = {
        {"SINE,SAW,TRI", "SAW", 1}, {"SINE,SAW,TRI", "SA", -1},         {"SINE,SAW,TRI", "saw", -1},
        {"a,,c", "c", -1},          {"SWITCH_OFF,SWITCH_ON", "ON", -1}, {"SWITCH_OFF,SWITCH_ON", "SWITCH_ON", 1},
        {"x,y,x", "x", 0},          {"", "", -1},
    };
    for (const auto& f : finds) {
        SCOPED_TRACE(testing::Message() << f.list << " / " << f.text);
        EXPECT_EQ(findEnumIndex(f.list, f.text), f.index);
    }
    const struct {
        const char* list;
        int count;
    } counts[] = {{"", 0}, {"one", 1}, {"a,b", 2}, {"a,,c,", 4}};
    for (const auto& c : counts)
        EXPECT_EQ(countEnumEntries(c.list), c.count) << c.list;
}

TEST(ValueMappings, TextOfTheVariableByType)
{
    int i = -42;
    float f = 3.14159f;
    double d = 1000.006;
    UINT u = 1;
    CUICtrl ci = controlOf(intData, -100, 100);
    ci.m_pUserCookedIntData = &i;
    CUICtrl cf = controlOf(floatData, 0, 10);
    cf.m_pUserCookedFloatData = &f;
    CUICtrl cd = controlOf(doubleData, 0, 2000);
    cd.m_pUserCookedDoubleData = &d;
    CUICtrl cu = controlOf(UINTData, 0, 1);
    cu.m_pUserCookedUINTData = &u;
    std::strcpy(cu.cEnumeratedList, "SWITCH_OFF,SWITCH_ON");
    EXPECT_EQ(variableText(ci).value_or("?"), "-42");
    EXPECT_EQ(variableText(cf).value_or("?"), "3.14");
    EXPECT_EQ(variableText(cd).value_or("?"), "1000.01");
    EXPECT_EQ(variableText(cu).value_or("?"), "ON");
    u = 5;
    EXPECT_FALSE(variableText(cu).has_value());
}

TEST(ValueMappings, InitialValueByTypeAndItsPosition)
{
    CUICtrl c = controlOf(floatData, 20, 20000);
    c.fInitUserFloatValue = 1000;
    c.fInitUserIntValue = 7;
    EXPECT_FLOAT_EQ(initialValue(c), 1000.f);
    EXPECT_FLOAT_EQ(initialPosition(c), (1000.f - 20.f) / 19980.f);
    c.uUserDataType = intData;
    EXPECT_FLOAT_EQ(initialValue(c), 7.f);
    c.uUserDataType = nonData;
    EXPECT_FLOAT_EQ(initialValue(c), 0.f);
    EXPECT_FLOAT_EQ(initialPosition(controlOf(floatData, 5, 5)), 0.f);
}

TEST(ValueMappings, VectorJoystickMix)
{
    const struct {
        double x, y;
        double mix[6];
    } cases[] = {
        {0, 0, {0.25, 0.25, 0.25, 0.25, 0.5, 0.5}},
        {1, 0, {0, 0, 1, 1 * 255.0 / 645 / 100, 1, 0.5}},
        {0, 1, {0, 1, 254.0 / 645 / 100, 1.0 / 645 / 100, 0.5, 1}},
        {-1, 0, {(100 - 255.0 / 645) / 100, 0, 0, 255.0 / 645 / 100, 0, 0.5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        const auto mix = computeVectorJoystickMix(c.x, c.y);
        for (int i = 0; i < 6; ++i)
            EXPECT_NEAR(mix[i], c.mix[i], 1e-6) << "part " << i;
    }
}

}  // namespace

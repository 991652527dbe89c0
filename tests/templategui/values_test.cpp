// Values and label strings of the template GUI: normalising with the tapers,
// value and default texts, list items, and label strings read and written.
#include "templategui/central_services.h"

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace {

using S = CGUICentralServices;

TEST(TemplateValuesTest, NormalisationWithTheTapers)
{
    struct Case {
        const char* name;
        float lo, hi, value;
        bool log, voltOctave;
        float expected, tolerance;
    };
    const Case cases[] = {
        {"linear middle", 0, 10, 5, false, false, 0.5f, 1e-6f},
        {"linear below", 20, 40, 10, false, false, -0.5f, 1e-6f},
        {"log middle", 0, 10, 5, true, false, 0.2403f, 5e-5f},
        {"log start", 0, 10, 0, true, false, 0.0f, 1e-6f},
        {"log end", 0, 10, 10, true, false, 1.0f, 1e-6f},
        {"volt/octave 640 of 20..20480", 20, 20480, 640, false, true, 0.5f, 1e-4f},
        {"volt/octave with low limit 0 gives the value", 0, 100, 37, false, true, 37.0f, 1e-6f},
        {"both tapers: the log map only", 0, 10, 5, true, true, 0.2403f, 5e-5f},
        {"equal limits: 0, not a division by zero", 5, 5, 5, false, false, 0.0f, 0.0f},
        {"equal limits with the log taper", 5, 5, 7, true, false, 0.0f, 0.0f},
        {"equal limits with the volt/octave taper", 5, 5, 7, false, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const float r = S::normalizeValue(c.lo, c.hi, c.value, c.log, c.voltOctave);
        EXPECT_TRUE(std::isfinite(r));
        EXPECT_NEAR(r, c.expected, c.tolerance);
    }
}

TEST(TemplateValuesTest, ControlNormalisedValueReadsTheBoundVariableByType)
{
    int i = 5;
    float f = 5.0f;
    double d = 5.0;
    UINT u = 5;
    struct Case {
        UINT type;
        bool log;
        float expected;
    };
    for (const Case& c : {Case{0, false, 0.5f}, Case{1, false, 0.5f}, Case{2, true, 0.2403f}, Case{3, false, 0.5f},
                          Case{4, false, 0.0f}}) {
        SCOPED_TRACE(c.type);
        CUICtrl ctrl;
        ctrl.uUserDataType = c.type;
        ctrl.fUserDisplayDataLoLimit = 0;
        ctrl.fUserDisplayDataHiLimit = 10;
        ctrl.bLogSlider = c.log;
        ctrl.bExpSlider = c.log;  // both set: the log map wins
        ctrl.m_pUserCookedIntData = &i;
        ctrl.m_pUserCookedFloatData = &f;
        ctrl.m_pUserCookedDoubleData = &d;
        ctrl.m_pUserCookedUINTData = &u;
        EXPECT_NEAR(S::getControlNormalizedValue(&ctrl), c.expected, 5e-5f);
    }
}

TEST(TemplateValuesTest, ValueTextsFollowTheDecimalsRule)
{
    struct Case {
        UINT type;
        double value;
        const char* expected;
    };
    const Case cases[] = {
        {1, 123.456, "123.46"}, {1, 1234.5, "1234.5"}, {1, -100.5, "-100.5"}, {1, -10.25, "-10.25"},
        {2, 123.456, "123.46"}, {2, 1234.5, "1234.5"}, {0, 42, "42"},       {0, -7, "-7"},
        {3, 1, "Saw"},          {3, 3, ""},            {9, 1, "unknwn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.type << " " << c.value);
        int i = static_cast<int>(c.value);
        float f = static_cast<float>(c.value);
        double d = c.value;
        UINT u = static_cast<UINT>(c.value);
        CUICtrl ctrl;
        ctrl.uUserDataType = c.type;
        ctrl.m_pUserCookedIntData = &i;
        ctrl.m_pUserCookedFloatData = &f;
        ctrl.m_pUserCookedDoubleData = &d;
        ctrl.m_pUserCookedUINTData = &u;
        std::strcpy(ctrl.cEnumeratedList, "Sine,Saw,Square");
        EXPECT_STREQ(S::formatControlValue(&ctrl), c.expected);
    }
}

TEST(TemplateValuesTest, DefaultTextsAllowNineIntegerCharacters)
{
    struct Case {
        UINT type;
        float initial;
        const char* list;
        const char* expected;
    };
    const Case cases[] = {
        {1, 12345.678f, "", "12345.68"},       // 5 integer characters: still 2 decimals
        {2, 12345.678f, "", "12345.68"},
        {1, 1234567936.0f, "", "1234567936.0"},  // 10 integer characters: 1 decimal
        {1, -5.5f, "", "-5.50"},
        {0, -7.9f, "", "-7"},                  // cut toward zero
        {0, 7.9f, "", "7"},
        {3, 2, "Low,Mid,High", "Low"},         // the first item whatever the value
        {3, 0, "", ""},
        {7, 0, "", "unknwn"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        CUICtrl ctrl;
        ctrl.uUserDataType = c.type;
        ctrl.fInitUserIntValue = c.initial;
        ctrl.fInitUserFloatValue = c.initial;
        ctrl.fInitUserDoubleValue = c.initial;
        std::strcpy(ctrl.cEnumeratedList, c.list);
        EXPECT_STREQ(S::formatControlDefault(&ctrl), c.expected);
    }
}

TEST(TemplateValuesTest, EnumeratedAndCommaListItems)
{
    auto item = [](const char* list, int index) {
        std::unique_ptr<char[]> p(S::getEnumItem(list, index));
        return p ? std::string(p.get()) : std::string("<null>");
    };
    auto itemOneBased = [](const char* list, int n) {
        std::unique_ptr<char[]> p(S::getEnumItemOneBased(list, n));
        return p ? std::string(p.get()) : std::string("<null>");
    };
    EXPECT_EQ(item("Sine,Saw,Square", 0), "Sine");
    EXPECT_EQ(item("Sine,Saw,Square", 2), "Square");
    EXPECT_EQ(item("Sine,Saw,Square", 3), "<null>");   // past the end
    EXPECT_EQ(item("Sine,Saw,Square", -1), "<null>");
    EXPECT_EQ(item("Sine, Saw,Square", 1), " Saw");    // items are not trimmed
    EXPECT_EQ(item("a,,b", 1), "");
    EXPECT_EQ(itemOneBased("Sine,Saw,Square", 1), "Sine");
    EXPECT_EQ(itemOneBased("Sine,Saw,Square", 3), "Square");
    EXPECT_EQ(itemOneBased("Sine,Saw,Square", 4), "<null>");
    EXPECT_EQ(itemOneBased("Sine,Saw,Square", 0), "<null>");

    EXPECT_STREQ(S::getListItem("Sine,Saw,Square", 2), "Saw");
    EXPECT_STREQ(S::getListItem("Sine,Saw,Square", 4), "");
    EXPECT_STREQ(S::getListItem("Sine,Saw,Square", 0), "");
    EXPECT_EQ(S::findCommaListItem("Sine,Saw,Square", "Saw"), 2);
    EXPECT_EQ(S::findCommaListItem("Sine,Saw,Square", "saw"), 0);  // case counts
    EXPECT_EQ(S::findCommaListItem("Sine,Saw,Square", "Triangle"), 0);
    EXPECT_EQ(S::findCommaListItem("", ""), 0);
}

TEST(TemplateValuesTest, LabelStringsParsed)
{
    CGUICentralServices services;  // no plug-in: the default face
    struct Case {
        const char* name;
        const char* spec;
        const char* text;
        const char* face;
        int height;
        int weight;
    };
    const Case cases[] = {
        {"no field", "Gain", "Gain", "Microsoft Sans Serif", 14, 400},
        {"three fields", "Gain[{[Arial}}][{[18}}][{[700}}]", "Gain", "Arial", 18, 700},
        {"one empty field", "Gain[{[}}]", "Gain", "Microsoft Sans Serif", 14, 400},
        {"empty fields", "Gain[{[}}][{[}}][{[}}]", "Gain", "Microsoft Sans Serif", 14, 400},
        {"face only", "Mix[{[Courier New}}]", "Mix", "Courier New", 14, 400},
        {"unclosed field", "Gain[{[Arial", "Gain", "Microsoft Sans Serif", 14, 400},
        {"close before open", "Gain}}]x[{[Arial", "Gain}}]x", "Microsoft Sans Serif", 14, 400},
        {"height not a number", "Q[{[Arial}}][{[big}}]", "Q", "Arial", 0, 400},
        // Numbers from a file, held within what a screen shows and a weight can be.
        {"a height beyond a screen", "Q[{[Arial}}][{[40000}}][{[400}}]", "Q", "Arial", 1000, 400},
        {"int's lowest", "Q[{[Arial}}][{[-2147483648}}][{[-5}}]", "Q", "Arial", -1000, 0},
        {"beyond int", "Q[{[Arial}}][{[99999999999}}][{[99999999999}}]", "Q", "Arial", 1000, 1000},
        {"empty spec", "", "", "Microsoft Sans Serif", 14, 400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CString text;
        CString face;
        int height = -1;
        int weight = -1;
        services.parseLabelSpec(c.spec, text, face, height, weight);
        EXPECT_STREQ(text, c.text);
        EXPECT_STREQ(face, c.face);
        EXPECT_EQ(height, c.height);
        EXPECT_EQ(weight, c.weight);
    }

    CString spec("A[{[x}}]rest");
    EXPECT_STREQ(S::takeBracketedField(spec), "x");
    EXPECT_STREQ(spec, "rest");
    CString none("no fields");
    EXPECT_STREQ(S::takeBracketedField(none), "");
    EXPECT_STREQ(none, "no fields");
}

TEST(TemplateValuesTest, LabelStringsSurviveTheRoundTripWhateverTheirText)
{
    CGUICentralServices services;
    const char* texts[] = {
        "Gain", "", "A [b] {c}", "x[{[y", "x}}]y", "[{[}}]", "ends with [{", "ends with [{\\", "[{\\[ typed",
        "}}\\] typed", "}}}]]", "[[{{[[", "back\\slash", "[{[{[", "}}}}]]]",
    };
    const char* faces[] = {"Arial", "Odd}}]Face", "Face[{[x", "Tail}"};
    for (const char* text : texts) {
        for (const char* face : faces) {
            SCOPED_TRACE(testing::Message() << "text '" << text << "' face '" << face << "'");
            const CString spec = S::composeLabelSpec(text, face, 18, 700);
            CString outText;
            CString outFace;
            int height = 0;
            int weight = 0;
            services.parseLabelSpec(spec, outText, outFace, height, weight);
            EXPECT_STREQ(outText, text);
            EXPECT_STREQ(outFace, face);
            EXPECT_EQ(height, 18);
            EXPECT_EQ(weight, 700);
        }
    }
    // A text without marker sequences is written as it is.
    EXPECT_STREQ(S::composeLabelSpec("Gain", "Arial", 18, 700), "Gain[{[Arial}}][{[18}}][{[700}}]");
}

}  // namespace

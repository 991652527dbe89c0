// Free names for new groups and for copies of templates: templates and
// user templates both count as taken, numbering starts at 0 and fills gaps,
// and a prefix that holds a blank after its first character takes the
// number without one.
#include "descgui_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using velkari::test::description;

class UniqueNamesTest : public ::testing::Test {
public:
    // A description holding the named templates and, in its "custom"
    // section, the user templates given as whole elements.
    void load(const std::vector<std::string>& templates, const std::string& custom = "")
    {
        std::string tail = "<template name=\"Editor\" size=\"400, 300\"/>";
        for (const std::string& name : templates)
            tail += "<template name=\"" + name + "\" size=\"75, 85\"/>";
        const std::string text = description("", "", custom, "", "", tail);
        ASSERT_TRUE(editor.loadDocumentBuffer(text.data(), text.size()));
    }
    // A loose element holding the attributes, to copy from.
    pugi::xml_node element(const std::string& attributes)
    {
        const std::string text = "<template " + attributes + "/>";
        EXPECT_TRUE(scratch.load_string(text.c_str()));
        return scratch.first_child();
    }

    CVkriVSTEditor editor;
    pugi::xml_document scratch;
};

TEST_F(UniqueNamesTest, EveryGroupKindStartsItsNumberingAtZero)
{
    load({});
    using Name = std::function<std::string(const CVkriVSTEditor&)>;
    const struct {
        Name name;
        const char* expected;
    } kCases[] = {
        {&CVkriVSTEditor::uniqueKnobGroupName, "Vkri KnobGroup 0"},
        {&CVkriVSTEditor::uniqueSliderGroupName, "Vkri SliderGroup 0"},
        {&CVkriVSTEditor::uniqueRadioButtonGroupName, "Vkri RadioButtonGroup 0"},
        {&CVkriVSTEditor::uniqueSwitchGroupName, "Vkri 2-StateSwitchGroup 0"},
        {&CVkriVSTEditor::uniqueMeterGroupName, "Vkri MeterGroup 0"},
        {&CVkriVSTEditor::uniqueAssignButtonGroupName, "Vkri AssignButtonGroup 0"},
        {&CVkriVSTEditor::uniqueLcdGroupName, "Vkri LCDGroup 0"},
        {&CVkriVSTEditor::uniqueJoystickGroupName, "Vkri JSGroup 0"},
        {&CVkriVSTEditor::uniqueViewContainerName, "User ViewContainer 0"},
        {&CVkriVSTEditor::uniqueSwitchViewName, "UISwitchView 0"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.name(editor), c.expected);
}

TEST_F(UniqueNamesTest, TheFirstFreeNumberIsTakenGapsFirst)
{
    const struct {
        std::vector<std::string> templates;
        const char* expected;
    } kCases[] = {
        {{"Vkri KnobGroup 0", "Vkri KnobGroup 1"}, "Vkri KnobGroup 2"},
        {{"Vkri KnobGroup 1"}, "Vkri KnobGroup 0"},
        {{"Vkri KnobGroup 0", "Vkri KnobGroup 2"}, "Vkri KnobGroup 1"},
        // Names that only look alike take nothing.
        {{"Vkri KnobGroup0", "vkri knobgroup 0", "Vkri KnobGroup 00"}, "Vkri KnobGroup 0"},
    };
    for (const auto& c : kCases) {
        load(c.templates);
        EXPECT_EQ(editor.uniqueKnobGroupName(), c.expected);
    }
}

TEST_F(UniqueNamesTest, UserTemplatesOfAnyTypeCountAsTakenNames)
{
    load({}, "<template name=\"UISwitchView 0\" vkritemplate-type=\"VkriUserTemplate\"/>"
             "<template name=\"UISwitchView 1\"/>");
    EXPECT_EQ(editor.uniqueSwitchViewName(), "UISwitchView 2");
    load({"UISwitchView 1"}, "<template name=\"UISwitchView 0\" vkritemplate-type=\"VkriUserTemplate\"/>");
    EXPECT_EQ(editor.uniqueSwitchViewName(), "UISwitchView 2");
}

TEST_F(UniqueNamesTest, ABlankIsAddedOnlyWhenThePrefixHoldsNoneAfterItsFirstCharacter)
{
    load({"Fader 0", "My Fader0"});
    const struct {
        const char* prefix;
        const char* expected;
    } kCases[] = {
        {"Fader", "Fader 1"},      {"My Fader", "My Fader1"}, {"Default", "Default 0"},
        {" Lead", " Lead 0"},      {"Knob ", "Knob 0"},       {"", " 0"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(editor.makeUniqueTemplateName(c.prefix), c.expected) << '"' << c.prefix << '"';
}

TEST_F(UniqueNamesTest, ACopiedTemplateIsNamedByItsTypeElseByItsName)
{
    load({"Vkri KnobGroup 0", "Vkri KnobGroup 3", "Fader 0"});
    const struct {
        const char* attributes;
        const char* expected;
    } kCases[] = {
        {"vkritemplate-type=\"knobgroup\" name=\"whatever\"", "Vkri KnobGroup 1"},
        {"vkritemplate-type=\"slidergroup\"", "Vkri SliderGroup 0"},
        {"vkritemplate-type=\"twostateswitchgroup\"", "Vkri 2-StateSwitchGroup 0"},
        {"vkritemplate-type=\"radiobuttongroup\"", "Vkri RadioButtonGroup 0"},
        {"vkritemplate-type=\"assignbuttongroup\"", "Vkri AssignButtonGroup 0"},
        {"vkritemplate-type=\"metergroup\"", "Vkri MeterGroup 0"},
        {"vkritemplate-type=\"lcdcontrol\"", "Vkri LCDGroup 0"},
        {"vkritemplate-type=\"joystickcontrol\"", "Vkri JSGroup 0"},
        // These two prefixes hold a blank: the number follows directly.
        {"vkritemplate-type=\"imagecontrol\"", "VKRI Image0"},
        {"vkritemplate-type=\"userViewContainer\"", "User ViewContainer0"},
        {"vkritemplate-type=\"Strip\"", "Strip 0"},
        // Without type: the name up to its last blank.
        {"name=\"Vkri KnobGroup 3\"", "Vkri KnobGroup 1"},
        {"name=\"My Big Fader 7\"", "My Big Fader 0"},
        {"name=\"Fader\"", "Fader 1"},
        {"vkritemplate-type=\"\" name=\"Fader\"", "Fader 1"},
        {"name=\"\"", "Default"},
        {"", "Default"},
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(editor.uniqueNameForTemplateType(element(c.attributes)), c.expected) << c.attributes;
        EXPECT_EQ(editor.uniqueNameForTemplateType(element(c.attributes), false), c.expected) << c.attributes;
    }
    EXPECT_EQ(editor.uniqueNameForTemplateType(pugi::xml_node()), "Default");
}

TEST_F(UniqueNamesTest, UserTemplateNamesAreListedInDocumentOrder)
{
    load({"NotUser"}, "<template name=\"Strip\" vkritemplate-type=\"VkriUserTemplate\"/>"
                      "<template name=\"Nested copy\"/>"
                      "<template name=\"Bank\" vkritemplate-type=\"VkriUserTemplate\"/>");
    int count = -1;
    const std::unique_ptr<std::string[]> names = editor.getUserTemplateNames(&count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(names[0], "Strip");
    EXPECT_EQ(names[1], "Bank");

    load({});
    count = -1;
    editor.getUserTemplateNames(&count);
    EXPECT_EQ(count, 0);
}

}  // namespace

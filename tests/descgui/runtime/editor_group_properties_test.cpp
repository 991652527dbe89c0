// Placed groups edited as a whole: each kind read into one TemplateRecord
// and written back into its member views and their elements, nested groups,
// the radio group's eight label slots, and radio labels added and removed.
#include "editor_apply_fixture.h"

#include "descgui/runtime/vkri_controls.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

using namespace VSTGUI;
using namespace descgui;
using VSTGUI::CPoint;
using VSTGUI::CRect;
using VSTGUI::CView;
using velkari::test::attr;

std::string label(const char* origin, const char* title, const char* type, const char* extra = "")
{
    return std::string("<view class=\"CTextLabel\" origin=\"") + origin + "\" size=\"40, 12\" title=\"" + title +
           "\" vkrilabel-type=\"" + type + "\" font=\"~ NormalFontSmall\" font-color=\"~ WhiteCColor\" " + extra +
           "/>";
}

std::string group(const char* origin, const char* name, const char* type)
{
    return std::string("<view class=\"CViewContainer\" origin=\"") + origin + "\" size=\"80, 80\" template=\"" + name +
           "\" name=\"" + name + "\" vkritemplate-type=\"" + type + "\" custom-view-name=\"\" sub-controller=\"\"/>";
}

std::string groupTemplate(const char* name, const std::string& views)
{
    return std::string("<template name=\"") + name +
           "\" class=\"CViewContainer\" origin=\"0, 0\" size=\"80, 80\" transparent=\"true\" bitmap=\"\">" + views +
           "</template>";
}

std::string radioLabels(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i) {
        const std::string origin = "40, " + std::to_string(i * 12);
        const std::string title = "r" + std::to_string(i + 1);
        out += label(origin.c_str(), title.c_str(), "radiobtnlabel");
    }
    return out;
}

const std::string kEdit = "<view class=\"CTextEdit\" origin=\"0, 60\" size=\"40, 16\" control-tag=\"Gain\" "
                          "title=\"0.5\" font=\"~ NormalFontSmall\"/>";

// Views of the Editor template, in this order.
enum Group { kKnobs0, kKnobsNoEdit, kSliders, kRadios, kAssigns, kJoystick, kMeters, kTwoState, kLcd, kOuter,
             kLabel, kManyRadios };

const std::string kGroups =
    "<template name=\"Editor\" size=\"600, 400\">" + group("0, 0", "KG 0", "knobgroup") +
    group("90, 0", "KG 1", "knobgroup") + group("180, 0", "SG 0", "slidergroup") +
    group("270, 0", "RG 0", "radiogroup") + group("360, 0", "AG 0", "assignbuttongroup") +
    group("450, 0", "JG 0", "joystickgroup") + group("0, 100", "MG 0", "metergroup") +
    group("90, 100", "TG 0", "switchgroup") + group("180, 100", "LG 0", "lcdgroup") +
    group("270, 100", "KG 2", "knobgroup") + label("0, 300", "Free", "") + group("360, 100", "RG 1", "radiogroup") +
    "</template>" +
    groupTemplate("KG 0", label("0, 0", "Cutoff", "") +
                              "<view class=\"CAnimKnob\" origin=\"10, 15\" size=\"40, 40\" bitmap=\"knob\" "
                              "control-tag=\"Gain\" height-of-one-image=\"40\" sub-pixmaps=\"40\"/>" +
                              kEdit) +
    groupTemplate("KG 1", label("0, 0", "Drive", "") +
                              "<view class=\"CAnimKnob\" origin=\"10, 15\" size=\"40, 40\" control-tag=\"Mode\"/>") +
    groupTemplate("SG 0", label("0, 0", "Level", "") +
                              "<view class=\"CSlider\" origin=\"0, 15\" size=\"20, 40\" bitmap=\"groove\" "
                              "control-tag=\"Gain\" orientation=\"vertical\"/>" +
                              kEdit) +
    groupTemplate("RG 0", label("0, 0", "Wave", "") +
                              "<view class=\"CVerticalSwitch\" origin=\"0, 12\" size=\"30, 60\" bitmap=\"strip\" "
                              "sub-pixmaps=\"5\" height-of-one-image=\"24\" control-tag=\"Mode\"/>" +
                              radioLabels(5)) +
    groupTemplate("AG 0",
                  "<view class=\"COnOffButton\" origin=\"0, 0\" size=\"20, 20\" control-tag=\"ASSIGNBUTTON_1\"/>"
                  "<view class=\"CKickButton\" origin=\"25, 0\" size=\"20, 20\" control-tag=\"ASSIGNBUTTON_2\"/>"
                  "<view class=\"COnOffButton\" origin=\"50, 0\" size=\"20, 20\" control-tag=\"ASSIGNBUTTON_3\"/>" +
                      label("0, 25", "One", "assignbtn1label") + label("0, 37", "Two", "assignbtn2label") +
                      label("0, 49", "Three", "assignbtn3label") + label("0, 61", "Other", "somethingelse")) +
    groupTemplate("JG 0",
                  "<view class=\"CXYPad\" origin=\"0, 0\" size=\"60, 60\" control-tag=\"JOYSTICK\" "
                  "control-tagX=\"JOYSTICK_X\" control-tagY=\"JOYSTICK_Y\" back-color=\"~ BlackCColor\" "
                  "font-color=\"~ RedCColor\" sub-controller=\"VectorJoystick\" custom-view-name=\"JoyStick\"/>"
                  "<view class=\"COptionMenu\" origin=\"0, 62\" size=\"30, 16\" control-tag=\"A_DROP\"/>"
                  "<view class=\"COptionMenu\" origin=\"40, 62\" size=\"30, 16\" control-tag=\"B_DROP\"/>" +
                      label("62, 0", "A:", "") + label("62, 20", "B", "") + label("62, 40", "Z", "")) +
    groupTemplate("MG 0", label("0, 0", "Out", "") +
                              "<view class=\"CVuMeter\" origin=\"0, 12\" size=\"20, 60\" bitmap=\"groove\" "
                              "off-bitmap=\"groove\" num-led=\"6\" control-tag=\"Gain\"/>") +
    groupTemplate("TG 0", label("0, 0", "Bypass", "") +
                              "<view class=\"COnOffButton\" origin=\"0, 12\" size=\"30, 20\" control-tag=\"Mode\"/>") +
    groupTemplate("LG 0",
                  "<view class=\"CAnimKnob\" origin=\"0, 0\" size=\"30, 30\" control-tag=\"ALPHA_WHEEL\" "
                  "custom-view-name=\"AlphaWheelKnobView\"/>"
                  "<view class=\"CAnimKnob\" origin=\"40, 0\" size=\"30, 30\" control-tag=\"LCD_KNOB\"/>" +
                      kEdit + label("0, 35", "Name", "LCDLabel", "sub-controller=\"LCDControllerControlName\"") +
                      label("40, 35", "1/4", "LCDLabel", "sub-controller=\"LCDControllerIndexCount\"")) +
    groupTemplate("KG 2", label("0, 0", "Outer", "") +
                              "<view class=\"CViewContainer\" origin=\"0, 20\" size=\"60, 50\" template=\"Inner\"/>") +
    "<template name=\"Inner\" class=\"CViewContainer\" origin=\"0, 0\" size=\"60, 50\">" + label("0, 0", "Nested", "") +
    "<view class=\"CAnimKnob\" origin=\"10, 10\" size=\"30, 30\" control-tag=\"Mode\" bitmap=\"knob\"/>" +
    "</template>" + groupTemplate("RG 1", radioLabels(10));

std::string documentText(const CUidescDocument& document)
{
    std::ostringstream out;
    document.xml().save(out);
    return out.str();
}

class GroupPropertiesTest : public velkari::test::EditorApplyTest {
protected:
    void SetUp() override
    {
        EditorApplyTest::SetUp();
        build(kGroups);
        ASSERT_EQ(frame->getNbViews(), kManyRadios + 1);
    }
    TemplateRecord read(Group g, int kind)
    {
        TemplateRecord r;
        r.kind = kind;
        EXPECT_TRUE(editor.getControlProperties(top(g), r));
        return r;
    }
    // The listed views of the kind inside the group's container.
    std::vector<CView*> members(CVkriVSTEditor::ViewListKind list, CView* container)
    {
        std::vector<CView*> out;
        for (CView* v : editor.viewList(list).views())
            if (v->getParentView() == container)
                out.push_back(v);
        return out;
    }
    std::string titleOf(CView* v) { return attr(editor.getViewNode(v), "title"); }
};

TEST_F(GroupPropertiesTest, EachKindReadsItsMembersIntoItsParts)
{
    struct Case {
        Group group;
        int kind;
        std::function<void(const TemplateRecord&)> check;
    };
    const Case cases[] = {
        {kKnobs0, kEditKnobGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.frame.origin, "0, 0");
             EXPECT_EQ(r.frame.templateName, "KG 0");
             EXPECT_EQ(r.frame.name, "KG 0");
             EXPECT_TRUE(r.frame.element);
             EXPECT_EQ(r.knob.bitmap, "knob");
             EXPECT_TRUE(r.knob.element);
             EXPECT_EQ(r.knob.valueEditMissing, 0);
             EXPECT_EQ(r.valueBox.controlTag, "Gain");
             EXPECT_TRUE(r.valueBox.element);
             EXPECT_EQ(r.groupLabel.title, "Cutoff");
         }},
        {kKnobsNoEdit, kEditKnobGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.knob.valueEditMissing, 1);
             EXPECT_EQ(r.knob.controlTag, "Mode");
             EXPECT_FALSE(r.valueBox.element);
         }},
        {kSliders, kEditSliderGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.slider.bitmap, "groove");
             EXPECT_EQ(r.slider.orientation, 0);
             EXPECT_EQ(r.valueBox.title, "0.5");
             EXPECT_EQ(r.groupLabel.title, "Level");
         }},
        {kRadios, kEditRadioButtonGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.radio.radioSwitch.subPixmaps, "5");
             EXPECT_TRUE(r.radio.switchElement);
             ASSERT_EQ(r.radio.labelCount, 5);
             for (int i = 0; i < 5; ++i) {
                 EXPECT_EQ(r.radio.labels[i].title, "r" + std::to_string(i + 1));
                 EXPECT_TRUE(r.radio.labels[i].element);
             }
             EXPECT_FALSE(r.radio.labels[5].element);
             EXPECT_EQ(r.groupLabel.title, "Wave");
         }},
        {kAssigns, kEditAssignButtonGroup,
         [](const TemplateRecord& r) {
             const char* tags[] = {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3"};
             const char* classes[] = {"COnOffButton", "CKickButton", "COnOffButton"};
             const char* titles[] = {"One", "Two", "Three"};
             for (int i = 0; i < 3; ++i) {
                 EXPECT_EQ(r.assignButtons[i].controlTag, tags[i]);
                 EXPECT_EQ(r.assignButtons[i].className, classes[i]);
                 EXPECT_EQ(r.assignButtons[i].latching, i == 1 ? 0 : 1);
                 EXPECT_TRUE(r.assignButtons[i].element);
                 EXPECT_EQ(r.assignLabels[i].title, titles[i]);
             }
             EXPECT_FALSE(r.groupLabel.element);  // other label types are not read
         }},
        {kJoystick, kEditJoystick,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.joystick.controlTag, "JOYSTICK");
             EXPECT_EQ(r.joystick.controlTagX, "JOYSTICK_X");
             EXPECT_EQ(r.joystick.fontColor, "~ RedCColor");
             EXPECT_EQ(r.joystick.customViewName, "JoyStick");
             EXPECT_TRUE(r.joystick.element);
             EXPECT_EQ(r.joystick.dropLists[0].controlTag, "A_DROP");
             EXPECT_EQ(r.joystick.dropLists[1].controlTag, "B_DROP");
             EXPECT_FALSE(r.joystick.dropLists[2].element);
             EXPECT_EQ(r.joystick.labels[0].title, "A:");
             EXPECT_EQ(r.joystick.labels[5].title, "B");
             EXPECT_FALSE(r.groupLabel.element);
         }},
        {kMeters, kEditMeterGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.meter.ledCount, "6");
             EXPECT_TRUE(r.meter.element);
             EXPECT_EQ(r.groupLabel.title, "Out");
         }},
        {kTwoState, kEditTwoStateSwitchGroup,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.switchButton.controlTag, "Mode");
             EXPECT_TRUE(r.switchButton.element);
             EXPECT_EQ(r.groupLabel.title, "Bypass");
         }},
        {kLcd, kEditLcdControl,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.lcd.alphaWheel.customViewName, "AlphaWheelKnobView");
             EXPECT_EQ(r.lcd.lcdKnob.controlTag, "LCD_KNOB");
             EXPECT_EQ(r.lcd.valueBox.controlTag, "Gain");
             EXPECT_FALSE(r.valueBox.element);
             EXPECT_EQ(r.lcd.nameLabel.title, "Name");
             EXPECT_EQ(r.lcd.countLabel.title, "1/4");
         }},
        {kLabel, kEditTextLabel,
         [](const TemplateRecord& r) {
             EXPECT_EQ(r.groupLabel.title, "Free");
             EXPECT_TRUE(r.groupLabel.element);
             EXPECT_FALSE(r.frame.element);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        c.check(read(c.group, c.kind));
    }
}

TEST_F(GroupPropertiesTest, AGroupReadAndWrittenBackLeavesTheDescriptionAsItWas)
{
    const std::pair<Group, int> groups[] = {
        {kKnobs0, kEditKnobGroup},      {kSliders, kEditSliderGroup},   {kRadios, kEditRadioButtonGroup},
        {kAssigns, kEditAssignButtonGroup}, {kMeters, kEditMeterGroup}, {kTwoState, kEditTwoStateSwitchGroup},
        {kLcd, kEditLcdControl},        {kOuter, kEditKnobGroup},       {kLabel, kEditTextLabel},
        {kJoystick, kEditJoystick},     {kKnobsNoEdit, kEditKnobGroup}, {kManyRadios, kEditRadioButtonGroup},
    };
    for (const auto& [g, kind] : groups) {
        SCOPED_TRACE(static_cast<int>(g));
        TemplateRecord r = read(g, kind);
        // Once, so that attributes the writers always write exist.
        ASSERT_TRUE(editor.applyControlProperties(top(g), r));
        const std::string once = documentText(doc());
        const CRect rect = top(g)->getViewSize();
        TemplateRecord again = read(g, kind);
        ASSERT_TRUE(editor.applyControlProperties(top(g), again));
        EXPECT_EQ(documentText(doc()), once);
        EXPECT_EQ(top(g)->getViewSize(), rect);
    }
    // The template keeps its look: transparency and bitmap are read from it.
    EXPECT_EQ(attr(templateNamed("KG 0"), "transparent"), "true");
}

TEST_F(GroupPropertiesTest, EditsReachTheMemberViewsAndTheirElements)
{
    // Knob group: group frame, knob, value box and caption.
    TemplateRecord r = read(kKnobs0, kEditKnobGroup);
    r.frame.origin = "5, 6";
    r.frame.newTemplateName = "Filter";
    r.frame.customViewName = "GroupView";
    r.knob.controlTag = "Mode";
    r.valueBox.title = "7.25";
    r.valueBox.fontColor = "amber";
    r.groupLabel.title = "Resonance";
    ASSERT_TRUE(editor.applyControlProperties(top(kKnobs0), r));
    const pugi::xml_node group = editor.getViewNode(top(kKnobs0));
    EXPECT_EQ(attr(group, "origin"), "5, 6");
    EXPECT_EQ(attr(group, "template"), "Filter");
    EXPECT_EQ(attr(group, "custom-view-name"), "GroupView");
    EXPECT_TRUE(templateNamed("Filter"));
    // The frame fits the members: the caption reaches 40 x 12, the edit 40 x 76,
    // the knob 50 x 55.
    EXPECT_EQ(attr(group, "size"), "50, 76");
    EXPECT_EQ(top(kKnobs0)->getViewSize(), CRect(5, 6, 55, 82));
    CView* knob = members(CVkriVSTEditor::kKnobs, top(kKnobs0)).at(0);
    EXPECT_EQ(static_cast<CControl*>(knob)->getTag(), 3);
    EXPECT_EQ(attr(editor.getViewNode(knob), "control-tag"), "Mode");
    auto* edit = static_cast<CTextEdit*>(members(CVkriVSTEditor::kTextEdits, top(kKnobs0)).at(0));
    EXPECT_STREQ(edit->getText(), "7.25");
    EXPECT_EQ(edit->getFontColor(), CColor(0xff, 0xa0, 0x28, 0xff));
    EXPECT_FALSE(edit->wantsFocus());
    EXPECT_EQ(frame->getFocusView(), top(kKnobs0));
    CView* caption = members(CVkriVSTEditor::kTextLabels, top(kKnobs0)).at(0);
    EXPECT_EQ(titleOf(caption), "Resonance");

    // Assignable buttons: each button its own part.
    r = read(kAssigns, kEditAssignButtonGroup);
    for (int i = 0; i < 3; ++i) {
        r.assignButtons[i].origin = std::to_string(i * 30) + ", 1";
        r.assignLabels[i].title = "L" + std::to_string(i + 1);
    }
    ASSERT_TRUE(editor.applyControlProperties(top(kAssigns), r));
    for (int i = 0; i < 3; ++i) {
        const pugi::xml_node b = r.assignButtons[i].element;
        EXPECT_EQ(attr(b, "origin"), std::to_string(i * 30) + ", 1");
        EXPECT_EQ(attr(r.assignLabels[i].element, "title"), "L" + std::to_string(i + 1));
    }
    EXPECT_EQ(titleOf(members(CVkriVSTEditor::kTextLabels, top(kAssigns)).at(3)), "Other");

    // Meter group: every meter takes the meter part.
    r = read(kMeters, kEditMeterGroup);
    r.meter.ledCount = "12";
    ASSERT_TRUE(editor.applyControlProperties(top(kMeters), r));
    EXPECT_EQ(attr(r.meter.element, "num-led"), "12");

    // LCD: the knobs by their tags, the value box and the two labels.
    r = read(kLcd, kEditLcdControl);
    r.lcd.lcdKnob.origin = "41, 1";
    r.lcd.alphaWheel.origin = "1, 1";
    r.lcd.countLabel.title = "2/4";
    r.lcd.valueBox.origin = "2, 61";
    ASSERT_TRUE(editor.applyControlProperties(top(kLcd), r));
    EXPECT_EQ(attr(r.lcd.lcdKnob.element, "origin"), "41, 1");
    EXPECT_EQ(attr(r.lcd.alphaWheel.element, "origin"), "1, 1");
    EXPECT_EQ(attr(r.lcd.countLabel.element, "title"), "2/4");
    EXPECT_EQ(attr(r.lcd.valueBox.element, "origin"), "2, 61");

    // A single text label.
    r = read(kLabel, kEditTextLabel);
    r.groupLabel.title = "Renamed";
    ASSERT_TRUE(editor.applyControlProperties(top(kLabel), r));
    EXPECT_EQ(titleOf(top(kLabel)), "Renamed");
    EXPECT_STREQ(static_cast<CTextLabel*>(top(kLabel))->getText(), "Renamed");
}

TEST_F(GroupPropertiesTest, EachKindWritesItsPartIntoItsMemberAndThatMembersElement)
{
    struct Case {
        Group group;
        int kind;
        CVkriVSTEditor::ViewListKind list;
        // Moves the member the part belongs to.
        std::function<void(TemplateRecord&)> edit;
    };
    const Case cases[] = {
        {kKnobs0, kEditKnobGroup, CVkriVSTEditor::kKnobs, [](TemplateRecord& r) { r.knob.origin = "3, 17"; }},
        {kSliders, kEditSliderGroup, CVkriVSTEditor::kSliders, [](TemplateRecord& r) { r.slider.origin = "3, 17"; }},
        {kRadios, kEditRadioButtonGroup, CVkriVSTEditor::kVerticalSwitches,
         [](TemplateRecord& r) { r.radio.radioSwitch.origin = "3, 17"; }},
        {kTwoState, kEditTwoStateSwitchGroup, CVkriVSTEditor::kOnOffButtons,
         [](TemplateRecord& r) { r.switchButton.origin = "3, 17"; }},
        {kMeters, kEditMeterGroup, CVkriVSTEditor::kMeters, [](TemplateRecord& r) { r.meter.origin = "3, 17"; }},
        {kAssigns, kEditAssignButtonGroup, CVkriVSTEditor::kOnOffButtons,
         [](TemplateRecord& r) { r.assignButtons[0].origin = "3, 17"; }},
        {kJoystick, kEditJoystick, CVkriVSTEditor::kOptionMenus,
         [](TemplateRecord& r) { r.joystick.dropLists[0].origin = "3, 17"; }},
        {kLcd, kEditLcdControl, CVkriVSTEditor::kKnobs, [](TemplateRecord& r) { r.lcd.alphaWheel.origin = "3, 17"; }},
        {kSliders, kEditSliderGroup, CVkriVSTEditor::kTextEdits,
         [](TemplateRecord& r) { r.valueBox.origin = "3, 17"; }},
        {kTwoState, kEditTwoStateSwitchGroup, CVkriVSTEditor::kTextLabels,
         [](TemplateRecord& r) { r.groupLabel.origin = "3, 17"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.group));
        TemplateRecord r = read(c.group, c.kind);
        c.edit(r);
        ASSERT_TRUE(editor.applyControlProperties(top(c.group), r));
        CView* member = members(c.list, top(c.group)).at(0);
        EXPECT_EQ(attr(editor.getViewNode(member), "origin"), "3, 17");
        EXPECT_EQ(member->getViewSize().getTopLeft(), CPoint(3, 17));
    }
}

TEST_F(GroupPropertiesTest, JoystickSubControllerNamesItsAxesUnlessTheyAreTheJoysticksOwn)
{
    struct Case {
        const char* x;
        const char* y;
        const char* subController;
        int tagX, tagY;
    };
    const Case cases[] = {
        {"JOYSTICK_X", "JOYSTICK_Y", "VectorJoystick", 32773, 32774},
        {"JOYSTICK_X", "Mode", "Joystick_X32773_Y3", 32773, 3},
        {"Gain", "Mode", "Joystick_X0_Y3", 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.x) + " " + c.y);
        TemplateRecord r = read(kJoystick, kEditJoystick);
        r.joystick.controlTagX = c.x;
        r.joystick.controlTagY = c.y;
        r.joystick.fontColor = "amber";
        r.joystick.dropLists[1].origin = "41, 63";
        r.joystick.labels[5].origin = "63, 21";
        ASSERT_TRUE(editor.applyControlProperties(top(kJoystick), r));
        const pugi::xml_node pad = r.joystick.element;
        EXPECT_EQ(attr(pad, "sub-controller"), c.subController);
        EXPECT_EQ(attr(pad, "control-tagX"), c.x);
        EXPECT_EQ(attr(pad, "control-tagY"), c.y);
        EXPECT_EQ(attr(pad, "frame-color"), "~ BlackCColor");
        EXPECT_EQ(attr(pad, "font-color"), "amber");
        auto* own = dynamic_cast<CVKRIXYPad*>(members(CVkriVSTEditor::kXYPads, top(kJoystick)).at(0));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->getTagX(), c.tagX);
        EXPECT_EQ(own->getTagY(), c.tagY);
        EXPECT_EQ(attr(r.joystick.dropLists[1].element, "origin"), "41, 63");
        EXPECT_EQ(attr(r.joystick.labels[5].element, "origin"), "63, 21");
    }
    // Other labels are left alone.
    EXPECT_EQ(titleOf(members(CVkriVSTEditor::kTextLabels, top(kJoystick)).at(2)), "Z");
}

TEST_F(GroupPropertiesTest, ANestedGroupIsReadAndWrittenWithTheOuterRecordButNotItsFrame)
{
    TemplateRecord r = read(kOuter, kEditKnobGroup);
    // The knob of the nested container is the last one read; the frame part is the outer group's.
    EXPECT_EQ(r.knob.controlTag, "Mode");
    EXPECT_EQ(r.groupLabel.title, "Nested");
    EXPECT_EQ(r.frame.templateName, "KG 2");
    EXPECT_EQ(r.knob.valueEditMissing, 1);
    CView* inner = members(CVkriVSTEditor::kContainers, top(kOuter)).at(0);
    const CRect innerRect = inner->getViewSize();

    r.groupLabel.title = "Both";
    r.knob.origin = "12, 12";
    ASSERT_TRUE(editor.applyControlProperties(top(kOuter), r));
    EXPECT_EQ(titleOf(members(CVkriVSTEditor::kTextLabels, top(kOuter)).at(0)), "Both");
    EXPECT_EQ(titleOf(members(CVkriVSTEditor::kTextLabels, inner).at(0)), "Both");
    EXPECT_EQ(attr(editor.getViewNode(members(CVkriVSTEditor::kKnobs, inner).at(0)), "origin"), "12, 12");
    // The nested container keeps its place and size.
    EXPECT_EQ(inner->getViewSize(), innerRect);
}

TEST_F(GroupPropertiesTest, RadioLabelsFillAtMostTheRecordsEightSlots)
{
    // Written back slot by slot in list order.
    TemplateRecord r = read(kRadios, kEditRadioButtonGroup);
    for (int i = 0; i < 5; ++i)
        r.radio.labels[i].title = "slot" + std::to_string(i + 1);
    ASSERT_TRUE(editor.applyControlProperties(top(kRadios), r));
    const auto labels = members(CVkriVSTEditor::kTextLabels, top(kRadios));
    ASSERT_EQ(labels.size(), 6u);
    EXPECT_EQ(titleOf(labels[0]), "Wave");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(titleOf(labels[i + 1]), "slot" + std::to_string(i + 1));
    EXPECT_EQ(r.radio.labelCursor, 5);

    // Ten labels: eight are read, the ninth and tenth are neither read nor written.
    TemplateRecord many = read(kManyRadios, kEditRadioButtonGroup);
    EXPECT_EQ(many.radio.labelCount, 8);
    EXPECT_EQ(many.radio.labels[7].title, "r8");
    for (auto& l : many.radio.labels)
        l.title = "x";
    const int guard = many.kind;
    ASSERT_TRUE(editor.applyControlProperties(top(kManyRadios), many));
    EXPECT_EQ(many.kind, guard);
    EXPECT_EQ(many.radio.labelCursor, 8);
    const auto manyLabels = members(CVkriVSTEditor::kTextLabels, top(kManyRadios));
    ASSERT_EQ(manyLabels.size(), 10u);
    EXPECT_EQ(titleOf(manyLabels[7]), "x");
    EXPECT_EQ(titleOf(manyLabels[8]), "r9");
    EXPECT_EQ(titleOf(manyLabels[9]), "r10");
}

TEST_F(GroupPropertiesTest, RadioLabelsAreAddedAndRemoved)
{
    CView* radios = top(kRadios);
    const int listed = editor.viewList(CVkriVSTEditor::kTextLabels).count();
    LabelRecord added;
    added.origin = "40, 60";
    added.size = "40, 12";
    added.title = "r6";
    added.fontName = "Caption";
    added.fontSize = 11;
    added.fontColor = "amber";
    added.transparent = 1;

    // Refused: another kind, no container, a font that cannot be had.
    EXPECT_FALSE(editor.addRadioButtonLabel(radios, kEditTwoStateSwitchGroup, added));
    EXPECT_FALSE(editor.addRadioButtonLabel(nullptr, kEditRadioButtonGroup, added));
    LabelRecord noFont = added;
    noFont.fontName = "Nowhere";
    EXPECT_FALSE(editor.addRadioButtonLabel(radios, kEditRadioButtonGroup, noFont));
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed);
    EXPECT_EQ(doc().countChildViews(templateNamed("RG 0")), 7);

    ASSERT_TRUE(editor.addRadioButtonLabel(radios, kEditRadioButtonGroup, added));
    ASSERT_TRUE(added.element);
    EXPECT_EQ(added.element.parent(), templateNamed("RG 0"));
    EXPECT_EQ(attr(added.element, "vkrilabel-type"), "radiobtnlabel");
    EXPECT_EQ(attr(added.element, "title"), "r6");
    EXPECT_FALSE(added.element.attribute("control-tag"));
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed + 1);
    auto* view = static_cast<CTextLabel*>(members(CVkriVSTEditor::kTextLabels, radios).back());
    EXPECT_EQ(editor.getViewNode(view), added.element);
    EXPECT_STREQ(view->getText(), "r6");
    EXPECT_EQ(view->getViewSize(), CRect(40, 60, 80, 72));
    EXPECT_EQ(view->getFontColor(), CColor(0xff, 0xa0, 0x28, 0xff));
    EXPECT_TRUE(view->getTransparency());
    // The next read sees six radio labels.
    EXPECT_EQ(read(kRadios, kEditRadioButtonGroup).radio.labelCount, 6);

    // Removed again: view, element and list entry.
    editor.removeRadioButtonLabel(radios, added);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed);
    EXPECT_EQ(members(CVkriVSTEditor::kTextLabels, radios).size(), 6u);
    EXPECT_EQ(doc().countChildViews(templateNamed("RG 0")), 7);
    EXPECT_EQ(read(kRadios, kEditRadioButtonGroup).radio.labelCount, 5);
}

TEST_F(GroupPropertiesTest, AnAddedRadioLabelIsDrawnInItsGroup)
{
    const auto picture = [&](const char* name) {
        frame->invalid();
        velkari::test::pumpEvents();
        QImage image = frame->getPlatformWidget()->grab().toImage().convertToFormat(QImage::Format_RGB32);
        image.save(QString::fromStdString(velkari::test::screenshotFile(name, VELKARI_DEFAULT_SCREENSHOT_DIR)));
        return image;
    };
    const QImage before = picture("radio_group_before_label_added.png");
    LabelRecord added;
    added.origin = "40, 60";
    added.size = "40, 12";
    added.title = "r6";
    added.fontName = "~ NormalFontSmall";
    added.fontSize = 10;
    added.fontColor = "~ WhiteCColor";
    ASSERT_TRUE(editor.addRadioButtonLabel(top(kRadios), kEditRadioButtonGroup, added));
    const QImage after = picture("radio_group_label_added.png");
    // The new label's place in the frame (the group sits at 270, 0) changed;
    // a place outside every group did not.
    const QRect place(310, 60, 40, 12);
    EXPECT_NE(before.copy(place), after.copy(place));
    EXPECT_EQ(before.copy(QRect(300, 250, 30, 30)), after.copy(QRect(300, 250, 30, 30)));
}

TEST_F(GroupPropertiesTest, RemovingARadioLabelNeedsTheGroupsTemplateAndElementsOnEveryLabel)
{
    CView* radios = top(kRadios);
    TemplateRecord r = read(kRadios, kEditRadioButtonGroup);
    const LabelRecord target = r.radio.labels[0];
    const int listed = editor.viewList(CVkriVSTEditor::kTextLabels).count();
    const std::string before = documentText(doc());

    // The group's template name emptied: nothing happens.
    pugi::xml_node group = editor.getViewNode(radios);
    group.attribute("template").set_value("");
    editor.removeRadioButtonLabel(radios, target);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed);
    group.attribute("template").set_value("RG 0");
    EXPECT_EQ(documentText(doc()), before);

    // A listed label without element: nothing happens.
    auto* bare = new CTextLabel(CRect(0, 0, 5, 5), nullptr, nullptr, 0);
    frame->addView(bare);
    editor.registerView(CVkriVSTEditor::kTextLabels, bare);
    editor.removeRadioButtonLabel(radios, target);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed + 1);
    EXPECT_EQ(documentText(doc()), before);
    frame->removeView(bare, true);

    // A record naming no label of the list changes nothing.
    LabelRecord stranger;
    stranger.element = templateNamed("Editor");
    editor.removeRadioButtonLabel(radios, stranger);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed);
    EXPECT_EQ(documentText(doc()), before);

    editor.removeRadioButtonLabel(radios, target);
    EXPECT_EQ(editor.viewList(CVkriVSTEditor::kTextLabels).count(), listed - 1);
    EXPECT_EQ(doc().countChildViews(templateNamed("RG 0")), 6);
    EXPECT_EQ(read(kRadios, kEditRadioButtonGroup).radio.labels[0].title, "r2");
}

TEST_F(GroupPropertiesTest, ALabelMadeStraightFromItsRecord)
{
    struct Case {
        const char* font;
        const char* tag;
        bool made;
        int tagValue;
    };
    for (const Case& c : {Case{"~ NormalFontSmall", "12", true, 12}, Case{"Caption", "", true, 0},
                          Case{"Caption", "abc", true, 0}, Case{"Unknown", "1", false, 0}}) {
        SCOPED_TRACE(c.font);
        LabelRecord r;
        r.origin = "3, 4";
        r.size = "20, 10";
        r.title = "t";
        r.fontName = c.font;
        r.fontSize = 9;
        r.bold = 1;
        r.controlTag = c.tag;
        CTextLabel* label = editor.createLabelFromRecord(r);
        ASSERT_EQ(label != nullptr, c.made);
        if (!label)
            continue;
        EXPECT_EQ(label->getViewSize(), CRect(3, 4, 23, 14));
        EXPECT_STREQ(label->getText(), "t");
        EXPECT_EQ(label->getTag(), c.tagValue);
        ASSERT_NE(label->getFont(), nullptr);
        EXPECT_EQ(label->getFont()->getSize(), 9);
        EXPECT_TRUE(label->getFont()->getStyle() & kBoldFace);
        EXPECT_FALSE(editor.getViewNode(label));
        EXPECT_FALSE(editor.listHolds(CVkriVSTEditor::kTextLabels, label));
        label->forget();
    }
}

}  // namespace

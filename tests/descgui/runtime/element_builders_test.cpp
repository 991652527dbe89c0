// The element builders: every placed object's element with its whole
// attribute set in the fixed order, the forms that depend on the record
// (switch ranges, momentary button modes, meter kinds, label colours,
// template and view forms), and elements that read back into the records
// they were built from.
#include "descgui_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace descgui;
using velkari::test::attr;
using velkari::test::description;

// The attributes of an element as "name=value", in document order.
std::vector<std::string> attributeList(pugi::xml_node element)
{
    std::vector<std::string> out;
    for (pugi::xml_attribute a : element.attributes())
        out.push_back(std::string(a.name()) + "=" + a.value());
    return out;
}

class ElementBuildersTest : public ::testing::Test {
public:
    void SetUp() override
    {
        const std::string xml =
            description("", "<color name=\"amber\" rgba=\"#ffa028ff\"/>",
                        "<attributes default-blurb-color=\"amber\"/>", "", "",
                        "<template name=\"Editor\" size=\"400, 300\"><view class=\"CView\" origin=\"0, 0\"/></template>");
        ASSERT_TRUE(editor.loadDocumentBuffer(xml.data(), xml.size()));
        parent = editor.getDocument().findTemplate("Editor");
        ASSERT_TRUE(parent);

        container.name = "N";
        container.templateName = "Tpl";
        container.origin = "1, 2";
        container.size = "30, 40";
        container.transparent = "true";
        container.bitmap = "bg";
        container.backgroundColor = "~ GreyCColor";
        container.customViewName = "cv";
        container.subController = "sc";
        container.templateNames = "PageA,PageB";
        container.templateSwitchControl = "Page";
        container.animationTime = 120;

        knob = {"knobstrip", "16, 22", "42, 42", "Gain", "cv", "sc", "42", "80", {}, 0};

        slider.bitmap = "groove";
        slider.handleBitmap = "handle";
        slider.origin = "22, 22";
        slider.size = "32, 96";
        slider.controlTag = "Gain";
        slider.handleOffset = "-1, 0";
        slider.customViewName = "cv";
        slider.subController = "sc";
        slider.orientation = 5;

        text.origin = "15, 67";
        text.size = "45, 15";
        text.controlTag = "Gain";
        text.title = "1234.56";
        text.fontColor = "~ CyanCColor";
        text.fontName = "~ NormalFontSmaller";
        text.backColor = "~ BlackCColor";
        text.frameColor = "~ GreyCColor";
        text.frameWidth = 2;
        text.hasFrame = 1;
        text.roundRectRadius = 6;
        text.roundRect = 1;
        text.transparent = 0;
        text.customViewName = "cv";
        text.subController = "sc";
        text.textAlignment = "center";
        text.textInset = "1, 1";
        text.maxValue = "3";

        sw = {"strip", "0, 0", "58, 72", "Mode", "72", "4", "cv", "sc", {}};
        radio = {"rb", "8, 20", "58, 36", "Mode", "36", "2"};
        groupButton = {"btn", "23, 2", "25, 35", "Mode", {}, "cv", "sc"};
        button.bitmap = "assign";
        button.origin = "5, 5";
        button.size = "75, 23";
        button.controlTag = "ASSIGNBUTTON_1";
        button.subController = "sc";
        button.notifyMode = 0;

        meter.onBitmap = "on";
        meter.offBitmap = "off";
        meter.invertedOnBitmap = "onInv";
        meter.invertedOffBitmap = "offInv";
        meter.origin = "7, 0";
        meter.size = "17, 86";
        meter.ledCount = "20";
        meter.analogFrameHeight = "65";
        meter.analogLedCount = "80";
        meter.analogZeroFrame = "52";

        pad.backColor = "~ GreyCColor";
        pad.fontColor = "~ BlackCColor";
        pad.frameColor = "~ WhiteCColor";
        pad.frameWidth = 1;
        pad.hasFrame = 0;
        pad.roundRectRadius = 12;
        pad.roundRect = 0;
        pad.origin = "12, 12";
        pad.size = "80, 80";
        pad.controlTag = "JOYSTICK";
        pad.controlTagX = "JOYSTICK_X";
        pad.controlTagY = "JOYSTICK_Y";
        pad.customViewName = "Joystick";
        pad.subController = "VectorJoystick";

        label.origin = "0, 5";
        label.size = "75, 15";
        label.title = "Control Name";
        label.fontColor = "~ CyanCColor";
        label.fontName = "~ SystemFont";
        label.transparent = 1;
        label.customViewName = "cv";
        label.subController = "sc";
        label.textAlignment = "right";
    }

    CVkriVSTEditor editor;
    pugi::xml_node parent;
    ContainerRecord container;
    KnobRecord knob;
    SliderRecord slider;
    TextRecord text;
    SwitchRecord sw;
    RadioSwitchRecord radio;
    GroupButtonRecord groupButton;
    ButtonRecord button;
    MeterRecord meter;
    XYPadRecord pad;
    LabelRecord label;
};

TEST_F(ElementBuildersTest, EveryBuilderWritesItsWholeAttributeSetInItsOrder)
{
    using Build = std::function<pugi::xml_node(ElementBuildersTest&)>;
    const struct {
        const char* builder;
        Build build;
        const char* elementName;
        std::vector<std::string> attributes;
    } kCases[] = {
        {"user view", [](auto& t) { return t.editor.buildUserViewElement(t.parent, t.container); }, "view",
         {"bitmap=bg", "class=CView", "mouse-enabled=true", "origin=1, 2", "size=30, 40", "transparent=true"}},
        {"switch view", [](auto& t) { return t.editor.buildSwitchViewElement(t.parent, t.container, false); }, "view",
         {"animation-time=120", "background-color=~ GreyCColor", "background-color-draw-style=filled and stroked",
          "bitmap=bg", "class=UIViewSwitchContainer", "mouse-enabled=true", "origin=1, 2", "size=30, 40",
          "template-names=PageA,PageB", "template-switch-control=Page", "template=Tpl", "transparent=true"}},
        {"switch view template",
         [](auto& t) { return t.editor.buildSwitchViewElement(t.parent, t.container, true); }, "template",
         {"animation-time=120", "background-color=~ GreyCColor", "background-color-draw-style=filled and stroked",
          "bitmap=bg", "class=UIViewSwitchContainer", "mouse-enabled=true", "name=Tpl", "origin=1, 2", "size=30, 40",
          "template-names=PageA,PageB", "template-switch-control=Page", "transparent=true"}},
        {"container", [](auto& t) { return t.editor.buildContainerElement(t.parent, t.container, "knobgroup", false); },
         "view",
         {"background-color=~ GreyCColor", "background-color-draw-style=filled and stroked", "bitmap=bg",
          "class=CViewContainer", "custom-view-name=cv", "mouse-enabled=true", "origin=1, 2",
          "vkritemplate-type=knobgroup", "size=30, 40", "template=Tpl", "transparent=true"}},
        {"container template",
         [](auto& t) { return t.editor.buildContainerElement(t.parent, t.container, "knobgroup", true); }, "template",
         {"background-color=~ GreyCColor", "background-color-draw-style=filled and stroked", "bitmap=bg",
          "class=CViewContainer", "custom-view-name=cv", "mouse-enabled=true", "name=Tpl", "origin=1, 2",
          "size=30, 40", "transparent=true"}},
        {"knob", [](auto& t) { return t.editor.buildKnobElement(t.parent, t.knob); }, "view",
         {"angle-range=270",        "angle-start=135",        "background-offset=0, 0",
          "bitmap=knobstrip",       "circle-drawing=false",   "class=CAnimKnob",
          "control-tag=Gain",       "corona-color=~ WhiteCColor", "corona-dash-dot=false",
          "corona-drawing=false",   "corona-from-center=false", "corona-inset=0",
          "corona-inverted=false",  "corona-outline=false",   "custom-view-name=cv",
          "default-value=0.5",      "handle-color=~ WhiteCColor", "handle-line-width=1",
          "handle-shadow-color=~ GreyCColor", "height-of-one-image=42", "max-value=1",
          "min-value=0",            "mouse-enabled=true",     "origin=16, 22",
          "size=42, 42",            "sub-controller=sc",      "sub-pixmaps=80",
          "tooltip=",               "transparent=false",      "value-inset=0",
          "wheel-inc-value=0.1",    "zoom-factor=1.5"}},
        {"control", [](auto& t) { return t.editor.buildControlElement(t.parent, t.knob); }, "view",
         {"background-offset=0, 0", "bitmap=knobstrip", "bitmap-offset=0, 0", "class=CControl", "control-tag=",
          "custom-view-name=cv", "default-value=0", "max-value=1", "min-value=0", "mouse-enabled=true",
          "origin=16, 22", "size=42, 42", "sub-controller=sc", "transparent=false", "wheel-inc-value=0.1"}},
        {"slider", [](auto& t) { return t.editor.buildSliderElement(t.parent, t.slider); }, "view",
         {"background-offset=0, 0", "bitmap=groove", "bitmap-offset=0, 0", "class=CSlider", "control-tag=",
          "custom-view-name=cv", "default-value=0", "draw-back=false", "draw-back-color=~ WhiteCColor",
          "draw-frame=false", "draw-frame-color=~ WhiteCColor", "draw-value=false",
          "draw-value-color=~ WhiteCColor", "draw-value-from-center=false", "draw-value-inverted=false",
          "handle-bitmap=handle", "handle-offset=-1, 0", "max-value=1", "min-value=0", "mode=free click",
          "mouse-enabled=true", "orientation=vertical", "origin=22, 22", "reverse-orientation=false",
          "size=32, 96", "sub-controller=sc", "transparent=false", "transparent-handle=true",
          "wheel-inc-value=0.1", "zoom-factor=10"}},
        {"text edit", [](auto& t) { return t.editor.buildTextEditElement(t.parent, t.text); }, "view",
         {"back-color=~ BlackCColor", "background-offset=0, 0", "class=CTextEdit", "control-tag=Gain",
          "custom-view-name=cv", "default-value=0", "font=~ NormalFontSmaller", "font-antialias=true",
          "font-color=~ CyanCColor", "frame-color=~ GreyCColor", "frame-width=2", "immediate-text-change=false",
          "max-value=1", "min-value=0", "mouse-enabled=true", "origin=15, 67", "round-rect-radius=6",
          "shadow-color=~ RedCColor", "size=45, 15", "style-3D-in=false", "style-3D-out=false",
          "style-no-draw=false", "style-no-frame=false", "style-no-text=false", "style-round-rect=true",
          "style-shadow-text=false", "sub-controller=sc", "text-alignment=center", "text-inset=1, 1",
          "title=1234.56", "tooltip=Hz", "transparent=false", "value-precision=2", "wheel-inc-value=0.1"}},
        {"horizontal switch", [](auto& t) { return t.editor.buildHorizontalSwitchElement(t.parent, t.sw); }, "view",
         {"background-offset=0, 0", "bitmap=strip", "class=CHorizontalSwitch", "control-tag=",
          "custom-view-name=cv", "default-value=0", "height-of-one-image=72", "max-value=3", "min-value=0",
          "mouse-enabled=true", "origin=0, 0", "size=58, 72", "sub-controller=sc", "sub-pixmaps=4",
          "transparent=false", "wheel-inc-value=0.1"}},
        {"vertical switch", [](auto& t) { return t.editor.buildVerticalSwitchElement(t.parent, t.sw); }, "view",
         {"background-offset=0, 0", "bitmap=strip", "class=CVerticalSwitch", "control-tag=", "custom-view-name=cv",
          "default-value=0", "height-of-one-image=72", "max-value=3", "min-value=0", "mouse-enabled=true",
          "origin=0, 0", "size=58, 72", "sub-controller=sc", "sub-pixmaps=4", "transparent=false",
          "wheel-inc-value=0.1"}},
        {"radio switch", [](auto& t) { return t.editor.buildRadioSwitchElement(t.parent, t.radio); }, "view",
         {"background-offset=0, 0", "bitmap=rb", "class=CVerticalSwitch", "control-tag=", "default-value=0",
          "height-of-one-image=36", "max-value=1", "min-value=0", "mouse-enabled=true", "origin=8, 20",
          "size=58, 36", "sub-pixmaps=2", "transparent=false", "wheel-inc-value=0.1"}},
        {"group button", [](auto& t) { return t.editor.buildGroupButtonElement(t.parent, t.groupButton); }, "view",
         {"background-offset=0, 0", "bitmap=btn", "class=COnOffButton", "control-tag=", "default-value=0",
          "max-value=1", "min-value=0", "mouse-enabled=true", "origin=23, 2", "size=25, 35", "transparent=false",
          "wheel-inc-value=0.1"}},
        {"on/off button", [](auto& t) { return t.editor.buildOnOffButtonElement(t.parent, t.button); }, "view",
         {"background-offset=0, 0", "bitmap=assign", "class=COnOffButton", "control-tag=ASSIGNBUTTON_1",
          "default-value=0", "max-value=1", "min-value=0", "mouse-enabled=true", "origin=5, 5", "size=75, 23",
          "transparent=false", "wheel-inc-value=0.1"}},
        {"kick button", [](auto& t) { return t.editor.buildKickButtonElement(t.parent, t.button); }, "view",
         {"background-offset=0, 0", "bitmap=assign", "class=CKickButton", "control-tag=ASSIGNBUTTON_1",
          "custom-view-name=VkriKickButtonDU", "default-value=0", "height-of-one-image=23", "max-value=1",
          "min-value=0", "mouse-enabled=true", "origin=5, 5", "size=75, 23", "sub-controller=sc", "sub-pixmaps=2",
          "transparent=false", "wheel-inc-value=0.1"}},
        {"meter", [](auto& t) { return t.editor.buildMeterElement(t.parent, t.meter); }, "view",
         {"background-offset=0, 0", "bitmap=on", "class=CVuMeter", "control-tag=", "custom-view-name=MeterView",
          "num-led=20", "decrease-step-value=0.1", "default-value=0.5", "max-value=1", "min-value=0",
          "mouse-enabled=false", "off-bitmap=off", "orientation=vertical", "origin=7, 0", "size=17, 86",
          "transparent=false", "wheel-inc-value=0.1"}},
        {"option menu", [](auto& t) { return t.editor.buildOptionMenuElement(t.parent, t.text); }, "view",
         {"back-color=~ BlackCColor", "background-offset=0, 0", "class=COptionMenu", "control-tag=Gain",
          "custom-view-name=cv", "default-value=0.5", "font=~ NormalFontSmaller", "font-antialias=true",
          "font-color=~ CyanCColor", "frame-color=~ GreyCColor", "frame-width=2", "max-value=3",
          "menu-check-style=false", "menu-popup-style=false", "min-value=0", "mouse-enabled=true", "origin=15, 67",
          "round-rect-radius=6", "shadow-color=~ RedCColor", "size=40, 20", "style-3D-in=false",
          "style-3D-out=false", "style-no-draw=false", "style-no-frame=false", "style-no-text=false",
          "style-round-rect=false", "style-shadow-text=false", "sub-controller=sc", "text-alignment=center",
          "text-inset=0, 0", "title=1234.56", "transparent=false", "value-precision=2", "wheel-inc-value=0.1"}},
        {"XY pad", [](auto& t) { return t.editor.buildXYPadElement(t.parent, t.pad); }, "view",
         {"back-color=~ GreyCColor", "background-offset=0, 0", "class=CXYPad", "control-tag=JOYSTICK",
          "control-tagX=JOYSTICK_X", "control-tagY=JOYSTICK_Y", "custom-view-name=Joystick", "default-value=0.5",
          "font=~ SystemFont", "font-antialias=true", "font-color=~ BlackCColor", "frame-color=~ WhiteCColor",
          "frame-width=1", "max-value=2", "min-value=0", "mouse-enabled=true", "origin=12, 12",
          "round-rect-radius=12", "shadow-color=~ RedCColor", "size=80, 80", "style-3D-in=false",
          "style-3D-out=false", "style-no-draw=false", "style-no-frame=true", "style-no-text=false",
          "style-round-rect=false", "style-shadow-text=false", "sub-controller=VectorJoystick",
          "text-alignment=center", "text-inset=0, 0", "transparent=false", "value-precision=2",
          "wheel-inc-value=0.1"}},
        {"text label", [](auto& t) { return t.editor.buildTextLabelElement(t.parent, t.label, "LCDLabel", "LCD_TITLE"); },
         "view",
         {"back-color=~ BlackCColor", "background-offset=0, 0", "class=CTextLabel", "control-tag=LCD_TITLE",
          "custom-view-name=cv", "default-value=0.5", "font=~ SystemFont", "font-antialias=true",
          "font-color=~ CyanCColor", "frame-color=~ BlackCColor", "frame-width=1", "max-value=1", "min-value=0",
          "mouse-enabled=true", "origin=0, 5", "vkrilabel-type=LCDLabel", "round-rect-radius=6",
          "shadow-color=~ RedCColor", "size=75, 15", "style-3D-in=false", "style-3D-out=false",
          "style-no-draw=false", "style-no-frame=false", "style-no-text=false", "style-round-rect=false",
          "style-shadow-text=false", "sub-controller=sc", "text-alignment=right", "text-inset=0, 0",
          "title=Control Name", "transparent=true", "value-precision=2", "wheel-inc-value=0.1"}},
    };
    for (const auto& c : kCases) {
        const pugi::xml_node before = parent.last_child();
        const pugi::xml_node e = c.build(*this);
        ASSERT_TRUE(e) << c.builder;
        EXPECT_STREQ(e.name(), c.elementName) << c.builder;
        EXPECT_EQ(e, parent.last_child()) << c.builder << ": appended as the parent's last child";
        EXPECT_EQ(e.previous_sibling(), before) << c.builder << ": the children before stay in place";
        EXPECT_EQ(attributeList(e), c.attributes) << c.builder;
        EXPECT_FALSE(e.first_child()) << c.builder;
    }
    EXPECT_EQ(attributeList(editor.buildKnobElement(parent, knob)).size(), 32u);
}

TEST_F(ElementBuildersTest, ANullParentBuildsNothingAndLeavesTheDocumentAlone)
{
    pugi::xml_node none;
    std::ostringstream before;
    editor.getDocument().xml().save(before);
    EXPECT_FALSE(editor.buildKnobElement(none, knob));
    EXPECT_FALSE(editor.buildContainerElement(none, container, "knobgroup", true));
    EXPECT_FALSE(editor.buildTextLabelElement(none, label, "", ""));
    EXPECT_FALSE(editor.buildOptionMenuElement(none, text));
    std::ostringstream after;
    editor.getDocument().xml().save(after);
    EXPECT_EQ(after.str(), before.str());
}

TEST_F(ElementBuildersTest, ASwitchRangeIsItsImageCountLessOne)
{
    const struct {
        const char* subPixmaps;
        const char* maxValue;
    } kCases[] = {{"3", "2"}, {"", "-1"}, {"1", "0"}, {"12", "11"}, {"abc", "-1"}};
    for (const auto& c : kCases) {
        sw.subPixmaps = c.subPixmaps;
        EXPECT_EQ(attr(editor.buildVerticalSwitchElement(parent, sw), "max-value"), c.maxValue) << c.subPixmaps;
        EXPECT_EQ(attr(editor.buildHorizontalSwitchElement(parent, sw), "max-value"), c.maxValue) << c.subPixmaps;
        EXPECT_EQ(attr(parent.last_child(), "sub-pixmaps"), c.subPixmaps);
    }
}

TEST_F(ElementBuildersTest, AMomentaryButtonsViewNameTellsWhenItNotifies)
{
    const struct {
        int mode;
        const char* viewName;
    } kCases[] = {{0, "VkriKickButtonDU"}, {1, "VkriKickButtonU"}, {2, "VkriKickButtonD"},
                  {3, "VkriKickButton"},   {-1, "VkriKickButton"}};
    for (const auto& c : kCases) {
        button.notifyMode = c.mode;
        EXPECT_EQ(attr(editor.buildKickButtonElement(parent, button), "custom-view-name"), c.viewName) << c.mode;
    }
}

TEST_F(ElementBuildersTest, AMetersViewNameLedCountAndBitmapsFollowItsKind)
{
    const struct {
        Flag inverted, analog, horizontal;
        const char* viewName;
        const char* ledCount;
        const char* bitmap;
        const char* offBitmap;
        const char* orientation;
    } kCases[] = {
        {0, 0, 0, "MeterView", "20", "on", "off", "vertical"},
        {1, 0, 0, "InvertedMeterView", "20", "onInv", "offInv", "vertical"},
        {0, 1, 1, "AnalogMeterView_H65_Z52", "80", "on", "off", "horizontal"},
        {1, 1, 0, "InvertedAnalogMeterView_H65_Z52", "80", "onInv", "offInv", "vertical"},
    };
    for (const auto& c : kCases) {
        meter.inverted = c.inverted;
        meter.analog = c.analog;
        meter.horizontal = c.horizontal;
        const pugi::xml_node e = editor.buildMeterElement(parent, meter);
        EXPECT_EQ(attr(e, "custom-view-name"), c.viewName) << c.viewName;
        EXPECT_EQ(attr(e, "num-led"), c.ledCount) << c.viewName;
        EXPECT_EQ(attr(e, "bitmap"), c.bitmap) << c.viewName;
        EXPECT_EQ(attr(e, "off-bitmap"), c.offBitmap) << c.viewName;
        EXPECT_EQ(attr(e, "orientation"), c.orientation) << c.viewName;
    }
    // The analog numbers follow "_H" and "_Z" directly.
    meter.inverted = 0;
    meter.analog = 1;
    meter.analogFrameHeight = "1";
    meter.analogZeroFrame = "2";
    EXPECT_EQ(attr(editor.buildMeterElement(parent, meter), "custom-view-name"), "AnalogMeterView_H1_Z2");
}

TEST_F(ElementBuildersTest, AnOptionMenuIsAlwaysFortyByTwentyAndItsRecordKeepsThatSize)
{
    text.size = "120, 60";
    text.hasFrame = 0;
    text.roundRect = 1;
    text.transparent = 1;
    text.textInset = "5, 5";
    const pugi::xml_node e = editor.buildOptionMenuElement(parent, text);
    EXPECT_EQ(attr(e, "size"), "40, 20");
    EXPECT_EQ(text.size, "40, 20");
    // The style flags and the inset are fixed, whatever the record says.
    for (const char* name : {"style-no-frame", "style-round-rect", "transparent"})
        EXPECT_EQ(attr(e, name), "false") << name;
    EXPECT_EQ(attr(e, "text-inset"), "0, 0");
}

TEST_F(ElementBuildersTest, OnlyRadioAndLcdLabelsKeepTheirOwnFontColour)
{
    const struct {
        const char* labelType;
        const char* fontColor;
    } kCases[] = {
        {"radiobtnlabel", "~ CyanCColor"},  {"LCDLabel", "~ CyanCColor"}, {"assignbtn1label", "amber"},
        {"assignbtn3label", "amber"},       {"", "amber"},                {"lcdlabel", "amber"},
    };
    for (const auto& c : kCases) {
        const pugi::xml_node e = editor.buildTextLabelElement(parent, label, c.labelType, "");
        EXPECT_EQ(attr(e, "font-color"), c.fontColor) << c.labelType;
        EXPECT_EQ(attr(e, "vkrilabel-type"), c.labelType) << c.labelType;
        EXPECT_TRUE(e.attribute("vkrilabel-type")) << c.labelType;
    }
}

TEST_F(ElementBuildersTest, AMissingLabelColourIsCreatedBlackBeforeTheLabelTakesIt)
{
    const std::string bare = description("", "", "<attributes/>", "", "", "<template name=\"Editor\" size=\"9, 9\"/>");
    ASSERT_TRUE(editor.loadDocumentBuffer(bare.data(), bare.size()));
    parent = editor.getDocument().findTemplate("Editor");
    const pugi::xml_node e = editor.buildTextLabelElement(parent, label, "", "");
    EXPECT_EQ(attr(e, "font-color"), "~ BlackCColor");
    ASSERT_TRUE(editor.getDocument().findCustomAttribute("default-blurb-color"));
    EXPECT_STREQ(editor.getDocument().findCustomAttribute("default-blurb-color"), "~ BlackCColor");
}

TEST_F(ElementBuildersTest, OnlyALabelWithoutTagLacksTheControlTagAttribute)
{
    const pugi::xml_node untagged = editor.buildTextLabelElement(parent, label, "", "");
    EXPECT_FALSE(untagged.attribute("control-tag"));
    EXPECT_EQ(attributeList(untagged).size(), 32u);
    EXPECT_EQ(attr(editor.buildTextLabelElement(parent, label, "LCDLabel", "LCD_COUNT"), "control-tag"), "LCD_COUNT");

    // Every other builder writes the attribute, empty where it takes no tag.
    knob.controlTag = slider.controlTag = sw.controlTag = radio.controlTag = groupButton.controlTag = "";
    const std::vector<pugi::xml_node> others = {
        editor.buildKnobElement(parent, knob),           editor.buildControlElement(parent, knob),
        editor.buildSliderElement(parent, slider),       editor.buildTextEditElement(parent, text),
        editor.buildVerticalSwitchElement(parent, sw),   editor.buildHorizontalSwitchElement(parent, sw),
        editor.buildRadioSwitchElement(parent, radio),   editor.buildGroupButtonElement(parent, groupButton),
        editor.buildOnOffButtonElement(parent, button),  editor.buildKickButtonElement(parent, button),
        editor.buildMeterElement(parent, meter),         editor.buildOptionMenuElement(parent, text),
        editor.buildXYPadElement(parent, pad),
    };
    for (const pugi::xml_node& e : others)
        EXPECT_TRUE(e.attribute("control-tag")) << attr(e, "class");
}

TEST_F(ElementBuildersTest, TemplateAndViewFormsCarryTheirNameAttributesOnlyWhenNamed)
{
    const struct {
        const char* form;
        const char* templateName;
        bool asTemplate;
        bool hasName, hasTemplate, hasType;
    } kCases[] = {
        {"unnamed template", "", true, false, false, false},
        {"unnamed view", "", false, false, false, true},
        {"named template", "Vkri KnobGroup 0", true, true, false, false},
        {"named view", "Vkri KnobGroup 0", false, false, true, true},
    };
    for (const auto& c : kCases) {
        container.templateName = c.templateName;
        const pugi::xml_node box = editor.buildContainerElement(parent, container, "knobgroup", c.asTemplate);
        EXPECT_EQ(bool(box.attribute("name")), c.hasName) << c.form;
        EXPECT_EQ(bool(box.attribute("template")), c.hasTemplate) << c.form;
        EXPECT_EQ(bool(box.attribute("vkritemplate-type")), c.hasType) << c.form;
        if (c.hasName) {
            EXPECT_EQ(attr(box, "name"), c.templateName);
        }
        if (c.hasTemplate) {
            EXPECT_EQ(attr(box, "template"), c.templateName);
        }

        const pugi::xml_node pages = editor.buildSwitchViewElement(parent, container, c.asTemplate);
        EXPECT_EQ(bool(pages.attribute("name")), c.hasName) << c.form;
        EXPECT_EQ(bool(pages.attribute("template")), c.hasTemplate) << c.form;
        EXPECT_FALSE(pages.attribute("vkritemplate-type")) << c.form;
    }
    // The record's own name plays no part: the template name names both forms.
    container.templateName = "";
    container.name = "Own";
    EXPECT_FALSE(editor.buildContainerElement(parent, container, "x", true).attribute("name"));
}

TEST_F(ElementBuildersTest, ASlidersOrientationIsVerticalOnlyForCodeFive)
{
    const struct {
        int code;
        const char* orientation;
    } kCases[] = {{5, "vertical"}, {6, "horizontal"}, {0, "horizontal"}, {1, "horizontal"}};
    for (const auto& c : kCases) {
        slider.orientation = c.code;
        EXPECT_EQ(attr(editor.buildSliderElement(parent, slider), "orientation"), c.orientation) << c.code;
    }
}

TEST_F(ElementBuildersTest, TextFlagsAreWrittenFromTheRecord)
{
    const struct {
        Flag hasFrame, roundRect, transparent;
        const char *noFrame, *roundRectText, *transparentText;
    } kCases[] = {{1, 0, 0, "false", "false", "false"}, {0, 1, 1, "true", "true", "true"}};
    for (const auto& c : kCases) {
        text.hasFrame = c.hasFrame;
        text.roundRect = c.roundRect;
        text.transparent = c.transparent;
        const pugi::xml_node e = editor.buildTextEditElement(parent, text);
        EXPECT_EQ(attr(e, "style-no-frame"), c.noFrame);
        EXPECT_EQ(attr(e, "style-round-rect"), c.roundRectText);
        EXPECT_EQ(attr(e, "transparent"), c.transparentText);
        pad.hasFrame = c.hasFrame;
        pad.roundRect = c.roundRect;
        const pugi::xml_node p = editor.buildXYPadElement(parent, pad);
        EXPECT_EQ(attr(p, "style-no-frame"), c.noFrame);
        EXPECT_EQ(attr(p, "style-round-rect"), c.roundRectText);
        EXPECT_EQ(attr(p, "transparent"), "false");
    }
}

// What a builder writes, the runtime's readers read back into the record.
TEST_F(ElementBuildersTest, BuiltElementsReadBackIntoTheirRecords)
{
    KnobRecord knobBack;
    editor.readKnobRecord(editor.buildKnobElement(parent, knob), knobBack);
    EXPECT_EQ(std::vector<std::string>({knobBack.bitmap, knobBack.origin, knobBack.size, knobBack.controlTag,
                                        knobBack.customViewName, knobBack.subController, knobBack.heightOfOneImage,
                                        knobBack.subPixmaps}),
              std::vector<std::string>({"knobstrip", "16, 22", "42, 42", "Gain", "cv", "sc", "42", "80"}));

    TextRecord textBack;
    editor.readTextRecord(editor.buildTextEditElement(parent, text), textBack);
    EXPECT_EQ(textBack.title, text.title);
    EXPECT_EQ(textBack.fontColor, text.fontColor);
    EXPECT_EQ(textBack.frameWidth, text.frameWidth);
    EXPECT_EQ(textBack.roundRectRadius, text.roundRectRadius);
    EXPECT_EQ(textBack.hasFrame, text.hasFrame);
    EXPECT_EQ(textBack.roundRect, text.roundRect);
    EXPECT_EQ(textBack.textInset, text.textInset);

    for (Flag inverted : {Flag(0), Flag(1)})
        for (Flag analog : {Flag(0), Flag(1)}) {
            meter.inverted = inverted;
            meter.analog = analog;
            meter.horizontal = inverted;
            MeterRecord back;
            editor.readMeterRecord(editor.buildMeterElement(parent, meter), back);
            EXPECT_EQ(back.inverted, inverted);
            EXPECT_EQ(back.analog, analog);
            EXPECT_EQ(back.horizontal, inverted);
            if (analog) {
                EXPECT_EQ(back.analogFrameHeight, "65");
                EXPECT_EQ(back.analogZeroFrame, "52");
            }
        }

    for (int mode : {0, 1, 2}) {
        button.notifyMode = mode;
        ButtonRecord back;
        editor.readButtonRecord(editor.buildKickButtonElement(parent, button), back);
        EXPECT_EQ(back.notifyMode, mode);
    }

    XYPadRecord padBack;
    editor.readXYPadRecord(editor.buildXYPadElement(parent, pad), padBack);
    EXPECT_EQ(padBack.controlTagX, "JOYSTICK_X");
    EXPECT_EQ(padBack.controlTagY, "JOYSTICK_Y");
    EXPECT_EQ(padBack.roundRectRadius, 12);
    EXPECT_EQ(padBack.hasFrame, 0);
}

}  // namespace

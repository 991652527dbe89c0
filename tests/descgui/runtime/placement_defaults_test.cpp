// The editor's placement defaults: what a new group of every kind, the text
// label and the two switches look like, fixed when the editor is made
// whatever description it loads later, and what the element builders write
// from them.
#include "descgui_test_support.h"

#include "descgui/runtime/placement_defaults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace descgui;
using velkari::test::attr;
using velkari::test::description;

std::string rgb(const CColor& c)
{
    return std::to_string(c.red) + "," + std::to_string(c.green) + "," + std::to_string(c.blue);
}

class PlacementDefaultsTest : public ::testing::Test {
protected:
    CVkriVSTEditor editor;
    const PlacementDefaults& d = editor.placementDefaults();
};

TEST_F(PlacementDefaultsTest, EveryRecordHoldsItsLook)
{
    const AssignButtonGroupRecord& assign = d.assignButtonGroup;
    const LcdGroupRecord& lcd = d.lcdGroup;
    const XYPadRecord& pad = d.joystickGroup.pad;
    const struct {
        const char* field;
        std::string actual;
        const char* expected;
    } kCases[] = {
        // knob group
        {"knob group size", d.knobGroup.container.size, "75 ,85"},
        {"knob group origin", d.knobGroup.container.origin, "0, 0"},
        {"knob group transparent", d.knobGroup.container.transparent, "true"},
        {"knob bitmap", d.knobGroup.knob.bitmap, "sslblue"},
        {"knob origin", d.knobGroup.knob.origin, "16, 22"},
        {"knob size", d.knobGroup.knob.size, "42, 42"},
        {"knob image height", d.knobGroup.knob.heightOfOneImage, "42"},
        {"knob images", d.knobGroup.knob.subPixmaps, "80"},
        {"knob tag", d.knobGroup.knob.controlTag, ""},
        {"knob caption origin", d.knobGroup.label.origin, "0, 5"},
        {"knob caption size", d.knobGroup.label.size, "75, 15"},
        {"knob caption title", d.knobGroup.label.title, "Control Name"},
        {"knob caption font", d.knobGroup.label.fontName, "~ NormalFontSmaller"},
        {"knob caption colour", d.knobGroup.label.fontColor, "~ BlackCColor"},
        {"knob caption alignment", d.knobGroup.label.textAlignment, "center"},
        {"knob value origin", d.knobGroup.valueEdit.origin, "15, 67"},
        {"knob value size", d.knobGroup.valueEdit.size, "45, 15"},
        {"knob value title", d.knobGroup.valueEdit.title, "1234.56"},
        {"knob value colour", d.knobGroup.valueEdit.fontColor, "~ CyanCColor"},
        {"knob value back", d.knobGroup.valueEdit.backColor, "~ BlackCColor"},
        {"knob value frame", d.knobGroup.valueEdit.frameColor, "~ BlackCColor"},
        {"knob value inset", d.knobGroup.valueEdit.textInset, "0, 0"},
        {"knob value font", d.knobGroup.valueEdit.fontName, "~ NormalFontSmaller"},
        // slider group
        {"slider group size", d.sliderGroup.container.size, "75 ,138"},
        {"slider bitmap", d.sliderGroup.slider.bitmap, "vsbackground"},
        {"slider handle", d.sliderGroup.slider.handleBitmap, "vshandle"},
        {"slider handle offset", d.sliderGroup.slider.handleOffset, "-1, 0"},
        {"slider origin", d.sliderGroup.slider.origin, "22, 22"},
        {"slider size", d.sliderGroup.slider.size, "32, 96"},
        {"slider value origin", d.sliderGroup.valueEdit.origin, "15, 121"},
        {"slider value title", d.sliderGroup.valueEdit.title, "1234.56"},
        // radio group
        {"radio group size", d.radioGroup.container.size, "75 ,72"},
        {"radio strip bitmap", d.radioGroup.radio.radioSwitch.bitmap, "rbstripamber2"},
        {"radio strip origin", d.radioGroup.radio.radioSwitch.origin, "8, 20"},
        {"radio strip size", d.radioGroup.radio.radioSwitch.size, "58, 36"},
        {"radio strip image height", d.radioGroup.radio.radioSwitch.heightOfOneImage, "36"},
        {"radio strip images", d.radioGroup.radio.radioSwitch.subPixmaps, "2"},
        {"radio caption title", d.radioGroup.label.title, "Control Name"},
        // two-state switch group
        {"switch group size", d.switchGroup.container.size, "75, 53"},
        {"switch button bitmap", d.switchGroup.button.bitmap, "medprophetbutton"},
        {"switch button origin", d.switchGroup.button.origin, "23, 2"},
        {"switch button size", d.switchGroup.button.size, "25, 35"},
        {"switch caption origin", d.switchGroup.label.origin, "0, 36"},
        // meter group
        {"meter group size", d.meterGroup.container.size, "31 ,100"},
        {"meter on", d.meterGroup.meter.onBitmap, "vuledon"},
        {"meter off", d.meterGroup.meter.offBitmap, "vuledoff"},
        {"meter inverted on", d.meterGroup.meter.invertedOnBitmap, "vuledoninv"},
        {"meter inverted off", d.meterGroup.meter.invertedOffBitmap, "vuledoffinv"},
        {"meter origin", d.meterGroup.meter.origin, "7, 0"},
        {"meter size", d.meterGroup.meter.size, "17, 86"},
        {"meter LEDs", d.meterGroup.meter.ledCount, "20"},
        {"meter frame height", d.meterGroup.meter.analogFrameHeight, "65"},
        {"meter frames", d.meterGroup.meter.analogLedCount, "80"},
        {"meter zero frame", d.meterGroup.meter.analogZeroFrame, "52"},
        {"meter caption", d.meterGroup.label.title, "MTR"},
        {"meter caption origin", d.meterGroup.label.origin, "0, 86"},
        {"meter caption size", d.meterGroup.label.size, "31, 14"},
        // assignable-button group
        {"assign group size", assign.container.size, "245, 37"},
        {"assign 1 origin", assign.buttons[0].origin, "5, 5"},
        {"assign 2 origin", assign.buttons[1].origin, "82, 5"},
        {"assign 3 origin", assign.buttons[2].origin, "159, 5"},
        {"assign 3 tag", assign.buttons[2].controlTag, "ASSIGNBUTTON_3"},
        {"assign 1 bitmap", assign.buttons[0].bitmap, "assignbamber"},
        {"assign 1 size", assign.buttons[0].size, "75, 23"},
        {"assign label 2", assign.labels[1].title, "B2"},
        {"assign label 3 origin", assign.labels[2].origin, "159, 5"},
        {"assign label size", assign.labels[0].size, "75, 23"},
        // LCD group
        {"LCD group size", lcd.container.size, "216, 96"},
        {"LCD inner name", lcd.innerContainer.name, "LCDInnerContainer"},
        {"LCD inner template", lcd.innerContainer.templateName, "LCDInnerContainer"},
        {"LCD inner origin", lcd.innerContainer.origin, "55, 4"},
        {"LCD inner size", lcd.innerContainer.size, "160, 52"},
        {"LCD inner transparent", lcd.innerContainer.transparent, "false"},
        {"wheel bitmap", lcd.lcd.alphaWheel.bitmap, "alphablackgearknob1"},
        {"wheel tag", lcd.lcd.alphaWheel.controlTag, "ALPHA_WHEEL"},
        {"wheel view", lcd.lcd.alphaWheel.customViewName, "AlphaWheelKnobView"},
        {"wheel size", lcd.lcd.alphaWheel.size, "52, 52"},
        {"LCD knob origin", lcd.lcd.lcdKnob.origin, "112 ,54"},
        {"LCD knob tag", lcd.lcd.lcdKnob.controlTag, "LCD_KNOB"},
        {"LCD knob controller", lcd.lcd.lcdKnob.subController, "LCDController"},
        {"LCD name title", lcd.lcd.nameLabel.title, "LCD Control Name"},
        {"LCD name colour", lcd.lcd.nameLabel.fontColor, "~ CyanCColor"},
        {"LCD name font", lcd.lcd.nameLabel.fontName, "~ SystemFont"},
        {"LCD name controller", lcd.lcd.nameLabel.subController, "LCDControllerControlName"},
        {"LCD value size", lcd.lcd.valueBox.size, "154 ,16"},
        {"LCD value tag", lcd.lcd.valueBox.controlTag, "LCD_KNOB"},
        {"LCD value controller", lcd.lcd.valueBox.subController, "LCDController"},
        {"LCD value inset", lcd.lcd.valueBox.textInset, "0, 0"},
        {"LCD count title", lcd.lcd.countLabel.title, "1/N"},
        {"LCD count alignment", lcd.lcd.countLabel.textAlignment, "right"},
        {"LCD count controller", lcd.lcd.countLabel.subController, "LCDControllerIndexCount"},
        // joystick group
        {"joystick group size", d.joystickGroup.container.size, "186, 110"},
        {"pad origin", pad.origin, "12, 12"},
        {"pad size", pad.size, "80, 80"},
        {"pad tag", pad.controlTag, "JOYSTICK"},
        {"pad X", pad.controlTagX, "JOYSTICK_X"},
        {"pad Y", pad.controlTagY, "JOYSTICK_Y"},
        {"pad view", pad.customViewName, "Joystick"},
        {"pad controller", pad.subController, "VectorJoystick"},
        {"pad back", pad.backColor, "~ GreyCColor"},
        {"pad frame", pad.frameColor, "~ BlackCColor"},
        {"list A title", pad.dropLists[0].title, "A List"},
        {"list D origin", pad.dropLists[3].origin, "126, 78"},
        {"list D tag", pad.dropLists[3].controlTag, "D_DROP"},
        {"list size", pad.dropLists[1].size, "50, 16"},
        {"list colour", pad.dropLists[2].fontColor, "~ CyanCColor"},
        {"caption C:", pad.labels[2].title, "C:"},
        {"caption C: origin", pad.labels[2].origin, "106, 56"},
        {"caption size", pad.labels[0].size, "18, 16"},
        {"corner B", pad.labels[5].title, "B"},
        {"corner B origin", pad.labels[5].origin, "45, 0"},
        {"corner D origin", pad.labels[7].origin, "45, 90"},
        {"corner size", pad.labels[4].size, "15, 15"},
        // single objects
        {"text label size", d.textLabel.size, "100, 16"},
        {"text label title", d.textLabel.title, "Text Label"},
        {"text label font", d.textLabel.fontName, "~ NormalFont"},
        {"text label alignment", d.textLabel.textAlignment, "center"},
        {"vertical switch bitmap", d.verticalSwitch.bitmap, "vertswitchfilters"},
        {"vertical switch size", d.verticalSwitch.size, "58, 72"},
        {"vertical switch images", d.verticalSwitch.subPixmaps, "4"},
        {"horizontal switch bitmap", d.horizontalSwitch.bitmap, "horizswitchsynth"},
        {"horizontal switch size", d.horizontalSwitch.size, "576, 24"},
        {"horizontal switch image height", d.horizontalSwitch.heightOfOneImage, "24"},
        {"horizontal switch images", d.horizontalSwitch.subPixmaps, "6"},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.actual, c.expected) << c.field;
}

TEST_F(PlacementDefaultsTest, NumbersFlagsAndColourValuesOfTheRecords)
{
    const struct {
        const char* field;
        long long actual;
        long long expected;
    } kCases[] = {
        {"radio label count", d.radioGroup.radio.labelCount, 2},
        {"caption font size", d.knobGroup.label.fontSize, 10},
        {"caption transparent", d.knobGroup.label.transparent, 1},
        {"caption bold", d.knobGroup.label.bold, 0},
        {"value box frame width", d.knobGroup.valueEdit.frameWidth, 1},
        {"value box radius", d.knobGroup.valueEdit.roundRectRadius, 6},
        {"value box has frame", d.knobGroup.valueEdit.hasFrame, 0},
        {"value box round rect", d.knobGroup.valueEdit.roundRect, 0},
        {"value box transparent", d.knobGroup.valueEdit.transparent, 0},
        {"value box font size", d.knobGroup.valueEdit.fontSize, 10},
        {"meter inverted", d.meterGroup.meter.inverted, 0},
        {"meter analog", d.meterGroup.meter.analog, 0},
        {"meter horizontal", d.meterGroup.meter.horizontal, 0},
        {"assign latching", d.assignButtonGroup.buttons[1].latching, 0},
        {"assign notifies on press and release", d.assignButtonGroup.buttons[1].notifyMode, 0},
        {"pad frame width", d.joystickGroup.pad.frameWidth, 1},
        {"pad radius", d.joystickGroup.pad.roundRectRadius, 12},
        {"pad has frame", d.joystickGroup.pad.hasFrame, 0},
        {"list radius", d.joystickGroup.pad.dropLists[0].roundRectRadius, 6},
        {"text label bold", d.textLabel.bold, 1},
        {"slider orientation (set when placed)", d.sliderGroup.slider.orientation, 0},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(c.actual, c.expected) << c.field;

    EXPECT_EQ(rgb(d.knobGroup.valueEdit.fontColorValue), "0,255,255");
    EXPECT_EQ(rgb(d.knobGroup.label.fontColorValue), "0,0,0");
    EXPECT_EQ(rgb(d.lcdGroup.lcd.countLabel.fontColorValue), "0,255,255");
    EXPECT_EQ(rgb(d.joystickGroup.pad.backColorValue), "127,127,127");
    EXPECT_EQ(rgb(d.joystickGroup.pad.dropLists[0].fontColorValue), "0,255,255");
}

TEST_F(PlacementDefaultsTest, RadioLabelsStandEighteenPixelsApart)
{
    const char* const kOrigins[] = {"8, 22", "8, 40", "8, 58", "8, 76", "8, 94", "8, 112", "8, 130", "8, 148"};
    for (int i = 0; i < 8; ++i) {
        const LabelRecord& label = d.radioGroup.radio.labels[static_cast<std::size_t>(i)];
        EXPECT_EQ(label.origin, kOrigins[i]) << i;
        EXPECT_EQ(label.size, "58, 15") << i;
        EXPECT_EQ(label.title, "LABEL") << i;
        EXPECT_EQ(label.fontColor, "~ BlackCColor") << i;
    }
}

// The defaults are the editor's own: a description loaded later, with its
// own label colour, changes none of them.
TEST_F(PlacementDefaultsTest, ALaterDescriptionChangesNothing)
{
    const std::string text = description("", "<color name=\"amber\" rgba=\"#ffa028ff\"/>",
                                         "<attributes default-blurb-color=\"amber\"/>", "", "",
                                         "<template name=\"Editor\" size=\"40, 30\"/>");
    ASSERT_TRUE(editor.loadDocumentBuffer(text.data(), text.size()));
    EXPECT_EQ(d.knobGroup.knob.origin, "16, 22");
    EXPECT_EQ(d.knobGroup.knob.size, "42, 42");
    EXPECT_EQ(d.knobGroup.container.size, "75 ,85");
    EXPECT_EQ(d.knobGroup.label.fontColor, "~ BlackCColor");

    // Filled again with another label colour, only the labels that take it change.
    KnobGroupRecord again;
    fillKnobGroupDefaults(again, "amber");
    EXPECT_EQ(again.label.fontColor, "amber");
    EXPECT_EQ(again.valueEdit.fontColor, "~ CyanCColor");
    EXPECT_EQ(again.knob.origin, d.knobGroup.knob.origin);
}

TEST_F(PlacementDefaultsTest, AFreshGroupRecordIsEmpty)
{
    const KnobGroupRecord knob;
    const LcdGroupRecord lcd;
    const JoystickGroupRecord joystick;
    for (const std::string* text : {&knob.container.size, &knob.knob.bitmap, &knob.label.title, &knob.valueEdit.title,
                                    &lcd.innerContainer.name, &lcd.lcd.alphaWheel.controlTag,
                                    &joystick.pad.labels[7].title, &joystick.pad.dropLists[3].controlTag})
        EXPECT_TRUE(text->empty()) << *text;
}

// The defaults go through the element builders into the elements the
// runtime reads: a knob group's parts as a placed group has them.
TEST_F(PlacementDefaultsTest, TheBuildersWriteAKnobGroupFromTheDefaults)
{
    const std::string text = description("", "", "<attributes/>", "", "", "<template name=\"Editor\" size=\"40, 30\"/>");
    ASSERT_TRUE(editor.loadDocumentBuffer(text.data(), text.size()));
    const pugi::xml_node root = editor.getDocument().getRoot();
    PlacementDefaults& defaults = editor.placementDefaults();
    defaults.knobGroup.container.templateName = "Vkri KnobGroup 0";
    const pugi::xml_node group = editor.buildContainerElement(root, defaults.knobGroup.container, "knobgroup", true);
    const pugi::xml_node caption = editor.buildTextLabelElement(group, defaults.knobGroup.label, "", "");
    const pugi::xml_node knob = editor.buildKnobElement(group, defaults.knobGroup.knob);
    const pugi::xml_node value = editor.buildTextEditElement(group, defaults.knobGroup.valueEdit);

    EXPECT_EQ(attr(group, "name"), "Vkri KnobGroup 0");
    EXPECT_EQ(attr(group, "size"), "75 ,85");
    EXPECT_EQ(attr(group, "transparent"), "true");
    EXPECT_EQ(attr(caption, "title"), "Control Name");
    EXPECT_EQ(attr(caption, "transparent"), "true");
    EXPECT_EQ(attr(knob, "bitmap"), "sslblue");
    EXPECT_EQ(VSTGUI::CRect(CVkriVSTEditor::getNodeRect(knob)), VSTGUI::CRect(16, 22, 58, 64));
    EXPECT_EQ(attr(value, "style-no-frame"), "true");
    EXPECT_EQ(attr(value, "font-color"), "~ CyanCColor");
    EXPECT_EQ(attr(value, "text-inset"), "0, 0");
}

}  // namespace

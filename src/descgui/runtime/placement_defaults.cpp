// The placement defaults the editor fills when it is made.
#include "descgui/runtime/placement_defaults.h"

#include <cstddef>
#include <string>

namespace descgui {

namespace {

constexpr const char* kCyan = "~ CyanCColor";
constexpr const char* kBlack = "~ BlackCColor";
constexpr int kFontSize = 10;

// The value beside a font colour name, for the property dialog: cyan for
// "~ CyanCColor", black for every other name.
CColor fontColorValueOf(const std::string& name)
{
    return name == kCyan ? CColor{0, 255, 255, 255} : CColor{0, 0, 0, 255};
}

template <class Record>
void setFontColor(Record& record, const std::string& name)
{
    record.fontColor = name;
    record.fontColorValue = fontColorValueOf(name);
}

void setGroupContainer(ContainerRecord& record, const char* size)
{
    record.origin = "0, 0";
    record.size = size;
    record.transparent = "true";
}

void placeLabel(LabelRecord& record, const char* origin, const char* size, const char* title)
{
    record.origin = origin;
    record.size = size;
    record.title = title;
}

// A group's caption: the common label default at its place.
void setCaption(LabelRecord& record, const std::string& labelColor, const char* origin, const char* size,
                const char* title)
{
    setCommonLabelDefault(record, labelColor);
    placeLabel(record, origin, size, title);
}

// The value box under a knob or a slider.
void setValueBox(TextRecord& record, const std::string& labelColor, const char* origin)
{
    setCommonEditDefault(record, labelColor);
    record.origin = origin;
    record.size = "45, 15";
    record.title = "1234.56";
    setFontColor(record, kCyan);
    record.textInset = "0, 0";
}

// The LCD's labels and value box: cyan in the system font.
template <class Record>
void setLcdText(Record& record, const char* origin, const char* size, const char* title, const char* subController)
{
    record.origin = origin;
    record.size = size;
    record.title = title;
    setFontColor(record, kCyan);
    record.fontName = "~ SystemFont";
    record.subController = subController;
}

void setSwitch(SwitchRecord& record, const char* bitmap, const char* size, const char* imageHeight,
               const char* images)
{
    record.bitmap = bitmap;
    record.origin = "0, 0";
    record.size = size;
    record.heightOfOneImage = imageHeight;
    record.subPixmaps = images;
}

}  // namespace

void setCommonLabelDefault(LabelRecord& record, const std::string& labelColor)
{
    record.title = "LABEL";
    record.fontName = "~ NormalFontSmaller";
    record.textAlignment = "center";
    record.transparent = 1;
    setFontColor(record, labelColor);
    record.fontSize = kFontSize;
    record.bold = 0;
    record.italic = 0;
}

void setCommonEditDefault(TextRecord& record, const std::string& labelColor)
{
    record.title = "LABEL";
    record.fontName = "~ NormalFontSmaller";
    setFontColor(record, labelColor);
    record.textAlignment = "center";
    record.transparent = 0;
    record.fontSize = kFontSize;
    record.bold = 0;
    record.italic = 0;
    record.backColor = kBlack;
    record.backColorValue = CColor{0, 0, 0, 255};
    record.frameColor = kBlack;
    record.frameColorValue = CColor{0, 0, 0, 255};
    record.frameWidth = 1;
    record.hasFrame = 0;
    record.roundRectRadius = 6;
    record.roundRect = 0;
}

void fillKnobGroupDefaults(KnobGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "75 ,85");
    record.knob.bitmap = "sslblue";
    record.knob.origin = "16, 22";
    record.knob.size = "42, 42";
    record.knob.heightOfOneImage = "42";
    record.knob.subPixmaps = "80";
    record.knob.controlTag.clear();
    setCaption(record.label, labelColor, "0, 5", "75, 15", "Control Name");
    setValueBox(record.valueEdit, labelColor, "15, 67");
}

void fillSliderGroupDefaults(SliderGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "75 ,138");
    record.slider.bitmap = "vsbackground";
    record.slider.handleBitmap = "vshandle";
    record.slider.handleOffset = "-1, 0";
    record.slider.origin = "22, 22";
    record.slider.size = "32, 96";
    setCaption(record.label, labelColor, "0, 5", "75, 15", "Control Name");
    setValueBox(record.valueEdit, labelColor, "15, 121");
}

void fillRadioGroupDefaults(RadioGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "75 ,72");
    RadioSwitchRecord& strip = record.radio.radioSwitch;
    strip.bitmap = "rbstripamber2";
    strip.origin = "8, 20";
    strip.size = "58, 36";
    strip.heightOfOneImage = "36";
    strip.subPixmaps = "2";
    for (std::size_t i = 0; i < record.radio.labels.size(); ++i) {
        LabelRecord& label = record.radio.labels[i];
        setCommonLabelDefault(label, labelColor);
        label.origin = "8, " + std::to_string(22 + 18 * static_cast<int>(i));
        label.size = "58, 15";
    }
    record.radio.labelCount = 2;
    setCaption(record.label, labelColor, "0, 5", "75, 15", "Control Name");
}

void fillSwitchGroupDefaults(SwitchGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "75, 53");
    record.button.bitmap = "medprophetbutton";
    record.button.origin = "23, 2";
    record.button.size = "25, 35";
    record.button.controlTag.clear();
    setCaption(record.label, labelColor, "0, 36", "75, 15", "Control Name");
}

void fillMeterGroupDefaults(MeterGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "31 ,100");
    MeterRecord& meter = record.meter;
    meter.onBitmap = "vuledon";
    meter.offBitmap = "vuledoff";
    meter.invertedOnBitmap = "vuledoninv";
    meter.invertedOffBitmap = "vuledoffinv";
    meter.origin = "7, 0";
    meter.size = "17, 86";
    meter.ledCount = "20";
    meter.analogFrameHeight = "65";
    meter.analogLedCount = "80";
    meter.analogZeroFrame = "52";
    meter.inverted = 0;
    meter.analog = 0;
    meter.horizontal = 0;
    setCaption(record.label, labelColor, "0, 86", "31, 14", "MTR");
}

void fillAssignButtonGroupDefaults(AssignButtonGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "245, 37");
    static const char* const kOrigins[] = {"5, 5", "82, 5", "159, 5"};
    static const char* const kTags[] = {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3"};
    static const char* const kTitles[] = {"B1", "B2", "B3"};
    for (std::size_t i = 0; i < record.buttons.size(); ++i) {
        ButtonRecord& button = record.buttons[i];
        button.bitmap = "assignbamber";
        button.size = "75, 23";
        button.origin = kOrigins[i];
        button.controlTag = kTags[i];
        button.latching = 0;
        button.notifyMode = 0;
        setCaption(record.labels[i], labelColor, kOrigins[i], "75, 23", kTitles[i]);
    }
}

void fillLcdGroupDefaults(LcdGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "216, 96");
    ContainerRecord& inner = record.innerContainer;
    inner.name = "LCDInnerContainer";
    inner.templateName = "LCDInnerContainer";
    inner.origin = "55, 4";
    inner.size = "160, 52";
    inner.transparent = "false";

    KnobRecord& wheel = record.lcd.alphaWheel;
    wheel.bitmap = "alphablackgearknob1";
    wheel.origin = "2, 2";
    wheel.size = "52, 52";
    wheel.controlTag = "ALPHA_WHEEL";
    wheel.customViewName = "AlphaWheelKnobView";
    wheel.heightOfOneImage = "52";
    wheel.subPixmaps = "80";

    KnobRecord& knob = record.lcd.lcdKnob;
    knob.bitmap = "blackgearknob";
    knob.origin = "112 ,54";
    knob.size = "42, 42";
    knob.controlTag = "LCD_KNOB";
    knob.subController = "LCDController";
    knob.heightOfOneImage = "42";
    knob.subPixmaps = "80";

    setCommonLabelDefault(record.lcd.nameLabel, labelColor);
    setLcdText(record.lcd.nameLabel, "4, 0", "154, 16", "LCD Control Name", "LCDControllerControlName");

    setCommonEditDefault(record.lcd.valueBox, labelColor);
    setLcdText(record.lcd.valueBox, "2, 22", "154 ,16", "1234.56", "LCDController");
    record.lcd.valueBox.controlTag = "LCD_KNOB";
    record.lcd.valueBox.textInset = "0, 0";

    setCommonLabelDefault(record.lcd.countLabel, labelColor);
    setLcdText(record.lcd.countLabel, "4, 38", "154, 16", "1/N", "LCDControllerIndexCount");
    record.lcd.countLabel.textAlignment = "right";
}

void fillJoystickGroupDefaults(JoystickGroupRecord& record, const std::string& labelColor)
{
    setGroupContainer(record.container, "186, 110");
    XYPadRecord& pad = record.pad;
    pad.origin = "12, 12";
    pad.size = "80, 80";
    pad.controlTag = "JOYSTICK";
    pad.controlTagX = "JOYSTICK_X";
    pad.controlTagY = "JOYSTICK_Y";
    pad.customViewName = "Joystick";
    pad.subController = "VectorJoystick";
    pad.backColor = "~ GreyCColor";
    pad.backColorValue = CColor{127, 127, 127, 255};
    setFontColor(pad, kBlack);
    pad.frameColor = kBlack;
    pad.frameColorValue = CColor{0, 0, 0, 255};
    pad.frameWidth = 1;
    pad.roundRectRadius = 12;
    pad.hasFrame = 0;
    pad.roundRect = 0;

    static const char* const kListOrigins[] = {"126, 12", "126, 34", "126, 56", "126, 78"};
    static const char* const kListTags[] = {"A_DROP", "B_DROP", "C_DROP", "D_DROP"};
    static const char* const kListTitles[] = {"A List", "B List", "C List", "D List"};
    for (std::size_t i = 0; i < pad.dropLists.size(); ++i) {
        TextRecord& list = pad.dropLists[i];
        setCommonEditDefault(list, labelColor);
        list.origin = kListOrigins[i];
        list.size = "50, 16";
        list.controlTag = kListTags[i];
        list.title = kListTitles[i];
        setFontColor(list, kCyan);
    }

    // The drop lists' captions, then the corner labels.
    static const char* const kLabelOrigins[] = {"106, 12", "106, 34", "106, 56", "106, 78",
                                                "0, 45",   "45, 0",   "90, 45",  "45, 90"};
    static const char* const kLabelTitles[] = {"A:", "B:", "C:", "D:", "A", "B", "C", "D"};
    for (std::size_t i = 0; i < pad.labels.size(); ++i)
        setCaption(pad.labels[i], labelColor, kLabelOrigins[i], i < 4 ? "18, 16" : "15, 15", kLabelTitles[i]);
}

void fillTextLabelDefaults(LabelRecord& record, const std::string& labelColor)
{
    setCaption(record, labelColor, "0, 0", "100, 16", "Text Label");
    record.fontName = "~ NormalFont";
    record.bold = 1;
}

void fillVerticalSwitchDefaults(SwitchRecord& record) { setSwitch(record, "vertswitchfilters", "58, 72", "72", "4"); }

void fillHorizontalSwitchDefaults(SwitchRecord& record)
{
    setSwitch(record, "horizswitchsynth", "576, 24", "24", "6");
}

void fillPlacementDefaults(PlacementDefaults& defaults, const std::string& labelColor)
{
    fillKnobGroupDefaults(defaults.knobGroup, labelColor);
    fillSliderGroupDefaults(defaults.sliderGroup, labelColor);
    fillRadioGroupDefaults(defaults.radioGroup, labelColor);
    fillSwitchGroupDefaults(defaults.switchGroup, labelColor);
    fillMeterGroupDefaults(defaults.meterGroup, labelColor);
    fillAssignButtonGroupDefaults(defaults.assignButtonGroup, labelColor);
    fillLcdGroupDefaults(defaults.lcdGroup, labelColor);
    fillJoystickGroupDefaults(defaults.joystickGroup, labelColor);
    fillTextLabelDefaults(defaults.textLabel, labelColor);
    fillVerticalSwitchDefaults(defaults.verticalSwitch);
    fillHorizontalSwitchDefaults(defaults.horizontalSwitch);
}

}  // namespace descgui

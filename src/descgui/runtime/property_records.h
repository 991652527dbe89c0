// The plain records that carry the properties of placed objects between
// the placing operations, the property dialog and the editor.
//
// Text fields hold attribute texts unchanged ("0, 0", "true", a colour,
// font or bitmap name). A colour value travels beside its colour name and
// is used only when that name must be added to the document as a new
// colour. An element field is the handle of the element the view is tied
// to (null without one). Integers are 32-bit; flags are one byte, 0 or 1.
// Every field starts empty, 0 or null.
#pragma once

#include "vstgui/ccolor.h"

#include <pugixml.hpp>

#include <array>
#include <cstdint>
#include <string>

namespace descgui {

using Flag = std::uint8_t;
using VSTGUI::CColor;

// Edit kinds: which kind of object a record (and the property dialog) is about.
enum EditKind : int {
    kEditKnobGroup = 0,
    kEditSliderGroup = 1,
    kEditTwoStateSwitchGroup = 2,
    kEditRadioButtonGroup = 3,
    kEditAssignButtonGroup = 4,
    kEditMeterGroup = 5,
    kEditLcdControl = 6,
    kEditJoystick = 7,
    kEditTextLabel = 8,
    kEditKnob = 10,
    kEditSlider = 11,
    kEditTextEdit = 12,
    kEditOptionMenu = 13,
    kEditKickButton = 14,
    kEditOnOffButton = 15,
    kEditViewContainer = 16,
    kEditXYPad = 17,
    kEditLedMeter = 18,
    kEditAnalogMeter = 19,
    kEditUserView = 21,
    kEditSwitchView = 22,
    kEditVerticalSwitch = 23,
    kEditHorizontalSwitch = 24,
};

// View containers, group containers, UI switch views and user views.
struct ContainerRecord {
    std::string name;
    std::string templateName;
    // The template name typed in the property dialog; when not empty the
    // apply operations write it instead of templateName.
    std::string newTemplateName;
    std::string origin;
    std::string size;
    std::string transparent;
    std::string bitmap;
    std::string backgroundColor;
    CColor backgroundColorValue{0, 0, 0, 0};
    std::string customViewName;
    std::string subController;
    std::string templateNames;
    std::string templateSwitchControl;
    int animationTime = 0;
    std::string controlTag;
    pugi::xml_node element;
};

struct KnobRecord {
    std::string bitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string customViewName;
    std::string subController;
    std::string heightOfOneImage;
    std::string subPixmaps;
    pugi::xml_node element;
    // 1 when a knob group holds no text edit.
    int valueEditMissing = 0;
};

struct SliderRecord {
    std::string bitmap;
    std::string handleBitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string handleOffset;
    std::string customViewName;
    std::string subController;
    pugi::xml_node element;
    // 5 vertical, 6 horizontal when placing; the group read writes 1 when a
    // slider group holds no text edit, 0 when it holds one.
    int orientation = 0;
};

// Text edits, option menus, value boxes and drop lists.
struct TextRecord {
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string title;
    std::string fontColor;
    CColor fontColorValue{0, 0, 0, 0};
    std::string fontName;
    // Face, size and styles for a font that has to be created.
    std::string fontFace;
    int fontSize = 0;
    Flag bold = 0;
    Flag italic = 0;
    std::string backColor;
    CColor backColorValue{0, 0, 0, 0};
    std::string frameColor;
    CColor frameColorValue{0, 0, 0, 0};
    int frameWidth = 0;
    // Read inverted from "style-no-frame": 0 only when it is "true".
    Flag hasFrame = 0;
    int roundRectRadius = 0;
    Flag roundRect = 0;
    Flag transparent = 0;
    std::string customViewName;
    std::string subController;
    std::string textAlignment;
    std::string textInset;
    // Option menus: the highest entry index.
    std::string maxValue;
    pugi::xml_node element;
};

struct LabelRecord {
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string title;
    std::string fontColor;
    std::string fontName;
    std::string fontFace;
    CColor fontColorValue{0, 0, 0, 0};
    int fontSize = 0;
    Flag bold = 0;
    Flag italic = 0;
    Flag transparent = 0;
    std::string customViewName;
    std::string subController;
    std::string textAlignment;
    pugi::xml_node element;
};

// On/off and momentary buttons.
struct ButtonRecord {
    std::string bitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    // "COnOffButton" or "CKickButton".
    std::string className;
    Flag latching = 0;
    pugi::xml_node element;
    std::string customViewName;
    std::string subController;
    // 0 press and release ("VkriKickButtonDU"), 1 release, 2 press ("VkriKickButtonD").
    int notifyMode = 0;
};

// The button of a two-state switch group.
struct GroupButtonRecord {
    std::string bitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    pugi::xml_node element;
    std::string customViewName;
    std::string subController;
};

// Vertical and horizontal switches.
struct SwitchRecord {
    std::string bitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string heightOfOneImage;
    std::string subPixmaps;
    std::string customViewName;
    std::string subController;
    pugi::xml_node element;
};

// The switch of a radio button group.
struct RadioSwitchRecord {
    std::string bitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string heightOfOneImage;
    std::string subPixmaps;
};

struct RadioRecord {
    RadioSwitchRecord radioSwitch;
    std::array<LabelRecord, 8> labels;
    int labelCount = 0;
    int labelCursor = 0;
    pugi::xml_node switchElement;
};

struct LcdRecord {
    KnobRecord alphaWheel;
    KnobRecord lcdKnob;
    LabelRecord nameLabel;
    TextRecord valueBox;
    LabelRecord countLabel;
    ContainerRecord container;
};

struct MeterRecord {
    std::string onBitmap;
    std::string offBitmap;
    std::string invertedOnBitmap;
    std::string invertedOffBitmap;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string ledCount;
    // An analog meter's frame height, frame count ("num-led") and zero frame.
    std::string analogFrameHeight;
    std::string analogLedCount;
    std::string analogZeroFrame;
    std::string customViewName;
    std::string subController;
    Flag inverted = 0;
    Flag analog = 0;
    Flag horizontal = 0;
    pugi::xml_node element;
};

// The joystick part of the template record; an XY pad uses it alone.
struct XYPadRecord {
    std::array<TextRecord, 4> dropLists;
    std::array<LabelRecord, 8> labels;
    std::string backColor;
    CColor backColorValue{0, 0, 0, 0};
    std::string fontColor;
    CColor fontColorValue{0, 0, 0, 0};
    std::string frameColor;
    CColor frameColorValue{0, 0, 0, 0};
    int frameWidth = 0;
    Flag hasFrame = 0;
    int roundRectRadius = 0;
    Flag roundRect = 0;
    pugi::xml_node element;
    std::string origin;
    std::string size;
    std::string controlTag;
    std::string controlTagX;
    std::string controlTagY;
    std::string customViewName;
    std::string subController;
};

// One record of every kind side by side, as the property dialog edits them.
struct TemplateRecord {
    KnobRecord knob;
    SliderRecord slider;
    TextRecord valueBox;
    LabelRecord groupLabel;
    ContainerRecord frame;
    GroupButtonRecord switchButton;
    RadioRecord radio;
    MeterRecord meter;
    SwitchRecord verticalSwitch;
    SwitchRecord horizontalSwitch;
    std::array<ButtonRecord, 3> assignButtons;
    std::array<LabelRecord, 3> assignLabels;
    LcdRecord lcd;
    int assignButtonIndex = 0;
    XYPadRecord joystick;
    int kind = 0;
};

}  // namespace descgui

// The group records: one composite record per kind of group the designer
// places (a knob group, a slider group, an LCD control ...). Each starts with
// the record of the group's container, followed by the records of its parts.
// The editor keeps one of each as the default look of new groups; the
// property dialog edits them. Every text field starts empty.
#pragma once

#include "descgui/runtime/property_records.h"

#include <array>

namespace descgui {

struct KnobGroupRecord {
    ContainerRecord container;
    KnobRecord knob;
    LabelRecord label;
    TextRecord valueEdit;
};

struct SliderGroupRecord {
    ContainerRecord container;
    SliderRecord slider;
    LabelRecord label;
    TextRecord valueEdit;
};

struct RadioGroupRecord {
    ContainerRecord container;
    RadioRecord radio;
    LabelRecord label;
};

struct SwitchGroupRecord {
    ContainerRecord container;
    GroupButtonRecord button;
    LabelRecord label;
};

struct MeterGroupRecord {
    ContainerRecord container;
    MeterRecord meter;
    LabelRecord label;
};

struct AssignButtonGroupRecord {
    ContainerRecord container;
    std::array<ButtonRecord, 3> buttons;
    std::array<LabelRecord, 3> labels;
};

struct LcdGroupRecord {
    ContainerRecord container;
    // The LCD's inner container.
    ContainerRecord innerContainer;
    LcdRecord lcd;
};

struct JoystickGroupRecord {
    ContainerRecord container;
    XYPadRecord pad;
};

// The editor's placement defaults: the look of every new group and of the
// single text label and switches, one record each, in the order the editor
// fills them (see placement_defaults.h).
struct PlacementDefaults {
    KnobGroupRecord knobGroup;
    SliderGroupRecord sliderGroup;
    RadioGroupRecord radioGroup;
    SwitchGroupRecord switchGroup;
    MeterGroupRecord meterGroup;
    AssignButtonGroupRecord assignButtonGroup;
    LcdGroupRecord lcdGroup;
    JoystickGroupRecord joystickGroup;
    LabelRecord textLabel;
    SwitchRecord verticalSwitch;
    SwitchRecord horizontalSwitch;
};

}  // namespace descgui

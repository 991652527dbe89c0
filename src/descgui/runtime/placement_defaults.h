// The looks of new groups and single objects: the records the editor fills
// once, when it is made, and the designer copies into every new group.
//
// Label parts start from the common label default (title "LABEL", font
// "~ NormalFontSmaller", centred, transparent, the label colour, size 10);
// value boxes and drop lists from the common edit default (the same title,
// font and colour, centred, opaque, black back and frame of width 1, corner
// radius 6). Each group's container is transparent at "0, 0". Window-free.
#pragma once

#include "descgui/runtime/group_records.h"

#include <string>

namespace descgui {

// Every record of the defaults filled, in this order: knob group, slider
// group, radio group, two-state switch group, meter group, assignable-button
// group, LCD group, joystick group, text label, vertical and horizontal
// switch. labelColor: the description's label colour for the labels that
// take it.
void fillPlacementDefaults(PlacementDefaults& defaults, const std::string& labelColor);

void fillKnobGroupDefaults(KnobGroupRecord& record, const std::string& labelColor);
void fillSliderGroupDefaults(SliderGroupRecord& record, const std::string& labelColor);
void fillRadioGroupDefaults(RadioGroupRecord& record, const std::string& labelColor);
void fillSwitchGroupDefaults(SwitchGroupRecord& record, const std::string& labelColor);
void fillMeterGroupDefaults(MeterGroupRecord& record, const std::string& labelColor);
void fillAssignButtonGroupDefaults(AssignButtonGroupRecord& record, const std::string& labelColor);
void fillLcdGroupDefaults(LcdGroupRecord& record, const std::string& labelColor);
void fillJoystickGroupDefaults(JoystickGroupRecord& record, const std::string& labelColor);
void fillTextLabelDefaults(LabelRecord& record, const std::string& labelColor);
void fillVerticalSwitchDefaults(SwitchRecord& record);
void fillHorizontalSwitchDefaults(SwitchRecord& record);

// The two shared starting points.
void setCommonLabelDefault(LabelRecord& record, const std::string& labelColor);
void setCommonEditDefault(TextRecord& record, const std::string& labelColor);

}  // namespace descgui

// Control-tag registration: every time the designer opens a description,
// the description's control-tag elements are rebuilt from the plug-in's
// current control list and the editor gets the two tables that bind views
// to controls. Window-free; the designer view runs it right after opening.
//
// A bound control (continuous 100, radio switch 102, LED meter 103, combo
// 104, 106) at list position i has the tag number i and an entry i in the
// tag table. Its tag element is named after the control, but a combo's only
// when it is one of the joystick's drop lists (ids 60-63: "A_DROP" to
// "D_DROP"); other combos are bound by number with no name to pick them by.
// The reserved tags follow the plug-in's: the assignable buttons, the LCD's
// wheel and knob, the joystick's axes, the joystick, the track pad, the
// LCD's title and count (32768-32778), then "TAB_CTRL_0".."TAB_CTRL_31"
// (65536 + k). The LCD table lists the LCD control's members (entry 31 of
// the control's theme is 1) of any kind.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CPlugIn;
class CVSTGUIEditorProxy;

namespace descgui {

struct ControlTag {
    std::string name;
    int number = 0;
    bool operator==(const ControlTag&) const = default;
};

// What a registration hands over: the control-tag elements in order and
// the two tables. An empty table is no table.
struct ControlRegistration {
    std::vector<ControlTag> tags;
    std::vector<std::int32_t> tagTable;
    std::vector<std::int32_t> lcdTable;
};

// Whether a control of that kind is bound to views through a tag.
bool isBoundControlKind(unsigned kind);

// The tags and tables of the plug-in's controls; all empty without a
// plug-in (then no reserved tag either).
ControlRegistration buildControlRegistration(const CPlugIn* plugIn);

// Removes every control-tag element of the open description, appends those
// of the plug-in's controls and the reserved ones, and binds the tables
// (none and count 0 without a plug-in). Nothing without an open editor.
void registerControlTags(CVSTGUIEditorProxy& editor, const CPlugIn* plugIn);

}  // namespace descgui

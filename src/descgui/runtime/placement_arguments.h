// What the designer view hands the editor, besides the instance name, when
// it places an assignable-button group or a joystick group.
#pragma once

#include "descgui/runtime/property_records.h"

#include <array>
#include <cstdint>
#include <string>

namespace descgui {

// The plug-in's three assignable buttons: whether each latches, then their
// names. A button with an empty name is left out of the group.
struct AssignButtonDescription {
    std::array<Flag, 3> latching{0, 0, 0};
    std::array<std::string, 3> names;
};

// The highest entry of each of the joystick's drop lists A to D, as the
// plug-in's combo controls give it (0: the control is missing).
using JoystickDropLimits = std::array<std::int32_t, 4>;

}  // namespace descgui

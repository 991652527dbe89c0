#include "descgui/designer/property_dialog_kinds.h"

#include <iterator>

namespace descgui {

namespace {

const PropertyDialogKind kKinds[] = {
    {kEditKnobGroup, 2026, 0, 2027, 2037, "Edit VKRI Knob Template", "Knob Graphic Attributes"},
    {kEditSliderGroup, 2028, 0, 2027, 2038, "Edit VKRI Slider Template", "Slider Graphic Attributes"},
    {kEditTwoStateSwitchGroup, 2030, 0, 2027, 2040, "Edit VKRI Switch Template",
     "Two State Switch Graphic Attributes"},
    {kEditRadioButtonGroup, 2031, 0, 2027, 2039, "Edit VKRI Radio Button Template", "Radio Button Graphic Attributes"},
    {kEditAssignButtonGroup, 2032, 0, 2027, 2042, "Edit Assignanble Button %d", "Button %d Attributes"},
    {kEditMeterGroup, 2033, 0, 2027, 2041, "Edit VKRI Meter Group", "Meter Graphic Attributes"},
    {kEditLcdControl, 2034, 0, 2027, 2043, "Edit VKRI LCD Template", "LCD Knob Graphic Attributes"},
    {kEditJoystick, 2035, 0, 2027, 2044, "Edit VKRI Joystick Template", "Joystick/XY-Pad Attributes"},
    {kEditTextLabel, 2036, 0, 2027, 2045, "Edit VKRI Text Label", "Text Label Attributes"},
    {kEditKnob, 2048, 0, 2069, 2059, "Edit VKRI Knob", "Knob Graphic Attributes"},
    {kEditSlider, 2049, 2050, 2070, 2060, "Edit VKRI Slider", "Slider Graphic Attributes"},
    {kEditTextEdit, 2051, 0, 2071, 2061, "Edit VKRI Edit Box", "Edit Control Attributes"},
    {kEditOptionMenu, 2052, 0, 2072, 2062, "Edit VKRI Option Menu", "Option Menu Attributes"},
    {kEditKickButton, 2053, 0, 2073, 2063, "Edit VKRI Momentary Button", "Momentary Button Attributes"},
    {kEditOnOffButton, 2054, 0, 2074, 2064, "Edit VKRI On/Off Button", "On/Off Button Attributes"},
    {kEditViewContainer, 2055, 0, 2075, 2065, "Edit VKRI View Container", "View Container Attributes"},
    {kEditXYPad, 2056, 0, 2076, 2066, "Edit VKRI XY-Pad", "Joystick/XY-Pad Attributes"},
    {kEditLedMeter, 2057, 0, 2077, 2067, "Edit VKRI LED Meter", "Meter Graphic Attributes"},
    {kEditAnalogMeter, 2058, 0, 2078, 2068, "Edit VKRI Analog VU Meter", "VUMeter Graphic Attributes"},
    {kEditUserView, 2085, 0, 2087, 2086, "Edit VKRI View", "View Attributes"},
    {kEditSwitchView, 2088, 0, 2090, 2089, "Edit UI Switch View Container", "UI Switch-View Container Attributes"},
    {kEditVerticalSwitch, 2091, 0, 2093, 2092, "Edit VKRI Vertical Switch", "Vertical Switch Attributes"},
    {kEditHorizontalSwitch, 2094, 0, 2096, 2095, "Edit VKRI Horizontal Switch", "Horizontal Switch Attributes"},
};

}  // namespace

const PropertyDialogKind* propertyDialogKinds(int* count)
{
    if (count)
        *count = static_cast<int>(std::size(kKinds));
    return kKinds;
}

const PropertyDialogKind* findPropertyDialogKind(int kind)
{
    for (const PropertyDialogKind& k : kKinds)
        if (k.kind == kind)
            return &k;
    return nullptr;
}

int kindOfOpenMessage(unsigned message)
{
    for (const PropertyDialogKind& k : kKinds)
        if (message == k.openMessage || (k.otherOpenMessage != 0 && message == k.otherOpenMessage))
            return k.kind;
    return -1;
}

}  // namespace descgui

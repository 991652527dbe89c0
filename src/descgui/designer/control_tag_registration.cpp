#include "descgui/designer/control_tag_registration.h"

#include "descgui/designer/vstgui_editor_proxy.h"

#include "audio/plugin/plugin.h"

#include <utility>

namespace descgui {

namespace {

constexpr int kLcdMemberThemeEntry = 31;
constexpr int kFirstReservedTag = 32768;
constexpr int kFirstTabControlTag = 65536;
constexpr int kTabControls = 32;

// The names of the reserved tags 32768, 32769, ... in order.
const char* const kReservedTagNames[] = {"ASSIGNBUTTON_1", "ASSIGNBUTTON_2", "ASSIGNBUTTON_3", "ALPHA_WHEEL",
                                         "LCD_KNOB",       "JOYSTICK_X",     "JOYSTICK_Y",     "JOYSTICK",
                                         "TRACKPAD",       "LCD_TITLE",      "LCD_COUNT"};

// The joystick's four drop lists, by control id 60..63.
const char* joystickDropName(unsigned controlId)
{
    static const char* const kNames[] = {"A_DROP", "B_DROP", "C_DROP", "D_DROP"};
    return controlId >= 60 && controlId <= 63 ? kNames[controlId - 60] : nullptr;
}

}  // namespace

bool isBoundControlKind(unsigned kind)
{
    switch (kind) {
    case FILTER_CONTROL_CONTINUOUSLY_VARIABLE:
    case FILTER_CONTROL_RADIO_SWITCH_VARIABLE:
    case FILTER_CONTROL_LED_METER:
    case FILTER_CONTROL_COMBO_VARIABLE:
    case FILTER_CONTROL_USER_VSTGUI_VARIABLE:
        return true;
    default:
        return false;
    }
}

ControlRegistration buildControlRegistration(const CPlugIn* plugIn)
{
    ControlRegistration out;
    if (!plugIn)
        return out;
    const CUIControlList& list = plugIn->m_UIControlList;
    int index = 0;
    for (const CUICtrl* control = list.first(); control; control = list.next(control), ++index) {
        if (control->uControlTheme[kLcdMemberThemeEntry] == 1)
            out.lcdTable.push_back(index);
        if (!isBoundControlKind(control->uControlType))
            continue;
        out.tagTable.push_back(index);
        if (control->uControlType == FILTER_CONTROL_COMBO_VARIABLE) {
            if (const char* name = joystickDropName(control->uControlId))
                out.tags.push_back({name, index});
        } else {
            out.tags.push_back({control->cControlName ? control->cControlName : "", index});
        }
    }
    int reserved = kFirstReservedTag;
    for (const char* name : kReservedTagNames)
        out.tags.push_back({name, reserved++});
    for (int k = 0; k < kTabControls; ++k)
        out.tags.push_back({"TAB_CTRL_" + std::to_string(k), kFirstTabControlTag + k});
    return out;
}

void registerControlTags(CVSTGUIEditorProxy& editor, const CPlugIn* plugIn)
{
    if (!editor.hasEditor())
        return;
    editor.removeAllControlTags();
    ControlRegistration registration = buildControlRegistration(plugIn);
    for (const ControlTag& tag : registration.tags)
        editor.addControlTag(tag.name, std::to_string(tag.number));
    const int lcdCount = static_cast<int>(registration.lcdTable.size());
    editor.bindControlTables(std::move(registration.tagTable), std::move(registration.lcdTable), lcdCount);
}

}  // namespace descgui

// The record every opening of the property dialog starts from: the dialog's
// own reset (every text empty, the LCD knobs' tags) with the looks an object
// takes when its description leaves a property out.
#include "descgui/designer/vkri_gui_wnd.h"

#include "descgui/designer/vst_knob_group_editor.h"

#include <array>

namespace {

void resetTextPart(descgui::TextRecord& text, bool editBox)
{
    text.frameWidth = 1;
    text.roundRectRadius = 6;
    if (editBox)
        text.textAlignment = "center";
}

void resetRecordDefaults(descgui::TemplateRecord& r)
{
    r.groupLabel.size = "60, 20";
    resetTextPart(r.valueBox, true);
    resetTextPart(r.lcd.valueBox, true);
    for (descgui::TextRecord& menu : r.joystick.dropLists)
        resetTextPart(menu, false);

    for (std::size_t i = 0; i < r.radio.labels.size(); ++i) {
        r.radio.labels[i].origin = "8, " + std::to_string(22 + 18 * static_cast<int>(i));
        r.radio.labels[i].size = "58, 15";
    }

    r.meter.ledCount = "20";
    r.meter.analogZeroFrame = "52";
    r.frame.transparent = "true";

    r.lcd.alphaWheel.controlTag = "ALPHA_WHEEL";
    r.lcd.lcdKnob.controlTag = "LCD_KNOB";
    r.lcd.container.subController = "LCDController";
    r.lcd.nameLabel.customViewName = "LCDControllerControlName";
    r.lcd.countLabel.customViewName = "LCDControllerIndexCount";

    r.joystick.controlTag = "JOYSTICK";
    r.joystick.controlTagX = "JOYSTICK_X";
    r.joystick.controlTagY = "JOYSTICK_Y";
    r.joystick.customViewName = "VectorJoystick";
    static const std::array<const char*, 4> kCorners = {"A", "B", "C", "D"};
    for (std::size_t i = 0; i < kCorners.size(); ++i) {
        r.joystick.dropLists[i].controlTag = std::string(kCorners[i]) + "_DROP";
        r.joystick.dropLists[i].title = kCorners[i];
        r.joystick.labels[i].title = std::string(kCorners[i]) + ":";
    }
    r.joystick.backColor = "~ GreyCColor";
    r.joystick.fontColor = "~ BlackCColor";

    r.assignButtonIndex = 0;
}

}  // namespace

void CVkriGUIWnd::resetPropertyRecords()
{
    if (!m_pPropertyDlg)
        return;
    m_pPropertyDlg->resetRecord();
    resetRecordDefaults(m_pPropertyDlg->m_Record);
}

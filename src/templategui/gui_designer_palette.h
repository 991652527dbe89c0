// The palette of the template GUI tab: one sample of each kind of group the
// template can place, with the bitmaps they draw with. The form owns it.
#pragma once

#include "controls/bitmap_slider.h"
#include "controls/edit_trans.h"
#include "controls/led_meter.h"
#include "controls/rotary_knob.h"
#include "controls/skin_button.h"
#include "controls/transparent_static.h"
#include "platform/kits/bitmap_picker_combo.h"
#include "platform/kits/colour_picker.h"
#include "platform/kits/matrix_static.h"
#include "platform/ui/bitmap.h"
#include "prototype/joystick/vector_joystick.h"

#include <memory>
#include <vector>

struct CGUIDesignerPalette {
    // Knob and slider (the slider turns a hidden knob).
    cqzVMRotaryFaderCtrl knob;
    CTransparentStatic knobCaption;
    CEditTrans knobEdit;
    cqzSliderCtrl slider;
    cqzVMRotaryFaderCtrl sliderKnob;
    CTransparentStatic sliderCaption;
    CEditTrans sliderEdit;
    // LCD with its alpha wheel and value knob; neither knob turns.
    CMatrixStatic lcd;
    cqzVMRotaryFaderCtrl wheel;
    cqzVMRotaryFaderCtrl lcdKnob;
    // Design-marked buttons: assignable B1 to B3, the switch, four radios.
    CxSkinButton assign[3];
    CxSkinButton switchButton;
    CxSkinButton radio[4];
    // The commands.
    CxSkinButton updateCode;
    CxSkinButton setFont;
    CxSkinButton clearAll;
    // The meter and the copy that follows its image, and the joystick.
    CLEDMeter meter;
    CLEDMeter meterCopy;
    CVectorJoystick joystick;
    // GUI-wide settings.
    CColourPicker textColour;
    CBitmapPickerCombo backgrounds;
    std::vector<std::unique_ptr<CBitmap>> backgroundBitmaps;
    // The knobs' part bitmaps: knob, slider knob, wheel, LCD knob.
    CBitmap parts[4][3];
};

// CControlOwner: what the knob and the bitmap slider call on the object that
// owns them: the template GUI services, the prototype view, or the template
// designer form (a palette item). Each owner overrides the calls that are
// its own; the rest do nothing.
#pragma once

#include "platform/types.h"

class cqzVMRotaryFaderCtrl;

class CControlOwner {
public:
    virtual ~CControlOwner() = default;

    // Template GUI services: dragging a whole knob group in design mode.
    // nSender: 0 from a knob, 1 from a slider.
    virtual void beginGroupDrag(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/, int /*nSender*/) {}
    virtual void dragGroup(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/) {}
    virtual void endGroupDrag(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/) {}
    virtual void onKnobGroupRightClick(int /*nRow*/, int /*nColumn*/, int /*nControlIndex*/, bool /*bFullCircle*/,
                                       bool /*bLcdKnob*/, int /*nLcdIndex*/, cqzVMRotaryFaderCtrl* /*pKnob*/) {}
    // Template GUI services: values.
    virtual void onKnobChanged(int /*nControlIndex*/, float /*fValue*/, bool /*bNotify*/) {}
    virtual void onLcdKnobChanged(int /*nLcdIndex*/, int /*nControlIndex*/, float /*fValue*/, bool /*bNotify*/) {}
    virtual void refreshLcdForControl(int /*nControlIndex*/, float /*fValue*/) {}
    // Template GUI services and prototype view: the endless alpha wheel.
    virtual void stepAlphaWheel(int /*nControlIndex*/, int /*nSteps*/) {}
    // Prototype view: the LCD's value knob turned; the answer is 0.
    virtual int setAlphaWheelControlValue(int /*nControlIndex*/, float /*fValue*/, bool /*bNotify*/) { return 0; }
    // Template designer form: dragging a palette item.
    virtual void beginPaletteDrag(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/, int /*nSender*/) {}
    virtual void onMouseMoveKnob(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/, int /*nSender*/) {}
    virtual void endPaletteDrag(UINT /*nFlags*/, int /*x*/, int /*y*/, cqzVMRotaryFaderCtrl* /*pKnob*/) {}
};

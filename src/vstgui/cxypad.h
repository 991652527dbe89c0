// CXYPad: a pad whose handle (a disc as wide as the round-rect radius, in
// the font colour) the user drags in two directions; the background and
// frame are those of a CParamDisplay.
//
// Both coordinates live in the one float value: calculateValue packs x and
// y (each 0 to 1, y growing downwards) with a resolution of 0.001 each,
// calculateXY unpacks them. A left press moves the handle's centre to the
// pointer, and it follows the drag inside the pad, telling the listener at
// every change. With stop-tracking-on-exit set, leaving the pad during a
// drag ends it.
#pragma once

#include "vstgui/cparamdisplay.h"

namespace VSTGUI {

class CXYPad : public CParamDisplay {
public:
    explicit CXYPad(const CRect& size);

    static float calculateValue(float x, float y);
    static void calculateXY(float value, float& x, float& y);
    // Keeps both in 0..1.
    static void boundValues(float& x, float& y);

    void setStopTrackingOnMouseExit(bool on) { m_stopTrackingOnMouseExit = on; }
    bool getStopTrackingOnMouseExit() const { return m_stopTrackingOnMouseExit; }

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CXYPad(*this); }

protected:
    bool m_stopTrackingOnMouseExit = false;
    CPoint m_lastMouse;
};

}  // namespace VSTGUI

// CKnob: a rotary control; CAnimKnob: a knob drawn from a film strip.
//
// Angles are radians, clockwise from three o'clock (the screen's y grows
// downwards): the minimum sits at the start angle (135 degrees: seven
// thirty) and the maximum the range angle further on (270 degrees: half
// past four).
//
// Mouse, by the frame's knob mode (CFrame::getKnobMode):
// - kCircularMode: the value follows the angle of the pointer around the
//   knob's centre from the press on; in the gap below the knob it stays at
//   the nearer end.
// - kRelativCircularMode: turning the pointer around the centre turns the
//   knob by the same angle, without a jump at the press.
// - kLinearMode: dragging up or right raises the value, down or left lowers
//   it: 200 pixels for the whole range, the zoom factor times as many with
//   Shift held.
// A control-key press sets the default value. Every change during a drag
// tells the listener; beginEdit and endEdit bracket the drag.
//
// CKnob draws its background bitmap (or, with kCircleDrawing, a circle in
// the handle shadow colour), a corona (kCoronaDrawing: an arc in the
// corona colour from the start angle, or from the middle with
// kCoronaFromCenter, to the value) and the handle: the handle bitmap
// centred on the value's point, else a line from the inset circle towards
// the centre in the handle colour.
// CAnimKnob draws frame round(value * (frames - 1)) of its strip (counted
// from the bottom with setInverseBitmap).
#pragma once

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CKnob : public CControl {
public:
    enum DrawStyle : int32 {
        kCoronaDrawing = 1 << 0,
        kCoronaFromCenter = 1 << 1,
        kCoronaInverted = 1 << 2,
        kCoronaLineDashDot = 1 << 3,
        kCoronaOutline = 1 << 4,
        kCircleDrawing = 1 << 5,
        kHandleCircleDrawing = 1 << 6,
    };

    CKnob(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background, CBitmap* handle,
          const CPoint& offset = CPoint(0, 0), int32 drawStyle = 0);
    CKnob(const CKnob& other);
    ~CKnob() override;

    void setStartAngle(float angle);
    float getStartAngle() const { return m_startAngle; }
    void setRangeAngle(float angle);
    float getRangeAngle() const { return m_rangeAngle; }
    void setZoomFactor(float factor) { m_zoomFactor = factor; }
    float getZoomFactor() const { return m_zoomFactor; }
    void setInsetValue(CCoord inset) { m_insetValue = inset; }
    CCoord getInsetValue() const { return m_insetValue; }
    void setCoronaInset(CCoord inset) { m_coronaInset = inset; }
    CCoord getCoronaInset() const { return m_coronaInset; }
    void setCoronaColor(const CColor& color) { m_coronaColor = color; }
    const CColor& getCoronaColor() const { return m_coronaColor; }
    void setColorHandle(const CColor& color) { m_handleColor = color; }
    const CColor& getColorHandle() const { return m_handleColor; }
    void setColorShadowHandle(const CColor& color) { m_handleShadowColor = color; }
    const CColor& getColorShadowHandle() const { return m_handleShadowColor; }
    void setHandleLineWidth(CCoord width) { m_handleLineWidth = width; }
    CCoord getHandleLineWidth() const { return m_handleLineWidth; }
    void setDrawStyle(int32 style) { m_drawStyle = style; }
    int32 getDrawStyle() const { return m_drawStyle; }
    void setHandleBitmap(CBitmap* handle);
    CBitmap* getHandleBitmap() const { return m_handle; }

    // The angle that shows a value, and the value that an angle shows.
    float valueToAngle(float value) const;
    float angleToValue(float angle) const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CKnob(*this); }

protected:
    float angleOf(const CPoint& where) const;
    void track(const CPoint& where, const CButtonState& buttons);

    CBitmap* m_handle = nullptr;
    float m_startAngle;
    float m_rangeAngle;
    float m_zoomFactor = 1.5f;
    CCoord m_insetValue = 3;
    CCoord m_coronaInset = 0;
    CColor m_coronaColor = kWhiteCColor;
    CColor m_handleColor = kWhiteCColor;
    CColor m_handleShadowColor = kGreyCColor;
    CCoord m_handleLineWidth = 1;
    int32 m_drawStyle;

    // The drag: its mode, where it began and the value then.
    int32 m_dragMode = kCircularMode;
    CPoint m_firstPoint;
    float m_startValue = 0.f;
    float m_lastAngle = 0.f;
};

class CAnimKnob : public CKnob, public IMultiBitmapControl {
public:
    CAnimKnob(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps, CCoord heightOfOneImage,
              CBitmap* background, const CPoint& offset = CPoint(0, 0));
    // Frames as high as the view; as many as the bitmap holds.
    CAnimKnob(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
              const CPoint& offset = CPoint(0, 0));

    void setInverseBitmap(bool inverse) { m_inverseBitmap = inverse; }
    bool getInverseBitmap() const { return m_inverseBitmap; }
    // The strip frame that shows the value.
    int32 frameForValue() const;

    void draw(CDrawContext* context) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CAnimKnob(*this); }

protected:
    bool m_inverseBitmap = false;
};

}  // namespace VSTGUI

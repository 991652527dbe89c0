// CSlider: a handle that travels along a groove; CVerticalSlider and
// CHorizontalSlider set its direction.
//
// Geometry: the handle (its bitmap, or an 8-pixel bar across the slider
// without one) sits handle-offset pixels in from the slider's edges and
// travels the rest of the slider's length; setViewSize, setOffsetHandle and
// setHandle work the travel out again. The minimum lies at the bottom
// (kBottom, the vertical default), top (kTop), left (kLeft, the horizontal
// default) or right (kRight).
//
// Mouse, by mode:
// - kTouchMode: a press on the handle grabs it; presses elsewhere do nothing.
// - kRelativeTouchMode: a press anywhere grabs the handle where it is; the
//   drag moves it by the pointer's movement.
// - kFreeClickMode (the default): the handle jumps to centre on the press
//   and follows the pointer.
// With Shift held the handle moves the zoom factor times slower. A
// control-key press sets the default value. Every change tells the
// listener; beginEdit and endEdit bracket the drag.
//
// Drawing, in this order: the background bitmap (from the bitmap offset),
// the back colour (kDrawBack), a value bar in the value colour from the
// minimum end (kDrawValue; from the middle with kDrawValueFromCenter, from
// the other end with kDrawInverted), the frame (kDrawFrame), the handle.
#pragma once

#include "vstgui/ccolor.h"
#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CSlider : public CControl {
public:
    enum Mode { kTouchMode = 0, kRelativeTouchMode, kFreeClickMode };
    enum DrawStyle : int32 {
        kDrawFrame = 1 << 0,
        kDrawBack = 1 << 1,
        kDrawValue = 1 << 2,
        kDrawValueFromCenter = 1 << 3,
        kDrawInverted = 1 << 4,
    };

    // iMinPos and iMaxPos: the first and last place of the handle's top
    // (vertical) or left (horizontal) edge, in container coordinates.
    CSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos, int32 iMaxPos, CBitmap* handle,
            CBitmap* background, const CPoint& offset = CPoint(0, 0), int32 style = kLeft | kHorizontal);
    CSlider(const CSlider& other);
    ~CSlider() override;

    bool isVertical() const { return (m_style & kVertical) != 0; }
    int32 getStyle() const { return m_style; }
    // Where drawing starts in the background bitmap.
    void setOffset(const CPoint& offset);
    const CPoint& getOffset() const { return m_offset; }
    void setOffsetHandle(const CPoint& offset);
    const CPoint& getOffsetHandle() const { return m_offsetHandle; }
    void setHandle(CBitmap* handle);
    CBitmap* getHandle() const { return m_handle; }
    void setMode(int32 mode) { m_mode = mode; }
    int32 getMode() const { return m_mode; }
    void setDrawStyle(int32 style);
    int32 getDrawStyle() const { return m_drawStyle; }
    void setFrameColor(const CColor& color) { m_frameColor = color; }
    const CColor& getFrameColor() const { return m_frameColor; }
    void setBackColor(const CColor& color) { m_backColor = color; }
    const CColor& getBackColor() const { return m_backColor; }
    void setValueColor(const CColor& color) { m_valueColor = color; }
    const CColor& getValueColor() const { return m_valueColor; }
    void setZoomFactor(float factor) { m_zoomFactor = factor > 0 ? factor : 1.f; }
    float getZoomFactor() const { return m_zoomFactor; }
    // The handle bitmap is drawn with its own transparency (on) or as an
    // opaque block over the groove's colour (off).
    void setDrawTransparentHandle(bool on) { m_transparentHandle = on; }
    bool getDrawTransparentHandle() const { return m_transparentHandle; }

    // The handle's travel: first place and length, in the slider's pixels.
    CCoord getHandleMinPos() const { return m_minPos; }
    CCoord getHandleTravel() const { return m_travel; }
    // Where the handle is drawn for the value (container coordinates).
    CRect getHandleRect() const;

    void setViewSize(const CRect& rect, bool invalid = true) override;
    void draw(CDrawContext* context) override;
    // Draws the slider with its value bar for fraction and its handle for
    // handleFraction (both normalised).
    void drawSlider(CDrawContext* context, float fraction, float handleFraction);
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CSlider(*this); }

protected:
    CPoint handleSize() const;
    void computeTravel();
    // Value fraction (0 to 1) for a handle place, and the reverse.
    float fractionAt(CCoord handlePos) const;
    CCoord handlePosFor(float fraction) const;
    CCoord along(const CPoint& p) const { return isVertical() ? p.y : p.x; }
    // The handle rectangle for a normalised value (container coordinates).
    CRect handleRectFor(float fraction) const;

    CBitmap* m_handle = nullptr;
    CPoint m_offset;
    CPoint m_offsetHandle;
    CCoord m_minPos = 0;
    CCoord m_travel = 0;
    int32 m_style;
    int32 m_mode = kFreeClickMode;
    int32 m_drawStyle = 0;
    CColor m_frameColor = kGreyCColor;
    CColor m_backColor = kBlackCColor;
    CColor m_valueColor = kWhiteCColor;
    float m_zoomFactor = 10.f;
    bool m_transparentHandle = true;

    // The drag: distance from the pointer to the handle's edge, last place.
    CCoord m_grab = 0;
    CCoord m_lastPos = 0;
    CCoord m_lastPointer = 0;
};

class CVerticalSlider : public CSlider {
public:
    CVerticalSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos, int32 iMaxPos,
                    CBitmap* handle, CBitmap* background, const CPoint& offset = CPoint(0, 0), int32 style = kBottom);
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CVerticalSlider(*this); }
};

class CHorizontalSlider : public CSlider {
public:
    CHorizontalSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos, int32 iMaxPos,
                      CBitmap* handle, CBitmap* background, const CPoint& offset = CPoint(0, 0), int32 style = kLeft);
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CHorizontalSlider(*this); }
};

}  // namespace VSTGUI

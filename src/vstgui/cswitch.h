// Multi-position switches drawn from a film strip: CVerticalSwitch and
// CHorizontalSwitch.
//
// The switch has one position per frame of its strip (sub-pixmaps). A left
// press, and the drag after it, picks the position under the pointer: the
// switch's height (vertical) or width (horizontal) is cut into as many equal
// parts. Position i of n sets the value min + i / (n - 1) of the range and
// tells the listener when it changed. The frame drawn is the position
// nearest to the value. The maximum-positions argument of the constructors
// is accepted for callers that pass one; the positions are the frames.
#pragma once

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CSwitchBase : public CControl, public IMultiBitmapControl {
public:
    CSwitchBase(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps, CCoord heightOfOneImage,
                int32 iMaxPositions, CBitmap* background, const CPoint& offset, bool vertical);

    bool isVertical() const { return m_vertical; }
    // The position (frame) that shows the value.
    int32 positionForValue() const;

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;

private:
    int32 positionAt(const CPoint& where) const;
    bool m_vertical;
};

class CVerticalSwitch : public CSwitchBase {
public:
    CVerticalSwitch(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                    CCoord heightOfOneImage, int32 iMaxPositions, CBitmap* background,
                    const CPoint& offset = CPoint(0, 0));
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CVerticalSwitch(*this); }
};

class CHorizontalSwitch : public CSwitchBase {
public:
    CHorizontalSwitch(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                      CCoord heightOfOneImage, int32 iMaxPositions, CBitmap* background,
                      const CPoint& offset = CPoint(0, 0));
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CHorizontalSwitch(*this); }
};

}  // namespace VSTGUI

// Buttons drawn from a film strip of two frames (released on top, pressed
// below).
//
// CKickButton springs back: a left press shows the pressed frame (value =
// maximum); moving the pointer off the button shows the released frame and
// moving back on the pressed one again, without telling the listener. A
// release over the button tells the listener twice, first with the maximum
// and then, after the value has sprung back to the minimum, with the
// minimum; a release elsewhere only springs back.
//
// COnOffButton toggles: each left press switches the value between minimum
// and maximum and tells the listener. Its two frames are each half the
// bitmap's height.
#pragma once

#include "vstgui/ccontrol.h"

namespace VSTGUI {

class CKickButton : public CControl, public IMultiBitmapControl {
public:
    // Frames as high as the view.
    CKickButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                const CPoint& offset = CPoint(0, 0));
    CKickButton(const CRect& size, CControlListener* listener, int32 tag, CCoord heightOfOneImage,
                CBitmap* background, const CPoint& offset = CPoint(0, 0));

    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseMoved(CPoint& where, const CButtonState& buttons) override;
    CMouseEventResult onMouseUp(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new CKickButton(*this); }
};

class COnOffButton : public CControl {
public:
    COnOffButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background, int32 style = 0);

    int32 getStyle() const { return m_style; }
    void draw(CDrawContext* context) override;
    CMouseEventResult onMouseDown(CPoint& where, const CButtonState& buttons) override;
    bool isTypeOf(IdStringPtr type) const override;
    CBaseObject* newCopy() const override { return new COnOffButton(*this); }

private:
    int32 m_style;
};

}  // namespace VSTGUI

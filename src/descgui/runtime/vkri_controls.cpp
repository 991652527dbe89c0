#include "descgui/runtime/vkri_controls.h"

#include <cstring>

using namespace VSTGUI;

CVKRIKnob::CVKRIKnob(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                     CCoord heightOfOneImage, CBitmap* background, const CPoint& offset, bool switchView)
    : CAnimKnob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset), m_switchView(switchView)
{
}

bool CVKRIKnob::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIKnob") == 0 || CAnimKnob::isTypeOf(type);
}

CVerticalVKRISlider::CVerticalVKRISlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos,
                                         int32 iMaxPos, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                         int32 style)
    : CVerticalSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style)
{
}

bool CVerticalVKRISlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVerticalVKRISlider") == 0 || CVerticalSlider::isTypeOf(type);
}

CHorizontalVKRISlider::CHorizontalVKRISlider(const CRect& size, CControlListener* listener, int32 tag,
                                             int32 iMinPos, int32 iMaxPos, CBitmap* handle, CBitmap* background,
                                             const CPoint& offset, int32 style)
    : CHorizontalSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style)
{
}

bool CHorizontalVKRISlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CHorizontalVKRISlider") == 0 || CHorizontalSlider::isTypeOf(type);
}

CVKRIKickButton::CVKRIKickButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                                 const CPoint& offset)
    : CKickButton(size, listener, tag, background, offset)
{
}

bool CVKRIKickButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIKickButton") == 0 || CKickButton::isTypeOf(type);
}

CVKRIVuMeter::CVKRIVuMeter(const CRect& size, CBitmap* onBitmap, CBitmap* offBitmap, int32 nbLed, bool inverted,
                           bool analog, int32 style)
    : CVuMeter(size, onBitmap, offBitmap, nbLed, style), m_inverted(inverted), m_analog(analog)
{
}

bool CVKRIVuMeter::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIVuMeter") == 0 || CVuMeter::isTypeOf(type);
}

CVKRIXYPad::CVKRIXYPad(const CRect& size) : CXYPad(size) {}

bool CVKRIXYPad::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIXYPad") == 0 || CXYPad::isTypeOf(type);
}

bool CVKRICView::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRICView") == 0 || CView::isTypeOf(type);
}

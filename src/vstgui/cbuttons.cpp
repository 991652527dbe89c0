#include "vstgui/cbuttons.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <cstring>

namespace VSTGUI {

CKickButton::CKickButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                         const CPoint& offset)
    : CKickButton(size, listener, tag, size.getHeight(), background, offset)
{
}

CKickButton::CKickButton(const CRect& size, CControlListener* listener, int32 tag, CCoord heightOfOneImage,
                         CBitmap* background, const CPoint& offset)
    : CControl(size, listener, tag, background)
{
    setBackOffset(offset);
    m_heightOfOneImage = heightOfOneImage;
    m_subPixmaps = 2;
}

void CKickButton::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        const bool pressed = m_value == m_max && m_max != m_min;
        bitmap->draw(context, m_size, CPoint(m_backOffset.x, m_backOffset.y + (pressed ? m_heightOfOneImage : 0)));
    }
    setDirty(false);
}

CMouseEventResult CKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CKickButton::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isEditing() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    setValue(m_size.pointInside(where) ? m_max : m_min);
    if (isDirty())
        invalid();
    return kMouseEventHandled;
}

CMouseEventResult CKickButton::onMouseUp(CPoint& where, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    if (m_size.pointInside(where)) {
        setValue(m_max);
        valueChanged();
    }
    setValue(m_min);
    if (m_size.pointInside(where))
        valueChanged();
    invalid();
    endEdit();
    return kMouseEventHandled;
}

bool CKickButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CKickButton") == 0 || CControl::isTypeOf(type);
}

// ---------------------------------------------------------------------------

COnOffButton::COnOffButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                           int32 style)
    : CControl(size, listener, tag, background), m_style(style)
{
}

void COnOffButton::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        const bool on = m_value == m_max && m_max != m_min;
        const CCoord frame = bitmap->getHeight() / 2;
        bitmap->draw(context, m_size, CPoint(m_backOffset.x, m_backOffset.y + (on ? frame : 0)));
    }
    setDirty(false);
}

CMouseEventResult COnOffButton::onMouseDown(CPoint&, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    beginEdit();
    setValue(m_value == m_max ? m_min : m_max);
    valueChanged();
    endEdit();
    invalid();
    return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
}

bool COnOffButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "COnOffButton") == 0 || CControl::isTypeOf(type);
}

}  // namespace VSTGUI

#include "vstgui/cswitch.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VSTGUI {

CSwitchBase::CSwitchBase(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                         CCoord heightOfOneImage, int32, CBitmap* background, const CPoint& offset, bool vertical)
    : CControl(size, listener, tag, background), m_vertical(vertical)
{
    setBackOffset(offset);
    m_subPixmaps = subPixmaps;
    m_heightOfOneImage = heightOfOneImage;
}

int32 CSwitchBase::positionForValue() const
{
    if (m_subPixmaps < 2)
        return 0;
    const int32 p = static_cast<int32>(std::lround(getValueNormalized() * static_cast<float>(m_subPixmaps - 1)));
    return std::clamp(p, 0, m_subPixmaps - 1);
}

int32 CSwitchBase::positionAt(const CPoint& where) const
{
    if (m_subPixmaps < 2)
        return 0;
    const CCoord length = m_vertical ? getHeight() : getWidth();
    const CCoord at = m_vertical ? where.y - m_size.top : where.x - m_size.left;
    if (length <= 0)
        return 0;
    const auto p = static_cast<int32>(std::floor(at / (length / m_subPixmaps)));
    return std::clamp(p, 0, m_subPixmaps - 1);
}

void CSwitchBase::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, m_size,
                     CPoint(m_backOffset.x, m_backOffset.y + positionForValue() * m_heightOfOneImage));
    setDirty(false);
}

CMouseEventResult CSwitchBase::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    beginEdit();
    return onMouseMoved(where, buttons);
}

CMouseEventResult CSwitchBase::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isEditing() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const float fraction =
        m_subPixmaps < 2 ? 0.f : static_cast<float>(positionAt(where)) / static_cast<float>(m_subPixmaps - 1);
    setValue(m_min + fraction * getRange());
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CSwitchBase::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    endEdit();
    return kMouseEventHandled;
}

bool CSwitchBase::isTypeOf(IdStringPtr type) const { return CControl::isTypeOf(type); }

CVerticalSwitch::CVerticalSwitch(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                                 CCoord heightOfOneImage, int32 iMaxPositions, CBitmap* background,
                                 const CPoint& offset)
    : CSwitchBase(size, listener, tag, subPixmaps, heightOfOneImage, iMaxPositions, background, offset, true)
{
}

bool CVerticalSwitch::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVerticalSwitch") == 0 || CSwitchBase::isTypeOf(type);
}

CHorizontalSwitch::CHorizontalSwitch(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                                     CCoord heightOfOneImage, int32 iMaxPositions, CBitmap* background,
                                     const CPoint& offset)
    : CSwitchBase(size, listener, tag, subPixmaps, heightOfOneImage, iMaxPositions, background, offset, false)
{
}

bool CHorizontalSwitch::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CHorizontalSwitch") == 0 || CSwitchBase::isTypeOf(type);
}

}  // namespace VSTGUI

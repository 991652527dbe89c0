#include "vstgui/cxypad.h"

#include "vstgui/cdrawcontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VSTGUI {

CXYPad::CXYPad(const CRect& size) : CParamDisplay(size) {}

float CXYPad::calculateValue(float x, float y)
{
    return static_cast<float>(std::floor(x * 1000.f) * 0.001 + std::floor(y * 1000.f) * 0.0000001);
}

void CXYPad::calculateXY(float value, float& x, float& y)
{
    x = static_cast<float>(std::floor(value * 1000.f) * 0.001);
    y = (value - x) * 10000.f;
}

void CXYPad::boundValues(float& x, float& y)
{
    x = std::clamp(x, 0.f, 1.f);
    y = std::clamp(y, 0.f, 1.f);
}

void CXYPad::draw(CDrawContext* context)
{
    if (!(m_style & kNoDrawStyle)) {
        drawBack(context);
        float x = 0, y = 0;
        calculateXY(m_value, x, y);
        boundValues(x, y);
        const CCoord r = m_roundRectRadius;
        const CPoint c(m_size.left + r / 2 + x * (getWidth() - r), m_size.top + r / 2 + y * (getHeight() - r));
        context->setDrawMode(kAntiAliasing);
        context->setFillColor(m_fontColor);
        context->drawEllipse(CRect(c.x - r / 2, c.y - r / 2, c.x + r / 2, c.y + r / 2), kDrawFilled);
    }
    setDirty(false);
}

CMouseEventResult CXYPad::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    beginEdit();
    onMouseMoved(where, buttons);
    return kMouseEventHandled;
}

CMouseEventResult CXYPad::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isEditing() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (m_stopTrackingOnMouseExit && !m_size.pointInside(where)) {
        endEdit();
        return kMouseMoveEventHandledButDontNeedMoreEvents;
    }
    const CCoord r = m_roundRectRadius;
    const CCoord w = getWidth() - r;
    const CCoord h = getHeight() - r;
    float x = w > 0 ? static_cast<float>((where.x - m_size.left - r / 2) / w) : 0.f;
    float y = h > 0 ? static_cast<float>((where.y - m_size.top - r / 2) / h) : 0.f;
    boundValues(x, y);
    setValue(calculateValue(x, y));
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    m_lastMouse = where;
    return kMouseEventHandled;
}

CMouseEventResult CXYPad::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    endEdit();
    return kMouseEventHandled;
}

bool CXYPad::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CXYPad") == 0 || CParamDisplay::isTypeOf(type);
}

}  // namespace VSTGUI

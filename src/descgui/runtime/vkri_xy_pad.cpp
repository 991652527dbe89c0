// CVKRIXYPad: the track pad behaves as the library's pad; the joystick
// keeps its handle inside the diamond whose corners are the middles of the
// pad's edges.
#include "descgui/runtime/vkri_controls.h"

#include "vstgui/cdrawcontext.h"

#include <cstring>
#include <vector>

using namespace VSTGUI;

CVKRIXYPad::CVKRIXYPad(const CRect& size) : CXYPad(size) {}

void CVKRIXYPad::setAxisTags(int32 tagX, int32 tagY)
{
    m_boundX = tagX >= 0;
    m_tagX = m_boundX ? tagX : kUnboundTagX;
    m_boundY = tagY >= 0;
    m_tagY = m_boundY ? tagY : kUnboundTagY;
}

int CVKRIXYPad::axisOfTag(int32 tag) const
{
    if (m_boundX && m_tagX == tag)
        return 0;
    if (m_boundY && m_tagY == tag)
        return 1;
    return -1;
}

bool CVKRIXYPad::pointInPolygon(int count, const float* xs, const float* ys, float x, float y)
{
    bool inside = false;
    for (int i = 0, j = count - 1; i < count; j = i++) {
        if ((y < ys[i]) != (y < ys[j]) && xs[i] + (xs[j] - xs[i]) * (y - ys[i]) / (ys[j] - ys[i]) > x)
            inside = !inside;
    }
    return inside;
}

bool CVKRIXYPad::insideDiamond(float x, float y) const { return pointInPolygon(4, m_diamondX, m_diamondY, x, y); }

void CVKRIXYPad::setValue(float value)
{
    if (!m_joystick && m_tracking) {
        CControl::setValue(value);
        return;
    }
    float x = 0, y = 0;
    calculateXY(value, x, y);
    if (m_joystick) {
        if (!m_tracking)
            y = 1.f - y;
        if (insideDiamond(x, y))
            CControl::setValue(calculateValue(x, y));
        return;
    }
    y = 1.f - y;
    boundValues(x, y);
    CControl::setValue(calculateValue(x, y));
}

CMouseEventResult CVKRIXYPad::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    const CCoord r = getRoundRectRadius();
    m_mouseStart = CPoint(where.x - (m_size.left + r / 2), where.y - (m_size.top + r / 2));
    m_tracking = true;
    // The drag is an edit from its first point on.
    if (!isEditing())
        beginEdit();
    onMouseMoved(where, buttons);
    return kMouseEventHandled;
}

CMouseEventResult CVKRIXYPad::onMouseUp(CPoint& where, const CButtonState& buttons)
{
    CXYPad::onMouseUp(where, buttons);
    m_tracking = false;
    return kMouseEventHandled;
}

CMouseEventResult CVKRIXYPad::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!m_joystick)
        return CXYPad::onMouseMoved(where, buttons);
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (m_stopTrackingOnMouseExit && !m_size.pointInside(where)) {
        endEdit();
        return kMouseMoveEventHandledButDontNeedMoreEvents;
    }
    const CCoord r = getRoundRectRadius();
    const CCoord w = getWidth() - r;
    const CCoord h = getHeight() - r;
    float x = w != 0 ? static_cast<float>((where.x - (m_size.left + r / 2)) / w) : 0.f;
    float y = h != 0 ? static_cast<float>((where.y - (m_size.top + r / 2)) / h) : 0.f;
    if (insideDiamond(x, y)) {
        boundValues(x, y);
        m_lastX = x;
        m_lastY = y;
        setValue(calculateValue(x, y));
    } else {
        setValue(calculateValue(m_lastX, m_lastY));
    }
    if (getListener() && isDirty())
        getListener()->valueChanged(this);
    invalid();
    m_lastMouse = where;
    return kMouseEventHandled;
}

void CVKRIXYPad::draw(CDrawContext* context)
{
    if (!m_joystick) {
        CXYPad::draw(context);
        return;
    }
    const CRect& R = m_size;
    const CCoord w = R.getWidth();
    const CCoord h = R.getHeight();
    context->setLineWidth(2);
    context->setFillColor(getBackColor());
    context->setFrameColor(getFrameColor());
    const std::vector<CPoint> diamond = {CPoint(R.left, R.top + h / 2), CPoint(R.left + w / 2, R.top),
                                         CPoint(R.right, R.top + h / 2), CPoint(R.left + w / 2, R.bottom),
                                         CPoint(R.left, R.top + h / 2)};
    context->drawPolygon(diamond, kDrawFilledAndStroked);
    context->setLineWidth(1);
    context->drawLine(CPoint(R.left + w / 2, R.top), CPoint(R.left + w / 2, R.bottom));
    context->drawLine(CPoint(R.left, R.top + h / 2), CPoint(R.right, R.top + h / 2));
    float x = 0, y = 0;
    calculateXY(m_value, x, y);
    const CCoord r = getRoundRectRadius();
    const CPoint c(R.left + r / 2 + x * (w - r), R.top + r / 2 + y * (h - r));
    context->setDrawMode(kAntiAliasing);
    context->setFillColor(getFontColor());
    context->drawEllipse(CRect(c.x - r / 2, c.y - r / 2, c.x + r / 2, c.y + r / 2), kDrawFilled);
    setDirty(false);
}

bool CVKRIXYPad::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIXYPad") == 0 || CXYPad::isTypeOf(type);
}

#include "vstgui/cslider.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

namespace {
constexpr CCoord kDrawnHandleThickness = 8;
}

CSlider::CSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos, int32 iMaxPos,
                 CBitmap* handle, CBitmap* background, const CPoint& offset, int32 style)
    : CControl(size, listener, tag, background), m_offset(offset), m_style(style)
{
    if (m_handle != handle) {
        m_handle = handle;
        if (m_handle)
            m_handle->remember();
    }
    m_minPos = iMinPos - (isVertical() ? size.top : size.left);
    m_travel = std::max(0, iMaxPos - iMinPos);
}

CSlider::CSlider(const CSlider& other)
    : CControl(other), m_handle(other.m_handle), m_offset(other.m_offset), m_offsetHandle(other.m_offsetHandle),
      m_minPos(other.m_minPos), m_travel(other.m_travel), m_style(other.m_style), m_mode(other.m_mode),
      m_drawStyle(other.m_drawStyle), m_frameColor(other.m_frameColor), m_backColor(other.m_backColor),
      m_valueColor(other.m_valueColor), m_zoomFactor(other.m_zoomFactor),
      m_transparentHandle(other.m_transparentHandle)
{
    if (m_handle)
        m_handle->remember();
}

CSlider::~CSlider()
{
    if (m_handle)
        m_handle->forget();
}

void CSlider::setOffset(const CPoint& offset)
{
    m_offset = offset;
    setDirty(true);
}

void CSlider::setOffsetHandle(const CPoint& offset)
{
    m_offsetHandle = offset;
    computeTravel();
    setDirty(true);
}

void CSlider::setHandle(CBitmap* handle)
{
    if (handle == m_handle)
        return;
    if (handle)
        handle->remember();
    if (m_handle)
        m_handle->forget();
    m_handle = handle;
    computeTravel();
    setDirty(true);
}

void CSlider::setDrawStyle(int32 style)
{
    m_drawStyle = style;
    setDirty(true);
}

CPoint CSlider::handleSize() const
{
    if (m_handle && m_handle->isLoaded())
        return CPoint(m_handle->getWidth(), m_handle->getHeight());
    if (isVertical())
        return CPoint(getWidth() - 2 * m_offsetHandle.x, kDrawnHandleThickness);
    return CPoint(kDrawnHandleThickness, getHeight() - 2 * m_offsetHandle.y);
}

void CSlider::computeTravel()
{
    const CPoint h = handleSize();
    if (isVertical()) {
        m_minPos = m_offsetHandle.y;
        m_travel = std::max<CCoord>(0, getHeight() - h.y - 2 * m_offsetHandle.y);
    } else {
        m_minPos = m_offsetHandle.x;
        m_travel = std::max<CCoord>(0, getWidth() - h.x - 2 * m_offsetHandle.x);
    }
}

void CSlider::setViewSize(const CRect& rect, bool invalidate)
{
    CControl::setViewSize(rect, invalidate);
    computeTravel();
}

// Whether the value grows towards the end where positions are smaller.
static bool growsBackwards(int32 style)
{
    return (style & kVertical) ? (style & kTop) == 0 : (style & kRight) != 0;
}

float CSlider::fractionAt(CCoord handlePos) const
{
    if (m_travel <= 0)
        return 0.f;
    float f = static_cast<float>((handlePos - m_minPos) / m_travel);
    f = std::clamp(f, 0.f, 1.f);
    return growsBackwards(m_style) ? 1.f - f : f;
}

CCoord CSlider::handlePosFor(float fraction) const
{
    fraction = std::clamp(fraction, 0.f, 1.f);
    if (growsBackwards(m_style))
        fraction = 1.f - fraction;
    return m_minPos + fraction * m_travel;
}

CRect CSlider::handleRectFor(float fraction) const
{
    const CPoint h = handleSize();
    const CCoord pos = handlePosFor(fraction);
    if (isVertical())
        return CRect(m_size.left + m_offsetHandle.x, m_size.top + pos, m_size.left + m_offsetHandle.x + h.x,
                     m_size.top + pos + h.y);
    return CRect(m_size.left + pos, m_size.top + m_offsetHandle.y, m_size.left + pos + h.x,
                 m_size.top + m_offsetHandle.y + h.y);
}

CRect CSlider::getHandleRect() const { return handleRectFor(getValueNormalized()); }

void CSlider::draw(CDrawContext* context) { drawSlider(context, getValueNormalized(), getValueNormalized()); }

void CSlider::drawSlider(CDrawContext* context, float fraction, float handleFraction)
{
    if (CBitmap* bitmap = getDrawBackground())
        bitmap->draw(context, m_size, m_offset);
    context->setDrawMode(kAliasing);
    context->setLineWidth(1);
    if (m_drawStyle & kDrawBack) {
        context->setFillColor(m_backColor);
        context->drawRect(m_size, kDrawFilled);
    }
    if (m_drawStyle & kDrawValue) {
        float from = (m_drawStyle & kDrawValueFromCenter) ? 0.5f : 0.f;
        float to = fraction;
        if (m_drawStyle & kDrawInverted) {
            from = 1.f - from;
            to = 1.f - to;
        }
        // Fractions measured from the minimum end along the slider.
        auto edge = [&](float f) {
            if (isVertical())
                return growsBackwards(m_style) ? m_size.bottom - f * getHeight() : m_size.top + f * getHeight();
            return growsBackwards(m_style) ? m_size.right - f * getWidth() : m_size.left + f * getWidth();
        };
        const CCoord a = edge(from);
        const CCoord b = edge(to);
        CRect bar = isVertical() ? CRect(m_size.left, std::min(a, b), m_size.right, std::max(a, b))
                                 : CRect(std::min(a, b), m_size.top, std::max(a, b), m_size.bottom);
        context->setFillColor(m_valueColor);
        context->drawRect(bar, kDrawFilled);
    }
    if (m_drawStyle & kDrawFrame) {
        context->setFrameColor(m_frameColor);
        context->drawRect(m_size, kDrawStroked);
    }
    const CRect handle = handleRectFor(handleFraction);
    if (m_handle && m_handle->isLoaded()) {
        if (!m_transparentHandle) {
            context->setFillColor(m_backColor);
            context->drawRect(handle, kDrawFilled);
        }
        m_handle->draw(context, handle);
    } else if (!(m_drawStyle & kDrawValue)) {
        context->setFillColor(CColor(170, 174, 180));
        context->setFrameColor(CColor(40, 40, 44));
        context->drawRect(handle, kDrawFilledAndStroked);
        context->setFrameColor(kWhiteCColor);
        const CPoint c = handle.getCenter();
        if (isVertical())
            context->drawLine(CPoint(handle.left + 2, c.y), CPoint(handle.right - 3, c.y));
        else
            context->drawLine(CPoint(c.x, handle.top + 2), CPoint(c.x, handle.bottom - 3));
    }
    setDirty(false);
}

CMouseEventResult CSlider::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    const CRect handle = getHandleRect();
    const CCoord origin = isVertical() ? m_size.top : m_size.left;
    const CCoord handleStart = along(handle.getTopLeft()) - origin;
    const CCoord pointer = along(where) - origin;
    switch (m_mode) {
    case kTouchMode:
        if (!handle.pointInside(where))
            return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
        m_grab = pointer - handleStart;
        break;
    case kRelativeTouchMode: m_grab = pointer - handleStart; break;
    default: m_grab = along(handleSize()) / 2; break;
    }
    m_lastPos = handleStart;
    m_lastPointer = pointer;
    beginEdit();
    if (m_mode == kFreeClickMode)
        onMouseMoved(where, buttons);
    return kMouseEventHandled;
}

CMouseEventResult CSlider::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isEditing() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    const CCoord pointer = along(where) - (isVertical() ? m_size.top : m_size.left);
    CCoord pos;
    if (buttons & kShift) {
        pos = m_lastPos + (pointer - m_lastPointer) / m_zoomFactor;
        m_grab = pointer - pos;
    } else {
        pos = pointer - m_grab;
    }
    pos = std::clamp(pos, m_minPos, m_minPos + m_travel);
    m_lastPos = pos;
    m_lastPointer = pointer;
    setValue(m_min + fractionAt(pos) * getRange());
    bounceValue();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
    return kMouseEventHandled;
}

CMouseEventResult CSlider::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    endEdit();
    return kMouseEventHandled;
}

bool CSlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CSlider") == 0 || CControl::isTypeOf(type);
}

CVerticalSlider::CVerticalSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos,
                                 int32 iMaxPos, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                 int32 style)
    : CSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, (style & ~kHorizontal) | kVertical)
{
}

bool CVerticalSlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVerticalSlider") == 0 || CSlider::isTypeOf(type);
}

CHorizontalSlider::CHorizontalSlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos,
                                     int32 iMaxPos, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                     int32 style)
    : CSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset,
              (style & ~kVertical) | kHorizontal)
{
}

bool CHorizontalSlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CHorizontalSlider") == 0 || CSlider::isTypeOf(type);
}

}  // namespace VSTGUI

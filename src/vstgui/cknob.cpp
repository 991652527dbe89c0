#include "vstgui/cknob.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"
#include "vstgui/cframe.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VSTGUI {

namespace {
constexpr float kPi = 3.14159265358979f;
constexpr float kTwoPi = 2 * kPi;
constexpr float kLinearRange = 200.f;

float wrapped(float angle)
{
    angle = std::fmod(angle, kTwoPi);
    return angle < 0 ? angle + kTwoPi : angle;
}
}  // namespace

CKnob::CKnob(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background, CBitmap* handle,
             const CPoint& offset, int32 drawStyle)
    : CControl(size, listener, tag, background), m_startAngle(kPi * 3 / 4), m_rangeAngle(kPi * 3 / 2),
      m_drawStyle(drawStyle)
{
    setBackOffset(offset);
    setHandleBitmap(handle);
}

CKnob::CKnob(const CKnob& other)
    : CControl(other), m_startAngle(other.m_startAngle), m_rangeAngle(other.m_rangeAngle),
      m_zoomFactor(other.m_zoomFactor), m_insetValue(other.m_insetValue), m_coronaInset(other.m_coronaInset),
      m_coronaColor(other.m_coronaColor), m_handleColor(other.m_handleColor),
      m_handleShadowColor(other.m_handleShadowColor), m_handleLineWidth(other.m_handleLineWidth),
      m_drawStyle(other.m_drawStyle)
{
    setHandleBitmap(other.m_handle);
}

CKnob::~CKnob()
{
    if (m_handle)
        m_handle->forget();
}

void CKnob::setHandleBitmap(CBitmap* handle)
{
    if (handle == m_handle)
        return;
    if (handle)
        handle->remember();
    if (m_handle)
        m_handle->forget();
    m_handle = handle;
    setDirty(true);
}

void CKnob::setStartAngle(float angle)
{
    m_startAngle = angle;
    setDirty(true);
}

void CKnob::setRangeAngle(float angle)
{
    m_rangeAngle = angle;
    setDirty(true);
}

float CKnob::valueToAngle(float value) const
{
    const float range = getRange();
    const float fraction = range != 0 ? (value - m_min) / range : 0.f;
    return m_startAngle + std::clamp(fraction, 0.f, 1.f) * m_rangeAngle;
}

float CKnob::angleToValue(float angle) const
{
    if (m_rangeAngle <= 0)
        return m_min;
    const float past = wrapped(angle - m_startAngle);
    float fraction = past / m_rangeAngle;
    if (fraction > 1.f) {
        // In the gap: the nearer end.
        const float beyondEnd = past - m_rangeAngle;
        const float beforeStart = kTwoPi - past;
        fraction = beyondEnd < beforeStart ? 1.f : 0.f;
    }
    return m_min + fraction * getRange();
}

float CKnob::angleOf(const CPoint& where) const
{
    const CPoint c = m_size.getCenter();
    return std::atan2(static_cast<float>(where.y - c.y), static_cast<float>(where.x - c.x));
}

void CKnob::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        bitmap->draw(context, m_size, m_backOffset);
    } else if (m_drawStyle & kCircleDrawing) {
        context->setDrawMode(kAntiAliasing);
        context->setFillColor(m_handleShadowColor);
        context->setFrameColor(m_handleColor);
        context->setLineWidth(1);
        CRect circle(m_size);
        circle.inset(1, 1);
        context->drawEllipse(circle, kDrawFilledAndStroked);
    }
    const float angle = valueToAngle(m_value);
    const CPoint c = m_size.getCenter();
    const CCoord radius = std::min(getWidth(), getHeight()) / 2;
    context->setDrawMode(kAntiAliasing);
    if (m_drawStyle & kCoronaDrawing) {
        CRect ring(m_size);
        const CCoord side = std::min(getWidth(), getHeight());
        ring = CRect(c.x - side / 2, c.y - side / 2, c.x + side / 2, c.y + side / 2);
        ring.inset(m_coronaInset + 1, m_coronaInset + 1);
        float from = (m_drawStyle & kCoronaFromCenter) ? m_startAngle + m_rangeAngle / 2 : m_startAngle;
        float to = angle;
        if (m_drawStyle & kCoronaInverted) {
            from = m_startAngle + m_rangeAngle;
        }
        context->setFrameColor(m_coronaColor);
        context->setLineWidth(std::max<CCoord>(1, m_handleLineWidth + 1));
        context->setLineStyle((m_drawStyle & kCoronaLineDashDot) ? kLineOnOffDash : kLineSolid);
        context->drawArc(ring, from * 180 / kPi, to * 180 / kPi, kDrawStroked);
        context->setLineStyle(kLineSolid);
        if (m_drawStyle & kCoronaOutline) {
            context->setLineWidth(1);
            context->setFrameColor(m_handleShadowColor);
            context->drawEllipse(ring, kDrawStroked);
        }
    }
    const CPoint tip(c.x + std::cos(angle) * (radius - m_insetValue), c.y + std::sin(angle) * (radius - m_insetValue));
    if (m_handle) {
        const CCoord w = m_handle->getWidth();
        const CCoord h = m_handle->getHeight();
        m_handle->draw(context, CRect(tip.x - w / 2, tip.y - h / 2, tip.x + w / 2, tip.y + h / 2));
    } else if (m_drawStyle & kHandleCircleDrawing) {
        context->setFillColor(m_handleColor);
        const CCoord d = std::max<CCoord>(3, m_handleLineWidth * 3);
        context->drawEllipse(CRect(tip.x - d / 2, tip.y - d / 2, tip.x + d / 2, tip.y + d / 2), kDrawFilled);
    } else if (!getDrawBackground() || (m_drawStyle & kCircleDrawing)) {
        const CPoint inner(c.x + std::cos(angle) * radius * 0.3, c.y + std::sin(angle) * radius * 0.3);
        context->setLineWidth(m_handleLineWidth + 1);
        context->setFrameColor(m_handleShadowColor);
        context->drawLine(CPoint(inner.x + 1, inner.y + 1), CPoint(tip.x + 1, tip.y + 1));
        context->setLineWidth(m_handleLineWidth);
        context->setFrameColor(m_handleColor);
        context->drawLine(inner, tip);
    }
    setDirty(false);
}

CMouseEventResult CKnob::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!buttons.isLeftButton())
        return kMouseEventNotHandled;
    if (listenerTookPress(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    if (checkDefaultValue(buttons))
        return kMouseDownEventHandledButDontNeedMovedOrUpEvents;
    m_dragMode = getFrame() ? getFrame()->getKnobMode() : kCircularMode;
    m_firstPoint = where;
    m_startValue = m_value;
    m_lastAngle = angleOf(where);
    beginEdit();
    if (m_dragMode == kCircularMode)
        track(where, buttons);
    return kMouseEventHandled;
}

void CKnob::track(const CPoint& where, const CButtonState& buttons)
{
    float v = m_value;
    switch (m_dragMode) {
    case kCircularMode: v = angleToValue(angleOf(where)); break;
    case kRelativCircularMode: {
        const float a = angleOf(where);
        float delta = a - m_lastAngle;
        if (delta > kPi)
            delta -= kTwoPi;
        else if (delta < -kPi)
            delta += kTwoPi;
        m_lastAngle = a;
        if (m_rangeAngle > 0)
            v = m_value + delta / m_rangeAngle * getRange();
        break;
    }
    default: {
        float pixels = kLinearRange;
        if (buttons & kShift)
            pixels *= m_zoomFactor;
        const float moved = static_cast<float>((where.x - m_firstPoint.x) - (where.y - m_firstPoint.y));
        v = m_startValue + moved / pixels * getRange();
        break;
    }
    }
    setValue(v);
    bounceValue();
    if (isDirty()) {
        valueChanged();
        invalid();
    }
}

CMouseEventResult CKnob::onMouseMoved(CPoint& where, const CButtonState& buttons)
{
    if (!isEditing() || !buttons.isLeftButton())
        return kMouseEventNotHandled;
    track(where, buttons);
    return kMouseEventHandled;
}

CMouseEventResult CKnob::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    endEdit();
    return kMouseEventHandled;
}

bool CKnob::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CKnob") == 0 || CControl::isTypeOf(type);
}

// ---------------------------------------------------------------------------

CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                     CCoord heightOfOneImage, CBitmap* background, const CPoint& offset)
    : CKnob(size, listener, tag, background, nullptr, offset)
{
    m_subPixmaps = subPixmaps;
    m_heightOfOneImage = heightOfOneImage;
}

CAnimKnob::CAnimKnob(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                     const CPoint& offset)
    : CKnob(size, listener, tag, background, nullptr, offset)
{
    m_heightOfOneImage = size.getHeight();
    if (background && m_heightOfOneImage > 0)
        m_subPixmaps = static_cast<int32>(background->getHeight() / m_heightOfOneImage);
}

int32 CAnimKnob::frameForValue() const
{
    if (m_subPixmaps < 2)
        return 0;
    int32 frame = static_cast<int32>(std::lround(getValueNormalized() * static_cast<float>(m_subPixmaps - 1)));
    if (m_inverseBitmap)
        frame = m_subPixmaps - 1 - frame;
    return std::clamp(frame, 0, m_subPixmaps - 1);
}

void CAnimKnob::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        const CPoint offset(m_backOffset.x, m_backOffset.y + frameForValue() * m_heightOfOneImage);
        bitmap->draw(context, m_size, offset);
    }
    setDirty(false);
}

bool CAnimKnob::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CAnimKnob") == 0 || CKnob::isTypeOf(type);
}

}  // namespace VSTGUI

#include "descgui/runtime/vkri_controls.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <cmath>
#include <cstring>

using namespace VSTGUI;

float quantiseToSteps(float value, float steps)
{
    if (!(steps > 0.f))
        return value;
    return std::trunc(value * steps) / steps;
}

// ---------------------------------------------------------------------------
// Film-strip knob

CVKRIKnob::CVKRIKnob(const CRect& size, CControlListener* listener, int32 tag, int32 subPixmaps,
                     CCoord heightOfOneImage, CBitmap* background, const CPoint& offset, bool switchView)
    : CAnimKnob(size, listener, tag, subPixmaps, heightOfOneImage, background, offset), m_switchView(switchView)
{
}

CCoord CVKRIKnob::stripOffset() const
{
    if (m_value < 0.f || m_heightOfOneImage <= 0)
        return 0;
    const double range = static_cast<double>(m_subPixmaps - 1) * m_heightOfOneImage;
    const double v = m_inverseBitmap ? 1.0 - m_value : m_value;
    const auto y = static_cast<long long>(std::floor(v * range));
    const auto frameHeight = static_cast<long long>(m_heightOfOneImage);
    return frameHeight > 0 ? static_cast<CCoord>(y - y % frameHeight) : 0;
}

void CVKRIKnob::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        if (m_switchView)
            m_value = quantiseToSteps(m_value, m_switchSteps);
        bitmap->draw(context, m_size, CPoint(0, stripOffset()), 1.f);
    }
    setDirty(false);
}

bool CVKRIKnob::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIKnob") == 0 || CAnimKnob::isTypeOf(type);
}

// ---------------------------------------------------------------------------
// Sliders

namespace {

template <class Slider>
void drawSwitchSlider(Slider& slider, CDrawContext* context)
{
    const float fraction = slider.getValueNormalized();
    if (slider.isSwitchView() && slider.getHandle())
        slider.setValue(quantiseToSteps(slider.getValue(), slider.getSwitchSteps()));
    slider.drawSlider(context, fraction, slider.getValueNormalized());
}

}  // namespace

CVerticalVKRISlider::CVerticalVKRISlider(const CRect& size, CControlListener* listener, int32 tag, int32 iMinPos,
                                         int32 iMaxPos, CBitmap* handle, CBitmap* background, const CPoint& offset,
                                         int32 style)
    : CVerticalSlider(size, listener, tag, iMinPos, iMaxPos, handle, background, offset, style)
{
}

void CVerticalVKRISlider::draw(CDrawContext* context) { drawSwitchSlider(*this, context); }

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

void CHorizontalVKRISlider::draw(CDrawContext* context) { drawSwitchSlider(*this, context); }

bool CHorizontalVKRISlider::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CHorizontalVKRISlider") == 0 || CHorizontalSlider::isTypeOf(type);
}

// ---------------------------------------------------------------------------
// Momentary button

CVKRIKickButton::CVKRIKickButton(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background,
                                 const CPoint& offset)
    : CKickButton(size, listener, tag, background, offset)
{
}

CMouseEventResult CVKRIKickButton::onMouseDown(CPoint& where, const CButtonState& buttons)
{
    if (!(buttons & kLButton))
        return kMouseEventNotHandled;
    setValue(1.f);
    m_entryState = 1.f;
    beginEdit();
    if (m_notifyMode == kNotifyPressAndRelease || m_notifyMode == kNotifyPress) {
        valueChanged();
        if (isDirty())
            invalid();
    }
    // Pressed while the pointer is on the button, released off it.
    return CKickButton::onMouseMoved(where, buttons);
}

CMouseEventResult CVKRIKickButton::onMouseUp(CPoint&, const CButtonState&)
{
    if (!isEditing())
        return kMouseEventNotHandled;
    setValue(getMin());
    if (m_notifyMode == kNotifyPressAndRelease || m_notifyMode == kNotifyRelease)
        valueChanged();
    if (isDirty())
        invalid();
    endEdit();
    return kMouseEventHandled;
}

bool CVKRIKickButton::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIKickButton") == 0 || CKickButton::isTypeOf(type);
}

// ---------------------------------------------------------------------------
// User view

void CVKRICView::draw(CDrawContext* context)
{
    if (CBitmap* bitmap = getDrawBackground()) {
        bitmap->draw(context, m_size, CPoint(0, 0), 1.f);
    } else {
        context->setFillColor(CColor(0, 0, 0, 255));
        context->setFrameColor(CColor(0, 0, 0, 255));
        context->drawRect(m_size, kDrawFilledAndStroked);
    }
    setDirty(false);
}

bool CVKRICView::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRICView") == 0 || CView::isTypeOf(type);
}

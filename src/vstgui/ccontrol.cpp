#include "vstgui/ccontrol.h"

#include <algorithm>
#include <cstring>

namespace VSTGUI {

CControl::CControl(const CRect& size, CControlListener* listener, int32 tag, CBitmap* background)
    : CView(size), m_tag(tag), m_listener(listener)
{
    if (background)
        setBackground(background);
}

CControl::CControl(const CControl& other)
    : CView(other),
      m_value(other.m_value),
      m_min(other.m_min),
      m_max(other.m_max),
      m_default(other.m_default),
      m_wheelInc(other.m_wheelInc),
      m_tag(other.m_tag),
      m_listener(other.m_listener),
      m_backOffset(other.m_backOffset)
{
}

void CControl::setValue(float value)
{
    if (value == m_value)
        return;
    m_value = value;
    setDirty(true);
}

void CControl::setValueNormalized(float fraction)
{
    fraction = std::clamp(fraction, 0.f, 1.f);
    setValue(m_min + fraction * getRange());
}

float CControl::getValueNormalized() const
{
    const float range = getRange();
    if (range == 0.f)
        return 0.f;
    return std::clamp((m_value - m_min) / range, 0.f, 1.f);
}

void CControl::bounceValue()
{
    const float lo = std::min(m_min, m_max);
    const float hi = std::max(m_min, m_max);
    setValue(std::clamp(m_value, lo, hi));
}

void CControl::setTag(int32 tag)
{
    if (m_listener)
        m_listener->controlTagWillChange(this);
    m_tag = tag;
    if (m_listener)
        m_listener->controlTagDidChange(this);
}

void CControl::valueChanged()
{
    if (m_listener)
        m_listener->valueChanged(this);
}

void CControl::beginEdit()
{
    if (m_editing++ == 0 && m_listener)
        m_listener->controlBeginEdit(this);
}

void CControl::endEdit()
{
    if (m_editing == 0)
        return;
    if (--m_editing == 0 && m_listener)
        m_listener->controlEndEdit(this);
}

bool CControl::checkDefaultValue(CButtonState buttons)
{
    if (!buttons.isLeftButton() || !(buttons & (kControl | kApple)))
        return false;
    beginEdit();
    setValue(m_default);
    valueChanged();
    endEdit();
    invalid();
    return true;
}

bool CControl::listenerTookPress(const CButtonState& buttons)
{
    return m_listener && buttons.getModifierState() != 0 && m_listener->controlModifierClicked(this, buttons) != 0;
}

bool CControl::onWheel(const CPoint&, float distance, const CButtonState& buttons)
{
    if (!getMouseEnabled())
        return false;
    float step = m_wheelInc * getRange() * distance;
    if (buttons & kShift)
        step *= 0.1f;
    beginEdit();
    setValue(m_value + step);
    bounceValue();
    valueChanged();
    endEdit();
    if (isDirty())
        invalid();
    return true;
}

bool CControl::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CControl") == 0 || CView::isTypeOf(type);
}

}  // namespace VSTGUI

#include "vstgui/cvumeter.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace VSTGUI {

CVuMeter::CVuMeter(const CRect& size, CBitmap* onBitmap, CBitmap* offBitmap, int32 nbLed, int32 style)
    : CControl(size, nullptr, 0, onBitmap), m_nbLed(nbLed), m_style(style), m_rectOn(size), m_rectOff(size)
{
    setOffBitmap(offBitmap);
}

CVuMeter::CVuMeter(const CVuMeter& other)
    : CControl(other), m_nbLed(other.m_nbLed), m_style(other.m_style), m_decreaseStepValue(other.m_decreaseStepValue),
      m_oldValue(other.m_oldValue), m_rectOn(other.m_rectOn), m_rectOff(other.m_rectOff)
{
    setOffBitmap(other.m_offBitmap);
}

CVuMeter::~CVuMeter()
{
    if (m_offBitmap)
        m_offBitmap->forget();
}

void CVuMeter::setNbLed(int32 count)
{
    m_nbLed = count;
    setDirty(true);
}

void CVuMeter::setOffBitmap(CBitmap* bitmap)
{
    if (bitmap == m_offBitmap)
        return;
    if (bitmap)
        bitmap->remember();
    if (m_offBitmap)
        m_offBitmap->forget();
    m_offBitmap = bitmap;
    setDirty(true);
}

void CVuMeter::setViewSize(const CRect& rect, bool invalidate)
{
    CControl::setViewSize(rect, invalidate);
    m_rectOn = rect;
    m_rectOff = rect;
}

void CVuMeter::draw(CDrawContext* context)
{
    CBitmap* on = getDrawBackground();
    if (!on) {
        setDirty(false);
        return;
    }
    const float value = getValueNormalized();
    float shown = std::max(value, m_oldValue - m_decreaseStepValue);
    shown = std::clamp(shown, 0.f, 1.f);
    m_oldValue = shown;
    float lit = shown;
    if (m_nbLed > 0)
        lit = std::floor(shown * static_cast<float>(m_nbLed) + 0.5f) / static_cast<float>(m_nbLed);

    if (m_offBitmap)
        m_offBitmap->draw(context, m_rectOff);
    CRect litRect(m_rectOn);
    CPoint offset;
    if (m_style & kHorizontal) {
        litRect.right = litRect.left + std::floor(lit * m_rectOn.getWidth() + 0.5);
    } else {
        const CCoord dark = std::floor((1.f - lit) * m_rectOn.getHeight() + 0.5);
        litRect.top += dark;
        offset.y = dark;
    }
    if (!litRect.isEmpty())
        on->draw(context, litRect, offset);
    // Still falling: draw again at the next redraw.
    setDirty(false);
    if (shown > value)
        setDirtyFlag(true);
}

bool CVuMeter::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVuMeter") == 0 || CControl::isTypeOf(type);
}

}  // namespace VSTGUI

// CVKRIVuMeter: the LED looks light whole LEDs of the detector's reading;
// the analog looks show one frame of the background strip.
#include "descgui/runtime/vkri_controls.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <cmath>
#include <cstring>

using namespace VSTGUI;

CVKRIVuMeter::CVKRIVuMeter(const CRect& size, CBitmap* onBitmap, CBitmap* offBitmap, int32 nbLed, bool inverted,
                           bool analog, int32 style)
    : CVuMeter(size, onBitmap, offBitmap, nbLed, style), m_inverted(inverted), m_analog(analog)
{
    // The bitmaps are drawn at their own length (one pixel more).
    if (style & kHorizontal) {
        if (onBitmap)
            m_rectOn.right = m_rectOn.left + onBitmap->getWidth() + 1;
        if (offBitmap)
            m_rectOff.right = m_rectOff.left + offBitmap->getWidth() + 1;
    } else {
        if (onBitmap)
            m_rectOn.bottom = m_rectOn.top + onBitmap->getHeight() + 1;
        if (offBitmap)
            m_rectOff.bottom = m_rectOff.top + offBitmap->getHeight() + 1;
    }
}

void CVKRIVuMeter::initDetector(float sampleRate, float attackMs, float releaseMs, bool analogTimeConstant,
                                UINT detectMode, bool logOutput)
{
    m_detector.init(sampleRate, attackMs, releaseMs, analogTimeConstant, detectMode, logOutput || m_analog);
}

void CVKRIVuMeter::setViewSize(const CRect& rect, bool invalidate)
{
    CView::setViewSize(rect, invalidate);
    m_rectOn = rect;
    m_rectOff = rect;
    if (m_style & kHorizontal) {
        m_rectOn.right += 1;
        m_rectOff.right += 1;
    } else {
        m_rectOn.bottom += 1;
        m_rectOff.bottom += 1;
    }
}

CCoord CVKRIVuMeter::analogOffset(float value) const
{
    const double h = m_frameHeight;
    if (value < 0.f || !(h > 0))
        return 0;
    const double span = (m_frameCount - 1) * h;
    double y;
    if (m_inverted) {
        const double r = m_frameCount != 0 ? m_zeroFrame / m_frameCount : 0;
        y = std::floor((r - r * value) * span);
    } else {
        y = std::floor(value * span);
    }
    const auto whole = static_cast<long long>(y);
    const auto frame = static_cast<long long>(h);
    return frame > 0 ? static_cast<CCoord>(y - static_cast<double>(whole % frame)) : y;
}

void CVKRIVuMeter::drawLeds(CDrawContext* context)
{
    CBitmap* on = getBackground();
    CRect onRect(m_rectOn);
    CRect offRect(m_rectOff);
    CPoint onPoint;
    CPoint offPoint;

    bounceValue();
    float v = m_oldValue - m_decreaseStepValue;
    if (m_value > v)
        v = m_value;
    m_oldValue = v;
    v = m_detector.detect(v);

    const bool horizontal = (m_style & kHorizontal) != 0;
    const double length = horizontal ? on->getWidth() : on->getHeight();
    // The dark (or, inverted, lit) length in whole LEDs.
    auto pixels = [&](double u) {
        const double leds = static_cast<double>(m_nbLed);
        double t = leds != 0 ? (std::trunc(u * leds + 0.5) / leds) * length : 0;
        return t < 1 ? 0.0 : t;
    };
    if (horizontal && !m_inverted) {
        const double t = pixels(m_min + v);
        offPoint = CPoint(t, 0);
        offRect.left += t;
        onRect.right = m_rectOn.left + t;
    } else if (horizontal) {
        const double t = pixels(m_max - v);
        onPoint = CPoint(t, 0);
        onRect.left += t;
        offRect.right = m_rectOff.left + t;
    } else if (!m_inverted) {
        const double t = pixels(m_max - v);
        onPoint = CPoint(0, t);
        offRect.bottom = m_rectOff.top + t;
        onRect.top += t;
    } else {
        const double t = pixels(m_min + v);
        offPoint = CPoint(0, t);
        onRect.bottom = m_rectOn.top + t;
        offRect.top += t;
    }
    if (m_offBitmap)
        m_offBitmap->draw(context, offRect, offPoint);
    on->draw(context, onRect, onPoint, 1.f);
}

void CVKRIVuMeter::draw(CDrawContext* context)
{
    CBitmap* on = getBackground();
    if (on) {
        if (m_analog)
            on->draw(context, m_size, CPoint(0, analogOffset(m_value)), 1.f);
        else
            drawLeds(context);
    }
    setDirty(false);
}

bool CVKRIVuMeter::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CVKRIVuMeter") == 0 || CVuMeter::isTypeOf(type);
}

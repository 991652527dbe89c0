#include "vstgui/cparamdisplay.h"

#include "vstgui/cbitmap.h"
#include "vstgui/cdrawcontext.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "platform/number_text.h"

namespace VSTGUI {

CParamDisplay::CParamDisplay(const CRect& size, CBitmap* background, int32 style)
    : CControl(size, nullptr, 0, background), m_style(style)
{
    setFont(kSystemFont);
}

CParamDisplay::CParamDisplay(const CParamDisplay& other)
    : CControl(other),
      m_fontColor(other.m_fontColor),
      m_backColor(other.m_backColor),
      m_frameColor(other.m_frameColor),
      m_shadowColor(other.m_shadowColor),
      m_horiAlign(other.m_horiAlign),
      m_textInset(other.m_textInset),
      m_style(other.m_style),
      m_frameWidth(other.m_frameWidth),
      m_roundRectRadius(other.m_roundRectRadius),
      m_antialias(other.m_antialias),
      m_precision(other.m_precision)
{
    setFont(other.m_font);
}

CParamDisplay::~CParamDisplay()
{
    if (m_font)
        m_font->forget();
}

void CParamDisplay::setFont(CFontRef font)
{
    if (font == m_font)
        return;
    if (font)
        font->remember();
    if (m_font)
        m_font->forget();
    m_font = font;
    setDirty(true);
}

void CParamDisplay::setFontColor(const CColor& color)
{
    m_fontColor = color;
    setDirty(true);
}

void CParamDisplay::setBackColor(const CColor& color)
{
    m_backColor = color;
    setDirty(true);
}

void CParamDisplay::setFrameColor(const CColor& color)
{
    m_frameColor = color;
    setDirty(true);
}

void CParamDisplay::setShadowColor(const CColor& color)
{
    m_shadowColor = color;
    setDirty(true);
}

void CParamDisplay::setHoriAlign(CHoriTxtAlign align)
{
    m_horiAlign = align;
    setDirty(true);
}

void CParamDisplay::setTextInset(const CPoint& inset)
{
    m_textInset = inset;
    setDirty(true);
}

void CParamDisplay::setStyle(int32 style)
{
    m_style = style;
    setDirty(true);
}

void CParamDisplay::setFrameWidth(CCoord width)
{
    m_frameWidth = width;
    setDirty(true);
}

void CParamDisplay::setRoundRectRadius(CCoord radius)
{
    m_roundRectRadius = radius;
    setDirty(true);
}

std::string CParamDisplay::valueText() const
{
    return formatFixed(m_value, m_precision).GetString();
}

void CParamDisplay::draw(CDrawContext* context)
{
    if (!(m_style & kNoDrawStyle)) {
        drawBack(context);
        if (!(m_style & kNoTextStyle))
            drawText(context, valueText());
    }
    setDirty(false);
}

void CParamDisplay::drawBack(CDrawContext* context)
{
    const bool round = (m_style & kRoundRectStyle) != 0;
    if (!getTransparency()) {
        if (CBitmap* bitmap = getDrawBackground()) {
            bitmap->draw(context, m_size, m_backOffset);
        } else {
            context->setFillColor(m_backColor);
            if (round)
                context->drawRoundRect(m_size, m_roundRectRadius, kDrawFilled);
            else
                context->drawRect(m_size, kDrawFilled);
        }
    }
    if (m_style & kNoFrame)
        return;
    if (m_style & (k3DIn | k3DOut)) {
        // A bevel: light on the top and left edges, dark on the others
        // (the other way round for k3DIn).
        const CColor light(255, 255, 255, 160);
        const CColor dark(0, 0, 0, 160);
        const bool in = (m_style & k3DIn) != 0;
        context->setLineWidth(1);
        context->setDrawMode(kAliasing);
        const CCoord r = m_size.right - 1;
        const CCoord b = m_size.bottom - 1;
        context->setFrameColor(in ? dark : light);
        context->drawLine(CPoint(m_size.left, b), CPoint(m_size.left, m_size.top));
        context->drawLine(CPoint(m_size.left, m_size.top), CPoint(r, m_size.top));
        context->setFrameColor(in ? light : dark);
        context->drawLine(CPoint(r, m_size.top), CPoint(r, b));
        context->drawLine(CPoint(r, b), CPoint(m_size.left, b));
        return;
    }
    if (m_frameWidth <= 0)
        return;
    context->setFrameColor(m_frameColor);
    context->setLineWidth(m_frameWidth);
    context->setDrawMode(kAliasing);
    if (round)
        context->drawRoundRect(m_size, m_roundRectRadius, kDrawStroked);
    else
        context->drawRect(m_size, kDrawStroked);
}

void CParamDisplay::drawText(CDrawContext* context, const std::string& text)
{
    if (text.empty())
        return;
    CRect r(m_size);
    r.inset(m_textInset.x, m_textInset.y);
    context->setFont(m_font);
    if (m_style & kShadowText) {
        CRect shadow(r);
        shadow.offset(1, 1);
        context->setFontColor(m_shadowColor);
        context->drawString(text.c_str(), shadow, m_horiAlign, m_antialias);
    }
    context->setFontColor(m_fontColor);
    context->drawString(text.c_str(), r, m_horiAlign, m_antialias);
}

bool CParamDisplay::isTypeOf(IdStringPtr type) const
{
    return std::strcmp(type, "CParamDisplay") == 0 || CControl::isTypeOf(type);
}

}  // namespace VSTGUI

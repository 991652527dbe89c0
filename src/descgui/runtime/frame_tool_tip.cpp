#include "descgui/runtime/frame_tool_tip.h"

#include "vstgui/cdrawcontext.h"
#include "vstgui/cfont.h"

#include <cstdio>

using namespace VSTGUI;

CFrameToolTip::CFrameToolTip() : CView(CRect(0, 0, kWidth, kHeight)) {}

void CFrameToolTip::setCoordinates(double x, double y, double w, double h)
{
    char text[96];
    std::snprintf(text, sizeof text, "origin: %d, %d", static_cast<int>(x), static_cast<int>(y));
    m_originLine = text;
    std::snprintf(text, sizeof text, "  size: %d, %d", static_cast<int>(w), static_cast<int>(h));
    m_sizeLine = text;
}

CRect CFrameToolTip::placement(const CPoint& point, const CRect& r, CCoord width, CCoord height)
{
    CCoord top;
    if (r.bottom - 6 < point.y + 15 + height)
        top = r.bottom - 6 - height;
    else if (point.y < r.top)
        top = r.top;
    else
        top = point.y + 15;
    CCoord left;
    if (point.x + 15 + width > r.right)
        left = r.right - width;
    else if (point.x < r.left)
        left = r.left;
    else
        left = point.x + 15;
    return CRect(left, top, left + width, top + height);
}

void CFrameToolTip::placeNear(const CPoint& point, const CRect& frameRect)
{
    invalid();
    const CRect to = placement(point, frameRect, getWidth(), getHeight());
    setViewSize(to, true);
    setMouseableArea(to);
    invalid();
}

void CFrameToolTip::draw(CDrawContext* context)
{
    const CRect r = getViewSize();
    context->setLineWidth(1);
    context->setLineStyle(kLineSolid);
    context->setDrawMode(kAliasing);
    context->setFillColor(CColor(200, 200, 200, 255));
    context->setFrameColor(kBlackCColor);
    context->drawRect(r, kDrawFilledAndStroked);
    context->setFont(kNormalFontSmaller);
    context->setFontColor(kBlackCColor);
    const CRect first(r.left + 1, r.top + 2, r.left + 1 + (r.getWidth() - 2), r.top + 2 + 12);
    CRect second(first);
    second.offset(0, 12 + 4);
    context->drawString(m_originLine.c_str(), first, kLeftText);
    context->drawString(m_sizeLine.c_str(), second, kLeftText);
    setDirty(false);
}

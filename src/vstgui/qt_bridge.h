// The library's own conversions between its types and Qt's (for the
// library's .cpp files only).
#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRect>
#include <QRectF>

#include "platform/ui/font_families.h"
#include "vstgui/ccolor.h"
#include "vstgui/cfont.h"
#include "vstgui/vstgui_types.h"

#include <algorithm>
#include <cmath>

namespace VSTGUI {

inline QColor qtColor(const CColor& c, float alpha = 1.f)
{
    const int a = static_cast<int>(std::lround(c.alpha * std::clamp(alpha, 0.f, 1.f)));
    return QColor(c.red, c.green, c.blue, a);
}

// The smallest whole-pixel rectangle holding r.
inline QRect qtRect(const CRect& r)
{
    const int l = static_cast<int>(std::floor(r.left));
    const int t = static_cast<int>(std::floor(r.top));
    const int rr = static_cast<int>(std::ceil(r.right));
    const int b = static_cast<int>(std::ceil(r.bottom));
    return QRect(l, t, std::max(0, rr - l), std::max(0, b - t));
}

inline CRect fromQt(const QRect& r) { return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height()); }

// The font of a description at a size (pixels, 0 for the font's own) and a
// style (-1 for the font's own).
inline QFont qtFont(const CFontDesc* font, CCoord size = 0, int32 style = -1)
{
    QFont q;
    if (!font)
        font = kSystemFont;
    q.setFamily(AfxResolveFontFamily(QString::fromUtf8(font->getName().c_str())));
    const CCoord px = size > 0 ? size : font->getSize();
    q.setPixelSize(std::max(1, static_cast<int>(std::lround(px > 0 ? px : 12))));
    const int32 s = style >= 0 ? style : font->getStyle();
    q.setBold((s & kBoldFace) != 0);
    q.setItalic((s & kItalicFace) != 0);
    q.setUnderline((s & kUnderlineFace) != 0);
    q.setStrikeOut((s & kStrikethroughFace) != 0);
    return q;
}

}  // namespace VSTGUI

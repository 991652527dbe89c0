#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include "vstgui/cdrawcontext.h"

#include "vstgui/qt_bridge.h"

#include <cmath>

namespace VSTGUI {

CDrawContext::CDrawContext(QPainter* painter, const CRect& surfaceRect) : m_pPainter(painter), m_surface(surfaceRect)
{
    m_state.clip = surfaceRect;
    setFontRef(kSystemFont);
    applyClip();
}

CDrawContext::~CDrawContext()
{
    for (State& s : m_stack)
        if (s.font)
            s.font->forget();
    if (m_state.font)
        m_state.font->forget();
}

void CDrawContext::setFontRef(CFontRef font)
{
    if (font)
        font->remember();
    if (m_state.font)
        m_state.font->forget();
    m_state.font = font;
}

void CDrawContext::setFont(const CFontRef font, CCoord size, int32 style)
{
    setFontRef(font ? font : kSystemFont);
    m_state.fontSize = size;
    m_state.fontStyle = style;
}

void CDrawContext::setClipRect(const CRect& clip)
{
    CRect onSurface = clip;
    onSurface.offset(m_state.offset);
    onSurface.bound(m_surface);
    m_state.clip = onSurface;
    applyClip();
}

CRect& CDrawContext::getClipRect(CRect& clip) const
{
    clip = m_state.clip;
    clip.offset(-m_state.offset.x, -m_state.offset.y);
    return clip;
}

void CDrawContext::resetClipRect()
{
    m_state.clip = m_surface;
    applyClip();
}

void CDrawContext::applyClip()
{
    if (m_pPainter)
        m_pPainter->setClipRect(qtRect(m_state.clip));
}

void CDrawContext::saveGlobalState()
{
    m_stack.push_back(m_state);
    if (m_state.font)
        m_state.font->remember();
}

void CDrawContext::restoreGlobalState()
{
    if (m_stack.empty())
        return;
    if (m_state.font)
        m_state.font->forget();
    m_state = m_stack.back();
    m_stack.pop_back();
    applyClip();
}

void CDrawContext::applyPen(bool stroke)
{
    if (!stroke) {
        m_pPainter->setPen(Qt::NoPen);
        return;
    }
    QPen pen(qtColor(m_state.frameColor, m_state.globalAlpha));
    pen.setWidthF(m_state.lineWidth);
    pen.setStyle(m_state.lineStyle == kLineOnOffDash ? Qt::DashLine : Qt::SolidLine);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    m_pPainter->setPen(pen);
    m_pPainter->setRenderHint(QPainter::Antialiasing, m_state.drawMode == kAntiAliasing);
}

void CDrawContext::applyBrush(bool fill)
{
    if (fill)
        m_pPainter->setBrush(qtColor(m_state.fillColor, m_state.globalAlpha));
    else
        m_pPainter->setBrush(Qt::NoBrush);
    m_pPainter->setRenderHint(QPainter::Antialiasing, m_state.drawMode == kAntiAliasing);
}

namespace {

bool strokes(CDrawStyle style) { return style == kDrawStroked || style == kDrawFilledAndStroked; }
bool fills(CDrawStyle style) { return style == kDrawFilled || style == kDrawFilledAndStroked; }

}  // namespace

void CDrawContext::lineTo(const CPoint& point)
{
    drawLine(m_penPosition, point);
    m_penPosition = point;
}

void CDrawContext::drawLine(const CPoint& start, const CPoint& end)
{
    if (!m_pPainter)
        return;
    applyPen(true);
    // Aliased lines of odd width run through the middle of the pixels.
    const double half = (m_state.drawMode == kAliasing && std::fmod(m_state.lineWidth, 2.0) == 1.0) ? 0.5 : 0.0;
    const QPointF a(start.x + m_state.offset.x + half, start.y + m_state.offset.y + half);
    const QPointF b(end.x + m_state.offset.x + half, end.y + m_state.offset.y + half);
    m_pPainter->drawLine(a, b);
}

void CDrawContext::drawPolygon(const std::vector<CPoint>& points, CDrawStyle style)
{
    if (!m_pPainter || points.size() < 2)
        return;
    QPolygonF polygon;
    for (const CPoint& p : points)
        polygon << QPointF(p.x + m_state.offset.x, p.y + m_state.offset.y);
    if (fills(style)) {
        applyPen(false);
        applyBrush(true);
        m_pPainter->drawPolygon(polygon);
    }
    if (strokes(style)) {
        applyPen(true);
        applyBrush(false);
        if (polygon.isClosed())
            m_pPainter->drawPolygon(polygon);
        else
            m_pPainter->drawPolyline(polygon);
    }
}

namespace {

// The rectangle on the surface a stroke of width w runs along.
QRectF strokeRect(const CRect& r, const CPoint& offset, CCoord w)
{
    return QRectF(r.left + offset.x + w / 2, r.top + offset.y + w / 2, r.getWidth() - w, r.getHeight() - w);
}

QRectF fillRect(const CRect& r, const CPoint& offset)
{
    return QRectF(r.left + offset.x, r.top + offset.y, r.getWidth(), r.getHeight());
}

}  // namespace

void CDrawContext::drawRect(const CRect& rect, CDrawStyle style)
{
    if (!m_pPainter || rect.isEmpty())
        return;
    if (fills(style)) {
        applyPen(false);
        applyBrush(true);
        m_pPainter->drawRect(fillRect(rect, m_state.offset));
    }
    if (strokes(style) && m_state.lineWidth > 0) {
        applyPen(true);
        applyBrush(false);
        m_pPainter->drawRect(strokeRect(rect, m_state.offset, m_state.lineWidth));
    }
}

void CDrawContext::drawRoundRect(const CRect& rect, CCoord radius, CDrawStyle style)
{
    if (!m_pPainter || rect.isEmpty())
        return;
    const bool smooth = m_state.drawMode == kAntiAliasing;
    m_state.drawMode = kAntiAliasing;
    if (fills(style)) {
        applyPen(false);
        applyBrush(true);
        m_pPainter->drawRoundedRect(fillRect(rect, m_state.offset), radius, radius);
    }
    if (strokes(style) && m_state.lineWidth > 0) {
        applyPen(true);
        applyBrush(false);
        m_pPainter->drawRoundedRect(strokeRect(rect, m_state.offset, m_state.lineWidth), radius, radius);
    }
    m_state.drawMode = smooth ? kAntiAliasing : kAliasing;
}

void CDrawContext::drawEllipse(const CRect& rect, CDrawStyle style)
{
    if (!m_pPainter || rect.isEmpty())
        return;
    if (fills(style)) {
        applyPen(false);
        applyBrush(true);
        m_pPainter->drawEllipse(fillRect(rect, m_state.offset));
    }
    if (strokes(style) && m_state.lineWidth > 0) {
        applyPen(true);
        applyBrush(false);
        m_pPainter->drawEllipse(strokeRect(rect, m_state.offset, m_state.lineWidth));
    }
}

void CDrawContext::drawArc(const CRect& rect, double startAngle, double endAngle, CDrawStyle style)
{
    if (!m_pPainter || rect.isEmpty())
        return;
    // Qt counts sixteenths of a degree counter-clockwise.
    const int start = static_cast<int>(std::lround(-startAngle * 16.0));
    const int span = static_cast<int>(std::lround(-(endAngle - startAngle) * 16.0));
    if (fills(style)) {
        applyPen(false);
        applyBrush(true);
        m_pPainter->drawPie(fillRect(rect, m_state.offset), start, span);
    }
    if (strokes(style) && m_state.lineWidth > 0) {
        applyPen(true);
        applyBrush(false);
        m_pPainter->drawArc(strokeRect(rect, m_state.offset, m_state.lineWidth), start, span);
    }
}

void CDrawContext::drawPoint(const CPoint& point, const CColor& color)
{
    if (!m_pPainter)
        return;
    m_pPainter->fillRect(QRectF(point.x + m_state.offset.x, point.y + m_state.offset.y, 1, 1),
                         qtColor(color, m_state.globalAlpha));
}

void CDrawContext::drawString(UTF8StringPtr string, const CRect& rect, CHoriTxtAlign align, bool antialias)
{
    if (!m_pPainter || !string || !*string)
        return;
    m_pPainter->setFont(qtFont(m_state.font, m_state.fontSize, m_state.fontStyle));
    m_pPainter->setPen(qtColor(m_state.fontColor, m_state.globalAlpha));
    m_pPainter->setRenderHint(QPainter::TextAntialiasing, antialias);
    int flags = Qt::AlignVCenter | Qt::TextSingleLine;
    flags |= align == kLeftText ? Qt::AlignLeft : align == kRightText ? Qt::AlignRight : Qt::AlignHCenter;
    m_pPainter->drawText(fillRect(rect, m_state.offset), flags, QString::fromUtf8(string));
}

CCoord CDrawContext::getStringWidth(UTF8StringPtr string)
{
    if (!string)
        return 0;
    return QFontMetricsF(qtFont(m_state.font, m_state.fontSize, m_state.fontStyle))
        .horizontalAdvance(QString::fromUtf8(string));
}

CCoord CDrawContext::getFontHeight()
{
    return QFontMetricsF(qtFont(m_state.font, m_state.fontSize, m_state.fontStyle)).height();
}

void CDrawContext::drawImage(const QImage& image, const CRect& dest, const CRect& source, float alpha)
{
    if (!m_pPainter || image.isNull() || dest.isEmpty() || source.isEmpty())
        return;
    const double old = m_pPainter->opacity();
    m_pPainter->setOpacity(std::clamp(static_cast<double>(alpha) * m_state.globalAlpha, 0.0, 1.0));
    m_pPainter->drawImage(fillRect(dest, m_state.offset), image,
                          QRectF(source.left, source.top, source.getWidth(), source.getHeight()));
    m_pPainter->setOpacity(old);
}

}  // namespace VSTGUI

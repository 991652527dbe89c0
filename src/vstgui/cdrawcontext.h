// CDrawContext: drawing on a surface (a frame's window) through a QPainter.
//
// Coordinates: every shape is given in the context's current coordinates;
// the offset (set by the containers to their own top-left corner on the
// surface) is added to reach the surface. The clip rectangle is given and
// returned in current coordinates as well.
//
// Lines and strokes: with line width w a stroked rectangle or ellipse lies
// inside its rectangle (the pen's middle runs w / 2 inside the edges).
// Angles of arcs are degrees, clockwise from the positive x axis (the
// screen's y grows downwards).
#pragma once

#include "vstgui/base_object.h"
#include "vstgui/ccolor.h"
#include "vstgui/cfont.h"

#include <vector>

class QPainter;
class QImage;

namespace VSTGUI {

class CDrawContext : public CBaseObject {
public:
    // The painter stays the caller's; surfaceRect is the surface's extent.
    CDrawContext(QPainter* painter, const CRect& surfaceRect);
    ~CDrawContext() override;

    QPainter* getPainter() const { return m_pPainter; }
    const CRect& getSurfaceRect() const { return m_surface; }

    // ---- state (saveGlobalState / restoreGlobalState keep all of it) ----
    void setOffset(const CPoint& offset) { m_state.offset = offset; }
    const CPoint& getOffset() const { return m_state.offset; }
    void setClipRect(const CRect& clip);
    CRect& getClipRect(CRect& clip) const;
    void resetClipRect();
    void setLineWidth(CCoord width) { m_state.lineWidth = width; }
    CCoord getLineWidth() const { return m_state.lineWidth; }
    void setLineStyle(CLineStyle style) { m_state.lineStyle = style; }
    CLineStyle getLineStyle() const { return m_state.lineStyle; }
    void setDrawMode(CDrawMode mode) { m_state.drawMode = mode; }
    CDrawMode getDrawMode() const { return m_state.drawMode; }
    void setFrameColor(const CColor& color) { m_state.frameColor = color; }
    const CColor& getFrameColor() const { return m_state.frameColor; }
    void setFillColor(const CColor& color) { m_state.fillColor = color; }
    const CColor& getFillColor() const { return m_state.fillColor; }
    void setFontColor(const CColor& color) { m_state.fontColor = color; }
    const CColor& getFontColor() const { return m_state.fontColor; }
    // The font to draw text in; a size above 0 and a style of 0 or more
    // replace the font's own.
    void setFont(const CFontRef font, CCoord size = 0, int32 style = -1);
    CFontRef getFont() const { return m_state.font; }
    // Multiplies the alpha of everything drawn (0 to 1).
    void setGlobalAlpha(float alpha) { m_state.globalAlpha = alpha; }
    float getGlobalAlpha() const { return m_state.globalAlpha; }
    void saveGlobalState();
    void restoreGlobalState();

    // ---- drawing ----
    void moveTo(const CPoint& point) { m_penPosition = point; }
    void lineTo(const CPoint& point);
    void drawLine(const CPoint& start, const CPoint& end);
    void drawPolygon(const std::vector<CPoint>& points, CDrawStyle style = kDrawStroked);
    void drawRect(const CRect& rect, CDrawStyle style = kDrawStroked);
    void drawRoundRect(const CRect& rect, CCoord radius, CDrawStyle style = kDrawStroked);
    void drawEllipse(const CRect& rect, CDrawStyle style = kDrawStroked);
    // An arc of the ellipse in rect from startAngle to endAngle; filled, the
    // pie slice between them and the centre.
    void drawArc(const CRect& rect, double startAngle, double endAngle, CDrawStyle style = kDrawStroked);
    void drawPoint(const CPoint& point, const CColor& color);
    // Text in the font and font colour, vertically centred in rect.
    void drawString(UTF8StringPtr string, const CRect& rect, CHoriTxtAlign align = kCenterText,
                    bool antialias = true);
    CCoord getStringWidth(UTF8StringPtr string);
    CCoord getFontHeight();
    // Part of an image (source, in image pixels) into dest, with alpha.
    void drawImage(const QImage& image, const CRect& dest, const CRect& source, float alpha = 1.f);

private:
    struct State {
        CPoint offset;
        CRect clip;  // on the surface
        CCoord lineWidth = 1;
        CLineStyle lineStyle = kLineSolid;
        CDrawMode drawMode = kAliasing;
        CColor frameColor = kBlackCColor;
        CColor fillColor = kWhiteCColor;
        CColor fontColor = kBlackCColor;
        CFontRef font = nullptr;
        CCoord fontSize = 0;
        int32 fontStyle = -1;
        float globalAlpha = 1.f;
    };

    void applyClip();
    void applyPen(bool stroke);
    void applyBrush(bool fill);
    void setFontRef(CFontRef font);

    QPainter* m_pPainter;
    CRect m_surface;
    State m_state;
    std::vector<State> m_stack;
    CPoint m_penPosition;
};

}  // namespace VSTGUI

// CFrameToolTip: the coordinate tool tip of the description GUI's frame, a
// small grey box with two black lines (the origin and the size of the view
// being handled) that the designer shows while ESC is held.
#pragma once

#include "vstgui/cview.h"

#include <string>

class CFrameToolTip : public VSTGUI::CView {
public:
    static constexpr VSTGUI::CCoord kWidth = 90;
    static constexpr VSTGUI::CCoord kHeight = 32;

    CFrameToolTip();

    // "origin: x, y" and "  size: w, h", each number truncated toward zero.
    void setCoordinates(double x, double y, double w, double h);
    const std::string& originLine() const { return m_originLine; }
    const std::string& sizeLine() const { return m_sizeLine; }

    // Where the tool tip goes for the mouse at point inside the frame
    // rectangle: 15 pixels right of and below the point, flipped back inside
    // at the right and bottom edges (6 pixels clear of the bottom).
    static VSTGUI::CRect placement(const VSTGUI::CPoint& point, const VSTGUI::CRect& frameRect,
                                   VSTGUI::CCoord width, VSTGUI::CCoord height);
    // Moves the tool tip there and redraws it.
    void placeNear(const VSTGUI::CPoint& point, const VSTGUI::CRect& frameRect);

    void draw(VSTGUI::CDrawContext* context) override;

private:
    std::string m_originLine;
    std::string m_sizeLine;
};

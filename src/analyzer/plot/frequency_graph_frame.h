// What one drawing pass of the plot window works with, and the small drawing
// helpers its parts share. For the plot window's own files only.
#pragma once

#include "analyzer/plot/frequency_graph.h"
#include "analyzer/plot_scales.h"
#include "platform/ui/dc.h"
#include "platform/ui/gdi_objects.h"

#include <map>
#include <vector>

namespace velkari::plot {

// Colours of the picture.
constexpr COLORREF kScopeBackground = RGB(0, 36, 0);
constexpr COLORREF kScopeTrace = RGB(255, 255, 0);
constexpr COLORREF kDarkBlue = RGB(0, 0, 139);
constexpr COLORREF kGreenYellow = RGB(173, 255, 47);
constexpr COLORREF kGraticule = RGB(144, 170, 144);
constexpr COLORREF kLabelBlue = RGB(135, 206, 250);
constexpr COLORREF kGrey = RGB(175, 175, 175);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kViolet = RGB(138, 43, 226);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

constexpr const char* kFaceName = "Microsoft Sans Serif";

// A font of the plot window's face (character set 1, output precision 2,
// clip precision 1).
void createPlotFont(CFont& font, int height, int weight);

// Average character width and character height of the DC's current font.
void fontMetrics(CDC* pDC, float* pCharWidth, float* pCharHeight);

// Text in a box, with a transparent background.
void drawBoxText(CDC* pDC, const CString& text, CRect box, UINT format, COLORREF colour);

// Collects consecutive line segments and draws them as one polyline, so that a
// curve of many thousand points costs a handful of drawing calls.
class PolylineBatch {
public:
    explicit PolylineBatch(CDC* pDC) : m_pDC(pDC) {}
    ~PolylineBatch() { flush(); }
    PolylineBatch(const PolylineBatch&) = delete;
    PolylineBatch& operator=(const PolylineBatch&) = delete;

    void moveTo(int x, int y);
    void lineTo(int x, int y);
    void flush();

private:
    CDC* m_pDC;
    std::vector<POINT> m_points;
    POINT m_current{0, 0};
};

// Vertical lines that all start at one bottom row: for each column only the
// highest reach is drawn (the others lie inside it).
class ColumnFill {
public:
    ColumnFill(CDC* pDC, int bottom) : m_pDC(pDC), m_nBottom(bottom) {}
    ~ColumnFill() { flush(); }
    ColumnFill(const ColumnFill&) = delete;
    ColumnFill& operator=(const ColumnFill&) = delete;

    void column(int x, int top);
    void flush();

private:
    CDC* m_pDC;
    int m_nBottom;
    std::map<int, int> m_tops;
};

}  // namespace velkari::plot

struct CFrequencyGraph::Frame {
    CDC* dc = nullptr;
    CRect rect;
    bool forFile = false;
    int W = 0;
    int H = 0;
    int c = 0;       // centre row
    int d = 0;       // value range of the meters
    int margin = 0;  // label width at the time of drawing

    CBrush blackBrush;
    CBrush blueBrush;
    CBrush greenBrush;
    CPen whitePen;
    CPen blackPen;
    CPen blackPen2;
    CPen curvePen;

    // Frequency-domain layout.
    int B = 0;           // plot bottom
    int M = 0;           // label margin
    int P = 0;           // pixels per decade
    int plotTop = 0;
    int plotWidth = 0;
    int plotHeight = 0;
    float labelCharW = 0.0f;
    float labelCharH = 0.0f;
    GridRows rows;

    // The dB scale of the current grid with the row correction of the curves.
    ValueScale dbScale(const CFrequencyGraph& g) const;
    ValueScale phaseScale(const CFrequencyGraph& g) const;
};

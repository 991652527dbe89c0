// CMatrixStatic: an LCD-style text display of dot-matrix characters. It shows
// a number of lines of a number of characters, each character a 5 x 7 dot
// cell (small: 2-pixel dots, 10 x 14 pixels; large: 3-pixel pitch, 15 x 21
// pixels) with a 1-pixel gap between the cells of a line and a blank dot
// row between lines (each line keeps its own row of cells, eight dot
// pitches high), in three colours: the background, lit dots and unlit dots.
//
// Text goes in line by line (cut to the line width, aligned left, centred or
// right). A text can be scrolled in at the bottom, moving the lines above it
// up by one. The display also keeps a line list of its own, which a timer
// scrolls through, one line per step, starting over at its end.
#pragma once

#include "platform/collections_list.h"
#include "platform/cstring.h"
#include "platform/ui/controls/static.h"

#include <vector>

class CDC;

class CMatrixStatic : public CStatic {
    DECLARE_DYNAMIC(CMatrixStatic)
public:
    enum CharSize { kSmall = 0, kLarge = 1 };
    enum Alignment { kAlignLeft = 0, kAlignCentre = 1, kAlignRight = 2 };
    static constexpr int kCellGap = 1;
    static constexpr UINT_PTR kScrollTimer = 0x4D53;

    CMatrixStatic();
    ~CMatrixStatic() override;

    // ---- geometry ----
    // Lines and characters per line; the texts are kept as far as they fit.
    void SetDisplaySize(int nLines, int nCharsPerLine);
    int GetLineCount() const { return m_nLines; }
    int GetCharsPerLine() const { return m_nChars; }
    void SetCharSize(int nCharSize);
    int GetCharSize() const { return m_nCharSize; }
    // One character's dots in pixels (10 x 14 small, 15 x 21 large).
    static CSize CharPixels(int nCharSize);
    // The pixels the character grid takes (cells with their gaps).
    CSize GetGridPixels() const;
    // Sizes the window to the grid plus nExtraX and nExtraY pixels; the grid
    // is centred in the window.
    void SizeToGrid(int nExtraX = 4, int nExtraY = 4);
    // The cell of a character in client coordinates.
    CRect GetCellRect(int nLine, int nColumn) const;

    // ---- look ----
    void SetColours(COLORREF crBackground, COLORREF crLit, COLORREF crUnlit);
    COLORREF GetBackgroundColour() const { return m_crBackground; }
    COLORREF GetLitColour() const { return m_crLit; }
    COLORREF GetUnlitColour() const { return m_crUnlit; }
    void SetAlignment(int nAlignment);
    int GetAlignment() const { return m_nAlignment; }
    // With padding, cells beyond a short line's text show blank characters
    // (unlit dots); without, they show only the background.
    void SetAutoPadding(BOOL bPad);
    BOOL GetAutoPadding() const { return m_bPad; }

    // ---- text ----
    // Line n (0-based; other numbers are ignored), cut to the line width.
    void SetLineText(int nLine, const CString& text);
    CString GetLineText(int nLine) const;
    // Every line, joined with "\n".
    CString GetText() const;
    // Every line empty.
    void Clear();
    // The lines move up by one (the top line goes) and the text enters as the last line.
    void ScrollIn(const CString& text);
    // Shows the current texts.
    void Redraw();
    // The character shown in a cell, after alignment ('\0' for an empty cell).
    char GetCellChar(int nLine, int nColumn) const;
    // Whether the dot (0..4, 0..6) of a cell is lit.
    bool IsDotLit(int nLine, int nColumn, int nDotX, int nDotY) const;

    // ---- line list and scrolling ----
    CStringList& GetLineList() { return m_lineList; }
    void ClearLineList();
    void AddLine(const CString& text);
    // Shows the first lines of the list at once, then scrolls the next line
    // in every nElapse milliseconds, from the top of the list again after its end.
    void StartScrolling(UINT nElapse);
    void StopScrolling();
    BOOL IsScrolling() const { return m_bScrolling; }
    // One scroll step (what the timer does).
    void ScrollStep();

    // Draws the display into a client rectangle (what WM_PAINT shows).
    void DrawDisplay(CDC* pDC, const CRect& client) const;

protected:
    void PreSubclassWindow() override;
    void OnPaint();
    BOOL OnEraseBkgnd(CDC* pDC);
    void OnTimer(UINT_PTR nIDEvent);
    void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The text of a line as its cells show it (nChars characters, '\0' for empty cells).
    std::string cellsOfLine(int nLine) const;
    CPoint gridOrigin(const CRect& client) const;

    int m_nLines = 1;
    int m_nChars = 16;
    int m_nCharSize = kSmall;
    int m_nAlignment = kAlignLeft;
    BOOL m_bPad = FALSE;
    COLORREF m_crBackground = 0x000000;
    COLORREF m_crLit = 0x00FF00;
    COLORREF m_crUnlit = 0x003800;
    std::vector<CString> m_lines;
    CStringList m_lineList;
    POSITION m_posNextLine = nullptr;
    BOOL m_bScrolling = FALSE;
};

#include "platform/kits/matrix_static.h"

#include "platform/kits/matrix_static_font.h"
#include "platform/ui/dc.h"
#include "platform/ui/dc_window.h"

#include <algorithm>

using velkari::kits::kMatrixGlyphColumns;
using velkari::kits::kMatrixGlyphRows;
using velkari::kits::matrixGlyph;

IMPLEMENT_DYNAMIC(CMatrixStatic, CStatic)

BEGIN_MESSAGE_MAP(CMatrixStatic, CStatic)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

// Dot pitch and the square of one dot, by character size: each dot is one
// pixel smaller than its pitch, so the dots of a cell stay apart and a
// character keeps to its cell as the dots of a real display do.
int dotPitch(int nCharSize) { return nCharSize == CMatrixStatic::kLarge ? 3 : 2; }
int dotSize(int nCharSize) { return dotPitch(nCharSize) - 1; }
// The rows of cells lie eight dot pitches apart: a blank dot row under each
// line, as the eighth row of a real display's cell, so that the descenders
// of one line never run into the capitals of the next.
int lineGap(int nCharSize) { return dotPitch(nCharSize); }

}  // namespace

CMatrixStatic::CMatrixStatic() : m_lines(1) {}

CMatrixStatic::~CMatrixStatic() = default;

void CMatrixStatic::SetDisplaySize(int nLines, int nCharsPerLine)
{
    m_nLines = std::max(1, nLines);
    m_nChars = std::max(1, nCharsPerLine);
    m_lines.resize(static_cast<size_t>(m_nLines));
    for (CString& line : m_lines)
        if (line.GetLength() > m_nChars)
            line = line.Left(m_nChars);
    Redraw();
}

void CMatrixStatic::SetCharSize(int nCharSize)
{
    m_nCharSize = nCharSize == kLarge ? kLarge : kSmall;
    Redraw();
}

CSize CMatrixStatic::CharPixels(int nCharSize)
{
    const int pitch = dotPitch(nCharSize);
    return CSize(pitch * kMatrixGlyphColumns, pitch * kMatrixGlyphRows);
}

CSize CMatrixStatic::GetGridPixels() const
{
    const CSize c = CharPixels(m_nCharSize);
    const int gap = lineGap(m_nCharSize);
    return CSize(m_nChars * (c.cx + kCellGap) - kCellGap, m_nLines * (c.cy + gap) - gap);
}

void CMatrixStatic::SizeToGrid(int nExtraX, int nExtraY)
{
    if (!GetSafeHwnd())
        return;
    const CSize grid = GetGridPixels();
    SetWindowPos(nullptr, 0, 0, grid.cx + nExtraX, grid.cy + nExtraY, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    Redraw();
}

CPoint CMatrixStatic::gridOrigin(const CRect& client) const
{
    const CSize grid = GetGridPixels();
    return CPoint(client.left + std::max(0, (client.Width() - grid.cx) / 2),
                  client.top + std::max(0, (client.Height() - grid.cy) / 2));
}

CRect CMatrixStatic::GetCellRect(int nLine, int nColumn) const
{
    CRect client(0, 0, 0, 0);
    if (GetSafeHwnd())
        GetClientRect(&client);
    const CPoint origin = gridOrigin(client);
    const CSize c = CharPixels(m_nCharSize);
    const int x = origin.x + nColumn * (c.cx + kCellGap);
    const int y = origin.y + nLine * (c.cy + lineGap(m_nCharSize));
    return CRect(x, y, x + c.cx, y + c.cy);
}

void CMatrixStatic::SetColours(COLORREF crBackground, COLORREF crLit, COLORREF crUnlit)
{
    m_crBackground = crBackground;
    m_crLit = crLit;
    m_crUnlit = crUnlit;
    Redraw();
}

void CMatrixStatic::SetAlignment(int nAlignment)
{
    m_nAlignment = (nAlignment == kAlignCentre || nAlignment == kAlignRight) ? nAlignment : kAlignLeft;
    Redraw();
}

void CMatrixStatic::SetAutoPadding(BOOL bPad)
{
    m_bPad = bPad ? TRUE : FALSE;
    Redraw();
}

void CMatrixStatic::SetLineText(int nLine, const CString& text)
{
    if (nLine < 0 || nLine >= m_nLines)
        return;
    m_lines[static_cast<size_t>(nLine)] = text.GetLength() > m_nChars ? text.Left(m_nChars) : text;
    Redraw();
}

CString CMatrixStatic::GetLineText(int nLine) const
{
    if (nLine < 0 || nLine >= m_nLines)
        return CString();
    return m_lines[static_cast<size_t>(nLine)];
}

CString CMatrixStatic::GetText() const
{
    CString all;
    for (int i = 0; i < m_nLines; ++i) {
        if (i > 0)
            all += "\n";
        all += m_lines[static_cast<size_t>(i)];
    }
    return all;
}

void CMatrixStatic::Clear()
{
    for (CString& line : m_lines)
        line.Empty();
    Redraw();
}

void CMatrixStatic::ScrollIn(const CString& text)
{
    for (int i = 0; i + 1 < m_nLines; ++i)
        m_lines[static_cast<size_t>(i)] = m_lines[static_cast<size_t>(i + 1)];
    m_lines.back() = text.GetLength() > m_nChars ? text.Left(m_nChars) : text;
    Redraw();
}

void CMatrixStatic::Redraw()
{
    if (GetSafeHwnd())
        Invalidate(FALSE);
}

std::string CMatrixStatic::cellsOfLine(int nLine) const
{
    std::string cells(static_cast<size_t>(m_nChars), '\0');
    if (nLine < 0 || nLine >= m_nLines)
        return cells;
    const CString& text = m_lines[static_cast<size_t>(nLine)];
    const int length = std::min(text.GetLength(), m_nChars);
    int start = 0;
    if (m_nAlignment == kAlignCentre)
        start = (m_nChars - length) / 2;
    else if (m_nAlignment == kAlignRight)
        start = m_nChars - length;
    if (m_bPad)
        std::fill(cells.begin(), cells.end(), ' ');
    for (int i = 0; i < length; ++i)
        cells[static_cast<size_t>(start + i)] = text[i];
    return cells;
}

char CMatrixStatic::GetCellChar(int nLine, int nColumn) const
{
    if (nColumn < 0 || nColumn >= m_nChars)
        return '\0';
    return cellsOfLine(nLine)[static_cast<size_t>(nColumn)];
}

bool CMatrixStatic::IsDotLit(int nLine, int nColumn, int nDotX, int nDotY) const
{
    if (nDotX < 0 || nDotX >= kMatrixGlyphColumns || nDotY < 0 || nDotY >= kMatrixGlyphRows)
        return false;
    const char c = GetCellChar(nLine, nColumn);
    if (c == '\0')
        return false;
    return (matrixGlyph(c)[nDotY] >> (kMatrixGlyphColumns - 1 - nDotX)) & 1;
}

void CMatrixStatic::ClearLineList()
{
    m_lineList.RemoveAll();
    m_posNextLine = nullptr;
}

void CMatrixStatic::AddLine(const CString& text) { m_lineList.AddTail(text); }

void CMatrixStatic::StartScrolling(UINT nElapse)
{
    // The first lines of the list fill the display at once.
    m_posNextLine = m_lineList.GetHeadPosition();
    for (int i = 0; i < m_nLines; ++i) {
        CString text;
        if (m_posNextLine)
            text = m_lineList.GetNext(m_posNextLine);
        m_lines[static_cast<size_t>(i)] = text.GetLength() > m_nChars ? text.Left(m_nChars) : text;
    }
    Redraw();
    m_bScrolling = TRUE;
    if (GetSafeHwnd())
        SetTimer(kScrollTimer, nElapse);
}

void CMatrixStatic::StopScrolling()
{
    if (m_bScrolling && GetSafeHwnd())
        KillTimer(kScrollTimer);
    m_bScrolling = FALSE;
}

void CMatrixStatic::ScrollStep()
{
    if (m_lineList.IsEmpty())
        return;
    if (!m_posNextLine)
        m_posNextLine = m_lineList.GetHeadPosition();
    ScrollIn(m_lineList.GetNext(m_posNextLine));
}

void CMatrixStatic::DrawDisplay(CDC* pDC, const CRect& client) const
{
    pDC->FillSolidRect(&client, m_crBackground);
    const CPoint origin = gridOrigin(client);
    const CSize c = CharPixels(m_nCharSize);
    const int pitch = dotPitch(m_nCharSize);
    const int dot = dotSize(m_nCharSize);
    for (int line = 0; line < m_nLines; ++line) {
        const std::string cells = cellsOfLine(line);
        const int y0 = origin.y + line * (c.cy + lineGap(m_nCharSize));
        for (int column = 0; column < m_nChars; ++column) {
            const char ch = cells[static_cast<size_t>(column)];
            if (ch == '\0')
                continue;  // an empty cell shows the background
            const std::uint8_t* glyph = matrixGlyph(ch);
            const int x0 = origin.x + column * (c.cx + kCellGap);
            for (int row = 0; row < kMatrixGlyphRows; ++row) {
                for (int col = 0; col < kMatrixGlyphColumns; ++col) {
                    const bool lit = (glyph[row] >> (kMatrixGlyphColumns - 1 - col)) & 1;
                    pDC->FillSolidRect(x0 + col * pitch, y0 + row * pitch, dot, dot, lit ? m_crLit : m_crUnlit);
                }
            }
        }
    }
}

void CMatrixStatic::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // The display draws every pixel itself: no text of the label's own.
    SetWindowText("");
}

void CMatrixStatic::OnPaint()
{
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    DrawDisplay(&dc, client);
}

BOOL CMatrixStatic::OnEraseBkgnd(CDC*) { return TRUE; }

void CMatrixStatic::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kScrollTimer)
        ScrollStep();
    else
        CStatic::OnTimer(nIDEvent);
}

void CMatrixStatic::OnDestroy()
{
    StopScrolling();
    CStatic::OnDestroy();
}

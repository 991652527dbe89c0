// CGridCtrl: the height of its rows and the drawing of a row, cell by cell.
#include "controls/grid_ctrl.h"

#include "platform/ui/dc.h"
#include "platform/ui/gdi_system.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kLightGrey = RGB(0xD3, 0xD3, 0xD3);

// The text as it fits the cell: characters dropped from the end, with "...",
// when it is too wide. Its width (without the dots) comes back in `width`.
CString fittedText(CDC* dc, const CString& text, int cellWidth, int& width)
{
    width = dc->GetTextExtent(text).cx;
    if (width < cellWidth - 4)
        return text;
    const int dots = dc->GetTextExtent(CString("...")).cx;
    CString shown = text;
    while (shown.GetLength() > 1 && width + dots > cellWidth - 4) {
        shown = shown.Left(shown.GetLength() - 1);
        width = dc->GetTextExtent(shown).cx;
    }
    return shown + "...";
}

void line(CDC* dc, int x1, int y1, int x2, int y2)
{
    dc->MoveTo(x1, y1);
    dc->LineTo(x2, y2);
}

}  // namespace

CFont* gridFontOf(const CWnd* pWnd)
{
    if (pWnd && pWnd->GetFont() && pWnd->GetFont()->GetSafeHandle())
        return pWnd->GetFont();
    return CFont::FromHandle(reinterpret_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT)));
}

int CGridCtrl::fontHeight() const
{
    LOGFONT lf;
    return gridFontOf(this)->GetLogFont(&lf) ? lf.lfHeight : 0;
}

void CGridCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    const int h = std::abs(fontHeight());
    const int margin = static_cast<int>(std::fabs(0.4 * h));
    lpMeasureItemStruct->itemHeight = static_cast<UINT>(h + margin + m_nExtraRowHeight);
}

void CGridCtrl::setRowHeightScale(int percent)
{
    const int h = fontHeight();
    const float margin = std::fabs(0.4f * static_cast<float>(h));
    m_nExtraRowHeight = static_cast<int>((static_cast<float>(std::abs(h)) + margin) * static_cast<float>(percent) / 100.0f);
    // The list measures its rows again when it is placed.
    if (!GetSafeHwnd())
        return;
    CRect window;
    GetWindowRect(&window);
    WINDOWPOS pos;
    pos.hwnd = m_hWnd;
    pos.cx = window.Width();
    pos.cy = window.Height();
    pos.flags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOOWNERZORDER;
    SendMessage(WM_WINDOWPOSCHANGED, 0, reinterpret_cast<LPARAM>(&pos));
}

void CGridCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const int row = static_cast<int>(lpDrawItemStruct->itemID);
    const CRect item = lpDrawItemStruct->rcItem;
    const bool selected = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool bothLines = m_bHorzGridLines && m_bVertGridLines;
    const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
    const COLORREF window = GetSysColor(COLOR_WINDOW);

    // A selected row starts in the highlight colours, unless it is painted
    // cell by cell.
    COLORREF rowText = windowText;
    if (selected && !bothLines)
        rowText = GetSysColor(COLOR_HIGHLIGHTTEXT);

    CPen gridPen(PS_SOLID, 1, GetSysColor(COLOR_GRAYTEXT));
    CPen textPen(PS_SOLID, 1, windowText);
    CPen framePen(PS_SOLID, 2, windowText);
    CPen lightPen(PS_SOLID, 1, GetSysColor(COLOR_BTNHIGHLIGHT));
    CPen shadowPen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    CPen* oldPen = dc->SelectObject(&textPen);

    const bool oneSelected = GetSelectedCount() == 1;
    int right = item.left;
    for (int column = 0;; ++column) {
        LVCOLUMN col;
        col.mask = LVCF_WIDTH | LVCF_FMT;
        if (!GetColumn(column, &col))
            break;
        const CRect cell(right, item.top, right + col.cx, item.bottom);
        right = cell.right;

        char buffer[256] = {};
        LVITEM lvi;
        lvi.mask = LVIF_TEXT;
        lvi.iItem = row;
        lvi.iSubItem = column;
        lvi.pszText = buffer;
        lvi.cchTextMax = sizeof buffer;
        GetItem(&lvi);
        int textWidth = 0;
        const CString shown = fittedText(dc, CString(buffer), cell.Width(), textWidth);

        int offset = 3;
        switch (col.fmt & LVCFMT_JUSTIFYMASK) {
        case LVCFMT_CENTER: offset = (cell.Width() - textWidth) / 2; break;
        case LVCFMT_RIGHT: offset = cell.Width() - textWidth - 3; break;
        default: break;
        }

        const bool editable = m_bRestrictEditing && isColumnEditable(column) && isRowEditable(row) &&
                              !isCellReadOnly(row, column);
        const CGridCellProps* record = findCellProps(row, column);
        COLORREF text = windowText;
        COLORREF back = window;
        if (column == 0) {
            back = GetSysColor(COLOR_BTNFACE);
            text = m_bHeaderColumn ? windowText : rowText;
        } else if (editable) {
            back = kWhite;
        } else if (record) {
            back = record->m_crColour ? record->m_crColour : window;
        }

        bool frame = false;
        if (bothLines && selected) {
            const bool focusColumn = column == m_nFocusColumn;
            if (m_bCellSelectMode) {
                if (m_bHighlightFocusColumnOnly && oneSelected && focusColumn)
                    back = kLightGrey;
                else if (editable)
                    back = kLightGrey;
                else if (record)
                    back = record->m_crColour;
                else
                    back = GetSysColor(COLOR_HIGHLIGHT);
                frame = focusColumn && oneSelected;
            } else if (focusColumn) {
                text = GetSysColor(COLOR_HIGHLIGHTTEXT);
                back = editable ? kLightGrey : GetSysColor(COLOR_HIGHLIGHT);
                frame = true;
            }
        }
        dc->SetTextColor(text);
        dc->SetBkColor(back);
        dc->ExtTextOut(cell.left + offset, cell.top + 2, ETO_OPAQUE | ETO_CLIPPED, &cell, shown, nullptr);
        if (frame) {
            dc->SelectObject(&framePen);
            line(dc, cell.left + 1, cell.top + 1, cell.right - 2, cell.top + 1);
            dc->LineTo(cell.right - 2, cell.bottom - 2);
            dc->LineTo(cell.left + 1, cell.bottom - 2);
            dc->LineTo(cell.left + 1, cell.top);
            dc->SelectObject(&textPen);
            dc->SetTextColor(windowText);
            dc->SetBkColor(window);
        }

        // Grid lines; the label column stands out as a raised edge.
        const bool raised = column == 0 && m_bHeaderColumn;
        if (m_bHorzGridLines) {
            dc->SelectObject(&gridPen);
            line(dc, cell.left, cell.bottom - 1, cell.right - 1, cell.bottom - 1);
            if (raised) {
                dc->SelectObject(&lightPen);
                line(dc, cell.left, cell.top, cell.right, cell.top);
                dc->SelectObject(&shadowPen);
                line(dc, cell.left, cell.bottom - 2, cell.right - 1, cell.bottom - 2);
                dc->SelectObject(&textPen);
                line(dc, cell.left, cell.bottom - 1, cell.right - 1, cell.bottom - 1);
            }
        }
        if (m_bVertGridLines) {
            dc->SelectObject(&gridPen);
            line(dc, cell.right - 1, cell.bottom - 1, cell.right - 1, cell.top - 4);
            if (raised) {
                dc->SelectObject(&lightPen);
                line(dc, cell.left, cell.bottom - 2, cell.left, cell.top);
                dc->SelectObject(&shadowPen);
                line(dc, cell.right - 2, cell.bottom - 3, cell.right - 2, cell.top);
                dc->SelectObject(&textPen);
                line(dc, cell.right - 1, cell.bottom - 1, cell.right - 1, cell.top - 4);
            }
        }
        dc->SelectObject(&textPen);
    }
    if (selected) {
        dc->SetTextColor(windowText);
        dc->SetBkColor(window);
    }
    dc->SelectObject(oldPen);
    if (getColumnCount() >= 2 && m_bAutoFitLastColumn && m_nLastColumnWidth != -1)
        fitLastColumn();
}

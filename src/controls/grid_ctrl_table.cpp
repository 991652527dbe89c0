// CGridCtrl as a table of texts: sorting, the clipboard, copies, pasting a
// table with a backup for undo, transposition, searches and value ranges.
#include "controls/grid_ctrl.h"

#include "controls/grid_text.h"
#include "controls/grid_text_table.h"
#include "controls/clipboard_text.h"
#include "platform/prompt.h"
#include "platform/ui/dc_window.h"

#include <algorithm>
#include <vector>

namespace {

CString orBlank(const CString& text) { return text.IsEmpty() ? CString(" ") : text; }

// The pieces of a text between the separators, each trimmed.
std::vector<CString> splitTrimmed(const CString& text, char separator)
{
    std::vector<CString> pieces;
    int start = 0;
    for (;;) {
        const int at = text.Find(separator, start);
        CString piece = at < 0 ? text.Mid(start) : text.Mid(start, at - start);
        pieces.push_back(piece.Trim());
        if (at < 0)
            break;
        start = at + 1;
    }
    return pieces;
}

}  // namespace

// ---- sorting ----

void CGridCtrl::sortRows(PFNLVCOMPARE compare, int majorColumn, int minorColumn)
{
    // Each row's item data makes way for its index while the list sorts; the
    // keys are the rows' full texts.
    const int count = GetItemCount();
    std::vector<DWORD_PTR> saved(static_cast<size_t>(count));
    m_sortKeys.assign(static_cast<size_t>(count), CString());
    for (int row = 0; row < count; ++row) {
        saved[static_cast<size_t>(row)] = GetItemData(row);
        SetItemData(row, static_cast<DWORD_PTR>(row));
        CString key = getCellText(row, majorColumn);
        if (minorColumn >= 0)
            key += getCellText(row, minorColumn);
        m_sortKeys[static_cast<size_t>(row)] = key;
    }
    SortItems(compare, reinterpret_cast<DWORD_PTR>(this));
    m_sortKeys.clear();
    // Each row gets its own item data back; the full texts and the cells'
    // records follow the rows.
    std::vector<int> from(static_cast<size_t>(count));
    std::vector<int> to(static_cast<size_t>(count));
    for (int row = 0; row < count; ++row) {
        const int old = static_cast<int>(GetItemData(row));
        from[static_cast<size_t>(row)] = old;
        to[static_cast<size_t>(old)] = row;
        SetItemData(row, saved[static_cast<size_t>(old)]);
    }
    if (CGridTextTable* full = shadow())
        full->reorderRows(from);
    auto moved = [&](int row) { return row >= 0 && row < count ? to[static_cast<size_t>(row)] : row; };
    for (POSITION pos = m_cellProps.GetHeadPosition(); pos;)
        if (CGridCellProps* record = m_cellProps.GetNext(pos))
            record->m_nRow = moved(record->m_nRow);
    for (POSITION pos = m_readOnlyCells.GetHeadPosition(); pos;)
        if (cqzPoint* point = m_readOnlyCells.GetNext(pos))
            point->m_nRow = moved(point->m_nRow);
    Invalidate();
}

int CGridCtrl::compareByColumn(LPARAM item1, LPARAM item2, LPARAM grid)
{
    const auto* self = reinterpret_cast<const CGridCtrl*>(grid);
    const auto& keys = self->m_sortKeys;
    const auto at = [&](LPARAM i) {
        return i >= 0 && static_cast<size_t>(i) < keys.size() ? keys[static_cast<size_t>(i)] : CString();
    };
    const int order = at(item1).CompareNoCase(at(item2));
    return self->m_bSortAscending ? order : -order;
}

int CGridCtrl::compareByTwoColumns(LPARAM item1, LPARAM item2, LPARAM grid)
{
    // The keys of a two-column sort hold the major column's text, then the minor's.
    return compareByColumn(item1, item2, grid);
}

void CGridCtrl::sortByColumn(NMLISTVIEW* info, LRESULT* result)
{
    const int column = info ? info->iSubItem : 0;
    m_bSortAscending = column != m_nSortColumn ? TRUE : !m_bSortAscending;
    m_nSortColumn = column;
    sortRows(&CGridCtrl::compareByColumn, column, -1);
    if (result)
        *result = 0;
}

void CGridCtrl::sortByTwoColumns(NMLISTVIEW* info, LRESULT* result, int minorColumn, int majorColumn)
{
    const int column = info ? info->iSubItem : 0;
    m_bSortAscending = column != m_nSortColumn ? FALSE : !m_bSortAscending;
    m_nSortColumn = column;
    m_nSortMinorColumn = minorColumn;
    m_nSortMajorColumn = majorColumn;
    sortRows(&CGridCtrl::compareByTwoColumns, majorColumn, minorColumn);
    if (result)
        *result = 0;
}

void CGridCtrl::sortByFirstColumn(NMHDR*, LRESULT* result)
{
    m_nSortColumn = 0;
    m_bSortAscending = TRUE;
    sortRows(&CGridCtrl::compareByColumn, 0, -1);
    if (result)
        *result = 0;
}

void CGridCtrl::sortBySecondColumn(NMHDR*, LRESULT* result)
{
    m_nSortColumn = 1;
    m_bSortAscending = TRUE;
    sortRows(&CGridCtrl::compareByColumn, 1, -1);
    if (result)
        *result = 0;
}

// ---- the clipboard ----

void CGridCtrl::copyAllToClipboard()
{
    const int columns = getColumnCount();
    CString text;
    for (int c = 0; c < columns; ++c) {
        if (GetColumnWidth(c) <= 0)
            continue;
        if (c != 0)
            text += "\t";
        text += orBlank(getColumnHeadingFull(c));
    }
    text += "\n";
    for (int row = 0; row < GetItemCount(); ++row) {
        for (int c = 0; c < columns; ++c) {
            if (c != 0)
                text += "\t";
            text += orBlank(getCellText(row, c));
        }
        text += "\n";
    }
    copyTextToClipboard(text);
}

void CGridCtrl::copyRowToClipboard(int row)
{
    CString text;
    for (int c = 0; c < getColumnCount(); ++c) {
        if (GetColumnWidth(c) <= 0)
            continue;
        if (c != 0)
            text += "\t";
        text += getCellText(row, c);
    }
    copyTextToClipboard(text);
}

void CGridCtrl::copyColumnToClipboard(int column)
{
    if (GetColumnWidth(column) < 1)
        return;
    CString text = getColumnHeadingFull(column);
    if (!text.IsEmpty())
        text += "\t";
    for (int row = 0; row < GetItemCount(); ++row)
        text += getCellText(row, column) + "\n";
    copyTextToClipboard(text);
}

// ---- copies, backup and transposition ----

CGridCtrl* CGridCtrl::makeHiddenGrid()
{
    auto* grid = new CGridCtrl;
    grid->Create(0, CRect(0, 0, 0, 0), this, 0);
    grid->clearAll();
    return grid;
}

CGridCtrl* CGridCtrl::makeCopy()
{
    CGridCtrl* copy = makeHiddenGrid();
    const int columns = getColumnCount();
    for (int c = 0; c < columns; ++c)
        copy->insertColumn(c, getColumnHeadingFull(c), LVCFMT_CENTER, GetColumnWidth(c), -1, -1);
    for (int row = 0; row < GetItemCount(); ++row) {
        copy->insertRow(row, getCellText(row, 0), -1);
        for (int c = 1; c < columns; ++c)
            copy->setCellText(row, c, getCellText(row, c), -1);
    }
    return copy;
}

CGridCtrl* CGridCtrl::makeTransposedCopy(const CGridCopySpec* spec)
{
    CGridCtrl* copy = makeHiddenGrid();
    const int rows = GetItemCount();
    const int columns = getColumnCount();
    const int headingDecimals = spec ? spec->headingDecimals : -1;
    const int rowDecimals = spec ? spec->rowDecimals : -1;
    const int cellDecimals = spec ? spec->cellDecimals : -1;
    // Column 0 labels the old columns; one column per old row.
    copy->insertColumn(0, spec ? spec->heading : CString("Depth"), LVCFMT_CENTER, 50, -1, -1);
    for (int row = 0; row < rows; ++row)
        copy->insertColumn(row + 1, getCellText(row, 0), LVCFMT_CENTER, 50, -1, headingDecimals);
    for (int c = 1; c < columns; ++c) {
        copy->insertRow(c - 1, getColumnHeadingFull(c), rowDecimals);
        for (int row = 0; row < rows; ++row)
            copy->setCellText(c - 1, row + 1, getCellText(row, c), cellDecimals);
    }
    return copy;
}

void CGridCtrl::restoreFromBackup(const CGridCopySpec* spec)
{
    if (!m_pBackup)
        return;
    clearAll();
    const int headingDecimals = spec ? spec->headingDecimals : -1;
    const int rowDecimals = spec ? spec->rowDecimals : -1;
    const int cellDecimals = spec ? spec->cellDecimals : -1;
    const int columns = m_pBackup->getColumnCount();
    for (int c = 0; c < columns; ++c)
        insertColumn(c, m_pBackup->getColumnHeadingFull(c), c == 0 ? LVCFMT_LEFT : LVCFMT_CENTER, 50, -1,
                     c == 0 ? -1 : headingDecimals);
    for (int row = 0; row < m_pBackup->GetItemCount(); ++row) {
        insertRow(row, m_pBackup->getCellText(row, 0), rowDecimals);
        for (int c = 1; c < columns; ++c)
            setCellText(row, c, m_pBackup->getCellText(row, c), cellDecimals);
    }
}

void CGridCtrl::restoreBackup()
{
    restoreFromBackup(nullptr);
    Invalidate();
}

void CGridCtrl::transpose(const CGridCopySpec* spec)
{
    CGridCtrl* transposed = makeTransposedCopy(spec);
    delete m_pBackup;
    m_pBackup = transposed;
    restoreFromBackup(spec);
}

void CGridCtrl::pasteFromClipboard()
{
    // The table now shown is what Ctrl+Z brings back.
    CGridCtrl* backup = makeCopy();
    delete m_pBackup;
    m_pBackup = backup;
    clearAll();
    CString text = getTextFromClipboard();
    std::vector<CString> lines = splitTrimmed(text, '\n');
    // A line ends with its line feed: nothing after the last one is no line.
    if (!lines.empty() && lines.back().IsEmpty())
        lines.pop_back();
    int longestLabel = 0;
    int longestValue = 0;
    for (size_t l = 0; l < lines.size(); ++l) {
        const std::vector<CString> fields = splitTrimmed(lines[l], '\t');
        for (size_t f = 0; f < fields.size(); ++f) {
            int& longest = f == 0 ? longestLabel : longestValue;
            longest = std::max(longest, fields[f].GetLength());
            const int column = static_cast<int>(f);
            if (l == 0)
                insertColumn(column, fields[f], LVCFMT_CENTER, 50, -1, -1);
            else if (f == 0)
                insertRow(static_cast<int>(l) - 1, fields[f], -1);
            else
                setCellText(static_cast<int>(l) - 1, column, fields[f], -1);
        }
    }
    setAutoFitLastColumn(false);
    CClientDC dc(this);
    CFont* old = dc.SelectObject(gridFontOf(this));
    TEXTMETRIC metrics;
    dc.GetTextMetrics(&metrics);
    dc.SelectObject(old);
    const int charWidth = metrics.tmAveCharWidth;
    SetColumnWidth(0, (longestLabel + 3) * charWidth);
    for (int c = 1; c < getColumnCount(); ++c)
        SetColumnWidth(c, (longestValue + 3) * charWidth);
    selectRow(0);
}

// ---- searches and values ----

int CGridCtrl::findRowContaining(CString text, int column, int startRow)
{
    for (int row = std::max(startRow, 0); row < GetItemCount(); ++row)
        if (getCellText(row, column).Find(text) >= 0)
            return row;
    return -1;
}

int CGridCtrl::findRowContainingBackward(CString text, int column, int startRow)
{
    const int from = (startRow == -1 ? GetItemCount() : std::min(startRow, GetItemCount())) - 1;
    for (int row = from; row >= 0; --row)
        if (getCellText(row, column).Find(text) >= 0)
            return row;
    return -1;
}

bool CGridCtrl::isRowSelected(int row) const { return (GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0; }

void CGridCtrl::getHeadingValueRange(float* min, float* max) const
{
    float low = 0.0f;
    float high = 0.0f;
    for (int c = 1; c < getColumnCount(); ++c) {
        const float value = gridTextToFloat(getColumnHeadingFull(c));
        low = c == 1 ? value : std::min(low, value);
        high = c == 1 ? value : std::max(high, value);
    }
    if (min)
        *min = low;
    if (max)
        *max = high;
}

void CGridCtrl::getRowValueRange(int row, float* min, float* max) const
{
    float low = 0.0f;
    float high = 0.0f;
    if (GetItemCount() >= 2) {
        for (int c = 1; c < getColumnCount(); ++c) {
            const float value = gridTextToFloat(getCellText(row, c));
            low = c == 1 ? value : std::min(low, value);
            high = c == 1 ? value : std::max(high, value);
        }
    }
    if (min)
        *min = low;
    if (max)
        *max = high;
}

int CGridCtrl::insertRowSorted(CString text)
{
    const float value = gridTextToFloat(text);
    const int count = GetItemCount();
    for (int row = 0; row < count; ++row) {
        const float here = gridTextToFloat(getCellText(row, 0));
        if (here < value)
            continue;
        if (here == value) {
            AfxMessageBox("This row already exists! Enter another row.");
            return -1;
        }
        return insertRow(row, text, -1);
    }
    return insertRow(count, text, -1);
}

void CGridCtrl::appendEmptyRows(int count)
{
    for (int i = 0; i < count; ++i)
        insertRow(GetItemCount(), "", -1);
}

void CGridCtrl::clearAll()
{
    DeleteAllItems();
    while (deleteColumn(0)) {
    }
}

void CGridCtrl::getRowRectClipped(int row, RECT* rect)
{
    if (!rect)
        return;
    GetItemRect(row, rect, LVIR_BOUNDS);
    CRect client;
    GetClientRect(&client);
    rect->right = std::min(rect->right, client.right);
}

// CGridCtrl: construction, the table model with its full texts, selection
// and the focus cell, cell records and editability, geometry.
#include "controls/grid_ctrl.h"

#include "controls/grid_text.h"
#include "controls/grid_text_table.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/gdi_system.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CGridCtrl, CListCtrl)
    ON_WM_DESTROY()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_HSCROLL()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_NOTIFY_REFLECT(LVN_ENDLABELEDIT, &CGridCtrl::onEndLabelEdit)
    ON_NOTIFY_REFLECT_EX(LVN_ITEMCHANGED, &CGridCtrl::onItemChanged)
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDBLCLK()
    ON_NOTIFY_REFLECT(NM_SETFOCUS, &CGridCtrl::onSetFocusNotify)
    ON_NOTIFY_REFLECT(LVN_ODSTATECHANGED, &CGridCtrl::onOdStateChanged)
    ON_WM_CHAR()
    ON_WM_KEYUP()
    ON_WM_MEASUREITEM_REFLECT()
    ON_WM_SETFOCUS()
END_MESSAGE_MAP()

CGridCtrl::CGridCtrl() = default;

CGridCtrl::~CGridCtrl()
{
    // The window goes first, while the grid's own handlers can still run.
    if (GetSafeHwnd())
        DestroyWindow();
    m_readOnlyCells.deleteAll();
    delete m_pBackup;
    m_pBackup = nullptr;
    m_pShadow.reset();
    m_cellProps.deleteAll();
}

void CGridCtrl::OnDestroy()
{
    destroyEditors();
    m_cellProps.deleteAll();
    CListCtrl::OnDestroy();
}

void CGridCtrl::destroyEditors()
{
    // The edit box deletes itself when its window goes: the grid only takes
    // its window away (and never deletes the object).
    if (m_pEditor && !m_editorLife.expired() && m_pEditor->GetSafeHwnd())
        m_pEditor->DestroyWindow();
    m_pEditor = nullptr;
    m_editorLife.reset();
    m_pCombo = nullptr;
    m_comboLife.reset();
}

CEdit* CGridCtrl::getInPlaceEdit() const { return m_editorLife.expired() ? nullptr : m_pEditor; }

CComboBox* CGridCtrl::getInPlaceCombo() const { return m_comboLife.expired() ? nullptr : m_pCombo; }

LRESULT CGridCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRID_ADVANCE) {
        // The move down follows the commit; a drop list whose choice was
        // committed while its key was handled (Enter in the dropped list)
        // has its move at once, and none is kept for a later edit.
        if (m_bEditing)
            m_bAdvanceAfterCommit = true;
        else
            PostMessage(WM_KEYDOWN, VK_DOWN);
    }
    // Rows and columns that go from the list go from the full texts as well.
    const int index = static_cast<int>(static_cast<std::intptr_t>(wParam));
    if (CGridTextTable* full = shadow()) {
        if (message == LVM_DELETEALLITEMS)
            full->deleteAllRows();
        else if (message == LVM_DELETEITEM && index >= 0 && index < GetItemCount())
            full->deleteRow(index);
        else if (message == LVM_DELETECOLUMN && index >= 0 && index < GetColumnCount())
            full->deleteColumn(index);
    }
    return CListCtrl::WindowProc(message, wParam, lParam);
}

// ---- options ----

void CGridCtrl::addEditableRowRange(int first, int last)
{
    for (int row = first; row <= last; ++row)
        addEditableRow(row);
}

void CGridCtrl::applyDefaultLook()
{
    setSelectionColors(TRUE, TRUE);
    enableHeaderColumn();
    setRowHeightScale(13);
}

// ---- columns and rows ----

CGridTextTable* CGridCtrl::makeShadow()
{
    if (!m_bKeepFullText)
        return nullptr;
    if (!m_pShadow) {
        // The full texts start as what the grid holds.
        m_pShadow = std::make_unique<CGridTextTable>();
        for (int c = 0; c < GetColumnCount(); ++c)
            m_pShadow->insertColumn(c, getColumnHeading(c));
        for (int r = 0; r < GetItemCount(); ++r) {
            m_pShadow->insertRow(r, GetItemText(r, 0));
            for (int c = 1; c < GetColumnCount(); ++c)
                m_pShadow->setText(r, c, GetItemText(r, c));
        }
    }
    return m_pShadow.get();
}

int CGridCtrl::insertColumn(int column, const char* heading, int format, int width, int subItem, int decimals)
{
    CGridTextTable* full = makeShadow();
    const CString text = heading ? heading : "";
    const CString shown = full && decimals >= 0 ? roundNumberText(text, decimals) : text;
    const int at = InsertColumn(column, shown, format, width, subItem);
    if (full && at >= 0)
        full->insertColumn(at, text);
    return at;
}

BOOL CGridCtrl::deleteColumn(int column) { return DeleteColumn(column); }

int CGridCtrl::insertRow(int row, const char* text, int decimals)
{
    CGridTextTable* full = makeShadow();
    const CString given = text ? text : "";
    const CString shown = full && decimals >= 0 ? roundNumberText(given, decimals) : given;
    const int at = InsertItem(row, shown);
    if (full && at >= 0)
        full->insertRow(at, given);
    return at;
}

BOOL CGridCtrl::deleteRow(int row) { return DeleteItem(row); }

BOOL CGridCtrl::setCellTextRaw(int row, int column, const char* text, int decimals)
{
    CGridTextTable* full = makeShadow();
    const CString given = text ? text : "";
    const CString shown = full && decimals >= 0 ? roundNumberText(given, decimals) : given;
    const BOOL done = SetItemText(row, column, shown);
    if (full && done)
        full->setText(row, column, given);
    return done;
}

void CGridCtrl::setCellText(int row, int column, CString text, int decimals)
{
    setCellTextRaw(row, column, text, decimals);
}

CString CGridCtrl::getCellText(int row, int column) const
{
    if (const CGridTextTable* full = shadow())
        return full->text(row, column);
    return GetItemText(row, column);
}

void CGridCtrl::setColumnHeading(int column, CString heading, int decimals)
{
    if (CGridTextTable* full = makeShadow()) {
        if (decimals >= 0 && isNumberText(heading))
            heading = roundNumberText(heading, decimals);
        full->setHeading(column, heading);
    }
    LVCOLUMN col;
    col.mask = LVCF_TEXT;
    col.pszText = const_cast<LPSTR>(heading.GetString());
    SetColumn(column, &col);
}

CString CGridCtrl::getColumnHeading(int column) const
{
    char text[1024] = {};
    LVCOLUMN col;
    col.mask = LVCF_TEXT;
    col.pszText = text;
    col.cchTextMax = sizeof text;
    return GetColumn(column, &col) ? CString(text) : CString();
}

CString CGridCtrl::getColumnHeadingFull(int column) const
{
    if (const CGridTextTable* full = shadow())
        return full->heading(column);
    return getColumnHeading(column);
}

int CGridCtrl::getRowCount() const { return GetItemCount(); }

int CGridCtrl::getColumnCount() const
{
    CHeaderCtrl* header = const_cast<CGridCtrl*>(this)->GetHeaderCtrl();
    return header ? header->GetItemCount() : 0;
}

bool CGridCtrl::isValidRow(int row) const { return row >= 0 && row < GetItemCount(); }

bool CGridCtrl::columnExists(int column) const { return column >= 0 && column < getColumnCount(); }

BOOL CGridCtrl::setColumnWidthValue(int column, int width)
{
    LVCOLUMN col;
    col.mask = LVCF_WIDTH;
    col.cx = width;
    return SetColumn(column, &col);
}

int CGridCtrl::getColumnWidthValue(int column) const
{
    LVCOLUMN col;
    col.mask = LVCF_WIDTH;
    return GetColumn(column, &col) ? col.cx : 0;
}

LPARAM CGridCtrl::getHeaderItemData(int column)
{
    HDITEM item;
    item.mask = HDI_LPARAM;
    CHeaderCtrl* header = GetHeaderCtrl();
    return header && header->GetItem(column, &item) ? item.lParam : 0;
}

BOOL CGridCtrl::setHeaderItemData(int column, LPARAM data)
{
    HDITEM item;
    item.mask = HDI_LPARAM;
    item.lParam = data;
    CHeaderCtrl* header = GetHeaderCtrl();
    return header ? header->SetItem(column, &item) : FALSE;
}

// ---- selection and the focus cell ----

BOOL CGridCtrl::selectRow(int row)
{
    // No row: nothing to select (a state for "every row" is not meant).
    if (row < 0) {
        m_nFocusRow = row;
        return FALSE;
    }
    const BOOL done = SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    m_nFocusRow = row;
    ensureCellVisible(row, m_nFocusColumn);
    const CRect cell = getCellRect(row, m_nFocusColumn);
    InvalidateRect(&cell, TRUE);
    return done;
}

void CGridCtrl::setFocusCell(int row, int column)
{
    selectRow(row);
    m_nFocusRow = row;
    m_nFocusColumn = column;
}

void CGridCtrl::clearSelection()
{
    for (int row = 0; row < GetItemCount(); ++row)
        SetItemState(row, 0, LVIS_SELECTED);
    m_nFocusRow = -1;
    m_nFocusColumn = -1;
}

bool CGridCtrl::selectAllRows()
{
    for (int row = 0; row < GetItemCount(); ++row)
        if (!SetItemState(row, LVIS_SELECTED, LVIS_SELECTED))
            return false;
    return true;
}

void CGridCtrl::deselectRow(int row)
{
    if (row >= 0)
        SetItemState(row, 0, LVIS_SELECTED);
}

// ---- cell records and editability ----

void CGridCtrl::setCellDropList(int row, int column, COLORREF colour, CStringList* items, CString text)
{
    if (CGridCellProps* record = findCellProps(row, column)) {
        record->m_nKind = GRID_CELL_DROPLIST;
        record->setItems(items);
        record->m_strText = text;
        return;
    }
    m_cellProps.AddTail(new CGridCellProps(row, column, colour, GRID_CELL_DROPLIST, items, text));
}

CGridCellProps* CGridCtrl::findCellProps(int row, int column) const
{
    for (POSITION pos = m_cellProps.GetHeadPosition(); pos;) {
        CGridCellProps* record = m_cellProps.GetNext(pos);
        if (record && record->m_nRow == row && record->m_nColumn == column)
            return record;
    }
    return nullptr;
}

void CGridCtrl::setCellReadOnly(int row, int column, bool readOnly)
{
    for (POSITION pos = m_readOnlyCells.GetHeadPosition(); pos;) {
        const POSITION at = pos;
        cqzPoint* point = m_readOnlyCells.GetNext(pos);
        if (point && point->m_nRow == row && point->m_nColumn == column) {
            if (!readOnly) {
                m_readOnlyCells.RemoveAt(at);
                delete point;
            }
            return;
        }
    }
    if (readOnly)
        m_readOnlyCells.AddTail(new cqzPoint(row, column));
}

bool CGridCtrl::isCellReadOnly(int row, int column) const
{
    for (POSITION pos = m_readOnlyCells.GetHeadPosition(); pos;) {
        const cqzPoint* point = m_readOnlyCells.GetNext(pos);
        if (point && point->m_nRow == row && point->m_nColumn == column)
            return true;
    }
    return false;
}

namespace {

bool contains(const CUIntArray& values, int value)
{
    for (INT_PTR i = 0; i < values.GetSize(); ++i)
        if (static_cast<int>(values[i]) == value)
            return true;
    return false;
}

}  // namespace

bool CGridCtrl::isRowEditable(int row) const { return contains(m_editableRows, row); }

bool CGridCtrl::isColumnEditable(int column) const { return contains(m_editableColumns, column); }

int CGridCtrl::firstEditableRow() const
{
    return m_editableRows.IsEmpty() ? -1 : static_cast<int>(m_editableRows[0]);
}

bool CGridCtrl::isCellRefused(int row, int column) const
{
    return m_bRestrictEditing &&
           (isCellReadOnly(row, column) || !isRowEditable(row) || !isColumnEditable(column));
}

// ---- geometry ----

CRect CGridCtrl::getCellRect(int row, int column)
{
    CRect rect;
    if (column >= 1)
        GetSubItemRect(row, column, LVIR_LABEL, rect);
    else if (!GetItemRect(row, &rect, LVIR_LABEL))
        rect = CRect();
    return rect;
}

void CGridCtrl::ensureCellVisible(int row, int column)
{
    EnsureVisible(row, TRUE);
    Scroll(CSize(horzScrollToShow(row, column), vertScrollToShow(row, column)));
}

int CGridCtrl::horzScrollToShow(int row, int column)
{
    CRect client;
    GetClientRect(&client);
    const CRect cell = getCellRect(row, column);
    if (cell.left < client.left) {
        int amount = client.left - std::abs(static_cast<int>(cell.left));
        // The labels come into view with the first value column.
        if (column == 1)
            amount -= getCellRect(row, 0).Width() + 5;
        return amount;
    }
    if (client.right < cell.right)
        return cell.right - std::abs(static_cast<int>(client.right));
    return 0;
}

int CGridCtrl::vertScrollToShow(int row, int column)
{
    CRect client;
    GetClientRect(&client);
    const CRect cell = getCellRect(row, column);
    const int height = cell.Height();
    // A row's height of room keeps the row clear of the header.
    if (cell.top < client.top + height)
        return client.top - std::abs(static_cast<int>(cell.top)) - height;
    if (client.bottom - height < cell.bottom)
        return cell.bottom + height - std::abs(static_cast<int>(client.bottom));
    return 0;
}

int CGridCtrl::hitTestCell(CPoint point, int* column)
{
    if (column)
        *column = 0;
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return HitTest(point);
    const int count = GetItemCount();
    const int top = GetTopIndex();
    const int last = std::min(top + GetCountPerPage(), count - 1);
    for (int row = top; row <= last; ++row) {
        CRect bounds;
        if (!GetItemRect(row, &bounds, LVIR_BOUNDS) || !bounds.PtInRect(point))
            continue;
        int left = bounds.left;
        for (int c = 0;; ++c) {
            LVCOLUMN col;
            col.mask = LVCF_WIDTH;
            if (!GetColumn(c, &col))
                break;
            if (point.x >= left && point.x <= left + col.cx) {
                if (column)
                    *column = c;
                return row;
            }
            left += col.cx;
        }
        return -1;
    }
    return -1;
}

bool CGridCtrl::needsHorizontalScrollBar()
{
    if (GetItemCount() == 0)
        return false;
    CRect window;
    GetWindowRect(&window);
    return ApproximateViewRect(CSize(-1, -1), -1).cx > window.Width() - 5;
}

bool CGridCtrl::needsVerticalScrollBar()
{
    if (GetItemCount() == 0)
        return false;
    CRect window;
    GetWindowRect(&window);
    CRect label;
    GetItemRect(0, &label, LVIR_LABEL);
    return ApproximateViewRect(CSize(-1, -1), -1).cy > window.Height() + label.Height() - 2;
}

void CGridCtrl::fitLastColumn()
{
    const int count = getColumnCount();
    if (count < 2)
        return;
    int last = 0;
    int width = 0;
    for (int c = count - 1; c >= 0; --c) {
        const int w = GetColumnWidth(c);
        if (w > 0) {
            last = c;
            width = w;
            break;
        }
    }
    // The last column gives way to the vertical scroll bar, and takes its
    // width back when the bar goes.
    if (needsVerticalScrollBar()) {
        if (width == m_nLastColumnWidth)
            SetColumnWidth(last, width - GetSystemMetrics(SM_CXVSCROLL));
    } else if (width != m_nLastColumnWidth) {
        SetColumnWidth(last, m_nLastColumnWidth);
    }
}

void CGridCtrl::sendOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->SendMessage(message, wParam, lParam);
}

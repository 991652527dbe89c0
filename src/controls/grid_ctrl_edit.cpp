// CGridCtrl: the mouse and the keys move the focus cell; a typed character,
// a double click or Enter opens an in-place editor; the editors' commits
// store the text and tell the owner.
#include "controls/grid_ctrl.h"

#include "controls/in_place_combo.h"
#include "controls/in_place_edit.h"
#include "platform/prompt.h"

#include <algorithm>
#include <string>

namespace {

bool isArrow(UINT key) { return key == VK_LEFT || key == VK_RIGHT || key == VK_UP || key == VK_DOWN; }

bool ctrlDown() { return GetKeyState(VK_CONTROL) < 0; }

}  // namespace

// ---- mouse ----

void CGridCtrl::OnLButtonDown(UINT nFlags, CPoint point) { handleButtonDown(nFlags, point, true); }

void CGridCtrl::OnRButtonDown(UINT nFlags, CPoint point) { handleButtonDown(nFlags, point, false); }

void CGridCtrl::handleButtonDown(UINT nFlags, CPoint point, bool tellOwner)
{
    m_bInMouseDown = true;
    const CRect previous = getCellRect(m_nFocusRow, m_nFocusColumn);
    if (!(nFlags & MK_CONTROL))
        clearSelection();
    // The list's own click: it takes the focus (an open editor commits now,
    // with no key replayed) and moves the selection.
    std::weak_ptr<bool> alive = lifeToken();
    Default();
    if (alive.expired())
        return;
    int column = 0;
    const int row = hitTestCell(point, &column);
    if (isCellRefused(row, column)) {
        m_nRefusedRow = row;
        m_nRefusedColumn = column;
        if (tellOwner)
            sendOwner(WM_GRID_CLICKED, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(this));
        if (!alive.expired())
            m_bInMouseDown = false;
        return;
    }
    m_nFocusRow = row;
    m_nFocusColumn = column;
    if (tellOwner)
        sendOwner(WM_GRID_CLICKED, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(this));
    if (alive.expired())
        return;
    if (row == -1) {
        m_bInMouseDown = false;
        return;
    }
    selectRow(row);
    ensureCellVisible(row, column);
    const CRect now = getCellRect(row, column);
    InvalidateRect(&now, TRUE);
    InvalidateRect(&previous, TRUE);
    CGridCellProps* record = findCellProps(row, column);
    if (record && record->m_nKind == GRID_CELL_DROPLIST)
        showDropList(row, column, record);
    m_bInMouseDown = false;
}

void CGridCtrl::OnLButtonDblClk(UINT, CPoint point)
{
    int column = 0;
    const int row = hitTestCell(point, &column);
    std::weak_ptr<bool> alive = lifeToken();
    sendOwner(WM_GRID_DBLCLK, 0, 0);
    if (alive.expired())
        return;
    if ((column == 0 && m_bHeaderColumn) || isCellRefused(row, column))
        return;
    m_nFocusColumn = column;
    if (GetStyle() & LVS_EDITLABELS)
        editCell(row, column, 0);
    Default();
}

void CGridCtrl::OnHScroll(UINT, UINT, CScrollBar*)
{
    // Scrolling commits an open editor first.
    if (GetFocus() != this)
        SetFocus();
    Default();
}

void CGridCtrl::OnVScroll(UINT, UINT, CScrollBar*)
{
    if (GetFocus() != this)
        SetFocus();
    Default();
}

void CGridCtrl::OnSetFocus(CWnd*) { Default(); }

UINT CGridCtrl::OnGetDlgCode() { return static_cast<UINT>(Default()) | DLGC_WANTALLKEYS; }

void CGridCtrl::onSetFocusNotify(NMHDR*, LRESULT* pResult)
{
    selectRow(m_nFocusRow);
    *pResult = 0;
}

BOOL CGridCtrl::onItemChanged(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    return FALSE;  // the parent hears of it too
}

void CGridCtrl::onOdStateChanged(NMHDR*, LRESULT* pResult) { *pResult = 0; }

// ---- keys ----

void CGridCtrl::OnChar(UINT nChar, UINT, UINT)
{
    // More of what was typed while an edit box is open goes to it now (the
    // further bytes of a character, keys that were already queued): a key
    // typed after it, which goes to the edit box directly, comes after it.
    if (CEdit* open = getInPlaceEdit(); open && open->GetSafeHwnd()) {
        open->SendMessage(WM_CHAR, nChar);
        return;
    }
    m_nFocusRow = GetNextItem(-1, LVNI_SELECTED);
    m_rcOldFocusCell = getCellRect(m_nFocusRow, m_nFocusColumn);
    if (ctrlDown())
        return;
    if (GetStyle() & LVS_EDITLABELS) {
        // The character may end the edit at once (Enter, Tab, Escape), and
        // the owner may close the grid when it hears of the commit.
        std::weak_ptr<bool> alive = lifeToken();
        editCell(m_nFocusRow, m_nFocusColumn, nChar);
        if (alive.expired())
            return;
    }
    selectRow(m_nFocusRow);
    InvalidateRect(&m_rcOldFocusCell, TRUE);
    if (GetNextItem(-1, LVNI_SELECTED) != m_nFocusRow)
        clickAboveCell(m_nFocusRow, m_nFocusColumn);
}

void CGridCtrl::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (nChar == VK_RETURN)
        m_bEnterDown = true;
    m_nFocusRow = GetNextItem(-1, LVNI_SELECTED);
    m_rcOldFocusCell = getCellRect(m_nFocusRow, m_nFocusColumn);
    if (!isArrow(nChar)) {
        Default();
        return;
    }
    const int rows = GetItemCount();
    const int lastColumn = getColumnCount() - 1;
    const bool severalSelected = GetSelectedCount() > 1;
    // Up and Down: the row they move to.
    auto rowAbove = [&]() {
        const int above = m_nFocusRow - 1;
        if (above >= 0 && !(m_bRestrictEditing && !isRowEditable(above))) {
            deselectRow(m_nFocusRow);
            m_nFocusRow = above;
        }
    };
    auto rowBelow = [&]() {
        if (m_nFocusRow + 1 < rows) {
            deselectRow(m_nFocusRow);
            ++m_nFocusRow;
        } else if (firstEditableRow() >= 0) {
            deselectRow(m_nFocusRow);
            m_nFocusRow = firstEditableRow();
        }
    };
    if (m_bEditing) {
        // An editor is open: the key waits for its commit.
        m_nPendingKey = static_cast<int>(nChar);
        if (nChar == VK_UP)
            rowAbove();
        else if (nChar == VK_DOWN)
            rowBelow();
        PostMessage(WM_KEYDOWN, VK_RETURN);
        return;
    }
    switch (nChar) {
    case VK_LEFT:
        if (severalSelected)
            return;
        if (--m_nFocusColumn < 1) {
            // Column 0 holds the labels: the move goes on to the row above.
            if (m_nFocusRow > 0) {
                deselectRow(m_nFocusRow);
                --m_nFocusRow;
                m_nFocusColumn = lastColumn;
            } else {
                m_nFocusColumn = 1;
            }
        }
        break;
    case VK_RIGHT:
        if (severalSelected)
            return;
        if (++m_nFocusColumn > lastColumn) {
            if (m_nFocusRow < rows - 1) {
                deselectRow(m_nFocusRow);
                ++m_nFocusRow;
                m_nFocusColumn = 1;
            } else {
                m_nFocusColumn = lastColumn;
            }
        }
        break;
    case VK_UP:
        rowAbove();
        if (severalSelected)
            return;
        break;
    default: {  // VK_DOWN
        rowBelow();
        SetFocus();
        // A drop-list cell opens its list by itself (Space types into the cell).
        if (findCellProps(m_nFocusRow, m_nFocusColumn))
            PostMessage(WM_KEYDOWN, VK_SPACE);
        break;
    }
    }
    selectRow(m_nFocusRow);
    if (nChar == VK_RIGHT)
        selectRow(m_nFocusRow);
    m_rcNewFocusCell = getCellRect(m_nFocusRow, m_nFocusColumn);
    InvalidateRect(&m_rcOldFocusCell, TRUE);
    InvalidateRect(&m_rcNewFocusCell, TRUE);
    ensureCellVisible(m_nFocusRow, m_nFocusColumn);
    if (nChar == VK_LEFT || nChar == VK_RIGHT)
        m_nPendingKey = static_cast<int>(nChar);
}

void CGridCtrl::OnKeyUp(UINT nChar, UINT, UINT)
{
    CString trace;
    trace.Format("nChar: %d Ctrl Key: %s\n", static_cast<int>(nChar), ctrlDown() ? "true" : "false");
    OutputDebugString(trace);
    if (nChar == VK_RETURN && m_bEnterDown) {
        m_bEnterDown = false;
        PostMessage(WM_KEYDOWN, VK_DOWN);
        return;
    }
    if (ctrlDown() && nChar == 'C')
        return;
    if (ctrlDown() && nChar == 'V' && !m_bRestrictEditing) {
        if (m_bAllowPaste)
            pasteFromClipboard();
        else
            AfxMessageBox("You are not allowed to Paste into this table.");
        return;
    }
    if (ctrlDown() && nChar == 'Z' && !m_bRestrictEditing) {
        if (m_bAllowPaste)
            restoreBackup();
        return;
    }
    Default();
}

// ---- in-place editing ----

bool CGridCtrl::editorPlace(int row, int column, CRect& cell, LONG& rightEdge)
{
    int offset = 0;
    for (int c = 0; c < column; ++c)
        offset += GetColumnWidth(c);
    if (!GetItemRect(row, &cell, LVIR_BOUNDS))
        return false;
    CRect client;
    GetClientRect(&client);
    const int start = offset + cell.left;
    if (start < 0 || start > client.right) {
        Scroll(CSize(start, 0));
        cell.left -= start;
    }
    cell.left += offset;
    rightEdge = client.right;
    return true;
}

CEdit* CGridCtrl::editCell(int row, int column, UINT firstChar)
{
    if (isCellRefused(row, column) || !EnsureVisible(row, TRUE))
        return nullptr;
    ensureCellVisible(row, column);
    if (column >= getColumnCount() || GetColumnWidth(column) < 5)
        return nullptr;
    // A cell with a record never gets an edit box; a drop-list cell opens its list.
    if (CGridCellProps* record = findCellProps(row, column)) {
        if (record->m_nKind == GRID_CELL_DROPLIST)
            showDropList(row, column, record);
        return nullptr;
    }
    CRect rect;
    LONG rightEdge = 0;
    if (!editorPlace(row, column, rect, rightEdge))
        return nullptr;
    rect.left += 4;
    rect.right = std::min<LONG>(rect.left + GetColumnWidth(column) - 3, rightEdge);

    LVCOLUMN col;
    col.mask = LVCF_FMT;
    GetColumn(column, &col);
    const int justify = col.fmt & LVCFMT_JUSTIFYMASK;
    const DWORD align = justify == LVCFMT_RIGHT ? ES_RIGHT : justify == LVCFMT_CENTER ? ES_CENTER : ES_LEFT;
    m_bEditing = true;
    auto* edit = new CInPlaceEdit(row, column, getCellText(row, column));
    if (!edit->Create(align | WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, rect, this, GRID_EDITOR_ID)) {
        // No window, no editor: the object would never go by itself.
        delete edit;
        m_bEditing = false;
        return nullptr;
    }
    m_pEditor = edit;
    m_editorLife = edit->lifeToken();
    if (m_bCaretAtEndOnEdit) {
        edit->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), -1);
        edit->SendMessage(EM_SCROLLCARET);
    }
    // A typed character replaces the selected text (or follows the text with
    // the caret at the end). It goes in before this returns: the edit box has
    // the focus already, and the keys typed after it go there directly.
    if (firstChar) {
        std::weak_ptr<bool> open = m_editorLife;
        edit->SendMessage(WM_CHAR, firstChar);
        // Enter, Tab or Escape has ended the edit and the box has gone.
        if (open.expired())
            return nullptr;
    }
    return edit;
}

bool CGridCtrl::dropListRect(int row, int column, CRect& rect)
{
    if (!EnsureVisible(row, TRUE) || !columnExists(column) || GetColumnWidth(column) < 5)
        return false;
    ensureCellVisible(row, column);
    LONG rightEdge = 0;
    if (!editorPlace(row, column, rect, rightEdge))
        return false;
    rect.right = std::min<LONG>(rect.left + GetColumnWidth(column), rightEdge);
    rect.top -= 2;
    rect.bottom -= 3;
    return true;
}

void CGridCtrl::showDropList(int row, int column, CGridCellProps* record)
{
    CRect rect;
    if (!record || !dropListRect(row, column, rect))
        return;
    m_bEditing = true;
    const CString text = getCellText(row, column);
    CComboBox* combo = openInPlaceCombo(row, column, record->m_pItems, rect, text, -1);
    if (!combo) {
        m_bEditing = false;  // nothing is open
        return;
    }
    m_pCombo = combo;
    m_comboLife = combo->lifeToken();
    combo->SelectString(-1, text);
}

CComboBox* CGridCtrl::openInPlaceCombo(int row, int column, CStringList* items, CRect rect, CString text, int selection)
{
    if (column >= getColumnCount() || GetColumnWidth(column) < 10)
        return nullptr;
    // The dropped list shows every item up to ten, and one row more.
    const int count = items ? static_cast<int>(items->GetCount()) : 0;
    const int rowHeight = rect.Height();
    rect.bottom += rowHeight * (std::min(count, 10) + 1);
    // Every opening gets a list made for its cell.
    CInPlaceCombo* combo = CInPlaceCombo::getNewInstance();
    if (!combo->show(m_dwComboStyle, &rect, this, 0, row, column, items, text, selection))
        return nullptr;
    // The box itself as high as the cell, the list below it.
    combo->SetItemHeight(-1, static_cast<UINT>(std::max(rowHeight - 6, 1)));
    return combo;
}

void CGridCtrl::showDemoDropList()
{
    CStringList items;
    for (const char* item : {"Item 1", "Item 2", "Item 3"})
        items.AddTail(item);
    CRect rect;
    if (!dropListRect(1, 2, rect))
        return;
    openInPlaceCombo(1, 2, &items, rect, getCellText(1, 2), -1);
}

void sendGridCommit(CWnd* pTo, CWnd* pGrid, int editorId, int row, int column, const CString* text)
{
    if (!pTo || !pGrid)
        return;
    std::string buffer = text ? text->str() : std::string();
    NMLVDISPINFO info;
    info.hdr.hwndFrom = pGrid->GetSafeHwnd();
    info.hdr.idFrom = static_cast<UINT_PTR>(editorId);
    info.hdr.code = LVN_ENDLABELEDIT;
    info.item.mask = LVIF_TEXT;
    info.item.iItem = row;
    info.item.iSubItem = column;
    info.item.pszText = text ? buffer.data() : nullptr;
    info.item.cchTextMax = static_cast<int>(buffer.size());
    pTo->SendMessage(WM_NOTIFY, static_cast<WPARAM>(pTo == pGrid ? editorId : pGrid->GetDlgCtrlID()),
                     reinterpret_cast<LPARAM>(&info));
}

void CGridCtrl::onEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    const int row = info->item.iItem;
    const int column = info->item.iSubItem;
    *pResult = 0;
    // Every commit ends the editing, kept or not.
    if (isCellRefused(row, column)) {
        m_pEditor = nullptr;
        m_bEditing = false;
        return;
    }
    if (column == -1)
        return;
    m_pEditor = nullptr;
    if (column == m_nLockedColumn) {
        m_bEditing = false;
        return;
    }
    if (info->item.pszText)
        setCellTextRaw(row, column, info->item.pszText, -1);
    m_nFocusRow = row;
    m_nFocusColumn = column;
    m_bEditing = false;
    std::weak_ptr<bool> alive = lifeToken();
    sendOwner(WM_GRID_CELL_COMMITTED, reinterpret_cast<WPARAM>(info), reinterpret_cast<LPARAM>(this));
    if (alive.expired() || m_bInMouseDown)
        return;
    if (m_bAdvanceAfterCommit) {
        m_bAdvanceAfterCommit = false;
        PostMessage(WM_KEYDOWN, VK_DOWN);
    } else if (isArrow(static_cast<UINT>(m_nPendingKey))) {
        PostMessage(WM_KEYDOWN, static_cast<WPARAM>(m_nPendingKey));
    }
}

// ---- clicks by the program ----

void CGridCtrl::clickAt(CPoint point)
{
    SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(static_cast<WORD>(static_cast<short>(point.x)),
                                                       static_cast<WORD>(static_cast<short>(point.y))));
}

void CGridCtrl::clickAboveCell(int row, int column)
{
    m_nFocusRow = row;
    m_nFocusColumn = column;
    const CRect cell = getCellRect(row, column);
    clickAt(CPoint(cell.left + 7, cell.top - 7));
    ensureCellVisible(row, column);
    selectRow(row - 1);
}

void CGridCtrl::setFocusCellAndClick(int row, int column)
{
    setFocusCell(row, column);
    const CRect cell = getCellRect(row, column);
    clickAt(CPoint(cell.left + 2, cell.top - 2));
}

void CGridCtrl::focusAndClickCell(int row, int column)
{
    ensureCellVisible(row, column);
    const CRect cell = getCellRect(row, column);
    clickAt(CPoint(cell.left + 7, cell.top - 7));
}

UINT CGridCtrl::numpadToDigit(UINT key)
{
    return key >= VK_NUMPAD0 && key <= VK_NUMPAD9 ? key - VK_NUMPAD0 + '0' : key;
}

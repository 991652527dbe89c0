// CGridCtrl: the editable table of the property dialogs and the table
// dialogs. A report list that draws its cells itself (LVS_OWNERDRAWFIXED)
// and edits a cell in place in an edit box (CInPlaceEdit) or a drop-down
// list (CInPlaceCombo).
//
// Rows are list items, columns list columns; column 0 holds the row labels.
// With full texts kept (the default) a cell may show its number rounded while
// getCellText returns the text as it was given. The grid tells its owner
// (m_pOwner) of clicks, double clicks and committed edits with the messages
// below; the owner reads the values back with getCellText.
//
// Its parts live in grid_ctrl.cpp (model, selection, cell records, geometry),
// grid_ctrl_draw.cpp (row height and drawing), grid_ctrl_edit.cpp (mouse,
// keys, in-place editing) and grid_ctrl_table.cpp (sorting, clipboard,
// copies, transposition, searches).
#pragma once

#include "controls/grid_cell_props.h"
#include "platform/collections_array.h"
#include "platform/ui/controls/list_ctrl.h"
#include "project/typed_ptr_list.h"

#include <memory>
#include <vector>

class CComboBox;
class CEdit;
class CGridTextTable;

// Messages the grid sends its owner (SendMessage):
// a committed cell edit, after the cell holds the text: wParam the
// NMLVDISPINFO* of the commit (item.pszText NULL when the edit box was left
// with Escape), lParam the grid.
#define WM_GRID_CELL_COMMITTED 6006
// a left button press on the grid: wParam the row under it (-1 none), lParam the grid.
#define WM_GRID_CLICKED 6016
// a left double click on the grid: wParam 0, lParam 0.
#define WM_GRID_DBLCLK 2105
// From an in-place editor to the grid: Enter (or Escape in the drop list)
// ends the edit, and the focus moves down a row after the commit.
#define WM_GRID_ADVANCE 2098
// The in-place edit box's control id.
#define GRID_EDITOR_ID 6000

// How copies and transpositions write their texts (decimals as insertRow,
// insertColumn and setCellText take them; -1 leaves a text as it is).
struct CGridCopySpec {
    CString heading;           // heading of column 0 of a transposed table
    int rowDecimals = -1;      // texts of column 0
    int headingDecimals = -1;  // column headings
    int cellDecimals = -1;     // the other cells
};

// The font a window draws its text in: its own, or the dialog font for a
// window without one (the grid and its in-place editors).
CFont* gridFontOf(const CWnd* pWnd);

// An in-place editor's commit: a list-view end-of-label-edit notification
// from the grid's window with the editor's id, for the cell, carrying the
// text (NULL for none), sent as WM_NOTIFY to pTo (the grid's parent, which
// reflects it to the grid, or the grid itself).
void sendGridCommit(CWnd* pTo, CWnd* pGrid, int editorId, int row, int column, const CString* text);

class CGridCtrl : public CListCtrl {
public:
    CGridCtrl();
    ~CGridCtrl() override;
    CGridCtrl(const CGridCtrl&) = delete;
    CGridCtrl& operator=(const CGridCtrl&) = delete;

    // The window that hears of clicks, double clicks and commits.
    CWnd* m_pOwner = nullptr;

    // ---- options (the owner's set-up routine) ----
    void setCellSelectMode(bool on) { m_bCellSelectMode = on; }
    void setHighlightFocusColumnOnly(bool on) { m_bHighlightFocusColumnOnly = on; }
    // Off after the full texts were kept: reads and writes stop using them.
    void setKeepFullText(bool on) { m_bKeepFullText = on; }
    void setAutoFitLastColumn(bool on) { m_bAutoFitLastColumn = on; }
    // The width the last column keeps, less the vertical scroll bar while it
    // shows (with setAutoFitLastColumn); -1 leaves the column alone.
    void setLastColumnWidth(int width) { m_nLastColumnWidth = width; }
    void setAutoFitColumnWidth(int width) { setLastColumnWidth(width); }
    // Horizontal and vertical grid lines; with both, a selected row is
    // painted cell by cell.
    void setSelectionColors(BOOL horizontal, BOOL vertical)
    {
        m_bHorzGridLines = horizontal;
        m_bVertGridLines = vertical;
    }
    void setRestrictEditing(bool on) { m_bRestrictEditing = on; }
    void enableHeaderColumn() { m_bHeaderColumn = true; }
    // Edits of this column are discarded at the commit (-1: none).
    void setLockedColumn(int column) { m_nLockedColumn = column; }
    void addEditableColumn(int column) { m_editableColumns.Add(static_cast<UINT>(column)); }
    void addEditableRowRange(int first, int last);
    void addEditableRow(int row) { m_editableRows.Add(static_cast<UINT>(row)); }
    void clearEditableRows() { m_editableRows.RemoveAll(); }
    // A new edit box puts the caret after the text instead of selecting it.
    void setCaretAtEndOnEdit(bool on) { m_bCaretAtEndOnEdit = on; }
    // Ctrl+V pastes a table and Ctrl+Z brings the previous one back (for a
    // grid without restricted editing).
    void setAllowPaste(bool on) { m_bAllowPaste = on; }
    // Adds percent of the font's row height to every row.
    void setRowHeightScale(int percent);
    // Both grid lines, the header column and a row height scale of 13.
    void applyDefaultLook();

    // ---- columns and rows ----
    // decimals >= 0 (with full texts kept) shows a number text rounded.
    int insertColumn(int column, const char* heading, int format = LVCFMT_LEFT, int width = -1, int subItem = -1,
                     int decimals = -1);
    BOOL deleteColumn(int column);
    int insertRow(int row, const char* text, int decimals = -1);
    BOOL deleteRow(int row);
    BOOL setCellTextRaw(int row, int column, const char* text, int decimals = -1);
    void setCellText(int row, int column, CString text, int decimals = -1);
    // The cell's full text; "" for a cell that does not exist.
    CString getCellText(int row, int column) const;
    CString getItemTextFull(int row, int column) const { return getCellText(row, column); }
    void setColumnHeading(int column, CString heading, int decimals = -1);
    // The heading shown; "" for a column that does not exist.
    CString getColumnHeading(int column) const;
    CString getColumnHeadingFull(int column) const;
    int getRowCount() const;
    int getColumnCount() const;
    bool isValidRow(int row) const;
    bool columnExists(int column) const;
    BOOL getColumn(int column, LVCOLUMN* pColumn) const { return GetColumn(column, pColumn); }
    BOOL setColumnWidthValue(int column, int width);
    int getColumnWidthValue(int column) const;
    LPARAM getHeaderItemData(int column);
    BOOL setHeaderItemData(int column, LPARAM data);

    // ---- selection and the focus cell ----
    int getNextSelectedItem(int start) const { return GetNextItem(start, LVNI_SELECTED); }
    BOOL selectRow(int row);
    void setFocusCell(int row, int column);
    void clearSelection();
    bool selectAllRows();
    int getFocusRow() const { return m_nFocusRow; }
    int getFocusColumn() const { return m_nFocusColumn; }

    // ---- cell records and editability ----
    // Makes the cell a drop-down list cell with these choices (owned by the
    // grid from now on); a cell that has a record keeps its colour.
    void setCellDropList(int row, int column, COLORREF colour, CStringList* items, CString text);
    CGridCellProps* findCellProps(int row, int column) const;
    bool hasCellProps(int row, int column) const { return findCellProps(row, column) != nullptr; }
    void setCellReadOnly(int row, int column, bool readOnly);
    bool isCellReadOnly(int row, int column) const;
    bool isRowEditable(int row) const;
    bool isColumnEditable(int column) const;
    int firstEditableRow() const;
    // Whether the editing rules keep the cell from being edited.
    bool isCellRefused(int row, int column) const;

    // ---- geometry (the grid's client coordinates) ----
    CRect getCellRect(int row, int column);
    void ensureCellVisible(int row, int column);
    int horzScrollToShow(int row, int column);
    int vertScrollToShow(int row, int column);
    // The row under the point (-1 none) and its column.
    int hitTestCell(CPoint point, int* column);
    bool needsHorizontalScrollBar();
    bool needsVerticalScrollBar();
    void fitLastColumn();

    // ---- in-place editing ----
    // Opens the edit box over the cell, typing firstChar into it before it
    // returns (0: none); NULL when nothing was opened (a drop-list cell opens
    // its list instead) or firstChar ended the edit at once.
    CEdit* editCell(int row, int column, UINT firstChar);
    void showDropList(int row, int column, CGridCellProps* record);
    CComboBox* openInPlaceCombo(int row, int column, CStringList* items, CRect rect, CString text, int selection);
    void clickAboveCell(int row, int column);
    void setFocusCellAndClick(int row, int column);
    void focusAndClickCell(int row, int column);
    static UINT numpadToDigit(UINT key);
    bool isEditing() const { return m_bEditing; }
    // The open edit box, the drop list opened last (NULL once gone).
    CEdit* getInPlaceEdit() const;
    CComboBox* getInPlaceCombo() const;
    // The arrow key to replay after the next commit (0: none).
    void setPendingKey(int key) { m_nPendingKey = key; }

    // ---- table utilities ----
    void sortByColumn(NMLISTVIEW* info, LRESULT* result);
    void sortByTwoColumns(NMLISTVIEW* info, LRESULT* result, int minorColumn, int majorColumn);
    void sortByFirstColumn(NMHDR* hdr, LRESULT* result);
    void sortBySecondColumn(NMHDR* hdr, LRESULT* result);
    static int compareByColumn(LPARAM item1, LPARAM item2, LPARAM grid);
    static int compareByTwoColumns(LPARAM item1, LPARAM item2, LPARAM grid);
    void copyAllToClipboard();
    void copyRowToClipboard(int row);
    void copyColumnToClipboard(int column);
    // A new hidden grid (a window of this grid's) with the same table.
    CGridCtrl* makeCopy();
    CGridCtrl* makeTransposedCopy(const CGridCopySpec* spec);
    void restoreFromBackup(const CGridCopySpec* spec);
    void restoreBackup();
    void transpose(const CGridCopySpec* spec);
    void pasteFromClipboard();
    int findRowContaining(CString text, int column, int startRow);
    int findRowContainingBackward(CString text, int column, int startRow);
    bool isRowSelected(int row) const;
    void getHeadingValueRange(float* min, float* max) const;
    void getRowValueRange(int row, float* min, float* max) const;
    int insertRowSorted(CString text);
    void appendEmptyRows(int count);
    void clearAll();
    void getRowRectClipped(int row, RECT* rect);
    // Opens a drop list of "Item 1", "Item 2" and "Item 3" over cell (1, 2).
    void showDemoDropList();

    // ---- owner drawing ----
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    void OnDestroy();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnRButtonDown(UINT nFlags, CPoint point);
    void OnLButtonDblClk(UINT nFlags, CPoint point);
    void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnKeyUp(UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    UINT OnGetDlgCode();
    void OnSetFocus(CWnd* pOldWnd);
    void onEndLabelEdit(NMHDR* pNMHDR, LRESULT* pResult);
    BOOL onItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    void onSetFocusNotify(NMHDR* pNMHDR, LRESULT* pResult);
    void onOdStateChanged(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The full texts, when they are kept and in use.
    CGridTextTable* shadow() const { return m_bKeepFullText ? m_pShadow.get() : nullptr; }
    // Made on the first text operation, from what the grid holds then.
    CGridTextTable* makeShadow();
    // The height of the grid's font (LOGFONT lfHeight).
    int fontHeight() const;
    void sendOwner(UINT message, WPARAM wParam, LPARAM lParam);
    void handleButtonDown(UINT nFlags, CPoint point, bool tellOwner);
    // Where an in-place editor goes: the row's top and bottom from the
    // column's left edge (the list scrolled so that it starts in view), and
    // the client's right edge that no editor passes.
    bool editorPlace(int row, int column, CRect& cell, LONG& rightEdge);
    bool dropListRect(int row, int column, CRect& rect);
    void deselectRow(int row);
    void clickAt(CPoint point);
    void sortRows(PFNLVCOMPARE compare, int majorColumn, int minorColumn);
    CGridCtrl* makeHiddenGrid();
    void destroyEditors();

    int m_nLastColumnWidth = -1;
    bool m_bAutoFitLastColumn = false;
    bool m_bCellSelectMode = false;
    bool m_bAdvanceAfterCommit = false;
    std::unique_ptr<CGridTextTable> m_pShadow;
    bool m_bKeepFullText = true;
    cqzTypedPtrList<CObList, cqzPoint*> m_readOnlyCells{10};
    cqzTypedPtrList<CObList, CGridCellProps*> m_cellProps{10};
    bool m_bInMouseDown = false;
    CRect m_rcOldFocusCell;
    CRect m_rcNewFocusCell;
    bool m_bHeaderColumn = false;
    int m_nLockedColumn = -1;
    bool m_bRestrictEditing = false;
    bool m_bAllowPaste = false;
    CUIntArray m_editableColumns;
    CUIntArray m_editableRows;
    DWORD m_dwComboStyle = WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST;
    CComboBox* m_pCombo = nullptr;  // not owned
    std::weak_ptr<bool> m_comboLife;
    CGridCtrl* m_pBackup = nullptr;  // owned
    int m_nPendingKey = 0;
    bool m_bHighlightFocusColumnOnly = false;
    int m_nSortColumn = -1;
    int m_nSortMinorColumn = -1;
    int m_nSortMajorColumn = -1;
    BOOL m_bSortAscending = TRUE;
    BOOL m_bHorzGridLines = FALSE;
    BOOL m_bVertGridLines = FALSE;
    // The open edit box: it owns itself (it goes when its window goes); the
    // grid only asks it to go and knows when it has gone.
    CEdit* m_pEditor = nullptr;
    std::weak_ptr<bool> m_editorLife;
    bool m_bCaretAtEndOnEdit = false;
    bool m_bEditing = false;
    bool m_bEnterDown = false;
    int m_nFocusRow = -1;
    int m_nFocusColumn = -1;
    int m_nRefusedRow = -1;
    int m_nRefusedColumn = -1;
    int m_nExtraRowHeight = 0;
    // The sort keys of the rows (by their index before the sort) while a sort runs.
    std::vector<CString> m_sortKeys;
};

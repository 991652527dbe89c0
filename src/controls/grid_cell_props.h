// The records of single grid cells: CGridCellProps gives a cell its
// background colour and its kind (a plain text cell, or a drop-down list cell
// with its choices); cqzPoint marks a cell that may not be edited.
#pragma once

#include "platform/collections_list.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/ui/gdi_types.h"

class CArchive;

// Kinds of cell records.
#define GRID_CELL_PLAIN 3000
#define GRID_CELL_DROPLIST 3001

class CGridCellProps : public CObject {
    DECLARE_SERIAL(CGridCellProps)
public:
    // Row and column 0, the window colour, a plain cell, no items, no text.
    CGridCellProps();
    // Takes the item list (owned from then on; NULL for none).
    CGridCellProps(int row, int column, COLORREF colour, int kind, CStringList* items, CString text);
    // Copies the cell, colour and kind; the copy has no items and no text.
    CGridCellProps(const CGridCellProps& other);
    CGridCellProps& operator=(const CGridCellProps&) = delete;
    ~CGridCellProps() override;

    // Nothing of the record is archived (the base class's only).
    void Serialize(CArchive& ar) override;
    // Read (row, column, colour), or (row, column, colour, kind), as 32-bit values.
    void readCell(CArchive& ar);
    void readCellWithKind(CArchive& ar);

    // Replaces the item list (the old one is deleted; the record owns the new one).
    void setItems(CStringList* items);

    int m_nRow = 0;
    int m_nColumn = 0;
    COLORREF m_crColour;  // 0 draws the window colour
    int m_nKind = GRID_CELL_PLAIN;
    CStringList* m_pItems = nullptr;  // owned
    CString m_strText;
};

// A cell (row, column) that may not be edited.
class cqzPoint : public CObject {
public:
    cqzPoint() = default;
    cqzPoint(int row, int column) : m_nRow(row), m_nColumn(column) {}
    ~cqzPoint() override;

    int m_nRow = 0;
    int m_nColumn = 0;
};

// The grid's full texts: a table of column headings and cell texts kept in
// step with the rows and columns the grid shows, for cells that show their
// numbers rounded.
#pragma once

#include "platform/cstring.h"

#include <vector>

class CGridTextTable {
public:
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    int columnCount() const { return static_cast<int>(m_headings.size()); }

    // Inserts before the index (an index past the end appends, as the list
    // control does); the later columns' texts move one to the right.
    void insertColumn(int column, const CString& heading);
    bool deleteColumn(int column);
    void insertRow(int row, const CString& text);
    bool deleteRow(int row);
    void deleteAllRows() { m_rows.clear(); }

    bool setText(int row, int column, const CString& text);
    // "" for a cell that does not exist.
    CString text(int row, int column) const;
    bool setHeading(int column, const CString& heading);
    CString heading(int column) const;

    // New row i is old row from[i] (a permutation of the rows).
    void reorderRows(const std::vector<int>& from);

private:
    std::vector<CString> m_headings;
    std::vector<std::vector<CString>> m_rows;  // each as wide as there are columns (at least 1)
};

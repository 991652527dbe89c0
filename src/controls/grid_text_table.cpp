#include "controls/grid_text_table.h"

#include <algorithm>

namespace {

size_t clampedIndex(int index, size_t count) { return std::min(static_cast<size_t>(std::max(index, 0)), count); }

}  // namespace

void CGridTextTable::insertColumn(int column, const CString& heading)
{
    const size_t at = clampedIndex(column, m_headings.size());
    m_headings.insert(m_headings.begin() + static_cast<std::ptrdiff_t>(at), heading);
    for (auto& row : m_rows) {
        if (row.size() < m_headings.size() - 1)
            row.resize(m_headings.size() - 1);
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(std::min(at, row.size())), CString());
    }
}

bool CGridTextTable::deleteColumn(int column)
{
    if (column < 0 || column >= columnCount())
        return false;
    m_headings.erase(m_headings.begin() + column);
    for (auto& row : m_rows)
        if (static_cast<size_t>(column) < row.size())
            row.erase(row.begin() + column);
    return true;
}

void CGridTextTable::insertRow(int row, const CString& text)
{
    const size_t at = clampedIndex(row, m_rows.size());
    std::vector<CString> cells(std::max<size_t>(m_headings.size(), 1));
    cells[0] = text;
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(cells));
}

bool CGridTextTable::deleteRow(int row)
{
    if (row < 0 || row >= rowCount())
        return false;
    m_rows.erase(m_rows.begin() + row);
    return true;
}

bool CGridTextTable::setText(int row, int column, const CString& text)
{
    if (row < 0 || row >= rowCount() || column < 0 || column >= std::max(columnCount(), 1))
        return false;
    auto& cells = m_rows[static_cast<size_t>(row)];
    if (cells.size() <= static_cast<size_t>(column))
        cells.resize(static_cast<size_t>(column) + 1);
    cells[static_cast<size_t>(column)] = text;
    return true;
}

CString CGridTextTable::text(int row, int column) const
{
    if (row < 0 || row >= rowCount() || column < 0)
        return CString();
    const auto& cells = m_rows[static_cast<size_t>(row)];
    return static_cast<size_t>(column) < cells.size() ? cells[static_cast<size_t>(column)] : CString();
}

bool CGridTextTable::setHeading(int column, const CString& heading)
{
    if (column < 0 || column >= columnCount())
        return false;
    m_headings[static_cast<size_t>(column)] = heading;
    return true;
}

CString CGridTextTable::heading(int column) const
{
    return column >= 0 && column < columnCount() ? m_headings[static_cast<size_t>(column)] : CString();
}

void CGridTextTable::reorderRows(const std::vector<int>& from)
{
    if (from.size() != m_rows.size())
        return;
    std::vector<std::vector<CString>> sorted;
    sorted.reserve(m_rows.size());
    for (int old : from)
        sorted.push_back(m_rows[static_cast<size_t>(old)]);
    m_rows = std::move(sorted);
}

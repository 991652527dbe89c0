#include "controls/grid_cell_props.h"

#include "platform/archive.h"
#include "platform/ui/gdi_system.h"

IMPLEMENT_SERIAL(CGridCellProps, CObject, 0)

CGridCellProps::CGridCellProps() : m_crColour(GetSysColor(COLOR_WINDOW)) {}

CGridCellProps::CGridCellProps(int row, int column, COLORREF colour, int kind, CStringList* items, CString text)
    : m_nRow(row), m_nColumn(column), m_crColour(colour), m_nKind(kind), m_pItems(items), m_strText(std::move(text))
{
}

CGridCellProps::CGridCellProps(const CGridCellProps& other)
    : CObject(), m_nRow(other.m_nRow), m_nColumn(other.m_nColumn), m_crColour(other.m_crColour), m_nKind(other.m_nKind)
{
}

CGridCellProps::~CGridCellProps() { setItems(nullptr); }

void CGridCellProps::setItems(CStringList* items)
{
    if (m_pItems && m_pItems != items) {
        m_pItems->RemoveAll();
        delete m_pItems;
    }
    m_pItems = items;
}

void CGridCellProps::Serialize(CArchive& ar) { CObject::Serialize(ar); }

void CGridCellProps::readCell(CArchive& ar)
{
    DWORD colour = 0;
    ar >> m_nRow >> m_nColumn >> colour;
    m_crColour = colour;
}

void CGridCellProps::readCellWithKind(CArchive& ar)
{
    readCell(ar);
    ar >> m_nKind;
}

cqzPoint::~cqzPoint() = default;

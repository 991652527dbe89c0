#include "prototype/dialogs/block_diagram_dialog.h"

#include "app/utilities.h"
#include "platform/ui/data_exchange.h"
#include "project/shared_value.h"
#include "resources/dialogs/block_diagram_dialog.h"

BEGIN_MESSAGE_MAP(CBlockDiagramDialog, CDialog)
END_MESSAGE_MAP()

CBlockDiagramDialog::CBlockDiagramDialog() : CDialog(IDD_BLOCK_DIAGRAM, nullptr) {}

CBlockDiagramDialog::~CBlockDiagramDialog() = default;

void CBlockDiagramDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_BLOCK_DIAGRAM_PICTURE, m_Picture);
    DDX_Control(pDX, IDC_COEFFICIENT_GRID, m_Grid);
}

BOOL CBlockDiagramDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (!m_Diagram.GetSafeHandle())
        m_Diagram.LoadBitmap(IDB_BLOCK_DIAGRAM);
    m_Picture.SetBitmap(m_Diagram);
    setupGrid();
    fillGrid();
    return TRUE;
}

void CBlockDiagramDialog::setupGrid()
{
    while (m_Grid.deleteColumn(0)) {
    }
    m_Grid.setKeepFullText(false);
    m_Grid.insertColumn(0, "Coefficient", LVCFMT_CENTER, 70, -1, -1);
    m_Grid.insertColumn(1, "Value", LVCFMT_CENTER, 100, -1, -1);
    m_Grid.setAutoFitColumnWidth(100);
    m_Grid.setAutoFitLastColumn(true);
    m_Grid.setSelectionColors(TRUE, TRUE);
    m_Grid.setRowHeightScale(40);
    m_Grid.setRestrictEditing(true);
    m_Grid.setCellSelectMode(true);
    m_Grid.setHighlightFocusColumnOnly(true);
    m_Grid.m_pOwner = this;
}

CString CBlockDiagramDialog::valueText(int index) const
{
    const float* pValue = m_ppCoefficientValues ? m_ppCoefficientValues[index] : nullptr;
    return pValue ? floatToDecimalString(loadShared(pValue), 6) : CString();
}

void CBlockDiagramDialog::fillGrid()
{
    if (!m_Grid.GetSafeHwnd())
        return;
    m_Grid.DeleteAllItems();
    if (!m_pCoefficientNames)
        return;
    for (int i = 0; i < static_cast<int>(m_pCoefficientNames->GetSize()); ++i) {
        m_Grid.insertRow(i, m_pCoefficientNames->GetAt(i), -1);
        m_Grid.setCellText(i, 1, valueText(i), -1);
    }
}

void CBlockDiagramDialog::updateValues()
{
    if (!m_Grid.GetSafeHwnd())
        return;
    const int rows = m_Grid.getRowCount();
    if (rows <= 0)
        fillGrid();
    if (!m_pCoefficientNames)
        return;
    if (static_cast<int>(m_pCoefficientNames->GetSize()) != rows)
        return;
    for (int i = 0; i < rows; ++i)
        m_Grid.setCellText(i, 1, valueText(i), -1);
}

void CBlockDiagramDialog::setCoefficients(CStringArray* pNames, float** ppValues)
{
    m_pCoefficientNames = pNames;
    m_ppCoefficientValues = ppValues;
    if (m_Grid.GetSafeHwnd())
        m_Grid.DeleteAllItems();
    updateValues();
}

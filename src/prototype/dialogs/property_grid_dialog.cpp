#include "prototype/dialogs/property_grid_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/data_exchange.h"
#include "project/comma_list.h"
#include "prototype/dialogs/enum_list_box.h"
#include "prototype/dialogs/property_grid.h"
#include "resources/dialogs/property_grid_items.h"

using namespace velkari::dialogs;

// ---- CPropertyGridDialog ----

BEGIN_MESSAGE_MAP(CPropertyGridDialog, CDialog)
    ON_BN_CLICKED(IDC_REMOVE_CONTROL, &CPropertyGridDialog::OnRemove)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PROPERTY_GRID, &CPropertyGridDialog::OnGridItemChanged)
END_MESSAGE_MAP()

CPropertyGridDialog::CPropertyGridDialog(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}

CPropertyGridDialog::~CPropertyGridDialog() = default;

void CPropertyGridDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PROPERTY_GRID, m_Grid);
}

LRESULT CPropertyGridDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_GRID_CELL_COMMITTED)
        onCellEdited();
    return CDialog::WindowProc(message, wParam, lParam);
}

void CPropertyGridDialog::OnRemove()
{
    m_bRemoveControl = true;
    EndDialog(IDOK);
}

void CPropertyGridDialog::refuseAtRow(const char* message, int row)
{
    AfxMessageBox(message, MB_OK);
    // The focus first: an editor still open on another cell commits now,
    // and the focus cell stays where the refusal puts it.
    m_Grid.SetFocus();
    m_Grid.setFocusCell(row, 1);
}

void CPropertyGridDialog::OnGridItemChanged(NMHDR*, LRESULT* pResult) { *pResult = 0; }

// ---- CEnumListDialog ----

BEGIN_MESSAGE_MAP(CEnumListDialog, CPropertyGridDialog)
    ON_EN_CHANGE(IDC_ENUM_LIST_EDIT, &CEnumListDialog::OnEnumListChanged)
    ON_LBN_DBLCLK(IDC_ENUM_LIST_BOX, &CEnumListDialog::OnEnumListDblClk)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CEnumListDialog::CEnumListDialog(UINT nIDTemplate, CWnd* pParent, int nFocusRow)
    : CPropertyGridDialog(nIDTemplate, pParent), m_nFocusRow(nFocusRow)
{
}

CEnumListDialog::~CEnumListDialog() = default;

void CEnumListDialog::DoDataExchange(CDataExchange* pDX)
{
    CPropertyGridDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ENUM_LIST_BOX, m_EnumListBox);
}

void CEnumListDialog::fillEnumListBox()
{
    m_EnumListBox.resetContent();
    for (INT_PTR i = 0; i < m_saEnumLists.GetSize(); ++i) {
        if (m_bWidenListExtent)
            m_EnumListBox.addString(m_saEnumLists.GetAt(i));
        else
            m_EnumListBox.AddString(m_saEnumLists.GetAt(i));
    }
}

bool CEnumListDialog::findEnumList(const CString& sList, int* pIndex)
{
    return findEnumListInListBox(sList, pIndex, m_saEnumLists, m_EnumListBox);
}

CString CEnumListDialog::enumListFromEdit() const
{
    CString text;
    GetDlgItemText(IDC_ENUM_LIST_EDIT, text);
    return normalizeEnumList(text);
}

bool CEnumListDialog::checkVariableName(int nVariableRow)
{
    // Another control's name would be declared twice in the plug-in.
    const CString used =
        m_bExistingControl ? withoutName(m_sUsedVariableNames, m_sOriginalVariableName) : m_sUsedVariableNames;
    const char* refusal = variableNameRefusal(recordText(m_UICtrl.cVariableName), true, used);
    if (!refusal)
        return true;
    refuseAtRow(refusal, nVariableRow);
    return false;
}

bool CEnumListDialog::checkEnumList(const CString& sList, const char* pszRepeatedCommas)
{
    const char* refusal = enumListRefusal(sList, pszRepeatedCommas);
    if (!refusal)
        return true;
    refuseEnumList(refusal);
    return false;
}

void CEnumListDialog::refuseEnumList(const CString& message)
{
    AfxMessageBox(message, MB_OK);
    focusEnumListEdit();
}

void CEnumListDialog::focusEnumListEdit()
{
    SendDlgItemMessage(IDC_ENUM_LIST_EDIT, EM_SETSEL, static_cast<WPARAM>(-1), 0);
    if (CWnd* edit = GetDlgItem(IDC_ENUM_LIST_EDIT))
        edit->SetFocus();
}

void CEnumListDialog::setLimitsFromList(const CString& sList)
{
    m_UICtrl.fUserDisplayDataLoLimit = 0.0f;
    m_UICtrl.fUserDisplayDataHiLimit = enumListHighLimit(sList);
}

void CEnumListDialog::focusFirstRow()
{
    m_Grid.SetFocus();
    m_Grid.setFocusCell(m_nFocusRow, 1);
}

void CEnumListDialog::OnEnumListDblClk()
{
    const int selected = m_EnumListBox.GetCurSel();
    if (selected < 0)
        return;
    CString line;
    m_EnumListBox.GetText(selected, line);
    SetDlgItemText(IDC_ENUM_LIST_EDIT, line);
    m_nSelectedEnumList = selected;
    updatePreview();
}

void CEnumListDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CPropertyGridDialog::OnShowWindow(bShow, nStatus);
    if (bShow && m_bFirstShow) {
        focusFirstRow();
        m_bFirstShow = false;
    }
}

#include "controls/generic_combo_chooser.h"

#include "platform/ui/data_exchange.h"
#include "resources/dialogs/generic_combo_chooser_dialog.h"

BEGIN_MESSAGE_MAP(CGenericComboChooser, CDialog)
END_MESSAGE_MAP()

CGenericComboChooser::CGenericComboChooser(CWnd* pParent) : CDialog(IDD_GENERIC_COMBO_CHOOSER, pParent) {}

CGenericComboChooser::~CGenericComboChooser() = default;

void CGenericComboChooser::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMBO_CHOOSER_LIST, m_Combo);
}

BOOL CGenericComboChooser::OnInitDialog()
{
    CDialog::OnInitDialog();

    SetWindowText(m_sCaption);
    SetDlgItemText(IDC_COMBO_CHOOSER_PROMPT, m_sPrompt);
    SetDlgItemText(IDCANCEL, m_sCancelText);

    m_Combo.ResetContent();
    if (m_Items.empty()) {
        m_Combo.AddString(kNoItemsText);
        m_Combo.SetCurSel(0);
        return TRUE;
    }
    for (const CString& item : m_Items)
        m_Combo.AddString(item);
    int index = m_sSelection.IsEmpty() ? CB_ERR : m_Combo.FindStringExact(-1, m_sSelection);
    m_Combo.SetCurSel(index == CB_ERR ? 0 : index);
    return TRUE;
}

void CGenericComboChooser::storeSelection()
{
    m_sSelection.Empty();
    int index = m_Combo.GetCurSel();
    if (index != CB_ERR)
        m_Combo.GetLBText(index, m_sSelection);
}

void CGenericComboChooser::OnOK()
{
    storeSelection();
    CDialog::OnOK();
}

void CGenericComboChooser::OnCancel()
{
    storeSelection();
    CDialog::OnCancel();
}

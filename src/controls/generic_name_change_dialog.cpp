#include "controls/generic_name_change_dialog.h"

#include "platform/ui/controls/button.h"
#include "resources/dialogs/generic_name_change_dialog.h"

BEGIN_MESSAGE_MAP(CGenericNameChangeDialog, CDialog)
    ON_BN_CLICKED(IDC_NAME_CHANGE_REMOVE, &CGenericNameChangeDialog::OnRemove)
END_MESSAGE_MAP()

CGenericNameChangeDialog::CGenericNameChangeDialog(CWnd* pParent) : CDialog(IDD_GENERIC_NAME_CHANGE, pParent) {}

CGenericNameChangeDialog::~CGenericNameChangeDialog() = default;

BOOL CGenericNameChangeDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    SetDlgItemText(IDC_NAME_CHANGE_OLD_LABEL, m_sOldNameLabel);
    SetDlgItemText(IDC_NAME_CHANGE_NEW_LABEL, m_sNewNameLabel);
    SetDlgItemText(IDC_NAME_CHANGE_OLD_NAME, m_sOldName);
    SetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, "");
    if (CWnd* pRemove = GetDlgItem(IDC_NAME_CHANGE_REMOVE))
        pRemove->ShowWindow(m_bShowRemove ? SW_SHOW : SW_HIDE);
    SetWindowText(m_sCaption);

    struct Option {
        int id;
        const CString& text;
        UINT check;
    };
    const Option options[] = {{IDC_NAME_CHANGE_OPTION1, m_sOption1, BST_CHECKED},
                              {IDC_NAME_CHANGE_OPTION2, m_sOption2, BST_UNCHECKED}};
    for (const Option& option : options) {
        CWnd* pRadio = GetDlgItem(option.id);
        if (!pRadio)
            continue;
        if (option.text.IsEmpty()) {
            pRadio->ShowWindow(SW_HIDE);
        } else {
            pRadio->SetWindowText(option.text);
            CheckDlgButton(option.id, option.check);
            pRadio->ShowWindow(SW_SHOW);
        }
    }
    return TRUE;
}

void CGenericNameChangeDialog::OnOK()
{
    GetDlgItemText(IDC_NAME_CHANGE_NEW_NAME, m_sNewName);
    m_sChosenOption.Empty();
    if (!m_sOption1.IsEmpty() && IsDlgButtonChecked(IDC_NAME_CHANGE_OPTION1))
        m_sChosenOption = m_sOption1;
    if (!m_sOption2.IsEmpty() && IsDlgButtonChecked(IDC_NAME_CHANGE_OPTION2))
        m_sChosenOption = m_sOption2;
    CDialog::OnOK();
}

void CGenericNameChangeDialog::OnRemove()
{
    m_bRemovePressed = true;
    OnOK();
}

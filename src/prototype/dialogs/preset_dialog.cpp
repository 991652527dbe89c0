#include "prototype/dialogs/preset_dialog.h"

#include "platform/ui/controls/edit.h"
#include "resources/dialogs/preset_dialog.h"

CPresetDialog::CPresetDialog(CWnd* pParent) : CDialog(IDD_PRESET, pParent) {}

CPresetDialog::~CPresetDialog() = default;

BOOL CPresetDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PRESET_NAME, m_sPresetName);
    // The proposed name is selected: typing replaces it.
    if (CWnd* pName = GetDlgItem(IDC_PRESET_NAME)) {
        pName->SetFocus();
        pName->SendMessage(EM_SETSEL, 0, -1);
    }
    return FALSE;
}

void CPresetDialog::OnOK()
{
    GetDlgItemText(IDC_PRESET_NAME, m_sPresetName);
    CDialog::OnOK();
}

#include "prototype/dialogs/preset_dialog.h"

#include "resources/dialogs/preset_dialog.h"

CPresetDialog::CPresetDialog(CWnd* pParent) : CDialog(IDD_PRESET, pParent) {}

CPresetDialog::~CPresetDialog() = default;

BOOL CPresetDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_PRESET_NAME, m_sPresetName);
    return TRUE;
}

void CPresetDialog::OnOK()
{
    GetDlgItemText(IDC_PRESET_NAME, m_sPresetName);
    CDialog::OnOK();
}

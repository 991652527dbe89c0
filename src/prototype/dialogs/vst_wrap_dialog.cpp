#include "prototype/dialogs/vst_wrap_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "resources/dialogs/vst_wrap_dialog.h"

CVSTWrapDialog::CVSTWrapDialog(CWnd* pParent) : CDialog(IDD_VST_WRAP, pParent) {}

CVSTWrapDialog::~CVSTWrapDialog() = default;

BOOL CVSTWrapDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* code = dynamic_cast<CEdit*>(GetDlgItem(IDC_VSTWRAP_CODE)))
        code->LimitText(4);
    return TRUE;
}

void CVSTWrapDialog::OnOK()
{
    CString name, code;
    GetDlgItemText(IDC_VSTWRAP_NAME, name);
    GetDlgItemText(IDC_VSTWRAP_CODE, code);
    if (name.IsEmpty()) {
        AfxMessageBox("You must supply a project name");
        if (CWnd* edit = GetDlgItem(IDC_VSTWRAP_NAME))
            edit->SetFocus();
        SendDlgItemMessage(IDC_VSTWRAP_NAME, EM_SETSEL, 0, -1);
        return;
    }
    m_sProjectName = name;
    if (!code.IsEmpty())
        m_sPlugInCode = code;
    EndDialog(IDOK);
}

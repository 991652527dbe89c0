#include "prototype/dialogs/au_wrap_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/edit.h"
#include "prototype/dialogs/four_character_code.h"
#include "resources/dialogs/au_wrap_dialog.h"

BEGIN_MESSAGE_MAP(CAUWrapDialog, CDialog)
    ON_EN_CHANGE(IDC_AUWRAP_PLUGIN_CODE, &CAUWrapDialog::OnCodeChanged)
    ON_EN_CHANGE(IDC_AUWRAP_COMPANY_CODE, &CAUWrapDialog::OnCodeChanged)
END_MESSAGE_MAP()

CAUWrapDialog::CAUWrapDialog(CWnd* pParent) : CDialog(IDD_AU_WRAP, pParent) {}

CAUWrapDialog::~CAUWrapDialog() = default;

BOOL CAUWrapDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    for (int id : {IDC_AUWRAP_COMPANY_CODE, IDC_AUWRAP_PLUGIN_CODE})
        if (auto* code = dynamic_cast<CEdit*>(GetDlgItem(id)))
            code->LimitText(4);
    SetDlgItemText(IDC_AUWRAP_COMPANY, m_sCompanyName);
    return TRUE;
}

void CAUWrapDialog::readFields()
{
    GetDlgItemText(IDC_AUWRAP_NAME, m_sAUProjectName);
    GetDlgItemText(IDC_AUWRAP_COMPANY, m_sCompanyName);
    GetDlgItemText(IDC_AUWRAP_COMPANY_CODE, m_sCompanyCode);
    GetDlgItemText(IDC_AUWRAP_PLUGIN_CODE, m_sPlugInCode);
}

void CAUWrapDialog::focusUnselected(int id)
{
    if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(id))) {
        edit->SetFocus();
        edit->SetSel(-1, 0);
    }
}

bool CAUWrapDialog::validateFields()
{
    readFields();
    if (m_sAUProjectName.IsEmpty()) {
        AfxMessageBox("You must supply a project name");
        SendDlgItemMessage(IDC_AUWRAP_NAME, EM_SETSEL, 0, -1);
        return false;
    }
    if (m_sCompanyName.IsEmpty()) {
        AfxMessageBox("Apple requires a Company Name string for AU!");
        focusUnselected(IDC_AUWRAP_COMPANY);
        return false;
    }
    // Four characters of plain ASCII: the code is four bytes on the Mac.
    if (!isFourCharacterCode(m_sPlugInCode)) {
        AfxMessageBox("Apple requires exactly 4 digits in the product Code for AU!");
        focusUnselected(IDC_AUWRAP_PLUGIN_CODE);
        return false;
    }
    if (!isFourCharacterCode(m_sCompanyCode)) {
        AfxMessageBox("Apple requires exactly 4 digits in the Company Code for AU!");
        focusUnselected(IDC_AUWRAP_COMPANY_CODE);
        return false;
    }
    return true;
}

void CAUWrapDialog::OnOK()
{
    if (validateFields())
        CDialog::OnOK();
}

void CAUWrapDialog::updateValidationLines()
{
    CString plugInCode, companyCode;
    GetDlgItemText(IDC_AUWRAP_PLUGIN_CODE, plugInCode);
    GetDlgItemText(IDC_AUWRAP_COMPANY_CODE, companyCode);
    if (plugInCode.IsEmpty())
        return;
    const CString codes = " " + plugInCode + " " + companyCode;
    SetDlgItemText(IDC_AUWRAP_VALIDATION, CString(m_bSynth ? "auval -v aumu" : "auval -v aufx") + codes);
    SetDlgItemText(IDC_AUWRAP_SYNTH_VALIDATION, "auval -v aumu" + codes);
}

void CAUWrapDialog::OnCodeChanged() { updateValidationLines(); }

#include "prototype/dialogs/user_variable_dialog.h"

#include "controls/grid_text.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "project/project_names.h"
#include "resources/dialogs/user_variable_dialog.h"

#include <cmath>

namespace {

bool contains(const CStringArray& names, const CString& name)
{
    for (INT_PTR i = 0; i < names.GetSize(); ++i)
        if (names.GetAt(i) == name)
            return true;
    return false;
}

constexpr int kUINT = 3;

}  // namespace

CUserVariableDialog::CUserVariableDialog(CWnd* pParent) : CDialog(IDD_USER_VARIABLE, pParent)
{
    m_UserVariableNames.RemoveAll();
}

CUserVariableDialog::~CUserVariableDialog() = default;

BOOL CUserVariableDialog::OnInitDialog()
{
    CDialog::OnInitDialog();

    if (auto* names = dynamic_cast<CComboBox*>(GetDlgItem(IDC_USERVAR_REMOVE_LIST))) {
        names->ResetContent();
        for (INT_PTR i = 0; i < m_UserVariableNames.GetSize(); ++i)
            names->AddString(m_UserVariableNames.GetAt(i));
        if (m_UserVariableNames.GetSize() == 0)
            names->AddString("none yet declared");
        names->SetCurSel(0);
    }
    if (auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_USERVAR_DATATYPE))) {
        types->ResetContent();
        for (const char* type : kDataTypeNames)
            types->AddString(type);
        types->SetCurSel(0);
    }
    CheckDlgButton(IDC_USERVAR_ADD, BST_CHECKED);
    CheckDlgButton(IDC_USERVAR_REMOVE, BST_UNCHECKED);
    m_bRemove = false;
    if (m_UserVariableNames.GetSize() == 0)
        if (CWnd* remove = GetDlgItem(IDC_USERVAR_REMOVE))
            remove->EnableWindow(FALSE);
    SetDlgItemText(IDC_USERVAR_INITIAL_VALUE, "0");
    return TRUE;
}

void CUserVariableDialog::refuse(const char* text, int editId)
{
    AfxMessageBox(text);
    SendDlgItemMessage(editId, EM_SETSEL, 0, -1);
    if (CWnd* edit = GetDlgItem(editId))
        edit->SetFocus();
}

void CUserVariableDialog::OnOK()
{
    if (IsDlgButtonChecked(IDC_USERVAR_REMOVE) == BST_CHECKED) {
        m_bRemove = true;
        m_sRemoveName.Empty();
        if (auto* names = dynamic_cast<CComboBox*>(GetDlgItem(IDC_USERVAR_REMOVE_LIST)); names && names->GetCurSel() >= 0)
            names->GetLBText(names->GetCurSel(), m_sRemoveName);
        EndDialog(IDOK);
        return;
    }
    if (IsDlgButtonChecked(IDC_USERVAR_ADD) != BST_CHECKED)
        return;

    CString name;
    GetDlgItemText(IDC_USERVAR_NAME, name);
    if (name.IsEmpty())
        return refuse("Variable name can not be blank.", IDC_USERVAR_NAME);
    if (hasInvalidIdentifierChars(name))
        return refuse("Variable name can only contain letters, numbers and the underscore symbol, no spaces are allowed.",
                      IDC_USERVAR_NAME);
    if (name.FindOneOf(" \t") >= 0)
        return refuse("Variable name can not contain spaces or tabs.", IDC_USERVAR_NAME);
    if (name[0] >= '0' && name[0] <= '9')
        return refuse("Variable name can not begin with a number.", IDC_USERVAR_NAME);
    if (isCppKeyword(name))
        return refuse("Variable name can not be a C++ keyword.", IDC_USERVAR_NAME);
    if (contains(m_UserVariableNames, name)) {
        AfxMessageBox("Variable name is already in use as a user-variable.");
        return;
    }
    if (contains(m_ControlVariableNames, name)) {
        AfxMessageBox("Variable name is already in use as a Velkari control variable.");
        return;
    }

    CString value;
    GetDlgItemText(IDC_USERVAR_INITIAL_VALUE, value);
    if (!isNumberText(value) || !std::isfinite(gridTextToFloat(value)))
        return refuse("Initial value must be numeric.", IDC_USERVAR_INITIAL_VALUE);

    int dataType = -1;
    if (auto* types = dynamic_cast<CComboBox*>(GetDlgItem(IDC_USERVAR_DATATYPE)))
        dataType = types->GetCurSel();
    if (dataType == kUINT && gridTextToFloat(value) < 0.0f)
        return refuse("Initial value must be non-negative for the UINT datatype.", IDC_USERVAR_INITIAL_VALUE);

    m_Variable = userVariable(dataType, 0, name, value);
    EndDialog(IDOK);
}

#include "prototype/dialogs/vst_template_dialog.h"

#include "app/utilities.h"
#include "project/project_names.h"
#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "prototype/dialogs/four_character_code.h"
#include "resources/dialogs/vst_template_dialog.h"

BEGIN_MESSAGE_MAP(CVSTTemplateDialog, CDialog)
    ON_WM_SHOWWINDOW()
    ON_WM_RBUTTONDBLCLK()
    ON_BN_CLICKED(IDC_VSTTPL_BLANK, &CVSTTemplateDialog::OnChoiceClicked)
    ON_BN_CLICKED(IDC_VSTTPL_VOLUME_MUTE, &CVSTTemplateDialog::OnChoiceClicked)
    ON_BN_CLICKED(IDC_VSTTPL_CONTROL_LIST, &CVSTTemplateDialog::OnChoiceClicked)
    ON_BN_CLICKED(IDC_VSTTPL_BROWSE_VST2, &CVSTTemplateDialog::OnBrowseVST2)
    ON_BN_CLICKED(IDC_VSTTPL_BROWSE_VST3, &CVSTTemplateDialog::OnBrowseVST3)
END_MESSAGE_MAP()

CVSTTemplateDialog::CVSTTemplateDialog(CWnd* pParent) : CDialog(IDD_VST_TEMPLATE, pParent) {}

CVSTTemplateDialog::~CVSTTemplateDialog() = default;

void CVSTTemplateDialog::focusName()
{
    if (auto* name = dynamic_cast<CEdit*>(GetDlgItem(IDC_VSTTPL_NAME))) {
        name->SetFocus();
        name->SetSel(-1, 0);
    }
}

BOOL CVSTTemplateDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    if (auto* code = dynamic_cast<CEdit*>(GetDlgItem(IDC_VSTTPL_CODE)))
        code->LimitText(4);
    CheckDlgButton(IDC_VSTTPL_BLANK, m_bBlankFX ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VSTTPL_VOLUME_MUTE, m_bVolumeMuteFX ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VSTTPL_CONTROL_LIST, m_bUIControlList ? BST_CHECKED : BST_UNCHECKED);
    CheckRadioButton(IDC_VSTTPL_EFFECT, IDC_VSTTPL_SYNTH, IDC_VSTTPL_EFFECT);
    if (CWnd* helper = GetDlgItem(IDC_VSTTPL_CONTROL_LIST))
        helper->ShowWindow(SW_HIDE);
    SetDlgItemText(IDC_VSTTPL_VST2_FOLDER, m_sVST2TemplatesFolder);
    SetDlgItemText(IDC_VSTTPL_VST3_FOLDER, m_sVST3TemplatesFolder);
    focusName();
    return FALSE;  // the focus is set
}

void CVSTTemplateDialog::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    if (bShow)
        focusName();
}

void CVSTTemplateDialog::OnRButtonDblClk(UINT, CPoint)
{
    if (CWnd* helper = GetDlgItem(IDC_VSTTPL_CONTROL_LIST))
        helper->ShowWindow(SW_SHOW);
    Default();
}

void CVSTTemplateDialog::OnChoiceClicked() { focusName(); }

void CVSTTemplateDialog::browse(int editId, const char* title)
{
    // The field shows the folder in force; the members change only on OK.
    CString folder;
    GetDlgItemText(editId, folder);
    const CString chosen = browseForFolder(GetSafeHwnd(), folder, title);
    if (!chosen.IsEmpty())
        folder = chosen;
    SetDlgItemText(editId, folder);
}

void CVSTTemplateDialog::OnBrowseVST2() { browse(IDC_VSTTPL_VST2_FOLDER, "Browse for the VST2 Templates Folder"); }

void CVSTTemplateDialog::OnBrowseVST3() { browse(IDC_VSTTPL_VST3_FOLDER, "Browse for the VST3 Templates Folder"); }

void CVSTTemplateDialog::OnOK()
{
    CString name, code, vst2Folder, vst3Folder;
    GetDlgItemText(IDC_VSTTPL_NAME, name);
    GetDlgItemText(IDC_VSTTPL_CODE, code);
    GetDlgItemText(IDC_VSTTPL_VST2_FOLDER, vst2Folder);
    GetDlgItemText(IDC_VSTTPL_VST3_FOLDER, vst3Folder);

    // The name becomes the class, file, folder and project names of both
    // templates: it must be a C++ identifier.
    const bool bEmpty = name.IsEmpty();
    if (bEmpty || !isCppIdentifier(name)) {
        AfxMessageBox(bEmpty ? CString("You must supply a class/project name")
                             : "Invalid Class Name - " + name +
                                   " is not a valid C++ class name. Use letters, digits and underscores, starting "
                                   "with a letter.");
        if (CWnd* edit = GetDlgItem(IDC_VSTTPL_NAME))
            edit->SetFocus();
        SendDlgItemMessage(IDC_VSTTPL_NAME, EM_SETSEL, 0, -1);
        return;
    }
    if (!isFourCharacterCode(code)) {
        AfxMessageBox("Steinberg requires exactly 4 digits in the product Code for VST!");
        if (auto* edit = dynamic_cast<CEdit*>(GetDlgItem(IDC_VSTTPL_CODE))) {
            edit->SetFocus();
            edit->SetSel(-1, 0);
        }
        return;
    }

    // Everything checked: the caller's members take the dialog's values.
    m_bBlankFX = IsDlgButtonChecked(IDC_VSTTPL_BLANK) == BST_CHECKED;
    m_bVolumeMuteFX = IsDlgButtonChecked(IDC_VSTTPL_VOLUME_MUTE) == BST_CHECKED;
    m_bUIControlList = IsDlgButtonChecked(IDC_VSTTPL_CONTROL_LIST) == BST_CHECKED;
    m_bSynth = IsDlgButtonChecked(IDC_VSTTPL_SYNTH) == BST_CHECKED;
    m_sClassName = name;
    m_sPlugInCode = code;
    m_sVST2TemplatesFolder = vst2Folder;
    m_sVST3TemplatesFolder = vst3Folder;
    EndDialog(IDOK);
}

#include "prototype/dialogs/assignable_button_dlg.h"

#include "platform/ui/controls/button.h"
#include "resources/dialogs/assignable_button_dialog.h"

namespace {

constexpr int kPreviewIds[3] = {IDC_ASSIGNABLE_PREVIEW1, IDC_ASSIGNABLE_PREVIEW2, IDC_ASSIGNABLE_PREVIEW3};
constexpr int kNameIds[3] = {IDC_ASSIGNABLE_NAME1, IDC_ASSIGNABLE_NAME2, IDC_ASSIGNABLE_NAME3};
constexpr int kLatchingIds[3] = {IDC_ASSIGNABLE_LATCHING1, IDC_ASSIGNABLE_LATCHING2, IDC_ASSIGNABLE_LATCHING3};

}  // namespace

BEGIN_MESSAGE_MAP(CAssignableButtonDlg, CDialog)
    ON_EN_CHANGE(IDC_ASSIGNABLE_NAME1, &CAssignableButtonDlg::OnButtonNameChanged)
    ON_EN_CHANGE(IDC_ASSIGNABLE_NAME2, &CAssignableButtonDlg::OnButtonNameChanged)
    ON_EN_CHANGE(IDC_ASSIGNABLE_NAME3, &CAssignableButtonDlg::OnButtonNameChanged)
END_MESSAGE_MAP()

CAssignableButtonDlg::CAssignableButtonDlg(CWnd* pParent) : CDialog(IDD_ASSIGNABLE_BUTTON, pParent) {}

CAssignableButtonDlg::~CAssignableButtonDlg() = default;

BOOL CAssignableButtonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_bInitializing = true;

    const CString* names[3] = {&m_sButton1Name, &m_sButton2Name, &m_sButton3Name};
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kPreviewIds[i], *names[i]);
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kNameIds[i], *names[i]);

    const bool latching[3] = {m_bLatching1, m_bLatching2, m_bLatching3};
    for (int i = 0; i < 3; ++i)
        CheckDlgButton(kLatchingIds[i], latching[i] ? BST_CHECKED : BST_UNCHECKED);

    m_bInitializing = false;
    return TRUE;
}

void CAssignableButtonDlg::OnButtonNameChanged()
{
    if (m_bInitializing)
        return;
    CString* names[3] = {&m_sButton1Name, &m_sButton2Name, &m_sButton3Name};
    for (int i = 0; i < 3; ++i) {
        GetDlgItemText(kNameIds[i], *names[i]);
        SetDlgItemText(kPreviewIds[i], *names[i]);
    }
}

void CAssignableButtonDlg::OnOK()
{
    m_bLatching1 = IsDlgButtonChecked(IDC_ASSIGNABLE_LATCHING1) == BST_CHECKED;
    m_bLatching2 = IsDlgButtonChecked(IDC_ASSIGNABLE_LATCHING2) == BST_CHECKED;
    m_bLatching3 = IsDlgButtonChecked(IDC_ASSIGNABLE_LATCHING3) == BST_CHECKED;
    CDialog::OnOK();
}

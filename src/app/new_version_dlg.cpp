#include "app/new_version_dlg.h"

#include "platform/ui/controls/button.h"
#include "platform/ui/data_exchange.h"
#include "resources/dialogs/new_version_dialog.h"

IMPLEMENT_DYNAMIC(CNewVersionDialog, CDialog)

BEGIN_MESSAGE_MAP(CNewVersionDialog, CDialog)
END_MESSAGE_MAP()

CNewVersionDialog::CNewVersionDialog(CWnd* pParent) : CDialog(IDD_NEW_VERSION, pParent) {}

CNewVersionDialog::~CNewVersionDialog() = default;

void CNewVersionDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NEW_VERSION_LINK, m_Link);
}

BOOL CNewVersionDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_NEW_VERSION_OFFERED, m_strNewVersion);
    SetDlgItemText(IDC_NEW_VERSION_RUNNING, m_strYourVersion);
    m_Link.SetHyperlink(m_strDownloadsPage);
    return TRUE;
}

void CNewVersionDialog::OnOK()
{
    // Read before the base ends the dialog and its controls go.
    const bool bChecked = IsDlgButtonChecked(IDC_NEW_VERSION_DONT_WARN) == BST_CHECKED;
    CDialog::OnOK();
    m_bDontWarnAgain = bChecked;
}

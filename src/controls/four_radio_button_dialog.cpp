#include "controls/four_radio_button_dialog.h"

#include "platform/ui/controls/button.h"
#include "resources/dialogs/four_radio_button_dialog.h"

BEGIN_MESSAGE_MAP(CFourRadioButtonDialog, CDialog)
END_MESSAGE_MAP()

CFourRadioButtonDialog::CFourRadioButtonDialog(CWnd* pParent) : CDialog(IDD_FOUR_RADIO_BUTTON, pParent) {}

CFourRadioButtonDialog::~CFourRadioButtonDialog() = default;

int CFourRadioButtonDialog::radioId(int nOption)
{
    static const int ids[kOptions] = {IDC_FOUR_RADIO_1, IDC_FOUR_RADIO_2, IDC_FOUR_RADIO_3, IDC_FOUR_RADIO_4};
    return (nOption >= 0 && nOption < kOptions) ? ids[nOption] : 0;
}

BOOL CFourRadioButtonDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetDlgItemText(IDC_FOUR_RADIO_PROMPT, m_sPrompt);
    for (int i = 0; i < kOptions; ++i) {
        SetDlgItemText(radioId(i), m_sOption[i]);
        CheckDlgButton(radioId(i), m_bCheck[i] ? BST_CHECKED : BST_UNCHECKED);
        if (CWnd* pRadio = GetDlgItem(radioId(i)))
            pRadio->ShowWindow(m_bShow[i] ? SW_SHOW : SW_HIDE);
    }
    return TRUE;
}

void CFourRadioButtonDialog::OnOK()
{
    for (int i = 0; i < kOptions; ++i)
        m_bCheck[i] = IsDlgButtonChecked(radioId(i)) == BST_CHECKED;
    CDialog::OnOK();
}

#include "descgui/designer/user_image_chooser.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CUserImageChooser, CGenericComboChooser)
    ON_BN_CLICKED(CUserImageChooser::kRemoveButtonId, &CUserImageChooser::onRemove)
END_MESSAGE_MAP()

CUserImageChooser::CUserImageChooser(CWnd* pParent) : CGenericComboChooser(pParent)
{
    m_sCaption = "Select User Image";
    m_sPrompt = "User Images:";
    m_sCancelText = "Remove";
}

BOOL CUserImageChooser::OnInitDialog()
{
    CGenericComboChooser::OnInitDialog();
    // The template's Cancel button becomes Remove with an id of its own;
    // cancelling stays with Esc and the close box.
    if (CWnd* button = GetDlgItem(IDCANCEL))
        button->SetDlgCtrlID(kRemoveButtonId);
    return TRUE;
}

bool CUserImageChooser::hasChoice() const
{
    return !m_sSelection.IsEmpty() && std::find(m_Items.begin(), m_Items.end(), m_sSelection) != m_Items.end();
}

void CUserImageChooser::onRemove() { EndDialog(static_cast<int>(kResultRemove)); }

#include "descgui/designer/ui_switch_view_dialog.h"

#include "app/utilities.h"
#include "platform/prompt.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "resources/dialogs/ui_switch_view_dialog.h"

#include <algorithm>
#include <cstdlib>

BEGIN_MESSAGE_MAP(CUISwitchViewDialog, CDialog)
    ON_BN_CLICKED(IDC_USV_ADD, &CUISwitchViewDialog::OnAdd)
    ON_LBN_DBLCLK(IDC_USV_AVAILABLE, &CUISwitchViewDialog::OnAdd)
    ON_BN_CLICKED(IDC_USV_REMOVE, &CUISwitchViewDialog::OnRemove)
    ON_NOTIFY(UDN_DELTAPOS, IDC_USV_MOVE, &CUISwitchViewDialog::OnMoveInList)
END_MESSAGE_MAP()

CUISwitchViewDialog::CUISwitchViewDialog(CWnd* pParent) : CDialog(IDD_UI_SWITCH_VIEW, pParent) {}

CUISwitchViewDialog::~CUISwitchViewDialog() = default;

CListBox* CUISwitchViewDialog::availableBox() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_USV_AVAILABLE));
}

CListBox* CUISwitchViewDialog::chosenBox() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_USV_CHOSEN)); }

bool CUISwitchViewDialog::selectedText(CListBox* box, std::string& text)
{
    const int item = box ? box->GetCurSel() : LB_ERR;
    if (item < 0)
        return false;
    CString shown;
    box->GetText(item, shown);
    text = shown.str();
    return true;
}

void CUISwitchViewDialog::refill()
{
    CListBox* available = availableBox();
    CListBox* chosen = chosenBox();
    if (!available || !chosen)
        return;
    available->ResetContent();
    chosen->ResetContent();
    if (m_pAvailableNames)
        for (const std::string& name : *m_pAvailableNames)
            available->AddString(name.c_str());
    if (m_pChosenNames)
        for (const std::string& name : *m_pChosenNames)
            chosen->AddString(name.c_str());
}

BOOL CUISwitchViewDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    refill();
    SetDlgItemText(IDC_USV_ANIMATION_TIME, intToString(m_nAnimationTime));
    return TRUE;
}

void CUISwitchViewDialog::OnAdd()
{
    std::string name;
    if (!m_pChosenNames || !selectedText(availableBox(), name))
        return;
    m_pChosenNames->push_back(name);
    refill();
}

void CUISwitchViewDialog::OnRemove()
{
    std::string name;
    if (!m_pChosenNames || !selectedText(chosenBox(), name))
        return;
    const auto first = std::find(m_pChosenNames->begin(), m_pChosenNames->end(), name);
    if (first != m_pChosenNames->end())
        m_pChosenNames->erase(first);
    refill();
}

void CUISwitchViewDialog::OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CListBox* chosen = chosenBox();
    if (!chosen)
        return;
    const int selected = chosen->GetCurSel();
    const int count = chosen->GetCount();
    if (selected < 0 && count > 0) {
        AfxMessageBox("Select an item first");
        return;
    }
    const int target = selected + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    if (target < 0 || target > count - 1 || !m_pChosenNames)
        return;
    std::string name;
    selectedText(chosen, name);
    // The first entry of that text moves, whichever of its copies was selected.
    const auto first = std::find(m_pChosenNames->begin(), m_pChosenNames->end(), name);
    if (first == m_pChosenNames->end())
        return;
    m_pChosenNames->erase(first);
    if (target >= count - 1 || target >= static_cast<int>(m_pChosenNames->size()))
        m_pChosenNames->push_back(name);
    else
        m_pChosenNames->insert(m_pChosenNames->begin() + target, name);
    refill();
    chosen->SetCurSel(target);
}

void CUISwitchViewDialog::OnOK()
{
    CString text;
    GetDlgItemText(IDC_USV_ANIMATION_TIME, text);
    m_nAnimationTime = std::abs(stringToInt(text));
    CDialog::OnOK();
}

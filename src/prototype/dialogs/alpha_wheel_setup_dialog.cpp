#include "prototype/dialogs/alpha_wheel_setup_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "project/dsp_project.h"
#include "resources/dialogs/alpha_wheel_setup_dialog.h"

#include <utility>

BEGIN_MESSAGE_MAP(CAlphaWheelSetupDialog, CDialog)
    ON_BN_CLICKED(IDC_ALPHA_WHEEL_NEW, &CAlphaWheelSetupDialog::OnNew)
    ON_BN_CLICKED(IDC_ALPHA_WHEEL_EDIT, &CAlphaWheelSetupDialog::OnEdit)
    ON_LBN_DBLCLK(IDC_ALPHA_WHEEL_LIST, &CAlphaWheelSetupDialog::OnEdit)
    ON_BN_CLICKED(IDC_ALPHA_WHEEL_REMOVE, &CAlphaWheelSetupDialog::OnRemove)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ALPHA_WHEEL_MOVE, &CAlphaWheelSetupDialog::OnMoveInList)
END_MESSAGE_MAP()

CAlphaWheelSetupDialog::CAlphaWheelSetupDialog() : CDialog(IDD_ALPHA_WHEEL_SETUP, nullptr) {}

CAlphaWheelSetupDialog::~CAlphaWheelSetupDialog() = default;

void CAlphaWheelSetupDialog::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

BOOL CAlphaWheelSetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    fillList();
    return TRUE;
}

CListBox* CAlphaWheelSetupDialog::listBox() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_ALPHA_WHEEL_LIST));
}

CSpinButtonCtrl* CAlphaWheelSetupDialog::moveArrows() const
{
    return dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ALPHA_WHEEL_MOVE));
}

int CAlphaWheelSetupDialog::findFreeControlId() const
{
    if (!m_pProject)
        return -1;
    for (UINT id = kFirstLCDControlId; id <= kLastLCDControlId; ++id)
        if (!m_pProject->getControlById(static_cast<int>(id)))
            return static_cast<int>(id);
    return -1;
}

void CAlphaWheelSetupDialog::releaseProject()
{
    m_pProject = nullptr;
    m_nSelection = -1;
    if (!GetSafeHwnd())
        return;
    ShowWindow(SW_HIDE);
    if (CListBox* pList = listBox())
        pList->ResetContent();
}

void CAlphaWheelSetupDialog::fillList()
{
    CListBox* pList = listBox();
    if (!m_pProject || !pList)
        return;
    pList->ResetContent();
    const int count = m_pProject->countLCDControls();
    if (count < 1)
        m_nSelection = -1;
    for (int position = 0; position < count; ++position) {
        const CUICtrl* pCtrl = m_pProject->getLCDControl(position);
        if (!pCtrl)
            continue;
        const int item = pList->AddString(pCtrl->cControlName ? pCtrl->cControlName : "");
        pList->SetItemData(item, pCtrl->uControlId);
    }
    if (count > 0) {
        if (m_nSelection < 0)
            m_nSelection = 0;
        pList->SetCurSel(m_nSelection);
    }
    if (CSpinButtonCtrl* pArrows = moveArrows()) {
        pArrows->SetRange32(0, pList->GetCount() - 1);
        pArrows->SetPos32(m_nSelection);
    }
}

void CAlphaWheelSetupDialog::postToOwner(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_pOwner && m_pOwner->GetSafeHwnd())
        m_pOwner->PostMessage(message, wParam, lParam);
}

void CAlphaWheelSetupDialog::OnNew()
{
    const int id = findFreeControlId();
    if (id == -1) {
        AfxMessageBox("All 1024 controls are used.", MB_OK);
        return;
    }
    CListBox* pList = listBox();
    m_nSelection = pList ? pList->GetCount() : 0;
    postToOwner(kMsgEditLCDControl, static_cast<WPARAM>(id), m_nSelection);
}

void CAlphaWheelSetupDialog::OnEdit()
{
    CListBox* pList = listBox();
    const int selected = pList ? pList->GetCurSel() : LB_ERR;
    if (selected < 0)
        return;
    m_nSelection = selected;
    postToOwner(kMsgEditLCDControl, pList->GetItemData(selected), selected);
}

void CAlphaWheelSetupDialog::OnRemove()
{
    CListBox* pList = listBox();
    const int selected = pList ? pList->GetCurSel() : LB_ERR;
    if (selected < 0)
        return;
    m_nSelection = 0;
    postToOwner(kMsgRemoveLCDControl, pList->GetItemData(selected), selected);
}

void CAlphaWheelSetupDialog::OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult)
{
    // The arrows' own position is the selection fillList gives them; they
    // never move by themselves, not even at the ends of the list.
    *pResult = 1;
    CListBox* pList = listBox();
    const int selected = pList ? pList->GetCurSel() : LB_ERR;
    if (!m_pProject || selected < 0)
        return;
    const int target = selected - reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    if (target < 0 || target >= pList->GetCount())
        return;
    // The two controls the lines show swap their wheel positions.
    CUICtrl* pMoved = m_pProject->getControlById(static_cast<int>(pList->GetItemData(selected)));
    CUICtrl* pOther = m_pProject->getControlById(static_cast<int>(pList->GetItemData(target)));
    if (!pMoved || !pOther)
        return;
    std::swap(pMoved->uFluxCapControl[PROJECT_LCD_POSITION], pOther->uFluxCapControl[PROJECT_LCD_POSITION]);
    m_nSelection = target;
    fillList();
    postToOwner(kMsgLCDOrderChanged, static_cast<WPARAM>(target), 0);
}

void CAlphaWheelSetupDialog::placeBeside(CWnd* pBeside)
{
    if (!GetSafeHwnd() || !pBeside || !pBeside->GetSafeHwnd())
        return;
    CRect beside;
    pBeside->GetWindowRect(&beside);
    CRect own;
    GetWindowRect(&own);
    SetWindowPos(nullptr, beside.left - own.Width(), beside.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

#include "descgui/designer/vst_lcd_setup_dlg.h"

#include "platform/prompt.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "resources/dialogs/vst_lcd_setup_dialog.h"

namespace {

CLcdItem* itemOf(CListBox* pList, int index)
{
    return pList ? static_cast<CLcdItem*>(pList->GetItemDataPtr(index)) : nullptr;
}

void appendItem(CListBox* pList, CLcdItem& item)
{
    pList->SetItemDataPtr(pList->AddString(item.name.c_str()), &item);
}

}  // namespace

BEGIN_MESSAGE_MAP(CVSTLCDSetupDlg, CDialog)
    ON_BN_CLICKED(IDC_VST_LCD_ADD, &CVSTLCDSetupDlg::onAdd)
    ON_BN_CLICKED(IDC_VST_LCD_REMOVE, &CVSTLCDSetupDlg::onRemove)
    ON_NOTIFY(UDN_DELTAPOS, IDC_VST_LCD_NUDGE, &CVSTLCDSetupDlg::onNudge)
END_MESSAGE_MAP()

CVSTLCDSetupDlg::CVSTLCDSetupDlg(CWnd* pParent) : CDialog(IDD_VST_LCD_SETUP, pParent) {}

void CVSTLCDSetupDlg::DoDataExchange(CDataExchange* pDX) { CDialog::DoDataExchange(pDX); }

CListBox* CVSTLCDSetupDlg::projectList() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_VST_LCD_PROJECT_LIST));
}

CListBox* CVSTLCDSetupDlg::lcdList() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_VST_LCD_ITEM_LIST)); }

CSpinButtonCtrl* CVSTLCDSetupDlg::nudgeArrows() const
{
    return dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_VST_LCD_NUDGE));
}

int CVSTLCDSetupDlg::itemCount() const { return m_pItems && m_pItems[0].count > 0 ? m_pItems[0].count : 0; }

BOOL CVSTLCDSetupDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    fillLists(true);
    return TRUE;
}

void CVSTLCDSetupDlg::fillLists(bool inLcdOrder)
{
    CListBox* pProject = projectList();
    CListBox* pLcd = lcdList();
    if (!pProject || !pLcd)
        return;
    pProject->ResetContent();
    pLcd->ResetContent();
    const int count = itemCount();
    for (int i = 0; i < count; ++i)
        appendItem(pProject, m_pItems[i]);
    if (!inLcdOrder) {
        for (int i = 0; i < count; ++i)
            if (m_pItems[i].inLcd)
                appendItem(pLcd, m_pItems[i]);
        return;
    }
    // A member whose position lies after a gap in the numbering is not shown.
    for (int position = 0;; ++position) {
        CLcdItem* pAt = nullptr;
        for (int i = 0; i < count && !pAt; ++i)
            if (m_pItems[i].inLcd && m_pItems[i].lcdPosition == position)
                pAt = &m_pItems[i];
        if (!pAt)
            break;
        appendItem(pLcd, *pAt);
    }
}

void CVSTLCDSetupDlg::onAdd()
{
    CListBox* pProject = projectList();
    const int selected = pProject ? pProject->GetCurSel() : LB_ERR;
    CLcdItem* pItem = selected >= 0 ? itemOf(pProject, selected) : nullptr;
    if (!pItem)
        return;
    pItem->inLcd = true;
    fillLists(false);
}

void CVSTLCDSetupDlg::onRemove()
{
    CListBox* pLcd = lcdList();
    const int selected = pLcd ? pLcd->GetCurSel() : LB_ERR;
    CLcdItem* pItem = selected >= 0 ? itemOf(pLcd, selected) : nullptr;
    if (!pItem)
        return;
    pItem->inLcd = false;
    fillLists(false);
}

void CVSTLCDSetupDlg::onNudge(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CListBox* pLcd = lcdList();
    if (!pLcd)
        return;
    const int selected = pLcd->GetCurSel();
    if (selected < 0 && pLcd->GetCount() > 0) {
        AfxMessageBox("Select an item first");
        return;
    }
    const int target = selected + reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    if (selected < 0 || target < 0 || target >= pLcd->GetCount())
        return;
    CString text;
    pLcd->GetText(selected, text);
    const DWORD_PTR data = pLcd->GetItemData(selected);
    if (target <= selected) {
        pLcd->DeleteString(static_cast<UINT>(selected));
        pLcd->SetItemData(pLcd->InsertString(target, text), data);
    } else {
        pLcd->SetItemData(pLcd->InsertString(target + 1, text), data);
        pLcd->DeleteString(static_cast<UINT>(selected));
    }
    pLcd->SetCurSel(target);
}

void CVSTLCDSetupDlg::storeOrder()
{
    CListBox* pProject = projectList();
    CListBox* pLcd = lcdList();
    for (int i = 0; pProject && i < pProject->GetCount(); ++i)
        if (CLcdItem* pItem = itemOf(pProject, i)) {
            pItem->inLcd = false;
            pItem->lcdPosition = -1;
        }
    for (int i = 0; pLcd && i < pLcd->GetCount(); ++i)
        if (CLcdItem* pItem = itemOf(pLcd, i)) {
            pItem->inLcd = true;
            pItem->lcdPosition = i;
        }
}

void CVSTLCDSetupDlg::OnOK()
{
    storeOrder();
    CDialog::OnOK();
}

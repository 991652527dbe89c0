#include "templategui/lcd_gui_setup_dialog.h"

#include "platform/prompt.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/spin_button_ctrl.h"
#include "platform/ui/data_exchange.h"
#include "project/comma_list.h"
#include "project/units_field.h"
#include "resources/dialogs/lcd_gui_setup_dialog.h"
#include "templategui/lcd_preview_title.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

constexpr int kPreviewLines = 4;
constexpr int kPreviewChars = 16;
constexpr int kEnumListCapacity = UI_CTRL_TEXT_SIZE - 1;

CString menuGroupOf(const CUICtrl& ctrl) { return getMenuGroupPart(ctrl.cControlUnits); }

// The items of a comma list, counted from 1 up to nCount.
std::vector<CString> listItems(const CString& sList, int nCount)
{
    std::vector<CString> items;
    for (int i = 1; i <= nCount; ++i)
        items.push_back(getCommaListItem(sList, i));
    return items;
}

bool containsItem(const std::vector<CString>& items, const CString& sItem)
{
    return std::find(items.begin(), items.end(), sItem) != items.end();
}

// The items joined with commas, as many whole items as a record's text
// holds: a name is never cut.
CString joinWhole(const std::vector<CString>& items, int& nStored)
{
    CString list;
    int stored = 0;
    for (const CString& item : items) {
        const int length = list.GetLength() + (list.IsEmpty() ? 0 : 1) + item.GetLength();
        if (length > kEnumListCapacity)
            break;
        if (!list.IsEmpty())
            list += ",";
        list += item;
        ++stored;
    }
    nStored = stored;
    return list;
}

// A menu record's list, its item count as the high limit and its start.
void storeMenuList(CUICtrl& menu, const std::vector<CString>& items)
{
    int stored = 0;
    const CString list = joinWhole(items, stored);
    std::memcpy(menu.m_cEnumeratedListText, list.GetString(), static_cast<size_t>(list.GetLength()) + 1);
    menu.cEnumeratedList = menu.m_cEnumeratedListText;
    menu.fInitUserUINTValue = 0.0f;
    menu.fUserDisplayDataLoLimit = 0.0f;
    menu.fUserDisplayDataHiLimit = static_cast<float>(stored);
}

// The menu-group names of the controls, each whole name once, in list order.
std::vector<CString> menuGroupNames(const CUIControlList& controls)
{
    std::vector<CString> names;
    for (CUICtrl* p = controls.first(); p; p = controls.next(p)) {
        const CString name = menuGroupOf(*p);
        if (!name.IsEmpty() && !containsItem(names, name))
            names.push_back(name);
    }
    return names;
}

}  // namespace

BEGIN_MESSAGE_MAP(CLCDGUISetupDialog, CDialog)
    ON_BN_CLICKED(IDC_LCD_SETUP_ADD, &CLCDGUISetupDialog::OnAddItem)
    ON_BN_CLICKED(IDC_LCD_SETUP_REMOVE_ITEM, &CLCDGUISetupDialog::OnRemoveItem)
    ON_BN_CLICKED(IDC_LCD_SETUP_CONTROLS_MODE, &CLCDGUISetupDialog::OnProjectControls)
    ON_BN_CLICKED(IDC_LCD_SETUP_MENU_MODE, &CLCDGUISetupDialog::OnProjectMenuItems)
    ON_BN_CLICKED(IDC_LCD_SETUP_REMOVE_LCD, &CLCDGUISetupDialog::OnRemoveLCD)
    ON_NOTIFY(UDN_DELTAPOS, IDC_LCD_SETUP_MOVE, &CLCDGUISetupDialog::OnMoveInList)
END_MESSAGE_MAP()

CLCDGUISetupDialog::CLCDGUISetupDialog(CWnd* pParent) : CDialog(IDD_LCD_GUI_SETUP, pParent) {}

CLCDGUISetupDialog::~CLCDGUISetupDialog() = default;

void CLCDGUISetupDialog::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LCD_SETUP_PREVIEW, m_preview);
    DDX_Control(pDX, IDC_LCD_SETUP_BACKGROUND, m_BackgroundColour);
    DDX_Control(pDX, IDC_LCD_SETUP_ON, m_OnColour);
    DDX_Control(pDX, IDC_LCD_SETUP_OFF, m_OffColour);
}

CListBox* CLCDGUISetupDialog::candidateList() const
{
    return dynamic_cast<CListBox*>(GetDlgItem(IDC_LCD_SETUP_CANDIDATES));
}

CListBox* CLCDGUISetupDialog::lcdList() const { return dynamic_cast<CListBox*>(GetDlgItem(IDC_LCD_SETUP_ITEMS)); }

CSpinButtonCtrl* CLCDGUISetupDialog::moveArrows() const
{
    return dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_LCD_SETUP_MOVE));
}

// ---- the lists' rules ------------------------------------------------------

bool CLCDGUISetupDialog::isOnThisLcd(const CUICtrl& ctrl) const
{
    return ctrl.uControlType == kContinuousType && ctrl.nGUIRow == -1 && ctrl.nGUIColumn == -1 &&
           ctrl.uControlTheme[kOnLcdWord] == 1 && static_cast<int>(ctrl.uControlTheme[kLcdNumberWord]) == m_nLCDIndex;
}

bool CLCDGUISetupDialog::isCandidate(const CUICtrl& ctrl)
{
    return ctrl.uControlType == kContinuousType && ctrl.nGUIRow == -1 && ctrl.nGUIColumn == -1 &&
           ctrl.uControlTheme[kOnLcdWord] == 0 && ctrl.uControlTheme[kMenuRecordWord] == 0;
}

bool CLCDGUISetupDialog::hasMenuGroupNames(const CUIControlList& controls)
{
    return !menuGroupNames(controls).empty();
}

void CLCDGUISetupDialog::leaveLcd(CUICtrl& ctrl) const
{
    ctrl.uControlTheme[kOnLcdWord] = 0;
    ctrl.uControlTheme[kLcdNumberWord] = 0;
    ctrl.uControlTheme[kPositionWord] = 0;
}

CUICtrl* CLCDGUISetupDialog::controlOfItem(CListBox* pList, int nItem) const
{
    if (!pList || !m_pControls || nItem < 0)
        return nullptr;
    auto* pItem = static_cast<CUICtrl*>(pList->GetItemDataPtr(nItem));
    // Only a record of the project's list counts.
    for (CUICtrl* p = m_pControls->first(); p; p = m_pControls->next(p))
        if (p == pItem)
            return p;
    return nullptr;
}

// ---- opening ---------------------------------------------------------------

BOOL CLCDGUISetupDialog::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_OnColour.SetColour(m_clrLCDOn);
    m_OffColour.SetColour(m_clrLCDOff);
    m_BackgroundColour.SetColour(m_clrLCDBackground);

    m_preview.SetDisplaySize(kPreviewLines, kPreviewChars);
    m_preview.Clear();
    m_preview.SetCharSize(CMatrixStatic::kSmall);
    m_preview.SetAutoPadding(TRUE);
    m_preview.SetColours(m_clrLCDBackground, m_clrLCDOn, m_clrLCDOff);
    m_preview.SetLineText(0, lcdPreviewTitle());
    m_preview.SetLineText(1, "");
    m_preview.SetLineText(2, "LCD Color");
    m_preview.SetLineText(3, "Setup");

    m_savedControls.removeAll();
    if (m_pControls)
        for (CUICtrl* p = m_pControls->first(); p; p = m_pControls->next(p))
            m_savedControls.append(*p);

    fillLists();

    if (!m_pControls || !hasMenuGroupNames(*m_pControls)) {
        // Without menu groups there is nothing for the second mode.
        if (m_nMode != kModeControls) {
            m_nMode = kModeControls;
            fillLists();
        }
        for (int id : {IDC_LCD_SETUP_CONTROLS_MODE, IDC_LCD_SETUP_MENU_MODE, IDC_LCD_SETUP_MENU_CAPTION,
                       IDC_LCD_SETUP_MENU_NAME})
            if (CWnd* pItem = GetDlgItem(id))
                pItem->ShowWindow(SW_HIDE);
    }
    CheckDlgButton(IDC_LCD_SETUP_CONTROLS_MODE, m_nMode == kModeControls ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_LCD_SETUP_MENU_MODE, m_nMode == kModeMenuItems ? BST_CHECKED : BST_UNCHECKED);

    if (m_pMenuControl)
        m_sMenuName = m_pMenuControl->cControlName;
    SetDlgItemText(IDC_LCD_SETUP_MENU_NAME, m_sMenuName);
    applyModeToEdit();
    return TRUE;
}

void CLCDGUISetupDialog::applyModeToEdit()
{
    if (auto* pEdit = dynamic_cast<CEdit*>(GetDlgItem(IDC_LCD_SETUP_MENU_NAME)))
        pEdit->SetReadOnly(m_nMode == kModeControls);
}

// ---- the lists -------------------------------------------------------------

void CLCDGUISetupDialog::fillLists()
{
    CListBox* pLeft = candidateList();
    CListBox* pRight = lcdList();
    if (!pLeft || !pRight)
        return;
    pLeft->ResetContent();
    pRight->ResetContent();

    if (m_nMode == kModeControls) {
        SetDlgItemText(IDC_LCD_SETUP_LEFT_CAPTION, "Project Controls");
        if (m_pControls) {
            std::vector<CUICtrl*> members;
            for (CUICtrl* p = m_pControls->first(); p; p = m_pControls->next(p)) {
                if (isCandidate(*p))
                    pLeft->SetItemDataPtr(pLeft->AddString(p->cControlName), p);
                if (isOnThisLcd(*p))
                    members.push_back(p);
            }
            // Every member shows once, by its position (list order among
            // equal ones), whatever numbers the positions hold.
            std::stable_sort(members.begin(), members.end(), [](const CUICtrl* a, const CUICtrl* b) {
                return a->uControlTheme[kPositionWord] < b->uControlTheme[kPositionWord];
            });
            for (CUICtrl* p : members)
                pRight->SetItemDataPtr(pRight->AddString(p->cControlName), p);
        }
    } else {
        SetDlgItemText(IDC_LCD_SETUP_LEFT_CAPTION, "Project Menu Items");
        std::vector<CString> menuItems;
        if (m_pMenuControl)
            menuItems = listItems(m_pMenuControl->cEnumeratedList,
                                  static_cast<int>(m_pMenuControl->fUserDisplayDataHiLimit));
        if (m_pControls) {
            const CString menuList = m_pMenuControl ? CString(m_pMenuControl->cEnumeratedList) : CString();
            const std::vector<CString> inMenu =
                listItems(menuList, countCommaListItems(menuList));
            for (const CString& name : menuGroupNames(*m_pControls))
                if (!containsItem(inMenu, name))
                    pLeft->AddString(name);
        }
        for (const CString& item : menuItems)
            pRight->AddString(item);
    }

    if (CSpinButtonCtrl* pArrows = moveArrows()) {
        pArrows->SetRange32(0, pRight->GetCount() - 1);
        pArrows->SetPos32(0);
    }
}

void CLCDGUISetupDialog::OnAddItem()
{
    CListBox* pLeft = candidateList();
    CListBox* pRight = lcdList();
    const int selected = pLeft ? pLeft->GetCurSel() : LB_ERR;
    if (selected < 0) {
        AfxMessageBox("Click on a Project Control in the left list box.");
        return;
    }
    if (m_nMode == kModeControls) {
        CUICtrl* pCtrl = controlOfItem(pLeft, selected);
        if (!pCtrl)
            return;
        pCtrl->uControlTheme[kOnLcdWord] = 1;
        pCtrl->uControlTheme[kLcdNumberWord] = static_cast<UINT>(m_nLCDIndex);
        // The end of the list, after every member whatever numbers the
        // members' positions hold.
        UINT position = static_cast<UINT>(pRight->GetCount());
        for (int i = 0; i < pRight->GetCount(); ++i)
            if (const CUICtrl* pMember = controlOfItem(pRight, i))
                position = std::max(position, pMember->uControlTheme[kPositionWord] + 1);
        pCtrl->uControlTheme[kPositionWord] = position;
        pCtrl->uControlTheme[kDotRadiusWord] = static_cast<UINT>(m_nDotRadius);
        pCtrl->uControlTheme[kBackWord] = 0;
        pCtrl->uControlTheme[kFaceWord] = 0;
        pCtrl->uControlTheme[kDotWord] = 0;
        fillLists();
    } else {
        CString text;
        pLeft->GetText(selected, text);
        pRight->AddString(text);
        pLeft->DeleteString(static_cast<UINT>(selected));
    }
}

void CLCDGUISetupDialog::OnRemoveItem()
{
    CListBox* pLeft = candidateList();
    CListBox* pRight = lcdList();
    const int selected = pRight ? pRight->GetCurSel() : LB_ERR;
    if (selected < 0) {
        AfxMessageBox("Click on a Project Control in the right list box.");
        return;
    }
    if (m_nMode == kModeControls) {
        if (CUICtrl* pCtrl = controlOfItem(pRight, selected))
            leaveLcd(*pCtrl);
        UINT position = 0;
        for (int i = 0; i < pRight->GetCount(); ++i) {
            CUICtrl* pCtrl = controlOfItem(pRight, i);
            if (pCtrl && isOnThisLcd(*pCtrl))
                pCtrl->uControlTheme[kPositionWord] = position++;
        }
        fillLists();
    } else {
        CString text;
        pRight->GetText(selected, text);
        pLeft->AddString(text);
        pRight->DeleteString(static_cast<UINT>(selected));
    }
}

void CLCDGUISetupDialog::OnMoveInList(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    CListBox* pRight = lcdList();
    if (!pRight || pRight->GetCount() == 0)
        return;
    const int selected = pRight->GetCurSel();
    if (selected < 0) {
        AfxMessageBox("Select an item first");
        return;
    }
    const int target = selected - reinterpret_cast<NMUPDOWN*>(pNMHDR)->iDelta;
    if (target < 0 || target >= pRight->GetCount())
        return;
    CString text;
    pRight->GetText(selected, text);
    const DWORD_PTR data = pRight->GetItemData(selected);
    pRight->DeleteString(static_cast<UINT>(selected));
    pRight->InsertString(target, text);
    pRight->SetItemData(target, data);
    pRight->SetCurSel(target);
}

// ---- the mode --------------------------------------------------------------

void CLCDGUISetupDialog::OnProjectControls()
{
    if (IsDlgButtonChecked(IDC_LCD_SETUP_CONTROLS_MODE) != BST_CHECKED)
        return;
    m_nMode = kModeControls;
    applyModeToEdit();
    if (m_pControls)
        for (CUICtrl* p = m_pControls->first(); p; p = m_pControls->next(p))
            if (static_cast<int>(p->uControlTheme[kMenuLcdWord]) == m_nLCDIndex) {
                p->nGUIRow = -1;
                p->nGUIColumn = -1;
            }
    fillLists();
}

void CLCDGUISetupDialog::OnProjectMenuItems()
{
    if (IsDlgButtonChecked(IDC_LCD_SETUP_MENU_MODE) != BST_CHECKED)
        return;
    m_nMode = kModeMenuItems;
    applyModeToEdit();
    CListBox* pRight = lcdList();
    for (int i = 0; pRight && i < pRight->GetCount(); ++i)
        if (CUICtrl* pCtrl = controlOfItem(pRight, i)) {
            pCtrl->nGUIRow = -1;
            pCtrl->nGUIColumn = -1;
            leaveLcd(*pCtrl);
        }
    if (m_pMenuControl && m_pControls)
        storeMenuList(*m_pMenuControl, menuGroupNames(*m_pControls));
    fillLists();
}

// ---- closing ---------------------------------------------------------------

void CLCDGUISetupDialog::OnOK()
{
    CListBox* pRight = lcdList();
    if (m_nMode == kModeControls) {
        for (int i = 0; pRight && i < pRight->GetCount(); ++i)
            if (CUICtrl* pCtrl = controlOfItem(pRight, i))
                pCtrl->uControlTheme[kPositionWord] = static_cast<UINT>(i);
    } else if (m_pMenuControl && pRight) {
        // The menu lists the right list's items in their order, under the
        // name typed for it.
        std::vector<CString> items;
        for (int i = 0; i < pRight->GetCount(); ++i) {
            CString text;
            pRight->GetText(i, text);
            items.push_back(text);
        }
        // An unchanged menu keeps its record as it is (its start item too).
        if (items != listItems(m_pMenuControl->cEnumeratedList,
                               static_cast<int>(m_pMenuControl->fUserDisplayDataHiLimit)))
            storeMenuList(*m_pMenuControl, items);
        GetDlgItemText(IDC_LCD_SETUP_MENU_NAME, m_sMenuName);
        const size_t length = std::min<size_t>(static_cast<size_t>(m_sMenuName.GetLength()), UI_CTRL_TEXT_SIZE - 1);
        std::memcpy(m_pMenuControl->m_cControlNameText, m_sMenuName.GetString(), length);
        m_pMenuControl->m_cControlNameText[length] = '\0';
        m_pMenuControl->cControlName = m_pMenuControl->m_cControlNameText;
    }
    EndDialog(IDOK);
}

void CLCDGUISetupDialog::OnCancel()
{
    // Every record as it was: membership, position and slot, the knob look
    // an add gave, and a menu list rebuilt by the mode switch.
    if (m_pControls) {
        CUICtrl* pSaved = m_savedControls.first();
        for (CUICtrl* p = m_pControls->first(); p && pSaved; p = m_pControls->next(p)) {
            *p = *pSaved;
            pSaved = m_savedControls.next(pSaved);
        }
    }
    EndDialog(IDCANCEL);
}

void CLCDGUISetupDialog::OnRemoveLCD()
{
    CListBox* pLeft = candidateList();
    CListBox* pRight = lcdList();
    if (m_nMode == kModeControls) {
        for (int i = 0; pRight && i < pRight->GetCount(); ++i)
            if (CUICtrl* pCtrl = controlOfItem(pRight, i))
                leaveLcd(*pCtrl);
        fillLists();
    } else if (pLeft && pRight) {
        while (pRight->GetCount() > 0) {
            CString text;
            pRight->GetText(0, text);
            pLeft->AddString(text);
            pRight->DeleteString(0);
        }
    }
    m_bRemoveLCD = true;
    EndDialog(IDOK);
}

// ---- colours ---------------------------------------------------------------

void CLCDGUISetupDialog::showPreviewColours()
{
    m_preview.SetColours(m_clrLCDBackground, m_clrLCDOn, m_clrLCDOff);
    if (m_preview.GetSafeHwnd())
        m_preview.Invalidate(FALSE);
    Invalidate(TRUE);
}

LRESULT CLCDGUISetupDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == CColourPicker::kMsgColourChosen) {
        const COLORREF colour = static_cast<COLORREF>(wParam);
        switch (static_cast<int>(lParam)) {
        case IDC_LCD_SETUP_BACKGROUND: m_clrLCDBackground = colour; break;
        case IDC_LCD_SETUP_ON: m_clrLCDOn = colour; break;
        case IDC_LCD_SETUP_OFF: m_clrLCDOff = colour; break;
        default: break;
        }
        showPreviewColours();
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

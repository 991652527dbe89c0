// The vector joystick's four assignment lists (controls 60-63), each as a
// combo box and as a drop list over its place: filled from the project
// (design mode, with a setup item first) or from the attached plug-in (run
// mode, its variable's value chosen); a choice writes the plug-in's UINT
// variable and tells the plug-in, a setup item opens the combo set-up. The
// rack's combo boxes CMBO1-CMBO4 stay empty.
#include "prototype/view/designer_view.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "project/comma_list.h"
#include "project/dsp_project.h"
#include "project/shared_value.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/rack/rack_ids.h"

namespace {

struct AssignList {
    UINT controlId;
    int comboId;
    int placeId;
    const char* caption;
    const char* label;
};
constexpr AssignList kAssignLists[4] = {
    {60, velkari::rack::kJoystickListComboIds[0], velkari::rack::kJoystickDropListIds[0], "A Controls", "A"},
    {61, velkari::rack::kJoystickListComboIds[1], velkari::rack::kJoystickDropListIds[1], "B Controls", "B"},
    {62, velkari::rack::kJoystickListComboIds[2], velkari::rack::kJoystickDropListIds[2], "C Controls", "C"},
    {63, velkari::rack::kJoystickListComboIds[3], velkari::rack::kJoystickDropListIds[3], "D Controls", "D"},
};
constexpr const char* kDropSetupItem = "Select to Setup";
constexpr const char* kComboSetupItem = "Click to Setup";

// The drop lists' colours: button face, hot face, text, hot text; the
// chosen entry; the popup's selection and background.
constexpr COLORREF kFace = RGB(192, 192, 192);
constexpr COLORREF kHotFace = RGB(128, 128, 128);
constexpr COLORREF kText = RGB(0, 0, 0);
constexpr COLORREF kHotText = RGB(255, 255, 255);
constexpr COLORREF kChosen = RGB(255, 255, 255);
constexpr COLORREF kPopupSelection = RGB(211, 211, 211);
constexpr COLORREF kPopupBack = RGB(128, 128, 128);

// The items of an enumerated list, blanks for underscores, up to the first
// empty one.
std::vector<CString> enumItems(const CUICtrl* pControl)
{
    std::vector<CString> items;
    if (!pControl || !pControl->cEnumeratedList)
        return items;
    const CString list(pControl->cEnumeratedList);
    for (int n = 1;; ++n) {
        CString item = getCommaListItem(list, n);
        if (item.IsEmpty())
            break;
        item.Replace("_", " ");
        items.push_back(item);
    }
    return items;
}

int listIndexOf(int placeId)
{
    for (int k = 0; k < 4; ++k)
        if (kAssignLists[k].placeId == placeId)
            return k;
    return -1;
}

}  // namespace

bool CDesignerView::isJoystickListDesignMode() const { return hasProject() && m_pProject && !m_pModule; }

CUICtrl* CDesignerView::joystickListControl(UINT controlId) const
{
    if (hasProject() && m_pProject)
        return m_pProject->getControlById(static_cast<int>(controlId));
    return findPlugInControlById(controlId);
}

void CDesignerView::deleteJoystickDropLists()
{
    for (CDropButton*& pList : m_pJoystickDropList) {
        if (pList && pList->GetSafeHwnd())
            pList->DestroyWindow();
        delete pList;
        pList = nullptr;
    }
}

void CDesignerView::fillJoystickAssignLists()
{
    if (!GetSafeHwnd())
        return;
    deleteJoystickDropLists();
    CRect previous;
    for (int k = 0; k < 4; ++k) {
        const AssignList& list = kAssignLists[k];
        CRect r;
        if (CWnd* pPlace = GetDlgItem(list.placeId)) {
            pPlace->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        if (k > 0)
            r.top = previous.bottom + 2;
        previous = r;
        auto* pDrop = new CDropButton;
        pDrop->create(list.caption, r, this, static_cast<UINT>(list.placeId), kFace, kHotFace, kText, kHotText, nullptr,
                      kChosen);
        m_pJoystickDropList[k] = pDrop;
    }
    if (!hasProject() && !m_pModule)
        return;

    const bool bDesign = isJoystickListDesignMode();
    for (int k = 0; k < 4; ++k) {
        const AssignList& list = kAssignLists[k];
        CUICtrl* pControl = joystickListControl(list.controlId);
        const std::vector<CString> items = enumItems(pControl);
        const int nValue = pControl && pControl->m_pUserCookedUINTData
                               ? static_cast<int>(loadShared(pControl->m_pUserCookedUINTData))
                               : 0;

        CDropButton* pDrop = m_pJoystickDropList[k];
        if (CDropList* pList = pDrop->getDropList()) {
            pDrop->setCaptionFollowsSelection(true);
            pList->removeAllItems();
            pList->setSelectionColor(kPopupSelection);
            pList->setBackColor(kPopupBack);
            if (bDesign)
                pList->addItem(kDropSetupItem, kHotText, kText);
            for (const CString& item : items)
                pList->addItem(item, kHotText, kText);
            const int nChosen = pControl && pControl->m_pUserCookedUINTData ? nValue : 0;
            if (nChosen >= 0 && nChosen < pList->GetCount()) {
                pList->SetCurSel(nChosen);
                pList->setCurrentIndex(nChosen);
                CString text;
                pList->GetText(nChosen, text);
                pDrop->SetWindowText(text);
            }
        }
        pDrop->ShowWindow(SW_SHOW);
        pDrop->Invalidate();

        if (auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(list.comboId))) {
            pCombo->ResetContent();
            if (bDesign)
                pCombo->AddString(kComboSetupItem);
            if (pControl) {
                for (const CString& item : items)
                    pCombo->AddString(item);
                pCombo->SetCurSel(hasProject() ? 0 : nValue);
            } else {
                pCombo->SetCurSel(0);
            }
        }
    }
}

LRESULT CDesignerView::OnDropListChoice(WPARAM listId, LPARAM)
{
    const int id = static_cast<int>(listId);
    if (!isDropChoiceHandled(id))
        onJoystickDropListChoice(id);
    return 1;
}

bool CDesignerView::onJoystickDropListChoice(int listId)
{
    const int k = listIndexOf(listId);
    if (k < 0 || !m_pJoystickDropList[k])
        return false;
    CDropList* pList = m_pJoystickDropList[k]->getDropList();
    if (!pList)
        return false;
    const int nIndex = pList->GetCurSel();
    CString text;
    if (nIndex >= 0)
        pList->GetText(nIndex, text);
    return onJoystickListChoice(k, nIndex, text, kDropSetupItem);
}

void CDesignerView::onJoystickComboChange(UINT nComboId)
{
    for (int k = 0; k < 4; ++k) {
        if (kAssignLists[k].comboId != static_cast<int>(nComboId))
            continue;
        auto* pCombo = dynamic_cast<CComboBox*>(GetDlgItem(kAssignLists[k].comboId));
        if (!pCombo)
            return;
        const int nIndex = pCombo->GetCurSel();
        CString text;
        if (nIndex >= 0)
            pCombo->GetLBText(nIndex, text);
        onJoystickListChoice(k, nIndex, text, kComboSetupItem);
        return;
    }
}

bool CDesignerView::onJoystickListChoice(int nList, int nIndex, const CString& text, const char* pszSetupItem)
{
    const AssignList& list = kAssignLists[nList];
    if (m_pModule) {
        // Run mode: the chosen index into the plug-in's variable. No
        // selection writes nothing (it would be 0xFFFFFFFF).
        CUICtrl* pControl = findPlugInControlById(list.controlId);
        if (nIndex < 0 || !pControl || !pControl->m_pUserCookedUINTData)
            return false;
        storeShared(pControl->m_pUserCookedUINTData, static_cast<UINT>(nIndex));
        tellPlugIn(static_cast<int>(list.controlId));
        return true;
    }
    if (isJoystickListDesignMode() && text == pszSetupItem) {
        openComboSetup(static_cast<int>(list.controlId), list.label, true);
        return true;
    }
    return false;
}


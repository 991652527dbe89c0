// CDesignerView: the rack as the preview of the open project (its plug-in
// not loaded), one control definition stored into the project and shown in
// its place, controls removed from the project, and the direct settings of
// banks, switches, combo boxes and joystick lists.
#include "prototype/view/designer_view.h"

#include "project/dsp_project.h"
#include "controls/drop_button.h"
#include "controls/drop_list.h"
#include "platform/ui/controls/combo_box.h"
#include "project/units_field.h"
#include "prototype/rack/rack_ids.h"
#include "prototype/rack/slot_preview.h"

#include <cstring>

namespace rack = velkari::rack;

namespace {

CString recordName(const CUICtrl& ctrl)
{
    return ctrl.cControlName ? CString(ctrl.cControlName, static_cast<int>(strnlen(ctrl.cControlName, 1023)))
                             : CString();
}

}  // namespace

void CDesignerView::showControlInSlot(UINT slot, const CUICtrl& ctrl)
{
    if (slot >= static_cast<UINT>(kSlotCount))
        return;
    setSlotEnabled(slot, true);
    SetDlgItemText(rack::slotNameId(slot), recordName(ctrl));
    SetDlgItemText(rack::slotUnitsId(slot), getUnitsPart(ctrl.cControlUnits));
    if (CWnd* pFrame = GetDlgItem(rack::slotFrameId(slot)))
        pFrame->Invalidate(TRUE);
    SetDlgItemText(rack::slotEditId(slot), rack::previewSlotText(ctrl));
    if (m_SlotSliders[slot].GetSafeHwnd()) {
        m_SlotSliders[slot].SetRange(0, 256);
        m_SlotSliders[slot].SetPos(rack::previewPositionOf(ctrl));
    }
}

void CDesignerView::loadRackFromProject(CDSPProject* pProject)
{
    if (!pProject)
        return;
    for (UINT slot = 0; slot < static_cast<UINT>(kSlotCount); ++slot)
        if (const CUICtrl* pCtrl = pProject->getControlById(static_cast<int>(slot)))
            showControlInSlot(slot, *pCtrl);
    for (UINT id = rack::kFirstBankControl; id <= rack::kLastSwitchControl; ++id)
        if (const CUICtrl* pCtrl = pProject->getControlById(static_cast<int>(id)))
            labelBankOrSwitchFromControl(id, pCtrl);
    m_nTrackPadXControl = pProject->m_uX_TrackPadIndex;
    m_nTrackPadYControl = pProject->m_uY_TrackPadIndex;
    centreVectorJoystick();
    setupAssignableButtons(true);
    if (GetSafeHwnd()) {
        Invalidate(TRUE);
        UpdateWindow();
    }
}

void CDesignerView::applySliderControl(UINT slot, const CUICtrl* pDefinition, CDSPProject* pProject, bool bAppendOnly)
{
    if (!pDefinition || !pProject)
        return;
    // The project keeps a copy with texts of its own.
    const CUICtrl copy(*pDefinition);
    if (bAppendOnly) {
        pProject->m_UIControlList.append(copy);
        return;
    }
    showControlInSlot(slot, copy);
    labelBankOrSwitchFromControl(slot, &copy);
    if (pProject->getControlById(static_cast<int>(slot)))
        pProject->m_UIControlList.updateByID(copy);
    else
        pProject->m_UIControlList.append(copy);
}

void CDesignerView::removeProjectControlById(UINT controlId)
{
    if (const CUICtrl* pCtrl = m_pProject ? m_pProject->getControlById(static_cast<int>(controlId)) : nullptr)
        m_pProject->m_UIControlList.removeByID(*pCtrl);
}

bool CDesignerView::removeProjectControlByName(const CString& variableName)
{
    if (!m_pProject)
        return false;
    CUIControlList& list = m_pProject->m_UIControlList;
    int found = -1;
    for (int i = 0; const CUICtrl* pCtrl = list.getAt(i); ++i)
        if (pCtrl->cVariableName && variableName == pCtrl->cVariableName) {
            found = i;
            break;
        }
    if (found < 0)
        return false;
    // That very record goes (another with the same id may stand before it).
    CUIControlList kept;
    for (int i = 0; const CUICtrl* pCtrl = list.getAt(i); ++i)
        if (i != found)
            kept.append(*pCtrl);
    list = kept;
    return true;
}

void CDesignerView::setRadioBankSelection(UINT controlId, int nIndex)
{
    if (controlId < rack::kFirstBankControl || controlId > rack::kLastBankControl)
        return;
    const rack::BankIds& bank = rack::kBankIds[controlId - rack::kFirstBankControl];
    for (int k = 0; k < rack::kButtonsPerBank; ++k)
        if (CWnd* pButton = GetDlgItem(bank.buttons[k]))
            pButton->SendMessage(BM_SETCHECK, k == nIndex ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CDesignerView::setSwitchState(UINT controlId, bool bOn) { setSwitchOn(controlId, bOn); }

void CDesignerView::setComboSelection(UINT controlId, int nIndex)
{
    if (const int id = rack::comboBoxId(controlId); id && GetDlgItem(id))
        SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
}

void CDesignerView::setJoystickListSelection(UINT controlId, int nIndex)
{
    const int id = rack::joystickListComboId(controlId);
    if (!id)
        return;
    if (GetDlgItem(id))
        SendDlgItemMessage(id, CB_SETCURSEL, static_cast<WPARAM>(nIndex), 0);
    // The drop button over the list shows the same choice as its caption.
    CDropButton* pButton = getJoystickDropList(static_cast<int>(controlId - rack::kFirstJoystickListControl));
    CDropList* pList = pButton ? pButton->getDropList() : nullptr;
    if (!pList || !pList->GetSafeHwnd())
        return;
    pList->SetCurSel(nIndex);
    CString text;
    if (const int selected = pList->GetCurSel(); selected >= 0)
        pList->GetText(selected, text);
    pButton->SetWindowText(text);
}

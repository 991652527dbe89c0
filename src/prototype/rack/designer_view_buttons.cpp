// The rack's radio banks, switches and assignable buttons: a click writes
// the loaded plug-in's variable and tells the plug-in which control changed.
// Also the assignable buttons' captions and set-up, the routing buttons'
// disabling and the style and visibility of the slot labels.
#include "prototype/view/designer_view.h"

#include "project/dsp_project.h"
#include "prototype/dialogs/assignable_button_dlg.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "controls/rack_binding_radio.h"
#include "platform/prompt.h"
#include "project/shared_value.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <atomic>
#include <cstdint>
#include <cstring>

using namespace velkari::rack;

namespace {

constexpr int kFirstAssignableControl = 50;
constexpr int kAssignableButtonIds[3] = {IDC_ASSIGN_B1, IDC_ASSIGN_B2, IDC_ASSIGN_B3};

// A text the plug-in owns: read no further than its buffers reach.
CString plugInText(const char* pText, const char* pFallback)
{
    if (!pText)
        return pFallback;
    return CString(pText, static_cast<int>(strnlen(pText, 1023)));
}

}  // namespace

void CDesignerView::onRadioBankButton(UINT nID)
{
    const int nIndex = buttonIndexFromId(static_cast<int>(nID));
    if (nIndex < 0 || nIndex >= kBankCount * kButtonsPerBank || !m_pModule)
        return;
    const int nBank = nIndex / kButtonsPerBank;
    const int nControlId = static_cast<int>(kFirstBankControl) + nBank;
    if (CPlugIn* pPlugIn = m_pModule->getPlugIn()) {
        if (CDSPFilterControl* pControl = m_pModule->getControlByID(nControlId)) {
            storeShared(pControl->m_pUINTData, static_cast<UINT>(nIndex % kButtonsPerBank));
            m_pModule->callPlugIn("userInterfaceChange", [&] { pPlugIn->userInterfaceChange(nControlId); });
            onRackValueChanged();
            return;
        }
    }
    // A built-in module: the bank's binding knows the control's choices.
    if (CDSPRadioButtonCtrl* pBinding = m_RadioBindings.getAt(nBank)) {
        pBinding->onButtonClicked(this, static_cast<int>(nID));
        onRackValueChanged();
        refreshRackBindings();
    }
}

void CDesignerView::tellPlugIn(int nControlId)
{
    if (CPlugIn* pPlugIn = m_pModule ? m_pModule->getPlugIn() : nullptr)
        m_pModule->callPlugIn("userInterfaceChange", [&] { pPlugIn->userInterfaceChange(nControlId); });
}

void CDesignerView::onSwitch(UINT nID)
{
    const int nControlId = controlIdFromButtonId(static_cast<int>(nID));
    if (nControlId < static_cast<int>(kFirstSwitchControl) || !moduleWrapsPlugIn())
        return;
    CDSPFilterControl* pControl = m_pModule->getControlByID(nControlId);
    if (!pControl)
        return;
    const CxSkinButton& sw = m_Switches[nControlId - static_cast<int>(kFirstSwitchControl)];
    storeShared(pControl->m_pUINTData, sw.m_bToggleOn ? 1u : 0u);
    tellPlugIn(nControlId);
    onRackValueChanged();
}

void CDesignerView::onAssignableButton(int nButton)
{
    if (!moduleWrapsPlugIn())
        return;
    tellPlugIn(kFirstAssignableControl + nButton);
    onRackValueChanged();
}

void CDesignerView::onAssignableButton1() { onAssignableButton(0); }
void CDesignerView::onAssignableButton2() { onAssignableButton(1); }
void CDesignerView::onAssignableButton3() { onAssignableButton(2); }

void CDesignerView::onTrackPadLabelClicked()
{
    // The same event as B2, without the rack's refresh.
    if (moduleWrapsPlugIn())
        tellPlugIn(kFirstAssignableControl + 1);
}

void CDesignerView::openAssignableButtonSetup()
{
    if (!hasProject()) {
        AfxMessageBox("Open or Create a new Project first!");
        return;
    }
    if (refuseSetupWhileExiting())
        return;
    CAssignableButtonDlg dlg(this);
    dlg.m_sButton1Name = m_pProject->m_AssignButton1Name;
    dlg.m_sButton2Name = m_pProject->m_AssignButton2Name;
    dlg.m_sButton3Name = m_pProject->m_AssignButton3Name;
    dlg.m_bLatching1 = m_pProject->m_bLatchingAssignButton1;
    dlg.m_bLatching2 = m_pProject->m_bLatchingAssignButton2;
    dlg.m_bLatching3 = m_pProject->m_bLatchingAssignButton3;
    // The project may go while the dialog is open (an Open Project that
    // waited for its IDE to close): the names are stored into no other.
    const SetupProject openedFor = setupProject();
    if (dlg.DoModal() != IDOK)
        return;
    if (isSetupProjectGone(openedFor))
        return;
    CDSPProject& project = *m_pProject;
    project.m_bLatchingAssignButton1 = dlg.m_bLatching1;
    project.m_bLatchingAssignButton2 = dlg.m_bLatching2;
    project.m_bLatchingAssignButton3 = dlg.m_bLatching3;
    project.m_AssignButton1Name = dlg.m_sButton1Name;
    project.m_AssignButton2Name = dlg.m_sButton2Name;
    project.m_AssignButton3Name = dlg.m_sButton3Name;
    synchronizeCode();
    setupAssignableButtons(true);
    saveProject();
}

void CDesignerView::setupAssignableButtons(bool bFromProject)
{
    CString names[3];
    bool latching[3];
    if (bFromProject) {
        if (!m_pProject)
            return;
        const CDSPProject& project = *m_pProject;
        names[0] = project.m_AssignButton1Name;
        names[1] = project.m_AssignButton2Name;
        names[2] = project.m_AssignButton3Name;
        latching[0] = project.m_bLatchingAssignButton1;
        latching[1] = project.m_bLatchingAssignButton2;
        latching[2] = project.m_bLatchingAssignButton3;
    } else {
        if (!moduleWrapsPlugIn())
            return;
        const CPlugIn* pPlugIn = m_pModule->getPlugIn();
        names[0] = plugInText(pPlugIn->m_AssignButton1Name, "B1");
        names[1] = plugInText(pPlugIn->m_AssignButton2Name, "B2");
        names[2] = plugInText(pPlugIn->m_AssignButton3Name, "B3");
        latching[0] = pPlugIn->m_bLatchingAssignButton1;
        latching[1] = pPlugIn->m_bLatchingAssignButton2;
        latching[2] = pPlugIn->m_bLatchingAssignButton3;
    }
    for (int i = 0; i < 3; ++i) {
        CxSkinButton* pButton = panelButton(kAssignableButtonIds[i]);
        if (!pButton || !pButton->GetSafeHwnd())
            continue;
        pButton->SetWindowText(names[i]);
        pButton->m_bToggle = latching[i];
    }
}

void CDesignerView::syncRackButtonsFromVariables()
{
    for (UINT uId = kFirstBankControl; uId <= kLastSwitchControl; ++uId)
        showRackButtonVariable(uId);
}

void CDesignerView::showRackButtonVariable(UINT uControlId)
{
    if (!moduleWrapsPlugIn() || uControlId < kFirstBankControl || uControlId > kLastSwitchControl)
        return;
    CDSPFilterControl* pControl = m_pModule->getControlByID(static_cast<int>(uControlId));
    if (!pControl || !pControl->m_pUINTData)
        return;
    const UINT uValue = loadShared(pControl->m_pUINTData);
    if (uControlId >= kFirstSwitchControl) {
        setSwitchOn(uControlId, uValue != 0);
        return;
    }
    if (uValue >= static_cast<UINT>(kButtonsPerBank))
        return;
    const BankIds& bank = kBankIds[uControlId - kFirstBankControl];
    for (int k = 0; k < kButtonsPerBank; ++k)
        if (CWnd* pButton = GetDlgItem(bank.buttons[k]))
            pButton->SendMessage(BM_SETCHECK, static_cast<UINT>(k) == uValue ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CDesignerView::resetAssignableButtonLabels()
{
    static const char* const kCaptions[3] = {"B1", "B2", "B3"};
    for (int i = 0; i < 3; ++i)
        SetDlgItemText(kAssignableButtonIds[i], kCaptions[i]);
}

void CDesignerView::disableRoutingButtons()
{
    // "1 -> 1" and "1 -> 2" keep their state.
    for (int id : {IDC_ROUTE_INSERT, IDC_ROUTE_AUX, IDC_ROUTE_2_2})
        if (CWnd* pButton = GetDlgItem(id))
            pButton->EnableWindow(FALSE);
}

void CDesignerView::setSlotLabelStyle(DWORD dwStyle)
{
    if (dwStyle == m_dwSlotLabelStyle)
        return;
    // The 40 slot labels and the frame of the bank column.
    for (UINT slot = 0; slot < kSlotCount; ++slot)
        if (CWnd* pLabel = GetDlgItem(slotLabelId(slot)))
            pLabel->ModifyStyle(m_dwSlotLabelStyle, dwStyle, 0);
    if (CWnd* pLabel = GetDlgItem(kBankColumnFrameId))
        pLabel->ModifyStyle(m_dwSlotLabelStyle, dwStyle, 0);
    m_dwSlotLabelStyle = dwStyle;
}

void CDesignerView::showSlotLabels(int nCmdShow, bool bOnlyWithVisibleSlider)
{
    for (UINT slot = 0; slot < kSlotCount; ++slot) {
        CWnd* pLabel = GetDlgItem(slotLabelId(slot));
        if (!pLabel)
            continue;
        int nShow = nCmdShow;
        if (bOnlyWithVisibleSlider && nCmdShow == SW_SHOW) {
            // The slider's own visibility, whether or not the view is on screen.
            CWnd* pSlider = GetDlgItem(slotSliderId(slot));
            if (!pSlider || !(pSlider->GetStyle() & WS_VISIBLE))
                nShow = SW_HIDE;
        }
        pLabel->ShowWindow(nShow);
    }
}

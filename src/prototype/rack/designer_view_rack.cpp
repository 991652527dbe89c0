// CDesignerView: the rack. Showing and hiding its items, hit tests for the
// right-click set-up, building it from the attached module's controls, and
// returning it to its empty state when the module goes.
//
// Every rack item is a fixed item of form 171: nothing is created here, only
// shown, hidden, captioned and bound (rack_ids.h has the tables).
#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "project/comma_list.h"
#include "project/shared_value.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

#include <cstring>

namespace rack = velkari::rack;

namespace {

constexpr UINT kBankControls[rack::kBankCount] = {41, 42, 43, 44};

CString numberText(int n)
{
    CString text;
    text.Format("%d", n);
    return text;
}

}  // namespace

// ---- small item helpers ----

void CDesignerView::showRackItem(int nID, int nCmdShow)
{
    if (CWnd* pItem = nID ? GetDlgItem(nID) : nullptr)
        pItem->ShowWindow(nCmdShow);
}

void CDesignerView::enableRackItem(int nID, bool bEnable)
{
    if (CWnd* pItem = nID ? GetDlgItem(nID) : nullptr)
        pItem->EnableWindow(bEnable ? TRUE : FALSE);
}

CxSkinButton* CDesignerView::switchButton(UINT controlId)
{
    if (controlId < rack::kFirstSwitchControl || controlId > rack::kLastSwitchControl)
        return nullptr;
    return &m_Switches[controlId - rack::kFirstSwitchControl];
}

void CDesignerView::setSwitchOn(UINT controlId, bool bOn)
{
    if (CxSkinButton* pSwitch = switchButton(controlId); pSwitch && pSwitch->GetSafeHwnd()) {
        pSwitch->m_bToggleOn = bOn;
        pSwitch->Invalidate(TRUE);
    }
}

// ---- show / hide ----

void CDesignerView::setSlotVisible(UINT slot, int nCmdShow)
{
    if (slot >= static_cast<UINT>(kSlotCount))
        return;
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        showRackItem(rack::slotFrameId(s), SW_HIDE);
    for (int id : {rack::slotSliderId(slot), rack::slotEditId(slot), rack::slotNameId(slot), rack::slotLabelId(slot)})
        showRackItem(id, nCmdShow);
    // The value box shows the units after the value; the units label stays hidden.
    showRackItem(rack::slotUnitsId(slot), SW_HIDE);
}

void CDesignerView::hideAllSlots()
{
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        showRackItem(rack::slotLabelId(s), SW_HIDE);
    showRackItem(rack::kBankColumnFrameId, SW_HIDE);
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        for (int id : {rack::slotSliderId(s), rack::slotEditId(s), rack::slotNameId(s), rack::slotUnitsId(s),
                       rack::slotFrameId(s)})
            showRackItem(id, SW_HIDE);
}

void CDesignerView::showAllRackControls()
{
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        showRackItem(rack::slotLabelId(s), SW_SHOW);
    for (int k = 0; k < rack::kMeterCount; ++k) {
        showRackItem(rack::kMeterLabelIds[k], SW_SHOW);
        if (m_ControlMeter[k].GetSafeHwnd())
            m_ControlMeter[k].ShowWindow(SW_SHOW);
    }
    for (int id : rack::kSwitchButtonIds)
        showRackItem(id, SW_SHOW);
    for (const rack::BankIds& bank : rack::kBankIds) {
        for (int id : bank.buttons)
            showRackItem(id, SW_SHOW);
        showRackItem(bank.label, SW_SHOW);
        showRackItem(bank.frame, SW_HIDE);
    }
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        showRackItem(rack::slotFrameId(s), SW_HIDE);
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        for (int id : {rack::slotSliderId(s), rack::slotEditId(s), rack::slotNameId(s)})
            showRackItem(id, SW_SHOW);
}

void CDesignerView::showBankOrSwitch(UINT controlId, bool bShow)
{
    if (controlId >= rack::kFirstSwitchControl && controlId <= rack::kLastSwitchControl) {
        showRackItem(rack::switchButtonId(controlId), bShow ? SW_SHOW : SW_HIDE);
        return;
    }
    if (controlId < rack::kFirstBankControl || controlId > rack::kLastBankControl)
        return;
    const rack::BankIds& bank = rack::kBankIds[controlId - rack::kFirstBankControl];
    if (bShow) {
        // The first button is the bank's choice; the caller sets which buttons show.
        for (int k = 0; k < rack::kButtonsPerBank; ++k)
            if (CWnd* pButton = GetDlgItem(bank.buttons[k]))
                pButton->SendMessage(BM_SETCHECK, k == 0 ? BST_CHECKED : BST_UNCHECKED, 0);
        showRackItem(bank.label, SW_SHOW);
        return;
    }
    for (int id : bank.buttons)
        showRackItem(id, SW_HIDE);
    showRackItem(bank.label, SW_HIDE);
    if (controlId != rack::kFirstBankControl)
        showRackItem(bank.frame, SW_HIDE);
}

// ---- hit tests ----

bool CDesignerView::isPointInControl(POINT pt, int nID) const
{
    CWnd* pItem = nID ? GetDlgItem(nID) : nullptr;
    if (!pItem)
        return false;
    CRect rect;
    pItem->GetWindowRect(&rect);
    ScreenToClient(&rect);
    return rect.PtInRect(pt) != FALSE;
}

int CDesignerView::hitTestSlot(POINT pt) const
{
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        if (isPointInControl(pt, rack::slotLabelId(s)) || isPointInControl(pt, rack::slotEditId(s)) ||
            isPointInControl(pt, rack::slotSliderId(s)))
            return static_cast<int>(s);
    return -1;
}

int CDesignerView::hitTestBankOrSwitch(POINT pt) const
{
    for (UINT id : kBankControls)
        if (isPointInControl(pt, rack::bankFrameId(id)))
            return static_cast<int>(id);
    for (UINT id = rack::kFirstSwitchControl; id <= rack::kLastSwitchControl; ++id)
        if (isPointInControl(pt, rack::switchFrameId(id)))
            return static_cast<int>(id);
    return -1;
}

int CDesignerView::hitTestMeter(POINT pt) const
{
    for (UINT id = rack::kFirstMeterControl; id <= rack::kLastMeterControl; ++id)
        if (isPointInControl(pt, rack::meterPlaceholderId(id)))
            return static_cast<int>(id);
    return -1;
}

bool CDesignerView::hitTestLCD(POINT pt) const { return isPointInControl(pt, rack::kLCDFrameId); }

bool CDesignerView::hitTestAssignableButtons(POINT pt) const
{
    return isPointInControl(pt, rack::kAssignableFrameId);
}

// ---- building ----

bool CDesignerView::buildRack(CDSPFilter* pModule)
{
    if (!pModule)
        return true;
    m_pModule = pModule;
    const bool bWindow = GetSafeHwnd() != nullptr;
    if (bWindow)
        SetRedraw(FALSE);

    // The LCD's wheel starts again at its first control.
    initAlphaWheelLCD();

    deleteRackBindings();
    resetRackControls();
    hideAllSlots();

    // Sliders: a continuous control takes the slot its id names.
    forEachControlOfType(DSP_CONTROL_SLIDER, [&](CDSPFilterControl* pControl) {
        if (pControl->m_uControlId >= static_cast<UINT>(kSlotCount)) {
            if (!rack::isOffRackControlId(pControl->m_uControlId))
                reportUnplacedControl(pControl, "slider");
            return true;
        }
        const UINT slot = pControl->m_uControlId;
        auto* pBinding = new CDSPSliderCtrl;
        pBinding->m_pControl = pControl;
        pBinding->m_nSliderId = rack::slotSliderId(slot);
        pBinding->m_nEditId = rack::slotEditId(slot);
        pBinding->m_nUnitsId = rack::slotUnitsId(slot);
        pBinding->m_nNameId = rack::slotNameId(slot);
        pBinding->m_pParentWnd = this;
        if (bWindow)
            pBinding->attachToWindow(this);
        m_SliderBindings.AddTail(pBinding);
        return true;
    });

    // The block diagram's coefficients, taken anew (none without a direct-entry control).
    takeCoefficients();

    CPlugIn* pPlugIn = pModule->getPlugIn();
    if (pPlugIn)
        bindPlugInRadioControls();
    else
        bindModuleRadioControls();

    refreshRackBindings();
    setupMeterBank();

    if (pPlugIn) {
        m_nTrackPadXControl = static_cast<int>(pPlugIn->m_uX_TrackPadIndex);
        m_nTrackPadYControl = static_cast<int>(pPlugIn->m_uY_TrackPadIndex);
        setupAssignableButtons(false);
    }

    // The joystick starts on its centre with the module's lists.
    centreVectorJoystick();

    if (bWindow) {
        SetRedraw(TRUE);
        Invalidate(TRUE);
        UpdateWindow();
    }
    return true;
}

void CDesignerView::forEachControlOfType(UINT uType, const std::function<bool(CDSPFilterControl*)>& visit)
{
    // The module walks its own list (a module built from sections walks
    // theirs); every answer lies past the one before, and a walk that does
    // not move on ends.
    int position = 0;
    for (;;) {
        const int before = position;
        CDSPFilterControl* pControl = m_pModule->findNextControlOfType(uType, &position);
        if (!pControl || !visit(pControl) || position <= before)
            return;
    }
}

void CDesignerView::reportUnplacedControl(const CDSPFilterControl* pControl, const char* pszKind)
{
    CString line;
    line.Format("The rack has no place for the %s \"%s\" (control id %u)", pszKind,
                pControl->m_sControlName.GetString(), pControl->m_uControlId);
    addStatusText(line);
}

void CDesignerView::bindPlugInRadioControls()
{
    for (UINT id = rack::kFirstBankControl; id <= rack::kLastSwitchControl; ++id)
        showBankOrSwitch(id, false);
    // At most eight radio controls, in list order; one with an id that names
    // no bank or switch still counts.
    int taken = 0;
    forEachControlOfType(DSP_CONTROL_RADIO_SWITCH, [&](CDSPFilterControl* pControl) {
        if (taken == rack::kBankCount + rack::kSwitchCount) {
            reportUnplacedControl(pControl, "radio switch");
            return true;
        }
        ++taken;
        if (pControl->m_uControlId < rack::kFirstBankControl || pControl->m_uControlId > rack::kLastSwitchControl) {
            reportUnplacedControl(pControl, "radio switch");
            return true;
        }
        const int nValue = pControl->m_pUINTData ? static_cast<int>(loadShared(pControl->m_pUINTData)) : 0;
        labelBankOrSwitch(pControl->m_uControlId, pControl->m_sEnumeratedList, pControl->m_sControlName, nValue);
        showBankOrSwitch(pControl->m_uControlId, true);
        selectBankButton(pControl->m_uControlId, nValue);
        return true;
    });
}
void CDesignerView::selectBankButton(UINT bankControlId, int nValue)
{
    // A bank shows the plug-in's current choice when that button is there.
    if (bankControlId < rack::kFirstBankControl || bankControlId > rack::kLastBankControl || nValue <= 0 ||
        nValue >= rack::kButtonsPerBank)
        return;
    const rack::BankIds& bank = rack::kBankIds[bankControlId - rack::kFirstBankControl];
    CWnd* pChoice = GetDlgItem(bank.buttons[nValue]);
    if (!pChoice || !pChoice->IsWindowEnabled())
        return;
    for (int k = 0; k < rack::kButtonsPerBank; ++k)
        if (CWnd* pButton = GetDlgItem(bank.buttons[k]))
            pButton->SendMessage(BM_SETCHECK, k == nValue ? BST_CHECKED : BST_UNCHECKED, 0);
}

void CDesignerView::bindModuleRadioControls()
{
    // The k-th radio control of a built-in module fills bank k: its options on
    // the buttons, its title on the bank's label and frame.
    int bank = 0;
    forEachControlOfType(DSP_CONTROL_RADIO_SWITCH, [&](CDSPFilterControl* pControl) {
        if (bank == rack::kBankCount) {
            reportUnplacedControl(pControl, "radio switch");
            return true;
        }
        const rack::BankIds& ids = rack::kBankIds[bank];
        auto* pBinding = new CDSPRadioButtonCtrl;
        pBinding->m_pControl = pControl;
        const int options = pControl->countType404Variables();
        pBinding->setCount(options);
        int recorded = 0;
        for (int j = 0; j < rack::kButtonsPerBank; ++j) {
            CDSPFilterVariable* pItem = pControl->getRadioItem(j);
            if (pItem && pItem->m_nKind == DSP_VARIABLE_ENUM_ENTRY && recorded < options) {
                SetDlgItemText(ids.buttons[j], pItem->m_sName);
                pBinding->m_pButtonIds[static_cast<size_t>(recorded++)] = ids.buttons[j];
                showRackItem(ids.buttons[j], SW_SHOW);
            } else if (pItem && pItem->m_nKind == DSP_VARIABLE_ENUM_VARIABLE) {
                SetDlgItemText(ids.frame, pItem->m_sName);
                SetDlgItemText(ids.label, pItem->m_sName);
                showRackItem(ids.buttons[j], SW_HIDE);
            } else {
                showRackItem(ids.buttons[j], SW_HIDE);
            }
        }
        pBinding->m_nCount = recorded;
        showRackItem(ids.frame, bank == 0 ? SW_HIDE : SW_SHOW);
        pBinding->attachToWindow(this);
        m_RadioBindings.AddTail(pBinding);
        ++bank;
        return true;
    });
    for (; bank < rack::kBankCount; ++bank) {
        const rack::BankIds& ids = rack::kBankIds[bank];
        for (int id : ids.buttons)
            showRackItem(id, SW_HIDE);
        showRackItem(ids.frame, SW_HIDE);
        showRackItem(ids.label, SW_HIDE);
    }
}

void CDesignerView::showBoundSlots()
{
    const int count = static_cast<int>(m_SliderBindings.GetCount());
    for (int i = 0; i < count; ++i) {
        CDSPSliderCtrl* pBinding = m_SliderBindings.getAt(i);
        const int slot = pBinding ? rack::slotFromSliderId(pBinding->m_nSliderId) : -1;
        if (slot < 0)
            continue;
        if (GetSafeHwnd())
            pBinding->updateDisplay(this);
        const bool bShown = !pBinding->m_pControl || pBinding->m_pControl->isShownInRack();
        setSlotVisible(static_cast<UINT>(slot), bShown ? SW_SHOW : SW_HIDE);
    }
}

void CDesignerView::labelBankOrSwitch(UINT controlId, const CString& sEnumList, const CString& sName, int nValue)
{
    if (controlId >= rack::kFirstBankControl && controlId <= rack::kLastBankControl) {
        const rack::BankIds& bank = rack::kBankIds[controlId - rack::kFirstBankControl];
        SetDlgItemText(bank.label, sName);
        showRackItem(bank.label, SW_SHOW);
        for (int k = 0; k < rack::kButtonsPerBank; ++k) {
            const CString item = getCommaListItem(sEnumList, k + 1);
            const bool bUsed = !item.IsEmpty();
            enableRackItem(bank.buttons[k], bUsed);
            showRackItem(bank.buttons[k], bUsed ? SW_SHOW : SW_HIDE);
            if (bUsed)
                SetDlgItemText(bank.buttons[k], item);
        }
        return;
    }
    if (CxSkinButton* pSwitch = switchButton(controlId); pSwitch && pSwitch->GetSafeHwnd()) {
        pSwitch->EnableWindow(TRUE);
        pSwitch->ShowWindow(SW_SHOW);
        pSwitch->SetWindowText(sName);
        setSwitchOn(controlId, nValue != 0);
    }
}

void CDesignerView::labelBankOrSwitchFromControl(UINT controlId, const CUICtrl* pControl)
{
    if (!pControl)
        return;
    auto boundedText = [](const char* pText) {
        return pText ? CString(pText, static_cast<int>(strnlen(pText, 1023))) : CString();
    };
    const CString sName = boundedText(pControl->cControlName);
    if (CxSkinButton* pSwitch = switchButton(controlId)) {
        if (pSwitch->GetSafeHwnd()) {
            pSwitch->EnableWindow(TRUE);
            pSwitch->ShowWindow(SW_SHOW);
            pSwitch->SetWindowText(sName);
        }
        return;
    }
    labelBankOrSwitch(controlId, boundedText(pControl->cEnumeratedList), sName, 0);
}

// ---- reset ----

void CDesignerView::clearSlot(UINT slot)
{
    if (slot >= static_cast<UINT>(kSlotCount))
        return;
    SetDlgItemText(rack::slotNameId(slot), "Control " + numberText(static_cast<int>(slot)));
    SetDlgItemText(rack::slotEditId(slot), "");
    if (m_SlotSliders[slot].GetSafeHwnd()) {
        m_SlotSliders[slot].SetRange(0, 256);
        m_SlotSliders[slot].SetPos(256);
    }
    SetDlgItemText(rack::slotUnitsId(slot), "");
}

void CDesignerView::setSlotEnabled(UINT slot, bool bEnable)
{
    if (slot >= static_cast<UINT>(kSlotCount))
        return;
    enableRackItem(rack::slotNameId(slot), true);
    enableRackItem(rack::slotUnitsId(slot), true);
    enableRackItem(rack::slotEditId(slot), bEnable);
    enableRackItem(rack::slotSliderId(slot), bEnable);
}

CString CDesignerView::defaultBankButtonCaption(int bank, int button)
{
    return "RB " + numberText(11 + rack::kButtonsPerBank * bank + button);
}

void CDesignerView::captionBankDefaults(int bank)
{
    // "Bank 0".."Bank 3", and the buttons' running numbers.
    const rack::BankIds& ids = rack::kBankIds[bank];
    SetDlgItemText(ids.label, "Bank " + numberText(bank));
    for (int k = 0; k < rack::kButtonsPerBank; ++k)
        SetDlgItemText(ids.buttons[k], defaultBankButtonCaption(bank, k));
}

void CDesignerView::resetBankOrSwitchLabels(UINT controlId)
{
    if (controlId >= rack::kFirstBankControl && controlId <= rack::kLastBankControl) {
        const int bank = static_cast<int>(controlId - rack::kFirstBankControl);
        captionBankDefaults(bank);
        for (int id : rack::kBankIds[bank].buttons) {
            showRackItem(id, SW_SHOW);
            enableRackItem(id, true);
        }
        return;
    }
    if (CxSkinButton* pSwitch = switchButton(controlId); pSwitch && pSwitch->GetSafeHwnd()) {
        pSwitch->SetWindowText("SW " + numberText(static_cast<int>(controlId - rack::kFirstSwitchControl) + 1));
        setSwitchOn(controlId, false);
    }
}

void CDesignerView::resetRackToDefaults()
{
    clearAllMeters(false);
    for (int k = 0; k < rack::kMeterCount; ++k) {
        if (m_ControlMeter[k].GetSafeHwnd())
            m_ControlMeter[k].ShowWindow(SW_HIDE);
        showRackItem(rack::kMeterLabelIds[k], SW_HIDE);
    }
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        clearSlot(s);
    for (int bank = 0; bank < rack::kBankCount; ++bank) {
        for (int id : rack::kBankIds[bank].buttons)
            showRackItem(id, SW_HIDE);
        showRackItem(rack::kBankIds[bank].frame, SW_HIDE);
        captionBankDefaults(bank);
    }
    for (UINT id = rack::kFirstSwitchControl; id <= rack::kLastSwitchControl; ++id)
        resetBankOrSwitchLabels(id);
}

void CDesignerView::resetRackControls()
{
    for (UINT s = 0; s < static_cast<UINT>(kSlotCount); ++s)
        setSlotEnabled(s, true);
    for (UINT index = 0; index < static_cast<UINT>(rack::kRadioSwitchButtonCount); ++index)
        enableRackItem(rack::radioSwitchButtonId(index), true);
}

void CDesignerView::resetRack(bool)
{
    // The bindings point into the module's controls: they go first of all,
    // whether or not the window is there.
    deleteRackBindings();
    releaseJoystickProgram();
    m_pModule = nullptr;
    m_bPlugInLoaded = false;
    takeCoefficients();
    if (!GetSafeHwnd())
        return;
    SetRedraw(FALSE);
    destroyCustomGUI();
    resetRackToDefaults();
    showAllRackControls();
    resetRackControls();
    SetDlgItemText(IDC_LOAD_PLUGIN, "Load");
    disableProjectButtons();
    resetLCDText();
    clearAllMeters(true);
    for (int k = 0; k < rack::kMeterCount; ++k)
        SetDlgItemText(rack::kMeterLabelIds[k], numberText(k + 1));
    centreVectorJoystick();
    if (auto* pFrame = dynamic_cast<CMainFrame*>(GetParentFrame()))
        if (pFrame->getPresetCombo().GetSafeHwnd())
            m_PresetEntries.clear(pFrame->getPresetCombo());
    // An open project stays open: the rack shows it again and its buttons
    // stay usable (Load above all).
    if (m_pProject) {
        initProject(nullptr, false);
        enableProjectButtons();
    }
    SetRedraw(TRUE);
    Invalidate(TRUE);
    UpdateWindow();
}

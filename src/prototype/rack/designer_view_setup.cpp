// CDesignerView: the per-control set-up of design mode. While a project is
// open and its plug-in is not loaded, a right click on a place of the rack
// opens the property dialog of that kind of control, on a copy of the
// project's control with that id or on a new record. After OK the view
// offers to rename the variable in the plug-in source, stores the record in
// the project and shows it, rewrites the plug-in source's control regions
// and saves the project.
#include "prototype/view/designer_view.h"

#include "app/quovin_doc.h"
#include "controls/control_messages.h"
#include "platform/prompt.h"
#include "project/dsp_project.h"
#include "prototype/dialogs/button_props_dialog.h"
#include "prototype/dialogs/combo_props_dialog.h"
#include "prototype/dialogs/joystick_midi_setup_dlg.h"
#include "prototype/dialogs/led_meter_props_dlg.h"
#include "prototype/dialogs/midi_controller_names.h"
#include "prototype/dialogs/property_grid.h"
#include "prototype/dialogs/slider_control_props.h"
#include "prototype/rack/new_control_records.h"
#include "prototype/rack/rack_ids.h"

#include <utility>
#include <vector>

namespace rack = velkari::rack;
using velkari::dialogs::recordText;

namespace {

constexpr const char* kRenameQuestionRest =
    " This will change the UI control code information.\n\nDo you want Rezizido to change all instances of the "
    "variable for you? NOTE: This is risky, depending on your variable name. \n\n<Yes> = change all instances "
    "for me\n<No> = I will change them on my own";

void copyEnumLists(const CStringArray* pFrom, CStringArray& to)
{
    to.RemoveAll();
    for (INT_PTR i = 0; pFrom && i < pFrom->GetSize(); ++i)
        to.Add(pFrom->GetAt(i));
}

}  // namespace

// ---- the right click ----

void CDesignerView::OnRButtonDown(UINT nFlags, CPoint point)
{
    if (!m_pProject || m_bPlugInLoaded)
        return;
    if (hitTestLCD(point)) {
        openAlphaWheelSetup();
        return;
    }
    if (isPointInJoystick(point.x, point.y)) {
        openJoystickMIDISetup();
        return;
    }
    if (const int slot = hitTestSlot(point); slot >= 0) {
        openSliderSetupForSlot(slot, false, -1);
        return;
    }
    if (const int id = hitTestBankOrSwitch(point); id >= 0) {
        openButtonSetup(static_cast<UINT>(id));
        return;
    }
    if (hitTestAssignableButtons(point))
        openAssignableButtonSetup();
    if (const int id = hitTestMeter(point); id >= 0)
        openMeterSetup(id);
    CTabFormView::OnRButtonDown(nFlags, point);
}

void CDesignerView::onControlRightClick(CPoint screenPoint)
{
    if (!m_pProject)
        return;
    ScreenToClient(&screenPoint);
    OnRButtonDown(MK_RBUTTON, screenPoint);
}

bool CDesignerView::refuseSetupWhileExiting()
{
    // The program ends once its IDE has closed: a set-up opened now would
    // go with the window, and what the user typed into it with it. (While
    // the IDE closes before another project opens, a set-up's OK is still
    // stored in the project that goes.)
    if (!m_bExitAfterIDEClose)
        return false;
    const auto [first, second] = ideBusyLCDLines(IDEBusyReason::Closing);
    showHeldLCDWords(first, second);
    return true;
}

bool CDesignerView::checkSetupAllowed(bool bQuietWithoutProject)
{
    if (!m_pProject) {
        if (!bQuietWithoutProject)
            AfxMessageBox("Open or Create a new Project first!");
        return false;
    }
    if (refuseSetupWhileExiting())
        return false;
    if (!isIDEWindowOpen(m_pProject->m_sProjectName)) {
        AfxMessageBox("Compiler is not alive/available yet.");
        return false;
    }
    return true;
}

// ---- the lists the dialogs check against ----

CString CDesignerView::getProjectVariableNames() const
{
    CString names;
    for (int i = 0; m_pProject && m_pProject->getControlAt(i); ++i)
        names += recordText(m_pProject->getControlAt(i)->cVariableName) + " ";
    names.Trim();
    return names;
}

CString CDesignerView::getProjectMeterVariableNames() const
{
    CString names;
    for (int i = 0; m_pProject && m_pProject->getControlAt(i); ++i)
        names += recordText(m_pProject->getControlAt(i)->cMeterVariableName) + " ";
    names.Trim();
    return names;
}

CStringArray* CDesignerView::getProjectEnumLists() const
{
    auto* pLists = new CStringArray;
    for (int i = 0; m_pProject && m_pProject->getControlAt(i); ++i) {
        const CUICtrl* pCtrl = m_pProject->getControlAt(i);
        const CString list = recordText(pCtrl->cEnumeratedList);
        if (pCtrl->uUserDataType != UINTData || list.IsEmpty())
            continue;
        bool bListed = false;
        for (INT_PTR k = 0; k < pLists->GetSize() && !bListed; ++k)
            bListed = pLists->GetAt(k) == list;
        if (!bListed)
            pLists->Add(list);
    }
    return pLists;
}

CStringList* CDesignerView::readMIDIControllerNames() const
{
    auto* pNames = new CStringList(10);
    ::readMIDIControllerNames(*pNames);
    return pNames;
}

// ---- the store after OK ----

void CDesignerView::offerVariableRename(const CString& sOld, const CString& sNew, bool bMeter)
{
    const CString question = CString(bMeter ? "The Meter Variable name has changed." : "The variable name has changed.") +
                             kRenameQuestionRest;
    // The rename rewrites the user's source: it goes with the
    // synchronisation that follows, and waits with it while the IDE is busy.
    if (AfxMessageBox(question, MB_YESNO) == IDYES)
        queueVariableRename(sOld, sNew);
}

void CDesignerView::tellSetupProjectGone()
{
    addStatusText(kSetupProjectGoneText);
    AfxMessageBox(kSetupProjectGoneText, MB_OK | MB_ICONEXCLAMATION);
}

CDesignerView::SetupProject CDesignerView::setupProject() const
{
    return {m_pProject, m_pProject ? m_pProject->m_sProjectFile : CString()};
}

bool CDesignerView::isSetupProjectGone(const SetupProject& openedFor)
{
    if (m_pProject && m_pProject == openedFor.pProject && m_pProject->m_sProjectFile == openedFor.file)
        return false;
    tellSetupProjectGone();
    return true;
}

bool CDesignerView::storeControlSetup(SetupKind kind, UINT controlId, const CUICtrl& record, bool bRemove,
                                      bool bExisting, const CString& sOldVariable, const CString* pAlteredSharedList)
{
    if (!m_pProject)
        return false;
    if (bRemove) {
        removeProjectControlById(controlId);
        if (kind == SetupKind::Slider) {
            clearSlot(controlId);
            setSlotEnabled(controlId, false);
        } else if (kind == SetupKind::Button) {
            resetBankOrSwitchLabels(controlId);
        }
        synchronizeCode();
        saveProject();
        if (kind == SetupKind::Meter)
            setupMeterBank();
        if (kind == SetupKind::Combo)
            refreshVectorJoystickPanel();
        if (kind == SetupKind::Button && GetSafeHwnd()) {
            Invalidate(TRUE);
            UpdateWindow();
        }
        return false;
    }
    const bool bMeter = kind == SetupKind::Meter;
    const CString sNewVariable = recordText(bMeter ? record.cMeterVariableName : record.cVariableName);
    if (bExisting && sNewVariable != sOldVariable)
        offerVariableRename(sOldVariable, sNewVariable, bMeter);
    CUICtrl stored(record);
    stored.uControlId = controlId;
    applySliderControl(controlId, &stored, m_pProject, false);
    if (kind == SetupKind::Slider && m_pSliderPropsDlg)
        m_pProject->removeUnlistedMenuGroups(&m_pSliderPropsDlg->m_slMenuGroups);
    if (pAlteredSharedList)
        m_pProject->replaceEnumList(*pAlteredSharedList, recordText(stored.cEnumeratedList));
    synchronizeCode();
    if (bMeter)
        setupMeterBank();
    // A joystick list: the puck to the centre; the lists refill after the save.
    if (kind == SetupKind::Combo)
        centreVectorJoystick();
    saveProject();
    if (kind == SetupKind::Combo)
        refreshVectorJoystickPanel();
    if (kind == SetupKind::Button && GetSafeHwnd()) {
        Invalidate(TRUE);
        UpdateWindow();
    }
    return true;
}

// ---- sliders and LCD controls ----

bool CDesignerView::openSliderSetupForSlot(int nControlId, bool bFromAlphaWheel, int nWheelPosition)
{
    if (!checkSetupAllowed(false))
        return false;
    const CUICtrl* pExisting = m_pProject->getControlById(nControlId);
    if (!m_pSliderPropsDlg) {
        m_pSliderPropsDlg = new CSliderControlProps;
        m_pSliderPropsDlg->m_pOwnerView = this;
        if (pExisting) {
            m_pSliderPropsDlg->m_UICtrl = *pExisting;
            m_pSliderPropsDlg->m_bExistingControl = true;
        }
        m_pSliderPropsDlg->m_pMIDIControllerNames = readMIDIControllerNames();
        m_pSliderPropsDlg->m_pProject = m_pProject;
        m_pSliderPropsDlg->Create(CSliderControlProps::IDD, this);
    }
    CSliderControlProps& dlg = *m_pSliderPropsDlg;
    m_pProject->getMenuGroupNames(dlg.m_slMenuGroups);
    if (CQuovinDoc* pDoc = getQuovinDoc())
        dlg.m_bEditAppend = pDoc->m_bEditAppend;
    dlg.m_bAlphaWheelControl = bFromAlphaWheel;
    dlg.m_pProject = m_pProject;
    dlg.m_nControlId = nControlId;
    dlg.m_sUsedVariableNames = getProjectVariableNames();
    CStringArray* pLists = getProjectEnumLists();
    copyEnumLists(pLists, dlg.m_saEnumLists);
    delete pLists;
    // A new control starts from a whole new record: nothing of the control
    // edited before stays.
    dlg.m_UICtrl = pExisting ? *pExisting
                             : rack::newSliderRecord(static_cast<UINT>(nControlId), bFromAlphaWheel, nWheelPosition);
    dlg.m_bExistingControl = pExisting != nullptr;
    dlg.m_sOriginalVariableName = recordText(dlg.m_UICtrl.cVariableName);
    dlg.loadControl();
    dlg.ShowWindow(SW_SHOW);
    return true;
}

void CDesignerView::applySliderSetup(bool bBackToAlphaWheel, bool bSharedListChanged)
{
    if (!m_pSliderPropsDlg)
        return;
    CSliderControlProps& dlg = *m_pSliderPropsDlg;
    dlg.ShowWindow(SW_HIDE);
    if (GetSafeHwnd())
        Invalidate(TRUE);
    // A record of a project that has gone is never stored into another,
    // and the OK that stores nothing says so.
    if (!m_pProject || dlg.m_pProject != m_pProject) {
        tellSetupProjectGone();
        return;
    }
    // What the dialog held at its OK is stored: the store waits for the IDE
    // while the window's events run, and the dialog may be opened for
    // another control meanwhile.
    const CUICtrl record(dlg.m_UICtrl);
    const CString originalVariable = dlg.m_sOriginalVariableName;
    const CString alteredList = dlg.m_sAlteredSharedList;
    dlg.m_saEnumLists.RemoveAll();
    const bool bKept = storeControlSetup(SetupKind::Slider, static_cast<UINT>(dlg.m_nControlId), record,
                                         dlg.m_bRemoveControl, dlg.m_bExistingControl, originalVariable,
                                         bSharedListChanged ? &alteredList : nullptr);
    if (bBackToAlphaWheel)
        returnToAlphaWheelSetup(!bKept);
}

void CDesignerView::closeSliderSetup(bool bBackToAlphaWheel)
{
    if (m_pSliderPropsDlg) {
        m_pSliderPropsDlg->ShowWindow(SW_HIDE);
        m_pSliderPropsDlg->m_saEnumLists.RemoveAll();
    }
    if (bBackToAlphaWheel)
        returnToAlphaWheelSetup(false);
    if (GetSafeHwnd())
        Invalidate(TRUE);
}

void CDesignerView::renameSliderMenuGroup()
{
    if (!m_pProject || !m_pSliderPropsDlg || m_pSliderPropsDlg->m_pProject != m_pProject)
        return;
    m_pProject->renameMenuGroup(m_pSliderPropsDlg->m_sOldMenuGroup, m_pSliderPropsDlg->m_sNewMenuGroup);
    m_pSliderPropsDlg->fillGrid();
}

// ---- banks, switches, joystick lists and meters (modal dialogs) ----

bool CDesignerView::openButtonSetup(UINT controlId)
{
    if (!checkSetupAllowed(false))
        return false;
    CButtonPropsDialog dlg(this);
    dlg.m_sUsedVariableNames = getProjectVariableNames();
    CStringArray* pLists = getProjectEnumLists();
    copyEnumLists(pLists, dlg.m_saEnumLists);
    delete pLists;
    if (CQuovinDoc* pDoc = getQuovinDoc())
        dlg.m_bEditAppend = pDoc->m_bEditAppend;
    dlg.m_bSwitchMode = controlId >= rack::kFirstSwitchControl && controlId <= rack::kLastSwitchControl;
    const CUICtrl* pExisting = m_pProject->getControlById(static_cast<int>(controlId));
    dlg.m_UICtrl = pExisting ? *pExisting : rack::newButtonRecord(controlId);
    dlg.m_bExistingControl = pExisting != nullptr;
    const CString sOld = recordText(dlg.m_UICtrl.cVariableName);
    // The project may go while the dialog is open (an Open Project that
    // waited for its IDE to close): its record is stored nowhere else.
    const SetupProject openedFor = setupProject();
    if (dlg.DoModal() != IDOK)
        return true;
    if (isSetupProjectGone(openedFor))
        return false;
    const bool bKept = storeControlSetup(SetupKind::Button, controlId, dlg.m_UICtrl, dlg.m_bRemoveControl,
                                         dlg.m_bExistingControl, sOld,
                                         dlg.m_bSharedListChanged ? &dlg.m_sAlteredSharedList : nullptr);
    dlg.m_saEnumLists.RemoveAll();
    return bKept;
}

bool CDesignerView::openComboSetup(int nControlId, const CString& label, bool bAssignmentList)
{
    if (!checkSetupAllowed(false))
        return false;
    CComboPropsDialog dlg(this);
    dlg.m_sUsedVariableNames = getProjectVariableNames();
    CStringArray* pLists = getProjectEnumLists();
    copyEnumLists(pLists, dlg.m_saEnumLists);
    delete pLists;
    dlg.m_bNameEditable = !bAssignmentList;
    const CUICtrl* pExisting = m_pProject->getControlById(nControlId);
    dlg.m_UICtrl = pExisting ? *pExisting : rack::newComboRecord(static_cast<UINT>(nControlId), label);
    // A list keeps the name of its set-up label.
    if (bAssignmentList && !label.IsEmpty())
        velkari::dialogs::setRecordText(dlg.m_UICtrl.cControlName, label);
    dlg.m_bExistingControl = pExisting != nullptr;
    const CString sOld = recordText(dlg.m_UICtrl.cVariableName);
    // The project may go while the dialog is open (an Open Project that
    // waited for its IDE to close): its record is stored nowhere else.
    const SetupProject openedFor = setupProject();
    if (dlg.DoModal() != IDOK)
        return true;
    if (isSetupProjectGone(openedFor))
        return false;
    const bool bKept = storeControlSetup(SetupKind::Combo, static_cast<UINT>(nControlId), dlg.m_UICtrl,
                                         dlg.m_bRemoveControl, dlg.m_bExistingControl, sOld, nullptr);
    dlg.m_saEnumLists.RemoveAll();
    return bKept;
}

bool CDesignerView::openMeterSetup(int nControlId)
{
    if (!checkSetupAllowed(false))
        return false;
    CLEDMeterPropsDlg dlg(this);
    dlg.m_sUsedMeterVariables = getProjectMeterVariableNames();
    const CUICtrl* pExisting = m_pProject->getControlById(nControlId);
    dlg.m_UICtrl = pExisting ? *pExisting : rack::newMeterRecord(static_cast<UINT>(nControlId));
    dlg.m_bExistingControl = pExisting != nullptr;
    const CString sOld = recordText(dlg.m_UICtrl.cMeterVariableName);
    // The project may go while the dialog is open (an Open Project that
    // waited for its IDE to close): its record is stored nowhere else.
    const SetupProject openedFor = setupProject();
    if (dlg.DoModal() != IDOK)
        return true;
    if (isSetupProjectGone(openedFor))
        return false;
    return storeControlSetup(SetupKind::Meter, static_cast<UINT>(nControlId), dlg.m_UICtrl, dlg.m_bRemoveControl,
                             dlg.m_bExistingControl, sOld, nullptr);
}

// ---- the joystick's MIDI set-up (modeless) ----

void CDesignerView::openJoystickMIDISetup()
{
    if (!checkSetupAllowed(true))
        return;
    if (!m_pJoystickMIDISetupDlg) {
        m_pJoystickMIDISetupDlg = new CJoystickMIDISetupDlg;
        m_pJoystickMIDISetupDlg->m_pOwner = this;
        m_pJoystickMIDISetupDlg->m_pControllerNames = readMIDIControllerNames();
        m_pJoystickMIDISetupDlg->Create(CJoystickMIDISetupDlg::IDD, this);
    }
    CJoystickMIDISetupDlg& dlg = *m_pJoystickMIDISetupDlg;
    if (CQuovinDoc* pDoc = getQuovinDoc())
        dlg.m_bEditAppend = pDoc->m_bEditAppend;
    dlg.m_pMIDIControlX = dlg.m_pRestoreControlX = &m_pProject->m_JS_XCtrl;
    dlg.m_pMIDIControlY = dlg.m_pRestoreControlY = &m_pProject->m_JS_YCtrl;
    dlg.fillPropertyLists();
    dlg.ShowWindow(SW_SHOW);
}

void CDesignerView::closeJoystickMIDISetupAndSync()
{
    if (m_pJoystickMIDISetupDlg)
        m_pJoystickMIDISetupDlg->ShowWindow(SW_HIDE);
    if (!m_pJoystickMIDISetupDlg)
        return;
    // Records let go of with their project store nothing, and their OK says so.
    if (!m_pProject || !m_pJoystickMIDISetupDlg->hasRecords()) {
        tellSetupProjectGone();
        return;
    }
    synchronizeCode();
    saveProject();
}

void CDesignerView::closeJoystickMIDISetupAndStore()
{
    if (!m_pJoystickMIDISetupDlg)
        return;
    CJoystickMIDISetupDlg& dlg = *m_pJoystickMIDISetupDlg;
    dlg.ShowWindow(SW_HIDE);
    if (!m_pProject)
        return;
    if (dlg.m_pRestoreControlX && dlg.m_pRestoreControlX != &m_pProject->m_JS_XCtrl)
        m_pProject->m_JS_XCtrl = *dlg.m_pRestoreControlX;
    if (dlg.m_pRestoreControlY && dlg.m_pRestoreControlY != &m_pProject->m_JS_YCtrl)
        m_pProject->m_JS_YCtrl = *dlg.m_pRestoreControlY;
}

std::vector<CString> CDesignerView::shownSetupWindows()
{
    // The alpha-wheel list holds nothing unstored (its moves are stored
    // as they are made): it closes with its project without a word.
    std::vector<CString> titles;
    CWnd* const windows[] = {m_pSliderPropsDlg, m_pJoystickMIDISetupDlg};
    for (CWnd* pWindow : windows) {
        if (!pWindow || !pWindow->GetSafeHwnd() || !pWindow->IsWindowVisible())
            continue;
        CString title;
        pWindow->GetWindowText(title);
        titles.push_back(title);
    }
    return titles;
}

CString CDesignerView::setupWindowsClosedText(const std::vector<CString>& titles, const CString& projectName)
{
    CString names;
    for (const CString& title : titles)
        names += (names.IsEmpty() ? "\"" : ", \"") + title + "\"";
    const bool bOne = titles.size() == 1;
    return CString(bOne ? "The set-up window " : "The set-up windows ") + names + " closed with project " +
           projectName + (bOne ? ": what it held was" : ": what they held was") +
           " not stored in any project. Open that project again to make the change.";
}

void CDesignerView::releaseSetupDialogs()
{
    // A set-up window that shows goes with the project, and what the user
    // typed into it with it: the user is told.
    const std::vector<CString> shown = shownSetupWindows();
    // The project goes: no set-up window keeps a pointer into it, learns
    // into it or stores its records into the next project.
    if (m_pSliderPropsDlg)
        m_pSliderPropsDlg->releaseProject();
    if (m_pJoystickMIDISetupDlg)
        m_pJoystickMIDISetupDlg->releaseRecords();
    m_AlphaWheelSetupDlg.releaseProject();
    if (shown.empty())
        return;
    const CString text = setupWindowsClosedText(shown, getProjectName());
    addStatusText(text);
    m_sSetupClosedNote += (m_sSetupClosedNote.IsEmpty() ? "" : "\n\n") + text;
    if (GetSafeHwnd())
        PostMessage(WM_VIEW_SETUP_WINDOWS_CLOSED);
}

void CDesignerView::closeSetupWindowsBeforeExit()
{
    // The window goes with the program: the message box comes now.
    const std::vector<CString> shown = shownSetupWindows();
    if (shown.empty())
        return;
    const CString text = setupWindowsClosedText(shown, getProjectName());
    releaseSetupDialogs();
    m_sSetupClosedNote.Empty();
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

void CDesignerView::destroySetupDialogs()
{
    if (m_pSliderPropsDlg) {
        if (m_pSliderPropsDlg->GetSafeHwnd())
            m_pSliderPropsDlg->DestroyWindow();
        delete m_pSliderPropsDlg;
        m_pSliderPropsDlg = nullptr;
    }
    if (m_pJoystickMIDISetupDlg) {
        if (m_pJoystickMIDISetupDlg->GetSafeHwnd())
            m_pJoystickMIDISetupDlg->DestroyWindow();
        delete m_pJoystickMIDISetupDlg;
        m_pJoystickMIDISetupDlg = nullptr;
    }
}

bool CDesignerView::handleSetupMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_VIEW_SLIDER_SETUP_DONE:
        applySliderSetup(wParam != 0, lParam != 0);
        return true;
    case WM_VIEW_SLIDER_SETUP_CANCEL:
        closeSliderSetup(wParam != 0);
        return true;
    case WM_VIEW_JOYSTICK_MIDI_SETUP_OK:
        closeJoystickMIDISetupAndSync();
        return true;
    case WM_VIEW_JOYSTICK_MIDI_SETUP_CANCEL:
        closeJoystickMIDISetupAndStore();
        return true;
    case WM_VIEW_EDIT_LCD_CONTROL:
        // The list stays while the slider dialog is refused.
        if (openSliderSetupForSlot(static_cast<int>(wParam), true, static_cast<int>(lParam)))
            hideAlphaWheelSetup();
        return true;
    case WM_VIEW_REMOVE_LCD_CONTROL:
        removeAlphaWheelControl(static_cast<int>(wParam));
        return true;
    case WM_VIEW_LCD_ORDER_CHANGED:
        if (m_pProject) {
            synchronizeCode();
            saveProject();
        }
        return true;
    case WM_VIEW_RENAME_MENU_GROUP:
        renameSliderMenuGroup();
        return true;
    case WM_VIEW_SETUP_WINDOWS_CLOSED:
        if (!m_sSetupClosedNote.IsEmpty())
            AfxMessageBox(std::exchange(m_sSetupClosedNote, CString()), MB_OK | MB_ICONEXCLAMATION);
        return true;
    case WM_SKIN_RBUTTONUP:
        // A control's right click, with the screen point in lParam.
        if (m_pProject && wParam)
            onControlRightClick(velkari::controls::pointFromLParam(lParam));
        return true;
    default:
        return false;
    }
}

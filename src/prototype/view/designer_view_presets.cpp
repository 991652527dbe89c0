// The prototype view's open project and its presets: the preset list of the
// main window's tool bar, Save Preset with its dialog, Delete Preset, and a
// chosen preset applied to the plug-in and shown on the rack.
#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "audio/host/dsp_filter.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "project/dsp_project.h"
#include "project/preset_file.h"
#include "project/shared_value.h"
#include "prototype/dialogs/preset_dialog.h"
#include "prototype/rack/rack_ids.h"
#include "resources/dialogs/designer_view_dialog.h"

namespace {

constexpr const char* kFactoryPreset = kFactoryPresetName;
constexpr const char* kFactoryPresetFile = kFactoryPresetFileName;
constexpr int kMaxPresetFiles = 64;

CPlugIn* plugInOf(CDSPFilter* pModule)
{
    return pModule ? pModule->getPlugIn() : nullptr;
}

}  // namespace

// ---- the open project ---------------------------------------------------------------

bool CDesignerView::hasProject() const
{
    return m_pProject != nullptr;
}

CString CDesignerView::getProjectName() const
{
    return m_pProject ? m_pProject->m_sProjectName : CString();
}

void CDesignerView::setProject(CDSPProject* pProject)
{
    if (pProject == m_pProject)
        return;
    // The set-up windows go first: what they set without OK is not saved
    // with the project below (the user is told).
    releaseSetupDialogs();
    // A change that waits for the IDE belongs to the project that goes.
    payOwedSynchronizationBeforeProjectGoes();
    if (m_JSProgramDlg.m_pProject && m_JSProgramDlg.m_pProject == m_pProject)
        releaseJoystickProgram();
    // And one opened while that waited for the IDE.
    releaseSetupDialogs();
    delete m_pProject;
    m_pProject = pProject;
    // The IDE's questions about rewritten sources are awaited for its folder.
    m_compiler.watchProjectFolder(pProject ? pProject->m_sProjectFolder : CString());
    // A project taken over (loaded) puts the block diagram away.
    if (pProject)
        showBlockDiagram(false);
    // A project opened: the joystick starts on its centre.
    if (pProject && GetSafeHwnd())
        centreVectorJoystick();
}

void CDesignerView::releaseProject()
{
    // A project is closed whole: the IDE that holds it saves and closes as
    // on New Project, and the user is told.
    if (m_pProject) {
        const CString name = m_pProject->m_sProjectName;
        stopViewTimer(kIDEStateTimer);
        stopViewTimer(kBuildLogTimer);
        const bool bIDEOpen = m_compiler.isIDEWindowOpen(name);
        saveAndCloseCompiler();
        const bool bIDEKept = bIDEOpen && m_compiler.isIDEWindowOpen(name);
        m_compiler.reset();
        CString text = "Project " + name + " closed: a module was chosen instead";
        if (bIDEOpen)
            text += bIDEKept ? " (the IDE keeps its files open)" : ", and its IDE with it";
        addStatusText(text + ". Open the project again to go on with it.");
    }
    setProject(nullptr);
    if (GetSafeHwnd())
        resetAssignableButtonLabels();
}

CString CDesignerView::getPresetFolder() const
{
    return m_pProject ? joinPath(m_pProject->m_sProjectFolder, "Presets") : CString();
}

CComboBox* CDesignerView::presetCombo()
{
    auto* pFrame = dynamic_cast<CMainFrame*>(GetParentFrame());
    if (!pFrame || !pFrame->getPresetCombo().GetSafeHwnd())
        return nullptr;
    return &pFrame->getPresetCombo();
}

// ---- preset files of a folder -------------------------------------------------------------

CString CDesignerView::readPresetNameOfFile(const CString& folder, const CString& fileName)
{
    return readPresetName(joinPath(folder, fileName)).value_or(CString());
}

CString CDesignerView::findPresetFileByName(const CString& folder, const CString& name)
{
    // Names are compared by the rule they are written by; a blank name
    // names no preset.
    const CString wanted = presetName(name);
    if (wanted.IsEmpty())
        return CString();
    CFileFind finder;
    for (BOOL bMore = finder.FindFile(joinPath(folder, "*.spf")); bMore;) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory())
            continue;
        if (readPresetNameOfFile(folder, finder.GetFileName()) == wanted)
            return finder.GetFileName();
    }
    return CString();
}

CString CDesignerView::findFreePresetFileName(const CString& folder)
{
    for (int n = 1; n < kMaxPresetFiles; ++n) {
        const CString fileName = CString(std::to_string(n)) + ".spf";
        if (GetFileAttributes(joinPath(folder, fileName)) == INVALID_FILE_ATTRIBUTES)
            return fileName;
    }
    return "fail";
}

// ---- the preset list ------------------------------------------------------------------------

void CDesignerView::initPlugInPresets(CPlugIn*)
{
    fillPresetComboFromPlugIn(m_pModule);
    initPresets(CString(), m_pModule);
}

void CDesignerView::initPresets(const CString&, CDSPFilter* pModule)
{
    if (pModule)
        buildPresetList(pModule);
}

void CDesignerView::fillPresetComboFromPlugIn(CDSPFilter* pModule)
{
    CPlugIn* pPlugIn = plugInOf(pModule);
    CComboBox* pList = presetCombo();
    if (!plugInOf(m_pModule) || !pPlugIn || !pList)
        return;
    m_PresetEntries.clear(*pList);
    for (const char* pName : pPlugIn->m_PresetNames)
        if (pName && *pName)
            m_PresetEntries.add(*pList, pName);
    pList->SetCurSel(0);
}

void CDesignerView::buildPresetList(CDSPFilter* pModule)
{
    CPlugIn* pPlugIn = plugInOf(m_pModule);
    if (!pPlugIn)
        return;
    if (!m_pProject) {
        fillPresetComboFromPlugIn(pModule);
        return;
    }
    const CString folder = getPresetFolder();
    CreateDirectory(folder);
    // "Factory Preset" is the plug-in's state when the list is built.
    writePresetFile(pPlugIn, kFactoryPreset, joinPath(folder, kFactoryPresetFile), &m_pModule->plugInCalls());

    CComboBox* pList = presetCombo();
    if (!pList)
        return;
    m_PresetEntries.clear(*pList);
    m_PresetEntries.add(*pList, kFactoryPreset);
    CFileFind finder;
    for (BOOL bMore = finder.FindFile(joinPath(folder, "*.spf")); bMore;) {
        bMore = finder.FindNextFile();
        if (finder.IsDirectory() || finder.GetFileName() == kFactoryPresetFile)
            continue;
        const CString name = readPresetNameOfFile(folder, finder.GetFileName());
        if (!name.IsEmpty())
            m_PresetEntries.add(*pList, name);
    }
    pList->SetCurSel(0);
}

// ---- the commands ----------------------------------------------------------------------------

void CDesignerView::savePreset()
{
    // The presets are compiled into the plug-in: the synchronisation that
    // follows works through the IDE.
    if (refuseWhileIDEBusy())
        return;
    CPlugIn* pPlugIn = plugInOf(m_pModule);
    CComboBox* pList = presetCombo();
    if (!pPlugIn || !m_pProject || !pList)
        return;
    const CString folder = getPresetFolder();
    CreateDirectory(folder);
    const CString current = m_PresetEntries.nameAt(*pList, pList->GetCurSel());

    CPresetDialog dlg(this);
    dlg.m_sPresetName = current == kFactoryPreset ? CString() : current;
    const CString freeFile = findFreePresetFileName(folder);
    if (freeFile == "fail") {
        AfxMessageBox("Maximum number of 64 presets has been reached; delete some of your presets first.", MB_OK);
        return;
    }
    // A program being edited is stored first: the preset takes it. The
    // dialog opens again afterwards.
    const bool bReopenProgram = m_JSProgramDlg.GetSafeHwnd() && m_JSProgramDlg.IsWindowVisible();
    if (bReopenProgram)
        m_JSProgramDlg.OnOK();
    while (dlg.DoModal() == IDOK) {
        // The name as the file will hold it; blanks alone are no name.
        const CString name = presetName(dlg.m_sPresetName);
        if (name.IsEmpty()) {
            AfxMessageBox("Preset name can not be empty!", MB_OK);
            continue;
        }
        // A name is one preset, whatever the case of its letters: the file
        // that holds exactly this name is written over, else a new file.
        const CString existing = findPresetFileByName(folder, name);
        if (existing.IsEmpty()) {
            if (m_PresetEntries.find(*pList, name) < 0)
                m_PresetEntries.add(*pList, name);
            writePresetFile(pPlugIn, name, joinPath(folder, freeFile), &m_pModule->plugInCalls());
        } else {
            writePresetFile(pPlugIn, name, joinPath(folder, existing), &m_pModule->plugInCalls());
        }
        pList->SetCurSel(m_PresetEntries.find(*pList, name));
        break;
    }
    if (bReopenProgram)
        reopenJoystickProgramDialog();
    // Presets 0 to 15 are compiled into the plug-in.
    synchronizeCode();
}

void CDesignerView::deletePreset()
{
    if (refuseWhileIDEBusy())
        return;
    CComboBox* pList = presetCombo();
    if (!plugInOf(m_pModule) || !m_pProject || !pList)
        return;
    const int nSelected = pList->GetCurSel();
    if (nSelected < 0)
        return;
    const CString name = m_PresetEntries.nameAt(*pList, nSelected);
    if (name == kFactoryPreset) {
        AfxMessageBox("You can not delete the Factory Preset!", MB_OK);
        return;
    }
    const CString folder = getPresetFolder();
    const CString file = findPresetFileByName(folder, name);
    if (!file.IsEmpty())
        DeleteFile(joinPath(folder, file));
    m_PresetEntries.remove(*pList, nSelected);
    pList->SetCurSel(nSelected > 0 ? nSelected - 1 : 0);
    onPresetSelected();
    // Presets 0 to 15 are compiled into the plug-in.
    synchronizeCode();
}

void CDesignerView::onPresetSelected()
{
    CComboBox* pList = presetCombo();
    if (!m_pModule || !pList || pList->GetCurSel() < 0)
        return;
    applyPresetByName(m_PresetEntries.nameAt(*pList, pList->GetCurSel()));
    // A program being edited shows the preset's program.
    if (m_JSProgramDlg.GetSafeHwnd() && m_JSProgramDlg.IsWindowVisible()) {
        m_JSProgramDlg.OnCancel();
        reopenJoystickProgramDialog();
    }
}

void CDesignerView::reopenJoystickProgramDialog()
{
    showJoystickProgramDialog();
    if (CxSkinButton* pButton = panelButton(IDC_JS_PROGRAM))
        pButton->SendMessage(BM_SETCHECK, BST_CHECKED, 0);
}

// ---- applying a preset -----------------------------------------------------------------------

void CDesignerView::applyPresetByName(const CString& name)
{
    CPlugIn* pPlugIn = plugInOf(m_pModule);
    if (!pPlugIn)
        return;
    if (!m_pProject) {
        applyBuiltInPreset(pPlugIn, name);
        return;
    }
    const CString folder = getPresetFolder();
    const CString file = findPresetFileByName(folder, name);
    if (file.IsEmpty())
        return;
    IPlugInCalls& calls = m_pModule->plugInCalls();
    readPresetFile(pPlugIn, joinPath(folder, file), &calls);
    calls.call("userInterfaceChange", [&] { pPlugIn->userInterfaceChange(-1); });
    syncControlsFromVariables();
    initAlphaWheelLCD();
    if (isCustomGUIVisible())
        refreshCustomGUI();
    m_Analyzer.refreshResponseGraph();
}

void CDesignerView::applyBuiltInPreset(CPlugIn* pPlugIn, const CString& name)
{
    if (!pPlugIn || pPlugIn != plugInOf(m_pModule))
        return;
    int nIndex = 0;
    for (int i = 0; i < PLUGIN_PRESET_COUNT; ++i) {
        if (pPlugIn->m_PresetNames[i] && name == pPlugIn->m_PresetNames[i]) {
            nIndex = i;
            break;
        }
    }
    IPlugInCalls& calls = m_pModule->plugInCalls();
    for (int i = 0; CUICtrl* pCtrl = pPlugIn->m_UIControlList.getAt(i); ++i) {
        storeControlValue(*pCtrl, pCtrl->dPresetData[nIndex]);
        const int nControlID = static_cast<int>(pCtrl->uControlId);
        if (!calls.call("userInterfaceChange", [&] { pPlugIn->userInterfaceChange(nControlID); }))
            break;
    }
    if (const float* pProgram = pPlugIn->m_PresetJSPrograms[nIndex]; pProgram && pPlugIn->m_pVectorJSProgram)
        for (int k = 0; k < MAX_JS_PROGRAM_STEPS * MAX_JS_PROGRAM_STEP_VARS; ++k)
            storeShared(&pPlugIn->m_pVectorJSProgram[k], pProgram[k]);
    syncControlsFromVariables();
    initAlphaWheelLCD();
    m_Analyzer.refreshResponseGraph();
}

void CDesignerView::syncControlsFromVariables()
{
    CPlugIn* pPlugIn = plugInOf(m_pModule);
    if (!pPlugIn)
        return;
    for (int i = 0; CUICtrl* pCtrl = pPlugIn->m_UIControlList.getAt(i); ++i) {
        if (pCtrl->uControlId == static_cast<UINT>(-1) || pCtrl->uControlType == FILTER_CONTROL_USER_VARIABLE)
            continue;
        m_pModule->setControlText(static_cast<int>(pCtrl->uControlId), controlValueText(*pCtrl, ""), true);
    }
    // The banks and switches (ids 41-48) show their variables.
    syncRackButtonsFromVariables();
    syncListSelectionsFromVariables();
    refreshRackBindings();
    m_nTrackPadXControl = static_cast<int>(loadShared(&pPlugIn->m_uX_TrackPadIndex));
    m_nTrackPadYControl = static_cast<int>(loadShared(&pPlugIn->m_uY_TrackPadIndex));
}

bool CDesignerView::syncListSelectionsFromVariables()
{
    CPlugIn* pPlugIn = plugInOf(m_pModule);
    if (!pPlugIn)
        return false;
    for (int i = 0; CUICtrl* pCtrl = pPlugIn->m_UIControlList.getAt(i); ++i) {
        if (!pCtrl->m_pUserCookedUINTData)
            continue;
        const int nIndex = static_cast<int>(loadShared(pCtrl->m_pUserCookedUINTData));
        if (velkari::rack::comboBoxId(pCtrl->uControlId))
            setComboSelection(pCtrl->uControlId, nIndex);
        else if (velkari::rack::joystickListComboId(pCtrl->uControlId))
            setJoystickListSelection(pCtrl->uControlId, nIndex);
    }
    return true;
}

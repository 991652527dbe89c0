// The prototype view's Load button (and PlugIn > Load): the open project's
// built plug-in loaded from the plug-ins folder, or taken out again; the
// update of a project built against an older plug-in contract; the view's
// loaded state dropped when another plug-in took the project's place.
#include "prototype/view/designer_view.h"

#include "app/main_frame.h"
#include "app/quovin_doc.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/wait_cursor.h"
#include "project/dsp_project.h"
#include "resources/dialogs/designer_view_dialog.h"

namespace {

constexpr UINT kPollPeriodMs = 1000;
constexpr const char* kFilesCopiedText =
    "Files copied and code synchronized.\n\nCheck Visual Studio Compiler and agree to reload the project if "
    "prompted.\n\nThen rebuild your DLL.";

}  // namespace

CString CDesignerView::projectPlugInPath() const
{
    if (!m_pProject)
        return CString();
    return joinPath(plugInsFolder(), m_pProject->m_sProjectName + ".so");
}

void CDesignerView::loadPlugIn()
{
    if (refuseWhileIDEBusy())
        return;
    if (!m_pProject) {
        AfxMessageBox("Open an existing, compiled Project first!", MB_OK);
        return;
    }
    CWaitCursor wait;
    CQuovinDoc* pDoc = getQuovinDoc();
    if (m_bPlugInLoaded) {
        releaseProjectPlugIn(false);
        startViewTimer(kIDEStateTimer, kPollPeriodMs);
        showProjectOnLCD();
        setupMeterBank();
        if (CComboBox* pPresets = presetCombo())
            pPresets->ResetContent();
        return;
    }
    if (!pDoc)
        return;
    setRebuildRequest(false);
    if (CUserDSPFilter* pModule = pDoc->loadPlugIn(projectPlugInPath(), true)) {
        m_bPlugInLoaded = true;
        m_pLoadedProjectModule = pModule;
        SetDlgItemText(IDC_LOAD_PLUGIN, "Unload");
        initPresets(m_pProject->m_sProjectName, pModule);
        clearAllMeters(false);
        Invalidate();
        return;
    }
    if (m_bRebuildRequested) {
        updatePlugInContract();
        return;
    }
    if (AfxMessageBox("Loading DLL Failed. Do  you need to recompile it?", MB_YESNO) == IDYES)
        onRebuild();
}

void CDesignerView::updatePlugInContract()
{
    const CString name = m_pProject->m_sProjectName;
    m_compiler.setIDEAsideForRewrite(name);
    m_bRebuildRequested = false;
    stopViewTimer(kIDEStateTimer);
    stopViewTimer(kBuildLogTimer);
    showLCDMessage("Copying", false);
    showLCDMessage("Files...", false);
    copyBaseClassFiles(m_pProject->m_sProjectFolder);
    synchronizeCode();
    upgradePlugInSignatures(m_pProject);
    SetForegroundWindow();
    AfxMessageBox(kFilesCopiedText, MB_OK);
    m_compiler.prepareIDEWindow(name);
    m_compiler.activateIDE(name);
    startViewTimer(kIDEStateTimer, kPollPeriodMs);
    resetLCDText();
}

void CDesignerView::unloadPlugIn()
{
    if (!m_bPlugInLoaded)
        return;
    CQuovinDoc* pDoc = getQuovinDoc();
    if (!pDoc)
        return;
    // The project's plug-in still in place: nothing to drop.
    const bool bStillInPlace = pDoc->m_hPlugInDLL && m_pLoadedProjectModule &&
                               pDoc->m_pCurrentModule == m_pLoadedProjectModule &&
                               m_pLoadedProjectModule->m_hParentDLL == pDoc->m_hPlugInDLL;
    if (bStillInPlace)
        return;
    // Without any plug-in the document may report its unload; with another
    // plug-in in its place it is told quietly.
    releaseProjectPlugIn(pDoc->m_hPlugInDLL != nullptr);
}

void CDesignerView::deleteBuildLeftovers()
{
    if (!m_pProject)
        return;
    const CString folder = getQuovinDoc() ? getQuovinDoc()->m_strPlugInFolder : plugInsFolder();
    for (const char* extension : {".ilk", ".lib", ".exp", ".pdb"})
        DeleteFile(joinPath(folder, m_pProject->m_sProjectName + extension));
}

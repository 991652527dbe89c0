// CQuovinDoc: plug-in loading, scanning and unloading, and the choice of the
// current module from the modules and plug-ins menus.
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "app/kept_modules.h"
#include "audio/host/plugin_loader.h"
#include "audio/host/plugin_messages.h"
#include "audio/host/plugin_resources.h"
#include "audio/host/user_dsp_filter.h"
#include "platform/folder.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/prompt.h"
#include "platform/ui/wnd.h"
#include "platform/ui/win_app.h"

HMODULE g_hCurrentPlugInModule = nullptr;

namespace {

constexpr UINT kMsgShowAnalyzer = 2051;
constexpr UINT kMsgHideAnalyzer = 2053;
constexpr UINT kMsgHideOscillator = 2065;

bool isOutputOnly(const CDSPFilter* pModule)
{
    return pModule && pModule->getPlugIn() && pModule->getPlugIn()->m_bOutputOnlyPlugIn;
}

bool contains(const CModuleList& list, const CDSPFilter* pModule)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (list.GetNext(pos) == pModule)
            return true;
    return false;
}

}  // namespace

// --- The gate ---------------------------------------------------------------------

bool CQuovinDoc::isStreamMode() const
{
    const int nMode = m_nTransportMode;
    return nMode != kModeStopped && nMode != kModeIdle && nMode != kModePaused;
}

bool CQuovinDoc::enterGate()
{
    if (m_nGateDepth++ > 0)
        return m_bGateQuiet;  // already closed by an enclosing section
    // Closing never waits while no buffer is in progress, so it is done in
    // every mode: a stream the mode does not know of is held off as well.
    const DWORD dwBound = m_Engine.getGateWaitBound();
    if (m_Gate.close(dwBound) != CProcessingGate::Entry::TimedOut)
        return m_bGateQuiet = true;
    addStatusText("The audio thread did not finish its buffer in time.");
    // That buffer may still run the current module: the streams stop first
    // (closing a stream waits until its callback has returned), then the
    // change goes on.
    m_bGateQuiet = false;
    m_Engine.haltStreams();
    m_bGateQuiet = m_Gate.close(dwBound) != CProcessingGate::Entry::TimedOut;
    if (!m_bGateQuiet)
        addStatusText("The audio thread is still inside a module: nothing it may use is freed.");
    return m_bGateQuiet;
}

bool CQuovinDoc::mayFreeModules() const
{
    return m_nGateDepth == 0 || m_bGateQuiet;
}

namespace {

// The module whose view is letting go of it now (null when none): the
// view's reset may bring the open project back, which unloads a plug-in of
// the project's name; this module is left to the unload under way.
CDSPFilter* g_pModuleLeaving = nullptr;

// Before a module is freed: when it is the document's current module it
// stops being current and the prototype view lets go of it (its rack
// bindings point into the module's controls). Every unload path comes here.
void letGoOfModule(CQuovinDoc& doc, CDSPFilter* pModule)
{
    if (!pModule || pModule != doc.m_pCurrentModule)
        return;
    doc.m_pCurrentModule = nullptr;
    IDocumentViewLink* pView = doc.getViewLink() ? doc.getViewLink() : doc.findPrototypeView();
    if (!pView)
        return;
    CDSPFilter* const pEarlier = g_pModuleLeaving;
    g_pModuleLeaving = pModule;
    pView->forgetModule();
    g_pModuleLeaving = pEarlier;
}

}  // namespace

bool CQuovinDoc::dropPlugIn(CDSPFilter* pModule, bool bQuiet)
{
    if (!mayFreeModules()) {
        addStatusText(pModule->m_sFilterName + ": kept loaded, the audio thread may still be inside it.");
        // A list's module goes with its list; any other stays the document's.
        if (!isUserPlugIn(pModule) && !isBuiltInModule(pModule))
            keepModuleUntilClose(this, pModule);
        return false;
    }
    // Nothing may point into the module once it is freed.
    letGoOfModule(*this, pModule);
    const HMODULE hModule = pModule->m_hParentDLL;
    // The object's code lives in the library: it goes first.
    pModule->destroyControls();
    pModule->deletePlugIn();
    pModule->m_hParentDLL = nullptr;
    return hModule && releasePlugInModule(hModule, bQuiet);
}

CString CQuovinDoc::refuseFaultedPlugIn(CDSPFilter* pModule)
{
    // The user hears of it here, with the load message: not once more
    // through the engine's report.
    const CString text = getPlugInFaultLoadText(pModule->getPlugInFault());
    m_Engine.discardPlugInFaultReport();
    letGoOfModule(*this, pModule);
    const HMODULE hModule = pModule->m_hParentDLL;
    if (dropPlugIn(pModule, true)) {
        if (!isUserPlugIn(pModule) && !isBuiltInModule(pModule))
            delete pModule;  // a released wrapper of the list stays there and loads again when chosen
        if (m_hPlugInDLL == hModule)
            m_hPlugInDLL = nullptr;
        if (g_hCurrentPlugInModule == hModule)
            g_hCurrentPlugInModule = nullptr;
    }
    m_bUserPlugInLoaded = false;
    setMainWindowTitle(kIdleWindowTitle);
    return text;
}

void CQuovinDoc::leaveGate()
{
    if (m_nGateDepth > 0 && --m_nGateDepth == 0)
        m_Gate.open();
}

// --- Lists and names -------------------------------------------------------------

bool CQuovinDoc::isBuiltInModule(CDSPFilter* pModule)
{
    return pModule && contains(m_BuiltInModules, pModule);
}

bool CQuovinDoc::isUserPlugIn(CDSPFilter* pModule)
{
    return pModule && contains(m_UserPlugIns, pModule);
}

bool CQuovinDoc::isDuplicatePlugInName(CString name)
{
    return ::isDuplicatePlugInName(m_UserPlugIns, name);
}

bool CQuovinDoc::isOutputOnlyPlugInLoaded()
{
    return isOutputOnly(m_pCurrentModule);
}

void CQuovinDoc::getModuleMenuNames(CStringArray& names)
{
    names.RemoveAll();
    for (POSITION pos = m_BuiltInModules.GetHeadPosition(); pos;)
        names.Add(m_BuiltInModules.GetNext(pos)->m_sFilterName);
}

void CQuovinDoc::getPlugInMenuNames(CStringArray& names)
{
    names.RemoveAll();
    for (POSITION pos = m_UserPlugIns.GetHeadPosition(); pos;)
        names.Add(m_UserPlugIns.GetNext(pos)->m_sFilterName);
}

int CQuovinDoc::scanPlugInFolder()
{
    if (!isDataFolderAvailable())
        return 0;
    return ::scanPlugInFolder(m_strPlugInFolder, m_UserPlugIns, [this](const CString& text) { addStatusText(text); });
}

void CQuovinDoc::refreshAnalyzerLayout()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->refreshAnalyzerLayout();
}

void CQuovinDoc::giveViewWindow(CPlugIn* pPlugIn)
{
    if (!pPlugIn)
        return;
    IDocumentViewLink* pView = getViewLink();
    pPlugIn->m_hParentWnd = pView ? pView->getViewWindow() : nullptr;
    pPlugIn->m_pHostMessageProc = velkariPlugInMessageProc;
}

void CQuovinDoc::disposeOwnedModule(CDSPFilter* pModule)
{
    if (!pModule || isBuiltInModule(pModule) || isUserPlugIn(pModule))
        return;
    if (!mayFreeModules()) {
        addStatusText(pModule->m_sFilterName + ": kept loaded, the audio thread may still be inside it.");
        keepModuleUntilClose(this, pModule);
        return;
    }
    const HMODULE hModule = pModule->m_hParentDLL;
    pModule->destroyControls();
    pModule->deletePlugIn();
    delete pModule;
    if (hModule) {
        releasePlugInModule(hModule);
        // The same library loaded twice has one handle: it stays known while
        // the current module still uses it.
        const bool bStillInUse = m_pCurrentModule && m_pCurrentModule != pModule && m_pCurrentModule->m_hParentDLL == hModule;
        if (!bStillInUse) {
            if (m_hPlugInDLL == hModule)
                m_hPlugInDLL = nullptr;
            if (g_hCurrentPlugInModule == hModule)
                g_hCurrentPlugInModule = nullptr;
        }
    }
}

// --- Loading ---------------------------------------------------------------------

CUserDSPFilter* CQuovinDoc::loadPlugIn(CString path, bool bUseGate)
{
    // 1
    SetCurrentDirectory(m_strPlugInFolder);
    IDocumentViewLink* pView = getViewLink();
    // 2
    if (!PathFileExists(path)) {
        AfxMessageBox(CString(kPathNotFoundForDLL) + path, MB_OK);
        return nullptr;
    }
    // 3: the module of the current plug-in stays known until the new one is in.
    HMODULE hModule = LoadLibrary(path);
    if (!hModule) {
        AfxMessageBox(getLoadErrorText("", GetLoaderErrorText()), MB_OK);
        return nullptr;
    }
    // The module's own resources (GUI description, pictures) while it is loaded.
    registerPlugInResources(hModule);
    // 4
    const PlugInExports exports = getPlugInExports(hModule);
    if (!exports.pfnCreateObject)
        AfxMessageBox(kErrorGettingFunctionPointer, MB_OK);
    // 5 (a version that throws refuses the plug-in with the reason)
    CPlugInFault fault;
    const bool bCurrentVersion = exports.hasCurrentVersion(&fault);
    if (fault.isSet()) {
        AfxMessageBox(getPlugInFaultLoadText(fault), MB_OK);
        releasePlugInModule(hModule);
        return nullptr;
    }
    if (!bCurrentVersion) {
        const int nAnswer = AfxMessageBox(kContractVersionQuestion, MB_YESNO);
        releasePlugInModule(hModule);
        if (pView)
            pView->setRebuildRequest(nAnswer == IDYES);
        return nullptr;
    }
    // 6 (so does a factory that throws, and an absurd number of controls)
    CPlugIn* pPlugIn = exports.createObject(fault);
    if (!pPlugIn) {
        AfxMessageBox(fault.isSet() ? getPlugInFaultLoadText(fault) : CString(kCouldNotCreatePlugIn), MB_OK);
        releasePlugInModule(hModule);
        return nullptr;
    }
    if (!hasAcceptableControlCount(pPlugIn)) {
        delete pPlugIn;
        releasePlugInModule(hModule);
        AfxMessageBox(getTooManyControlsText(), MB_OK);
        return nullptr;
    }
    m_pfnCreateObject = exports.pfnCreateObject;
    m_pfnGetAPIVersion = exports.pfnGetAPIVersion;
    // 7
    if (pPlugIn->m_bOutputOnlyPlugIn && m_nTransportMode != kModeStopped)
        stopWavePlayback(false);
    else if (!pPlugIn->m_bOutputOnlyPlugIn && m_nTransportMode == kModeUserOscillator)
        stopUserOscillator();
    // 8
    CUserDSPFilter* pWrapper = new CUserDSPFilter;
    pWrapper->setPlugIn(pPlugIn);
    pWrapper->m_hParentDLL = hModule;
    // 9
    if (bUseGate)
        enterGate();
    // 10
    CDSPFilter* pOld = m_pCurrentModule;
    if (pOld && pOld->hasPlugIn()) {
        if (isOutputOnly(pOld))
            stopUserOscillator();
        else if (pPlugIn->m_bOutputOnlyPlugIn && m_nTransportMode != kModeStopped)
            stopWavePlayback(false);
    }
    // 11: a module of a list stays there; one the document owned alone goes.
    m_pCurrentModule = pWrapper;
    m_hPlugInDLL = hModule;
    if (pOld != pWrapper)
        disposeOwnedModule(pOld);
    // 12
    pWrapper->destroyControls();
    pWrapper->createControls();
    if (pView)
        pView->attachModule(pWrapper);
    giveViewWindow(pPlugIn);
    pWrapper->callPlugIn("initAfterCreate", [pPlugIn] { pPlugIn->initAfterCreate(); });
    // 13
    pWrapper->initFilter(8192);
    initModuleFormat(pWrapper);
    if (m_nTransportMode != kModeStopped && m_nTransportMode != kModeIdle)
        pWrapper->prepareForPlay();
    // A plug-in that threw while it was brought up is refused.
    if (pWrapper->isPlugInFaulted()) {
        const CString text = refuseFaultedPlugIn(pWrapper);
        if (bUseGate)
            leaveGate();
        AfxMessageBox(text, MB_OK);
        return nullptr;
    }
    // 14
    if (pView) {
        pView->resetAnalyzer();
        if (pPlugIn->m_bWantImpulseResponse) {
            pView->postViewMessage(kMsgHideAnalyzer);
            pView->handOverImpulseResponses(pPlugIn);
            pView->postViewMessage(kMsgShowAnalyzer);
        }
        // 15
        pView->setViewTitle(pWrapper->m_sFilterName);
    }
    setMainWindowTitle(pWrapper->m_sFilterName);
    // 17 (inside the gate: the audio thread may run the module)
    initModuleFormat(pWrapper);
    pWrapper->prepareForPlay();
    const CString refusal = pWrapper->isPlugInFaulted() ? refuseFaultedPlugIn(pWrapper) : CString();
    // 16
    if (bUseGate)
        leaveGate();
    if (!refusal.IsEmpty()) {
        AfxMessageBox(refusal, MB_OK);
        return nullptr;
    }
    if (pPlugIn->m_bOutputOnlyPlugIn)
        startUserOscillator();
    else
        stopUserOscillator();
    // 18
    m_bUserPlugInLoaded = true;
    g_hCurrentPlugInModule = hModule;
    refreshAnalyzerLayout();
    return pWrapper;
}

CUserDSPFilter* CQuovinDoc::loadRemotePlugIn(CString path)
{
    if (!checkRemotePlugInPath(path))
        return nullptr;
    return loadPlugIn(path, true);
}

// --- Unloading -------------------------------------------------------------------

bool CQuovinDoc::unloadPlugIn(bool bQuiet)
{
    // 1
    if (!m_pCurrentModule)
        return false;
    // 2
    if (m_nTransportMode == kModeUserOscillator)
        stopUserOscillator();
    enterGate();
    // 3
    if (!m_hPlugInDLL) {
        if (!bQuiet)
            AfxMessageBox("Error un-loading DLL", MB_OK);
        m_pCurrentModule = nullptr;
        leaveGate();
        g_hCurrentPlugInModule = nullptr;
        return false;
    }
    // 4
    if (m_pCurrentModule->m_hParentDLL != m_hPlugInDLL) {
        if (!bQuiet)
            AfxMessageBox("Error: UserDLL does not match parent DLL.", MB_OK);
        leaveGate();
        setMainWindowTitle(kIdleWindowTitle);
        g_hCurrentPlugInModule = nullptr;
        return false;
    }
    // 5
    IDocumentViewLink* pView = getViewLink();
    if (pView) {
        pView->destroyCustomGUI();
        pView->resetAnalyzer();
        if (m_pCurrentModule->m_sFilterName.Find("FIR Rezizido") >= 0) {
            pView->hideAnalyzer();
            pView->setAnalyzerSampleRate(static_cast<float>(m_nSampleRate));
            pView->showSampleRate(m_nSampleRate);
        }
    }
    // 7 first: the view lets the module go before its controls do.
    CDSPFilter* pModule = m_pCurrentModule;
    letGoOfModule(*this, pModule);
    // 6 and 8: the object before its library; a module of no list goes too.
    const bool bFree = mayFreeModules();
    const bool bReleased = dropPlugIn(pModule, false);
    if (bFree && !isUserPlugIn(pModule) && !isBuiltInModule(pModule))
        delete pModule;
    // 9
    m_hPlugInDLL = nullptr;
    leaveGate();
    m_bUserPlugInLoaded = false;
    g_hCurrentPlugInModule = nullptr;
    setMainWindowTitle(kIdleWindowTitle);
    refreshAnalyzerLayout();
    return bReleased;
}

bool CQuovinDoc::releaseModuleDLL(CUserDSPFilter* pModule)
{
    if (!pModule || !pModule->m_hParentDLL)
        return false;
    const HMODULE hModule = pModule->m_hParentDLL;
    enterGate();
    if (dropPlugIn(pModule, false) && m_hPlugInDLL == hModule)
        m_hPlugInDLL = nullptr;
    leaveGate();
    m_bUserPlugInLoaded = false;
    g_hCurrentPlugInModule = nullptr;
    setMainWindowTitle(kIdleWindowTitle);
    return true;
}

bool CQuovinDoc::unloadPlugInByName(CString name)
{
    for (POSITION pos = m_UserPlugIns.GetHeadPosition(); pos;) {
        CDSPFilter* pModule = m_UserPlugIns.GetNext(pos);
        if (!pModule || !pModule->hasPlugIn() || pModule->m_sFilterName != name || pModule == g_pModuleLeaving)
            continue;
        if (!pModule->m_hParentDLL) {
            addStatusText(name + ": m_hParentDLL is NULL");
            continue;
        }
        const HMODULE hModule = pModule->m_hParentDLL;
        enterGate();
        const bool bReleased = dropPlugIn(pModule, true);
        if (bReleased && m_hPlugInDLL == hModule)
            m_hPlugInDLL = nullptr;
        leaveGate();
        addStatusText(name + (bReleased ? ": Unloaded" : ": Unload FAILED!"));
        m_bUserPlugInLoaded = false;
        g_hCurrentPlugInModule = nullptr;
        return true;
    }
    setMainWindowTitle(kIdleWindowTitle);
    return false;
}

// --- The menus ---------------------------------------------------------------------

void CQuovinDoc::OnChooseUserPlugIn()
{
    // 1
    if (m_nChosenPlugIn < 0 || m_nChosenPlugIn >= m_UserPlugIns.GetCount())
        return;
    IDocumentViewLink* pView = getViewLink();
    // 2
    if (pView && pView->hasProjectPlugInLoaded())
        unloadPlugIn(true);
    // 3
    enterGate();
    // 4
    CDSPFilter* pWrapper = m_UserPlugIns.getAt(m_nChosenPlugIn);
    if (m_nTransportMode == kModeOscillator && isOutputOnly(pWrapper)) {
        exitOscillatorLoop();
        closeOscillatorStream();
        if (pView)
            pView->postViewMessage(kMsgHideOscillator);
    }
    if (isOutputOnly(pWrapper) && m_nTransportMode != kModeStopped)
        stopWavePlayback(false);
    else if (m_nTransportMode == kModeUserOscillator)
        stopUserOscillator();
    // 5 (a plug-in that faulted is loaded afresh from its file)
    CDSPFilter* pOld = m_pCurrentModule;
    m_pCurrentModule = pWrapper;
    if (pOld != pWrapper)
        disposeOwnedModule(pOld);
    if (pWrapper->isPlugInFaulted())
        if (auto* pFaulted = dynamic_cast<CUserDSPFilter*>(pWrapper))
            releaseModuleDLL(pFaulted);
    bool bJustLoaded = false;
    if (!pWrapper->hasPlugIn()) {
        const CString path = toNativePath(joinPath(m_strPlugInFolder, pWrapper->m_sFilterName + kPlugInFileSuffix));
        CUserDSPFilter* pLoaded = loadPlugIn(path, false);
        if (!pLoaded) {
            AfxMessageBox("This Plug-In is no longer available. Did you re-compile it with errors?", MB_OK);
            m_pCurrentModule = nullptr;  // never a wrapper without its plug-in
            leaveGate();
            return;
        }
        // The new wrapper takes the old one's place in the list.
        m_UserPlugIns.replaceAt(pLoaded, m_nChosenPlugIn);
        m_pCurrentModule = pWrapper = pLoaded;
        bJustLoaded = true;
    }
    CPlugIn* pPlugIn = pWrapper->getPlugIn();
    // 6
    pWrapper->destroyControls();
    pWrapper->createControls();
    if (pView) {
        pView->destroyCustomGUI();
        pView->releaseProject();
        pView->resetRack(true);
    }
    pWrapper->initFilter(8192);
    initModuleFormat(pWrapper);
    if (pView)
        pView->attachModule(pWrapper);
    // 7
    if (pPlugIn->m_uAPIVersion >= static_cast<UINT>(kPlugInAPIVersion)) {
        giveViewWindow(pPlugIn);
        if (!bJustLoaded)
            pWrapper->callPlugIn("initAfterCreate", [pPlugIn] { pPlugIn->initAfterCreate(); });
    }
    // 8
    readAudioFileFormat();
    initModuleFormat(pWrapper);
    pWrapper->prepareForPlay();
    // A plug-in that threw while it was brought up is refused; its wrapper
    // stays in the list, released, and loads afresh when chosen again.
    if (pWrapper->isPlugInFaulted()) {
        const CString text = refuseFaultedPlugIn(pWrapper);
        if (pView)
            pView->resetRack(true);
        leaveGate();
        AfxMessageBox(text, MB_OK);
        return;
    }
    // 9
    if (pView) {
        pView->initPlugInPresets(pPlugIn);
        pView->disableProjectButtons();
        pView->setViewTitle(pWrapper->m_sFilterName);
        pView->resetAnalyzer();
        if (pPlugIn->m_bWantImpulseResponse) {
            pView->postViewMessage(kMsgHideAnalyzer);
            pView->handOverImpulseResponses(pPlugIn);
            pView->postViewMessage(kMsgShowAnalyzer);
            pView->postViewMessage(kMsgShowAnalyzer);
        }
    }
    // 10
    leaveGate();
    if (pPlugIn->m_bOutputOnlyPlugIn)
        startUserOscillator();
    else if (m_nTransportMode != kModePlaying && m_nTransportMode != kModeSoundCardInput &&
             m_nTransportMode != kModeOscillator)
        OnWaveFileInput();
    // 11
    m_bUserPlugInLoaded = true;
    g_hCurrentPlugInModule = pWrapper->m_hParentDLL;
    setMainWindowTitle(pWrapper->m_sFilterName);
    refreshAnalyzerLayout();
}

void CQuovinDoc::OnChooseModule()
{
    // 1
    if (m_nChosenModule < 0 || m_nChosenModule >= m_BuiltInModules.GetCount())
        return;
    IDocumentViewLink* pView = getViewLink();
    enterGate();
    if (m_nTransportMode == kModeUserOscillator)
        stopUserOscillator();
    CDSPFilter* pChosen = m_BuiltInModules.getAt(m_nChosenModule);

    // 2
    if (pChosen == m_pCurrentModule) {
        pChosen->destroyControls();
        pChosen->initFilter(8192);
        addStatusText("pPlugIn->init()");
        if (pView)
            pView->attachModule(pChosen);
        leaveGate();
        g_hCurrentPlugInModule = pChosen->m_hParentDLL;
        return;
    }

    // 3
    if (CDSPFilter* pOld = m_pCurrentModule) {
        if (isBuiltInModule(pOld)) {
            m_bUserPlugInLoaded = false;
        } else if (isUserPlugIn(pOld)) {
            releaseModuleDLL(static_cast<CUserDSPFilter*>(pOld));
        } else {
            // unloadPlugIn deletes the module only when it holds the loaded
            // library; otherwise it is still the document's to delete.
            const bool bDeletedByUnload = m_hPlugInDLL && pOld->m_hParentDLL == m_hPlugInDLL;
            unloadPlugIn(false);
            if (!bDeletedByUnload)
                disposeOwnedModule(pOld);
        }
    }

    // 4
    m_pCurrentModule = pChosen;
    pChosen->destroyControls();
    pChosen->createControls();
    CPlugIn* pPlugIn = pChosen->getPlugIn();
    if (pPlugIn && pPlugIn->m_uAPIVersion > 1)
        giveViewWindow(pPlugIn);

    // 5
    if (pView) {
        pView->destroyCustomGUI();
        pView->releaseProject();
        pView->disableRoutingButtons();
    }
    setChannelMode(2);
    pChosen->initFilter(8192);
    if (pView) {
        pView->resetRackControls();
        pView->attachModule(pChosen);
    }
    initModuleFormat(pChosen);
    if (m_nTransportMode != kModeStopped && m_nTransportMode != kModeIdle)
        pChosen->prepareForPlay();
    if (pView)
        pView->disableProjectButtons();
    SetTitle(pChosen->m_sFilterName);

    // 6
    if (pView) {
        pView->resetAnalyzer();
        bool bShow = false;
        if (pChosen->m_sFilterName.Find("ImpulseConvolver1024") >= 0) {
            pView->handOverConvolver(pPlugIn);
            bShow = true;
        } else if (pChosen->m_sFilterName.Find("FIR Rezizido") >= 0) {
            pView->handOverFIRDesigner(pPlugIn);
            bShow = true;
        } else if (pPlugIn && pPlugIn->m_bWantImpulseResponse) {
            pView->handOverImpulseResponses(pPlugIn);
            bShow = true;
        }
        if (bShow)
            pView->postViewMessage(kMsgShowAnalyzer);
    }

    // 7
    const int nMode = m_nTransportMode;
    if (nMode != kModeSoundCardInput && nMode != kModeOscillator && nMode != kModeUserOscillator &&
        nMode != kModePlaying)
        OnWaveFileInput();
    leaveGate();
    g_hCurrentPlugInModule = pChosen->m_hParentDLL;
    setMainWindowTitle(pChosen->m_sFilterName);
    refreshAnalyzerLayout();
}

#include "app/quovin_doc.h"

#include "app/document_app_link.h"
#include "app/document_view_link.h"
#include "app/global_params.h"
#include "app/kept_modules.h"
#include "app/tab_main_frame.h"
#include "app/utilities.h"
#include "audio/engine/port_audio_init.h"
#include "audio/host/plugin_resources.h"
#include "audio/host/user_dsp_filter.h"
#include "modules/module_catalogue.h"
#include "modules/oscillator.h"
#include "modules/ten_band_graphic_eq.h"
#include "platform/archive.h"
#include "platform/data_folder.h"
#include "platform/folder.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNCREATE(CQuovinDoc, CDocument)

BEGIN_MESSAGE_MAP(CQuovinDoc, CDocument)
    ON_COMMAND(CQuovinDoc::kChooseModuleCommand, &CQuovinDoc::OnChooseModule)
    ON_COMMAND(CQuovinDoc::kChooseUserPlugInCommand, &CQuovinDoc::OnChooseUserPlugIn)
    ON_COMMAND(132, &CQuovinDoc::OnPlay)
    ON_COMMAND(133, &CQuovinDoc::OnPause)
    ON_COMMAND(134, &CQuovinDoc::OnStop)
    ON_COMMAND(174, &CQuovinDoc::OnLoop)
    ON_COMMAND(146, &CQuovinDoc::OnBypass)
    ON_COMMAND(150, &CQuovinDoc::processIntoWaveFile)
    ON_COMMAND(151, &CQuovinDoc::OnSampleSoundCardInput)
    ON_COMMAND(153, &CQuovinDoc::OnWaveFileInput)
    ON_COMMAND(32807, &CQuovinDoc::OnOscillators)
    ON_COMMAND(32808, &CQuovinDoc::OnOscillators)
    ON_UPDATE_COMMAND_UI(32807, &CQuovinDoc::OnUpdateOscillators)
    ON_UPDATE_COMMAND_UI(32825, &CQuovinDoc::OnUpdateSynthPlugIn)
    ON_COMMAND(32827, &CQuovinDoc::OnPlugInUnload)
    ON_UPDATE_COMMAND_UI(32827, &CQuovinDoc::OnUpdatePlugInUnload)
    ON_COMMAND(32845, &CQuovinDoc::OnPlugInLoad)
    ON_UPDATE_COMMAND_UI(32845, &CQuovinDoc::OnUpdatePlugInLoad)
    ON_UPDATE_COMMAND_UI(32826, &CQuovinDoc::OnUpdatePlugInReset)
    ON_COMMAND(32846, &CQuovinDoc::OnClearProject)
    ON_UPDATE_COMMAND_UI(32846, &CQuovinDoc::OnUpdatePrototypeViewActive)
    // File
    ON_COMMAND(57600, &CQuovinDoc::OnNewProject)
    ON_UPDATE_COMMAND_UI(57600, &CQuovinDoc::OnUpdatePrototypeViewActive)
    ON_COMMAND(57601, &CQuovinDoc::OnOpenProject)
    ON_UPDATE_COMMAND_UI(57601, &CQuovinDoc::OnUpdatePrototypeViewActive)
    ON_COMMAND(32839, &CQuovinDoc::OnEditProject)
    ON_COMMAND(32861, &CQuovinDoc::OnSaveProjectAs)
    // Audio/MIDI
    ON_COMMAND(32838, &CQuovinDoc::OnLoadAudioFile)
    ON_COMMAND(152, &CQuovinDoc::OnSetupAudioDevices)
    ON_UPDATE_COMMAND_UI(152, &CQuovinDoc::OnUpdateSetupAudioDevices)
    ON_COMMAND(32897, &CQuovinDoc::toggleTestMeasureMode)
    ON_UPDATE_COMMAND_UI(32897, &CQuovinDoc::OnUpdateTestMeasureMode)
    ON_UPDATE_COMMAND_UI(139, &CQuovinDoc::OnUpdateAlwaysDisabled)
    ON_COMMAND(141, &CQuovinDoc::OnCopyCoefficients)
    ON_UPDATE_COMMAND_UI(141, &CQuovinDoc::OnUpdateAlwaysDisabled)
    ON_COMMAND(32901, &CQuovinDoc::OnActivateSidechain)
    ON_COMMAND(32903, &CQuovinDoc::OnLoadSidechainFile)
    // Module presets, Save and Delete Preset
    ON_COMMAND_RANGE(158, 162, &CQuovinDoc::OnModulePreset)
    ON_UPDATE_COMMAND_UI_RANGE(158, 162, &CQuovinDoc::OnUpdateModulePreset)
    ON_COMMAND(166, &CQuovinDoc::OnClearModulePreset)
    ON_UPDATE_COMMAND_UI(166, &CQuovinDoc::OnUpdateModuleCurrent)
    ON_COMMAND(164, &CQuovinDoc::OnSavePreset)
    ON_UPDATE_COMMAND_UI(164, &CQuovinDoc::OnUpdatePresetCommand)
    ON_COMMAND(32818, &CQuovinDoc::OnDeletePreset)
    ON_UPDATE_COMMAND_UI(32818, &CQuovinDoc::OnUpdatePresetCommand)
    // PlugIn
    ON_COMMAND(32826, &CQuovinDoc::OnResetPlugIn)
    ON_COMMAND(32872, &CQuovinDoc::OnLoadRemotePlugIn)
    // View
    ON_COMMAND(173, &CQuovinDoc::OnAnalyzer)
    ON_UPDATE_COMMAND_UI(173, &CQuovinDoc::OnUpdateFloatingWindow)
    ON_COMMAND(181, &CQuovinDoc::OnPreferences)
    // Folders
    ON_COMMAND_RANGE(32851, 32852, &CQuovinDoc::OnOpenFolder)
    ON_COMMAND_RANGE(32854, 32854, &CQuovinDoc::OnOpenFolder)
    ON_COMMAND_RANGE(32881, 32882, &CQuovinDoc::OnOpenFolder)
    ON_COMMAND_RANGE(32887, 32887, &CQuovinDoc::OnOpenFolder)
    ON_COMMAND_RANGE(32898, 32898, &CQuovinDoc::OnOpenFolder)
    ON_COMMAND_RANGE(32907, 32908, &CQuovinDoc::OnOpenFolder)
    // Utilities, Help
    ON_COMMAND(32899, &CQuovinDoc::OnInstallVSTGUI4)
    ON_COMMAND(32886, &CQuovinDoc::OnCheckForNewVersion)
    ON_COMMAND(CQuovinDoc::kCmdStatusWindow, &CQuovinDoc::OnStatusWindow)
    ON_UPDATE_COMMAND_UI(CQuovinDoc::kCmdStatusWindow, &CQuovinDoc::OnUpdateFloatingWindow)
    ON_COMMAND(CQuovinDoc::kCmdSidechainControl, &CQuovinDoc::OnSidechainControl)
    ON_UPDATE_COMMAND_UI(CQuovinDoc::kCmdSidechainControl, &CQuovinDoc::OnUpdateFloatingWindow)
END_MESSAGE_MAP()

bool floatToSampleScale(const float* src, float* dst, unsigned count, bool clip)
{
    for (unsigned i = 0; i < count; ++i) {
        float value = src[i] * 32768.0f;
        if (clip) {
            if (value > 32768.0f)
                value = 32768.0f;
            else if (value < -32768.0f)
                value = -32768.0f;
        }
        dst[i] = value;
    }
    return true;
}

CQuovinDoc::CQuovinDoc() : CSettingsFile(getDataFolder())
{
    m_strDataFolder = getSettingsDataFolder();
    m_strAppFolder = getAppFolder();
    m_strPlugInFolder = toNativePath(joinPath(m_strDataFolder, "PlugIns"));
    m_strMainWindowTitle = kIdleWindowTitle;
    allocateTestBuffers();
    m_Engine.setGate(&m_EngineGate);
    m_Engine.bindCurrentModule(&m_pCurrentModule);
    m_Engine.setHost(this);
    m_nTransportMode = kModeIdle;
}

CQuovinDoc::~CQuovinDoc()
{
    // 1-2: no stream may run while the buffers and modules go; the engine
    // reports to no one from here on (the views may be gone).
    m_Engine.setHost(nullptr);
    m_Engine.shutDown();
    m_Engine.setOscillator(nullptr);

    // 3: every buffer.
    freeStreamBuffers();
    freeTestBuffers();

    // 4: is the current module one of the lists' (their clean-up deletes it)?
    const bool bCurrentInList = m_pCurrentModule && (isBuiltInModule(m_pCurrentModule) || isUserPlugIn(m_pCurrentModule));

    // 5: the built-in modules' controls and wrapped plug-ins.
    for (POSITION pos = m_BuiltInModules.GetHeadPosition(); pos;) {
        CDSPFilter* pModule = m_BuiltInModules.GetNext(pos);
        if (!pModule)
            continue;
        pModule->destroyControls();
        pModule->deletePlugIn();
    }
    // 6: each plug-in object before the library that holds its code.
    for (POSITION pos = m_UserPlugIns.GetHeadPosition(); pos;) {
        CDSPFilter* pModule = m_UserPlugIns.GetNext(pos);
        if (!pModule)
            continue;
        pModule->destroyControls();
        if (pModule->m_hParentDLL) {
            pModule->deletePlugIn();
            releasePlugInResources(pModule->m_hParentDLL);
            FreeLibrary(pModule->m_hParentDLL);
            pModule->m_hParentDLL = nullptr;
        }
    }
    // 7: the module objects themselves.
    m_BuiltInModules.deleteAll();
    m_UserPlugIns.deleteAll();
    m_pImpulseConvolverModule = nullptr;
    m_pFIRDesignerModule = nullptr;

    // 8
    delete m_pOscillator;
    m_pOscillator = nullptr;

    // 9: a current module of neither list (a project's plug-in) is the
    // document's, and so are the modules kept loaded while a buffer might
    // still have run them (no stream runs now).
    std::vector<CDSPFilter*> owned = takeKeptModules(this);
    if (m_pCurrentModule && !bCurrentInList && std::find(owned.begin(), owned.end(), m_pCurrentModule) == owned.end())
        owned.push_back(m_pCurrentModule);
    for (CDSPFilter* pModule : owned) {
        HMODULE hModule = pModule->m_hParentDLL;
        pModule->destroyControls();
        pModule->deletePlugIn();
        delete pModule;
        if (hModule) {
            releasePlugInResources(hModule);
            FreeLibrary(hModule);
        }
        if (hModule == m_hPlugInDLL)
            m_hPlugInDLL = nullptr;
    }
    m_pCurrentModule = nullptr;
    if (g_hCurrentPlugInModule)
        g_hCurrentPlugInModule = nullptr;

    m_Engine.bindCurrentModule(nullptr);
    if (m_bPortAudioInitialized) {
        terminatePortAudio();
        m_bPortAudioInitialized = false;
    }
}

void CQuovinDoc::Serialize(CArchive& ar)
{
    // No content of its own.
    (void)ar.IsStoring();
}

BOOL CQuovinDoc::IsModified()
{
    return CDocument::IsModified();
}

void CQuovinDoc::SetModifiedFlag(BOOL bModified)
{
    CDocument::SetModifiedFlag(bModified);
}

// --- Links -------------------------------------------------------------------

IDocumentAppLink* CQuovinDoc::getAppLink() const
{
    if (m_bAppLinkSet)
        return m_pAppLink;
    return dynamic_cast<IDocumentAppLink*>(AfxGetApp());
}

IDocumentViewLink* CQuovinDoc::getViewLink() const
{
    if (m_bViewLinkSet)
        return m_pViewLink;
    CFrameWnd* pFrame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd());
    if (!pFrame)
        return nullptr;
    return dynamic_cast<IDocumentViewLink*>(pFrame->GetActiveView());
}

IDocumentViewLink* CQuovinDoc::findPrototypeView() const
{
    if (IDocumentViewLink* pActive = getViewLink())
        return pActive;
    if (m_bViewLinkSet)
        return nullptr;
    // Behind another tab the view is no longer among the document's views.
    auto* pFrame = dynamic_cast<CTabMainFrame*>(AfxGetMainWnd());
    for (int i = 0; pFrame && i < pFrame->getViewCount(); ++i) {
        if (auto* pLink = dynamic_cast<IDocumentViewLink*>(pFrame->viewAt(i)))
            return pLink;
    }
    return nullptr;
}

void CQuovinDoc::OnStatusWindow()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->postViewMessage(kMsgShowStatusWindow);
}

void CQuovinDoc::OnSidechainControl()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->postViewMessage(kMsgShowSidechain);
}

void CQuovinDoc::addStatusText(const CString& text)
{
    if (IDocumentViewLink* pView = getViewLink()) {
        deliverPendingStatusText(pView);
        pView->addStatusText(text);
        return;
    }
    // Once a view has been seen, a line written while another view is active
    // is not the status window's.
    if (m_bViewSeen)
        return;
    if (m_PendingStatusLines.size() >= kMaxPendingStatusLines)
        m_PendingStatusLines.erase(m_PendingStatusLines.begin());
    m_PendingStatusLines.push_back(text);
}

void CQuovinDoc::clearStatusText()
{
    m_PendingStatusLines.clear();
    if (IDocumentViewLink* pView = getViewLink())
        pView->clearStatusText();
}

void CQuovinDoc::deliverPendingStatusText(IDocumentViewLink* pView)
{
    if (!pView)
        return;
    m_bViewSeen = true;
    std::vector<CString> lines;
    lines.swap(m_PendingStatusLines);
    for (const CString& line : lines)
        pView->addStatusText(line);
}

void CQuovinDoc::setMainWindowTitle(const CString& title)
{
    m_strMainWindowTitle = title;
    // The prototype view puts it up, keeping the name of a project it holds.
    if (IDocumentViewLink* pView = findPrototypeView())
        pView->setViewTitle(title);
    else if (CWnd* pMain = AfxGetMainWnd())
        pMain->SetWindowText(title);
}

// --- Open and close ----------------------------------------------------------------

BOOL CQuovinDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // Started with a file, the framework opens it without a new document
    // first: the engine starts here then.
    if (!startEngine())
        return FALSE;
    if (!CDocument::OnOpenDocument(lpszPathName))
        return FALSE;
    const CString path = m_strLastAudioFile.IsEmpty() && !m_strDefaultAudioFile.IsEmpty() ? m_strDefaultAudioFile
                                                                                         : CString(lpszPathName);
    // A file that cannot be played is refused before anything stops: the
    // file open until now stays open and keeps playing.
    if (PathFileExists(path) && !CAudioEngine::isPlayableAudioFile(path, true))
        return FALSE;
    const bool bSampling = m_nTransportMode == kModeSoundCardInput;
    OnStop();
    if (bSampling)
        OnWaveFileInput();
    m_pMainWnd = AfxGetMainWnd();
    disableTransport();
    m_bBypass = false;
    m_strLastAudioFile = path;
    return setAudioFile(m_strLastAudioFile, false) ? TRUE : FALSE;
}

void CQuovinDoc::OnCloseDocument()
{
    deleteGlobalParams();
    m_Engine.shutDown();
    m_bBypass = true;
    if (m_bPortAudioInitialized) {
        terminatePortAudio();
        m_bPortAudioInitialized = false;
    }
    CDocument::OnCloseDocument();
}

// --- Buffers and meters ----------------------------------------------------------

void CQuovinDoc::allocateTestBuffers()
{
    m_Engine.measurement().allocateTestBuffers();
}

void CQuovinDoc::freeTestBuffers()
{
    m_Engine.measurement().freeTestBuffers();
}

void CQuovinDoc::freeStreamBuffers()
{
    m_Engine.freeStreamBuffers();
}

void CQuovinDoc::resetMeterLevels()
{
    m_Engine.resetMeterLevels();
}

void CQuovinDoc::setMeterSampleRate(float fSampleRate)
{
    m_Engine.setMeterSampleRate(fSampleRate);
}

void CQuovinDoc::enableInputBandPass(bool bOn)
{
    m_Engine.enableInputBandPass(bOn);
}

void CQuovinDoc::setInputBandPass(float fFrequency, float fQ)
{
    m_Engine.setInputBandPass(fFrequency, fQ);
}

// --- Built-in wrappers and the current module ---------------------------------------

void CQuovinDoc::wrapImpulseConvolver()
{
    if (m_pImpulseConvolverModule) {
        m_pImpulseConvolverModule->deletePlugIn();
        delete m_pImpulseConvolverModule;
    }
    m_pImpulseConvolverModule = new CUserDSPFilter;
    m_pImpulseConvolverModule->setPlugIn(createImpulseConvolverPlugIn());
}

void CQuovinDoc::wrapFIRDesigner()
{
    if (m_pFIRDesignerModule) {
        m_pFIRDesignerModule->deletePlugIn();
        delete m_pFIRDesignerModule;
    }
    m_pFIRDesignerModule = new CUserDSPFilter;
    m_pFIRDesignerModule->setPlugIn(createFIRDesignerPlugIn());
}

void CQuovinDoc::deleteCurrentModule()
{
    if (!m_pCurrentModule)
        return;
    // A module of either list belongs to the list; only a module of neither
    // list is the document's to delete (with its plug-in first).
    if (!isBuiltInModule(m_pCurrentModule) && !isUserPlugIn(m_pCurrentModule)) {
        m_pCurrentModule->deletePlugIn();
        delete m_pCurrentModule;
    }
    m_pCurrentModule = nullptr;
}

CTenBandGraphicEQ* CQuovinDoc::createTenBandEQ()
{
    deleteCurrentModule();
    m_bBypass = false;
    return new CTenBandGraphicEQ;
}

void CQuovinDoc::unloadCurrentPlugIn()
{
    unloadPlugIn(true);
    m_pCurrentModule = nullptr;
}

void CQuovinDoc::storeViewGUIFlags()
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->getGraphOptions(m_bGraphOptionA, m_bGraphOptionB, m_bFilledResponse, m_bWhiteScope);
}

void CQuovinDoc::openLastAudioFile()
{
    if (m_strAudioFile.IsEmpty() && !m_strDefaultAudioFile.IsEmpty() && PathFileExists(m_strDefaultAudioFile))
        OnOpenDocument(m_strDefaultAudioFile);
}

void CQuovinDoc::setLastProject(CString path)
{
    m_strLastProject = path;
    writeSettingsFile();
}

void CQuovinDoc::initModuleFormat(CDSPFilter* pModule)
{
    if (!pModule)
        return;
    pModule->m_nChannels = m_nChannels;
    pModule->m_nSampleRate = m_nSampleRate;
    pModule->m_nBitDepth = m_nBitDepth;
}

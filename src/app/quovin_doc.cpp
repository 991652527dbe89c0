#include "app/quovin_doc.h"

#include "app/document_app_link.h"
#include "app/document_view_link.h"
#include "app/global_params.h"
#include "app/utilities.h"
#include "audio/host/user_dsp_filter.h"
#include "modules/module_catalogue.h"
#include "modules/oscillator.h"
#include "modules/ten_band_graphic_eq.h"
#include "platform/archive.h"
#include "platform/data_folder.h"
#include "platform/module.h"
#include "platform/path.h"
#include "platform/ui/frame_wnd.h"
#include "platform/ui/view.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"

#include <cstring>

IMPLEMENT_DYNCREATE(CQuovinDoc, CDocument)

BEGIN_MESSAGE_MAP(CQuovinDoc, CDocument)
    ON_COMMAND(CQuovinDoc::kChooseModuleCommand, &CQuovinDoc::OnChooseModule)
    ON_COMMAND(CQuovinDoc::kChooseUserPlugInCommand, &CQuovinDoc::OnChooseUserPlugIn)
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
    m_strMainWindowTitle = "Velkari(tm)";
    allocateTestBuffers();
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR,
                                           &m_SidechainMeterL, &m_SidechainMeterR})
        pMeter->init(static_cast<float>(m_nSampleRate), 0.0f, 100.0f, true, 0, true);
    m_fMeterSampleRate = static_cast<float>(m_nSampleRate);
    m_Engine.setGate(&m_EngineGate);
    m_Engine.bindCurrentModule(&m_pCurrentModule);
}

CQuovinDoc::~CQuovinDoc()
{
    // 1-2: no stream may run while the buffers and modules go.
    if (m_nTransportMode != kModeStopped)
        stopWavePlayback(true);
    closeOscillatorStream();
    closeInputStream();
    closeWaveStream();

    // 3: every buffer.
    freeStreamBuffers();
    for (float** ppBuffer : {&m_pCaptureInput, &m_pCaptureOutput, &m_pMonoBuffer, &m_pDUTBuffer}) {
        delete[] *ppBuffer;
        *ppBuffer = nullptr;
    }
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

    // 9: a current module of neither list (a project's plug-in) is the document's.
    if (m_pCurrentModule && !bCurrentInList) {
        HMODULE hModule = m_pCurrentModule->m_hParentDLL;
        m_pCurrentModule->destroyControls();
        m_pCurrentModule->deletePlugIn();
        delete m_pCurrentModule;
        if (hModule)
            FreeLibrary(hModule);
        if (hModule == m_hPlugInDLL)
            m_hPlugInDLL = nullptr;
    }
    m_pCurrentModule = nullptr;
    if (g_hCurrentPlugInModule)
        g_hCurrentPlugInModule = nullptr;

    if (m_bPortAudioInitialized) {
        Pa_Terminate();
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

void CQuovinDoc::addStatusText(const CString& text)
{
    if (IDocumentViewLink* pView = getViewLink())
        pView->addStatusText(text);
}

void CQuovinDoc::setMainWindowTitle(const CString& title)
{
    m_strMainWindowTitle = title;
    if (CWnd* pMain = AfxGetMainWnd())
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
    OnStop();
    if (m_nTransportMode == kModeSoundCardInput)
        OnWaveFileInput();
    m_pMainWnd = AfxGetMainWnd();
    disableTransport();
    m_bBypass = false;
    if (m_strLastAudioFile.IsEmpty() && !m_strDefaultAudioFile.IsEmpty())
        m_strLastAudioFile = m_strDefaultAudioFile;
    else
        m_strLastAudioFile = lpszPathName;
    return setAudioFile(m_strLastAudioFile, false) ? TRUE : FALSE;
}

void CQuovinDoc::OnCloseDocument()
{
    deleteGlobalParams();
    if (m_nTransportMode != kModeStopped && m_nTransportMode != kModeSoundCardInput)
        stopWavePlayback(true);
    closeInputStream();
    closeWaveStream();
    closeOscillatorStream();
    m_bBypass = true;
    if (m_bPortAudioInitialized) {
        Pa_Terminate();
        m_bPortAudioInitialized = false;
    }
    CDocument::OnCloseDocument();
}

// --- Buffers and meters ----------------------------------------------------------

void CQuovinDoc::allocateTestBuffers()
{
    for (float** ppBuffer : {&m_pImpulseTest, &m_pImpulseResult, &m_pStepTest, &m_pStepResult}) {
        delete[] *ppBuffer;
        *ppBuffer = new float[kTestBufferLength]();
    }
    m_pImpulseTest[0] = 32767.0f;
    m_pImpulseTest[1] = 32767.0f;
    for (int i = 2; i < kTestBufferLength; ++i)
        m_pStepTest[i] = 32767.0f;
}

void CQuovinDoc::freeTestBuffers()
{
    for (float** ppBuffer : {&m_pImpulseTest, &m_pImpulseResult, &m_pStepTest, &m_pStepResult, &m_pImpulseTestN,
                             &m_pImpulseResultN, &m_pStepTestN, &m_pStepResultN}) {
        delete[] *ppBuffer;
        *ppBuffer = nullptr;
    }
}

void CQuovinDoc::freeStreamBuffers()
{
    for (float** ppBuffer :
         {&m_pFileBuffer, &m_pFileLoopBuffer, &m_pSidechainBuffer, &m_pSidechainLoopBuffer, &m_pOscillatorBuffer}) {
        delete[] *ppBuffer;
        *ppBuffer = nullptr;
    }
}

void CQuovinDoc::resetMeterLevels()
{
    for (std::atomic<float>* pLevel : {&m_fInputLevelL, &m_fInputLevelR, &m_fOutputLevelL, &m_fOutputLevelR,
                                       &m_fSidechainLevelL, &m_fSidechainLevelR})
        pLevel->store(0.0f);
}

void CQuovinDoc::setMeterSampleRate(float fSampleRate)
{
    m_fMeterSampleRate = fSampleRate;
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR})
        pMeter->setSampleRate(fSampleRate);
}

void CQuovinDoc::enableInputBandPass(bool bOn)
{
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR}) {
        pMeter->m_bUsePreFilter = bOn;
        pMeter->m_PreFilter.clearState();
    }
}

void CQuovinDoc::setInputBandPass(float fFrequency, float fQ)
{
    m_InputMeterL.setPreFilter(fFrequency, fQ);
    m_InputMeterR.setPreFilter(fFrequency, fQ);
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

// CQuovinDoc: the engine's start-up, the data folders and the audio devices.
#include "app/quovin_doc.h"

#include "app/document_app_link.h"
#include "app/global_params.h"
#include "app/startup_timeline.h"
#include "app/utilities.h"
#include "audio/engine/port_audio_init.h"
#include "audio/host/user_dsp_filter.h"
#include "codegen/source/installed_files.h"
#include "modules/module_catalogue.h"
#include "modules/oscillator.h"
#include "platform/file_find.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/prompt.h"

#include <memory>

namespace {

// The sub-folders of the data folder, in the order they are made.
const char* const kDataSubFolders[] = {
    "Skin", "IR1024", "AudioFiles", "VSTFiles", "VelkariProjects", "PlugIns",
    "AU Templates", "VST Templates", "VST Templates\\VST3", "VST Ported Projects", "AU Ported Projects",
};

}  // namespace

// The GUI library loads its bitmaps through the instance the program gives it.
void* g_hVSTGUIModuleInstance = nullptr;

BOOL CQuovinDoc::OnNewDocument()
{
    // 1
    if (!CDocument::OnNewDocument())
        return FALSE;
    return startEngine() ? TRUE : FALSE;
}

bool CQuovinDoc::startEngine()
{
    // Once per document: a later new document keeps the running engine.
    if (m_bEngineStarted)
        return true;
    // The framework made the main frame and its views before the document starts.
    CStartupTimeline::mark(CStartupTimeline::kMainFrameMade);
    IDocumentAppLink* pApp = getAppLink();
    // 2
    g_hVSTGUIModuleInstance = pApp ? pApp->getInstanceHandle() : nullptr;
    // 4: the gate open, no buffer in progress.
    m_Gate.create();
    // 5
    if (createDataFolder())
        SetCurrentDirectory(m_strDataFolder);
    // 6
    if (m_bDataFolderAvailable) {
        CFileFind finder;
        if (finder.FindFile(getSettingsFilePath())) {
            readSettingsFile();
            // Values the settings could not hold: told once, in the status window.
            const CString report = getReplacedSettingsReport();
            if (!report.IsEmpty())
                addStatusText(report);
        } else
            writeSettingsFile();
    }
    CStartupTimeline::mark(CStartupTimeline::kSettingsRead);
    // 7
    m_nInputDevice = -1;
    m_nOutputDevice = -1;
    // 8
    if (!m_bPortAudioInitialized) {
        if (initializePortAudio() != paNoError) {
            AfxMessageBox("Could not initialize the Port Audio System.", MB_OK);
            return false;
        }
        m_bPortAudioInitialized = true;
    }
    // 9-12
    matchAudioDevices();
    refreshWindowHandles();
    CStartupTimeline::mark(CStartupTimeline::kAudioDevicesMatched);
    // 13, with the installed stock objects and VST files copied in
    createDataSubFolders();
    if (m_bDataFolderAvailable)
        installDataFolderFiles(m_strAppFolder, m_strDataFolder);
    CStartupTimeline::mark(CStartupTimeline::kDataFolderFilled);
    // 14
    m_BuiltInModules.deleteAll();
    m_UserPlugIns.deleteAll();
    // 15
    if (pApp)
        pApp->startSplash();
    // 16
    for (int i = 0; i < kMenuFilterModuleCount; ++i)
        if (CDSPFilter* pModule = createMenuFilterModule(i))
            m_BuiltInModules.AddTail(pModule);
    wrapImpulseConvolver();
    m_BuiltInModules.AddTail(m_pImpulseConvolverModule);
    wrapFIRDesigner();
    m_BuiltInModules.AddTail(m_pFIRDesignerModule);
    // 17
    scanPlugInFolder();
    CStartupTimeline::mark(CStartupTimeline::kPlugInsScanned);
    // 18
    delete m_pOscillator;
    m_pOscillator = new COscillator;
    m_pOscillator->destroyControls();
    m_pOscillator->initFilter(8192);
    m_pOscillator->prepareForPlay();
    m_Engine.setOscillator(m_pOscillator);
    // 19
    getGlobalParams();
    // 20
    m_Engine.impulseResponses().setFolders(getIRFolderPath(), getStockObjectsFolder(),
                                           toNativePath(m_strProjectFolder));
    loadFirstImpulseResponse();
    CStartupTimeline::mark(CStartupTimeline::kEngineStarted);
    // 21 (the application may keep the splash up a little longer while it
    // shows the main window behind it)
    if (pApp)
        pApp->closeSplash();
    // 22
    m_bEngineStarted = true;
    return true;
}

bool CQuovinDoc::startsWithoutPromptBeforeSplash()
{
    // Step 5's prompts come only when the data folder is missing or is no folder.
    const CString folder = getDataFolder();
    if (folder.IsEmpty())
        return false;
    const DWORD dwAttributes = GetFileAttributes(folder);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY))
        return false;
    // Step 8's prompt: PortAudio does not start. Nothing was begun in the
    // background: the start-up decides in its own order.
    PaError result = paNoError;
    if (!waitForPortAudioInBackground(result) || result != paNoError)
        return false;
    // Step 11's prompts: with both defaults there, every side finds a device.
    return Pa_GetDefaultInputDevice() != paNoDevice && Pa_GetDefaultOutputDevice() != paNoDevice;
}

void CQuovinDoc::reportDataFolderProblem(const CString& text)
{
    if (m_bDataFolderReported)
        return;
    m_bDataFolderReported = true;
    AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
}

bool CQuovinDoc::createDataFolder()
{
    m_bDataFolderAvailable = false;
    if (m_strDataFolder.IsEmpty()) {
        reportDataFolderProblem("Velkari could not find a folder for its data: the user's application data folder "
                                "is not known. Settings, projects and plug-ins cannot be kept.");
        return false;
    }
    if (!PathFileExists(m_strDataFolder)) {
        // Its parents too: a new account may not have them yet.
        const CString folder = toNativePath(m_strDataFolder);
        for (int at = folder.Find(kPathSeparator, 1); at > 0; at = folder.Find(kPathSeparator, at + 1)) {
            const CString parent = folder.Left(at);
            if (!PathFileExists(parent))
                CreateDirectory(parent, nullptr);
        }
        CreateDirectory(folder, nullptr);
    }
    const DWORD dwAttributes = GetFileAttributes(m_strDataFolder);
    if (dwAttributes == INVALID_FILE_ATTRIBUTES || !(dwAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        reportDataFolderProblem("Velkari could not create its data folder:\n\n" + m_strDataFolder +
                                "\n\nSettings, projects and plug-ins cannot be kept until this folder can be created.");
        return false;
    }
    m_bDataFolderAvailable = true;
    return true;
}

void CQuovinDoc::createDataSubFolders()
{
    if (!m_bDataFolderAvailable)
        return;
    for (const char* pName : kDataSubFolders) {
        const CString folder = toNativePath(joinPath(m_strDataFolder, pName));
        if (!PathFileExists(folder))
            CreateDirectory(folder, nullptr);
    }
}

bool CQuovinDoc::testDeviceFormat(int nDevice, double dSampleRate, bool bInput)
{
    return m_Engine.testDeviceFormat(nDevice, dSampleRate, bInput);
}

void CQuovinDoc::applyAudioSettings()
{
    m_Engine.m_strInputDevice = m_strInputDevice;
    m_Engine.m_strOutputDevice = m_strOutputDevice;
    m_Engine.m_strDUTDevice = m_strDUTDevice;
    m_Engine.m_nInputBusPair = m_nInputBusPair;
    m_Engine.m_nOutputBusPair = m_nOutputBusPair;
    m_Engine.m_nDUTBusPair = m_nDUTBusPair;
    m_Engine.m_dSampleRate = m_dSampleRate;
    m_Engine.m_uFramesPerBuffer = m_uFramesPerBuffer;
    m_Engine.m_uLatencyMultiplier = m_uLatencyMultiplier;
    m_Engine.m_bLowLatency = m_bLowLatency;
}

void CQuovinDoc::matchAudioDevices(bool bReportMissing)
{
    // 9-10: the engine matches the saved names, with the defaults for the
    // devices that are gone; the names in use go back into the settings.
    applyAudioSettings();
    m_Engine.matchDeviceNames();
    m_strInputDevice = m_Engine.m_strInputDevice;
    m_strOutputDevice = m_Engine.m_strOutputDevice;
    m_strDUTDevice = m_Engine.m_strDUTDevice;

    // 11
    if (bReportMissing) {
        if (m_nInputDevice < 0 && m_nOutputDevice >= 0)
            AfxMessageBox("No audio input device found!", MB_OK);
        else if (m_nInputDevice >= 0 && m_nOutputDevice < 0)
            AfxMessageBox("No audio output device found!", MB_OK);
        else if (m_nInputDevice < 0 && m_nOutputDevice < 0)
            AfxMessageBox("No audio input or output device found!", MB_OK);
    }

    // 12
    if (m_nInputDevice >= 0 && !testDeviceFormat(m_nInputDevice, m_dSampleRate, true)) {
        if (const PaDeviceInfo* pInfo = Pa_GetDeviceInfo(m_nInputDevice))
            m_dSampleRate = pInfo->defaultSampleRate;
    }
    m_Engine.m_dSampleRate = m_dSampleRate;
}

bool CQuovinDoc::findAudioDevicesAgain()
{
    if (!m_bPortAudioInitialized)
        return false;
    switch (restartPortAudioForJack()) {
    case PortAudioRestart::NotNeeded:
        return false;
    case PortAudioRestart::Failed:
        m_bPortAudioInitialized = false;
        m_nInputDevice = m_nOutputDevice = m_nDUTDevice = -1;
        addStatusText("PortAudio could not be started again: no audio device can be used.");
        return false;
    case PortAudioRestart::Restarted:
        break;
    }
    // The stream that asked says what is still missing.
    matchAudioDevices(false);
    addStatusText("PortAudio was started again for the JACK server; audio output device: " + m_strOutputDevice);
    return true;
}

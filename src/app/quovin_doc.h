// CQuovinDoc: the single document and the hub of the audio engine. It owns
// the processing modules and the loaded plug-ins, the test oscillator, the
// gate between the UI thread and the audio callback, the streams and open
// audio files, the meters, the measurement buffers, the user's settings (its
// CSettingsFile base, "zuvovu.log") and the paths of the data folders.
//
// It has no file content of its own: a file opened through the framework is
// taken as an audio file.
#pragma once

#include "app/gate.h"
#include "app/settings_file.h"
#include "audio/engine/audio_engine.h"
#include "audio/host/plugin_scan.h"
#include "audio/plugin/plugin.h"
#include "platform/collections_array.h"
#include "platform/cstring.h"
#include "platform/types.h"
#include "platform/ui/document.h"

#include <portaudio.h>
#include <sndfile.h>

#include <atomic>

class CDSPFilter;
class CUserDSPFilter;
class COscillator;
class CTenBandGraphicEQ;
class CWnd;
class IDocumentAppLink;
class IDocumentViewLink;

// The module of the current plug-in (the custom GUI loads its resources from it).
extern HMODULE g_hCurrentPlugInModule;
// The program instance the GUI library loads its bitmaps through (set at start-up).
extern void* g_hVSTGUIModuleInstance;

// dst[i] = src[i] x 32768; with clip, limited to -32768 ... 32768. Returns true.
bool floatToSampleScale(const float* src, float* dst, unsigned count, bool clip);

class CQuovinDoc : public CDocument, public CSettingsFile {
    DECLARE_DYNCREATE(CQuovinDoc)
public:
    // Commands of every entry of the modules menu and of the plug-ins menu.
    static constexpr UINT kChooseModuleCommand = 999;
    static constexpr UINT kChooseUserPlugInCommand = 2000;
    static constexpr int kTestBufferLength = 2048;

    // Transport modes.
    enum : int {
        kModeIdle = 1,
        kModePlaying = 2,
        kModePaused = 3,
        kModeStopped = 4,
        kModeSoundCardInput = 5,
        kModeOscillator = 6,
        kModeUserOscillator = 7,
    };

    CQuovinDoc();
    ~CQuovinDoc() override;

    void Serialize(CArchive& ar) override;
    BOOL IsModified() override;
    void SetModifiedFlag(BOOL bModified = TRUE) override;
    // The engine's start-up; FALSE when PortAudio cannot be initialised.
    BOOL OnNewDocument() override;
    // The file is taken as the audio file.
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;

    // --- Links to the application and the prototype view --------------------
    // Tests and the application may set them; by default the document asks
    // AfxGetApp and the main frame's active view.
    void setAppLink(IDocumentAppLink* pLink) { m_pAppLink = pLink; m_bAppLinkSet = true; }
    void setViewLink(IDocumentViewLink* pLink) { m_pViewLink = pLink; m_bViewLinkSet = true; }
    IDocumentAppLink* getAppLink() const;
    // The prototype view while it is the active view; NULL otherwise.
    IDocumentViewLink* getViewLink() const;
    // Writes a line to the status window (through the prototype view).
    void addStatusText(const CString& text);
    // The main window's title (kept for when there is no main window).
    void setMainWindowTitle(const CString& title);
    const CString& getMainWindowTitle() const { return m_strMainWindowTitle; }

    // --- Start-up helpers -----------------------------------------------------
    // The engine's start-up (steps 2 to 22 of OnNewDocument), once per
    // document; OnOpenDocument runs it too when the program was started with
    // a file, so the engine always starts. False when PortAudio cannot be initialised.
    bool startEngine();
    bool isEngineStarted() const { return m_bEngineStarted; }
    // The data folder (created with its parents when missing) and its eleven sub-folders.
    bool createDataFolder();
    void createDataSubFolders();
    bool isDataFolderAvailable() const { return m_bDataFolderAvailable; }
    // The saved device names matched against the devices present, with the
    // defaults in place of the missing ones and a message for missing devices.
    void matchAudioDevices();
    // Whether the device takes the rate as an input (bInput) or an output.
    bool testDeviceFormat(int nDevice, double dSampleRate, bool bInput);
    bool isPortAudioInitialized() const { return m_bPortAudioInitialized; }

    // --- Buffers, meters, built-in wrappers -------------------------------------
    void allocateTestBuffers();
    void freeTestBuffers();
    void freeStreamBuffers();
    void resetMeterLevels();
    void setMeterSampleRate(float fSampleRate);
    // The band-pass pre-filter of both input level detectors: on or off (its
    // state cleared either way), and its frequency with bandwidth frequency / Q.
    void enableInputBandPass(bool bOn);
    void setInputBandPass(float fFrequency, float fQ);
    void wrapImpulseConvolver();
    void wrapFIRDesigner();
    void deleteCurrentModule();
    CTenBandGraphicEQ* createTenBandEQ();
    void unloadCurrentPlugIn();
    void storeViewGUIFlags();
    void setLastProject(CString path);

    // --- Plug-in loading, scanning and unloading --------------------------------
    CUserDSPFilter* loadPlugIn(CString path, bool bUseGate);
    bool unloadPlugIn(bool bQuiet);
    int scanPlugInFolder();
    bool isDuplicatePlugInName(CString name);
    bool isBuiltInModule(CDSPFilter* pModule);
    bool isUserPlugIn(CDSPFilter* pModule);
    bool releaseModuleDLL(CUserDSPFilter* pModule);
    void clearUserPlugInLoaded() { m_bUserPlugInLoaded = false; }
    bool unloadPlugInByName(CString name);
    void refreshAnalyzerLayout();
    bool isOutputOnlyPlugInLoaded();
    // The remote-load command once its file is chosen: a plug-in file, then loadPlugIn.
    CUserDSPFilter* loadRemotePlugIn(CString path);
    void OnChooseUserPlugIn();
    void OnChooseModule();
    // The entries of the modules menu and of the plug-ins menu, in menu order.
    void getModuleMenuNames(CStringArray& names);
    void getPlugInMenuNames(CStringArray& names);
    // The main frame hands over the position picked in a menu before the command.
    void setChosenModule(int nIndex) { m_nChosenModule = nIndex; }
    void setChosenPlugIn(int nIndex) { m_nChosenPlugIn = nIndex; }

    // The gate around a change of the processing chain (UI thread). Sections
    // nest: only the outermost leaveGate opens the gate again. enterGate
    // returns false when a buffer in progress did not end within the bound.
    bool enterGate();
    void leaveGate();
    int getGateDepth() const { return m_nGateDepth; }
    // True while a stream may be running in the current transport mode.
    bool isStreamMode() const;

    // --- Transport (the parts the start-up, the plug-in operations and the shut-down use)
    bool setAudioFile(CString path, bool bSkipIfSame);
    bool readAudioFileFormat();
    bool stopWavePlayback(bool bShuttingDown);
    void startUserOscillator();
    void stopUserOscillator();
    void OnStop();
    void OnWaveFileInput();
    void disableTransport();
    void closeInputStream();
    void closeWaveStream();
    void closeOscillatorStream();
    void exitOscillatorLoop();

    // --- Impulse responses ------------------------------------------------------
    // The "*.sir" files of the "IR1024" folder (new, the caller deletes; NULL
    // when there are none); with bConvert each one without a ".wav" twin is converted.
    CStringArray* listImpulseResponseFiles(bool bConvert);
    // The "*.wav" files of the same folder (new, the caller deletes; NULL when none).
    CStringArray* listWaveFiles();
    bool loadImpulseResponse(CString sirPath);
    CString getIRFolderPath() const;

    // --- Folders ----------------------------------------------------------------
    CString m_strAppFolder;
    CString m_strPlugInFolder;
    CString m_strDataFolder;

    // --- Modules ----------------------------------------------------------------
    CModuleList m_BuiltInModules;
    CModuleList m_UserPlugIns;
    CDSPFilter* m_pCurrentModule = nullptr;
    int m_nChosenModule = -1;
    int m_nChosenPlugIn = -1;
    CUserDSPFilter* m_pImpulseConvolverModule = nullptr;
    CUserDSPFilter* m_pFIRDesignerModule = nullptr;
    COscillator* m_pOscillator = nullptr;

    // --- Plug-in loading ----------------------------------------------------------
    bool m_bUserPlugInLoaded = false;
    HMODULE m_hPlugInDLL = nullptr;
    CREATE_OBJECT_PROC m_pfnCreateObject = nullptr;
    GET_API_VERSION_PROC m_pfnGetAPIVersion = nullptr;

    // --- Format of the current material -------------------------------------------
    int m_nChannels = 2;
    int m_nSampleRate = 44100;
    int m_nBitDepth = 16;

    // --- Meters (levels written by the audio thread) --------------------------------
    CMeterEnvelopeDetector m_InputMeterL;
    CMeterEnvelopeDetector m_InputMeterR;
    CMeterEnvelopeDetector m_OutputMeterL;
    CMeterEnvelopeDetector m_OutputMeterR;
    CMeterEnvelopeDetector m_SidechainMeterL;
    CMeterEnvelopeDetector m_SidechainMeterR;
    std::atomic<float> m_fInputLevelL{0.0f};
    std::atomic<float> m_fInputLevelR{0.0f};
    std::atomic<float> m_fOutputLevelL{0.0f};
    std::atomic<float> m_fOutputLevelR{0.0f};
    std::atomic<float> m_fSidechainLevelL{0.0f};
    std::atomic<float> m_fSidechainLevelR{0.0f};
    float m_fMeterSampleRate = 44100.0f;

    // --- Gains and routing ------------------------------------------------------------
    std::atomic<float> m_fInputGain{1.0f};
    std::atomic<float> m_fOutputGain{1.0f};
    std::atomic<int> m_nChannelMode{2};

    // --- Devices, gate and streams ----------------------------------------------------
    int m_nInputDevice = -1;
    int m_nOutputDevice = -1;
    int m_nDUTDevice = -1;
    CProcessingGate m_Gate;  // its events: m_Gate.m_hDoneEvent, m_Gate.m_hGateEvent
    // The real-time engine (streams, per-buffer processing, transport,
    // offline processing and measurement, impulse-response files). It runs
    // behind m_Gate and reads m_pCurrentModule.
    CEngineGateAdapter<CProcessingGate> m_EngineGate{m_Gate};
    CAudioEngine m_Engine;
    PaStream* m_pInputStream = nullptr;
    PaStream* m_pWaveStream = nullptr;
    PaStream* m_pOscillatorStream = nullptr;
    PaStream* m_pDUTStream = nullptr;
    std::atomic<bool> m_bStreamRunning{false};
    std::atomic<bool> m_bStreamWAVRunning{false};
    std::atomic<bool> m_bOscillatorStreamRunning{false};
    SNDFILE* m_pSndFile = nullptr;
    SNDFILE* m_pSidechainSndFile = nullptr;
    SF_INFO m_SndFileInfo{};
    SF_INFO m_SidechainInfo{};
    float* m_pFileBuffer = nullptr;
    float* m_pFileLoopBuffer = nullptr;
    float* m_pSidechainBuffer = nullptr;
    float* m_pSidechainLoopBuffer = nullptr;
    float* m_pOscillatorBuffer = nullptr;
    float* m_pCaptureInput = nullptr;
    float* m_pCaptureOutput = nullptr;
    float* m_pMonoBuffer = nullptr;
    float* m_pDUTBuffer = nullptr;
    int m_nCaptureIndex = 0;
    int m_nDUTReadIndex = 0;

    // --- Transport ----------------------------------------------------------------------
    std::atomic<int> m_nTransportMode{kModeIdle};
    bool m_bTransportDisabled = true;
    std::atomic<bool> m_bBypass{false};
    bool m_bSidechainEnabled = false;
    bool m_bTestMeasureMode = false;
    bool m_bDUTStereo = true;            // the analyzer's "Mono"/"Stereo" choice
    int m_nMonitorSource = 0;            // 0 the device under test, 1 the plug-in
    bool m_bScopeTriggerOnset = false;   // passed with every oscilloscope block
    bool m_bLooping = false;
    bool m_bLoopRequested = false;
    bool m_bSidechainLooping = false;
    std::atomic<bool> m_bOscillatorLoop{false};
    CString m_strAudioFile;
    CString m_strLastAudioFile;
    CString m_strAudioFileName;
    CString m_strSidechainFile;
    CString m_strLastSidechainFile;
    CString m_strSidechainFileName;

    // --- Measurement buffers --------------------------------------------------------------
    float* m_pImpulseTest = nullptr;
    float* m_pImpulseResult = nullptr;
    float* m_pStepTest = nullptr;
    float* m_pStepResult = nullptr;
    float* m_pImpulseTestN = nullptr;
    float* m_pImpulseResultN = nullptr;
    float* m_pStepTestN = nullptr;
    float* m_pStepResultN = nullptr;

    CWnd* m_pMainWnd = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    // Shows a message about the data folder once per run.
    void reportDataFolderProblem(const CString& text);
    // Gives the module the document's channels, sample rate and bit depth.
    void initModuleFormat(CDSPFilter* pModule);
    // Gives the plug-in the prototype view's window for its messages.
    void giveViewWindow(CPlugIn* pPlugIn);
    // Deletes a current module that belongs to neither list, its plug-in
    // before its library (inside the gate).
    void disposeOwnedModule(CDSPFilter* pModule);

    IDocumentAppLink* m_pAppLink = nullptr;
    IDocumentViewLink* m_pViewLink = nullptr;
    bool m_bAppLinkSet = false;
    bool m_bViewLinkSet = false;
    bool m_bDataFolderAvailable = false;
    bool m_bDataFolderReported = false;
    bool m_bPortAudioInitialized = false;
    bool m_bEngineStarted = false;
    int m_nGateDepth = 0;
    CString m_strMainWindowTitle;
};

// CQuovinDoc: the single document and the hub of the audio engine. It owns
// the processing modules and the loaded plug-ins, the test oscillator, the
// gate between the UI thread and the audio callback, the real-time engine
// (CAudioEngine: streams, audio files, meters, transport, measurement and
// impulse-response files, to which its transport operations forward), the
// user's settings (its CSettingsFile base, "zuvovu.log") and the paths of the
// data folders. It is the engine's host: status lines, view updates and posts.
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
#include <thread>
#include <vector>

class CDSPFilter;
class CUserDSPFilter;
class COscillator;
class CTenBandGraphicEQ;
class CWnd;
class CCmdUI;
class IDocumentAppLink;
class IDocumentViewLink;

// The module of the current plug-in (the custom GUI loads its resources from it).
extern HMODULE g_hCurrentPlugInModule;
// The program instance the GUI library loads its bitmaps through (set at start-up).
extern void* g_hVSTGUIModuleInstance;

// dst[i] = src[i] x 32768; with clip, limited to -32768 ... 32768. Returns true.
bool floatToSampleScale(const float* src, float* dst, unsigned count, bool clip);

class CQuovinDoc : public CDocument, public CSettingsFile, public IEngineHost {
    DECLARE_DYNCREATE(CQuovinDoc)
public:
    // Commands of every entry of the modules menu and of the plug-ins menu.
    static constexpr UINT kChooseModuleCommand = 999;
    static constexpr UINT kChooseUserPlugInCommand = 2000;

    // Transport modes: the engine's.
    enum : int {
        kModeIdle = CAudioEngine::kIdle,
        kModePlaying = CAudioEngine::kPlaying,
        kModePaused = CAudioEngine::kPaused,
        kModeStopped = CAudioEngine::kStopped,
        kModeSoundCardInput = CAudioEngine::kSoundCardInput,
        kModeOscillator = CAudioEngine::kOscillator,
        kModeUserOscillator = CAudioEngine::kUserOscillator,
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
    // The document's prototype view whichever view is active; null when it has none.
    IDocumentViewLink* findPrototypeView() const;
    // Writes a line to the status window (through the prototype view). The
    // lines of the start-up, written before the view is there, wait for it.
    void addStatusText(const CString& text);
    // Empties the status window (through the prototype view).
    void clearStatusText();
    // The prototype view's start-up: the lines that waited for it.
    void deliverPendingStatusText(IDocumentViewLink* pView);
    // The main window's title (kept for when there is no main window).
    void setMainWindowTitle(const CString& title);
    const CString& getMainWindowTitle() const { return m_strMainWindowTitle; }
    // The main window's title while no module is loaded.
    static constexpr const char* kIdleWindowTitle = "Velkari(tm)";

    // --- Start-up helpers -----------------------------------------------------
    // The engine's start-up (steps 2 to 22 of OnNewDocument), once per
    // document; OnOpenDocument runs it too when the program was started with
    // a file, so the engine always starts. False when PortAudio cannot be initialised.
    bool startEngine();
    bool isEngineStarted() const { return m_bEngineStarted; }
    // True when the start-up will show no prompt before it shows the splash:
    // the data folder is there, PortAudio starts (this waits for its probing
    // begun in the background) and both default devices exist, so no device
    // can be missing. The application may then show the splash before the
    // main frame is made: the order the user sees stays the same.
    static bool startsWithoutPromptBeforeSplash();
    // The data folder (created with its parents when missing) and its eleven sub-folders.
    bool createDataFolder();
    void createDataSubFolders();
    bool isDataFolderAvailable() const { return m_bDataFolderAvailable; }
    // The saved device names matched against the devices present (by the
    // engine), with the defaults in place of the missing ones and (with
    // bReportMissing) a message for missing devices; the names found are
    // kept in the settings.
    void matchAudioDevices(bool bReportMissing = true);
    // Copies the audio settings (devices, rate, frames per buffer, latency,
    // bus pairs) into the engine; the audio set-up calls it after a change.
    void applyAudioSettings();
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
    // With no audio file open yet: opens the default audio file of the
    // settings when it exists (the prototype view's start-up asks once).
    void openLastAudioFile();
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
    // nest: only the outermost leaveGate opens the gate again. When a buffer
    // in progress does not end within the engine's gate bound, every stream
    // is stopped first (which waits for its callback), then the section goes
    // on; enterGate returns false (for the outermost section and all inside
    // it) only when even then a buffer is still in progress: nothing the
    // audio thread may use is freed in such a section.
    // The engine closes the gate through the same sections (m_EngineGate),
    // so its operations may run inside a section of the document.
    bool enterGate();
    void leaveGate();
    int getGateDepth() const { return m_nGateDepth; }
    // True while a stream may be running in the current transport mode.
    bool isStreamMode() const;

    // --- Transport: the engine's operations of the same names ----------------------
    int getTransportMode() const { return m_Engine.getTransportMode(); }
    bool setAudioFile(CString path, bool bSkipIfSame) { return m_Engine.setAudioFile(path, bSkipIfSame); }
    bool readAudioFileFormat();
    bool startWavePlayback() { return m_Engine.startWavePlayback(); }
    bool pauseWaveStream() { return m_Engine.pauseWaveStream(); }
    bool stopWavePlayback(bool bShuttingDown) { return m_Engine.stopWavePlayback(bShuttingDown); }
    bool checkEndOfPlayback() { return m_Engine.checkEndOfPlayback(); }
    bool checkSoundServerLost() { return m_Engine.checkSoundServerLost(); }
    void OnPlay();
    void OnPause() { m_Engine.OnPause(); }
    void OnStop() { m_Engine.OnStop(); }
    void OnLoop();
    void OnSampleSoundCardInput();
    void OnWaveFileInput() { m_Engine.OnWaveFileInput(); }
    void OnOscillators();
    void OnBypass() { m_bBypass = !m_bBypass; }
    void enterOscillatorLoop() { m_Engine.enterOscillatorLoop(); }
    void exitOscillatorLoop() { m_Engine.exitOscillatorLoop(); }
    void setOscillatorFrequency(float fHz) { m_Engine.setOscillatorFrequency(fHz); }
    void fireOscillatorImpulse(float fHeight) { m_Engine.fireOscillatorImpulse(fHeight); }
    void startUserOscillator();
    void stopUserOscillator() { m_Engine.stopUserOscillator(); }
    // The main frame's closing: the sound card's and the oscillators' streams,
    // and the audio file's too, so that no callback runs on while the
    // program goes.
    void stopAllStreams();
    void disableTransport() { m_Engine.disableTransport(); }
    void closeInputStream() { m_Engine.closeInputStream(); }
    void closeWaveStream() { m_Engine.closeWaveStream(); }
    void closeOscillatorStream() { m_Engine.closeOscillatorStream(); }
    void setChannelMode(int nMode) { m_Engine.setChannelMode(nMode); }
    int getChannelMode() const { return m_Engine.getChannelMode(); }
    double getStreamCpuLoad() { return m_Engine.getStreamCpuLoad(); }
    // The four input/output meter levels the audio loop publishes.
    float getInputLevelL() const { return m_Engine.m_fInputLevelL.load(std::memory_order_relaxed); }
    float getInputLevelR() const { return m_Engine.m_fInputLevelR.load(std::memory_order_relaxed); }
    float getOutputLevelL() const { return m_Engine.m_fOutputLevelL.load(std::memory_order_relaxed); }
    float getOutputLevelR() const { return m_Engine.m_fOutputLevelR.load(std::memory_order_relaxed); }
    double getInputLatency() { return m_Engine.getInputLatency(); }
    double getOutputLatency() { return m_Engine.getOutputLatency(); }
    // Command 150, "Process into WAV file".
    void processIntoWaveFile() { m_Engine.processIntoWaveFile(); }
    // The handler of the engine's error message (CAudioEngine::kEngineErrorMessage)
    // posted to the main window: the main window routes it here.
    LRESULT OnEngineError(WPARAM wParam, LPARAM lParam);
    // Command states: Oscillators while the prototype view is active; Synth
    // PlugIn enabled and checked in the user-oscillator mode.
    void OnUpdateOscillators(CCmdUI* pCmdUI);
    void OnUpdateSynthPlugIn(CCmdUI* pCmdUI);
    // PlugIn menu: Unload takes the loaded plug-in off the rack (its library
    // stays with the document's plug-in list); Load and Reset act on an open
    // project's own plug-in; Clear Project lets the current module go.
    void OnPlugInUnload();
    void OnUpdatePlugInUnload(CCmdUI* pCmdUI);
    void OnPlugInLoad();
    void OnUpdatePlugInLoad(CCmdUI* pCmdUI);
    void OnUpdatePlugInReset(CCmdUI* pCmdUI);
    void OnClearProject();
    // Save Preset (164) and Delete Preset (32818): the prototype view's, with
    // a current module; enabled while the view holds a project and a module is current.
    void OnSavePreset();
    void OnDeletePreset();
    void OnUpdatePresetCommand(CCmdUI* pCmdUI);

    // --- Document commands of the File, Audio/MIDI, PlugIn, View, Utilities and Help menus ---
    // Folders opened with the desktop's handler: the folder each command opens
    // (empty for other ids), and the command itself.
    CString getCommandFolder(UINT nID) const;
    void OnOpenFolder(UINT nID);
    // Load Audio File: an audio file chosen from the audio folder becomes the current one.
    void OnLoadAudioFile();
    // Load Remote VKRI DLL: a plug-in file chosen from the home folder is loaded.
    void OnLoadRemotePlugIn();
    // Activate Sidechain, Load Sidechain Audio File.
    void OnActivateSidechain();
    void OnLoadSidechainFile();
    // Opens the side-chain file for the engine and makes it the document's
    // (and the project's); a message and no file when it cannot be read.
    bool openSidechainFile(CString path);
    // Module presets 158-162 and Clear Preset (166).
    void OnModulePreset(UINT nID);
    void OnUpdateModulePreset(CCmdUI* pCmdUI);
    void OnClearModulePreset();
    void OnUpdateModuleCurrent(CCmdUI* pCmdUI);
    // Reset -- call prepareForPlay().
    void OnResetPlugIn();
    // Analyzer: the audio file's format, the sample rate shown, the analyzer posted.
    void OnAnalyzer();
    // Copy coeffs to Clipboard: the current module's coefficient text.
    void OnCopyCoefficients();
    // The TMC mode: the sound card streams to the device under test.
    void toggleTestMeasureMode();
    void OnUpdateTestMeasureMode(CCmdUI* pCmdUI);
    // Install VSTGUI4: the program's copy of the folder into the projects folder.
    void OnInstallVSTGUI4();
    // New, Open and Edit Project; Save Project As (the prototype view's own).
    void OnNewProject();
    void OnOpenProject();
    void OnEditProject();
    void OnSaveProjectAs() {}
    // Commands that need the prototype view; commands that stay off.
    void OnUpdatePrototypeViewActive(CCmdUI* pCmdUI);
    // The analyzer, status window and side-chain control: enabled as above,
    // ticked while their window is up.
    void OnUpdateFloatingWindow(CCmdUI* pCmdUI);
    void OnUpdateAlwaysDisabled(CCmdUI* pCmdUI);

    // --- Preferences (command 181) ---------------------------------------------------
    void OnPreferences();

    // --- Audio devices (command 152, in transport modes 1 and 4) -------------------------
    void OnSetupAudioDevices();
    void OnUpdateSetupAudioDevices(CCmdUI* pCmdUI);
    // Default devices and their default rates (false without PortAudio).
    bool getDefaultDevices(int& nInput, int& nOutput, double& dInputRate, double& dOutputRate)
    {
        return m_Engine.getDefaultDevices(nInput, nOutput, dInputRate, dOutputRate);
    }
    int showAsioControlPanel(int nDevice) { return m_Engine.showAsioControlPanel(nDevice); }

    // --- New-version check ---------------------------------------------------------------
    // What a check found (the status of checkForNewVersion).
    enum : int {
        kVersionCheckReached = 0,     // the server answered: up to date, or the dialog was shown
        kVersionCheckDisabled = 1,    // start-up check switched off in the preferences
        kVersionCheckNoConnection = 2,  // the server could not be reached
        kVersionCheckSilenced = 3,    // a newer version the user chose not to hear about again
        kVersionCheckNoServer = 4,    // no update server is set: nothing was asked
        kVersionCheckBadAnswer = 5,   // the server's answer is not a version number
    };
    // The profile value that holds the update server's address ("http://host:port").
    static constexpr const char* kUpdateServerSection = "Settings";
    static constexpr const char* kUpdateServerEntry = "UpdateServer";
    // The update server's address from the profile; empty when none is set.
    CString getUpdateServerAddress() const;
    // The server's address with the file's path; the downloads page.
    static CString versionFileAddress(const CString& server, bool bBeta);
    static CString downloadsPageAddress(const CString& server);
    // Fetches the URL; true with the body in text when the transfer succeeded.
    bool downloadText(CString url, CString& text);
    // Runs the check; true when the new-version dialog was shown.
    bool checkForNewVersion(int& status, bool userRequested);
    // Check for New Version: the check, and what it found told to the user.
    void OnCheckForNewVersion();
    // The prototype view's first showing: the check when the preferences ask
    // for it; what kept it from an answer goes to the status window.
    void checkForNewVersionAtStartUp();
    // The message the command shows for a status (empty: none).
    CString versionCheckReport(int status) const;
    // The longest wait for the server's answer.
    DWORD m_dwVersionCheckTimeout = 10000;
    // The version the server offered at the last check, and the running one.
    CString m_strOfferedVersion;
    CString m_strRunningVersion;
    // View menu: "Status &Window" and "Sidechain Control" ask the prototype
    // view to show its window (messages 2069 and 2110); enabled while the
    // prototype view is active.
    static constexpr UINT kCmdStatusWindow = 32813;
    static constexpr UINT kCmdSidechainControl = 32906;
    static constexpr UINT kMsgShowStatusWindow = 2069;
    static constexpr UINT kMsgShowSidechain = 2110;
    void OnStatusWindow();
    void OnSidechainControl();

    // --- Offline measurement (results in m_Engine.measurement()) -------------------
    bool measureImpulseResponse(bool bNormalizeToPeak, int nSampleRate)
    {
        return m_Engine.measureImpulseResponse(bNormalizeToPeak, nSampleRate);
    }
    bool measureStepResponse(bool bNormalizeToPeak, int nSampleRate)
    {
        return m_Engine.measureStepResponse(bNormalizeToPeak, nSampleRate);
    }
    bool prepareImpulseBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate)
    {
        return m_Engine.prepareImpulseBuffer(bNormalizeToPeak, nFrames, nSampleRate);
    }
    bool prepareStepBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate)
    {
        return m_Engine.prepareStepBuffer(bNormalizeToPeak, nFrames, nSampleRate);
    }
    bool prepareImpulseBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate)
    {
        return m_Engine.prepareImpulseBufferMs(bNormalizeToPeak, uMilliseconds, nSampleRate);
    }
    bool prepareStepBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate)
    {
        return m_Engine.prepareStepBufferMs(bNormalizeToPeak, uMilliseconds, nSampleRate);
    }

    // --- Impulse responses (the engine's files of the "IR1024" folder) -----------
    // The "*.sir" files (new, the caller deletes; NULL when there are none);
    // with bConvert each one without a ".wav" twin is converted.
    CStringArray* listImpulseResponseFiles(bool bConvert);
    // Start-up: the folder listed with conversion, then its first ".sir" file
    // (in name order) loaded into the built-in convolver; false when there is
    // none or it cannot be read.
    bool loadFirstImpulseResponse();
    // The "*.wav" files of the same folder (new, the caller deletes; NULL when none).
    CStringArray* listWaveFiles();
    bool loadImpulseResponse(CString sirPath);
    CString getIRFolderPath() const;
    // The folder of the stock-object headers: "StockObjects" in the program folder.
    CString getStockObjectsFolder() const;

    // --- IEngineHost ----------------------------------------------------------------
    // Posts to the prototype view and to the main window; from an audio
    // callback they use the windows last seen on the UI thread.
    void postToView(UINT message, WPARAM wParam, LPARAM lParam) override;
    void postToMainWindow(UINT message, WPARAM wParam, LPARAM lParam) override;
    void writeStatusText(const CString& text) override { addStatusText(text); }
    void formatChanged(int nBitDepth, int nSampleRate, int nChannels) override;
    void audioFileChosen(const CString& name, const CString& path) override;
    void transportChanged() override;
    void resetAnalyzerButtons() override;
    void clearAllMeters() override;
    void resetIOMeters() override;
    bool unloadOutputOnlyPlugIn() override;
    bool choosePath(CString& path) override;
    // PortAudio, which the document holds, started again where it runs
    // without the JACK server that answers now; the devices matched again
    // and the change said in the status window.
    bool findAudioDevicesAgain() override;
    // Takes the current windows for the posts of the audio thread (UI thread).
    void refreshWindowHandles();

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

    // --- The gate and the engine --------------------------------------------------
    CProcessingGate m_Gate;  // its events: m_Gate.m_hDoneEvent, m_Gate.m_hGateEvent

    // The engine's side of the gate: its closings are sections of the
    // document's (enterGate / leaveGate); the callbacks use m_Gate directly.
    class CDocumentEngineGate : public IEngineGate {
    public:
        explicit CDocumentEngineGate(CQuovinDoc& doc) : m_Doc(doc) {}
        bool close(DWORD dwBound = kDefaultWaitBound) override;
        void open() override { m_Doc.leaveGate(); }
        bool beginBuffer() override { return m_Doc.m_Gate.beginBuffer(); }
        void endBuffer() override { m_Doc.m_Gate.endBuffer(); }

    private:
        CQuovinDoc& m_Doc;
    };
    CDocumentEngineGate m_EngineGate{*this};

    // The real-time engine (streams, per-buffer processing, transport,
    // offline processing and measurement, impulse-response files). It runs
    // behind m_Gate, reads m_pCurrentModule and reports through this
    // document (IEngineHost). The members below are the engine's own state
    // under the document's names: there is one copy of each, the engine's.
    CAudioEngine m_Engine;

    // --- Transport state ------------------------------------------------------------
    std::atomic<int>& m_nTransportMode = m_Engine.m_nTransportMode;
    bool& m_bTransportDisabled = m_Engine.m_bTransportDisabled;
    std::atomic<bool>& m_bBypass = m_Engine.m_bBypass;
    std::atomic<bool>& m_bSidechainEnabled = m_Engine.m_bSidechainEnabled;
    std::atomic<bool>& m_bTestMeasureMode = m_Engine.m_bTestMeasureMode;
    std::atomic<bool>& m_bLooping = m_Engine.m_bLooping;
    bool& m_bLoopRequested = m_Engine.m_bLoopRequested;
    std::atomic<bool>& m_bOscillatorLoop = m_Engine.m_bOscillatorLoop;
    CString& m_strAudioFile = m_Engine.m_strAudioFile;
    CString& m_strLastAudioFile = m_Engine.m_strLastAudioFile;
    CString& m_strAudioFileName = m_Engine.m_strAudioFileName;
    CString& m_strSidechainFile = m_Engine.m_strSidechainFile;
    // The open side-chain file (NULL when none).
    SNDFILE*& m_pSidechainSndFile = m_Engine.m_SidechainSndFile.fileHandle();

    // --- Format of the current material -------------------------------------------
    int& m_nChannels = m_Engine.m_nChannels;
    int& m_nSampleRate = m_Engine.m_nSampleRate;
    int& m_nBitDepth = m_Engine.m_nBitDepth;

    // --- Devices in use -------------------------------------------------------------
    int& m_nInputDevice = m_Engine.m_nInputDevice;
    int& m_nOutputDevice = m_Engine.m_nOutputDevice;
    int& m_nDUTDevice = m_Engine.m_nDUTDevice;

    // --- Meters (levels written by the audio thread) and gains ----------------------
    std::atomic<float>& m_fInputLevelL = m_Engine.m_fInputLevelL;
    std::atomic<float>& m_fInputLevelR = m_Engine.m_fInputLevelR;
    std::atomic<float>& m_fOutputLevelL = m_Engine.m_fOutputLevelL;
    std::atomic<float>& m_fOutputLevelR = m_Engine.m_fOutputLevelR;
    std::atomic<float>& m_fSidechainLevelL = m_Engine.m_fSidechainLevelL;
    std::atomic<float>& m_fSidechainLevelR = m_Engine.m_fSidechainLevelR;
    std::atomic<float>& m_fInputGain = m_Engine.m_fInputGain;
    std::atomic<float>& m_fOutputGain = m_Engine.m_fOutputGain;

    // --- The views' choices kept by the document --------------------------------------
    CString m_strLastSidechainFile;
    CString m_strSidechainFileName;
    bool m_bDUTStereo = true;            // the analyzer's "Mono"/"Stereo" choice
    int m_nMonitorSource = 0;            // 0 the device under test, 1 the plug-in
    bool m_bScopeTriggerOnset = false;   // passed with every oscilloscope block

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
    // Whether plug-in objects, libraries and modules may be freed now: no
    // gate section is open, or the open one knows no buffer is in progress.
    bool mayFreeModules() const;
    // Deletes the module's plug-in object and releases its library (the
    // object first); the module keeps neither. When they may not be freed
    // (mayFreeModules) nothing is touched and the status window says so.
    // True when the library was released.
    bool dropPlugIn(CDSPFilter* pModule, bool bQuiet);
    // A plug-in that faulted while it was being loaded or chosen: it stops
    // being current, its object and library go (a module of no list too) and
    // the engine's report of it is dropped. Returns the load message to show
    // (once the gate is open again).
    CString refuseFaultedPlugIn(CDSPFilter* pModule);
    bool onUiThread() const { return std::this_thread::get_id() == m_UiThread; }

    // Status lines written before any prototype view was seen (at most
    // kMaxPendingStatusLines; the oldest go first).
    std::vector<CString> m_PendingStatusLines;
    bool m_bViewSeen = false;
    static constexpr size_t kMaxPendingStatusLines = 200;

    IDocumentAppLink* m_pAppLink = nullptr;
    IDocumentViewLink* m_pViewLink = nullptr;
    bool m_bAppLinkSet = false;
    bool m_bViewLinkSet = false;
    bool m_bDataFolderAvailable = false;
    bool m_bDataFolderReported = false;
    bool m_bPortAudioInitialized = false;
    bool m_bEngineStarted = false;
    int m_nGateDepth = 0;
    bool m_bGateQuiet = true;  // the outermost section's answer
    CString m_strMainWindowTitle;
    std::thread::id m_UiThread = std::this_thread::get_id();
    std::atomic<HWND> m_hViewWnd{nullptr};
    std::atomic<HWND> m_hMainWnd{nullptr};
};

// CAudioEngine: the real-time engine that the document drives. It owns the
// PortAudio streams (sound card in and out, audio file, oscillator, device
// under test), the audio and side-chain files, the per-buffer processing with
// gains, meters, routing, bypass and side-chain, the analyzer capture, the
// transport modes, offline processing into a WAV file, the offline
// measurement and the impulse-response files.
//
// The document holds one engine, hands it the current module and the test
// oscillator (it keeps owning both), its gate and an IEngineHost, and
// forwards its commands to the members of the same names.
//
// Threads: everything is called on the UI thread except the four stream
// callbacks and the processing routines they run. Values the UI thread writes
// for the callbacks, and the meter levels the callbacks write for the UI, are
// atomics; buffers are allocated before a stream starts and freed only after
// it has closed. A callback never allocates, locks, waits, touches a file or
// shows a window: the audio file is read ahead by CSoundFileStreamer, errors
// are posted to the main window (kEngineErrorMessage) and shown by
// showPostedError on the UI thread.
#pragma once

#include "audio/engine/analyzer_block_exchange.h"
#include "audio/engine/engine_gate.h"
#include "audio/engine/engine_host.h"
#include "audio/engine/impulse_response_files.h"
#include "audio/engine/offline_measurement.h"
#include "audio/engine/sound_file_streamer.h"
#include "audio/host/plugin_guard.h"
#include "audio/plugin/pluginconstants.h"
#include "platform/cstring.h"
#include "platform/types.h"

#include <portaudio.h>
#include <sndfile.h>

#include <atomic>
#include <memory>

class CDSPFilter;
class COscillator;

class CAudioEngine {
public:
    // Transport modes.
    enum : int {
        kIdle = 1,
        kPlaying = 2,
        kPaused = 3,
        kStopped = 4,
        kSoundCardInput = 5,
        kOscillator = 6,
        kUserOscillator = 7,
    };
    // Errors met in a callback, posted as the wParam of kEngineErrorMessage.
    // kPlugInFault: a plug-in let an exception out (reportPlugInFault).
    // kSoundServerLost: the streams lost their sound server and were halted
    // (checkSoundServerLost).
    enum : WPARAM { kDriverError = 1, kOscillatorInputError = 2, kPlugInFault = 3, kSoundServerLost = 4 };
    static constexpr const char* kSoundServerLostText =
        "The sound server went away (the JACK server stopped, was restarted or dropped Velkari), so the audio "
        "stopped. Press Play to start the audio again once the sound server runs.";

    static constexpr UINT kAnalyzerBlockMessage = 0x800;   // to the view: a block is ready
    static constexpr UINT kEngineErrorMessage = 0x8000 + 0x110;  // to the main window
    static constexpr UINT kViewShowOscillator = 2052;     // WM_VIEW_SHOW_OSCILLATOR
    static constexpr UINT kViewHideOscillator = 2065;     // WM_VIEW_HIDE_OSCILLATOR
    static constexpr UINT kActivateMessage = 0x0006;      // WM_ACTIVATE
    static constexpr WPARAM kActivateActive = 1;          // WA_ACTIVE

    static constexpr int kCaptureLength = CAnalyzerBlock::kLength;
    // Interleaved samples one pass of a processing routine takes: the
    // offline block. Longer buffers are processed in passes of this size.
    static constexpr int kMaxBlockSamples = 8192;
    // The mono sum of the largest block.
    static constexpr int kMonoBufferSize = kMaxBlockSamples / 2;
    static constexpr int kDUTBufferSize = 4096;

    // A test hook on the output path: called at the end of every callback
    // with the samples handed to PortAudio (on the callback thread).
    using OutputTap = void (*)(void* pUser, int nStream, const float* pSamples, unsigned long frames, int channels);
    enum : int { kTapSoundCard = 0, kTapWave = 1, kTapOscillator = 2, kTapDUT = 3 };

    CAudioEngine();
    ~CAudioEngine();
    CAudioEngine(const CAudioEngine&) = delete;
    CAudioEngine& operator=(const CAudioEngine&) = delete;

    // --- Wiring (UI thread) -----------------------------------------------
    void setHost(IEngineHost* pHost);  // NULL: no host
    IEngineHost& host() { return *m_pHost; }
    void setGate(IEngineGate* pGate);  // NULL: the engine's own gate
    IEngineGate& gate() { return *m_pGate; }
    // Makes a module current under the gate. False (and nothing changed)
    // when a buffer did not finish within the gate's bound.
    bool setCurrentModule(CDSPFilter* pModule);
    CDSPFilter* getCurrentModule() const
    {
        return m_ppBoundModule ? *m_ppBoundModule : m_pCurrentModule.load(std::memory_order_acquire);
    }
    // The document keeps the current module in a member of its own, which it
    // changes only under the gate: the engine reads (and setCurrentModule
    // writes) that member from here on. NULL: the engine's own pointer.
    void bindCurrentModule(CDSPFilter** ppModule) { m_ppBoundModule = ppModule; }
    void setOscillator(COscillator* pOscillator);
    COscillator* getOscillator() const { return m_pOscillator; }
    void setOutputTap(OutputTap tap, void* pUser);
    // How long the UI thread waits at the gate for a buffer in progress.
    void setGateWaitBound(DWORD dwBound) { m_dwGateBound = dwBound; }
    DWORD getGateWaitBound() const { return m_dwGateBound; }

    // --- Streams ----------------------------------------------------------
    bool startPortAudioStream(bool bForDUT);
    bool stopInputStream();
    bool startInputStream();
    bool closeInputStream();
    bool startWaveStream(bool bKeepBuffers);
    bool stopWaveStream();
    bool startWaveStreamAgain();
    bool closeWaveStream();
    bool startOscillatorStream(bool bKeepBuffers);
    bool stopOscillatorStream();
    bool startOscillatorStreamAgain();
    bool closeOscillatorStream();
    bool startDUTStream();
    bool closeDUTStream();
    // While no stream is open: the audio file's channels and the rate it is
    // played at; with no file that opens, the rate held as the output device
    // plays it.
    void readAudioFileFormat();
    bool testDeviceFormat(int nDevice, double dSampleRate, bool bInput);
    bool getDefaultDevices(int& nInput, int& nOutput, double& dInputRate, double& dOutputRate);
    // There is no ASIO host API on Linux: always paHostApiNotFound.
    int showAsioControlPanel(int nDevice);
    // Start-up: finds the saved device names among PortAudio's devices and
    // falls back to the default devices ("None" when there is none).
    // Returns false when PortAudio cannot be initialised.
    bool matchDeviceNames();
    // The device indices of the devices named by the settings (input among
    // the devices with inputs, output and device under test among those
    // with outputs); a name no device has leaves its index as it is.
    // PortAudio must be initialised.
    void findDevicesByName();
    double getStreamCpuLoad();
    double getInputLatency();
    double getOutputLatency();
    // Frees the file, side-chain and oscillator buffers (streams closed) so
    // that the next start sizes them at the current frames per buffer.
    void freeStreamBuffers();
    // Sizes the audio-file stream's buffers for nFrames frames of nFileChannels
    // and nSidechainChannels samples (no side-chain buffer for 0), zeroed.
    // The audio-file stream must be closed.
    void allocateFileBuffers(int nFrames, int nFileChannels, int nSidechainChannels);
    float* getFileBuffer() const { return m_pFileBuffer.get(); }
    float* getSidechainBuffer() const { return m_pSidechainBuffer.get(); }
    int getFileBufferFrames() const { return m_nFileBufferFrames; }

    // --- Offline processing -----------------------------------------------
    // Command 150: checks, proposes "<name>.<module>.wav", asks the host for
    // the path, confirms an overwrite, processes and reports. With no audio
    // file chosen it says so (kNoAudioFileText).
    void processIntoWaveFile();
    static constexpr const char* kNoAudioFileText =
        "No audio file is loaded: choose one with Audio/MIDI > Load Audio File first.";
    // Processes the audio file sInput through the current module into sOutput
    // (same format). The output appears only when every write succeeded.
    // Messages on failure; false then.
    bool processWaveFile(const CString& sInput, const CString& sOutput);

    // --- Per-buffer processing --------------------------------------------
    static int waveStreamCallback(const void* pInput, void* pOutput, unsigned long frames,
                                  const PaStreamCallbackTimeInfo* pTime, PaStreamCallbackFlags flags, void* pUser);
    static int inputStreamCallback(const void* pInput, void* pOutput, unsigned long frames,
                                   const PaStreamCallbackTimeInfo* pTime, PaStreamCallbackFlags flags, void* pUser);
    static int oscillatorStreamCallback(const void* pInput, void* pOutput, unsigned long frames,
                                        const PaStreamCallbackTimeInfo* pTime, PaStreamCallbackFlags flags,
                                        void* pUser);
    static int dutStreamCallback(const void* pInput, void* pOutput, unsigned long frames,
                                 const PaStreamCallbackTimeInfo* pTime, PaStreamCallbackFlags flags, void* pUser);
    // count: interleaved samples. pInfo (may be NULL) gives the channel count
    // (else the audio file's). False only for a NULL buffer.
    bool processBuffer(float* pIn, float* pOut, int nCount, bool bOffline, const SF_INFO* pInfo);
    bool processLiveBuffer(float* pIn, float* pOut, int nCount);
    bool processOscillatorBuffer(float* pIn, float* pOut, int nCount);
    bool processDUTBuffer(float* pOut, int nCount);
    void setChannelMode(int nMode);
    int getChannelMode() const { return m_nChannelMode.load(std::memory_order_acquire); }
    // UI thread: the handler of kEngineErrorMessage shows the message. For
    // kPlugInFault it first stops every stream (closing a stream waits for
    // its callback), then tells which plug-in threw what; it unloads nothing.
    void showPostedError(WPARAM code);
    static CString errorText(WPARAM code);

    // --- Plug-in faults ---------------------------------------------------------
    // Any thread, never blocks or allocates: when the module's plug-in is
    // faulted (CDSPFilter::callPlugIn), its fault is kept and posted to the
    // main window (kPlugInFault), one report at a time. The engine is the
    // program's plug-in fault listener, so every guarded call that throws
    // comes here; the processing routines also report a faulted module they
    // meet, so playing a faulted plug-in again stops again.
    void reportPlugInFault(CDSPFilter* pModule);
    // UI thread: the pending report is dropped (the caller told the user
    // itself, e.g. a refused load); its posted message then does nothing.
    void discardPlugInFaultReport();
    bool hasPendingPlugInFault() const { return m_nFaultReport.load(std::memory_order_acquire) == kFaultReady; }
    // The text shown for a plug-in that faulted while it ran.
    static CString plugInFaultText(const CPlugInFault& fault);
    // UI thread: closes every open stream (each close waits until its
    // callback has returned), leaves the transport stopped and tells the
    // views; the module is not touched. A buffer that outlived the gate's
    // bound, or a plug-in that faulted, stops the audio this way.
    void haltStreams();

    // --- Loss of the sound server ---------------------------------------------
    // UI thread (the view's timer, Stop, Pause): where streams are open and
    // JACK told PortAudio's client that its server went away (it stopped,
    // was killed or restarted, or dropped the client), every stream halts
    // and the user is told once: kSoundServerLost is posted to the main
    // window. True when it halted them. The next stream start finds the
    // client lost and starts PortAudio anew once a server answers.
    bool checkSoundServerLost();

    // Analyzer capture: the view allows it while it is active and its
    // capture is not frozen; it takes blocks on kAnalyzerBlockMessage.
    void setAnalyzerCaptureEnabled(bool bEnabled) { m_bCaptureEnabled.store(bEnabled, std::memory_order_release); }
    // While the analyzer reads the blocks it has (the view's frozen flag) no
    // block is captured or handed over.
    void setAnalyzerCaptureFrozen(bool bFrozen) { m_bCaptureFrozen.store(bFrozen, std::memory_order_release); }
    bool isAnalyzerCaptureFrozen() const { return m_bCaptureFrozen.load(std::memory_order_acquire); }
    bool isAnalyzerCaptureEnabled() const { return m_bCaptureEnabled.load(std::memory_order_acquire); }
    CAnalyzerBlockExchange& analyzerBlocks() { return *m_pAnalyzerBlocks; }
    int getCaptureIndex() const { return m_nCaptureIndex.load(std::memory_order_acquire); }

    // Meters.
    void resetMeterLevels();
    void setMeterSampleRate(float fRate);
    void enableInputBandPass(bool bOn);
    void setInputBandPass(float fFrequency, float fQ);

    // --- Transport ----------------------------------------------------------
    // A file that is there but cannot be played (not a sound file, damaged,
    // empty, more than two channels) is refused with its message: the
    // current file and the transport stay as they were, and false returns.
    bool setAudioFile(CString sPath, bool bSkipIfSame);
    // Whether libsndfile reads the file as a mono or stereo sound; with
    // bReport, a refusal shows its message.
    static bool isPlayableAudioFile(const CString& sPath, bool bReport);
    bool startWavePlayback();
    // False, with nothing paused, where the streams had lost their sound
    // server: they halted and the user was told (checkSoundServerLost).
    bool pauseWaveStream();
    bool stopWavePlayback(bool bShuttingDown);
    void OnPlay();
    void OnPause();
    void OnStop();
    void OnLoop();
    void OnSampleSoundCardInput();
    void OnWaveFileInput();
    void OnOscillators();
    void enterOscillatorLoop();
    void exitOscillatorLoop();
    void setOscillatorFrequency(float fHz);
    void fireOscillatorImpulse(float fHeight);
    void startUserOscillator();
    void stopUserOscillator();
    void stopAllStreams();
    void disableTransport();
    // The view's timer: playback that has reached the end of an unlooped
    // file is stopped. True when it stopped it.
    bool checkEndOfPlayback();
    bool isOutputOnlyPlugInLoaded() const;
    int getTransportMode() const { return m_nTransportMode.load(std::memory_order_acquire); }
    // Shut-down: stops playback and closes every stream.
    void shutDown();
    // Closes every stream and both sound files without touching the module
    // (the destructor: the owner may have deleted the modules already).
    void closeAllStreams();

    // --- Offline measurement ------------------------------------------------
    bool measureImpulseResponse(bool bNormalizeToPeak, int nSampleRate);
    bool measureStepResponse(bool bNormalizeToPeak, int nSampleRate);
    bool prepareImpulseBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate);
    bool prepareStepBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate);
    bool prepareImpulseBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate);
    bool prepareStepBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate);
    COfflineMeasurement& measurement() { return m_Measurement; }

    // --- Impulse-response files ---------------------------------------------
    CImpulseResponseFiles& impulseResponses() { return m_IRFiles; }

    // --- Settings (UI thread; the document copies its settings in) ---------
    CString m_strInputDevice, m_strOutputDevice, m_strDUTDevice;
    int m_nInputDevice = -1;
    int m_nOutputDevice = -1;
    int m_nDUTDevice = -1;
    int m_nInputBusPair = 0;
    int m_nOutputBusPair = 0;
    int m_nDUTBusPair = 0;
    double m_dSampleRate = 44100.0;
    UINT m_uFramesPerBuffer = 64;
    UINT m_uLatencyMultiplier = 1;
    bool m_bLowLatency = true;

    // --- Format of the current material -----------------------------------
    int m_nChannels = 2;
    int m_nSampleRate = 44100;
    int m_nBitDepth = 16;
    // The rate the oscillator stream runs at: 44100 where the output device
    // takes it, else the device's own rate (a JACK server runs at one rate).
    int m_nOscillatorSampleRate = 44100;

    // --- Transport state ---------------------------------------------------
    std::atomic<int> m_nTransportMode{kIdle};
    bool m_bTransportDisabled = true;
    CString m_strAudioFile, m_strLastAudioFile, m_strAudioFileName;
    CString m_strSidechainFile;
    bool m_bLoopRequested = false;
    std::atomic<bool> m_bLooping{false};
    std::atomic<bool> m_bOscillatorLoop{false};
    std::atomic<bool> m_bTestMeasureMode{false};
    int m_nSidechainLoop = 0;

    // --- Shared with the callbacks -----------------------------------------
    std::atomic<float> m_fInputGain{1.0f};
    std::atomic<float> m_fOutputGain{1.0f};
    std::atomic<float> m_fSidechainGain_dB{0.0f};
    std::atomic<bool> m_bSidechainEnabled{false};
    std::atomic<bool> m_bSidechainListen{false};
    std::atomic<bool> m_bSidechainActive{false};
    std::atomic<bool> m_bBypass{false};
    std::atomic<float> m_fInputLevelL{0.0f}, m_fInputLevelR{0.0f};
    std::atomic<float> m_fOutputLevelL{0.0f}, m_fOutputLevelR{0.0f};
    std::atomic<float> m_fSidechainLevelL{0.0f}, m_fSidechainLevelR{0.0f};
    std::atomic<bool> m_bProcessing{false};
    std::atomic<bool> m_bDriverErrorShown{false};
    std::atomic<bool> m_bOscillatorInputErrorShown{false};

    // Stream handles and running flags.
    PaStream* m_pStream = nullptr;
    PaStream* m_pStreamWAV = nullptr;
    PaStream* m_pStreamOSC = nullptr;
    PaStream* m_pStreamDUT = nullptr;
    std::atomic<bool> m_bStreamRunning{false};
    std::atomic<bool> m_bStreamWAVRunning{false};
    std::atomic<bool> m_bStreamOSCRunning{false};
    std::atomic<bool> m_bStreamDUTRunning{false};

    // Audio and side-chain files.
    CSoundFileStreamer m_SndFile;
    CSoundFileStreamer m_SidechainSndFile;

    // Meter detectors (callback side).
    CMeterEnvelopeDetector m_InputMeterL, m_InputMeterR, m_OutputMeterL, m_OutputMeterR;
    CMeterEnvelopeDetector m_SidechainMeterL, m_SidechainMeterR;

private:
    struct Job;

    // Offline processing of one block: the UI thread holds the gate.
    bool processOfflineBlock(float* pIn, float* pOut, int nCount, const SF_INFO& info);
    // The shared body of the three processing routines, for one pass of at
    // most kMaxBlockSamples samples.
    void runPass(const Job& job, float* pIn, float* pOut, float* pSidechain, int nCount);
    // A job with the settings every routine reads at the start of a buffer.
    Job makeJob(int nChannels) const;
    // nCount samples in passes of at most kMaxBlockSamples; pSidechain (may
    // be NULL) advances by job.nSidechainChannels samples a frame.
    void runPasses(const Job& job, float* pIn, float* pOut, float* pSidechain, int nCount);
    // The body of the live and oscillator routines after their buffer
    // checks; bSoundCardInput: the sound-card input mode runs the module too.
    bool processStereoBuffer(float* pIn, float* pOut, int nCount, bool bSoundCardInput);
    void callModule(const Job& job, CDSPFilter* pModule, float* pIn, float* pOut, float* pSidechain, int nCount);
    void capture(const Job& job, const float* pIn, const float* pOut, int nCount);
    void handOver(const Job& job);
    // Callback-side entry: one routine at a time (two streams may run in
    // test-and-measure mode), then the gate. False: skip this buffer.
    bool enterProcessing();
    void leaveProcessing();
    void postError(WPARAM code, std::atomic<bool>& shown);
    // The current module after a measurement: its fault, if any, is reported.
    bool measured(bool bResult);
    void tap(int nStream, const float* pSamples, unsigned long frames, int channels);

    // Allocation before a start (UI thread, streams closed or stopped).
    void allocateCommonBuffers();
    // pError (may be NULL) receives PortAudio's error code on failure.
    bool paInitialize(PaError* pError = nullptr);
    void paTerminate();
    int defaultedOutputDevice();
    // Before a stream starts: with no output device known (or PortAudio's
    // JACK client lost its server) and no stream of the engine open, the
    // host is asked to find the devices again. False where PortAudio's JACK
    // client has still lost its server: the streams halted and the user was
    // told (haltIfSoundServerLost), and no stream may open.
    bool findMissingOutputDevice();
    bool fillParameters(PaStreamParameters& params, int nDevice, int nChannels, bool bInput, int nBusPair);
    // The rate a stream of these parameters runs at (pIn NULL: output only):
    // dWanted where the devices take it, else the output device's own rate
    // (a JACK or PipeWire server runs at one rate).
    double playableRate(const PaStreamParameters& out, double dWanted, const PaStreamParameters* pIn = nullptr);
    // Before the audio-file stream starts: the rate it will run at, with
    // the audio and side-chain files converted to it where theirs differs
    // (said in the status window). False after a message when a file cannot
    // be converted.
    bool setUpFileStreamRate();
    // The rate material (a file) of nFileRate Hz and nChannels channels is
    // played at: its own where the output device runs at it, else the
    // device's.
    int filePlaybackRate(int nFileRate, int nChannels);
    // paInitialize before a live stream (the sound card's, the device under
    // test's): false when PortAudio cannot start, said in the status window
    // under pszName.
    bool initializeForLiveStream(const char* pszName);
    // Opens and starts a live stream into pStream (pIn NULL: output only) on
    // the output device nOutput, at the set-up's rate where the devices take
    // it, else at the output device's own. False when it cannot, said in the
    // status window under pszName, with PortAudio's initialisation given back.
    bool openLiveStream(PaStream*& pStream, const PaStreamParameters* pIn, int nOutput, PaStreamCallback* pCallback,
                        const char* pszName);
    // "Could not <verb> the <name> stream: <reason>" in the status window.
    void liveStreamFailed(const char* pszVerb, const char* pszName, const CString& reason);
    bool closeStream(PaStream*& pStream, std::atomic<bool>& running, const char* pszFailure);
    // Where a stream could not be opened, started or started again: when
    // PortAudio's JACK client has lost its server (no server answered to
    // start PortAudio anew), the streams halt and the user is told as
    // checkSoundServerLost does; true then, and the caller says nothing
    // more.
    bool haltIfSoundServerLost();
    void haltForLostSoundServer();
    void status(const CString& text) { m_pHost->writeStatusText(text); }
    void giveModuleFormat(CDSPFilter* pModule, int nChannels, int nSampleRate, int nBitDepth, bool bPlugInToo);
    // A live stream has started at nSampleRate Hz: the current module (and
    // its plug-in) gets that format and is prepared, and the host is told.
    void announceStreamFormat(int nSampleRate, int nChannels);
    // The same for a stereo stream, at the rate pStream runs at.
    void announceStreamFormat(PaStream* pStream);
    void setDetectorRate(float fRate);

    IEngineHost m_NullHost;
    IEngineHost* m_pHost = &m_NullHost;
    CEngineGate m_OwnGate;
    IEngineGate* m_pGate = &m_OwnGate;
    std::atomic<CDSPFilter*> m_pCurrentModule{nullptr};
    CDSPFilter** m_ppBoundModule = nullptr;
    COscillator* m_pOscillator = nullptr;
    std::atomic<OutputTap> m_pTap{nullptr};
    std::atomic<void*> m_pTapUser{nullptr};

    std::atomic<bool> m_bRoutineBusy{false};
    std::atomic<bool> m_bCaptureEnabled{false};
    std::atomic<bool> m_bCaptureFrozen{false};
    std::atomic<int> m_nChannelMode{2};
    std::atomic<int> m_nCaptureIndex{0};
    int m_nDUTReadIndex = 0;
    int m_nPaInitCount = 0;
    DWORD m_dwGateBound = IEngineGate::kDefaultWaitBound;

    // Buffers (sizes in samples).
    std::unique_ptr<float[]> m_pMonoBuffer;        // kMonoBufferSize
    // What the input meters read of a pass (the input after its gain, or the
    // mono sum), kept while the module runs: the meters run after it, all four together.
    std::unique_ptr<float[]> m_pMeteredInput;      // kMaxBlockSamples
    std::unique_ptr<float[]> m_pCaptureIn;         // kCaptureLength
    std::unique_ptr<float[]> m_pCaptureOut;        // kCaptureLength
    std::unique_ptr<float[]> m_pFileBuffer;        // m_nFileBufferFrames x file channels
    std::unique_ptr<float[]> m_pSidechainBuffer;   // m_nFileBufferFrames x side-chain channels
    std::unique_ptr<float[]> m_pLiveBuffer;        // m_nLiveBufferFrames x 2
    std::unique_ptr<float[]> m_pOscillatorBuffer;  // m_nOscBufferFrames x 2
    std::unique_ptr<float[]> m_pDUTBuffer;         // kDUTBufferSize
    int m_nFileBufferFrames = 0;
    int m_nFileChannels = 0;
    int m_nSidechainChannels = 0;
    int m_nLiveBufferFrames = 0;
    int m_nOscBufferFrames = 0;
    std::unique_ptr<CAnalyzerBlockExchange> m_pAnalyzerBlocks;

    COfflineMeasurement m_Measurement;
    CImpulseResponseFiles m_IRFiles;

    // The plug-in fault report: one at a time, written by whoever reports
    // first, read on the UI thread when its post arrives.
    enum : int { kFaultIdle = 0, kFaultWriting = 1, kFaultReady = 2 };
    std::atomic<int> m_nFaultReport{kFaultIdle};
    CPlugInFault m_PendingFault;
    struct FaultListener : IPlugInFaultListener {
        explicit FaultListener(CAudioEngine& engine) : m_Engine(engine) {}
        void plugInFaulted(CDSPFilter* pModule) override { m_Engine.reportPlugInFault(pModule); }
        CAudioEngine& m_Engine;
    };
    FaultListener m_FaultListener{*this};
};

#include "audio/engine/audio_engine.h"
#include "audio/engine/port_audio_init.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/oscillator.h"
#include "platform/prompt.h"

#include <algorithm>

CAudioEngine::CAudioEngine() : m_pAnalyzerBlocks(std::make_unique<CAnalyzerBlockExchange>())
{
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR,
                                           &m_SidechainMeterL, &m_SidechainMeterR})
        pMeter->init(static_cast<float>(m_nSampleRate), 0.0f, 100.0f, true, 0, true);
    // Fixed sizes: made once, so that every routine, offline ones included, has them.
    allocateCommonBuffers();
    setPlugInFaultListener(&m_FaultListener);
}

CAudioEngine::~CAudioEngine()
{
    closeAllStreams();
    clearPlugInFaultListener(&m_FaultListener);
    while (m_nPaInitCount > 0)
        paTerminate();
}

void CAudioEngine::shutDown()
{
    const int mode = getTransportMode();
    if (mode != kStopped && mode != kSoundCardInput && mode != kIdle)
        stopWavePlayback(true);
    closeInputStream();
    closeWaveStream();
    closeOscillatorStream();
    closeDUTStream();
}

void CAudioEngine::closeAllStreams()
{
    closeInputStream();
    closeWaveStream();
    closeOscillatorStream();
    closeDUTStream();
    m_nTransportMode = kStopped;
}

void CAudioEngine::setHost(IEngineHost* pHost)
{
    m_pHost = pHost ? pHost : &m_NullHost;
}

void CAudioEngine::setGate(IEngineGate* pGate)
{
    m_pGate = pGate ? pGate : &m_OwnGate;
}

bool CAudioEngine::setCurrentModule(CDSPFilter* pModule)
{
    CGateClosure closure(gate(), m_dwGateBound);
    if (!closure.quiet())
        return false;
    if (m_ppBoundModule)
        *m_ppBoundModule = pModule;
    else
        m_pCurrentModule.store(pModule, std::memory_order_release);
    return true;
}

void CAudioEngine::setOscillator(COscillator* pOscillator)
{
    CGateClosure closure(gate(), m_dwGateBound);
    m_pOscillator = pOscillator;
}

void CAudioEngine::setOutputTap(OutputTap tap, void* pUser)
{
    m_pTap.store(nullptr, std::memory_order_release);
    m_pTapUser.store(pUser, std::memory_order_release);
    m_pTap.store(tap, std::memory_order_release);
}

void CAudioEngine::tap(int nStream, const float* pSamples, unsigned long frames, int channels)
{
    if (OutputTap hook = m_pTap.load(std::memory_order_acquire))
        hook(m_pTapUser.load(std::memory_order_acquire), nStream, pSamples, frames, channels);
}

// --- Buffers ------------------------------------------------------------------

void CAudioEngine::allocateCommonBuffers()
{
    if (!m_pMonoBuffer)
        m_pMonoBuffer = std::make_unique<float[]>(kMonoBufferSize);
    if (!m_pMeteredInput)
        m_pMeteredInput = std::make_unique<float[]>(kMaxBlockSamples);
    if (!m_pCaptureIn)
        m_pCaptureIn = std::make_unique<float[]>(kCaptureLength);
    if (!m_pCaptureOut)
        m_pCaptureOut = std::make_unique<float[]>(kCaptureLength);
}

void CAudioEngine::freeStreamBuffers()
{
    // Only while the streams that use them are closed.
    if (!m_pStreamWAV) {
        m_pFileBuffer.reset();
        m_pSidechainBuffer.reset();
        m_nFileBufferFrames = 0;
    }
    if (!m_pStreamOSC) {
        m_pOscillatorBuffer.reset();
        m_nOscBufferFrames = 0;
    }
    if (!m_pStream) {
        m_pLiveBuffer.reset();
        m_nLiveBufferFrames = 0;
    }
}

// --- Meters -------------------------------------------------------------------

void CAudioEngine::resetMeterLevels()
{
    for (std::atomic<float>* pLevel : {&m_fInputLevelL, &m_fInputLevelR, &m_fOutputLevelL, &m_fOutputLevelR,
                                       &m_fSidechainLevelL, &m_fSidechainLevelR})
        pLevel->store(0.0f, std::memory_order_relaxed);
}

void CAudioEngine::setDetectorRate(float fRate)
{
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR})
        pMeter->setSampleRate(fRate);
}

void CAudioEngine::setMeterSampleRate(float fRate)
{
    setDetectorRate(fRate);
}

void CAudioEngine::enableInputBandPass(bool bOn)
{
    for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR}) {
        pMeter->m_bUsePreFilter = bOn;
        pMeter->m_PreFilter.clearState();
    }
}

void CAudioEngine::setInputBandPass(float fFrequency, float fQ)
{
    m_InputMeterL.setPreFilter(fFrequency, fQ);
    m_InputMeterR.setPreFilter(fFrequency, fQ);
}

// --- Errors met in a callback -------------------------------------------------

void CAudioEngine::postError(WPARAM code, std::atomic<bool>& shown)
{
    if (shown.exchange(true, std::memory_order_acq_rel))
        return;
    m_pHost->postToMainWindow(kEngineErrorMessage, code, 0);
}

CString CAudioEngine::errorText(WPARAM code)
{
    switch (code) {
    case kDriverError:
        return "Error writing to driver: Velkari does not yet support ASIO or hardware-specific drivers, only "
               "Microsoft WDM drivers. Choose Microsoft Sound Mapper in the Audio Setup Dialog";
    case kOscillatorInputError:
        return "processPortAudioOSC input buffer is NULL!";
    case kSoundServerLost:
        return kSoundServerLostText;
    default:
        return CString();
    }
}

void CAudioEngine::showPostedError(WPARAM code)
{
    if (code == kPlugInFault) {
        // Only this thread takes a ready report back to idle: once seen
        // ready, the record stays as it is until then. The streams stop
        // first, so that no buffer reports the faulted plug-in once more.
        if (m_nFaultReport.load(std::memory_order_acquire) != kFaultReady)
            return;  // dropped, or told already
        haltStreams();
        const CPlugInFault fault = m_PendingFault;
        m_nFaultReport.store(kFaultIdle, std::memory_order_release);
        AfxMessageBox(plugInFaultText(fault), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    const CString text = errorText(code);
    if (!text.IsEmpty())
        AfxMessageBox(text);
}

// --- Plug-in faults -----------------------------------------------------------------

void CAudioEngine::reportPlugInFault(CDSPFilter* pModule)
{
    if (!pModule || !pModule->isPlugInFaulted())
        return;
    int idle = kFaultIdle;
    if (!m_nFaultReport.compare_exchange_strong(idle, kFaultWriting, std::memory_order_acq_rel))
        return;  // a report is on its way: it stops the streams
    m_PendingFault = pModule->getPlugInFault();
    m_nFaultReport.store(kFaultReady, std::memory_order_release);
    m_pHost->postToMainWindow(kEngineErrorMessage, kPlugInFault, 0);
}

void CAudioEngine::discardPlugInFaultReport()
{
    int ready = kFaultReady;
    m_nFaultReport.compare_exchange_strong(ready, kFaultIdle, std::memory_order_acq_rel);
}

CString CAudioEngine::plugInFaultText(const CPlugInFault& fault)
{
    return CString("The Plug-In \"") + fault.szPlugIn + "\" was stopped: " + fault.describe() +
           "\n\nThe audio stopped. Velkari calls this Plug-In no more until it is loaded again.";
}

void CAudioEngine::haltStreams()
{
    const int mode = getTransportMode();
    if (!m_pStream && !m_pStreamWAV && !m_pStreamOSC && !m_pStreamDUT)
        return;
    closeAllStreams();
    m_bLooping = false;
    m_bOscillatorLoop = false;
    switch (mode) {
    case kPlaying:
    case kPaused:
        status("Exiting Processing Loop: wave file");
        break;
    case kSoundCardInput:
        status("Exiting Processing Loop: startPortAudioStream()");
        break;
    case kOscillator:
        status("Exiting Processing Loop: oscillator");
        m_pHost->postToView(kViewHideOscillator, 0, 0);
        break;
    case kUserOscillator:
        status("Exiting Processing Loop: User oscillator");
        break;
    default:
        break;
    }
    resetMeterLevels();
    m_pHost->transportChanged();
    m_pHost->clearAllMeters();
}

// --- Loss of the sound server ---------------------------------------------------------

bool CAudioEngine::checkSoundServerLost()
{
    return (m_pStream || m_pStreamWAV || m_pStreamOSC || m_pStreamDUT) && haltIfSoundServerLost();
}

bool CAudioEngine::haltIfSoundServerLost()
{
    if (!portAudioJackClientLost())
        return false;
    haltForLostSoundServer();
    return true;
}

void CAudioEngine::haltForLostSoundServer()
{
    // Every stream, not only the lost one: they all ran on the one client.
    stopLostPortAudioStreams({m_pStream, m_pStreamWAV, m_pStreamOSC, m_pStreamDUT});
    haltStreams();
    m_pHost->postToMainWindow(kEngineErrorMessage, kSoundServerLost, 0);
}

// --- Module format --------------------------------------------------------------

void CAudioEngine::giveModuleFormat(CDSPFilter* pModule, int nChannels, int nSampleRate, int nBitDepth,
                                    bool bPlugInToo)
{
    if (!pModule)
        return;
    pModule->m_nChannels = nChannels;
    pModule->m_nSampleRate = nSampleRate;
    pModule->m_nBitDepth = nBitDepth;
    if (bPlugInToo)
        if (CPlugIn* pPlugIn = pModule->getPlugIn()) {
            pPlugIn->m_nNumChannels = nChannels;
            pPlugIn->m_nSampleRate = nSampleRate;
            pPlugIn->m_nBitDepth = nBitDepth;
        }
}

void CAudioEngine::announceStreamFormat(int nSampleRate, int nChannels)
{
    m_nSampleRate = nSampleRate;
    m_nChannels = nChannels;
    if (CDSPFilter* pModule = getCurrentModule()) {
        CGateClosure closure(gate(), m_dwGateBound);
        giveModuleFormat(pModule, m_nChannels, m_nSampleRate, m_nBitDepth, true);
        pModule->prepareForPlay();
    }
    m_pHost->formatChanged(m_nBitDepth, m_nSampleRate, m_nChannels);
}

void CAudioEngine::announceStreamFormat(PaStream* pStream)
{
    announceStreamFormat(static_cast<int>(Pa_GetStreamInfo(pStream)->sampleRate), 2);
}

bool CAudioEngine::isOutputOnlyPlugInLoaded() const
{
    CDSPFilter* pModule = getCurrentModule();
    return pModule && pModule->getPlugIn() && pModule->getPlugIn()->m_bOutputOnlyPlugIn;
}

// --- Offline measurement ----------------------------------------------------------

namespace {
COfflineMeasurement::Context measurementContext(CAudioEngine& engine, IEngineGate& gate, IEngineHost& host)
{
    COfflineMeasurement::Context context;
    context.pModule = engine.getCurrentModule();
    context.pGate = &gate;
    context.pHost = &host;
    context.dwGateBound = engine.getGateWaitBound();
    context.nChannels = engine.m_nChannels;
    context.nSampleRate = engine.m_nSampleRate;
    context.nBitDepth = engine.m_nBitDepth;
    context.bStreamRunning = engine.m_bStreamRunning || engine.m_bStreamWAVRunning || engine.m_bStreamOSCRunning;
    return context;
}
}  // namespace

bool CAudioEngine::measureImpulseResponse(bool bNormalizeToPeak, int nSampleRate)
{
    return measured(m_Measurement.measureImpulseResponse(measurementContext(*this, gate(), host()),
                                                         bNormalizeToPeak, nSampleRate));
}

bool CAudioEngine::measureStepResponse(bool bNormalizeToPeak, int nSampleRate)
{
    return measured(m_Measurement.measureStepResponse(measurementContext(*this, gate(), host()), bNormalizeToPeak,
                                                      nSampleRate));
}

bool CAudioEngine::prepareImpulseBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate)
{
    return measured(m_Measurement.prepareImpulseBuffer(measurementContext(*this, gate(), host()), bNormalizeToPeak,
                                                       nFrames, nSampleRate));
}

bool CAudioEngine::prepareStepBuffer(bool bNormalizeToPeak, int nFrames, int nSampleRate)
{
    return measured(m_Measurement.prepareStepBuffer(measurementContext(*this, gate(), host()), bNormalizeToPeak,
                                                    nFrames, nSampleRate));
}

bool CAudioEngine::measured(bool bResult)
{
    reportPlugInFault(getCurrentModule());
    return bResult;
}

bool CAudioEngine::prepareImpulseBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate)
{
    return prepareImpulseBuffer(bNormalizeToPeak, COfflineMeasurement::framesForMilliseconds(uMilliseconds, nSampleRate),
                                nSampleRate);
}

bool CAudioEngine::prepareStepBufferMs(bool bNormalizeToPeak, UINT uMilliseconds, int nSampleRate)
{
    return prepareStepBuffer(bNormalizeToPeak, COfflineMeasurement::framesForMilliseconds(uMilliseconds, nSampleRate),
                             nSampleRate);
}

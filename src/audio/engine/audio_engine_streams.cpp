// The PortAudio streams: opening, starting, stopping and closing them, the
// device queries, the CPU load and latencies. UI thread only.
#include "audio/engine/audio_engine.h"
#include "audio/engine/port_audio_init.h"

#include "platform/prompt.h"

#include <cstring>

namespace {

CString withCode(const char* pszText, PaError err)
{
    CString text;
    text.Format("%s%d", pszText, static_cast<int>(err));
    return text;
}

void zeroBuffer(float* p, size_t n)
{
    if (p)
        std::memset(p, 0, sizeof(float) * n);
}

}  // namespace

bool CAudioEngine::paInitialize(PaError* pError)
{
    const PaError err = initializePortAudio();
    if (pError)
        *pError = err;
    if (err != paNoError)
        return false;
    ++m_nPaInitCount;
    return true;
}

void CAudioEngine::paTerminate()
{
    if (m_nPaInitCount <= 0)
        return;
    --m_nPaInitCount;
    terminatePortAudio();
}

int CAudioEngine::defaultedOutputDevice()
{
    if (m_nOutputDevice == -1) {
        const PaDeviceIndex def = Pa_GetDefaultOutputDevice();
        if (def != paNoDevice)
            m_nOutputDevice = def;
    }
    return m_nOutputDevice;
}

bool CAudioEngine::findMissingOutputDevice()
{
    // A JACK client that lost its server has devices that no longer play.
    if (m_nPaInitCount == 0 && (defaultedOutputDevice() < 0 || portAudioJackClientLost()))
        m_pHost->findAudioDevicesAgain();
    // No stream opens on such a client: the user hears why instead.
    return !haltIfSoundServerLost();
}

bool CAudioEngine::fillParameters(PaStreamParameters& params, int nDevice, int nChannels, bool bInput, int)
{
    if (nDevice < 0 || nDevice >= Pa_GetDeviceCount())
        return false;
    const PaDeviceInfo* pInfo = Pa_GetDeviceInfo(nDevice);
    if (!pInfo)
        return false;
    std::memset(&params, 0, sizeof params);
    params.device = nDevice;
    params.channelCount = nChannels;
    params.sampleFormat = paFloat32;
    const double latency = bInput ? (m_bLowLatency ? pInfo->defaultLowInputLatency : pInfo->defaultHighInputLatency)
                                  : (m_bLowLatency ? pInfo->defaultLowOutputLatency : pInfo->defaultHighOutputLatency);
    params.suggestedLatency = static_cast<double>(m_uLatencyMultiplier) * latency;
    // Linux has no ASIO host API, so no channel-pair selection record is
    // ever attached; the bus pairs are kept for the settings only.
    params.hostApiSpecificStreamInfo = nullptr;
    return true;
}

double CAudioEngine::playableRate(const PaStreamParameters& out, double dWanted, const PaStreamParameters* pIn)
{
    if (Pa_IsFormatSupported(pIn, &out, dWanted) == paFormatIsSupported)
        return dWanted;
    const PaDeviceInfo* pInfo = Pa_GetDeviceInfo(out.device);
    return pInfo && pInfo->defaultSampleRate > 0.0 ? pInfo->defaultSampleRate : dWanted;
}

bool CAudioEngine::closeStream(PaStream*& pStream, std::atomic<bool>& running, const char* pszFailure)
{
    if (!pStream)
        return false;
    if (closePortAudioStream(pStream) != paNoError) {
        AfxMessageBox(pszFailure);
        return false;
    }
    paTerminate();
    pStream = nullptr;
    running.store(false, std::memory_order_release);
    return true;
}

// --- Sound card ---------------------------------------------------------------------

bool CAudioEngine::startPortAudioStream(bool bForDUT)
{
    if (m_bStreamRunning)
        return true;
    m_bDriverErrorShown = false;
    m_nCaptureIndex = 0;
    allocateCommonBuffers();
    const int frames = static_cast<int>(m_uFramesPerBuffer);
    if (!m_pLiveBuffer || m_nLiveBufferFrames != frames) {
        m_pLiveBuffer = std::make_unique<float[]>(static_cast<size_t>(frames) * 2);
        m_nLiveBufferFrames = frames;
    }
    zeroBuffer(m_pCaptureIn.get(), kCaptureLength);
    zeroBuffer(m_pMonoBuffer.get(), kMonoBufferSize);
    if (!bForDUT)
        zeroBuffer(m_pCaptureOut.get(), kCaptureLength);

    const char* const pszName = "sound card input";
    if (!findMissingOutputDevice() || !initializeForLiveStream(pszName))
        return false;
    int input = m_nInputDevice;
    if (input == -1) {
        input = Pa_GetDefaultInputDevice();
        if (input == paNoDevice) {
            AfxMessageBox("Portaudio reports: No audio input device!");
            paTerminate();
            return false;
        }
    }
    PaStreamParameters in;
    if (!fillParameters(in, input, 2, true, m_nInputBusPair)) {
        paTerminate();
        liveStreamFailed("open", pszName, "the input device is not available.");
        return false;
    }
    defaultedOutputDevice();
    const int output = (bForDUT && m_strDUTDevice != "None") ? m_nDUTDevice : m_nOutputDevice;
    if (output == -1) {
        AfxMessageBox("Portaudio reports: No audio output device!");
        paTerminate();
        return false;
    }
    if (!openLiveStream(m_pStream, &in, output, inputStreamCallback, pszName))
        return false;
    m_bStreamRunning = true;
    return true;
}

bool CAudioEngine::initializeForLiveStream(const char* pszName)
{
    PaError err = paNoError;
    if (paInitialize(&err))
        return true;
    liveStreamFailed("open", pszName, CString("PortAudio could not be initialised: ") + Pa_GetErrorText(err));
    return false;
}

bool CAudioEngine::openLiveStream(PaStream*& pStream, const PaStreamParameters* pIn, int nOutput,
                                  PaStreamCallback* pCallback, const char* pszName)
{
    PaStreamParameters out;
    if (!fillParameters(out, nOutput, 2, false, m_nOutputBusPair)) {
        paTerminate();
        liveStreamFailed("open", pszName, "the output device is not available.");
        return false;
    }
    // The set-up's rate where the devices take it, else the device's own
    // (a JACK server runs at one rate): the caller announces the rate the
    // stream runs at.
    const double rate = playableRate(out, m_dSampleRate, pIn);
    PaError err = Pa_OpenStream(&pStream, pIn, &out, rate, m_uFramesPerBuffer, paNoFlag, pCallback, this);
    if (err != paNoError) {
        pStream = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            liveStreamFailed("open", pszName, Pa_GetErrorText(err));
        return false;
    }
    err = Pa_StartStream(pStream);
    if (err != paNoError) {
        closePortAudioStream(pStream);
        pStream = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            liveStreamFailed("start", pszName, Pa_GetErrorText(err));
        return false;
    }
    return true;
}

void CAudioEngine::liveStreamFailed(const char* pszVerb, const char* pszName, const CString& reason)
{
    CString text;
    text.Format("Could not %s the %s stream: %s", pszVerb, pszName, reason.GetString());
    status(text);
}

bool CAudioEngine::stopInputStream()
{
    if (!m_pStream)
        return false;
    if (Pa_StopStream(m_pStream) != paNoError) {
        AfxMessageBox("Pa_StopStream stream failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::startInputStream()
{
    if (!m_pStream)
        return false;
    // A paused stream whose sound server went away meanwhile halts instead.
    if (checkSoundServerLost())
        return false;
    if (Pa_StartStream(m_pStream) != paNoError) {
        AfxMessageBox("Pa_StartStream stream failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::closeInputStream()
{
    return closeStream(m_pStream, m_bStreamRunning, "Pa_CloseStream stream failed.");
}

// --- Audio file -----------------------------------------------------------------------

bool CAudioEngine::startWaveStream(bool bKeepBuffers)
{
    if (m_bStreamWAVRunning)
        return true;
    // A stream that has played its file to the end is still open: close it
    // before a new one takes its place.
    if (m_pStreamWAV && !closeStream(m_pStreamWAV, m_bStreamWAVRunning, "Pa_CloseStream streamWAV failed."))
        return false;
    m_bDriverErrorShown = false;
    m_nCaptureIndex = 0;
    if (!m_SndFile.isOpen()) {
        AfxMessageBox("m_pSndFile = NULL; can not continue.");
        return false;
    }
    allocateCommonBuffers();
    const int Cf = m_SndFile.channels();
    const int Cs = m_SidechainSndFile.channels();
    allocateFileBuffers(static_cast<int>(m_uFramesPerBuffer), Cf, Cs);
    if (!bKeepBuffers) {
        zeroBuffer(m_pCaptureIn.get(), kCaptureLength);
        zeroBuffer(m_pCaptureOut.get(), kCaptureLength);
        zeroBuffer(m_pMonoBuffer.get(), kMonoBufferSize);
    }

    // Playback never fails without a word: every failure below is said.
    PaError err = paNoError;
    if (!paInitialize(&err)) {
        AfxMessageBox(withCode("Error initializing Port Audio! Error Code: ", err));
        return false;
    }
    PaStreamParameters out;
    if (!fillParameters(out, defaultedOutputDevice(), Cf, false, m_nOutputBusPair)) {
        AfxMessageBox("Portaudio reports: No audio output device!");
        paTerminate();
        return false;
    }
    m_SndFile.setLooping(m_bLooping);
    m_SndFile.start();
    if (Cs > 0) {
        m_SidechainSndFile.setLooping(m_nSidechainLoop == 1);
        m_SidechainSndFile.start();
    }
    // The files' frames reach the stream at the rate set up for it (the
    // file's own unless it is converted).
    err = Pa_OpenStream(&m_pStreamWAV, nullptr, &out, m_SndFile.outputRate(), m_uFramesPerBuffer, paNoFlag,
                        waveStreamCallback, this);
    if (err != paNoError) {
        m_pStreamWAV = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            AfxMessageBox(withCode("Error in Port Audio Pa_OpenStream( ) Error Code: ", err));
        return false;
    }
    err = Pa_StartStream(m_pStreamWAV);
    if (err != paNoError) {
        closePortAudioStream(m_pStreamWAV);
        m_pStreamWAV = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            AfxMessageBox(withCode("Error in Port Audio Pa_StartStream( ) Error Code: ", err));
        return false;
    }
    m_bStreamWAVRunning = true;
    if (m_pSidechainBuffer)
        m_bSidechainActive = true;
    return true;
}

bool CAudioEngine::stopWaveStream()
{
    if (!m_pStreamWAV)
        return false;
    if (Pa_StopStream(m_pStreamWAV) != paNoError) {
        AfxMessageBox("Pa_StopStream streamWAV failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::startWaveStreamAgain()
{
    if (!m_pStreamWAV)
        return false;
    // A paused stream whose sound server went away meanwhile halts instead.
    if (checkSoundServerLost())
        return false;
    if (Pa_StartStream(m_pStreamWAV) != paNoError) {
        AfxMessageBox("Pa_StartStream stream failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::closeWaveStream()
{
    bool closed = true;
    if (m_pStreamWAV)
        closed = closeStream(m_pStreamWAV, m_bStreamWAVRunning, "Pa_CloseStream streamWAV failed.");
    else
        closed = false;
    if (m_pStreamWAV)
        return false;  // the stream could not be closed: its callback may still run
    // The callback has ended: the files and their buffers can go.
    m_SndFile.close();
    m_SidechainSndFile.close();
    m_bSidechainActive = false;
    m_pFileBuffer.reset();
    m_pSidechainBuffer.reset();
    m_nFileBufferFrames = 0;
    m_nSidechainChannels = 0;
    return closed;
}

int CAudioEngine::filePlaybackRate(int nFileRate, int nChannels)
{
    // Where PortAudio or the device is missing, the file's own rate: the
    // stream's start says what is wrong.
    int rate = nFileRate;
    if (paInitialize()) {
        PaStreamParameters out;
        if (fillParameters(out, defaultedOutputDevice(), nChannels, false, m_nOutputBusPair))
            rate = static_cast<int>(playableRate(out, nFileRate));
        paTerminate();
    }
    return rate;
}

bool CAudioEngine::setUpFileStreamRate()
{
    const int rate = filePlaybackRate(m_SndFile.info().samplerate, m_SndFile.channels());
    struct {
        CSoundFileStreamer& file;
        const char* pszName;
    } files[] = {{m_SndFile, "audio file"}, {m_SidechainSndFile, "side-chain file"}};
    for (auto& f : files) {
        if (!f.file.isOpen())
            continue;
        const int from = f.file.info().samplerate;
        CString reason, text;
        if (!f.file.setOutputRate(rate, &reason)) {
            text.Format("Could not convert the %s from %d Hz to the audio device's %d Hz: %s. Can not continue.",
                        f.pszName, from, rate, reason.GetString());
            AfxMessageBox(text);
            return false;
        }
        if (f.file.converting()) {
            text.Format("Converting the %s from %d Hz to the audio device's %d Hz.", f.pszName, from, rate);
            status(text);
        }
    }
    return true;
}

void CAudioEngine::allocateFileBuffers(int nFrames, int nFileChannels, int nSidechainChannels)
{
    allocateCommonBuffers();
    // Sized for this file: a stereo file after a mono one needs more.
    if (!m_pFileBuffer || m_nFileBufferFrames != nFrames || m_nFileChannels != nFileChannels)
        m_pFileBuffer = std::make_unique<float[]>(static_cast<size_t>(nFrames) * nFileChannels);
    if (nSidechainChannels > 0) {
        if (!m_pSidechainBuffer || m_nFileBufferFrames != nFrames || m_nSidechainChannels != nSidechainChannels)
            m_pSidechainBuffer = std::make_unique<float[]>(static_cast<size_t>(nFrames) * nSidechainChannels);
    } else {
        m_pSidechainBuffer.reset();
    }
    m_nFileBufferFrames = nFrames;
    m_nFileChannels = nFileChannels;
    m_nSidechainChannels = nSidechainChannels;
    zeroBuffer(m_pFileBuffer.get(), static_cast<size_t>(nFrames) * nFileChannels);
    zeroBuffer(m_pSidechainBuffer.get(), static_cast<size_t>(nFrames) * nSidechainChannels);
}

// --- Oscillator ------------------------------------------------------------------------

bool CAudioEngine::startOscillatorStream(bool bKeepBuffers)
{
    if (m_bStreamOSCRunning)
        return true;
    m_bDriverErrorShown = false;
    m_bOscillatorInputErrorShown = false;
    m_nCaptureIndex = 0;
    allocateCommonBuffers();
    const int frames = static_cast<int>(m_uFramesPerBuffer);
    if (!m_pOscillatorBuffer || m_nOscBufferFrames != frames) {
        m_pOscillatorBuffer = std::make_unique<float[]>(static_cast<size_t>(frames) * 2);
        m_nOscBufferFrames = frames;
    }
    zeroBuffer(m_pOscillatorBuffer.get(), static_cast<size_t>(frames) * 2);
    if (!bKeepBuffers) {
        zeroBuffer(m_pCaptureIn.get(), kCaptureLength);
        zeroBuffer(m_pCaptureOut.get(), kCaptureLength);
        zeroBuffer(m_pMonoBuffer.get(), kMonoBufferSize);
    }

    if (!findMissingOutputDevice())
        return false;
    PaError init = paNoError;
    if (!paInitialize(&init)) {
        AfxMessageBox(withCode("Error initializing Port Audio! Error Code: ", init));
        return false;
    }
    PaStreamParameters out;
    if (!fillParameters(out, defaultedOutputDevice(), 2, false, m_nOutputBusPair)) {
        AfxMessageBox("Portaudio reports: No audio output device!");
        paTerminate();
        return false;
    }
    // 44100 Hz where the device takes it; a device fixed at another rate
    // (a JACK server) runs the oscillator at its own rate.
    const double rate = playableRate(out, 44100.0);
    m_nOscillatorSampleRate = static_cast<int>(rate);
    PaError err = Pa_OpenStream(&m_pStreamOSC, nullptr, &out, rate, m_uFramesPerBuffer, paNoFlag,
                                oscillatorStreamCallback, this);
    if (err != paNoError) {
        m_pStreamOSC = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            AfxMessageBox(withCode("Error in Port Audio Pa_OpenStream( ) Error Code: ", err));
        return false;
    }
    err = Pa_StartStream(m_pStreamOSC);
    if (err != paNoError) {
        closePortAudioStream(m_pStreamOSC);
        m_pStreamOSC = nullptr;
        paTerminate();
        if (!haltIfSoundServerLost())
            AfxMessageBox(withCode("Error in Port Audio Pa_StartStream( ) Error Code: ", err));
        return false;
    }
    m_bStreamOSCRunning = true;
    return true;
}

bool CAudioEngine::stopOscillatorStream()
{
    if (!m_pStreamOSC)
        return false;
    if (Pa_StopStream(m_pStreamOSC) != paNoError) {
        AfxMessageBox("Pa_StopStream streamOSC failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::startOscillatorStreamAgain()
{
    if (!m_pStreamOSC)
        return false;
    // A paused stream whose sound server went away meanwhile halts instead.
    if (checkSoundServerLost())
        return false;
    if (Pa_StartStream(m_pStreamOSC) != paNoError) {
        AfxMessageBox("Pa_StartStream streamOSC failed.");
        return false;
    }
    return true;
}

bool CAudioEngine::closeOscillatorStream()
{
    return closeStream(m_pStreamOSC, m_bStreamOSCRunning, "Pa_CloseStream streamOSC failed.");
}

// --- Device under test -----------------------------------------------------------------

bool CAudioEngine::startDUTStream()
{
    if (m_bStreamDUTRunning)
        return true;
    m_bDriverErrorShown = false;
    m_nCaptureIndex = 0;
    const char* const pszName = "device-under-test";
    if (m_nDUTDevice == -1) {
        liveStreamFailed("open", pszName, "no device under test is set up.");
        return false;
    }
    allocateCommonBuffers();
    if (!m_pDUTBuffer)
        m_pDUTBuffer = std::make_unique<float[]>(kDUTBufferSize);
    zeroBuffer(m_pDUTBuffer.get(), kDUTBufferSize);
    m_nDUTReadIndex = 0;
    if (haltIfSoundServerLost() || !initializeForLiveStream(pszName) ||
        !openLiveStream(m_pStreamDUT, nullptr, m_nDUTDevice, dutStreamCallback, pszName))
        return false;
    m_bStreamDUTRunning = true;
    // The module runs at the rate the stream opened at, not the set-up's.
    announceStreamFormat(m_pStreamDUT);
    return true;
}

bool CAudioEngine::closeDUTStream()
{
    return closeStream(m_pStreamDUT, m_bStreamDUTRunning, "Pa_CloseStream stream failed.");
}

// --- Queries -------------------------------------------------------------------------------

void CAudioEngine::readAudioFileFormat()
{
    const int mode = getTransportMode();
    if (mode != kStopped && mode != kIdle)
        return;  // a stream is open: the format it runs at stands
    SF_INFO info{};
    SNDFILE* pFile = m_strAudioFile.IsEmpty() ? nullptr : sf_open(m_strAudioFile.GetString(), SFM_READ, &info);
    if (!pFile) {
        // No file to take the format from: the rate held, as the output
        // device plays it (a JACK server runs at its own rate only), so the
        // rate shown and given to the module is one a stream runs at.
        m_nSampleRate = filePlaybackRate(m_nSampleRate, m_nChannels);
        return;
    }
    sf_close(pFile);
    m_nBitDepth = 16;
    // The rate the file is played at: the module runs at the device's rate
    // where the file is converted to it.
    m_nSampleRate = filePlaybackRate(info.samplerate, info.channels);
    m_nChannels = info.channels;
}

bool CAudioEngine::testDeviceFormat(int nDevice, double dSampleRate, bool bInput)
{
    if (!paInitialize()) {
        AfxMessageBox("Could not initialize the Port Audio System.");
        return false;
    }
    bool supported = false;
    const PaDeviceInfo* pInfo = (nDevice >= 0 && nDevice < Pa_GetDeviceCount()) ? Pa_GetDeviceInfo(nDevice) : nullptr;
    if (pInfo) {
        PaStreamParameters params;
        std::memset(&params, 0, sizeof params);
        params.device = nDevice;
        params.channelCount = bInput ? pInfo->maxInputChannels : pInfo->maxOutputChannels;
        params.sampleFormat = paInt16;
        params.suggestedLatency = 0;
        if (params.channelCount > 0)
            supported = Pa_IsFormatSupported(bInput ? &params : nullptr, bInput ? nullptr : &params, dSampleRate) ==
                        paFormatIsSupported;
    }
    paTerminate();
    return supported;
}

bool CAudioEngine::getDefaultDevices(int& nInput, int& nOutput, double& dInputRate, double& dOutputRate)
{
    if (!paInitialize()) {
        AfxMessageBox("Could not initialize the Port Audio System.");
        return false;
    }
    nInput = Pa_GetDefaultInputDevice();
    nOutput = Pa_GetDefaultOutputDevice();
    const PaDeviceInfo* pIn = nInput != paNoDevice ? Pa_GetDeviceInfo(nInput) : nullptr;
    const PaDeviceInfo* pOut = nOutput != paNoDevice ? Pa_GetDeviceInfo(nOutput) : nullptr;
    dInputRate = pIn ? pIn->defaultSampleRate : 0.0;
    dOutputRate = pOut ? pOut->defaultSampleRate : 0.0;
    paTerminate();
    return true;
}

int CAudioEngine::showAsioControlPanel(int)
{
    return paHostApiNotFound;
}

bool CAudioEngine::matchDeviceNames()
{
    if (!paInitialize())
        return false;
    m_nInputDevice = m_nOutputDevice = m_nDUTDevice = -1;
    findDevicesByName();
    auto fallBack = [](int& index, CString& name, PaDeviceIndex def) {
        if (index >= 0)
            return;
        index = def == paNoDevice ? -1 : def;
        const PaDeviceInfo* pInfo = index >= 0 ? Pa_GetDeviceInfo(index) : nullptr;
        name = pInfo && pInfo->name ? CString(pInfo->name) : CString("None");
        if (!pInfo)
            index = -1;
    };
    fallBack(m_nInputDevice, m_strInputDevice, Pa_GetDefaultInputDevice());
    fallBack(m_nOutputDevice, m_strOutputDevice, Pa_GetDefaultOutputDevice());
    if (m_nDUTDevice < 0)
        m_strDUTDevice = "None";
    paTerminate();
    return true;
}

void CAudioEngine::findDevicesByName()
{
    const int count = Pa_GetDeviceCount();
    for (int i = 0; i < count; ++i) {
        const PaDeviceInfo* pInfo = Pa_GetDeviceInfo(i);
        if (!pInfo || !pInfo->name)
            continue;
        const CString name(pInfo->name);
        if (pInfo->maxInputChannels > 0 && name == m_strInputDevice)
            m_nInputDevice = i;
        if (pInfo->maxOutputChannels > 0) {
            if (name == m_strOutputDevice)
                m_nOutputDevice = i;
            if (name == m_strDUTDevice)
                m_nDUTDevice = i;
        }
    }
}

double CAudioEngine::getStreamCpuLoad()
{
    for (PaStream* pStream : {m_pStream, m_pStreamWAV, m_pStreamOSC})
        if (pStream)
            return Pa_GetStreamCpuLoad(pStream);
    return 0.0;
}

double CAudioEngine::getInputLatency()
{
    const PaStreamInfo* pInfo = nullptr;
    for (PaStream* pStream : {m_pStream, m_pStreamWAV, m_pStreamOSC})
        if (pStream)
            pInfo = Pa_GetStreamInfo(pStream);
    return pInfo ? pInfo->inputLatency : 0.0;
}

double CAudioEngine::getOutputLatency()
{
    const PaStreamInfo* pInfo = nullptr;
    for (PaStream* pStream : {m_pStream, m_pStreamWAV, m_pStreamOSC})
        if (pStream)
            pInfo = Pa_GetStreamInfo(pStream);
    return pInfo ? pInfo->outputLatency : 0.0;
}

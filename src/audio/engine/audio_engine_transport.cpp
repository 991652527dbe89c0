// The transport: where the audio comes from (audio file, sound card, test
// oscillator, a synth plug-in) and which stream runs. UI thread only.
#include "audio/engine/audio_engine.h"

#include "audio/host/dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/oscillator.h"
#include "platform/folder.h"
#include "platform/number_text.h"
#include "platform/prompt.h"

namespace {

CString fileNamePart(const CString& path)
{
    const int slash = std::max(path.ReverseFind('\\'), path.ReverseFind('/'));
    return slash >= 0 ? path.Mid(slash + 1) : path;
}

void reportUnreadableFile()
{
    AfxMessageBox("Failed to open this audio File; incompatible type or corrupt file. Velkari currently supports "
                  ".WAV and .AIF file types.");
}

void reportChannelCount(int nChannels)
{
    CString text;
    text.Format("Velkari currently supports MONO and STEREO files only. This is a %d channel file. Can not "
                "continue.",
                nChannels);
    AfxMessageBox(text);
}

}  // namespace

bool CAudioEngine::isPlayableAudioFile(const CString& sPath, bool bReport)
{
    SF_INFO info{};
    SNDFILE* pFile = sf_open(sPath.GetString(), SFM_READ, &info);
    if (!pFile) {
        if (bReport)
            reportUnreadableFile();
        return false;
    }
    sf_close(pFile);
    if (info.channels > 2) {
        if (bReport)
            reportChannelCount(info.channels);
        return false;
    }
    return true;
}

bool CAudioEngine::setAudioFile(CString sPath, bool bSkipIfSame)
{
    if (bSkipIfSame && sPath == m_strLastAudioFile)
        return true;
    // Checked now, not at Play: a file that cannot be played never replaces
    // the current one. (A file that is not there is reported at Play.)
    if (PathFileExists(sPath) && !isPlayableAudioFile(sPath, true))
        return false;
    m_strAudioFile = sPath;
    m_strLastAudioFile = sPath;
    m_strAudioFileName = fileNamePart(sPath);
    const int mode = getTransportMode();
    if (mode == kSoundCardInput || mode == kOscillator || mode == kUserOscillator)
        return false;
    if (mode != kStopped)
        stopWavePlayback(false);
    m_nTransportMode = kStopped;
    m_bTransportDisabled = false;
    readAudioFileFormat();
    m_pHost->audioFileChosen(m_strAudioFileName, m_strAudioFile);
    m_pHost->formatChanged(m_nBitDepth, m_nSampleRate, m_nChannels);
    return true;
}

bool CAudioEngine::startWavePlayback()
{
    if (!m_bTestMeasureMode) {
        // The mode first: the first buffer after the restart must be processed.
        if (m_bStreamWAVRunning) {
            m_nTransportMode = kPlaying;
            startWaveStreamAgain();
            return true;
        }
        if (m_bStreamRunning) {
            m_nTransportMode = kPlaying;
            startInputStream();
            return true;
        }
    }
    if (m_strAudioFile.IsEmpty())
        return false;
    if (!PathFileExists(m_strAudioFile)) {
        AfxMessageBox(CString("Could not find the file: ") + m_strAudioFile);
        return false;
    }
    // Open the files first: a file that cannot be played leaves everything as it was.
    if (!m_SndFile.open(m_strAudioFile)) {
        reportUnreadableFile();
        return false;
    }
    if (m_SndFile.channels() > 2) {
        const int nChannels = m_SndFile.channels();
        m_SndFile.close();
        reportChannelCount(nChannels);
        return false;
    }
    m_SidechainSndFile.close();
    if (!m_strSidechainFile.IsEmpty() && PathFileExists(m_strSidechainFile))
        m_SidechainSndFile.open(m_strSidechainFile);
    // Before the rate is set up: it is the device's.
    if (!findMissingOutputDevice() || !setUpFileStreamRate()) {
        m_SndFile.close();
        m_SidechainSndFile.close();
        return false;
    }
    // The format of the file now open, at the rate it is played at: the
    // module runs at the device's rate when the file is converted.
    m_nBitDepth = 16;
    m_nSampleRate = m_SndFile.outputRate();
    m_nChannels = m_SndFile.channels();

    if (CDSPFilter* pModule = getCurrentModule()) {
        CGateClosure closure(gate(), m_dwGateBound);
        giveModuleFormat(pModule, m_nChannels, m_nSampleRate, m_nBitDepth, true);
        if (pModule->hasPlugIn()) {
            status("");
            status("-- Wave File Loaded --");
            CString line;
            line.Format("SampleRate: %d", m_nSampleRate);
            status(line);
            line.Format("NumChannels: %d", m_nChannels);
            status(line);
            line.Format("BitDepth: %d", m_nBitDepth);
            status(line);
        }
        pModule->prepareForPlay();
        for (CMeterEnvelopeDetector* pMeter : {&m_InputMeterL, &m_InputMeterR, &m_OutputMeterL, &m_OutputMeterR})
            pMeter->reset();
        status("pPlugIn->prepareForPlay()");
    }

    m_nTransportMode = kPlaying;
    if (m_bLoopRequested) {
        m_bLooping = true;
        m_bLoopRequested = false;
    }
    m_pHost->formatChanged(m_nBitDepth, m_nSampleRate, m_nChannels);
    setDetectorRate(static_cast<float>(m_nSampleRate));

    if (!m_bTestMeasureMode) {
        if (startWaveStream(false))
            status("Entering Processing Loop: wave file");
        else
            stopWavePlayback(false);  // said where it failed; nothing plays, so the transport stands stopped
    } else {
        startWaveStream(true);
        status("Entering Processing Loop: wave file");
    }
    return true;
}

bool CAudioEngine::pauseWaveStream()
{
    // PortAudio's stop of a stream whose sound server went away would wait
    // ten minutes: such streams halt instead, and the user is told.
    if (checkSoundServerLost())
        return false;
    if (m_pStreamWAV)
        stopWaveStream();
    else if (m_pStream)
        stopInputStream();
    status("Exiting Processing Loop: wave file");
    m_nTransportMode = kPaused;
    return true;
}

bool CAudioEngine::stopWavePlayback(bool bShuttingDown)
{
    closeWaveStream();
    status("Exiting Processing Loop: wave file");
    if (getTransportMode() == kStopped && !bShuttingDown)
        return true;
    m_nTransportMode = kStopped;
    if (CDSPFilter* pModule = getCurrentModule()) {
        CGateClosure closure(gate(), m_dwGateBound);
        pModule->stopProcessing();
    }
    if (!bShuttingDown)
        m_pHost->postToMainWindow(kActivateMessage, kActivateActive, 0);
    return true;
}

void CAudioEngine::OnPlay()
{
    const int mode = getTransportMode();
    if (mode == kPlaying)
        return;
    // A file that can no longer be played has been reported: nothing starts.
    if (mode == kStopped && !setAudioFile(m_strLastAudioFile, false))
        return;
    startWavePlayback();
    m_pHost->transportChanged();
    m_pHost->resetAnalyzerButtons();
}

void CAudioEngine::OnLoop()
{
    const int mode = getTransportMode();
    if (mode == kPlaying)
        return;
    m_bLoopRequested = true;
    if (mode != kPaused)
        m_bLooping = false;
    OnPlay();
}

void CAudioEngine::OnPause()
{
    if (getTransportMode() != kPlaying)
        return;
    if (!pauseWaveStream())
        return;
    if (CDSPFilter* pModule = getCurrentModule()) {
        CGateClosure closure(gate(), m_dwGateBound);
        pModule->setPaused(true);
    }
    m_nTransportMode = kPaused;
    m_pHost->transportChanged();
}

void CAudioEngine::OnStop()
{
    // Streams that lost their sound server unseen (the view's timer runs
    // only while the view is shown) halt, and the user hears why.
    if (checkSoundServerLost())
        return;
    const int mode = getTransportMode();
    if (mode == kStopped)
        return;
    // Stop ends whatever runs, not only the file: the sound card's stream
    // where it is the source (in test-and-measure mode it is the
    // measurement's and stays) and the oscillator's.
    if (mode == kSoundCardInput && m_pStream)
        closeInputStream();
    if (mode == kOscillator || mode == kUserOscillator) {
        closeOscillatorStream();
        exitOscillatorLoop();
        m_bOscillatorLoop = false;
        m_pHost->postToView(kViewHideOscillator, 0, 0);
    }
    stopWavePlayback(false);
    m_bLooping = false;
    resetMeterLevels();
    m_pHost->transportChanged();
    m_pHost->clearAllMeters();
}

bool CAudioEngine::checkEndOfPlayback()
{
    if (getTransportMode() != kPlaying || m_bTestMeasureMode || m_bStreamWAVRunning || m_bStreamRunning)
        return false;
    stopWavePlayback(false);
    m_pHost->transportChanged();
    return true;
}

void CAudioEngine::OnSampleSoundCardInput()
{
    const int mode = getTransportMode();
    if (mode == kSoundCardInput)
        return;
    if (m_bStreamOSCRunning || m_pStreamOSC) {
        exitOscillatorLoop();
        closeOscillatorStream();
    }
    if (isOutputOnlyPlugInLoaded() && !m_pHost->unloadOutputOnlyPlugIn())
        setCurrentModule(nullptr);
    if (mode != kStopped)
        stopWavePlayback(false);
    m_pHost->postToView(kViewHideOscillator, 0, 0);
    m_nTransportMode = kSoundCardInput;
    m_bOscillatorLoop = false;
    if (!startPortAudioStream(false)) {
        // Said where it failed; nothing runs, so the transport stands stopped.
        m_nTransportMode = kStopped;
        m_pHost->transportChanged();
        return;
    }
    // The module runs at the rate the stream opened at, not the set-up's.
    announceStreamFormat(m_pStream);
    status("Entering Processing Loop: startPortAudioStream()");
}

void CAudioEngine::OnOscillators()
{
    m_pHost->postToView(kViewShowOscillator, 0, 0);
    const int mode = getTransportMode();
    if (mode == kOscillator)
        return;
    if (mode != kStopped)
        stopWavePlayback(false);
    if (mode == kSoundCardInput && m_pStream)
        closeInputStream();
    m_nTransportMode = kOscillator;
    m_bOscillatorLoop = false;
    startOscillatorStream(m_bTestMeasureMode);
    status("Entering Processing Loop: oscillator()");
}

void CAudioEngine::enterOscillatorLoop()
{
    if (getTransportMode() != kOscillator)
        return;
    m_nBitDepth = 16;
    m_nSampleRate = m_nOscillatorSampleRate;
    m_nChannels = 2;
    {
        CGateClosure closure(gate(), m_dwGateBound);
        if (CDSPFilter* pModule = getCurrentModule()) {
            giveModuleFormat(pModule, m_nChannels, m_nSampleRate, m_nBitDepth, true);
            pModule->prepareForPlay();
        }
        if (m_pOscillator) {
            m_pOscillator->m_nSampleRate = m_nSampleRate;
            m_pOscillator->prepareForPlay();
        }
    }
    m_pHost->formatChanged(m_nBitDepth, m_nSampleRate, m_nChannels);
    setDetectorRate(static_cast<float>(m_nSampleRate));
    m_bOscillatorLoop = true;
    status("Entering Processing Loop: oscillator");
}

void CAudioEngine::exitOscillatorLoop()
{
    if (getTransportMode() != kOscillator)
        return;
    status("Exiting Processing Loop: oscillator");
    m_bOscillatorLoop = false;
}

void CAudioEngine::setOscillatorFrequency(float fHz)
{
    if (getTransportMode() != kOscillator || !m_pOscillator)
        return;
    // "%f" of the frequency, in the notation the module reads back.
    m_pOscillator->setControlText(COscillator::kFrequencyCtrl, formatFixed(static_cast<double>(fHz), 6), true);
}

void CAudioEngine::fireOscillatorImpulse(float fHeight)
{
    if (getTransportMode() != kOscillator || !m_pOscillator)
        return;
    m_pOscillator->fireSingleImpulse(fHeight);
}

void CAudioEngine::startUserOscillator()
{
    const int mode = getTransportMode();
    if (mode == kUserOscillator)
        return;
    if (mode == kSoundCardInput && m_pStream)
        closeInputStream();
    if (mode != kStopped)
        stopWavePlayback(false);
    m_bOscillatorLoop = false;
    m_nTransportMode = kUserOscillator;
    startOscillatorStream(false);
    // The plug-in makes its sound at the rate the oscillator stream runs at.
    announceStreamFormat(m_nOscillatorSampleRate, 2);
    status("Entering Processing Loop: User oscillator");
}

void CAudioEngine::stopUserOscillator()
{
    if (getTransportMode() != kUserOscillator)
        return;
    if (m_pStreamOSC)
        closeOscillatorStream();
    m_nTransportMode = kStopped;
    m_bOscillatorLoop = false;
    status("Exiting Processing Loop: User oscillator");
}

void CAudioEngine::OnWaveFileInput()
{
    if (m_pStream && !m_bTestMeasureMode)
        closeInputStream();
    if (m_pStreamOSC) {
        closeOscillatorStream();
        exitOscillatorLoop();
    }
    m_pHost->postToView(kViewHideOscillator, 0, 0);
    if (isOutputOnlyPlugInLoaded() && !m_pHost->unloadOutputOnlyPlugIn())
        setCurrentModule(nullptr);
    m_nTransportMode = kStopped;
    m_bOscillatorLoop = false;
    m_pHost->resetIOMeters();
}

void CAudioEngine::stopAllStreams()
{
    if (m_pStream)
        closeInputStream();
    if (m_pStreamOSC) {
        closeOscillatorStream();
        exitOscillatorLoop();
    }
    m_pHost->postToView(kViewHideOscillator, 0, 0);
    m_nTransportMode = kStopped;
    m_bOscillatorLoop = false;
}

void CAudioEngine::disableTransport()
{
    m_bTransportDisabled = true;
    m_bBypass = false;
}

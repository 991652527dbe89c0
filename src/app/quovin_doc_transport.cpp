// CQuovinDoc: the transport steps that the start-up, the plug-in operations,
// the opening of an audio file and the shut-down need: mode changes, closing
// streams and the current audio file.
#include "app/quovin_doc.h"

#include "app/document_view_link.h"
#include "audio/host/dsp_filter.h"
#include "platform/folder.h"
#include "platform/path.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_messages.h"
#include "platform/ui/wnd.h"

namespace {

constexpr UINT kMsgHideOscillator = 2065;

void closeStream(PaStream*& pStream, std::atomic<bool>* pRunning)
{
    if (pStream) {
        Pa_StopStream(pStream);
        Pa_CloseStream(pStream);
        pStream = nullptr;
    }
    if (pRunning)
        pRunning->store(false);
}

// Bits per sample of a libsndfile format; 16 for the ones without a fixed width.
int bitDepthOf(int nFormat)
{
    switch (nFormat & SF_FORMAT_SUBMASK) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
        return 8;
    case SF_FORMAT_PCM_24:
        return 24;
    case SF_FORMAT_PCM_32:
    case SF_FORMAT_FLOAT:
        return 32;
    case SF_FORMAT_DOUBLE:
        return 64;
    default:
        return 16;
    }
}

}  // namespace

void CQuovinDoc::closeInputStream()
{
    closeStream(m_pInputStream, &m_bStreamRunning);
}

void CQuovinDoc::closeWaveStream()
{
    closeStream(m_pWaveStream, &m_bStreamWAVRunning);
    if (m_pSndFile) {
        sf_close(m_pSndFile);
        m_pSndFile = nullptr;
    }
    if (m_pSidechainSndFile) {
        sf_close(m_pSidechainSndFile);
        m_pSidechainSndFile = nullptr;
    }
}

void CQuovinDoc::closeOscillatorStream()
{
    closeStream(m_pOscillatorStream, &m_bOscillatorStreamRunning);
}

void CQuovinDoc::exitOscillatorLoop()
{
    if (m_nTransportMode != kModeOscillator)
        return;
    addStatusText("Exiting Processing Loop: oscillator");
    m_bOscillatorLoop = false;
}

bool CQuovinDoc::stopWavePlayback(bool bShuttingDown)
{
    closeWaveStream();
    // While the document goes, its views may already be gone.
    if (!bShuttingDown)
        addStatusText("Exiting Processing Loop: wave file");
    if (m_nTransportMode == kModeStopped && !bShuttingDown)
        return true;
    m_nTransportMode = kModeStopped;
    if (!bShuttingDown)
        m_pMainWnd = AfxGetMainWnd();
    if (m_pCurrentModule)
        m_pCurrentModule->stopProcessing();
    if (!bShuttingDown && m_pMainWnd)
        m_pMainWnd->PostMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    return true;
}

void CQuovinDoc::startUserOscillator()
{
    if (m_nTransportMode == kModeUserOscillator)
        return;
    if (m_nTransportMode == kModeSoundCardInput && m_bStreamRunning)
        closeInputStream();
    if (m_nTransportMode != kModeStopped)
        stopWavePlayback(false);
    m_bOscillatorLoop = false;
    m_nTransportMode = kModeUserOscillator;
    addStatusText("Entering Processing Loop: User oscillator");
}

void CQuovinDoc::stopUserOscillator()
{
    if (m_nTransportMode != kModeUserOscillator)
        return;
    if (m_bOscillatorStreamRunning || m_pOscillatorStream)
        closeOscillatorStream();
    m_nTransportMode = kModeStopped;
    m_bOscillatorLoop = false;
    addStatusText("Exiting Processing Loop: User oscillator");
}

void CQuovinDoc::OnStop()
{
    if (m_nTransportMode == kModeStopped)
        return;
    stopWavePlayback(false);
    m_bLooping = false;
    resetMeterLevels();
}

void CQuovinDoc::OnWaveFileInput()
{
    if (m_bStreamRunning && !m_bTestMeasureMode)
        closeInputStream();
    if (m_bOscillatorStreamRunning || m_pOscillatorStream) {
        closeOscillatorStream();
        exitOscillatorLoop();
    }
    IDocumentViewLink* pView = getViewLink();
    if (pView)
        pView->postViewMessage(kMsgHideOscillator);
    if (isOutputOnlyPlugInLoaded()) {
        unloadCurrentPlugIn();
        if (pView)
            pView->resetRack(true);
    }
    m_nTransportMode = kModeStopped;
    m_bOscillatorLoop = false;
}

void CQuovinDoc::disableTransport()
{
    m_bTransportDisabled = true;
    m_bBypass = false;
}

bool CQuovinDoc::readAudioFileFormat()
{
    if (m_strAudioFile.IsEmpty())
        return false;
    SF_INFO info{};
    SNDFILE* pFile = sf_open(toNativePath(m_strAudioFile).GetString(), SFM_READ, &info);
    if (!pFile)
        return false;
    m_nChannels = info.channels;
    m_nSampleRate = info.samplerate;
    m_nBitDepth = bitDepthOf(info.format);
    sf_close(pFile);
    return true;
}

bool CQuovinDoc::setAudioFile(CString path, bool bSkipIfSame)
{
    // 1
    if (bSkipIfSame && path == m_strLastAudioFile)
        return true;
    // 2
    m_strAudioFile = path;
    m_strLastAudioFile = path;
    m_strAudioFileName = pathFileName(toNativePath(path));
    // 3
    const int nMode = m_nTransportMode;
    if (nMode == kModeSoundCardInput || nMode == kModeOscillator || nMode == kModeUserOscillator)
        return false;
    // 4
    if (nMode != kModeStopped)
        stopWavePlayback(false);
    // 5
    m_nTransportMode = kModeStopped;
    m_bTransportDisabled = false;
    readAudioFileFormat();
    // 6
    if (IDocumentViewLink* pView = getViewLink()) {
        pView->setAnalyzerSampleRate(static_cast<float>(m_nSampleRate));
        pView->showSampleRate(m_nSampleRate);
    }
    return true;
}

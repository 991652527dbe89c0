#include "audio/engine/sound_file_recorder.h"

#include "audio/engine/temporary_file_name.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

CSoundFileRecorder::~CSoundFileRecorder() { abandon(); }

bool CSoundFileRecorder::begin(const CString& path, int nChannels, int nSampleRate, CString* pError)
{
    abandon();
    if (nChannels < 1 || nSampleRate < 1) {
        if (pError)
            pError->Format("A recording needs at least one channel and a sample rate (%d channels at %d Hz asked).",
                           nChannels, nSampleRate);
        return false;
    }
    m_sTarget = path;
    m_sTemporary = temporaryFileName(path);
    SF_INFO info{};
    info.channels = nChannels;
    info.samplerate = nSampleRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    m_pFile = sf_open(m_sTemporary.GetString(), SFM_WRITE, &info);
    if (!m_pFile) {
        if (pError)
            *pError = CString("Could not create the recording file ") + path + ": " + sf_strerror(nullptr);
        return false;
    }
    // Samples beyond +-1.0 are clipped, not wrapped.
    sf_command(m_pFile, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    m_nChannels = nChannels;
    m_Ring.assign(static_cast<size_t>(kRingFrames) * static_cast<size_t>(nChannels), 0.0f);
    m_uWritten.store(0);
    m_uRead.store(0);
    m_uFramesWritten.store(0);
    m_uDropped.store(0);
    m_bWriteFailed.store(false);
    m_bQuit.store(false);
    m_Thread = std::thread([this] { run(); });
    return true;
}

int CSoundFileRecorder::write(const float* pSrc, int nFrames)
{
    if (nFrames <= 0 || m_nChannels <= 0)
        return 0;
    const std::uint64_t written = m_uWritten.load(std::memory_order_relaxed);
    const std::uint64_t space = static_cast<std::uint64_t>(kRingFrames) - (written - m_uRead.load(std::memory_order_acquire));
    const int taken = static_cast<int>(std::min<std::uint64_t>(space, static_cast<std::uint64_t>(nFrames)));
    const size_t channels = static_cast<size_t>(m_nChannels);
    int done = 0;
    while (done < taken) {
        const int at = static_cast<int>((written + static_cast<std::uint64_t>(done)) % kRingFrames);
        const int run = std::min(taken - done, kRingFrames - at);
        float* pDst = m_Ring.data() + static_cast<size_t>(at) * channels;
        const size_t samples = static_cast<size_t>(run) * channels;
        if (pSrc)
            std::memcpy(pDst, pSrc + static_cast<size_t>(done) * channels, samples * sizeof(float));
        else
            std::memset(pDst, 0, samples * sizeof(float));
        done += run;
    }
    m_uWritten.store(written + static_cast<std::uint64_t>(taken), std::memory_order_release);
    if (taken < nFrames)
        m_uDropped.fetch_add(static_cast<std::uint64_t>(nFrames - taken), std::memory_order_relaxed);
    return taken;
}

void CSoundFileRecorder::run()
{
    while (!m_bQuit.load(std::memory_order_acquire)) {
        if (!drainOnce())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool CSoundFileRecorder::drainOnce()
{
    const std::uint64_t read = m_uRead.load(std::memory_order_relaxed);
    const std::uint64_t available = m_uWritten.load(std::memory_order_acquire) - read;
    if (available == 0)
        return false;
    const int at = static_cast<int>(read % kRingFrames);
    const int run = static_cast<int>(std::min<std::uint64_t>(available, static_cast<std::uint64_t>(kRingFrames - at)));
    const float* pSrc = m_Ring.data() + static_cast<size_t>(at) * static_cast<size_t>(m_nChannels);
    if (!m_bWriteFailed.load(std::memory_order_relaxed)) {
        const sf_count_t put = sf_writef_float(m_pFile, pSrc, run);
        if (put != run)
            m_bWriteFailed.store(true, std::memory_order_relaxed);
        else
            m_uFramesWritten.fetch_add(static_cast<std::uint64_t>(run), std::memory_order_release);
    }
    m_uRead.store(read + static_cast<std::uint64_t>(run), std::memory_order_release);
    return true;
}

void CSoundFileRecorder::stopThread()
{
    if (!m_Thread.joinable())
        return;
    m_bQuit.store(true, std::memory_order_release);
    m_Thread.join();
}

void CSoundFileRecorder::closeAndRemove()
{
    if (m_pFile)
        sf_close(m_pFile);
    m_pFile = nullptr;
    if (!m_sTemporary.IsEmpty())
        std::remove(m_sTemporary.GetString());
    m_sTemporary.Empty();
    m_nChannels = 0;
}

bool CSoundFileRecorder::finish(CString* pError)
{
    if (!m_pFile) {
        if (pError)
            *pError = "Nothing is being recorded.";
        return false;
    }
    stopThread();
    // Whatever the callback left in the ring belongs to the recording.
    while (drainOnce()) {
    }
    bool failed = m_bWriteFailed.load();
    if (sf_close(m_pFile) != 0)
        failed = true;
    m_pFile = nullptr;
    if (!failed && std::rename(m_sTemporary.GetString(), m_sTarget.GetString()) != 0)
        failed = true;
    if (failed) {
        closeAndRemove();
        if (pError)
            *pError = CString("Error writing the recording ") + m_sTarget + ": the file was not written.";
        return false;
    }
    m_sTemporary.Empty();
    m_nChannels = 0;
    return true;
}

void CSoundFileRecorder::abandon()
{
    stopThread();
    closeAndRemove();
}

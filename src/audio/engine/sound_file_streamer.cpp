#include "audio/engine/sound_file_streamer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

CSoundFileStreamer::~CSoundFileStreamer()
{
    close();
}

bool CSoundFileStreamer::open(const CString& path)
{
    close();
    m_Info = SF_INFO{};
    m_pFile = sf_open(path.GetString(), SFM_READ, &m_Info);
    if (!m_pFile)
        return false;
    if (m_Info.channels < 1) {
        sf_close(m_pFile);
        m_pFile = nullptr;
        return false;
    }
    m_nOutputRate = m_Info.samplerate;
    return true;
}

bool CSoundFileStreamer::setOutputRate(int nRate, CString* pReason)
{
    if (!m_pFile || m_Thread.joinable())
        return false;
    if (!m_Converter.setUp(m_Info.channels, m_Info.samplerate, nRate, pReason)) {
        m_nOutputRate = m_Info.samplerate;
        return false;
    }
    m_nOutputRate = nRate;
    if (m_Converter.active())
        m_Input.assign(static_cast<size_t>(kChunkFrames) * static_cast<size_t>(m_Info.channels), 0.0f);
    return true;
}

bool CSoundFileStreamer::start()
{
    if (!m_pFile)
        return false;
    if (m_Thread.joinable())
        return true;
    const size_t size = static_cast<size_t>(kRingFrames) * static_cast<size_t>(m_Info.channels);
    if (m_Ring.size() != size)
        m_Ring.assign(size, 0.0f);
    m_bQuit.store(false);
    while (fillOnce()) {
    }
    m_Thread = std::thread([this] { run(); });
    return true;
}

void CSoundFileStreamer::stop()
{
    if (!m_Thread.joinable())
        return;
    m_bQuit.store(true);
    m_Thread.join();
}

void CSoundFileStreamer::close()
{
    stop();
    if (m_pFile)
        sf_close(m_pFile);
    m_pFile = nullptr;
    m_Info = SF_INFO{};
    m_nOutputRate = 0;
    m_Converter.release();
    resetPositions();
}

void CSoundFileStreamer::resetPositions()
{
    m_uWritten.store(0);
    m_uRead.store(0);
    m_bEnded.store(false);
    m_uUnderruns.store(0);
    m_uWrapHead.store(0);
    m_uWrapTail.store(0);
    m_Converter.reset();
    m_nInputFrames = 0;
    m_nInputUsed = 0;
    m_uFileFramesRead = 0;
    m_bInputEnded = false;
    m_bRestartPending = false;
    m_bReadSinceRestart = true;
}

void CSoundFileStreamer::run()
{
    while (!m_bQuit.load(std::memory_order_acquire)) {
        if (!fillOnce())
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
}

bool CSoundFileStreamer::fillOnce()
{
    if (!m_pFile || m_bEnded.load(std::memory_order_relaxed))
        return false;
    // The next frames go after the last written, in one piece of at most a chunk.
    const std::uint64_t written = m_uWritten.load(std::memory_order_relaxed);
    const std::uint64_t space = static_cast<std::uint64_t>(kRingFrames) - (written - m_uRead.load(std::memory_order_acquire));
    if (space == 0)
        return false;
    const int start = static_cast<int>(written % kRingFrames);
    const int room = static_cast<int>(
        std::min<std::uint64_t>({space, static_cast<std::uint64_t>(kChunkFrames), static_cast<std::uint64_t>(kRingFrames - start)}));
    float* pAt = m_Ring.data() + static_cast<size_t>(start) * static_cast<size_t>(m_Info.channels);
    return m_Converter.active() ? fillConverted(pAt, room, written) : fillDirect(pAt, room, written);
}

bool CSoundFileStreamer::noteRestart(std::uint64_t uAt)
{
    const std::uint32_t head = m_uWrapHead.load(std::memory_order_relaxed);
    if (head - m_uWrapTail.load(std::memory_order_acquire) >= static_cast<std::uint32_t>(kMaxPendingWraps))
        return false;  // far enough ahead: wait until the callback has passed earlier restarts
    m_uWraps[head % kMaxPendingWraps] = uAt;
    m_uWrapHead.store(head + 1, std::memory_order_release);
    return true;
}

bool CSoundFileStreamer::fillDirect(float* pAt, int nRoom, std::uint64_t uWritten)
{
    const sf_count_t got = sf_readf_float(m_pFile, pAt, nRoom);
    if (got > 0)
        m_uWritten.store(uWritten + static_cast<std::uint64_t>(got), std::memory_order_release);
    if (got == nRoom)
        return true;

    // The end of the file, or a read error, which counts as the end.
    if (!m_bLooping || m_Info.frames <= 0) {
        m_bEnded.store(true, std::memory_order_release);
        return false;
    }
    if (!noteRestart(m_uWritten.load(std::memory_order_relaxed)))
        return false;
    if (sf_seek(m_pFile, 0, SEEK_SET) < 0) {
        m_bEnded.store(true, std::memory_order_release);
        return false;
    }
    return true;
}

bool CSoundFileStreamer::readInput()
{
    if (m_bRestartPending) {
        // The restart lies where the first frame read after it leaves the converter.
        const auto at = static_cast<std::uint64_t>(std::llround(static_cast<double>(m_uFileFramesRead) * m_Converter.ratio()));
        if (!noteRestart(at))
            return false;
        m_bRestartPending = false;
        m_bReadSinceRestart = false;
        if (sf_seek(m_pFile, 0, SEEK_SET) < 0) {
            m_bInputEnded = true;
            return true;
        }
    }
    const sf_count_t got = sf_readf_float(m_pFile, m_Input.data(), kChunkFrames);
    m_nInputFrames = got > 0 ? static_cast<long>(got) : 0;
    m_nInputUsed = 0;
    m_uFileFramesRead += static_cast<std::uint64_t>(m_nInputFrames);
    if (got > 0)
        m_bReadSinceRestart = true;
    if (got < kChunkFrames) {
        // The end of the file, or a read error, which counts as the end. A
        // looped file that gave nothing since its last restart ends too.
        if (m_bLooping && m_Info.frames > 0 && m_bReadSinceRestart)
            m_bRestartPending = true;
        else
            m_bInputEnded = true;
    }
    return true;
}

bool CSoundFileStreamer::fillConverted(float* pAt, int nRoom, std::uint64_t uWritten)
{
    if (m_nInputUsed == m_nInputFrames && !m_bInputEnded && !readInput())
        return false;
    long taken = 0, made = 0;
    if (!m_Converter.process(m_Input.data() + static_cast<size_t>(m_nInputUsed) * static_cast<size_t>(m_Info.channels),
                             m_nInputFrames - m_nInputUsed, pAt, nRoom, m_bInputEnded, &taken, &made)) {
        m_bEnded.store(true, std::memory_order_release);  // a converter error ends the stream
        return false;
    }
    m_nInputUsed += taken;
    if (made > 0)
        m_uWritten.store(uWritten + static_cast<std::uint64_t>(made), std::memory_order_release);
    if (m_bInputEnded && m_nInputUsed == m_nInputFrames && made == 0) {
        m_bEnded.store(true, std::memory_order_release);
        return false;
    }
    return taken > 0 || made > 0 || m_nInputUsed == m_nInputFrames;
}

int CSoundFileStreamer::read(float* pDst, int nFrames, bool* pWrapped)
{
    if (pWrapped)
        *pWrapped = false;
    if (nFrames <= 0 || m_Ring.empty())
        return 0;
    const std::uint64_t readPos = m_uRead.load(std::memory_order_relaxed);
    const std::uint64_t available = m_uWritten.load(std::memory_order_acquire) - readPos;
    const int n = static_cast<int>(std::min<std::uint64_t>(available, static_cast<std::uint64_t>(nFrames)));
    const int channels = m_Info.channels;
    const int start = static_cast<int>(readPos % kRingFrames);
    const int first = std::min(n, kRingFrames - start);
    std::memcpy(pDst, m_Ring.data() + static_cast<size_t>(start) * channels, sizeof(float) * first * channels);
    if (n > first)
        std::memcpy(pDst + static_cast<size_t>(first) * channels, m_Ring.data(),
                    sizeof(float) * (n - first) * channels);
    const std::uint64_t after = readPos + static_cast<std::uint64_t>(n);
    m_uRead.store(after, std::memory_order_release);

    // Restarts at positions up to the end of these frames belong to them.
    std::uint32_t tail = m_uWrapTail.load(std::memory_order_relaxed);
    const std::uint32_t head = m_uWrapHead.load(std::memory_order_acquire);
    while (tail != head && m_uWraps[tail % kMaxPendingWraps] < after) {
        if (pWrapped)
            *pWrapped = true;
        ++tail;
    }
    m_uWrapTail.store(tail, std::memory_order_release);

    if (n < nFrames && !m_bEnded.load(std::memory_order_acquire))
        m_uUnderruns.fetch_add(1, std::memory_order_relaxed);
    return n;
}

bool CSoundFileStreamer::atEnd() const
{
    return m_bEnded.load(std::memory_order_acquire) &&
           m_uRead.load(std::memory_order_relaxed) == m_uWritten.load(std::memory_order_acquire);
}

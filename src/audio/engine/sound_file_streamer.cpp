#include "audio/engine/sound_file_streamer.h"

#include <algorithm>
#include <chrono>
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
    m_uWritten.store(0);
    m_uRead.store(0);
    m_bEnded.store(false);
    m_uUnderruns.store(0);
    m_uWrapHead.store(0);
    m_uWrapTail.store(0);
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
    const std::uint64_t written = m_uWritten.load(std::memory_order_relaxed);
    const std::uint64_t used = written - m_uRead.load(std::memory_order_acquire);
    const std::uint64_t space = static_cast<std::uint64_t>(kRingFrames) - used;
    if (space == 0)
        return false;
    const int start = static_cast<int>(written % kRingFrames);
    const int chunk = static_cast<int>(std::min<std::uint64_t>({space, 4096u, static_cast<std::uint64_t>(kRingFrames - start)}));
    const int channels = m_Info.channels;
    const sf_count_t got = sf_readf_float(m_pFile, m_Ring.data() + static_cast<size_t>(start) * channels, chunk);
    if (got > 0)
        m_uWritten.store(written + static_cast<std::uint64_t>(got), std::memory_order_release);
    if (got == chunk)
        return true;

    // The end of the file, or a read error, which counts as the end.
    if (!m_bLooping || m_Info.frames <= 0) {
        m_bEnded.store(true, std::memory_order_release);
        return false;
    }
    const std::uint32_t head = m_uWrapHead.load(std::memory_order_relaxed);
    if (head - m_uWrapTail.load(std::memory_order_acquire) >= static_cast<std::uint32_t>(kMaxPendingWraps))
        return false;  // far enough ahead: wait until the callback has passed earlier restarts
    if (sf_seek(m_pFile, 0, SEEK_SET) < 0) {
        m_bEnded.store(true, std::memory_order_release);
        return false;
    }
    m_uWraps[head % kMaxPendingWraps] = m_uWritten.load(std::memory_order_relaxed);
    m_uWrapHead.store(head + 1, std::memory_order_release);
    return true;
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

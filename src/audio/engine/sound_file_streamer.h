// CSoundFileStreamer: one sound file read ahead by a thread of its own into a
// ring of frames, so that an audio callback gets the file's frames without
// touching the file. The reader thread restarts a looped file at its end and
// notes where in the stream each restart lies; an unlooped file (or a read
// error) ends the stream.
//
// Single producer (the reader thread), single consumer (the callback): the
// ring's two positions are atomics; the callback never waits or allocates.
#pragma once

#include "platform/cstring.h"

#include <sndfile.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class CSoundFileStreamer {
public:
    static constexpr int kRingFrames = 1 << 15;
    static constexpr int kMaxPendingWraps = 1024;

    CSoundFileStreamer() = default;
    ~CSoundFileStreamer();
    CSoundFileStreamer(const CSoundFileStreamer&) = delete;
    CSoundFileStreamer& operator=(const CSoundFileStreamer&) = delete;

    // --- UI thread --------------------------------------------------------
    // Opens the file for reading (any format libsndfile reads). False when it
    // cannot be opened; the streamer is then closed.
    bool open(const CString& path);
    bool isOpen() const { return m_pFile != nullptr; }
    const SF_INFO& info() const { return m_Info; }
    // The open file itself (NULL when none). A file opened elsewhere and put
    // here is closed by close() like one of the streamer's own.
    SNDFILE*& fileHandle() { return m_pFile; }
    int channels() const { return m_pFile ? m_Info.channels : 0; }
    // Before start(): whether the file restarts at its end.
    void setLooping(bool bLooping) { m_bLooping = bLooping; }
    // Fills the ring from the start of the file and starts the reader thread.
    bool start();
    // Stops the reader thread; the file stays open and the ring keeps its frames.
    void stop();
    // Stops and closes the file.
    void close();

    // --- Callback ---------------------------------------------------------
    // Copies up to nFrames frames into pDst; returns the frames copied.
    // *pWrapped: a restart of a looped file lies among them.
    int read(float* pDst, int nFrames, bool* pWrapped);
    // The file has ended (unlooped, or after a read error) and every frame
    // of it was read.
    bool atEnd() const;
    // Reads that found fewer frames ready than asked before the end.
    unsigned long underruns() const { return m_uUnderruns.load(std::memory_order_relaxed); }

private:
    void run();
    // Reads one chunk into the ring; false when nothing could be done.
    bool fillOnce();

    SNDFILE* m_pFile = nullptr;
    SF_INFO m_Info{};
    bool m_bLooping = false;

    std::vector<float> m_Ring;                 // kRingFrames x channels
    std::atomic<std::uint64_t> m_uWritten{0};  // frames put into the ring
    std::atomic<std::uint64_t> m_uRead{0};     // frames taken
    std::atomic<bool> m_bEnded{false};
    std::atomic<bool> m_bQuit{false};
    std::atomic<unsigned long> m_uUnderruns{0};

    // Stream positions (frames) at which a looped file restarted.
    std::uint64_t m_uWraps[kMaxPendingWraps] = {};
    std::atomic<std::uint32_t> m_uWrapHead{0};  // reader thread
    std::atomic<std::uint32_t> m_uWrapTail{0};  // callback

    std::thread m_Thread;
};

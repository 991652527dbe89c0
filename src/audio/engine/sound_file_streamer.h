// CSoundFileStreamer: one sound file read ahead by a thread of its own into a
// ring of frames, so that an audio callback gets the file's frames without
// touching the file. The reader thread restarts a looped file at its end and
// notes where in the stream each restart lies; an unlooped file (or a read
// error) ends the stream. Where the stream runs at another rate than the
// file, the reader thread also converts the frames to the stream's rate on
// their way into the ring.
//
// Single producer (the reader thread), single consumer (the callback): the
// ring's two positions are atomics; the callback never waits or allocates.
#pragma once

#include "audio/engine/sample_rate_converter.h"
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
    // Before start(): the rate the ring's frames are played at. Another rate
    // than the file's converts the file to it; the file's own rate (what
    // open() sets) converts nothing. False, with the reason in *pReason and
    // the file's rate kept, when the file cannot be converted to that rate.
    bool setOutputRate(int nRate, CString* pReason);
    int outputRate() const { return m_nOutputRate; }
    bool converting() const { return m_Converter.active(); }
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
    // The file's frames, or the converted ones, into the free run of nRoom
    // frames at pAt, the ring's place for stream frame uWritten.
    bool fillDirect(float* pAt, int nRoom, std::uint64_t uWritten);
    bool fillConverted(float* pAt, int nRoom, std::uint64_t uWritten);
    // Converting: the next chunk of the file into m_Input, restarting a
    // looped file first where it has ended. False while the restart must
    // wait for the callback to pass earlier ones.
    bool readInput();
    // Notes a restart of a looped file at stream position uAt; false when
    // too many restarts wait for the callback already.
    bool noteRestart(std::uint64_t uAt);
    // Back to the start of the stream (no frames read or converted).
    void resetPositions();

    static constexpr int kChunkFrames = 4096;

    SNDFILE* m_pFile = nullptr;
    SF_INFO m_Info{};
    bool m_bLooping = false;
    int m_nOutputRate = 0;

    // Conversion (reader thread once started): the file's frames read and
    // not yet converted, and where a looped file stands.
    CSampleRateConverter m_Converter;
    std::vector<float> m_Input;            // kChunkFrames x channels
    long m_nInputFrames = 0;               // frames in m_Input
    long m_nInputUsed = 0;                 // of those, taken by the converter
    std::uint64_t m_uFileFramesRead = 0;   // since the start, over every restart
    bool m_bInputEnded = false;            // no more input: the converter empties itself
    bool m_bRestartPending = false;        // a looped file has ended: seek before the next read
    bool m_bReadSinceRestart = true;       // a restart that reads nothing ends the stream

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

// CSoundFileRecorder: a WAV file written from an audio callback. The callback
// hands its frames to a ring; a thread of the recorder's own takes them from
// the ring and writes them to a temporary file beside the target, which is
// renamed over the target when the recording is finished whole. So the
// callback never waits, allocates or touches the file, and a failed
// recording leaves whatever file had the target's name as it was.
//
// Single producer (the callback), single consumer (the writer thread): the
// ring's two positions are atomics. Frames that find the ring full are
// dropped and counted.
#pragma once

#include "platform/cstring.h"

#include <sndfile.h>

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

class CSoundFileRecorder {
public:
    static constexpr int kRingFrames = 1 << 15;

    CSoundFileRecorder() = default;
    ~CSoundFileRecorder();
    CSoundFileRecorder(const CSoundFileRecorder&) = delete;
    CSoundFileRecorder& operator=(const CSoundFileRecorder&) = delete;

    // --- UI thread --------------------------------------------------------
    // Creates the temporary file for a 16-bit PCM WAV of that many channels
    // and that rate and starts the writer thread. False, with the reason in
    // *pError, when the file cannot be created.
    bool begin(const CString& path, int nChannels, int nSampleRate, CString* pError);
    bool isRecording() const { return m_pFile != nullptr; }
    // Call finish() and abandon() once the callback has stopped calling write().
    // Stops taking frames, writes what the ring holds, closes the file and
    // puts it in the target's place. False, with the reason in *pError, when
    // a write, the closing or the renaming failed; the temporary file is
    // removed then and the target left as it was.
    bool finish(CString* pError);
    // Stops and removes the temporary file; the target stays as it was.
    void abandon();
    int channels() const { return m_nChannels; }
    // Frames written to the file so far (writer thread's count).
    std::uint64_t framesWritten() const { return m_uFramesWritten.load(std::memory_order_acquire); }
    // Frames the callback offered while the ring was full.
    std::uint64_t framesDropped() const { return m_uDropped.load(std::memory_order_relaxed); }

    // --- Callback ---------------------------------------------------------
    // Copies interleaved frames into the ring; returns the frames taken (the
    // rest are dropped). NULL input stands for silence.
    int write(const float* pSrc, int nFrames);

private:
    void run();
    // Writes what the ring holds to the file; false when nothing was there.
    bool drainOnce();
    void stopThread();
    void closeAndRemove();

    SNDFILE* m_pFile = nullptr;
    CString m_sTarget;
    CString m_sTemporary;
    int m_nChannels = 0;

    std::vector<float> m_Ring;                 // kRingFrames x channels
    std::atomic<std::uint64_t> m_uWritten{0};  // frames put into the ring by the callback
    std::atomic<std::uint64_t> m_uRead{0};     // frames taken by the writer thread
    std::atomic<std::uint64_t> m_uFramesWritten{0};
    std::atomic<std::uint64_t> m_uDropped{0};
    std::atomic<bool> m_bWriteFailed{false};
    std::atomic<bool> m_bQuit{false};
    std::thread m_Thread;
};

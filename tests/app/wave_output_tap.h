// A collector on the engine's output path for the tests that play a file:
// the samples the engine hands to PortAudio for the audio-file stream.
#pragma once

#include "audio/engine/audio_engine.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace velkari::test {

// The samples the engine hands to PortAudio for the audio-file stream, kept
// in storage made before the stream starts.
class WaveOutput {
public:
    explicit WaveOutput(size_t capacity) : m_Samples(capacity) {}
    static void hook(void* user, int stream, const float* p, unsigned long frames, int channels)
    {
        auto* self = static_cast<WaveOutput*>(user);
        if (stream != CAudioEngine::kTapWave)
            return;
        self->m_nChannels.store(channels);
        const size_t at = self->m_uSize.load(std::memory_order_relaxed);
        const size_t n = std::min(static_cast<size_t>(frames) * static_cast<size_t>(channels), self->m_Samples.size() - at);
        for (size_t i = 0; i < n; ++i)
            self->m_Samples[at + i] = p[i];
        self->m_uSize.store(at + n, std::memory_order_release);
        self->m_uCallbacks.fetch_add(1);
    }
    size_t frames() const { return m_uSize.load(std::memory_order_acquire) / 2; }
    size_t callbacks() const { return m_uCallbacks.load(std::memory_order_acquire); }
    int channels() const { return m_nChannels.load(); }
    const std::vector<float>& samples() const { return m_Samples; }

private:
    std::vector<float> m_Samples;
    std::atomic<size_t> m_uSize{0};
    std::atomic<size_t> m_uCallbacks{0};
    std::atomic<int> m_nChannels{0};
};

}  // namespace velkari::test

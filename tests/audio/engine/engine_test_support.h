// Shared pieces of the engine tests: a host that records what the engine
// posts and writes, a collector on the engine's output path, probe modules,
// WAV files written and read with libsndfile, and the gain plug-in loaded as
// the host loads plug-ins.
#pragma once

#include "audio/engine/audio_engine.h"
#include "audio/host/dsp_filter.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "platform/module.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {

// Records posts (any thread, lock-free) and UI-thread calls.
class RecordingHost : public IEngineHost {
public:
    void postToView(UINT message, WPARAM, LPARAM) override
    {
        if (message == CAudioEngine::kAnalyzerBlockMessage)
            blockPosts.fetch_add(1);
        else
            lastViewMessage.store(message);
    }
    void postToMainWindow(UINT message, WPARAM wParam, LPARAM) override
    {
        if (message == CAudioEngine::kEngineErrorMessage) {
            errorPosts.fetch_add(1);
            lastError.store(wParam);
        } else {
            mainWindowPosts.fetch_add(1);
        }
    }
    void writeStatusText(const CString& text) override { status.push_back(text.str()); }
    void transportChanged() override { ++transportChanges; }
    void formatChanged(int, int sampleRate, int) override { formatRates.push_back(sampleRate); }
    bool unloadOutputOnlyPlugIn() override
    {
        ++unloads;
        return unloadResult;
    }
    bool choosePath(CString& path) override
    {
        proposedPath = path.str();
        if (!chosenPath.empty())
            path = chosenPath.c_str();
        return !cancelSave;
    }
    bool hasStatus(const std::string& line) const
    {
        for (const auto& s : status)
            if (s == line)
                return true;
        return false;
    }

    std::atomic<int> blockPosts{0};
    std::atomic<UINT> lastViewMessage{0};
    std::atomic<int> errorPosts{0};
    std::atomic<WPARAM> lastError{0};
    std::atomic<int> mainWindowPosts{0};
    std::vector<std::string> status;
    int transportChanges = 0;
    std::vector<int> formatRates;  // the rates formatChanged gave, in order
    int unloads = 0;
    bool unloadResult = false;
    std::string proposedPath;
    std::string chosenPath;
    bool cancelSave = false;
};

// Keeps the samples the engine hands to PortAudio for one stream, into
// storage allocated before the stream starts.
class OutputCollector {
public:
    explicit OutputCollector(size_t capacity, int stream = CAudioEngine::kTapWave) : m_Samples(capacity), m_nStream(stream) {}

    void attach(CAudioEngine& engine) { engine.setOutputTap(&OutputCollector::hook, this); }
    size_t size() const { return m_uSize.load(std::memory_order_acquire); }
    size_t callbacks() const { return m_uCallbacks.load(std::memory_order_acquire); }
    int channels() const { return m_nChannels.load(); }
    // A copy of what was collected so far.
    std::vector<float> samples() const { return std::vector<float>(m_Samples.begin(), m_Samples.begin() + static_cast<long>(size())); }
    void setCollecting(bool on) { m_bCollecting.store(on); }

private:
    static void hook(void* user, int stream, const float* p, unsigned long frames, int channels)
    {
        auto* self = static_cast<OutputCollector*>(user);
        if (stream != self->m_nStream || !self->m_bCollecting.load())
            return;
        self->m_nChannels.store(channels);
        self->m_uCallbacks.fetch_add(1);
        size_t at = self->m_uSize.load(std::memory_order_relaxed);
        const size_t n = std::min(static_cast<size_t>(frames) * static_cast<size_t>(channels), self->m_Samples.size() - at);
        for (size_t i = 0; i < n; ++i)
            self->m_Samples[at + i] = p[i];
        self->m_uSize.store(at + n, std::memory_order_release);
    }

    std::vector<float> m_Samples;
    std::atomic<size_t> m_uSize{0};
    std::atomic<size_t> m_uCallbacks{0};
    std::atomic<int> m_nChannels{0};
    std::atomic<bool> m_bCollecting{true};
    int m_nStream;
};

// A built-in-style module: out = in x factor; records what it was given.
class ProbeModule : public CDSPFilter {
public:
    static constexpr int kMaxCalls = 64;

    explicit ProbeModule(float factor = 1.0f) : m_fFactor(factor) { m_sFilterName = "Probe"; }

    bool prepareForPlay() override
    {
        ++prepareCount;
        return true;
    }
    bool processBlock(float* pIn, float* pOut, UINT channels, UINT count, UINT) override
    {
        const int call = calls.fetch_add(1);
        if (call < kMaxCalls)
            counts[call] = count;
        lastChannels.store(channels);
        float peak = 0.0f;
        for (UINT i = 0; i < count; ++i) {
            peak = std::max(peak, std::fabs(pIn[i]));
            pOut[i] = pIn[i] * m_fFactor;
        }
        if (peak > inputPeak.load())
            inputPeak.store(peak);
        return true;
    }
    bool processBuffer(float* pIn, float* pOut, UINT channels, UINT count, UINT accumulate) override
    {
        return processBlock(pIn, pOut, channels, count, accumulate);
    }

    std::atomic<int> calls{0};
    UINT counts[kMaxCalls] = {};
    std::atomic<UINT> lastChannels{0};
    std::atomic<float> inputPeak{0.0f};
    int prepareCount = 0;

private:
    float m_fFactor;
};

// A plug-in that passes its input through and keeps what it is told of the
// side-chain: the latest side-chain samples of the frame path.
class SidechainProbePlugIn : public CPlugIn {
public:
    SidechainProbePlugIn() { m_PlugInName = const_cast<char*>("SidechainProbe"); }
    bool processAudioFrame(float* pIn, float* pOut, UINT inputs, UINT outputs) override
    {
        for (UINT c = 0; c < outputs; ++c)
            pOut[c] = pIn[c < inputs ? c : 0];
        return true;
    }
    bool setSidechainInfo(SIDECHAIN_INFO* pInfo) override
    {
        calls.fetch_add(1);
        enabled.store(pInfo->bSidechainEnabled);
        channels.store(pInfo->uNumSidechainChannels);
        if (pInfo->pFrameSidechain) {
            left.store(pInfo->pFrameSidechain[0]);
            right.store(pInfo->pFrameSidechain[1]);
        }
        return true;
    }
    std::atomic<int> calls{0};
    std::atomic<bool> enabled{false};
    std::atomic<UINT> channels{0};
    std::atomic<float> left{0.0f}, right{0.0f};
};

// A plug-in loaded from a test module and wrapped as the host wraps it.
class WrappedPlugIn {
public:
    explicit WrappedPlugIn(const char* name, int sampleRate = 48000)
    {
        const std::string path = std::string(VELKARI_TEST_PLUGIN_DIR) + "/" + name + ".so";
        m_hModule = LoadLibrary(path.c_str());
        if (!m_hModule)
            return;
        auto create = reinterpret_cast<CREATE_OBJECT_PROC>(GetProcAddress(m_hModule, "createObject"));
        if (!create)
            return;
        wrap(create(), sampleRate);
    }
    // Wraps a plug-in object made by the test (owned from here on).
    WrappedPlugIn(CPlugIn* pPlugIn, int sampleRate) { wrap(pPlugIn, sampleRate); }
    ~WrappedPlugIn()
    {
        if (m_pModule) {
            m_pModule->deletePlugIn();
            delete m_pModule;
        }
        if (m_hModule)
            FreeLibrary(m_hModule);
    }
    WrappedPlugIn(const WrappedPlugIn&) = delete;
    WrappedPlugIn& operator=(const WrappedPlugIn&) = delete;

    CUserDSPFilter* module() const { return m_pModule; }
    CPlugIn* plugIn() const { return m_pModule ? m_pModule->getPlugIn() : nullptr; }
    // The gain plug-ins: "Gain" runs 0..2.
    void setGain(float gain) { plugIn()->setNormalizedValue(0, gain / 2.0f); }
    void setInverted(bool on) { plugIn()->setNormalizedValue(1, on ? 1.0f : 0.0f); }

private:
    void wrap(CPlugIn* pPlugIn, int sampleRate)
    {
        m_pModule = new CUserDSPFilter;
        m_pModule->setPlugIn(pPlugIn);
        m_pModule->m_hParentDLL = m_hModule;
        m_pModule->destroyControls();
        m_pModule->createControls();
        m_pModule->initFilter(8192);
        m_pModule->m_nChannels = 2;
        m_pModule->m_nSampleRate = sampleRate;
        m_pModule->m_nBitDepth = 16;
        m_pModule->prepareForPlay();
    }

    HMODULE m_hModule = nullptr;
    CUserDSPFilter* m_pModule = nullptr;
};

// Makes a module current for a scope: on leaving it, the streams are closed
// and the module forgotten before the module itself goes.
class CurrentModule {
public:
    CurrentModule(CAudioEngine& engine, CDSPFilter* pModule) : m_Engine(engine) { engine.setCurrentModule(pModule); }
    ~CurrentModule()
    {
        m_Engine.shutDown();
        m_Engine.setCurrentModule(nullptr);
        m_Engine.setOscillator(nullptr);
    }
    CurrentModule(const CurrentModule&) = delete;
    CurrentModule& operator=(const CurrentModule&) = delete;

private:
    CAudioEngine& m_Engine;
};

inline bool writeWav(const std::string& path, int channels, int rate, const std::vector<float>& samples,
                     int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT)
{
    SF_INFO info{};
    info.channels = channels;
    info.samplerate = rate;
    info.format = format;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t n = sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    return n == static_cast<sf_count_t>(samples.size());
}

inline std::vector<float> readWav(const std::string& path, SF_INFO* pInfo = nullptr)
{
    SF_INFO info{};
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
    if (!f)
        return {};
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_read_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    if (pInfo)
        *pInfo = info;
    return samples;
}

// A distinct, non-repeating test signal within +-0.9: sample i of channel c.
inline float signalAt(size_t frame, int channel)
{
    return 0.9f * std::sin(0.013f * static_cast<float>(frame) + 1.3f * static_cast<float>(channel)) *
           (channel ? 0.6f : 1.0f);
}

inline std::vector<float> makeSignal(size_t frames, int channels)
{
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = signalAt(f, c);
    return samples;
}

// A sine of `hz` at `rate`, amplitude `amplitude` in every channel (the
// right channel of a stereo file at half of it).
inline std::vector<float> makeSine(size_t frames, int channels, int rate, double hz, double amplitude = 0.5)
{
    std::vector<float> samples(frames * static_cast<size_t>(channels));
    for (size_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c)
            samples[f * static_cast<size_t>(channels) + static_cast<size_t>(c)] = static_cast<float>(
                (c ? 0.5 : 1.0) * amplitude * std::sin(2.0 * M_PI * hz * static_cast<double>(f) / rate));
    return samples;
}

// The frequency of the sine in one channel of interleaved samples at
// `rate`, from its rising zero crossings (placed between samples by linear
// interpolation); silence and small ripples make no crossing. 0 when there
// are fewer than two crossings.
inline double measureFrequency(const std::vector<float>& samples, int channels, int channel, double rate)
{
    const size_t frames = samples.size() / static_cast<size_t>(channels);
    auto at = [&](size_t f) { return samples[f * static_cast<size_t>(channels) + static_cast<size_t>(channel)]; };
    double first = -1.0, last = -1.0;
    int crossings = 0;
    for (size_t f = 1; f < frames; ++f) {
        const float a = at(f - 1), b = at(f);
        if (a < 0.0f && b >= 0.0f && b - a > 0.01f) {
            const double t = static_cast<double>(f - 1) + static_cast<double>(a) / static_cast<double>(a - b);
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    return crossings >= 2 ? (crossings - 1) * rate / (last - first) : 0.0;
}

// The longest run of frames of one channel within [from, to) whose samples
// are all below `level`: a gap in a sine that should go on.
inline size_t longestQuietRun(const std::vector<float>& samples, int channels, int channel, size_t from, size_t to,
                              float level = 0.02f)
{
    size_t longest = 0, run = 0;
    for (size_t f = from; f < to; ++f) {
        run = std::fabs(samples[f * static_cast<size_t>(channels) + static_cast<size_t>(channel)]) < level ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

// Polls a condition (every 2 ms) until it holds or the bound passes.
inline bool waitFor(const std::function<bool()>& condition, int boundMs = 10000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace velkari::test

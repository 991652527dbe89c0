// Cost of the plug-in wrapper per 64-frame stereo buffer, for a gain plug-in
// on each of its three processing paths, against a plain loop doing the same
// multiplication. Counters: ns_per_buffer and ratio_to_plain_loop.
#include "audio/host/user_dsp_filter.h"

#include "audio/plugin/plugin.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr UINT kFrames = 64;
constexpr UINT kSamples = kFrames * 2;

enum Path { perFrame = 0, interleaved = 1, channelBuffers = 2 };

class GainPlugIn : public CPlugIn {
public:
    explicit GainPlugIn(int path)
    {
        m_PlugInName = const_cast<char*>("Bench Gain");
        m_bWantInterleavedBuffer = path == interleaved;
        m_bWantChannelBuffers = path == channelBuffers;
    }
    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = pIn[c < uInputs ? c : 0] * m_fGain;
        return true;
    }
    bool processInterleavedBuffer(float* pIn, float* pOut, UINT, UINT, UINT uSamples) override
    {
        for (UINT i = 0; i < uSamples; ++i)
            pOut[i] = pIn[i] * m_fGain;
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        for (UINT c = 0; c < uChannels; ++c)
            for (UINT f = 0; f < uFrames; ++f)
                ppOut[c][f] = ppIn[c][f] * m_fGain;
        return true;
    }
    float m_fGain = 0.5f;
};

std::vector<float> material(float scale)
{
    std::vector<float> in(kSamples);
    for (UINT i = 0; i < kSamples; ++i)
        in[i] = scale * std::sin(0.1f * static_cast<float>(i));
    return in;
}

void plainLoop(const float* pIn, float* pOut, float gain)
{
    for (UINT i = 0; i < kSamples; ++i)
        pOut[i] = pIn[i] * gain;
}

// Nanoseconds per buffer of the plain loop: the best of a few runs, measured once.
double plainLoopNs()
{
    static const double ns = [] {
        std::vector<float> in = material(1.0f), out(kSamples);
        float gain = 0.5f;
        constexpr int rounds = 100000;
        double best = 0.0;
        for (int run = 0; run < 7; ++run) {
            const auto start = std::chrono::steady_clock::now();
            for (int r = 0; r < rounds; ++r) {
                benchmark::DoNotOptimize(gain);
                plainLoop(in.data(), out.data(), gain);
                benchmark::DoNotOptimize(out.data());
                benchmark::ClobberMemory();
            }
            const auto stop = std::chrono::steady_clock::now();
            const double perBuffer = std::chrono::duration<double, std::nano>(stop - start).count() / rounds;
            if (run == 0 || perBuffer < best)
                best = perBuffer;
        }
        return best;
    }();
    return ns;
}

void report(benchmark::State& state, std::chrono::steady_clock::duration elapsed)
{
    const double perBuffer =
        std::chrono::duration<double, std::nano>(elapsed).count() / static_cast<double>(state.iterations());
    state.counters["ns_per_buffer"] = perBuffer;
    state.counters["ratio_to_plain_loop"] = perBuffer / plainLoopNs();
}

void BM_PlainLoop(benchmark::State& state)
{
    std::vector<float> in = material(1.0f), out(kSamples);
    float gain = 0.5f;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(gain);
        plainLoop(in.data(), out.data(), gain);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    report(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_PlainLoop);

// Offline measurement: the +-32768 material is scaled for the plug-in and back.
void BM_WrapperOffline(benchmark::State& state)
{
    GainPlugIn plugIn(static_cast<int>(state.range(0)));
    auto module = std::make_unique<CUserDSPFilter>();
    module->setPlugIn(&plugIn);
    module->prepareForPlay();
    std::vector<float> in = material(32768.0f), out(kSamples);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        module->processBuffer(in.data(), out.data(), 2, kSamples, 0);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    report(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_WrapperOffline)->ArgName("path")->Arg(perFrame)->Arg(interleaved)->Arg(channelBuffers);

// Streaming: the stream's +-1.0 material passes unscaled (routing 2: stereo in and out).
void BM_WrapperStreaming(benchmark::State& state)
{
    GainPlugIn plugIn(static_cast<int>(state.range(0)));
    auto module = std::make_unique<CUserDSPFilter>();
    module->setPlugIn(&plugIn);
    module->prepareForPlay();
    std::vector<float> in = material(1.0f), out(kSamples);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        module->processWithSidechain(in.data(), out.data(), 2, 2, kSamples, kSamples, nullptr, 0, false);
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    report(state, std::chrono::steady_clock::now() - start);
}
BENCHMARK(BM_WrapperStreaming)->ArgName("path")->Arg(perFrame)->Arg(interleaved)->Arg(channelBuffers);

}  // namespace

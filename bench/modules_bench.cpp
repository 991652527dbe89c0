// Cost per sample of the multi-mode biquad module and of the ten-band EQ on
// one second of stereo audio at 44.1 kHz, in the streaming path (64-frame
// buffers), each against a plain direct-form biquad loop as the floor.
//
// Counters: ns_per_sample (the module), floor_ns_per_sample (the plain loop
// with as many sections as the module runs), ratio (module / floor).
#include "modules/multi_filter.h"
#include "modules/ten_band_graphic_eq.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr unsigned kFrames = kRate;  // one second
constexpr unsigned kBlockFrames = 64;
constexpr double kSamples = 2.0 * kFrames;

std::vector<float> testSignal()
{
    std::vector<float> v(2 * kFrames);
    for (unsigned i = 0; i < kFrames; ++i) {
        const float s = 10000.0f * std::sin(2.0f * 3.14159265f * 440.0f * static_cast<float>(i) / kRate);
        v[2 * i] = s;
        v[2 * i + 1] = -s;
    }
    return v;
}

struct PlainBiquad {
    float a0, a1, a2, b1, b2;
    float x1[2] = {}, x2[2] = {}, y1[2] = {}, y2[2] = {};
};

// The floor: `sections` plain direct-form biquads in series over the same
// interleaved stereo second, in the same 64-frame buffers.
double floorSecondsPerPass(int sections, std::vector<float>& buf)
{
    std::vector<PlainBiquad> chain(static_cast<size_t>(sections),
                                   PlainBiquad { 0.2f, 0.4f, 0.2f, -0.5f, 0.3f });
    constexpr int kPasses = 10;
    const auto start = std::chrono::steady_clock::now();
    for (int pass = 0; pass < kPasses; ++pass) {
        for (unsigned f0 = 0; f0 < kFrames; f0 += kBlockFrames) {
            float* block = buf.data() + 2 * f0;
            const unsigned n = 2 * std::min(kBlockFrames, kFrames - f0);
            for (PlainBiquad& q : chain) {
                for (unsigned i = 0; i < n; ++i) {
                    const int ch = static_cast<int>(i & 1u);
                    const float x = block[i];
                    const float y = q.a0 * x + q.a1 * q.x1[ch] + q.a2 * q.x2[ch] - q.b1 * q.y1[ch] - q.b2 * q.y2[ch];
                    q.x2[ch] = q.x1[ch];
                    q.x1[ch] = x;
                    q.y2[ch] = q.y1[ch];
                    q.y1[ch] = y;
                    block[i] = y;
                }
            }
        }
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
    }
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kPasses;
}

void runModule(benchmark::State& state, CDSPFilter& module, int sections)
{
    const std::vector<float> signal = testSignal();
    std::vector<float> buf = signal;
    double moduleSeconds = 0.0;
    for (auto _ : state) {
        buf = signal;
        const auto start = std::chrono::steady_clock::now();
        for (unsigned f0 = 0; f0 < kFrames; f0 += kBlockFrames) {
            const unsigned n = 2 * std::min(kBlockFrames, kFrames - f0);
            module.processBlock(buf.data() + 2 * f0, buf.data() + 2 * f0, 2, n, 0);
        }
        benchmark::DoNotOptimize(buf.data());
        benchmark::ClobberMemory();
        moduleSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perPass = moduleSeconds / static_cast<double>(state.iterations());
    std::vector<float> floorBuf = signal;
    const double floorPerPass = floorSecondsPerPass(sections, floorBuf);
    state.counters["ns_per_sample"] = perPass * 1e9 / kSamples;
    state.counters["floor_ns_per_sample"] = floorPerPass * 1e9 / kSamples;
    state.counters["ratio"] = floorPerPass > 0.0 ? perPass / floorPerPass : 0.0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(kSamples));
}

void BM_MultiFilterPeaking(benchmark::State& state)
{
    CMultiFilter filter;
    filter.m_uFilterType = kFilterGraphicA;
    filter.m_fFc = 1000.0f;
    filter.m_fGain = 6.0f;
    filter.initFilter(8192);
    filter.m_nSampleRate = kRate;
    filter.prepareForPlay();
    runModule(state, filter, 1);
}
BENCHMARK(BM_MultiFilterPeaking)->Unit(benchmark::kMillisecond);

void BM_TenBandGraphicEQ(benchmark::State& state)
{
    CTenBandGraphicEQ eq;
    eq.initFilter(8192);
    eq.m_nSampleRate = kRate;
    eq.prepareForPlay();
    for (int band = 0; band < CTenBandGraphicEQ::kSectionCount; ++band)
        eq.setControlValue(band, 64 + 12 * band);  // every band away from 0 dB
    runModule(state, eq, CTenBandGraphicEQ::kSectionCount);
}
BENCHMARK(BM_TenBandGraphicEQ)->Unit(benchmark::kMillisecond);

}  // namespace

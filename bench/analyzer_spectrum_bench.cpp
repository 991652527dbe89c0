// The analyzer's 4096-point spectrum path (a frame cut from interleaved
// +-32768 samples, windowed with the 131072-entry table, transformed,
// magnitudes, peak normalisation, dB) against a bare FFTW transform of the
// same length. Goal: within 2x of the bare transform.
#include "analyzer/analyzer_spectrum.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

using namespace velkari::analyzer;

constexpr unsigned kN = 4096;

std::vector<float> interleavedBlock()
{
    std::mt19937 rng(4711);
    std::uniform_real_distribution<float> dist(-32768.0f, 32768.0f);
    std::vector<float> block(2 * kN);
    for (auto& v : block)
        v = dist(rng);
    return block;
}

void BM_AnalyzerSpectrum4096(benchmark::State& state)
{
    const std::vector<float> block = interleavedBlock();
    std::vector<float> table(kWindowTableLength);
    buildWindowTable(table.data(), 5);
    std::vector<double> frame(kN), re(kN), im(kN), spectrum(kN / 2);
    for (auto _ : state) {
        for (unsigned j = 0; j < kN; ++j)
            frame[j] = block[2 * j] / 32768.0;
        applyWindow(frame.data(), table.data(), kN);
        const bool sound = frameToDBSpectrum(frame.data(), kN, re.data(), im.data(), spectrum.data());
        benchmark::DoNotOptimize(sound);
        benchmark::DoNotOptimize(spectrum.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kN);
}

void BM_FFTW4096(benchmark::State& state)
{
    const std::vector<float> block = interleavedBlock();
    fftw_complex* in = fftw_alloc_complex(kN);
    fftw_complex* out = fftw_alloc_complex(kN);
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(kN), in, out, FFTW_FORWARD, FFTW_MEASURE);
    for (unsigned j = 0; j < kN; ++j) {
        in[j][0] = block[2 * j] / 32768.0;
        in[j][1] = 0.0;
    }
    for (auto _ : state) {
        fftw_execute(plan);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kN);
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
}

}  // namespace

BENCHMARK(BM_AnalyzerSpectrum4096);
BENCHMARK(BM_FFTW4096);

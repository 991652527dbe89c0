// The analyzer's 4096-point spectrum path (a frame cut from interleaved
// +-32768 samples, windowed with the 131072-entry table as the analyzer does
// it, sampled for the frame length once while table and length stay,
// transformed, magnitudes, peak normalisation, dB) against a bare FFTW
// transform of the same length, side by side. Goal: within 2x of the bare
// transform.
#include "analyzer/analyzer_spectrum.h"
#include "side_by_side.h"

#include <fftw3.h>

#include <random>
#include <vector>

namespace {

using namespace velkari::analyzer;

constexpr unsigned kN = 4096;
constexpr int kBatch = 64;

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
    std::vector<float> window(kN);
    sampleWindow(table.data(), kN, window.data());
    std::vector<double> frame(kN), re(kN), im(kN), spectrum(kN / 2);
    const velkari_bench::Contender subject{"spectrum", [&](int calls) {
                                               for (int c = 0; c < calls; ++c) {
                                                   for (unsigned j = 0; j < kN; ++j)
                                                       frame[j] = block[2 * j] / 32768.0;
                                                   applySampledWindow(frame.data(), window.data(), kN);
                                                   const bool sound = frameToDBSpectrum(frame.data(), kN, re.data(),
                                                                                        im.data(), spectrum.data());
                                                   benchmark::DoNotOptimize(sound);
                                                   benchmark::DoNotOptimize(spectrum.data());
                                                   benchmark::ClobberMemory();
                                               }
                                           }};

    fftw_complex* in = fftw_alloc_complex(kN);
    fftw_complex* out = fftw_alloc_complex(kN);
    fftw_plan plan = fftw_plan_dft_1d(static_cast<int>(kN), in, out, FFTW_FORWARD, FFTW_MEASURE);
    for (unsigned j = 0; j < kN; ++j) {
        in[j][0] = block[2 * j] / 32768.0;
        in[j][1] = 0.0;
    }
    const velkari_bench::Contender bare{"fftw", [&](int calls) {
                                            for (int c = 0; c < calls; ++c) {
                                                fftw_execute(plan);
                                                benchmark::DoNotOptimize(out);
                                                benchmark::ClobberMemory();
                                            }
                                        }};
    velkari_bench::sideBySide(state, kBatch, subject, {bare});
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * kBatch * kN);
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
}

}  // namespace

BENCHMARK(BM_AnalyzerSpectrum4096);

VELKARI_BENCH_GOAL("BM_AnalyzerSpectrum4096", "ratio_fftw", 2.0, "4096-point spectrum path / bare FFTW");

VELKARI_BENCH_MAIN();

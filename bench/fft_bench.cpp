// The analyzer's FFT (forward transform of a real signal with no imaginary
// input, as every caller runs it) against FFTW's complex transform of the same
// length, in double and single precision, at the analyzer's FFT lengths.
#include "analyzer/fft.h"

#include <benchmark/benchmark.h>
#include <fftw3.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

template <typename T>
std::vector<T> signal(unsigned n)
{
    std::mt19937 rng(12345);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<T> x(n);
    for (auto& v : x)
        v = static_cast<T>(dist(rng));
    return x;
}

void BM_CFFT_Double(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const std::vector<double> x = signal<double>(n);
    std::vector<double> re(n), im(n);
    CFFT fft;
    for (auto _ : state) {
        fft.transformDouble(n, false, x.data(), nullptr, re.data(), im.data());
        benchmark::DoNotOptimize(re.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_CFFT_Float(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const std::vector<float> x = signal<float>(n);
    std::vector<float> re(n), im(n);
    CFFT fft;
    for (auto _ : state) {
        fft.transformFloat(n, false, x.data(), nullptr, re.data(), im.data());
        benchmark::DoNotOptimize(re.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
}

void BM_FFTW_Double(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<double> x = signal<double>(static_cast<unsigned>(n));
    fftw_complex* in = fftw_alloc_complex(static_cast<size_t>(n));
    fftw_complex* out = fftw_alloc_complex(static_cast<size_t>(n));
    fftw_plan plan = fftw_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE);
    for (auto _ : state) {
        // The copy in stands for CFFT's own copy into bit-reversed order.
        for (int i = 0; i < n; ++i) {
            in[i][0] = x[static_cast<size_t>(i)];
            in[i][1] = 0.0;
        }
        fftw_execute(plan);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    fftw_destroy_plan(plan);
    fftw_free(in);
    fftw_free(out);
}

void BM_FFTW_Float(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const std::vector<float> x = signal<float>(static_cast<unsigned>(n));
    fftwf_complex* in = fftwf_alloc_complex(static_cast<size_t>(n));
    fftwf_complex* out = fftwf_alloc_complex(static_cast<size_t>(n));
    fftwf_plan plan = fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE);
    for (auto _ : state) {
        for (int i = 0; i < n; ++i) {
            in[i][0] = x[static_cast<size_t>(i)];
            in[i][1] = 0.0f;
        }
        fftwf_execute(plan);
        benchmark::DoNotOptimize(out);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * n);
    fftwf_destroy_plan(plan);
    fftwf_free(in);
    fftwf_free(out);
}

}  // namespace

BENCHMARK(BM_CFFT_Double)->RangeMultiplier(4)->Range(1024, 131072);
BENCHMARK(BM_FFTW_Double)->RangeMultiplier(4)->Range(1024, 131072);
BENCHMARK(BM_CFFT_Float)->RangeMultiplier(4)->Range(1024, 131072);
BENCHMARK(BM_FFTW_Float)->RangeMultiplier(4)->Range(1024, 131072);

// The analyzer's FFT (forward transform of a real signal with no imaginary
// input, as every caller runs it) against FFTW's complex transform of the same
// length, side by side, in double and single precision, at the analyzer's FFT
// lengths. Goal: within 2x of FFTW from 1024 to 65536 points.
#include "analyzer/fft.h"
#include "side_by_side.h"

#include <fftw3.h>

#include <algorithm>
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

// Calls per timed batch: about a quarter of a million points.
int batchFor(unsigned n)
{
    return static_cast<int>(std::max(1u, 262144u / n));
}

// FFTW's plan and buffers in one precision.
template <typename T>
struct Fftw;

template <>
struct Fftw<double> {
    fftw_complex* in;
    fftw_complex* out;
    fftw_plan plan;
    explicit Fftw(int n)
        : in(fftw_alloc_complex(static_cast<size_t>(n))), out(fftw_alloc_complex(static_cast<size_t>(n))),
          plan(fftw_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE))
    {
    }
    ~Fftw()
    {
        fftw_destroy_plan(plan);
        fftw_free(in);
        fftw_free(out);
    }
    void run() { fftw_execute(plan); }
};

template <>
struct Fftw<float> {
    fftwf_complex* in;
    fftwf_complex* out;
    fftwf_plan plan;
    explicit Fftw(int n)
        : in(fftwf_alloc_complex(static_cast<size_t>(n))), out(fftwf_alloc_complex(static_cast<size_t>(n))),
          plan(fftwf_plan_dft_1d(n, in, out, FFTW_FORWARD, FFTW_MEASURE))
    {
    }
    ~Fftw()
    {
        fftwf_destroy_plan(plan);
        fftwf_free(in);
        fftwf_free(out);
    }
    void run() { fftwf_execute(plan); }
};

void forward(CFFT& fft, unsigned n, const double* x, double* re, double* im)
{
    fft.transformDouble(n, false, x, nullptr, re, im);
}

void forward(CFFT& fft, unsigned n, const float* x, float* re, float* im)
{
    fft.transformFloat(n, false, x, nullptr, re, im);
}

template <typename T>
void BM_FFT(benchmark::State& state)
{
    const unsigned n = static_cast<unsigned>(state.range(0));
    const std::vector<T> x = signal<T>(n);
    std::vector<T> re(n), im(n);
    CFFT fft;
    Fftw<T> fftw(static_cast<int>(n));
    const velkari_bench::Contender subject{"cfft", [&](int calls) {
                                               for (int c = 0; c < calls; ++c) {
                                                   forward(fft, n, x.data(), re.data(), im.data());
                                                   benchmark::DoNotOptimize(re.data());
                                                   benchmark::ClobberMemory();
                                               }
                                           }};
    // The copy in stands for the real input's own split into the transform.
    const velkari_bench::Contender baseline{"fftw", [&](int calls) {
                                                for (int c = 0; c < calls; ++c) {
                                                    for (unsigned i = 0; i < n; ++i) {
                                                        fftw.in[i][0] = x[i];
                                                        fftw.in[i][1] = T(0);
                                                    }
                                                    fftw.run();
                                                    benchmark::DoNotOptimize(fftw.out);
                                                    benchmark::ClobberMemory();
                                                }
                                            }};
    velkari_bench::sideBySide(state, batchFor(n), subject, {baseline});
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * batchFor(n) * n);
}

}  // namespace

BENCHMARK_TEMPLATE(BM_FFT, double)->Arg(1024)->Arg(4096)->Arg(16384)->Arg(65536)->Arg(131072);
BENCHMARK_TEMPLATE(BM_FFT, float)->Arg(1024)->Arg(4096)->Arg(16384)->Arg(65536)->Arg(131072);

VELKARI_BENCH_GOAL("BM_FFT<double>/1024", "ratio_fftw", 2.0, "FFT double 1024 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<double>/4096", "ratio_fftw", 2.0, "FFT double 4096 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<double>/16384", "ratio_fftw", 2.0, "FFT double 16384 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<double>/65536", "ratio_fftw", 2.0, "FFT double 65536 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<float>/1024", "ratio_fftw", 2.0, "FFT float 1024 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<float>/4096", "ratio_fftw", 2.0, "FFT float 4096 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<float>/16384", "ratio_fftw", 2.0, "FFT float 16384 / FFTW");
VELKARI_BENCH_GOAL("BM_FFT<float>/65536", "ratio_fftw", 2.0, "FFT float 65536 / FFTW");

VELKARI_BENCH_MAIN();

// What converting a file to the stream's rate costs the reader thread: one
// 64-frame buffer's worth of stereo output (44.1 kHz to 48 kHz and the way
// back), and one 4096-frame chunk as the reader converts at a time.
#include "side_by_side.h"

#include "audio/engine/sample_rate_converter.h"

#include <cmath>
#include <vector>

namespace {

void BM_ConvertStereo(benchmark::State& state)
{
    const int from = static_cast<int>(state.range(0));
    const int to = static_cast<int>(state.range(1));
    const long outFrames = static_cast<long>(state.range(2));
    CSampleRateConverter converter;
    if (!converter.setUp(2, from, to, nullptr)) {
        state.SkipWithError("no converter");
        return;
    }
    // Input for many buffers, fed round and round.
    const long inFrames = 1 << 16;
    std::vector<float> input(static_cast<size_t>(inFrames) * 2);
    for (long f = 0; f < inFrames; ++f)
        input[static_cast<size_t>(2 * f)] = input[static_cast<size_t>(2 * f + 1)] =
            static_cast<float>(0.5 * std::sin(2.0 * M_PI * 1000.0 * static_cast<double>(f) / from));
    std::vector<float> output(static_cast<size_t>(outFrames) * 2);
    long at = 0;
    for (auto _ : state) {
        long made = 0;
        while (made < outFrames) {
            if (at >= inFrames - 8192)
                at = 0;
            long used = 0, generated = 0;
            converter.process(input.data() + at * 2, 8192, output.data() + made * 2, outFrames - made, false, &used,
                              &generated);
            at += used;
            made += generated;
        }
        benchmark::DoNotOptimize(output.data());
    }
    state.SetItemsProcessed(state.iterations() * outFrames);
}

BENCHMARK(BM_ConvertStereo)
    ->Args({44100, 48000, 64})
    ->Args({48000, 44100, 64})
    ->Args({44100, 48000, 4096})
    ->ArgNames({"from", "to", "frames"});

}  // namespace

VELKARI_BENCH_MAIN();

// Offline processing throughput: a 60-second 48 kHz stereo file processed
// into a new WAV file through the identity plug-in (the plug-in wrapper's
// per-frame path) and through the multi-mode biquad, in times real time,
// against a plain libsndfile read-and-write copy of the same file.
#include "audio/engine/audio_engine.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/multi_filter.h"

#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 60;
constexpr double kFileSeconds = kSeconds;

class IdentityPlugIn : public CPlugIn {
public:
    IdentityPlugIn() { m_PlugInName = const_cast<char*>("Identity"); }
    bool processAudioFrame(float* pIn, float* pOut, UINT inputs, UINT outputs) override
    {
        for (UINT c = 0; c < outputs; ++c)
            pOut[c] = pIn[c < inputs ? c : 0];
        return true;
    }
};

// The test file, made once per run in a private temporary folder.
struct BenchFiles {
    BenchFiles()
    {
        std::string tmpl = (fs::temp_directory_path() / "velkari-bench-XXXXXX").string();
        folder = mkdtemp(tmpl.data());
        input = folder + "/input.wav";
        SF_INFO info{};
        info.channels = 2;
        info.samplerate = kRate;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* f = sf_open(input.c_str(), SFM_WRITE, &info);
        std::vector<float> block(2 * 4800);
        for (int b = 0; b < kSeconds * 10; ++b) {
            for (int i = 0; i < 4800; ++i) {
                const float t = static_cast<float>(b * 4800 + i) / kRate;
                block[static_cast<size_t>(2 * i)] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * t);
                block[static_cast<size_t>(2 * i + 1)] = 0.5f * std::sin(2.0f * 3.14159265f * 660.0f * t);
            }
            sf_write_float(f, block.data(), static_cast<sf_count_t>(block.size()));
        }
        sf_close(f);
    }
    ~BenchFiles()
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    std::string folder, input;
};

BenchFiles& files()
{
    static BenchFiles f;
    return f;
}

// A plain read-and-write copy in 8192-sample blocks; seconds taken.
double plainCopy()
{
    const auto start = std::chrono::steady_clock::now();
    SF_INFO info{};
    SNDFILE* in = sf_open(files().input.c_str(), SFM_READ, &info);
    const std::string out = files().folder + "/copy.wav";
    SF_INFO outInfo = info;
    SNDFILE* o = sf_open(out.c_str(), SFM_WRITE, &outInfo);
    std::vector<float> block(8192);
    sf_count_t n;
    while ((n = sf_read_float(in, block.data(), 8192)) > 0)
        sf_write_float(o, block.data(), n);
    sf_close(o);
    sf_close(in);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double copySeconds()
{
    static const double best = [] {
        double b = 1e9;
        for (int i = 0; i < 3; ++i)
            b = std::min(b, plainCopy());
        return b;
    }();
    return best;
}

void report(benchmark::State& state, double seconds)
{
    state.counters["x_realtime"] = kFileSeconds / seconds;
    state.counters["copy_x_realtime"] = kFileSeconds / copySeconds();
    state.counters["ratio_to_copy"] = seconds / copySeconds();
}

void BM_PlainLibsndfileCopy(benchmark::State& state)
{
    files();
    double total = 0.0;
    for (auto _ : state) {
        const double s = plainCopy();
        state.SetIterationTime(s);
        total += s;
    }
    report(state, total / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_PlainLibsndfileCopy)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void runEngine(benchmark::State& state, CDSPFilter& module)
{
    files();
    CAudioEngine engine;
    engine.setCurrentModule(&module);
    const std::string out = files().folder + "/processed.wav";
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        if (!engine.processWaveFile(files().input.c_str(), out.c_str())) {
            state.SkipWithError("offline processing failed");
            break;
        }
        const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(s);
        total += s;
    }
    engine.setCurrentModule(nullptr);
    if (state.iterations() > 0)
        report(state, total / static_cast<double>(state.iterations()));
}

void BM_OfflineIdentityPlugIn(benchmark::State& state)
{
    CUserDSPFilter module;
    module.setPlugIn(new IdentityPlugIn);
    module.createControls();
    module.initFilter(8192);
    runEngine(state, module);
    module.deletePlugIn();
}
BENCHMARK(BM_OfflineIdentityPlugIn)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OfflineMultiModeBiquad(benchmark::State& state)
{
    CMultiFilter filter;
    filter.m_uFilterType = kFilterGraphicA;
    filter.m_fFc = 1000.0f;
    filter.m_fGain = 6.0f;
    filter.initFilter(8192);
    runEngine(state, filter);
}
BENCHMARK(BM_OfflineMultiModeBiquad)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

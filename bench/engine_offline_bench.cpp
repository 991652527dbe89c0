// Offline processing of a 60-second 48 kHz stereo file into a new WAV file
// (CAudioEngine::processWaveFile: reading, the input gain and meters, the
// module, the output stage and meters, writing), side by side with plain
// loops over the same file in blocks of the same size: a libsndfile
// read-and-write copy, and for the identity plug-in a loop that reads, calls
// the same plug-in the way its contract asks (processAudioFrame once per
// frame) and writes. Each repetition runs them in turns, the order rotating.
// Modules: the identity plug-in (the wrapper's per-frame path) and the
// multi-mode biquad.
// Counters: ms, ms_copy and ms_plugin (CPU time of the thread, per file),
// ratio_copy and ratio_plugin; wall_ms, wall_ms_copy, wall_ms_plugin and the
// wall ratios (elapsed time, which on a busy machine also holds the time
// others had the processor); x_realtime.
#include "side_by_side.h"

#include "audio/engine/audio_engine.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/multi_filter.h"

#include <sndfile.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kRate = 48000;
constexpr int kSeconds = 60;
constexpr int kBlockSamples = 8192;  // the engine's offline block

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

// Reads the test file in blocks of the engine's size and writes what the
// block function makes of each block (the same count of samples) into
// outName in the bench folder; the input file's format, clipping on.
template <class Block>
bool plainLoop(const char* outName, Block&& block)
{
    SF_INFO info{};
    SNDFILE* in = sf_open(files().input.c_str(), SFM_READ, &info);
    if (!in)
        return false;
    const std::string out = files().folder + "/" + outName;
    SF_INFO outInfo = info;
    outInfo.frames = 0;
    SNDFILE* o = sf_open(out.c_str(), SFM_WRITE, &outInfo);
    if (!o) {
        sf_close(in);
        return false;
    }
    sf_command(o, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<float> samples(kBlockSamples), processed(kBlockSamples);
    sf_count_t n;
    while ((n = sf_read_float(in, samples.data(), kBlockSamples)) > 0)
        sf_write_float(o, block(samples.data(), processed.data(), n, info.channels), n);
    sf_close(o);
    sf_close(in);
    return true;
}

// A plain read-and-write copy.
bool plainCopy()
{
    return plainLoop("copy.wav", [](float* pIn, float*, sf_count_t, int) { return pIn; });
}

// The plain loop a host would write around a plug-in: one processAudioFrame
// call per frame of each block.
bool plainPlugInLoop(CPlugIn& plugIn)
{
    return plainLoop("plain.wav", [&plugIn](float* pIn, float* pOut, sf_count_t n, int nChannels) {
        const UINT channels = static_cast<UINT>(nChannels);
        for (sf_count_t i = 0; i + channels <= n; i += channels)
            plugIn.processAudioFrame(pIn + i, pOut + i, channels, channels);
        return static_cast<const float*>(pOut);
    });
}

struct Times {
    double cpu = 0.0, wall = 0.0;
};

template <class Run>
bool timed(Times& t, Run&& run)
{
    const double cpu = velkari_bench::threadCpuNs();
    const auto wall = std::chrono::steady_clock::now();
    const bool ok = run();
    t.wall += std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - wall).count();
    t.cpu += velkari_bench::threadCpuNs() - cpu;
    return ok;
}

// The engine side by side with the copy and, given a plug-in, the plain
// plug-in loop; the order of the contenders rotates from one round to the next.
void runEngine(benchmark::State& state, CDSPFilter& module, CPlugIn* plugIn = nullptr)
{
    files();
    CAudioEngine engine;
    engine.setCurrentModule(&module);
    const std::string out = files().folder + "/processed.wav";
    struct Contender {
        const char* name;
        std::function<bool()> run;
        Times times;
    };
    std::vector<Contender> all;
    all.push_back({"", [&] { return engine.processWaveFile(files().input.c_str(), out.c_str()); }, {}});
    all.push_back({"copy", [] { return plainCopy(); }, {}});
    if (plugIn)
        all.push_back({"plugin", [plugIn] { return plainPlugInLoop(*plugIn); }, {}});
    size_t first = 0;
    for (auto _ : state) {
        bool ok = true;
        for (size_t k = 0; k < all.size() && ok; ++k) {
            Contender& c = all[(first + k) % all.size()];
            ok = timed(c.times, c.run);
        }
        if (!ok) {
            state.SkipWithError("offline processing or a plain loop failed");
            break;
        }
        first = (first + 1) % all.size();
    }
    engine.setCurrentModule(nullptr);
    const double runs = static_cast<double>(state.iterations());
    if (runs <= 0.0)
        return;
    const Times& engineTimes = all[0].times;
    state.counters["ms"] = engineTimes.cpu / runs * 1e-6;
    state.counters["wall_ms"] = engineTimes.wall / runs * 1e-6;
    for (size_t i = 1; i < all.size(); ++i) {
        const std::string name = all[i].name;
        const Times& t = all[i].times;
        if (t.cpu <= 0.0 || t.wall <= 0.0)
            continue;
        state.counters["ms_" + name] = t.cpu / runs * 1e-6;
        state.counters["ratio_" + name] = engineTimes.cpu / t.cpu;
        state.counters["wall_ms_" + name] = t.wall / runs * 1e-6;
        state.counters["wall_ratio_" + name] = engineTimes.wall / t.wall;
    }
    state.counters["x_realtime"] = kSeconds / (engineTimes.wall / runs * 1e-9);
}

void BM_OfflineIdentityPlugIn(benchmark::State& state)
{
    CUserDSPFilter module;
    module.setPlugIn(new IdentityPlugIn);
    module.createControls();
    module.initFilter(8192);
    IdentityPlugIn plain;
    runEngine(state, module, &plain);
    module.deletePlugIn();
}
BENCHMARK(BM_OfflineIdentityPlugIn)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OfflineMultiModeBiquad(benchmark::State& state)
{
    CMultiFilter filter;
    filter.m_uFilterType = kFilterGraphicA;
    filter.m_fFc = 1000.0f;
    filter.m_fGain = 6.0f;
    filter.initFilter(8192);
    runEngine(state, filter);
}
BENCHMARK(BM_OfflineMultiModeBiquad)->Unit(benchmark::kMillisecond)->Iterations(3);

VELKARI_BENCH_GOAL("BM_OfflineIdentityPlugIn", "ratio_plugin", 1.3,
                   "offline processing (identity plug-in) / plain plug-in loop, CPU");
VELKARI_BENCH_GOAL("BM_OfflineIdentityPlugIn", "wall_ratio_plugin", 1.3,
                   "offline processing (identity plug-in) / plain plug-in loop, elapsed");

}  // namespace

VELKARI_BENCH_MAIN();

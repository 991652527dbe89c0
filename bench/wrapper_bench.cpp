// Cost of the plug-in wrapper per 64-frame stereo buffer for a gain plug-in,
// on each of its three processing paths, side by side with the same work
// done without the wrapper:
//  - interleaved buffer: the plain loop is the very gain loop the plug-in
//    runs (one function, aligned, compiled once), called directly;
//  - per frame: a loop calling the same plug-in's processAudioFrame directly;
//  - channel buffers: the buffer split into two channel buffers, the gain
//    loop on each and the channels interleaved back, written plainly.
// Streaming hands the stream's +-1.0 material over unscaled; offline material
// is in the +-32768 scale, which the wrapper scales for the plug-in and back:
// its baselines scale alike.
#include "side_by_side.h"

#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr UINT kFrames = 64;
constexpr UINT kSamples = kFrames * 2;
constexpr int kBatch = 4000;

enum Path { perFrame = 0, interleaved = 1, channelBuffers = 2 };

// The gain loop of the plug-in and of the plain baselines: one copy of the
// code for both (no inlining, no specialised clone), aligned alike.
__attribute__((noipa, aligned(64))) void gainLoop(const float* pIn, float* pOut, UINT uSamples, float fGain)
{
    for (UINT i = 0; i < uSamples; ++i)
        pOut[i] = pIn[i] * fGain;
}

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
        gainLoop(pIn, pOut, uSamples, m_fGain);
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        for (UINT c = 0; c < uChannels; ++c)
            gainLoop(ppIn[c], ppOut[c], uFrames, m_fGain);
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

const char* pathName(int path)
{
    return path == perFrame ? "perFrame" : path == interleaved ? "interleaved" : "channelBuffers";
}

// The plug-in reached as the host reaches it: through a pointer the
// compiler cannot see through.
CPlugIn* opaque(CPlugIn* p)
{
    benchmark::DoNotOptimize(p);
    return p;
}

// What each path does, written plainly; fIn/fOut are the scales (1 when streaming).
struct Plain {
    Plain(int path, float fIn, float fOut) : gain(path), path(path), fIn(fIn), fOut(fOut), plugIn(opaque(&gain)) {}

    void run(const float* pIn, float* pOut)
    {
        const float* src = pIn;
        if (fIn != 1.0f) {
            for (UINT i = 0; i < kSamples; ++i)
                scaled[i] = pIn[i] * fIn;
            src = scaled;
        }
        switch (path) {
        case perFrame:
            for (UINT f = 0; f < kFrames; ++f)
                plugIn->processAudioFrame(const_cast<float*>(src) + 2 * f, pOut + 2 * f, 2, 2);
            break;
        case interleaved:
            gainLoop(src, pOut, kSamples, gain.m_fGain);
            break;
        default:
            for (UINT f = 0; f < kFrames; ++f) {
                left[f] = src[2 * f];
                right[f] = src[2 * f + 1];
            }
            gainLoop(left, left, kFrames, gain.m_fGain);
            gainLoop(right, right, kFrames, gain.m_fGain);
            for (UINT f = 0; f < kFrames; ++f) {
                pOut[2 * f] = left[f];
                pOut[2 * f + 1] = right[f];
            }
            break;
        }
        if (fOut != 1.0f)
            for (UINT i = 0; i < kSamples; ++i)
                pOut[i] *= fOut;
    }

    GainPlugIn gain;
    int path;
    float fIn, fOut;
    CPlugIn* plugIn;
    float scaled[kSamples] = {};
    float left[kFrames] = {}, right[kFrames] = {};
};

void runPath(benchmark::State& state, bool bOffline)
{
    const int path = static_cast<int>(state.range(0));
    GainPlugIn plugIn(path);
    auto module = std::make_unique<CUserDSPFilter>();
    module->setPlugIn(&plugIn);
    module->prepareForPlay();
    const float scale = bOffline ? 32768.0f : 1.0f;
    std::vector<float> in = material(scale), out(kSamples), plainOut(kSamples);
    Plain plain(path, 1.0f / scale, scale);

    velkari_bench::Contender wrapper{"wrapper", [&](int n) {
                                         for (int i = 0; i < n; ++i) {
                                             if (bOffline)
                                                 module->processBuffer(in.data(), out.data(), 2, kSamples, 0);
                                             else
                                                 module->processWithSidechain(in.data(), out.data(), 2, 2, kSamples,
                                                                              0, nullptr, 0, false);
                                             benchmark::DoNotOptimize(out.data());
                                             benchmark::ClobberMemory();
                                         }
                                     }};
    velkari_bench::Contender direct{path == perFrame ? "direct" : "plain", [&](int n) {
                                        for (int i = 0; i < n; ++i) {
                                            plain.run(in.data(), plainOut.data());
                                            benchmark::DoNotOptimize(plainOut.data());
                                            benchmark::ClobberMemory();
                                        }
                                    }};
    velkari_bench::sideBySide(state, kBatch, wrapper, {direct});
    if (out != plainOut)
        state.SkipWithError("the wrapper and the plain loop disagree");
    state.SetLabel(pathName(path));
}

// Streaming: the stream's +-1.0 material, routing 2 (stereo in and out).
void BM_WrapperStreaming(benchmark::State& state)
{
    runPath(state, false);
}
BENCHMARK(BM_WrapperStreaming)->ArgName("path")->Arg(perFrame)->Arg(interleaved)->Arg(channelBuffers);

// Offline measurement: +-32768 material scaled for the plug-in and back.
void BM_WrapperOffline(benchmark::State& state)
{
    runPath(state, true);
}
BENCHMARK(BM_WrapperOffline)->ArgName("path")->Arg(perFrame)->Arg(interleaved)->Arg(channelBuffers);

VELKARI_BENCH_GOAL("BM_WrapperStreaming/path:1", "ratio_plain", 1.2, "wrapper interleaved path / plain loop");
VELKARI_BENCH_GOAL("BM_WrapperStreaming/path:0", "ratio_direct", 1.2,
                   "wrapper per-frame path / processAudioFrame called directly");

}  // namespace

VELKARI_BENCH_MAIN();

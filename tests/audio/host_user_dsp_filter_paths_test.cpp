// The wrapper's three processing paths (per frame, interleaved buffer,
// channel buffers) against a reference host written out plainly in this
// test: each call of the reference hands a second copy of the same plug-in
// exactly what the wrapper has always handed it (offline material scaled to
// +-1.0 and back, streaming material as it is, side-chain records by path,
// frames spread into the output buffer), so the wrapper's output, and what
// the plug-in saw, must equal the reference's to the last bit.
#include "audio/host/user_dsp_filter.h"

#include "audio/plugin/plugin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

enum class Path { frame, interleaved, channels };

const char* pathName(Path path)
{
    switch (path) {
    case Path::frame: return "per frame";
    case Path::interleaved: return "interleaved";
    default: return "channel buffers";
    }
}

// A plug-in whose every output sample depends on everything it was given
// before: one recurrence per output channel, fed the input and the side-chain,
// on whichever entry it asked for. It also folds every count and pointer
// layout it is handed into a digest.
class RecurrencePlugIn : public CPlugIn {
public:
    explicit RecurrencePlugIn(Path path)
    {
        m_PlugInName = const_cast<char*>("Recurrence");
        m_bWantInterleavedBuffer = path == Path::interleaved;
        m_bWantChannelBuffers = path == Path::channels;
    }

    bool processAudioFrame(float* pIn, float* pOut, UINT uInputs, UINT uOutputs) override
    {
        note(1, uInputs, uOutputs, 1);
        for (UINT c = 0; c < uOutputs; ++c)
            pOut[c] = step(c, pIn[c < uInputs ? c : 0]);
        return true;
    }
    bool processInterleavedBuffer(float* pIn, float* pOut, UINT uInputs, UINT uOutputs, UINT uSamples) override
    {
        note(2, uInputs, uOutputs, uSamples);
        for (UINT f = 0; f < uSamples / uInputs; ++f)
            for (UINT c = 0; c < uOutputs; ++c)
                pOut[f * uOutputs + c] = step(c, pIn[f * uInputs + (c < uInputs ? c : 0)]);
        return true;
    }
    bool processChannelBuffers(float** ppIn, float** ppOut, UINT uChannels, UINT uFrames) override
    {
        note(3, uChannels, uChannels, uFrames);
        if (m_ppSidechainChannels) {
            // The side-chain channels hold as many frames as this block.
            for (UINT f = 0; f < uFrames; ++f)
                m_fSidechain = 0.5f * m_fSidechain + m_ppSidechainChannels[0][f] +
                               0.25f * m_ppSidechainChannels[1][f];
            m_ppSidechainChannels = nullptr;
        }
        for (UINT f = 0; f < uFrames; ++f)
            for (UINT c = 0; c < uChannels; ++c)
                ppOut[c][f] = step(c, ppIn[c][f]);
        return true;
    }
    bool setSidechainInfo(SIDECHAIN_INFO* pInfo) override
    {
        note(4, pInfo->uNumSidechainChannels, pInfo->uNumSidechainSamples, pInfo->bSidechainEnabled ? 1u : 0u);
        float sum = 0.0f;
        if (pInfo->pFrameSidechain)
            sum += pInfo->pFrameSidechain[0] + 0.5f * pInfo->pFrameSidechain[1];
        if (pInfo->pInterleavedSidechain)
            for (UINT i = 0; i < pInfo->uNumSidechainSamples; ++i)
                sum += pInfo->pInterleavedSidechain[i] * static_cast<float>(i % 3 + 1);
        m_ppSidechainChannels = pInfo->ppChannelSidechain;
        m_fSidechain = 0.5f * m_fSidechain + sum;
        return true;
    }

    std::uint64_t digest = 1469598103934665603ull;

private:
    float step(UINT c, float x)
    {
        float& s = m_fState[c & 1];
        s = 0.75f * s + 0.25f * x + 0.0625f * m_fSidechain;
        return 1.5f * s - 0.25f * x + 0.001f * x * x;
    }
    void note(UINT a, UINT b, UINT c, UINT d)
    {
        for (UINT v : {a, b, c, d}) {
            digest ^= v;
            digest *= 1099511628211ull;
        }
    }

    float m_fState[2] = {0.0f, 0.0f};
    float m_fSidechain = 0.0f;
    float** m_ppSidechainChannels = nullptr;
};

constexpr UINT kPass = CUserDSPFilter::kMaxFrames;

// The reference: what the wrapper hands the plug-in, written out per path.
class ReferenceHost {
public:
    explicit ReferenceHost(Path path) : plugIn(path) {}

    // Offline: interleaved samples in the +-32768 scale.
    void processBuffer(const float* pIn, float* pOut, UINT uChannels, UINT uSamples)
    {
        const UINT frames = uSamples / uChannels;
        if (!plugIn.m_bWantInterleavedBuffer && !plugIn.m_bWantChannelBuffers) {
            for (UINT f = 0; f < frames; ++f) {
                float scaled[2];
                for (UINT c = 0; c < uChannels; ++c)
                    scaled[c] = pIn[f * uChannels + c] * (1.0f / 32768.0f);
                plugIn.processAudioFrame(scaled, pOut + f * uChannels, uChannels, uChannels);
                for (UINT c = 0; c < uChannels; ++c)
                    pOut[f * uChannels + c] *= 32768.0f;
            }
            return;
        }
        for (UINT done = 0; done < frames; done += kPass) {
            const UINT n = std::min(frames - done, kPass);
            const float* in = pIn + done * uChannels;
            float* out = pOut + done * uChannels;
            if (plugIn.m_bWantInterleavedBuffer) {
                std::vector<float> scaled(n * uChannels);
                for (UINT j = 0; j < n * uChannels; ++j)
                    scaled[j] = in[j] * (1.0f / 32768.0f);
                plugIn.processInterleavedBuffer(scaled.data(), out, uChannels, uChannels, n * uChannels);
                for (UINT j = 0; j < n * uChannels; ++j)
                    out[j] *= 32768.0f;
            } else {
                std::vector<float> ins[2] = {std::vector<float>(n), std::vector<float>(n)};
                std::vector<float> outs[2] = {std::vector<float>(n), std::vector<float>(n)};
                for (UINT f = 0; f < n; ++f)
                    for (UINT c = 0; c < uChannels; ++c)
                        ins[c][f] = in[f * uChannels + c] * (1.0f / 32768.0f);
                float* inPointers[2] = {ins[0].data(), ins[1].data()};
                float* outPointers[2] = {outs[0].data(), outs[1].data()};
                plugIn.processChannelBuffers(inPointers, outPointers, uChannels, n);
                for (UINT f = 0; f < n; ++f)
                    for (UINT c = 0; c < uChannels; ++c)
                        out[f * uChannels + c] = outs[c][f] * 32768.0f;
            }
        }
    }

    // Streaming: routing by mode, samples as they are.
    void processWithSidechain(const float* pIn, float* pOut, UINT uMode, UINT uChannels, UINT uSamples,
                              const float* pSidechain, UINT uSidechainChannels, bool bEnabled)
    {
        UINT inputs = uChannels, outputs = uChannels;
        if (uMode <= 5) {
            inputs = uMode % 3 == 2 ? 2 : 1;
            outputs = uMode % 3 == 0 ? 1 : 2;
        }
        outputs = std::min(outputs, uChannels);
        const float* sc = uSidechainChannels > 0 ? pSidechain : nullptr;
        const UINT frames = uSamples / inputs;
        if (!plugIn.m_bWantInterleavedBuffer && !plugIn.m_bWantChannelBuffers) {
            for (UINT f = 0; f < frames; ++f) {
                SIDECHAIN_INFO info;
                float frame[2] = {0.0f, 0.0f};
                if (sc) {
                    info.uNumSidechainChannels = uSidechainChannels;
                    info.bSidechainEnabled = bEnabled;
                    frame[0] = sc[f * uSidechainChannels];
                    frame[1] = uSidechainChannels > 1 ? sc[f * uSidechainChannels + 1] : 0.0f;
                    info.pFrameSidechain = frame;
                    plugIn.setSidechainInfo(&info);
                }
                std::vector<float> in(pIn + f * inputs, pIn + f * inputs + inputs);
                plugIn.processAudioFrame(in.data(), pOut + f * uChannels, inputs, outputs);
            }
            return;
        }
        for (UINT done = 0; done < frames; done += kPass) {
            const UINT n = std::min(frames - done, kPass);
            const float* in = pIn + done * inputs;
            float* out = pOut + done * uChannels;
            const float* passSc = sc ? sc + done * uSidechainChannels : nullptr;
            if (plugIn.m_bWantInterleavedBuffer) {
                if (passSc) {
                    SIDECHAIN_INFO info;
                    info.pInterleavedSidechain = const_cast<float*>(passSc);
                    info.uNumSidechainChannels = uSidechainChannels;
                    info.uNumSidechainSamples = n * uSidechainChannels;
                    info.bSidechainEnabled = bEnabled;
                    plugIn.setSidechainInfo(&info);
                }
                std::vector<float> input(in, in + n * inputs);
                std::vector<float> written(n * outputs);
                plugIn.processInterleavedBuffer(input.data(), written.data(), inputs, outputs, n * inputs);
                for (UINT f = 0; f < n; ++f)
                    for (UINT c = 0; c < outputs; ++c)
                        out[f * uChannels + c] = written[f * outputs + c];
            } else {
                std::vector<float> ins[2] = {std::vector<float>(n), std::vector<float>(n)};
                std::vector<float> outs[2] = {std::vector<float>(n), std::vector<float>(n)};
                for (UINT f = 0; f < n; ++f)
                    for (UINT c = 0; c < inputs; ++c)
                        ins[c][f] = in[f * inputs + c];
                std::vector<float> scs[2] = {std::vector<float>(n), std::vector<float>(n)};
                float* scPointers[2] = {scs[0].data(), scs[1].data()};
                if (passSc) {
                    for (UINT f = 0; f < n; ++f) {
                        scs[0][f] = passSc[f * uSidechainChannels];
                        scs[1][f] = passSc[f * uSidechainChannels + (uSidechainChannels > 1 ? 1 : 0)];
                    }
                    SIDECHAIN_INFO info;
                    info.ppChannelSidechain = scPointers;
                    info.uNumSidechainChannels = uSidechainChannels;
                    info.bSidechainEnabled = bEnabled;
                    plugIn.setSidechainInfo(&info);
                }
                float* inPointers[2] = {ins[0].data(), ins[1].data()};
                float* outPointers[2] = {outs[0].data(), outs[1].data()};
                plugIn.processChannelBuffers(inPointers, outPointers, inputs, n);
                for (UINT f = 0; f < n; ++f)
                    for (UINT c = 0; c < outputs; ++c)
                        out[f * uChannels + c] = outs[c < inputs ? c : 0][f];
            }
        }
    }

    RecurrencePlugIn plugIn;
};

struct Wrapped {
    explicit Wrapped(Path path) : plugIn(path), module(std::make_unique<CUserDSPFilter>())
    {
        module->setPlugIn(&plugIn);
        module->prepareForPlay();
    }
    RecurrencePlugIn plugIn;
    std::unique_ptr<CUserDSPFilter> module;
};

constexpr Path kPaths[] = {Path::frame, Path::interleaved, Path::channels};

std::vector<float> material(size_t samples, float scale, unsigned seed)
{
    std::vector<float> v(samples);
    for (size_t i = 0; i < samples; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(static_cast<int>(seed >> 9) - (1 << 22)) / static_cast<float>(1 << 22);
        v[i] = scale * (0.5f * std::sin(0.05f * static_cast<float>(i)) + 0.4f * noise);
    }
    return v;
}

// Output buffers start with a pattern, so samples a path leaves alone show.
std::vector<float> patterned(size_t samples)
{
    std::vector<float> v(samples);
    for (size_t i = 0; i < samples; ++i)
        v[i] = -1000.0f - static_cast<float>(i % 13);
    return v;
}

void expectSameBits(const std::vector<float>& got, const std::vector<float>& want)
{
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i)
        ASSERT_EQ(0, std::memcmp(&got[i], &want[i], sizeof(float)))
            << "sample " << i << ": " << got[i] << " instead of " << want[i];
}

// Block lengths in frames: short streaming blocks, an odd one, and one longer
// than the work buffers hold.
const UINT kBlocks[] = {64, 64, 1, 37, kPass + 100, 64};

TEST(UserDSPFilterPathsTest, OfflineBuffersMatchTheReferenceOnEveryPath)
{
    for (Path path : kPaths)
        for (UINT channels : {1u, 2u})
            for (bool inPlace : {false, true}) {
                SCOPED_TRACE(std::string(pathName(path)) + ", channels " + std::to_string(channels) +
                             (inPlace ? ", in place" : ""));
                Wrapped w(path);
                ReferenceHost reference(path);
                unsigned seed = 7;
                for (UINT frames : kBlocks) {
                    const UINT samples = frames * channels;
                    const std::vector<float> input = material(samples, 32768.0f, ++seed);
                    std::vector<float> in = input;
                    std::vector<float> out = inPlace ? in : patterned(samples);
                    ASSERT_TRUE(w.module->processBuffer(in.data(), inPlace ? in.data() : out.data(), channels, samples, 0));
                    if (inPlace)
                        out = in;
                    else
                        expectSameBits(in, input);  // the caller's input is left as it was
                    std::vector<float> want = inPlace ? input : patterned(samples);
                    reference.processBuffer(input.data(), want.data(), channels, samples);
                    expectSameBits(out, want);
                }
                EXPECT_EQ(w.plugIn.digest, reference.plugIn.digest);
            }
}

TEST(UserDSPFilterPathsTest, StreamingBlocksMatchTheReferenceForEveryRoutingAndSidechain)
{
    for (Path path : kPaths)
        for (UINT mode : {0u, 1u, 2u, 3u, 4u, 5u, 9u})
            for (UINT channels : {1u, 2u})
                for (UINT sidechainChannels : {0u, 1u, 2u}) {
                    SCOPED_TRACE(std::string(pathName(path)) + ", mode " + std::to_string(mode) + ", channels " +
                                 std::to_string(channels) + ", side-chain channels " +
                                 std::to_string(sidechainChannels));
                    Wrapped w(path);
                    ReferenceHost reference(path);
                    const UINT inputs = mode <= 5 ? (mode % 3 == 2 ? 2 : 1) : channels;
                    unsigned seed = 100 + mode;
                    bool enabled = false;
                    for (UINT frames : kBlocks) {
                        enabled = !enabled;
                        const std::vector<float> in = material(frames * inputs, 1.0f, ++seed);
                        const std::vector<float> sidechain = material(frames * std::max(sidechainChannels, 1u), 0.5f, seed + 50);
                        std::vector<float> input = in;
                        std::vector<float> scCopy = sidechain;
                        std::vector<float> out = patterned(frames * channels);
                        ASSERT_TRUE(w.module->processWithSidechain(input.data(), out.data(), mode, channels,
                                                                   frames * inputs, 0,
                                                                   sidechainChannels ? scCopy.data() : nullptr,
                                                                   sidechainChannels, enabled));
                        expectSameBits(input, in);
                        expectSameBits(scCopy, sidechain);
                        std::vector<float> want = patterned(frames * channels);
                        reference.processWithSidechain(in.data(), want.data(), mode, channels, frames * inputs,
                                                       sidechainChannels ? sidechain.data() : nullptr,
                                                       sidechainChannels, enabled);
                        expectSameBits(out, want);
                    }
                    EXPECT_EQ(w.plugIn.digest, reference.plugIn.digest);
                }
}

}  // namespace

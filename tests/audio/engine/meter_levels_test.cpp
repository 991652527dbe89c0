// The six level meters of the per-buffer processing against the detector as
// it was fed one sample at a time (tests/audio/reference_meter.h): input
// meters after the input gain (the mono sum in the summing modes, with or
// without the band-pass pre-filter), output meters after the routing and the
// output gain, side-chain meters after the side-chain gain. Over every
// routine, routing mode and channel count, and blocks of several lengths,
// each level must be the reference's to the last bit.
#include "engine_test_support.h"

#include "../reference_meter.h"
#include "modules/multi_filter.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace velkari::test {
namespace {

enum class Routine { file, offline, live };

// A module that overwrites its input buffer once it has read it: the input
// meters still read the input as it came.
class ScribblingModule : public CDSPFilter {
public:
    bool processBlock(float* pIn, float* pOut, UINT, UINT uNumSamples, UINT) override
    {
        for (UINT i = 0; i < uNumSamples; ++i) {
            pOut[i] = 0.5f * pIn[i];
            pIn[i] = 1000.0f;
        }
        return true;
    }
};

enum class Module { none, biquad, scribbling };

const char* routineName(Routine r)
{
    switch (r) {
    case Routine::file: return "audio file";
    case Routine::offline: return "offline";
    default: return "sound card";
    }
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

std::vector<float> material(size_t samples, unsigned seed, float scale)
{
    std::vector<float> v(samples);
    for (size_t i = 0; i < samples; ++i) {
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(static_cast<int>(seed >> 9) - (1 << 22)) / static_cast<float>(1 << 22);
        // Loud, then quiet, then silent stretches, so the meters attack and decay.
        const size_t phase = (i / 700) % 3;
        v[i] = phase == 0 ? scale * noise : phase == 1 ? 0.001f * scale * noise : 0.0f;
    }
    return v;
}

struct Case {
    Routine routine;
    int mode;
    int channels;
    int sidechainChannels;
    bool bandPass;
    Module module;
};

std::string describe(const Case& c)
{
    return std::string(routineName(c.routine)) + ", mode " + std::to_string(c.mode) + ", channels " +
           std::to_string(c.channels) + ", side-chain channels " + std::to_string(c.sidechainChannels) +
           (c.bandPass ? ", band-pass" : "") +
           (c.module == Module::biquad ? ", biquad" : c.module == Module::scribbling ? ", scribbling module" : "");
}

// Frames per call, cycled; the live routine takes frames of two channels.
const int kFrames[] = {64, 64, 1, 250, 64, 4500, 37};

void runCase(const Case& c)
{
    RecordingHost host;
    CAudioEngine engine;
    engine.setHost(&host);
    engine.m_nTransportMode = c.routine == Routine::live ? CAudioEngine::kSoundCardInput : CAudioEngine::kPlaying;
    engine.setChannelMode(c.mode);
    engine.m_fInputGain = 0.8f;
    engine.m_fOutputGain = 1.5f;
    engine.m_fSidechainGain_dB = -6.0f;
    if (c.bandPass) {
        engine.setInputBandPass(1000.0f, 2.0f);
        engine.enableInputBandPass(true);
    }
    CMultiFilter filter;
    ScribblingModule scribbler;
    if (c.module == Module::biquad) {
        filter.m_uFilterType = kFilterGraphicA;
        filter.m_fFc = 2000.0f;
        filter.m_fGain = 9.0f;
        filter.initFilter(8192);
        filter.prepareForPlay();
        engine.setCurrentModule(&filter);
    } else if (c.module == Module::scribbling) {
        engine.setCurrentModule(&scribbler);
    }
    const int maxFrames = 4500;
    engine.allocateFileBuffers(maxFrames, c.channels, c.sidechainChannels);

    ReferenceMeter inL(engine.m_InputMeterL, true, 0), inR(engine.m_InputMeterR, true, 0);
    ReferenceMeter outL(engine.m_OutputMeterL, true, 0), outR(engine.m_OutputMeterR, true, 0);
    ReferenceMeter scL(engine.m_SidechainMeterL, true, 0), scR(engine.m_SidechainMeterR, true, 0);

    const int C = c.channels;
    const bool monoSum = C == 2 && (c.mode == 0 || c.mode == 1 || c.mode == 3 || c.mode == 4);
    unsigned seed = 11u * static_cast<unsigned>(c.mode + 1);
    for (size_t b = 0; b < 2 * std::size(kFrames); ++b) {
        const int frames = kFrames[b % std::size(kFrames)];
        const std::vector<float> source = material(static_cast<size_t>(frames * C), ++seed, 0.9f);
        std::vector<float> in = source;
        std::vector<float> out(in.size(), 0.0f);
        float* sidechain = engine.getSidechainBuffer();
        if (sidechain) {
            const std::vector<float> sc = material(static_cast<size_t>(frames * c.sidechainChannels), seed + 99, 0.7f);
            std::copy(sc.begin(), sc.end(), sidechain);
        }
        SF_INFO info{};
        info.channels = C;
        info.samplerate = 44100;
        switch (c.routine) {
        case Routine::file:
            engine.processBuffer(in.data(), out.data(), frames * C, false, nullptr);
            break;
        case Routine::offline:
            engine.processBuffer(in.data(), out.data(), frames * C, true, &info);
            break;
        case Routine::live:
            engine.processLiveBuffer(in.data(), out.data(), frames * C);
            break;
        }
        // The reference meters see what the engine's meters see.
        for (int f = 0; f < frames; ++f) {
            const float a = source[static_cast<size_t>(f * C)] * 0.8f;
            const float z = source[static_cast<size_t>(f * C + C - 1)] * 0.8f;
            if (monoSum) {
                const float m = 0.5f * a + 0.5f * z;
                inL.detect(m);
                inR.detect(m);
            } else {
                inL.detect(a);
                inR.detect(z);
            }
            outL.detect(out[static_cast<size_t>(f * C)]);
            outR.detect(out[static_cast<size_t>(f * C + C - 1)]);
        }
        if (c.routine == Routine::file && sidechain) {
            const int Cs = c.sidechainChannels;
            for (int f = 0; f < frames; ++f) {
                scL.detect(sidechain[f * Cs]);  // after the side-chain gain, in place
                scR.detect(sidechain[f * Cs + Cs - 1]);
            }
        }
        const struct {
            const char* name;
            float got, want;
        } levels[] = {
            {"input left", engine.m_fInputLevelL.load(), inL.getLast()},
            {"input right", engine.m_fInputLevelR.load(), inR.getLast()},
            {"output left", engine.m_fOutputLevelL.load(), outL.getLast()},
            {"output right", engine.m_fOutputLevelR.load(), outR.getLast()},
            {"side-chain left", engine.m_fSidechainLevelL.load(), scL.getLast()},
            {"side-chain right", engine.m_fSidechainLevelR.load(), scR.getLast()},
        };
        for (const auto& level : levels)
            ASSERT_TRUE(sameBits(level.got, level.want))
                << level.name << " after block " << b << ": " << level.got << " instead of " << level.want;
    }
    engine.setCurrentModule(nullptr);
}

TEST(MeterLevels, EveryMeterReadsAsTheDetectorFedOneSampleAtATime)
{
    for (Routine routine : {Routine::file, Routine::offline, Routine::live})
        for (int mode = 0; mode <= 5; ++mode)
            for (int channels : {1, 2}) {
                if (routine == Routine::live && channels == 1)
                    continue;  // the sound-card routine is always stereo
                for (int sidechainChannels : {0, 1, 2}) {
                    if (routine != Routine::file && sidechainChannels > 0)
                        continue;  // only the audio-file stream has a side-chain
                    for (bool bandPass : {false, true}) {
                        const Module module = mode % 3 == 0 ? Module::none
                                              : mode % 3 == 1 ? Module::biquad
                                                              : Module::scribbling;
                        const Case c{routine, mode, channels, sidechainChannels, bandPass, module};
                        SCOPED_TRACE(describe(c));
                        runCase(c);
                        if (HasFatalFailure())
                            return;
                    }
                }
            }
}

}  // namespace
}  // namespace velkari::test

// The meter envelope detector fed a block at a time (detectBlock, and
// detectBlocks for several meters in one pass) against the detector as it
// was, fed one sample at a time: the per-sample algorithm is written out
// below as the reference. Over a table of signals and settings, every meter
// reading, and the envelope each detector keeps, must be the reference's to
// the last bit.
#include "audio/plugin/pluginconstants.h"

#include "reference_meter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using velkari::test::ReferenceMeter;

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

struct Setting {
    int mode;
    bool log;
    bool analog;
    float attackMs, releaseMs;
    bool preFilter;
};

const Setting kSettings[] = {
    {DETECT_MODE_PEAK, true, true, 0.0f, 100.0f, false},  // the engine's meters
    {DETECT_MODE_PEAK, true, true, 0.0f, 100.0f, true},   // its input meters with the band-pass
    {DETECT_MODE_PEAK, false, false, 0.0f, 0.05f, false}, // decays into the denormal range quickly
    {DETECT_MODE_PEAK, true, false, 5.0f, 0.2f, false},
    {DETECT_MODE_MS, false, true, 1.0f, 50.0f, false},
    {DETECT_MODE_MS, true, false, 0.0f, 0.02f, true},
    {DETECT_MODE_RMS, true, true, 10.0f, 300.0f, false},
    {DETECT_MODE_RMS, false, false, 0.0f, 0.1f, false},
};

struct Signal {
    const char* name;
    std::vector<float> samples;
};

std::vector<Signal> signals()
{
    const int n = 6000;
    auto make = [n](auto fn) {
        std::vector<float> v(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            v[static_cast<size_t>(i)] = fn(i);
        return v;
    };
    std::uint32_t seed = 77u;
    auto noise = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(static_cast<int>(seed >> 8) - (1 << 23)) / static_cast<float>(1 << 23);
    };
    std::vector<Signal> s;
    s.push_back({"silence", make([](int) { return 0.0f; })});
    s.push_back({"full-scale sine", make([](int i) { return std::sin(0.13f * static_cast<float>(i)); })});
    s.push_back({"sine at -70 dB", make([](int i) { return 3.1623e-4f * std::sin(0.05f * static_cast<float>(i)); })});
    s.push_back({"sine near -60 dB", make([](int i) { return 1.0001e-3f * std::sin(0.02f * static_cast<float>(i)); })});
    s.push_back({"square at full scale", make([](int i) { return (i / 40) % 2 ? 1.0f : -1.0f; })});
    s.push_back({"overs", make([](int i) { return 4.0f * std::sin(0.07f * static_cast<float>(i)); })});
    s.push_back({"noise", make([&](int) { return noise(); })});
    s.push_back({"bursts and silence", make([&](int i) { return (i / 500) % 2 ? 0.0f : 0.8f * noise(); })});
    s.push_back({"impulse then silence", make([](int i) { return i == 10 ? 1.0f : 0.0f; })});
    s.push_back({"denormals and signed zeros", make([](int i) {
                     const float v[] = {1e-40f, -1e-42f, -0.0f, 0.0f, 1.1754942e-38f, -3e-39f, 0.5f, 1e-30f};
                     return v[i % 8];
                 })});
    s.push_back({"non-finite samples", make([](int i) {
                     if (i % 97 == 5)
                         return kNaN;
                     if (i % 131 == 7)
                         return kInf;
                     if (i % 173 == 9)
                         return -kInf;
                     return 0.3f * std::sin(0.2f * static_cast<float>(i));
                 })});
    s.push_back({"huge values", make([](int i) { return i % 50 == 0 ? 3e19f : 0.01f; })});
    return s;
}

void init(CMeterEnvelopeDetector& d, const Setting& s)
{
    d.init(48000.0f, s.attackMs, s.releaseMs, s.analog, static_cast<UINT>(s.mode), s.log);
    if (s.preFilter) {
        d.setPreFilter(1000.0f, 2.0f);
        d.m_bUsePreFilter = true;
    }
}

std::string describe(const Setting& s, const char* signal)
{
    return std::string(signal) + ", mode " + std::to_string(s.mode) + (s.log ? ", log" : "") +
           (s.analog ? ", analog" : ", digital") + ", attack " + std::to_string(s.attackMs) + " ms, release " +
           std::to_string(s.releaseMs) + " ms" + (s.preFilter ? ", pre-filter" : "");
}

bool sameBits(float a, float b)
{
    return std::memcmp(&a, &b, sizeof(float)) == 0;
}

// Block lengths the signals are cut into (0 included), cycled.
const int kBlocks[] = {64, 1, 0, 333, 64, 2048, 7, 64};

TEST(MeterBlockTest, OneSampleAtATimeGivesTheReferenceReadings)
{
    for (const Signal& signal : signals())
        for (const Setting& s : kSettings) {
            SCOPED_TRACE(describe(s, signal.name));
            CMeterEnvelopeDetector d;
            init(d, s);
            ReferenceMeter ref(d, s.log, s.mode);
            for (size_t i = 0; i < signal.samples.size(); ++i) {
                const float got = d.detect(signal.samples[i]);
                const float want = ref.detect(signal.samples[i]);
                ASSERT_TRUE(sameBits(got, want)) << "sample " << i << ": " << got << " instead of " << want;
                ASSERT_TRUE(sameBits(d.getMeterValue(), want)) << "sample " << i;
            }
        }
}

TEST(MeterBlockTest, BlocksGiveTheReadingOfTheirLastSampleAndKeepTheEnvelope)
{
    for (const Signal& signal : signals())
        for (const Setting& s : kSettings)
            for (int stride : {1, 2}) {
                SCOPED_TRACE(describe(s, signal.name) + ", stride " + std::to_string(stride));
                CMeterEnvelopeDetector d;
                init(d, s);
                ReferenceMeter ref(d, s.log, s.mode);
                const std::vector<float>& x = signal.samples;
                float want = 0.0f;
                size_t at = 0;
                for (size_t b = 0; at + static_cast<size_t>(stride) <= x.size(); ++b) {
                    const int frames = std::min<int>(kBlocks[b % std::size(kBlocks)],
                                                     static_cast<int>((x.size() - at) / static_cast<size_t>(stride)));
                    for (int f = 0; f < frames; ++f)
                        want = ref.detect(x[at + static_cast<size_t>(f * stride)]);
                    const float got = d.detectBlock(x.data() + at, frames, stride);
                    ASSERT_TRUE(sameBits(got, want)) << "block " << b << ": " << got << " instead of " << want;
                    ASSERT_TRUE(sameBits(d.getEnvelope(), ref.envelope())) << "block " << b;
                    at += static_cast<size_t>(frames * stride);
                }
            }
}

TEST(MeterBlockTest, SeveralMetersInOnePassReadAsEachOnItsOwn)
{
    // Up to six meters of different settings over interleaved stereo and a
    // mono buffer, as the engine feeds its input, output and side-chain
    // meters; one signal per channel.
    const std::vector<Signal> all = signals();
    for (size_t first = 0; first < all.size(); ++first) {
        const Signal& left = all[first];
        const Signal& right = all[(first + 5) % all.size()];
        SCOPED_TRACE(std::string(left.name) + " / " + right.name);
        std::vector<float> stereo(2 * left.samples.size());
        for (size_t i = 0; i < left.samples.size(); ++i) {
            stereo[2 * i] = left.samples[i];
            stereo[2 * i + 1] = right.samples[i];
        }
        const std::vector<float>& mono = right.samples;
        for (int count : {1, 2, 4, 5, 6}) {
            std::vector<CMeterEnvelopeDetector> d(static_cast<size_t>(count));
            std::vector<ReferenceMeter> ref;
            for (int k = 0; k < count; ++k) {
                const Setting& s = kSettings[(first + static_cast<size_t>(k)) % std::size(kSettings)];
                init(d[static_cast<size_t>(k)], s);
                ref.emplace_back(d[static_cast<size_t>(k)], s.log, s.mode);
            }
            // Meter k reads the left channel, the right channel or the mono buffer.
            auto source = [&](int k, size_t frame) -> const float* {
                switch (k % 3) {
                case 0: return stereo.data() + 2 * frame;
                case 1: return stereo.data() + 2 * frame + 1;
                default: return mono.data() + frame;
                }
            };
            std::vector<CMeterEnvelopeDetector*> detectors;
            for (auto& det : d)
                detectors.push_back(&det);
            std::vector<int> strides;
            for (int k = 0; k < count; ++k)
                strides.push_back(k % 3 == 2 ? 1 : 2);
            size_t frame = 0;
            for (size_t b = 0; frame < mono.size(); ++b) {
                const int frames = std::min<int>(kBlocks[b % std::size(kBlocks)], static_cast<int>(mono.size() - frame));
                std::vector<const float*> sources;
                for (int k = 0; k < count; ++k)
                    sources.push_back(source(k, frame));
                std::vector<float> values(static_cast<size_t>(count), -5.0f);
                CMeterEnvelopeDetector::detectBlocks(detectors.data(), sources.data(), strides.data(), values.data(),
                                                     count, frames);
                for (int k = 0; k < count; ++k) {
                    float want = ref[static_cast<size_t>(k)].getLast();
                    for (int f = 0; f < frames; ++f)
                        want = ref[static_cast<size_t>(k)].detect(*source(k, frame + static_cast<size_t>(f)));
                    ASSERT_TRUE(sameBits(values[static_cast<size_t>(k)], want))
                        << "meter " << k << ", block " << b << ": " << values[static_cast<size_t>(k)] << " instead of "
                        << want;
                    ASSERT_TRUE(sameBits(d[static_cast<size_t>(k)].getEnvelope(), ref[static_cast<size_t>(k)].envelope()));
                }
                frame += static_cast<size_t>(frames);
            }
        }
    }
}

}  // namespace

namespace {

TEST(MeterBlockTest, TheEnginesFourMetersOverLongBlocksReadAsEachOnItsOwn)
{
    // The engine's layout: the input's left and right meters over one
    // interleaved buffer, the output's over another, blocks of thousands of
    // frames (the follower runs parts of them at once and checks its guesses;
    // the cuts give parts of every length it takes, and a rest after them),
    // every signal and setting; each meter reads as the reference does.
    const std::vector<Signal> all = signals();
    const std::vector<int> cuts[] = {{6000}, {4096, 1904}, {2048, 2049, 1903}, {1, 4095, 1904}, {1536, 1100, 3364},
                                     {1023, 1025, 3952}};
    for (size_t first = 0; first < all.size(); ++first) {
        const Signal* channels[4] = {&all[first], &all[(first + 1) % all.size()], &all[(first + 3) % all.size()],
                                     &all[(first + 7) % all.size()]};
        const size_t n = channels[0]->samples.size();
        std::vector<float> input(2 * n), output(2 * n);
        for (size_t i = 0; i < n; ++i) {
            input[2 * i] = channels[0]->samples[i];
            input[2 * i + 1] = channels[1]->samples[i];
            output[2 * i] = channels[2]->samples[i];
            output[2 * i + 1] = channels[3]->samples[i];
        }
        for (size_t settings = 0; settings < std::size(kSettings); ++settings)
            for (const std::vector<int>& cut : cuts) {
                SCOPED_TRACE(std::string(channels[0]->name) + ", settings from " + std::to_string(settings) +
                             ", first block " + std::to_string(cut[0]));
                std::vector<CMeterEnvelopeDetector> d(4);
                std::vector<ReferenceMeter> ref;
                for (size_t k = 0; k < 4; ++k) {
                    // The engine's own setting on most meters, the others mixed in.
                    const Setting& s = kSettings[k == 0 ? 0 : (settings + k) % std::size(kSettings)];
                    init(d[k], s);
                    ref.emplace_back(d[k], s.log, s.mode);
                }
                CMeterEnvelopeDetector* detectors[4] = {&d[0], &d[1], &d[2], &d[3]};
                const int strides[4] = {2, 2, 2, 2};
                size_t frame = 0;
                for (size_t b = 0; b < cut.size(); ++b) {
                    const float* sources[4] = {&input[2 * frame], &input[2 * frame + 1], &output[2 * frame],
                                               &output[2 * frame + 1]};
                    float values[4] = {-5.0f, -5.0f, -5.0f, -5.0f};
                    CMeterEnvelopeDetector::detectBlocks(detectors, sources, strides, values, 4, cut[b]);
                    for (size_t k = 0; k < 4; ++k) {
                        float want = ref[k].getLast();
                        for (int f = 0; f < cut[b]; ++f)
                            want = ref[k].detect(sources[k][2 * f]);
                        ASSERT_TRUE(sameBits(values[k], want))
                            << "meter " << k << ", block " << b << ": " << values[k] << " instead of " << want;
                        ASSERT_TRUE(sameBits(d[k].getEnvelope(), ref[k].envelope())) << "meter " << k;
                    }
                    frame += static_cast<size_t>(cut[b]);
                }
            }
    }
}

}  // namespace

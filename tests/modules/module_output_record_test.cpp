// The exact output of every built-in module over one fixed signal, held as a
// 64-bit FNV-1a digest of the bit patterns. The digests were taken from the
// modules as they were before their sample loops were rewritten for speed; a
// rewrite must leave every bit of every output (and of the trace tables) as it
// was. Each case drives the module the ways the host does: offline buffers in
// the +-32768 scale (stereo in blocks of several sizes, an odd sample count,
// mono, accumulating), streaming blocks in the +-1.0 scale in place, and
// single samples.
#include "modules/all_pass_filter.h"
#include "modules/delay_line.h"
#include "modules/hf_exciter.h"
#include "modules/hf_exciter_2.h"
#include "modules/hf_exciter_xm1.h"
#include "modules/hp_lp_filter.h"
#include "modules/linkwitz_riley_filter.h"
#include "modules/lwr_bpf.h"
#include "modules/multi_filter.h"
#include "modules/oscillator.h"
#include "modules/smoothing_filter.h"
#include "modules/stereo_delay.h"
#include "modules/ten_band_graphic_eq.h"
#include "modules/volume_ctrl.h"

#include "module_test_support.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class Digest {
public:
    void add(float x)
    {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &x, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            m_Hash ^= (bits >> (8 * i)) & 0xFFu;
            m_Hash *= 0x100000001B3ull;
        }
    }
    void add(const std::vector<float>& v)
    {
        for (float x : v)
            add(x);
    }
    std::uint64_t value() const { return m_Hash; }

private:
    std::uint64_t m_Hash = 0xCBF29CE484222325ull;
};

// Stereo material: a sweep-free mix of two tones, a burst of integer noise and
// a quiet tail that decays into the smallest floats, made with plain float
// arithmetic so that it is the same on every machine.
std::vector<float> material(size_t samples, float scale)
{
    std::vector<float> v(samples);
    float c1 = 1.0f, s1 = 0.0f, c2 = 1.0f, s2 = 0.0f;
    const float k1c = 0.99802673f, k1s = 0.06279052f;  // a 440 Hz step at 44.1 kHz
    const float k2c = 0.95105652f, k2s = 0.30901699f;
    std::uint32_t seed = 2024u;
    float tail = 1.0f;
    for (size_t i = 0; i < samples; ++i) {
        const size_t frame = i / 2;
        if (i % 2 == 0) {
            const float c1n = c1 * k1c - s1 * k1s;
            s1 = s1 * k1c + c1 * k1s;
            c1 = c1n;
            const float c2n = c2 * k2c - s2 * k2s;
            s2 = s2 * k2c + c2 * k2s;
            c2 = c2n;
        }
        seed = seed * 1664525u + 1013904223u;
        const float noise = static_cast<float>(static_cast<int>(seed >> 9) - (1 << 22)) / static_cast<float>(1 << 22);
        float x = 0.0f;
        if (frame < 1500)
            x = i % 2 ? 0.6f * s1 - 0.3f * s2 : 0.5f * s1 + 0.4f * s2;
        else if (frame < 2500)
            x = 0.9f * noise;
        else if (frame < 3200)
            x = (frame / 50) % 2 ? 1.0f : -1.0f;  // a square wave at full scale
        else {
            tail *= 0.97f;
            x = tail * noise;
        }
        v[i] = scale * x;
    }
    return v;
}

struct ModuleCase {
    const char* name;
    std::function<std::unique_ptr<CDSPFilter>()> make;
    // Settings made after the module is selected, as the rack makes them.
    std::vector<std::pair<int, int>> sliders;
    int filterType;  // 0: the module's own; else setFilterType before the sliders
    std::uint64_t digest;
};

template <class T>
std::function<std::unique_ptr<CDSPFilter>()> make()
{
    return [] { return std::unique_ptr<CDSPFilter>(std::make_unique<T>()); };
}

std::function<std::unique_ptr<CDSPFilter>()> invertedLinkwitzRiley()
{
    return [] {
        auto f = std::make_unique<CLinkwitzRileyFilter>();
        f->m_bInvertOutput = true;
        return std::unique_ptr<CDSPFilter>(std::move(f));
    };
}

void configure(CDSPFilter& f, const ModuleCase& c)
{
    module_test::selectModule(f, 44100);
    if (c.filterType != 0)
        if (auto* section = dynamic_cast<CMultiFilter*>(&f))
            section->setFilterType(c.filterType);
    for (const auto& [id, position] : c.sliders)
        f.setControlValue(id, position);
}

std::uint64_t runModule(const ModuleCase& c)
{
    std::unique_ptr<CDSPFilter> f = c.make();
    configure(*f, c);
    Digest d;

    // Offline stereo buffers of several sizes, one with an odd sample count.
    const std::vector<float> offline = material(2 * 6000, 32768.0f);
    {
        std::vector<float> in = offline;
        std::vector<float> out(in.size());
        for (size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<float>(i % 7) - 3.0f;  // left alone where nothing is written
        const size_t blocks[] = {128, 2, 666, 8192, 1, 129, 64};
        size_t done = 0;
        for (size_t b = 0; done < in.size(); ++b) {
            const size_t n = std::min(blocks[b % std::size(blocks)], in.size() - done);
            f->processBuffer(in.data() + done, out.data() + done, 2, static_cast<UINT>(n), 0);
            done += n;
        }
        d.add(out);
        d.add(in);  // what the module left of its input
    }
    // Streaming blocks of 64 frames in place, in the stream's scale.
    f->prepareForPlay();
    {
        std::vector<float> buffer = material(2 * 2048, 1.0f);
        for (size_t done = 0; done < buffer.size(); done += 128)
            f->processBlock(buffer.data() + done, buffer.data() + done, 2, 128, 0);
        d.add(buffer);
    }
    // Offline mono.
    f->prepareForPlay();
    {
        std::vector<float> in(offline.begin(), offline.begin() + 1000), out(1000, 0.0f);
        for (size_t done = 0; done < in.size(); done += 100)
            f->processBuffer(in.data() + done, out.data() + done, 1, 100, 0);
        d.add(out);
    }
    // Accumulating into an output that holds a signal already.
    {
        std::vector<float> in(offline.begin() + 4000, offline.begin() + 4512);
        std::vector<float> out(offline.begin(), offline.begin() + 512);
        f->processBuffer(in.data(), out.data(), 2, 512, 1);
        d.add(out);
    }
    // Single samples.
    for (int i = 0; i < 200; ++i) {
        float y = 0.0f;
        f->processSample(offline[static_cast<size_t>(2 * i)], &y);
        d.add(y);
    }
    // The trace table the analyzer shows.
    f->prepareForPlay();
    {
        std::vector<float> in(offline.begin(), offline.begin() + 256), out(256);
        f->processBuffer(in.data(), out.data(), 2, 256, 0);
        d.add(out);
    }
    if (CFloatArray* table = f->getParameterTable())
        for (int r = 0; r < table->getRows(); ++r)
            for (int col = 0; col < table->getCols(); ++col)
                d.add(table->getAt(r, col));
    return d.value();
}

const ModuleCase kCases[] = {
    {"MultiFilter low shelf", make<CMultiFilter>(), {{0, 40}, {1, 200}, {4, 230}}, kFilterLowShelf, 0xE16E3EB648D10377ull},
    {"MultiFilter high shelf", make<CMultiFilter>(), {{0, 150}, {1, 30}}, kFilterHighShelf, 0x284108A1BEE4F38Full},
    {"MultiFilter graphic A", make<CMultiFilter>(), {{0, 90}, {1, 220}, {2, 100}}, kFilterGraphicA, 0xC19CB384BE1DE0A9ull},
    {"MultiFilter graphic B boost", make<CMultiFilter>(), {{0, 120}, {1, 240}, {2, 60}, {4, 200}}, kFilterGraphicB, 0xC935C880B4A9C724ull},
    {"MultiFilter graphic B cut", make<CMultiFilter>(), {{0, 70}, {1, 10}, {2, 200}}, kFilterGraphicB, 0xE9FDC85A6098AE50ull},
    {"HP/LP first-order high pass", make<CHP_LPFilter>(), {{0, 60}}, kFilterHPF1, 0xD44D44009D045018ull},
    {"HP/LP first-order low pass", make<CHP_LPFilter>(), {{0, 30}, {4, 240}}, kFilterLPF1, 0x6FAFF5D20A3B3E7Dull},
    {"HP/LP second-order high pass", make<CHP_LPFilter>(), {{0, 80}, {2, 180}}, kFilterHPF2, 0x3776B333D1765D54ull},
    {"HP/LP second-order low pass", make<CHP_LPFilter>(), {{0, 20}, {2, 40}}, kFilterLPF2, 0xE75E8F626DAB8B3Bull},
    {"All-pass first order", make<CAllPassFilter>(), {{0, 100}}, kFilterAPF1, 0x8E081C2958315ED8ull},
    {"All-pass second order", make<CAllPassFilter>(), {{0, 140}, {2, 90}}, kFilterAPF2, 0x0CC657E8D7395551ull},
    {"Linkwitz-Riley low pass", make<CLinkwitzRileyFilter>(), {{0, 50}}, kFilterLinkwitzRileyLPF, 0x456C349C9CE369E5ull},
    {"Linkwitz-Riley high pass", make<CLinkwitzRileyFilter>(), {{0, 90}, {4, 220}}, kFilterLinkwitzRileyHPF, 0x9B6AA8D399F066E6ull},
    {"Linkwitz-Riley inverted", invertedLinkwitzRiley(), {{0, 70}}, kFilterLinkwitzRileyLPF, 0x3DEE52378195B046ull},
    {"Linkwitz-Riley band pass", make<CLWR_BPF>(), {{0, 40}, {1, 160}}, 0, 0x5AFAB5C5256C0851ull},
    {"Ten-band EQ flat", make<CTenBandGraphicEQ>(), {}, 0, 0x0E0C9CEA4028FE0Eull},
    {"Ten-band EQ shaped", make<CTenBandGraphicEQ>(),
     {{0, 250}, {1, 10}, {2, 200}, {3, 60}, {4, 180}, {5, 90}, {6, 256}, {7, 0}, {8, 150}, {9, 100}, {10, 230},
      {11, 30}},
     0, 0xD407D7D110BBDFA0ull},
    {"Volume control", make<CVolumeCtrl>(), {{0, 200}, {1, 100}, {2, 180}}, 0, 0x0329F3FEAD066F78ull},
    {"Stereo delay", make<CStereoDelay>(), {{0, 20}, {1, 150}, {2, 200}, {4, 120}}, 0, 0x66BA8960A2E91955ull},
    {"Smoothing filter", make<CSmoothingFilter>(), {{0, 40}}, 0, 0xA234CD8F8592ECEAull},
    {"Delay line", make<CDelayLine>(), {{0, 30}, {1, 170}}, 0, 0xA4225DB0DC8F638Cull},
    {"Oscillator", make<COscillator>(), {{0, 90}, {1, 200}}, 0, 0x48428B1904BE10C2ull},
    {"HF exciter", make<CHF_Exciter>(), {{0, 120}, {1, 200}, {2, 80}}, 0, 0xD14AE5FED80FA19Dull},
    {"HF exciter 2", make<CHF_Exciter_2>(), {{0, 100}, {1, 60}, {2, 220}}, 0, 0xE296B3B30E76D38Aull},
    {"HF exciter XM1", make<CHF_Exciter_XM1>(), {{0, 140}, {1, 180}, {2, 50}}, 0, 0x8D0F6087EDA701C0ull},
};

TEST(ModuleOutputRecordTest, EveryModuleGivesTheRecordedOutputToTheLastBit)
{
    for (const ModuleCase& c : kCases) {
        const std::uint64_t digest = runModule(c);
        char text[32];
        std::snprintf(text, sizeof text, "0x%016" PRIX64 "ull", digest);
        EXPECT_EQ(digest, c.digest) << c.name << ": digest now " << text;
    }
}

}  // namespace

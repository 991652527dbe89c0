// Cost of the multi-mode biquad module and of the ten-band EQ per 64-frame
// stereo block in the streaming path (processBlock, in place, the stream's
// +-1.0 material), side by side with plain direct-form biquad sections doing
// the same arithmetic: a section of two multiply-adds per coefficient pair
// with its state in locals, run over the block in a tight loop. The plain
// sections take the module's own coefficients. Every contender starts each
// block from a fresh copy of the material.
//   BM_MultiModeBiquad   against one plain section        (ratio_section)
//   BM_TenBandGraphicEQ  against 12 plain sections         (ratio_12sections)
//                        and against one plain section     (ratio_section)
#include "side_by_side.h"

#include "modules/multi_filter.h"
#include "modules/ten_band_graphic_eq.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr int kRate = 44100;
constexpr unsigned kBlockFrames = 64;
constexpr unsigned kBlockSamples = 2 * kBlockFrames;
constexpr unsigned kBlocks = 64;  // a cycle of different blocks of material
constexpr int kBatch = 2000;

std::vector<float> material()
{
    std::vector<float> v(kBlocks * kBlockSamples);
    for (unsigned i = 0; i < kBlocks * kBlockFrames; ++i) {
        const float t = static_cast<float>(i) / kRate;
        const float s = 0.3f * std::sin(2.0f * 3.14159265f * 440.0f * t) + 0.2f * std::sin(2.0f * 3.14159265f * 5100.0f * t);
        v[2 * i] = s;
        v[2 * i + 1] = -0.8f * s;
    }
    return v;
}

// A plain stereo section: y = a0 x + a1 x1 + a2 x2 - b1 y1 - b2 y2, with a
// module section's coefficients.
struct PlainSection {
    explicit PlainSection(const CMultiFilter& f) : a0(f.m_fa0), a1(f.m_fa1), a2(f.m_fa2), b1(f.m_fb1), b2(f.m_fb2) {}
    float a0, a1, a2, b1, b2;
    float state[2][4] = {};
};

// Plain scalar code: GCC's pairing of the left and right arithmetic into
// vector registers (SLP) only adds moves to this loop, so it is left out.
__attribute__((noipa, optimize("no-tree-slp-vectorize"))) void runPlainSections(PlainSection* pSections, int nSections, float* pBuffer, unsigned uFrames)
{
    for (int k = 0; k < nSections; ++k) {
        PlainSection& s = pSections[k];
        const float a0 = s.a0, a1 = s.a1, a2 = s.a2, b1 = s.b1, b2 = s.b2;
        float xl1 = s.state[0][0], xl2 = s.state[0][1], yl1 = s.state[0][2], yl2 = s.state[0][3];
        float xr1 = s.state[1][0], xr2 = s.state[1][1], yr1 = s.state[1][2], yr2 = s.state[1][3];
        for (unsigned f = 0; f < uFrames; ++f) {
            const float xl = pBuffer[2 * f], xr = pBuffer[2 * f + 1];
            const float yl = a0 * xl + a1 * xl1 + a2 * xl2 - b1 * yl1 - b2 * yl2;
            const float yr = a0 * xr + a1 * xr1 + a2 * xr2 - b1 * yr1 - b2 * yr2;
            xl2 = xl1;
            xl1 = xl;
            yl2 = yl1;
            yl1 = yl;
            xr2 = xr1;
            xr1 = xr;
            yr2 = yr1;
            yr1 = yr;
            pBuffer[2 * f] = yl;
            pBuffer[2 * f + 1] = yr;
        }
        s.state[0][0] = xl1;
        s.state[0][1] = xl2;
        s.state[0][2] = yl1;
        s.state[0][3] = yl2;
        s.state[1][0] = xr1;
        s.state[1][1] = xr2;
        s.state[1][2] = yr1;
        s.state[1][3] = yr2;
    }
}

// n blocks of the material, each copied into the work buffer and processed there.
template <class Process>
velkari_bench::Contender blocks(const char* name, const std::vector<float>& source, std::vector<float>& work,
                                unsigned& next, Process process)
{
    return {name, [&source, &work, &next, process](int n) {
                for (int i = 0; i < n; ++i) {
                    std::memcpy(work.data(), source.data() + next * kBlockSamples, sizeof(float) * kBlockSamples);
                    next = (next + 1) % kBlocks;
                    process(work.data());
                    benchmark::DoNotOptimize(work.data());
                    benchmark::ClobberMemory();
                }
            }};
}

void BM_MultiModeBiquad(benchmark::State& state)
{
    CMultiFilter filter;
    filter.m_uFilterType = kFilterGraphicA;
    filter.m_fFc = 1000.0f;
    filter.m_fGain = 6.0f;
    filter.initFilter(8192);
    filter.m_nSampleRate = kRate;
    filter.prepareForPlay();
    std::vector<PlainSection> plain{PlainSection(filter)};
    const std::vector<float> source = material();
    std::vector<float> moduleWork(kBlockSamples), plainWork(kBlockSamples);
    unsigned moduleNext = 0, plainNext = 0;
    velkari_bench::sideBySide(
        state, kBatch,
        blocks("module", source, moduleWork, moduleNext,
               [&](float* b) { filter.processBlock(b, b, 2, kBlockSamples, 0); }),
        {blocks("section", source, plainWork, plainNext,
                [&](float* b) { runPlainSections(plain.data(), 1, b, kBlockFrames); })});
}
BENCHMARK(BM_MultiModeBiquad);

void BM_TenBandGraphicEQ(benchmark::State& state)
{
    CTenBandGraphicEQ eq;
    eq.initFilter(8192);
    eq.m_nSampleRate = kRate;
    eq.prepareForPlay();
    for (int band = 0; band < CTenBandGraphicEQ::kSectionCount; ++band)
        eq.setControlValue(band, 64 + 12 * band);  // every band away from 0 dB
    std::vector<PlainSection> twelve;
    for (int band : {10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11})
        twelve.emplace_back(*eq.getSection(band));
    std::vector<PlainSection> one{twelve[6]};
    const std::vector<float> source = material();
    std::vector<float> eqWork(kBlockSamples), twelveWork(kBlockSamples), oneWork(kBlockSamples);
    unsigned eqNext = 0, twelveNext = 0, oneNext = 0;
    velkari_bench::sideBySide(
        state, kBatch / 8,
        blocks("module", source, eqWork, eqNext, [&](float* b) { eq.processBlock(b, b, 2, kBlockSamples, 0); }),
        {blocks("12sections", source, twelveWork, twelveNext,
                [&](float* b) { runPlainSections(twelve.data(), 12, b, kBlockFrames); }),
         blocks("section", source, oneWork, oneNext,
                [&](float* b) { runPlainSections(one.data(), 1, b, kBlockFrames); })});
}
BENCHMARK(BM_TenBandGraphicEQ);

VELKARI_BENCH_GOAL("BM_MultiModeBiquad", "ratio_section", 1.3, "multi-mode biquad / one plain section");
VELKARI_BENCH_GOAL("BM_TenBandGraphicEQ", "ratio_12sections", 1.3, "ten-band EQ / twelve plain sections");

}  // namespace

VELKARI_BENCH_MAIN();

#include "modules/multi_filter.h"
#include "modules/ten_band_graphic_eq.h"

#include "filter_reference.h"
#include "module_test_support.h"
#include "project/dsp_filter_control.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

namespace {

using module_test::selectModule;

std::vector<float> noise(size_t n)
{
    std::vector<float> v(n);
    unsigned s = 12345;
    for (float& x : v) {
        s = s * 1103515245u + 12345u;
        x = static_cast<float>(static_cast<int>((s >> 8) % 40001) - 20000);
    }
    return v;
}

}  // namespace

TEST(TenBandGraphicEQTest, TwelveSlidersAtTheMiddle)
{
    CTenBandGraphicEQ eq;
    EXPECT_EQ(eq.m_nFilterType, 5001);
    EXPECT_EQ(eq.m_sFilterName, "Ten Band EQ + shelving");
    EXPECT_FALSE(eq.hasBlockDiagram());
    EXPECT_EQ(eq.countControlsOfType(100), 0);
    eq.initFilter(8192);
    EXPECT_EQ(eq.countControlsOfType(100), 12);
    EXPECT_EQ(eq.m_Controls.GetCount(), 0);
    const char* names[] = { "32 Hz", "64 Hz", "125 Hz", "250 Hz", "500 Hz", "1 kHz",
                            "2 kHz", "4 kHz", "8 kHz", "16 kHz", "Lo Shelf", "Hi Shelf" };
    int pos = 0;
    for (int i = 0; i < 12; ++i) {
        CDSPFilterControl* c = eq.getControlByID(i);
        ASSERT_NE(c, nullptr) << i;
        EXPECT_EQ(c->m_sControlName, names[i]);
        EXPECT_EQ(c->m_sControlUnits, "dB");
        EXPECT_EQ(c->m_nSliderPos, 128);
        EXPECT_EQ(c->m_sValueText, "0.00");
        // The rack walks the sliders in slot order.
        EXPECT_EQ(eq.findNextControlOfType(100, &pos), c) << i;
    }
    EXPECT_EQ(eq.findNextControlOfType(100, &pos), nullptr);
    EXPECT_EQ(eq.getControlByID(11)->m_sControlName, "Hi Shelf");
    EXPECT_EQ(eq.getControlByID(12), nullptr);
    EXPECT_EQ(eq.countControlsOfType(101), 0);
}

TEST(TenBandGraphicEQTest, FlatSettingIsUnityAndLeavesTheInputAlone)
{
    CTenBandGraphicEQ eq;
    selectModule(eq, 44100);
    std::vector<float> in = noise(4096);
    const std::vector<float> original = in;
    std::vector<float> out(in.size());
    eq.processBlock(in.data(), out.data(), 2, static_cast<UINT>(in.size()), 0);
    EXPECT_EQ(in, original);  // the caller's buffer is not scaled
    for (size_t i = 0; i < in.size(); ++i)
        ASSERT_NEAR(out[i], in[i], 1e-3f * 20000.0f) << i;
    // In place as well.
    std::vector<float> same = original;
    eq.processBuffer(same.data(), same.data(), 2, static_cast<UINT>(same.size()), 0);
    for (size_t i = 0; i < same.size(); ++i)
        ASSERT_NEAR(same[i], original[i], 1e-3f * 20000.0f) << i;
}

TEST(TenBandGraphicEQTest, EachBandBoostsAtItsCentre)
{
    struct Case { int id; double freq; const char* text; };
    const Case cases[] = { { 3, 250, "12.00" }, { 5, 1000, "12.00" }, { 9, 16000, "12.00" } };
    for (const Case& k : cases) {
        CTenBandGraphicEQ eq;
        selectModule(eq, 44100);
        eq.setControlValue(k.id, 256);
        CDSPFilterControl* c = eq.getControlByID(k.id);
        EXPECT_EQ(c->m_sValueText, k.text);
        EXPECT_FLOAT_EQ(eq.getSection(k.id)->m_fGain, 12.0f);
        eq.prepareForPlay();
        const double g = ref::measureGain([&](float* b, unsigned n) { eq.processBlock(b, b, 2, n, 0); }, k.freq, 44100);
        EXPECT_NEAR(g, ref::dbToGain(12), 0.02 * ref::dbToGain(12)) << k.id;
    }
    // Typed values reach the matching section only.
    CTenBandGraphicEQ eq;
    selectModule(eq, 44100);
    eq.setControlText(10, "-6", false);
    EXPECT_FLOAT_EQ(eq.getSection(10)->m_fGain, -6.0f);
    EXPECT_FLOAT_EQ(eq.getSection(0)->m_fGain, 0.0f);
    eq.prepareForPlay();
    EXPECT_NEAR(ref::measureGain([&](float* b, unsigned n) { eq.processBlock(b, b, 2, n, 0); }, 20, 44100),
                ref::magnitude(ref::lowShelf(100, -6, 44100), 20, 44100), 0.01);
}

TEST(TenBandGraphicEQTest, SectionsFollowTheStreamRate)
{
    CTenBandGraphicEQ eq;
    selectModule(eq, 48000);
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(eq.getSection(i)->m_nSampleRate, 48000);
    eq.setControlValue(9, 256);  // 16 kHz to +12 dB
    const ref::Coeffs r = ref::graphicA(16000, 12, 48000);
    EXPECT_NEAR(eq.getSection(9)->m_fa0, r.a0, 2e-6);
    eq.prepareForPlay();
    const double g = ref::measureGain([&](float* b, unsigned n) { eq.processBlock(b, b, 2, n, 0); }, 16000, 48000);
    EXPECT_NEAR(g, ref::dbToGain(12), 0.02 * ref::dbToGain(12));

    eq.m_nChannels = 1;
    eq.setBitDepth(24);
    eq.prepareForPlay();
    EXPECT_EQ(eq.getSection(4)->m_nChannels, 1);
    EXPECT_EQ(eq.getSection(4)->m_nBitDepth, 24);
}

TEST(TenBandGraphicEQTest, ReselectionBringsEveryGainBackToZero)
{
    CTenBandGraphicEQ eq;
    selectModule(eq, 44100);
    eq.setControlValue(2, 0);
    EXPECT_FLOAT_EQ(eq.getSection(2)->m_fGain, -12.0f);
    selectModule(eq, 44100);
    EXPECT_FLOAT_EQ(eq.getSection(2)->m_fGain, 0.0f);
    EXPECT_EQ(eq.getControlByID(2)->m_sValueText, "0.00");
}

TEST(TenBandGraphicEQTest, ParameterTableGathersTheSectionsTables)
{
    CTenBandGraphicEQ eq;
    EXPECT_EQ(eq.getParameterTable()->getRows(), 0);
    eq.initFilter(8192);
    EXPECT_EQ(eq.getParameterTable()->getRows(), 12 * 64);
    eq.prepareForPlay();
    const CFloatArray* t = eq.getParameterTable();
    EXPECT_EQ(t->getRows(), 12 * 65);
    EXPECT_EQ(t->getCols(), 13);
}

TEST(TenBandGraphicEQTest, TheChainGivesTheBitsOfEverySectionScalingItsOwnBuffer)
{
    // Each section on its own scales its buffer from +-32768 to +-1.0 and
    // back. Two equalisers set alike: one processes, the other's sections run
    // one after the other exactly so. Material: full-scale noise, huge values,
    // values in the denormal range, non-finite samples, blocks of odd length
    // and longer than 8192. At 22.05 kHz the 16 kHz band lies above the
    // Nyquist frequency and its section is unstable: its output grows until
    // the scaled value overflows, and on past that.
    const int order[12] = { 10, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11 };
    std::vector<float> material = noise(2 * 9000);
    for (size_t i = 3000; i < 3400; ++i)
        material[i] *= 1e31f;
    for (size_t i = 5000; i < 5400; ++i)
        material[i] *= 1e-42f;
    material[6001] = std::numeric_limits<float>::quiet_NaN();
    material[7002] = std::numeric_limits<float>::infinity();
    for (int rate : { 44100, 22050 })
        for (UINT channels : { 2u, 1u }) {
            auto setUp = [rate](CTenBandGraphicEQ& eq) {
                selectModule(eq, rate);
                for (int band = 0; band < 12; ++band)
                    eq.setControlValue(band, (40 + 53 * band) % 257);
                eq.setControlValue(9, 256);
                eq.prepareForPlay();
            };
            CTenBandGraphicEQ eq, sections;
            setUp(eq);
            setUp(sections);
            size_t done = 0;
            for (UINT n : { 128u, 129u, 4000u, 10000u, 64u, 3u }) {
                if (done + n > material.size())
                    break;
                SCOPED_TRACE("rate " + std::to_string(rate) + ", channels " + std::to_string(channels) +
                             ", block of " + std::to_string(n));
                const std::vector<float> in(material.begin() + static_cast<long>(done),
                                            material.begin() + static_cast<long>(done + n));
                std::vector<float> out(n);
                eq.processBuffer(const_cast<float*>(in.data()), out.data(), channels, n, 0);
                std::vector<float> want(n);
                for (UINT i = 0; i < n; ++i)
                    want[i] = in[i] * 0.25f;
                for (int s : order)
                    sections.getSection(s)->processBuffer(want.data(), want.data(), channels, n, 0);
                for (float& v : want)
                    v *= 4.0f;
                for (UINT i = 0; i < n; ++i)
                    ASSERT_EQ(0, std::memcmp(&out[i], &want[i], sizeof(float)))
                        << "sample " << i << ": " << out[i] << " instead of " << want[i];
                done += n;
            }
        }
}

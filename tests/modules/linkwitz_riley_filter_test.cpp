#include "modules/linkwitz_riley_filter.h"
#include "modules/lwr_bpf.h"

#include "filter_reference.h"
#include "project/dsp_filter_control.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

void expectCoefficients(const CMultiFilter& f, const ref::Coeffs& r, const char* what)
{
    EXPECT_NEAR(f.m_fa0, r.a0, 2e-6) << what;
    EXPECT_NEAR(f.m_fa1, r.a1, 2e-6) << what;
    EXPECT_NEAR(f.m_fa2, r.a2, 2e-6) << what;
    EXPECT_NEAR(f.m_fb1, r.b1, 2e-6) << what;
    EXPECT_NEAR(f.m_fb2, r.b2, 2e-6) << what;
}

std::vector<std::string> split(const std::string& s, char sep)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t p = s.find(sep, start);
        parts.push_back(s.substr(start, p == std::string::npos ? std::string::npos : p - start));
        if (p == std::string::npos)
            return parts;
        start = p + 1;
    }
}

}  // namespace

TEST(LinkwitzRileyFilterTest, LowAndHighPassShareTheirPoles)
{
    CLinkwitzRileyFilter f;
    EXPECT_EQ(f.m_nFilterType, 1006);
    EXPECT_EQ(f.m_sFilterName, "Linkwitz-Riley Filter");
    f.initFilter(8192);
    EXPECT_EQ(f.countControlsOfType(100), 2);
    EXPECT_EQ(f.getControlByID(0)->m_sControlName, "fc");
    EXPECT_EQ(f.getControlByID(4)->m_sControlName, "Output Volume");
    expectCoefficients(f, ref::linkwitzRiley(false, 1000, 44100), "LPF");
    const float b1 = f.m_fb1, b2 = f.m_fb2;
    f.m_uFilterType = 311;
    f.setControlValue(30, 311);
    expectCoefficients(f, ref::linkwitzRiley(true, 1000, 44100), "HPF");
    EXPECT_EQ(f.m_fb1, b1);
    EXPECT_EQ(f.m_fb2, b2);
}

TEST(LinkwitzRileyFilterTest, MeasuredCrossoverPointIsSixDecibelsDown)
{
    for (UINT type : { 310u, 311u }) {
        CLinkwitzRileyFilter f;
        f.m_uFilterType = type;
        f.m_nSampleRate = 48000;
        f.initFilter(8192);
        f.setControlText(0, "2000", false);
        f.prepareForPlay();
        EXPECT_NEAR(ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, 2000, 48000),
                    0.5, 0.005);
        f.prepareForPlay();
        const double stop = type == 310 ? 16000.0 : 200.0;
        const double g = ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, stop, 48000);
        EXPECT_NEAR(g, ref::magnitude(ref::linkwitzRiley(type == 311, 2000, 48000), stop, 48000), 1e-3);
    }
}

TEST(LinkwitzRileyFilterTest, CoefficientTextHas25EqualLinesOfTenFields)
{
    CLinkwitzRileyFilter f;
    f.initFilter(8192);
    f.setControlText(0, "2500", false);
    const float gain = f.m_fGain;
    const std::string text = f.getCoefficientText(201, 24).str();
    std::vector<std::string> lines = split(text, '\n');
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines.back(), "");
    lines.pop_back();
    for (const std::string& line : lines)
        EXPECT_EQ(line, lines[0]);
    const std::vector<std::string> fields = split(lines[0], ',');
    ASSERT_EQ(fields.size(), 10u);
    EXPECT_EQ(fields[6], "");
    const ref::Coeffs r = ref::linkwitzRiley(false, 2500, 44100);
    EXPECT_NEAR(std::stod(fields[0]), r.a0, 1e-7);
    EXPECT_NEAR(std::stod(fields[2]), r.a2, 1e-7);
    EXPECT_EQ(fields[3], "0.00000000");   // d0
    EXPECT_EQ(fields[4], "1.00000000");   // m
    EXPECT_EQ(fields[5], "1.00000000");   // n
    EXPECT_NEAR(std::stod(fields[7]), r.b1, 1e-7);
    EXPECT_NEAR(std::stod(fields[8]), r.b2, 1e-7);
    EXPECT_EQ(fields[9], "1.00000000");   // c0
    EXPECT_EQ(f.m_fGain, gain);
}

TEST(LinkwitzRileyFilterTest, InvertNegatesTheOutput)
{
    CLinkwitzRileyFilter a, b;
    a.initFilter(8192);
    b.initFilter(8192);
    b.m_bInvertOutput = true;
    std::vector<float> in = { 1000, 200, -3000, 40, 500, -60 }, oa(6), ob(6);
    a.processBlock(in.data(), oa.data(), 2, 6, 0);
    b.processBlock(in.data(), ob.data(), 2, 6, 0);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(ob[i], -oa[i]);
}

TEST(LWRBandPassTest, TwoSectionsHighPassOfLowPass)
{
    CLWR_BPF f;
    EXPECT_EQ(f.m_nFilterType, 1008);
    EXPECT_EQ(f.m_sFilterName, "Linkwitz-Riley BPF");
    EXPECT_EQ(f.getModuleKind(), 601);
    EXPECT_FALSE(f.hasBlockDiagram());
    f.initFilter(8192);
    ASSERT_NE(f.getControlByID(0), nullptr);
    EXPECT_EQ(f.getControlByID(0)->m_sControlName, "Fc Low");
    EXPECT_EQ(f.getControlByID(0)->m_sValueText, "500");
    EXPECT_EQ(f.getControlByID(1)->m_sControlName, "Fc High");
    EXPECT_EQ(f.countControlsOfType(100), 2);
    EXPECT_EQ(f.m_Controls.GetCount(), 0);
    f.prepareForPlay();

    // Against two plain reference sections.
    ref::Section lp { ref::linkwitzRiley(false, 2000, 44100) }, hp { ref::linkwitzRiley(true, 500, 44100) };
    std::vector<float> buf(512);
    for (size_t i = 0; i < buf.size(); ++i)
        buf[i] = static_cast<float>(((i * 7919) % 2001) - 1000.0);
    std::vector<float> in = buf;
    f.processBuffer(buf.data(), buf.data(), 1, 512, 0);
    for (size_t i = 0; i < buf.size(); ++i)
        EXPECT_NEAR(buf[i], hp.step(lp.step(in[i])), 0.05) << i;

    // In the middle the gain is the product of the two sections'.
    f.prepareForPlay();
    const double g = ref::measureGain([&](float* b, unsigned n) { f.processBuffer(b, b, 2, n, 0); }, 1000, 44100);
    EXPECT_NEAR(g, ref::magnitude(lp.c, 1000, 44100) * ref::magnitude(hp.c, 1000, 44100), 2e-3);

    // A slider reaches its section.
    f.setControlText(1, "4000", false);
    EXPECT_EQ(f.getControlByID(1)->m_sValueText, "4000");
}

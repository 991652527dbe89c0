#include "modules/fir_designer.h"

#include "audio/host/user_dsp_filter.h"
#include "fir_test_support.h"
#include "modules/module_catalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using fir_test::convolve;
using fir_test::randomSignal;

TEST(FIRDesignerTest, IdentityAndGainControl)
{
    auto fir = std::make_unique<CFIRDesigner>();
    EXPECT_STREQ(fir->m_PlugInName, "FIR Rezizido");
    EXPECT_EQ(fir->m_nTaps, 1024);
    for (int k = 0; k < 1024; ++k) {
        ASSERT_EQ(fir->m_fFIRCoeffLeft[k], 0.0f);
        ASSERT_EQ(fir->m_fFIRCoeffRight[k], 0.0f);
    }
    ASSERT_EQ(fir->m_UIControlList.count(), 1);
    fir_test::expectGainControl(fir->m_UIControlList.getAt(0), &fir->m_fGain_dB);

    std::unique_ptr<CPlugIn> made(createFIRDesignerPlugIn());
    ASSERT_NE(dynamic_cast<CFIRDesigner*>(made.get()), nullptr);
}

TEST(FIRDesignerTest, SilentUntilItHasCoefficients)
{
    auto fir = std::make_unique<CFIRDesigner>();
    fir->prepareForPlay();
    const std::vector<float> x = randomSignal(2000, 5);
    for (size_t n = 0; n < x.size(); ++n) {
        float in[2] = {x[n], x[n]}, out[2] = {-9.0f, -9.0f};
        fir->processAudioFrame(in, out, 2, 2);
        ASSERT_EQ(out[0], 0.0f) << n;
        ASSERT_EQ(out[1], 0.0f) << n;
    }
}

TEST(FIRDesignerTest, RunsTheDesignedFilterOnTheLeftInput)
{
    auto fir = std::make_unique<CFIRDesigner>();
    // A windowed-sinc low-pass of 63 taps, written as the design panel does.
    std::vector<float> h(63);
    for (int k = 0; k < 63; ++k) {
        const double m = k - 31;
        const double sinc = (m == 0) ? 0.25 : std::sin(0.25 * M_PI * m) / (M_PI * m);
        h[k] = static_cast<float>(sinc * (0.54 - 0.46 * std::cos(2 * M_PI * k / 62)));
    }
    std::copy(h.begin(), h.end(), fir->m_fFIRCoeffLeft);
    fir->m_fFIRCoeffRight[0] = 5.0f;  // the right set takes no part
    fir->commitCoefficients();
    fir->prepareForPlay();
    const std::vector<float> x = randomSignal(1500, 6);
    const std::vector<double> y = convolve(x, h.data(), 63);
    for (size_t n = 0; n < x.size(); ++n) {
        float in[1] = {x[n]}, out[1];
        fir->processAudioFrame(in, out, 1, 1);
        ASSERT_NEAR(out[0], y[n], 1e-5) << n;
    }
}

TEST(FIRDesignerTest, TapCountNeverReachesPastTheArrays)
{
    struct Case {
        int taps;
        int used;
    } cases[] = {{1025, 1024}, {100000, 1024}, {3, 3}, {-7, 0}};
    for (const Case& c : cases) {
        auto fir = std::make_unique<CFIRDesigner>();
        for (int k = 0; k < 1024; ++k)
            fir->m_fFIRCoeffLeft[k] = 1.0f;
        fir->m_nTaps = c.taps;  // as a design might leave it
        fir->commitCoefficients();
        fir->prepareForPlay();
        float in[1] = {1.0f}, out[1] = {0.0f};
        for (int n = 0; n < 1100; ++n)
            fir->processAudioFrame(in, out, 1, 1);
        // A step through c.used unit taps settles at c.used.
        EXPECT_FLOAT_EQ(out[0], static_cast<float>(c.used)) << c.taps;
    }
    // The load entry clamps too.
    auto fir = std::make_unique<CFIRDesigner>();
    std::vector<float> h(1025, 1.0f);
    fir->loadCoefficients(h.data(), h.data(), 1025);
    EXPECT_EQ(fir->m_nTaps, 1024);
}

TEST(FIRDesignerTest, ThroughItsModuleWrapperWithGain)
{
    CUserDSPFilter module;
    module.setPlugIn(createFIRDesignerPlugIn());
    EXPECT_EQ(CString(module.m_sFilterName), CString("FIR Rezizido"));
    module.createControls();
    module.initFilter(8192);
    module.prepareForPlay();
    auto* fir = static_cast<CFIRDesigner*>(module.getPlugIn());
    const float h[2] = {1.0f, -1.0f};  // a first difference
    fir->loadCoefficients(h, nullptr, 2);
    module.setControlText(0, "12", false);  // the "Gain" control, in dB
    EXPECT_FLOAT_EQ(fir->m_fGain_dB, 12.0f);

    std::vector<float> in = {1000.0f, 1000.0f, 3000.0f, 3000.0f};  // two stereo frames
    std::vector<float> out(4);
    ASSERT_TRUE(module.processBuffer(in.data(), out.data(), 2, 4, 0));
    const double g = std::pow(10.0, 12.0 / 20.0);
    EXPECT_NEAR(out[0], 1000.0 * g, 0.05);
    EXPECT_NEAR(out[2], 2000.0 * g, 0.05);
    EXPECT_EQ(out[1], out[0]);
    module.deletePlugIn();
}

}  // namespace

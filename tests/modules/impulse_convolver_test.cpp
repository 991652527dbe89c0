#include "modules/impulse_convolver.h"

#include "audio/host/user_dsp_filter.h"
#include "fir_test_support.h"
#include "modules/module_catalogue.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <thread>
#include <vector>

namespace {

using fir_test::convolve;
using fir_test::randomSignal;

TEST(ImpulseConvolverTest, IdentityAndGainControl)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    EXPECT_STREQ(conv->m_PlugInName, "ImpulseConvolver1024");
    EXPECT_EQ(conv->m_nTaps, 1024);
    EXPECT_EQ(conv->m_nNumChannels, 2);
    EXPECT_EQ(conv->m_nSampleRate, 44100);
    EXPECT_EQ(conv->m_nBitDepth, 16);
    EXPECT_FLOAT_EQ(conv->m_h_Left[0], 1.0f);
    EXPECT_FLOAT_EQ(conv->m_h_Right[0], 1.0f);
    EXPECT_FLOAT_EQ(conv->m_h_Left[1], 0.0f);

    ASSERT_EQ(conv->m_UIControlList.count(), 1);
    const CUICtrl* c = conv->m_UIControlList.getAt(0);
    fir_test::expectGainControl(c, &conv->m_fGain_dB);
    EXPECT_EQ(c->uUserDataType, 1u);
    EXPECT_EQ(c->m_pUserCookedIntData, nullptr);
    EXPECT_EQ(c->m_pUserCookedDoubleData, nullptr);
    EXPECT_EQ(c->m_pUserCookedUINTData, nullptr);
    EXPECT_FLOAT_EQ(c->fInitUserFloatValue, 0.0f);

    // Building the UI again keeps one "Gain" control.
    EXPECT_TRUE(conv->reinitUI(0));
    EXPECT_EQ(conv->m_UIControlList.count(), 1);
    EXPECT_TRUE(conv->extraHookA());
    EXPECT_TRUE(conv->extraHookB());
    EXPECT_TRUE(conv->userInterfaceChange(0));

    std::unique_ptr<CPlugIn> made(createImpulseConvolverPlugIn());
    ASSERT_NE(dynamic_cast<CImpulseConvolver*>(made.get()), nullptr);
    EXPECT_STREQ(made->m_PlugInName, "ImpulseConvolver1024");
}

TEST(ImpulseConvolverTest, FreshConvolverIsAStraightWire)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    conv->prepareForPlay();
    const std::vector<float> x = randomSignal(3000, 1);
    for (size_t n = 0; n < x.size(); ++n) {
        float in[2] = {x[n], 0.25f};
        float out[2] = {-9.0f, -9.0f};
        conv->processAudioFrame(in, out, 1, 1);
        ASSERT_EQ(out[0], x[n]) << n;
        ASSERT_EQ(out[1], -9.0f) << n;  // one channel: only output 0 is written
    }
    // Stereo input: the left input on both outputs, the right one ignored.
    float in[2] = {0.5f, -0.75f}, out[2] = {0.0f, 0.0f};
    conv->processAudioFrame(in, out, 2, 2);
    EXPECT_EQ(out[0], 0.5f);
    EXPECT_EQ(out[1], 0.5f);
}

TEST(ImpulseConvolverTest, OutputIsTheConvolutionWithTheLoadedResponse)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    const std::vector<float> hl = randomSignal(1024, 2);
    const std::vector<float> hr = randomSignal(1024, 3);
    conv->loadImpulseResponse(hl.data(), hr.data(), 1024);
    EXPECT_EQ(conv->m_nIRLength, 1024);
    EXPECT_EQ(conv->m_h_Right[5], hr[5]);
    conv->prepareForPlay();

    const std::vector<float> x = randomSignal(2500, 4);
    const std::vector<double> y = convolve(x, hl.data(), 1024);
    // Through whole interleaved buffers of 128 frames, stereo.
    std::vector<float> buffer(256);
    for (size_t start = 0; start < x.size(); start += 128) {
        const size_t frames = std::min<size_t>(128, x.size() - start);
        for (size_t f = 0; f < frames; ++f) {
            buffer[2 * f] = x[start + f];
            buffer[2 * f + 1] = 1.0f;  // the right input takes no part
        }
        conv->processInterleavedBuffer(buffer.data(), buffer.data(), 2, 2, static_cast<UINT>(2 * frames));
        for (size_t f = 0; f < frames; ++f) {
            ASSERT_NEAR(buffer[2 * f], y[start + f], 2e-4) << start + f;
            ASSERT_EQ(buffer[2 * f + 1], buffer[2 * f]);
        }
    }
}

TEST(ImpulseConvolverTest, GainScalesTheOutput)
{
    struct Case {
        float dB;
        double factor;
    } cases[] = {{-96.0f, 1.585e-5}, {12.0f, 3.981}, {0.0f, 1.0}, {-6.0f, 0.50119}};
    for (const Case& c : cases) {
        auto conv = std::make_unique<CImpulseConvolver>();
        conv->m_fGain_dB = c.dB;
        float in[1] = {0.5f}, out[1] = {0.0f};
        conv->processAudioFrame(in, out, 1, 1);
        EXPECT_NEAR(out[0] / 0.5, c.factor, c.factor * 1e-3) << c.dB;
    }
}

TEST(ImpulseConvolverTest, PrepareForPlayClearsTheLineButKeepsTheTaps)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    const float h[3] = {0.5f, 0.25f, 0.125f};
    conv->loadImpulseResponse(h, nullptr, 3);
    EXPECT_EQ(conv->m_h_Right[1], 0.25f);  // no right side: a copy of the left
    float in[1] = {1.0f}, out[1];
    for (int i = 0; i < 10; ++i)
        conv->processAudioFrame(in, out, 1, 1);
    conv->prepareForPlay();
    EXPECT_EQ(conv->m_nWriteIndex, 0);
    const float expected[5] = {0.5f, 0.75f, 0.875f, 0.875f, 0.875f};  // step response, from silence
    for (float e : expected) {
        conv->processAudioFrame(in, out, 1, 1);
        EXPECT_FLOAT_EQ(out[0], e);
    }
}

TEST(ImpulseConvolverTest, WrittenTapsTakeEffectOnlyWhenCommitted)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    conv->prepareForPlay();
    // The analyzer writes the public array on the UI thread ...
    std::fill(conv->m_h_Left, conv->m_h_Left + 1024, 0.0f);
    conv->m_h_Left[0] = 2.0f;
    float in[1] = {1.0f}, out[1];
    conv->processAudioFrame(in, out, 1, 1);
    EXPECT_EQ(out[0], 1.0f);  // ... and the running filter does not see half of it
    conv->commitImpulseResponse();
    conv->processAudioFrame(in, out, 1, 1);
    EXPECT_EQ(out[0], 2.0f);
}

TEST(ImpulseConvolverTest, OverlongResponseIsCutAt1024Taps)
{
    auto conv = std::make_unique<CImpulseConvolver>();
    std::vector<float> h(1025, 0.0f);
    h[0] = 1.0f;
    h[1024] = 100.0f;  // the 1025th tap of an order-1024 band-pass design
    std::vector<float> right(1025, 0.0f);
    conv->loadImpulseResponse(h.data(), right.data(), 1025);
    EXPECT_EQ(conv->m_nIRLength, 1024);
    conv->prepareForPlay();
    float in[1] = {1.0f}, out[1];
    conv->processAudioFrame(in, out, 1, 1);
    in[0] = 0.0f;
    for (int n = 1; n < 1100; ++n) {
        conv->processAudioFrame(in, out, 1, 1);
        ASSERT_EQ(out[0], 0.0f) << n;
    }
}

TEST(ImpulseConvolverTest, ThroughItsModuleWrapper)
{
    CUserDSPFilter module;
    module.setPlugIn(createImpulseConvolverPlugIn());
    EXPECT_EQ(CString(module.m_sFilterName), CString("ImpulseConvolver1024"));
    module.destroyControls();
    module.createControls();
    module.initFilter(8192);
    ASSERT_EQ(module.countControlsOfType(100), 1);
    module.prepareForPlay();
    auto* conv = static_cast<CImpulseConvolver*>(module.getPlugIn());
    const float h[2] = {0.5f, 0.5f};
    conv->loadImpulseResponse(h, h, 2);

    // The impulse measurement: 32767 on both channels, then zeros.
    std::vector<float> in(2048, 0.0f), out(2048, -1.0f);
    in[0] = in[1] = 32767.0f;
    ASSERT_TRUE(module.processBuffer(in.data(), out.data(), 2, 2048, 0));
    EXPECT_NEAR(out[0], 16383.5f, 0.01f);
    EXPECT_NEAR(out[1], 16383.5f, 0.01f);
    EXPECT_NEAR(out[2], 16383.5f, 0.01f);
    for (int i = 4; i < 2048; ++i)
        ASSERT_EQ(out[i], 0.0f) << i;
    module.deletePlugIn();
}

TEST(ImpulseConvolverTest, EveryBufferRunsOnOneWholeResponse)
{
    // The UI thread keeps loading responses h = c * unit impulse while the
    // audio side filters a constant 1: every output of one buffer must be the
    // same c, never a mixture of two sets.
    auto conv = std::make_unique<CImpulseConvolver>();
    conv->prepareForPlay();
    std::atomic<bool> done{false};
    std::thread ui([&] {
        std::vector<float> h(1024, 0.0f);
        for (int round = 1; round <= 3000; ++round) {
            for (int k = 0; k < 1024; ++k)
                h[k] = (k == 0) ? static_cast<float>(round) : 0.0f;
            conv->loadImpulseResponse(h.data(), h.data(), 1024);
        }
        done = true;
    });
    std::vector<float> buffer(64);
    int blocks = 0;
    while (!done || blocks < 10) {
        std::fill(buffer.begin(), buffer.end(), 1.0f);
        conv->processInterleavedBuffer(buffer.data(), buffer.data(), 1, 1, 64);
        // After the first frame every earlier input (all 1) is in the line too,
        // so a single-tap set c gives c on every frame.
        for (int i = 1; i < 64; ++i)
            ASSERT_EQ(buffer[i], buffer[0]) << "block " << blocks << " frame " << i;
        ++blocks;
    }
    ui.join();
}

}  // namespace

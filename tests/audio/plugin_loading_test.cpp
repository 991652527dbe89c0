// Real plug-in modules, built from the SDK files, loaded the way the host
// loads them.
#include "audio/plugin/plugin.h"
#include "test_plugin_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using LoadedPlugIn = velkari::test::TestPlugInModule;

TEST(PlugInLoadingTest, EveryTestModuleExportsTheContract)
{
    struct Case {
        const char* pName;
        bool bInterleaved, bChannels, bOutputOnly;
    };
    for (const Case& c : {Case{"VelkariTestGain", false, false, false},
                          Case{"VelkariTestGainInterleaved", true, false, false},
                          Case{"VelkariTestGainChannels", false, true, false},
                          Case{"VelkariTestSynth", false, false, true}}) {
        SCOPED_TRACE(c.pName);
        LoadedPlugIn plugin(c.pName);
        ASSERT_NE(plugin.module(), nullptr) << GetLoaderErrorText().GetString();
        ASSERT_NE(plugin.versionProc(), nullptr);
        EXPECT_EQ(plugin.versionProc()(), 61);
        ASSERT_NE(plugin.get(), nullptr);
        EXPECT_STREQ(plugin->m_PlugInName, c.pName);
        EXPECT_EQ(plugin->m_uAPIVersion, 61u);
        EXPECT_EQ(plugin->m_bWantInterleavedBuffer, c.bInterleaved);
        EXPECT_EQ(plugin->m_bWantChannelBuffers, c.bChannels);
        EXPECT_EQ(plugin->m_bOutputOnlyPlugIn, c.bOutputOnly);
        EXPECT_FLOAT_EQ(plugin->m_fMIDINoteFreqTable[69], 440.0f);
        EXPECT_GE(plugin->m_UIControlList.count(), 1);

        // The module carries the plug-in's name, so it finds its own folder.
        char* pFolder = plugin->getMyDLLDirectory();
        ASSERT_NE(pFolder, nullptr);
        EXPECT_STREQ(pFolder, VELKARI_TEST_PLUGIN_DIR);
        delete[] pFolder;

        // Nothing but the two exports is visible.
        EXPECT_EQ(GetProcAddress(plugin.module(), "_ZN7CPlugInC2Ev"), nullptr);
    }
}

TEST(PlugInLoadingTest, GainPlugInPublishesItsControls)
{
    LoadedPlugIn plugin("VelkariTestGain");
    ASSERT_NE(plugin.get(), nullptr);
    ASSERT_EQ(plugin->m_UIControlList.count(), 2);
    const CUICtrl* pGain = plugin->m_UIControlList.getAt(0);
    EXPECT_EQ(pGain->uControlType, 100u);
    EXPECT_EQ(pGain->uUserDataType, static_cast<UINT>(floatData));
    EXPECT_STREQ(pGain->cControlName, "Gain");
    EXPECT_EQ(pGain->cControlName, pGain->m_cControlNameText) << "the list holds copies";
    ASSERT_NE(pGain->m_pUserCookedFloatData, nullptr);
    const CUICtrl* pPolarity = plugin->m_UIControlList.getAt(1);
    EXPECT_EQ(pPolarity->uControlType, 102u);
    EXPECT_EQ(pPolarity->uUserDataType, static_cast<UINT>(UINTData));
    EXPECT_STREQ(pPolarity->cEnumeratedList, "NORMAL,INVERT");
    EXPECT_EQ(plugin->m_UIControlList.countSliderAndRadioControls(), 2);
    EXPECT_EQ(plugin->findControlByID(1), pPolarity);
}

TEST(PlugInLoadingTest, GainPlugInProcessesFramesThroughItsControls)
{
    LoadedPlugIn plugin("VelkariTestGain");
    ASSERT_NE(plugin.get(), nullptr);
    float in[2] = {0.5f, -0.25f};
    float out[2] = {};

    ASSERT_TRUE(plugin->processAudioFrame(in, out, 2, 2));
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], -0.25f);

    plugin->setNormalizedValue(0, 0.25f); // gain 0.5
    EXPECT_FLOAT_EQ(*plugin->m_UIControlList.getAt(0)->m_pUserCookedFloatData, 0.5f);
    EXPECT_EQ(plugin->getUserVariable(0), 1.0f) << "userInterfaceChange ran in the module";
    EXPECT_EQ(plugin->getUserVariable(1), 0.0f);
    plugin->processAudioFrame(in, out, 2, 2);
    EXPECT_FLOAT_EQ(out[0], 0.25f);
    EXPECT_FLOAT_EQ(out[1], -0.125f);

    plugin->setNormalizedValue(1, 1.0f); // INVERT
    EXPECT_EQ(*plugin->m_UIControlList.getAt(1)->m_pUserCookedUINTData, 1u);
    EXPECT_EQ(plugin->getUserVariable(1), 1.0f);
    plugin->processAudioFrame(in, out, 2, 2);
    EXPECT_FLOAT_EQ(out[0], -0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.125f);

    // Mono in, stereo out.
    float mono = 0.8f;
    plugin->processAudioFrame(&mono, out, 1, 2);
    EXPECT_FLOAT_EQ(out[0], -0.4f);
    EXPECT_FLOAT_EQ(out[1], -0.4f);
}

TEST(PlugInLoadingTest, BufferPlugInsGiveTheSameResultAsTheFramePlugIn)
{
    const float input[8] = {0.1f, -0.2f, 0.3f, -0.4f, 0.5f, -0.6f, 0.7f, -0.8f};
    LoadedPlugIn frame("VelkariTestGain");
    LoadedPlugIn interleaved("VelkariTestGainInterleaved");
    LoadedPlugIn channels("VelkariTestGainChannels");
    ASSERT_TRUE(frame.get() && interleaved.get() && channels.get());
    for (CPlugIn* p : {frame.get(), interleaved.get(), channels.get()})
        p->setNormalizedValue(0, 0.75f); // gain 1.5

    float expected[8];
    for (int f = 0; f < 4; ++f) {
        float in[2] = {input[2 * f], input[2 * f + 1]};
        frame->processAudioFrame(in, &expected[2 * f], 2, 2);
    }

    float in[8];
    std::memcpy(in, input, sizeof in);
    float out[8] = {};
    ASSERT_TRUE(interleaved->processInterleavedBuffer(in, out, 2, 2, 8));
    for (int i = 0; i < 8; ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;

    float left[4], right[4], outLeft[4] = {}, outRight[4] = {};
    for (int f = 0; f < 4; ++f) {
        left[f] = input[2 * f];
        right[f] = input[2 * f + 1];
    }
    float* ins[2] = {left, right};
    float* outs[2] = {outLeft, outRight};
    ASSERT_TRUE(channels->processChannelBuffers(ins, outs, 2, 4));
    for (int f = 0; f < 4; ++f) {
        EXPECT_FLOAT_EQ(outLeft[f], expected[2 * f]) << f;
        EXPECT_FLOAT_EQ(outRight[f], expected[2 * f + 1]) << f;
    }
    EXPECT_FLOAT_EQ(expected[0], 0.15f);
}

TEST(PlugInLoadingTest, SynthPlaysTheNoteItIsGiven)
{
    LoadedPlugIn synth("VelkariTestSynth");
    ASSERT_NE(synth.get(), nullptr);
    synth->m_nSampleRate = 44100;
    ASSERT_TRUE(synth->prepareForPlay());

    // One second of output: zero crossings count the frequency, the peak the velocity.
    auto render = [&](int& nCrossings, float& fPeak) {
        nCrossings = 0;
        fPeak = 0.0f;
        float fLast = 0.0f;
        for (int i = 0; i < 44100; ++i) {
            float out[2] = {1.0f, 1.0f};
            synth->processAudioFrame(nullptr, out, 0, 2);
            EXPECT_EQ(out[0], out[1]);
            if ((fLast < 0.0f) != (out[0] < 0.0f) && i > 0)
                ++nCrossings;
            fPeak = std::max(fPeak, std::fabs(out[0]));
            fLast = out[0];
        }
    };
    int nCrossings = 0;
    float fPeak = 0.0f;
    render(nCrossings, fPeak);
    EXPECT_EQ(fPeak, 0.0f) << "silent before a note";

    ASSERT_TRUE(synth->noteOnReceived(0, 69, 127));
    EXPECT_EQ(synth->getUserVariable(0), 69.0f);
    render(nCrossings, fPeak);
    EXPECT_NEAR(nCrossings, 880, 2);
    EXPECT_NEAR(fPeak, 1.0f, 1e-3);

    synth->noteOnReceived(0, 57, 64); // A3 at half velocity
    render(nCrossings, fPeak);
    EXPECT_NEAR(nCrossings, 440, 2);
    EXPECT_NEAR(fPeak, 64.0f / 127.0f, 1e-3);

    synth->noteOffReceived(0, 60, 0, false); // another note: keeps sounding
    EXPECT_EQ(synth->getUserVariable(0), 57.0f);
    synth->noteOffReceived(0, 57, 0, false);
    render(nCrossings, fPeak);
    EXPECT_EQ(fPeak, 0.0f);

    synth->noteOnReceived(0, 81, 100);
    synth->noteOffReceived(0, 0, 0, true); // all notes off
    EXPECT_EQ(synth->getUserVariable(0), -1.0f);
}

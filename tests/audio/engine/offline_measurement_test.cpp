// Impulse and step responses of the current module.
#include "engine_test_support.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

class OfflineMeasurement : public ::testing::Test {
protected:
    void SetUp() override { m_Engine.setHost(&m_Host); }
    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

TEST_F(OfflineMeasurement, IdentityPlugInGivesFullScaleThenZeros)
{
    WrappedPlugIn gain("VelkariTestGain");
    m_Engine.setCurrentModule(gain.module());
    const struct {
        bool normalize;
        float first;
    } cases[] = {{false, 32767.0f / 32768.0f}, {true, 1.0f}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_Engine.measureImpulseResponse(c.normalize, 44100));
        const float* r = m_Engine.measurement().getImpulseResponse();
        EXPECT_FLOAT_EQ(r[0], c.first);
        EXPECT_FLOAT_EQ(r[1], c.first);
        for (int i = 2; i < 2048; ++i)
            ASSERT_EQ(r[i], 0.0f) << i;
    }
}

TEST_F(OfflineMeasurement, StepStartsWithAFrameOfZeros)
{
    ProbeModule identity;
    m_Engine.setCurrentModule(&identity);
    ASSERT_TRUE(m_Engine.measureStepResponse(false, 48000));
    const float* r = m_Engine.measurement().getStepResponse();
    EXPECT_EQ(r[0], 0.0f);
    EXPECT_EQ(r[1], 0.0f);
    EXPECT_FLOAT_EQ(r[2], 32767.0f / 32768.0f);
    EXPECT_FLOAT_EQ(r[2047], 32767.0f / 32768.0f);
    ASSERT_TRUE(m_Engine.measureStepResponse(true, 48000));
    EXPECT_FLOAT_EQ(m_Engine.measurement().getStepResponse()[2], 1.0f);
}

TEST_F(OfflineMeasurement, NormalisingUsesTheLargestMagnitudeAndLeavesSilenceFinite)
{
    WrappedPlugIn gain("VelkariTestGain");
    m_Engine.setCurrentModule(gain.module());
    gain.setInverted(true);
    ASSERT_TRUE(m_Engine.measureImpulseResponse(true, 44100));
    EXPECT_FLOAT_EQ(m_Engine.measurement().getImpulseResponse()[0], -1.0f) << "the sign is kept";

    gain.setInverted(false);
    gain.setGain(0.0f);
    ASSERT_TRUE(m_Engine.measureImpulseResponse(true, 44100));
    ASSERT_TRUE(m_Engine.prepareStepBuffer(true, 100, 44100));
    for (int i = 0; i < 2048; ++i)
        ASSERT_EQ(m_Engine.measurement().getImpulseResponse()[i], 0.0f) << i;
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(m_Engine.measurement().getStepResponseN()[i], 0.0f) << i;
}

TEST_F(OfflineMeasurement, VariableLengthsAndMilliseconds)
{
    ProbeModule identity;
    m_Engine.setCurrentModule(&identity);
    ASSERT_TRUE(m_Engine.prepareImpulseBufferMs(false, 10, 44100));
    EXPECT_EQ(m_Engine.measurement().m_nImpulseFramesN, 441);
    EXPECT_EQ(identity.counts[0], 882u);
    EXPECT_FLOAT_EQ(m_Engine.measurement().getImpulseResponseN()[0], 32767.0f / 32768.0f);
    ASSERT_TRUE(m_Engine.prepareStepBuffer(false, 3, 44100));
    EXPECT_EQ(m_Engine.measurement().m_nStepFramesN, 3);
}

TEST_F(OfflineMeasurement, TheMaterialsFormatIsKeptAndTheModuleGetsItBack)
{
    WrappedPlugIn gain("VelkariTestGain");
    m_Engine.setCurrentModule(gain.module());
    m_Engine.m_nChannels = 1;
    m_Engine.m_nBitDepth = 24;
    m_Engine.m_nSampleRate = 96000;
    gain.module()->m_nChannels = 1;
    gain.module()->m_nSampleRate = 96000;
    gain.module()->m_nBitDepth = 24;
    ASSERT_TRUE(m_Engine.measureImpulseResponse(false, 44100));
    EXPECT_EQ(m_Engine.m_nChannels, 1);
    EXPECT_EQ(m_Engine.m_nBitDepth, 24);
    EXPECT_EQ(m_Engine.m_nSampleRate, 96000);
    EXPECT_EQ(gain.module()->m_nChannels, 1);
    EXPECT_EQ(gain.module()->m_nBitDepth, 24);
    EXPECT_EQ(gain.module()->m_nSampleRate, 96000);
    EXPECT_EQ(gain.plugIn()->m_nNumChannels, 1);
    EXPECT_EQ(gain.plugIn()->m_nSampleRate, 96000);
}

TEST_F(OfflineMeasurement, RunsOnlyUnderTheGateAndRefusesWithoutAModule)
{
    EXPECT_FALSE(m_Engine.measureImpulseResponse(false, 44100));
    EXPECT_FALSE(m_Engine.prepareImpulseBuffer(false, 64, 44100));

    ProbeModule probe;
    m_Engine.setCurrentModule(&probe);
    m_Engine.setGateWaitBound(0);
    ASSERT_TRUE(m_Engine.gate().beginBuffer());  // a callback is using the module
    EXPECT_FALSE(m_Engine.measureImpulseResponse(false, 44100));
    EXPECT_EQ(probe.calls.load(), 0) << "never called from two threads";
    m_Engine.gate().endBuffer();
    EXPECT_TRUE(m_Engine.measureImpulseResponse(false, 44100));
    EXPECT_EQ(probe.calls.load(), 1);

    // The gate was closed around the call and is open again afterwards.
    EXPECT_TRUE(m_Engine.gate().beginBuffer());
    m_Engine.gate().endBuffer();
}

}  // namespace
}  // namespace velkari::test

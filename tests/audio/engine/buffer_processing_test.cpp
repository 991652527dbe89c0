// The per-buffer processing routines, driven directly: routing modes, gains,
// bypass, side-chain, meters, analyzer capture, the gate and the errors that
// a callback posts.
#include "engine_test_support.h"

#include "modules/oscillator.h"
#include "platform/prompt.h"

#include "comma_locale.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

struct Levels {
    float gIn = 0.8f;
    float gOut = 1.5f;
    float gPlugIn = 0.5f;
};

// What one frame becomes, for the gain plug-in, by routing mode.
void expectedFrame(int mode, int channels, const float* in, float* out, const Levels& k)
{
    if (channels == 1) {
        const float x = k.gIn * in[0];
        out[0] = mode <= 2 ? k.gOut * k.gPlugIn * x : k.gOut * k.gPlugIn * x + x;
        return;
    }
    const float a = k.gIn * in[0], b = k.gIn * in[1], m = 0.5f * a + 0.5f * b;
    switch (mode) {
    case 0:
    case 1:
        out[0] = out[1] = k.gOut * k.gPlugIn * m;
        break;
    case 2:
        out[0] = k.gOut * k.gPlugIn * a;
        out[1] = k.gOut * k.gPlugIn * b;
        break;
    case 3:
        out[0] = out[1] = k.gOut * k.gPlugIn * m + m;
        break;
    case 4:
        out[0] = out[1] = k.gOut * k.gPlugIn * m + m;
        break;
    default:
        out[0] = k.gOut * k.gPlugIn * a + a;
        out[1] = k.gOut * k.gPlugIn * b + b;
        break;
    }
}

class BufferProcessing : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_Engine.setHost(&m_Host);
        m_Engine.m_nTransportMode = CAudioEngine::kPlaying;
    }
    SF_INFO format(int channels)
    {
        SF_INFO info{};
        info.channels = channels;
        info.samplerate = 48000;
        return info;
    }

    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

TEST_F(BufferProcessing, GainPlugInScalesEveryRoutingModeForMonoAndStereo)
{
    for (const char* name : {"VelkariTestGain", "VelkariTestGainInterleaved", "VelkariTestGainChannels"}) {
        WrappedPlugIn gain(name);
        ASSERT_NE(gain.module(), nullptr) << name;
        Levels k;
        gain.setGain(k.gPlugIn);
        m_Engine.setCurrentModule(gain.module());
        m_Engine.m_fInputGain = k.gIn;
        m_Engine.m_fOutputGain = k.gOut;
        for (int channels : {1, 2}) {
            for (int mode = 0; mode <= 5; ++mode) {
                SCOPED_TRACE(std::string(name) + " channels " + std::to_string(channels) + " mode " + std::to_string(mode));
                m_Engine.setChannelMode(mode);
                const int frames = 64;
                std::vector<float> source = makeSignal(frames, channels);
                std::vector<float> in = source, out(source.size(), 99.0f);
                SF_INFO info = format(channels);
                ASSERT_TRUE(m_Engine.processBuffer(in.data(), out.data(), static_cast<int>(in.size()), false, &info));
                for (int f = 0; f < frames; ++f) {
                    float want[2];
                    expectedFrame(mode, channels, &source[static_cast<size_t>(f * channels)], want, k);
                    for (int c = 0; c < channels; ++c)
                        ASSERT_NEAR(out[static_cast<size_t>(f * channels + c)], want[c], 1e-5f) << "frame " << f;
                }
            }
        }
        m_Engine.setCurrentModule(nullptr);
    }
}

TEST_F(BufferProcessing, BuiltInModuleGetsTheStereoBufferAndModeZeroCopiesLeftToRight)
{
    ProbeModule probe(0.5f);
    m_Engine.setCurrentModule(&probe);
    const struct {
        int mode;
        bool rightIsLeft;
    } cases[] = {{0, true}, {2, false}};
    for (const auto& c : cases) {
        m_Engine.setChannelMode(c.mode);
        std::vector<float> source = makeSignal(32, 2), in = source, out(source.size());
        SF_INFO info = format(2);
        m_Engine.processBuffer(in.data(), out.data(), 64, false, &info);
        EXPECT_EQ(probe.lastChannels.load(), 2u);
        for (int f = 0; f < 32; ++f) {
            EXPECT_NEAR(out[static_cast<size_t>(2 * f)], 0.5f * source[static_cast<size_t>(2 * f)], 1e-6f);
            EXPECT_NEAR(out[static_cast<size_t>(2 * f + 1)],
                        0.5f * source[static_cast<size_t>(2 * f + (c.rightIsLeft ? 0 : 1))], 1e-6f);
        }
    }
}

TEST_F(BufferProcessing, BypassAndNoModulePassTheInputAndStoppedTransportIsSilent)
{
    WrappedPlugIn gain("VelkariTestGain");
    gain.setGain(0.25f);
    m_Engine.m_fInputGain = 0.5f;
    m_Engine.m_fOutputGain = 2.0f;
    const struct {
        const char* what;
        bool withModule;
        bool bypass;
        int transport;
        float factor;  // out = factor x in
    } cases[] = {
        {"bypassed", true, true, CAudioEngine::kPlaying, 1.0f},
        {"no module", false, false, CAudioEngine::kPlaying, 1.0f},
        {"processed", true, false, CAudioEngine::kPlaying, 0.25f},
        {"stopped", true, false, CAudioEngine::kStopped, 0.0f},
        {"paused", true, false, CAudioEngine::kPaused, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_Engine.setCurrentModule(c.withModule ? gain.module() : nullptr);
        m_Engine.m_bBypass = c.bypass;
        m_Engine.m_nTransportMode = c.transport;
        std::vector<float> source = makeSignal(64, 2), in = source, out(source.size(), 7.0f);
        SF_INFO info = format(2);
        m_Engine.processBuffer(in.data(), out.data(), 128, false, &info);
        for (size_t i = 0; i < out.size(); ++i)
            ASSERT_NEAR(out[i], c.factor * source[i], 1e-6f) << i;
    }
}

TEST_F(BufferProcessing, ListenPlaysTheSideChainFrameByFrameWhateverItsChannelCount)
{
    WrappedPlugIn gain("VelkariTestGain");
    m_Engine.setCurrentModule(gain.module());
    m_Engine.m_fSidechainGain_dB = 20.0f * std::log10(2.0f);
    m_Engine.m_bSidechainListen = true;
    m_Engine.m_fOutputGain = 0.5f;
    for (int sidechainChannels : {1, 2}) {
        SCOPED_TRACE(sidechainChannels);
        const int frames = 64;
        m_Engine.allocateFileBuffers(frames, 2, sidechainChannels);
        float* sc = m_Engine.getSidechainBuffer();
        ASSERT_NE(sc, nullptr);
        for (int i = 0; i < frames * sidechainChannels; ++i)
            sc[i] = 0.001f * static_cast<float>(i + 1);
        std::vector<float> in = makeSignal(frames, 2), out(in.size());
        m_Engine.processBuffer(in.data(), out.data(), frames * 2, false, nullptr);
        for (int f = 0; f < frames; ++f)
            for (int c = 0; c < 2; ++c) {
                const int source = f * sidechainChannels + std::min(c, sidechainChannels - 1);
                ASSERT_NEAR(out[static_cast<size_t>(2 * f + c)], 0.5f * 2.0f * 0.001f * static_cast<float>(source + 1), 1e-6f)
                    << "frame " << f << " channel " << c;
            }
    }
}

TEST_F(BufferProcessing, SideChainReachesThePlugInOnlyWhenThereIsOne)
{
    auto* probe = new SidechainProbePlugIn;
    WrappedPlugIn wrapped(probe, 48000);
    m_Engine.setCurrentModule(wrapped.module());
    m_Engine.m_bSidechainEnabled = true;
    const int frames = 64;

    m_Engine.allocateFileBuffers(frames, 2, 2);
    float* sc = m_Engine.getSidechainBuffer();
    for (int f = 0; f < frames; ++f) {
        sc[2 * f] = 0.3f;
        sc[2 * f + 1] = -0.2f;
    }
    std::vector<float> in = makeSignal(frames, 2), out(in.size());
    m_Engine.processBuffer(in.data(), out.data(), frames * 2, false, nullptr);
    EXPECT_GT(probe->calls.load(), 0);
    EXPECT_TRUE(probe->enabled.load());
    EXPECT_EQ(probe->channels.load(), 2u);
    EXPECT_FLOAT_EQ(probe->left.load(), 0.3f);
    EXPECT_FLOAT_EQ(probe->right.load(), -0.2f);

    // A file without a side-chain: enable and listen are ignored.
    m_Engine.allocateFileBuffers(frames, 2, 0);
    m_Engine.m_bSidechainListen = true;
    probe->calls = 0;
    std::vector<float> source = makeSignal(frames, 2);
    in = source;
    m_Engine.processBuffer(in.data(), out.data(), frames * 2, false, nullptr);
    EXPECT_EQ(probe->calls.load(), 0);
    for (size_t i = 0; i < out.size(); ++i)
        ASSERT_NEAR(out[i], source[i], 1e-6f);
}

TEST_F(BufferProcessing, MetersFollowTheSignal)
{
    m_Engine.setCurrentModule(nullptr);
    m_Engine.m_fOutputGain = 0.01f;
    m_Engine.allocateFileBuffers(256, 2, 1);
    std::vector<float> in(512), out(512);
    for (int block = 0; block < 40; ++block) {
        for (int f = 0; f < 256; ++f) {
            in[static_cast<size_t>(2 * f)] = 0.5f * std::sin(0.1f * static_cast<float>(block * 256 + f));
            in[static_cast<size_t>(2 * f + 1)] = 0.05f * std::sin(0.1f * static_cast<float>(block * 256 + f));
            m_Engine.getSidechainBuffer()[f] = 0.2f * std::sin(0.1f * static_cast<float>(block * 256 + f));
        }
        m_Engine.processBuffer(in.data(), out.data(), 512, false, nullptr);
    }
    const float inL = m_Engine.m_fInputLevelL, inR = m_Engine.m_fInputLevelR;
    const float outL = m_Engine.m_fOutputLevelL;
    const float scL = m_Engine.m_fSidechainLevelL;
    EXPECT_GT(inL, 0.8f);   // about -6 dB on a 60 dB scale
    EXPECT_GT(inL, inR + 0.2f);  // 20 dB apart
    EXPECT_LT(outL, inL - 0.5f);  // 40 dB down after the output gain
    EXPECT_GT(scL, 0.6f);

    // Silence lets the levels fall.
    std::fill(in.begin(), in.end(), 0.0f);
    for (int block = 0; block < 400; ++block)
        m_Engine.processBuffer(in.data(), out.data(), 512, false, nullptr);
    EXPECT_LT(m_Engine.m_fInputLevelL.load(), inL - 0.3f);

    m_Engine.resetMeterLevels();
    EXPECT_EQ(m_Engine.m_fInputLevelL.load(), 0.0f);
    EXPECT_EQ(m_Engine.m_fSidechainLevelR.load(), 0.0f);
}

TEST_F(BufferProcessing, CaptureHandsOverExact4096SampleBlocksWithoutRunningPastThem)
{
    ProbeModule probe(0.5f);
    m_Engine.setCurrentModule(&probe);
    m_Engine.setAnalyzerCaptureEnabled(true);
    m_Engine.allocateFileBuffers(48, 2, 0);
    // 96 samples per buffer do not divide 4096.
    std::vector<float> allIn, allOut;
    for (int block = 0; block < 100; ++block) {
        std::vector<float> in(96), out(96);
        for (int i = 0; i < 96; ++i)
            in[static_cast<size_t>(i)] = 1.5f * std::sin(0.01f * static_cast<float>(block * 96 + i));
        allIn.insert(allIn.end(), in.begin(), in.end());
        m_Engine.processBuffer(in.data(), out.data(), 96, false, nullptr);
        allOut.insert(allOut.end(), out.begin(), out.end());
        ASSERT_LT(m_Engine.getCaptureIndex(), 4096);
    }
    EXPECT_EQ(m_Host.blockPosts.load(), 9600 / 4096);
    EXPECT_EQ(m_Engine.getCaptureIndex(), 9600 % 4096);
    CAnalyzerBlockExchange& blocks = m_Engine.analyzerBlocks();
    ASSERT_TRUE(blocks.takeLatest());
    const CAnalyzerBlock& block = blocks.frontBlock();
    EXPECT_EQ(block.nLength, 4096);
    EXPECT_EQ(block.nChannels, 2);
    EXPECT_FALSE(block.bBypass);
    for (int i = 0; i < 4096; ++i) {
        const float in = std::clamp(allIn[static_cast<size_t>(4096 + i)] * 32768.0f, -32768.0f, 32768.0f);
        const float out = std::clamp(allOut[static_cast<size_t>(4096 + i)] * 32768.0f, -32768.0f, 32768.0f);
        ASSERT_FLOAT_EQ(block.fInput[i], in) << i;
        ASSERT_FLOAT_EQ(block.fOutput[i], out) << i;
    }
}

TEST_F(BufferProcessing, NoCaptureWhileTheViewDoesNotTakeIt)
{
    m_Engine.setAnalyzerCaptureEnabled(false);
    std::vector<float> in(4096), out(4096);
    SF_INFO info = format(2);
    for (int block = 0; block < 3; ++block)
        m_Engine.processBuffer(in.data(), out.data(), 4096, false, &info);
    EXPECT_EQ(m_Host.blockPosts.load(), 0);
    EXPECT_EQ(m_Engine.getCaptureIndex(), 0);
}

TEST_F(BufferProcessing, AFrozenCaptureHandsNothingOverAndStartsAFreshBlockAfterwards)
{
    m_Engine.setAnalyzerCaptureEnabled(true);
    SF_INFO info = format(2);
    std::vector<float> in(1024), out(1024);
    auto play = [&](float value, int buffers) {
        std::fill(in.begin(), in.end(), value);
        for (int n = 0; n < buffers; ++n)
            m_Engine.processBuffer(in.data(), out.data(), 1024, false, &info);
    };
    // Half a block of 0.25, then frozen for eight blocks' worth.
    play(0.25f, 2);
    EXPECT_EQ(m_Engine.getCaptureIndex(), 2048);
    m_Engine.setAnalyzerCaptureFrozen(true);
    play(0.5f, 32);
    EXPECT_EQ(m_Host.blockPosts.load(), 0);
    EXPECT_EQ(m_Engine.getCaptureIndex(), 0) << "the half block is dropped";
    // Thawed: the next block is all new samples.
    m_Engine.setAnalyzerCaptureFrozen(false);
    play(0.75f, 4);
    EXPECT_EQ(m_Host.blockPosts.load(), 1);
    ASSERT_TRUE(m_Engine.analyzerBlocks().takeLatest());
    const CAnalyzerBlock& block = m_Engine.analyzerBlocks().frontBlock();
    for (int i = 0; i < 4096; ++i)
        ASSERT_FLOAT_EQ(block.fInput[i], 0.75f * 32768.0f) << i;
    // The view's own switch off does the same.
    play(0.25f, 2);
    m_Engine.setAnalyzerCaptureEnabled(false);
    play(0.25f, 8);
    EXPECT_EQ(m_Host.blockPosts.load(), 1);
    EXPECT_EQ(m_Engine.getCaptureIndex(), 0);
}

TEST_F(BufferProcessing, BypassedCaptureGivesTheInputForBothBlocks)
{
    ProbeModule probe(0.0f);
    m_Engine.setCurrentModule(&probe);
    m_Engine.m_bBypass = true;
    m_Engine.setAnalyzerCaptureEnabled(true);
    std::vector<float> in = makeSignal(2048, 2), out(4096);
    SF_INFO info = format(2);
    m_Engine.processBuffer(in.data(), out.data(), 4096, false, &info);
    ASSERT_TRUE(m_Engine.analyzerBlocks().takeLatest());
    const CAnalyzerBlock& block = m_Engine.analyzerBlocks().frontBlock();
    EXPECT_TRUE(block.bBypass);
    for (int i = 0; i < 4096; ++i)
        ASSERT_EQ(block.fOutput[i], block.fInput[i]);
}

TEST_F(BufferProcessing, ClosedGateSkipsTheModuleAndOutputsSilence)
{
    ProbeModule probe(1.0f);
    m_Engine.setCurrentModule(&probe);
    std::vector<float> in = makeSignal(64, 2), out(128, 5.0f);
    SF_INFO info = format(2);
    m_Engine.gate().close(0);
    EXPECT_TRUE(m_Engine.processBuffer(in.data(), out.data(), 128, false, &info));
    EXPECT_EQ(probe.calls.load(), 0);
    for (float s : out)
        ASSERT_EQ(s, 0.0f);
    m_Engine.gate().open();
    m_Engine.processBuffer(in.data(), out.data(), 128, false, &info);
    EXPECT_EQ(probe.calls.load(), 1);
}

TEST_F(BufferProcessing, ChangingTheRoutingModeNeverWaitsEvenDuringABuffer)
{
    ASSERT_TRUE(m_Engine.gate().beginBuffer());  // a buffer in progress
    m_Engine.setChannelMode(4);
    EXPECT_EQ(m_Engine.getChannelMode(), 4);
    m_Engine.gate().endBuffer();
}

TEST_F(BufferProcessing, CallbackErrorsArePostedOnceAndShownOnTheUIThread)
{
    std::vector<float> in(128);
    EXPECT_FALSE(m_Engine.processBuffer(in.data(), nullptr, 128, false, nullptr));
    EXPECT_FALSE(m_Engine.processLiveBuffer(in.data(), nullptr, 128));
    EXPECT_EQ(m_Host.errorPosts.load(), 1);  // once per stream start
    EXPECT_EQ(m_Host.lastError.load(), CAudioEngine::kDriverError);

    std::vector<float> out(128);
    EXPECT_FALSE(m_Engine.processOscillatorBuffer(nullptr, out.data(), 128));
    EXPECT_FALSE(m_Engine.processOscillatorBuffer(nullptr, out.data(), 128));
    EXPECT_EQ(m_Host.errorPosts.load(), 2);
    EXPECT_EQ(m_Host.lastError.load(), CAudioEngine::kOscillatorInputError);

    ScopedPromptResponder prompts;
    m_Engine.showPostedError(CAudioEngine::kDriverError);
    m_Engine.showPostedError(CAudioEngine::kOscillatorInputError);
    ASSERT_EQ(prompts.prompts().size(), 2u);
    EXPECT_EQ(prompts.prompts()[0].text.str(),
              "Error writing to driver: Velkari does not yet support ASIO or hardware-specific drivers, only Microsoft "
              "WDM drivers. Choose Microsoft Sound Mapper in the Audio Setup Dialog");
    EXPECT_EQ(prompts.prompts()[1].text.str(), "processPortAudioOSC input buffer is NULL!");
}

TEST_F(BufferProcessing, AnOfflineBlockOf8192SamplesFitsTheMonoSum)
{
    WrappedPlugIn gain("VelkariTestGain");
    gain.setGain(0.5f);
    m_Engine.setCurrentModule(gain.module());
    m_Engine.m_nTransportMode = CAudioEngine::kStopped;
    m_Engine.allocateFileBuffers(64, 2, 0);
    Levels k;
    k.gIn = k.gOut = 1.0f;
    for (int mode : {0, 3}) {
        m_Engine.setChannelMode(mode);
        std::vector<float> source = makeSignal(4096, 2), in = source, out(8192);
        SF_INFO info = format(2);
        ASSERT_TRUE(m_Engine.processBuffer(in.data(), out.data(), 8192, true, &info));
        for (int f = 0; f < 4096; ++f) {
            float want[2];
            expectedFrame(mode, 2, &source[static_cast<size_t>(2 * f)], want, k);
            ASSERT_NEAR(out[static_cast<size_t>(2 * f)], want[0], 1e-5f) << f;
            ASSERT_NEAR(out[static_cast<size_t>(2 * f + 1)], want[1], 1e-5f) << f;
        }
    }
}

TEST_F(BufferProcessing, OscillatorModesFeedTheModuleAndTheUserOscillatorFeedsSilence)
{
    COscillator oscillator;
    oscillator.destroyControls();
    oscillator.initFilter(8192);
    oscillator.prepareForPlay();
    m_Engine.setOscillator(&oscillator);
    ProbeModule probe(1.0f);
    m_Engine.setCurrentModule(&probe);
    std::vector<float> buffer(128), out(128, 3.0f);

    m_Engine.m_nTransportMode = CAudioEngine::kOscillator;
    m_Engine.processOscillatorBuffer(buffer.data(), out.data(), 128);
    EXPECT_EQ(probe.calls.load(), 0) << "silent until the loop is entered";
    for (float s : out)
        ASSERT_EQ(s, 0.0f);

    m_Engine.enterOscillatorLoop();
    EXPECT_TRUE(m_Engine.m_bOscillatorLoop.load());
    for (int i = 0; i < 10; ++i)
        m_Engine.processOscillatorBuffer(buffer.data(), out.data(), 128);
    EXPECT_EQ(probe.calls.load(), 10);
    EXPECT_GT(probe.inputPeak.load(), 0.1f);
    float peak = 0.0f;
    for (float s : out)
        peak = std::max(peak, std::fabs(s));
    EXPECT_GT(peak, 0.1f);

    // The sound-card routine in oscillator mode is fed the same way.
    probe.inputPeak = 0.0f;
    m_Engine.processLiveBuffer(buffer.data(), out.data(), 128);
    EXPECT_GT(probe.inputPeak.load(), 0.1f);

    probe.inputPeak = 0.0f;
    m_Engine.m_nTransportMode = CAudioEngine::kUserOscillator;
    std::fill(buffer.begin(), buffer.end(), 0.7f);
    m_Engine.processOscillatorBuffer(buffer.data(), out.data(), 128);
    EXPECT_EQ(probe.inputPeak.load(), 0.0f);
    m_Engine.setOscillator(nullptr);
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

TEST(EngineOwnership, TheDocumentsModuleMemberIsTheOneTheCallbackUses)
{
    CAudioEngine engine;
    CDSPFilter* documentsModule = nullptr;
    engine.bindCurrentModule(&documentsModule);
    ProbeModule probe(0.25f);
    ASSERT_TRUE(engine.setCurrentModule(&probe));
    EXPECT_EQ(documentsModule, &probe) << "written through to the document's member";
    engine.m_nTransportMode = CAudioEngine::kPlaying;
    std::vector<float> in(128, 1.0f), out(128);
    SF_INFO info{};
    info.channels = 2;
    engine.processBuffer(in.data(), out.data(), 128, false, &info);
    EXPECT_EQ(probe.calls.load(), 1);
    EXPECT_FLOAT_EQ(out[0], 0.25f);

    documentsModule = nullptr;  // the document changes it (under its gate)
    engine.processBuffer(in.data(), out.data(), 128, false, &info);
    EXPECT_EQ(probe.calls.load(), 1);
    EXPECT_EQ(engine.getCurrentModule(), nullptr);
}

// Counts every call the engine could make on the UI thread.
class WatchedModule : public ProbeModule {
public:
    bool stopProcessing() override { return ++touches > 0; }
    bool setPaused(bool) override { return ++touches > 0; }
    bool prepareForPlay() override { return ++touches > 0; }
    int touches = 0;
};

TEST(EngineOwnership, TheEngineGoesWithoutTouchingTheModule)
{
    // The document deletes its modules before its members go, so the
    // engine's destructor must leave the module alone even while playing.
    WatchedModule module;
    {
        CAudioEngine engine;
        engine.setCurrentModule(&module);
        engine.m_nTransportMode = CAudioEngine::kPlaying;
    }
    EXPECT_EQ(module.touches, 0);
    EXPECT_EQ(module.calls.load(), 0);

    // shutDown, by contrast, stops playback properly.
    CAudioEngine engine;
    engine.setCurrentModule(&module);
    engine.m_nTransportMode = CAudioEngine::kPlaying;
    engine.shutDown();
    EXPECT_EQ(module.touches, 1);
    EXPECT_EQ(engine.getTransportMode(), CAudioEngine::kStopped);
}

}  // namespace
}  // namespace velkari::test

namespace velkari::test {
namespace {

TEST(DeviceUnderTest, OutputRepeatsTheInputCaptureOnlyInTestAndMeasureMode)
{
    RecordingHost host;
    CAudioEngine engine;
    engine.setHost(&host);
    engine.setAnalyzerCaptureEnabled(true);
    engine.m_nTransportMode = CAudioEngine::kPlaying;
    std::vector<float> in(4096), out(4096);
    for (int i = 0; i < 4096; ++i)
        in[static_cast<size_t>(i)] = 0.0001f * static_cast<float>(i);
    SF_INFO info{};
    info.channels = 2;
    std::vector<float> source = in;
    engine.processBuffer(in.data(), out.data(), 2048, false, &info);

    std::vector<float> dut(1024, 9.0f);
    engine.processDUTBuffer(dut.data(), 1024);
    for (float s : dut)
        ASSERT_EQ(s, 0.0f) << "silence outside test-and-measure mode";
    engine.m_bTestMeasureMode = true;
    engine.processDUTBuffer(dut.data(), 1024);
    engine.processDUTBuffer(dut.data(), 1024);
    for (int i = 0; i < 1024; ++i)
        ASSERT_FLOAT_EQ(dut[static_cast<size_t>(i)], source[static_cast<size_t>(1024 + i)]);
}

TEST(OscillatorControl, FrequencyAndImpulseActOnlyInOscillatorMode)
{
    COscillator oscillator;
    oscillator.destroyControls();
    oscillator.initFilter(8192);
    CAudioEngine engine;
    engine.setOscillator(&oscillator);
    engine.m_nTransportMode = CAudioEngine::kStopped;
    const float before = oscillator.getFrequency();
    engine.fireOscillatorImpulse(0.5f);
    engine.setOscillatorFrequency(440.0f);
    EXPECT_FALSE(oscillator.isSingleImpulsePending());
    EXPECT_EQ(oscillator.getFrequency(), before);
    engine.m_nTransportMode = CAudioEngine::kOscillator;
    engine.fireOscillatorImpulse(0.5f);
    engine.setOscillatorFrequency(440.0f);
    EXPECT_TRUE(oscillator.isSingleImpulsePending());
    EXPECT_NEAR(oscillator.getFrequency(), 440.0f, 0.5f);
    engine.setOscillator(nullptr);
}

TEST(OscillatorControl, FrequencyKeepsItsDecimalsUnderALocaleWithADecimalComma)
{
    ScopedCommaLocale locale;
    SKIP_WITHOUT_COMMA_LOCALE(locale);
    COscillator oscillator;
    oscillator.destroyControls();
    oscillator.initFilter(8192);
    CAudioEngine engine;
    engine.setOscillator(&oscillator);
    engine.m_nTransportMode = CAudioEngine::kOscillator;
    engine.setOscillatorFrequency(440.75f);
    EXPECT_FLOAT_EQ(oscillator.getFrequency(), 440.75f) << "the frequency text lost its decimals";
    engine.setOscillatorFrequency(1234.5f);
    EXPECT_FLOAT_EQ(oscillator.getFrequency(), 1234.5f);
    engine.setOscillator(nullptr);
}

}  // namespace
}  // namespace velkari::test

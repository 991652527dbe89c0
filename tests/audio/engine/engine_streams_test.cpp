// Real PortAudio streams on a private JACK server (dummy driver, 48 kHz,
// 64-frame periods): files played through the engine, looping, end of file,
// pause and resume, the oscillator streams, side-chain, meters and capture.
// What the engine hands to PortAudio is taken from its output tap.
#include "engine_test_support.h"

#include "jack_server.h"
#include "modules/oscillator.h"
#include "platform/prompt.h"
#include "test_environment.h"

#include <gtest/gtest.h>

namespace velkari::test {
namespace {

class EngineStreams : public JackAudioTest {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        m_Engine.setHost(&m_Host);
        m_Engine.m_strOutputDevice = m_jack.deviceName().c_str();
        m_Engine.m_strInputDevice = m_jack.deviceName().c_str();
        m_Engine.m_dSampleRate = 48000.0;
        // PortAudio stays initialised for the whole test, as the document keeps
        // it from its start-up on, so that the engine's starts and closes never
        // enumerate the devices again. A busy machine may refuse the JACK
        // connection for a moment: try again within a bound.
        for (int attempt = 0; attempt < 50 && !m_bPortAudio; ++attempt) {
            if (Pa_Initialize() != paNoError)
                continue;
            m_Engine.matchDeviceNames();
            if (m_Engine.m_nOutputDevice >= 0 && m_Engine.m_strOutputDevice.str() == m_jack.deviceName()) {
                m_bPortAudio = true;
                break;
            }
            Pa_Terminate();
            m_Engine.m_strOutputDevice = m_Engine.m_strInputDevice = m_jack.deviceName().c_str();
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        ASSERT_TRUE(m_bPortAudio) << "PortAudio does not list the JACK server's device";
        ASSERT_GE(m_Engine.m_nInputDevice, 0);
    }
    void TearDown() override
    {
        m_Engine.shutDown();
        m_Engine.setOutputTap(nullptr, nullptr);
        if (m_bPortAudio)
            Pa_Terminate();
        JackAudioTest::TearDown();
    }
    bool m_bPortAudio = false;
    std::string path(const char* name) const { return testRoot() + "/work/" + name; }
    // Plays the current file once to its end, as the view's timer sees it.
    bool playToEnd()
    {
        m_Engine.OnPlay();
        if (m_Engine.getTransportMode() != CAudioEngine::kPlaying)
            return false;
        return waitFor([&] { return m_Engine.checkEndOfPlayback(); });
    }

    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

float processedFrame(int mode, int channels, const float* in, int c, float g)
{
    if (channels == 1)
        return mode <= 2 ? g * in[0] : g * in[0] + in[0];
    const float m = 0.5f * in[0] + 0.5f * in[1];
    switch (mode) {
    case 0:
    case 1:
        return g * m;
    case 2:
        return g * in[c];
    case 3:
    case 4:
        return g * m + m;
    default:
        return g * in[c] + in[c];
    }
}

TEST_F(EngineStreams, AFilePlayedThroughTheGainPlugInComesOutScaledInEveryChannelMode)
{
    WrappedPlugIn gain("VelkariTestGain");
    gain.setGain(0.5f);
    CurrentModule current(m_Engine, gain.module());
    const int frames = 4800;
    for (int channels : {1, 2}) {
        const std::string file = path(channels == 1 ? "mono.wav" : "stereo.wav");
        const std::vector<float> source = makeSignal(frames, channels);
        ASSERT_TRUE(writeWav(file, channels, 48000, source));
        for (int mode = 0; mode <= 5; ++mode) {
            SCOPED_TRACE("channels " + std::to_string(channels) + " mode " + std::to_string(mode));
            m_Engine.setChannelMode(mode);
            ASSERT_TRUE(m_Engine.setAudioFile(file.c_str(), false));
            OutputCollector out(20000);
            out.attach(m_Engine);
            ASSERT_TRUE(playToEnd());
            EXPECT_EQ(out.channels(), channels) << "a mono file opens a one-channel stream";
            const std::vector<float> got = out.samples();
            ASSERT_GE(got.size(), source.size());
            for (int f = 0; f < frames; ++f)
                for (int c = 0; c < channels; ++c)
                    ASSERT_NEAR(got[static_cast<size_t>(f * channels + c)],
                                processedFrame(mode, channels, &source[static_cast<size_t>(f * channels)], c, 0.5f), 1e-5f)
                        << "frame " << f;
            for (size_t i = source.size(); i < got.size(); ++i)
                ASSERT_EQ(got[i], 0.0f) << "after the end of the file";
            m_Engine.setOutputTap(nullptr, nullptr);
        }
    }
    EXPECT_TRUE(m_Host.hasStatus("-- Wave File Loaded --"));
    EXPECT_TRUE(m_Host.hasStatus("SampleRate: 48000"));
    EXPECT_TRUE(m_Host.hasStatus("NumChannels: 1"));
    EXPECT_TRUE(m_Host.hasStatus("pPlugIn->prepareForPlay()"));
    EXPECT_EQ(gain.plugIn()->m_nSampleRate, 48000);

    // Bypassed, the input passes unchanged.
    m_Engine.setChannelMode(2);
    m_Engine.m_bBypass = true;
    ASSERT_TRUE(m_Engine.setAudioFile(path("stereo.wav").c_str(), false));
    OutputCollector out(20000);
    out.attach(m_Engine);
    ASSERT_TRUE(playToEnd());
    const std::vector<float> source = makeSignal(frames, 2), got = out.samples();
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_FLOAT_EQ(got[i], source[i]) << i;
}

TEST_F(EngineStreams, PlayingOnceEndsWithOneEmptyCallbackAndTheTransportStops)
{
    ASSERT_TRUE(writeWav(path("exact.wav"), 2, 48000, makeSignal(64 * 75, 2)));
    ASSERT_TRUE(m_Engine.setAudioFile(path("exact.wav").c_str(), false));
    OutputCollector out(64 * 200 * 2);
    out.attach(m_Engine);
    const int posts = m_Host.mainWindowPosts.load();
    m_Engine.OnPlay();
    EXPECT_TRUE(m_Host.hasStatus("Entering Processing Loop: wave file"));
    ASSERT_TRUE(waitFor([&] { return !m_Engine.m_bStreamWAVRunning.load(); }));
    // The file has ended: the mode is still "playing" until the view's timer looks.
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPlaying);
    EXPECT_EQ(out.callbacks(), 76u) << "75 full buffers and one that read nothing";
    EXPECT_TRUE(m_Engine.checkEndOfPlayback());
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
    EXPECT_EQ(m_Engine.m_pStreamWAV, nullptr);
    EXPECT_TRUE(m_Host.hasStatus("Exiting Processing Loop: wave file"));
    EXPECT_EQ(m_Host.mainWindowPosts.load(), posts + 1) << "WM_ACTIVATE to the main window";
}

TEST_F(EngineStreams, InTestAndMeasureModeAFinishedFileCanBeStartedAgain)
{
    const std::vector<float> source = makeSignal(640, 2);
    ASSERT_TRUE(writeWav(path("again.wav"), 2, 48000, source));
    m_Engine.m_bTestMeasureMode = true;
    ASSERT_TRUE(m_Engine.setAudioFile(path("again.wav").c_str(), false));
    m_Engine.OnPlay();
    ASSERT_TRUE(waitFor([&] { return !m_Engine.m_bStreamWAVRunning.load(); }));
    EXPECT_FALSE(m_Engine.checkEndOfPlayback()) << "test-and-measure mode leaves the mode alone";
    OutputCollector out(4000);
    out.attach(m_Engine);
    ASSERT_TRUE(m_Engine.startWavePlayback());
    ASSERT_TRUE(waitFor([&] { return !m_Engine.m_bStreamWAVRunning.load() && out.size() >= source.size(); }));
    const std::vector<float> got = out.samples();
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_FLOAT_EQ(got[i], source[i]) << i;
    m_Engine.m_bTestMeasureMode = false;
    EXPECT_TRUE(m_Engine.checkEndOfPlayback());
}

TEST_F(EngineStreams, ALoopedFileIsGapFreeAtTheWrapAndTheCaptureRestartsThere)
{
    // 100 frames of distinct values, 64-frame buffers.
    std::vector<float> source(200);
    for (int f = 0; f < 100; ++f) {
        source[static_cast<size_t>(2 * f)] = 0.001f * static_cast<float>(f + 1);
        source[static_cast<size_t>(2 * f + 1)] = -0.001f * static_cast<float>(f + 1);
    }
    ASSERT_TRUE(writeWav(path("loop.wav"), 2, 48000, source));
    ASSERT_TRUE(m_Engine.setAudioFile(path("loop.wav").c_str(), false));
    m_Engine.setAnalyzerCaptureEnabled(true);
    OutputCollector out(4000 * 2);
    out.attach(m_Engine);
    m_Engine.OnLoop();
    ASSERT_TRUE(m_Engine.m_bLooping.load());
    ASSERT_TRUE(waitFor([&] { return out.size() >= 4000 * 2; }));
    m_Engine.OnStop();
    EXPECT_FALSE(m_Engine.m_bLooping.load());
    const std::vector<float> got = out.samples();
    for (size_t f = 0; f < 4000; ++f) {
        ASSERT_FLOAT_EQ(got[2 * f], source[2 * (f % 100)]) << "frame " << f;
        ASSERT_FLOAT_EQ(got[2 * f + 1], source[2 * (f % 100) + 1]) << "frame " << f;
    }
    // Restarted at every wrap, the capture never gathers a whole block.
    EXPECT_EQ(m_Host.blockPosts.load(), 0);
    EXPECT_LE(m_Engine.getCaptureIndex(), 2 * 2 * 64);
}

TEST_F(EngineStreams, PauseAndResumeContinueWhereTheyLeftOffAndStopRestarts)
{
    const std::vector<float> source = makeSignal(24000, 2);
    ASSERT_TRUE(writeWav(path("long.wav"), 2, 48000, source));
    ASSERT_TRUE(m_Engine.setAudioFile(path("long.wav").c_str(), false));
    ProbeModule probe;
    CurrentModule current(m_Engine, &probe);
    OutputCollector out(60000 * 2);
    out.attach(m_Engine);
    m_Engine.OnPlay();
    ASSERT_TRUE(waitFor([&] { return out.size() >= 4800 * 2; }));
    m_Engine.OnPause();
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPaused);
    EXPECT_TRUE(m_Engine.m_bStreamWAVRunning.load()) << "a paused stream stays open";
    const size_t atPause = out.size();
    m_Engine.OnPlay();
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPlaying);
    ASSERT_TRUE(waitFor([&] { return m_Engine.checkEndOfPlayback(); }));
    const std::vector<float> got = out.samples();
    EXPECT_GT(got.size(), atPause);
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_FLOAT_EQ(got[i], source[i]) << "sample " << i << " (paused at " << atPause << ")";

    // Stop, then Play starts the file from its beginning.
    OutputCollector again(60000 * 2);
    again.attach(m_Engine);
    m_Engine.OnPlay();
    ASSERT_TRUE(waitFor([&] { return again.size() >= 2000 * 2; }));
    m_Engine.OnStop();
    const std::vector<float> restarted = again.samples();
    for (size_t i = 0; i < 4000; ++i)
        ASSERT_FLOAT_EQ(restarted[i], source[i]) << i;
}

TEST_F(EngineStreams, SideChainFileReachesThePlugInAndEndsWhenItRunsOut)
{
    ASSERT_TRUE(writeWav(path("main.wav"), 2, 48000, makeSignal(4800, 2)));
    ASSERT_TRUE(writeWav(path("key.wav"), 1, 48000, std::vector<float>(1000, 0.3f)));
    auto* probe = new SidechainProbePlugIn;
    WrappedPlugIn wrapped(probe, 48000);
    CurrentModule current(m_Engine, wrapped.module());
    m_Engine.m_strSidechainFile = path("key.wav").c_str();
    m_Engine.m_bSidechainEnabled = true;
    ASSERT_TRUE(m_Engine.setAudioFile(path("main.wav").c_str(), false));
    m_Engine.OnPlay();
    ASSERT_TRUE(waitFor([&] { return probe->calls.load() > 0; }));
    EXPECT_TRUE(probe->enabled.load());
    EXPECT_EQ(probe->channels.load(), 1u);
    ASSERT_TRUE(waitFor([&] { return !m_Engine.m_bStreamWAVRunning.load(); }));
    EXPECT_FALSE(m_Engine.m_bSidechainActive.load()) << "the unlooped side-chain ran out";
    EXPECT_GT(m_Engine.m_fSidechainLevelL.load(), 0.0f);
}

TEST_F(EngineStreams, MetersAndCaptureFollowWhatIsPlayed)
{
    const std::vector<float> source = makeSignal(16384, 2);
    ASSERT_TRUE(writeWav(path("capture.wav"), 2, 48000, source));
    ASSERT_TRUE(m_Engine.setAudioFile(path("capture.wav").c_str(), false));
    m_Engine.setAnalyzerCaptureEnabled(true);
    m_Engine.m_fOutputGain = 0.1f;
    ASSERT_TRUE(playToEnd());
    EXPECT_EQ(m_Host.blockPosts.load(), 8);
    EXPECT_GT(m_Engine.m_fInputLevelL.load(), 0.7f);
    EXPECT_LT(m_Engine.m_fOutputLevelL.load(), m_Engine.m_fInputLevelL.load() - 0.2f);
    CAnalyzerBlockExchange& blocks = m_Engine.analyzerBlocks();
    ASSERT_TRUE(blocks.takeLatest());
    const CAnalyzerBlock& block = blocks.frontBlock();
    for (int i = 0; i < 4096; ++i) {
        const float in = source[static_cast<size_t>(7 * 4096 + i)];
        ASSERT_FLOAT_EQ(block.fInput[i], in * 32768.0f) << i;
        ASSERT_FLOAT_EQ(block.fOutput[i], in * 32768.0f) << "no module: the input in both";
    }
}

TEST_F(EngineStreams, TheOscillatorFeedsTheModuleOnceTheLoopIsEntered)
{
    COscillator oscillator;
    oscillator.destroyControls();
    oscillator.initFilter(8192);
    oscillator.prepareForPlay();
    m_Engine.setOscillator(&oscillator);
    ProbeModule probe(0.5f);
    CurrentModule current(m_Engine, &probe);
    OutputCollector out(48000 * 2, CAudioEngine::kTapOscillator);
    out.attach(m_Engine);
    m_Engine.OnOscillators();
    EXPECT_EQ(m_Host.lastViewMessage.load(), CAudioEngine::kViewShowOscillator);
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kOscillator);
    EXPECT_TRUE(m_Host.hasStatus("Entering Processing Loop: oscillator()"));
    ASSERT_TRUE(waitFor([&] { return out.callbacks() >= 10; }));
    EXPECT_EQ(probe.calls.load(), 0) << "silent until the dialog starts the loop";
    EXPECT_EQ(m_Engine.m_nOscillatorSampleRate, 48000) << "the JACK server runs at 48 kHz only";

    m_Engine.enterOscillatorLoop();
    EXPECT_EQ(m_Engine.m_nSampleRate, 48000);
    ASSERT_TRUE(waitFor([&] { return probe.calls.load() >= 20; }));
    EXPECT_GT(probe.inputPeak.load(), 0.1f);
    const size_t before = out.size();
    ASSERT_TRUE(waitFor([&] { return out.size() >= before + 2048; }));
    const std::vector<float> got = out.samples();
    float peak = 0.0f;
    for (size_t i = before; i < got.size(); ++i)
        peak = std::max(peak, std::fabs(got[i]));
    EXPECT_NEAR(peak, 0.5f * probe.inputPeak.load(), 0.05f);
    m_Engine.exitOscillatorLoop();
    m_Engine.stopAllStreams();
    EXPECT_EQ(m_Engine.m_pStreamOSC, nullptr);
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
    m_Engine.setOscillator(nullptr);
}

TEST_F(EngineStreams, AnOutputOnlyPlugInPlaysFromTheUserOscillatorStream)
{
    WrappedPlugIn synth("VelkariTestSynth");
    ASSERT_NE(synth.plugIn(), nullptr);
    CurrentModule current(m_Engine, synth.module());
    EXPECT_TRUE(m_Engine.isOutputOnlyPlugInLoaded());
    OutputCollector out(48000 * 2, CAudioEngine::kTapOscillator);
    out.attach(m_Engine);
    m_Engine.startUserOscillator();
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kUserOscillator);
    EXPECT_TRUE(m_Host.hasStatus("Entering Processing Loop: User oscillator"));
    synth.plugIn()->noteOnReceived(0, 69, 127);
    ASSERT_TRUE(waitFor([&] { return out.size() >= 8192 * 2; }));
    const std::vector<float> got = out.samples();
    float peak = 0.0f;
    for (size_t i = got.size() / 2; i < got.size(); ++i)
        peak = std::max(peak, std::fabs(got[i]));
    EXPECT_GT(peak, 0.5f);
    m_Engine.stopUserOscillator();
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
    EXPECT_EQ(m_Engine.m_pStreamOSC, nullptr);

    // Back to the audio file: the synth goes.
    m_Engine.startUserOscillator();
    m_Engine.OnWaveFileInput();
    EXPECT_EQ(m_Host.unloads, 1);
    EXPECT_EQ(m_Engine.getCurrentModule(), nullptr);
    EXPECT_EQ(m_Engine.m_pStreamOSC, nullptr);
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
}

TEST_F(EngineStreams, SoundCardInputRunsTheLiveStreamAndKeepsItWhenAFileIsChosen)
{
    ASSERT_TRUE(writeWav(path("later.wav"), 2, 48000, makeSignal(100, 2)));
    ProbeModule probe;
    CurrentModule current(m_Engine, &probe);
    m_Engine.m_dSampleRate = 48000.0;
    m_Engine.OnSampleSoundCardInput();
    ASSERT_TRUE(m_Engine.m_bStreamRunning.load());
    EXPECT_TRUE(m_Host.hasStatus("Entering Processing Loop: startPortAudioStream()"));
    ASSERT_TRUE(waitFor([&] { return probe.calls.load() >= 10; }));
    EXPECT_GE(m_Engine.getStreamCpuLoad(), 0.0);
    EXPECT_TRUE(m_Engine.testDeviceFormat(m_Engine.m_nOutputDevice, 48000.0, false));
    EXPECT_FALSE(m_Engine.testDeviceFormat(-1, 48000.0, false));
    int in = -2, out = -2;
    double inRate = 0, outRate = 0;
    EXPECT_TRUE(m_Engine.getDefaultDevices(in, out, inRate, outRate));
    EXPECT_GT(m_Engine.getOutputLatency(), 0.0);

    EXPECT_FALSE(m_Engine.setAudioFile(path("later.wav").c_str(), false));
    EXPECT_EQ(m_Engine.m_strAudioFile.str(), path("later.wav"));
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kSoundCardInput);
    EXPECT_TRUE(m_Engine.m_bStreamRunning.load());

    // Oscillators from sound-card input: the sound-card stream closes.
    m_Engine.OnOscillators();
    EXPECT_EQ(m_Engine.m_pStream, nullptr);
    EXPECT_TRUE(m_Engine.m_bStreamOSCRunning.load());
    m_Engine.stopAllStreams();
}

// Sample Sound Card Input with the audio set-up at 44.1 kHz on the 48 kHz
// server: the live stream opens at the rate the device takes, and that rate
// is the one the module gets and the engine announces. A device that takes
// no stream at all is said in the status window.
TEST_F(EngineStreams, SoundCardInputAtARefusedSetUpRateRunsAtTheDevicesRateAndAnnouncesIt)
{
    ProbeModule probe;
    CurrentModule current(m_Engine, &probe);
    m_Engine.m_dSampleRate = 44100.0;
    m_Host.formatRates.clear();
    m_Engine.OnSampleSoundCardInput();
    ASSERT_TRUE(m_Engine.m_bStreamRunning.load()) << "the stream opens";
    ASSERT_NE(m_Engine.m_pStream, nullptr);
    EXPECT_EQ(Pa_GetStreamInfo(m_Engine.m_pStream)->sampleRate, 48000.0);
    ASSERT_TRUE(waitFor([&] { return probe.calls.load() >= 10; }));
    EXPECT_EQ(m_Host.formatRates, std::vector<int>{48000});
    EXPECT_EQ(m_Engine.m_nSampleRate, 48000);
    EXPECT_EQ(m_Engine.m_nChannels, 2);
    EXPECT_EQ(probe.m_nSampleRate, 48000);
    EXPECT_EQ(probe.m_nChannels, 2);
    EXPECT_TRUE(m_Host.hasStatus("Entering Processing Loop: startPortAudioStream()"));
    m_Engine.stopAllStreams();

    // An input device PortAudio does not list: no stream, and the user is told.
    m_Host.status.clear();
    m_Host.formatRates.clear();
    m_Engine.m_nInputDevice = Pa_GetDeviceCount();
    m_Engine.OnSampleSoundCardInput();
    EXPECT_FALSE(m_Engine.m_bStreamRunning.load());
    EXPECT_EQ(m_Engine.m_pStream, nullptr);
    EXPECT_FALSE(m_Host.hasStatus("Entering Processing Loop: startPortAudioStream()"));
    EXPECT_TRUE(m_Host.hasStatus("Could not open the sound card input stream: the input device is not available."));
    EXPECT_TRUE(m_Host.formatRates.empty());
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped) << "nothing runs";
}

TEST_F(EngineStreams, LoopWhilePausedKeepsTheLoopingStateAndTheRequestStands)
{
    ASSERT_TRUE(writeWav(path("p.wav"), 2, 48000, makeSignal(48000, 2)));
    ASSERT_TRUE(m_Engine.setAudioFile(path("p.wav").c_str(), false));
    m_Engine.OnPlay();
    EXPECT_FALSE(m_Engine.m_bLooping.load());
    m_Engine.OnPause();
    m_Engine.OnLoop();
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPlaying);
    EXPECT_FALSE(m_Engine.m_bLooping.load()) << "resumed as it was";
    EXPECT_TRUE(m_Engine.m_bLoopRequested);
    m_Engine.OnStop();
    m_Engine.OnPlay();
    EXPECT_TRUE(m_Engine.m_bLooping.load()) << "the standing request takes effect at the next start";
    m_Engine.OnStop();
}

// --- Files at other rates than the server's ------------------------------------------

std::string conversionLine(const char* what, int from)
{
    return std::string("Converting the ") + what + " from " + std::to_string(from) + " Hz to the audio device's 48000 Hz.";
}

TEST_F(EngineStreams, AFileAtAnotherRateIsPlayedConvertedAtItsOwnPitchWithTheModuleAtTheDevicesRate)
{
    WrappedPlugIn gain("VelkariTestGain", 44100);
    gain.setGain(1.0f);
    CurrentModule current(m_Engine, gain.module());
    const struct {
        int rate, channels;
        bool converted;
    } cases[] = {{44100, 2, true}, {22050, 1, true}, {48000, 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.rate) + " Hz, " + std::to_string(c.channels) + " ch");
        m_Host.status.clear();
        const size_t frames = static_cast<size_t>(c.rate) / 2;
        const std::vector<float> source = makeSine(frames, c.channels, c.rate, 1000.0);
        const std::string file = path(("tone" + std::to_string(c.rate) + ".wav").c_str());
        ASSERT_TRUE(writeWav(file, c.channels, c.rate, source));
        ASSERT_TRUE(m_Engine.setAudioFile(file.c_str(), false));
        OutputCollector out(48000 * 2 * 2);
        out.attach(m_Engine);
        ASSERT_TRUE(playToEnd()) << "the file plays, and ends";
        m_Engine.setOutputTap(nullptr, nullptr);
        EXPECT_EQ(out.channels(), c.channels);
        EXPECT_EQ(m_Host.hasStatus(conversionLine("audio file", c.rate)), c.converted);
        EXPECT_TRUE(m_Host.hasStatus("SampleRate: 48000"));
        EXPECT_EQ(m_Engine.m_nSampleRate, 48000);
        EXPECT_EQ(gain.module()->m_nSampleRate, 48000) << "the module runs at the device's rate";
        EXPECT_EQ(gain.plugIn()->m_nSampleRate, 48000);

        // Half a second of the tone at its own pitch (a file played unconverted
        // at 48 kHz would sound at 1000 x 48000 / rate Hz), then silence.
        const std::vector<float> got = out.samples();
        const size_t expected = frames * 48000 / static_cast<size_t>(c.rate);
        ASSERT_GE(got.size(), expected * static_cast<size_t>(c.channels));
        for (int ch = 0; ch < c.channels; ++ch)
            EXPECT_NEAR(measureFrequency(got, c.channels, ch, 48000), 1000.0, 1.0) << "channel " << ch;
        EXPECT_LE(longestQuietRun(got, c.channels, 0, 64, expected - 64), 2u) << "no gap";
        for (size_t i = (expected + 2) * static_cast<size_t>(c.channels); i < got.size(); ++i)
            ASSERT_EQ(got[i], 0.0f) << "after the end of the file";
        if (!c.converted) {
            for (size_t i = 0; i < source.size(); ++i)
                ASSERT_FLOAT_EQ(got[i], source[i]) << "unconverted: the file's own samples, " << i;
        }
    }
}

// The rate the engine announces (the document shows it as "fs" and gives it
// to the analyzer) is the rate the module runs at: on the 48 kHz server a
// file of another rate is announced at 48 kHz when it is chosen, while it
// plays and when its format is read again after Stop, not at its own rate;
// the user oscillator announces the rate of its stream.
TEST_F(EngineStreams, TheRateAnnouncedIsTheRateTheModuleRunsAt)
{
    for (int rate : {44100, 22050, 48000}) {
        SCOPED_TRACE(std::to_string(rate) + " Hz");
        const std::string file = path(("rate" + std::to_string(rate) + ".wav").c_str());
        ASSERT_TRUE(writeWav(file, 2, rate, makeSine(static_cast<size_t>(rate) / 20, 2, rate, 1000.0)));
        m_Host.formatRates.clear();
        ASSERT_TRUE(m_Engine.setAudioFile(file.c_str(), false));
        ASSERT_FALSE(m_Host.formatRates.empty());
        EXPECT_EQ(m_Host.formatRates.back(), 48000) << "chosen";
        EXPECT_EQ(m_Engine.m_nSampleRate, 48000);
        ASSERT_TRUE(playToEnd());
        EXPECT_EQ(m_Host.formatRates.back(), 48000) << "played";
        m_Engine.OnStop();
        m_Engine.m_nSampleRate = 0;
        m_Engine.readAudioFileFormat();
        EXPECT_EQ(m_Engine.m_nSampleRate, 48000) << "read again after Stop";
    }
    WrappedPlugIn synth("VelkariTestSynth");
    ASSERT_NE(synth.plugIn(), nullptr);
    CurrentModule current(m_Engine, synth.module());
    m_Host.formatRates.clear();
    m_Engine.startUserOscillator();
    EXPECT_EQ(m_Host.formatRates, std::vector<int>{48000}) << "the user oscillator";
    EXPECT_EQ(synth.module()->m_nSampleRate, 48000);
    m_Engine.stopUserOscillator();
}

TEST_F(EngineStreams, ALoopedConvertedFileKeepsGoingThroughPauseUntilStoppedAndThenPlaysFromItsStart)
{
    // 100 whole periods of 1 kHz at 44.1 kHz: a seamless loop of 4800 frames at 48 kHz.
    ASSERT_TRUE(writeWav(path("loop44.wav"), 2, 44100, makeSine(4410, 2, 44100, 1000.0)));
    ASSERT_TRUE(m_Engine.setAudioFile(path("loop44.wav").c_str(), false));
    {
        OutputCollector out(48000 * 2 * 2);
        out.attach(m_Engine);
        m_Engine.OnLoop();
        ASSERT_TRUE(m_Engine.m_bLooping.load());
        ASSERT_TRUE(waitFor([&] { return out.size() >= 48000 * 2; })) << "ten rounds";
        m_Engine.OnPause();
        EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPaused);
        m_Engine.OnPlay();
        ASSERT_TRUE(waitFor([&] { return out.size() >= 48000 * 2 * 2; })) << "ten more after the pause";
        EXPECT_TRUE(m_Engine.m_bStreamWAVRunning.load());
        EXPECT_FALSE(m_Engine.checkEndOfPlayback());
        EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kPlaying);
        m_Engine.OnStop();
        m_Engine.setOutputTap(nullptr, nullptr);
        EXPECT_EQ(m_Engine.m_pStreamWAV, nullptr);
        const std::vector<float> got = out.samples();
        EXPECT_NEAR(measureFrequency(got, 2, 0, 48000), 1000.0, 0.5);
        EXPECT_LE(longestQuietRun(got, 2, 0, 64, 48000 * 2), 2u) << "no gap at a restart or at the pause";
        EXPECT_TRUE(m_Host.hasStatus(conversionLine("audio file", 44100)));
    }
    // Stopped, Play starts the file again from its beginning and plays it once: 4800 frames.
    OutputCollector once(48000 * 2);
    once.attach(m_Engine);
    ASSERT_TRUE(playToEnd());
    m_Engine.setOutputTap(nullptr, nullptr);
    const std::vector<float> got = once.samples();
    ASSERT_GE(got.size(), 4800u * 2);
    EXPECT_LE(longestQuietRun(got, 2, 0, 64, 4800 - 64), 2u);
    for (size_t i = 4802 * 2; i < got.size(); ++i)
        ASSERT_EQ(got[i], 0.0f) << "after the end of the file";
}

TEST_F(EngineStreams, ASideChainFileAtAnotherRateIsConvertedToTheStreamsRate)
{
    // Listening to the side-chain puts it on the output.
    ASSERT_TRUE(writeWav(path("main48.wav"), 2, 48000, makeSignal(24000, 2)));
    ASSERT_TRUE(writeWav(path("key44.wav"), 2, 44100, makeSine(22050, 2, 44100, 1000.0)));
    m_Engine.m_strSidechainFile = path("key44.wav").c_str();
    m_Engine.m_bSidechainListen = true;
    ASSERT_TRUE(m_Engine.setAudioFile(path("main48.wav").c_str(), false));
    OutputCollector out(48000 * 2 * 2);
    out.attach(m_Engine);
    ASSERT_TRUE(playToEnd());
    m_Engine.setOutputTap(nullptr, nullptr);
    const std::vector<float> got = out.samples();
    ASSERT_GE(got.size(), 24000u * 2);
    EXPECT_NEAR(measureFrequency(got, 2, 0, 48000), 1000.0, 1.0);
    EXPECT_NEAR(measureFrequency(got, 2, 1, 48000), 1000.0, 1.0);
    EXPECT_LE(longestQuietRun(got, 2, 0, 64, 24000 - 64), 2u) << "the side-chain lasts as long as the file";
    EXPECT_TRUE(m_Host.hasStatus(conversionLine("side-chain file", 44100)));
    EXPECT_FALSE(m_Host.hasStatus(conversionLine("audio file", 48000)));
    EXPECT_EQ(m_Engine.m_nSampleRate, 48000);
}

TEST_F(EngineStreams, AFileTheDeviceCanNeitherPlayNorConvertIsRefusedWithAMessage)
{
    // 100 Hz is below what the converter reaches from 48 kHz (a ratio of 480).
    ASSERT_TRUE(writeWav(path("slow.wav"), 2, 100, makeSine(100, 2, 100, 10.0)));
    ASSERT_TRUE(writeWav(path("fine.wav"), 2, 48000, makeSignal(4800, 2)));
    const std::string reason = "the ratio of the two rates lies outside 1/256 to 256";
    const struct {
        std::string file, sidechain, message;
    } cases[] = {
        {path("slow.wav"), "",
         "Could not convert the audio file from 100 Hz to the audio device's 48000 Hz: " + reason + ". Can not continue."},
        {path("fine.wav"), path("slow.wav"),
         "Could not convert the side-chain file from 100 Hz to the audio device's 48000 Hz: " + reason +
             ". Can not continue."},
    };
    ProbeModule probe;
    CurrentModule current(m_Engine, &probe);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        m_Engine.m_strSidechainFile = c.sidechain.c_str();
        ASSERT_TRUE(m_Engine.setAudioFile(c.file.c_str(), false));
        m_Host.status.clear();
        ScopedPromptResponder prompts;
        m_Engine.OnPlay();
        ASSERT_EQ(prompts.prompts().size(), 1u) << "never silent";
        EXPECT_EQ(prompts.prompts()[0].text.str(), c.message);
        EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
        EXPECT_EQ(m_Engine.m_pStreamWAV, nullptr);
        EXPECT_FALSE(m_Engine.m_SndFile.isOpen());
        EXPECT_FALSE(m_Engine.m_SidechainSndFile.isOpen());
        EXPECT_FALSE(m_Host.hasStatus("Entering Processing Loop: wave file"));
        EXPECT_EQ(probe.prepareCount, 0) << "the module is left alone";
    }
}

TEST_F(EngineStreams, OfflineProcessingAfterConvertedPlaybackKeepsTheFilesRate)
{
    const std::vector<float> source = makeSine(22050, 2, 44100, 1000.0);
    ASSERT_TRUE(writeWav(path("song44.wav"), 2, 44100, source));
    ProbeModule probe;
    CurrentModule current(m_Engine, &probe);
    ASSERT_TRUE(m_Engine.setAudioFile(path("song44.wav").c_str(), false));
    m_Engine.OnPlay();
    ASSERT_TRUE(waitFor([&] { return probe.calls.load() >= 10; })) << "the file plays";
    EXPECT_EQ(probe.m_nSampleRate, 48000);
    m_Engine.OnStop();

    ASSERT_TRUE(m_Engine.processWaveFile(path("song44.wav").c_str(), path("song44.Probe.wav").c_str()));
    EXPECT_EQ(probe.m_nSampleRate, 44100) << "offline, the module runs at the file's rate";
    SF_INFO info{};
    const std::vector<float> processed = readWav(path("song44.Probe.wav"), &info);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.channels, 2);
    ASSERT_EQ(processed.size(), source.size());
    for (size_t i = 0; i < source.size(); ++i)
        ASSERT_FLOAT_EQ(processed[i], source[i]) << i;
}

// Refusals that come before any stream.
class TransportRefusals : public ::testing::Test {
protected:
    std::string path(const char* name) const { return testRoot() + "/work/" + name; }
    RecordingHost m_Host;
    CAudioEngine m_Engine;
};

TEST_F(TransportRefusals, BadFilesAreRefusedWithTheirMessagesAndTheModeStays)
{
    ASSERT_TRUE(writeWav(path("three.wav"), 3, 48000, std::vector<float>(300, 0.1f)));
    {
        std::FILE* f = std::fopen(path("junk.wav").c_str(), "wb");
        std::fputs("junk", f);
        std::fclose(f);
    }
    // A file that is there but cannot be played is refused when it is chosen;
    // a file that is gone is reported at Play.
    const struct {
        std::string file;
        bool refusedWhenChosen;
        std::string message;
    } cases[] = {
        {path("gone.wav"), false, "Could not find the file: " + path("gone.wav")},
        {path("junk.wav"), true,
         "Failed to open this audio File; incompatible type or corrupt file. Velkari currently supports .WAV and .AIF "
         "file types."},
        {path("three.wav"), true,
         "Velkari currently supports MONO and STEREO files only. This is a 3 channel file. Can not continue."},
    };
    m_Engine.setHost(&m_Host);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        ScopedPromptResponder prompts;
        EXPECT_EQ(m_Engine.setAudioFile(c.file.c_str(), false), !c.refusedWhenChosen);
        if (!c.refusedWhenChosen)
            m_Engine.OnPlay();
        EXPECT_EQ(m_Engine.m_strAudioFile, path("gone.wav")) << "a refused file never becomes the current one";
        ASSERT_EQ(prompts.prompts().size(), 1u);
        EXPECT_EQ(prompts.prompts()[0].text.str(), c.message);
        EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
        EXPECT_EQ(m_Engine.m_pStreamWAV, nullptr);
    }
    ScopedPromptResponder prompts;
    EXPECT_FALSE(m_Engine.startWaveStream(false));
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts()[0].text.str(), "m_pSndFile = NULL; can not continue.");
}

TEST_F(TransportRefusals, ChoosingAFileStopsTheTransportAndSkipsTheSameFileWhenAsked)
{
    ASSERT_TRUE(writeWav(path("x.wav"), 1, 22050, std::vector<float>(10, 0.1f)));
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kIdle);
    EXPECT_TRUE(m_Engine.m_bTransportDisabled);
    EXPECT_TRUE(m_Engine.setAudioFile(path("x.wav").c_str(), false));
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kStopped);
    EXPECT_FALSE(m_Engine.m_bTransportDisabled);
    EXPECT_EQ(m_Engine.m_strAudioFileName.str(), "x.wav");
    EXPECT_EQ(m_Engine.m_nSampleRate, 22050);
    EXPECT_EQ(m_Engine.m_nChannels, 1);
    m_Engine.m_nTransportMode = CAudioEngine::kOscillator;
    EXPECT_TRUE(m_Engine.setAudioFile(path("x.wav").c_str(), true)) << "the same file: nothing changes";
    EXPECT_EQ(m_Engine.getTransportMode(), CAudioEngine::kOscillator);
}

}  // namespace
}  // namespace velkari::test

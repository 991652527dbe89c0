// The document driving its engine on the private JACK server (dummy driver,
// 48 kHz): its own commands, as the main frame calls them, choose a built-in
// module, take an audio file, play, pause, loop and stop, switch to the sound
// card and the oscillator; the engine's output tap sees the processed audio
// and the transport mode the document reports follows every step.
#include "app/quovin_doc.h"

#include "audio/host/user_dsp_filter.h"

#include "jack_server.h"
#include "platform/prompt.h"
#include "quovin_doc_fixture.h"
#include "wave_output_tap.h"
#include "test_environment.h"

#include <gtest/gtest.h>

#include <portaudio.h>
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <functional>
#include <numbers>
#include <thread>

namespace velkari::test {
namespace {

constexpr int kRate = 48000;

bool waitFor(const std::function<bool()>& condition, int boundMs = 20000)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(boundMs);
    while (!condition()) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// 50 Hz and 12 kHz, 0.4 each, in both channels.
float sourceAt(size_t frame, double dHz)
{
    return static_cast<float>(0.4 * std::sin(2.0 * std::numbers::pi * dHz * static_cast<double>(frame) / kRate));
}

bool writeSource(const std::string& path, size_t frames)
{
    std::vector<float> samples(frames * 2);
    for (size_t f = 0; f < frames; ++f)
        samples[2 * f] = samples[2 * f + 1] = sourceAt(f, 50.0) + sourceAt(f, 12000.0);
    SF_INFO info{};
    info.channels = 2;
    info.samplerate = kRate;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!f)
        return false;
    const sf_count_t n = sf_write_float(f, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(f);
    return n == static_cast<sf_count_t>(samples.size());
}

// The amplitude of the dHz component of one channel over [from, from + count)
// frames (a whole number of periods of both components).
double amplitudeAt(const std::vector<float>& samples, int channel, size_t from, size_t count, double dHz)
{
    double s = 0.0, c = 0.0;
    for (size_t f = from; f < from + count; ++f) {
        const double phase = 2.0 * std::numbers::pi * dHz * static_cast<double>(f) / kRate;
        const double x = samples[2 * f + static_cast<size_t>(channel)];
        s += x * std::sin(phase);
        c += x * std::cos(phase);
    }
    return 2.0 / static_cast<double>(count) * std::sqrt(s * s + c * c);
}

class QuovinDocEngineTest : public JackAudioTest {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        if (HasFatalFailure())
            return;
        // The saved devices are the server's, at its rate.
        ASSERT_TRUE(saveDeviceSettings(m_jack.deviceName(), kRate));
    }

    // The mode as the main frame's update handlers read it, which must be the engine's.
    static int mode(const TestDocument& doc)
    {
        EXPECT_EQ(doc->m_nTransportMode.load(), doc->m_Engine.getTransportMode());
        EXPECT_EQ(doc->getTransportMode(), doc->m_Engine.getTransportMode());
        return doc->m_nTransportMode.load();
    }
    static bool hasStatus(const TestDocument& doc, const std::string& line)
    {
        return std::find(doc.view.m_status.begin(), doc.view.m_status.end(), line) != doc.view.m_status.end();
    }
    static void chooseModule(TestDocument& doc, const char* pName)
    {
        for (int i = 0; i < doc->m_BuiltInModules.GetCount(); ++i)
            if (doc->m_BuiltInModules.getAt(i)->m_sFilterName == pName) {
                doc->setChosenModule(i);
                doc->OnChooseModule();
                return;
            }
        ADD_FAILURE() << "no built-in module " << pName;
    }
};

TEST_F(QuovinDocEngineTest, AChosenModuleProcessesThePlayedFileAndTheModeFollowsEveryCommand)
{
    const size_t frames = 2 * kRate;
    const std::string file = testRoot() + "/two-tones.wav";
    ASSERT_TRUE(writeSource(file, frames));
    WaveOutput out(6 * frames);
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeIdle);
    EXPECT_TRUE(doc->m_bTransportDisabled);
    ASSERT_EQ(doc->m_Engine.m_strOutputDevice.str(), m_jack.deviceName()) << "the settings went into the engine";
    EXPECT_EQ(doc->m_Engine.m_nOutputDevice, doc->m_nOutputDevice);
    EXPECT_GE(doc->m_nOutputDevice, 0);

    // The low-pass module (second order at 1 kHz) becomes current: wave-file input.
    chooseModule(doc, "HP/LPFilter");
    ASSERT_NE(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc->m_Engine.getCurrentModule(), doc->m_pCurrentModule);
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);

    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_FALSE(doc->m_bTransportDisabled);
    EXPECT_EQ(doc->m_strAudioFileName, "two-tones.wav");
    EXPECT_EQ(doc->m_nSampleRate, kRate);
    EXPECT_EQ(doc.view.m_audioFiles, std::vector<std::string>{"two-tones.wav | " + file});
    EXPECT_EQ(doc.view.m_nShownSampleRate, kRate);

    doc->m_Engine.setOutputTap(&WaveOutput::hook, &out);
    doc->OnPlay();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModePlaying);
    EXPECT_TRUE(hasStatus(doc, "pPlugIn->prepareForPlay()")) << "the engine's status lines reach the view";
    EXPECT_TRUE(hasStatus(doc, "Entering Processing Loop: wave file"));
    ASSERT_TRUE(waitFor([&] { return out.frames() >= 24000; })) << "the audio-file stream runs";
    EXPECT_EQ(out.channels(), 2);

    // Past the filter's settling: the 50 Hz tone passes, the 12 kHz tone is gone.
    const std::vector<float>& got = out.samples();
    const size_t from = 4800, count = 19200;  // 20 periods of 50 Hz
    for (int channel : {0, 1}) {
        SCOPED_TRACE("channel " + std::to_string(channel));
        EXPECT_GT(amplitudeAt(got, channel, from, count, 50.0), 0.37);
        EXPECT_LT(amplitudeAt(got, channel, from, count, 12000.0), 0.01);
    }

    // Pause keeps the stream; Play resumes it.
    doc->OnPause();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModePaused);
    EXPECT_NE(doc->m_Engine.m_pStreamWAV, nullptr);
    const size_t paused = out.callbacks();
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_LE(out.callbacks(), paused + 1) << "no audio while paused";
    doc->OnPlay();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModePlaying);
    EXPECT_TRUE(waitFor([&] { return out.callbacks() > paused + 10; })) << "playback resumed";

    const int nTransportChanges = doc.view.m_nTransportChanges;
    doc->OnStop();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr) << "Stop closes the audio-file stream";
    EXPECT_EQ(doc.view.m_nTransportChanges, nTransportChanges + 1) << "the view's transport display follows";
    EXPECT_EQ(doc.view.m_nMeterClears, 1);
    EXPECT_TRUE(hasStatus(doc, "Exiting Processing Loop: wave file"));

    // Loop from stop plays a looping file; Stop ends it.
    doc->OnLoop();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModePlaying);
    EXPECT_TRUE(doc->m_bLooping);
    EXPECT_NE(doc->m_Engine.m_pStreamWAV, nullptr);
    doc->OnStop();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_FALSE(doc->m_bLooping);

    // The main frame's closing stops every stream, the audio file's too.
    doc->OnPlay();
    ASSERT_EQ(mode(doc), CQuovinDoc::kModePlaying);
    doc.view.m_messages.clear();
    doc->stopAllStreams();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamWAV, nullptr);
    EXPECT_FALSE(doc->m_Engine.m_bStreamWAVRunning);
    EXPECT_EQ(doc.view.m_messages, std::vector<UINT>{CAudioEngine::kViewHideOscillator});
    doc->m_Engine.setOutputTap(nullptr, nullptr);
    EXPECT_TRUE(prompts.prompts().empty()) << (prompts.prompts().empty() ? "" : prompts.prompts().front().text.str());
}

TEST_F(QuovinDocEngineTest, SoundCardOscillatorAndWaveFileInputThroughTheDocument)
{
    const std::string file = testRoot() + "/short.wav";
    ASSERT_TRUE(writeSource(file, kRate / 10));
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    chooseModule(doc, "HP/LPFilter");
    ASSERT_TRUE(doc->setAudioFile(file.c_str(), false));

    doc->OnSampleSoundCardInput();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeSoundCardInput);
    EXPECT_NE(doc->m_Engine.m_pStream, nullptr);
    EXPECT_TRUE(hasStatus(doc, "Entering Processing Loop: startPortAudioStream()"));
    EXPECT_FALSE(doc->setAudioFile(file.c_str(), false)) << "the sound card stays the source";
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeSoundCardInput);

    doc.view.m_messages.clear();
    doc->OnOscillators();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeOscillator);
    EXPECT_EQ(doc->m_Engine.m_pStream, nullptr) << "the sound-card stream is closed";
    EXPECT_NE(doc->m_Engine.m_pStreamOSC, nullptr);
    EXPECT_EQ(doc->m_Engine.getOscillator(), doc->m_pOscillator);
    ASSERT_FALSE(doc.view.m_messages.empty());
    EXPECT_EQ(doc.view.m_messages.front(), CAudioEngine::kViewShowOscillator);
    doc->enterOscillatorLoop();
    EXPECT_TRUE(doc->m_bOscillatorLoop);
    doc->exitOscillatorLoop();
    EXPECT_FALSE(doc->m_bOscillatorLoop);

    doc.view.m_messages.clear();
    doc->OnWaveFileInput();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_Engine.m_pStreamOSC, nullptr);
    EXPECT_EQ(std::count(doc.view.m_messages.begin(), doc.view.m_messages.end(), CAudioEngine::kViewHideOscillator), 1);
    EXPECT_TRUE(prompts.prompts().empty());

    // An error the audio thread posted is shown on the UI thread.
    doc->OnEngineError(CAudioEngine::kOscillatorInputError, 0);
    ASSERT_EQ(prompts.prompts().size(), 1u);
    EXPECT_EQ(prompts.prompts().back().text, CAudioEngine::errorText(CAudioEngine::kOscillatorInputError));
}

TEST_F(QuovinDocEngineTest, ASynthPlugInPlaysFromTheUserOscillatorAndGoesWithWaveFileInput)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    chooseModule(doc, "HP/LPFilter");
    ASSERT_EQ(mode(doc), CQuovinDoc::kModeStopped);

    CUserDSPFilter* pSynth = doc->loadPlugIn(testPlugInPath("VelkariTestSynth").c_str(), true);
    ASSERT_NE(pSynth, nullptr);
    ASSERT_TRUE(pSynth->getPlugIn()->m_bOutputOnlyPlugIn);
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeUserOscillator);
    EXPECT_NE(doc->m_Engine.m_pStreamOSC, nullptr) << "the user oscillator's stream runs";
    EXPECT_TRUE(hasStatus(doc, "Entering Processing Loop: User oscillator"));
    EXPECT_EQ(doc->m_nSampleRate, kRate) << "the synth makes its sound at the stream's rate";

    // Wave-file input: the engine has the document unload the synth and clear the rack.
    doc->OnWaveFileInput();
    EXPECT_EQ(mode(doc), CQuovinDoc::kModeStopped);
    EXPECT_EQ(doc->m_pCurrentModule, nullptr);
    EXPECT_EQ(doc->m_Engine.getCurrentModule(), nullptr);
    EXPECT_EQ(doc->m_Engine.m_pStreamOSC, nullptr);
    EXPECT_EQ(doc.view.m_rackResets.size(), 1u);
    EXPECT_TRUE(doc.view.m_rackResets.back()) << "the whole rack";
    EXPECT_EQ(doc->getMainWindowTitle(), "Velkari(tm)");
    EXPECT_FALSE(isLibraryLoaded(testPlugInPath("VelkariTestSynth")));
    EXPECT_TRUE(prompts.prompts().empty());
}

}  // namespace
}  // namespace velkari::test

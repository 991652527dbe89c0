// The recorder: without a mixer every mixer operation fails and preparing
// says once that the mixer is not available; recording writes a WAV from
// the input of the JACK dummy server (fed by a client of the test) through
// a temporary file; the writer keeps what the callback hands it, drops what
// does not fit, and leaves the target alone when the file cannot be put in
// place.
#include "audio/engine/port_audio_init.h"
#include "audio/engine/recorder.h"
#include "audio/engine/sound_file_recorder.h"
#include "jack_server.h"
#include "platform/prompt.h"
#include "platform/sound_client.h"
#include "test_environment.h"

#include <jack/jack.h>
#include <portaudio.h>
#include <sndfile.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace velkari::test {
namespace {

namespace fs = std::filesystem;

std::vector<float> readWav(const std::string& path, SF_INFO& info)
{
    info = SF_INFO{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> samples(static_cast<size_t>(info.frames * info.channels));
    sf_readf_float(file, samples.data(), info.frames);
    sf_close(file);
    return samples;
}

// Files beside the target whose names start with the target's.
std::vector<std::string> leftovers(const fs::path& target)
{
    std::vector<std::string> found;
    for (const auto& entry : fs::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != target.filename().string() && name.rfind(target.filename().string(), 0) == 0)
            found.push_back(name);
    }
    return found;
}

TEST(RecorderMixer, WithoutAMixerEveryMixerStepFailsAndPreparingSaysSoOnce)
{
    Recorder recorder;
    EXPECT_FALSE(Recorder::isMixerAvailable());
    EXPECT_TRUE(recorder.openMixer()) << "no mixer: nothing to open";
    EXPECT_FALSE(recorder.isMixerOpen());
    EXPECT_TRUE(recorder.closeMixer());
    EXPECT_FALSE(recorder.findMasterMute());
    int muted = -1;
    EXPECT_FALSE(recorder.getMasterMute(muted));
    EXPECT_EQ(muted, -1);
    EXPECT_FALSE(recorder.setMasterMute(true));
    EXPECT_FALSE(recorder.muteMaster(true));
    EXPECT_TRUE(recorder.unmuteMaster());
    CString name = "Microphone";
    EXPECT_EQ(recorder.findRecordSource(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, name, false), -1);
    EXPECT_EQ(name, "Microphone");
    EXPECT_EQ(recorder.findRecordSourceByName("Line In"), -1);
    EXPECT_FALSE(recorder.selectRecordSource(0, true));

    ScopedPromptResponder responder;
    EXPECT_TRUE(recorder.prepareRecording(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, true));
    ASSERT_EQ(responder.prompts().size(), 1u);
    EXPECT_EQ(responder.prompts()[0].text, Recorder::kMixerNotAvailable);
    EXPECT_NE(responder.prompts()[0].text.Find("not available"), -1);
    responder.clear();
    EXPECT_TRUE(recorder.prepareRecording(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, false));
    EXPECT_TRUE(responder.prompts().empty()) << "quiet when asked to be";
}

TEST(RecorderWriter, TheFileHoldsWhatTheCallbackHandedOverInOrder)
{
    const fs::path target = fs::path(testRoot()) / "work" / "ramp.wav";
    CSoundFileRecorder writer;
    CString error;
    ASSERT_TRUE(writer.begin(target.string().c_str(), 2, 44100, &error)) << error.GetString();
    EXPECT_TRUE(writer.isRecording());
    EXPECT_FALSE(fs::exists(target)) << "written beside the target until finished";
    // Steps of 1/32768 (exact in 16 bits), left rising, right falling, in
    // buffers of 37 frames from another thread, as a callback hands them.
    constexpr int kFrames = 100000;
    std::thread callback([&] {
        std::vector<float> buffer(74);
        int frame = 0;
        while (frame < kFrames) {
            const int n = std::min(37, kFrames - frame);
            for (int i = 0; i < n; ++i) {
                const int v = (frame + i) % 32768;
                buffer[2 * i] = static_cast<float>(v) / 32768.0f;
                buffer[2 * i + 1] = -static_cast<float>(v) / 32768.0f;
            }
            int taken = writer.write(buffer.data(), n);
            while (taken == 0) {  // the ring is full: wait as a real-time source would not
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                taken = writer.write(buffer.data(), n);
            }
            frame += taken;
        }
    });
    callback.join();
    ASSERT_TRUE(writer.finish(&error)) << error.GetString();
    EXPECT_FALSE(writer.isRecording());
    EXPECT_EQ(writer.framesWritten(), static_cast<std::uint64_t>(kFrames));
    EXPECT_TRUE(leftovers(target).empty());

    SF_INFO info;
    const std::vector<float> samples = readWav(target.string(), info);
    ASSERT_EQ(info.frames, kFrames);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 44100);
    EXPECT_EQ(info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    int wrong = 0;
    for (int f = 0; f < kFrames; ++f) {
        const float v = static_cast<float>(f % 32768) / 32768.0f;
        wrong += samples[2 * static_cast<size_t>(f)] != v || samples[2 * static_cast<size_t>(f) + 1] != -v;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(RecorderWriter, WhatDoesNotFitIsDroppedAndCounted)
{
    const fs::path target = fs::path(testRoot()) / "work" / "full.wav";
    CSoundFileRecorder writer;
    ASSERT_TRUE(writer.begin(target.string().c_str(), 1, 48000, nullptr));
    const int offered = 3 * CSoundFileRecorder::kRingFrames;
    const int taken = writer.write(nullptr, offered);  // silence, more than the ring holds
    EXPECT_LE(taken, CSoundFileRecorder::kRingFrames);
    EXPECT_EQ(writer.framesDropped(), static_cast<std::uint64_t>(offered - taken));
    ASSERT_TRUE(writer.finish(nullptr));
    SF_INFO info;
    const std::vector<float> samples = readWav(target.string(), info);
    EXPECT_EQ(info.frames, taken);
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 0.0f), static_cast<long>(samples.size()));
}

TEST(RecorderWriter, AFileThatCannotBeMadeOrPutInPlaceIsReportedAndLeavesNothing)
{
    const fs::path work = fs::path(testRoot()) / "work";
    CSoundFileRecorder writer;
    CString error;
    EXPECT_FALSE(writer.begin((work / "missing" / "take.wav").string().c_str(), 2, 48000, &error));
    EXPECT_EQ(error.Find("Could not create the recording file "), 0) << error.GetString();
    EXPECT_FALSE(writer.isRecording());
    EXPECT_FALSE(writer.begin((work / "x.wav").string().c_str(), 0, 48000, &error));

    // The target's name is taken by a folder: the recording cannot go there.
    const fs::path target = work / "taken.wav";
    fs::create_directories(target / "inside");
    ASSERT_TRUE(writer.begin(target.string().c_str(), 1, 48000, &error));
    std::vector<float> buffer(480, 0.5f);
    writer.write(buffer.data(), 480);
    EXPECT_FALSE(writer.finish(&error));
    EXPECT_EQ(error, CString("Error writing the recording ") + target.string().c_str() + ": the file was not written.");
    EXPECT_TRUE(fs::is_directory(target / "inside")) << "what had the name stays";
    EXPECT_TRUE(leftovers(target).empty()) << "the temporary file is gone";
    EXPECT_FALSE(writer.finish(&error));
    EXPECT_EQ(error, "Nothing is being recorded.");

    // Abandoned: nothing is left either, and an older file stays as it was.
    const fs::path older = work / "older.wav";
    std::ofstream(older) << "older";
    ASSERT_TRUE(writer.begin(older.string().c_str(), 1, 48000, &error));
    writer.write(buffer.data(), 480);
    writer.abandon();
    EXPECT_EQ(fs::file_size(older), 5u);
    EXPECT_TRUE(leftovers(older).empty());
}

// A JACK client that plays a constant level on two output ports.
class LevelSource {
public:
    bool start(float left, float right)
    {
        m_left = left;
        m_right = right;
        m_client = jack_client_open(uniqueClientName("VelkariRecorderSource").c_str(), JackNoStartServer, nullptr);
        if (!m_client)
            return false;
        m_ports[0] = jack_port_register(m_client, "out_left", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        m_ports[1] = jack_port_register(m_client, "out_right", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(m_client, &LevelSource::process, this);
        return m_ports[0] && m_ports[1] && jack_activate(m_client) == 0;
    }
    // Connects the outputs to the program's first two input ports; their count.
    int connectTo(const std::string& client)
    {
        const char** inputs = jack_get_ports(m_client, (client + ":.*").c_str(), JACK_DEFAULT_AUDIO_TYPE, JackPortIsInput);
        int connected = 0;
        for (int i = 0; inputs && inputs[i] && i < 2; ++i)
            connected += jack_connect(m_client, jack_port_name(m_ports[i]), inputs[i]) == 0 ? 1 : 0;
        jack_free(inputs);
        return connected;
    }
    ~LevelSource()
    {
        if (m_client) {
            jack_deactivate(m_client);
            jack_client_close(m_client);
        }
    }

private:
    static int process(jack_nframes_t frames, void* arg)
    {
        auto* self = static_cast<LevelSource*>(arg);
        const float levels[2] = {self->m_left, self->m_right};
        for (int p = 0; p < 2; ++p) {
            auto* out = static_cast<float*>(jack_port_get_buffer(self->m_ports[p], frames));
            for (jack_nframes_t i = 0; i < frames; ++i)
                out[i] = levels[p];
        }
        return 0;
    }

    jack_client_t* m_client = nullptr;
    jack_port_t* m_ports[2] = {nullptr, nullptr};
    float m_left = 0;
    float m_right = 0;
};

class RecorderStream : public JackAudioTest {
protected:
    void SetUp() override
    {
        JackAudioTest::SetUp();
        ASSERT_EQ(initializePortAudio(), paNoError);
        for (PaDeviceIndex i = 0; i < Pa_GetDeviceCount(); ++i) {
            const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
            if (info && Pa_GetHostApiInfo(info->hostApi)->type == paJACK && info->maxInputChannels >= 2)
                m_device = i;
        }
        ASSERT_NE(m_device, paNoDevice) << "the JACK server's device is not listed";
    }
    void TearDown() override
    {
        terminatePortAudio();
        JackAudioTest::TearDown();
    }
    PaDeviceIndex m_device = paNoDevice;
};

TEST_F(RecorderStream, RecordsTheServersInputIntoAWav)
{
    const fs::path target = fs::path(testRoot()) / "work" / "take.wav";
    Recorder recorder;
    ASSERT_TRUE(recorder.startRecording(target.string().c_str(), m_device, 2, 48000, false))
        << recorder.lastError().GetString();
    EXPECT_TRUE(recorder.isRecording());
    EXPECT_FALSE(fs::exists(target));
    EXPECT_EQ(leftovers(target).size(), 1u) << "the temporary file";

    LevelSource source;
    ASSERT_TRUE(source.start(0.25f, -0.5f));
    ASSERT_EQ(source.connectTo(soundClientName()), 2);
    // Half a second of the level at least.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (recorder.framesRecorded() < 48000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ASSERT_TRUE(recorder.stopRecording(false)) << recorder.lastError().GetString();
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_EQ(recorder.framesDropped(), 0u);
    EXPECT_TRUE(leftovers(target).empty());

    SF_INFO info;
    const std::vector<float> samples = readWav(target.string(), info);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.samplerate, 48000);
    EXPECT_EQ(static_cast<std::uint64_t>(info.frames), recorder.framesRecorded());
    ASSERT_GE(info.frames, 48000);
    // Silence from the dummy input until the source was connected (one
    // channel may come a cycle before the other), then the level throughout.
    long level = 0, foreign = 0, dropouts = 0;
    for (sf_count_t f = 0; f < info.frames; ++f) {
        const float l = samples[2 * static_cast<size_t>(f)], r = samples[2 * static_cast<size_t>(f) + 1];
        foreign += (l != 0.0f && l != 0.25f) || (r != 0.0f && r != -0.5f);
        if (l == 0.25f && r == -0.5f)
            ++level;
        else if (level > 0)
            ++dropouts;
    }
    EXPECT_GE(level, 24000);
    EXPECT_EQ(foreign, 0) << "only the silence and the level";
    EXPECT_EQ(dropouts, 0) << "once connected, the level throughout";

    // A second take replaces the first as a whole.
    ASSERT_TRUE(recorder.startRecording(target.string().c_str(), m_device, 1, 0, false));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_TRUE(recorder.stopRecording(false));
    const std::vector<float> second = readWav(target.string(), info);
    EXPECT_FALSE(second.empty());
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.samplerate, 48000) << "the device's own rate";
}

TEST_F(RecorderStream, FailuresAreToldWhenAskedAndRecordingStaysOff)
{
    Recorder recorder;
    ScopedPromptResponder responder;
    const fs::path work = fs::path(testRoot()) / "work";
    EXPECT_FALSE(recorder.stopRecording(true));
    EXPECT_FALSE(recorder.startRecording((work / "missing" / "take.wav").string().c_str(), m_device, 2, 48000, true));
    EXPECT_FALSE(recorder.isRecording());
    EXPECT_FALSE(recorder.startRecording((work / "take.wav").string().c_str(), m_device, 2, 12345, true));
    EXPECT_FALSE(recorder.isRecording());
    ASSERT_EQ(responder.prompts().size(), 3u);
    EXPECT_EQ(responder.prompts()[0].text, "Nothing is being recorded.");
    EXPECT_EQ(responder.prompts()[1].text.Find("Could not create the recording file "), 0);
    EXPECT_EQ(responder.prompts()[2].text.Find("The sound input can not record 2 channel(s) at 12345 Hz"), 0)
        << responder.prompts()[2].text.GetString();
    EXPECT_FALSE(fs::exists(work / "take.wav"));
    EXPECT_TRUE(leftovers(work / "take.wav").empty());

    // The output devices go to the debugger's output when preparing.
    setenv("VELKARI_DEBUG_OUTPUT", "1", 1);
    testing::internal::CaptureStderr();
    recorder.prepareRecording(MIXERLINE_COMPONENTTYPE_SRC_MICROPHONE, false);
    const std::string listed = testing::internal::GetCapturedStderr();
    unsetenv("VELKARI_DEBUG_OUTPUT");
    EXPECT_NE(listed.find(Pa_GetDeviceInfo(m_device)->name + std::string("\n")), std::string::npos) << listed;
}

}  // namespace
}  // namespace velkari::test

#include "jack_server.h"

#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace velkari::test {
namespace {

std::atomic<long> g_frames{0};

int countFrames(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                PaStreamCallbackFlags, void*)
{
    float* out = static_cast<float*>(output);
    for (unsigned long i = 0; i < frames * 2; ++i) out[i] = 0.0f;
    g_frames += static_cast<long>(frames);
    return paContinue;
}

using JackHarness = JackAudioTest;

TEST_F(JackHarness, OutputStreamRunsItsCallbackForOneSecondOfFrames)
{
    ASSERT_EQ(Pa_Initialize(), paNoError);
    PaDeviceIndex device = paNoDevice;
    for (int i = 0; i < Pa_GetDeviceCount(); ++i) {
        const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
        if (info && Pa_GetHostApiInfo(info->hostApi)->type == paJACK && info->maxOutputChannels >= 2) {
            device = i;
            break;
        }
    }
    ASSERT_NE(device, paNoDevice) << "the JACK server's device is not listed";

    PaStreamParameters out{};
    out.device = device;
    out.channelCount = 2;
    out.sampleFormat = paFloat32;
    out.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowOutputLatency;

    g_frames = 0;
    PaStream* stream = nullptr;
    ASSERT_EQ(Pa_OpenStream(&stream, nullptr, &out, 48000, 64, paNoFlag, countFrames, nullptr), paNoError);
    ASSERT_EQ(Pa_StartStream(stream), paNoError);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (g_frames < 48000 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
    EXPECT_GE(g_frames.load(), 48000) << "the callback ran for fewer than one second of frames";
}

}  // namespace
}  // namespace velkari::test

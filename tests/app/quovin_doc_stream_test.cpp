// The document against a real audio device: the private JACK server of the
// test harness, with PortAudio.
#include "app/quovin_doc.h"

#include "jack_server.h"
#include "platform/prompt.h"
#include "quovin_doc_fixture.h"

#include <gtest/gtest.h>

#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace velkari::test {
namespace {

using QuovinDocDeviceTest = JackAudioTest;

int findDevice(const std::string& name)
{
    for (int i = 0; i < Pa_GetDeviceCount(); ++i)
        if (const PaDeviceInfo* info = Pa_GetDeviceInfo(i); info && name == info->name)
            return i;
    return -1;
}

TEST_F(QuovinDocDeviceTest, SavedDevicesThatAreGoneGiveWayToTheDefaultDevices)
{
    fs::create_directories(dataFolder());
    {
        CSettingsFile saved(dataFolder().c_str());
        saved.m_strInputDevice = "Gone Input";
        saved.m_strOutputDevice = "Gone Output";
        saved.m_strDUTDevice = "Gone Device Under Test";
        saved.m_dSampleRate = 44100.0;
        ASSERT_TRUE(saved.writeSettingsFile());
    }
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    EXPECT_TRUE(prompts.prompts().empty()) << "the server's device serves both sides";

    const PaDeviceIndex nDefaultIn = Pa_GetDefaultInputDevice();
    const PaDeviceIndex nDefaultOut = Pa_GetDefaultOutputDevice();
    ASSERT_NE(nDefaultIn, paNoDevice);
    ASSERT_NE(nDefaultOut, paNoDevice);
    EXPECT_EQ(doc->m_nInputDevice, nDefaultIn);
    EXPECT_EQ(doc->m_nOutputDevice, nDefaultOut);
    EXPECT_EQ(doc->m_strInputDevice, Pa_GetDeviceInfo(nDefaultIn)->name);
    EXPECT_EQ(doc->m_strOutputDevice, Pa_GetDeviceInfo(nDefaultOut)->name);
    EXPECT_EQ(doc->m_strDUTDevice, "None") << "there is no default device under test";
    EXPECT_EQ(doc->m_nDUTDevice, -1);
    // The server runs at 48 kHz only: its rate replaces the saved one.
    EXPECT_DOUBLE_EQ(doc->m_dSampleRate, Pa_GetDeviceInfo(nDefaultIn)->defaultSampleRate);

    // The next write stores the names of the devices in use.
    ASSERT_TRUE(doc->writeSettingsFile());
    const std::vector<std::string> lines = readLines(dataFolder() / "zuvovu.log");
    ASSERT_EQ(lines.size(), 75u);
    EXPECT_EQ(lines[56], Pa_GetDeviceInfo(nDefaultIn)->name);
    EXPECT_EQ(lines[57], Pa_GetDeviceInfo(nDefaultOut)->name);
    EXPECT_EQ(lines[66], "None");
}

TEST_F(QuovinDocDeviceTest, SavedDevicesThatArePresentAreMatchedByName)
{
    fs::create_directories(dataFolder());
    {
        CSettingsFile saved(dataFolder().c_str());
        saved.m_strInputDevice = m_jack.deviceName().c_str();
        saved.m_strOutputDevice = m_jack.deviceName().c_str();
        saved.m_strDUTDevice = m_jack.deviceName().c_str();
        saved.m_dSampleRate = 48000.0;
        ASSERT_TRUE(saved.writeSettingsFile());
    }
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    const int nDevice = findDevice(m_jack.deviceName());
    ASSERT_GE(nDevice, 0);
    EXPECT_EQ(doc->m_nInputDevice, nDevice);
    EXPECT_EQ(doc->m_nOutputDevice, nDevice);
    EXPECT_EQ(doc->m_nDUTDevice, nDevice);
    EXPECT_EQ(doc->m_strDUTDevice, m_jack.deviceName());
    EXPECT_DOUBLE_EQ(doc->m_dSampleRate, 48000.0);
}

// A minimal stream of the test's own that follows the gate protocol, as the
// engine's callbacks do, and checks the module it processes with.
struct StreamProbe {
    CQuovinDoc* doc = nullptr;
    std::atomic<int> phase{0};  // 1: hold the next buffer until the gate closes; 2: holding
    std::atomic<bool> sawGateClose{false};
    std::atomic<long> processed{0};
    std::atomic<long> skipped{0};
    std::atomic<long> torn{0};
    float buffer[2 * 4096] = {};
    // Each module with the number of controls it has once it is set up.
    CDSPFilter* modules[9] = {};
    INT_PTR controls[9] = {};
};

// A module between destroyControls and the end of its set-up has fewer
// controls (none) than once it is current.
bool moduleIsWhole(const StreamProbe* probe, CDSPFilter* pModule)
{
    for (int i = 0; i < 9; ++i)
        if (probe->modules[i] == pModule)
            return pModule->m_Controls.GetCount() == probe->controls[i] &&
                   pModule->m_nSampleRate == probe->doc->m_nSampleRate;
    return false;
}

int probeCallback(const void*, void* output, unsigned long frames, const PaStreamCallbackTimeInfo*,
                  PaStreamCallbackFlags, void* user)
{
    auto* probe = static_cast<StreamProbe*>(user);
    float* out = static_cast<float*>(output);
    for (unsigned long i = 0; i < 2 * frames; ++i)
        out[i] = 0.0f;
    CProcessingGate& gate = probe->doc->m_Gate;
    if (!gate.beginBuffer()) {
        ++probe->skipped;
        return paContinue;
    }
    CDSPFilter* pModule = probe->doc->m_pCurrentModule;
    if (pModule) {
        if (!moduleIsWhole(probe, pModule))
            ++probe->torn;
        const unsigned long n = std::min<unsigned long>(frames, 4096);
        pModule->processBlock(probe->buffer, probe->buffer, 2, static_cast<UINT>(2 * n), 0);
    }
    int expected = 1;
    if (probe->phase.compare_exchange_strong(expected, 2)) {
        // Stay inside this buffer until the UI thread has closed the gate: it
        // must then wait for this buffer before it touches the module.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (gate.isOpen() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        probe->sawGateClose = !gate.isOpen();
        if (probe->doc->m_pCurrentModule != pModule || (pModule && !moduleIsWhole(probe, pModule)))
            ++probe->torn;
    }
    ++probe->processed;
    gate.endBuffer();
    return paContinue;
}

// Waits for the callback to get on; fails after a generous bound.
bool waitFor(const std::function<bool()>& done)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST_F(QuovinDocDeviceTest, SwitchingModulesWhileAStreamRunsWaitsAtTheGate)
{
    ScopedPromptResponder prompts;
    TestDocument doc;
    ASSERT_TRUE(doc->OnNewDocument());
    StreamProbe probe;
    probe.doc = doc.doc;
    for (int i : {6, 5, 3, 2, 1, 0}) {
        doc->setChosenModule(i);
        doc->OnChooseModule();
        probe.modules[i] = doc->m_pCurrentModule;
        probe.controls[i] = doc->m_pCurrentModule->m_Controls.GetCount();
    }
    ASSERT_GT(probe.controls[0], 0);
    ASSERT_EQ(doc->m_pCurrentModule, probe.modules[0]);
    const int nDevice = findDevice(m_jack.deviceName());
    ASSERT_GE(nDevice, 0);
    PaStreamParameters out{};
    out.device = nDevice;
    out.channelCount = 2;
    out.sampleFormat = paFloat32;
    out.suggestedLatency = Pa_GetDeviceInfo(nDevice)->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    ASSERT_EQ(Pa_OpenStream(&stream, nullptr, &out, 48000, 64, paNoFlag, probeCallback, &probe), paNoError);
    ASSERT_EQ(Pa_StartStream(stream), paNoError);
    doc->m_nTransportMode = CQuovinDoc::kModePlaying;  // audio flows

    EXPECT_TRUE(waitFor([&] { return probe.processed > 10; }));

    // One switch while the callback is inside a buffer with the old module.
    probe.phase = 1;
    EXPECT_TRUE(waitFor([&] { return probe.phase == 2; }));
    doc->setChosenModule(1);
    doc->OnChooseModule();
    EXPECT_TRUE(probe.sawGateClose) << "the switch closed the gate while the buffer was in progress";
    EXPECT_EQ(doc->m_pCurrentModule, doc->m_BuiltInModules.getAt(1));

    // Many more, each after the stream has moved on.
    const int order[] = {0, 5, 1, 2, 6, 3};
    for (int i = 0; i < 120; ++i) {
        const long seen = probe.processed;
        EXPECT_TRUE(waitFor([&] { return probe.processed > seen; }));
        doc->setChosenModule(order[i % 6]);
        doc->OnChooseModule();
    }
    const long seen = probe.processed;
    EXPECT_TRUE(waitFor([&] { return probe.processed > seen + 10; })) << "the stream runs on after the switches";

    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    doc->m_nTransportMode = CQuovinDoc::kModeStopped;
    EXPECT_EQ(probe.torn.load(), 0) << "a buffer was processed with a half-swapped module";
    EXPECT_TRUE(doc->m_Gate.isOpen());
}

}  // namespace
}  // namespace velkari::test

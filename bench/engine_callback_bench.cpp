// The engine's CPU cost per 64-frame callback on a private JACK server
// (dummy driver, 48 kHz, 64-frame periods), against a bare pass-through
// callback on the same server. Both run in a PortAudio duplex stream of the
// bench whose callback times what it calls: either a plain copy of input to
// output, or the engine's sound-card callback (input gain, meters, the
// module, output gain, meters, analyzer capture).
#include "audio/engine/audio_engine.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/multi_filter.h"

#include <benchmark/benchmark.h>
#include <portaudio.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// A private JACK server with the dummy driver, started once for the run.
class BenchJack {
public:
    BenchJack()
    {
        const char* candidates[] = {"/usr/bin/jackd", "/usr/local/bin/jackd"};
        std::string jackd;
        for (const char* c : candidates)
            if (access(c, X_OK) == 0)
                jackd = c;
        if (jackd.empty()) {
            error = "jackd not found (package jackd2)";
            return;
        }
        name = "velkari-bench-" + std::to_string(getpid());
        setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
        setenv("JACK_NO_START_SERVER", "1", 1);
        setenv("JACK_NO_AUDIO_RESERVATION", "1", 1);
        std::vector<std::string> args = {jackd, "-n", name, "-d", "dummy", "-r", "48000", "-p", "64"};
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid, jackd.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid = -1;
            error = "could not start jackd";
            return;
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(15);
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;
                error = "jackd exited while starting";
                return;
            }
            if (Pa_Initialize() == paNoError) {
                for (int i = 0; i < Pa_GetDeviceCount() && device.empty(); ++i) {
                    const PaDeviceInfo* info = Pa_GetDeviceInfo(i);
                    const PaHostApiInfo* api = info ? Pa_GetHostApiInfo(info->hostApi) : nullptr;
                    if (api && api->type == paJACK && info->maxOutputChannels >= 2 && info->maxInputChannels >= 2)
                        device = info->name;
                }
                Pa_Terminate();
            }
            if (!device.empty())
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        error = "PortAudio did not list the JACK server's device";
    }
    ~BenchJack()
    {
        if (pid <= 0)
            return;
        kill(pid, SIGTERM);
        waitpid(pid, nullptr, 0);
    }
    bool ok() const { return !device.empty(); }

    pid_t pid = -1;
    std::string name, device, error;
};

BenchJack& jack()
{
    static BenchJack server;
    return server;
}

class IdentityPlugIn : public CPlugIn {
public:
    IdentityPlugIn() { m_PlugInName = const_cast<char*>("Identity"); }
    bool processAudioFrame(float* pIn, float* pOut, UINT inputs, UINT outputs) override
    {
        for (UINT c = 0; c < outputs; ++c)
            pOut[c] = pIn[c < inputs ? c : 0];
        return true;
    }
};

struct Timing {
    CAudioEngine* engine = nullptr;  // NULL: the bare pass-through
    std::atomic<long long> ns{0};
    std::atomic<long> calls{0};
};

long long nowNs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

int timedCallback(const void* in, void* out, unsigned long frames, const PaStreamCallbackTimeInfo* time,
                  PaStreamCallbackFlags flags, void* user)
{
    auto* timing = static_cast<Timing*>(user);
    const long long start = nowNs();
    if (timing->engine) {
        CAudioEngine::inputStreamCallback(in, out, frames, time, flags, timing->engine);
    } else if (in) {
        std::memcpy(out, in, sizeof(float) * frames * 2);
    } else {
        std::memset(out, 0, sizeof(float) * frames * 2);
    }
    timing->ns.fetch_add(nowNs() - start, std::memory_order_relaxed);
    timing->calls.fetch_add(1, std::memory_order_relaxed);
    return paContinue;
}

// Runs 1500 callbacks (2 s) through a duplex stream; seconds per callback.
double runStream(Timing& timing, std::string& error)
{
    if (Pa_Initialize() != paNoError) {
        error = "Pa_Initialize failed";
        return 0.0;
    }
    int device = -1;
    for (int i = 0; i < Pa_GetDeviceCount(); ++i)
        if (Pa_GetDeviceInfo(i) && jack().device == Pa_GetDeviceInfo(i)->name)
            device = i;
    PaStreamParameters in{}, out{};
    in.device = out.device = device;
    in.channelCount = out.channelCount = 2;
    in.sampleFormat = out.sampleFormat = paFloat32;
    in.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowInputLatency;
    out.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowOutputLatency;
    PaStream* stream = nullptr;
    if (device < 0 || Pa_OpenStream(&stream, &in, &out, 48000, 64, paNoFlag, timedCallback, &timing) != paNoError) {
        Pa_Terminate();
        error = "could not open the duplex stream";
        return 0.0;
    }
    timing.ns = 0;
    timing.calls = 0;
    Pa_StartStream(stream);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (timing.calls.load() < 1500 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
    if (timing.calls.load() == 0) {
        error = "no callbacks";
        return 0.0;
    }
    return static_cast<double>(timing.ns.load()) * 1e-9 / static_cast<double>(timing.calls.load());
}

double bareSeconds()
{
    static double seconds = [] {
        Timing timing;
        std::string error;
        return runStream(timing, error);
    }();
    return seconds;
}

void BM_BarePassThroughCallback(benchmark::State& state)
{
    if (!jack().ok()) {
        state.SkipWithError(jack().error.c_str());
        return;
    }
    for (auto _ : state) {
        Timing timing;
        std::string error;
        const double s = runStream(timing, error);
        if (s <= 0.0) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(s);
    }
}
BENCHMARK(BM_BarePassThroughCallback)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(3);

void runEngine(benchmark::State& state, CDSPFilter* pModule)
{
    if (!jack().ok()) {
        state.SkipWithError(jack().error.c_str());
        return;
    }
    CAudioEngine engine;
    engine.m_strInputDevice = engine.m_strOutputDevice = jack().device.c_str();
    engine.m_dSampleRate = 48000.0;
    engine.matchDeviceNames();
    // The engine's own start sizes its buffers; the bench's stream then
    // drives its callback.
    if (!engine.startPortAudioStream(false)) {
        state.SkipWithError("the engine's sound-card stream did not start");
        return;
    }
    engine.closeInputStream();
    engine.setCurrentModule(pModule);
    engine.setAnalyzerCaptureEnabled(true);
    engine.m_nTransportMode = CAudioEngine::kSoundCardInput;
    double total = 0.0;
    for (auto _ : state) {
        Timing timing;
        timing.engine = &engine;
        std::string error;
        const double s = runStream(timing, error);
        if (s <= 0.0) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(s);
        total += s;
    }
    engine.setCurrentModule(nullptr);
    if (state.iterations() > 0 && bareSeconds() > 0.0) {
        state.counters["bare_ns"] = bareSeconds() * 1e9;
        state.counters["ratio_to_bare"] = (total / static_cast<double>(state.iterations())) / bareSeconds();
    }
}

void BM_EngineCallbackNoModule(benchmark::State& state)
{
    runEngine(state, nullptr);
}
BENCHMARK(BM_EngineCallbackNoModule)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(3);

void BM_EngineCallbackIdentityPlugIn(benchmark::State& state)
{
    CUserDSPFilter module;
    module.setPlugIn(new IdentityPlugIn);
    module.createControls();
    module.initFilter(8192);
    module.prepareForPlay();
    runEngine(state, &module);
    module.deletePlugIn();
}
BENCHMARK(BM_EngineCallbackIdentityPlugIn)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(3);

void BM_EngineCallbackMultiModeBiquad(benchmark::State& state)
{
    CMultiFilter filter;
    filter.m_uFilterType = kFilterGraphicA;
    filter.m_fFc = 1000.0f;
    filter.m_fGain = 6.0f;
    filter.initFilter(8192);
    filter.m_nSampleRate = 48000;
    filter.prepareForPlay();
    runEngine(state, &filter);
}
BENCHMARK(BM_EngineCallbackMultiModeBiquad)->UseManualTime()->Unit(benchmark::kNanosecond)->Iterations(3);

}  // namespace

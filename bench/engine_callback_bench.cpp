// The engine's sound-card callback on a private JACK server (dummy driver,
// 48 kHz, 64-frame periods), side by side with a plain callback doing the
// same per-sample work: the input copied into a buffer, the input gain, peak
// meters on both input channels, the output gain, peak meters on both output
// channels (the attack/release follower of the engine's meters, written
// plainly), and a display value per meter and buffer. The engine's analyzer
// capture is off: the plain callback has none.
//
// The material is real: the benchmark's own JACK client plays a test tone
// (440 Hz left, 660 Hz right, -6 dBFS) into the PortAudio stream's inputs.
//   BM_CallbackBody       both bodies in every period, in turns (each first in
//                         every other period); of each over 1500 periods the
//                         mean of its median in first and in second place
//                         (ns, ns_plain, ratio_plain).
//                         Each then runs once more at once, its code and data
//                         still in the caches (ns_warm, ns_plain_warm,
//                         ratio_plain_warm): the first runs meet what JACK and
//                         PortAudio left in the caches between periods.
//                         With a module (identity plug-in, multi-mode biquad)
//                         the engine's body is shown beside the same plain one.
//   BM_CallbackThreadCpu  the whole callback thread's CPU time per period
//                         (PortAudio and JACK included) in a stream running
//                         only the engine's callback, against one running only
//                         the plain callback (ns, ns_plain, ratio_plain).
#include "bench_processes.h"
#include "side_by_side.h"

#include "audio/engine/audio_engine.h"
#include "audio/host/user_dsp_filter.h"
#include "audio/plugin/plugin.h"
#include "modules/multi_filter.h"

#include <jack/jack.h>
#include <pa_jack.h>
#include <portaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRate = 48000;
constexpr unsigned long kPeriod = 64;
constexpr int kPeriods = 1500;  // about 2 s
const char* const kToneClient = "velkari-bench-tone";

// A private JACK server with the dummy driver, started once for the run.
velkari_bench::BenchJack& jack()
{
    static velkari_bench::BenchJack server(kRate, kPeriod);
    return server;
}

// The benchmark's own JACK client: a stereo test tone on two output ports.
class ToneClient {
public:
    ToneClient()
    {
        jack_status_t status{};
        m_pClient = jack_client_open(kToneClient, JackNoStartServer, &status);
        if (!m_pClient)
            return;
        m_pPorts[0] = jack_port_register(m_pClient, "out_1", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        m_pPorts[1] = jack_port_register(m_pClient, "out_2", JACK_DEFAULT_AUDIO_TYPE, JackPortIsOutput, 0);
        jack_set_process_callback(m_pClient, &ToneClient::process, this);
        if (!m_pPorts[0] || !m_pPorts[1] || jack_activate(m_pClient) != 0) {
            jack_client_close(m_pClient);
            m_pClient = nullptr;
        }
    }
    ~ToneClient()
    {
        if (m_pClient) {
            jack_deactivate(m_pClient);
            jack_client_close(m_pClient);
        }
    }
    bool ok() const { return m_pClient != nullptr; }

    // Connects the tone to the two inputs of PortAudio's client (whatever
    // name the engine gave it); false when they are not there.
    bool connectToStream()
    {
        const char* pszStreamClient = nullptr;
        if (PaJack_GetClientName(&pszStreamClient) != paNoError || !pszStreamClient)
            return false;
        const char** inputs = jack_get_ports(m_pClient, (std::string("^") + pszStreamClient + ":").c_str(), nullptr,
                                             JackPortIsInput);
        if (!inputs)
            return false;
        bool ok = inputs[0] && inputs[1];
        for (int c = 0; ok && c < 2; ++c)
            ok = jack_connect(m_pClient, jack_port_name(m_pPorts[c]), inputs[c]) == 0;
        jack_free(inputs);
        return ok;
    }

private:
    static int process(jack_nframes_t frames, void* pUser)
    {
        auto* self = static_cast<ToneClient*>(pUser);
        constexpr double kTwoPi = 6.283185307179586;
        const double steps[2] = {kTwoPi * 440.0 / kRate, kTwoPi * 660.0 / kRate};
        for (int c = 0; c < 2; ++c) {
            auto* out = static_cast<float*>(jack_port_get_buffer(self->m_pPorts[c], frames));
            for (jack_nframes_t f = 0; f < frames; ++f) {
                out[f] = static_cast<float>(0.5 * std::sin(self->m_dPhase[c]));
                self->m_dPhase[c] = std::fmod(self->m_dPhase[c] + steps[c], kTwoPi);
            }
        }
        return 0;
    }

    jack_client_t* m_pClient = nullptr;
    jack_port_t* m_pPorts[2] = {nullptr, nullptr};
    double m_dPhase[2] = {0.0, 0.0};
};

long long nowNs(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// The plain callback: the same per-sample work as the engine's, written plainly.
class PlainCallback {
public:
    explicit PlainCallback(float fReleaseCoeff) : m_fRelease(fReleaseCoeff) {}

    void run(const float* pIn, float* pOut, unsigned long frames)
    {
        std::memcpy(m_fLive, pIn, sizeof(float) * frames * 2);
        for (unsigned long f = 0; f < frames; ++f) {
            const float l = m_fLive[2 * f] * m_fInputGain;
            const float r = m_fLive[2 * f + 1] * m_fInputGain;
            follow(m_fEnvelope[0], l);
            follow(m_fEnvelope[1], r);
            pOut[2 * f] = l * m_fOutputGain;
            pOut[2 * f + 1] = r * m_fOutputGain;
            follow(m_fEnvelope[2], pOut[2 * f]);
            follow(m_fEnvelope[3], pOut[2 * f + 1]);
        }
        for (int k = 0; k < 4; ++k)
            m_fLevels[k] = display(m_fEnvelope[k]);
    }
    float level(int k) const { return m_fLevels[k]; }

private:
    // Attack 0: a new peak is taken as it is; then the release.
    void follow(float& envelope, float x) const
    {
        const float in = std::fabs(x);
        envelope = in > envelope ? in : in + m_fRelease * (envelope - in);
    }
    static float display(float v)
    {
        if (v <= 0.0f)
            return 0.0f;
        return (std::max(20.0f * std::log10(v), -60.0f) + 60.0f) / 60.0f;
    }

    float m_fLive[2 * 8192] = {};
    float m_fRelease;
    float m_fInputGain = 1.0f, m_fOutputGain = 1.0f;
    float m_fEnvelope[4] = {};
    float m_fLevels[4] = {};
};

enum class Run { both, engineOnly, plainOnly };

// What one stream run measures.
struct Measured {
    std::vector<long long> engineNs, plainNs;  // per period (both), first run in the period
    std::vector<long long> engineWarmNs, plainWarmNs;  // the same, run again at once
    long long threadCpuNs = 0;                 // over the periods counted (engine or plain only)
    long periods = 0;
    float inputPeak = 0.0f;
};

struct StreamState {
    CAudioEngine* engine = nullptr;
    PlainCallback* plain = nullptr;
    Run run = Run::both;
    Measured* measured = nullptr;
    std::vector<float> scratch = std::vector<float>(2 * 8192);
    std::atomic<long> calls{0};
    long long cpuStart = 0;
};

constexpr long kWarmUp = 100;  // periods before counting starts

int streamCallback(const void* pInput, void* pOutput, unsigned long frames, const PaStreamCallbackTimeInfo* time,
                   PaStreamCallbackFlags flags, void* pUser)
{
    auto* s = static_cast<StreamState*>(pUser);
    const long call = s->calls.load(std::memory_order_relaxed);
    auto* out = static_cast<float*>(pOutput);
    const auto* in = static_cast<const float*>(pInput);
    if (call == kWarmUp)
        s->cpuStart = nowNs(CLOCK_THREAD_CPUTIME_ID);
    if (!in) {
        std::memset(out, 0, sizeof(float) * frames * 2);
    } else if (s->run == Run::both) {
        // Both bodies, in turns first; each timed on its own.
        auto engineBody = [&] {
            const long long t0 = nowNs(CLOCK_MONOTONIC);
            CAudioEngine::inputStreamCallback(pInput, pOutput, frames, time, flags, s->engine);
            return nowNs(CLOCK_MONOTONIC) - t0;
        };
        auto plainBody = [&] {
            const long long t0 = nowNs(CLOCK_MONOTONIC);
            s->plain->run(in, s->scratch.data(), frames);
            return nowNs(CLOCK_MONOTONIC) - t0;
        };
        long long e = 0, p = 0, eWarm = 0, pWarm = 0;
        if (call % 2 == 0) {
            e = engineBody();
            p = plainBody();
            eWarm = engineBody();
            pWarm = plainBody();
        } else {
            p = plainBody();
            e = engineBody();
            pWarm = plainBody();
            eWarm = engineBody();
        }
        if (call >= kWarmUp && static_cast<size_t>(call - kWarmUp) < s->measured->engineNs.size()) {
            const size_t k = static_cast<size_t>(call - kWarmUp);
            s->measured->engineNs[k] = e;
            s->measured->plainNs[k] = p;
            s->measured->engineWarmNs[k] = eWarm;
            s->measured->plainWarmNs[k] = pWarm;
        }
    } else if (s->run == Run::engineOnly) {
        CAudioEngine::inputStreamCallback(pInput, pOutput, frames, time, flags, s->engine);
    } else {
        s->plain->run(in, out, frames);
    }
    if (in && call >= kWarmUp)
        for (unsigned long i = 0; i < frames * 2; ++i)
            s->measured->inputPeak = std::max(s->measured->inputPeak, std::fabs(in[i]));
    if (call == kWarmUp + kPeriods)
        s->measured->threadCpuNs = nowNs(CLOCK_THREAD_CPUTIME_ID) - s->cpuStart;
    s->calls.store(call + 1, std::memory_order_relaxed);
    return paContinue;
}

// One stream of kWarmUp + kPeriods periods with the tone at its inputs.
bool runStream(StreamState& s, Measured& m, std::string& error)
{
    m.engineNs.assign(kPeriods, 0);
    m.plainNs.assign(kPeriods, 0);
    m.engineWarmNs.assign(kPeriods, 0);
    m.plainWarmNs.assign(kPeriods, 0);
    m.periods = kPeriods;
    s.measured = &m;
    s.calls = 0;
    if (Pa_Initialize() != paNoError) {
        error = "Pa_Initialize failed";
        return false;
    }
    int device = -1;
    for (int i = 0; i < Pa_GetDeviceCount(); ++i)
        if (Pa_GetDeviceInfo(i) && jack().device == Pa_GetDeviceInfo(i)->name)
            device = i;
    PaStream* stream = nullptr;
    bool ok = device >= 0;
    if (ok) {
        PaStreamParameters in{}, out{};
        in.device = out.device = device;
        in.channelCount = out.channelCount = 2;
        in.sampleFormat = out.sampleFormat = paFloat32;
        in.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowInputLatency;
        out.suggestedLatency = Pa_GetDeviceInfo(device)->defaultLowOutputLatency;
        ok = Pa_OpenStream(&stream, &in, &out, kRate, kPeriod, paNoFlag, streamCallback, &s) == paNoError;
    }
    if (!ok) {
        Pa_Terminate();
        error = "could not open the duplex stream";
        return false;
    }
    ToneClient tone;
    Pa_StartStream(stream);
    if (!tone.ok() || !tone.connectToStream())
        error = "the test tone could not be connected";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (error.empty() && s.calls.load() <= kWarmUp + kPeriods && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    Pa_StopStream(stream);
    Pa_CloseStream(stream);
    Pa_Terminate();
    if (error.empty() && s.calls.load() <= kWarmUp + kPeriods)
        error = "the stream stopped calling back";
    if (error.empty() && m.inputPeak < 0.25f)
        error = "the stream's input carried no tone";
    return error.empty();
}

long long median(std::vector<long long> v)
{
    std::nth_element(v.begin(), v.begin() + static_cast<long>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// A body's figure over the periods: the periods where it ran first and
// those where it ran second each give a median, and the figure is their
// mean, so that neither place in the period weighs more (the first body
// after the thread wakes runs slower, and one median over both places
// would fall between the two groups, anywhere).
double placeFairMedian(const std::vector<long long>& v)
{
    std::vector<long long> even, odd;
    for (size_t k = 0; k < v.size(); ++k)
        (k % 2 == 0 ? even : odd).push_back(v[k]);
    return 0.5 * (static_cast<double>(median(even)) + static_cast<double>(median(odd)));
}

enum ModuleKind { kNoModule = 0, kIdentityPlugIn = 1, kMultiModeBiquad = 2 };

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

// The engine as the sound-card input runs it, with the module asked for.
struct BenchEngine {
    explicit BenchEngine(int kind)
    {
        engine.m_strInputDevice = engine.m_strOutputDevice = jack().device.c_str();
        engine.m_dSampleRate = kRate;
        engine.matchDeviceNames();
        // The engine's own start sizes its buffers; the bench's stream then drives its callback.
        started = engine.startPortAudioStream(false);
        engine.closeInputStream();
        engine.setAnalyzerCaptureEnabled(false);
        if (kind == kIdentityPlugIn) {
            wrapper.setPlugIn(new IdentityPlugIn);
            wrapper.createControls();
            wrapper.initFilter(8192);
            wrapper.prepareForPlay();
            engine.setCurrentModule(&wrapper);
        } else if (kind == kMultiModeBiquad) {
            filter.m_uFilterType = kFilterGraphicA;
            filter.m_fFc = 1000.0f;
            filter.m_fGain = 6.0f;
            filter.initFilter(8192);
            filter.m_nSampleRate = kRate;
            filter.prepareForPlay();
            engine.setCurrentModule(&filter);
        }
        engine.m_nTransportMode = CAudioEngine::kSoundCardInput;
    }
    ~BenchEngine()
    {
        engine.setCurrentModule(nullptr);
        wrapper.deletePlugIn();
    }
    float releaseCoefficient() const { return engine.m_OutputMeterL.getReleaseCoefficient(); }

    CAudioEngine engine;
    CUserDSPFilter wrapper;
    CMultiFilter filter;
    bool started = false;
};

const char* moduleLabel(int kind)
{
    return kind == kIdentityPlugIn ? "identity plug-in" : kind == kMultiModeBiquad ? "multi-mode biquad" : "no module";
}

void BM_CallbackBody(benchmark::State& state)
{
    if (!jack().ok()) {
        state.SkipWithError(jack().error.c_str());
        return;
    }
    const int kind = static_cast<int>(state.range(0));
    BenchEngine bench(kind);
    if (!bench.started) {
        state.SkipWithError("the engine's sound-card stream did not start");
        return;
    }
    PlainCallback plain(bench.releaseCoefficient());
    double engineNs = 0.0, plainNs = 0.0, engineWarmNs = 0.0, plainWarmNs = 0.0;
    for (auto _ : state) {
        StreamState s;
        s.engine = &bench.engine;
        s.plain = &plain;
        s.run = Run::both;
        Measured m;
        std::string error;
        if (!runStream(s, m, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        engineNs += placeFairMedian(m.engineNs);
        plainNs += placeFairMedian(m.plainNs);
        engineWarmNs += placeFairMedian(m.engineWarmNs);
        plainWarmNs += placeFairMedian(m.plainWarmNs);
    }
    const double runs = static_cast<double>(state.iterations());
    state.counters["ns"] = engineNs / runs;
    state.counters["ns_plain"] = plainNs / runs;
    state.counters["ns_warm"] = engineWarmNs / runs;
    state.counters["ns_plain_warm"] = plainWarmNs / runs;
    if (kind == kNoModule) {
        state.counters["ratio_plain"] = engineNs / plainNs;
        state.counters["ratio_plain_warm"] = engineWarmNs / plainWarmNs;
    }
    state.SetLabel(moduleLabel(kind));
}
BENCHMARK(BM_CallbackBody)
    ->ArgName("module")
    ->Arg(kNoModule)
    ->Arg(kIdentityPlugIn)
    ->Arg(kMultiModeBiquad)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

void BM_CallbackThreadCpu(benchmark::State& state)
{
    if (!jack().ok()) {
        state.SkipWithError(jack().error.c_str());
        return;
    }
    BenchEngine bench(kNoModule);
    if (!bench.started) {
        state.SkipWithError("the engine's sound-card stream did not start");
        return;
    }
    PlainCallback plain(bench.releaseCoefficient());
    double engineNs = 0.0, plainNs = 0.0;
    bool engineFirst = true;
    for (auto _ : state) {
        for (int k = 0; k < 2; ++k) {
            const bool engineRun = (k == 0) == engineFirst;
            StreamState s;
            s.engine = &bench.engine;
            s.plain = &plain;
            s.run = engineRun ? Run::engineOnly : Run::plainOnly;
            Measured m;
            std::string error;
            if (!runStream(s, m, error)) {
                state.SkipWithError(error.c_str());
                return;
            }
            (engineRun ? engineNs : plainNs) += static_cast<double>(m.threadCpuNs) / kPeriods;
        }
        engineFirst = !engineFirst;
    }
    state.counters["ns"] = engineNs / static_cast<double>(state.iterations());
    state.counters["ns_plain"] = plainNs / static_cast<double>(state.iterations());
    state.counters["ratio_plain"] = engineNs / plainNs;
}
BENCHMARK(BM_CallbackThreadCpu)->Iterations(1)->Unit(benchmark::kMillisecond);

VELKARI_BENCH_GOAL("BM_CallbackBody/module:0", "ratio_plain", 1.5,
                   "callback body / plain callback doing the same work");
VELKARI_BENCH_GOAL("BM_CallbackBody/module:0", "ratio_plain_warm", 1.5,
                   "the same, both run again at once (caches warm)");
VELKARI_BENCH_GOAL("BM_CallbackThreadCpu", "ratio_plain", 1.5,
                   "callback thread CPU per period / plain callback's");

}  // namespace

VELKARI_BENCH_MAIN();

#include "port_audio_init.h"

#include "platform/jack/jack_client_loss.h"
#include "platform/jack/jack_probe.h"
#include "platform/sound_client.h"

#include <pa_jack.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <string>
#include <thread>

namespace {

std::atomic<PaError (*)()> g_startCall{nullptr};
// The starts made through initializePortAudio that have not been ended.
std::atomic<int> g_nHeld{0};
// PortAudio was left running at its last end (its JACK client had lost its
// server unseen, or a stream of that client was set aside): it cannot be
// ended, so it is never started again either.
std::atomic<bool> g_bLeftRunning{false};
// A stream of a JACK client that lost its server was closed, or set aside,
// since PortAudio began: PortAudio keeps such a stream on its client's
// list, so JACK's shutdown callback is not repeated for that client again.
bool g_bLostStreamGone = false;
// A stream that could not be stopped was set aside, left open.
bool g_bStreamSetAside = false;

PaError startOnce()
{
    // PortAudio keeps the pointer, not the text; it reads it during
    // Pa_Initialize only.
    static std::string name;
    name = soundClientName();
    PaJack_SetClientName(name.c_str());
    PaError (*start)() = g_startCall.load();
    return start ? start() : Pa_Initialize();
}

// The name the JACK server gave PortAudio's client (the server may add to
// the name asked for), taken as PortAudio begins: the JACK library reads
// freed memory for the name of a client whose server was killed.
std::mutex g_clientNameMutex;
std::string g_clientName;

std::string clientName()
{
    const std::lock_guard<std::mutex> lock(g_clientNameMutex);
    return g_clientName;
}

void keepClientName()
{
    const char* pszName = nullptr;
    const bool bNamed = portAudioHasJack() && PaJack_GetClientName(&pszName) == paNoError && pszName;
    const std::lock_guard<std::mutex> lock(g_clientNameMutex);
    g_clientName = bNamed ? pszName : "";
}

// Whether the JACK server still lists PortAudio's client.
bool portAudioJackClientServed()
{
    const std::string name = clientName();
    return !name.empty() && jackClientServed(name);
}

bool isLostJackStream(PaStream* pStream)
{
    return pStream && Pa_GetStreamHostApiType(pStream) == paJACK && Pa_IsStreamStopped(pStream) == 0 &&
           portAudioJackClientLost();
}

// One start, as initializePortAudio makes it. The start that begins
// PortAudio is made again while PortAudio comes up without the JACK host
// API and a JACK server answers (PortAudio has then no JACK client to close).
PaError initializeNow()
{
    const bool bBegins = Pa_GetHostApiCount() == paNotInitialized;
    PaError err = startOnce();
    for (int attempt = 1; err == paNoError && bBegins && attempt < kPortAudioStartAttempts && !portAudioHasJack() &&
                          jackServerAnswers();
         ++attempt) {
        Pa_Terminate();
        err = startOnce();
    }
    if (err == paNoError && bBegins) {
        keepClientName();
        g_bLostStreamGone = false;
        g_bStreamSetAside = false;
    }
    if (err == paNoError)
        ++g_nHeld;
    return err;
}

// The start begun by startPortAudioInBackground, until it is taken.
std::shared_future<PaError>& pendingStart()
{
    static std::shared_future<PaError> pending;
    return pending;
}

}  // namespace

PaError initializePortAudio()
{
    if (pendingStart().valid()) {
        const PaError result = pendingStart().get();
        pendingStart() = {};
        return result;
    }
    return initializeNow();
}

PaError terminatePortAudio()
{
    const int held = g_nHeld.load();
    if (held == 1 && !g_bLeftRunning.load() && portAudioHasJack() &&
        (g_bStreamSetAside || (!portAudioJackClientLost() && !portAudioJackClientServed()))) {
        g_nHeld = 0;
        g_bLeftRunning = true;
        return paNoError;
    }
    if (held > 0)
        g_nHeld = held - 1;
    return Pa_Terminate();
}

bool portAudioJackClientLost()
{
    const std::string name = clientName();
    return !name.empty() && portAudioHasJack() && jackClientShutDown(name);
}

void stopLostPortAudioStreams(std::initializer_list<PaStream*> streams)
{
    bool bAny = false;
    for (PaStream* pStream : streams)
        bAny = bAny || isLostJackStream(pStream);
    if (!bAny || g_bLostStreamGone)
        return;
    // PortAudio's stop of such a stream waits for a process cycle of its
    // client, which never comes; its JACK shutdown callback ends the wait,
    // and it reaches every stream PortAudio keeps for the client. So it is
    // repeated while each stream stops, and no stream is freed before all
    // have stopped.
    const std::string name = clientName();
    std::atomic<bool> bStopped{false};
    std::thread waker([&] {
        while (!bStopped.load()) {
            repeatJackClientShutdown(name);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
    for (PaStream* pStream : streams)
        if (isLostJackStream(pStream))
            Pa_AbortStream(pStream);
    bStopped = true;
    waker.join();
}

PaError closePortAudioStream(PaStream* pStream)
{
    if (isLostJackStream(pStream)) {
        if (g_bLostStreamGone) {
            // Its stop would wait ten minutes, and no wake-up can reach it
            // safely now: it is left open, and PortAudio with it.
            g_bStreamSetAside = true;
            return paNoError;
        }
        stopLostPortAudioStreams({pStream});
    }
    if (Pa_GetStreamHostApiType(pStream) == paJACK && portAudioJackClientLost())
        g_bLostStreamGone = true;
    Pa_StopStream(pStream);
    return Pa_CloseStream(pStream);
}

void startPortAudioInBackground()
{
    if (pendingStart().valid())
        return;
    pendingStart() = std::async(std::launch::async, initializeNow).share();
}

bool waitForPortAudioInBackground(PaError& result)
{
    if (!pendingStart().valid())
        return false;
    result = pendingStart().get();
    return true;
}

bool portAudioHasJack() { return Pa_HostApiTypeIdToHostApiIndex(paJACK) >= 0; }

PortAudioRestart restartPortAudioForJack()
{
    if (g_nHeld.load() != 1 || g_bLeftRunning.load() || g_bStreamSetAside ||
        (portAudioHasJack() && !portAudioJackClientLost()) || !jackServerAnswers())
        return PortAudioRestart::NotNeeded;
    Pa_Terminate();
    if (Pa_GetHostApiCount() != paNotInitialized) {
        // Someone outside the count holds PortAudio too: it keeps running
        // as it is.
        Pa_Initialize();
        return PortAudioRestart::NotNeeded;
    }
    g_nHeld = 0;
    return initializeNow() == paNoError ? PortAudioRestart::Restarted : PortAudioRestart::Failed;
}

void setPortAudioStartCall(PaError (*start)()) { g_startCall = start; }

#include "port_audio_init.h"

#include "platform/jack/jack_probe.h"
#include "platform/sound_client.h"

#include <pa_jack.h>

#include <atomic>
#include <future>
#include <string>

namespace {

std::atomic<PaError (*)()> g_startCall{nullptr};
// The starts made through initializePortAudio that have not been ended.
std::atomic<int> g_nHeld{0};
// PortAudio was left running at its last end (its JACK client had lost its
// server): it cannot be ended, so it is never started again either.
std::atomic<bool> g_bLeftRunning{false};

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

// Whether the JACK server still lists PortAudio's client.
bool portAudioJackClientServed()
{
    const char* pszName = nullptr;
    if (PaJack_GetClientName(&pszName) != paNoError || !pszName)
        return false;
    return jackClientServed(pszName);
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
    if (held == 1 && !g_bLeftRunning.load() && portAudioHasJack() && !portAudioJackClientServed()) {
        g_nHeld = 0;
        g_bLeftRunning = true;
        return paNoError;
    }
    if (held > 0)
        g_nHeld = held - 1;
    return Pa_Terminate();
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
    if (g_nHeld.load() != 1 || g_bLeftRunning.load() || portAudioHasJack() || !jackServerAnswers())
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

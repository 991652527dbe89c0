#include "port_audio_init.h"

#include "platform/sound_client.h"

#include <pa_jack.h>

#include <future>
#include <string>

namespace {

PaError initializeNow()
{
    // PortAudio keeps the pointer, not the text; it reads it during
    // Pa_Initialize only.
    static std::string name;
    name = soundClientName();
    PaJack_SetClientName(name.c_str());
    return Pa_Initialize();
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

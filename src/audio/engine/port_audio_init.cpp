#include "port_audio_init.h"

#include "platform/sound_client.h"

#include <pa_jack.h>

#include <string>

PaError initializePortAudio()
{
    // PortAudio keeps the pointer, not the text; it reads it during
    // Pa_Initialize only.
    static std::string name;
    name = soundClientName();
    PaJack_SetClientName(name.c_str());
    return Pa_Initialize();
}

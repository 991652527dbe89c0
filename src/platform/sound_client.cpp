#include "sound_client.h"

#include <cstdlib>

const char* soundClientName()
{
    const char* name = std::getenv(kSoundClientNameVariable);
    return name && *name ? name : "Velkari";
}

std::string midiClientName() { return std::string(soundClientName()) + " MIDI"; }

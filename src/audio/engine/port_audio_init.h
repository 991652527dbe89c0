// Initializes PortAudio with its JACK client under the program's sound client
// name; PortAudio would otherwise call it "PortAudio".
#pragma once

#include <portaudio.h>

PaError initializePortAudio();

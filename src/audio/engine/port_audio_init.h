// Initializes PortAudio with its JACK client under the program's sound client
// name; PortAudio would otherwise call it "PortAudio".
#pragma once

#include <portaudio.h>

PaError initializePortAudio();

// Starts initializePortAudio on a thread of its own, so that the device
// probing (JACK, ALSA), which can take a good part of a second, overlaps the
// program's window set-up. The next initializePortAudio call waits for that
// start and returns its result instead of initialising once more. Call both
// from the same thread; a second start while one is pending does nothing.
void startPortAudioInBackground();

// Waits for a start begun by startPortAudioInBackground and gives its result,
// leaving it for the next initializePortAudio; false when none is pending.
bool waitForPortAudioInBackground(PaError& result);

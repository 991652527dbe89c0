// The names under which the program's clients appear on the sound server
// (its JACK clients, its ALSA sequencer client).
//
// The audio client's name is "Velkari", or the VELKARI_SOUND_CLIENT_NAME
// environment variable when that is set and not empty; the MIDI input's
// client takes that name with " MIDI" after it, so that the two never ask the
// server for one name. JACK keeps each client's socket under the client's
// name and the user only, not under the server's: copies of the program that
// run at once on different servers of one user (test programs, each on a
// private server) must each take a name of its own.
#pragma once

#include <string>

inline constexpr const char* kSoundClientNameVariable = "VELKARI_SOUND_CLIENT_NAME";

const char* soundClientName();
std::string midiClientName();

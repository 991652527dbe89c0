// Short-lived clients of the JACK server that this process's clients talk
// to (the one JACK_DEFAULT_SERVER names, else the default one), under a
// name of their own (the sound client name with " probe" after it). They
// never start a server.
//
// A client whose server ended without a word to its clients (it was
// killed, or it crashed) must not be closed through the JACK library: its
// close crashes there. These tell whether the server still serves a client
// of the program.
#pragma once

#include <string>

// Whether a JACK server answers.
bool jackServerAnswers();

// Whether the server lists a client of the name. A probe that is refused
// once is tried again: a refusal alone does not prove the server gone.
// False when no server answers.
bool jackClientServed(const std::string& clientName);

// Whether the server lists a port named portName of a client of the name,
// or of the name that JACK gave a second client asking for it (the name
// with "-01", "-02" … after it). False when no server answers.
bool jackPortOfClientServed(const std::string& clientName, const std::string& portName);

// JACK clients whose server went away, kept track of for the JACK library's
// own callers.
//
// When a client's server goes away (it stopped, was killed, or it dropped
// the client), JACK calls the client's shutdown callback once, and every
// later call on the client that needs the server fails. PortAudio's JACK
// host API takes such a failure as a broken assertion and aborts the
// program: it unregisters a stream's ports as it closes the stream, and it
// deactivates and closes its client as it ends. Its stop of a stream waits
// (ten minutes) for a process cycle of the client, which never comes again;
// only its shutdown callback ends that wait.
//
// Linking this library puts these in front of libjack's own, for every
// JACK client of the process (the link exports them from the executable):
// jack_on_shutdown, which keeps the client's callback and notes the
// shutdown when it comes; jack_port_unregister, jack_deactivate and
// jack_client_close, which, for a client whose server went away, report
// success without calling libjack (it has freed objects of such a client
// that these calls use; the client is forgotten, not freed); and
// jack_client_open, after which a new client at the address of a lost one
// (libjack freed its object) is a client of its own.
#pragma once

#include <string>

// Whether JACK told the client of the name (the name the server gave it)
// that its server went away. Any thread; it asks no server.
bool jackClientShutDown(const std::string& clientName);

// Calls the shutdown callback of the client of the name once more, where
// JACK told it that its server went away: PortAudio's callback wakes its
// own waits for the client's process cycle. False where there is no such
// client. The caller keeps the client open meanwhile.
bool repeatJackClientShutdown(const std::string& clientName);

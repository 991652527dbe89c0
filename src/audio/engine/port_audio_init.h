// Starts and ends PortAudio for the program. PortAudio's JACK client takes
// the program's sound client name; PortAudio would otherwise call it
// "PortAudio".
//
// When its JACK client cannot connect, PortAudio leaves out its JACK host API
// without a word: a momentary refusal (a busy machine, a server still coming
// up) would leave the program without the JACK server's devices for as long
// as PortAudio runs. So the start that begins PortAudio, where it finds no
// JACK host API although a JACK server answers, ends PortAudio and starts it
// again, up to kPortAudioStartAttempts times in all.
//
// Every start and end of PortAudio in the program goes through these
// functions (not Pa_Initialize and Pa_Terminate), which count them: only
// the first start and the last end change PortAudio's devices.
#pragma once

#include <portaudio.h>

#include <initializer_list>

inline constexpr int kPortAudioStartAttempts = 3;

PaError initializePortAudio();

// Ends one start of initializePortAudio. Where it is the last one and
// PortAudio's JACK client is no longer served by the server without JACK
// having told it so (or a stream of a client that lost its server was left
// open, see closePortAudioStream), PortAudio is left running instead: its
// end would close that stream or client, which aborts the program or waits
// ten minutes. It then stays as it is, and later starts take it as it is.
// Returns Pa_Terminate's result, or paNoError where PortAudio was left
// running.
PaError terminatePortAudio();

// Whether JACK told PortAudio's JACK client that its server went away (the
// server stopped, was killed or restarted, or dropped the client): every
// stream of the client is dead. Such a client is closed when PortAudio
// ends; restartPortAudioForJack starts PortAudio anew once a server
// answers. Asks no server; any thread.
bool portAudioJackClientLost();

// Stops, all at once, those of the streams that run on PortAudio's JACK
// client after it lost its server (PortAudio's stop of each waits for a
// process cycle that never comes, unless JACK's shutdown callback is
// repeated meanwhile; see platform/jack/jack_client_loss.h). Call it with
// every such stream before any of them is closed. Others are left as they
// are.
void stopLostPortAudioStreams(std::initializer_list<PaStream*> streams);

// Stops and closes a stream. One that runs on PortAudio's JACK client after
// it lost its server is stopped as stopLostPortAudioStreams does, where no
// other stream of the client was closed yet; otherwise it is set aside, left
// open (PortAudio is then left running at its end, and never starts anew).
// Returns Pa_CloseStream's result, or paNoError for a stream set aside.
PaError closePortAudioStream(PaStream* pStream);

// Starts initializePortAudio on a thread of its own, so that the device
// probing (JACK, ALSA), which can take a good part of a second, overlaps the
// program's window set-up. The next initializePortAudio call waits for that
// start and returns its result instead of initialising once more. Call both
// from the same thread; a second start while one is pending does nothing.
void startPortAudioInBackground();

// Waits for a start begun by startPortAudioInBackground and gives its result,
// leaving it for the next initializePortAudio; false when none is pending.
bool waitForPortAudioInBackground(PaError& result);

// Whether the running PortAudio has its JACK host API.
bool portAudioHasJack();

enum class PortAudioRestart {
    NotNeeded,  // PortAudio is as it was: it has JACK, no server answers, or others hold it too
    Restarted,  // PortAudio started again: device indices taken before mean nothing now
    Failed,     // PortAudio ended and could not start again: the caller no longer holds it
};

// For the one holder of PortAudio (started once through initializePortAudio
// and held by nobody else): where PortAudio runs without its JACK host API,
// or with a JACK client that lost its server, while a JACK server answers (a
// server that came up later or anew, or a refused connection), ends
// PortAudio and starts it again as initializePortAudio does.
PortAudioRestart restartPortAudioForJack();

// The call that starts PortAudio itself: Pa_Initialize, unless a test puts
// another in its place (one whose JACK connection is refused, say); nullptr
// puts Pa_Initialize back.
void setPortAudioStartCall(PaError (*start)());

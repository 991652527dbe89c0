// Running the waiting window messages from inside long work on the UI thread
// (the start-up of the engine), so that windows already shown (the splash)
// appear and paint. User input stays queued until the event loop runs again.
#pragma once

#include "platform/types.h"

// Runs every message, timer, paint and window-system event waiting now, but
// no user input, and returns. Does nothing off the UI thread or before the
// application object exists.
void AfxPumpWaitingMessages();

// Lets the messages, timers, paints and window-system events of the next ms
// milliseconds run as they come (no user input: that waits for the event
// loop), without using the processor meanwhile, then returns. Off the UI
// thread or before the application object exists it sleeps instead.
void AfxPumpMessagesFor(DWORD ms);

// The same for a moment in which another program has the keyboard: the
// windows repaint and posted messages run, but neither timers nor user
// input (nothing the program starts meanwhile acts as if it had the focus).
void AfxPumpPaintsFor(DWORD ms);

// TRUE while a modal window (a dialog run modally, a message box) is shown:
// windows that should not hide it (a topmost splash) can step aside.
BOOL AfxIsModalWindowShown();

// Running the waiting window messages from inside long work on the UI thread
// (the start-up of the engine), so that windows already shown (the splash)
// appear and paint. User input stays queued until the event loop runs again.
#pragma once

// Runs every message, timer, paint and window-system event waiting now, but
// no user input, and returns. Does nothing off the UI thread or before the
// application object exists.
void AfxPumpWaitingMessages();

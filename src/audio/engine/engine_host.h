// What the engine needs of the program around it: the status window, the
// views' reactions to transport changes, and messages posted to the windows.
// The document implements it over the prototype view and the main frame; the
// engine itself has no window code. Every operation has a harmless default.
//
// Only postToView and postToMainWindow may be called from an audio callback:
// they must queue the message and return at once.
#pragma once

#include "platform/cstring.h"
#include "platform/types.h"

class IEngineHost {
public:
    virtual ~IEngineHost() = default;

    // Any thread, never blocks.
    virtual void postToView(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}
    virtual void postToMainWindow(UINT /*message*/, WPARAM /*wParam*/, LPARAM /*lParam*/) {}

    // UI thread only.
    virtual void writeStatusText(const CString& /*text*/) {}
    // The format of the material changed: the analyzer's rate, bit depth and
    // channel count, and the sample rate shown in the main frame.
    virtual void formatChanged(int /*bitDepth*/, int /*sampleRate*/, int /*channels*/) {}
    // A file became the current audio file (the view's audio-file combo).
    virtual void audioFileChosen(const CString& /*name*/, const CString& /*path*/) {}
    virtual void transportChanged() {}
    virtual void resetAnalyzerButtons() {}
    virtual void clearAllMeters() {}
    virtual void resetIOMeters() {}
    // An output-only (synth) plug-in must go because the source changes to
    // the sound card or the audio file: the document unloads it, clears the
    // rack and makes no module current. False: nothing was done, and the
    // engine only forgets the module.
    virtual bool unloadOutputOnlyPlugIn() { return false; }
    // The Save dialog of "Process into WAV file": path holds the proposed
    // name and receives the chosen one; false on Cancel.
    virtual bool choosePath(CString& /*path*/) { return true; }
    // A stream is to start and the engine knows no device to play through
    // (or only those of a sound server that went away), while none of its
    // streams holds the sound system: the host may start the sound system
    // again, so that a sound server that refused the first connection (or
    // came up since, or anew) is found, and match the engine's devices anew.
    // True when it did.
    virtual bool findAudioDevicesAgain() { return false; }
};

// CProcessingGate: the two events between the UI thread and the audio
// callback that make a change of the processing chain (a module swapped,
// reset or unloaded) safe while a stream runs.
//
// "gate" is open while the callback may use the current module; "done" is
// set while no buffer is being processed. Both are manual-reset events.
//
//   audio callback, each buffer:          UI thread, around a change:
//     if (!gate.beginBuffer()) {            gate.close();
//         silence; return;                  ... change the module ...
//     }                                     gate.open();
//     ... process with the module ...
//     gate.endBuffer();
//
// The callback marks itself busy before it looks at the gate, and the UI
// thread closes the gate before it looks at "done" (each with a full fence in
// between), so at least one of them sees the other: either the callback sees
// the closed gate and skips the buffer, or the UI thread sees the buffer in
// progress and waits for its end. The callback never waits: a closed gate
// costs one buffer of silence. The UI thread waits with a bound; while no
// stream runs "done" stays set and closing the gate does not wait at all.
#pragma once

#include "platform/types.h"

class CProcessingGate {
public:
    // How long the UI thread waits for the buffer in progress.
    static constexpr DWORD kDefaultWaitBound = 2000;

    enum class Entry {
        NoGate,      // the events do not exist (before start-up): nothing to close
        BufferDone,  // closed, and no buffer is in progress now
        TimedOut,    // closed, but a buffer was still in progress when the bound ran out
    };

    CProcessingGate() = default;
    ~CProcessingGate();
    CProcessingGate(const CProcessingGate&) = delete;
    CProcessingGate& operator=(const CProcessingGate&) = delete;

    // Creates both events (idempotent): the gate open, no buffer in progress.
    bool create();
    void destroy();
    bool isCreated() const { return m_hGateEvent != nullptr; }

    // --- UI thread --------------------------------------------------------
    // Closes the gate, then waits (at most dwBound ms) until the buffer in
    // progress, if any, has finished. Closing a closed gate is harmless.
    Entry close(DWORD dwBound = kDefaultWaitBound);
    // Opens the gate again.
    void open();
    bool isOpen() const;

    // --- Audio callback (no lock, no allocation, never waits) -------------
    // True: the buffer may use the module, and endBuffer must follow.
    // False: the gate is closed; leave the module alone this buffer.
    bool beginBuffer();
    void endBuffer();

    HANDLE m_hDoneEvent = nullptr;
    HANDLE m_hGateEvent = nullptr;
};

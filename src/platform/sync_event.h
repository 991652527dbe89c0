// Win32 events. An auto-reset event lets exactly one waiter through per
// SetEvent and resets itself; a manual-reset event lets every waiter through
// until ResetEvent. SetEvent, ResetEvent and waiting take no lock and allocate
// nothing, so the audio callback may use them (the engine's gate).
#pragma once

#include "last_error.h"
#include "sync_handle.h"
#include "types.h"

#include <atomic>

class CEventObject : public CKernelObject {
public:
    CEventObject(bool bManualReset, bool bInitialState);

    void Set();
    void Reset();
    bool IsSignalled() const { return m_state.load(std::memory_order_acquire) != 0; }
    DWORD Wait(DWORD dwMilliseconds) override;

private:
    std::atomic<int> m_state;  // 1 signalled, 0 not
    const bool m_bManualReset;
};

// lpName is accepted and ignored: events are not shared between processes.
HANDLE CreateEvent(LPSECURITY_ATTRIBUTES lpEventAttributes, BOOL bManualReset, BOOL bInitialState,
                   const char* lpName);
BOOL SetEvent(HANDLE hEvent);
BOOL ResetEvent(HANDLE hEvent);

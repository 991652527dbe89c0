// Delivery of the window messages a plug-in sends to the window the host gave
// it (status text, slider updates, assignable-button clicks, GUI updates).
//
// The host stores velkariPlugInMessageProc in CPlugIn::m_pHostMessageProc. A
// message sent on the UI thread is delivered before the call returns. Any
// other message, and every message from another thread, is copied (text
// included) into a fixed ring of slots and delivered later, in order, on the
// UI thread: a plug-in's audio thread never waits for the UI, never locks and
// never allocates here. When the ring is full the message is dropped. The
// data behind the pointer of a status text, a value text (both texts) and a
// slot value (a float) is always copied in the plug-in's own call.
#pragma once

#include "audio/plugin/plugin.h"

#include <atomic>
#include <cstddef>
#include <memory>

// Where plug-in messages end up. The program installs one that reaches its
// windows; tests install one that records them.
class CPlugInWindowBackend {
public:
    virtual ~CPlugInWindowBackend() = default;

    // True on the thread that owns the windows.
    virtual bool isUIThread() const = 0;
    // Hands one message to a window; called on the UI thread only. A text in
    // lParam stays valid for the duration of the call only.
    virtual LRESULT deliverMessage(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam) = 0;
    // Asks for CPlugInMessageDispatcher::drain to run on the UI thread soon.
    // Called from any thread; must return at once.
    virtual void requestDrain() = 0;
};

class CPlugInMessageDispatcher {
public:
    static constexpr std::size_t QUEUE_SIZE = 256; // a power of two
    static constexpr std::size_t TEXT_SIZE = 1024;

    CPlugInMessageDispatcher();
    ~CPlugInMessageDispatcher();
    CPlugInMessageDispatcher(const CPlugInMessageDispatcher&) = delete;
    CPlugInMessageDispatcher& operator=(const CPlugInMessageDispatcher&) = delete;

    // The dispatcher behind velkariPlugInMessageProc.
    static CPlugInMessageDispatcher& instance();

    // The backend must stay alive until it is replaced (or NULL is set) while
    // no plug-in can call in.
    void setBackend(CPlugInWindowBackend* pBackend);
    CPlugInWindowBackend* backend() const { return m_pBackend.load(std::memory_order_acquire); }

    // One message from a plug-in (uFlags: HOST_PROC_*). Returns the window's
    // result for a message delivered at once, 1 for a queued one and 0 when
    // nothing was delivered or queued (no window, no backend, ring full).
    LRESULT dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);

    // UI thread: delivers every queued message in order; returns how many.
    int drain();

    // Messages dropped because the ring was full.
    std::size_t droppedCount() const { return m_uDropped.load(std::memory_order_relaxed); }

private:
    struct Slot;

    bool enqueue(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, const char* pText, const float* pValue);

    std::unique_ptr<Slot[]> m_pSlots;
    alignas(64) std::atomic<std::size_t> m_uEnqueuePos{0};
    alignas(64) std::size_t m_uDequeuePos = 0; // UI thread only
    std::atomic<bool> m_bDrainRequested{false};
    std::atomic<CPlugInWindowBackend*> m_pBackend{nullptr};
    std::atomic<std::size_t> m_uDropped{0};
    bool m_bDraining = false; // UI thread only
};

// The entry point handed to plug-ins (CPlugIn::m_pHostMessageProc).
extern "C" LRESULT velkariPlugInMessageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);

// Delivery of the window messages a plug-in sends to the window the host gave
// it (status text, slider updates, assignable-button clicks, GUI updates).
//
// The host stores velkariPlugInMessageProc in CPlugIn::m_pHostMessageProc. A
// message sent on the UI thread is delivered before the call returns. Any
// other message, and every message from another thread, is copied (text
// included) into a fixed ring of slots and delivered later, in order, on the
// UI thread: a plug-in's audio thread never waits for the UI, never locks and
// never allocates here. The data behind the pointer of a status text, a
// value text (both texts) and a slot value (a float) is always copied in the
// plug-in's own call; no other message's lParam is read, and a number the
// contract does not know is not passed on.
//
// A plug-in may send at any pace. A drain delivers at most what was queued
// when it began; what comes meanwhile waits for the next drain, which is
// asked for at once, so the UI thread's other work goes on between them.
// A drain run by a window handler that pumps messages during a delivery
// delivers nothing; what waits then is asked for again when the running
// drain ends.
// When the ring is full the oldest message makes room for the new one: the
// windows always get the newest. Each drain first tells the backend how
// many were dropped since it last told (they were older than any queued).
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
    // Asks for CPlugInMessageDispatcher::drain to run on the UI thread soon
    // (after the window's other waiting work, as a posted message is).
    // Called from any thread; must return at once.
    virtual void requestDrain() = 0;
    // Messages were dropped because the plug-ins sent them faster than they
    // were drained (nDropped since the last call). UI thread.
    virtual void messagesDropped(std::size_t nDropped) = 0;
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
    // nothing was delivered or queued (no window, no backend, a number the
    // contract does not know, a ring that stayed full).
    LRESULT dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);

    // UI thread: delivers, in order, the queued messages that were there
    // when it began (at most QUEUE_SIZE); returns how many. When more wait
    // afterwards, another drain has been asked for.
    int drain();

    // Messages dropped because the ring was full (the oldest ones that made
    // room, and new ones that found no room).
    std::size_t droppedCount() const { return m_uDropped.load(std::memory_order_relaxed); }

    // Whether a number of the contract carries a text in lParam.
    static bool carriesText(UINT uMsg);

private:
    struct Slot;
    struct Message;

    bool enqueue(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, const char* pText, const float* pValue);
    // Claims the oldest filled slot (pos < uEnd); nullptr when there is none.
    Slot* claimOldest(std::size_t uEnd, std::size_t& uPos);
    void release(Slot& slot, std::size_t uPos);
    bool dropOldest();
    void requestDrain(CPlugInWindowBackend* pBackend);

    std::unique_ptr<Slot[]> m_pSlots;
    alignas(64) std::atomic<std::size_t> m_uEnqueuePos{0};
    alignas(64) std::atomic<std::size_t> m_uDequeuePos{0};
    std::atomic<bool> m_bDrainRequested{false};
    std::atomic<CPlugInWindowBackend*> m_pBackend{nullptr};
    std::atomic<std::size_t> m_uDropped{0};
    std::size_t m_uDroppedTold = 0; // UI thread only
    bool m_bDraining = false;       // UI thread only
    bool m_bDrainSwallowed = false; // UI thread only: a drain ran inside this one
};

// The entry point handed to plug-ins (CPlugIn::m_pHostMessageProc).
extern "C" LRESULT velkariPlugInMessageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags);

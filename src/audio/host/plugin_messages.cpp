#include "audio/host/plugin_messages.h"

#include <cstring>
#include <limits>

namespace {

// The numbers of the contract's window messages; no other is passed on.
bool isContractMessage(UINT uMsg)
{
    switch (uMsg) {
    case PLUGIN_MSG_STATUS_TEXT:
    case PLUGIN_MSG_SLIDER_UPDATE:
    case PLUGIN_MSG_SET_VALUE_TEXT:
    case PLUGIN_MSG_SET_SLOT_VALUE:
    case PLUGIN_MSG_ASSIGNABLE_BUTTON:
    case PLUGIN_MSG_UPDATE_GUI:
        return true;
    default:
        return false;
    }
}

// Copies at most n - 1 characters and terminates.
void copyText(char* pTarget, std::size_t n, const char* pSource)
{
    const std::size_t uLength = strnlen(pSource, n - 1);
    std::memcpy(pTarget, pSource, uLength);
    pTarget[uLength] = '\0';
}

}  // namespace

// One message as the window gets it: the text and the float are the host's
// own copies.
struct CPlugInMessageDispatcher::Message {
    HWND hWnd = nullptr;
    UINT uMsg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool bHasText = false;
    bool bHasFloat = false;
    float fValue = 0.0f;
    char cText[TEXT_SIZE] = {};

    void assign(const Message& other)
    {
        hWnd = other.hWnd;
        uMsg = other.uMsg;
        wParam = other.wParam;
        lParam = other.lParam;
        bHasText = other.bHasText;
        bHasFloat = other.bHasFloat;
        fValue = other.fValue;
        if (bHasText)
            copyText(cText, TEXT_SIZE, other.cText);
    }
    LPARAM deliveredLParam() const
    {
        return bHasText ? reinterpret_cast<LPARAM>(cText) : bHasFloat ? reinterpret_cast<LPARAM>(&fValue) : lParam;
    }
};

// One queued message. seq follows the bounded queue scheme of sequence
// numbers: equal to the position when free for that position's producer,
// position + 1 when filled for the one that takes it out (the drain, or a
// producer that finds the ring full and drops the oldest).
struct CPlugInMessageDispatcher::Slot {
    std::atomic<std::size_t> seq{0};
    Message message;
};

CPlugInMessageDispatcher::CPlugInMessageDispatcher() : m_pSlots(new Slot[QUEUE_SIZE])
{
    static_assert((QUEUE_SIZE & (QUEUE_SIZE - 1)) == 0, "the ring size must be a power of two");
    for (std::size_t i = 0; i < QUEUE_SIZE; ++i)
        m_pSlots[i].seq.store(i, std::memory_order_relaxed);
}

CPlugInMessageDispatcher::~CPlugInMessageDispatcher() = default;

CPlugInMessageDispatcher& CPlugInMessageDispatcher::instance()
{
    static CPlugInMessageDispatcher dispatcher;
    return dispatcher;
}

void CPlugInMessageDispatcher::setBackend(CPlugInWindowBackend* pBackend)
{
    m_pBackend.store(pBackend, std::memory_order_release);
}

bool CPlugInMessageDispatcher::carriesText(UINT uMsg)
{
    return uMsg == PLUGIN_MSG_STATUS_TEXT || uMsg == PLUGIN_MSG_SET_VALUE_TEXT;
}

LRESULT CPlugInMessageDispatcher::dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    CPlugInWindowBackend* pBackend = backend();
    if (!hWnd || !pBackend || !isContractMessage(uMsg))
        return 0;

    // The messages whose lParam points at the plug-in's data have it copied
    // here, inside the plug-in's call, whatever flags the plug-in gave: the
    // window only ever reads the host's copy. The others carry a value; their
    // lParam is never read, whatever flags came with it.
    const char* pText = carriesText(uMsg) ? (lParam ? reinterpret_cast<const char*>(lParam) : "") : nullptr;
    float fValue = 0.0f;
    const float* pValue = nullptr;
    if (uMsg == PLUGIN_MSG_SET_SLOT_VALUE) {
        if (!lParam)
            return 0;
        std::memcpy(&fValue, reinterpret_cast<const void*>(lParam), sizeof fValue);
        pValue = &fValue;
    }

    if ((uFlags & HOST_PROC_SEND) && pBackend->isUIThread()) {
        if (pText) {
            char cText[TEXT_SIZE];
            copyText(cText, TEXT_SIZE, pText);
            return pBackend->deliverMessage(hWnd, uMsg, wParam, reinterpret_cast<LPARAM>(cText));
        }
        return pBackend->deliverMessage(hWnd, uMsg, wParam, pValue ? reinterpret_cast<LPARAM>(pValue) : lParam);
    }

    if (!enqueue(hWnd, uMsg, wParam, lParam, pText, pValue)) {
        m_uDropped.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }
    requestDrain(pBackend);
    return 1;
}

void CPlugInMessageDispatcher::requestDrain(CPlugInWindowBackend* pBackend)
{
    if (pBackend && !m_bDrainRequested.exchange(true, std::memory_order_acq_rel))
        pBackend->requestDrain();
}

bool CPlugInMessageDispatcher::enqueue(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, const char* pText,
                                       const float* pValue)
{
    for (bool bRoomMade = false;; bRoomMade = true) {
        std::size_t uPos = m_uEnqueuePos.load(std::memory_order_relaxed);
        Slot* pSlot = nullptr;
        for (;;) {
            Slot& slot = m_pSlots[uPos & (QUEUE_SIZE - 1)];
            const std::size_t uSeq = slot.seq.load(std::memory_order_acquire);
            const auto nDiff = static_cast<std::ptrdiff_t>(uSeq) - static_cast<std::ptrdiff_t>(uPos);
            if (nDiff == 0) {
                if (m_uEnqueuePos.compare_exchange_weak(uPos, uPos + 1, std::memory_order_relaxed)) {
                    pSlot = &slot;
                    break;
                }
            } else if (nDiff < 0) {
                break; // full
            } else {
                uPos = m_uEnqueuePos.load(std::memory_order_relaxed);
            }
        }
        if (pSlot) {
            Message& m = pSlot->message;
            m.hWnd = hWnd;
            m.uMsg = uMsg;
            m.wParam = wParam;
            m.lParam = lParam;
            m.bHasText = pText != nullptr;
            m.bHasFloat = pValue != nullptr;
            m.fValue = pValue ? *pValue : 0.0f;
            if (pText)
                copyText(m.cText, TEXT_SIZE, pText);
            pSlot->seq.store(uPos + 1, std::memory_order_release);
            return true;
        }
        // Full: the oldest message makes room for the newest, once. (When
        // the slot freed is taken meanwhile, the new message is dropped:
        // a producer never waits.)
        if (bRoomMade || !dropOldest())
            return false;
    }
}

CPlugInMessageDispatcher::Slot* CPlugInMessageDispatcher::claimOldest(std::size_t uEnd, std::size_t& uPos)
{
    uPos = m_uDequeuePos.load(std::memory_order_relaxed);
    for (;;) {
        if (uPos >= uEnd)
            return nullptr;
        Slot& slot = m_pSlots[uPos & (QUEUE_SIZE - 1)];
        const std::size_t uSeq = slot.seq.load(std::memory_order_acquire);
        const auto nDiff = static_cast<std::ptrdiff_t>(uSeq) - static_cast<std::ptrdiff_t>(uPos + 1);
        if (nDiff == 0) {
            if (m_uDequeuePos.compare_exchange_weak(uPos, uPos + 1, std::memory_order_relaxed))
                return &slot;
        } else if (nDiff < 0) {
            return nullptr; // empty, or its producer is still filling it
        } else {
            uPos = m_uDequeuePos.load(std::memory_order_relaxed);
        }
    }
}

void CPlugInMessageDispatcher::release(Slot& slot, std::size_t uPos)
{
    slot.seq.store(uPos + QUEUE_SIZE, std::memory_order_release);
}

bool CPlugInMessageDispatcher::dropOldest()
{
    std::size_t uPos = 0;
    Slot* pSlot = claimOldest(std::numeric_limits<std::size_t>::max(), uPos);
    if (!pSlot)
        return false;
    release(*pSlot, uPos);
    m_uDropped.fetch_add(1, std::memory_order_relaxed);
    return true;
}

int CPlugInMessageDispatcher::drain()
{
    if (m_bDraining) { // a window handler that pumps messages while we deliver
        m_bDrainSwallowed = true;
        return 0;
    }
    m_bDraining = true;
    m_bDrainSwallowed = false;
    // A message queued from here on asks for a drain of its own.
    m_bDrainRequested.exchange(false, std::memory_order_acq_rel);
    const std::size_t uEnd = m_uEnqueuePos.load(std::memory_order_acquire);

    // Those dropped so far were older than any still queued: told first.
    const std::size_t uDropped = m_uDropped.load(std::memory_order_relaxed);
    if (uDropped != m_uDroppedTold) {
        if (CPlugInWindowBackend* pBackend = backend())
            pBackend->messagesDropped(uDropped - m_uDroppedTold);
        m_uDroppedTold = uDropped;
    }

    int nDelivered = 0;
    Message message;
    std::size_t uPos = 0;
    while (Slot* pSlot = claimOldest(uEnd, uPos)) {
        // Taken out first: the slot is free again while the window works.
        message.assign(pSlot->message);
        release(*pSlot, uPos);
        if (CPlugInWindowBackend* pBackend = backend()) {
            pBackend->deliverMessage(message.hWnd, message.uMsg, message.wParam, message.deliveredLParam());
            ++nDelivered;
        }
    }

    // Whatever waits now is the next drain's. When a handler pumped
    // messages during a delivery, the drain it ran delivered nothing (this
    // one was running) and may have been the one that a message queued
    // meanwhile asked for: the request is then cleared and the ring looked
    // at anew. A message stored after that look asks for its own drain, as
    // the flag is clear again (the exchange reads any producer's request,
    // so a message whose request came before it is seen by the look).
    m_bDraining = false;
    if (m_bDrainSwallowed) {
        m_bDrainSwallowed = false;
        m_bDrainRequested.exchange(false, std::memory_order_acq_rel);
    }
    const std::size_t uNext = m_uDequeuePos.load(std::memory_order_relaxed);
    if (m_pSlots[uNext & (QUEUE_SIZE - 1)].seq.load(std::memory_order_acquire) == uNext + 1)
        requestDrain(backend());
    return nDelivered;
}

extern "C" LRESULT velkariPlugInMessageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    return CPlugInMessageDispatcher::instance().dispatch(hWnd, uMsg, wParam, lParam, uFlags);
}

#include "audio/host/plugin_messages.h"

#include <cstring>

// One queued message. seq follows the bounded queue scheme of sequence
// numbers: equal to the position when free for that position's producer,
// position + 1 when filled for the consumer.
struct CPlugInMessageDispatcher::Slot {
    std::atomic<std::size_t> seq{0};
    HWND hWnd = nullptr;
    UINT uMsg = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool bHasText = false;
    bool bHasFloat = false;
    float fValue = 0.0f;
    char cText[TEXT_SIZE] = {};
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

LRESULT CPlugInMessageDispatcher::dispatch(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    CPlugInWindowBackend* pBackend = backend();
    if (!hWnd || !pBackend)
        return 0;

    // The messages whose lParam points at the plug-in's data have it copied
    // here, inside the plug-in's call, whatever flags the plug-in gave: the
    // window only ever reads the host's copy.
    if (uMsg == PLUGIN_MSG_STATUS_TEXT || uMsg == PLUGIN_MSG_SET_VALUE_TEXT)
        uFlags |= HOST_PROC_TEXT;
    float fValue = 0.0f;
    const float* pValue = nullptr;
    if (uMsg == PLUGIN_MSG_SET_SLOT_VALUE) {
        if (!lParam)
            return 0;
        std::memcpy(&fValue, reinterpret_cast<const void*>(lParam), sizeof fValue);
        pValue = &fValue;
    }

    const char* pText = (uFlags & HOST_PROC_TEXT) ? reinterpret_cast<const char*>(lParam) : nullptr;
    if ((uFlags & HOST_PROC_SEND) && pBackend->isUIThread()) {
        if ((uFlags & HOST_PROC_TEXT) && !pText)
            return pBackend->deliverMessage(hWnd, uMsg, wParam, reinterpret_cast<LPARAM>(""));
        if (pValue)
            return pBackend->deliverMessage(hWnd, uMsg, wParam, reinterpret_cast<LPARAM>(pValue));
        return pBackend->deliverMessage(hWnd, uMsg, wParam, lParam);
    }

    if (!enqueue(hWnd, uMsg, wParam, lParam, (uFlags & HOST_PROC_TEXT) ? (pText ? pText : "") : nullptr, pValue)) {
        m_uDropped.fetch_add(1, std::memory_order_relaxed);
        return 0;
    }
    if (!m_bDrainRequested.exchange(true, std::memory_order_acq_rel))
        pBackend->requestDrain();
    return 1;
}

bool CPlugInMessageDispatcher::enqueue(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, const char* pText,
                                       const float* pValue)
{
    std::size_t uPos = m_uEnqueuePos.load(std::memory_order_relaxed);
    Slot* pSlot = nullptr;
    for (;;) {
        pSlot = &m_pSlots[uPos & (QUEUE_SIZE - 1)];
        const std::size_t uSeq = pSlot->seq.load(std::memory_order_acquire);
        const auto nDiff = static_cast<std::ptrdiff_t>(uSeq) - static_cast<std::ptrdiff_t>(uPos);
        if (nDiff == 0) {
            if (m_uEnqueuePos.compare_exchange_weak(uPos, uPos + 1, std::memory_order_relaxed))
                break;
        } else if (nDiff < 0) {
            return false; // full
        } else {
            uPos = m_uEnqueuePos.load(std::memory_order_relaxed);
        }
    }

    pSlot->hWnd = hWnd;
    pSlot->uMsg = uMsg;
    pSlot->wParam = wParam;
    pSlot->lParam = lParam;
    pSlot->bHasText = pText != nullptr;
    pSlot->bHasFloat = pValue != nullptr;
    pSlot->fValue = pValue ? *pValue : 0.0f;
    if (pText) {
        const std::size_t uLength = strnlen(pText, TEXT_SIZE - 1);
        std::memcpy(pSlot->cText, pText, uLength);
        pSlot->cText[uLength] = '\0';
    }
    pSlot->seq.store(uPos + 1, std::memory_order_release);
    return true;
}

int CPlugInMessageDispatcher::drain()
{
    if (m_bDraining) // a window handler that pumps messages while we deliver
        return 0;
    m_bDraining = true;
    m_bDrainRequested.store(false, std::memory_order_release);

    int nDelivered = 0;
    for (;;) {
        Slot& slot = m_pSlots[m_uDequeuePos & (QUEUE_SIZE - 1)];
        if (slot.seq.load(std::memory_order_acquire) != m_uDequeuePos + 1)
            break;
        CPlugInWindowBackend* pBackend = backend();
        if (pBackend) {
            const LPARAM lParam = slot.bHasText    ? reinterpret_cast<LPARAM>(slot.cText)
                                  : slot.bHasFloat ? reinterpret_cast<LPARAM>(&slot.fValue)
                                                   : slot.lParam;
            pBackend->deliverMessage(slot.hWnd, slot.uMsg, slot.wParam, lParam);
            ++nDelivered;
        }
        slot.seq.store(m_uDequeuePos + QUEUE_SIZE, std::memory_order_release);
        ++m_uDequeuePos;
    }
    m_bDraining = false;
    return nDelivered;
}

extern "C" LRESULT velkariPlugInMessageProc(HWND hWnd, UINT uMsg, WPARAM wParam, LPARAM lParam, UINT uFlags)
{
    return CPlugInMessageDispatcher::instance().dispatch(hWnd, uMsg, wParam, lParam, uFlags);
}

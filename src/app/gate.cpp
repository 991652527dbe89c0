#include "app/gate.h"

#include "platform/sync_event.h"
#include "platform/sync_handle.h"

#include <atomic>

CProcessingGate::~CProcessingGate()
{
    destroy();
}

bool CProcessingGate::create()
{
    if (isCreated())
        return true;
    m_hDoneEvent = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    m_hGateEvent = CreateEvent(nullptr, TRUE, TRUE, nullptr);
    if (!m_hDoneEvent || !m_hGateEvent) {
        destroy();
        return false;
    }
    return true;
}

void CProcessingGate::destroy()
{
    if (m_hDoneEvent)
        CloseHandle(m_hDoneEvent);
    if (m_hGateEvent)
        CloseHandle(m_hGateEvent);
    m_hDoneEvent = nullptr;
    m_hGateEvent = nullptr;
}

CProcessingGate::Entry CProcessingGate::close(DWORD dwBound)
{
    if (!isCreated())
        return Entry::NoGate;
    ResetEvent(m_hGateEvent);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    return WaitForSingleObject(m_hDoneEvent, dwBound) == WAIT_OBJECT_0 ? Entry::BufferDone : Entry::TimedOut;
}

void CProcessingGate::open()
{
    if (isCreated())
        SetEvent(m_hGateEvent);
}

bool CProcessingGate::isOpen() const
{
    return isCreated() && WaitForSingleObject(m_hGateEvent, 0) == WAIT_OBJECT_0;
}

bool CProcessingGate::beginBuffer()
{
    if (!isCreated())
        return false;
    ResetEvent(m_hDoneEvent);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (WaitForSingleObject(m_hGateEvent, 0) != WAIT_OBJECT_0) {
        SetEvent(m_hDoneEvent);
        return false;
    }
    return true;
}

void CProcessingGate::endBuffer()
{
    if (isCreated())
        SetEvent(m_hDoneEvent);
}

#include "audio/engine/engine_gate.h"

#include <chrono>
#include <thread>

bool CEngineGate::close(DWORD dwBound)
{
    m_bOpen.store(false, std::memory_order_seq_cst);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(dwBound);
    while (m_bBusy.load(std::memory_order_seq_cst)) {
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    return true;
}

void CEngineGate::open()
{
    m_bOpen.store(true, std::memory_order_release);
}

bool CEngineGate::beginBuffer()
{
    m_bBusy.store(true, std::memory_order_seq_cst);
    std::atomic_thread_fence(std::memory_order_seq_cst);
    if (!m_bOpen.load(std::memory_order_seq_cst)) {
        m_bBusy.store(false, std::memory_order_release);
        return false;
    }
    return true;
}

void CEngineGate::endBuffer()
{
    m_bBusy.store(false, std::memory_order_release);
}

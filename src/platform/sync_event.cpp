#include "sync_event.h"

#include <chrono>
#include <climits>
#include <ctime>
#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

static_assert(sizeof(std::atomic<int>) == sizeof(int) && std::atomic<int>::is_always_lock_free);

namespace {

int* word(std::atomic<int>& a)
{
    return reinterpret_cast<int*>(&a);
}

// Sleeps while *addr == expected, at most `timeout` (NULL: no limit).
void futexWait(std::atomic<int>& a, int expected, const timespec* timeout)
{
    ::syscall(SYS_futex, word(a), FUTEX_WAIT_PRIVATE, expected, timeout, nullptr, 0);
}

void futexWake(std::atomic<int>& a, int count)
{
    ::syscall(SYS_futex, word(a), FUTEX_WAKE_PRIVATE, count, nullptr, nullptr, 0);
}

CEventObject* eventFromHandle(HANDLE h)
{
    return dynamic_cast<CEventObject*>(CKernelObject::FromHandle(h));
}

}  // namespace

CEventObject::CEventObject(bool bManualReset, bool bInitialState)
    : m_state(bInitialState ? 1 : 0), m_bManualReset(bManualReset)
{
}

void CEventObject::Set()
{
    if (m_state.exchange(1, std::memory_order_acq_rel) == 0)
        futexWake(m_state, m_bManualReset ? INT_MAX : 1);
}

void CEventObject::Reset()
{
    m_state.store(0, std::memory_order_release);
}

DWORD CEventObject::Wait(DWORD dwMilliseconds)
{
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::milliseconds(dwMilliseconds);
    for (;;) {
        if (m_bManualReset) {
            if (m_state.load(std::memory_order_acquire) == 1)
                return WAIT_OBJECT_0;
        } else {
            int expected = 1;
            if (m_state.compare_exchange_strong(expected, 0, std::memory_order_acq_rel))
                return WAIT_OBJECT_0;
        }
        if (dwMilliseconds == INFINITE) {
            futexWait(m_state, 0, nullptr);
            continue;
        }
        const auto left = deadline - clock::now();
        if (left <= clock::duration::zero())
            return WAIT_TIMEOUT;
        const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
        const timespec timeout{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
        futexWait(m_state, 0, &timeout);
    }
}

HANDLE CreateEvent(LPSECURITY_ATTRIBUTES, BOOL bManualReset, BOOL bInitialState, const char*)
{
    return (new CEventObject(bManualReset != FALSE, bInitialState != FALSE))->ToHandle();
}

BOOL SetEvent(HANDLE hEvent)
{
    CEventObject* event = eventFromHandle(hEvent);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->Set();
    return TRUE;
}

BOOL ResetEvent(HANDLE hEvent)
{
    CEventObject* event = eventFromHandle(hEvent);
    if (!event) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    event->Reset();
    return TRUE;
}

// Kernel-object handles: events (and later threads) are objects behind a
// HANDLE that WaitForSingleObject waits on and CloseHandle frees.
#pragma once

#include "types.h"

#include <cstdint>

#define INFINITE 0xFFFFFFFFu
#define WAIT_OBJECT_0 0x00000000u
#define WAIT_ABANDONED 0x00000080u
#define WAIT_TIMEOUT 0x00000102u
#define WAIT_FAILED 0xFFFFFFFFu

#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<std::intptr_t>(-1)))

// The base of every object a HANDLE of this layer points at.
class CKernelObject {
public:
    CKernelObject() = default;
    virtual ~CKernelObject();
    CKernelObject(const CKernelObject&) = delete;
    CKernelObject& operator=(const CKernelObject&) = delete;

    // Waits until the object is signalled or dwMilliseconds pass;
    // WAIT_OBJECT_0 or WAIT_TIMEOUT.
    virtual DWORD Wait(DWORD dwMilliseconds) = 0;

    // The object behind a handle; NULL for handles that are not ours.
    static CKernelObject* FromHandle(HANDLE h);
    HANDLE ToHandle() { return this; }

private:
    static constexpr std::uint32_t kAlive = 0x4B4F424Au;
    std::uint32_t m_magic = kAlive;
};

// Waits on any kernel object: WAIT_OBJECT_0, WAIT_TIMEOUT, or WAIT_FAILED for a bad handle.
DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds);
// Frees the object; FALSE (ERROR_INVALID_HANDLE) for a bad handle.
BOOL CloseHandle(HANDLE hObject);

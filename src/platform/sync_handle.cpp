#include "sync_handle.h"

#include "last_error.h"

CKernelObject::~CKernelObject()
{
    m_magic = 0;
}

CKernelObject* CKernelObject::FromHandle(HANDLE h)
{
    if (!h || h == INVALID_HANDLE_VALUE)
        return nullptr;
    auto* object = static_cast<CKernelObject*>(h);
    return object->m_magic == kAlive ? object : nullptr;
}

DWORD WaitForSingleObject(HANDLE hHandle, DWORD dwMilliseconds)
{
    CKernelObject* object = CKernelObject::FromHandle(hHandle);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return WAIT_FAILED;
    }
    return object->Wait(dwMilliseconds);
}

BOOL CloseHandle(HANDLE hObject)
{
    CKernelObject* object = CKernelObject::FromHandle(hObject);
    if (!object) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    delete object;
    return TRUE;
}
